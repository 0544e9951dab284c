/*
 * Makes sprites from shapes given as signed distances. Each public maker except Draw and FromImage
 * brings its size into range, builds a key from its parameters and asks Cached, which calls Draw
 * only for a key it has not seen. Draw reserves a place in the shared atlas, queues the painting
 * in bands of rows and returns the sprite at once. PaintRows later turns distances into coverage
 * and blends the layers in their order, the first at the bottom. What a queued band needs is
 * therefore held by value or shared ownership.
 */
#include "engine/ui/SpriteFactory.h"
#include "engine/ui/SignedDistance.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace engine::ui {

namespace {

using Shape = SpriteFactory::Shape;
using Layers = SpriteFactory::Layers;
constexpr float kPi = 3.14159265358979f;
const glm::vec4 kWhite(1.0f);

using sdf::Box;
using sdf::Circle;
using sdf::Segment;

// Convex polygon given counter-clockwise: the largest distance outside any edge's line.
float Convex(glm::vec2 p, const std::vector<glm::vec2>& pts) {
    // The points must run counter-clockwise with y up, or the normals point inward and inside and
    // outside swap. Neighbouring points must differ, since an edge of no length has no direction.
    // Beyond a corner the result is smaller than the true distance, while beside an edge it is
    // exact.
    float d = -1e9f;
    for (size_t i = 0; i < pts.size(); ++i) {
        const glm::vec2 a = pts[i], b = pts[(i + 1) % pts.size()];
        const glm::vec2 e = glm::normalize(b - a);
        const glm::vec2 outward(e.y, -e.x);
        d = std::max(d, glm::dot(p - a, outward));
    }
    return d;
}

// Cuts b out of a: negative only where a is negative and b is positive. With a = -3 and b = -1
// (inside both) the result is 1, which is outside.
float Subtract(float a, float b) { return std::max(a, -b); }

std::mutex g_cacheMutex;
// The caller holds g_cacheMutex. The map keeps a reference to each sprite, so a cached sprite and
// its texture live until the program ends.
std::map<std::string, SpriteRef>& Cache() {
    static std::map<std::string, SpriteRef> cache;
    return cache;
}

// Returns the sprite stored under `key`, or makes and stores it. The key has to name everything
// that changes the picture, or two different pictures would share one entry. The lock is held
// while `make` runs, so two threads cannot draw the same key twice, and `make` must not call
// Cached itself: the mutex is not recursive.
SpriteRef Cached(const std::string& key, const std::function<SpriteRef()>& make) {
    std::lock_guard<std::mutex> lock(g_cacheMutex);
    auto& cache = Cache();
    if (auto it = cache.find(key); it != cache.end()) return it->second;
    SpriteRef made = make();
    cache.emplace(key, made);
    return made;
}

// Shapes use fractions of the size `s`, with y up, so one description serves any size. The lambdas
// capture by value because they are run after this function has returned.
Layers IconLayers(SpriteFactory::Icon icon, float s) {
    const glm::vec2 c(s * 0.5f);
    switch (icon) {
        case SpriteFactory::Icon::Coin: {
            const glm::vec4 rim(0.86f, 0.58f, 0.08f, 1.0f), face(1.0f, 0.82f, 0.2f, 1.0f);
            const glm::vec4 shine(1.0f, 0.93f, 0.55f, 1.0f);
            return {{[=](glm::vec2 p) { return Circle(p, c, s * 0.46f); }, rim},
                    {[=](glm::vec2 p) { return Circle(p, c, s * 0.36f); }, face},
                    {[=](glm::vec2 p) {
                         return Box(p, c, {s * 0.06f, s * 0.2f}, s * 0.05f);
                     },
                     rim},
                    {[=](glm::vec2 p) {
                         // A thin ring of radius 0.29 s whose lower right quarter is cut away by a
                         // box reaching from the centre to 0.9 s across and 0.1 s up.
                         return Subtract(
                             std::abs(Circle(p, c, s * 0.29f)) - s * 0.02f,
                             Box(p, c + glm::vec2(s * 0.2f, -s * 0.2f), glm::vec2(s * 0.2f)));
                     },
                     shine}};
        }
        case SpriteFactory::Icon::Key: {
            return {
                {[=](glm::vec2 p) {
                     const float head = Subtract(Circle(p, {s * 0.28f, s * 0.5f}, s * 0.2f),
                                                 Circle(p, {s * 0.28f, s * 0.5f}, s * 0.09f));
                     const float shaft = Box(p, {s * 0.64f, s * 0.5f}, {s * 0.3f, s * 0.06f});
                     // Both teeth reach up to 0.47 s while the shaft's lower edge is at 0.44 s;
                     // the overlap joins them without a seam.
                     const float tooth1 = Box(p, {s * 0.78f, s * 0.38f}, {s * 0.04f, s * 0.09f});
                     const float tooth2 = Box(p, {s * 0.9f, s * 0.4f}, {s * 0.04f, s * 0.07f});
                     return std::min({head, shaft, tooth1, tooth2});
                 },
                 kWhite}};
        }
        case SpriteFactory::Icon::Lock: {
            return {{[=](glm::vec2 p) {
                         const glm::vec2 sc(s * 0.5f, s * 0.55f);
                         float shackle = std::abs(Circle(p, sc, s * 0.2f)) - s * 0.06f;
                         shackle = std::max(shackle, sc.y - p.y);  // upper half of the ring
                         // The half ring ends at 0.55 s and the body's top is at 0.52 s. The legs
                         // span 0.44 to 0.56 s, so they bridge that gap, and they are as wide as
                         // the ring's stroke (0.24 to 0.36 s on the left).
                         const float legs =
                             std::min(Box(p, {s * 0.3f, s * 0.5f}, {s * 0.06f, s * 0.06f}),
                                      Box(p, {s * 0.7f, s * 0.5f}, {s * 0.06f, s * 0.06f}));
                         const float body =
                             Box(p, {s * 0.5f, s * 0.3f}, {s * 0.32f, s * 0.22f}, s * 0.06f);
                         const float hole =
                             std::min(Circle(p, {s * 0.5f, s * 0.34f}, s * 0.06f),
                                      Box(p, {s * 0.5f, s * 0.24f}, {s * 0.025f, s * 0.08f}));
                         return Subtract(std::min({shackle, legs, body}), hole);
                     },
                     kWhite}};
        }
        case SpriteFactory::Icon::Cart: {
            return {{[=](glm::vec2 p) {
                         // The corners run counter-clockwise from the bottom left, as Convex
                         // needs.
                         const float basket = Convex(p, {{s * 0.25f, s * 0.35f},
                                                         {s * 0.82f, s * 0.35f},
                                                         {s * 0.92f, s * 0.7f},
                                                         {s * 0.2f, s * 0.7f}});
                         const float handle =
                             Segment(p, {s * 0.06f, s * 0.82f}, {s * 0.2f, s * 0.8f}, s * 0.04f);
                         const float post =
                             Segment(p, {s * 0.2f, s * 0.8f}, {s * 0.28f, s * 0.3f}, s * 0.04f);
                         const float base =
                             Segment(p, {s * 0.28f, s * 0.26f}, {s * 0.84f, s * 0.26f}, s * 0.035f);
                         const float wheels =
                             std::min(Circle(p, {s * 0.34f, s * 0.14f}, s * 0.08f),
                                      Circle(p, {s * 0.76f, s * 0.14f}, s * 0.08f));
                         return std::min({basket, handle, post, base, wheels});
                     },
                     kWhite}};
        }
        case SpriteFactory::Icon::Play: {
            return {{[=](glm::vec2 p) {
                         return Convex(
                             p,
                             {{s * 0.3f, s * 0.15f}, {s * 0.85f, s * 0.5f}, {s * 0.3f, s * 0.85f}});
                     },
                     kWhite}};
        }
        case SpriteFactory::Icon::Gear: {
            return {{[=](glm::vec2 p) {
                         const glm::vec2 d = p - c;
                         const float sector = 2.0f * kPi / 8.0f;
                         const float a = std::atan2(d.y, d.x);
                         // Folds the angle into the sector of the nearest tooth, so that one box
                         // draws all eight. Adding 4 pi, sixteen whole sectors, keeps fmod's
                         // argument positive without shifting the result. For 50 degrees: 50 +
                         // 22.5 + 720 = 792.5, modulo 45 is 27.5, less 22.5 is 5 degrees past the
                         // tooth at 45.
                         const float local =
                             std::fmod(a + sector * 0.5f + 4.0f * kPi, sector) - sector * 0.5f;
                         const float r = glm::length(d);
                         const glm::vec2 q(r * std::cos(local), r * std::sin(local));
                         // The tooth runs from 0.32 s to 0.48 s along the radius and so starts
                         // just inside the wheel's edge at 0.33 s.
                         const float tooth =
                             Box(q, {s * 0.4f, 0.0f}, {s * 0.08f, s * 0.07f}, s * 0.02f);
                         const float wheel = Circle(p, c, s * 0.33f);
                         return Subtract(std::min(wheel, tooth), Circle(p, c, s * 0.13f));
                     },
                     kWhite}};
        }
    }
    return {};
}

// The name goes into the cache key as well as the sprite, so each icon needs a name of its own.
const char* IconName(SpriteFactory::Icon icon) {
    switch (icon) {
        case SpriteFactory::Icon::Coin: return "coin";
        case SpriteFactory::Icon::Key: return "key";
        case SpriteFactory::Icon::Lock: return "lock";
        case SpriteFactory::Icon::Cart: return "cart";
        case SpriteFactory::Icon::Play: return "play";
        case SpriteFactory::Icon::Gear: return "gear";
    }
    return "icon";
}

}  // namespace

