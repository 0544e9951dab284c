#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace Orvane::Internal::Analytics {

/// Where analytics events go instead of a remote service: one line per event, appended to a file
/// in the player's data folder, so that what would have been sent can be read and tested.
/// Without a folder (a demo, a test) the lines are only kept in memory.
class LocalAnalyticsSink {
public:
    static constexpr const char* kFileName = "analytics.jsonl";

    /// Appends from now on to `dataFolder`/kFileName (empty: memory only).
    void Open(const std::filesystem::path& dataFolder);
    /// Appends `line` (one JSON object, no line break in it) and keeps it in Lines().
    void Append(const std::string& line);
    /// Every line appended since the sink was made.
    const std::vector<std::string>& Lines() const { return lines_; }
    /// The file the lines go to; empty when kept in memory.
    const std::filesystem::path& File() const { return file_; }

private:
    std::filesystem::path file_;
    std::vector<std::string> lines_;
    bool reportedFailure_ = false;  // a file that cannot be written is reported once
};

}  // namespace Orvane::Internal::Analytics
