# Warnings are errors everywhere in our own code; third-party headers come in as SYSTEM.
option(GAME_WERROR "Treat warnings as errors" ON)
add_library(project_options INTERFACE)
target_compile_options(project_options INTERFACE
  -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wnon-virtual-dtor
  # The same inputs must give the same floats on every build (determinism test).
  -ffp-contract=off)
# Clang counts sign changes as conversions too, GCC (the desktop build) does not: the web build
# (clang through emscripten) keeps GCC's set, and GCC's indifference to struct or class in a
# declaration. Its libc++ has coroutines only under std::experimental (cmake/web/coroutine).
if(EMSCRIPTEN)
  target_compile_options(project_options INTERFACE -Wno-sign-conversion -Wno-mismatched-tags
    -Wno-deprecated-experimental-coroutine)
endif()
if(GAME_WERROR)
  target_compile_options(project_options INTERFACE -Werror)
endif()
if(GAME_FUZZ)
  # libFuzzer builds (clang, scripts/fuzz.sh): every library is instrumented for coverage; the
  # fuzz targets link the fuzzing engine itself. Clang 14 cannot emit the function-type check
  # together with coverage ("Cannot represent a difference across sections"), so that one is off.
  target_compile_options(project_options INTERFACE
    -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize=function -fno-sanitize-recover=all
    -fno-omit-frame-pointer)
  target_link_options(project_options INTERFACE -fsanitize=address,undefined)
elseif(GAME_SANITIZE)
  target_compile_options(project_options INTERFACE
    -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  target_link_options(project_options INTERFACE -fsanitize=address,undefined)
endif()
