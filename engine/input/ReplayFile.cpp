/*
 * Converts an InputRecording to line-based text and back. Writing joins a header, event and resize
 * lines in frame order and an end line, each made by its own function so that lines can also be
 * produced singly. Reading goes through one Reader per text: a line is cut into words, its first
 * word picks a handler, and the handler checks the values before storing them. The Reader's flags
 * and last frame numbers enforce the order: format line first, header complete before events,
 * frames never falling, nothing but blank or comment lines after the end. The caller gets either a
 * whole recording or the first error.
 */
#include "engine/input/ReplayFile.h"

#include <array>
#include <charconv>
#include <cmath>
#include <sstream>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/core/FileReader.h"
#include "engine/core/FloatText.h"
#include "engine/core/Time.h"

namespace engine {

namespace {

using Kind = PointerEvent::Kind;

// Serves both directions: KindName looks up the word to write and Reader::Event the kind to store.
// A new Kind needs a row here and a larger array size, or it is written as "move".
constexpr std::array<std::pair<Kind, std::string_view>, 6> kKinds{{{Kind::Down, "down"},
                                                                   {Kind::Move, "move"},
                                                                   {Kind::Up, "up"},
                                                                   {Kind::Cancel, "cancel"},
                                                                   {Kind::Hover, "hover"},
                                                                   {Kind::Leave, "leave"}}};

// Bounds that keep a hand-edited file from asking for absurd runs.
constexpr std::uint64_t kMostFrames = 100000000;
// Inclusive, as are the coordinate and screen bounds below.
constexpr int kMostFinger = 1000000;
// Limits the magnitude, so negative positions pass: a drag may go on left of or below the frame.
constexpr float kMostCoordinate = 1.0e6f;
// The smallest size is for the screen line alone; the largest also limits resizes.
constexpr long long kSmallestScreen = 64, kLargestScreen = 16384;
// A window may be dragged smaller than any screen a run starts on.
constexpr long long kSmallestResize = 1;

std::string_view KindName(Kind kind) {
    for (const auto& [k, name] : kKinds)
        if (k == kind) return name;
    return "move";
}

// The result holds no raw newline or zero byte, so any text stays on one line and gets past the
// checks in Reader::Line. Bytes from 0x80 up are copied as they are, which keeps UTF-8 readable in
// the file.
std::string Quote(std::string_view text) {
    std::string out = "\"";
    for (const char c : text) {
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\t': out += "\\t"; break;
            case '\r': out += "\\r"; break;
            default:
                // Where char is signed, bytes from 0x80 up are negative; without the cast they
                // would count as control characters.
                if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) {
                    static constexpr char kHex[] = "0123456789abcdef";
                    // Exactly two digits, high half first, because ReadQuoted takes exactly two:
                    // byte 0x1b becomes \x1b, and a digit that follows in the text is not drawn
                    // into the escape.
                    out += "\\x";
                    out += kHex[(static_cast<unsigned char>(c) >> 4) & 0xf];
                    out += kHex[static_cast<unsigned char>(c) & 0xf];
                } else {
                    out += c;
                }
        }
    }
    return out + "\"";
}

std::string Number(float v) { return FloatText::Shortest(v); }

// One line cut into words; a quoted word is unescaped. Fails on a broken quote or escape.
struct Words {
    // Runs parallel to `quoted`: both get one entry per word, so the same index fits both.
    std::vector<std::string> words;
    std::vector<bool> quoted;
    std::string error;
};

// Takes both letter cases, though Quote writes lower case; -1 marks anything else.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Reads the quoted word starting at line[i] (the opening quote); i ends past the closing one.
bool ReadQuoted(std::string_view line, size_t& i, std::string& out) {
    // The first step skips the opening quote.
    for (++i; i < line.size(); ++i) {
        const char c = line[i];
        if (c == '"') {
            ++i;
            return true;
        }
        if (c != '\\') {
            out += c;
            continue;
        }
        // A backslash as the last character has nothing to escape.
        if (++i >= line.size()) return false;
        switch (line[i]) {
            case '"': out += '"'; break;
            case '\\': out += '\\'; break;
            case 'n': out += '\n'; break;
            case 't': out += '\t'; break;
            case 'r': out += '\r'; break;
            case 'x': {
                // Here i is on the 'x' and both digits must lie inside the line. In "\x41" the
                // digits give 4 * 16 + 1 = 65, 'A'; i then moves to the last digit and the loop's
                // own step goes past it.
                if (i + 2 >= line.size()) return false;
                const int hi = HexDigit(line[i + 1]), lo = HexDigit(line[i + 2]);
                if (hi < 0 || lo < 0) return false;
                out += static_cast<char>(hi * 16 + lo);
                i += 2;
                break;
            }
            default: return false;
        }
    }
    return false;  // no closing quote
}

