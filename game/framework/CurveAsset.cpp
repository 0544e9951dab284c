/*
 * Turns a JSON curve object into an engine curve and checks it on the way. The overload taking a
 * name steps into that child and hands it to the other one, which reads the keys in file order and
 * then the two wrap modes. Too few keys, too many or a wrong order are reported through the reader
 * of the curve or key at fault.
 */
#include "game/framework/CurveAsset.h"

#include <string>
#include <vector>

#include "game/framework/AssetValues.h"

namespace Velkor {

namespace {

// Far beyond any time, value or slope a designer keys, small enough for the float arithmetic of
// a Hermite segment; a curve of a few keys is all the game keys.
constexpr float kMostNumber = 1.0e4f;
// The message in CurveAsset::Read spells this number out, so change both together.
constexpr size_t kMostKeys = 64;

engine::CurveWrap ReadWrap(const AssetReader& reader, std::string_view name) {
    if (!reader.Has(name)) return engine::CurveWrap::Clamp;
    return reader.Enum<engine::CurveWrap>(name, {{"clamp", engine::CurveWrap::Clamp},
                                                 {"linear", engine::CurveWrap::Linear},
                                                 {"loop", engine::CurveWrap::Loop},
                                                 {"pingPong", engine::CurveWrap::PingPong}});
}

engine::CurveKey ReadKey(const AssetReader& reader) {
    engine::CurveKey key;
    // Time and value are read without a default, unlike the tangents, where a missing field gives
    // 0, a flat slope.
    key.time = AssetValues::Number(reader, "time", -kMostNumber, kMostNumber);
    key.value = AssetValues::Number(reader, "value", -kMostNumber, kMostNumber);
    key.inTangent = reader.Float("inTangent", 0.0f, -kMostNumber, kMostNumber);
    key.outTangent = reader.Float("outTangent", 0.0f, -kMostNumber, kMostNumber);
    return key;
}

}  // namespace

engine::AnimationCurve CurveAsset::Read(const AssetReader& reader, std::string_view name) {
    return Read(reader.Child(name));
}

engine::AnimationCurve CurveAsset::Read(const AssetReader& curve) {
    const std::vector<AssetReader> items = curve.Items("keys");
    if (items.empty()) curve.Fail("keys", "a curve needs at least one key");
    if (items.size() > kMostKeys) curve.Fail("keys", "at most 64 keys");
    std::vector<engine::CurveKey> keys;
    for (const AssetReader& item : items) {
        keys.push_back(ReadKey(item));
        // Equal times fail as well: with times 0, 1, 1 the third key is rejected. The size test
        // spares the first key, which has none before it.
        if (keys.size() > 1 && keys.back().time <= keys[keys.size() - 2].time)
            item.Fail("time", "must be later than the time of the key before");
    }
    return engine::AnimationCurve(std::move(keys), ReadWrap(curve, "preWrap"),
                                  ReadWrap(curve, "postWrap"));
}

}  // namespace Velkor
