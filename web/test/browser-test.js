// The browser test of the web build, in Debian's headless Chromium through puppeteer-core.
//
//   node browser-test.js --site DIR --expect FILE --card FILE2 [--modes FILE3] [--seed S] [--out DIR]
//                        [--only tabs|page|modes]
//
// It serves the site on 127.0.0.1 and, on a phone-sized touch screen:
//  1. plays two verses with the bot from the page's address, then one more after a reload, and
//     checks the bot's lines are the desktop bot's (FILE: `velmora --bot 5` from a fresh start);
//  2. closes the browser, stops the server, and in a new browser on the same profile plays one
//     more verse (the saves and the offline copy survived), then opens the play screen;
//  3. checks a screenshot of the play screen is not blank, drags across the wheel with real
//     touch events and checks the game drew the drag and its sound runs, and reads the frame
//     costs meanwhile;
//  4. turns the phone to landscape mid-verse and checks the wheel moved and a drag over its
//     letters' new places is drawn;
//  5. on a desktop-sized window checks the canvas follows the resize and pixel ratio, the wheel
//     stands on the right and a mouse drag reaches it;
//  6. plays a verse with the bot on the phone turned to landscape (the desktop bot's fifth);
//  7. measures the start (navigation to the first frame) warm, offline and cold;
//  8. pictures the meaning card of Genesis 1:1 (its Hebrew word) through the page's address and
//     checks the picture is the desktop's (FILE2: `velmora --screenshot` of the same card): the
//     Hebrew set right to left with its points, in its own face, as natively;
//  8. two tabs on a fresh profile: the second shows "Velmora is open in another tab"; its "Play
//     here" makes the first save and stand down (it shows the message then) and the second plays
//     on from the first's verse; the first takes the game back the same way; every verse played
//     in either tab survives the reloads (the bot's lines go on as the desktop's), and the page
//     asks for persistent storage after the first finished verse;
//  9. on a new profile: the game's buttons are in the page's accessibility tree by name and a
//     press there presses the game's; the daily reminder asked for from Settings registers a
//     Periodic Background Sync whose event shows the notification; a new service worker is
//     offered ("A new version is ready - Reload") at Home but not on the play screen, and
//     Reload brings it in;
// 10. with --modes (FILE3: the desktop bot's first two verses of the chapter, book and Bible modes,
//     each from a fresh start, for the seed), plays each mode on a fresh profile and checks the
//     same seed draws the same verses as on the desktop.
// Exits 0 with "browser-test: N passed, 0 failed", else 1 naming what failed.
'use strict';
const fs = require('fs');
const http = require('http');
const os = require('os');
const path = require('path');
const puppeteer = require('puppeteer-core');

const args = {};
for (let i = 2; i < process.argv.length; i += 2) args[process.argv[i].replace(/^--/, '')] = process.argv[i + 1];
const site = path.resolve(args.site || 'build-web/site');
const expected = fs.readFileSync(args.expect, 'utf8').split('\n').filter((l) => l.trim());
const seed = args.seed || '7';
const outDir = path.resolve(args.out || 'build-web/test');
fs.mkdirSync(outDir, {recursive: true});

const PHONE = {width: 390, height: 844, deviceScaleFactor: 2, isMobile: true, hasTouch: true};
const TYPES = {'.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm',
               '.data': 'application/octet-stream', '.png': 'image/png',
               '.webmanifest': 'application/manifest+json'};

let passed = 0;
const failures = [];
function check(ok, what) {
  if (ok) passed++; else failures.push(what);
  console.log((ok ? 'ok   ' : 'FAIL ') + what);
}

// A plain static server of the site, on a free port of the loopback address.
function serve(port) {
  const server = http.createServer((req, res) => {
    const name = decodeURIComponent(new URL(req.url, 'http://x').pathname).replace(/^\/+/, '') || 'index.html';
    const file = path.join(site, path.normalize(name));
    if (!file.startsWith(site + path.sep) || !fs.existsSync(file) || fs.statSync(file).isDirectory()) {
      res.writeHead(404); res.end(); return;
    }
    res.writeHead(200, {'Content-Type': TYPES[path.extname(file)] || 'application/octet-stream',
                        'Cache-Control': 'no-cache'});
    // A later build's worker: the same site with a changed sw.js.
    if (name === 'sw.js' && serve.swBuild) {
      res.end(fs.readFileSync(file, 'utf8') + `\n// build ${serve.swBuild}\n`);
      return;
    }
    fs.createReadStream(file).pipe(res);
  });
  return new Promise((resolve) => server.listen(port, '127.0.0.1', () => resolve(server)));
}

