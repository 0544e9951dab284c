# The web build (emcmake cmake, scripts/build-web.sh): SDL2 and Box2D come from the web builds in
# build/web-deps/prefix (scripts/install-web-deps.sh), the header-only libraries from a folder
# that holds only their headers, and stb's code is compiled here, since Debian's libstb is a
# native library.
set(GAME_WEB_DEPS "${PROJECT_SOURCE_DIR}/build/web-deps" CACHE PATH
  "SDL2, Box2D and the header folder built for the web")
# Ours, not the configuration emscripten ships for its own downloaded port of SDL2.
foreach(package SDL2 box2d)
  find_package(${package} REQUIRED CONFIG PATHS "${GAME_WEB_DEPS}/prefix/lib/cmake/${package}"
    NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
endforeach()
if(NOT TARGET SDL2::SDL2 AND TARGET SDL2::SDL2-static)
  add_library(SDL2::SDL2 ALIAS SDL2::SDL2-static)
endif()

set(web_headers "${GAME_WEB_DEPS}/headers")
add_library(glm::glm INTERFACE IMPORTED)
target_include_directories(glm::glm SYSTEM INTERFACE ${web_headers})
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_include_directories(nlohmann_json::nlohmann_json SYSTEM INTERFACE ${web_headers})

file(WRITE ${CMAKE_BINARY_DIR}/stb_implementation.cpp
  "#define STB_TRUETYPE_IMPLEMENTATION\n#include <stb_truetype.h>\n"
  "#define STB_IMAGE_WRITE_IMPLEMENTATION\n#include <stb_image_write.h>\n")
add_library(web_stb STATIC ${CMAKE_BINARY_DIR}/stb_implementation.cpp)
target_include_directories(web_stb SYSTEM PUBLIC ${web_headers}/stb)
add_library(PkgConfig::STB ALIAS web_stb)

find_package(Threads REQUIRED)

# Standard headers that emscripten's libc++ lacks.
include_directories(SYSTEM ${PROJECT_SOURCE_DIR}/cmake/web)

# The game catches what a damaged record or asset throws. Emscripten's packaged libraries have
# only the JavaScript-based exceptions, which put a call into JavaScript around every call that
# may throw: only the files that catch are built with them (a throw elsewhere still reaches
# their catch, it only skips the destructors on its way), the rest stays plain wasm.
add_link_options(-fexceptions)
function(game_web_catching_files)
  foreach(file engine/platform/Application.cpp game/assembly/MeshSerializer.cpp
      game/assembly/DetailsAsset.cpp game/framework/EffectLibrary.cpp
      game/framework/SaveExtension.cpp game/framework/AssetLoader.cpp
      game/autoplay/ShopShopper.cpp app/main.cpp)
    string(REGEX MATCH "^[a-z]+" folder ${file})
    set_source_files_properties(${PROJECT_SOURCE_DIR}/${file}
      DIRECTORY ${PROJECT_SOURCE_DIR}/${folder} PROPERTIES COMPILE_OPTIONS -fexceptions)
  endforeach()
endfunction()
cmake_language(DEFER DIRECTORY ${PROJECT_SOURCE_DIR} CALL game_web_catching_files)
# A routine that resumes another (symmetric transfer) is a tail call; browsers have had wasm
# tail calls since 2023.
add_compile_options(-mtail-call)
add_link_options(-mtail-call)
