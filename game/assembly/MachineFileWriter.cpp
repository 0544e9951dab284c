/*
 * Measures a machine of the scene into a definition and turns that definition into JSON text on
 * disk. Describe reads world positions into the machine root's frame, shifts them to the hull's
 * own origin and divides by the ball size; Text formats the result, and Save writes what Text
 * returns. Describe and BallRows both group balls by the rounded height, so the definition lists
 * them in the order the file shows them. The detail kinds decide which list a detail joins and
 * which field name it is written under.
 */
#include "game/assembly/MachineFileWriter.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>

#include "engine/core/Log.h"
#include "game/machine/PlaneComponent.h"

namespace Velkor {

namespace {

// Two decimals are far finer than a finger draws.
float Round(float v) { return std::round(v * 100.0f) / 100.0f; }

// Gives the shortest form that still reads as a decimal: 1.50 becomes "1.5" and 2.00 becomes
// "2.0". Stripping zeros stops at the point at the latest, and a bare point gets one zero back. A
// tiny negative such as -0.001 rounds to -0.0, which is written without its sign.
std::string Number(float v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", static_cast<double>(Round(v)));
    std::string s = text;
    while (s.back() == '0') s.pop_back();
    if (s.back() == '.') s += '0';
    return s == "-0.0" ? "0.0" : s;
}

std::string Point(glm::vec2 p) {
    std::string text = "[";
    text += Number(p.x);
    text += ", ";
    text += Number(p.y);
    text += "]";
    return text;
}

std::string List(const std::vector<glm::vec2>& points) {
    std::string text = "[";
    for (size_t i = 0; i < points.size(); ++i) {
        if (i) text += ", ";
        text += Point(points[i]);
    }
    return text + "]";
}

// The balls row by row, bottom first, left to right.
std::string BallRows(const std::vector<glm::vec2>& balls) {
    // The map keeps its keys ascending, which puts the bottom row first. Keying by the rounded
    // height brings balls at 1.001 and 1.004 into one row, keyed 1.0.
    std::map<float, std::vector<glm::vec2>> rows;
    for (glm::vec2 b : balls) rows[Round(b.y)].push_back(b);
    std::string text;
    for (auto& [y, row] : rows) {
        std::sort(row.begin(), row.end(), [](glm::vec2 a, glm::vec2 b) { return a.x < b.x; });
        std::string line;
        for (glm::vec2 b : row) {
            if (!line.empty()) line += ", ";
            line += Point(b);
        }
        if (!text.empty()) text += ",\n";
        text += "    ";
        text += line;
    }
    return text;
}

}  // namespace

EnemyMachineDefinition MachineFileWriter::Describe(const PlaneComponent& machine,
                                                   const std::string& name, float ballSize,
                                                   const DetailKinds& kinds) {
    const engine::Transform& root = machine.transform();
    std::vector<glm::vec2> balls;
    for (const auto& ball : machine.ballsComponents) {
        // Balls that are null or switched off count neither towards the hull's bounds nor in the
        // file.
        if (ball && ball->gameObject()->ActiveSelf())
            balls.push_back(glm::vec2(root.InverseTransformPoint(ball->transform().Position())));
    }
    // The middle of the hull becomes the machine's root; the bottom row stands at 0.
    glm::vec2 low(0.0f), high(0.0f);
    if (!balls.empty()) {
        // Starting from a real ball keeps the point (0, 0) out of the bounds when the hull lies
        // away from it. With no balls, both corners stay at zero and so does the origin.
        low = high = balls.front();
        for (glm::vec2 b : balls) low = glm::min(low, b), high = glm::max(high, b);
    }
    // With balls from (-2, 1) to (4, 5) the origin is (1, 1); at a ball size of 2, a ball at (4,
    // 5) is then stored as (1.5, 2).
    const glm::vec2 origin((low.x + high.x) * 0.5f, low.y);
    // Pilot and details go through the same shift and scale as the balls, so they keep their
    // places relative to the hull. Depth is dropped. ballSize must not be zero.
    const auto local = [&](const engine::Transform& t) {
        return (glm::vec2(root.InverseTransformPoint(t.Position())) - origin) / ballSize;
    };
    EnemyMachineDefinition def;
    // The name goes into the file as a JSON string: no quotes or backslashes in it.
    for (char c : name) {
        // Control characters go too. The cast matters where char is signed: bytes from 0x80 up, as
        // in UTF-8 letters, would otherwise compare as negative and be dropped.
        if (c != '"' && c != '\\' && static_cast<unsigned char>(c) >= 0x20) def.name += c;
    }
    for (glm::vec2 b : balls) def.balls.push_back((b - origin) / ballSize);
    // In the order the file lists them: row by row, bottom first, left to right.
    std::sort(def.balls.begin(), def.balls.end(), [](glm::vec2 a, glm::vec2 b) {
        // Heights are compared rounded because raw ones would let a tiny difference within a row
        // override the left-to-right order.
        return Round(a.y) != Round(b.y) ? Round(a.y) < Round(b.y) : a.x < b.x;
    });
    if (machine.characterComponent) def.pilot = local(machine.characterComponent->transform());
    for (const DetailKinds::KindRef& kind : kinds.All()) {
        EnemyMachineDefinition::Places places{kind->name, {}};
        for (DetailComponent* detail : machine.DetailsOfKind(kind->name)) {
            if (!detail) continue;
            // A mounted detail's anchor sits on its mounting point; a stand is placed by itself.
            const bool byAnchor = kind->mounted && detail->Anchor();
            places.points.push_back(local(byAnchor ? *detail->Anchor() : detail->transform()));
        }
        // A kind the machine has no detail of gets no entry, so its field is absent from the file
        // rather than empty.
        if (!places.points.empty())
            (kind->mounted ? def.mountingPoints : def.stands).push_back(std::move(places));
    }
    return def;
}

std::string MachineFileWriter::Text(const EnemyMachineDefinition& machine,
                                    const DetailKinds& kinds) {
    // The name is inserted without escaping, so it must already be free of quotes, backslashes and
    // control characters, as Describe leaves it.
    std::string text = "{\n  \"name\": \"" + machine.name + "\",\n";
    text += "  \"balls\": [\n" + BallRows(machine.balls) + "\n  ]";
    if (machine.pilot) text += ",\n  \"pilot\": " + Point(*machine.pilot);
    const auto fields = [&](const std::vector<EnemyMachineDefinition::Places>& all) {
        for (const auto& places : all) {
            // Each field brings its own leading comma, so skipping an unknown kind or an empty
            // list leaves no stray one behind.
            const DetailKinds::KindRef kind = kinds.Find(places.kind);
            if (kind && !places.points.empty())
                text += ",\n  \"" + kind->machineField + "\": " + List(places.points);
        }
    };
    fields(machine.stands);
    fields(machine.mountingPoints);
    return text + "\n}\n";
}

bool MachineFileWriter::Save(const EnemyMachineDefinition& machine,
                             const std::filesystem::path& file, const DetailKinds& kinds) {
    // Binary mode keeps the line ends as "\n" on every platform; an existing file is replaced.
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << Text(machine, kinds);
    // A failed open leaves the stream in a failed state that writing and flushing do not clear, so
    // this one test covers opening, writing and flushing.
    if (out.flush()) return true;
    engine::Log::ErrorF("The machine could not be written to {0}", file.string());
    return false;
}

}  // namespace Velkor
