#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/render/Color.h"
#include "engine/render/Texture2D.h"

namespace engine {

/// Which program draws a material. Lit: lights, fog and the outline; Unlit: flat colour (with
/// fog); Particles: soft round sprites or the main texture, blended.
enum class ShaderKind { Lit, Unlit, Particles };

/// How a material's colour meets what is already drawn.
enum class BlendMode { Opaque, Transparent, Additive };

/// A second colour laid over the main one, worked out from the surface's world-space normal, so
/// a ball shows it without texture coordinates (the camera looks along +z).
enum class SurfacePattern { None, Stripes, Dots, Wedges, Band, Checker, Swirl };

/// A shader with its named properties. The main colour lives under `MainColorProperty()`
/// ("_BaseColor" unless the shader names another); any other colours and floats are kept by name
/// (the outline reads "#OUTLINE# Outline Width", "_Outline" and "_OutlineWidth" and the colour
/// "_OutlineColor"). Materials are shared through std::shared_ptr; copy one to vary it.
class Material {
public:
    explicit Material(ShaderKind shader = ShaderKind::Lit,
                      std::string mainColorProperty = "_BaseColor");

    ShaderKind Shader() const { return shader_; }
    void SetShader(ShaderKind shader) { shader_ = shader; }
    const std::string& MainColorProperty() const { return mainColorProperty_; }

    /// The main colour (white until set).
    Color color() const { return GetColor(mainColorProperty_); }
    void SetColor(const Color& c) { SetColor(mainColorProperty_, c); }
    Color GetColor(const std::string& name) const;
    void SetColor(const std::string& name, const Color& c) { colors_[name] = c; }
    /// 0 for a property never set.
    float GetFloat(const std::string& name) const;
    void SetFloat(const std::string& name, float value) { floats_[name] = value; }
    bool HasProperty(const std::string& name) const;

    const std::shared_ptr<Texture2D>& mainTexture() const { return mainTexture_; }
    void SetMainTexture(std::shared_ptr<Texture2D> texture) { mainTexture_ = std::move(texture); }

    BlendMode Blend() const { return blend_; }
    void SetBlend(BlendMode mode) { blend_ = mode; }

    /// Outline width in pixels: the largest of the three outline properties (0: no outline).
    float OutlineWidth() const;

    /// The pattern over the main colour ("_Pattern"; None until set) and its colour
    /// ("_PatternColor").
    SurfacePattern Pattern() const;
    void SetPattern(SurfacePattern pattern, const Color& color);
    /// Strength of the lit highlight, 0 (matte) to 1 ("_Glossiness"; 0.5 until set).
    float Glossiness() const;
    void SetGlossiness(float gloss) { SetFloat("_Glossiness", gloss); }

    std::string materialName;  // for logs and tools

private:
    ShaderKind shader_;
    std::string mainColorProperty_;
    std::map<std::string, Color> colors_;
    std::map<std::string, float> floats_;
    std::shared_ptr<Texture2D> mainTexture_;
    BlendMode blend_ = BlendMode::Opaque;
};

}  // namespace engine
