// Every picture a catalogue entry or a coin reward names is one the game draws.

#include <gtest/gtest.h>

#include "game/rewards/DailyMissionsDB.h"
#include "game/scene/SkinPictures.h"

namespace {

// Gathers the coin reward's three picture names and three more from each catalogue item, then asks
// Find for each; null means no such picture.
TEST(SkinPictures, EveryNamedPictureIsDrawnAndUnknownNamesAreNot) {
    const Velkor::ShopCatalogue catalogue = Velkor::ShopCatalogue::Load(GAME_ASSETS_DIR);
    const auto missions = Velkor::DailyMissionsDB::Load(GAME_ASSETS_DIR);
    const Velkor::MissionReward& coins = missions->FirstCurrencyMission()->missionReward;
    std::vector<std::string> names = {coins.SpriteFill, coins.SpriteOutLine, coins.Icon};
    for (const auto& db : catalogue.shopItemDBs) {
        for (const Velkor::ShopItemData& item : db->GetElements())
            names.insert(names.end(), {item.Icon(), item.RewardFill, item.RewardOutLine});
    }
    using Velkor::Screens::SkinPictures;
    // The name is added to the message because a bare null would not tell which entry is wrong.
    for (const std::string& name : names)
        EXPECT_NE(SkinPictures::Find(name, catalogue, 64), nullptr) << name;
    // Near misses: an unknown skin, a real skin with an unknown picture, a bare word and an
    // unknown prefix.
    for (const char* name : {"skins/nobody/icon", "skins/ball_ruby/back", "coins", "hats/x/icon"})
        EXPECT_EQ(SkinPictures::Find(name, catalogue, 64), nullptr) << name;
}

}  // namespace
