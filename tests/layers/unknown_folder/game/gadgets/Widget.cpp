#include "game/framework/Bootstrap.h"
