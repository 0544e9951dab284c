// JavaScript that the game's wasm calls. SDL's audio back-end uses these two functions of
// emscripten's own library without asking for them.
mergeInto(LibraryManager.library, {
  game_web_library__deps: ['$autoResumeAudioContext', '$dynCall'],
  game_web_library: function () {},
});