async function launch(profile) {
  const browser = await puppeteer.launch({
    executablePath: '/usr/bin/chromium', headless: true, userDataDir: profile,
    args: ['--no-sandbox', '--use-gl=swiftshader', '--enable-unsafe-swiftshader',
           '--ignore-gpu-blocklist', '--no-first-run'],
  });
  const page = await openTab(browser);
  return {browser, page};
}

// A new tab of the browser, phone-sized, its console kept in page.lines.
async function openTab(browser) {
  const page = await browser.newPage();
  await page.setViewport(PHONE);
  page.lines = [];
  page.on('console', (m) => page.lines.push(m.text()));
  page.on('pageerror', (e) => page.lines.push('pageerror: ' + e.message));
  return page;
}

// Waits until the page's console printed a line matching re; returns its index.
async function waitLine(page, re, ms) {
  const t0 = Date.now();
  for (;;) {
    const i = page.lines.findIndex((l) => re.test(l));
    if (i >= 0) return i;
    if (Date.now() - t0 > ms) throw new Error('no console line ' + re + ' within ' + ms + ' ms; last: ' +
                                              page.lines.slice(-5).join(' | '));
    await new Promise((r) => setTimeout(r, 50));
  }
}

// Runs the bot through the page's address; returns the lines it printed for its verses.
async function runBot(page, origin, verses, mode = 'classic') {
  page.lines = [];
  await page.goto(`${origin}/index.html?bot=${verses}&mode=${mode}&seed=${seed}`);
  const end = await waitLine(page, /^velmora: bot (done|stopped)/, 240000);
  const botLines = page.lines.slice(0, end).filter((l) => l.startsWith(mode + ' '));
  check(page.lines[end] === 'velmora: bot done', `bot of ${verses} verse(s) ends with "velmora: bot done"`);
  return botLines;
}

// Opens the play screen; returns the milliseconds from navigation to its first frame.
async function openPlayScreen(page, origin) {
  page.lines = [];
  await page.goto(`${origin}/index.html?scene=MainEx&level=1:0:0&seed=${seed}`);
  await page.waitForFunction(() => window.Module && Module.appFirstFrame, {timeout: 60000});
  return page.evaluate(() => Module.appFirstFrame);
}

// Statistics of a screenshot, optionally against another inside a box of CSS pixels.
async function pictureStats(page, png, other, box) {
  return page.evaluate(async (a, b, box) => {
    const load = async (data) => {
      const img = new Image();
      img.src = 'data:image/png;base64,' + data;
      await img.decode();
      const c = document.createElement('canvas');
      c.width = img.width; c.height = img.height;
      const g = c.getContext('2d');
      g.drawImage(img, 0, 0);
      return g.getImageData(0, 0, c.width, c.height);
    };
    const p = await load(a);
    const colours = new Set();
    let unlike = 0;
    const d = p.data;
    for (let i = 0; i < d.length; i += 4) {
      colours.add((d[i] >> 4) << 8 | (d[i + 1] >> 4) << 4 | (d[i + 2] >> 4));
      if (Math.abs(d[i] - d[0]) + Math.abs(d[i + 1] - d[1]) + Math.abs(d[i + 2] - d[2]) > 30) unlike++;
    }
    const out = {colours: colours.size, unlike: unlike / (d.length / 4)};
    if (b) {
      const q = await load(b);
      const scale = p.width / innerWidth;
      let changed = 0, total = 0;
      for (let y = Math.floor(box.y * scale); y < (box.y + box.h) * scale; y++) {
        for (let x = Math.floor(box.x * scale); x < (box.x + box.w) * scale; x++) {
          const i = (y * p.width + x) * 4;
          total++;
          if (Math.abs(d[i] - q.data[i]) + Math.abs(d[i + 1] - q.data[i + 1]) + Math.abs(d[i + 2] - q.data[i + 2]) > 30) changed++;
        }
      }
      out.changed = changed / total;
    }
    return out;
  }, png, other, box);
}

