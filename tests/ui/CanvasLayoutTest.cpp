#include <vector>

#include "UiFixture.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"

using namespace engine::ui;

namespace {

struct ScaleCase {
    int width, height;
    float match;
    float scale;
};

class CanvasScaling : public UiFixture, public ::testing::WithParamInterface<ScaleCase> {
protected:
    void SetUp() override {}
};

TEST_P(CanvasScaling, ScalesFromTheReferenceResolutionAndCoversTheScreen) {
    const ScaleCase c = GetParam();
    SetUpCanvas(c.width, c.height);
    canvas->SetMatchWidthOrHeight(c.match);
    ui.UpdateLayout();
    EXPECT_NEAR(canvas->ScaleFactor(), c.scale, 1e-4f);
    // The canvas rectangle spans the screen exactly, in pixels, origin bottom-left.
    auto corners = canvas->Rect().WorldCorners();
    ExpectNear2(glm::vec2(corners[0]), {0.0f, 0.0f}, 1e-2f);
    ExpectNear2(glm::vec2(corners[2]), {static_cast<float>(c.width), static_cast<float>(c.height)},
                1e-2f);
    // A 540 x 960 unit box at the top-right corner covers the top-right quarter of a 9:16 screen.
    auto* corner = Rect(Root(), {1, 1}, {1, 1}, {1, 1}, {0, 0}, {540, 960});
    corners = corner->WorldCorners();
    ExpectNear2(glm::vec2(corners[2]), {static_cast<float>(c.width), static_cast<float>(c.height)},
                1e-2f);
    ExpectNear2(glm::vec2(corners[0]),
                {static_cast<float>(c.width) - 540.0f * c.scale,
                 static_cast<float>(c.height) - 960.0f * c.scale},
                1e-2f);
}

INSTANTIATE_TEST_SUITE_P(Screens, CanvasScaling,
                         ::testing::Values(ScaleCase{540, 960, 0.0f, 0.5f},
                                           ScaleCase{1080, 1920, 0.0f, 1.0f},
                                           ScaleCase{1080, 2040, 0.0f, 1.0f},
                                           ScaleCase{1080, 2040, 1.0f, 2040.0f / 1920.0f},
                                           // log blend: sqrt(1 * 1.0625)
                                           ScaleCase{1080, 2040, 0.5f, 1.0307764f},
                                           ScaleCase{2160, 1920, 0.5f, 1.4142135f}));

using RectCorners = UiFixture;

TEST_F(RectCorners, AnchorsPivotAndSizeGiveLocalAndWorldCorners) {
    struct Case {
        glm::vec2 anchorMin, anchorMax, pivot, position, size;
        glm::vec2 worldMin, worldMax;  // on a 1080 x 1920 screen
    };
    const std::vector<Case> cases = {
        // centred box
        {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100}, {440, 910}, {640, 1010}},
        // pinned bottom-left with a pivot in its corner, moved in
        {{0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}, {10, 20}, {110, 70}},
        // pinned top-right, pivot at its top-right
        {{1, 1}, {1, 1}, {1, 1}, {-30, -40}, {100, 50}, {950, 1830}, {1050, 1880}},
        // stretched across the width with 20 units of margin each side, 300 high at the bottom
        {{0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {-40, 300}, {20, 0}, {1060, 300}},
        // full stretch with a pivot in the upper third: the pivot does not move a stretched rect
        {{0, 0}, {1, 1}, {0.5f, 0.75f}, {0, 0}, {0, 0}, {0, 0}, {1080, 1920}},
    };
    for (const Case& c : cases) {
        RectTransform* rt = Rect(Root(), c.anchorMin, c.anchorMax, c.pivot, c.position, c.size);
        const auto world = rt->WorldCorners();
        ExpectNear2(glm::vec2(world[0]), c.worldMin);
        ExpectNear2(glm::vec2(world[1]), {c.worldMin.x, c.worldMax.y});
        ExpectNear2(glm::vec2(world[2]), c.worldMax);
        ExpectNear2(glm::vec2(world[3]), {c.worldMax.x, c.worldMin.y});
        // Local corners are relative to the pivot.
        const auto local = rt->LocalCorners();
        const glm::vec2 size = c.worldMax - c.worldMin;
        ExpectNear2(glm::vec2(local[0]), -c.pivot * size);
        ExpectNear2(glm::vec2(local[2]), (glm::vec2(1.0f) - c.pivot) * size);
    }
}

TEST_F(RectCorners, NestedRectsFollowTheirParentWhenTheScreenChanges) {
    // A bar along the top, a child pinned to its right end.
    RectTransform* bar = Rect(Root(), {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 200});
    RectTransform* badge =
        Rect(&bar->transform(), {1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-10, 0}, {80, 80});
    ui.SetScreenSize(540, 960);  // half scale: everything halves, anchored positions hold
    ui.UpdateLayout();
    ExpectNear2(badge->AnchoredPosition(), {-10, 0});
    const auto world = badge->WorldCorners();
    ExpectNear2(glm::vec2(world[2]), {540 - 5, 960 - 50 + 20});
    ExpectNear2(glm::vec2(world[0]), {540 - 5 - 40, 960 - 50 - 20});
}

TEST_F(RectCorners, MovingTheTransformDirectlyMovesTheAnchoredPosition) {
    RectTransform* rt = Rect(Root(), {0, 0}, {0, 0}, {0.5f, 0.5f}, {100, 100}, {50, 50});
    // Game code places markers in screen pixels through the transform's world position.
    rt->transform().SetPosition({300.0f, 400.0f, 0.0f});
    ExpectNear2(rt->AnchoredPosition(), {300, 400});
    // Re-parenting keeps the anchored position when the local pose is kept, as copies under a
    // new parent do.
    RectTransform* panel = Rect(Root(), {1, 1}, {1, 1}, {1, 1}, {0, 0}, {400, 400});
    rt->transform().SetParent(&panel->transform(), false);
    ExpectNear2(rt->AnchoredPosition(), {300, 400});
    ExpectNear2(glm::vec2(rt->transform().Position()), {680 + 300, 1520 + 400});
}

TEST_F(RectCorners, CopiesUnderAnotherParentKeepTheirAnchoredPlace) {
    // A tile template pinned 10 units in from its parent's top-left corner.
    RectTransform* panel = Rect(Root(), {0, 0}, {0, 0}, {0, 0}, {100, 100}, {400, 300});
    RectTransform* tile = Rect(&panel->transform(), {0, 1}, {0, 1}, {0, 1}, {10, -10}, {50, 50});
    RectTransform* other = Rect(Root(), {1, 1}, {1, 1}, {1, 1}, {0, 0}, {600, 200});
    engine::GameObject* copy = engine::Instantiate(*tile->gameObject(), &other->transform());
    RectTransform* copied = copy->GetComponent<RectTransform>();
    ExpectNear2(copied->AnchoredPosition(), {10, -10});
    ExpectNear2(glm::vec2(copied->WorldCorners()[1]), {1080 - 600 + 10, 1920 - 10});
}

TEST_F(RectCorners, CanvasInsideACanvasIsLaidOutAsPartOfItsParent) {
    RectTransform* panel = Rect(Root(), {0, 0}, {0, 0}, {0, 0}, {100, 100}, {400, 300});
    panel->gameObject()->AddComponent<Canvas>();
    Rect(&panel->transform(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0})
        ->gameObject()
        ->AddComponent<Image>();
    engine.Frame();
    ASSERT_EQ(ui.DrawList().quads.size(), 1u);  // drawn once, where its parent puts it
    ExpectNear2(ui.DrawList().quads[0].corners[0].position, {100, 100});
}

using HorizontalLayout = UiFixture;

TEST_F(HorizontalLayout, PlacesChildrenWithPaddingSpacingAndAlignment) {
    RectTransform* row =
        Rect(Root(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {1000, 200});
    auto* group = row->gameObject()->AddComponent<HorizontalLayoutGroup>();
    group->padding = {20, 20, 10, 10};
    group->spacing = 10;
    group->childForceExpandWidth = false;
    group->childForceExpandHeight = false;
    group->childAlignment = engine::ui::Text::Anchor::MiddleCenter;
    std::vector<RectTransform*> kids;
    for (int i = 0; i < 3; ++i)
        kids.push_back(
            Rect(&row->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 80}));
    ui.UpdateLayout();
    // 3 x 100 + 2 x 10 = 320 wide, centred in 1000 - 40 of room: starts 320 in from the row's left.
    const float rowLeft = 540 - 500;
    for (int i = 0; i < 3; ++i) {
        glm::vec2 min, max;
        kids[static_cast<size_t>(i)]->WorldBounds(min, max);
        EXPECT_NEAR(min.x, rowLeft + 20 + 320 + 110.0f * static_cast<float>(i), 1e-3f) << i;
        EXPECT_NEAR(max.x - min.x, 100.0f, 1e-3f);
        EXPECT_NEAR((min.y + max.y) * 0.5f, 960.0f, 1e-3f);
    }
}

TEST_F(HorizontalLayout, ControlledWidthsShareTheRoomByFlexibleWidth) {
    RectTransform* row = Rect(Root(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {620, 100});
    auto* group = row->gameObject()->AddComponent<HorizontalLayoutGroup>();
    group->spacing = 20;
    group->childControlWidth = true;
    group->childControlHeight = true;
    RectTransform* fixed =
        Rect(&row->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {10, 10});
    fixed->gameObject()->AddComponent<LayoutElement>()->preferredWidth = 100;
    RectTransform* a =
        Rect(&row->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {10, 10});
    RectTransform* hidden =
        Rect(&row->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {10, 10});
    hidden->gameObject()->SetActive(false);  // inactive children take no room
    ui.UpdateLayout();
    // Both expand (force expand): the 620 - 20 - 100 = 500 spare units are shared equally.
    EXPECT_NEAR(fixed->Rect().size.x, 350.0f, 1e-3f);
    EXPECT_NEAR(a->Rect().size.x, 250.0f, 1e-3f);
    EXPECT_NEAR(a->Rect().size.y, 100.0f, 1e-3f);
    glm::vec2 min, max;
    a->WorldBounds(min, max);
    EXPECT_NEAR(min.x, 540 - 310 + 350 + 20, 1e-3f);
}

}  // namespace
