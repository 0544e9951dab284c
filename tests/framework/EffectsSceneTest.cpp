/*
 * Plays the effects scene for two passes in one engine while a listener on the event hub records
 * the type of each spawned effect. Both passes must find a pool of five rings, live particles and
 * at least five spawns, and the whole run must log no warning or error. A second test checks that
 * registration itself throws when the folder is missing, before a scene is loaded.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "engine/core/Api.h"
#include "engine/render/ParticleSystem.h"
#include "game/diagnostics/EffectsScene.h"
#include "game/diagnostics/EffectsShowcaseComponent.h"
#include "game/framework/AssetError.h"
#include "game/framework/EventManager.h"
#include "game/framework/VFXPoolSystem.h"

namespace {

const std::filesystem::path kEffects = std::filesystem::path(GAME_ASSETS_DIR) / "effects";

// The showcase builds the pool from the shipped files and plays every kind through the hub, and
// the scene loads again cleanly with the same templates.
TEST(EffectsScene, PlaysEveryKindInTurnAndReloads) {
    engine::Engine e;
    engine::LogCapture log;
    Velkor::RegisterEffectsScene(e.Scenes(), 0, kEffects);
    e.LoadSceneNow(0);
    // Collects over both passes, so the final count of five covers the run as a whole.
    std::set<Velkor::EVFXType> seen;
    Velkor::EventManager::Instance()->OnSpawnVFX.Add(
        [&](engine::Transform*, Velkor::EVFXType type, bool) { seen.insert(type); });
    for (int load = 0; load < 2; ++load) {
        e.RunFrames(200);
        auto* pool = engine::FindObjectOfType<Velkor::VFXPoolSystem>();
        ASSERT_NE(pool, nullptr);
        EXPECT_EQ(pool->Rings().size(), 5u);
        int live = 0;
        for (auto* ps : engine::FindObjectsOfType<engine::ParticleSystem>())
            live += ps->ParticleCount();
        EXPECT_GT(live, 0);
        EXPECT_GE(engine::FindObjectOfType<Velkor::EffectsShowcaseComponent>()->Spawned(), 5);
        // Also runs after the second pass, so one more load falls under the log checks below.
        engine::SceneManager::LoadScene(0);
        e.Frame();
    }
    EXPECT_EQ(seen.size(), 5u);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
}

TEST(EffectsScene, AMissingEffectsFolderStopsRegistration) {
    engine::Engine e;
    EXPECT_THROW(Velkor::RegisterEffectsScene(e.Scenes(), 0, kEffects / "missing"),
                 Velkor::AssetError);
}

}  // namespace