// The meaning card pictured by the web build as `--screenshot` pictures it, against the desktop's
// picture of the same card (png, base64): both set their text with the same FreeType, HarfBuzz
// and fonts, so they differ in hardly a pixel; Hebrew drawn left to right, without its points
// or in a stand-in face differs over the whole word.
async function cardTest(page, origin, native) {
  page.lines = [];
  await page.goto(`${origin}/index.html?scene=MainEx&level=1:0:0&dialog=Meaning&shot=1&seed=${seed}`);
  await waitLine(page, /^velmora: wrote \/tmp\/velmora-shot\.png/, 120000);
  const shot = await page.evaluate(() => {
    const bytes = FS.readFile('/tmp/velmora-shot.png');
    let text = '';
    for (let i = 0; i < bytes.length; i += 8192) text += String.fromCharCode.apply(null, bytes.subarray(i, i + 8192));
    return btoa(text);
  });
  fs.writeFileSync(path.join(outDir, 'card-web.png'), Buffer.from(shot, 'base64'));
  const diff = await page.evaluate(async (a, b) => {
    const load = async (data) => {
      const img = new Image();
      img.src = 'data:image/png;base64,' + data;
      await img.decode();
      const c = document.createElement('canvas');
      c.width = img.width; c.height = img.height;
      const g = c.getContext('2d');
      g.drawImage(img, 0, 0);
      return g.getImageData(0, 0, c.width, c.height);
    };
    const p = await load(a), q = await load(b);
    if (p.width !== q.width || p.height !== q.height) return {size: `${p.width}x${p.height} vs ${q.width}x${q.height}`};
    let changed = 0;
    for (let i = 0; i < p.data.length; i += 4) {
      const d = Math.abs(p.data[i] - q.data[i]) + Math.abs(p.data[i + 1] - q.data[i + 1]) +
                Math.abs(p.data[i + 2] - q.data[i + 2]);
      if (d > 60) changed++;
    }
    return {changed};
  }, shot, native);
  check(!diff.size && diff.changed < 200,
        `the meaning card's Hebrew is drawn as on the desktop (${diff.size || diff.changed + ' pixels differ'})`);
}

// The wheel's letters on the page: their centre and the radius they stand at, in CSS pixels,
// asked of the game (the play screen is laid out for the canvas's shape).
function wheel(page) {
  return page.evaluate(() => {
    const at = (axis) => Module.ccall('app_object_point', 'number', ['string', 'number'],
                                      ['Canvas/WheelFrame/Wheel/CenterPoint', axis]);
    const box = Module.canvas.getBoundingClientRect();
    return {x: box.left + at(0), y: box.top + at(1), r: 90 * at(2)};
  });
}

// A desktop window: the canvas follows the new size and pixel ratio, and a mouse drag reaches
// the wheel.
async function desktopTest(page) {
  const view = {width: 1200, height: 800, deviceScaleFactor: 1.5, isMobile: false, hasTouch: false};
  await page.setViewport(view);
  await new Promise((r) => setTimeout(r, 800));
  const size = await page.evaluate(() => [Module.canvas.width, Module.canvas.height,
                                          Math.round(innerWidth * devicePixelRatio),
                                          Math.round(innerHeight * devicePixelRatio)]);
  check(Math.abs(size[0] - size[2]) <= 1 && Math.abs(size[1] - size[3]) <= 1,
        `the canvas follows a resize at its pixel ratio (${size[0]} x ${size[1]} for ${size[2]} x ${size[3]})`);
  const before = await page.screenshot({encoding: 'base64'});
  const centre = await wheel(page);
  const r = centre.r;
  check(centre.x > view.width / 2, `a landscape window puts the wheel on the right (${centre.x.toFixed(0)} of ${view.width})`);
  await page.mouse.move(centre.x - r, centre.y);
  await page.mouse.down();
  for (let i = 1; i <= 30; i++) {
    const a = Math.PI + (i / 30) * Math.PI;
    await page.mouse.move(centre.x + r * Math.cos(a), centre.y + r * Math.sin(a));
    await new Promise((res) => setTimeout(res, 8));
  }
  const held = await page.screenshot({encoding: 'base64'});
  await page.mouse.up();
  fs.writeFileSync(path.join(outDir, 'desktop-drag.png'), Buffer.from(held, 'base64'));
  const box = {x: centre.x - r * 1.4, y: centre.y - r * 1.4, w: r * 2.8, h: r * 2.8};
  const diff = await pictureStats(page, held, before, box);
  check(diff.changed > 0.01, `a mouse drag across the wheel is drawn (${(diff.changed * 100).toFixed(1)}% of the wheel changed)`);
}

