# Which folder may include which, checked over every source's includes:
#   cmake -DROOT=<source tree> -P cmake/CheckLayers.cmake
# Fails, naming the file and the include, when an arrow runs back up: engine/ including game/ or
# app/, game/ including app/, or a folder of game/ including one of its own layer or above.
#
# The layers of game/, lowest first. A folder may include the folders of the layers before its
# own (and the engine), never a folder of its own layer nor one after it. A new folder of game/
# takes its place here.
set(game_layers
  "framework"                 # states, records, event hub, screens, data assets
  "ads catalogue machine"     # the ad facade; what the player owns; a machine and its pilot
  "assembly"                  # drawing, balls, details, the detail menu
  "rewards tutorials"         # keys, panels, coins, missions; the tutorials
  "shop"                      # the shop screen and the skins
  "battle"                    # match start, flight, shooting, outcome, result flow
  "autoplay scene"            # the bot; the game scene built from data
  "diagnostics")              # demos and galleries, on top of the scene

if(NOT ROOT)
  message(FATAL_ERROR "CheckLayers: pass -DROOT=<source tree>")
endif()

# Every folder's layer number.
set(layer 0)
foreach(entry IN LISTS game_layers)
  string(REPLACE " " ";" folders "${entry}")
  foreach(folder IN LISTS folders)
    set(layer_of_${folder} ${layer})
  endforeach()
  math(EXPR layer "${layer} + 1")
endforeach()

# "game/battle/Foo.cpp" -> "battle"; "game/Foo.h" -> "".
function(game_folder_of path out)
  if(path MATCHES "^game/([^/]+)/")
    set(${out} "${CMAKE_MATCH_1}" PARENT_SCOPE)
  else()
    set(${out} "" PARENT_SCOPE)
  endif()
endfunction()

set(faults)
file(GLOB_RECURSE sources RELATIVE "${ROOT}" "${ROOT}/engine/*.h" "${ROOT}/engine/*.cpp"
  "${ROOT}/game/*.h" "${ROOT}/game/*.cpp")
foreach(source IN LISTS sources)
  file(STRINGS "${ROOT}/${source}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"(game|app|engine)/")
  game_folder_of("${source}" from)
  if(source MATCHES "^game/" AND NOT DEFINED layer_of_${from})
    list(APPEND faults "${source}: game/${from}/ stands in no layer of cmake/CheckLayers.cmake")
    continue()
  endif()
  foreach(line IN LISTS includes)
    string(REGEX REPLACE "^[^\"]*\"([^\"]*)\".*$" "\\1" target "${line}")
    set(fault "")
    if(source MATCHES "^engine/" AND target MATCHES "^(game|app)/")
      set(fault "the engine knows nothing of the game")
    elseif(source MATCHES "^game/" AND target MATCHES "^app/")
      set(fault "the game never includes the program")
    elseif(source MATCHES "^game/" AND target MATCHES "^game/")
      game_folder_of("${target}" to)
      if(NOT to STREQUAL from)
        if(NOT DEFINED layer_of_${to})
          set(fault "game/${to}/ stands in no layer")
        elseif(NOT layer_of_${to} LESS layer_of_${from})
          set(fault "${from}/ may include only folders of the layers below its own")
        endif()
      endif()
    endif()
    if(fault)
      list(APPEND faults "${source} includes ${target}: ${fault}")
    endif()
  endforeach()
endforeach()

if(faults)
  list(JOIN faults "\n  " text)
  message(FATAL_ERROR "Includes that run back up (layers in cmake/CheckLayers.cmake):\n  ${text}")
endif()
list(LENGTH sources count)
message(STATUS "Layers kept by all ${count} sources of engine/ and game/")
