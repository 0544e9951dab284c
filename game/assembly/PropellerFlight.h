#pragma once

#include <vector>

namespace Velkor {

/// Whether the propellers of machine `planeNum` run: the battle is on and its steering inputs
/// exist for that machine.
bool PropellersRun(const std::vector<float>& steering, int planeNum);

}  // namespace Velkor
