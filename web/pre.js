// The page's side of the game, run before main(): the saves live in the browser's storage
// (IndexedDB, mounted at /saves), the canvas is the page's, and the page can read a few timings.
(function () {
  var SAVES = '/saves';
  Module.arguments = ['--data-dir', SAVES, '--assets', '/streaming'];  // web/CMakeLists.txt preloads /streaming
  Module.canvas = document.getElementById('canvas');

  Module.preRun = (Module.preRun || []).concat(function () {
    FS.mkdir(SAVES);
    FS.mount(IDBFS, {}, SAVES);
    addRunDependency('voyage-saves');
    FS.syncfs(true, function (err) {
      if (err) console.warn('voyage: the saved games could not be read from the browser storage', err);
      Module.voyageTimings.savesRead = performance.now();
      removeRunDependency('voyage-saves');
    });
  });

  // Copy /saves to IndexedDB: after every commit of the store (both prefs.db and its WAL file)
  // and when the page is hidden or left. One copy at a time; changes meanwhile queue one more.
  var syncing = false, again = false, idle = [];
  function sync() {
    if (syncing) { again = true; return; }
    syncing = true;
    FS.syncfs(false, function (err) {
      syncing = false;
      if (err) console.error('voyage: the game could not be saved to the browser storage', err);
      if (again) { again = false; sync(); return; }
      idle.splice(0).forEach(function (resolve) { resolve(); });
    });
  }
  Module.voyageSavesChanged = sync;
  // Resolves once no copy is running or queued (the tests wait on it before a reload).
  Module.voyageSavesIdle = function () {
    return new Promise(function (resolve) { if (syncing) idle.push(resolve); else resolve(); });
  };
  document.addEventListener('visibilitychange', function () {
    if (document.visibilityState === 'hidden' && Module.calledRun) sync();
  });
  window.addEventListener('pagehide', function () { if (Module.calledRun) sync(); });

  // Timings for the benchmark: page start to the first frame, and how long each frame's work took.
  var frameStart = 0;
  Module.voyageTimings = { savesRead: 0, runtimeReady: 0, firstFrame: 0, count: 0, frames: [] };
  Module.onRuntimeInitialized = function () { Module.voyageTimings.runtimeReady = performance.now(); };
  Module.preMainLoop = function () { frameStart = performance.now(); };
  Module.postMainLoop = function () {
    var now = performance.now(), t = Module.voyageTimings;
    if (!t.firstFrame) {
      t.firstFrame = now;
      if (Module.onFirstFrame) Module.onFirstFrame();
    }
    t.count++;
    t.frames.push(now - frameStart);
    if (t.frames.length > 600) t.frames.shift();
  };

  Module.onAbort = function (what) {
    var el = document.getElementById('status');
    if (el) { el.textContent = '游戏出错了，请刷新页面重试。'; el.hidden = false; }
    console.error('voyage: aborted', what);
  };
})();
