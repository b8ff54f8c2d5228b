// make web-bench: what a player waits for in the browser build, in headless Chromium with software
// GL from a loopback server, on a mobile network (the browser's throttling: 1.6 Mbps down, 150 ms
// latency) and unthrottled, in one run. A first visit: the page's progress bar shown, the first
// frame, the interactive home screen (the game reports when its start-up finished and how long its
// logo chain held it; those waits are left out, as is the wait for the terms tap). A repeat visit
// in the same browser (the service worker's copy): the first frame, the home screen, and the bytes
// that crossed the network. Then the steady frame on the home screen, and the download sizes
// (raw, gzip, brotli: the copies the server sends).
//   node bench/web/page_load.mjs [SITE_DIR] [RUNS]
import { readFile, readdir, stat } from 'node:fs/promises';
import path from 'node:path';
import { GamePage, launch } from '../../tools/web/browser.mjs';
import { serve } from '../../tools/web/serve.mjs';

const site = process.argv[2] || 'build-web/site';
const runs = Number(process.argv[3] || 3);
const HOME = 'Screens/Home/Bg/Buttons/Start';
const AGREE = 'StartupPages/InfoAgree/Bg/Panel/Agree';
const MOBILE = { name: 'mobile network, 1.6 Mbps / 150 ms', latency: 150, bitsPerSecond: 1.6e6 };
const UNTHROTTLED = { name: 'loopback, unthrottled', latency: 0, bitsPerSecond: 0 };

const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];
const quantile = (xs, q) => [...xs].sort((a, b) => a - b)[Math.min(xs.length - 1, Math.floor(xs.length * q))];
const ms = (x) => `${x.toFixed(0)} ms`;
const kb = (x) => `${(x / 1024).toFixed(0)} KB`;

// Sizes: each file of the site raw, and its gzip and brotli copies where the build wrote them.
const siteFiles = JSON.parse(await readFile(path.join(site, '..', 'site-files.json'), 'utf8'));
const loaded = ['index.html', ...['voyage.js', 'voyage.wasm', 'NotoSansCJKsc-Regular.otf', 'NotoSansCJKsc-Bold.otf',
                                  'data.assetbundle'].map((n) => siteFiles.files[n].url)];
const sizeOf = async (file) => (await stat(file).catch(() => null))?.size;
console.log('Download sizes (what the page loads before its first frame):');
const sums = { raw: 0, gz: 0, br: 0 };
for (const name of loaded) {
  const raw = await sizeOf(path.join(site, name));
  const gz = (await sizeOf(path.join(site, name + '.gz'))) ?? raw, br = (await sizeOf(path.join(site, name + '.br'))) ?? raw;
  sums.raw += raw; sums.gz += gz; sums.br += br;
  console.log(`  ${name.padEnd(40)} ${kb(raw).padStart(8)}   gzip ${kb(gz).padStart(7)}   brotli ${kb(br).padStart(7)}`);
}
console.log(`  ${'in all'.padEnd(40)} ${kb(sums.raw).padStart(8)}   gzip ${kb(sums.gz).padStart(7)}   brotli ${kb(sums.br).padStart(7)}` +
            `   (target: brotli ≤ 1.3 MB = ${kb(1.3e6)})`);
const others = (await readdir(site)).filter((n) => !n.endsWith('.br') && !n.endsWith('.gz') && !loaded.includes(n));
let later = 0;
for (const n of others) later += (await sizeOf(path.join(site, n + '.br'))) ?? await sizeOf(path.join(site, n));
console.log(`  and after the first frame, for the service worker's copy and the home screen: ${others.join(', ')}: ${kb(later)}`);
const floor = (sums.br * 8) / MOBILE.bitsPerSecond;
console.log(`  the floor on the mobile network: ${(sums.br / 1024).toFixed(0)} KB × 8 / 1.6 Mbps = ${floor.toFixed(1)} s, ` +
            'plus a few round trips of 150 ms\n');

