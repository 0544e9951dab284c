#include "game/framework/EventManager.h"
