// SPDX-License-Identifier: GPL-3.0-or-later
// The page in a real browser: headless Chromium driven by puppeteer-core,
// checked against the command-line program built from the same sources.
// STROFIK_STRONA is the built page (build/web), STROFIK_PROGRAM the program,
// STROFIK_CHROMIUM another browser binary than chromium on PATH.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { existsSync, mkdtempSync, readFileSync, rmSync, statSync, writeFileSync, accessSync, constants } from 'node:fs';
import { tmpdir } from 'node:os';
import { delimiter, dirname, join, resolve } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';
import puppeteer from 'puppeteer-core';
import { uruchomSerwer } from '../serwer.mjs';

const tu = dirname(fileURLToPath(import.meta.url));
const korzen = resolve(tu, '../..');
const strona = resolve(process.env.STROFIK_STRONA ?? join(korzen, 'build/web'));
const programCli = resolve(process.env.STROFIK_PROGRAM ?? join(korzen, 'build/test/app/strofik'));
const maly = join(tu, 'dane/maly.slk');

// The page's goals: its size is checked, its times are measured and quoted.
const kNajwiecejBajtow = 400 * 1024;
const kPierwszaStrofaMs = 300;
const kStrofaMs = 5;
const kRaportMs = 200;

const kAltKlawisze = { pisz: 'KeyP', wyczysc: 'KeyW', slownik: 'KeyS', zapisz: 'KeyZ' };

function znajdzChromium() {
  if (process.env.STROFIK_CHROMIUM) return process.env.STROFIK_CHROMIUM;
  for (const folder of (process.env.PATH ?? '').split(delimiter)) {
    for (const nazwa of ['chromium', 'chromium-browser']) {
      const sciezka = join(folder, nazwa);
      try {
        accessSync(sciezka, constants.X_OK);
        return sciezka;
      } catch {}
    }
  }
  throw new Error('Nie znaleziono przeglądarki chromium (ustaw STROFIK_CHROMIUM).');
}

// The command-line program run in `folder`; its standard output as bytes.
function strofik(argumenty, folder = korzen) {
  const wynik = spawnSync(programCli, argumenty, { cwd: folder, env: { PATH: process.env.PATH }, maxBuffer: 1 << 28 });
  assert.equal(wynik.status, 0, `strofik ${argumenty.join(' ')}: ${wynik.stderr}`);
  return { wyjscie: wynik.stdout, bledy: wynik.stderr.toString() };
}

// What the sheet shows (each line followed by "\n") for a batch's UTF-8
// output: the window puts an empty line before each stanza, where the batch
// puts one after it, and the sheet has no signature.
function kartkaZWsadu(wyjscie) {
  const linie = wyjscie.toString('utf8').split('\n');
  assert.equal(linie.pop(), '');
  assert.equal(linie.pop(), 'Napisane przez program Strofik wersja 1.25');
  assert.equal(linie.pop(), '');
  return ['', ...linie].map((l) => l + '\n').join('');
}

// The first line of the command line's refusal of `argumenty`.
function odmowaCli(argumenty) {
  const wynik = spawnSync(programCli, argumenty, { cwd: korzen, env: { PATH: process.env.PATH } });
  assert.equal(wynik.status, 2, `strofik ${argumenty.join(' ')}`);
  return wynik.stderr.toString().split('\n')[0];
}

// The report as the command line prints it, as the sheet shows it.
function raportCli(slownik, folder) {
  return strofik(['--report', slownik], folder).wyjscie.toString('utf8');
}

let serwer;
let przegladarka;
let profil;
const tymczasowe = [];

function tymczasowy() {
  const folder = mkdtempSync(join(tmpdir(), 'strofik-web-'));
  tymczasowe.push(folder);
  return folder;
}

