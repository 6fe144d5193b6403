// Runs before the game starts: the progress folder on the browser's persistent storage, the
// command line from the page's address, and the page's hidden/shown/closing moments.
(function () {
  var params = new URLSearchParams(window.location.search);
  var args = ['--size', Math.max(200, window.innerWidth) + 'x' + Math.max(200, window.innerHeight)];
  // ?scene=Level01&seed=7&dt=0.0166667: a scene to open, the random seed, a fixed frame time.
  [['scene', '--scene'], ['seed', '--seed'], ['dt', '--dt']].forEach(function (pair) {
    if (params.has(pair[0])) args.push(pair[1], params.get(pair[0]));
  });
  Module.arguments = args;
  // ?timer=1: frames on a 60 Hz timer instead of animation frames (headless browsers run few).
  Module.starhopTimerFrames = params.get('timer') === '1';

  var syncing = false, syncAgain = false;
  // Copies the in-memory progress folder to IndexedDB; a copy asked for meanwhile runs after it.
  Module.starhopKeepSaves = function () {
    if (syncing) { syncAgain = true; return; }
    syncing = true;
    FS.syncfs(false, function (err) {
      syncing = false;
      if (err) console.error('starhop: progress could not be kept in the browser: ' + err);
      Module.starhopSavesKept = (Module.starhopSavesKept || 0) + 1;
      if (syncAgain) { syncAgain = false; Module.starhopKeepSaves(); }
    });
  };
  Module.starhopStopped = function () {
    var stopped = document.getElementById('stopped');
    if (stopped) stopped.style.display = 'flex';
  };

  Module.preRun = Module.preRun || [];
  Module.preRun.push(function () {
    FS.mkdir('/save');
    FS.mount(IDBFS, {}, '/save');
    addRunDependency('starhop-saves');
    FS.syncfs(true, function (err) {
      if (err) console.error('starhop: saved progress could not be read: ' + err);
      removeRunDependency('starhop-saves');
    });
  });

  document.addEventListener('visibilitychange', function () {
    if (!Module._starhop_page_hidden) return;
    if (document.visibilityState === 'hidden') Module._starhop_page_hidden();
    else Module._starhop_page_shown();
  });
  window.addEventListener('pagehide', function () {
    if (Module._starhop_page_hidden) Module._starhop_page_hidden();
  });
})();
