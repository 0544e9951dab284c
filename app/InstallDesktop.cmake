# Run by `cmake --install`: the desktop entry and the icon, written for the prefix the install
# goes to (known only now, as --prefix may differ from the configured one). Expects GAME_PROGRAM
# (the built game, which draws the icon), GAME_NAME and GAME_TITLE.
set(root "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
set(icon_dir "share/icons/hicolor/256x256/apps")
set(icon "${CMAKE_INSTALL_PREFIX}/${icon_dir}/${GAME_NAME}.png")

file(MAKE_DIRECTORY "${root}/${icon_dir}" "${root}/share/applications")
message(STATUS "Installing: ${root}/${icon_dir}/${GAME_NAME}.png")
execute_process(COMMAND "${GAME_PROGRAM}" --export-icon "${root}/${icon_dir}/${GAME_NAME}.png"
  OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)

set(desktop "${root}/share/applications/${GAME_NAME}.desktop")
message(STATUS "Installing: ${desktop}")
file(WRITE "${desktop}" "[Desktop Entry]
Type=Application
Name=${GAME_TITLE}
Comment=Draw a flying machine of balls, arm it and fight
Exec=${CMAKE_INSTALL_PREFIX}/bin/${GAME_NAME}
Icon=${icon}
Terminal=false
Categories=Game;ArcadeGame;
")
