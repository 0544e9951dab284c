/*
 * Builds shader programs and drains pending GL errors into the log. LinkProgram sends both stages
 * through Compile, which joins preamble, defines and body, and then checks for GL errors itself.
 * Failures are logged rather than returned, so the caller gets a program name even when linking
 * failed. Apart from the preamble and the fatal switch, a current GL context is needed.
 */
#include "engine/render/Gl.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/core/Format.h"
#include "engine/core/Log.h"

namespace engine::gl {

namespace {
bool g_fatal = false;

GLuint Compile(GLenum type, const char* body, const char* defines) {
    // The preamble comes first because GLSL allows only comments and blank space before #version.
    const std::string source = std::string(ShaderPreamble()) + defines + body;
    const char* text = source.c_str();
    GLuint shader = glCreateShader(type);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[2048];
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        Log::Error(std::string("shader does not compile: ") + log);
    }
    return shader;
}

}  // namespace

bool CheckErrors(const char* what, const char* file, int line) {
    bool clean = true;
    // One call returns and clears a single error flag, and several may be pending, so this loops
    // until none is left.
    for (GLenum e = glGetError(); e != GL_NO_ERROR; e = glGetError()) {
        clean = false;
        char code[16];
        std::snprintf(code, sizeof code, "0x%04X", e);
        Log::Error(Format("GL error {0} after {1} ({2}:{3})", std::string(code), what, file, line));
        if (g_fatal) std::abort();
    }
    return clean;
}

void SetErrorsFatal(bool fatal) { g_fatal = fatal; }

const char* ShaderPreamble() {
#if defined(GAME_GLES)
    return "#version 300 es\nprecision highp float;\nprecision highp int;\n";
#else
    return "#version 330 core\n";
#endif
}

GLuint LinkProgram(const char* vertex, const char* fragment, const char* defines) {
    GLuint vs = Compile(GL_VERTEX_SHADER, vertex, defines);
    GLuint fs = Compile(GL_FRAGMENT_SHADER, fragment, defines);
    GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    // Still attached, the shaders are only marked for deletion here and go away with the program.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[2048];
        glGetProgramInfoLog(program, sizeof log, nullptr, log);
        Log::Error(std::string("shader program does not link: ") + log);
    }
    CheckErrors("Link", __FILE__, __LINE__);
    return program;
}

}  // namespace engine::gl
