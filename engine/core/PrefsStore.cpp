/*
 * Keeps preferences as a text map in memory and rewrites the whole JSON file from it after each
 * change. Construction clears leftover temporary files, then loads; after that, lookups read only
 * the map, while setters and deletions change the map and go through `Save`. An empty `file_` is
 * the shared switch for "memory only": it is so from the start without a folder, or becomes so
 * when a bad file could not be kept aside. The static calls at the end forward to the current
 * engine's store.
 */
#include "engine/core/PrefsStore.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/FileReader.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/PrefsFileReader.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

// UTC, so names do not depend on the player's time zone. It resolves only to the second, which is
// why `SetAside` still has to check for a name already taken.
std::string Timestamp() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t t = std::chrono::system_clock::to_time_t(now);
    std::tm tm{};
    gmtime_r(&t, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &tm);
    return buf;
}

// Writes `text` to `path` through a temporary file in the same folder, so the rename is atomic.
// The temporary file is this process's own: two copies of the game saving at the same moment
// would otherwise write into one file and rename a mix of both records into place.
bool WriteAtomically(const fs::path& path, const std::string& text, std::string& error) {
    const fs::path tmp = PrefsStore::TemporaryPath(path);
    const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = std::strerror(errno);
        return false;
    }
    size_t written = 0;
    // `write` may take fewer bytes than asked: if 4096 of 10000 go out, the next pass asks for the
    // remaining 5904 from offset 4096. An interrupted call wrote nothing and is simply repeated.
    while (written < text.size()) {
        const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
        if (n < 0) {
            if (errno == EINTR) continue;
            // Read `errno` before the cleanup calls, which may overwrite it.
            error = std::strerror(errno);
            ::close(fd);
            ::unlink(tmp.c_str());
            return false;
        }
        written += static_cast<size_t>(n);
    }
    // The data must reach the disk before the rename; otherwise a power loss could leave the final
    // name on an incomplete file.
    if (::fsync(fd) != 0 || ::close(fd) != 0) {
        error = std::strerror(errno);
        ::unlink(tmp.c_str());
        return false;
    }
    if (std::rename(tmp.c_str(), path.c_str()) != 0) {
        error = std::strerror(errno);
        ::unlink(tmp.c_str());
        return false;
    }
    return true;
}

// The process id in `name` when it is the name of one of `file`'s temporary files
// ("prefs.json.<pid>.tmp", the pid written as TemporaryPath writes it).
std::optional<pid_t> TemporaryFileOwner(const std::string& name, const std::string& file) {
    const std::string prefix = file + ".", suffix = ".tmp";
    // The `<=` demands at least one character between prefix and suffix, so `digits.front()` below
    // is valid.
    if (name.size() <= prefix.size() + suffix.size() || !name.starts_with(prefix) ||
        !name.ends_with(suffix))
        return std::nullopt;
    const std::string digits =
        name.substr(prefix.size(), name.size() - prefix.size() - suffix.size());
    // `TemporaryPath` never writes a leading zero, and refusing one also rules out pid 0, which
    // `kill` takes as the caller's process group. Nine digits reach at most 999999999, so the sum
    // below cannot overflow a 32-bit `pid_t`.
    if (digits.front() == '0' || digits.size() > 9) return std::nullopt;
    pid_t pid = 0;
    for (const char c : digits) {
        if (c < '0' || c > '9') return std::nullopt;
        pid = pid * 10 + (c - '0');
    }
    return pid;
}

// A temporary file outlives its save only when the process writing it died mid-save. Ours is
// from a former run that had our pid: this store writes nothing before it has loaded.
bool OwnerIsGone(pid_t pid) { return pid == ::getpid() || (::kill(pid, 0) != 0 && errno == ESRCH); }

}  // namespace

PrefsStore::PrefsStore(fs::path folder) {
    if (folder.empty()) return;
    std::error_code ec;
    fs::create_directories(folder, ec);
    file_ = folder / "prefs.json";
    // Must precede `Load`, which may itself save: a temporary file with our own pid counts as
    // stale only while this store has written nothing.
    RemoveStaleTemporaryFiles();
    Load();
}

void PrefsStore::RemoveStaleTemporaryFiles() {
    std::error_code ec;
    const std::string name = file_.filename().string();
    // With the error code overloads, a folder that cannot be listed ends the loop instead of
    // throwing.
    for (fs::directory_iterator it(file_.parent_path(), ec), end; !ec && it != end;
         it.increment(ec)) {
        const auto owner = TemporaryFileOwner(it->path().filename().string(), name);
        // Only plain files: a link or a folder under that name was not written by a save.
        std::error_code statusError;
        // `is_regular_file` follows links, so the separate symlink test is needed. A process we
        // may not signal fails with EPERM, not ESRCH, and so counts as running.
        if (!owner || !it->is_regular_file(statusError) || it->is_symlink(statusError) ||
            !OwnerIsGone(*owner))
            continue;
        // Kept apart from `ec`, so one failed removal does not end the scan.
        std::error_code removeError;
        if (fs::remove(it->path(), removeError))
            Log::Info(
                Format("Removed {0}, left by a save that never finished.", it->path().string()));
    }
}

void PrefsStore::Load() {
    std::error_code ec;
    // No file yet, as on a first start, is not an error: the map stays empty.
    if (!fs::exists(file_, ec)) return;
    FileReader::Result read = FileReader::Read(file_, kMostBytes);
    if (!read.text) {
        SetAside(read.problem, Keep::Move);
        return;
    }
    PrefsFileContents contents = PrefsFileReader::Read(*read.text);
    if (contents.unreadable) {
        SetAside(*contents.unreadable, Keep::Move);
        return;
    }
    // Filled before the dropped keys are handled, because the `Save` below writes the file from
    // `values_`.
    values_ = std::move(contents.values);
    if (contents.droppedKeys.empty()) return;
    std::string keys;
    for (const std::string& key : contents.droppedKeys)
        keys += (keys.empty() ? "\"" : ", \"") + key + "\"";
    // With a copy kept, the readable keys are written back so that the next start reads them
    // cleanly.
    if (SetAside("holds values that cannot be read under " + keys, Keep::Copy)) Save();
}

