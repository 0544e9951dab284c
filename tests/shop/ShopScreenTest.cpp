// The shop in the real game scene, played through taps: statuses of the tiles on both tabs, the
// saved equipment brought into line, buying with and without enough coins (the dialog asked
// once, nothing paid twice), coins for a video, and the preview stand.

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Api.h"
#include "engine/core/PrefsStore.h"
#include "engine/input/InputModule.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/signals/SignalRegistry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiEventSystem.h"
#include "engine/ui/UiSystem.h"
#include "game/ads/MediationSdk.h"
#include "game/framework/AssetError.h"
#include "game/framework/Bootstrap.h"
#include "game/framework/GameData.h"
#include "game/framework/MenuUIScreen.h"
#include "game/framework/PlayerData.h"
#include "game/framework/UIManager.h"
#include "game/machine/PlaneComponent.h"
#include "game/rewards/DailyMissionsSystem.h"
#include "game/scene/GameScene.h"
#include "game/scene/ShopData.h"
#include "game/shop/ApplyEquippedSkinsSystem.h"
#include "game/shop/ConfirmPanel.h"
#include "game/shop/ShopLoaderSystem.h"
#include "game/shop/ShopPreviewSystem.h"
#include "tests/GameSceneHarness.h"
#include "tests/game_scene/TempFolder.h"

namespace {

using Velkor::Bootstrap;
using Velkor::EEquipmentStatus;
using Velkor::EGamestate;
using Velkor::ShopLoaderSystem;
using Strings = std::vector<std::string>;

template <class T>
std::shared_ptr<T> Injected() {
    return Bootstrap::CurrentRecord<T>();
}

// The game scene started from a saved record, with a finger that taps what a player sees.
class ShopScene : public testing::Test {
protected:
    void Start(const std::string& record, Orvane::EAdsPolicy ads = Orvane::EAdsPolicy::Watch) {
        std::filesystem::remove_all(folder);
        engine::PrefsStore(folder).SetString("saveKey", record);
        engine::EngineConfig config;
        config.dataFolder = folder;
        config.frameDelta = 0.02;
        e = std::make_unique<engine::Engine>(config);
        e->InstallModule(std::make_unique<Orvane::MediationSdk>(ads));
        BootGameScene(*e, GameSceneBoot().Finger(finger));
        shop = Bootstrap::GetSystem<ShopLoaderSystem>();
        player = Injected<Velkor::PlayerData>();
        game = Injected<Velkor::GameData>();
    }
    void TearDown() override {
        e.reset();
        engine::SignalRegistry::Shared().RemoveAllListeners();
        std::filesystem::remove_all(folder);
    }

    // A press and release on the object's centre, then a few frames for what it sets off.
    void Tap(const engine::Component* what, int framesAfter = 5) {
        ASSERT_TRUE(what);
        auto* rect = what->gameObject()->GetComponent<engine::ui::RectTransform>();
        ASSERT_TRUE(rect);
        glm::vec2 low, high;
        rect->WorldBounds(low, high);
        const glm::vec2 centre = 0.5f * (low + high);
        const auto now = e->GetClock().FrameCount();
        finger->Press(now + 1, centre).Release(now + 3, centre);
        e->RunFrames(3 + framesAfter);
    }
    void OpenShop() {
        Tap(Velkor::UIManager::GetUIScreen<Velkor::MenuUIScreen>()->OpenShopButton());
        ASSERT_EQ(Bootstrap::GetCurrentGamestate(), EGamestate::Shop);
    }
    void TapTab(int tab) { Tap(shop->ChoosePanelBtns().at(static_cast<size_t>(tab)).get()); }
    EEquipmentStatus StatusOf(const std::string& key) const { return shop->TileOf(key)->Status(); }
    bool Shown(const engine::ui::Button* button) const {
        return button->gameObject()->ActiveInHierarchy();
    }
    const Velkor::ShopUIScreen& Screen() const {
        return *Velkor::UIManager::GetUIScreen<Velkor::ShopUIScreen>();
    }
    std::string SavedRecord() const { return engine::PrefsStore(folder).GetString("saveKey"); }

