/*
 * Loads TrueType faces with stb_truetype and turns codepoints into glyphs placed in the shared UI
 * atlas. Load fills the file bytes, the parsed info and the vertical metrics that the other
 * methods read, and Get keeps one face per style. GetGlyph measures a glyph and reserves its slot
 * at once, but leaves the pixels to a callback run by the atlas page. Metrics stay in font units
 * and are scaled to the pixel size on each call.
 */
#include "engine/ui/Font.h"

#include <fstream>

#include <stb_truetype.h>

#include "engine/core/Log.h"

namespace engine::ui {

namespace {
constexpr const char* kRegularPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* kBoldPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
}  // namespace

// Defined here because the unique_ptr needs the full stbtt_fontinfo type to delete it, and the
// header only declares that type.
Font::~Font() = default;

std::unique_ptr<Font> Font::Load(const std::string& path) {
    // Opened at the end, so tellg gives the file size; the seek below must come before the read.
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) return nullptr;
    const auto size = static_cast<std::streamsize>(in.tellg());
    if (size <= 0) return nullptr;
    std::unique_ptr<Font> font(new Font());
    // Read in one go: a face is most of a megabyte, and the first frame waits for it.
    font->data_.resize(static_cast<size_t>(size));
    in.seekg(0);
    if (!in.read(reinterpret_cast<char*>(font->data_.data()), size)) return nullptr;
    font->info_ = std::make_unique<stbtt_fontinfo>();
    const int offset = stbtt_GetFontOffsetForIndex(font->data_.data(), 0);
    // The info keeps a pointer into data_, so the bytes must not be resized or freed while the
    // face is in use.
    if (offset < 0 || !stbtt_InitFont(font->info_.get(), font->data_.data(), offset))
        return nullptr;
    stbtt_GetFontVMetrics(font->info_.get(), &font->ascent_, &font->descent_, &font->lineGap_);
    return font;
}

Font* Font::Get(Style style) {
    static std::unique_ptr<Font> regular = Load(kRegularPath);
    static std::unique_ptr<Font> bold = Load(kBoldPath);
    // Bold falls back to the regular face when its own file did not load; a missing regular face
    // gives null.
    Font* font = style == Style::Bold && bold ? bold.get() : regular.get();
    static bool reported = false;
    if (!font && !reported) {
        reported = true;
        Log::Error(std::string("UI font missing: ") + kRegularPath);
    }
    return font;
}

float Font::Scale(int pixelSize) const {
    return stbtt_ScaleForMappingEmToPixels(info_.get(), static_cast<float>(pixelSize));
}

float Font::Ascent(int pixelSize) const { return static_cast<float>(ascent_) * Scale(pixelSize); }
float Font::Descent(int pixelSize) const { return static_cast<float>(descent_) * Scale(pixelSize); }
float Font::LineGap(int pixelSize) const { return static_cast<float>(lineGap_) * Scale(pixelSize); }

float Font::Kerning(std::uint32_t a, std::uint32_t b, int pixelSize) const {
    // The kerning tables are slow to search; pairs repeat every frame.
    const std::uint64_t key = (static_cast<std::uint64_t>(a) << 32) | b;
    // Font units are cached, not pixels, so one entry serves a pair at every size. The pair is
    // ordered: (65, 86) and (86, 65) have different keys.
    auto it = kerning_.find(key);
    if (it == kerning_.end()) {
        const int units =
            stbtt_GetCodepointKernAdvance(info_.get(), static_cast<int>(a), static_cast<int>(b));
        it = kerning_.emplace(key, units).first;
    }
    const int k = it->second;
    return k == 0 ? 0.0f : static_cast<float>(k) * Scale(pixelSize);
}

const Font::Glyph& Font::GetGlyph(std::uint32_t codepoint, int pixelSize) {
    const std::uint64_t key = (static_cast<std::uint64_t>(pixelSize) << 32) | codepoint;
    if (auto it = glyphs_.find(key); it != glyphs_.end()) return it->second;
    const float scale = Scale(pixelSize);
    const int cp = static_cast<int>(codepoint);
    Glyph g;
    int advance = 0, bearing = 0;
    stbtt_GetCodepointHMetrics(info_.get(), cp, &advance, &bearing);
    g.advance = static_cast<float>(advance) * scale;
    stbtt_GetCodepointBitmapBox(info_.get(), cp, scale, scale, &g.x0, &g.y0, &g.x1, &g.y1);
    const int w = g.x1 - g.x0;
    const int h = g.y1 - g.y0;
    // A glyph without pixels, such as a space, keeps an empty slot but still has its advance.
    if (w > 0 && h > 0) {
        g.slot = UiAtlas::Shared().Allocate(w, h);
        // Rasterised when the page is first read: a run without a renderer never needs it.
        g.slot.page->PaintLater([info = info_.get(), place = g.slot.rect, scale,
                                 cp](UiImage& page) {
            const int pw = place.width, ph = place.height;
            std::vector<unsigned char> coverage(static_cast<size_t>(pw) * static_cast<size_t>(ph));
            stbtt_MakeCodepointBitmap(info, coverage.data(), pw, ph, pw, scale, scale, cp);
            auto& px = page.MutablePixels();
            for (int y = 0; y < ph; ++y) {
                for (int x = 0; x < pw; ++x) {
                    // RGBA byte index: on a page 256 wide, with place at (10, 2), pixel x = 3, y =
                    // 1 gives (3 * 256 + 13) * 4 = 3124.
                    const size_t i =
                        (static_cast<size_t>(place.y + y) * static_cast<size_t>(page.Width()) +
                         static_cast<size_t>(place.x + x)) *
                        4;
                    px[i] = px[i + 1] = px[i + 2] = 255;
                    px[i + 3] = coverage[static_cast<size_t>(y) * static_cast<size_t>(pw) +
                                         static_cast<size_t>(x)];
                }
            }
        });
    }
    // References to unordered_map elements survive rehashing, so glyphs handed out earlier stay
    // valid as more are added.
    return glyphs_.emplace(key, std::move(g)).first->second;
}

}  // namespace engine::ui
