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

// One writer per browser profile: every tab shares the saves in IndexedDB and writes its whole
// copy back, so only the tab holding the Web Lock "velmora-writer" plays (it holds it for its
// life); another tab shows "Velmora is open in another tab" (Module.appWriter false). Its "Play
// here" (Module.appPlayHere) starts the page again as one taking over: it asks the holder over the
// BroadcastChannel "velmora-tabs" to save and stand down, and waits for the lock, which the holder
// lets go once what it saved is written through (Module.appStoodDown). The saves are read only
// once the lock is settled (Module.appWriterReady), so the new writer reads every word found in
// either tab. A tab that stood down writes no more.
(function() {
  if (typeof navigator === 'undefined' || !navigator.locks) return;   // no tabs (node), or no locks
  var LOCK = 'velmora-writer', TAKE_OVER = 'velmora-take-over';
  var tabs = typeof BroadcastChannel !== 'undefined' ? new BroadcastChannel('velmora-tabs') : null;
  var release = null;
  Module['appWriterReady'] = new Promise(function(settled) {
    var hold = function() {
      Module['appWriter'] = true;
      settled();
      return new Promise(function(resolve) { release = resolve; });
    };
    navigator.locks.request(LOCK, {ifAvailable: true}, function(lock) {
      if (lock) return hold();
      var takingOver = false;
      try {
        takingOver = sessionStorage.getItem(TAKE_OVER) === '1';
        sessionStorage.removeItem(TAKE_OVER);
      } catch (e) {}
      if (!takingOver) { Module['appWriter'] = false; settled(); return; }
      // Taking over: the holder saves, stands down and lets the lock go.
      var line = typeof document !== 'undefined' && document.getElementById('status');
      if (line) line.textContent = 'Saving the game in the other tab…';
      if (tabs) tabs.postMessage('stand-down');
      navigator.locks.request(LOCK, hold);
    });
  });
  Module['appPlayHere'] = function() {
    try { sessionStorage.setItem(TAKE_OVER, '1'); } catch (e) {}
    location.reload();
  };
  // Everything saved is written through: the lock goes, and this tab writes no more.
  Module['appStoodDown'] = function() {
    Module['appSyncOff'] = true;
    if (release) { release(); release = null; }
  };
  if (tabs) tabs.onmessage = function(e) {
    if (e.data !== 'stand-down' || !release) return;
    if (Module['appGameEnded'] || !Module['_app_stand_down']) {
      // The game has ended (or not started): what it saved is written through, then the lock goes.
      Module['appWhenSynced'](Module['appStoodDown']);
    } else {
      Module['_app_stand_down']();
    }
  };
})();

// SDL keeps the game's data folder under /libsdl; it is mounted over IndexedDB and read in
// before the game starts.
Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function() {
  FS.mkdir('/libsdl');
  FS.mount(IDBFS, {}, '/libsdl');
  addRunDependency('velmora-saves');
  // Read once this tab knows whether it is the writer (after a take-over, once the other tab's
  // last save is written through).
  (Module['appWriterReady'] || Promise.resolve()).then(function() {
    FS.syncfs(true, function(err) {
      if (err) console.warn('velmora: cannot read the saved games: ' + err);
      removeRunDependency('velmora-saves');
    });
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
    // A tab that is not the writer (or stood down) never writes its old copy over the saves.
    if (Module['appWriter'] === false || Module['appSyncOff']) return;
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
  Module['appGameEnded'] = true;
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

// The daily reminder (the platform layer's WebPeriodicSync): asked for from the game's Settings,
// it asks the player to allow notifications and registers a Periodic Background Sync, whose
// handler in sw.js shows the reminder's texts (kept in the 'app-reminder' cache). Browsers grant
// periodic sync to an installed app only. Answers are plain texts: 'support' gives '' or why
// not; 'status' gives 'off', 'pending', 'on' or 'failed:' and why.
(function() {
  var state = 'off';
  var periodic = 'unknown';
  var hasApi = typeof navigator !== 'undefined' && 'serviceWorker' in navigator &&
      typeof ServiceWorkerRegistration !== 'undefined' &&
      'periodicSync' in ServiceWorkerRegistration.prototype && typeof Notification !== 'undefined';
  if (hasApi && navigator.permissions) {
    navigator.permissions.query({name: 'periodic-background-sync'}).then(function(status) {
      periodic = status.state;
      status.onchange = function() { periodic = status.state; };
    }, function() { periodic = 'denied'; });
  }
  function support() {
    if (!hasApi) return 'This browser cannot send reminders.';
    if (Notification.permission === 'denied') return 'Notifications are blocked for this page.';
    if (periodic === 'denied') return 'Reminders come to the installed app: install it from the browser menu.';
    return '';
  }
  function enable(lines) {
    var tag = lines[0];
    state = 'pending';
    Notification.requestPermission().then(function(answer) {
      if (answer !== 'granted') throw new Error('Notifications were not allowed.');
      return caches.open('app-reminder');
    }).then(function(cache) {
      var text = JSON.stringify({tag: tag, title: lines[1] || '', body: lines[2] || ''});
      return cache.put('reminder.json', new Response(text, {headers: {'Content-Type': 'application/json'}}));
    }).then(function() {
      return navigator.serviceWorker.ready;
    }).then(function(registration) {
      return registration.periodicSync.register(tag, {minInterval: 24 * 60 * 60 * 1000});
    }).then(function() {
      state = 'on';
    }, function(err) {
      state = 'failed:' + ((err && err.message) || 'The browser said no.');
      console.warn('reminder: not set: ' + state.slice(7));
    });
  }
  function disable(tag) {
    state = 'off';
    navigator.serviceWorker.ready.then(function(registration) {
      return registration.periodicSync.unregister(tag);
    }).then(function() { return caches.delete('app-reminder'); }).catch(function(err) {
      console.warn('reminder: cannot take it away: ' + err);
    });
  }
  Module['appReminder'] = function(what, arg) {
    if (what === 'support') return support();
    if (what === 'status') return state;
    if (support()) return state;
    if (what === 'enable') enable(String(arg).split('\n'));
    if (what === 'disable') disable(String(arg).split('\n')[0]);
    return state;
  };
})();
