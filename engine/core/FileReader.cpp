/*
 * Loads a file into a string in chunks and turns each expected failure into a phrase that a
 * message can append to the file's name. Cheap checks on type and size come first, then the read
 * loop enforces the limit again by counting bytes. A result holds either text or a problem, and an
 * empty file counts as text.
 */
#include "engine/core/FileReader.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <memory>
#include <string>
#include <system_error>

namespace engine {

namespace {

struct CloseFile {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

std::string ErrnoText(int error) { return std::generic_category().message(error); }

FileReader::Result TooLarge(std::size_t maxBytes) {
    return {std::nullopt,
            "is larger than " + FileReader::SizeText(maxBytes) + ", the most it may hold"};
}

}  // namespace

FileReader::Result FileReader::Read(const std::filesystem::path& file, std::size_t maxBytes) {
    namespace fs = std::filesystem;
    std::error_code statusError;
    const fs::file_status status = fs::status(file, statusError);
    if (status.type() == fs::file_type::not_found) return {std::nullopt, "does not exist"};
    if (status.type() == fs::file_type::directory) return {std::nullopt, "is a folder"};
    std::error_code sizeError;
    // On failure file_size returns the largest value, which would look too large, so sizeError is
    // tested after the call and such a file still goes on to the read.
    if (status.type() == fs::file_type::regular && fs::file_size(file, sizeError) > maxBytes &&
        !sizeError)
        return TooLarge(maxBytes);
    errno = 0;
    const std::unique_ptr<std::FILE, CloseFile> in(std::fopen(file.c_str(), "rb"));
    if (!in) return {std::nullopt, "cannot be read (" + ErrnoText(errno) + ")"};
    constexpr std::size_t kChunk = 64 * 1024;
    std::string text;
    // One byte past the limit tells a file of exactly the limit from a longer one.
    while (text.size() <= maxBytes) {
        const std::size_t had = text.size();
        // With maxBytes 100 the first request is 101 bytes: a 100-byte file comes back short and
        // passes, a longer one reaches 101 and is refused below.
        const std::size_t wanted = std::min(kChunk, maxBytes + 1 - had);
        text.resize(had + wanted);
        const std::size_t got = std::fread(text.data() + had, 1, wanted, in.get());
        text.resize(had + got);
        if (got < wanted) break;
    }
    // A short read means either end of file or an error; only ferror tells them apart.
    if (std::ferror(in.get())) return {std::nullopt, "cannot be read (" + ErrnoText(errno) + ")"};
    if (text.size() > maxBytes) return TooLarge(maxBytes);
    return {std::move(text), {}};
}

std::string FileReader::SizeText(std::size_t bytes) {
    constexpr std::size_t kKiB = 1024, kMiB = 1024 * kKiB;
    // Only exact multiples use the larger unit, so 1536 stays "1536 bytes" and no limit is
    // rounded.
    if (bytes >= kMiB && bytes % kMiB == 0) return std::to_string(bytes / kMiB) + " MiB";
    if (bytes >= kKiB && bytes % kKiB == 0) return std::to_string(bytes / kKiB) + " KiB";
    return std::to_string(bytes) + " bytes";
}

}  // namespace engine