namespace {

// lround(clamp(v, 0, 1) * 255) without the library call: whole + fraction is exact here.
std::uint8_t ToByte(float v) {
    const float x = std::clamp(v, 0.0f, 1.0f) * 255.0f;
    // The cast drops the fraction, which then decides the rounding: 0.5 gives 127.5, whole 127,
    // fraction 0.5, result 128.
    const int whole = static_cast<int>(x);
    return static_cast<std::uint8_t>(whole + (x - static_cast<float>(whole) >= 0.5f ? 1 : 0));
}

// "Source over" of `color` at `alpha` onto one RGBA8 pixel (straight alpha), rounded exactly as
// UiImage::BlendPixel rounds it.
void Blend(std::uint8_t* p, const glm::vec4& color, float alpha) {
    // Nothing lies below an empty pixel, so the colour is stored as it is instead of being mixed
    // with leftover channel values.
    if (p[3] == 0) {
        p[0] = ToByte(color.r);
        p[1] = ToByte(color.g);
        p[2] = ToByte(color.b);
        p[3] = ToByte(alpha);
        return;
    }
    const float dstA = static_cast<float>(p[3]) / 255.0f;
    // `alpha` must be above zero, as PaintRows ensures, so outA can be divided by. White at 0.5
    // over opaque black gives outA = 1 and channels of 0.5, stored as 128.
    const float outA = alpha + dstA * (1.0f - alpha);
    for (int c = 0; c < 3; ++c) {
        const float dst = static_cast<float>(p[c]) / 255.0f;
        p[c] = ToByte((color[c] * alpha + dst * dstA * (1.0f - alpha)) / outA);
    }
    p[3] = ToByte(outA);
}

// The columns [x0, x1) of a picture `width` wide whose pixel centres lie in the reach.
std::pair<int, int> Columns(const PictureLayer::Reach& reach, int width) {
    // Column x has its centre at x + 0.5, hence the shift by a half. A reach from 2.2 to 5.6 gives
    // x0 = ceil(1.7) = 2 and x1 = floor(5.1) + 1 = 6, so columns 2 to 5. The default reach of
    // +-1e30 is limited to the picture while still a float, because converting such a value to int
    // is undefined.
    const float x0 = std::max(0.0f, std::ceil(reach.min.x - 0.5f));
    const float x1 = std::min(static_cast<float>(width), std::floor(reach.max.x - 0.5f) + 1.0f);
    return {static_cast<int>(x0), static_cast<int>(std::max(x0, x1))};
}

// Rows [first, last) (from the top) of a picture painted by its layers into its place.
void PaintRows(UiImage& page, const UiPixelRect& place, int first, int last, const Layers& layers) {
    std::uint8_t* pixels = page.MutablePixels().data();
    const auto stride = static_cast<std::size_t>(page.Width()) * 4;
    // Holds one layer's distances for one row and is reused throughout; entry 0 belongs to column
    // x0, not to column 0.
    std::vector<float> distance(static_cast<std::size_t>(place.width));
    for (int y = first; y < last; ++y) {
        // Rows count from the top but shapes have y up: in a picture 4 pixels high, row 0 has its
        // centre at 3.5 and row 3 at 0.5.
        const float centreY = static_cast<float>(place.height - 1 - y) + 0.5f;
        std::uint8_t* row = pixels + static_cast<std::size_t>(place.y + y) * stride +
                            static_cast<std::size_t>(place.x) * 4;
        for (const PictureLayer& layer : layers) {
            if (centreY < layer.reach.min.y || centreY > layer.reach.max.y) continue;
            if (layer.color.a <= 0.0f) continue;
            const auto [x0, x1] = Columns(layer.reach, place.width);
            if (x0 >= x1) continue;
            layer.row({static_cast<float>(x0) + 0.5f, centreY}, x1 - x0, distance.data());
            for (int x = x0; x < x1; ++x) {
                // The edge fades over one pixel: a distance of -0.5 or less covers the pixel
                // fully, 0 covers half and 0.5 or more nothing. This is why a reach may leave out
                // pixels from half a pixel outside the shape.
                const float coverage =
                    std::clamp(0.5f - distance[static_cast<std::size_t>(x - x0)], 0.0f, 1.0f);
                const float alpha = layer.color.a * coverage;
                if (alpha > 0.0f) Blend(row + static_cast<std::size_t>(x) * 4, layer.color, alpha);
            }
        }
    }
}

// Pictures from this many pixels up are painted in bands, each a job of its own, so that one big
// picture does not keep the others waiting.
constexpr int kPixelsPerBand = 96 * 96;
// Limits the jobs a single picture can be split into, whatever its size.
constexpr int kMostBands = 8;

}  // namespace

