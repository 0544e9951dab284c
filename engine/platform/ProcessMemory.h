#pragma once

#include <cstdint>

namespace engine {

/// The memory the running process holds, for long runs that watch for growth.
class ProcessMemory {
public:
    /// Resident set size in bytes; 0 where the system does not tell.
    static std::uint64_t ResidentBytes();
};

}  // namespace engine
