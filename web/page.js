// The page around the game: it checks for WebGL 2, shows the loading bar while game.js, the
// wasm and the data arrive, keeps touches from scrolling or zooming the page, and lets the
// browser's audio start on the first touch.
(function () {
  'use strict';
  var canvas = document.getElementById('canvas');
  var loading = document.getElementById('loading');
  var fill = document.getElementById('fill');
  var statusLine = document.getElementById('status');

  function showProblem(text) {
    loading.style.display = 'none';
    if (text) document.getElementById('reason').textContent = text;
    document.getElementById('problem').style.display = 'flex';
  }

  function hasWebGL2() {
    try {
      return !!document.createElement('canvas').getContext('webgl2');
    } catch (e) {
      return false;
    }
  }

  if (!hasWebGL2()) {
    console.warn('WebGL 2 is not available: the game cannot start');
    showProblem();
    return;
  }

  // No scrolling, zooming or selecting on the page: every touch is the game's.
  ['touchstart', 'touchmove', 'touchend', 'gesturestart', 'dblclick'].forEach(function (type) {
    document.addEventListener(type, function (e) { if (e.cancelable) e.preventDefault(); },
                              { passive: false });
  });

  // Browsers start audio only after a gesture on the page.
  function resumeAudio() {
    var sdl = window.Module && Module.SDL2;
    if (sdl && sdl.audioContext && sdl.audioContext.state === 'suspended') {
      sdl.audioContext.resume();
    }
  }
  ['pointerdown', 'touchend', 'keydown'].forEach(function (type) {
    window.addEventListener(type, resumeAudio, { capture: true });
  });

  window.Module = {
    canvas: canvas,
    print: function (text) { console.log(text); },
    // The game's log: its warnings as the console's, everything else on stderr as errors.
    printErr: function (text) {
      if (/^warning: /.test(text)) console.warn(text); else console.error(text);
    },
    setStatus: function (text) {
      var m = /\((\d+(?:\.\d+)?)\/(\d+(?:\.\d+)?)\)/.exec(text);
      if (m) fill.style.width = Math.round(100 * Number(m[1]) / Math.max(1, Number(m[2]))) + '%';
      if (text) statusLine.textContent = text.replace(/\s*\(.*\)$/, '');
    },
    gameFirstFrame: function () {
      window.gameFirstFrameAt = performance.now();
      loading.style.display = 'none';
    },
    onAbort: function (what) {
      showProblem('The game stopped: ' + what);
    }
  };
  canvas.addEventListener('webglcontextlost', function (e) {
    e.preventDefault();
    showProblem('The graphics context was lost; reload the page to go on.');
  });

  var script = document.createElement('script');
  script.src = 'game.js';
  script.onerror = function () { showProblem('The game could not be loaded.'); };
  document.body.appendChild(script);
})();
