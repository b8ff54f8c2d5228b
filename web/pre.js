// The page's side of the game, run before main(): the saves live in the browser's storage
// (IndexedDB, mounted at /saves), the canvas is the page's, and the page can read a few timings.
(function () {
  var SAVES = '/saves', ASSETS = '/streaming';
  Module.arguments = ['--data-dir', SAVES, '--assets', ASSETS];
  // The system's wish for less motion is the default of the game's own setting.
  if (window.matchMedia && window.matchMedia('(prefers-reduced-motion: reduce)').matches)
    Module.arguments.push('--reduced-motion');
  Module.canvas = document.getElementById('canvas');

  // The data bundle, fetched beside the game while it downloads and put in ASSETS before main().
  // One that does not arrive is left out: the game then says so on its loading page, as it does
  // for a damaged one.
  var bundle = fetch('data.assetbundle').then(function (response) {
    if (!response.ok) throw new Error(response.status + ' ' + response.statusText);
    return response.arrayBuffer();
  }).catch(function (err) {
    console.warn('voyage: the data bundle did not arrive', err);
    return null;
  });
  Module.preRun = (Module.preRun || []).concat(function () {
    FS.mkdir(ASSETS);
    addRunDependency('voyage-bundle');
    bundle.then(function (body) {
      if (body) FS.writeFile(ASSETS + '/data.assetbundle', new Uint8Array(body));
      removeRunDependency('voyage-bundle');
    });
  });

  // One game per browser profile: a tab that finds the saves held by another tab tells the game,
  // which then shows that it is already open instead of playing. The lock is held for the life of
  // the page and goes with it.
  Module.preRun = (Module.preRun || []).concat(function () {
    if (!navigator.locks) return;
    addRunDependency('voyage-one-tab');
    navigator.locks.request('voyage-saves', { ifAvailable: true }, function (lock) {
      if (!lock) Module.arguments.push('--already-open');
      removeRunDependency('voyage-one-tab');
      return lock ? new Promise(function () {}) : null;
    });
  });

  // What IndexedDB holds once the copies issued so far complete: path -> modification time.
  var stored = {};
  Module.preRun = (Module.preRun || []).concat(function () {
    FS.mkdir(SAVES);
    FS.mount(IDBFS, {}, SAVES);
    addRunDependency('voyage-saves');
    FS.syncfs(true, function (err) {
      if (err) console.warn('voyage: the saved games could not be read from the browser storage', err);
      else stored = localFiles();
      Module.voyageTimings.savesRead = performance.now();
      removeRunDependency('voyage-saves');
    });
  });

  function localFiles() {
    var files = {};
    IDBFS.getLocalSet(FS.lookupPath(SAVES).node.mount, function (err, local) {
      if (err) throw err;
      Object.keys(local.entries).forEach(function (path) { files[path] = local.entries[path].timestamp.getTime(); });
    });
    return files;
  }

  // Copies what changed in /saves to IndexedDB in one transaction, all of it asked for before this
  // returns: a page being left gets no later turn to ask (an IDBFS sync first reads what IndexedDB
  // holds, and that answer comes too late). Transactions apply in the order they were made.
  var pending = 0, again = false, idle = [];
  function copy() {
    var db = IDBFS.dbs[SAVES];
    if (!db) return;  // IndexedDB could not be opened when the saves were read
    again = false;
    var now, changed, gone, tx;
    try {
      now = localFiles();
      changed = Object.keys(now).filter(function (path) { return stored[path] !== now[path]; }).sort();
      gone = Object.keys(stored).filter(function (path) { return !(path in now); }).sort().reverse();
      if (!changed.length && !gone.length) return;
      tx = db.transaction([IDBFS.DB_STORE_NAME], 'readwrite');
      var store = tx.objectStore(IDBFS.DB_STORE_NAME);
      changed.forEach(function (path) {
        IDBFS.loadLocalEntry(path, function (err, entry) { if (err) throw err; store.put(entry, path); });
      });
      gone.forEach(function (path) { store.delete(path); });
    } catch (err) {  // the game goes on; the next copy tries again what this one could not
      if (tx) tx.abort();
      console.error('voyage: the game could not be saved to the browser storage', err);
      return;
    }
    stored = now;
    pending++;
    tx.oncomplete = function () { finished(); };
    tx.onabort = function () {
      console.error('voyage: the game could not be saved to the browser storage', tx.error);
      // Unknown what got there: the next copy writes these files again and deletes those again.
      changed.concat(gone).forEach(function (path) { stored[path] = NaN; });
      finished();
    };
    if (tx.commit) tx.commit();  // no need to wait for the end of this task
  }
  function finished() {
    if (--pending) return;
    if (again) copy();
    if (!pending) idle.splice(0).forEach(function (resolve) { resolve(); });
  }

  // After a commit of the store (prefs.db and its WAL file): one copy at a time, the commits made
  // meanwhile go into the next. When the page is hidden or left: at once.
  Module.voyageSavesChanged = function () {
    if (pending) again = true;
    else copy();
  };
  // Resolves once no copy is running or queued (the tests wait on it before a reload).
  Module.voyageSavesIdle = function () {
    return new Promise(function (resolve) { if (pending) idle.push(resolve); else resolve(); });
  };
  document.addEventListener('visibilitychange', function () {
    if (document.visibilityState === 'hidden' && Module.calledRun) copy();
  });
  window.addEventListener('pagehide', function () { if (Module.calledRun) copy(); });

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
