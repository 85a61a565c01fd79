// The page's side of the game's platform layer, run before the game starts: the game's data
// folder lives in IndexedDB, the page's address becomes the command line, and links open in a
// new tab that cannot reach back into the game.
Module['arguments'] = Module['arguments'] || (function() {
  // index.html?bot=N&mode=M[&book=B][&seed=S] runs the menu bot as `velmora --bot N --mode M`;
  // ?scene=NAME[&level=W:S:L] opens a scene as `velmora --scene NAME --level W:S:L` does;
  // adding &shot=1[&dialog=D] pictures it as `--screenshot` does, into /tmp/velmora-shot.png of
  // the page's memory (the address chooses no path).
  var args = [];
  if (typeof location === 'undefined') return args;
  var q = new URLSearchParams(location.search);
  ['bot', 'mode', 'book', 'seed', 'scene', 'level'].forEach(function(name) {
    if (q.has(name)) args.push('--' + name, q.get(name));
  });
  if (q.get('shot') === '1') {
    args.push('--screenshot', '/tmp/velmora-shot.png');
    if (q.has('dialog')) args.push('--dialog', q.get('dialog'));
  }
  return args;
})();

// SDL keeps the game's data folder under /libsdl; it is mounted over IndexedDB and read in
// before the game starts.
Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function() {
  FS.mkdir('/libsdl');
  FS.mount(IDBFS, {}, '/libsdl');
  addRunDependency('velmora-saves');
  FS.syncfs(true, function(err) {
    if (err) console.warn('velmora: cannot read the saved games: ' + err);
    removeRunDependency('velmora-saves');
  });
});

// The runtime and the data file are ready: the game starts next (the start-up mark).
Module['onRuntimeInitialized'] = function() {
  if (typeof performance !== 'undefined') performance.mark('velmora-runtime');
  if (Module['canvas']) Module['canvas'].focus();
};

// Write-through of the data folder to IndexedDB after each completed write (StorageSync): one
// at a time, another after it when more was written meanwhile; waiters run when all is written.
(function() {
  var running = false, again = false, waiters = [];
  Module['appSync'] = function() {
    if (running) { again = true; return; }
    running = true;
    FS.syncfs(false, function(err) {
      if (err) console.warn('velmora: cannot save the game to IndexedDB: ' + err);
      running = false;
      if (again) { again = false; Module['appSync'](); return; }
      var done = waiters; waiters = [];
      done.forEach(function(fn) { fn(); });
    });
  };
  Module['appWhenSynced'] = function(fn) {
    if (running) waiters.push(fn); else fn();
  };
})();

// The game has ended (its quit): the page says so, as a closed window would.
Module['appEnded'] = function() {
  var line = document.getElementById('status');
  if (!line) return;
  line.textContent = 'Velmora has closed. Reload the page to play again.';
  line.style.display = 'block';
};

// Links the game opens (SDL_OpenURL opens them in a new tab) get no hold on this page.
if (typeof window !== 'undefined' && window.open) {
  var openWindow = window.open.bind(window);
  window.open = function(url, target, features) {
    return openWindow(url, target || '_blank', features || 'noopener,noreferrer');
  };
}
