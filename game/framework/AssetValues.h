#pragma once

#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Color.h"
#include "game/framework/AssetReader.h"

// Values of data assets that JSON has no type for: vectors written as [x, y] or [x, y, z], and
// colours written as "#RRGGBB" or "#RRGGBBAA". A missing field gives the fallback; a field of
// another shape throws the AssetError naming the file and the field.
namespace Velkor::AssetValues {

glm::vec2 Vector2(const AssetReader& reader, std::string_view name, glm::vec2 fallback);
glm::vec3 Vector3(const AssetReader& reader, std::string_view name, glm::vec3 fallback);
engine::Color HexColor(const AssetReader& reader, std::string_view name, engine::Color fallback);
/// Required fields: a missing one is an error too.
glm::vec2 Vector2(const AssetReader& reader, std::string_view name);
glm::vec3 Vector3(const AssetReader& reader, std::string_view name);
engine::Color HexColor(const AssetReader& reader, std::string_view name);
/// A required number above 0.
float Positive(const AssetReader& reader, std::string_view name);
/// A required physics or render layer, 0 to 31.
int Layer(const AssetReader& reader, std::string_view name);
/// A required list of [x, y] pairs (possibly empty); a bad element names its index.
std::vector<glm::vec2> Vector2List(const AssetReader& reader, std::string_view name);

}  // namespace Velkor::AssetValues
