// The battle's tuning files: the shipped ones load, and a bad field stops start-up naming the
// file and the field.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "engine/core/Engine.h"
#include "game/framework/AssetError.h"
#include "game/scene/ShootingData.h"

namespace {

using Velkor::ShootingData;

// Returns the file's whole text, so a case can spoil one field and leave the rest as shipped. A
// file that cannot be opened gives an empty string, which the search for `from` then reports.
std::string Shipped(const char* file) {
    std::ifstream in(std::string(GAME_ASSETS_DIR) + "/" + file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

TEST(ShootingData, TheShippedFilesLoadWithTheirEffects) {
    engine::Engine e;  // the effects become templates
    const ShootingData data = ShootingData::Load(GAME_ASSETS_DIR);
    // This count and the number of effects are pinned to the shipped files, so retuning either
    // there means changing it here too.
    EXPECT_EQ(data.bullets.guns.spawnBulletCount, 50);
    EXPECT_LE(data.bullets.minSpeed, data.bullets.maxSpeed);
    EXPECT_EQ(data.effects.size(), 5u);  // both ball explosions, both hits, the pilot's explosion
}

// Each case swaps `from` for `to` in one shipped file. `from` must match that file's text exactly,
// spacing included, so a retuned value needs its case updated.
TEST(ShootingData, ABadFieldNamesItsFileAndField) {
    struct Case {
        const char* file;
        std::string from, to, field;
    } cases[] = {
        {ShootingData::kWeaponsFile, R"("ringSize": 50)", R"("ringSize": 0)", "bullets.ringSize"},
        {ShootingData::kWeaponsFile, R"("ringSize": 50)", R"("ringSize": 1e12)",
         "bullets.ringSize"},
        // A top speed under the bottom one would draw speeds from an empty range.
        {ShootingData::kWeaponsFile, R"("maxSpeed": 20.0)", R"("maxSpeed": 1.0)",
         "bullets.maxSpeed"},
        {ShootingData::kWeaponsFile, R"("playerDamage": 10)", R"("playerDamage": -1)",
         "bullets.playerDamage"},
        {ShootingData::kWeaponsFile, R"("layer": 13)", R"("layer": 32)", "bullets.layer"},
        {ShootingData::kWeaponsFile, R"("forceMode": "VelocityChange")", R"("forceMode": "Push")",
         "fragments.forceMode"},
        {ShootingData::kWeaponsFile, R"("maxExplosion": 6.0)", R"("maxExplosion": 1.0)",
         "fragments.maxExplosion"},
        {ShootingData::kWeaponsFile, R"("pieces": 5)", R"("pieces": 5, "peices": 5)",
         "fragments.peices"},
        {ShootingData::kOutcomeFile, R"("resultDelay": 3.0)", R"("resultDelay": -1)",
         "resultDelay"},
        {ShootingData::kOutcomeFile, R"("stalemateSeconds": 60.0)", R"("stalemateSeconds": 1e9)",
         "stalemateSeconds"},
        {ShootingData::kOutcomeFile, R"("groundLayer": 12)", R"("groundLayer": "ground")",
         "groundLayer"},
    };
    for (const Case& c : cases) {
        // Both files are read afresh for each case, so one case's damage never reaches the next.
        std::string weapons = Shipped(ShootingData::kWeaponsFile);
        std::string outcome = Shipped(ShootingData::kOutcomeFile);
        // A reference, so the edit lands in the very string given to Parse; the other file stays
        // as shipped.
        std::string& text = std::string(c.file) == ShootingData::kWeaponsFile ? weapons : outcome;
        const size_t at = text.find(c.from);
        // Stops the whole test, since replacing at npos would throw std::out_of_range.
        ASSERT_NE(at, std::string::npos) << c.from;
        // Only the first match changes.
        text.replace(at, c.from.size(), c.to);
        try {
            (void)ShootingData::Parse(weapons, outcome);
            // Reached when Parse accepts the bad text; the failure is not fatal, so later cases
            // still run.
            ADD_FAILURE() << c.field;
        } catch (const Velkor::AssetError& error) {
            EXPECT_EQ(error.File(), c.file);
            EXPECT_EQ(error.Field(), c.field);
        }
    }
}
