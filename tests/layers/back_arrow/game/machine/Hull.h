#include "game/battle/Cannon.h"
