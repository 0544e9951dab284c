#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/ui/UiAtlas.h"

struct stbtt_fontinfo;

namespace engine::ui {

/// A TrueType face whose glyphs are placed on demand, at whole pixel sizes, in the shared UI atlas
/// (white with coverage in alpha) and rasterised when their page is first read. Faces live for
/// the whole process.
class Font {
public:
    enum class Style { Normal, Bold };

    /// One rasterised glyph; the bitmap box is relative to the pen on the baseline, y down.
    struct Glyph {
        UiAtlasSlot slot;  // empty page for glyphs without pixels (space)
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        float advance = 0.0f;  // pixels
    };

    /// The DejaVu Sans face of that style, or null (with an error in the log) if it is missing.
    static Font* Get(Style style);
    /// Loads a face from a .ttf file; null when the file cannot be read or parsed.
    static std::unique_ptr<Font> Load(const std::string& path);

    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    /// The glyph of `codepoint` at `pixelSize` pixels per em; valid for the face's life.
    const Glyph& GetGlyph(std::uint32_t codepoint, int pixelSize);
    float Ascent(int pixelSize) const;
    float Descent(int pixelSize) const;  // negative
    float LineGap(int pixelSize) const;
    float Kerning(std::uint32_t a, std::uint32_t b, int pixelSize) const;

private:
    Font() = default;
    float Scale(int pixelSize) const;

    std::vector<unsigned char> data_;
    std::unique_ptr<stbtt_fontinfo> info_;
    int ascent_ = 0, descent_ = 0, lineGap_ = 0;
    std::unordered_map<std::uint64_t, Glyph> glyphs_;
    mutable std::unordered_map<std::uint64_t, int> kerning_;  // pair -> font units
};

}  // namespace engine::ui