    const std::filesystem::path folder = TempFolderForThisTest("shop");
    std::shared_ptr<engine::ScriptedInputSource> finger =
        std::make_shared<engine::ScriptedInputSource>();
    std::unique_ptr<engine::Engine> e;
    ShopLoaderSystem* shop = nullptr;
    std::shared_ptr<Velkor::PlayerData> player;
    std::shared_ptr<Velkor::GameData> game;
};

TEST_F(ShopScene, ANewPlayerOwnsAndWearsTheDefaultsAndEveryTileShowsItsStatus) {
    Start("{}");
    EXPECT_EQ(player->Inventory, (Strings{"ball_classic", "pilot_rookie"}));
    EXPECT_EQ(player->Equipment, (Strings{"ball_classic", "pilot_rookie"}));
    EXPECT_NE(SavedRecord().find(R"("Equipment":["ball_classic","pilot_rookie"])"),
              std::string::npos);
    // One status per tab: each catalogue's default worn, the rest for sale or locked.
    EXPECT_EQ(StatusOf("ball_classic"), EEquipmentStatus::Equipped);
    EXPECT_EQ(StatusOf("pilot_rookie"), EEquipmentStatus::Equipped);
    EXPECT_EQ(StatusOf("ball_ruby"), EEquipmentStatus::NotBought);
    EXPECT_EQ(StatusOf("pilot_ace"), EEquipmentStatus::NotBought);
    EXPECT_EQ(StatusOf("ball_gold"), EEquipmentStatus::Locked);
    EXPECT_EQ(StatusOf("pilot_legend"), EEquipmentStatus::Locked);
    EXPECT_FALSE(shop->TileOf("ball_gold")->button->Interactable());
    // 28 ball skins and 19 pilot skins on pages of 9.
    EXPECT_EQ(shop->ShopPanels()[0]->pageSwiper->pagesNumber(), 4);
    EXPECT_EQ(shop->ShopPanels()[1]->pageSwiper->pagesNumber(), 3);
}

// The saved equipment is moved to the slots of the catalogues that hold its items; a key no
// catalogue holds is dropped, and an item not owned is taken off.
TEST_F(ShopScene, TheSavedEquipmentIsBroughtIntoLineWithTheSlots) {
    const struct {
        const char* equipment;
        Strings expected;
    } cases[] = {
        {R"(["pilot_ace"])", {"ball_classic", "pilot_ace"}},
        {R"(["ball_removed","pilot_ace"])", {"ball_classic", "pilot_ace"}},
        {R"(["","pilot_ace"])", {"ball_classic", "pilot_ace"}},
        {R"(["ball_ruby","pilot_ace","extra"])", {"ball_ruby", "pilot_ace", ""}},
        {R"(["ball_mint","pilot_ace"])", {"ball_classic", "pilot_ace"}},  // mint not owned
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.equipment);
        Start(std::string(R"({"Inventory":["pilot_ace","ball_ruby"],"Equipment":)") + c.equipment +
              "}");
        EXPECT_EQ(player->Equipment, c.expected);
        EXPECT_EQ(StatusOf(c.expected[0]), EEquipmentStatus::Equipped);
        EXPECT_EQ(StatusOf("pilot_ace"), EEquipmentStatus::Equipped);
        TearDown();
    }
}

TEST_F(ShopScene, BuyingWithExactlyThePriceAsksOncePaysOnceAndEquips) {
    Start(R"({"Currencies":{"_money":150}})");
    OpenShop();
    EXPECT_FALSE(game->Drawing.CanDraw());
    Tap(shop->TileOf("ball_ruby"));
    EXPECT_TRUE(Shown(Screen().BuyButton()));
    EXPECT_FALSE(Shown(Screen().MoneyButton()));
    EXPECT_EQ(player->Equipment[0], "ball_classic");  // previewed, not worn

    // A double tap on buy asks once; the answer buttons work once the dialog is open.
    Tap(Screen().BuyButton(), 1);
    Tap(Screen().BuyButton(), 30);
    Velkor::ConfirmPanel& dialog = *shop->confirmPanel;
    ASSERT_TRUE(dialog.turnMeOnOff->ActiveSelf());
    Tap(dialog.agreeBtn.get(), 30);
    EXPECT_EQ(player->Currencies.money(), 0);
    EXPECT_EQ(player->Inventory, (Strings{"ball_classic", "pilot_rookie", "ball_ruby"}));
    EXPECT_EQ(player->Equipment, (Strings{"ball_ruby", "pilot_rookie"}));
    EXPECT_EQ(StatusOf("ball_ruby"), EEquipmentStatus::Equipped);
    EXPECT_EQ(StatusOf("ball_classic"), EEquipmentStatus::Bought);
    EXPECT_EQ(StatusOf("pilot_rookie"), EEquipmentStatus::Equipped);  // the other tab keeps its
    EXPECT_NE(SavedRecord().find(R"("Equipment":["ball_ruby","pilot_rookie"])"), std::string::npos);

    // Buying the owned item again does nothing; tapping an owned one equips it back.
    Tap(Screen().BuyButton(), 30);
    EXPECT_FALSE(dialog.turnMeOnOff->ActiveSelf());
    shop->OnBuyBtnPressed();
    EXPECT_EQ(player->Currencies.money(), 0);
    Tap(shop->TileOf("ball_classic"));
    EXPECT_EQ(player->Equipment[0], "ball_classic");
    EXPECT_EQ(StatusOf("ball_ruby"), EEquipmentStatus::Bought);

    Tap(Screen().CloseButton());
    EXPECT_EQ(Bootstrap::GetCurrentGamestate(), EGamestate::Drawing);
    EXPECT_TRUE(game->Drawing.CanDraw());
}

