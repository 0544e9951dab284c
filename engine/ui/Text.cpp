/*
 * Breaks a UTF-8 string into lines, fits them to the widget's rectangle and emits textured quads
 * for the glyphs. Measure picks the font and its on-screen pixel size, BreakCached turns the text
 * into code points and spans, VisibleLines counts the spans that fit, and OnPopulate places those.
 * Layout works in screen pixels and divides by pixelScale where it hands back canvas units.
 * Callers of Measure must check the font for null before going on, since Break and Advance
 * dereference it.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"

namespace engine::ui {

namespace {

std::vector<std::uint32_t> DecodeUtf8(const std::string& s) {
    std::vector<std::uint32_t> out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        // The lead byte's high bits give the number of continuation bytes, or -1 for a byte that
        // cannot start a sequence.
        int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
        // A sequence running past the end of the string counts as broken, so the loop below does
        // not read beyond it.
        if (extra < 0 || (extra > 0 && i + static_cast<size_t>(extra) >= s.size())) {
            out.push_back(0xFFFD);  // broken sequence: one replacement per byte
            ++i;
            continue;
        }
        // The mask keeps the lead byte's payload bits: 0x1F, 0x0F or 0x07 for one, two or three
        // continuation bytes. For C3 A9 that leaves 3, and 3 << 6 | 0x29 gives 0xE9.
        std::uint32_t cp = extra == 0 ? c : c & (0x3Fu >> extra);
        for (int k = 1; k <= extra; ++k)
            cp = (cp << 6) | (static_cast<unsigned char>(s[i + static_cast<size_t>(k)]) & 0x3Fu);
        out.push_back(cp);
        i += static_cast<size_t>(extra) + 1;
    }
    return out;
}

std::string EncodeUtf8(const std::vector<std::uint32_t>& cps, size_t begin, size_t end) {
    std::string out;
    for (size_t i = begin; i < end; ++i) {
        const std::uint32_t c = cps[i];
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

// Relies on Anchor listing its values row by row, left to right: MiddleRight is 5, so 5 % 3 gives
// a factor of 1 here and 5 / 3 gives 0.5 in VerticalFactor.
float HorizontalFactor(Text::Anchor a) {
    return static_cast<float>(static_cast<int>(a) % 3) * 0.5f;
}
float VerticalFactor(Text::Anchor a) { return static_cast<float>(static_cast<int>(a) / 3) * 0.5f; }

}  // namespace

Text::Metrics Text::Measure() const {
    Metrics m;
    m.font = Font::Get(style_);
    // The floor keeps later divisions by pixelScale finite when the transform is scaled to zero.
    m.pixelScale = std::max(std::abs(transform().LossyScale().x), 1e-4f);
    m.pixelSize =
        std::max(1, static_cast<int>(std::lround(static_cast<float>(fontSize_) * m.pixelScale)));
    if (m.font) {
        m.ascent = m.font->Ascent(m.pixelSize);
        m.descent = m.font->Descent(m.pixelSize);
        m.lineHeight = (m.ascent - m.descent + m.font->LineGap(m.pixelSize)) * lineSpacing_;
    }
    return m;
}

// Kerning with the preceding character is counted in, except after a line feed, where the two are
// not neighbours on screen.
float Text::Advance(const std::vector<std::uint32_t>& cps, size_t i, const Metrics& m) const {
    float adv = m.font->GetGlyph(cps[i], m.pixelSize).advance;
    if (i > 0 && cps[i - 1] != '\n') adv += m.font->Kerning(cps[i - 1], cps[i], m.pixelSize);
    return adv;
}

// Greedy breaking: a line ends at its last space before the width is passed; a word wider than
// the line is cut between letters. Spaces at a break are not drawn.
std::vector<Text::Span> Text::Break(const std::vector<std::uint32_t>& cps, const Metrics& m,
                                    float maxWidthPx) const {
    std::vector<Span> spans;
    const bool wrap = horizontalOverflow_ == HorizontalOverflow::Wrap;
    // Trailing spaces are left out of the width, so centred and right-aligned lines align by their
    // last visible letter.
    auto measure = [&](size_t b, size_t e) {
        float w = 0.0f;
        while (e > b && cps[e - 1] == ' ') --e;
        for (size_t i = b; i < e; ++i) w += Advance(cps, i, m);
        return w;
    };
    size_t lineStart = 0;
    size_t lastSpace = SIZE_MAX;
    float width = 0.0f;
    for (size_t i = 0; i < cps.size(); ++i) {
        if (cps[i] == '\n') {
            // The line feed belongs to neither line; two in a row give an empty span that still
            // takes up a line.
            spans.push_back({lineStart, i, measure(lineStart, i)});
            lineStart = i + 1;
            lastSpace = SIZE_MAX;
            width = 0.0f;
            continue;
        }
        const float adv = Advance(cps, i, m);
        // A space does not force a break, so it may hang past the edge. Without i > lineStart, a
        // character wider than the rectangle would get an empty line before it.
        if (wrap && cps[i] != ' ' && i > lineStart && width + adv > maxWidthPx + 0.01f) {
            const bool atSpace = lastSpace != SIZE_MAX && lastSpace >= lineStart;
            const size_t end = atSpace ? lastSpace : i;
            spans.push_back({lineStart, end, measure(lineStart, end)});
            // If "ab cd" overflows at d (i = 4), lastSpace is 2: the span is [0, 2) and the next
            // line starts at 3.
            lineStart = atSpace ? lastSpace + 1 : i;
            lastSpace = SIZE_MAX;
            width = 0.0f;
            // Letters passed since the break now belong to the new line, so their advances are
            // summed again.
            for (size_t k = lineStart; k < i; ++k) width += Advance(cps, k, m);
        }
        if (cps[i] == ' ') lastSpace = i;
        width += adv;
    }
    // Pushed even for empty text, so there is at least one span; PreferredHeight needs that when
    // it subtracts 1 from the size.
    spans.push_back({lineStart, cps.size(), measure(lineStart, cps.size())});
    return spans;
}

const Text::Breaking& Text::BreakCached(const Metrics& m, float maxWidthPx) {
    Breaking& b = breaking_;
    const bool wrap = horizontalOverflow_ == HorizontalOverflow::Wrap;
    // The width matters only while wrapping, so a label without wrapping keeps its spans when
    // resized.
    if (b.text != text_ || b.font != m.font || b.pixelSize != m.pixelSize || b.wrap != wrap ||
        (wrap && b.maxWidthPx != maxWidthPx)) {
        b.text = text_;
        b.font = m.font;
        b.pixelSize = m.pixelSize;
        b.wrap = wrap;
        b.maxWidthPx = maxWidthPx;
        b.cps = DecodeUtf8(text_);
        b.spans = Break(b.cps, m, maxWidthPx);
    }
    return b;
}

size_t Text::VisibleLines(const std::vector<Span>& spans, const Metrics& m, float heightPx) const {
    if (verticalOverflow_ == VerticalOverflow::Overflow) return spans.size();
    const float glyphHeight = m.ascent - m.descent;
    // The last line needs only its glyph height, not a full line step. With lineHeight 20, glyph
    // height 16 and 36 pixels of room, the second line ends at 36 and fits, the third at 56 does
    // not.
    size_t n = 0;
    while (n < spans.size() &&
           static_cast<float>(n) * m.lineHeight + glyphHeight <= heightPx + 0.5f)
        ++n;
    return n;
}

std::vector<Text::Line> Text::LayoutLines() {
    const Metrics m = Measure();
    std::vector<Line> lines;
    if (!m.font) return lines;
    const UiRect r = rectTransform().Rect();
    const Breaking& b = BreakCached(m, r.size.x * m.pixelScale);
    const auto& cps = b.cps;
    const auto& spans = b.spans;
    const size_t visible = VisibleLines(spans, m, r.size.y * m.pixelScale);
    for (size_t i = 0; i < visible; ++i) {
        lines.push_back(
            {EncodeUtf8(cps, spans[i].begin, spans[i].end), spans[i].widthPx / m.pixelScale});
    }
    return lines;
}

float Text::PreferredWidth() {
    const Metrics m = Measure();
    if (!m.font) return 0.0f;
    const auto cps = DecodeUtf8(text_);
    float widest = 0.0f;
    // The huge width leaves only line feeds as breaks. Going round the cache keeps the entry for
    // the real width.
    for (const Span& s : Break(cps, m, 1e9f)) widest = std::max(widest, s.widthPx);
    return widest / m.pixelScale;
}

float Text::PreferredHeight() {
    const Metrics m = Measure();
    if (!m.font) return 0.0f;
    const auto& spans = BreakCached(m, rectTransform().Rect().size.x * m.pixelScale).spans;
    const float h = static_cast<float>(spans.size() - 1) * m.lineHeight + (m.ascent - m.descent);
    return h / m.pixelScale;
}

void Text::OnPopulate(UiMeshBuilder& out, const glm::vec4& color) {
    const Metrics m = Measure();
    if (!m.font || text_.empty()) return;
    const UiRect r = rectTransform().Rect();
    const Breaking& b = BreakCached(m, r.size.x * m.pixelScale);
    const auto& cps = b.cps;
    const auto& spans = b.spans;
    const size_t visible = VisibleLines(spans, m, r.size.y * m.pixelScale);
    if (visible == 0) return;
    const float ps = m.pixelScale;
    const float blockHeight =
        static_cast<float>(visible - 1) * m.lineHeight + (m.ascent - m.descent);
    const float rectH = r.size.y * ps;
    // The free height is shared out by the anchor: a 40 pixel block in a 100 pixel rectangle
    // starts 30 pixels below the top when centred.
    const float blockTop = r.Max().y * ps - (rectH - blockHeight) * VerticalFactor(alignment_);
    const bool snap = out.IsAxisAligned();
    // offset: canvas units the copy is moved by (effects), drawn in `tint`.
    auto emit = [&](glm::vec2 offset, const glm::vec4& tint) {
        for (size_t li = 0; li < visible; ++li) {
            const Span& s = spans[li];
            float pen = r.min.x * ps + (r.size.x * ps - s.widthPx) * HorizontalFactor(alignment_);
            const float baseline = blockTop - m.ascent - static_cast<float>(li) * m.lineHeight;
            glm::vec2 origin = out.ToScreen(glm::vec2(pen, baseline) / ps + offset);
            // Whole-pixel origins keep the glyph texels aligned with the screen's pixels.
            if (snap) origin = glm::round(origin);
            float x = 0.0f;  // pen advance from the line start, in pixels
            for (size_t i = s.begin; i < s.end; ++i) {
                if (i > s.begin) x += m.font->Kerning(cps[i - 1], cps[i], m.pixelSize);
                const Font::Glyph& g = m.font->GetGlyph(cps[i], m.pixelSize);
                // A glyph without a page draws nothing but still moves the pen below.
                if (g.slot.page) {
                    const float pw = static_cast<float>(g.slot.page->Width());
                    const float ph = static_cast<float>(g.slot.page->Height());
                    const UiPixelRect& a = g.slot.rect;
                    // Atlas rows count downwards, so the bottom edge has the larger v. Glyph y0
                    // and y1 are negated below for the same reason.
                    const glm::vec2 uvBL(static_cast<float>(a.x) / pw,
                                         static_cast<float>(a.y + a.height) / ph);
                    const glm::vec2 uvTR(static_cast<float>(a.x + a.width) / pw,
                                         static_cast<float>(a.y) / ph);
                    const UiTextureId tex = out.Use(g.slot.page);
                    const glm::vec2 lo(static_cast<float>(g.x0), static_cast<float>(-g.y1));
                    const glm::vec2 hi(static_cast<float>(g.x1), static_cast<float>(-g.y0));
                    if (snap) {
                        const glm::vec2 at = origin + glm::vec2(std::round(x), 0.0f);
                        out.AddScreenBox(at + lo, at + hi, uvBL, uvTR, tint, tex);
                    } else {
                        // Rotated text goes through the builder's own transform, so pixels are
                        // turned back into canvas units.
                        const glm::vec2 base = glm::vec2(pen + x, baseline) + offset * ps;
                        out.AddBox((base + lo) / ps, (base + hi) / ps, uvBL, uvTR, tint, tex);
                    }
                }
                x += g.advance;
            }
        }
    };
    const glm::vec4 effectTint(glm::vec3(effectColor_), effectColor_.a * color.a);
    const glm::vec2 d = effectDistance_;
    // Quads are drawn in order, so the effect copies must be emitted before the text itself to lie
    // behind it.
    if (effect_ == Effect::Shadow) emit(d, effectTint);
    if (effect_ == Effect::Outline) {
        for (glm::vec2 o : {glm::vec2(d.x, d.y), glm::vec2(-d.x, d.y), glm::vec2(d.x, -d.y),
                            glm::vec2(-d.x, -d.y)}) {
            emit(o, effectTint);
        }
    }
    emit(glm::vec2(0.0f), color);
}

}  // namespace engine::ui
