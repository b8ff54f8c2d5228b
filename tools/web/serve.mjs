// A static server for the page on the loopback address: make web-run, and the browser tests.
//   node tools/web/serve.mjs [SITE_DIR] [PORT]      (PORT 0 picks a free one)
// What any host of the site should do, and this one does: the brotli or gzip copy the build wrote
// beside a file when the browser takes it (Vary: Accept-Encoding), Content-Length, an ETag and 304
// answers, a year of immutable caching for the files whose names carry their content hash, and
// no-cache for the page, the service worker and the manifest.
import { createHash } from 'node:crypto';
import { createServer } from 'node:http';
import { readFile, stat } from 'node:fs/promises';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

export const TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.data': 'application/octet-stream',
  '.assetbundle': 'application/octet-stream',
  '.webmanifest': 'application/manifest+json',
  '.json': 'application/json',
  '.png': 'image/png',
  '.txt': 'text/plain; charset=utf-8',
};

// voyage.0123abcd.wasm: the build names a file by its content, so it never changes under its name.
export const HASHED = /\.[0-9a-f]{10}\.[a-z]+$/;

// The encodings the build writes, best first, with their file suffix.
const ENCODINGS = [['br', '.br'], ['gzip', '.gz']];

function accepts(header, coding) {
  return (header || '').split(',').some((part) => {
    const [name, ...params] = part.trim().split(';');
    const q = params.find((p) => p.trim().startsWith('q='));
    return name.trim() === coding && !(q && Number(q.trim().slice(2)) === 0);
  });
}

// What is sent for one file and encoding, read once per version of the file (its mtime and size).
const cache = new Map();
async function variant(file, encoding, suffix) {
  const info = await stat(file + suffix);
  const key = `${file}${suffix}`;
  const hit = cache.get(key);
  if (hit && hit.mtime === info.mtimeMs && hit.size === info.size) return hit;
  const body = await readFile(file + suffix);
  const etag = `"${createHash('sha1').update(body).digest('base64url').slice(0, 22)}${encoding ? '-' + encoding : ''}"`;
  const entry = { mtime: info.mtimeMs, size: info.size, body, etag, encoding };
  cache.set(key, entry);
  return entry;
}

// Resolves with { server, url } once listening.
export function serve(siteDir, port = 0) {
  const root = path.resolve(siteDir);
  const server = createServer(async (req, res) => {
    let file;
    try {
      const urlPath = decodeURIComponent(new URL(req.url, 'http://localhost').pathname);
      file = path.resolve(root, '.' + (urlPath.endsWith('/') ? urlPath + 'index.html' : urlPath));
    } catch {
      res.writeHead(400).end();
      return;
    }
    if (file !== root && !file.startsWith(root + path.sep)) {  // no way out of the site folder
      res.writeHead(403).end();
      return;
    }
    if (req.method !== 'GET' && req.method !== 'HEAD') {
      res.writeHead(405, { Allow: 'GET, HEAD' }).end();
      return;
    }
    let sent = null;
    for (const [coding, suffix] of ENCODINGS) {
      if (!accepts(req.headers['accept-encoding'], coding)) continue;
      sent = await variant(file, coding, suffix).catch(() => null);
      if (sent) break;
    }
    if (!sent) sent = await variant(file, null, '').catch(() => null);
    if (!sent) {
      res.writeHead(404).end();
      return;
    }
    const headers = {
      'Content-Type': TYPES[path.extname(file)] || 'application/octet-stream',
      'Cache-Control': HASHED.test(file) ? 'public, max-age=31536000, immutable' : 'no-cache',
      ETag: sent.etag,
      Vary: 'Accept-Encoding',
    };
    if (sent.encoding) headers['Content-Encoding'] = sent.encoding;
    const known = (req.headers['if-none-match'] || '').split(',').map((t) => t.trim().replace(/^W\//, ''));
    if (known.includes(sent.etag)) {
      res.writeHead(304, headers).end();
      return;
    }
    headers['Content-Length'] = sent.body.length;
    res.writeHead(200, headers);
    res.end(req.method === 'HEAD' ? undefined : sent.body);
  });
  // Bytes written to the network so far (headers and bodies), for the tests' repeat visits.
  const sockets = new Set();
  server.on('connection', (socket) => sockets.add(socket));
  server.bytesWritten = () => [...sockets].reduce((sum, socket) => sum + socket.bytesWritten, 0);
  // Stops at once, open connections too (a server gone away, for the offline tests).
  server.stop = () => new Promise((resolve) => { server.close(() => resolve()); server.closeAllConnections(); });
  return new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, '127.0.0.1', () => {
      resolve({ server, url: `http://127.0.0.1:${server.address().port}/`, port: server.address().port });
    });
  });
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const site = process.argv[2] || 'build-web/site';
  const { url } = await serve(site, Number(process.argv[3] ?? 8080));
  console.log(`远航 is served from ${site} at ${url}  (Ctrl+C stops)`);
}
