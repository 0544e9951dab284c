// The first seconds of the result, drawn with SDL's offscreen driver: the battle stays in view
// (with a win's celebration playing over it) until the panel comes with its own backdrop.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>

#include "engine/core/Api.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/Gl.h"
#include "engine/render/RenderModule.h"
#include "engine/render/Screen.h"
#include "engine/ui/UiSystem.h"
#include "game/battle/CheckCharacterContactSystem.h"
#include "game/framework/Bootstrap.h"
#include "game/framework/ParticleTree.h"
#include "game/scene/GameScene.h"
#include "tests/game_scene/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using Velkor::Bootstrap;
using Velkor::EGamestate;

constexpr int kWidth = 270, kHeight = 480;

// One hidden window for the process, never closed (the GL driver's own memory is kept to the
// end, which the leak checker would report against us).
engine::Window* ResultWindow() {
    static engine::Window* window = [] {
        engine::WindowOptions options;
        options.width = kWidth;
        options.height = kHeight;
        options.hidden = true;
        options.vsync = false;
        return engine::Window::Create(options).release();
    }();
    return window;
}

bool InFrame(glm::vec3 viewport) {
    return viewport.z > 0.0f && viewport.x >= 0.0f && viewport.x <= 1.0f && viewport.y >= 0.0f &&
           viewport.y <= 1.0f;
}

// The open sky and the ground of the battle; the panels' backdrop is neither.
bool IsBattle(const engine::Color& c) {
    const bool sky = c.b > 0.85f && c.g > 0.6f && c.r < 0.8f;
    const bool ground = c.g > c.r + 0.15f && c.g > c.b + 0.15f;
    return sky || ground;
}

class ResultViewTest : public testing::Test {
protected:
    void SetUp() override {
        engine::gl::SetErrorsFatal(true);
        ASSERT_NE(ResultWindow(), nullptr);
        int width = 0, height = 0;
        ResultWindow()->DrawableSize(width, height);
        engine::Screen::SetSize(width, height);
        fs::remove_all(folder);
        engine::EngineConfig config;
        config.dataFolder = folder;
        e = std::make_unique<engine::Engine>(config);
        e->InstallModule(std::make_unique<engine::RenderModule>());
        e->Module<engine::ui::UiSystem>().SetScreenSize(width, height);
        Velkor::RegisterGameScene(e->Scenes(), 0, GAME_ASSETS_DIR);
        e->LoadSceneNow(0);
        e->RunFrames(3);
        Bootstrap::ChangeGameState(EGamestate::Game);
        // Decided at once: with nothing drawn the pilot would soon fall to the ground.
        e->RunFrames(2);
    }
    void TearDown() override {
        e.reset();
        engine::Screen::SetSize(540, 960);
        fs::remove_all(folder);
    }

    int Frames(float seconds) const {
        return static_cast<int>(seconds / static_cast<float>(e->Config().frameDelta)) + 1;
    }
    /// The share of the pixels down the screen's two side margins (beside every panel's card
    /// and button) that show the battle.
    float BattleShare() {
        const std::shared_ptr<engine::Texture2D> shot =
            e->Module<engine::RenderModule>().ReadScreen();
        const int margin = shot->Width() / 20;
        int battle = 0, seen = 0;
        for (int y = 2; y < shot->Height(); y += 6) {
            for (const int x : {margin / 2, shot->Width() - 1 - margin / 2}) {
                battle += IsBattle(shot->GetPixel(x, y));
                ++seen;
            }
        }
        return static_cast<float>(battle) / static_cast<float>(seen);
    }
    /// Live celebration particles, or only those the camera shows.
    static int CelebrationParticles(bool inView = false) {
        const engine::Camera* camera = engine::Camera::Main();
        int alive = 0;
        if (engine::GameObject* celebration = engine::GameObject::Find("Celebration")) {
            Velkor::ParticleTree::ForEach(*celebration, [&](engine::ParticleSystem& s) {
                for (const engine::ParticleSystem::Particle& p : s.Particles())
                    alive +=
                        !inView || (camera && InFrame(camera->WorldToViewportPoint(p.position)));
            });
        }
        return alive;
    }

    const fs::path folder = TempFolderForThisTest("player");
    std::unique_ptr<engine::Engine> e;
};

}  // namespace

// Regression: the result's backdrop covered the scene from the deciding hit on, so the end of
// the fight (the ragdoll, the emoji, the close-up, the celebration) played unseen.
TEST_F(ResultViewTest, AWinIsCelebratedOverTheBattleUntilThePanelComes) {
    Bootstrap::GetSystem<Velkor::CheckCharacterContactSystem>()->WinGame();
    e->RunFrames(Frames(1.0f));
    EXPECT_GT(BattleShare(), 0.5f) << "one second into the result";
    EXPECT_GT(CelebrationParticles(), 0);
    e->RunFrames(Frames(2.2f));
    EXPECT_LT(BattleShare(), 0.05f) << "3.2 s in: the panel and its backdrop";
}

// Regression: the bursts flew out of the frame once the close-up took over, so the celebration
// seemed to fade before the panel came.
TEST_F(ResultViewTest, TheCelebrationStaysInViewThroughTheCloseUp) {
    Bootstrap::GetSystem<Velkor::CheckCharacterContactSystem>()->WinGame();
    e->RunFrames(Frames(0.5f));
    // In every 0.4 s up to the panel a burst goes off, and nearly all of what bursts shows.
    for (float t = 0.5f; t < 2.9f; t += 0.4f) {
        SCOPED_TRACE(t);
        int most = 0, shown = 0, alive = 0;
        for (int frame = 0; frame < Frames(0.4f) - 1; ++frame) {
            e->Frame();
            most = std::max(most, CelebrationParticles(true));
            shown += CelebrationParticles(true);
            alive += CelebrationParticles();
        }
        EXPECT_GE(most, 20);
        EXPECT_GE(static_cast<float>(shown), 0.8f * static_cast<float>(alive));
    }
}

TEST_F(ResultViewTest, ADefeatShowsTheBattleUntilThePanelComes) {
    Bootstrap::GetSystem<Velkor::CheckCharacterContactSystem>()->LoseGame();
    e->RunFrames(Frames(1.0f));
    EXPECT_GT(BattleShare(), 0.5f) << "one second into the result";
    EXPECT_EQ(CelebrationParticles(), 0) << "a loss is not celebrated";
    e->RunFrames(Frames(2.2f));
    EXPECT_LT(BattleShare(), 0.05f) << "3.2 s in: the panel and its backdrop";
}
