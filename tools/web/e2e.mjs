// make web-test: the browser build played in headless Chromium from a server on the loopback
// address. Screenshots go to build-web/screenshots/. Exits non-zero on the first failure.
//   node tools/web/e2e.mjs [SITE_DIR] [SCREENSHOT_DIR]
import { access, cp, mkdir, mkdtemp, readFile, rm, writeFile } from 'node:fs/promises';
import http from 'node:http';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { GamePage, launch } from './browser.mjs';
import { serve } from './serve.mjs';

const site = process.argv[2] || 'build-web/site';
const shots = process.argv[3] || 'build-web/screenshots';
// What the build named each file (by its content), beside the site.
const siteFiles = JSON.parse(await readFile(path.join(site, '..', 'site-files.json'), 'utf8'));
const BUNDLE = siteFiles.files['data.assetbundle'].url;
await rm(shots, { recursive: true, force: true });
await mkdir(shots, { recursive: true });

const checks = [];
function check(ok, what) {
  checks.push({ ok, what });
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${what}`);
}


const HOME_BUTTONS = 'Screens/Home/Bg/Buttons';
const AGREE = 'StartupPages/InfoAgree/Bg/Panel/Agree';
const constants = JSON.parse(await readFile(new URL('../../data/Constants_Values.json', import.meta.url), 'utf8'));
const DRAW_COST = constants['JSON数据'].find((row) => row.initial_property === 'Gamble_Cost').val_1;
const VOYAGE = 'Screens/Voyage/Bg';

// Sound waits for the player's first tap, then plays.
async function audioCheck(game, firstTap) {
  const audioState = () => game.page.evaluate(() => Module.SDL2 && Module.SDL2.audioContext
                                                   ? Module.SDL2.audioContext.state : 'none');
  // Headless Chromium lets sound start at once; a phone holds it until the first tap, as here.
  // (The game opens its sound device only when it first has something to play.)
  await game.page.evaluate(() => Module.SDL2 && Module.SDL2.audioContext && Module.SDL2.audioContext.suspend());
  const before = await audioState();
  check(before !== 'running', `sound held until the first tap, as on a phone (${before})`);
  // From here on, count the browser's compatibility mouse presses: none may follow a touch (the
  // game would see each tap twice).
  await game.page.evaluate(() => {
    window.mousePresses = 0;
    window.addEventListener('mousedown', () => window.mousePresses++, true);
  });
  await firstTap();
}

// Once the game has had something to play (it opens its sound device late) and the player has
// tapped since, sound runs.
async function soundRuns(game) {
  const state = await game.page.evaluate(() => Module.SDL2 && Module.SDL2.audioContext ? Module.SDL2.audioContext.state : 'none');
  check(state === 'running', `sound runs after the player's taps (${state})`);
}

// A first voyage's hint card goes with a tap, as a player answers it; true if there was one.
const FIRST_HINT = 'Screens/Voyage/FirstHint';
async function dismissHint(game) {
  if (!await game.shown(FIRST_HINT)) return false;
  await game.tap(FIRST_HINT, { touch: true });
  await game.frames(20);
  return true;
}

// Answers an event and dismisses a debuff prompt and a hint: until the voyage screen takes the
// next tap.
async function settle(game) {
  for (let round = 0; round < 40; ++round) {
    await game.frames(20);
    if (await dismissHint(game)) continue;
    if (await game.shown(`${VOYAGE}/Event/Panel/Option1`)) {
      await game.tap(`${VOYAGE}/Event/Panel/Option1`, { touch: true });
      await game.frames(40);
      continue;
    }
    if (await game.shown(`${VOYAGE}/Event`)) {  // answered: a tap anywhere closes it
      await game.tap(`${VOYAGE}/Event/Panel/Close`, { touch: true });
      continue;
    }
    // The prompt slides in and, once dismissed, slides away still shown: it is tapped at rest and
    // waited out, or the next round would find it going and wait for it to come back.
    if (await game.waitStill(`${VOYAGE}/DebuffPrompt/Dismiss`)) {
      await game.tap(`${VOYAGE}/DebuffPrompt/Dismiss`, { touch: true });
      await game.waitInactive(`${VOYAGE}/DebuffPrompt`);
      continue;
    }
    return;
  }
  await game.page.screenshot({ path: path.join(shots, 'web_unsettled.png') });
  throw new Error('the voyage screen never settled (web_unsettled.png)');
}

// The home screen, once the start-up has finished and its pages (loading page, fades) have left it.
async function homeReady(game, button = `${HOME_BUTTONS}/Start`) {
  await game.waitActive(button, 30000);
  await game.page.waitForFunction(() => Module.ccall('voyage_probe_startup', 'string', [], []).startsWith('1 '),
                                  null, { timeout: 30000, polling: 50 });
  await game.frames(180);
}

