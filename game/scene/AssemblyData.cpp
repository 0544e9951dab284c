#include "game/scene/AssemblyData.h"

#include "game/framework/AssetLoader.h"
#include "game/framework/AssetReader.h"
#include "game/framework/AssetValues.h"

namespace Velkor {

namespace {

AssemblyData::Ball ReadBall(const AssetReader& reader) {
    AssemblyData::Ball ball;
    ball.size = AssetValues::Positive(reader, "size");
    ball.mass = AssetValues::Positive(reader, "mass");
    ball.color = AssetValues::HexColor(reader, "color");
    ball.attackedColor = AssetValues::HexColor(reader, "attackedColor");
    ball.layer = AssetValues::Layer(reader, "layer");
    return ball;
}

std::vector<glm::vec2> ZoneSizes(const AssetReader& reader, size_t checkPoints) {
    std::vector<glm::vec2> sizes = AssetValues::Vector2List(reader, "zoneSizes");
    if (sizes.size() != checkPoints) {
        reader.Fail("zoneSizes", "has " + std::to_string(sizes.size()) + " entries for " +
                                     std::to_string(checkPoints) + " check points");
    }
    for (size_t i = 0; i < sizes.size(); ++i) {
        if (sizes[i].x < 0.0f || sizes[i].y < 0.0f) {
            reader.Fail("zoneSizes[" + std::to_string(i) + "]", "must not be negative");
        }
    }
    return sizes;
}

std::vector<int> Levels(const AssetReader& reader) {
    std::vector<int> levels;
    if (!reader.Has("levels")) return levels;
    const nlohmann::json& list = reader.Node().at("levels");
    for (size_t i = 0; list.is_array() && i < list.size(); ++i) {
        if (!list[i].is_number_integer() || list[i].get<int>() < 1) {
            reader.Fail("levels[" + std::to_string(i) + "]", "expected a level number from 1");
        }
        levels.push_back(list[i].get<int>());
    }
    if (!list.is_array()) reader.Fail("levels", "expected a list of level numbers");
    return levels;
}

AssemblyData::SceneObject ReadSceneObject(const AssetReader& reader) {
    using Kind = AssemblyData::ObjectKind;
    AssemblyData::SceneObject object;
    object.name = reader.String("name");
    object.kind = reader.Enum<Kind>("kind", {{"pilot", Kind::Pilot},
                                             {"foot", Kind::Foot},
                                             {"topPropeller", Kind::TopPropeller},
                                             {"backPropeller", Kind::BackPropeller}});
    object.position = AssetValues::Vector2(reader, "position");
    object.checkPoints = AssetValues::Vector2List(reader, "checkPoints");
    object.zoneSizes = ZoneSizes(reader, object.checkPoints.size());
    object.levels = Levels(reader);
    return object;
}

void ReadHull(const AssetReader& reader, AssemblyData& data) {
    data.ball = ReadBall(reader.Child("ball"));
    data.poolSize = reader.Int("poolSize");
    if (data.poolSize < 1) reader.Fail("poolSize", "must be at least 1");
    data.weldReach = reader.Float("weldReach");
    if (data.weldReach < 0.0f) reader.Fail("weldReach", "must not be negative");
    data.strokeSpacing = AssetValues::Positive(reader, "strokeSpacing");
    reader.RejectUnknownFields();
}

void ReadSceneObjects(const AssetReader& reader, AssemblyData& data) {
    int pilots = 0;
    for (const AssetReader& item : reader.Items("sceneObjects")) {
        data.sceneObjects.push_back(ReadSceneObject(item));
        pilots += data.sceneObjects.back().kind == AssemblyData::ObjectKind::Pilot;
    }
    if (pilots != 1) reader.Fail("sceneObjects", "needs exactly one pilot");
    reader.RejectUnknownFields();
}

AssemblyData FromDocuments(const nlohmann::json& hull, const nlohmann::json& objects) {
    AssemblyData data;
    ReadHull(AssetReader(hull, AssemblyData::kHullFile), data);
    ReadSceneObjects(AssetReader(objects, AssemblyData::kSceneObjectsFile), data);
    return data;
}

}  // namespace

AssemblyData AssemblyData::Load(const std::filesystem::path& assetsFolder) {
    return FromDocuments(AssetLoader::ReadJson(assetsFolder / kHullFile).ValueOrThrow(),
                         AssetLoader::ReadJson(assetsFolder / kSceneObjectsFile).ValueOrThrow());
}

AssemblyData AssemblyData::Parse(const std::string& hullText, const std::string& sceneObjectsText) {
    return FromDocuments(
        AssetLoader::ParseJson(hullText, kHullFile).ValueOrThrow(),
        AssetLoader::ParseJson(sceneObjectsText, kSceneObjectsFile).ValueOrThrow());
}

}  // namespace Velkor