before(async () => {
  assert.ok(existsSync(join(strona, 'strofik.js')), `brak zbudowanej strony w ${strona}`);
  serwer = await uruchomSerwer(strona);
  profil = tymczasowy();
  const argumenty = ['--headless', '--disable-gpu', '--disable-quic', '--no-first-run',
    '--disable-background-networking', '--disable-component-update', '--disable-sync',
    `--user-data-dir=${profil}`];
  if (process.getuid?.() === 0) argumenty.push('--no-sandbox');
  przegladarka = await puppeteer.launch({
    executablePath: znajdzChromium(), ignoreDefaultArgs: true, args: argumenty,
  });
});

after(async () => {
  await przegladarka?.close();
  await serwer?.zamknij();
  for (const folder of tymczasowe) rmSync(folder, { recursive: true, force: true });
});

// A fresh page at `hash`, ready for commands. Fails the test on any script
// error or on a request that leaves the page's own server.
async function otworz(hash = '', { szerokosc = 1000, wysokosc = 640, telefon = false } = {}) {
  const karta = await przegladarka.newPage();
  await karta.setViewport({ width: szerokosc, height: wysokosc, isMobile: telefon, hasTouch: telefon });
  karta.bledy = [];
  karta.on('pageerror', (blad) => karta.bledy.push(String(blad)));
  karta.on('console', (w) => { if (w.type() === 'error') karta.bledy.push(w.text()); });
  karta.on('request', (z) => {
    const url = z.url();
    if (!url.startsWith(serwer.adres) && !/^(data|blob):/.test(url)) karta.bledy.push('żądanie poza stronę: ' + url);
  });
  await karta.goto(serwer.adres + hash);
  await karta.waitForSelector('body[data-gotowe]');
  return karta;
}

async function zamknij(karta) {
  assert.deepEqual(karta.bledy, []);
  await karta.close();
}

const kartka = (karta) => karta.$eval('#Kartka', (e) => e.textContent);
const komunikat = (karta) => karta.$eval('#Komunikat', (d) => (d.open ? d.querySelector('#KomunikatTekst').textContent : null));

async function alt(karta, kod) {
  await karta.keyboard.down('Alt');
  await karta.keyboard.press(kod);
  await karta.keyboard.up('Alt');
}

// The dictionary `plik` chosen by the Słownik button or by Alt+S.
async function wybierzSlownik(karta, plik, klawiszem = false) {
  const wczytania = await karta.$eval('body', (b) => Number(b.dataset.wczytania ?? 0));
  const [wybor] = await Promise.all([
    karta.waitForFileChooser(),
    klawiszem ? alt(karta, kAltKlawisze.slownik) : karta.click('#SlownikBtn'),
  ]);
  await wybor.accept([plik]);
  await karta.waitForFunction((n) => Number(document.body.dataset.wczytania ?? 0) > n, {}, wczytania);
}

// Zapisz by a click or by Alt+Z; resolves to the downloaded bytes.
async function pobierz(karta, klawiszem) {
  const folder = tymczasowy();
  const sesja = await przegladarka.target().createCDPSession();
  await sesja.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: folder, eventsEnabled: true });
  const gotowe = new Promise((z) => sesja.on('Browser.downloadProgress', (p) => { if (p.state === 'completed') z(); }));
  if (klawiszem) await alt(karta, kAltKlawisze.zapisz);
  else await karta.click('#ZapiszBtn');
  await gotowe;
  await sesja.detach();
  return readFileSync(join(folder, 'wiersz.txt'));
}

test('the page loads with the version lines, the commands and a link for its seed', async () => {
  const karta = await otworz('#seed=42');
  assert.equal(await karta.title(), 'Strofik');
  assert.equal(await karta.$eval('#InfoBox', (e) => e.textContent),
    'Strofik wersja 1.25\nGramatyka wersja 3.06\nBuild 24.06.2004');
  const przyciski = await karta.$$eval('#Przyciski button', (b) => b.map((p) => [p.textContent, p.title, p.disabled]));
  assert.deepEqual(przyciski, [
    ['Pisz strofę', 'Pisz strofę wiersza', false],
    ['Wyczyść', 'Wyszyść obszar pisania', false],
    ['Słownik', 'Załaduj plik słownika', false],
    ['Zapisz', 'Zapisz wyświetlany wiersz', false],
  ]);
  const listy = await karta.$$eval('#Przyciski select', (l) => l.slice(0, 2).map((s) => [s.title, s.selectedOptions[0].text]));
  assert.deepEqual(listy, [['Układ rymów strofy', 'bez rymów'], ['Liczba sylab w każdym wersie strofy', 'dowolnie']]);
  assert.equal(await kartka(karta), '');
  assert.equal(await karta.$eval('#LinkAdres', (a) => a.textContent), serwer.adres + '#seed=42');
  await zamknij(karta);
});

