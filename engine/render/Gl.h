#pragma once

// The one place that includes the GL API: desktop OpenGL 3.3 core, or OpenGL ES 3.0 when built
// with GAME_GLES. Only the common subset of both is used by the renderer.
#if defined(GAME_GLES)
#include <GLES3/gl3.h>
#else
#ifndef GL_GLEXT_PROTOTYPES
#define GL_GLEXT_PROTOTYPES 1
#endif
#include <GL/glcorearb.h>
#endif

namespace engine::gl {

/// Reports (as an error-level log line) every pending GL error, naming `what` and where it was
/// checked; stops the program when errors are fatal. Returns true when there was none.
bool CheckErrors(const char* what, const char* file, int line);
/// Tests make GL errors fatal so that a wrong call cannot pass unnoticed.
void SetErrorsFatal(bool fatal);
/// Whether a pass of the renderer asks for GL errors after itself. Not in a browser: there each
/// question waits for a round trip to its GPU process (most of a frame's time), and WebGL reports
/// errors in the page's console by itself, which the browser tests watch.
#if defined(__EMSCRIPTEN__)
inline constexpr bool kCheckEveryPass = false;
#else
inline constexpr bool kCheckEveryPass = true;
#endif
/// The shading-language header of this build ("#version 330 core" or "#version 300 es" with
/// default precision).
const char* ShaderPreamble();
/// A linked program of the two shader bodies, each after the preamble and `defines`; failures
/// are logged as errors.
GLuint LinkProgram(const char* vertex, const char* fragment, const char* defines = "");

}  // namespace engine::gl

// In debug builds GL_CHECK(call) runs the call and then reports any GL error it raised.
#ifndef NDEBUG
#define GL_CHECK(call)                                        \
    do {                                                      \
        call;                                                 \
        ::engine::gl::CheckErrors(#call, __FILE__, __LINE__); \
    } while (0)
#else
#define GL_CHECK(call) call
#endif
