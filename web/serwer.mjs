// SPDX-License-Identifier: GPL-3.0-or-later
// A static file server for the built page, on 127.0.0.1 only. Run as
// `node serwer.mjs FOLDER [PORT]` (port 0 takes any free one); the browser
// tests import uruchomSerwer. It answers GET and HEAD with the regular files
// whose real path lies under the folder's real path, and nothing else: a
// symlink out of the folder, a named pipe, a device or a folder is not served.
import { constants, realpathSync, statSync } from 'node:fs';
import { open, realpath } from 'node:fs/promises';
import { createServer } from 'node:http';
import { extname, join, sep } from 'node:path';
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
const kMetody = 'GET, HEAD';
const kTekst = { 'Content-Type': 'text/plain; charset=utf-8' };

// The file that `sciezka` (decoded, from the address) names under `korzen`,
// opened for reading, or null when there is no such regular file there.
// Opening does not wait for a writer (a pipe) and follows no link that
// realpath did not already resolve.
async function otworzPlik(korzen, sciezka) {
  let prawdziwa;
  try {
    prawdziwa = await realpath(join(korzen, sciezka.endsWith('/') ? sciezka + 'index.html' : sciezka));
  } catch {
    return null;
  }
  if (!prawdziwa.startsWith(korzen + sep)) return null;
  let plik;
  try {
    plik = await open(prawdziwa, constants.O_RDONLY | constants.O_NOFOLLOW | constants.O_NONBLOCK);
  } catch {
    return null;
  }
  if ((await plik.stat()).isFile()) return { plik, nazwa: prawdziwa };
  await plik.close();
  return null;
}

async function obsluz(korzen, zadanie, odpowiedz) {
  if (zadanie.method !== 'GET' && zadanie.method !== 'HEAD') {
    odpowiedz.writeHead(405, { ...kTekst, Allow: kMetody }).end('Dozwolone są tylko GET i HEAD.\n');
    return;
  }
  let sciezka;
  try {
    sciezka = decodeURIComponent(new URL(zadanie.url, 'http://x').pathname);
  } catch {
    odpowiedz.writeHead(400, kTekst).end('Zły adres.\n');
    return;
  }
  const otwarty = sciezka.includes('\0') ? null : await otworzPlik(korzen, sciezka);
  if (otwarty === null) {
    odpowiedz.writeHead(404, kTekst).end('Nie ma takiego pliku.\n');
    return;
  }
  try {
    const tresc = await otwarty.plik.readFile();
    odpowiedz.writeHead(200, {
      'Content-Type': kTypy[extname(otwarty.nazwa)] ?? 'application/octet-stream',
      'Cache-Control': 'no-cache',
    });
    odpowiedz.end(zadanie.method === 'HEAD' ? undefined : tresc);
  } finally {
    await otwarty.plik.close();
  }
}

// Serves the files under `katalog`; resolves to the address and a close(),
// or rejects with the error of listen (EADDRINUSE, EACCES, ...). Throws when
// the folder cannot be resolved.
export function uruchomSerwer(katalog, port = 0) {
  const korzen = realpathSync(katalog);
  const serwer = createServer((zadanie, wynik) => {
    obsluz(korzen, zadanie, wynik).catch(() => {
      if (!wynik.headersSent) wynik.writeHead(500, kTekst);
      wynik.end();
    });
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

// The command line's port: decimal digits for 0 to 65535, else null.
export function czytajPort(tekst) {
  if (!/^[0-9]{1,5}$/.test(tekst)) return null;
  const port = Number(tekst);
  return port <= 65535 ? port : null;
}

// Why listening failed, in the words of the command line.
function powodBleduPortu(blad, port) {
  switch (blad.code) {
    case 'EADDRINUSE':
      return `port ${port} jest już zajęty przez inny program`;
    case 'EACCES':
      return `brak uprawnień do portu ${port} (porty poniżej 1024 wymagają uprawnień administratora)`;
    default:
      return blad.code ?? blad.message;
  }
}

function jestFolderem(katalog) {
  try {
    return statSync(katalog).isDirectory();
  } catch {
    return false;
  }
}

// Exit codes: 0 served until stopped, 1 the port could not be taken, 2 a
// wrong command line (port or folder).
async function glowna(argumenty) {
  const [katalog = '.', tekstPortu = '8080'] = argumenty;
  const port = czytajPort(tekstPortu);
  if (port === null) {
    console.error(`Serwer strony: port musi być liczbą od 0 do 65535: ${tekstPortu}`);
    return 2;
  }
  if (!jestFolderem(katalog)) {
    console.error(`Serwer strony: nie ma folderu ${katalog}.`);
    return 2;
  }
  try {
    const { adres } = await uruchomSerwer(katalog, port);
    console.log(`Strofik: ${adres}`);
    return 0;
  } catch (blad) {
    console.error(`Serwer strony: nie można słuchać na 127.0.0.1:${port}: ${powodBleduPortu(blad, port)}.`);
    return 1;
  }
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const kod = await glowna(process.argv.slice(2));
  if (kod !== 0) process.exit(kod);
}