// Reloads the page and continues the voyage from the home screen.
async function reloadAndContinue(game) {
  await game.page.reload();
  await game.page.waitForFunction(() => Module.voyageTimings && Module.voyageTimings.firstFrame > 0);
  await homeReady(game, `${HOME_BUTTONS}/Continue`);
  await game.tap(`${HOME_BUTTONS}/Continue`, { touch: true });
  await game.waitActive(`${VOYAGE}/Top/Day`);
  await settle(game);
}

// After the home screen's start: through the story (taps) to the talents, three traits chosen.
async function chooseTraits(game) {
  for (let taps = 0; taps < 100 && await game.shown('Screens/Home/Story'); ++taps)
    await game.tap('Screens/Home/Story', { touch: true });
  await game.waitActive('Screens/Talent/Bg/Trait0');
  await game.frames(40);
  for (const i of [0, 1, 2]) await game.tap(`Screens/Talent/Bg/Trait${i}`, { touch: true });
}

// Home → talents → a voyage: a draw, a next day; reload; continue restores the voyage.
async function playVoyage(game) {
  const start = `${HOME_BUTTONS}/Start`;
  // A first visit asks for the user terms before the logos and the loading page.
  const agree = AGREE;
  const first = await game.waitAny([agree, start], 30000);
  if (first === agree) {
    await game.frames(30);
    await game.page.screenshot({ path: path.join(shots, 'web_terms.png') });
    await audioCheck(game, () => game.tap(agree, { touch: true }));
  }
  await homeReady(game);
  await game.page.screenshot({ path: path.join(shots, 'web_home.png') });
  check(true, 'start-up reaches the home screen');

  if (first === agree) await game.tap(start, { touch: true });
  else await audioCheck(game, () => game.tap(start, { touch: true }));
  await chooseTraits(game);
  check((await game.text('Screens/Talent/Bg/Confirm')).includes('3/3'), 'three taps choose three traits, once each');
  await soundRuns(game);
  await game.tap('Screens/Talent/Bg/Confirm', { touch: true });
  await game.waitActive(`${VOYAGE}/Top/Day`);
  await settle(game);

  const points = async () => Number((await game.text(`${VOYAGE}/Top/Action`)).replace(/\D+/g, ''));
  const before = await points();
  await game.tap(`${VOYAGE}/Draw`, { touch: true });
  await game.frames(240);  // the drawn card shows, then goes into the hold
  await settle(game);
  const after = await points();
  check(after === before - DRAW_COST, `one tap on draw draws one card (action points ${before} → ${after})`);
  const mousePresses = await game.page.evaluate(() => window.mousePresses);
  check(mousePresses === 0, `taps bring no mouse presses after them (${mousePresses})`);

  const day = await game.text(`${VOYAGE}/Top/Day`);
  await game.tap(`${VOYAGE}/NextDay`, { touch: true });
  for (let frames = 0; frames < 600 && await game.text(`${VOYAGE}/Top/Day`) === day; frames += 10) {
    if (!await dismissHint(game)) await game.frames(10);  // the day's-end hint comes before the next day
  }
  await settle(game);
  const nextDay = await game.text(`${VOYAGE}/Top/Day`);
  check(day === '第1天' && nextDay === '第2天', `next day moves the voyage on (${day} → ${nextDay})`);
  await game.page.screenshot({ path: path.join(shots, 'web_voyage.png') });
  await game.savesSynced();

  await reloadAndContinue(game);
  const continued = await game.text(`${VOYAGE}/Top/Day`);
  check(continued === nextDay, `after a reload, continue restores the voyage (${continued})`);
  await game.page.screenshot({ path: path.join(shots, 'web_voyage_continued.png') });

  // A draw, then a reload at once: the page is hidden and left (pagehide, visibilitychange). The
  // copy the game asks for after each commit is held back here, so only the copy made as the page
  // goes can keep the draw.
  await game.page.evaluate(() => { Module.voyageSavesChanged = () => {}; });
  const beforeReload = await points();
  await game.tap(`${VOYAGE}/Draw`, { touch: true });
  await game.frames(240);
  await settle(game);
  const drawn = await points();
  await reloadAndContinue(game);
  const kept = await points();
  check(drawn === beforeReload - DRAW_COST && kept === drawn,
        `a draw just before a reload is kept (the copy as the page is left) (action points ${beforeReload} → ${drawn}, after the reload ${kept})`);
}