// Waits until the game shows the scene of that name (Module.appScene).
// A name starting with "!" waits for any scene but that one, once the first frame is shown.
async function waitScene(page, name, ms) {
  try {
    await page.waitForFunction((n) => window.Module && Module.appFirstFrame && Module.appScene &&
                                      (n[0] === '!' ? Module.appScene !== n.slice(1) : Module.appScene === n),
                               {timeout: ms || 60000}, name);
  } catch (e) {
    const scene = await page.evaluate(() => window.Module && Module.appScene).catch(() => '?');
    throw new Error(`no scene ${name} (at ${scene}); last: ` + page.lines.slice(-6).join(' | '));
  }
}

// Taps the game's object at the path with a finger.
async function tapObject(page, objectPath) {
  const at = await page.evaluate((p) => {
    const box = Module.canvas.getBoundingClientRect();
    const x = Module.ccall('app_object_point', 'number', ['string', 'number'], [p, 0]);
    const y = Module.ccall('app_object_point', 'number', ['string', 'number'], [p, 1]);
    return x < 0 ? null : {x: box.left + x, y: box.top + y};
  }, objectPath);
  if (!at) throw new Error('no object ' + objectPath + ' on screen');
  await page.touchscreen.tap(at.x, at.y);
}

// Two tabs on one profile: one writer at a time, and nothing played in either is lost.
async function twoTabsTest(origin, profile) {
  const {browser, page: first} = await launch(profile);
  try {
    const one = await runBot(first, origin, 1);
    check(JSON.stringify(one) === JSON.stringify(expected.slice(0, 1)),
          `the first tab plays the first verse (${one.join(' / ')})`);
    check(first.lines.some((l) => /^storage: persistent storage (granted|not granted)/.test(l)),
          'the page asks for persistent storage after the first finished verse');
    await first.goto(`${origin}/index.html?seed=${seed}`);
    await waitScene(first, '!Message');

    const second = await openTab(browser);
    await second.goto(`${origin}/index.html?seed=${seed}`);
    await waitScene(second, 'Message');
    await new Promise((r) => setTimeout(r, 1000));   // the screen's entry settles
    fs.writeFileSync(path.join(outDir, 'other-tab.png'), await second.screenshot());
    const shown = await second.evaluate(() =>
      Module.ccall('app_object_point', 'number', ['string', 'number'], ['Canvas/ActionButton', 0]) >= 0);
    check(shown, 'a second tab shows "Velmora is open in another tab" with "Play here"');
    check(await first.evaluate(() => Module.appScene) !== 'Message', 'the first tab plays on meanwhile');

    // Play here: the first tab saves and stands down, the second plays on from its verse.
    await tapObject(second, 'Canvas/ActionButton');
    await waitScene(second, '!Message', 60000);
    await first.bringToFront();   // a hidden tab draws no frames: the player looks at it again
    await waitScene(first, 'Message', 30000);
    check(true, '"Play here" takes the game over; the first tab shows the message');
    await second.bringToFront();
    const two = await runBot(second, origin, 1);
    check(JSON.stringify(two) === JSON.stringify(expected.slice(1, 2)),
          `the second tab goes on with the second verse (${two.join(' / ')})`);
    const three = await runBot(second, origin, 1);
    check(JSON.stringify(three) === JSON.stringify(expected.slice(2, 3)),
          `after a reload the second tab goes on with the third verse (${three.join(' / ')})`);

    // The first tab takes the game back: both tabs' verses are in its saves.
    await first.bringToFront();
    await tapObject(first, 'Canvas/ActionButton');
    await waitScene(first, '!Message', 60000);
    const four = await runBot(first, origin, 1);
    check(JSON.stringify(four) === JSON.stringify(expected.slice(3, 4)),
          `the first tab, taking the game back, goes on with the fourth verse (${four.join(' / ')})`);
    const errors = first.lines.concat(second.lines).filter((l) => /pageerror|Aborted/i.test(l));
    check(errors.length === 0, 'two tabs run without errors' + (errors.length ? ': ' + errors[0] : ''));
  } finally {
    await browser.close();
  }
}

