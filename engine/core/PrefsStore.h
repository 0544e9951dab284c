#pragma once

#include <cstddef>
#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace engine {

/// A key-to-text store kept in one file of the player's data folder. Every change is written at
/// once and atomically (temporary file, flush, rename), so a crash leaves the old or the new file,
/// never a torn one, and two processes saving at once leave one of their files whole. An unreadable
/// file is kept aside under a new name and reported; a file with some unreadable values keeps its
/// readable keys (a copy of the whole file is kept aside); a folder that cannot be written is
/// reported and the values stay in memory. A temporary file left by a process killed mid-save
/// is removed at the next load.
class PrefsStore {
public:
    /// The largest file Load reads: far beyond any record, small enough to hold in memory. A
    /// larger one is set aside like an unreadable one.
    static constexpr std::size_t kMostBytes = 16u * 1024u * 1024u;

    /// Reads `folder`/prefs.json; an empty folder path keeps everything in memory only.
    explicit PrefsStore(std::filesystem::path folder = {});

    bool HasKey(const std::string& key) const;
    std::optional<std::string> Get(const std::string& key) const;
    std::string GetString(const std::string& key, const std::string& fallback = "") const;
    int GetInt(const std::string& key, int fallback = 0) const;
    float GetFloat(const std::string& key, float fallback = 0.0f) const;
    /// Stores and writes the file; false when the write failed (the value is kept in memory).
    bool SetString(const std::string& key, const std::string& value);
    bool SetInt(const std::string& key, int value);
    bool SetFloat(const std::string& key, float value);
    bool DeleteKey(const std::string& key);
    bool DeleteAll();
    /// Writes the file again (a no-op for a memory-only store).
    bool Save();

    const std::filesystem::path& FilePath() const { return file_; }
    /// Every key and its text, in key order.
    const std::map<std::string, std::string>& Values() const { return values_; }
    /// The temporary file this process writes `file` through before renaming it into place.
    static std::filesystem::path TemporaryPath(const std::filesystem::path& file);
    /// Where an unreadable file was moved, or a partly readable one copied, at load.
    const std::optional<std::filesystem::path>& SetAsidePath() const { return setAside_; }

private:
    // Removes the temporary files of this store whose process is gone (killed mid-save); those
    // of a running process, and every other file, stay.
    void RemoveStaleTemporaryFiles();
    void Load();
    enum class Keep { Move, Copy };
    // Keeps the file under a new name, moved (nothing was readable) or copied (the readable keys
    // go on); false, and no more writes this session, when that fails.
    bool SetAside(const std::string& problem, Keep keep);

    std::filesystem::path file_;
    std::map<std::string, std::string> values_;
    std::optional<std::filesystem::path> setAside_;
    bool writeFailing_ = false;
};

/// The current engine's stored preferences, as the game calls them.
class Prefs {
public:
    static bool HasKey(const std::string& key);
    static std::string GetString(const std::string& key, const std::string& fallback = "");
    static int GetInt(const std::string& key, int fallback = 0);
    static float GetFloat(const std::string& key, float fallback = 0.0f);
    static bool SetString(const std::string& key, const std::string& value);
    static bool SetInt(const std::string& key, int value);
    static bool SetFloat(const std::string& key, float value);
    static bool DeleteKey(const std::string& key);
    static bool Save();
};

}  // namespace engine
