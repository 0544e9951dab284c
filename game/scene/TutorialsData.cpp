/*
 * Reads the tutorials' document into one TutorialsData, a section at a time: drawing, assembly,
 * restart and flight. Load and Parse only obtain the JSON and share FromDocument for the rest.
 * Small helpers hold the limits that several sections have in common, so a bad value is reported
 * at loading, with its field's name, before a tutorial uses it.
 */
#include "game/scene/TutorialsData.h"

#include "game/framework/AssetLoader.h"
#include "game/framework/AssetReader.h"
#include "game/framework/AssetValues.h"

namespace Velkor {

namespace {

constexpr float kMostSeconds = 30.0f;
constexpr float kMostDistance = 100.0f;  // far beyond the drawing surface
constexpr size_t kMostCurves = 8;
// Sixteen cubic segments: one starting anchor plus three points for each, 49 in all.
constexpr size_t kMostControlPoints = 3 * 16 + 1;
constexpr size_t kMostHintLength = 60;  // one line of a bubble at phone size

// The range starts at zero, so a step can be set to take no time.
float Seconds(const AssetReader& reader, std::string_view name) {
    return AssetValues::Number(reader, name, 0.0f, kMostSeconds);
}

// Each section keeps its text under the same field name, so the caller chooses the hint by passing
// that section's reader.
std::string Hint(const AssetReader& reader) {
    std::string text = reader.String("hint");
    // The size is counted in bytes, so in UTF-8 a letter outside ASCII uses up two or more of the
    // 60.
    if (text.empty() || text.size() > kMostHintLength)
        reader.Fail("hint", "must be 1 to " + std::to_string(kMostHintLength) + " characters");
    return text;
}

std::vector<TutorialsData::Curve> Curves(const AssetReader& drawing) {
    const std::vector<AssetReader> items = drawing.Items("curves");
    if (items.empty() || items.size() > kMostCurves)
        drawing.Fail("curves", "must hold 1 to " + std::to_string(kMostCurves) + " curves");
    std::vector<TutorialsData::Curve> curves;
    for (const AssetReader& item : items) {
        TutorialsData::Curve points =
            AssetValues::Vector2List(item, "points", kMostDistance, kMostControlPoints);
        // Neighbouring segments share an anchor, so 4 points make one segment and 7 make two,
        // while 6 fail because 6 % 3 is 0. A single point would pass the remainder test, hence the
        // separate minimum of 4.
        if (points.size() < 4 || points.size() % 3 != 1)
            item.Fail("points", "must be anchor, handle, handle, anchor, ... (3n + 1 points)");
        curves.push_back(std::move(points));
    }
    return curves;
}

void ReadDrawing(const AssetReader& reader, TutorialsData& data) {
    DrawingTutorialTimings& t = data.drawing;
    t.demonstrationLevels = AssetValues::Integer(reader, "demonstrationLevels", 0, 1000);
    // Speed and drawing time go through Positive, unlike the waits, which may be zero.
    t.movingSpeed = AssetValues::Positive(reader, "movingSpeed", kMostDistance);
    t.timeToShowPointer = Seconds(reader, "timeToShowPointer");
    t.timeToStartMoving = Seconds(reader, "timeToStartMoving");
    t.countPointsToDrawTrajectory =
        AssetValues::Integer(reader, "countPointsToDrawTrajectory", 1, 500);
    t.drawLineTime = AssetValues::Positive(reader, "drawLineTime", kMostSeconds);
    data.drawingHint = Hint(reader);
    // Depth, width and colour sit in a nested object and apply to all the curves alike; the
    // curves' own points are flat and take their depth from "z".
    const AssetReader line = reader.Child("line");
    data.curvesZ = AssetValues::Number(line, "z", -5.0f, 5.0f);
    data.lineWidth = AssetValues::Positive(line, "width", 2.0f);
    data.lineColor = AssetValues::HexColor(line, "color");
    data.curves = Curves(reader);
}

void ReadAssembly(const AssetReader& reader, TutorialsData& data) {
    AddingDetailsTutorialTimings& t = data.assembly;
    t.timeToShowPointer = Seconds(reader, "timeToShowPointer");
    t.timeToMoveToItem = Seconds(reader, "timeToMoveToItem");
    t.timeToStandOnItem = Seconds(reader, "timeToStandOnItem");
    t.timeToMoveToBall = Seconds(reader, "timeToMoveToBall");
    t.timeToStandOnBall = Seconds(reader, "timeToStandOnBall");
    t.timeToMakeInvisiblePointer = Seconds(reader, "timeToMakeInvisiblePointer");
    t.timeToRestart = Seconds(reader, "timeToRestart");
    data.assemblyHint = Hint(reader);
}

// Several fields share their names with the assembly section, but they are read from this
// section's reader, so the two tutorials are timed independently.
void ReadRestart(const AssetReader& reader, TutorialsData& data) {
    RestartGameTutorialTimings& t = data.restart;
    t.waitAfterInkOut = Seconds(reader, "waitAfterInkOut");
    t.timeToShowPointer = Seconds(reader, "timeToShowPointer");
    t.timeToMoveToItem = Seconds(reader, "timeToMoveToItem");
    t.timeToStandOnCross = Seconds(reader, "timeToStandOnCross");
    t.timeToMakeInvisiblePointer = Seconds(reader, "timeToMakeInvisiblePointer");
    t.timeToRestart = Seconds(reader, "timeToRestart");
    data.restartHint = Hint(reader);
}

// Each section fills its own members of data, so the order of the reads decides only which error
// is met first.
TutorialsData FromDocument(const nlohmann::json& json) {
    const AssetReader reader(json, TutorialsData::kFile);
    TutorialsData data;
    ReadDrawing(reader.Child("drawing"), data);
    ReadAssembly(reader.Child("assembly"), data);
    ReadRestart(reader.Child("restart"), data);
    data.flightHint = Hint(reader.Child("flight"));
    // Must follow all the sections, or fields not yet read could not be told from misspelt ones.
    reader.RejectUnknownFields();
    return data;
}

}  // namespace

TutorialsData TutorialsData::Load(const std::filesystem::path& assetsFolder) {
    return FromDocument(AssetLoader::ReadJson(assetsFolder / kFile).ValueOrThrow());
}

// The file's name is passed along although no file is opened, so errors name the same source as
// with Load.
TutorialsData TutorialsData::Parse(std::string_view text) {
    return FromDocument(AssetLoader::ParseJson(text, kFile).ValueOrThrow());
}

}  // namespace Velkor