// The random modes: each on a fresh profile, its first two verses are the desktop bot's.
async function modesTest(origin) {
  const lines = fs.readFileSync(args.modes, 'utf8').split('\n').filter((l) => l.trim());
  for (const mode of ['chapter', 'book', 'bible']) {
    const want = lines.filter((l) => l.startsWith(mode + ' '));
    const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'velmora-chromium-'));
    const {browser, page} = await launch(profile);
    try {
      const got = await runBot(page, origin, 2, mode);
      check(want.length === 2 && JSON.stringify(got) === JSON.stringify(want),
            `the ${mode} mode draws the desktop's verses for the seed (${got.join(' / ')})`);
    } finally {
      await browser.close();
      fs.rmSync(profile, {recursive: true, force: true});
    }
  }
}

// Milliseconds from navigation to the page's start-up marks.
function marks(page) {
  return page.evaluate(() => {
    const at = (n) => (performance.getEntriesByName(n)[0] || {startTime: NaN}).startTime;
    return {runtime: at('velmora-runtime')};
  });
}

async function touchTest(page) {
  await new Promise((r) => setTimeout(r, 1500));   // the screen's entry animations settle
  const before = await page.screenshot({encoding: 'base64'});
  fs.writeFileSync(path.join(outDir, 'play-screen.png'), Buffer.from(before, 'base64'));
  const stats = await pictureStats(page, before);
  check(stats.colours > 20 && stats.unlike > 0.2,
        `the play screen is drawn (${stats.colours} colours, ${(stats.unlike * 100).toFixed(0)}% unlike its corner)`);

  // A drag round the wheel's letters with a finger.
  const centre = await wheel(page);
  const r = centre.r;
  await page.evaluate(() => Module._app_frame_stats(4));
  const t0 = Date.now();
  await page.touchscreen.touchStart(centre.x, centre.y - r);
  const steps = 90;
  for (let i = 1; i <= steps; i++) {
    const a = -Math.PI / 2 + (i / steps) * Math.PI * 1.5;
    await page.touchscreen.touchMove(centre.x + r * Math.cos(a), centre.y + r * Math.sin(a));
    await new Promise((res) => setTimeout(res, 8));
  }
  const held = await page.screenshot({encoding: 'base64'});
  const frames = await page.evaluate(() => [0, 1, 2].map((k) => Module._app_frame_stats(k)));
  const seconds = (Date.now() - t0) / 1000;
  await page.touchscreen.touchEnd();
  // Browsers start sound only after a touch: the game's audio context runs now.
  const audio = await page.evaluate(() => Module.SDL2 && Module.SDL2.audioContext ? Module.SDL2.audioContext.state : 'none');
  check(audio === 'running', `sound plays after the first touch (audio context ${audio})`);
  fs.writeFileSync(path.join(outDir, 'play-screen-drag.png'), Buffer.from(held, 'base64'));
  const box = {x: centre.x - r * 1.4, y: centre.y - r * 1.4, w: r * 2.8, h: r * 2.8};
  const diff = await pictureStats(page, held, before, box);
  check(diff.changed > 0.01, `a touch drag across the wheel is drawn (${(diff.changed * 100).toFixed(1)}% of the wheel changed)`);
  console.log(`measure: drag frames ${frames[0]} in ${seconds.toFixed(2)} s, game step ${frames[1].toFixed(2)} ms, ` +
              `drawing ${frames[2].toFixed(2)} ms per frame (mean)`);
  check(frames[0] > 10, 'the browser ran frames during the drag');
}