// A copy of the site with its data bundle spoilt: the loading page says what is wrong, as on the
// desktop; its quit button stops the game, the notice stays and the page says how to start again.
const FAILURE = 'StartupPages/InitLoadPage/Bg/Failure';
async function spoiltBundle(browser, name, spoil) {
  const copy = await mkdtemp(path.join(tmpdir(), 'voyage-site-'));
  let server, context;
  try {
    await cp(site, copy, { recursive: true });
    for (const variant of ['.br', '.gz']) await rm(path.join(copy, BUNDLE + variant), { force: true });
    await spoil(path.join(copy, BUNDLE));
    let url;
    ({ server, url } = await serve(copy, 0));
    context = await browser.newContext({ viewport: { width: 412, height: 915 } });
    const game = new GamePage(await context.newPage());
    await game.open(url);
    if (await game.waitAny([AGREE, FAILURE], 30000) === AGREE) await game.tap(AGREE);
    await game.waitActive(FAILURE, 30000);
    await game.frames(30);
    const title = await game.text('StartupPages/InitLoadPage/Bg/Prompt');
    const reason = await game.text(`${FAILURE}/Reason`);
    check(title === '数据加载失败' && reason.includes('data.assetbundle') && reason.includes('数据包'),
          `${name} data bundle: the loading page says so (${title}: ${reason})`);
    await game.page.screenshot({ path: path.join(shots, `web_bundle_${name}.png`) });
    const quit = await game.node(`${FAILURE}/Quit`);
    await game.page.mouse.click(quit.cx, quit.cy);  // no frames follow it to wait for
    await game.page.waitForFunction(() => document.getElementById('status').className === 'ended', null, { timeout: 5000 });
    const frames = await game.page.evaluate(() => Module.voyageTimings.count);
    await game.page.waitForTimeout(500);
    const ended = await game.page.evaluate((frames) => ({
      stopped: Module.voyageTimings.count === frames,
      code: document.getElementById('status').dataset.exitCode,
      line: document.querySelector('#status .line').textContent,
    }), frames);
    check(ended.stopped && ended.code === '6' && await game.shown(FAILURE),
          `${name} data bundle: quit stops the game with code ${ended.code} and leaves the notice (${ended.line})`);
    await game.page.screenshot({ path: path.join(shots, `web_bundle_${name}_quit.png`) });
    // The one error a missing file brings is the browser's own line about its 404.
    const problems = game.problems.filter((p) => !(name === 'missing' && p.includes('404')));
    check(problems.length === 0, `${name} data bundle: no other errors in the console` + (problems.length ? ': ' + problems.join(' | ') : ''));
  } finally {
    if (context) await context.close();
    if (server) server.close();
    await rm(copy, { recursive: true, force: true });
  }
}

// Bytes in the middle of the bundle changed: its index still reads, a table inside does not.
async function damage(file) {
  const body = await readFile(file);
  for (let i = Math.floor(body.length / 3); i < Math.floor(body.length / 3) + 64; ++i) body[i] ^= 0xff;
  await writeFile(file, body);
}


const PHONE = { viewport: { width: 412, height: 915 }, deviceScaleFactor: 2, hasTouch: true, isMobile: true };
const START = `${HOME_BUTTONS}/Start`;
const RETRY = 'StartupPages/NetPrompt/Bg/Panel/Retry';
const TIP = 'Tips/area/tip/text';
const UPDATE_READY = '新版本已就绪，下次打开时更新';

// Through a first visit's terms (if asked) to the home screen.
async function toHome(game, touch = true) {
  if (await game.waitAny([AGREE, START], 30000) === AGREE) await game.tap(AGREE, { touch });
  await homeReady(game);
}

