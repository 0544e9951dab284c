/*
 * Keeps the record of a run of levels, advanced one step by each EndFrame. A level opens when the
 * player reference is empty and a player machine is found, and closes on the result state or when
 * its simulated time runs out. After that the reference is left alone until it empties, which is
 * the sign that the scene was left and the next level may open. EndLevel fills in the figures,
 * stores them and calls the report. Simulated times come from the engine clock, wall time from a
 * steady clock.
 */
#include "game/autoplay/AutoplayLevels.h"

#include <cstdio>
#include <utility>

#include "engine/core/Api.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "game/autoplay/AutoplayScene.h"
#include "game/catalogue/InventoryManager.h"
#include "game/framework/Bootstrap.h"
#include "game/framework/GameData.h"
#include "game/framework/PlayerData.h"
#include "game/machine/PlaneComponent.h"
#include "game/shop/ShopLoaderSystem.h"

namespace Velkor {

namespace {

std::string MainEnemyName() {
    for (auto* plane : engine::FindObjectsOfType<PlaneComponent>()) {
        if (plane->planeIndex == 1) return plane->gameObject()->Name();
    }
    return "none";
}

// Without a default case, a compiler that checks enum switches can point out a cause added later;
// a value outside the list still ends as "none".
const char* CauseName(EHitCause cause) {
    switch (cause) {
        case EHitCause::Bullet: return "bullet";
        case EHitCause::Chainsaw: return "chainsaw";
        case EHitCause::Ram: return "ram";
        case EHitCause::Ground: return "ground";
        case EHitCause::Flung: return "flung";
        case EHitCause::Stalemate: return "stalemate";
        case EHitCause::None: break;
    }
    return "none";
}

}  // namespace

AutoplayLevels::AutoplayLevels(int levels, double maxSimulatedSeconds, Report report)
    : wanted_(levels), maxSimulated_(maxSimulatedSeconds), report_(std::move(report)) {}

void AutoplayLevels::EndFrame() {
    if (finished_) return;
    const double now = engine::Engine::Current().GetClock().FrameTime();
    if (!player_) {
        // The last level was left: its result panels are played out and saved.
        if (leavingLast_) finished_ = true;
        if (PlaneComponent* player = AutoplayScene::PlayerPlane(); player && !finished_)
            StartLevel(*player);
        return;
    }
    if (decided_) {
        // The limit counts anew from the decision: with 120 s, a last level decided at 300 s ends
        // the run once the clock passes 420 s.
        if (leavingLast_ && now - decidedAt_ > maxSimulated_) finished_ = true;
        return;
    }
    // Taken once per level, as the value is no longer negative afterwards.
    if (fightStart_ < 0.0 && AutoplayScene::Fighting()) fightStart_ = now;
    MeasureFraming();
    if (AutoplayScene::MatchDecided()) {
        const GameData* game = Bootstrap::CurrentRecord<GameData>().get();
        if (game) {
            current_.cause = CauseName(game->hitCause);
            current_.hitBy = game->hitBy;
        }
        // Without a game record the level counts as a loss and keeps the cause "none" and dealer
        // -1.
        EndLevel(game && game->win ? "win" : "loss");
    } else if (now - startTime_ > maxSimulated_) {
        EndLevel("unfinished");
        finished_ = true;  // a level that cannot end leaves nothing to wait for
    }
}

void AutoplayLevels::StartLevel(PlaneComponent& player) {
    engine::Engine& engine = engine::Engine::Current();
    player_ = &player;
    decided_ = false;
    // The reset is needed because ReadShop adds to the skin counts and compares with the cheapest
    // price left in this record.
    current_ = Level{};
    current_.cause = "none";
    const PlayerData* record = Bootstrap::CurrentRecord<PlayerData>().get();
    // Read at the start, before a win can raise the count: 4 completed levels make this level 5,
    // and no record makes it level 1.
    current_.level = (record ? record->completedLevelCount : 0) + 1;
    startFrame_ = engine.GetClock().FrameCount();
    startTime_ = engine.GetClock().FrameTime();
    fightStart_ = -1.0;
    framing_ = {};
    startWall_ = std::chrono::steady_clock::now();
}

void AutoplayLevels::EndLevel(std::string outcome) {
    engine::Engine& engine = engine::Engine::Current();
    decided_ = true;
    decidedAt_ = engine.GetClock().FrameTime();
    current_.enemy = MainEnemyName();
    current_.outcome = std::move(outcome);
    current_.frames = engine.GetClock().FrameCount() - startFrame_;
    current_.simulatedSeconds = engine.GetClock().FrameTime() - startTime_;
    // A level that ends before its fight began keeps 0 here.
    if (fightStart_ >= 0.0) current_.fightSeconds = engine.GetClock().FrameTime() - fightStart_;
    current_.wallSeconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - startWall_).count();
    ReadShop();
    current_.framing = framing_.Result();
    // The record is copied, so the shop and framing figures must be filled in before this point.
    levels_.push_back(current_);
    if (report_) report_(current_);
    if (static_cast<int>(levels_.size()) >= wanted_) leavingLast_ = true;
}

// Frames of the fight itself, as the camera shows them before the drawing of the frame.
void AutoplayLevels::MeasureFraming() {
    if (Bootstrap::GetCurrentGamestate() != EGamestate::Game) return;
    const engine::Camera* camera = engine::Camera::Main();
    GameData* game = Bootstrap::CurrentRecord<GameData>().get();
    if (!camera || !game) return;
    const auto& enemies = game->enemiesPlanes();
    // With no enemy in the list the meter gets a null second machine.
    framing_.Sample(*camera, game->playerPlane.get(), enemies.empty() ? nullptr : enemies[0].get());
}

void AutoplayLevels::ReadShop() {
    if (const PlayerData* record = Bootstrap::CurrentRecord<PlayerData>().get())
        current_.coins = record->Currencies.money();
    const auto* shop = engine::FindObjectOfType<ShopLoaderSystem>();
    if (!shop) return;
    const InventoryManager& inventory = InventoryManager::GetInstance();
    for (const auto& db : {shop->ballSkinDB, shop->characterSkinDB}) {
        if (!db) continue;
        for (const ShopItemData& item : db->GetElements()) {
            ++current_.skins;
            if (inventory.HasItem(item.ItemKey())) {
                ++current_.skinsOwned;
                continue;
            }
            // Still locked means not for sale, though it was counted above. With skins at 300
            // (locked), 400 (owned) and 500, the result is 1 of 3 owned and 500 the cheapest.
            if (item.IsLockedByDefault() && !inventory.IsUnlocked(item.ItemKey())) continue;
            if (current_.cheapestForSale < 0 || item.Price() < current_.cheapestForSale)
                current_.cheapestForSale = item.Price();
        }
    }
}

std::string AutoplayLevels::Line(const Level& level) {
    char line[256];
    // Text beyond 255 characters is cut off at the end, so a very long enemy name costs the last
    // figures, not memory.
    std::snprintf(
        line, sizeof line,
        "level %d  enemy %s  %s  frames %llu  simulated %.2f s (fight %.2f s)  wall %.3f s  "
        "coins %d  skins %d/%d  cheapest %d  cause %s by %d",
        level.level, level.enemy.c_str(), level.outcome.c_str(),
        static_cast<unsigned long long>(level.frames), level.simulatedSeconds, level.fightSeconds,
        level.wallSeconds, level.coins, level.skinsOwned, level.skins, level.cheapestForSale,
        level.cause.c_str(), level.hitBy);
    return line;
}

}  // namespace Velkor
