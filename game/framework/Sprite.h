#pragma once

#include <string>

namespace Velkor {

/// A picture, named by its resource path; empty for none.
using Sprite = std::string;

}  // namespace Velkor