// The manifest names the game, portrait and standalone, in its colours, with its icons at the
// sizes it says (PNG headers read); the page names the manifest and the home-screen icon;
// Chromium finds nothing against installing it.
async function manifestAndIcons(browser, url) {
  const page = await readFile(path.join(site, 'index.html'), 'utf8');
  const manifest = JSON.parse(await readFile(path.join(site, siteFiles.manifest), 'utf8'));
  check(page.includes(`rel="manifest" href="${siteFiles.manifest}"`) && /rel="apple-touch-icon" href="icon-180\.[0-9a-f]+\.png"/.test(page),
        'the page names its manifest and the home-screen icon of both phone browsers');
  check(manifest.name === '远航' && manifest.display === 'standalone' && manifest.orientation === 'portrait' &&
        /^#[0-9A-F]{6}$/i.test(manifest.theme_color) && /^#[0-9A-F]{6}$/i.test(manifest.background_color) && manifest.start_url,
        `the manifest: ${manifest.name}, ${manifest.display}, ${manifest.orientation}, ${manifest.theme_color} on ${manifest.background_color}`);
  const icons = [];
  for (const icon of manifest.icons) {
    const body = await readFile(path.join(site, icon.src));
    const png = body.subarray(1, 4).toString() === 'PNG';
    icons.push({ ...icon, real: png ? `${body.readUInt32BE(16)}x${body.readUInt32BE(20)}` : 'not a PNG' });
  }
  const has = (sizes, purpose) => icons.some((i) => i.sizes === sizes && i.purpose === purpose && i.real === sizes);
  check(has('192x192', 'any') && has('512x512', 'any') && has('512x512', 'maskable') && icons.every((i) => i.real === i.sizes),
        'icons at 192 and 512 px and a maskable one, each the size it says: ' + icons.map((i) => `${i.real} ${i.purpose}`).join(', '));
  const context = await browser.newContext(PHONE);
  try {
    const game = new GamePage(await context.newPage());
    await game.open(url);
    await toHome(game);
    const cdp = await context.newCDPSession(game.page);
    // A test's browser context is a private window, which Chromium never installs from.
    const installabilityErrors = (await cdp.send('Page.getInstallabilityErrors')).installabilityErrors
      .filter((e) => e.errorId !== 'in-incognito');
    check(installabilityErrors.length === 0, 'Chromium finds the site installable' +
          (installabilityErrors.length ? ': ' + installabilityErrors.map((e) => e.errorId).join(', ') : ''));
  } finally {
    await context.close();
  }
}

// A raw GET (no decoding), to see what the server sends.
function get(url, headers = {}) {
  return new Promise((resolve, reject) => {
    http.get(url, { headers }, (res) => {
      const chunks = [];
      res.on('data', (c) => chunks.push(c));
      res.on('end', () => resolve({ status: res.statusCode, headers: res.headers, body: Buffer.concat(chunks) }));
    }).on('error', reject);
  });
}

// What goes over the wire: brotli or gzip by Accept-Encoding with its length, ETags answered
// with 304, a year for files named by their content, no-cache for the page and the worker.
async function transfer(url) {
  const wasm = siteFiles.files['voyage.wasm'].url;
  const br = await get(url + wasm, { 'Accept-Encoding': 'gzip, deflate, br' });
  const brOnDisk = await readFile(path.join(site, wasm + '.br'));
  check(br.headers['content-encoding'] === 'br' && Number(br.headers['content-length']) === brOnDisk.length &&
        br.headers['content-type'] === 'application/wasm' && /immutable/.test(br.headers['cache-control']) && br.headers.etag,
        `the wasm goes brotli-compressed (${br.headers['content-length']} bytes), typed, with an ETag, cached for good`);
  const gz = await get(url + wasm, { 'Accept-Encoding': 'gzip' });
  const plain = await get(url + wasm);
  check(gz.headers['content-encoding'] === 'gzip' && !plain.headers['content-encoding'] &&
        Number(plain.headers['content-length']) === siteFiles.files['voyage.wasm'].size,
        'gzip to a browser without brotli, the file itself to one that takes neither');
  const again = await get(url + wasm, { 'Accept-Encoding': 'br', 'If-None-Match': br.headers.etag });
  const page = await get(url, { 'Accept-Encoding': 'br' });
  const worker = await get(url + 'sw.js');
  const manifest = await get(url + siteFiles.manifest);
  check(again.status === 304 && again.body.length === 0 && page.headers['cache-control'] === 'no-cache' &&
        worker.headers['cache-control'] === 'no-cache' && manifest.headers['content-type'] === 'application/manifest+json',
        `a known ETag gets 304; the page and the service worker are asked for each time (${page.headers['cache-control']})`);
}

