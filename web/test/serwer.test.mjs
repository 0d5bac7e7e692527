// SPDX-License-Identifier: GPL-3.0-or-later
// The page's static server: what it serves from a folder holding links out of
// it, a named pipe and a subfolder; the methods it answers; its command line.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { spawn, spawnSync } from 'node:child_process';
import { mkdirSync, mkdtempSync, rmSync, symlinkSync, writeFileSync } from 'node:fs';
import { createServer } from 'node:net';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { uruchomSerwer } from '../serwer.mjs';

const skrypt = join(dirname(fileURLToPath(import.meta.url)), '..', 'serwer.mjs');

let folder;
let serwer;

before(async () => {
  folder = mkdtempSync(join(tmpdir(), 'strofik-serwer-'));
  const strona = join(folder, 'strona');
  mkdirSync(join(strona, 'podfolder'), { recursive: true });
  writeFileSync(join(strona, 'index.html'), '<p>strona</p>');
  writeFileSync(join(strona, 'wiersz.txt'), 'wiersz');
  writeFileSync(join(folder, 'tajny.txt'), 'tajny');
  symlinkSync(join(folder, 'tajny.txt'), join(strona, 'na-zewnatrz.txt'));
  symlinkSync(folder, join(strona, 'folder-wyzej'));
  symlinkSync(join(strona, 'wiersz.txt'), join(strona, 'wewnatrz.txt'));
  assert.equal(spawnSync('mkfifo', [join(strona, 'potok.txt')]).status, 0);
  // The server is started through a link to its folder: the link is resolved
  // once, and what lies under it is still served.
  symlinkSync(strona, join(folder, 'link-do-strony'));
  serwer = await uruchomSerwer(join(folder, 'link-do-strony'));
});

after(async () => {
  await serwer?.zamknij();
  rmSync(folder, { recursive: true, force: true });
});

async function pobierz(sciezka, metoda = 'GET') {
  const odpowiedz = await fetch(new URL(sciezka, serwer.adres), { method: metoda });
  return { kod: odpowiedz.status, tresc: await odpowiedz.text(), naglowki: odpowiedz.headers };
}

test('regular files under the real folder are served, and nothing else', async () => {
  const przypadki = [
    ['/', 200, '<p>strona</p>'],
    ['/wiersz.txt', 200, 'wiersz'],
    ['/wewnatrz.txt', 200, 'wiersz'],           // a link that stays inside
    ['/na-zewnatrz.txt', 404, null],            // a link out of the folder
    ['/folder-wyzej/tajny.txt', 404, null],     // through a linked folder out of it
    ['/../tajny.txt', 404, null],
    ['/%2e%2e/tajny.txt', 404, null],
    ['/..%2ftajny.txt', 404, null],
    ['/potok.txt', 404, null],                  // a named pipe nobody writes to
    ['/podfolder', 404, null],
    ['/podfolder/', 404, null],                 // a folder without index.html
    ['/brak.txt', 404, null],
    ['/wiersz.txt%00.html', 404, null],
    ['/%zz', 400, null],
  ];
  for (const [sciezka, kod, tresc] of przypadki) {
    const wynik = await pobierz(sciezka);
    assert.equal(wynik.kod, kod, sciezka);
    if (tresc !== null) assert.equal(wynik.tresc, tresc, sciezka);
    assert.doesNotMatch(wynik.tresc, /tajny/, sciezka);
  }
});

test('GET and HEAD are answered; every other method gets 405 and no file', async () => {
  const glowa = await pobierz('/wiersz.txt', 'HEAD');
  assert.equal(glowa.kod, 200);
  assert.equal(glowa.tresc, '');
  assert.equal(glowa.naglowki.get('content-type'), 'text/plain');
  for (const metoda of ['POST', 'PUT', 'DELETE', 'PATCH', 'OPTIONS']) {
    const wynik = await pobierz('/wiersz.txt', metoda);
    assert.equal(wynik.kod, 405, metoda);
    assert.equal(wynik.naglowki.get('allow'), 'GET, HEAD', metoda);
    assert.doesNotMatch(wynik.tresc, /wiersz$/, metoda);
  }
});

// The server's command line run until it prints or exits; its exit code and
// standard error (null while it still serves).
function uruchomSkrypt(argumenty) {
  return new Promise((gotowy) => {
    const proces = spawn(process.execPath, [skrypt, ...argumenty], { stdio: ['ignore', 'pipe', 'pipe'] });
    let bledy = '';
    proces.stderr.on('data', (d) => { bledy += d; });
    proces.stdout.once('data', (d) => {
      proces.kill();
      gotowy({ kod: null, wyjscie: String(d), bledy });
    });
    proces.once('exit', (kod) => gotowy({ kod, bledy }));
  });
}

test('the command line: a bad port, a busy port or a missing folder gets a message and an exit code', async () => {
  const zajety = createServer();
  await new Promise((z) => zajety.listen(0, '127.0.0.1', z));
  const port = String(zajety.address().port);
  const strona = join(folder, 'strona');
  try {
    const przypadki = [
      [[strona, 'osiem'], 2, 'port musi być liczbą od 0 do 65535: osiem'],
      [[strona, '65536'], 2, 'port musi być liczbą od 0 do 65535: 65536'],
      [[strona, '-1'], 2, 'port musi być liczbą od 0 do 65535: -1'],
      [[strona, port], 1, `nie można słuchać na 127.0.0.1:${port}: port ${port} jest już zajęty`],
      [[join(folder, 'brak'), '0'], 2, `nie ma folderu ${join(folder, 'brak')}`],
      [[join(strona, 'wiersz.txt'), '0'], 2, 'nie ma folderu'],
    ];
    for (const [argumenty, kod, tekst] of przypadki) {
      const wynik = await uruchomSkrypt(argumenty);
      assert.equal(wynik.kod, kod, argumenty.join(' '));
      assert.ok(wynik.bledy.startsWith('Serwer strony: '), wynik.bledy);
      assert.ok(wynik.bledy.includes(tekst), wynik.bledy);
      assert.doesNotMatch(wynik.bledy, /\n\s+at /, 'no stack trace');
    }
    const dziala = await uruchomSkrypt([strona, '0']);
    assert.equal(dziala.kod, null);
    assert.match(dziala.wyjscie, /^Strofik: http:\/\/127\.0\.0\.1:[0-9]+\/\n$/);
  } finally {
    zajety.close();
  }
});