bool PrefsStore::SetAside(const std::string& problem, Keep keep) {
    fs::path aside = file_.string() + ".corrupt-" + Timestamp();
    // Renaming would replace an existing file, so a free name is sought first: the plain
    // timestamp, then "-1", "-2" and so on.
    for (int n = 1; fs::exists(aside); ++n) {
        aside = file_.string() + ".corrupt-" + Timestamp() + "-" + std::to_string(n);
    }
    std::error_code ec;
    if (keep == Keep::Copy) {
        fs::copy_file(file_, aside, ec);
    } else {
        fs::rename(file_, aside, ec);
    }
    if (ec) {
        Log::Error(
            Format("Stored preferences {0} {1}; could not keep it aside ({2}), so it is "
                   "left in place and nothing will be written over it this session.",
                   file_.string(), problem, ec.message()));
        // Cleared only after the message has used it. From here `Save` returns early, which is
        // what protects the file left in place.
        file_.clear();
        return false;
    }
    setAside_ = aside;
    Log::Error(Format("Stored preferences {0} {1}; kept {2} as {3} and {4}.", file_.string(),
                      problem, keep == Keep::Copy ? "a copy" : "it", aside.string(),
                      keep == Keep::Copy ? "went on with the other keys" : "started empty"));
    return true;
}

// `TemporaryFileOwner` parses this form, so the two must change together: pid 412 gives
// "prefs.json.412.tmp".
fs::path PrefsStore::TemporaryPath(const fs::path& file) {
    return file.string() + "." + std::to_string(::getpid()) + ".tmp";
}

bool PrefsStore::HasKey(const std::string& key) const { return values_.count(key) > 0; }

std::optional<std::string> PrefsStore::Get(const std::string& key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    return it->second;
}

std::string PrefsStore::GetString(const std::string& key, const std::string& fallback) const {
    return Get(key).value_or(fallback);
}

int PrefsStore::GetInt(const std::string& key, int fallback) const {
    auto v = Get(key);
    if (!v) return fallback;
    char* end = nullptr;
    const long n = std::strtol(v->c_str(), &end, 10);
    // `end` stays at the start when no number was found, so "abc" gives the fallback, while
    // "12abc" gives 12.
    return end == v->c_str() ? fallback : static_cast<int>(n);
}

float PrefsStore::GetFloat(const std::string& key, float fallback) const {
    auto v = Get(key);
    if (!v) return fallback;
    char* end = nullptr;
    const float f = std::strtof(v->c_str(), &end);
    return end == v->c_str() ? fallback : f;
}

bool PrefsStore::SetString(const std::string& key, const std::string& value) {
    values_[key] = value;
    return Save();
}

bool PrefsStore::SetInt(const std::string& key, int value) {
    return SetString(key, std::to_string(value));
}

bool PrefsStore::SetFloat(const std::string& key, float value) {
    char buf[32];
    // Nine significant digits bring any finite float back exactly: 0.1f is stored as
    // "0.100000001".
    std::snprintf(buf, sizeof buf, "%.9g", static_cast<double>(value));
    return SetString(key, buf);
}

bool PrefsStore::DeleteKey(const std::string& key) {
    // Erasing an absent key changes nothing, but the file is still written.
    values_.erase(key);
    return Save();
}

bool PrefsStore::DeleteAll() {
    values_.clear();
    return Save();
}

bool PrefsStore::Save() {
    // Reports success, so callers cannot tell from the result that nothing reached the disk.
    if (file_.empty()) return true;
    nlohmann::json doc = nlohmann::json::object();
    for (const auto& [key, value] : values_) doc[key] = value;
    // Bytes that are not valid UTF-8 are written as the replacement character, where the default
    // handler would throw. The map keeps the original bytes.
    const std::string text = doc.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    std::string error;
    if (!WriteAtomically(file_, text, error)) {
        // Only the first failure in a row is logged; a successful write resets the flag, so a
        // later failure is reported again.
        if (!writeFailing_) {
            Log::Error(
                Format("Could not write stored preferences {0}: {1}. Progress stays in "
                       "memory until a write succeeds.",
                       file_.string(), error));
        }
        writeFailing_ = true;
        return false;
    }
    writeFailing_ = false;
    return true;
}

namespace {
// Looked up on each call rather than cached, so the calls below follow whichever engine is
// current.
PrefsStore& Store() { return Engine::Current().GetPrefs(); }
}  // namespace

bool Prefs::HasKey(const std::string& key) { return Store().HasKey(key); }
std::string Prefs::GetString(const std::string& key, const std::string& fallback) {
    return Store().GetString(key, fallback);
}
int Prefs::GetInt(const std::string& key, int fallback) { return Store().GetInt(key, fallback); }
float Prefs::GetFloat(const std::string& key, float fallback) {
    return Store().GetFloat(key, fallback);
}
bool Prefs::SetString(const std::string& key, const std::string& value) {
    return Store().SetString(key, value);
}
bool Prefs::SetInt(const std::string& key, int value) { return Store().SetInt(key, value); }
bool Prefs::SetFloat(const std::string& key, float value) { return Store().SetFloat(key, value); }
bool Prefs::DeleteKey(const std::string& key) { return Store().DeleteKey(key); }
bool Prefs::Save() { return Store().Save(); }

}  // namespace engine
