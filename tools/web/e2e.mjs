// make web-test: the browser build played in headless Chromium from a server on the loopback
// address. Screenshots go to build-web/screenshots/. Exits non-zero on the first failure.
//   node tools/web/e2e.mjs [SITE_DIR] [SCREENSHOT_DIR]
import { cp, mkdir, mkdtemp, readFile, rm, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { GamePage, launch } from './browser.mjs';
import { serve } from './serve.mjs';

const site = process.argv[2] || 'build-web/site';
const shots = process.argv[3] || 'build-web/screenshots';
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
  await game.page.evaluate(() => Module.SDL2.audioContext.suspend());
  check(await audioState() === 'suspended', 'sound held until the first tap, as on a phone');
  // From here on, count the browser's compatibility mouse presses: none may follow a touch (the
  // game would see each tap twice).
  await game.page.evaluate(() => {
    window.mousePresses = 0;
    window.addEventListener('mousedown', () => window.mousePresses++, true);
  });
  await firstTap();
  await game.frames(10);
  const state = await audioState();
  check(state === 'running', `sound starts on the first tap (${state})`);
}

// Answers an event and dismisses a debuff prompt: until the voyage screen takes the next tap.
async function settle(game) {
  for (let round = 0; round < 40; ++round) {
    await game.frames(20);
    if (await game.shown(`${VOYAGE}/Event/Panel/Option1`)) {
      await game.tap(`${VOYAGE}/Event/Panel/Option1`, { touch: true });
      await game.frames(40);
      continue;
    }
    if (await game.shown(`${VOYAGE}/Event`)) {  // answered: a tap anywhere closes it
      await game.tap(`${VOYAGE}/Event/Panel/Close`, { touch: true });
      continue;
    }
    if (await game.shown(`${VOYAGE}/DebuffPrompt/Dismiss`)) {
      await game.tap(`${VOYAGE}/DebuffPrompt/Dismiss`, { touch: true });
      continue;
    }
    return;
  }
  await game.page.screenshot({ path: path.join(shots, 'web_unsettled.png') });
  throw new Error('the voyage screen never settled (web_unsettled.png)');
}

// The home screen, once the start-up pages (loading page, fades) have left it.
async function homeReady(game, button = `${HOME_BUTTONS}/Start`) {
  await game.waitActive(button, 30000);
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
  for (let taps = 0; taps < 100 && await game.shown('Screens/Home/Story'); ++taps)
    await game.tap('Screens/Home/Story', { touch: true });
  await game.waitActive('Screens/Talent/Bg/Trait0');
  await game.frames(40);
  for (const i of [0, 1, 2]) await game.tap(`Screens/Talent/Bg/Trait${i}`, { touch: true });
  check((await game.text('Screens/Talent/Bg/Confirm')).includes('3/3'), 'three taps choose three traits, once each');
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
  for (let frames = 0; frames < 600 && await game.text(`${VOYAGE}/Top/Day`) === day; frames += 10) await game.frames(10);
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
    await spoil(path.join(copy, 'data.assetbundle'));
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
    check(title === '数据加载失败' && reason.includes('data.assetbundle'),
          `${name} data bundle: the loading page says so (${title}: ${reason})`);
    await game.page.screenshot({ path: path.join(shots, `web_bundle_${name}.png`) });
    const quit = await game.node(`${FAILURE}/Quit`);
    await game.page.mouse.click(quit.cx, quit.cy);  // no frames follow it to wait for
    await game.page.waitForFunction(() => !document.getElementById('status').hidden, null, { timeout: 5000 });
    const frames = await game.page.evaluate(() => Module.voyageTimings.count);
    await game.page.waitForTimeout(500);
    const ended = await game.page.evaluate((frames) => ({
      stopped: Module.voyageTimings.count === frames,
      code: document.getElementById('status').dataset.exitCode,
      line: document.getElementById('status').textContent,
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
