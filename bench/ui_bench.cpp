// Cost of the UI per frame: laying out and writing the draw list of a drawing screen with 12 menu
// slots (each a rounded frame, an icon, a lock, a label and a button), with and without building
// the screen's objects anew every frame; 200 images nested in a chain against 200 side by side.
// `ui_bench --png=<folder>` writes the screen at 540 x 960 and 1080 x 1920, drawn by the CPU
// rasterizer, instead of measuring.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "engine/core/Api.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/SpriteFactory.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEventSystem.h"
#include "engine/ui/UiRasterizer.h"
#include "engine/ui/UiSystem.h"

namespace {

using namespace engine::ui;

// Where the two anchors are equal, size is the size itself. Where they differ on an axis, the
// object stretches with its parent and size is added to that span, so -8 means 8 units narrower
// than the parent.
RectTransform* Place(const char* name, engine::Transform* parent, glm::vec2 anchorMin,
                     glm::vec2 anchorMax, glm::vec2 pivot, glm::vec2 position, glm::vec2 size) {
    return CreateUiObject(name, parent, anchorMin, anchorMax, pivot, position, size);
}

// Returns the image so that a caller can chain one more setting. Sliced is meant for the rounded
// frames, whose corners keep their shape while the middle stretches.
Image* AddImage(RectTransform* rt, const SpriteRef& sprite, glm::vec4 color, bool sliced = false) {
    Image* img = rt->gameObject()->AddComponent<Image>();
    img->SetSprite(sprite);
    img->SetColor(color);
    if (sliced) img->SetType(Image::Type::Sliced);
    return img;
}

Text* AddText(RectTransform* rt, const std::string& s, int size, glm::vec4 color,
              Text::Anchor anchor, bool bold = false) {
    Text* t = rt->gameObject()->AddComponent<Text>();
    t->SetText(s);
    t->SetFontSize(size);
    t->SetColor(color);
    t->SetAlignment(anchor);
    // Labels lie on top of buttons, so they are taken out of the pointer's hit test and leave the
    // hit to the button.
    t->SetRaycastTarget(false);
    // Bold text also gets a shadow, 35 percent black and 4 units below the glyphs.
    if (bold) {
        t->SetFontStyle(Font::Style::Bold);
        t->SetEffect(Text::Effect::Shadow, {0, 0, 0, 0.35f}, {0, -4});
    }
    return t;
}

const glm::vec4 kPanel(0.12f, 0.14f, 0.2f, 0.92f);
const glm::vec4 kSlot(0.25f, 0.3f, 0.42f, 1.0f);
const glm::vec4 kAccent(0.3f, 0.78f, 0.36f, 1.0f);
const glm::vec4 kWhite(1.0f);

// Builds one menu slot. Icons and names repeat every four slots while the number runs on, so index
// 5 is the second kind and reads "Saw 6". The index must not be negative, because it selects from
// the arrays by remainder.
void BuildSlot(engine::Transform* row, int index) {
    static const SpriteFactory::Icon kIcons[] = {
        SpriteFactory::Icon::Gear, SpriteFactory::Icon::Play, SpriteFactory::Icon::Key,
        SpriteFactory::Icon::Cart};
    // The position stays at zero because the row's layout group places its slots.
    RectTransform* slot =
        Place("Slot", row, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {150, 170});
    AddImage(slot, SpriteFactory::RoundedRect(28), kSlot, true);
    slot->gameObject()->AddComponent<Button>()->onClick().AddListener([] {});
    RectTransform* icon =
        Place("Icon", &slot->transform(), {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -12}, {100, 100});
    AddImage(icon, SpriteFactory::MakeIcon(kIcons[index % 4], 96), kWhite)->SetPreserveAspect(true);
    RectTransform* lock =
        Place("Lock", &slot->transform(), {1, 1}, {1, 1}, {1, 1}, {-6, -6}, {40, 40});
    AddImage(lock, SpriteFactory::MakeIcon(SpriteFactory::Icon::Lock, 40),
             glm::vec4(1, 1, 1, 0.85f));
    // The lock is built for every slot but shown on indices 8 to 11 only, the last four of the
    // second row.
    lock->gameObject()->SetActive(index >= 8);
    RectTransform* label =
        Place("Label", &slot->transform(), {0, 0}, {1, 0}, {0.5f, 0}, {0, 8}, {-8, 46});
    static const char* kNames[] = {"Gun", "Saw", "Prop", "Back"};
    AddText(label, std::string(kNames[index % 4]) + " " + std::to_string(index + 1), 30, kWhite,
            Text::Anchor::MiddleCenter);
}

// The drawing screen: coin counter, restart button, ball slider, two rows of six slots, start.
engine::GameObject* BuildDrawingScreen() {
    // Objects are created in the order in which they should be drawn, with backgrounds before what
    // lies on them. The canvas is returned so that a caller can destroy the whole screen through
    // it.
    engine::GameObject* canvasGo = engine::GameObject::Create("Canvas");
    canvasGo->AddComponent<Canvas>();
    engine::Transform* root = &canvasGo->transform();

    RectTransform* top = Place("TopBar", root, {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 170});
    AddImage(top, SpriteFactory::White(), kPanel);
    RectTransform* coins =
        Place("Coins", &top->transform(), {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {30, 0}, {300, 100});
    AddImage(coins, SpriteFactory::RoundedRect(50), glm::vec4(0, 0, 0, 0.35f), true);
    RectTransform* coin =
        Place("CoinIcon", &coins->transform(), {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {10, 0}, {80, 80});
    AddImage(coin, SpriteFactory::MakeIcon(SpriteFactory::Icon::Coin, 80), kWhite);
    // Stretched over the 300-unit counter, made 120 narrower and moved 50 to the right, the text
    // spans 110 to 290 and clears the coin, which spans 10 to 90.
    RectTransform* amount =
        Place("Amount", &coins->transform(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {50, 0}, {-120, 0});
    AddText(amount, "1250", 54, kWhite, Text::Anchor::MiddleCenter, true);
    RectTransform* restart =
        Place("Restart", &top->transform(), {1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-30, 0}, {110, 110});
    AddImage(restart, SpriteFactory::Circle(110), glm::vec4(0.93f, 0.36f, 0.3f, 1));
    restart->gameObject()->AddComponent<Button>();
    RectTransform* gear = Place("Gear", &restart->transform(), {0.5f, 0.5f}, {0.5f, 0.5f},
                                {0.5f, 0.5f}, {0, 0}, {70, 70});
    AddImage(gear, SpriteFactory::MakeIcon(SpriteFactory::Icon::Gear, 70), kWhite);

    RectTransform* balls =
        Place("BallCount", root, {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -210}, {700, 44});
    AddImage(balls, SpriteFactory::RoundedRect(22), glm::vec4(0, 0, 0, 0.45f), true);
    // Twelve units less on both axes leaves a margin of 6 all round, 688 x 32 inside 700 x 44. The
    // corner radii 22 and 16 are half of the two heights, so both bars end in half circles.
    RectTransform* fillArea =
        Place("FillArea", &balls->transform(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-12, -12});
    RectTransform* fill =
        Place("Fill", &fillArea->transform(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    AddImage(fill, SpriteFactory::RoundedRect(16), kAccent, true);
    Slider* slider = balls->gameObject()->AddComponent<Slider>();
    // The slider is given its fill before its value, so the value is set with the bar already
    // attached.
    slider->SetFillRect(fill);
    slider->SetValue(0.65f);
    // The slider ends 210 + 44 = 254 units below the top, so the hint starts 16 units under it.
    RectTransform* hint =
        Place("Hint", root, {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -270}, {900, 120});
    AddText(hint, "Draw a machine that reaches the pilot and the feet", 44, kWhite,
            Text::Anchor::UpperCenter);

    RectTransform* menu = Place("Menu", root, {0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, 520});
    AddImage(menu, SpriteFactory::White(), kPanel);
    for (int r = 0; r < 2; ++r) {
        // Rows are 190 apart for a height of 170, which leaves a gap of 20: the second one starts
        // 220 below the top of the menu.
        RectTransform* row = Place("Row", &menu->transform(), {0, 1}, {1, 1}, {0.5f, 1},
                                   {0, -30.0f - 190.0f * static_cast<float>(r)}, {-40, 170});
        auto* group = row->gameObject()->AddComponent<HorizontalLayoutGroup>();
        group->spacing = 22;
        group->childAlignment = Text::Anchor::MiddleCenter;
        // Slots keep their own width instead of sharing out the row. Six of 150 with five gaps of
        // 22 take 1010 units and fit the 1040 that a 1080-wide canvas leaves the row.
        group->childForceExpandWidth = false;
        for (int i = 0; i < 6; ++i) BuildSlot(&row->transform(), r * 6 + i);
    }
    RectTransform* start =
        Place("Start", &menu->transform(), {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 40}, {520, 100});
    AddImage(start, SpriteFactory::RoundedRect(40), kAccent, true);
    start->gameObject()->AddComponent<Button>();
    RectTransform* play =
        Place("Play", &start->transform(), {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {40, 0}, {70, 70});
    AddImage(play, SpriteFactory::MakeIcon(SpriteFactory::Icon::Play, 70), kWhite);
    // Made 60 narrower and moved 30 to the right, the label has its centre 30 units right of the
    // button's middle, which leaves room for the play icon on the left.
    RectTransform* label =
        Place("Label", &start->transform(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {30, 0}, {-60, 0});
    AddText(label, "START", 56, kWhite, Text::Anchor::MiddleCenter, true);
    return canvasGo;
}

// Times the draw list alone: the screen is built once before the loop and stays unchanged, so each
// pass writes the same quads.
void BM_DrawListOfDrawingScreen(benchmark::State& state) {
    engine::Engine engine;
    UiSystem& ui = engine.Module<UiSystem>();
    ui.SetScreenSize(1080, 1920);
    BuildDrawingScreen();
    ui.BuildDrawList();  // glyphs rasterised once
    std::size_t quads = 0;
    for (auto _ : state) {
        quads = ui.BuildDrawList().quads.size();
        benchmark::DoNotOptimize(quads);
    }
    state.counters["quads"] = static_cast<double>(quads);
}
BENCHMARK(BM_DrawListOfDrawingScreen)->Unit(benchmark::kMicrosecond);

// Times a full cycle of building the screen, writing its draw list and destroying it.
void BM_BuildAndDrawDrawingScreen(benchmark::State& state) {
    engine::Engine engine;
    UiSystem& ui = engine.Module<UiSystem>();
    ui.SetScreenSize(1080, 1920);
    // One screen is built and thrown away first, so that work done just once on the first build
    // stays out of the timing.
    engine::DestroyImmediate(BuildDrawingScreen());
    for (auto _ : state) {
        engine::GameObject* screen = BuildDrawingScreen();
        benchmark::DoNotOptimize(ui.BuildDrawList().quads.size());
        // Destroyed at once and inside the loop, so the teardown is part of the measured time and
        // the next draw list holds one screen, not two.
        engine::DestroyImmediate(screen);
    }
}
BENCHMARK(BM_BuildAndDrawDrawingScreen)->Unit(benchmark::kMicrosecond);

// A whole engine frame with the screen up and the mouse hovering over a slot.
void BM_FrameWithDrawingScreenAndPointer(benchmark::State& state) {
    engine::Engine engine;
    UiSystem& ui = engine.Module<UiSystem>();
    ui.SetScreenSize(1080, 1920);
    UiEventSystem& events = engine.Module<UiEventSystem>();
    BuildDrawingScreen();
    float x = 100.0f;
    // The first frame with the new screen runs before the timing starts.
    engine.Frame();
    for (auto _ : state) {
        // The pointer moves on every frame, so the hover test never sees a resting mouse. It goes
        // from 100 in steps of 7 up to 1003, the first value above 1000, and then starts over, 130
        // positions in a sweep.
        x = x > 1000.0f ? 100.0f : x + 7.0f;
        events.Feed().Move({x, 300.0f});
        engine.Frame();
    }
}
BENCHMARK(BM_FrameWithDrawingScreenAndPointer)->Unit(benchmark::kMicrosecond);

// 200 images, either side by side under one panel or each inside the previous one (every one
// stretched to its parent, a little smaller): the chain must cost about what the flat row costs.
void BuildImages(engine::Transform* root, bool nested) {
    engine::Transform* parent = root;
    for (int i = 0; i < 200; ++i) {
        // Each nested image is 2 units smaller than its parent on both axes, so on a 1080 x 1920
        // canvas the 200th still measures 680 x 1520 and none shrinks to nothing.
        RectTransform* rt =
            nested ? Place("Nested", parent, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-2, -2})
                   : Place("Flat", parent, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0},
                           {100, 100});
        AddImage(rt, SpriteFactory::White(), glm::vec4(0.2f, 0.4f, 0.8f, 0.05f));
        // Moving the parent down one level per image is what makes the chain; in the flat case it
        // stays at the root.
        if (nested) parent = &rt->transform();
    }
}

void BM_DrawListOf200Images(benchmark::State& state) {
    const bool nested = state.range(0) != 0;
    engine::Engine engine;
    UiSystem& ui = engine.Module<UiSystem>();
    ui.SetScreenSize(1080, 1920);
    engine::GameObject* canvasGo = engine::GameObject::Create("Canvas");
    canvasGo->AddComponent<Canvas>();
    BuildImages(&canvasGo->transform(), nested);
    // One list is written before the loop, so first-time work is not measured.
    ui.BuildDrawList();
    for (auto _ : state) benchmark::DoNotOptimize(ui.BuildDrawList().quads.size());
    state.SetLabel(nested ? "nested chain" : "flat");
}
// Argument 0 is the flat row and argument 1 the nested chain.
BENCHMARK(BM_DrawListOf200Images)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Uses a new engine for each size, so nothing laid out for the first picture carries over to the
// second. Returns 1 at the first picture that cannot be saved, which leaves any earlier one on
// disk.
int WritePreviews(const std::string& folder) {
    for (glm::ivec2 size : {glm::ivec2(540, 960), glm::ivec2(1080, 1920)}) {
        engine::Engine engine;
        UiSystem& ui = engine.Module<UiSystem>();
        ui.SetScreenSize(size.x, size.y);
        BuildDrawingScreen();
        // The frame has to run before the save, which reads the list already held by the UI system
        // instead of building one.
        engine.Frame();
        const std::string path = folder + "/ui_drawing_screen_" + std::to_string(size.x) + "x" +
                                 std::to_string(size.y) + ".png";
        if (!UiRasterizer::SavePreview(ui.DrawList(), size.x, size.y, path)) return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        // Looked for before the benchmark library sees the arguments, so the preview mode measures
        // nothing. The prefix is six characters long, and what follows it is the folder; the first
        // match wins.
        if (std::strncmp(argv[i], "--png=", 6) == 0) return WritePreviews(argv[i] + 6);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
