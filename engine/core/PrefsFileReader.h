#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// What a stored preferences file holds: its text values, and what could not be read.
struct PrefsFileContents {
    std::map<std::string, std::string> values;
    /// Why nothing at all could be read (the text is not a JSON object), if so.
    std::optional<std::string> unreadable;
    /// Keys left out, in file order: their value is not text, or the key or the value is not
    /// valid UTF-8.
    std::vector<std::string> droppedKeys;
};

/// Reads the text of a stored preferences file (a JSON object of text values) without touching
/// the disk. One bad value never costs the others.
class PrefsFileReader {
public:
    static PrefsFileContents Read(std::string_view text);
};

}  // namespace engine
