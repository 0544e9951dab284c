#pragma once

#include <filesystem>
#include <optional>
#include <string>

/// A file the program is asked to write during or at the end of a run (a screenshot, a drawn
/// machine): checked at start, so that a run never plays its whole length only to fail at the
/// last step.
class OutputFile {
public:
    /// Why `file` cannot be written, in words, or nothing when it can: it must not be a folder,
    /// and its folder must exist and take a new file. Leaves nothing behind and changes nothing.
    static std::optional<std::string> Problem(const std::filesystem::path& file);
};
