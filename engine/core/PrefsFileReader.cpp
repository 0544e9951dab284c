#include "engine/core/PrefsFileReader.h"

#include <cstdint>

#include <nlohmann/json.hpp>

namespace engine {

namespace {

// The length of the valid UTF-8 sequence at `text[at]`, or 0 when it is not one (a stray
// continuation byte, a truncated or overlong sequence, a surrogate, or past U+10FFFF).
std::size_t Utf8SequenceLength(std::string_view text, std::size_t at) {
    const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(text[at + i]); };
    const std::uint8_t lead = byte(0);
    if (lead < 0x80) return 1;
    std::size_t length = 0;
    std::uint32_t code = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 2;
        code = lead & 0x1Fu;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        code = lead & 0x0Fu;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        code = lead & 0x07u;
    } else {
        return 0;
    }
    if (at + length > text.size()) return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80) return 0;
        code = (code << 6) | (byte(i) & 0x3Fu);
    }
    constexpr std::uint32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < kLeast[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
    return length;
}

// A private-use character that `text` does not contain, as UTF-8: it marks mended bytes.
std::string UnusedMarker(std::string_view text) {
    for (std::uint32_t code = 0xE000; code <= 0xF8FF; ++code) {
        const std::string marker{static_cast<char>(0xE0 | (code >> 12)),
                                 static_cast<char>(0x80 | ((code >> 6) & 0x3F)),
                                 static_cast<char>(0x80 | (code & 0x3F))};
        if (text.find(marker) == std::string_view::npos) return marker;
    }
    return {};
}

// `text` with each byte that is not valid UTF-8 replaced by `marker`; nullopt when it is all
// valid already.
std::optional<std::string> MendUtf8(std::string_view text, const std::string& marker) {
    std::string mended;
    bool changed = false;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t length = Utf8SequenceLength(text, at);
        if (length == 0) {
            mended += marker;
            changed = true;
            ++at;
        } else {
            mended.append(text.substr(at, length));
            at += length;
        }
    }
    if (!changed) return std::nullopt;
    return mended;
}

// `text` with every number outside strings written as 0. Numbers are never text values, so they
// are left out anyway; read as 0, one too large for a double (1e999) cannot fail the whole file.
std::string ZeroNumbers(std::string_view text) {
    const auto inNumber = [](char c) {
        return (c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.' || c == 'e' || c == 'E';
    };
    std::string out;
    out.reserve(text.size());
    bool inString = false;
    bool escaped = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (escaped) {
                escaped = false;
            } else if (c == '\\') {
                escaped = true;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '-' || (c >= '0' && c <= '9')) {
            while (i + 1 < text.size() && inNumber(text[i + 1])) ++i;
            out += '0';
            continue;
        }
        out += c;
    }
    return out;
}

}  // namespace

PrefsFileContents PrefsFileReader::Read(std::string_view text) {
    PrefsFileContents contents;
    // Bad UTF-8 inside one value must not hide the others: such bytes are marked with a
    // character the text lacks, and the keys that then hold the mark are left out.
    const std::string marker = UnusedMarker(text);
    const std::optional<std::string> mended =
        marker.empty() ? std::nullopt : MendUtf8(text, marker);
    const std::string readable = ZeroNumbers(mended ? std::string_view(*mended) : text);
    const auto marked = [&](const std::string& s) {
        return mended && s.find(marker) != std::string::npos;
    };

    const nlohmann::ordered_json doc = nlohmann::ordered_json::parse(readable, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        contents.unreadable = "is not a JSON object";
        return contents;
    }
    for (const auto& [key, value] : doc.items()) {
        if (!value.is_string() || marked(key) || marked(value.get<std::string>())) {
            contents.droppedKeys.push_back(key);
            continue;
        }
        contents.values[key] = value.get<std::string>();
    }
    return contents;
}

}  // namespace engine