SpriteRef SpriteFactory::Draw(const char* name, int width, int height, const Layers& layers,
                              glm::vec4 border) {
    UiAtlasSlot slot = UiAtlas::Shared().Allocate(width, height);
    // The place is known at once; the pixels are painted only once something reads the page.
    auto shared = std::make_shared<const Layers>(layers);
    // A 256 x 256 picture gives 65536 / 9216 = 7 bands. Rounding the rows up, (256 + 6) / 7 = 37,
    // makes the bands cover the whole height; the last one starts at row 222 and has 34 rows.
    const int bands = std::clamp(width * height / kPixelsPerBand, 1, kMostBands);
    const int rows = (height + bands - 1) / bands;
    for (int first = 0; first < height; first += rows) {
        const int last = std::min(first + rows, height);
        // Bands of one picture cover separate rows, so they can be painted in any order or side by
        // side. They share one constant copy of the layers, which lives until the last band lets
        // go of it.
        slot.page->PaintLater([place = slot.rect, first, last, shared](UiImage& page) {
            PaintRows(page, place, first, last, *shared);
        });
    }
    auto sprite = std::make_shared<Sprite>();
    sprite->name = name;
    sprite->texture = slot.page;
    sprite->rect = slot.rect;
    sprite->border = border;
    return sprite;
}

