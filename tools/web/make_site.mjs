// The site as a host serves it, from what the build linked: every file but the page, the service
// worker and the manifest's address is named by its content (voyage.<hash>.wasm), so it can be
// cached for good; the page learns those names and sizes (for its progress bar), the service
// worker its list to precache and the build id; brotli and gzip copies go beside each file that
// gets smaller. Files of earlier builds are removed.
//   node tools/web/make_site.mjs OUT_DIR PAGE SERVICE_WORKER NAME=FILE...
// The NAME=FILE pairs: voyage.js, voyage.wasm, the fonts, data.assetbundle and the icons
// (icon-192.png, icon-512.png, icon-maskable-512.png, icon-180.png).
import { createHash } from 'node:crypto';
import { mkdir, readFile, readdir, rm, writeFile } from 'node:fs/promises';
import path from 'node:path';
import { brotliCompressSync, constants, gzipSync } from 'node:zlib';

const [out, pagePath, workerPath, ...pairs] = process.argv.slice(2);
if (!out || !pagePath || !workerPath || pairs.length === 0) {
  console.error('usage: make_site.mjs OUT_DIR PAGE SERVICE_WORKER NAME=FILE...');
  process.exit(1);
}

// The game's colours, as the page and its manifest show them before the game draws.
const THEME = '#0B2545';
const BACKGROUND = '#0B2545';

const hashOf = (body) => createHash('sha256').update(body).digest('hex').slice(0, 10);
const hashedName = (name, body) => {
  const ext = path.extname(name);
  return `${name.slice(0, -ext.length)}.${hashOf(body)}${ext}`;
};

const written = new Map();  // file name in OUT_DIR -> body
const files = {};           // logical name -> { url, size }
for (const pair of pairs) {
  const eq = pair.indexOf('=');
  const name = pair.slice(0, eq), body = await readFile(pair.slice(eq + 1));
  const url = hashedName(name, body);
  written.set(url, body);
  files[name] = { url, size: body.length };
}

const manifest = {
  name: '远航',
  short_name: '远航',
  description: '竖屏航海生存卡牌游戏',
  lang: 'zh-CN',
  start_url: './',
  scope: './',
  display: 'standalone',
  orientation: 'portrait',
  theme_color: THEME,
  background_color: BACKGROUND,
  icons: [
    { src: files['icon-192.png'].url, sizes: '192x192', type: 'image/png', purpose: 'any' },
    { src: files['icon-512.png'].url, sizes: '512x512', type: 'image/png', purpose: 'any' },
    { src: files['icon-maskable-512.png'].url, sizes: '512x512', type: 'image/png', purpose: 'maskable' },
  ],
};
const manifestBody = Buffer.from(JSON.stringify(manifest, null, 2) + '\n');
const manifestUrl = hashedName('manifest.webmanifest', manifestBody);
written.set(manifestUrl, manifestBody);

// One id for the whole build: it names the service worker's cache.
const build = hashOf(Buffer.from([...written.keys()].sort().join('\n')));
const fill = (text, values) => text.replace(/@([A-Z_]+)@/g, (whole, key) => {
  if (!(key in values)) throw new Error(`no value for ${whole}`);
  return values[key];
});

const page = fill(await readFile(pagePath, 'utf8'), {
  SITE: JSON.stringify({ build, files }),
  MANIFEST: manifestUrl,
  APPLE_ICON: files['icon-180.png'].url,
  THEME,
  BACKGROUND,
});
written.set('index.html', Buffer.from(page));
const worker = fill(await readFile(workerPath, 'utf8'), {
  BUILD: JSON.stringify(build),
  PRECACHE: JSON.stringify(['./', ...[...written.keys()].filter((n) => n !== 'index.html').sort()]),
});
written.set('sw.js', Buffer.from(worker));

await mkdir(out, { recursive: true });
const keep = new Set();
for (const [name, body] of written) {
  keep.add(name);
  await writeFile(path.join(out, name), body);
  if (name.endsWith('.png')) continue;  // already compressed
  const br = brotliCompressSync(body, { params: { [constants.BROTLI_PARAM_QUALITY]: 11,
                                                  [constants.BROTLI_PARAM_SIZE_HINT]: body.length } });
  const gz = gzipSync(body, { level: 9 });
  for (const [suffix, packed] of [['.br', br], ['.gz', gz]]) {
    if (packed.length >= body.length * 0.95) continue;  // not worth a second copy
    keep.add(name + suffix);
    await writeFile(path.join(out, name + suffix), packed);
  }
}
for (const name of await readdir(out)) {
  if (!keep.has(name)) await rm(path.join(out, name), { recursive: true, force: true });
}
await writeFile(path.join(out, '..', 'site-files.json'), JSON.stringify({ build, files, manifest: manifestUrl }, null, 2));
console.log(`Site ${build} in ${out}: ${written.size} files`);