// Carriage returns count as blanks, so files with CRLF line ends read the same. A quote has
// meaning only where a word starts; inside an unquoted word it is an ordinary character.
Words Split(std::string_view line) {
    Words w;
    size_t i = 0;
    while (i < line.size()) {
        if (line[i] == ' ' || line[i] == '\t' || line[i] == '\r') {
            ++i;
            continue;
        }
        std::string word;
        // An empty quoted text still makes a word, which is how an option or preference can have
        // an empty value.
        if (line[i] == '"') {
            if (!ReadQuoted(line, i, word)) {
                w.error = "a quoted text is not closed or has a bad escape";
                return w;
            }
            w.quoted.push_back(true);
        } else {
            while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r')
                word += line[i++];
            w.quoted.push_back(false);
        }
        w.words.push_back(std::move(word));
    }
    return w;
}

// The entire word must be the number: "12x" fails because parsing stops at the x, and a value too
// large for T fails too. from_chars skips no blanks and takes no plus sign, and takes a minus only
// for signed types.
template <class T>
std::optional<T> ParseWhole(const std::string& word, int base = 10) {
    T value{};
    const char* end = word.data() + word.size();
    auto [ptr, ec] = std::from_chars(word.data(), end, value, base);
    if (ec != std::errc() || ptr != end || word.empty()) return std::nullopt;
    return value;
}

std::optional<float> ParseFloat(const std::string& word) {
    const std::optional<float> value = FloatText::ReadFloat(word);
    // The finite test is needed beside the bound, since a NaN compares false with any limit.
    if (!value || !std::isfinite(*value) || std::fabs(*value) > kMostCoordinate)
        return std::nullopt;
    return value;
}

// Reads the file line by line into a recording; the first problem stops it.
class Reader {
public:
    ReplayFile::Result Run(std::string_view text) {
        // The writer ends every line; a last line without its newline was cut in the middle.
        if (!text.empty() && text.back() != '\n')
            error_ = "the file stops in the middle of its last line: cut short";
        size_t start = 0;
        // Text that ends in a newline yields one last empty piece, which Line skips. Empty text
        // also gives one such piece, so it reaches Finish and is reported there.
        while (start <= text.size() && error_.empty()) {
            size_t end = text.find('\n', start);
            if (end == std::string_view::npos) end = text.size();
            ++lineNumber_;
            Line(text.substr(start, end - start));
            start = end + 1;
        }
        // Only a text read without error is checked for missing parts; otherwise the earlier error
        // stands.
        if (error_.empty()) Finish();
        ReplayFile::Result result;
        if (error_.empty()) {
            // Moving out the recording and keeping the flags makes a Reader good for one text
            // only.
            result.recording = std::move(r_);
        } else {
            result.error = error_;
        }
        return result;
    }

private:
    // Keeps the first error. It returns nothing so that handlers can fail and leave in one
    // statement.
    void Fail(const std::string& what) {
        if (error_.empty()) error_ = "line " + std::to_string(lineNumber_) + ": " + what;
    }

    void Line(std::string_view line) {
        if (line.find('\0') != std::string_view::npos) return Fail("holds a zero byte");
        Words w = Split(line);
        if (!w.error.empty()) return Fail(w.error);
        // Tested before the format and end checks, so blank and comment lines may stand anywhere,
        // even above the format line or below the end line. A first word in quotes never starts a
        // comment.
        if (w.words.empty() || (!w.quoted[0] && w.words[0].starts_with('#'))) return;
        if (ended_) return Fail("nothing may follow the end line");
        const std::string& key = w.words[0];
        // Until the format is known every line goes to Format. After that, header lines may come
        // in any order, and a second 'replay' line is refused as unknown.
        if (!sawFormat_) return Format(w);
        if (key == "version") return Version(w);
        if (key == "seed") return Seed(w);
        if (key == "screen") return ScreenSize(w);
        if (key == "start") return Start(w);
        if (key == "option") return Pair(w, r_.options, "option");
        if (key == "prefs") return Pair(w, r_.preferences, "prefs");
        if (key == "end") return End(w);
        // Events and resizes both start with a frame number, so the second word tells them apart.
        // A lone number goes to Event, which refuses its word count.
        if (!w.quoted[0] && !key.empty() && key[0] >= '0' && key[0] <= '9')
            return w.words.size() >= 2 && w.words[1] == "resize" ? Resize(w) : Event(w);
        Fail("unknown line '" + key + "'");
    }