// In the page: whether the start-up has finished, when (page clock) and how long the logo chain took.
const startupTimes = () => {
  const [finished, ago, logoWait] = Module.ccall('voyage_probe_startup', 'string', [], []).split(' ').map(Number);
  return { finished: finished === 1, finishedAt: performance.now() - ago, logoWait };
};
async function startupDone(game) {
  for (const until = Date.now() + 120000; ;) {
    const startup = await game.page.evaluate(startupTimes);
    if (startup.finished) return startup;
    if (Date.now() > until) throw new Error('the start-up did not finish within 120 s');
    await game.page.waitForTimeout(10);
  }
}
async function throttle(page, network) {
  const cdp = await page.context().newCDPSession(page);
  await cdp.send('Network.enable');
  await cdp.send('Network.emulateNetworkConditions', {
    offline: false, latency: network.latency,
    downloadThroughput: network.bitsPerSecond ? network.bitsPerSecond / 8 : -1,
    uploadThroughput: network.bitsPerSecond ? network.bitsPerSecond / 8 : -1,
  });
}
async function firstFrame(game, timeout) {
  await game.page.waitForFunction(() => window.Module && Module.voyageTimings && Module.voyageTimings.firstFrame > 0,
                                  null, { timeout, polling: 20 });
}

const { server, url } = await serve(site, 0);
const browser = await launch();
const results = [];
const work = [], interval = [];
try {
  for (const network of [MOBILE, UNTHROTTLED]) {
    const r = { network, bar: [], first: [], home: [], homeWithLogos: [], again: [], againHome: [], againBytes: [] };
    for (let run = 0; run < runs; ++run) {
      // A new context each time: nothing cached, no saves, no service worker (a first visit).
      const context = await browser.newContext({ viewport: { width: 390, height: 844 }, deviceScaleFactor: 3,
                                                 hasTouch: true, isMobile: true });
      const game = new GamePage(await context.newPage());
      await throttle(game.page, network);
      await game.page.goto(url);
      await firstFrame(game, 120000);
      let waitedForTap = 0;
      if (await game.waitAny([AGREE, HOME], 60000) === AGREE) {
        const shownAt = await game.page.evaluate(() => performance.now());
        await game.tap(AGREE, { touch: true });
        waitedForTap = (await game.page.evaluate(() => performance.now())) - shownAt;
      }
      const startup = await startupDone(game);
      if (!await game.shown(HOME)) throw new Error('the start-up finished without the home screen');
      const paint = await game.page.evaluate(() =>
        (performance.getEntriesByType('paint').find((e) => e.name === 'first-contentful-paint') || { startTime: NaN }).startTime);
      r.bar.push(paint);
      r.first.push((await game.page.evaluate(() => Module.voyageTimings)).firstFrame);
      r.homeWithLogos.push(startup.finishedAt - waitedForTap);
      r.home.push(startup.finishedAt - waitedForTap - startup.logoWait);
      if (network === UNTHROTTLED && run === 0) {  // steady frames: 3 s on the home screen, once settled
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
      }
      // The repeat visit: the service worker holds the site, the saves the accepted terms.
      await game.page.evaluate(() => navigator.serviceWorker.ready);
      await game.savesSynced();
      await game.page.waitForTimeout(500);  // the worker's copy finished and activated
      const before = server.bytesWritten();
      await game.page.goto(url);
      await firstFrame(game, 60000);
      const again = await startupDone(game);
      r.againBytes.push(server.bytesWritten() - before);
      r.again.push((await game.page.evaluate(() => Module.voyageTimings)).firstFrame);
      r.againHome.push(again.finishedAt - again.logoWait);
      if (game.problems.length) throw new Error(game.problems.join(' | '));
      await context.close();
    }
    results.push(r);
  }
} finally {
  await browser.close();
  server.close();
}

for (const r of results) {
  console.log(`${r.network.name}, ${runs} runs (median):`);
  console.log(`  first visit:  progress bar shown    ${ms(median(r.bar)).padStart(8)}   (target ≤ 1 s)`);
  console.log(`                first frame           ${ms(median(r.first)).padStart(8)}   (target ≤ 8 s on the mobile network)`);
  console.log(`                interactive home      ${ms(median(r.home)).padStart(8)}   (the logo waits and the terms tap left out; with the logos ${ms(median(r.homeWithLogos))})`);
  console.log(`  repeat visit: first frame           ${ms(median(r.again)).padStart(8)}   (target ≤ 1 s)`);
  console.log(`                interactive home      ${ms(median(r.againHome)).padStart(8)}   (target ≤ 1.5 s, the logo waits left out)`);
  console.log(`                over the network      ${`${median(r.againBytes)} B`.padStart(8)}   (target ≤ 10 KB)`);
}
console.log(`game work per frame on the home screen, median / p95   ${median(work).toFixed(1)} / ${quantile(work, 0.95).toFixed(1)} ms`);
console.log(`frame interval, median / p95                           ${median(interval).toFixed(1)} / ${quantile(interval, 0.95).toFixed(1)} ms`);
