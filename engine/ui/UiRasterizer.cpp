/*
 * Paints a draw list in software, quad by quad in list order, so later quads cover earlier ones.
 * Each quad becomes two triangles; every covered pixel centre is sampled, tinted and blended into
 * a float buffer. That buffer has its bottom row first, and WritePng flips it while converting to
 * bytes.
 */
#include "engine/ui/UiRasterizer.h"

#include <cstdio>

#include <algorithm>
#include <cmath>

#include <stb_image_write.h>

namespace engine::ui {

namespace {
float Edge(glm::vec2 a, glm::vec2 b, glm::vec2 p) {
    // Twice the signed area of a, b, p: positive when p lies left of the line from a to b. For
    // (0,0), (4,0), (0,4) it is 16.
    return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
}
}  // namespace

UiRasterizer::UiRasterizer(int width, int height, glm::vec4 background)
    : width_(std::max(width, 1)), height_(std::max(height, 1)) {
    color_.resize(static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4);
    for (size_t i = 0; i < color_.size(); i += 4) {
        color_[i] = background.r;
        color_[i + 1] = background.g;
        color_[i + 2] = background.b;
        color_[i + 3] = background.a;
    }
}

void UiRasterizer::Draw(const UiDrawList& list) {
    for (const UiQuad& q : list.quads) {
        const UiImage* image = list.FindImage(q.texture);
        // A negative index means the quad is not clipped.
        const UiScreenRect* clip =
            q.clip >= 0 ? &list.clipRects[static_cast<size_t>(q.clip)] : nullptr;
        // Both triangles share the diagonal from corner 0 to corner 2, which covers the quad
        // exactly only if it is convex.
        DrawTriangle(q.corners[0], q.corners[1], q.corners[2], q, image, clip);
        DrawTriangle(q.corners[0], q.corners[2], q.corners[3], q, image, clip);
    }
}

glm::vec4 UiRasterizer::Sample(const UiImage* image, UiTextureId texture, glm::vec2 uv) const {
    if (texture == kWhiteTexture) return glm::vec4(1.0f);
    if (!image) {
        // Without pixels to read, the uv square is split into 8 by 8 cells whose shade alternates
        // with the parity of column plus row.
        const bool odd = (static_cast<int>(std::floor(uv.x * 8.0f)) +
                          static_cast<int>(std::floor(uv.y * 8.0f))) &
                         1;
        return odd ? glm::vec4(0.55f, 0.55f, 0.55f, 1.0f) : glm::vec4(0.35f, 0.35f, 0.35f, 1.0f);
    }
    // Bilinear with clamped edges, as the renderer samples.
    const float x = uv.x * static_cast<float>(image->Width()) - 0.5f;
    // The half-texel shift puts whole numbers on texel centres: with height 4 and v 0.5, y is 1.5,
    // so rows 1 and 2 mix equally. Row 0 is the image's top, so v grows downwards.
    const float y = uv.y * static_cast<float>(image->Height()) - 0.5f;
    const int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
    const float fx = x - static_cast<float>(x0), fy = y - static_cast<float>(y0);
    auto texel = [&](int tx, int ty) {
        // Clamping repeats the border texels when the 2 by 2 neighbourhood reaches past the image.
        const glm::vec4 t = image->GetPixel(std::clamp(tx, 0, image->Width() - 1),
                                            std::clamp(ty, 0, image->Height() - 1));
        return glm::vec4(glm::vec3(t) * t.a, t.a);  // premultiply so edges do not darken
    };
    const glm::vec4 top = texel(x0, y0) * (1.0f - fx) + texel(x0 + 1, y0) * fx;
    const glm::vec4 bottom = texel(x0, y0 + 1) * (1.0f - fx) + texel(x0 + 1, y0 + 1) * fx;
    const glm::vec4 p = top * (1.0f - fy) + bottom * fy;
    // Returns to straight alpha, which Blend expects; the test avoids dividing by zero where all
    // four texels are transparent.
    return p.a > 0.0f ? glm::vec4(glm::vec3(p) / p.a, p.a) : glm::vec4(0.0f);
}

void UiRasterizer::Blend(int x, int y, const glm::vec4& src) {
    float* d =
        &color_[(static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)) *
                4];
    // Source over destination, with no division by the resulting alpha. Over an opaque background,
    // such as the default, alpha stays 1 and none is needed.
    for (int i = 0; i < 3; ++i) d[i] = src[i] * src.a + d[i] * (1.0f - src.a);
    d[3] = src.a + d[3] * (1.0f - src.a);
}

