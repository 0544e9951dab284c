// The buttons the bot presses are found once and held by safe references: asked every frame it
// does not search again, a hidden button is still held and shows again, and a destroyed one reads
// as gone (never as freed memory) and has the rest found anew.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Api.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/autoplay/HeldButtons.h"

namespace {

using Names = std::vector<std::string>;

Names NamesOf(const std::vector<Velkor::HeldButtons::Shown>& shown) {
    Names names;
    for (const auto& button : shown) names.push_back(button.name);
    return names;
}

class HeldButtonsTest : public ::testing::Test {
protected:
    void SetUp() override {
        canvas = engine::GameObject::Create("Canvas");
        canvas->AddComponent<engine::ui::Canvas>();
        panel = engine::ui::CreateUiObject("Panel", &canvas->transform())->gameObject();
        for (const char* name : {"Claim", "Refuse", "Next"}) buttons.push_back(Button(name));
    }
    engine::ui::Button* Button(const char* name) {
        engine::ui::RectTransform* rect = engine::ui::CreateUiObject(
            name, &panel->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50});
        return rect->gameObject()->AddComponent<engine::ui::Button>();
    }

    engine::Engine engine;
    engine::GameObject* canvas = nullptr;
    engine::GameObject* panel = nullptr;
    std::vector<engine::ui::Button*> buttons;
    Velkor::HeldButtons held;
};

TEST_F(HeldButtonsTest, FoundOnceThenOnlyShownAndHiddenOnesAreRead) {
    for (int frame = 0; frame < 5; ++frame) {
        EXPECT_EQ(NamesOf(held.Under(panel)), (Names{"Claim", "Refuse", "Next"}));
        engine.RunFrames(1);
    }
    buttons[1]->gameObject()->SetActive(false);
    buttons[2]->SetInteractable(false);
    EXPECT_EQ(NamesOf(held.Under(panel)), (Names{"Claim"}));
    buttons[1]->gameObject()->SetActive(true);
    EXPECT_EQ(NamesOf(held.Under(panel)), (Names{"Claim", "Refuse"}));
    EXPECT_EQ(held.Searches(), 1);
    EXPECT_TRUE(held.Under(nullptr).empty());
}

TEST_F(HeldButtonsTest, ADestroyedButtonReadsAsGoneAndTheRestAreFoundAnew) {
    ASSERT_EQ(held.Under(panel).size(), 3u);
    const void* destroyed = buttons[0];
    engine::Destroy(buttons[0]->gameObject());
    engine.RunFrames(1);  // destruction takes effect at the end of the frame
    const auto shown = held.Under(panel);
    EXPECT_EQ(NamesOf(shown), (Names{"Refuse", "Next"}));
    for (const auto& button : shown) EXPECT_NE(button.id, destroyed);
    EXPECT_EQ(held.Searches(), 2);
    // A whole panel gone, and another asked for: its own buttons.
    engine::GameObject* other =
        engine::ui::CreateUiObject("Other", &canvas->transform())->gameObject();
    engine::Destroy(panel);
    engine.RunFrames(1);
    EXPECT_TRUE(held.Under(other).empty());
    EXPECT_EQ(held.Searches(), 3);
}

}  // namespace