// Wraps a whole image without copying its pixels into the atlas or using the cache, so each call
// makes a new sprite; a null image gives a null sprite.
SpriteRef SpriteFactory::FromImage(std::shared_ptr<UiImage> image, float pixelsPerUnit) {
    if (!image) return nullptr;
    auto sprite = std::make_shared<Sprite>();
    sprite->name = "image";
    // The size is read before the image is moved into the sprite; afterwards `image` is null.
    sprite->rect = {0, 0, image->Width(), image->Height()};
    sprite->texture = std::move(image);
    sprite->pixelsPerUnit = pixelsPerUnit;
    return sprite;
}

SpriteRef SpriteFactory::White() {
    return Cached("white", [] {
        // A distance of -10 everywhere covers all pixels fully, so the square has no faded edge.
        return Draw("white", 4, 4, {{[](glm::vec2) { return -10.0f; }, kWhite}});
    });
}

// Draws the smallest frame that can be stretched by nine-slicing: four corners with two pixels
// between them. For radius 8 the size is 20, the box spans 1 to 19 and the border is 9, the margin
// plus the radius, so the corners stay outside the stretched part. The one-pixel margin leaves
// room for the edge to fade.
SpriteRef SpriteFactory::RoundedRect(int radius, int outline) {
    radius = std::max(radius, 1);
    return Cached("rounded:" + std::to_string(radius) + ":" + std::to_string(outline), [=] {
        const int margin = 1;
        const int size = 2 * (radius + margin) + 2;
        const float half = static_cast<float>(size) * 0.5f - static_cast<float>(margin);
        const glm::vec2 c(static_cast<float>(size) * 0.5f);
        const float r = static_cast<float>(radius);
        const float o = static_cast<float>(outline);
        auto shape = [=](glm::vec2 p) {
            const float d = Box(p, c, glm::vec2(half), r);
            // An outline keeps only depths from 0 to o. With o = 2, d = -1 gives -1 (inside) and d
            // = -3 gives 1 (in the hollow). Zero or less draws a filled shape.
            return o > 0.0f ? std::max(d, -(d + o)) : d;
        };
        const float b = static_cast<float>(radius + margin);
        return Draw("rounded", size, size, {{shape, kWhite}}, glm::vec4(b));
    });
}

