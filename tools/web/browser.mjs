// Headless Debian Chromium driving the page as a player would: real pointer and touch events on
// the canvas, at the places the game reports for its nodes (engine_probe_node). Shared by the
// browser test (e2e.mjs) and the benchmark (bench.mjs).
import { execFileSync } from 'node:child_process';
import { chromium } from 'playwright-core';

export const CANVAS = { width: 1080, height: 1920 };

// Chromium from $CHROMIUM or PATH (Debian's package installs /usr/bin/chromium).
export function chromiumPath() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const name of ['chromium', 'chromium-browser']) {
    try {
      return execFileSync('which', [name], { encoding: 'utf8' }).trim();
    } catch { /* try the next name */ }
  }
  throw new Error('No chromium on PATH: install the Debian package chromium, or set CHROMIUM');
}

export async function launch() {
  return chromium.launch({
    executablePath: chromiumPath(),
    // Software GL; and none of Chromium's own network traffic (this machine has no network).
    args: ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--disable-background-networking',
           '--disable-component-update', '--disable-sync', '--no-first-run', '--disable-quic',
           '--autoplay-policy=user-gesture-required'],
  });
}

// A page of the game plus what went wrong in it (console errors and uncaught page errors).
// The game's debug log reaches the console as warnings, its error lines too.
export class GamePage {
  constructor(page) {
    this.page = page;
    this.problems = [];
    this.gameErrors = [];  // the game's own error-level log lines (warnings in the console)
    page.on('console', (m) => {
      if (m.type() === 'error') this.problems.push('console error: ' + m.text());
      else if (/^(\[error\] |error: )/.test(m.text())) this.gameErrors.push(m.text());
    });
    page.on('pageerror', (e) => this.problems.push('page error: ' + e.message));
  }

  async open(url) {
    await this.page.goto(url);
    await this.page.waitForFunction(() => window.Module && Module.voyageTimings && Module.voyageTimings.firstFrame > 0,
                                    null, { timeout: 30000 });
  }

  // The node's rectangle in CSS pixels of the page, whether it is shown (active, opaque and taking
  // taps: not a page that faded out or is fading in) and its label's text; null when missing.
  async node(path) {
    return this.page.evaluate(([path, canvasSize]) => {
      const answer = Module.ccall('engine_probe_node', 'string', ['string'], [path]);
      if (!answer) return null;
      const tab = answer.indexOf('\t');
      const [active, x, y, w, h] = answer.slice(0, tab).split(' ').map(Number);
      const canvas = document.getElementById('canvas');
      const box = canvas.getBoundingClientRect();
      const W = canvas.width, H = canvas.height;  // the game letterboxes its canvas inside these
      const scale = Math.min(W / canvasSize.width, H / canvasSize.height);
      const ox = (W - canvasSize.width * scale) / 2, oy = (H - canvasSize.height * scale) / 2;
      const css = box.width / W;
      const left = box.left + (ox + x * scale) * css, top = box.top + (oy + (canvasSize.height - y - h) * scale) * css;
      return { active: active === 1, text: answer.slice(tab + 1), x: left, y: top, width: w * scale * css, height: h * scale * css,
               cx: left + (w * scale * css) / 2, cy: top + (h * scale * css) / 2 };
    }, [path, CANVAS]);
  }

  async waitActive(path, timeout = 20000) {
    const until = Date.now() + timeout;
    for (;;) {
      const n = await this.node(path);
      if (n && n.active) return n;
      if (Date.now() > until) throw new Error(`${path} did not show within ${timeout} ms`);
      await this.page.waitForTimeout(10);
    }
  }

  // The first of the paths to show.
  async waitAny(paths, timeout = 20000) {
    const until = Date.now() + timeout;
    for (;;) {
      for (const path of paths) if (await this.shown(path)) return path;
      if (Date.now() > until) throw new Error(`none of ${paths.join(', ')} showed within ${timeout} ms`);
      await this.page.waitForTimeout(10);
    }
  }

  async waitInactive(path, timeout = 20000) {
    const until = Date.now() + timeout;
    for (;;) {
      const n = await this.node(path);
      if (!n || !n.active) return;
      if (Date.now() > until) throw new Error(`${path} stayed on screen for ${timeout} ms`);
      await this.page.waitForTimeout(10);
    }
  }

  // The node once it has stopped moving (a card sliding in), or null if it goes first.
  async waitStill(path, timeout = 20000) {
    const until = Date.now() + timeout;
    let last = await this.node(path);
    for (;;) {
      if (!last || !last.active) return null;
      await this.frames(2);
      const n = await this.node(path);
      if (n && n.active && n.x === last.x && n.y === last.y) return n;
      if (Date.now() > until) throw new Error(`${path} was still moving after ${timeout} ms`);
      last = n;
    }
  }

  async shown(path) {
    const n = await this.node(path);
    return Boolean(n && n.active);
  }

  async text(path) {
    const n = await this.node(path);
    return n ? n.text : null;
  }

  // Clicks (mouse) or taps (touch) the middle of the node, or a point at fractions of its box.
  async tap(path, { touch = false, fx = 0.5, fy = 0.5 } = {}) {
    const n = await this.waitActive(path);
    const x = n.x + n.width * fx, y = n.y + n.height * fy;
    if (touch) await this.page.touchscreen.tap(x, y);
    else await this.page.mouse.click(x, y);
    await this.frames(2);
  }

  // Waits for this many frames of the game.
  async frames(count) {
    await this.page.evaluate((count) => new Promise((resolve) => {
      const target = Module.voyageTimings.count + count;
      (function check() { if (Module.voyageTimings.count >= target) resolve(); else requestAnimationFrame(check); })();
    }), count);
  }

  async savesSynced() {
    await this.page.evaluate(() => Module.voyageSavesIdle());
  }
}