// Regression: the dim backdrop grew and shrank with the dialog, so a quick second tap on YES
// went through the closing dialog onto the tile under it; the backdrop covers the whole screen
// from the dialog's first frame to its last.
TEST_F(ShopScene, TheDialogTakesEveryTapWhileItOpensAndCloses) {
    Start(R"({"Currencies":{"_money":1000}})");
    OpenShop();
    Tap(shop->TileOf("ball_ruby"));
    Velkor::ConfirmPanel& dialog = *shop->confirmPanel;
    glm::vec2 low, high;
    auto centreOf = [&](const engine::Component* c) {
        c->GetComponent<engine::ui::RectTransform>()->WorldBounds(low, high);
        return 0.5f * (low + high);
    };
    auto& events = e->Module<engine::ui::UiEventSystem>();
    auto* backdrop = dialog.turnMeOnOff.get();
    auto tapAt = [&](glm::vec2 at, int framesAfter) {
        const auto now = e->GetClock().FrameCount();
        finger->Press(now + 1, at).Release(now + 2, at);
        e->RunFrames(2 + framesAfter);
    };
    // The corners of the screen are the backdrop's from the first frame of the opening.
    Tap(Screen().BuyButton(), 0);
    ASSERT_TRUE(backdrop->ActiveSelf());
    for (const glm::vec2 corner : {glm::vec2(4, 4), glm::vec2(536, 956)})
        EXPECT_EQ(events.Raycast(corner), backdrop) << corner.x;
    e->RunFrames(30);
    const glm::vec2 yes = centreOf(dialog.agreeBtn.get());
    tapAt(yes, 0);
    EXPECT_EQ(player->Equipment[0], "ball_ruby");
    ASSERT_TRUE(backdrop->ActiveSelf()) << "closing";
    for (int frame = 0; backdrop->ActiveSelf() && frame < 30; ++frame) {
        tapAt(yes, 0);  // taps as fast as the finger goes, until the dialog is gone
        EXPECT_EQ(shop->LastChosenKey(), "ball_ruby") << "a tap went through at frame " << frame;
    }
    EXPECT_FALSE(backdrop->ActiveSelf());
    // Once it is gone, the same place is a tile's again.
    tapAt(yes, 3);
    EXPECT_NE(shop->LastChosenKey(), "ball_ruby");
    EXPECT_EQ(player->Currencies.money(), 1000 - 150) << "bought once";
}

// A "get skins" mission counts each skin paid for, once: not the second tap on buy, not a refused
// buy, not equipping an owned skin.
TEST_F(ShopScene, ABoughtSkinAdvancesAGetSkinsMissionByOne) {
    // Renewed just now, with two skin missions finished before: its target is 1 + 2.
    const std::string renewed =
        Velkor::DailyMissionsSystem::FormatUtc(std::chrono::system_clock::now());
    Start(
        R"({"Currencies":{"_money":150},"DailyInfo":{"LastDailyMissionsUpdateDateTimeString":")" +
        renewed + R"(","finishedMissionsTypesCount":[0,0,2,0],)" +
        R"("finishedMissionsTypesNames":["PlayMinuites","CompleteLevels","GetSkins","PopBalls"],)" +
        R"("CurrentMissions":[{"missionKey":"get_skins","currentCnt":0,"DesiredCnt":3}]}})");
    const auto& missions = player->DailyInfo.CurrentMissions;
    ASSERT_EQ(missions.size(), 1u);
    ASSERT_EQ(missions[0].DesiredCnt, 3);
    OpenShop();
    Tap(shop->TileOf("ball_ruby"));
    Tap(Screen().BuyButton(), 1);
    Tap(Screen().BuyButton(), 30);
    Tap(shop->confirmPanel->agreeBtn.get(), 30);
    shop->OnBuyBtnPressed();  // owned now: refused
    ASSERT_EQ(player->Currencies.money(), 0);
    EXPECT_EQ(missions[0].currentCnt, 1);

    Tap(shop->TileOf("ball_classic"));  // equipped, not bought
    TapTab(1);
    Tap(shop->TileOf("pilot_ace"));  // too few coins
    shop->OnBuyBtnPressed();
    EXPECT_EQ(missions[0].currentCnt, 1);
    EXPECT_EQ(player->Equipment, (Strings{"ball_classic", "pilot_rookie"}));
}

