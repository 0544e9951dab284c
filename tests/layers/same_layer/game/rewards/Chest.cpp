#include "game/tutorials/Hint.h"
