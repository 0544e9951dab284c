# The game as a web page (included by app/ in an emscripten build): game.js and game.wasm beside
# the page of web/, the assets and the font preloaded as game.data.
set(GAME_WEB_OUT "${PROJECT_SOURCE_DIR}/build/web" CACHE PATH "where the page is written")
set(web_font_dir /usr/share/fonts/truetype/dejavu)
set_target_properties(game PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${GAME_WEB_OUT})
# WebGL 2 as it is: every vertex and index comes from a buffer, so emscripten's emulation of
# client-side arrays (FULL_ES3), which asks WebGL for the bound buffer at every vertex array
# bind, is left out.
target_link_options(game PRIVATE
  -sUSE_WEBGL2=1 -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB -sTOTAL_STACK=1MB -sENVIRONMENT=web
  -sEXPORTED_RUNTIME_METHODS=FS,IDBFS -lidbfs.js
  "SHELL:--js-library ${PROJECT_SOURCE_DIR}/web/library.js"
  "SHELL:--pre-js ${PROJECT_SOURCE_DIR}/web/pre.js"
  "SHELL:--preload-file ${PROJECT_SOURCE_DIR}/assets@/assets"
  "SHELL:--preload-file ${web_font_dir}/DejaVuSans.ttf@${web_font_dir}/DejaVuSans.ttf"
  "SHELL:--preload-file ${web_font_dir}/DejaVuSans-Bold.ttf@${web_font_dir}/DejaVuSans-Bold.ttf")
set_property(TARGET game APPEND PROPERTY LINK_DEPENDS ${PROJECT_SOURCE_DIR}/web/pre.js
  ${PROJECT_SOURCE_DIR}/web/library.js ${PROJECT_SOURCE_DIR}/web/index.html
  ${PROJECT_SOURCE_DIR}/web/page.js)
file(GLOB_RECURSE web_assets CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/*)
set_property(TARGET game APPEND PROPERTY LINK_DEPENDS ${web_assets})
# The page and its style come as they are.
add_custom_command(TARGET game POST_BUILD
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${PROJECT_SOURCE_DIR}/web/index.html
    ${PROJECT_SOURCE_DIR}/web/page.js ${GAME_WEB_OUT}/)
# emscripten's optimiser runs on node and needs Debian's acorn.
set_property(TARGET game PROPERTY RULE_LAUNCH_LINK "${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs")
