/*
 * Sends each message to the console and to the registered sinks, and lets a capture object collect
 * lines by being a sink for its lifetime. A single mutex-guarded state holds the sinks, the id
 * counter and the console flag. Writing copies what it needs under the lock and does the output
 * after releasing it.
 */
#include "engine/core/Log.h"

#include <algorithm>
#include <cstdio>
#include <mutex>

namespace engine {

namespace {
struct LogState {
    std::mutex mutex;
    std::vector<std::pair<int, Log::Sink>> sinks;
    int nextId = 1;
    bool console = true;
};
LogState& State() {
    // Built on first use, so logging also works from the static initialisers of other source
    // files.
    static LogState state;
    return state;
}
}  // namespace

void Log::Info(const std::string& message) { Write(LogLevel::Info, message); }
void Log::Warning(const std::string& message) { Write(LogLevel::Warning, message); }
void Log::Error(const std::string& message) { Write(LogLevel::Error, message); }

void Log::Write(LogLevel level, const std::string& message) {
    std::vector<Sink> sinks;
    bool console;
    {
        std::lock_guard lock(State().mutex);
        // The sinks are copied because the mutex is not recursive: a sink may itself log, or add
        // and remove sinks, without deadlocking. A sink removed meanwhile still gets this line.
        for (auto& [id, sink] : State().sinks) sinks.push_back(sink);
        console = State().console;
    }
    if (console) {
        // Warnings go to stderr as well, not just errors.
        FILE* out = level == LogLevel::Info ? stdout : stderr;
        const char* prefix = level == LogLevel::Info      ? ""
                             : level == LogLevel::Warning ? "warning: "
                                                          : "error: ";
        std::fprintf(out, "%s%s\n", prefix, message.c_str());
        std::fflush(out);
    }
    for (auto& sink : sinks) sink(level, message);
}

int Log::AddSink(Sink sink) {
    std::lock_guard lock(State().mutex);
    const int id = State().nextId++;
    State().sinks.emplace_back(id, std::move(sink));
    return id;
}

void Log::RemoveSink(int id) {
    std::lock_guard lock(State().mutex);
    std::erase_if(State().sinks, [id](const auto& s) { return s.first == id; });
}

void Log::SetConsoleEnabled(bool enabled) {
    std::lock_guard lock(State().mutex);
    State().console = enabled;
}

bool Log::ConsoleEnabled() {
    std::lock_guard lock(State().mutex);
    return State().console;
}

// The console flag is read before it is muted, so the destructor can put it back. Nested captures
// must therefore end in reverse order. The sink keeps this object's address, which rules out
// copying it.
LogCapture::LogCapture(bool quiet) : previousConsole_(Log::ConsoleEnabled()) {
    sinkId_ = Log::AddSink([this](LogLevel level, const std::string& text) {
        lines_.push_back({level, text});
    });
    if (quiet) Log::SetConsoleEnabled(false);
}

LogCapture::~LogCapture() {
    Log::RemoveSink(sinkId_);
    Log::SetConsoleEnabled(previousConsole_);
}

std::vector<std::string> LogCapture::Texts(LogLevel level) const {
    std::vector<std::string> out;
    for (const Line& l : lines_) {
        if (l.level == level) out.push_back(l.text);
    }
    return out;
}

// Matches a substring within a single line, case-sensitively.
bool LogCapture::Contains(LogLevel level, std::string_view text) const {
    return std::any_of(lines_.begin(), lines_.end(), [&](const Line& l) {
        return l.level == level && l.text.find(text) != std::string::npos;
    });
}

int LogCapture::Count(LogLevel level) const {
    return static_cast<int>(std::count_if(lines_.begin(), lines_.end(),
                                          [&](const Line& l) { return l.level == level; }));
}

}  // namespace engine
