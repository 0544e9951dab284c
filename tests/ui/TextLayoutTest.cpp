/*
 * Checks how a Text component breaks its string into lines and where it puts the glyph quads.
 * Label makes a text centred on the screen; LayoutLines then gives the broken lines, while QuadsOf
 * has the component write its quads into a private list and Extent reduces them to one bounding
 * box. Settings changed on the same label take effect on the next such call, with no frame run in
 * between.
 */
#include <cmath>
#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/ui/Text.h"

using namespace engine::ui;

namespace {

class TextLayout : public UiFixture {
protected:
    Text* Label(glm::vec2 size, const std::string& s, int fontSize = 40) {
        auto* rt = Rect(Root(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, size, "label");
        Text* t = rt->gameObject()->AddComponent<Text>();
        t->SetText(s);
        t->SetFontSize(fontSize);
        return t;
    }
    std::vector<UiQuad> QuadsOf(Text* t) {
        UiDrawList list;
        UiMeshBuilder builder(list, t->transform().LocalToWorldMatrix(), -1);
        t->Populate(builder);
        return list.quads;
    }
    // With no quads the result stays inverted, min at 1e9 and max at -1e9; the first corner
    // replaces both.
    static void Extent(const std::vector<UiQuad>& quads, glm::vec2& min, glm::vec2& max) {
        min = glm::vec2(1e9f);
        max = glm::vec2(-1e9f);
        for (const UiQuad& q : quads) {
            for (const UiVertex& v : q.corners) {
                min = glm::min(min, v.position);
                max = glm::max(max, v.position);
            }
        }
    }
};

TEST_F(TextLayout, WrapsAtSpacesInsideTheWidthAndCutsLongWords) {
    Text* t = Label({300, 400}, "Drag the details onto the hull");
    const auto lines = t->LayoutLines();
    ASSERT_GE(lines.size(), 2u);
    std::string joined;
    for (const auto& line : lines) {
        EXPECT_LE(line.width, 300.0f + 0.01f) << line.text;
        EXPECT_NE(line.text.front(), ' ');
        // Wrapping swallows the space it breaks at, so putting one space between lines must
        // restore the text; a lost or doubled letter would show.
        joined += (joined.empty() ? "" : " ") + line.text;
    }
    EXPECT_EQ(joined, "Drag the details onto the hull");
    // A word wider than the line is cut between letters; explicit line breaks are kept.
    Text* narrow = Label({60, 400}, "Multiplyer\nx2");
    const auto parts = narrow->LayoutLines();
    // At least two pieces of the long word, plus the line after the explicit break.
    ASSERT_GE(parts.size(), 3u);
    EXPECT_EQ(parts.back().text, "x2");
    for (const auto& line : parts) EXPECT_LE(line.width, 60.0f + 0.01f);
    // Without wrapping it stays on one line, and the preferred width is that line's.
    t->SetHorizontalOverflow(Text::HorizontalOverflow::Overflow);
    ASSERT_EQ(t->LayoutLines().size(), 1u);
    EXPECT_NEAR(t->PreferredWidth(), t->LayoutLines()[0].width, 1e-3f);
    // The preferred width is not held to the 300 unit rectangle.
    EXPECT_GT(t->PreferredWidth(), 300.0f);
}

TEST_F(TextLayout, LinesPastTheBottomAreDroppedUnlessOverflowing) {
    Text* t = Label({200, 60}, "one\ntwo\nthree");
    // At font size 40 a second line does not fit in 60 units of height.
    EXPECT_EQ(t->LayoutLines().size(), 1u);
    t->SetVerticalOverflow(Text::VerticalOverflow::Overflow);
    EXPECT_EQ(t->LayoutLines().size(), 3u);
}

TEST_F(TextLayout, AlignmentPlacesTheBlockInsideTheRect) {
    struct Case {
        Text::Anchor anchor;
        float fx, fy;  // where the glyph block sits: 0 left/bottom, 0.5 centre, 1 right/top
    };
    const std::vector<Case> cases = {
        {Text::Anchor::UpperLeft, 0, 1},          {Text::Anchor::UpperRight, 1, 1},
        {Text::Anchor::MiddleCenter, 0.5f, 0.5f}, {Text::Anchor::LowerLeft, 0, 0},
        {Text::Anchor::LowerRight, 1, 0},
    };
    Text* t = Label({600, 300}, "1250");
    const glm::vec2 rectMin(240, 810), rectMax(840, 1110);
    for (const Case& c : cases) {
        t->SetAlignment(c.anchor);
        glm::vec2 min, max;
        Extent(QuadsOf(t), min, max);
        EXPECT_GE(min.x, rectMin.x - 2) << static_cast<int>(c.anchor);
        EXPECT_LE(max.x, rectMax.x + 2);
        EXPECT_GE(min.y, rectMin.y - 12);  // descent may reach below the baseline box
        EXPECT_LE(max.y, rectMax.y + 2);
        // The free width is shared out by fx: a block 100 wide leaves 500 of 600, so its left gap
        // should be near 0, 250 or 500. The tolerance of 6 absorbs the blank margins beside the
        // glyphs.
        const float slackX = (rectMax.x - rectMin.x) - (max.x - min.x);
        const float leftGap = min.x - rectMin.x;
        EXPECT_NEAR(leftGap, slackX * c.fx, 6.0f) << static_cast<int>(c.anchor);
        // Exact comparison works because fy is only ever one of the literals 0, 0.5 and 1.
        if (c.fy == 1.0f) {
            EXPECT_LT(rectMax.y - max.y, 20.0f);
        } else if (c.fy == 0.0f) {
            EXPECT_LT(min.y - rectMin.y, 20.0f);
        } else {
            EXPECT_NEAR((min.y + max.y) * 0.5f, 960.0f, 12.0f);
        }
    }
}

TEST_F(TextLayout, GlyphsSitOnWholePixelsAtTheScreenSizeTheyCover) {
    SetUpCanvas(540, 960);  // canvas scale 0.5: a 40 unit label is rasterised at 20 pixels
    Text* t = Label({600, 100}, "Shop", 40);
    const auto quads = QuadsOf(t);
    ASSERT_EQ(quads.size(), 4u);
    for (const UiQuad& q : quads) {
        for (const UiVertex& v : q.corners) {
            // No tolerance: a glyph off the pixel grid would be resampled and look blurred.
            EXPECT_EQ(v.position.x, std::round(v.position.x));
            EXPECT_EQ(v.position.y, std::round(v.position.y));
        }
        // One texel per pixel: the quad's size in pixels equals its uv size in atlas texels.
        const UiImage* page = nullptr;
        for (const auto& img : engine::ui::UiAtlas::Shared().Pages()) {
            if (img->Id() == q.texture) page = img.get();
        }
        ASSERT_NE(page, nullptr);
        // If the text were rasterised at 40 pixels and scaled down, du would be about twice w.
        const float w = q.corners[2].position.x - q.corners[0].position.x;
        const float du =
            (q.corners[2].uv.x - q.corners[0].uv.x) * static_cast<float>(page->Width());
        EXPECT_NEAR(w, du, 1e-3f);
    }
    glm::vec2 min, max;
    Extent(quads, min, max);
    EXPECT_LT(max.y - min.y, 22.0f);  // about 20 pixels tall, not 40
    EXPECT_GT(max.y - min.y, 10.0f);
}

}  // namespace

namespace {

TEST_F(TextLayout, ShadowAndOutlineDrawMovedCopiesBehindTheGlyphs) {
    Text* t = Label({600, 100}, "Win", 40);
    const auto plain = QuadsOf(t);
    t->SetEffect(Text::Effect::Shadow, {0, 0, 0, 0.5f}, {3, -3});
    auto quads = QuadsOf(t);
    // The copies come first so that they lie behind; at canvas scale 1 the (3, -3) offset is in
    // pixels.
    ASSERT_EQ(quads.size(), 2 * plain.size());
    ExpectNear2(quads[0].corners[0].position, plain[0].corners[0].position + glm::vec2(3, -3));
    EXPECT_EQ(quads[0].color, glm::vec4(0, 0, 0, 0.5f));
    EXPECT_EQ(quads[plain.size()].color, glm::vec4(1.0f));  // the text itself comes last, on top
    t->SetEffect(Text::Effect::Outline);
    // Four moved copies plus the text itself.
    EXPECT_EQ(QuadsOf(t).size(), 5 * plain.size());
}

}  // namespace
