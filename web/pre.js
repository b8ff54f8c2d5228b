// The page's side of the game, run before main(): the files the page downloads put in place (fonts,
// data bundle), the saves in the browser's storage (IndexedDB, mounted at /saves), whether the
// network answers, the service worker, news for the player, and a few timings.
(function () {
  var SAVES = '/saves', ASSETS = '/streaming', FONTS = '/fonts';
  var network = navigator.onLine === false ? 'none' : 'local';
  Module.arguments = ['--data-dir', SAVES, '--assets', ASSETS, '--network', network];
  // The system's wish for less motion is the default of the game's own setting.
  if (window.matchMedia && window.matchMedia('(prefers-reduced-motion: reduce)').matches)
    Module.arguments.push('--reduced-motion');
  Module.canvas = document.getElementById('canvas');

  // The sound's audio context, made now, while the wasm still arrives and compiles (a browser's
  // first one can take a good part of a second to start): SDL takes the one it finds here instead
  // of making its own during the first frame. It resumes on the first input, as SDL's would.
  var AudioContextType = window.AudioContext || window.webkitAudioContext;
  if (AudioContextType) {
    try {
      Module.SDL2 = { audioContext: new AudioContextType() };
      autoResumeAudioContext(Module.SDL2.audioContext);
    } catch (e) { /* SDL makes its own when it opens the sound */ }
  }

  // The game's own log, and the player's news as tips: both wait until the game runs (a tip until
  // the game's tip queue is up); they are handed over at the end of a frame.
  var logLines = [], notices = [];
  var NOTICE = { noSpace: 0, refused: 1, updateReady: 2 };
  function gameRuns() { return Module.calledRun && Module.voyageTimings.firstFrame > 0; }
  function log(ok, reason) { logLines.push([ok ? 1 : 0, String(reason)]); }
  function notice(kind) { if (notices.indexOf(kind) < 0) notices.push(kind); }
  function handOver() {
    while (logLines.length) {
      var entry = logLines.shift();
      Module.ccall('voyage_page_storage', null, ['number', 'string'], entry);
    }
    while (notices.length && Module.ccall('voyage_page_notice', 'number', ['number'], [notices[0]])) notices.shift();
  }

  // Files the page downloaded beside the game (index.html): written where the game reads them
  // before main(). A data bundle that does not arrive is left out: the game then says so on its
  // loading page, as it does for a damaged one. The fonts it cannot run without.
  function place(name, folder, required) {
    Module.preRun = (Module.preRun || []).concat(function () {
      try { FS.mkdir(folder); } catch (e) { /* already there */ }
      addRunDependency('voyage-' + name);
      Module.voyageDownloads[name].then(function (response) { return response.arrayBuffer(); }).then(function (body) {
        FS.writeFile(folder + '/' + name, new Uint8Array(body));
        removeRunDependency('voyage-' + name);
      }, function (err) {
        if (required) { Module.onAbort(name + ' did not arrive: ' + err); return; }
        console.warn('voyage: ' + name + ' did not arrive', err);
        removeRunDependency('voyage-' + name);
      });
    });
  }
  place('NotoSansCJKsc-Regular.otf', FONTS, true);
  place('NotoSansCJKsc-Bold.otf', FONTS, true);
  place('data.assetbundle', ASSETS, false);

  // Whether the site's server answers (not only whether the device has a network: a phone on a
  // captive Wi-Fi, a stopped server). The start-up's network check and its prompt's retry read
  // the answer; while there is none the page asks again every two seconds.
  function probe() {
    var answered = fetch('./?network-check=' + Date.now(), { method: 'HEAD', cache: 'no-store' })
      .then(function (r) { return r.ok; }, function () { return false; });
    var late = new Promise(function (resolve) { setTimeout(resolve, 5000, false); });
    Promise.race([answered, late]).then(function (ok) {
      network = ok ? 'local' : 'none';
      if (Module.calledRun) Module.ccall('voyage_page_network', null, ['number'], [ok ? 1 : 0]);
      if (!ok) setTimeout(probe, 2000);
    });
  }
  probe();
  window.addEventListener('online', probe);
  window.addEventListener('offline', function () {
    network = 'none';
    if (Module.calledRun) Module.ccall('voyage_page_network', null, ['number'], [0]);
  });
  Module.preRun = (Module.preRun || []).concat(function () {
    Module.arguments[Module.arguments.indexOf('--network') + 1] = network;  // main() reads this array
  });

  // The service worker keeps this build for later visits; a newer build it fetches in the
  // background is used from the next launch, which the player is told. Registered once the game
  // draws: its copies then come from the HTTP cache, not a second download beside the first.
  function registerWorker() {
    if (!('serviceWorker' in navigator) || location.protocol === 'file:') return;
    navigator.serviceWorker.register('sw.js').then(function (registration) {
      function watch(worker) {
        if (!worker) return;
        // One installed beside an active worker is a new build (the first one is no news); a
        // first visit's page has no worker serving it, so the new one activates at once.
        worker.addEventListener('statechange', function () {
          if (worker.state === 'installed' && (navigator.serviceWorker.controller || registration.active)) notice(NOTICE.updateReady);
        });
      }
      if (registration.waiting && navigator.serviceWorker.controller) notice(NOTICE.updateReady);
      watch(registration.installing);
      registration.addEventListener('updatefound', function () { watch(registration.installing); });
    }, function (err) { console.warn('voyage: no service worker', err); });
  }

  // Saves: what IndexedDB holds once the copies issued so far complete (path -> modification
  // time). Every failure is told once to the player (until copies work again) and in full to the
  // game's log; a failed copy is tried again every few seconds, on a fresh connection.
  var stored = {}, readOk = false, failing = null, retry = 0;
  function reason(err) {
    if (!err) return 'unknown error';
    return (err.name ? err.name + ': ' : '') + (err.message || String(err));
  }
  function failed(err) {
    var why = reason(err);
    var kind = /Quota/i.test(why) ? NOTICE.noSpace : NOTICE.refused;
    if (failing !== why) log(false, why);
    if (failing === null) notice(kind);
    failing = why;
    dropConnection();
    if (!retry) retry = setTimeout(function () { retry = 0; copy(); }, 3000);
  }
  function worked() {
    if (failing === null) return;
    log(true, failing);
    failing = null;
  }
  function dropConnection() {
    var db = IDBFS.dbs[SAVES];
    delete IDBFS.dbs[SAVES];
    try { if (db) db.close(); } catch (e) { /* closing already */ }
  }
  // IndexedDB may be missing or throw on first touch (site data blocked): that is a failure too.
  function storageThere() {
    var there = false, why = null;
    try { there = Boolean(window.indexedDB); } catch (e) { why = e; }
    if (!there) failed(why || new Error('IndexedDB is not available'));
    return there;
  }

  // The first read, before main(); if it fails the game starts without saves and the page keeps
  // trying to reach IndexedDB (lateRead).
  function read(done) {
    if (!storageThere()) { done(); return; }
    try {
      FS.syncfs(true, function (err) {
        if (err) failed(err);
        else { readOk = true; stored = localFiles(); worked(); }
        done();
      });
    } catch (err) {
      failed(err);
      done();
    }
  }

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
  Module.preRun = (Module.preRun || []).concat(function () {
    FS.mkdir(SAVES);
    FS.mount(IDBFS, {}, SAVES);
    addRunDependency('voyage-saves');
    read(function () {
      Module.voyageTimings.savesRead = performance.now();
      removeRunDependency('voyage-saves');
    });
  });
  // A read that failed before main() and succeeds later: copies start only if IndexedDB holds no
  // saves (the game's fresh ones then go there); saves that are there are kept as they are.
  function lateRead() {
    IDBFS.getRemoteSet(FS.lookupPath(SAVES).node.mount, function (err, remote) {
      if (err) { failed(err); return; }
      if (Object.keys(remote.entries).length > 1) {
        log(false, 'IndexedDB answers again and holds saves this session did not read: they are kept, this session is not copied');
        return;
      }
      readOk = true;
      stored = {};
      worked();
      copy();
    });
  }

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
    if (!readOk) {
      if (storageThere()) try { lateRead(); } catch (err) { failed(err); }
      return;
    }
    var db = IDBFS.dbs[SAVES];
    if (!db) {  // a connection dropped after a failure: open a fresh one, then copy
      try {
        IDBFS.getDB(SAVES, function (err) { if (err) failed(err); else copy(); });
      } catch (err) { failed(err); }
      return;
    }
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
    } catch (err) {  // the game goes on; the retry copies again what this one could not
      try { if (tx) tx.abort(); } catch (e) { /* already finished */ }
      failed(err);
      return;
    }
    stored = now;
    pending++;
    tx.oncomplete = function () { worked(); finished(); };
    tx.onabort = function () {
      // Unknown what got there: the next copy writes these files again and deletes those again.
      changed.concat(gone).forEach(function (path) { stored[path] = NaN; });
      failed(tx.error || new Error('the copy was aborted'));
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
  // The browser may evict a site's data when space runs short unless it is persistent: asked on
  // the first tap or key (some browsers ask the player, which wants a gesture).
  function askPersistence() {
    window.removeEventListener('pointerdown', askPersistence, true);
    window.removeEventListener('keydown', askPersistence, true);
    if (navigator.storage && navigator.storage.persist) {
      navigator.storage.persist().then(function (granted) {
        if (!granted) console.warn('voyage: the browser keeps the saves only as long as it has room');
      }, function () {});
    }
  }
  window.addEventListener('pointerdown', askPersistence, true);
  window.addEventListener('keydown', askPersistence, true);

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
      registerWorker();
      if (network === 'none') Module.ccall('voyage_page_network', null, ['number'], [0]);
    }
    t.count++;
    t.frames.push(now - frameStart);
    if (t.frames.length > 600) t.frames.shift();
    if (gameRuns() && (logLines.length || notices.length)) handOver();
  };

  Module.onAbort = function (what) {
    var el = document.getElementById('status');
    if (el) {
      el.querySelector('.line').textContent = '游戏出错了，请刷新页面重试。';
      el.hidden = false;
    }
    console.error('voyage: aborted', what);
  };

  // The game's texts for a screen reader go into the page's live region as they come.
  setInterval(function () {
    if (!Module.calledRun) return;
    var text = Module.ccall('engine_take_announcement', 'string', [], []);
    if (text) document.getElementById('announce').textContent = text;
  }, 250);
})();
