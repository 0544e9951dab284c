#pragma once

#include <filesystem>
#include <string>

#include "game/assembly/EnemyMachineDefinition.h"

namespace Velkor {

class PlaneComponent;

/// Turns a machine of the scene (the one the player drew) into a machine file that designers
/// can read and edit and the enemy list can name: every point in ball sizes from the hull's
/// middle, the guns and chainsaws as mounting points.
class MachineFileWriter {
public:
    /// The definition of `machine`, named `name`, whose balls are `ballSize` across.
    static EnemyMachineDefinition Describe(const PlaneComponent& machine, const std::string& name,
                                           float ballSize);
    /// The file's text: one row of balls per line.
    static std::string Text(const EnemyMachineDefinition& machine);
    /// Writes `machine` to `file`; false (and an error in the log) when it cannot.
    static bool Save(const EnemyMachineDefinition& machine, const std::filesystem::path& file);
};

}  // namespace Velkor