TEST_F(ShopScene, TooFewCoinsOffersTheVideoAndBuysNothing) {
    Start(R"({"Currencies":{"_money":149}})");
    OpenShop();
    Tap(shop->TileOf("ball_ruby"));
    EXPECT_FALSE(Shown(Screen().BuyButton()));
    EXPECT_TRUE(Shown(Screen().MoneyButton()));
    shop->OnBuyTapped();
    shop->OnBuyBtnPressed();
    e->RunFrames(30);
    EXPECT_FALSE(shop->confirmPanel->turnMeOnOff->ActiveSelf());
    EXPECT_EQ(player->Currencies.money(), 149);
    EXPECT_EQ(player->Equipment[0], "ball_classic");
    EXPECT_EQ(StatusOf("ball_ruby"), EEquipmentStatus::NotBought);
    // A tab change hides both buttons until the next tap.
    TapTab(1);
    EXPECT_FALSE(Shown(Screen().BuyButton()));
    EXPECT_FALSE(Shown(Screen().MoneyButton()));
    EXPECT_EQ(shop->LastChosenKey(), "pilot_rookie");
}

TEST_F(ShopScene, AVideoWatchedToTheEndGivesCoinsAndAClosedOneNothing) {
    const struct {
        Orvane::EAdsPolicy policy;
        int coins;
    } cases[] = {{Orvane::EAdsPolicy::Watch, 310}, {Orvane::EAdsPolicy::Close, 10}};
    for (const auto& c : cases) {
        Start(R"({"Currencies":{"_money":10}})", c.policy);
        e->RunFrames(100);  // the simulated service starts and fills a video
        OpenShop();
        Tap(shop->TileOf("ball_lime"));
        Tap(Screen().MoneyButton(), 450);
        EXPECT_EQ(player->Currencies.money(), c.coins);
        TearDown();
    }
}

// Skins worn from the start (as --equip asks) show on their tiles as worn, and give the mark up
// when another skin of the slot is worn: the shop once built its tiles first and never heard of
// the equip, so the worn skin still showed its price.
TEST_F(ShopScene, SkinsWornFromTheStartAreMarkedWornOnTheirTiles) {
    Velkor::ApplyEquippedSkinsSystem::RequestEquipOnStart("ball_ruby");
    Velkor::ApplyEquippedSkinsSystem::RequestEquipOnStart("pilot_ace");
    Start("{}");
    ASSERT_EQ(player->Equipment, (Strings{"ball_ruby", "pilot_ace"}));
    EXPECT_EQ(StatusOf("ball_ruby"), EEquipmentStatus::Equipped);
    EXPECT_EQ(StatusOf("ball_classic"), EEquipmentStatus::Bought);
    EXPECT_EQ(StatusOf("pilot_ace"), EEquipmentStatus::Equipped);
    EXPECT_EQ(StatusOf("pilot_rookie"), EEquipmentStatus::Bought);
    OpenShop();
    Tap(shop->TileOf("ball_classic"));
    EXPECT_EQ(player->Equipment[0], "ball_classic");
    EXPECT_EQ(StatusOf("ball_classic"), EEquipmentStatus::Equipped);
    EXPECT_EQ(StatusOf("ball_ruby"), EEquipmentStatus::Bought);
}

TEST_F(ShopScene, AnUnlockedItemIsForSale) {
    Start(R"({"Currencies":{"_money":800},"UnlockedItems":["ball_gold"]})");
    EXPECT_EQ(StatusOf("ball_gold"), EEquipmentStatus::NotBought);
    EXPECT_EQ(StatusOf("pilot_legend"), EEquipmentStatus::Locked);
}

