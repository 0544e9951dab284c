/*
 * Turns an address's query string into the argument list that the command line's parser reads. The
 * query is cut at '&', an item at its first '=', both halves are decoded, and the name is looked
 * up in a fixed table that says whether a value belongs with it. An item that fails a step adds
 * one problem line and is left out, while the rest keep their order. The arguments about storage
 * go in front at the end.
 */
#include "app/PageOptions.h"

#include "engine/platform/WebPage.h"

#include <algorithm>
#include <array>
#include <optional>

namespace {

// An option's name without its dashes. With takesValue true a missing value is a problem, with
// false a given one is.
struct Known {
    std::string_view name;
    bool takesValue;
};

// The command line's options that mean something on a page; files and folders are not among
// them (the page has no files of the player's to name).
constexpr std::array kKnown{
    Known{"autoplay", false},  Known{"shop", false}, Known{"hash", false}, Known{"stats", false},
    Known{"levels", true},     Known{"seed", true},  Known{"ads", true},   Known{"frames", true},
    Known{"start-time", true}, Known{"equip", true}, Known{"scene", true}, Known{"replay", false},
};

// The match is exact and case-sensitive: "Seed" is not found.
std::optional<Known> Find(std::string_view name) {
    for (const Known& known : kKnown) {
        if (known.name == name) return known;
    }
    return std::nullopt;
}

// Gives 0 to 15 for a hex digit of either case, and -1 for other characters, which Decode takes as
// a broken escape.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// %-escapes and '+' for a space, as a form's address writes them; nullopt for a broken escape.
std::optional<std::string> Decode(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '+') {
            out += ' ';
        } else if (text[i] != '%') {
            out += text[i];
        } else {
            // Both digits must be there: in "%4", i + 2 is 2, the size, so it is refused before
            // text[i + 2] is read.
            if (i + 2 >= text.size()) return std::nullopt;
            const int high = HexDigit(text[i + 1]), low = HexDigit(text[i + 2]);
            if (high < 0 || low < 0) return std::nullopt;
            // "%41" gives 4 * 16 + 1 = 65, the letter A.
            out += static_cast<char>(high * 16 + low);
            i += 2;
        }
    }
    return out;
}

// Appended, not concatenated: GCC 12's optimiser takes "'" + text for an overlapping copy.
std::string Quoted(std::string_view text) {
    std::string out(1, '\'');
    out.append(text);
    out.push_back('\'');
    return out;
}

std::string Option(std::string_view name) {
    std::string out("--");
    out.append(name);
    return out;
}

}  // namespace

PageOptions::Result PageOptions::ToArguments(std::string_view query) {
    Result result;
    if (!query.empty() && query.front() == '?') query.remove_prefix(1);
    bool replay = false;
    while (!query.empty()) {
        // Without a further '&' find gives npos, which min turns into the length of the rest.
        const std::size_t end = std::min(query.find('&'), query.size());
        const std::string_view item = query.substr(0, end);
        // Takes the '&' along. For the last item end + 1 is one past the end, and remove_prefix
        // must not go beyond the size.
        query.remove_prefix(std::min(end + 1, query.size()));
        if (item.empty()) continue;
        const std::size_t equals = item.find('=');
        const std::optional<std::string> name = Decode(item.substr(0, equals));
        // Cut before decoding, so an escaped "%26" or "%3D" stays text. "seed=" has an empty
        // value, which still counts as one.
        const std::optional<std::string> value = equals == std::string_view::npos
                                                     ? std::optional<std::string>()
                                                     : Decode(item.substr(equals + 1));
        // A missing value means either no '=' or a broken escape; `equals` tells them apart.
        if (!name || (equals != std::string_view::npos && !value)) {
            result.problems.push_back("page option " + Quoted(item) + ": a broken %-escape");
            continue;
        }
        const std::optional<Known> known = Find(*name);
        if (!known) {
            result.problems.push_back("unknown page option " + Quoted(*name));
            continue;
        }
        if (known->takesValue && !value) {
            result.problems.push_back("page option " + Quoted(*name) + " needs a value (" + *name +
                                      "=...)");
            continue;
        }
        if (!known->takesValue && value) {
            result.problems.push_back("page option " + Quoted(*name) + " takes no value");
            continue;
        }
        if (known->name == "replay") {
            replay = true;
            continue;
        }
        // Two separate arguments: the parser takes the one after the option as its value, even if
        // it begins with dashes.
        result.arguments.push_back(Option(*name));
        if (value) result.arguments.push_back(*value);
    }
    // The parser refuses --save-dir beside --replay, so just one of them goes in.
    if (replay) {
        result.arguments.insert(result.arguments.begin(), {"--replay", kReplayFile});
    } else {
        // The player's record lives in the folder the page keeps in the browser's storage.
        result.arguments.insert(result.arguments.begin(),
                                {"--save-dir", engine::WebPage::kSaveFolder});
    }
    return result;
}
