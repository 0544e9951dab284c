#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Color.h"
#include "game/framework/AssetReader.h"

// Values of data assets that JSON has no type for: vectors written as [x, y] or [x, y, z], and
// colours written as "#RRGGBB" or "#RRGGBBAA". A missing field gives the fallback; a field of
// another shape, or a component outside [-limit, limit], throws the AssetError naming the file
// and the field.
namespace Velkor::AssetValues {

/// Bound of a vector's components unless a caller gives a tighter one: far beyond any place or
/// size of the game, small enough for a float.
inline constexpr float kMaxComponent = 1.0e6f;

glm::vec2 Vector2(const AssetReader& reader, std::string_view name, glm::vec2 fallback,
                  float limit = kMaxComponent);
glm::vec3 Vector3(const AssetReader& reader, std::string_view name, glm::vec3 fallback,
                  float limit = kMaxComponent);
engine::Color HexColor(const AssetReader& reader, std::string_view name, engine::Color fallback);
/// Required fields: a missing one is an error too.
glm::vec2 Vector2(const AssetReader& reader, std::string_view name, float limit = kMaxComponent);
glm::vec3 Vector3(const AssetReader& reader, std::string_view name, float limit = kMaxComponent);
engine::Color HexColor(const AssetReader& reader, std::string_view name);
/// A required number within [min, max].
float Number(const AssetReader& reader, std::string_view name, float min, float max);
/// A required integer within [min, max].
int Integer(const AssetReader& reader, std::string_view name, int min, int max);
/// A number above 0 and at most `max`; `fallback` when missing, or required without one.
float Positive(const AssetReader& reader, std::string_view name, float fallback, float max);
float Positive(const AssetReader& reader, std::string_view name, float max);
/// A required size: every side above 0 and at most `limit`.
glm::vec2 PositiveVector2(const AssetReader& reader, std::string_view name, float limit);
glm::vec3 PositiveVector3(const AssetReader& reader, std::string_view name, float limit);
/// Longest name a designer gives a thing (a machine, a catalogue) in bytes of UTF-8.
inline constexpr size_t kMostNameBytes = 64;
/// A required name that people read or that tells entries apart: some text other than spaces,
/// at most kMostNameBytes long.
std::string Name(const AssetReader& reader, std::string_view name);
/// A required physics or render layer, 0 to 31.
int Layer(const AssetReader& reader, std::string_view name);
/// A required list of at most `most` [x, y] pairs (possibly empty), components within
/// [-limit, limit]; a bad element names its index.
std::vector<glm::vec2> Vector2List(const AssetReader& reader, std::string_view name, float limit,
                                   size_t most);

}  // namespace Velkor::AssetValues
