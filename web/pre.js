// Runs inside game.js before the game starts: the player's data folder on the browser's
// storage, the replay the page was handed, and the page's pause.
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  FS.mkdir('/save');
  FS.mount(IDBFS, {}, '/save');
  addRunDependency('saves');
  FS.syncfs(true, function (error) {
    if (error) console.warn('the saved record could not be read from the browser storage: ' + error);
    removeRunDependency('saves');
  });
  if (typeof window.gameReplayText === 'string') {
    FS.writeFile('/tmp/page-replay.txt', window.gameReplayText);
  }
});

// One sync at a time; a save asked for meanwhile is written by one more sync after it.
(function () {
  var syncing = false;
  var again = false;
  Module.gameKeepSaves = function () {
    if (syncing) { again = true; return; }
    syncing = true;
    FS.syncfs(false, function (error) {
      syncing = false;
      if (error) console.warn('the record could not be written to the browser storage: ' + error);
      if (Module.onSaved) Module.onSaved(error);
      if (again) { again = false; Module.gameKeepSaves(); }
    });
  };
})();

function gamePageHidden() {
  if (Module.calledRun && Module._game_page_hidden) Module._game_page_hidden();
}
document.addEventListener('visibilitychange', function () {
  if (document.visibilityState === 'hidden') gamePageHidden();
});
window.addEventListener('pagehide', gamePageHidden);