// A repeat visit starts from the service worker's copy: almost nothing over the network. With the
// server stopped the page still comes and the start-up's network check says there is no network;
// once the server is back, retry goes on to the home screen.
async function repeatAndOffline(browser) {
  let { server, url, port } = await serve(site, 0);
  const context = await browser.newContext(PHONE);
  try {
    const game = new GamePage(await context.newPage());
    await game.open(url);
    await toHome(game);
    await game.page.evaluate(() => navigator.serviceWorker.ready);
    await game.savesSynced();
    const before = server.bytesWritten();
    await game.page.reload();
    await game.page.waitForFunction(() => Module.voyageTimings && Module.voyageTimings.firstFrame > 0);
    await homeReady(game);
    const bytes = server.bytesWritten() - before;
    const served = await game.page.evaluate(() => Boolean(navigator.serviceWorker.controller));
    check(served && bytes < 10240, `a second visit comes from the service worker with ${bytes} bytes over the network (under 10 KB)`);

    await server.stop();
    await game.page.reload();
    await game.page.waitForFunction(() => Module.voyageTimings && Module.voyageTimings.firstFrame > 0, null, { timeout: 30000 });
    await game.waitActive(RETRY, 30000);
    await game.frames(30);
    await game.page.screenshot({ path: path.join(shots, 'web_offline.png') });
    check(true, 'with the server stopped the service worker serves the page and the network check shows its no-network prompt');
    await game.tap(RETRY, { touch: true });
    await game.frames(30);
    check(await game.shown(RETRY), 'retry while still offline keeps the prompt');
    ({ server } = await serve(site, port));
    await game.page.waitForTimeout(2500);  // the page asks the server every 2 s while it has no answer
    await game.tap(RETRY, { touch: true });
    await homeReady(game);
    check(true, 'the server back, retry goes on to the home screen');
    await phoneSettings(game);
    const problems = game.problems.filter((p) => !/ERR_CONNECTION_REFUSED|Failed to fetch/.test(p));
    check(problems.length === 0, 'no other errors while offline' + (problems.length ? ': ' + problems.join(' | ') : ''));
  } finally {
    await context.close();
    server.close();
  }
}

// A copy of the site as the next build: the page and the service worker carry another build id
// (the worker's cache is named by it). Their compressed copies go, so the server sends the change.
async function nextBuild(dir) {
  const next = `${siteFiles.build}-next`;
  for (const name of ['index.html', 'sw.js']) {
    const file = path.join(dir, name);
    const text = await readFile(file, 'utf8');
    if (!text.includes(`"${siteFiles.build}"`)) throw new Error(`${name} does not name the build ${siteFiles.build}`);
    await writeFile(file, text.replaceAll(`"${siteFiles.build}"`, `"${next}"`));
    for (const variant of ['.br', '.gz']) await rm(file + variant, { force: true });
  }
  return next;
}

// A new build on the server while a voyage is played: the service worker fetches it in the
// background (the check a browser makes by itself) and the player is told, once; the page keeps
// its build and its voyage. On a page the old worker serves (a later visit) the new one waits
// until that page is gone; a first visit's page is served by no worker, so the new one takes over
// at once, for the next launch. Either way the next launch runs the new build and continues.
async function updateNotice(browser, laterVisit) {
  const visit = laterVisit ? 'a later visit' : 'a first visit';
  const copy = await mkdtemp(path.join(tmpdir(), 'voyage-site-'));
  let server, context;
  try {
    await cp(site, copy, { recursive: true });
    let url;
    ({ server, url } = await serve(copy, 0));
    context = await browser.newContext(PHONE);
    let game = new GamePage(await context.newPage());
    await game.open(url);
    await toHome(game);
    await game.page.evaluate(() => navigator.serviceWorker.ready);
    if (laterVisit) {
      await game.savesSynced();
      await game.page.reload();
      await game.page.waitForFunction(() => Module.voyageTimings && Module.voyageTimings.firstFrame > 0);
      await homeReady(game);
    }
    await game.tap(START, { touch: true });
    await chooseTraits(game);
    await game.tap('Screens/Talent/Bg/Confirm', { touch: true });
    await game.waitActive(`${VOYAGE}/Top/Day`);
    await settle(game);
    await game.savesSynced();
    const day = await game.text(`${VOYAGE}/Top/Day`);
    // The voyage's own tips gone first (an answer's, a first voyage's): the notice is read from
    // the first tip strip, which a tip still on show would leave it beside.
    await game.frames(240);

    const next = await nextBuild(copy);
    await game.page.evaluate(() => navigator.serviceWorker.getRegistration().then((r) => r.update()));
    // Tips stack (the probe names the first), and every tip is read out: both are watched.
    const tips = new Set();
    for (const until = Date.now() + 15000; Date.now() < until && !tips.has(UPDATE_READY);) {
      const tip = await game.text(TIP);
      const spoken = await game.page.evaluate(() => document.getElementById('announce').textContent);
      for (const text of [tip, spoken]) if (text) tips.add(text);
      await game.page.waitForTimeout(50);
    }
    await game.page.screenshot({ path: path.join(shots, `web_update_ready_${laterVisit ? 'later' : 'first'}_visit.png`) });
    const during = await game.page.evaluate(async () => ({
      build: Module.voyageSite.build,
      served: Boolean(navigator.serviceWorker.controller),
      waiting: Boolean((await navigator.serviceWorker.getRegistration()).waiting),
    }));
    check(tips.has(UPDATE_READY), `${visit}, a new build on the server: the player is told "${UPDATE_READY}" (tips shown or read out: ${[...tips].join(' | ') || 'none'})`);
    check(during.build === siteFiles.build && during.served === laterVisit && during.waiting === laterVisit &&
          await game.shown(`${VOYAGE}/Draw`) && await game.text(`${VOYAGE}/Top/Day`) === day,
          `${visit}: the page keeps build ${during.build} and its voyage (${day}); the new worker ${during.waiting ? 'waits' : 'took over'}`);
    await game.savesSynced();
    const problems = [...game.problems];

    await game.page.close();  // the last page of the old build
    await new Promise((resolve) => setTimeout(resolve, 500));
    game = new GamePage(await context.newPage());
    await game.open(url);
    await homeReady(game, `${HOME_BUTTONS}/Continue`);
    const after = await game.page.evaluate(async () => ({ build: Module.voyageSite.build, caches: await caches.keys() }));
    const tipAgain = await game.text(TIP);
    await game.tap(`${HOME_BUTTONS}/Continue`, { touch: true });
    await game.waitActive(`${VOYAGE}/Top/Day`);
    await settle(game);
    const continued = await game.text(`${VOYAGE}/Top/Day`);
    check(after.build === next && after.caches.join() === `voyage-${next}` && tipAgain !== UPDATE_READY && continued === day,
          `${visit}: the next launch runs build ${after.build} (caches ${after.caches.join(', ')}), says nothing of an update, and continues the voyage (${continued})`);
    problems.push(...game.problems);
    check(problems.length === 0, `${visit}, the update: no errors in the console` + (problems.length ? ': ' + problems.join(' | ') : ''));
  } finally {
    if (context) await context.close();
    if (server) server.close();
    await rm(copy, { recursive: true, force: true });
  }
}

