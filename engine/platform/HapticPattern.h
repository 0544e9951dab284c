#pragma once

namespace engine {

/// The vibrations the game asks for: a plain one and three short patterns.
enum class HapticPattern { Vibrate, Selection, Success, Warning };

}  // namespace engine
