// Twinlink's page: starts the game (twinlink.js) in the canvas and gives it what a phone's
// browser offers in place of a desktop's:
//   - the data folder /data lives in IndexedDB: loaded before the game starts, written back
//     after every save of the game's store (the game asks, Module.twinlinkPage.syncData) and
//     when the page is hidden or closed;
//   - one game per browser, as one per data folder on the desktop: a Web Lock (where the page's
//     address allows it, else a BroadcastChannel) held for the page's life; a second tab says
//     that Twinlink is open in another tab, changes nothing, and starts once the first is closed;
//   - the canvas fills the viewport at the game's 9:16 shape, sharp at the device pixel ratio;
//   - the browser's back (Android's back button) is the game's back key, without leaving;
//   - a service worker keeps the files for offline play.
// Query: ?script=URL plays a script of the headless script language (URL relative to the page),
// ?seed=N seeds the game's random generator, ?verbose logs everything (the console). A script's `dump -` is a line of JSON on the
// console, `screenshot FILE` a PNG the page keeps in window.twinlinkScreenshots[FILE] (base64).
'use strict';
(function () {
  const DATA_DIR = '/data';
  const SCRIPT_FILE = '/script.txt';
  const ASPECT = 9 / 16;
  const params = new URLSearchParams(location.search);
  const canvas = document.getElementById('canvas');
  const loading = document.getElementById('loading');
  const loadingFill = document.getElementById('loading-fill');
  const loadingText = document.getElementById('loading-text');

  window.twinlinkScreenshots = {};
  // For a test that plays by touch: the game's answer to a question (twinlink_page_query in
  // host/web_page.hpp): 'dump', 'pair', 'cell ROW COL' or a control's name.
  window.twinlinkQuery = (question) =>
    started ? JSON.parse(Module.ccall('twinlink_page_query', 'string', ['string'], [question])) : { error: 'not started' };
  // 'loading', 'running', 'busy' (open in another tab), 'failed', 'closed'; the script's
  // progress in document.body.dataset.script: 'running', 'done', 'failed'.
  function setState(state) { document.body.dataset.state = state; }
  setState('loading');

  function showMessage(title, text) {
    loading.hidden = true;
    document.getElementById('message-title').textContent = title;
    document.getElementById('message-text').textContent = text;
    document.getElementById('message').hidden = false;
  }
  function hideMessage() { document.getElementById('message').hidden = true; }
  function setProgress(fraction, text) {
    loadingFill.style.width = Math.round(Math.max(0, Math.min(1, fraction)) * 100) + '%';
    if (text) loadingText.textContent = text;
  }

  // The canvas: the largest 9:16 rectangle inside the viewport. SDL reads its CSS size on the
  // window's resize event and sizes the drawing buffer to it times the device pixel ratio.
  function layout() {
    const w = window.innerWidth, h = window.innerHeight;
    let cw = w, ch = Math.round(w / ASPECT);
    if (ch > h) { ch = h; cw = Math.round(h * ASPECT); }
    canvas.style.width = cw + 'px';
    canvas.style.height = ch + 'px';
  }
  layout();
  window.addEventListener('resize', layout);

  // --- The data folder in IndexedDB. -------------------------------------------------------------
  let syncing = false, syncAgain = false, started = false;
  window.twinlinkSyncs = 0;  // writes to IndexedDB finished
  // The data folder's entries (what IDBFS keeps: every file and folder below it).
  function localPaths() {
    const FS = Module.FS, out = [];
    const walk = (dir) => {
      for (const name of FS.readdir(dir)) {
        if (name === '.' || name === '..') continue;
        const path = dir + '/' + name;
        out.push(path);
        if (FS.isDir(FS.stat(path).mode)) walk(path);
      }
    };
    walk(DATA_DIR);
    return out;
  }
  // The entries IndexedDB holds, as of the last write that finished (or the load).
  let storedPaths = [];
  function syncData() {
    if (!started) return;
    if (syncing) { syncAgain = true; return; }
    syncing = true;
    const writing = localPaths();
    Module.FS.syncfs(false, (error) => {
      syncing = false;
      if (!error) storedPaths = writing;
      window.twinlinkSyncs++;
      if (error) console.error('Twinlink: the saved game could not be written to the browser\'s storage: ' + error);
      if (syncAgain) { syncAgain = false; syncData(); }
    });
  }
  // Writes the data folder to IndexedDB in one transaction begun before this returns and
  // committed at once: what a page that is being closed or reloaded can still do (FS.syncfs
  // first reads IndexedDB, and a closing page never gets to its writes). Entries gone from the
  // folder go from IndexedDB too (a database's journal must not come back stale).
  function flushNow() {
    const FS = Module.FS, IDBFS = FS.filesystems.IDBFS;
    const db = IDBFS.dbs && IDBFS.dbs[DATA_DIR];
    if (!db) { syncData(); return; }
    try {
      const transaction = db.transaction([IDBFS.DB_STORE_NAME], 'readwrite');
      const store = transaction.objectStore(IDBFS.DB_STORE_NAME);
      const paths = localPaths();
      for (const path of paths) {
        IDBFS.loadLocalEntry(path, (error, entry) => { if (!error) store.put(entry, path); });
      }
      for (const path of storedPaths) if (!paths.includes(path)) store.delete(path);
      transaction.oncomplete = () => { storedPaths = paths; window.twinlinkSyncs++; };
      transaction.onerror = () => console.error('Twinlink: the saved game could not be written to the browser\'s storage: ' + transaction.error);
      if (transaction.commit) transaction.commit();
    } catch (e) {
      console.error('Twinlink: the saved game could not be written to the browser\'s storage: ' + e);
    }
  }
  // A page being closed or reloaded may be gone before IndexedDB commits (seen in Chromium on a
  // reload), so the folder's files also go to localStorage, which writes at once; the next start
  // puts them back over what IndexedDB had, writes them through, and only then drops them.
  const PENDING_KEY = 'twinlink-pending-data';
  const PENDING_FILE_LIMIT = 1 << 20;  // an event log that has grown past this is left to IndexedDB
  function toBase64(bytes) {
    let text = '';
    for (let i = 0; i < bytes.length; i += 0x8000) text += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
    return btoa(text);
  }
  function fromBase64(text) {
    const raw = atob(text), bytes = new Uint8Array(raw.length);
    for (let i = 0; i < raw.length; ++i) bytes[i] = raw.charCodeAt(i);
    return bytes;
  }
  function keepPending() {
    const FS = Module.FS, files = [], dirs = [];
    for (const path of localPaths()) {
      const stat = FS.stat(path);
      if (FS.isDir(stat.mode)) dirs.push(path);
      else if (FS.isFile(stat.mode) && stat.size <= PENDING_FILE_LIMIT) files.push({ path, mtime: stat.mtime.getTime(), data: toBase64(FS.readFile(path)) });
    }
    try {
      localStorage.setItem(PENDING_KEY, JSON.stringify({ dirs, files, paths: localPaths() }));
    } catch (e) {
      console.warn('Twinlink: the last moments\' save could not be kept in localStorage: ' + e);
    }
  }
  // Before the game starts: what a closing page kept, back into the folder. True when there was some.
  function restorePending() {
    let pending = null;
    try { pending = JSON.parse(localStorage.getItem(PENDING_KEY) || 'null'); } catch (e) { pending = null; }
    if (!pending || !Array.isArray(pending.files)) return false;
    const FS = Module.FS;
    for (const dir of pending.dirs || []) { try { FS.mkdir(dir); } catch (e) { /* there already */ } }
    for (const f of pending.files) {
      FS.writeFile(f.path, fromBase64(f.data));
      FS.utime(f.path, f.mtime, f.mtime);
    }
    // Files the closing page no longer had (a database journal that was done with) go too.
    if (Array.isArray(pending.paths)) {
      for (const path of localPaths()) {
        if (!pending.paths.includes(path) && FS.isFile(FS.stat(path).mode)) FS.unlink(path);
      }
    }
    return true;
  }

  function pageHidden() {
    if (!started) return;
    // The game pauses and saves at once (the browser may stop the page any moment now),
    // then the data folder goes to IndexedDB, and to localStorage in case the page goes first.
    Module.ccall('twinlink_page_hidden', null, [], []);
    keepPending();
    flushNow();
  }
  document.addEventListener('visibilitychange', () => {
    if (!started) return;
    if (document.visibilityState === 'hidden') pageHidden();
    else Module.ccall('twinlink_page_shown', null, [], []);
  });
  window.addEventListener('pagehide', pageHidden);

  // --- Back: the browser's back is the game's back key; the page stays. ------------------------
  function armBack() { history.pushState({ twinlink: true }, ''); }
  window.addEventListener('popstate', () => {
    if (!started) return;
    armBack();
    Module.ccall('twinlink_page_back', null, [], []);
  });

  // --- The game. ---------------------------------------------------------------------------------
  async function fetchScript() {
    const url = params.get('script');
    if (!url) return null;
    const response = await fetch(new URL(url, location.href));
    if (!response.ok) throw new Error('the script ' + url + ' could not be loaded: HTTP ' + response.status);
    return response.text();
  }

  function gameArguments() {
    const args = ['--data-dir', DATA_DIR];
    const seed = params.get('seed');
    if (seed !== null) args.push('--seed', seed);
    if (params.has('script')) args.push('--script', SCRIPT_FILE);
    if (params.has('verbose')) args.push('--verbose');
    return args;
  }

  function startGame(scriptText) {
    let failed = false;
    window.Module = {
      canvas: canvas,
      arguments: gameArguments(),
      print: (text) => console.log(text),
      // The game's log: SDL's "LEVEL: message" lines; errors as errors, the rest as warnings.
      printErr: (text) => (/^(ERROR|CRITICAL)\b/.test(text) || /: error\b/i.test(text) ? console.error : console.warn)(text),
      setStatus: (text) => {
        const m = /\((\d+(?:\.\d+)?)\/(\d+(?:\.\d+)?)\)/.exec(text || '');
        if (m) setProgress(0.9 * Number(m[1]) / Number(m[2]), 'Loading…');
      },
      preRun: [() => {
        const FS = Module.FS;
        FS.mkdir(DATA_DIR);
        FS.mount(FS.filesystems.IDBFS, {}, DATA_DIR);
        if (scriptText !== null) FS.writeFile(SCRIPT_FILE, scriptText);
        Module.addRunDependency('twinlink-data');
        FS.syncfs(true, (error) => {
          // Without the stored folder the game would start afresh and overwrite it: stop.
          if (error) {
            failed = true;
            setState('failed');
            showMessage('Twinlink cannot start', 'The browser\'s storage could not be read (' + error + ').');
            console.error('Twinlink: the browser\'s storage could not be read: ' + error);
            return;
          }
          if (!restorePending()) {
            started = true;
            storedPaths = localPaths();
            Module.removeRunDependency('twinlink-data');
            return;
          }
          // What the last page kept goes to IndexedDB before the game may change it.
          FS.syncfs(false, (writeError) => {
            if (writeError) console.warn('Twinlink: the browser\'s storage could not be written: ' + writeError);
            else localStorage.removeItem(PENDING_KEY);
            started = true;
            storedPaths = localPaths();
            Module.removeRunDependency('twinlink-data');
          });
        });
      }],
      postRun: [() => {
        if (failed) return;
        setState('running');
        armBack();
        // SDL sizes its drawing buffer on the window's resize event: the page's size now.
        layout();
        window.dispatchEvent(new Event('resize'));
      }],
      onAbort: (what) => {
        setState('failed');
        showMessage('Twinlink stopped', 'The game stopped with an error: ' + what + '. Reload the page to play again.');
      },
      twinlinkPage: {
        syncData: syncData,
        // The game has made its art and sounds: the first frame follows.
        ready: () => {
          loading.hidden = true;
          document.body.dataset.ready = String(Math.round(performance.now()));
        },
        progress: (fraction) => setProgress(0.9 + 0.1 * fraction, 'Preparing the game…'),
        screenshot: (path) => {
          const bytes = Module.FS.readFile(path);
          let text = '';
          for (let i = 0; i < bytes.length; i += 0x8000) text += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
          window.twinlinkScreenshots[path] = btoa(text);
          console.log('Twinlink: screenshot ' + path);
        },
        scriptEnded: (ok) => { document.body.dataset.script = ok ? 'done' : 'failed'; },
        closed: () => {
          syncData();
          setState('closed');
          showMessage('Twinlink has closed', 'Your progress is saved. Reload the page to play again.');
        },
      },
    };
    if (scriptText !== null) document.body.dataset.script = 'running';
    const script = document.createElement('script');
    script.src = 'twinlink.js';
    script.onerror = () => {
      setState('failed');
      showMessage('Twinlink cannot start', 'The game\'s files could not be loaded. Check the connection and reload.');
      console.error('Twinlink: twinlink.js could not be loaded');
    };
    document.body.appendChild(script);
  }

  async function start() {
    hideMessage();
    loading.hidden = false;
    let scriptText = null;
    try {
      scriptText = await fetchScript();
    } catch (e) {
      setState('failed');
      showMessage('Twinlink cannot start', String(e.message || e));
      console.error('Twinlink: ' + (e.message || e));
      return;
    }
    startGame(scriptText);
  }

  // --- One game per browser. ---------------------------------------------------------------------
  const BUSY_TITLE = 'Twinlink is open in another tab';
  const BUSY_TEXT = 'Play it there, or close that tab: this one then starts by itself. Nothing is changed here meanwhile.';
  function busy() {
    setState('busy');
    showMessage(BUSY_TITLE, BUSY_TEXT);
  }

  function holdWithWebLocks() {
    navigator.locks.request('twinlink-game', { ifAvailable: true }, (lock) => {
      if (lock) { start(); return new Promise(() => {}); }  // held until the page goes
      busy();
      navigator.locks.request('twinlink-game', () => { location.reload(); return new Promise(() => {}); });
      return undefined;
    });
  }

  // Where Web Locks are missing (a page served over plain http from another machine): the tabs
  // ask each other over a BroadcastChannel; a tab that plays answers.
  function holdWithChannel() {
    const channel = new BroadcastChannel('twinlink-game');
    let playing = false, answered = false;
    channel.onmessage = (e) => {
      if (e.data === 'who-plays' && playing) channel.postMessage('playing');
      else if (e.data === 'playing') answered = true;
      else if (e.data === 'closed' && document.body.dataset.state === 'busy') location.reload();
    };
    window.addEventListener('pagehide', () => { if (playing) channel.postMessage('closed'); });
    channel.postMessage('who-plays');
    setTimeout(() => {
      if (answered) { busy(); return; }
      playing = true;
      start();
    }, 400);
  }

  if (navigator.locks && navigator.locks.request) holdWithWebLocks();
  else if (window.BroadcastChannel) holdWithChannel();
  else start();

  if ('serviceWorker' in navigator && location.protocol !== 'file:') {
    navigator.serviceWorker.register('sw.js').catch((e) => console.warn('Twinlink: offline play is not available: ' + e));
  }
})();