// Every control of every screen is at least 44 × 44 CSS px on a 390-px-wide phone (122 canvas
// units), as the desktop's accessibility test checks too: here in the browser build's own scenes.
async function tapTargets(browser, url) {
  const context = await browser.newContext({ ...PHONE, viewport: { width: 390, height: 844 }, deviceScaleFactor: 3 });
  try {
    const game = new GamePage(await context.newPage());
    await game.open(url);
    await toHome(game);
    const small = (await game.page.evaluate(() => Module.ccall('engine_probe_small_tap_targets', 'string', [], []))).trim();
    check(small === '', 'every control of every screen is big enough for a finger (122 × 122 canvas units)' +
          (small ? ': too small:\n  ' + small.split('\n').join('\n  ') : ''));
  } finally {
    await context.close();
  }
}

// On a phone the settings leave out the keyboard's keys, and a tap on the dimmed screen around
// them closes them as Esc does. Turned on its side, the phone is asked to stand up again.
async function phoneSettings(game) {
  await game.tap('Screens/Home/Bg/Settings', { touch: true });
  await game.waitActive('Overlays/SettingsPanel/Box');
  await game.page.waitForTimeout(700);
  check(!await game.shown('Overlays/SettingsPanel/Box/Keys'), 'on a touch screen the settings show no keyboard keys');
  await game.page.touchscreen.tap(30, 160);  // the veil above the panel
  await game.waitInactive('Overlays/SettingsPanel/Box', 5000);
  check(true, 'a tap outside the settings closes them');
  await game.page.setViewportSize({ width: 915, height: 412 });
  await game.frames(5);
  const hint = await game.page.evaluate(() => {
    const turn = document.getElementById('turn');
    return { shown: getComputedStyle(turn).display !== 'none', text: turn.textContent };
  });
  await game.page.screenshot({ path: path.join(shots, 'web_landscape.png') });
  await game.page.setViewportSize(PHONE.viewport);
  check(hint.shown && hint.text === '请竖屏游玩', `a phone on its side shows "${hint.text}"`);
}

// Storage refused (site data blocked: IndexedDB throws when touched): the game plays on, tells
// the player once in Chinese and writes the browser's reason to its log.
async function storageRefused(browser, url) {
  const context = await browser.newContext(PHONE);
  try {
    await context.addInitScript(() => {
      Object.defineProperty(window, 'indexedDB', {
        configurable: true,
        get() { throw new DOMException('The user denied permission to access the database.', 'SecurityError'); },
      });
    });
    const game = new GamePage(await context.newPage());
    await game.open(url);
    await toHome(game);
    let tip = null;
    for (const until = Date.now() + 10000; Date.now() < until && !(tip = await game.text(TIP));) await game.page.waitForTimeout(50);
    await game.page.screenshot({ path: path.join(shots, 'web_storage_refused.png') });
    const logged = game.gameErrors.find((line) => line.includes('browser storage') && line.includes('SecurityError'));
    if (!logged) console.log('game log lines: ' + JSON.stringify(game.gameErrors));
    check(tip === '浏览器不允许保存进度，允许本站存储数据后会自动保存' && Boolean(logged),
          `storage refused: the player is told (${tip}) and the log has the reason (${logged})`);
    check(game.problems.length === 0, 'storage refused: no errors in the console' + (game.problems.length ? ': ' + game.problems.join(' | ') : ''));
  } finally {
    await context.close();
  }
}

