/*
 * Checks that CameraInstaller keeps the horizontal view of the design resolution on screens of
 * other shapes. A perspective camera gets a new fieldOfView, an orthographic one a new
 * orthographicSize. A typical test sets the screen size, makes cameras and an installer, and runs
 * a frame, in which the installer records the design values and fits the cameras. Later Resize and
 * AddCamera calls work from those recorded values, and the captured log shows which path was
 * taken.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Api.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "game/framework/CameraInstaller.h"

using engine::Camera;
using engine::LogLevel;
using Velkor::CameraInstaller;

namespace {

class Installer : public ::testing::Test {
protected:
    engine::Engine engine;
    engine::LogCapture log;

    // The screen size is set through a static call and is not part of the fixture, so it is put
    // back for the next test.
    void TearDown() override { engine::Screen::SetSize(540, 960); }

    static Camera* MakeCamera(float fov, bool orthographic = false, float size = 5.0f) {
        auto* camera = engine::GameObject::Create("Camera")->AddComponent<Camera>();
        camera->fieldOfView = fov;
        camera->orthographic = orthographic;
        camera->orthographicSize = size;
        return camera;
    }
    static CameraInstaller& MakeInstaller(std::vector<engine::Ref<Camera>> cameras,
                                          glm::vec2 target = {1080, 1920}) {
        // The settings are assigned after AddComponent, which works because the installer does not
        // use them before the next frame.
        auto* installer = engine::GameObject::Create("Installer")->AddComponent<CameraInstaller>();
        installer->cameras = std::move(cameras);
        installer->targetResolution = target;
        return *installer;
    }
    // Half the horizontal view, which the installer keeps whatever the screen.
    static float HalfWidthSlope(float verticalFov, float aspect) {
        return std::tan(glm::radians(verticalFov) * 0.5f) * aspect;
    }
};

TEST_F(Installer, KeepsTheHorizontalViewOfTheDesignRatio) {
    struct Case {
        int width, height;
        float fov;
        const char* line;
    };
    // For 0.45 the tangent of the half angle is tan(30 degrees) x 0.5625 / 0.45 = 0.722, which is
    // 35.82 degrees, so the field of view becomes 71.64. For 0.75 the tangent is 0.433, which
    // gives 46.83.
    const Case cases[] = {
        {540, 960, 60.0f, "Current screen size is 540x960. Aspect ratio is 0.5625"},  // as designed
        {1080, 2400, 71.64f, "Current screen size is 1080x2400. Aspect ratio is 0.45"},  // narrower
        {1536, 2048, 46.83f, "Current screen size is 1536x2048. Aspect ratio is 0.75"},  // a tablet
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        engine::Screen::SetSize(c.width, c.height);
        log.Clear();
        Camera* camera = MakeCamera(60.0f);
        MakeInstaller({camera}, {1080, 1920});
        engine.Frame();
        EXPECT_TRUE(log.Contains(LogLevel::Info, c.line));
        const float s = static_cast<float>(c.width) / static_cast<float>(c.height);
        // The slope is held to 1e-5, but the angle below only to 0.01, because the table rounds it
        // to two decimals.
        EXPECT_NEAR(HalfWidthSlope(camera->fieldOfView, s), HalfWidthSlope(60.0f, 0.5625f), 1e-5f);
        EXPECT_NEAR(camera->fieldOfView, c.fov, 0.01f);
    }
}

TEST_F(Installer, ResizingAgainStartsFromTheDesignValue) {
    engine::Screen::SetSize(1080, 2400);
    Camera* camera = MakeCamera(60.0f);
    CameraInstaller& installer = MakeInstaller({camera});
    engine.Frame();
    const float narrow = camera->fieldOfView;
    // A resize that began from the current 71.64 instead of the recorded 60 would widen the view
    // again, to about 84 degrees.
    installer.Resize();
    EXPECT_FLOAT_EQ(camera->fieldOfView, narrow);
    engine::Screen::SetSize(540, 960);
    installer.Resize();
    EXPECT_NEAR(camera->fieldOfView, 60.0f, 1e-4f);
}

TEST_F(Installer, ClampsTheDesignRatio) {
    engine::Screen::SetSize(540, 960);
    Camera* camera = MakeCamera(60.0f);
    // 1000 / 3000 is 0.333, which the clamp raises to 0.5625, the screen's own ratio, so nothing
    // changes. Unclamped, the camera would drop to about 38 degrees.
    CameraInstaller& installer = MakeInstaller({camera}, {1000, 3000});  // 1:3 design
    installer.clampAspectRatio = true;
    installer.screenRatioClamp = {0.5625f, 0.75f};
    engine.Frame();
    EXPECT_NEAR(camera->fieldOfView, 60.0f, 1e-4f) << "the design counts as 9:16";
}

// An orthographic camera's size is a length, not an angle: it scales with the ratio.
TEST_F(Installer, OrthographicCamerasGetASizeThatKeepsTheWidth) {
    engine::Screen::SetSize(1080, 2400);
    Camera* camera = MakeCamera(60.0f, true, 10.0f);
    MakeInstaller({camera}, {1080, 1920});
    engine.Frame();
    EXPECT_FLOAT_EQ(camera->orthographicSize, 12.5f);  // 10 x 0.5625 / 0.45
    EXPECT_FLOAT_EQ(camera->fieldOfView, 60.0f);
    EXPECT_NEAR(camera->orthographicSize * 0.45f, 10.0f * 0.5625f, 1e-5f);
}

TEST_F(Installer, AddingACameraTwiceOnlySaysSo) {
    engine::Screen::SetSize(1080, 2400);
    CameraInstaller& installer = MakeInstaller({});
    engine.Frame();
    Camera* late = MakeCamera(60.0f);
    installer.AddCamera(late, false);
    EXPECT_FLOAT_EQ(late->fieldOfView, 60.0f) << "no resize without the flag";
    // The duplicate is turned away before any resize, so even with the flag set the camera keeps
    // 60.
    installer.AddCamera(late, true);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Camera was already added"));
    EXPECT_FLOAT_EQ(late->fieldOfView, 60.0f);
    EXPECT_EQ(installer.FovDictionary().size(), 1u);

    Camera* other = MakeCamera(40.0f);
    // The flag fits the whole list: late goes from 60 to about 71.6 and other from 40 to about
    // 48.9, while the dictionary keeps the design value 40.
    installer.AddCamera(other, true);
    EXPECT_GT(late->fieldOfView, 65.0f) << "a resize fits every recorded camera";
    EXPECT_GT(other->fieldOfView, 40.0f);
    EXPECT_FLOAT_EQ(installer.FovDictionary().back().second, 40.0f);
}

TEST_F(Installer, SwitchedOffItLeavesTheCamerasAlone) {
    engine::Screen::SetSize(1080, 2400);
    Camera* camera = MakeCamera(60.0f);
    CameraInstaller& installer = MakeInstaller({camera});
    installer.scaleFOV = false;
    engine.Frame();
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Resize is disabled in Installer's settings"));
    // With scaling off this neither records the camera nor reports a duplicate, so the dictionary
    // stays empty.
    installer.AddCamera(camera, true);
    EXPECT_FLOAT_EQ(camera->fieldOfView, 60.0f);
    EXPECT_TRUE(installer.FovDictionary().empty());
    EXPECT_FALSE(log.Contains(LogLevel::Info, "Camera was already added"));
}

TEST_F(Installer, AllCamerasTakesEveryCameraAndSkipsOnesDestroyedLater) {
    engine::Screen::SetSize(1080, 2400);
    Camera* a = MakeCamera(60.0f);
    Camera* b = MakeCamera(30.0f, true, 4.0f);
    CameraInstaller& installer = MakeInstaller({});
    installer.allCameras = true;
    engine.Frame();
    EXPECT_EQ(installer.FovDictionary().size(), 2u);
    EXPECT_GT(a->fieldOfView, 65.0f);
    // 4 x 0.5625 / 0.45 = 5.
    EXPECT_FLOAT_EQ(b->orthographicSize, 5.0f);
    engine::Destroy(a->gameObject());
    // This frame completes the removal, so Resize has to pass over any entry still recorded for
    // the dead camera without logging an error.
    engine.Frame();
    installer.Resize();
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

}  // namespace
