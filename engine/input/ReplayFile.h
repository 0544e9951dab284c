#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/input/InputRecording.h"

namespace engine {

/// The text form of an InputRecording: one line per item, words apart by spaces, texts quoted
/// with C escapes (\" \\ \n \t \r \xHH), '#' starts a comment line. In this order:
///
///     replay 1                      the format (this reader reads 1 only)
///     version "0.1.0"               of the program that recorded it
///     seed 9
///     screen 540 960                the game's frame, pixels
///     start 1766563695              calendar start, seconds since 1970 UTC
///     option "ads" "watch"          any number, each name once
///     prefs "saveKey" "{...}"       the stored preferences at the start, each key once
///     12 down 0 270 480 finger      frame, down|move|up|cancel|hover|leave, finger id,
///     13 move 0 271.5 480 finger    x, y (pixels from the bottom-left), finger|mouse;
///     40 resize 600 1000            frame, then the game's frame's new width and height (the
///                                   window was resized), taken before that frame's events;
///     ...                           frames from 1, never going back
///     end 3600 hash 0123456789abcdef   frames the run lasted, the state hash at its end
///
/// A file without its end line was cut short (or its run never finished) and is refused.
class ReplayFile {
public:
    static constexpr int kFormat = 1;
    /// The longest file Read takes: over a day of steady dragging (some 2 KB a second).
    static constexpr std::size_t kMostBytes = 256u * 1024u * 1024u;

    /// The lines up to the first event.
    static std::string Header(const InputRecording& recording);
    static std::string EventLine(const RecordedEvent& event);
    static std::string ResizeLine(const RecordedResize& resize);
    static std::string EndLine(std::uint64_t endFrame, std::optional<std::uint64_t> hash);
    /// The whole text.
    static std::string Write(const InputRecording& recording);

    struct Result {
        std::optional<InputRecording> recording;
        std::string error;  // set when there is no recording: what is wrong, and on which line
    };
    /// Reads `text`; never throws, whatever it holds.
    [[nodiscard]] static Result Parse(std::string_view text);
    /// Reads the file (at most kMostBytes); errors name it.
    [[nodiscard]] static Result Read(const std::filesystem::path& file);

    /// The hash as the file writes it: 16 hex digits.
    static std::string HashText(std::uint64_t hash);
};

}  // namespace engine