// Two tabs of one site: the second shows that the game is already open, and no second game (no
// terms, no home screen); its quit stops it with the code the desktop's second copy exits with.
// The first tab plays on; once it is closed, a new tab plays.
const ALREADY_OPEN = 'AlreadyOpen/Bg/Notice';
async function secondTab(browser, url) {
  const context = await browser.newContext(PHONE);
  try {
    const first = new GamePage(await context.newPage());
    await first.open(url);
    await toHome(first);
    const second = new GamePage(await context.newPage());
    await second.open(url);
    await second.waitActive(ALREADY_OPEN, 30000);
    await second.frames(30);
    const title = await second.text(`${ALREADY_OPEN}/Title`);
    const noGame = !await second.node(AGREE) && !await second.node(START);
    await second.page.screenshot({ path: path.join(shots, 'web_second_tab.png') });
    check(title === '远航已经打开' && noGame, `a second tab says "${title}" and starts no second game`);
    const quit = await second.waitActive(`${ALREADY_OPEN}/Quit`);
    await second.page.touchscreen.tap(quit.cx, quit.cy);  // no frames follow it to wait for
    await second.page.waitForFunction(() => document.getElementById('status').className === 'ended', null, { timeout: 5000 });
    const code = await second.page.evaluate(() => document.getElementById('status').dataset.exitCode);
    check(code === '7', `the second tab's quit stops it with code ${code}`);
    await first.page.bringToFront();
    await first.frames(5);
    check(await first.shown(START), 'the first tab plays on');
    const problems = [...first.problems, ...second.problems];
    check(problems.length === 0, 'two tabs: no errors in the console' + (problems.length ? ': ' + problems.join(' | ') : ''));
    await second.page.close();
    await first.page.close();
    const later = new GamePage(await context.newPage());
    await later.open(url);
    await toHome(later);
    check(true, 'once the first tab is closed, a new tab plays');
  } finally {
    await context.close();
  }
}

// The mean colour of a box of a PNG (decoded by the browser).
async function meanColour(page, png, box) {
  return page.evaluate(async ([b64, box]) => {
    const img = new Image();
    img.src = 'data:image/png;base64,' + b64;
    await img.decode();
    const canvas = document.createElement('canvas');
    canvas.width = img.width;
    canvas.height = img.height;
    const g = canvas.getContext('2d');
    g.drawImage(img, 0, 0);
    const data = g.getImageData(Math.round(box.x), Math.round(box.y), Math.max(1, Math.round(box.width)), Math.max(1, Math.round(box.height))).data;
    const sum = [0, 0, 0];
    for (let i = 0; i < data.length; i += 4) for (let c = 0; c < 3; ++c) sum[c] += data[i + c];
    return sum.map((v) => Math.round(v / (data.length / 4)));
  }, [png.toString('base64'), box]);
}

