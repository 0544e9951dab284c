#pragma once

#include <filesystem>
#include <string>

#include "game/assembly/DetailKinds.h"
#include "game/assembly/EnemyMachineDefinition.h"

namespace Velkor {

class PlaneComponent;

/// Turns a machine of the scene (the one the player drew) into a machine file that designers
/// can read and edit and the enemy list can name: every point in ball sizes from the hull's
/// middle, each detail of `kinds` in its kind's field (a mounted kind's by its anchor, as
/// mounting points).
class MachineFileWriter {
public:
    /// The definition of `machine`, named `name`, whose balls are `ballSize` across.
    static EnemyMachineDefinition Describe(const PlaneComponent& machine, const std::string& name,
                                           float ballSize, const DetailKinds& kinds);
    /// The file's text: one row of balls per line, then the pilot, the stands and the mounting
    /// points (kinds not in `kinds` are left out).
    static std::string Text(const EnemyMachineDefinition& machine, const DetailKinds& kinds);
    /// Writes `machine` to `file`; false (and an error in the log) when it cannot.
    static bool Save(const EnemyMachineDefinition& machine, const std::filesystem::path& file,
                     const DetailKinds& kinds);
};

}  // namespace Velkor
