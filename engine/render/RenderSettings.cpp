/*
 * Builds the process's one settings object on the first Get() call.
 */
#include "engine/render/RenderSettings.h"

namespace engine {

RenderSettings& RenderSettings::Get() {
    static RenderSettings settings;
    return settings;
}

}  // namespace engine
