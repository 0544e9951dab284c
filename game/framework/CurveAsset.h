#pragma once

#include <string_view>

#include "engine/anim/AnimationCurve.h"
#include "game/framework/AssetReader.h"

namespace Velkor {

/// A keyed curve of a data asset, written as
/// `{"keys": [{"time": 0, "value": 0, "inTangent": 0, "outTangent": 1}, ...],
///   "preWrap": "clamp", "postWrap": "loop"}`: tangents default to 0, the ends to "clamp" (the
/// other ends are "linear", "loop" and "pingPong"). Keys come in rising time order; a curve needs
/// at least one key. A bad curve throws the AssetError naming the file and the field.
class CurveAsset {
public:
    /// The required curve in field `name` of `reader`.
    static engine::AnimationCurve Read(const AssetReader& reader, std::string_view name);
    /// A curve given as the element `curve` of an array (its reader names the element).
    static engine::AnimationCurve Read(const AssetReader& curve);
};

}  // namespace Velkor