SpriteRef SpriteFactory::Circle(int diameter) {
    diameter = std::max(diameter, 2);
    return Cached("circle:" + std::to_string(diameter), [=] {
        const float s = static_cast<float>(diameter);
        return Draw("circle", diameter, diameter,
                    {{[=](glm::vec2 p) {
                          // The full name is needed because plain Circle would find this class's
                          // own method. The radius stops one pixel short of the picture's side,
                          // leaving room for the faded edge.
                          return ::engine::ui::Circle(p, glm::vec2(s * 0.5f), s * 0.5f - 1.0f);
                      },
                      kWhite}});
    });
}

SpriteRef SpriteFactory::Ring(int diameter, int thickness) {
    diameter = std::max(diameter, 2);
    return Cached("ring:" + std::to_string(diameter) + ":" + std::to_string(thickness), [=] {
        const float s = static_cast<float>(diameter);
        const float t = static_cast<float>(std::max(thickness, 1));
        return Draw("ring", diameter, diameter,
                    {{[=](glm::vec2 p) {
                          // The distance to a centre line, less half the thickness, makes a band.
                          // For diameter 32 and thickness 4 the line has radius 13 and the ring
                          // runs from 11 to 15.
                          return std::abs(::engine::ui::Circle(p, glm::vec2(s * 0.5f),
                                                               s * 0.5f - 1.0f - t * 0.5f)) -
                                 t * 0.5f;
                      },
                      kWhite}});
    });
}

SpriteRef SpriteFactory::MakeIcon(Icon icon, int size) {
    // Raised before the key is built, so requests for any size below 8 share the entry for 8.
    size = std::max(size, 8);
    return Cached(std::string("icon:") + IconName(icon) + ":" + std::to_string(size), [=] {
        return Draw(IconName(icon), size, size, IconLayers(icon, static_cast<float>(size)));
    });
}

}  // namespace engine::ui
