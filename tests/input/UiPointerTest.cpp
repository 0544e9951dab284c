#include <gtest/gtest.h>

#include "engine/core/Api.h"
#include "engine/input/InputModule.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiEventSystem.h"
#include "engine/ui/UiSystem.h"

namespace {

using Kind = engine::PointerEvent::Kind;

// A 1080 x 1920 screen with one 400 x 200 button in its middle, the UI reading the input module,
// and a script playing the pointer.
class UiFromInput : public ::testing::Test {
protected:
    void SetUp() override {
        engine_.Module<engine::ui::UiSystem>().SetScreenSize(1080, 1920);
        input_.FeedUi(engine_.Module<engine::ui::UiEventSystem>());
        input_.SetSource(script_);
        auto* canvas = engine::GameObject::Create("Canvas")->AddComponent<engine::ui::Canvas>();
        auto* rt = engine::ui::CreateUiObject("Button", &canvas->transform());
        rt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        rt->SetSizeDelta({400, 200});
        rt->gameObject()->AddComponent<engine::ui::Image>();
        button_ = rt->gameObject()->AddComponent<engine::ui::Button>();
        button_->onClick().AddListener([this] { ++clicks_; });
    }

    engine::Engine engine_;
    engine::InputModule& input_ = engine_.Module<engine::InputModule>();
    std::shared_ptr<engine::ScriptedInputSource> script_ =
        std::make_shared<engine::ScriptedInputSource>();
    engine::ui::Button* button_ = nullptr;
    int clicks_ = 0;
    const glm::vec2 centre_{540, 960};
    const glm::vec2 outside_{540, 400};
};

}  // namespace

TEST_F(UiFromInput, ScriptedTapOnTheButtonClicksOnce) {
    script_->Press(2, centre_).Release(4, centre_);
    engine_.RunFrames(3);
    EXPECT_EQ(clicks_, 0);  // held, not yet released
    EXPECT_TRUE(button_->IsPressed());
    engine_.RunFrames(2);
    EXPECT_EQ(clicks_, 1);
    EXPECT_FALSE(button_->IsPressed());
}

TEST_F(UiFromInput, PressesThatMustNotClick) {
    // Dragged off before the release; pressed beside it; a second finger released elsewhere while
    // the first one is cancelled (the window lost focus).
    script_->Drag(2, centre_, outside_, 4);
    script_->Press(10, outside_).Release(11, centre_);
    script_->Press(20, centre_, 0).Press(20, centre_, 1).Release(21, outside_, 1);
    script_->Add(22, {Kind::Cancel, 0, {}});
    engine_.RunFrames(25);
    EXPECT_EQ(clicks_, 0);
    EXPECT_FALSE(button_->IsPressed());
}

TEST_F(UiFromInput, MouseIsOnePointerThatHoversAndClicks) {
    script_->Add(2, {Kind::Hover, 0, outside_, true})
        .Add(3, {Kind::Hover, 0, centre_, true})
        .Add(4, {Kind::Down, 0, centre_, true})
        .Add(5, {Kind::Up, 0, centre_, true})
        .Add(7, {Kind::Leave, 0, {}, true});
    auto& events = engine_.Module<engine::ui::UiEventSystem>();
    std::vector<engine::ui::UiPointer> seen;
    engine_.RunFrames(3);
    EXPECT_EQ(button_->TargetGraphic()->StateTint(), button_->highlightedColor);
    engine_.RunFrames(1);  // pressed: still one pointer, the mouse, not also a finger
    input_.ReadPointers(seen);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].id, -1);
    EXPECT_FALSE(seen[0].touch);
    EXPECT_TRUE(seen[0].pressed && seen[0].held);
    EXPECT_EQ(events.Pointer(0), nullptr);
    engine_.RunFrames(2);
    EXPECT_EQ(clicks_, 1);
    // After the release the mouse still hovers over the button.
    input_.ReadPointers(seen);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_FALSE(seen[0].held || seen[0].pressed || seen[0].released);
    EXPECT_TRUE(events.IsPointerOverUi(-1));
    engine_.RunFrames(1);  // left the window: the button is no longer highlighted
    EXPECT_EQ(events.Pointer(-1), nullptr);
    EXPECT_EQ(button_->TargetGraphic()->StateTint(), button_->normalColor);
}
