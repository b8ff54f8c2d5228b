// make web-test: the browser build played in headless Chromium from a server on the loopback
// address. Screenshots go to build-web/screenshots/. Exits non-zero on the first failure.
//   node tools/web/e2e.mjs [SITE_DIR] [SCREENSHOT_DIR]
import { mkdir } from 'node:fs/promises';
import path from 'node:path';
import { GamePage, launch } from './browser.mjs';
import { serve } from './serve.mjs';

const site = process.argv[2] || 'build-web/site';
const shots = process.argv[3] || 'build-web/screenshots';
await mkdir(shots, { recursive: true });

const checks = [];
function check(ok, what) {
  checks.push({ ok, what });
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${what}`);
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

  const start = 'Title/Bg/Panel/Start';
  await game.waitActive(start);
  await game.frames(30);
  await game.page.screenshot({ path: path.join(shots, 'web_home.png') });
  check(true, 'start-up reaches the home screen');

  const audioState = () => game.page.evaluate(() => Module.SDL2 && Module.SDL2.audioContext
                                                   ? Module.SDL2.audioContext.state : 'none');
  // Headless Chromium lets sound start at once; a phone holds it until the first tap, as here.
  await game.page.evaluate(() => Module.SDL2.audioContext.suspend());
  check(await audioState() === 'suspended', 'sound held until the first tap, as on a phone');

  // One tap is one press: the browser's compatibility mouse events must not follow the touch ones
  // (the game would see each tap twice), and the tap lands where the finger was.
  await game.page.evaluate(() => {
    window.mousePresses = 0;
    window.addEventListener('mousedown', () => window.mousePresses++, true);
  });
  await game.tap('Title/Bg/Panel/Settings', { touch: true });
  await game.waitActive('Overlays/SettingsPanel/Box/Music');
  await game.frames(40);
  const after = await audioState();
  check(after === 'running', `sound starts on the first tap (${after})`);
  await game.tap('Overlays/SettingsPanel/Box/Music', { touch: true, fx: 0.25 });
  await game.frames(10);
  const track = await game.node('Overlays/SettingsPanel/Box/Music');
  const fill = await game.node('Overlays/SettingsPanel/Box/Music/Fill');
  const share = fill.width / track.width;
  check(Math.abs(share - 0.25) < 0.05, `a tap on the music slider sets it where the finger was (${share.toFixed(2)})`);
  const mousePresses = await game.page.evaluate(() => window.mousePresses);
  check(mousePresses === 0, `taps bring no mouse presses after them (${mousePresses})`);
  await game.page.screenshot({ path: path.join(shots, 'web_settings.png') });
  await game.savesSynced();

  // The saves live in the browser's storage: after a reload the volume is still there.
  await game.page.reload();
  await game.page.waitForFunction(() => Module.voyageTimings && Module.voyageTimings.firstFrame > 0);
  await game.tap('Title/Bg/Panel/Settings', { touch: true });
  await game.waitActive('Overlays/SettingsPanel/Box/Music');
  await game.frames(40);
  const kept = (await game.node('Overlays/SettingsPanel/Box/Music/Fill')).width /
               (await game.node('Overlays/SettingsPanel/Box/Music')).width;
  check(Math.abs(kept - share) < 0.02, `the volume survives a reload (${kept.toFixed(2)})`);

  // Desktop: mouse, a landscape window; the portrait picture stays whole inside it.
  const desk = await browser.newContext({ viewport: { width: 1280, height: 720 } });
  const deskGame = new GamePage(await desk.newPage());
  await deskGame.open(url);
  const title = await deskGame.waitActive(start);
  check(title.cy > 0 && title.cy < 720, 'the home screen fits a landscape desktop window');
  await deskGame.tap('Title/Bg/Panel/Settings');
  await deskGame.waitActive('Overlays/SettingsPanel/Box');
  await deskGame.page.keyboard.press('Escape');
  await deskGame.waitInactive('Overlays/SettingsPanel/Box');
  check(true, 'mouse and keyboard work on the desktop (settings open on a click, Esc closes them)');
  await deskGame.page.screenshot({ path: path.join(shots, 'web_desktop.png') });

  const problems = [...game.problems, ...deskGame.problems];
  check(problems.length === 0, 'no errors in the console' + (problems.length ? ': ' + problems.join(' | ') : ''));
} catch (e) {
  check(false, e.stack || String(e));
} finally {
  await browser.close();
  server.close();
}
failed = checks.some((c) => !c.ok);
const passed = checks.filter((c) => c.ok).length;
console.log(`browser: ${passed} passed, ${checks.length - passed} failed`);
process.exit(failed ? 1 : 0);
