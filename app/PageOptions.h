#pragma once

#include <string>
#include <string_view>
#include <vector>

/// The options of the page's address (`?autoplay&levels=3&seed=4&ads=watch`) as command-line
/// arguments, for the options that make sense in a browser. Names outside that list, a value
/// given to a switch, a missing value and a broken %-escape are problems, reported and left out;
/// values are passed on only as the values of their option (the command line's parser checks
/// them), never as files or folders: the page's own fixed paths are the only ones it passes.
class PageOptions {
public:
    struct Result {
        std::vector<std::string> arguments;
        std::vector<std::string> problems;  // one line each, for the console
    };
    /// The replay the page was handed (by a test, or a file dropped on it) is written here.
    static constexpr const char* kReplayFile = "/tmp/page-replay.txt";

    /// `query` is the address's part after '?' (a leading '?' is allowed).
    [[nodiscard]] static Result ToArguments(std::string_view query);
};