void UiRasterizer::DrawTriangle(const UiVertex& a, const UiVertex& b, const UiVertex& c,
                                const UiQuad& q, const UiImage* image, const UiScreenRect* clip) {
    const float area = Edge(a.position, b.position, c.position);
    // A triangle with practically no area covers nothing, and the weights below divide by the
    // area.
    if (std::abs(area) < 1e-6f) return;
    glm::vec2 lo = glm::min(a.position, glm::min(b.position, c.position));
    glm::vec2 hi = glm::max(a.position, glm::max(b.position, c.position));
    if (clip) {
        lo = glm::max(lo, clip->min);
        hi = glm::min(hi, clip->max);
    }
    // The bounding box is rounded outwards and then cut to the picture, so no index leaves the
    // buffer; the tests in the loop decide actual coverage.
    const int x0 = std::max(0, static_cast<int>(std::floor(lo.x))),
              x1 = std::min(width_ - 1, static_cast<int>(std::ceil(hi.x)));
    const int y0 = std::max(0, static_cast<int>(std::floor(lo.y))),
              y1 = std::min(height_ - 1, static_cast<int>(std::ceil(hi.y)));
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            // Pixel centres nudged off the grid so a centre never lies on an edge two quads share.
            const glm::vec2 p(static_cast<float>(x) + 0.50013f, static_cast<float>(y) + 0.50029f);
            if (clip && !clip->Contains(p)) continue;
            // Each weight is the area facing a corner divided by the whole. Because the area is
            // signed, clockwise and counter-clockwise triangles both give positive weights inside.
            const float w0 = Edge(b.position, c.position, p) / area;
            const float w1 = Edge(c.position, a.position, p) / area;
            const float w2 = 1.0f - w0 - w1;
            // One negative weight means the centre lies beyond that edge.
            if (w0 < 0.0f || w1 < 0.0f || w2 < 0.0f) continue;
            const glm::vec2 uv = a.uv * w0 + b.uv * w1 + c.uv * w2;
            const glm::vec4 texel = Sample(image, q.texture, uv);
            Blend(x, y, texel * q.color);
        }
    }
}

glm::vec4 UiRasterizer::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return glm::vec4(0.0f);
    const float* d =
        &color_[(static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)) *
                4];
    return {d[0], d[1], d[2], d[3]};
}

// Converts into a mutable scratch buffer, so a const picture can be written, though concurrent
// calls on one object would share that buffer.
bool UiRasterizer::WritePng(const std::string& path) const {
    pixels_.resize(static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4);
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            // PNG rows run top to bottom: in a picture 100 high, output row 0 reads y 99. Clamping
            // keeps the byte conversion in range.
            const glm::vec4 c = glm::clamp(At(x, height_ - 1 - y), 0.0f, 1.0f);
            const size_t i =
                (static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)) * 4;
            for (int k = 0; k < 4; ++k)
                pixels_[i + static_cast<size_t>(k)] =
                    static_cast<std::uint8_t>(std::lround(c[k] * 255.0f));
        }
    }
    // The last argument is the row stride in bytes; stb returns 0 on failure.
    return stbi_write_png(path.c_str(), width_, height_, 4, pixels_.data(), width_ * 4) != 0;
}

bool UiRasterizer::SavePreview(const UiDrawList& list, int width, int height,
                               const std::string& path) {
    // Uses the constructor's default background.
    UiRasterizer raster(width, height);
    raster.Draw(list);
    if (!raster.WritePng(path)) {
        std::fprintf(stderr, "cannot write %s\n", path.c_str());
        return false;
    }
    std::printf("%s: %zu quads\n", path.c_str(), list.quads.size());
    return true;
}

}  // namespace engine::ui
