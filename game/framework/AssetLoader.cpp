#include "game/framework/AssetLoader.h"

#include <utility>
#include <vector>

#include "engine/core/FileReader.h"

namespace Velkor {

AssetResult<std::string> AssetLoader::ReadText(const std::filesystem::path& file,
                                               const std::string& fileName) {
    engine::FileReader::Result read = engine::FileReader::Read(file, kMostBytes);
    if (!read.text) return AssetError(fileName, {}, read.problem);
    return std::move(*read.text);
}

AssetResult<nlohmann::json> AssetLoader::ReadJson(const std::filesystem::path& file) {
    AssetResult<std::string> text = ReadText(file, file.generic_string());
    if (!text) return text.Error();
    return ParseJson(text.Value(), file.generic_string());
}

namespace {

// Follows the parser through the document, so that an error inside a value (a number too
// large for a double) can name the field being read ("layers[2].endSize").
class FieldPathTracker {
public:
    bool operator()(int, nlohmann::json::parse_event_t event, const nlohmann::json& parsed) {
        using Event = nlohmann::json::parse_event_t;
        switch (event) {
            case Event::object_start: levels_.push_back({false, {}, 0}); break;
            case Event::array_start: levels_.push_back({true, {}, 0}); break;
            case Event::key: levels_.back().key = parsed.get<std::string>(); break;
            case Event::object_end:
            case Event::array_end:
                levels_.pop_back();
                NextElement();
                break;
            case Event::value: NextElement(); break;
        }
        return true;
    }

    std::string Path() const {
        std::string path;
        for (const Level& level : levels_) {
            // Appended piece by piece: GCC 12 warns falsely on "[" + std::to_string(i) here.
            if (level.array) {
                path.append("[").append(std::to_string(level.index)).append("]");
            } else if (!level.key.empty()) {
                path.append(path.empty() ? "" : ".").append(level.key);
            }
        }
        return path;
    }

private:
    struct Level {
        bool array;
        std::string key;    // of an object: the field being read
        std::size_t index;  // of an array: the element being read
    };
    void NextElement() {
        if (!levels_.empty() && levels_.back().array) ++levels_.back().index;
    }
    std::vector<Level> levels_;
};

}  // namespace

AssetResult<nlohmann::json> AssetLoader::ParseJson(std::string_view text,
                                                   const std::string& fileName) {
    FieldPathTracker tracker;
    try {
        return nlohmann::json::parse(
            text, [&tracker](int depth, nlohmann::json::parse_event_t event,
                             nlohmann::json& parsed) { return tracker(depth, event, parsed); });
    } catch (const nlohmann::json::parse_error& error) {
        return AssetError(fileName, {}, std::string("is not valid JSON: ") + error.what());
    } catch (const nlohmann::json::exception& error) {
        // Well-formed text with a value the library cannot hold, such as 2e999.
        return AssetError(fileName, tracker.Path(), std::string("cannot be read: ") + error.what());
    }
}

}  // namespace Velkor
