#pragma once

#include <string>
#include <vector>

#include "engine/ui/Font.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {

/// A text label in DejaVu Sans: size in canvas units, colour, alignment in its rectangle, wrapping
/// at the rectangle's width and lines past its bottom dropped (both switchable). Glyphs are
/// rasterised at the size they cover on screen, so text stays crisp at any canvas scale.
class Text : public Graphic {
public:
    enum class Anchor {
        UpperLeft,
        UpperCenter,
        UpperRight,
        MiddleLeft,
        MiddleCenter,
        MiddleRight,
        LowerLeft,
        LowerCenter,
        LowerRight
    };
    enum class HorizontalOverflow { Wrap, Overflow };
    enum class VerticalOverflow { Truncate, Overflow };
    /// A copy of the glyphs drawn behind them: one moved copy (shadow) or four (outline).
    enum class Effect { None, Shadow, Outline };

    /// One laid-out line: its text and its width in canvas units.
    struct Line {
        std::string text;
        float width = 0.0f;
    };

    Text() = default;
    Text(const Text&) = default;

    const std::string& GetText() const { return text_; }
    /// UTF-8 text; "\n" starts a new line.
    void SetText(std::string text) { text_ = std::move(text); }
    int FontSize() const { return fontSize_; }
    void SetFontSize(int size) { fontSize_ = size; }
    Font::Style FontStyle() const { return style_; }
    void SetFontStyle(Font::Style s) { style_ = s; }
    Anchor Alignment() const { return alignment_; }
    void SetAlignment(Anchor a) { alignment_ = a; }
    void SetLineSpacing(float s) { lineSpacing_ = s; }
    void SetHorizontalOverflow(HorizontalOverflow o) { horizontalOverflow_ = o; }
    void SetVerticalOverflow(VerticalOverflow o) { verticalOverflow_ = o; }
    /// `distance` in canvas units (a shadow falls by (2, -2) for example); the effect's alpha is
    /// multiplied by the text's.
    void SetEffect(Effect effect, glm::vec4 color = {0, 0, 0, 0.5f}, glm::vec2 distance = {2, -2}) {
        effect_ = effect;
        effectColor_ = color;
        effectDistance_ = distance;
    }

    /// The lines as drawn at the current rectangle and on-screen scale (dropped lines excluded).
    std::vector<Line> LayoutLines();
    /// Width of the widest unwrapped line, in canvas units.
    float PreferredWidth();
    /// Height of all lines wrapped at the current width, in canvas units.
    float PreferredHeight();

protected:
    void OnPopulate(UiMeshBuilder& out, const glm::vec4& color) override;

private:
    struct Span {
        size_t begin, end;
        float widthPx;
    };
    struct Metrics {
        Font* font = nullptr;
        int pixelSize = 1;
        float pixelScale = 1.0f;  // screen pixels per canvas unit
        float ascent = 0, descent = 0, lineHeight = 0;
    };
    // The last breaking, kept while its inputs hold (labels rarely change between frames).
    struct Breaking {
        std::string text;
        Font* font = nullptr;
        int pixelSize = 0;
        float maxWidthPx = -1.0f;
        bool wrap = true;
        std::vector<std::uint32_t> cps;
        std::vector<Span> spans;
    };
    Metrics Measure() const;
    const Breaking& BreakCached(const Metrics& m, float maxWidthPx);
    std::vector<Span> Break(const std::vector<std::uint32_t>& cps, const Metrics& m,
                            float maxWidthPx) const;
    float Advance(const std::vector<std::uint32_t>& cps, size_t i, const Metrics& m) const;
    size_t VisibleLines(const std::vector<Span>& spans, const Metrics& m, float heightPx) const;

    std::string text_;
    int fontSize_ = 14;
    Font::Style style_ = Font::Style::Normal;
    Anchor alignment_ = Anchor::UpperLeft;
    float lineSpacing_ = 1.0f;
    HorizontalOverflow horizontalOverflow_ = HorizontalOverflow::Wrap;
    VerticalOverflow verticalOverflow_ = VerticalOverflow::Truncate;
    Effect effect_ = Effect::None;
    glm::vec4 effectColor_{0.0f, 0.0f, 0.0f, 0.5f};
    glm::vec2 effectDistance_{2.0f, -2.0f};
    Breaking breaking_;
};

}  // namespace engine::ui
