#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/render/Color.h"
#include "engine/render/Texture2D.h"

namespace Velkor {

/// Gives the particle effect on its object a ring-shaped wave texture, generated when the object
/// first becomes active: a disc of `color` with a hole in the middle, limited to an arc of angles.
class WaveVFXComponent : public engine::Component {
public:
    /// The ring for these settings: a square of `widthOfTexture` pixels (one more when even, so
    /// that there is a centre pixel), transparent outside the ring. `holeWidth`, if given,
    /// receives the hole's width in pixels.
    static std::shared_ptr<engine::Texture2D> Generate(int widthOfTexture, float holeSize,
                                                       float waveStartAngle, float waveEndAngle,
                                                       const engine::Color& color,
                                                       int* holeWidth = nullptr);

    /// Writes `texture` as a PNG file, replacing any; false when it cannot be written.
    [[nodiscard]] static bool WritePNG(const engine::Texture2D& texture,
                                       const std::filesystem::path& file);

    void Awake() override;
    /// Writes `texture` as `textureName`.png into `folder` (created if needed); an edit-time tool
    /// the game never calls. Returns the file written, or nothing on failure.
    std::optional<std::filesystem::path> SaveTexturesAsPNG(
        const std::filesystem::path& folder) const;

    float holeSize = 0.5f;  // fraction of the width left empty in the middle
    float waveStartAngle = 0.0f;
    float waveEndAngle = 360.0f;
    engine::Color color = engine::colors::kWhite;
    int widthOfTexture = 700;
    int holeWidth = 0;  // derived: the hole's width in pixels
    std::shared_ptr<engine::Texture2D> texture;
    std::string textureName = "Wave";

private:
    void SetTexure();
};

}  // namespace Velkor
