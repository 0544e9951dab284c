#include "game/ads/LocalAnalyticsSink.h"

#include <fstream>

#include "engine/core/Log.h"

namespace Orvane::Internal::Analytics {

void LocalAnalyticsSink::Open(const std::filesystem::path& dataFolder) {
    file_ = dataFolder.empty() ? std::filesystem::path() : dataFolder / kFileName;
}

void LocalAnalyticsSink::Append(const std::string& line) {
    lines_.push_back(line);
    if (file_.empty()) return;
    // Opened per line: the file stays whole after a kill between two events.
    std::ofstream out(file_, std::ios::app | std::ios::binary);
    out << line << '\n';
    out.flush();
    if (!out && !reportedFailure_) {
        reportedFailure_ = true;
        engine::Log::WarningF("Analytics: cannot append to {0}", file_.string());
    }
}

}  // namespace Orvane::Internal::Analytics
