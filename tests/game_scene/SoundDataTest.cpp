// The game's sound effects: the shipped file makes every sound, and a bad field stops start-up
// naming the file and the field.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "game/framework/AssetError.h"
#include "game/scene/SoundData.h"

namespace {

using Velkor::ESound;
using Velkor::SoundData;

std::string Shipped() {
    std::ifstream in(std::string(GAME_ASSETS_DIR) + "/" + SoundData::kFile);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Every moment has a short clip of its own, audible and within -1..1.
TEST(SoundData, TheShippedFileMakesEverySound) {
    // Everything checked below comes from parsing the real asset file, so an edit to a sound there
    // can fail this test.
    const SoundData data = SoundData::Load(GAME_ASSETS_DIR);
    // The loop reads through the bank, so a missing one has to end the test here.
    ASSERT_TRUE(data.bank);
    // Clips are gathered by address: two sounds sharing one clip would add a single entry and
    // leave the set one short of kSoundCount.
    std::set<const engine::AudioClip*> clips;
    for (std::size_t i = 0; i < Velkor::kSoundCount; ++i) {
        // The index serves both as the enum value and as the place in kSoundNames, so the two must
        // keep the same order, counting from zero.
        const Velkor::SoundEffect& effect = data.bank->Get(static_cast<ESound>(i));
        SCOPED_TRACE(Velkor::kSoundNames[i]);
        ASSERT_TRUE(effect.clip);
        EXPECT_EQ(effect.clip->name, Velkor::kSoundNames[i]);
        EXPECT_GT(effect.clip->Seconds(), 0.02f);
        EXPECT_LT(effect.clip->Seconds(), 1.5f) << "effects stay short";
        // The largest absolute sample: a silent clip gives 0 and fails the lower bound, and a
        // swing to -1.2 gives 1.2 and fails the upper one.
        float peak = 0.0f;
        for (float s : effect.clip->samples) peak = std::max(peak, std::abs(s));
        EXPECT_GT(peak, 0.1f);
        EXPECT_LE(peak, 1.0f);
        EXPECT_GT(effect.volume, 0.0f);
        clips.insert(effect.clip.get());
    }
    EXPECT_EQ(clips.size(), Velkor::kSoundCount);
}

// Renaming "tap" to "taps" must report the missing sounds.tap, while the misspelt "atack" must be
// reported under its own wrong name. Faults inside a tone carry its index, as in tones[0].
TEST(SoundData, ABadFieldNamesItsField) {
    struct Case {
        std::string from, to, field;
    } cases[] = {
        {R"("tap": {)", R"("taps": {)", "sounds.tap"},
        {R"("wave": "sine", "from": 1300)", R"("wave": "saw", "from": 1300)",
         "sounds.tap.tones[0].wave"},
        {R"("from": 1300)", R"("from": 0)", "sounds.tap.tones[0].from"},
        {R"("seconds": 0.045)", R"("seconds": 60)", "sounds.tap.tones[0].seconds"},
        {R"("volume": 0.3,
      "minGap": 0.03)",
         R"("volume": 3,
      "minGap": 0.03)",
         "sounds.tap.volume"},
        {R"([{ "wave": "sine", "from": 1300, "to": 900, "seconds": 0.045, "attack": 0.002 }])",
         "[]", "sounds.tap.tones"},
        {R"("attack": 0.002)", R"("atack": 0.002)", "sounds.tap.tones[0].atack"},
    };
    for (const Case& c : cases) {
        std::string text = Shipped();
        // Only the first match is changed, so each snippet must occur first within the tap sound
        // for the expected path to hold. The volume snippet spans two lines and so depends on the
        // file's indentation too.
        const size_t at = text.find(c.from);
        ASSERT_NE(at, std::string::npos) << c.from;
        text.replace(at, c.from.size(), c.to);
        try {
            (void)SoundData::Parse(text);
            ADD_FAILURE() << c.field;
        } catch (const Velkor::AssetError& error) {
            EXPECT_EQ(error.File(), SoundData::kFile);
            EXPECT_EQ(error.Field(), c.field);
        }
    }
}

}  // namespace
