/*
 * Works out a ring's size from the component's settings and leaves the painting to a callback held
 * by the texture. Awake generates the texture and puts it on the particle material, if the object
 * has a particle system. Saving works from the stored texture, so it returns nothing until one has
 * been generated.
 */
#include "game/battle/WaveVFXComponent.h"

#include <cmath>
#include <fstream>
#include <numbers>
#include <system_error>

#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"

namespace Velkor {

namespace {

// Whether pixel (x, y), measured from the centre, lies on the ring within the arc.
bool OnRing(int x, int y, int outer, int hole, float start, float end) {
    // Comparing squared distances avoids a square root; pixels exactly on either edge belong to
    // the ring.
    const int d2 = x * x + y * y;
    if (d2 > outer * outer || d2 < hole * hole) return false;
    // Adding 180 moves atan2's range to 0 to 360, so a pixel straight to the right of the centre
    // has angle 180. The test does not wrap: a start above the end selects no pixels.
    const float angle = static_cast<float>(std::atan2(y, x) * 180.0 / std::numbers::pi) + 180.0f;
    return start <= angle && angle <= end;
}

}  // namespace

std::shared_ptr<engine::Texture2D> WaveVFXComponent::Generate(int widthOfTexture, float holeSize,
                                                              float waveStartAngle,
                                                              float waveEndAngle,
                                                              const engine::Color& color,
                                                              int* holeWidth) {
    const int w = widthOfTexture % 2 == 0 ? widthOfTexture + 1 : widthOfTexture;
    auto texture = std::make_shared<engine::Texture2D>(w, w);
    // Taken from the odd width and cut to a whole number: 700 becomes 701, and a hole size of 0.5
    // gives 350, so the radii are 350 outside and 175 inside.
    const int hole = static_cast<int>(holeSize * static_cast<float>(w));
    if (holeWidth) *holeWidth = hole;
    const int a = (w - 1) / 2;
    const int outer = w / 2;
    const int inner = hole / 2;
    // Painted when first shown: a run without a renderer never needs the wave.
    texture->PaintLater([=](engine::Texture2D& wave) {
        // The callback can run after Generate has returned, so it holds copies of the sizes,
        // angles and colour.
        const engine::Color clear(0.0f, 0.0f, 0.0f, 0.0f);
        for (int i = 0; i < w; ++i)
            for (int j = 0; j < w; ++j)
                wave.SetPixel(j, i,
                              OnRing(j - a, i - a, outer, inner, waveStartAngle, waveEndAngle)
                                  ? color
                                  : clear);
    });
    return texture;
}

void WaveVFXComponent::SetTexure() {
    texture = Generate(widthOfTexture, holeSize, waveStartAngle, waveEndAngle, color, &holeWidth);
    if (auto* particles = GetComponent<engine::ParticleSystem>())
        particles->material()->SetMainTexture(texture);
}

void WaveVFXComponent::Awake() { SetTexure(); }

bool WaveVFXComponent::WritePNG(const engine::Texture2D& texture,
                                const std::filesystem::path& file) {
    const std::vector<std::uint8_t> png = texture.EncodeToPNG();
    // Leaving before the file is opened keeps an existing one from being emptied when encoding
    // fails.
    if (png.empty()) return false;
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    // A failed open also leaves the stream in a failed state, so this one test reports it too.
    return static_cast<bool>(out);
}

std::optional<std::filesystem::path> WaveVFXComponent::SaveTexturesAsPNG(
    const std::filesystem::path& folder) const {
    if (!texture) return std::nullopt;
    std::error_code error;
    // With an error code the call reports failure without throwing, and a folder that already
    // exists is no error.
    std::filesystem::create_directories(folder, error);
    if (error) return std::nullopt;
    const std::filesystem::path file = folder / (textureName + ".png");
    if (!WritePNG(*texture, file)) return std::nullopt;
    return file;
}

}  // namespace Velkor
