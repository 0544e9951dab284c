#pragma once

#include <filesystem>

namespace engine {

/// The folder of the running program's executable, from which an installed program finds the
/// files installed beside it.
class ProgramFolder {
public:
    /// Empty when the platform cannot tell.
    static std::filesystem::path Get();
};

}  // namespace engine
