#include "engine/platform/ProcessMemory.h"

#include <fstream>

#include <unistd.h>

namespace engine {

std::uint64_t ProcessMemory::ResidentBytes() {
    // Linux: total and resident pages, the first two fields.
    std::ifstream statm("/proc/self/statm");
    std::uint64_t total = 0, resident = 0;
    if (!(statm >> total >> resident)) return 0;
    const long page = sysconf(_SC_PAGESIZE);
    return page > 0 ? resident * static_cast<std::uint64_t>(page) : 0;
}

}  // namespace engine
