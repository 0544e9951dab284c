// The flight tuning file: the shipped one loads; a bad one stops start-up naming the field.

#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

#include "game/framework/AssetError.h"
#include "game/scene/FlightData.h"

namespace {

using Velkor::FlightData;

std::string Shipped() {
    std::ifstream in(std::string(GAME_ASSETS_DIR) + "/" + FlightData::kFile);
    return {std::istreambuf_iterator<char>(in), {}};
}

TEST(FlightData, TheShippedTuningLoads) {
    const FlightData data = FlightData::Load(GAME_ASSETS_DIR);
    EXPECT_LT(data.player.input.startVerticalLimit, data.player.input.endVerticalLimit);
    EXPECT_FALSE(data.enemie.enemieChangeSpeedCurve.empty());
    // The bobbing curve returns to rest at the end of each period and goes on looping.
    const engine::AnimationCurve& bob = data.player.winBobbing.movingCurve;
    EXPECT_NEAR(bob.Evaluate(1.0f), 0.0f, 1e-4f);
    EXPECT_NEAR(bob.Evaluate(1.25f), bob.Evaluate(0.25f), 1e-4f);
}

TEST(FlightData, ABadValueNamesItsField) {
    struct Case {
        const char* from;
        const char* to;
        const char* field;
    };
    const Case cases[] = {
        // A curve must have keys: the win bobbing and the enemies read them every frame.
        {R"("movingCurve": {
        "keys": [)",
         R"("movingCurve": { "keys": [], "old": [)", "winBobbing.movingCurve.keys"},
        {R"({ "time": 0.5, "value": 0.9 })", R"({ "time": 0.0, "value": 0.9 })",
         "enemieChangeSpeedCurve[1].keys[1].time"},
        {R"("postWrap": "loop"
      },
      "period")",
         R"("postWrap": "bounce"
      },
      "period")",
         "winBobbing.movingCurve.postWrap"},
        {R"("endHorizontalLimit": 0.9)", R"("endHorizontalLimit": 0.2)", "endHorizontalLimit"},
        {R"("timeOnCurve": 5.0)", R"("timeOnCurve": 0)", "timeOnCurve"},
        {R"("maxSpeed": 2.5)", R"("maxSpeed": 1e30)", "maxSpeed"},
        {R"("offset": [0.0, 1.0, 0.0])", R"("offset": [0.0, 1.0, 0.0], "colour": 1)", "colour"},
    };
    const std::string shipped = Shipped();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        std::string text = shipped;
        const size_t at = text.find(c.from);
        ASSERT_NE(at, std::string::npos);
        text.replace(at, std::string(c.from).size(), c.to);
        try {
            (void)FlightData::Parse(text);
            ADD_FAILURE() << "no error";
        } catch (const Velkor::AssetError& error) {
            EXPECT_EQ(error.File(), FlightData::kFile);
            EXPECT_NE(error.Field().find(c.field), std::string::npos) << error.Field();
        }
    }
    // No curve at all for the enemies.
    std::string text = shipped;
    const size_t from = text.find(R"("enemieChangeSpeedCurve": [)");
    const size_t to = text.find(R"("timeOnCurve")");
    text.replace(from, to - from, R"("enemieChangeSpeedCurve": [], )");
    try {
        (void)FlightData::Parse(text);
        ADD_FAILURE() << "no error";
    } catch (const Velkor::AssetError& error) {
        EXPECT_EQ(error.Field(), "enemie.enemieChangeSpeedCurve");
    }
}

}  // namespace
