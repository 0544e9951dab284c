#include "app/OutputFile.h"

#include <cerrno>
#include <cstring>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

namespace {

// Appended piece by piece: GCC 12's optimiser warns falsely of an overlapping copy on "'" + text.
std::string Quoted(const std::filesystem::path& path) {
    std::string text = "'";
    return text.append(path.string()).append("'");
}

// Opening for writing is the only sure test: permissions, read-only mounts, system folders.
std::optional<std::string> TryOpen(const std::filesystem::path& path, int flags,
                                   const std::string& what) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC | flags, 0644);
    if (fd < 0) return what + " cannot be written (" + std::strerror(errno) + ")";
    ::close(fd);
    return std::nullopt;
}

}  // namespace

std::optional<std::string> OutputFile::Problem(const std::filesystem::path& file) {
    namespace fs = std::filesystem;
    if (file.empty()) return "no file was given";
    std::error_code error;
    const fs::file_status status = fs::status(file, error);
    if (fs::is_directory(status)) return "it is a folder";
    // An existing file is opened without truncating it: it keeps its bytes until the write.
    if (fs::exists(status)) return TryOpen(file, 0, "it");
    const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
    const fs::file_status folderStatus = fs::status(folder, error);
    if (!fs::exists(folderStatus)) return "the folder " + Quoted(folder) + " does not exist";
    if (!fs::is_directory(folderStatus)) return Quoted(folder) + " is not a folder";
    const fs::path probe = folder / (".write-check-" + std::to_string(::getpid()) + ".tmp");
    auto problem = TryOpen(probe, O_CREAT | O_EXCL, "the folder " + Quoted(folder));
    if (!problem) ::unlink(probe.c_str());
    return problem;
}
