#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Format.h"

namespace engine {

enum class LogLevel { Info, Warning, Error };

/// The engine log. Messages are written exactly as given; sinks receive every line in order.
class Log {
public:
    using Sink = std::function<void(LogLevel, const std::string&)>;

    static void Info(const std::string& message);
    static void Warning(const std::string& message);
    static void Error(const std::string& message);
    static void Write(LogLevel level, const std::string& message);

    /// `{0}`-style message: Log::InfoF("Spawned {0} balls", n).
    template <class... Args>
    static void InfoF(std::string_view pattern, const Args&... args) {
        Info(Format(pattern, args...));
    }
    template <class... Args>
    static void WarningF(std::string_view pattern, const Args&... args) {
        Warning(Format(pattern, args...));
    }
    template <class... Args>
    static void ErrorF(std::string_view pattern, const Args&... args) {
        Error(Format(pattern, args...));
    }

    /// Adds a sink; returns its id for RemoveSink.
    static int AddSink(Sink sink);
    static void RemoveSink(int id);
    /// Whether lines also go to the console (stdout, errors to stderr). On by default.
    static void SetConsoleEnabled(bool enabled);
    static bool ConsoleEnabled();
};

/// Collects log lines while alive (tests assert on them). With `quiet`, the console is muted.
class LogCapture {
public:
    struct Line {
        LogLevel level;
        std::string text;
    };
    explicit LogCapture(bool quiet = true);
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<Line>& Lines() const { return lines_; }
    std::vector<std::string> Texts(LogLevel level) const;
    bool Contains(LogLevel level, std::string_view text) const;
    int Count(LogLevel level) const;
    void Clear() { lines_.clear(); }

private:
    std::vector<Line> lines_;
    int sinkId_;
    bool previousConsole_;
};

}  // namespace engine