// Each page's controls look in the browser as in the desktop's offscreen render of the same page
// (the desktop's screenshot tests, 540 × 960): the middle of every control, its mean colour.
async function controlsMatchDesktop(browser, url) {
  const desktop = process.env.VOYAGE_DESKTOP_SHOTS || 'build/screenshots';
  const pages = [
    { shot: 'startup_privacy.png', open: (g) => g.tap('StartupPages/InfoAgree/Bg/Panel/Yinsi'),
      back: (g) => g.tap('StartupPages/YinsiShow/Bg/Panel/Close'), controls: ['StartupPages/YinsiShow/Bg/Panel/Close'] },
    { shot: 'startup_terms_page1.png', open: (g) => g.tap('StartupPages/InfoAgree/Bg/Panel/Fuwu'),
      back: (g) => g.tap('StartupPages/FuwuShow/Bg/Panel/Close'), controls: ['StartupPages/FuwuShow/Bg/Panel/Close'] },
    { shot: 'gaming_settings.png', home: true, open: (g) => g.tap('Screens/Home/Bg/Settings'),
      controls: ['Overlays/SettingsPanel/Box/Header/Close', 'Overlays/SettingsPanel/Box/Music/Handle', 'Overlays/SettingsPanel/Box/Sfx/Handle'] },
  ];
  const missing = [];
  for (const p of pages) await access(path.join(desktop, p.shot)).catch(() => missing.push(p.shot));
  if (missing.length) {
    check(false, `the desktop's renders to compare with are missing in ${desktop}: ${missing.join(', ')} (make test writes them)`);
    return;
  }
  const context = await browser.newContext({ viewport: { width: 540, height: 960 }, deviceScaleFactor: 1 });
  try {
    const game = new GamePage(await context.newPage());
    await game.open(url);
    await game.waitActive(AGREE, 30000);
    await game.frames(60);
    for (const p of pages) {
      if (p.home) {
        await game.tap(AGREE);
        await homeReady(game);
      }
      await p.open(game);
      await game.waitActive(p.controls[0]);
      await game.page.waitForTimeout(1200);  // the page's own fade or slide in
      await game.frames(10);
      const shot = await game.page.screenshot({ path: path.join(shots, `web_like_${p.shot}`) });
      const reference = await readFile(path.join(desktop, p.shot));
      for (const control of p.controls) {
        const n = await game.waitActive(control);
        const box = { x: n.x + n.width * 0.25, y: n.y + n.height * 0.25, width: n.width * 0.5, height: n.height * 0.5 };
        // Decoded in the game's own page: a second tab would leave the game without frames.
        const here = await meanColour(game.page, shot, box), there = await meanColour(game.page, reference, box);
        const off = Math.max(...here.map((v, i) => Math.abs(v - there[i])));
        check(off <= 24, `${control} draws as on the desktop (browser rgb ${here}, desktop ${there})`);
      }
      if (p.back) {
        await p.back(game);
        await game.waitActive(AGREE);
        await game.page.waitForTimeout(1500);  // taps count once the agreement has faded back in
      }
    }
  } finally {
    await context.close();
  }
}

const { server, url } = await serve(site, 0);
const browser = await launch();
let failed = false;
try {
  // A phone in portrait: touch, a high-density screen.
  const context = await browser.newContext({ viewport: { width: 412, height: 915 }, deviceScaleFactor: 2,
                                             hasTouch: true, isMobile: true });
  const game = new GamePage(await context.newPage());
  await game.open(url);

  const canvas = await game.page.evaluate(() => {
    const c = document.getElementById('canvas').getBoundingClientRect();
    return { width: c.width, height: c.height, iw: innerWidth, ih: innerHeight };
  });
  check(canvas.width === canvas.iw && canvas.height === canvas.ih, `the canvas fills the screen (${canvas.width}×${canvas.height})`);

  await playVoyage(game);

  // Desktop: mouse, a landscape window; the portrait picture stays whole inside it.
  const desk = await browser.newContext({ viewport: { width: 1280, height: 720 } });
  const deskGame = new GamePage(await desk.newPage());
  await deskGame.open(url);
  if (await deskGame.waitAny([AGREE, `${HOME_BUTTONS}/Start`], 30000) === AGREE) await deskGame.tap(AGREE);
  await homeReady(deskGame);
  const title = await deskGame.node(`${HOME_BUTTONS}/Start`);
  check(title.cy > 0 && title.cy < 720, 'the home screen fits a landscape desktop window');
  await deskGame.tap('Screens/Home/Bg/Settings');
  await deskGame.waitActive('Overlays/SettingsPanel/Box');
  await deskGame.page.keyboard.press('Escape');
  await deskGame.waitInactive('Overlays/SettingsPanel/Box');
  check(true, 'mouse and keyboard work on the desktop (settings open on a click, Esc closes them)');
  await deskGame.page.screenshot({ path: path.join(shots, 'web_desktop.png') });

  const problems = [...game.problems, ...deskGame.problems];
  for (const line of [...game.gameErrors, ...deskGame.gameErrors]) console.log(`note: the game logged ${line}`);
  check(problems.length === 0, 'no errors in the console' + (problems.length ? ': ' + problems.join(' | ') : ''));

  await spoiltBundle(browser, 'missing', (file) => rm(file));
  await spoiltBundle(browser, 'damaged', damage);
  await transfer(url);
  await manifestAndIcons(browser, url);
  await repeatAndOffline(browser);
  await storageRefused(browser, url);
  await secondTab(browser, url);
  for (const laterVisit of [false, true]) await updateNotice(browser, laterVisit);
  await controlsMatchDesktop(browser, url);
  await tapTargets(browser, url);
} catch (e) {
  check(false, e.stack || String(e));
  for (const page of browser.contexts().flatMap((c) => c.pages()))
    await page.screenshot({ path: path.join(shots, 'web_failure.png') }).catch(() => {});
} finally {
  await browser.close();
  server.close();
}
failed = checks.some((c) => !c.ok);
const passed = checks.filter((c) => c.ok).length;
console.log(`browser: ${passed} passed, ${checks.length - passed} failed`);
process.exit(failed ? 1 : 0);