// The phone turned to landscape mid-verse: the play screen is laid out again (the wheel moves
// to the right half) and a finger on the letters' new places still spells.
async function rotateTest(page) {
  const upright = await wheel(page);
  await page.setViewport({width: PHONE.height, height: PHONE.width, deviceScaleFactor: 2,
                          isMobile: true, hasTouch: true});
  await new Promise((r) => setTimeout(r, 800));
  const turned = await wheel(page);
  check(turned.x > PHONE.height / 2 && Math.abs(turned.x - upright.x) > 50,
        `turning the phone moves the wheel to the right half (${upright.x.toFixed(0)} -> ${turned.x.toFixed(0)})`);
  const before = await page.screenshot({encoding: 'base64'});
  await page.touchscreen.touchStart(turned.x, turned.y - turned.r);
  for (let i = 1; i <= 60; i++) {
    const a = -Math.PI / 2 + (i / 60) * Math.PI * 1.5;
    await page.touchscreen.touchMove(turned.x + turned.r * Math.cos(a), turned.y + turned.r * Math.sin(a));
    await new Promise((res) => setTimeout(res, 8));
  }
  const held = await page.screenshot({encoding: 'base64'});
  await page.touchscreen.touchEnd();
  fs.writeFileSync(path.join(outDir, 'play-screen-turned.png'), Buffer.from(held, 'base64'));
  const r = turned.r;
  const box = {x: turned.x - r * 1.4, y: turned.y - r * 1.4, w: r * 2.8, h: r * 2.8};
  const diff = await pictureStats(page, held, before, box);
  check(diff.changed > 0.01, `after the turn a drag over the letters is drawn (${(diff.changed * 100).toFixed(1)}% of the wheel changed)`);
  await page.setViewport(PHONE);
  await new Promise((r) => setTimeout(r, 500));
}

// The names of the buttons in the page's accessibility tree (the game's mirrored buttons).
async function ariaButtons(page) {
  const names = [];
  const walk = (node) => {
    if (!node) return;
    if (node.role === 'button' && node.name) names.push(node.name);
    (node.children || []).forEach(walk);
  };
  walk(await page.accessibility.snapshot({interestingOnly: false}));
  return names;
}

// Waits until a button of this name is in the accessibility tree; returns the names.
async function waitButton(page, name, ms) {
  const t0 = Date.now();
  for (;;) {
    const names = await ariaButtons(page);
    if (names.includes(name)) return names;
    if (Date.now() - t0 > ms) throw new Error(`no button "${name}" within ${ms} ms; buttons: ${names.join(', ')}`);
    await new Promise((r) => setTimeout(r, 200));
  }
}

// Presses the page's mirrored button of this name, as a screen reader does.
function pressMirrored(page, name) {
  return page.evaluate((n) => {
    const b = Array.from(document.querySelectorAll('#controls button')).find((x) => x.textContent === n);
    if (b) b.click();
    return !!b;
  }, name);
}