    void Format(const Words& w) {
        if (w.words[0] != "replay") return Fail("not a replay file (it must start 'replay 1')");
        const auto format = w.words.size() == 2 ? ParseWhole<int>(w.words[1]) : std::nullopt;
        if (!format) return Fail("'replay' needs the format number");
        if (*format != ReplayFile::kFormat)
            return Fail("replay format " + w.words[1] + "; this program reads format " +
                        std::to_string(ReplayFile::kFormat));
        sawFormat_ = true;
    }

    // Marks the header item as seen before its value is checked; that does no harm, because a bad
    // value stops the reading anyway.
    bool Once(bool& seen, const char* what) {
        if (seen) Fail(std::string("'") + what + "' given twice");
        seen = true;
        return error_.empty();
    }

    void Version(const Words& w) {
        if (!Once(sawVersion_, "version")) return;
        if (w.words.size() != 2 || w.words[1].empty()) return Fail("'version' needs one text");
        r_.version = w.words[1];
    }

    // Takes the full unsigned 64-bit range; a negative seed is refused.
    void Seed(const Words& w) {
        if (!Once(sawSeed_, "seed")) return;
        const auto seed =
            w.words.size() == 2 ? ParseWhole<std::uint64_t>(w.words[1]) : std::nullopt;
        if (!seed) return Fail("'seed' needs a whole number");
        r_.seed = *seed;
    }

    // The width and height in words[first] and words[first + 1], the last words of the line,
    // each from `smallest` to the largest screen; fails naming `what`.
    std::optional<std::pair<int, int>> Size(const Words& w, size_t first, long long smallest,
                                            const char* what) {
        std::optional<long long> width, height;
        // The line must end right after the height: three words for a screen (first = 1), four for
        // a resize (first = 2). Any other count leaves both values empty and ends in the same
        // error as a bad size.
        if (w.words.size() == first + 2) {
            width = ParseWhole<long long>(w.words[first]);
            height = ParseWhole<long long>(w.words[first + 1]);
        }
        auto fits = [&](std::optional<long long> v) {
            return v && *v >= smallest && *v <= kLargestScreen;
        };
        // The range is checked on long long, so the casts to int cannot lose anything.
        if (fits(width) && fits(height))
            return std::pair{static_cast<int>(*width), static_cast<int>(*height)};
        Fail(std::string("'") + what + "' needs a width and a height from " +
             std::to_string(smallest) + " to " + std::to_string(kLargestScreen) + " pixels");
        return std::nullopt;
    }

    void ScreenSize(const Words& w) {
        if (!Once(sawScreen_, "screen")) return;
        const auto size = Size(w, 1, kSmallestScreen, "screen");
        if (!size) return;
        std::tie(r_.screenWidth, r_.screenHeight) = *size;
    }

    void Start(const Words& w) {
        if (!Once(sawStart_, "start")) return;
        const auto t = w.words.size() == 2 ? ParseWhole<std::int64_t>(w.words[1]) : std::nullopt;
        if (!t) return Fail("'start' needs seconds since 1970");
        if (*t < 0 || *t > Time::kLatestStartTime)
            return Fail("'start' must be from 0 to " + std::to_string(Time::kLatestStartTime) +
                        " seconds since 1970 (the end of 2261)");
        r_.startTime = *t;
    }

    // Shared by options and preferences. They fill separate maps, so one name may appear in both;
    // the value may be empty, the name may not.
    void Pair(const Words& w, std::map<std::string, std::string>& into, const char* what) {
        if (w.words.size() != 3 || w.words[1].empty())
            return Fail(std::string("'") + what + "' needs a name and a value");
        // emplace leaves an existing entry alone and reports false, which is how a repeated name
        // is noticed.
        if (!into.emplace(w.words[1], w.words[2]).second)
            Fail(std::string("'") + what + " " + w.words[1] + "' given twice");
    }