TEST_F(ShopScene, ThePreviewStandFollowsTapsAndTabs) {
    Start("{}");
    OpenShop();
    auto* preview = Bootstrap::GetSystem<Velkor::ShopPreviewSystem>();
    ASSERT_EQ(preview->disableEnable.size(), 2u);
    EXPECT_TRUE(preview->disableEnable[0]->ActiveSelf());
    EXPECT_FALSE(preview->disableEnable[1]->ActiveSelf());
    Tap(shop->TileOf("ball_lime"));
    for (const auto& ball : preview->ballPreviewRenderers)
        EXPECT_EQ(ball->sharedMaterial()->materialName, "ball_lime");
    TapTab(1);
    EXPECT_FALSE(preview->disableEnable[0]->ActiveSelf());
    EXPECT_TRUE(preview->disableEnable[1]->ActiveSelf());
    // Two changes within one frame leave one pilot on the stand.
    shop->OnItemPressed("pilot_ace", "PilotSkins");
    shop->OnItemPressed("pilot_ninja", "PilotSkins");
    EXPECT_EQ(preview->CharacterPreviewParentsArr[0]->ChildCount(), 1);
}

// The shop opened halfway through the drawing: the machine hides while it is up, a drag over the
// shop draws nothing, and closing it brings the machine back as it was.
TEST_F(ShopScene, TheShopOverAHalfDrawnMachineKeepsItAsItWas) {
    Start("{}");
    auto stroke = [this](float y) {
        const auto now = e->GetClock().FrameCount();
        finger->Press(now + 1, {150, y});
        for (int i = 1; i <= 20; ++i)
            finger->Move(now + 1 + static_cast<std::uint64_t>(i),
                         {150.0f + 12.0f * static_cast<float>(i), y});
        finger->Release(now + 22, {390, y});
        e->RunFrames(40);
    };
    stroke(560);
    Velkor::PlaneComponent& plane = *game->playerPlane;
    const size_t balls = plane.ballsComponents.size();
    ASSERT_GT(balls, 0u);
    OpenShop();
    EXPECT_FALSE(plane.gameObject()->ActiveInHierarchy());
    stroke(560);
    EXPECT_EQ(plane.ballsComponents.size(), balls);
    Tap(Screen().CloseButton());
    EXPECT_TRUE(plane.gameObject()->ActiveInHierarchy());
    EXPECT_EQ(plane.ballsComponents.size(), balls);
    for (const auto& ball : plane.ballsComponents)
        EXPECT_TRUE(ball && ball->gameObject()->ActiveInHierarchy());
}

// The shop's tuning stops start-up on a bad or missing field, naming the file and the field.
TEST(ShopData, ABadFieldNamesTheFileAndTheField) {
    const auto file = [](const std::string& top, const std::string& camera) {
        return "{" + top + R"("previewCamera":{)" + camera + "}}";
    };
    const std::string top = R"("itemsPerPage":9,"videoCoins":300,)";
    const std::string camera = R"("position":[0,0,-3],"fieldOfView":40,)"
                               R"("pictureWidth":400,"pictureHeight":260)";
    const struct {
        std::string text;
        const char* field;
    } cases[] = {
        {file(R"("itemsPerPage":10,"videoCoins":300,)", camera), "itemsPerPage"},
        {file(R"("itemsPerPage":9,)", camera), "videoCoins"},
        {file(top, R"("position":[0,-3],"fieldOfView":40,"pictureWidth":400,"pictureHeight":260)"),
         "previewCamera.position"},
        {file(top, R"("position":[0,0,-3],"fieldOfView":40,"pictureWidth":0,"pictureHeight":260)"),
         "previewCamera.pictureWidth"},
        {file(top, camera + R"(,"zoom":2)"), "previewCamera.zoom"},
    };
    for (const auto& c : cases) {
        try {
            (void)Velkor::ShopData::Parse(c.text);
            ADD_FAILURE() << "accepted a bad " << c.field;
        } catch (const Velkor::AssetError& error) {
            EXPECT_EQ(error.File(), Velkor::ShopData::kFile);
            EXPECT_EQ(error.Field(), c.field) << error.what();
        }
    }
    EXPECT_EQ(Velkor::ShopData::Parse(file(top, camera)).previewCamera.pictureSize,
              glm::ivec2(400, 260));
}

}  // namespace
