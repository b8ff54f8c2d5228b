// make web-bench: what a player waits for in the browser build, in headless Chromium with software
// GL from a loopback server: page load to the first frame, to the interactive home screen (the game
// reports when its start-up finished and how long its logo chain held it; those waits are left out
// of the figure, as is the wait for the terms tap), the steady frame on the home screen, and the
// download sizes (raw and gzipped).
//   node bench/web/page_load.mjs [SITE_DIR] [RUNS]
import { readdir, readFile } from 'node:fs/promises';
import path from 'node:path';
import { gzipSync } from 'node:zlib';
import { GamePage, launch } from '../../tools/web/browser.mjs';
import { serve } from '../../tools/web/serve.mjs';

const site = process.argv[2] || 'build-web/site';
const runs = Number(process.argv[3] || 5);
const HOME = 'Screens/Home/Bg/Buttons/Start';
const AGREE = 'StartupPages/InfoAgree/Bg/Panel/Agree';

const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];
const quantile = (xs, q) => [...xs].sort((a, b) => a - b)[Math.min(xs.length - 1, Math.floor(xs.length * q))];
const ms = (x) => `${x.toFixed(1)} ms`;

console.log('Download sizes:');
let raw = 0, packed = 0;
for (const name of (await readdir(site)).sort()) {
  const body = await readFile(path.join(site, name));
  const gz = gzipSync(body, { level: 9 }).length;
  raw += body.length;
  packed += gz;
  console.log(`  ${name.padEnd(12)} ${(body.length / 1024).toFixed(0).padStart(6)} KB   gzipped ${(gz / 1024).toFixed(0).padStart(6)} KB`);
}
console.log(`  ${'in all'.padEnd(12)} ${(raw / 1024).toFixed(0).padStart(6)} KB   gzipped ${(packed / 1024).toFixed(0).padStart(6)} KB`);

const { server, url } = await serve(site, 0);
const browser = await launch();
const first = [], ready = [], logos = [], homeWithLogos = [], homeShown = [], work = [], interval = [];
// In the page: whether the start-up has finished, when (page clock) and how long the logo chain took.
const startupTimes = () => {
  const [finished, ago, logoWait] = Module.ccall('voyage_probe_startup', 'string', [], []).split(' ').map(Number);
  return { finished: finished === 1, finishedAt: performance.now() - ago, logoWait };
};
try {
  for (let run = 0; run < runs; ++run) {
    // A new context each time: nothing cached, no saves (a first visit).
    const context = await browser.newContext({ viewport: { width: 412, height: 915 }, deviceScaleFactor: 2 });
    const game = new GamePage(await context.newPage());
    await game.open(url);
    // A first visit asks for the user terms: the time the page waits for that tap is left out.
    let waitedForTap = 0;
    if (await game.waitAny([AGREE, HOME], 30000) === AGREE) {
      const shownAt = await game.page.evaluate(() => performance.now());
      await game.tap(AGREE);
      waitedForTap = (await game.page.evaluate(() => performance.now())) - shownAt;
    }
    // The start-up has finished: the home screen takes taps. The game says when that was and how
    // long its logo chain held it, on the page's clock.
    let startup;
    for (const until = Date.now() + 30000; !(startup = await game.page.evaluate(startupTimes)).finished;) {
      if (Date.now() > until) throw new Error('the start-up did not finish within 30 s');
      await game.page.waitForTimeout(10);
    }
    if (!await game.shown(HOME)) throw new Error('the start-up finished without the home screen');
    const timings = await game.page.evaluate(() => Module.voyageTimings);
    first.push(timings.firstFrame);
    ready.push(timings.runtimeReady);
    logos.push(startup.logoWait);
    homeWithLogos.push(startup.finishedAt - waitedForTap);
    homeShown.push(startup.finishedAt - waitedForTap - startup.logoWait);
    // Steady frames: 3 s on the home screen, after it has settled.
    await game.page.waitForTimeout(1000);
    const frames = await game.page.evaluate(() => new Promise((resolve) => {
      const t = Module.voyageTimings, start = t.count, stamps = [];
      (function tick(now) {
        stamps.push(now);
        if (stamps.length < 180) requestAnimationFrame(tick);
        else resolve({ work: t.frames.slice(-(t.count - start)), stamps });
      })(performance.now());
    }));
    work.push(...frames.work);
    for (let i = 1; i < frames.stamps.length; ++i) interval.push(frames.stamps[i] - frames.stamps[i - 1]);
    if (game.problems.length) throw new Error(game.problems.join(' | '));
    await context.close();
  }
} finally {
  await browser.close();
  server.close();
}
console.log(`\nOver ${runs} first visits (median):`);
console.log(`  page load to the runtime ready        ${ms(median(ready))}   (wasm compiled, data and saves in place)`);
console.log(`  page load to the first frame          ${ms(median(first))}   (target ≤ 1000 ms)`);
console.log(`  page load to the interactive home     ${ms(median(homeShown))}   (target ≤ 1500 ms; the logo chain's waits and the terms tap left out)`);
console.log(`    the logo chain's waits              ${ms(median(logos))}`);
console.log(`    with them                           ${ms(median(homeWithLogos))}`);
console.log(`  game work per frame, median / p95     ${ms(median(work))} / ${ms(quantile(work, 0.95))}   (target ≤ 16 ms)`);
console.log(`  frame interval, median / p95          ${ms(median(interval))} / ${ms(quantile(interval, 0.95))}`);