    // The frame a line starts with: from 1, never before the previous line's.
    std::optional<std::uint64_t> Frame(const std::string& word) {
        const auto frame = ParseWhole<std::uint64_t>(word);
        if (!frame || *frame < 1 || *frame > kMostFrames) {
            Fail("the frame must be a whole number from 1");
            return std::nullopt;
        }
        // Equal frames pass, since one frame can hold several events. Events and resizes share
        // lastFrame_, so the order holds across both kinds of line.
        if (*frame < lastFrame_) {
            Fail("the frames go back");
            return std::nullopt;
        }
        return lastFrame_ = *frame;
    }

    // For frame 40, a resize followed by a move is accepted, a move followed by a resize is not.
    // Several resizes in one frame are allowed.
    void Resize(const Words& w) {
        if (!sawHeader()) return Fail("a resize before the header is complete");
        if (w.words.size() != 4) return Fail("a resize needs: frame resize width height");
        const auto frame = Frame(w.words[0]);
        if (!frame) return;
        // The new size holds for the whole frame: it cannot come after that frame's input.
        if (*frame == lastEventFrame_) return Fail("a resize goes before the events of its frame");
        const auto size = Size(w, 2, kSmallestResize, "resize");
        if (!size) return;
        r_.resizes.push_back({*frame, size->first, size->second});
    }

    void Event(const Words& w) {
        if (!sawHeader()) return Fail("an event before the header is complete");
        if (w.words.size() != 6) return Fail("an event needs: frame kind finger x y finger|mouse");
        RecordedEvent e;
        const auto frame = Frame(w.words[0]);
        if (!frame) return;
        // Remembered so that Resize can refuse a size that comes after this frame's input.
        e.frame = lastEventFrame_ = *frame;
        bool known = false;
        for (const auto& [kind, name] : kKinds) {
            if (w.words[1] == name) {
                e.event.kind = kind;
                known = true;
            }
        }
        if (!known) return Fail("unknown event kind '" + w.words[1] + "'");
        const auto finger = ParseWhole<int>(w.words[2]);
        if (!finger || *finger < 0 || *finger > kMostFinger)
            return Fail("the finger must be a whole number from 0");
        e.event.fingerId = *finger;
        const auto x = ParseFloat(w.words[3]), y = ParseFloat(w.words[4]);
        if (!x || !y) return Fail("the position must be two finite numbers of pixels");
        e.event.position = {*x, *y};
        if (w.words[5] != "finger" && w.words[5] != "mouse")
            return Fail("an event ends with 'finger' or 'mouse'");
        e.event.mouse = w.words[5] == "mouse";
        r_.events.push_back(e);
    }

    void End(const Words& w) {
        if (!sawHeader()) return Fail("the end before the header is complete");
        const auto frames =
            w.words.size() >= 2 ? ParseWhole<std::uint64_t>(w.words[1]) : std::nullopt;
        // Two words without a hash, four with one. A run of 0 frames is accepted when no event or
        // resize came before.
        if (!frames || *frames > kMostFrames || (w.words.size() != 2 && w.words.size() != 4))
            return Fail("'end' needs the frame count, then optionally 'hash' and 16 hex digits");
        if (*frames < lastFrame_) return Fail("the end comes before the last event or resize");
        if (w.words.size() == 4) {
            // The length is checked separately because the parser alone would also accept fewer
            // digits.
            const auto hash =
                w.words[3].size() == 16 ? ParseWhole<std::uint64_t>(w.words[3], 16) : std::nullopt;
            if (w.words[2] != "hash" || !hash) return Fail("'hash' needs 16 hex digits");
            r_.hash = *hash;
        }
        r_.endFrame = *frames;
        ended_ = true;
    }

    // Options and preferences are not required, as a run may have none.
    bool sawHeader() const { return sawVersion_ && sawSeed_ && sawScreen_ && sawStart_; }

    // Checks what only the end of the text can show. Its errors carry the number of the empty
    // piece after the last newline.
    void Finish() {
        if (!sawFormat_) return Fail("empty: not a replay file");
        if (!sawHeader())
            return Fail("the header is incomplete (it needs version, seed, screen and start)");
        if (!ended_)
            return Fail(
                "the file stops before its end line: cut short, or the recorded run never "
                "finished");
    }