test('the address writes what the command line writes for its seed and form, by click, Alt+P and Enter', async () => {
  const przypadki = [
    { hash: '#seed=42', opcje: ['--seed', '42'] },
    { hash: '#seed=-1', opcje: ['--seed', '4294967295'] },  // modulo 2^32, like --seed
    { hash: '#seed=4294967338', opcje: ['--seed', '42'] },
    { hash: '#seed=42&rymy=ABAB', opcje: ['--seed', '42', '--rhyme', 'ABAB'] },
    { hash: '#seed=8&rymy=abba&sylaby=8', opcje: ['--seed', '8', '--rhyme', 'ABBA', '--syllables', '8'] },
    { hash: '#seed=9&rymy=AABB&sylaby=6-9', opcje: ['--seed', '9', '--rhyme', 'AABB', '--syllables', '6-9'] },
  ];
  for (const { hash, opcje } of przypadki) {
    const karta = await otworz(hash);
    await karta.click('#PiszBtn');
    await alt(karta, kAltKlawisze.pisz);
    await karta.click('#Kartka');  // Enter from a control that does not take it
    await karta.keyboard.press('Enter');
    assert.equal(await kartka(karta), kartkaZWsadu(strofik([...opcje, 'default.slk', '3', '-']).wyjscie), hash);
    await zamknij(karta);
  }
});

test('Rymy and Sylaby, chosen with Alt+R, Alt+Y and the arrows, give the command line form; the link keeps it', async () => {
  const karta = await otworz('#seed=11');
  await alt(karta, 'KeyR');
  await karta.keyboard.press('ArrowDown');                                 // ABAB
  await alt(karta, 'KeyY');
  for (let i = 0; i < 5; i++) await karta.keyboard.press('ArrowDown');   // dowolnie, 4 ... 8
  await karta.keyboard.press('Enter');  // a closed list leaves Enter to Pisz strofę
  await karta.click('#PiszBtn');
  const wsad = strofik(['--seed', '11', '--rhyme', 'ABAB', '--syllables', '8', 'default.slk', '2', '-']).wyjscie;
  assert.equal(await kartka(karta), kartkaZWsadu(wsad));
  assert.equal(await karta.$eval('#LinkAdres', (a) => a.hash), '#seed=11&rymy=ABAB&sylaby=8&strofy=2');

  await karta.select('#RymyBox', '2');
  await karta.click('#PiszBtn');
  assert.equal(await karta.$eval('#LinkAdres', (a) => a.hidden), true);
  assert.equal(await karta.$eval('#LinkOpis', (e) => e.textContent), 'Link do wiersza działa tylko dla strof jednej formy.');
  await zamknij(karta);
});

