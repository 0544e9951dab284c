#include "engine/render/Gl.h"

#include <cstdio>
#include <cstdlib>

#include "engine/core/Format.h"
#include "engine/core/Log.h"

namespace engine::gl {

namespace {
bool g_fatal = false;
}

bool CheckErrors(const char* what, const char* file, int line) {
    bool clean = true;
    for (GLenum e = glGetError(); e != GL_NO_ERROR; e = glGetError()) {
        clean = false;
        char code[16];
        std::snprintf(code, sizeof code, "0x%04X", e);
        Log::Error(Format("GL error {0} after {1} ({2}:{3})", std::string(code), what, file, line));
        if (g_fatal)
            std::abort();
    }
    return clean;
}

void SetErrorsFatal(bool fatal) {
    g_fatal = fatal;
}

const char* ShaderPreamble() {
#if defined(GAME_GLES)
    return "#version 300 es\nprecision highp float;\nprecision highp int;\n";
#else
    return "#version 330 core\n";
#endif
}

}  // namespace engine::gl
