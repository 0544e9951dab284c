/*
 * Reads the hull and scene object documents into one AssemblyData, checking values as it goes.
 * Load takes the documents from files and Parse from text; both meet in FromDocuments, so the same
 * rules hold for either source. The hull is read first, then the objects one by one, with rules on
 * the whole list checked last. Errors are reported through the reader, which knows the file and
 * field.
 */
#include "game/scene/AssemblyData.h"

#include <cstdint>

#include "game/framework/AssetLoader.h"
#include "game/framework/AssetReader.h"
#include "game/framework/AssetValues.h"
#include "game/scene/DetailKindsTable.h"

namespace Velkor {

namespace {

// Ranges of sane values, far beyond what a level needs: the drawing surface is about 10 by 8
// world units and a hull has a few dozen balls.
constexpr float kMostBallSize = 5.0f;
constexpr float kMostBallMass = 1000.0f;
constexpr int kMostPoolSize = 1000;
constexpr float kMostWeldReach = 1.0f;
constexpr float kMostStrokeSpacing = 5.0f;
constexpr float kMostDistance = 100.0f;  // of a scene object, check point or zone
// Limits the zoneSizes list as well as checkPoints, as the two must pair up.
constexpr size_t kMostCheckPoints = 16;
constexpr size_t kMostSceneObjects = 32;

AssemblyData::Ball ReadBall(const AssetReader& reader) {
    AssemblyData::Ball ball;
    ball.size = AssetValues::Positive(reader, "size", kMostBallSize);
    ball.mass = AssetValues::Positive(reader, "mass", kMostBallMass);
    ball.color = AssetValues::HexColor(reader, "color");
    ball.attackedColor = AssetValues::HexColor(reader, "attackedColor");
    // This is the layer's index, not a mask; AssemblyBuilder makes the mask by shifting 1 by it.
    ball.layer = AssetValues::Layer(reader, "layer");
    return ball;
}

// Ensures one zone for each check point, because AssemblyBuilder walks both lists with a single
// index. Three check points with two zones fail; two empty lists pass.
std::vector<glm::vec2> ZoneSizes(const AssetReader& reader, size_t checkPoints) {
    std::vector<glm::vec2> sizes =
        AssetValues::Vector2List(reader, "zoneSizes", kMostDistance, kMostCheckPoints);
    if (sizes.size() != checkPoints) {
        reader.Fail("zoneSizes", "has " + std::to_string(sizes.size()) + " entries for " +
                                     std::to_string(checkPoints) + " check points");
    }
    for (size_t i = 0; i < sizes.size(); ++i) {
        // These are half-sizes, so a negative one has no meaning; zero is accepted.
        if (sizes[i].x < 0.0f || sizes[i].y < 0.0f) {
            reader.Fail("zoneSizes[" + std::to_string(i) + "]", "must not be negative");
        }
    }
    return sizes;
}

AssemblyData::SceneObject ReadSceneObject(const AssetReader& reader) {
    using Kind = AssemblyData::ObjectKind;
    AssemblyData::SceneObject object;
    object.name = reader.String("name");
    const std::string kind = reader.String("kind");
    // The two fixed kinds are tested before the table of detail kinds, so they win over a detail
    // kind of the same name. For them detailKind stays empty.
    if (kind == "pilot" || kind == "foot") {
        object.kind = kind == "pilot" ? Kind::Pilot : Kind::Foot;
    } else if (DetailKindsTable::Standard().Find(kind)) {
        object.kind = Kind::Detail;
        object.detailKind = kind;
    } else {
        reader.Fail("kind", "\"" + kind + "\" is not pilot, foot nor a kind of detail (" +
                                DetailKindsTable::Standard().Names() + ")");
    }
    object.position = AssetValues::Vector2(reader, "position", kMostDistance);
    object.checkPoints =
        AssetValues::Vector2List(reader, "checkPoints", kMostDistance, kMostCheckPoints);
    // Must follow the reading of checkPoints, whose count it is compared with.
    object.zoneSizes = ZoneSizes(reader, object.checkPoints.size());
    return object;
}

void ReadHull(const AssetReader& reader, AssemblyData& data) {
    data.ball = ReadBall(reader.Child("ball"));
    data.poolSize = AssetValues::Integer(reader, "poolSize", 1, kMostPoolSize);
    data.weldReach = AssetValues::Number(reader, "weldReach", 0.0f, kMostWeldReach);
    data.strokeSpacing = AssetValues::Positive(reader, "strokeSpacing", kMostStrokeSpacing);
    reader.RejectUnknownFields();
}

void ReadSceneObjects(const AssetReader& reader, AssemblyData& data) {
    int pilots = 0;
    for (const AssetReader& item : reader.Items("sceneObjects")) {
        data.sceneObjects.push_back(ReadSceneObject(item));
        // The comparison adds 1 for a pilot and 0 for anything else.
        pilots += data.sceneObjects.back().kind == AssemblyData::ObjectKind::Pilot;
    }
    // Counted over the whole list, so none and two are both refused. A faulty entry is reported
    // before this, while it is being read.
    if (pilots != 1) reader.Fail("sceneObjects", "needs exactly one pilot");
    // Exactly 32 entries still pass; 33 do not.
    if (data.sceneObjects.size() > kMostSceneObjects)
        reader.Fail("sceneObjects",
                    "has more than " + std::to_string(kMostSceneObjects) + " entries");
    reader.RejectUnknownFields();
}

AssemblyData FromDocuments(const nlohmann::json& hull, const nlohmann::json& objects) {
    AssemblyData data;
    ReadHull(AssetReader(hull, AssemblyData::kHullFile), data);
    ReadSceneObjects(AssetReader(objects, AssemblyData::kSceneObjectsFile), data);
    return data;
}

}  // namespace

// Both documents must be read and parsed before a field of either is checked. They are arguments
// of one call, so the order in which the two files are opened is not fixed.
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