test('a bad seed or form in the address gets the command line message and is left out', async () => {
  const przypadki = [
    { hash: '#seed=4x2', opcja: ['--seed', '4x2'], link: /^#seed=[0-9]+$/ },
    { hash: '#seed=3&rymy=ABCD', opcja: ['--rhyme', 'ABCD'], link: /^#seed=3$/ },
    { hash: '#seed=3&sylaby=9-4', opcja: ['--syllables', '9-4'], link: /^#seed=3$/ },
    { hash: '#seed=3&sylaby=31', opcja: ['--syllables', '31'], link: /^#seed=3$/ },
  ];
  for (const { hash, opcja, link } of przypadki) {
    const karta = await otworz(hash);
    assert.equal(await komunikat(karta), odmowaCli(opcja), hash);
    await karta.click('#KomunikatOk');
    assert.equal(await komunikat(karta), null);
    assert.match(await karta.$eval('#LinkAdres', (a) => a.hash), link, hash);
    await zamknij(karta);
  }
});

test('Wyczyść by click and Alt+W empties the sheet; the poem goes on and the link repeats it', async () => {
  const karta = await otworz('#seed=7&rymy=AABB');
  const wsad = kartkaZWsadu(strofik(['--seed', '7', '--rhyme', 'AABB', 'default.slk', '4', '-']).wyjscie);
  const strofyWsadu = wsad.split(/(?=^\n)/m);  // each stanza with its opening empty line
  await karta.click('#PiszBtn');
  await karta.click('#WyczyscBtn');
  assert.equal(await kartka(karta), '');
  await karta.click('#PiszBtn');
  await karta.click('#PiszBtn');
  await alt(karta, kAltKlawisze.wyczysc);
  assert.equal(await kartka(karta), '');
  await karta.click('#PiszBtn');
  assert.equal(await kartka(karta), strofyWsadu[3]);
  const link = await karta.$eval('#LinkAdres', (a) => a.href);
  assert.equal(link, serwer.adres + '#seed=7&rymy=AABB&pomin=3&strofy=1');
  await zamknij(karta);

  const zLinku = await przegladarka.newPage();
  await zLinku.goto(link);
  await zLinku.waitForSelector('body[data-gotowe]');
  assert.equal(await kartka(zLinku), strofyWsadu[3]);
  await zLinku.close();
});

test('a double-click on the version box writes the command line report', async () => {
  const karta = await otworz('#seed=1');
  await karta.click('#PiszBtn');
  const przed = await kartka(karta);
  await karta.click('#InfoBox', { count: 2 });
  assert.equal(await kartka(karta), przed + raportCli('default.slk', korzen));
  await zamknij(karta);
});

test('Słownik loads a Windows-1250 or UTF-8 file, by click or Alt+S', async () => {
  const cp1250 = readFileSync(maly);
  const utf8 = Buffer.from(new TextDecoder('windows-1250').decode(cp1250), 'utf8');
  assert.notDeepEqual(utf8, cp1250);
  const przypadki = [
    { nazwa: 'Windows-1250', bajty: cp1250, klawiszem: false },
    { nazwa: 'UTF-8', bajty: utf8, klawiszem: true },
    { nazwa: 'UTF-8 ze znacznikiem BOM', bajty: Buffer.concat([Buffer.from([0xef, 0xbb, 0xbf]), utf8]), klawiszem: false },
  ];
  const wzor = tymczasowy();
  writeFileSync(join(wzor, 'maly.slk'), cp1250);
  const strofa = kartkaZWsadu(strofik(['--seed', '5', 'maly.slk', '1', '-'], wzor).wyjscie);
  const raport = raportCli('maly.slk', wzor);
  for (const { nazwa, bajty, klawiszem } of przypadki) {
    const folder = tymczasowy();
    writeFileSync(join(folder, 'maly.slk'), bajty);
    const karta = await otworz('#seed=5');
    await wybierzSlownik(karta, join(folder, 'maly.slk'), klawiszem);
    assert.equal(await komunikat(karta), null, nazwa);
    await karta.click('#PiszBtn');
    await karta.click('#InfoBox', { count: 2 });
    assert.equal(await kartka(karta), strofa + raport, nazwa);
    assert.equal(await karta.$eval('#LinkAdres', (a) => a.hidden), true);
    await zamknij(karta);
  }
});

test('a dictionary that is gone, unreadable, too big or beyond the code page shows the program message', async () => {
  const folder = tymczasowy();
  writeFileSync(join(folder, 'maly.slk'), readFileSync(maly));
  const duzy = '[Rzeczowniki]\n' + 'dom 3 1 1 3\n'.repeat(65530);
  writeFileSync(join(folder, 'duzy.slk'), duzy);
  writeFileSync(join(folder, 'znaki.slk'), '[Rzeczowniki]\nżal 3 1 1 3\nĉapelo 3 1 1 3\n');  // UTF-8
  const przypadki = [
    { plik: 'maly.slk', odczyt: 'NotFoundError',
      tekst: 'Wczytywany plik słownika maly.slk nie istnieje.', raport: raportCli('default.slk', korzen) },
    { plik: 'maly.slk', odczyt: 'NotReadableError', tekst: 'maly.slk: brak uprawnień' },
    { plik: 'duzy.slk', odczyt: null, tekst: strofik(['--report', 'duzy.slk'], folder).bledy.trimEnd() },
    { plik: 'znaki.slk', odczyt: null, tekst: strofik(['--report', 'znaki.slk'], folder).bledy.trimEnd() },
  ];
  for (const { plik, odczyt, tekst, raport } of przypadki) {
    const karta = await otworz('#seed=3');
    if (odczyt !== null) {
      // The browser's read of a file fails when it vanished or changed after the choice.
      await karta.evaluate((nazwa) => {
        Blob.prototype.arrayBuffer = () => Promise.reject(new DOMException('odczyt', nazwa));
      }, odczyt);
    }
    await wybierzSlownik(karta, join(folder, plik));
    assert.equal(await komunikat(karta), tekst, plik + ' ' + odczyt);
    await karta.keyboard.press('Enter');  // OK closes the message and writes no stanza
    assert.equal(await komunikat(karta), null);
    assert.equal(await kartka(karta), '');
    if (raport) {
      // Nothing was loaded: the report is still that of default.slk.
      await karta.click('#InfoBox', { count: 2 });
      assert.equal(await kartka(karta), raport);
    }
    await zamknij(karta);
  }
});

test('Zapisz by click and Alt+Z downloads the signed poem: the batch bytes', async () => {
  const folder = tymczasowy();
  strofik(['--seed', '42', 'default.slk', '3', join(folder, 'wsad.txt')]);
  const wsad1250 = readFileSync(join(folder, 'wsad.txt'));
  const wsadUtf8 = strofik(['--seed', '42', 'default.slk', '3', '-']).wyjscie;
  const karta = await otworz('#seed=42');
  for (let i = 0; i < 3; i++) await karta.click('#PiszBtn');
  assert.deepEqual(await pobierz(karta, false), wsad1250);
  await karta.select('#Kodowanie', '1');
  assert.deepEqual(await pobierz(karta, true), Buffer.from(wsadUtf8));
  await karta.click('#WyczyscBtn');
  assert.deepEqual(await pobierz(karta, false), Buffer.from('\nNapisane przez program Strofik wersja 1.25\n'));
  await zamknij(karta);
});

test('the page runs from the files alone, opened from disk', async () => {
  const karta = await przegladarka.newPage();
  await karta.goto(pathToFileURL(join(strona, 'index.html')).href + '#seed=42&strofy=2');
  await karta.waitForSelector('body[data-gotowe]');
  assert.equal(await kartka(karta), kartkaZWsadu(strofik(['--seed', '42', 'default.slk', '2', '-']).wyjscie));
  await karta.close();
});

test('the page fits a phone and a desktop; screenshots in the build folder', async () => {
  const ekrany = [
    { plik: 'strona.png', szerokosc: 1000, wysokosc: 640, telefon: false },
    { plik: 'strona-telefon.png', szerokosc: 390, wysokosc: 780, telefon: true },
  ];
  for (const { plik, ...ekran } of ekrany) {
    const karta = await otworz('#seed=2026&rymy=ABAB&strofy=2', ekran);
    const uklad = await karta.evaluate(() => ({
      przewijanieWbok: document.documentElement.scrollWidth > innerWidth,
      przyciskiPoza: [...document.querySelectorAll('button:not(#KomunikatOk)')]
        .filter((p) => { const r = p.getBoundingClientRect(); return r.left < 0 || r.right > innerWidth || r.bottom > innerHeight; })
        .map((p) => p.id),
      kartkaWysoka: document.getElementById('Kartka').getBoundingClientRect().height,
    }));
    assert.equal(uklad.przewijanieWbok, false, plik);
    assert.deepEqual(uklad.przyciskiPoza, [], plik);
    assert.ok(uklad.kartkaWysoka > ekran.wysokosc / 3, plik);
    await karta.screenshot({ path: join(strona, plik) });
    await zamknij(karta);
  }
});

function mediana(liczby) {
  const s = [...liczby].sort((a, b) => a - b);
  return s[Math.floor(s.length / 2)];
}

test('size, checked, and speed, measured', async (t) => {
  const bajty = ['strofik.js', 'strona.js'].reduce((suma, plik) => suma + statSync(join(strona, plik)).size, 0);

  // From the navigation: the program compiled, default.slk loaded, the
  // first stanza laid out and painted.
  const pierwsze = [];
  const etapy = { program: [], slownik: [] };
  for (let i = 0; i < 5; i++) {
    const karta = await otworz('#seed=42&strofy=1');
    await karta.waitForFunction(() => performance.getEntriesByName('strofik-pierwsza-strofa-na-ekranie').length > 0);
    const znaczniki = await karta.evaluate(() => Object.fromEntries(
      performance.getEntriesByType('mark').map((z) => [z.name, z.startTime])));
    pierwsze.push(znaczniki['strofik-pierwsza-strofa-na-ekranie']);
    etapy.program.push(znaczniki['strofik-program']);
    etapy.slownik.push(znaczniki['strofik-slownik']);
    await zamknij(karta);
  }

  // Each stanza timed from the click until its lines are laid out.
  const piszStrofy = (ile) => {
    const przycisk = document.getElementById('PiszBtn');
    const czasy = [];
    for (let i = 0; i < ile; i++) {
      const t0 = performance.now();
      przycisk.click();
      czasy.push(performance.now() - t0);
    }
    return czasy;
  };
  const wRymach = await otworz('#seed=42&rymy=ABAB&sylaby=8');
  const strofyWRymach = await wRymach.evaluate(piszStrofy, 100);
  await zamknij(wRymach);

  const karta = await otworz('#seed=42');
  const strofy = await karta.evaluate(piszStrofy, 500);
  await karta.click('#WyczyscBtn');
  const raporty = await karta.evaluate(() => {
    const info = document.getElementById('InfoBox');
    const czasy = [];
    for (let i = 0; i < 5; i++) {
      const t0 = performance.now();
      info.dispatchEvent(new MouseEvent('dblclick', { bubbles: true }));
      czasy.push(performance.now() - t0);
    }
    return czasy;
  });
  await zamknij(karta);

  const pomiary = {
    bajtyWasmIJs: bajty,
    pierwszaStrofaMs: { mediana: mediana(pierwsze), najwiecej: Math.max(...pierwsze),
      programGotowy: mediana(etapy.program), slownikWczytany: mediana(etapy.slownik) },
    strofaMs: { mediana: mediana(strofy), srednio: strofy.reduce((a, b) => a + b) / strofy.length, najwiecej: Math.max(...strofy) },
    strofaAbab8SylabMs: { mediana: mediana(strofyWRymach), najwiecej: Math.max(...strofyWRymach) },
    raportMs: { mediana: mediana(raporty), najwiecej: Math.max(...raporty) },
  };
  writeFileSync(join(strona, 'pomiary.json'), JSON.stringify(pomiary, null, 2) + '\n');
  t.diagnostic(JSON.stringify(pomiary));
  // The times are quoted against their goals, not judged: a loaded machine
  // slows them down. The size does not change with the load.
  for (const [nazwa, zmierzone, cel] of [
    ['pierwsza strofa', pomiary.pierwszaStrofaMs.mediana, kPierwszaStrofaMs],
    ['strofa', pomiary.strofaMs.mediana, kStrofaMs],
    ['raport default.slk', pomiary.raportMs.mediana, kRaportMs],
  ]) t.diagnostic(`${nazwa}: ${zmierzone.toFixed(1)} ms (cel ${cel} ms)${zmierzone > cel ? ' PONAD CEL' : ''}`);
  assert.ok(bajty <= kNajwiecejBajtow, `${bajty} B`);
});