async function mirrorReminderUpdateTest(origin, profile) {
  const {browser, page} = await launch(profile);
  try {
    // An installed app's permissions (the browser grants periodic sync to installed apps only).
    const browserCdp = await browser.target().createCDPSession();
    await browserCdp.send('Browser.grantPermissions',
                          {origin, permissions: ['notifications', 'periodicBackgroundSync']});
    const cdp = await page.target().createCDPSession();
    const registrations = [];
    cdp.on('ServiceWorker.workerRegistrationUpdated', (e) => registrations.push(...e.registrations));
    await cdp.send('ServiceWorker.enable');
    await page.goto(`${origin}/index.html?seed=${seed}`);
    await page.waitForFunction(() => window.Module && Module.appFirstFrame, {timeout: 60000});
    await page.waitForFunction(() => !!navigator.serviceWorker.controller, {timeout: 30000});

    // The first start's daily reward covers Home: its buttons are the ones offered, then Home's.
    let names = await ariaButtons(page);
    for (let i = 0; i < 3 && !names.includes('Settings'); i++) {
      const t0 = Date.now();
      while (!names.length && Date.now() - t0 < 10000) {
        await new Promise((r) => setTimeout(r, 200));
        names = await ariaButtons(page);
      }
      await pressMirrored(page, names[names.length - 1]);
      await new Promise((r) => setTimeout(r, 1500));
      names = await ariaButtons(page);
    }
    check(['Settings', 'Calendar', 'Milestones', 'Modes'].every((n) => names.includes(n)),
          `Home's buttons are in the accessibility tree by name (${names.join(', ')})`);
    await pressMirrored(page, 'Settings');
    names = await waitButton(page, 'Daily reminder: off', 10000);
    check(names.includes('Music volume down') && names.includes('Close') && !names.includes('Modes'),
          `pressing "Settings" there opens the settings, whose buttons replace Home's (${names.join(', ')})`);

    // The reminder: asked for by its switch, a daily periodic sync whose event notifies.
    await pressMirrored(page, 'Daily reminder: off');
    let on = true;
    try { await waitButton(page, 'Daily reminder: on', 10000); } catch (e) { on = false; }
    const tags = await page.evaluate(() => navigator.serviceWorker.ready.then((r) => r.periodicSync.getTags()));
    check(on && tags.includes('velmora-reminder'),
          `the daily reminder's switch registers a periodic sync (${tags.join(', ') || 'none'})`);
    const active = registrations.find((r) => !r.isDeleted);
    if (active) {
      await cdp.send('ServiceWorker.dispatchPeriodicSyncEvent',
                     {origin, registrationId: active.registrationId, tag: 'velmora-reminder'});
    }
    let shown = [];
    for (let i = 0; i < 30 && !shown.length; i++) {
      await new Promise((r) => setTimeout(r, 200));
      shown = await page.evaluate(() => navigator.serviceWorker.ready.then((r) => r.getNotifications())
        .then((list) => list.map((n) => n.title + ': ' + n.body)));
    }
    check(shown.length === 1 && /^Velmora: Today's verse/.test(shown[0]),
          `the periodic sync shows the reminder (${shown.join(' / ') || 'nothing'})`);
    await pressMirrored(page, 'Daily reminder: on');
    await waitButton(page, 'Daily reminder: off', 10000);
    const left = await page.evaluate(() => new Promise((r) => setTimeout(r, 500))
      .then(() => navigator.serviceWorker.ready).then((reg) => reg.periodicSync.getTags()));
    check(!left.includes('velmora-reminder'), 'turning the reminder off takes the periodic sync away');
    await pressMirrored(page, 'Close');

    // A new version: offered at Home, not on the play screen, and Reload brings it in.
    serve.swBuild = 'next';
    const hidden = () => page.evaluate(() => document.getElementById('update').hidden);
    await page.evaluate(() => navigator.serviceWorker.ready.then((r) => r.update()));
    await page.waitForFunction(() => !document.getElementById('update').hidden, {timeout: 20000})
      .catch(() => {});
    const text = await page.evaluate(() => document.getElementById('update').textContent.trim());
    check(!(await hidden()) && text === 'A new version is ready - Reload',
          `a new version is offered at Home ("${text}")`);
    await page.goto(`${origin}/index.html?scene=MainEx&level=1:0:0&seed=${seed}`);
    await page.waitForFunction(() => window.Module && Module.appScene === 'MainEx', {timeout: 60000});
    await new Promise((r) => setTimeout(r, 2000));
    const waitingInPlay = await page.evaluate(() => navigator.serviceWorker.getRegistration().then((r) => !!(r && r.waiting)));
    check(waitingInPlay && await hidden(), 'on the play screen the waiting version is not offered');
    await page.goto(`${origin}/index.html?seed=${seed}`);
    await page.waitForFunction(() => !document.getElementById('update').hidden, {timeout: 60000})
      .catch(() => {});
    check(!(await hidden()), 'back at Home the waiting version is offered again');
    await Promise.all([page.waitForNavigation({timeout: 60000}), page.click('#reload')]);
    await page.waitForFunction(() => window.Module && Module.appFirstFrame, {timeout: 60000});
    const after = await page.evaluate(() => navigator.serviceWorker.getRegistration().then((r) => !!(r && r.waiting)));
    await new Promise((r) => setTimeout(r, 1000));
    check(!after && await hidden(), 'Reload brings the new version in and the offer goes');
  } finally {
    serve.swBuild = undefined;
    await browser.close();
  }
}