    InputRecording r_;
    std::string error_;
    int lineNumber_ = 0;
    std::uint64_t lastFrame_ = 0;       // of the last event or resize
    // 0 means no event yet; it matches no real frame, as those start at 1.
    std::uint64_t lastEventFrame_ = 0;  // of the last event
    bool sawFormat_ = false, sawVersion_ = false, sawSeed_ = false, sawScreen_ = false,
         sawStart_ = false, ended_ = false;
};

}  // namespace

// The first line is a comment that the Reader skips. Options and preferences come out sorted by
// name, as the maps hold them, so equal recordings give equal headers.
std::string ReplayFile::Header(const InputRecording& r) {
    std::ostringstream out;
    out << "# input recording of a run; --replay plays it again\n";
    out << "replay " << kFormat << "\n";
    out << "version " << Quote(r.version) << "\n";
    out << "seed " << r.seed << "\n";
    out << "screen " << r.screenWidth << " " << r.screenHeight << "\n";
    out << "start " << r.startTime << "\n";
    for (const auto& [name, value] : r.options)
        out << "option " << Quote(name) << " " << Quote(value) << "\n";
    for (const auto& [key, value] : r.preferences)
        out << "prefs " << Quote(key) << " " << Quote(value) << "\n";
    return out.str();
}

// Six words in the order Reader::Event expects them; none can contain a blank, so nothing is
// quoted. The newline is part of the line, since a text without a final one is refused as cut
// short.
std::string ReplayFile::EventLine(const RecordedEvent& e) {
    return std::to_string(e.frame) + " " + std::string(KindName(e.event.kind)) + " " +
           std::to_string(e.event.fingerId) + " " + Number(e.event.position.x) + " " +
           Number(e.event.position.y) + (e.event.mouse ? " mouse\n" : " finger\n");
}

std::string ReplayFile::ResizeLine(const RecordedResize& r) {
    return std::to_string(r.frame) + " resize " + std::to_string(r.width) + " " +
           std::to_string(r.height) + "\n";
}

std::string ReplayFile::EndLine(std::uint64_t endFrame, std::optional<std::uint64_t> hash) {
    std::string line = "end " + std::to_string(endFrame);
    // A hash that was not taken is left out rather than written as zeros, so reading gives back an
    // empty optional.
    if (hash) line += " hash " + HashText(*hash);
    return line + "\n";
}

std::string ReplayFile::Write(const InputRecording& r) {
    std::string text = Header(r);
    // In frame order, a frame's resizes before its events.
    auto resize = r.resizes.begin();
    // Merges two lists that must each be in frame order already; otherwise Parse refuses the text.
    // With events at 12 and 40 and resizes at 40 and 50, the lines are: event 12, resize 40, event
    // 40, resize 50.
    for (const RecordedEvent& e : r.events) {
        for (; resize != r.resizes.end() && resize->frame <= e.frame; ++resize)
            text += ResizeLine(*resize);
        text += EventLine(e);
    }
    // Resizes later than the last event, or all of them when there are no events.
    for (; resize != r.resizes.end(); ++resize) text += ResizeLine(*resize);
    return text + EndLine(r.endFrame, r.hash);
}

ReplayFile::Result ReplayFile::Parse(std::string_view text) { return Reader().Run(text); }

ReplayFile::Result ReplayFile::Read(const std::filesystem::path& file) {
    FileReader::Result read = FileReader::Read(file, kMostBytes);
    if (!read.text) return {std::nullopt, "the replay '" + file.string() + "' " + read.problem};
    Result result = Parse(*read.text);
    // Parse knows nothing of the file, so its name is put in front of the error here.
    if (!result.recording) result.error = "the replay '" + file.string() + "', " + result.error;
    return result;
}

std::string ReplayFile::HashText(std::uint64_t hash) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string text(16, '0');
    // Fills from the right, four bits at a time: 0x1f puts 'f' last and '1' before it, with
    // fourteen zeros in front. The fixed width is what Reader::End demands.
    for (int i = 15; i >= 0; --i, hash >>= 4) text[static_cast<size_t>(i)] = kHex[hash & 0xf];
    return text;
}

}  // namespace engine
