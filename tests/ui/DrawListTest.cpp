/*
 * Checks the quads, uvs and clip indices that UI graphics write, and the pixels a CPU rasterizer
 * makes from them. Some tests call Populate on a single image through QuadsOf, with no frame;
 * others run engine.Frame() for the layout and then read ui.DrawList(). Expected positions are
 * screen pixels with y upwards, worked out from boxes placed around the screen centre, which is
 * (540, 960) at canvas scale 1. Corner 0 of an upright quad is bottom left, 1 top left, 2 top
 * right and 3 bottom right, and the assertions index corners on that basis.
 */
#include <algorithm>
#include <vector>

#include "UiFixture.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Slider.h"
#include "engine/ui/SpriteFactory.h"
#include "engine/ui/UiRasterizer.h"

using namespace engine::ui;

namespace {

// Area of a convex quad (shoelace).
float QuadArea(const UiQuad& q) {
    // The sum is twice the signed area, with the sign following the winding; abs and the half make
    // either winding give the same result.
    float a = 0.0f;
    for (size_t i = 0; i < 4; ++i) {
        const glm::vec2 p = q.corners[i].position, n = q.corners[(i + 1) % 4].position;
        a += p.x * n.y - n.x * p.y;
    }
    return std::abs(a) * 0.5f;
}

// A graphic that counts how often its quads are written.
class CountingGraphic : public Graphic {
public:
    int populated = 0;

protected:
    void OnPopulate(UiMeshBuilder&, const glm::vec4&) override { ++populated; }
};

class DrawList : public UiFixture {
protected:
    // The quads one image writes, alone on the canvas, in screen pixels.
    std::vector<UiQuad> QuadsOf(Image* image) {
        // Populate runs directly on a throwaway list, so neither a frame nor the shared
        // ui.DrawList() is involved and the image's current settings show at once. The -1 is the
        // same clip index that unmasked quads carry in the full list.
        UiDrawList list;
        UiMeshBuilder builder(list, image->transform().LocalToWorldMatrix(), -1);
        image->Populate(builder);
        return list.quads;
    }
};

TEST_F(DrawList, HorizontalFillCutsTheBoxAndItsUvsAtTheFillAmount) {
    Image* image = Box({0, 0}, {400, 100});
    image->SetSprite(SpriteFactory::White());
    image->SetType(Image::Type::Filled);
    image->SetFillMethod(Image::FillMethod::Horizontal);
    image->SetFillAmount(0.25f);
    auto quads = QuadsOf(image);
    ASSERT_EQ(quads.size(), 1u);
    // The box spans x 340 to 740 and y 910 to 1010; a quarter of 400 is 100, so the cut falls at x
    // 440 with the height untouched.
    ExpectNear2(quads[0].corners[0].position, {340, 910});
    ExpectNear2(quads[0].corners[2].position, {440, 1010});
    const SpriteRef& s = image->GetSprite();
    ExpectNear2(quads[0].corners[2].uv, s->Uv(0.25f, 1.0f), 1e-6f);
    // From the right: the right quarter.
    image->SetFillOrigin(Image::kOriginRight);
    quads = QuadsOf(image);
    ExpectNear2(quads[0].corners[0].position, {640, 910});
    ExpectNear2(quads[0].corners[2].position, {740, 1010});
    // Nothing at all at zero.
    image->SetFillAmount(0.0f);
    EXPECT_TRUE(QuadsOf(image).empty());
}

TEST_F(DrawList, RadialFillAtAQuarterCoversTheQuarterNextToItsOrigin) {
    struct Case {
        int origin;
        bool clockwise;
        glm::vec2 quarterMin, quarterMax;  // in fractions of the box
    };
    // Clockwise from the bottom runs towards the left, as on a clock face from six to nine; from
    // the left it runs up to the top. A 0.25 fill therefore lands in exactly one quadrant.
    const std::vector<Case> cases = {
        {Image::kRadialBottom, true, {0.0f, 0.0f}, {0.5f, 0.5f}},   // bottom, towards the left
        {Image::kRadialBottom, false, {0.5f, 0.0f}, {1.0f, 0.5f}},  // bottom, towards the right
        {Image::kRadialTop, true, {0.5f, 0.5f}, {1.0f, 1.0f}},
        {Image::kRadialLeft, true, {0.0f, 0.5f}, {0.5f, 1.0f}},
        {Image::kRadialRight, false, {0.5f, 0.5f}, {1.0f, 1.0f}},
    };
    Image* image = Box({0, 0}, {200, 400});
    image->SetType(Image::Type::Filled);
    image->SetFillMethod(Image::FillMethod::Radial360);
    image->SetFillAmount(0.25f);
    const glm::vec2 boxMin(440, 760), boxSize(200, 400);
    for (const Case& c : cases) {
        image->SetFillOrigin(c.origin);
        image->SetFillClockwise(c.clockwise);
        // The bounds checks alone would pass for too few quads or none, so the summed area must
        // also come to a quarter of the box, 20000 square pixels.
        float area = 0.0f;
        for (const UiQuad& q : QuadsOf(image)) {
            area += QuadArea(q);
            for (const UiVertex& v : q.corners) {
                const glm::vec2 f = (v.position - boxMin) / boxSize;
                EXPECT_GE(f.x, c.quarterMin.x - 1e-4f) << c.origin;
                EXPECT_GE(f.y, c.quarterMin.y - 1e-4f) << c.origin;
                EXPECT_LE(f.x, c.quarterMax.x + 1e-4f) << c.origin;
                EXPECT_LE(f.y, c.quarterMax.y + 1e-4f) << c.origin;
                ExpectNear2(v.uv, f, 1e-4f);  // no sprite: uvs are the box fractions
            }
        }
        EXPECT_NEAR(area, 200.0f * 400.0f * 0.25f, 1.0f) << c.origin;
    }
    // An eighth from the bottom, clockwise: the triangle centre, bottom middle, bottom-left corner.
    image->SetFillOrigin(Image::kRadialBottom);
    image->SetFillClockwise(true);
    image->SetFillAmount(0.125f);
    auto quads = QuadsOf(image);
    ASSERT_EQ(quads.size(), 1u);
    EXPECT_NEAR(QuadArea(quads[0]), 200.0f * 400.0f / 8.0f, 1.0f);
    // With the centre at (540, 960) the triangle has base 100 and height 200, so area 10000. A
    // true 45 degree ray would meet the left side at y 860; ending in the corner shows that the
    // sweep is stretched to the box's proportions.
    ExpectNear2(quads[0].corners[2].position, {440, 760}, 1e-2f);
}

TEST_F(DrawList, SlicedImageKeepsItsCornersAndStretchesTheMiddle) {
    Image* image = Box({0, 0}, {300, 120});
    image->SetSprite(SpriteFactory::RoundedRect(20));
    image->SetType(Image::Type::Sliced);
    const auto quads = QuadsOf(image);
    ASSERT_EQ(quads.size(), 9u);
    const float border = image->GetSprite()->border.x;  // pixels per unit 100: units = pixels
    EXPECT_NEAR(quads[0].corners[2].position.x - quads[0].corners[0].position.x, border, 1e-3f);
    // Index 4 is the middle of the three by three pieces; both borders keep their size, so it
    // takes what is left of the 300.
    EXPECT_NEAR(quads[4].corners[2].position.x - quads[4].corners[0].position.x, 300 - 2 * border,
                1e-3f);
    // Smaller than its corners: they shrink to fit.
    image->rectTransform().SetSizeDelta({20, 20});
    for (const UiQuad& q : QuadsOf(image)) {
        for (const UiVertex& v : q.corners) {
            EXPECT_GE(v.position.x, 530.0f - 1e-3f);
            EXPECT_LE(v.position.x, 550.0f + 1e-3f);
        }
    }
}

TEST_F(DrawList, FollowsTheHierarchyOrderSkipsInactiveAndClipsUnderAMask) {
    Image* back = Box({0, 0}, {1000, 1000}, "back");
    back->SetColor({1, 0, 0, 1});
    Image* panel = Box({0, 0}, {400, 400}, "panel");
    panel->gameObject()->AddComponent<RectMask>();
    Image* inside = Box({300, 0}, {400, 100}, "inside", &panel->transform());
    inside->SetColor({0, 1, 0, 1});
    Image* off = Box({0, 0}, {10, 10}, "off", &panel->transform());
    off->gameObject()->SetActive(false);
    auto* raw = engine::GameObject::Create("raw", Root())->AddComponent<RawImage>();
    raw->SetExternalTexture(ExternalTexture(7), 256, 256);
    engine.Frame();
    const UiDrawList& list = ui.DrawList();
    // One quad each for back, panel, inside and raw, in that order. Raw was created last under the
    // root, so it follows the panel's children.
    ASSERT_EQ(list.quads.size(), 4u);
    EXPECT_EQ(list.quads[0].color, glm::vec4(1, 0, 0, 1));
    EXPECT_EQ(list.quads[2].color, glm::vec4(0, 1, 0, 1));
    EXPECT_EQ(list.quads[0].clip, -1);
    // Must hold before the cast below: -1 as size_t would index far outside clipRects.
    ASSERT_GE(list.quads[2].clip, 0);
    const UiScreenRect& clip = list.clipRects[static_cast<size_t>(list.quads[2].clip)];
    ExpectNear2(clip.min, {340, 760});
    ExpectNear2(clip.max, {740, 1160});
    EXPECT_EQ(list.quads[3].texture, ExternalTexture(7));
    EXPECT_EQ(list.quads[3].clip, -1);  // a sibling of the masked panel is not clipped
    EXPECT_EQ(list.screenWidth, 1080);
    // The pointer is clipped too: the part of "inside" beyond the mask does not take it.
    EXPECT_EQ(events.Raycast({540 + 300, 960}), back->gameObject());
    EXPECT_EQ(events.Raycast({540 + 150, 960}), inside->gameObject());
}

// Headless frames nobody draws must not pay for quads; a read gets the last frame's layout.
TEST_F(DrawList, IsWrittenOnlyWhenReadAndOncePerLayout) {
    auto* counter =
        CreateUiObject("counted", Root())->gameObject()->AddComponent<CountingGraphic>();
    for (int i = 0; i < 3; ++i) engine.Frame();
    EXPECT_EQ(counter->populated, 0);
    ui.DrawList();
    ui.DrawList();
    EXPECT_EQ(counter->populated, 1);
    engine.Frame();
    ui.DrawList();
    EXPECT_EQ(counter->populated, 2);
    // Writes even though the list was read just before with no frame in between.
    ui.BuildDrawList();  // an explicit build lays out and writes at once
    EXPECT_EQ(counter->populated, 3);
}

TEST_F(DrawList, ImagesAreListedOnceWithTheirVersion) {
    Image* a = Box({-100, 0}, {50, 50});
    Image* b = Box({100, 0}, {50, 50});
    a->SetSprite(SpriteFactory::Circle(64));
    b->SetSprite(SpriteFactory::Ring(64, 6));  // same atlas page
    engine.Frame();
    const UiDrawList& list = ui.DrawList();
    ASSERT_EQ(list.images.size(), 1u);
    EXPECT_EQ(list.FindImage(list.quads[0].texture), list.images[0].get());
    EXPECT_EQ(list.FindImage(kWhiteTexture), nullptr);
    // Taken before the icon is drawn, since drawing raises it; a holder of the older number can
    // tell that its copy of the pixels is out of date.
    const auto version = list.images[0]->Version();
    SpriteFactory::MakeIcon(SpriteFactory::Icon::Gear, 48);  // drawn into the same page
    EXPECT_GT(list.images[0]->Version(), version);
}

TEST_F(DrawList, SpriteOfAWholeImageSamplesItCornerToCorner) {
    auto picture = std::make_shared<UiImage>(64, 32);
    picture->SetPixel(0, 0, {1, 0, 0, 1});  // top-left texel
    Image* image = Box({0, 0}, {64, 32});
    image->SetSprite(SpriteFactory::FromImage(picture));
    image->SetNativeSize();
    const auto quads = QuadsOf(image);
    ASSERT_EQ(quads.size(), 1u);
    // Here v counts down from the top row, whereas the image with no sprite in the radial test has
    // v growing upwards.
    ExpectNear2(quads[0].corners[1].uv, {0, 0});  // top-left corner: first stored row
    ExpectNear2(quads[0].corners[3].uv, {1, 1});
    EXPECT_EQ(quads[0].texture, picture->Id());
    EXPECT_NEAR(image->rectTransform().Rect().size.x, 64.0f, 1e-4f);
}

TEST_F(DrawList, SliderFillSpansTheValue) {
    RectTransform* bar = Rect(Root(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {600, 40});
    RectTransform* fill = Rect(&bar->transform(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    auto* slider = bar->gameObject()->AddComponent<Slider>();
    slider->SetFillRect(fill);
    float told = -1.0f;
    slider->onValueChanged().AddListener([&](float v) { told = v; });
    slider->SetValue(0.25f);
    EXPECT_EQ(told, 0.25f);
    glm::vec2 min, max;
    fill->WorldBounds(min, max);
    // The bar spans x 240 to 840, so a quarter of 600 puts the right edge at 240 + 150 = 390; the
    // height stays the bar's.
    ExpectNear2(min, {240, 940});
    ExpectNear2(max, {390, 980});
    slider->SetValue(3.0f);  // clamped
    EXPECT_EQ(slider->Value(), 1.0f);
    // A press on the bar sets the value from the pointer.
    events.Feed().Press({240 + 450, 960});
    // The bar has only a rectangle until now, and the pointer needs a graphic to hit. Adding it
    // after the press works because the feed is consumed in the next frame, where 450 / 600 gives
    // 0.75.
    bar->gameObject()->AddComponent<Image>();
    engine.Frame();
    EXPECT_NEAR(slider->Value(), 0.75f, 1e-4f);
}

TEST_F(DrawList, CodeMadeIconsHaveSoftEdgesAndTransparentCorners) {
    for (auto icon :
         {SpriteFactory::Icon::Coin, SpriteFactory::Icon::Key, SpriteFactory::Icon::Lock,
          SpriteFactory::Icon::Cart, SpriteFactory::Icon::Play, SpriteFactory::Icon::Gear}) {
        SpriteRef s = SpriteFactory::MakeIcon(icon, 64);
        EXPECT_EQ(s, SpriteFactory::MakeIcon(icon, 64));  // drawn once, shared
        const UiImage& page = *s->texture;
        EXPECT_EQ(page.GetPixel(s->rect.x, s->rect.y).a, 0.0f);
        int opaque = 0, partial = 0;
        for (int y = 0; y < 64; ++y) {
            for (int x = 0; x < 64; ++x) {
                const float a = page.GetPixel(s->rect.x + x, s->rect.y + y).a;
                // Each comparison adds 0 or 1, so these are texel counts; more than 409 of the
                // 4096 must be solid.
                opaque += a > 0.99f;
                partial += a > 0.01f && a < 0.99f;
            }
        }
        EXPECT_GT(opaque, 64 * 64 / 10) << s->name;
        EXPECT_GT(partial, 20) << s->name;  // anti-aliased edge
    }
    SpriteRef coin = SpriteFactory::MakeIcon(SpriteFactory::Icon::Coin, 64);
    const glm::vec4 centre = coin->texture->GetPixel(coin->rect.x + 20, coin->rect.y + 32);
    EXPECT_GT(centre.r, 0.9f);
    EXPECT_LT(centre.b, 0.5f);  // gold
}

}  // namespace

namespace {

using Rasterizer = UiFixture;

// The CPU rasterizer stands in for the renderer in previews: it must honour colours, textures,
// order and clipping as the draw-list contract states.
TEST_F(Rasterizer, DrawsTheListAsTheRendererWould) {
    SetUpCanvas(108, 192);  // scale 0.1
    // Sizes stay in canvas units: 600 becomes 60 pixels, so red covers x 24 to 84, half covers x
    // 44 to 64, and the coin is centred at y 146.
    Image* red = Box({0, 0}, {600, 600}, "red");
    red->SetColor({1, 0, 0, 1});
    Image* half = Box({0, 0}, {200, 200}, "half");
    half->SetColor({0, 0, 1, 0.5f});
    Image* coin = Box({0, 500}, {300, 300}, "coin");
    coin->SetSprite(SpriteFactory::MakeIcon(SpriteFactory::Icon::Coin, 64));
    engine.Frame();
    UiRasterizer raster(108, 192, {0, 0, 0, 1});
    raster.Draw(ui.DrawList());
    // Half-opaque blue over red blends to (0.5, 0, 0.5); drawn in the other order, the centre
    // would be plain red.
    const glm::vec4 centre = raster.At(54, 96);
    EXPECT_NEAR(centre.r, 0.5f, 0.01f);  // half blue over red
    EXPECT_NEAR(centre.b, 0.5f, 0.01f);
    EXPECT_EQ(raster.At(54 + 25, 96), glm::vec4(1, 0, 0, 1));
    EXPECT_EQ(raster.At(2, 2), glm::vec4(0, 0, 0, 1));
    // Rows count from the bottom, so the coin's centre, 500 units up, is at y 96 + 50.
    const glm::vec4 gold = raster.At(54 - 5, 96 + 50);
    EXPECT_GT(gold.r, 0.8f);
    EXPECT_LT(gold.b, 0.4f);
}

TEST_F(Rasterizer, PixelAdjustedRectSnapsToWholePixelsOnAPixelPerfectCanvas) {
    SetUpCanvas(540, 960);
    // At scale 0.5 the box runs from x 244.9 to 295.4 and y 467.5 to 492.5, so no edge starts on a
    // whole pixel.
    Image* box = Box({0.3f, 0.0f}, {101, 50});
    EXPECT_NEAR(box->GetPixelAdjustedRect().size.x, 101.0f, 1e-4f);  // off: the plain rectangle
    canvas->SetPixelPerfect(true);
    const UiRect r = box->GetPixelAdjustedRect();
    glm::vec2 lo = glm::vec2(box->transform().TransformPoint(glm::vec3(r.min, 0)));
    glm::vec2 hi = glm::vec2(box->transform().TransformPoint(glm::vec3(r.Max(), 0)));
    ExpectNear2(lo, glm::round(lo), 1e-3f);
    ExpectNear2(hi, glm::round(hi), 1e-3f);
}

}  // namespace