(async () => {
  const watchdog = setTimeout(() => { console.log('browser-test: timed out'); process.exit(1); }, 600000);
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'velmora-chromium-'));
  const cold = fs.mkdtempSync(path.join(os.tmpdir(), 'velmora-chromium-'));
  const cardProfile = fs.mkdtempSync(path.join(os.tmpdir(), 'velmora-chromium-'));
  const tabs = fs.mkdtempSync(path.join(os.tmpdir(), 'velmora-chromium-'));
  const fresh = fs.mkdtempSync(path.join(os.tmpdir(), 'velmora-chromium-'));
  let server = await serve(0);
  const port = server.address().port;
  const origin = `http://127.0.0.1:${port}`;
  try {
    if (args.only === 'tabs') {   // --only tabs: the two-tab check alone
      await twoTabsTest(origin, tabs);
      throw null;
    }
    if (args.only === 'page') {   // --only page: the screen reader, reminder and update checks
      await mirrorReminderUpdateTest(origin, fresh);
      throw null;
    }
    if (args.only === 'modes') {   // --only modes: the random modes' draws alone
      await modesTest(origin);
      throw null;
    }
    // 1. Two verses, then a reload and one more: the bot's lines are the desktop's.
    let {browser, page} = await launch(profile);
    const first = await runBot(page, origin, 2);
    check(JSON.stringify(first) === JSON.stringify(expected.slice(0, 2)),
          `the first two verses are the desktop bot's (${first.join(' / ')})`);
    const offline = await page.evaluate(() => navigator.serviceWorker.ready.then(() => true));
    check(offline, 'the service worker is installed');
    const second = await runBot(page, origin, 1);
    check(JSON.stringify(second) === JSON.stringify(expected.slice(2, 3)),
          `after a reload the bot continues with the third verse (${second.join(' / ')})`);
    await browser.close();

    // 2. No server, a new browser on the same profile: the site starts offline and continues.
    await new Promise((r) => server.close(r));
    ({browser, page} = await launch(profile));
    const third = await runBot(page, origin, 1);
    check(JSON.stringify(third) === JSON.stringify(expected.slice(3, 4)),
          `offline in a new browser the bot continues with the fourth verse (${third.join(' / ')})`);
    const offlineStart = await openPlayScreen(page, origin);
    const warmStart = await openPlayScreen(page, origin);
    const m = await marks(page);
    console.log(`measure: start to the first frame, offline from the service worker: ${offlineStart.toFixed(0)} ms, ` +
                `then warm: ${warmStart.toFixed(0)} ms (runtime and data ready at ${m.runtime.toFixed(0)} ms)`);
    const errors = page.lines.filter((l) => /pageerror|Aborted|exception/i.test(l));
    check(errors.length === 0, 'the play screen starts without errors' + (errors.length ? ': ' + errors[0] : ''));
    // 3. The play screen on a phone: drawn, and a finger's drag reaches the wheel.
    await touchTest(page);
    await rotateTest(page);
    await desktopTest(page);
    // 4. A verse played in the phone turned to landscape: the bot's fifth verse, as on the desktop.
    await page.setViewport({width: PHONE.height, height: PHONE.width, deviceScaleFactor: 2,
                            isMobile: true, hasTouch: true});
    const turned = await runBot(page, origin, 1);
    check(JSON.stringify(turned) === JSON.stringify(expected.slice(4, 5)),
          `on a phone in landscape the bot plays the fifth verse (${turned.join(' / ')})`);
    await browser.close();

    // 5. A cold start: a new profile, the site from the network.
    server = await serve(port);
    ({browser, page} = await launch(cold));
    const coldStart = await openPlayScreen(page, origin);
    const c = await marks(page);
    console.log(`measure: start to the first frame, cold: ${coldStart.toFixed(0)} ms (runtime and data ` +
                `ready at ${c.runtime.toFixed(0)} ms)`);
    await browser.close();

    // 6. The meaning card, pictured in a profile of its own (the picture's run saves too).
    ({browser, page} = await launch(cardProfile));
    await cardTest(page, origin, fs.readFileSync(args.card).toString('base64'));
    await browser.close();

    // 6. Two tabs on one profile.
    await twoTabsTest(origin, tabs);

    // 7. The accessibility mirror, the reminder and the new-version notice, on a new profile.
    await mirrorReminderUpdateTest(origin, fresh);

    // 8. The random modes draw as on the desktop.
    if (args.modes) await modesTest(origin);
  } catch (e) {
    if (e !== null) check(false, 'the run went on: ' + e.message);
  } finally {
    server.close();
    for (const p of [profile, cold, cardProfile, tabs, fresh]) fs.rmSync(p, {recursive: true, force: true});
    clearTimeout(watchdog);
  }
  console.log(`browser-test: ${passed} passed, ${failures.length} failed`);
  process.exit(failures.length ? 1 : 0);
})();
