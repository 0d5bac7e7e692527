// SPDX-License-Identifier: GPL-3.0-or-later
// A static file server for the built page, on 127.0.0.1 only. Run as
// `node serwer.mjs FOLDER [PORT]` (port 0 takes any free one); the browser
// tests import uruchomSerwer.
import { createServer } from 'node:http';
import { readFile } from 'node:fs/promises';
import { extname, join, normalize, resolve, sep } from 'node:path';
import { fileURLToPath } from 'node:url';

const kTypy = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.wasm': 'application/wasm',
  '.png': 'image/png',
  '.slk': 'text/plain',
  '.txt': 'text/plain',
};

// Serves the files under `katalog`; resolves to the address and a close().
export function uruchomSerwer(katalog, port = 0) {
  const korzen = resolve(katalog);
  const serwer = createServer(async (zadanie, odpowiedz) => {
    let sciezka;
    try {
      sciezka = decodeURIComponent(new URL(zadanie.url, 'http://x').pathname);
    } catch {
      odpowiedz.writeHead(400).end();
      return;
    }
    const plik = normalize(join(korzen, sciezka.endsWith('/') ? sciezka + 'index.html' : sciezka));
    if (plik !== korzen && !plik.startsWith(korzen + sep)) {
      odpowiedz.writeHead(403).end();
      return;
    }
    try {
      const tresc = await readFile(plik);
      odpowiedz.writeHead(200, {
        'Content-Type': kTypy[extname(plik)] ?? 'application/octet-stream',
        'Cache-Control': 'no-cache',
      });
      odpowiedz.end(zadanie.method === 'HEAD' ? undefined : tresc);
    } catch {
      odpowiedz.writeHead(404, { 'Content-Type': 'text/plain; charset=utf-8' }).end('Nie ma takiego pliku.\n');
    }
  });
  return new Promise((gotowy, blad) => {
    serwer.once('error', blad);
    serwer.listen(port, '127.0.0.1', () => {
      gotowy({
        adres: `http://127.0.0.1:${serwer.address().port}/`,
        zamknij: () => new Promise((z) => serwer.close(z)),
      });
    });
  });
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const [katalog = '.', port = '8080'] = process.argv.slice(2);
  const { adres } = await uruchomSerwer(katalog, Number(port));
  console.log(`Strofik: ${adres}`);
}
