#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace engine {

/// Reads a whole file of outside data (a replay, an asset, the stored preferences) with a size
/// limit, so that a wrong path (a folder, a device such as /dev/zero, a huge file) ends in a
/// reason in words instead of a library's message or a process that grows without end.
class FileReader {
public:
    struct Result {
        std::optional<std::string> text;  // the file's bytes; empty when it could not be read
        std::string problem;              // why not, in words ("is a folder"); empty on success
    };

    /// The bytes of `file`, at most `maxBytes` of them: a file that is missing, a folder, longer
    /// than `maxBytes` or unreadable gives the problem instead. Pipes and devices are read too,
    /// up to the limit.
    [[nodiscard]] static Result Read(const std::filesystem::path& file, std::size_t maxBytes);
    /// "1 MiB", "16 KiB", "300 bytes": a limit as messages give it.
    static std::string SizeText(std::size_t bytes);
};

}  // namespace engine
