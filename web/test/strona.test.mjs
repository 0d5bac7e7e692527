// SPDX-License-Identifier: GPL-3.0-or-later
// The page in a real browser: headless Chromium driven by puppeteer-core,
// checked against the command-line program built from the same sources.
// STROFIK_STRONA is the built page (build/web), STROFIK_PROGRAM the program,
// STROFIK_CHROMIUM another browser binary than chromium on PATH.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { existsSync, mkdtempSync, readFileSync, readdirSync, rmSync, statSync, writeFileSync, accessSync, constants } from 'node:fs';
import { tmpdir } from 'node:os';
import { delimiter, dirname, join, resolve } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';
import puppeteer from 'puppeteer-core';
import { uruchomSerwer } from '../serwer.mjs';

const axe = join(dirname(fileURLToPath(import.meta.url)), 'node_modules/axe-core/axe.min.js');

const tu = dirname(fileURLToPath(import.meta.url));
const korzen = resolve(tu, '../..');
const strona = resolve(process.env.STROFIK_STRONA ?? join(korzen, 'build/web'));
const programCli = resolve(process.env.STROFIK_PROGRAM ?? join(korzen, 'build/test/app/strofik'));
const maly = join(tu, 'dane/maly.slk');
const wiersze = join(korzen, 'tests/data/wiersze');

// The page's goals: its size is checked, its times are measured and quoted.
// The size holds the program in WebAssembly (as base64, so the page opens
// from disk too) with default.slk built in, its listed forms and meaning
// classes with it: 640 KiB, about 200 KiB sent compressed.
const kNajwiecejBajtow = 640 * 1024;
const kPierwszaStrofaMs = 300;
const kStrofaMs = 5;
const kRaportMs = 200;
const kLinkMs = 500;
const kRozbiorMs = 50;
const kRozbiorDuzyMs = 2000;

const kAltKlawisze = {
  pisz: 'KeyP', wyczysc: 'KeyW', slownik: 'KeyS', zapisz: 'KeyZ', kopiuj: 'KeyK', raport: 'KeyI',
  doRozbioru: 'KeyB', widok: 'KeyO', rozbierz: 'KeyB', wczytaj: 'KeyL', tekst: 'KeyT',
};
const kEkrany = {
  komputer: { szerokosc: 1000, wysokosc: 640, telefon: false },
  telefon: { szerokosc: 390, wysokosc: 780, telefon: true },
};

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

// Whether the command line takes `argumenty` before a batch of one stanza.
function cliPrzyjmuje(argumenty) {
  return spawnSync(programCli, [...argumenty, 'default.slk', '1', '-'], { cwd: korzen, env: { PATH: process.env.PATH } }).status === 0;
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
async function otworz(hash = '', { szerokosc = 1000, wysokosc = 640, telefon = false, ciemny = false } = {}) {
  const karta = await przegladarka.newPage();
  await karta.setViewport({ width: szerokosc, height: wysokosc, isMobile: telefon, hasTouch: telefon });
  if (ciemny) await karta.emulateMediaFeatures([{ name: 'prefers-color-scheme', value: 'dark' }]);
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
const link = (karta) => karta.$eval('#LinkAdres', (a) => (a.hidden ? null : a.hash));
const opisLinku = (karta) => karta.$eval('#LinkOpis', (e) => e.textContent);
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

// Zapisz by a click or by Alt+Z; resolves to the downloaded file's name and bytes.
async function pobierz(karta, klawiszem) {
  const folder = tymczasowy();
  const sesja = await przegladarka.target().createCDPSession();
  await sesja.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: folder, eventsEnabled: true });
  let nazwa = null;
  sesja.on('Browser.downloadWillBegin', (p) => { nazwa = p.suggestedFilename; });
  const gotowe = new Promise((z) => sesja.on('Browser.downloadProgress', (p) => { if (p.state === 'completed') z(); }));
  if (klawiszem) await alt(karta, kAltKlawisze.zapisz);
  else await karta.click('#ZapiszBtn');
  await gotowe;
  await sesja.detach();
  return { nazwa, bajty: readFileSync(join(folder, nazwa)) };
}

// axe-core's violations on the page as it stands, one line each.
async function naruszenia(karta) {
  if (!(await karta.evaluate(() => 'axe' in window))) await karta.addScriptTag({ path: axe });
  const wynik = await karta.evaluate(() => axe.run(document));
  return wynik.violations.map((n) => `${n.id}: ${n.nodes.map((w) => w.target.join(' ')).join(', ')}`);
}

test('the page loads with a heading, the version lines, the commands, the lists of the command line and a link', async () => {
  const karta = await otworz('#seed=42');
  assert.equal(await karta.title(), 'Strofik');
  assert.equal(await karta.$eval('h1', (e) => e.textContent), 'Strofik');
  assert.match(await karta.$eval('#Opis', (e) => e.textContent), /^Strofik pisze losowe wiersze po polsku/);
  assert.equal(await karta.$eval('#InfoBox', (e) => e.textContent),
    'Strofik wersja 1.25\nGramatyka wersja 3.06\nBuild 24.06.2004');
  assert.equal(await karta.$eval('#InfoBox', (e) => e.title),
    'Kliknij dwukrotnie, aby wyświetlić informacje o pliku słownika (także Alt+I)');
  const przyciski = await karta.$$eval('#Przyciski button', (b) => b.map((p) => [p.textContent, p.title, p.disabled]));
  assert.deepEqual(przyciski, [
    ['Pisz strofę', 'Pisz strofę wiersza', false],
    ['Wyczyść', 'Wyczyść obszar pisania', false],
    ['Słownik', 'Załaduj plik słownika', false],
    ['Zapisz', 'Zapisz wyświetlany wiersz', false],
    ['Kopiuj', 'Kopiuj wyświetlany wiersz do schowka', false],
    ['Rozbierz', 'Rozbierz wiersz z kartki: sylaby, akcenty, rymy', false],
  ]);
  // The lists offer what the command line takes: every scheme that its
  // message names, every syllable count that it accepts.
  const schematy = odmowaCli(['--rhyme', 'X']).match(/jednym z (.*): X$/)[1].split(', ');
  const rymy = await karta.$$eval('#RymyBox option', (o) => o.map((w) => [w.value, w.text]));
  assert.deepEqual(rymy, [['', 'bez rymów'], ...schematy.map((n) => [n, n])]);
  const sylaby = await karta.$$eval('#SylabyLista option', (o) => o.map((w) => w.value));
  const przyjete = [];
  for (let n = 0; n <= 31; n++) if (cliPrzyjmuje(['--syllables', String(n)])) przyjete.push(String(n));
  const srednowki = ['7+6', '5+6', '4+4', '6+6', '8+5'];
  for (const s of srednowki) assert.ok(cliPrzyjmuje(['--syllables', s]), s);
  assert.deepEqual(sylaby, [...przyjete, ...srednowki]);
  assert.deepEqual([sylaby[0], sylaby[29]], ['1', '30']);
  const metra = await karta.$$eval('#MetrumBox option', (o) => o.map((w) => [w.value, w.text]));
  const nazwy = ['trochej', 'jamb', 'amfibrach', 'daktyl'];
  for (const m of nazwy) assert.ok(cliPrzyjmuje(['--metre', m]), m);
  assert.deepEqual(metra, [['', 'bez metrum'], ...nazwy.map((n) => [n, n])]);
  const formy = odmowaCli(['--form', 'X']).match(/jedną z (.*) \(także bez polskich liter\): X$/)[1].split(', ');
  const wpisyForm = await karta.$$eval('#FormaBox option', (o) => o.map((w) => [w.value, w.text]));
  assert.deepEqual(wpisyForm, [['', 'strofy'], ...formy.map((n) => [n, n])]);
  assert.equal(await karta.$eval('#SylabyBox', (e) => [e.value, e.placeholder].join('|')), '|dowolnie');
  assert.equal(await kartka(karta), '');
  assert.equal(await karta.$eval('#LinkAdres', (a) => a.textContent), serwer.adres + '#seed=42');
  await zamknij(karta);
});

test('the address writes what the command line writes for its seed and form, by click, Alt+P and Enter', async () => {
  const przypadki = [
    { hash: '#seed=42', opcje: ['--seed', '42'] },
    { hash: '#seed=-1', opcje: ['--seed', '4294967295'], link: '#seed=4294967295&strofy=3' },  // modulo 2^32, like --seed
    { hash: '#seed=4294967338', opcje: ['--seed', '42'], link: '#seed=42&strofy=3' },
    { hash: '#seed=42&rymy=ABAB', opcje: ['--seed', '42', '--rhyme', 'ABAB'] },
    { hash: '#seed=8&rymy=abba&sylaby=8', opcje: ['--seed', '8', '--rhyme', 'ABBA', '--syllables', '8'],
      link: '#seed=8&rymy=ABBA&sylaby=8&strofy=3' },
    { hash: '#seed=9&rymy=AABB&sylaby=6-9', opcje: ['--seed', '9', '--rhyme', 'AABB', '--syllables', '6-9'] },
    // The syllable limit: 30 in every line, met or missed as the command line meets it.
    { hash: '#seed=3&sylaby=30', opcje: ['--seed', '3', '--syllables', '30'] },
    { hash: '#seed=3&rymy=&sylaby=', opcje: ['--seed', '3'], link: '#seed=3&strofy=3' },  // empty: none
    { hash: '#seed=5&rymy=ABAB&metrum=trochee', opcje: ['--seed', '5', '--rhyme', 'ABAB', '--metre', 'trochee'],
      link: '#seed=5&rymy=ABAB&metrum=trochej&strofy=3' },
    { hash: '#seed=6&rymy=AABB&sylaby=7%2B6', opcje: ['--seed', '6', '--rhyme', 'AABB', '--syllables', '7+6'] },
    // A poem form: each press writes a whole poem, "* * *" between them, as the batch parts them.
    { hash: '#seed=12&forma=haiku', opcje: ['--seed', '12', '--form', 'haiku'] },
    { hash: '#seed=4&forma=trzynastozgloskowiec&sylaby=5%2B6', opcje: ['--seed', '4', '--form', 'trzynastozgłoskowiec', '--syllables', '5+6'],
      link: '#seed=4&sylaby=5%2B6&forma=trzynastozg%C5%82oskowiec&strofy=3' },
  ];
  for (const { hash, opcje, link: spodziewany } of przypadki) {
    const karta = await otworz(hash);
    assert.equal(await komunikat(karta), null, hash);
    await karta.click('#PiszBtn');
    await alt(karta, kAltKlawisze.pisz);
    await karta.click('#Kartka');  // Enter from a control that does not take it
    await karta.keyboard.press('Enter');
    assert.equal(await kartka(karta), kartkaZWsadu(strofik([...opcje, 'default.slk', '3', '-']).wyjscie), hash);
    assert.equal(await link(karta), spodziewany ?? hash + '&strofy=3', hash);
    await zamknij(karta);
  }
});

test('Rymy and Sylaby, chosen with Alt+R and Alt+Y, take what the command line takes; the link repeats every form', async () => {
  const karta = await otworz('#seed=11');
  await alt(karta, 'KeyR');
  await karta.keyboard.press('ArrowDown');  // ABAB
  await alt(karta, 'KeyY');
  await karta.keyboard.type('8');
  await karta.keyboard.press('Enter');      // the field takes the value, no stanza
  assert.equal(await kartka(karta), '');
  await karta.click('#PiszBtn');
  await karta.click('#PiszBtn');
  const abab8 = ['--seed', '11', '--rhyme', 'ABAB', '--syllables', '8'];
  assert.equal(await kartka(karta), kartkaZWsadu(strofik([...abab8, 'default.slk', '2', '-']).wyjscie));
  assert.equal(await link(karta), '#seed=11&rymy=ABAB&sylaby=8&strofy=2');

  // A wrong value gets the command line's message and the list its last value.
  for (const zla of ['31', '9-4', 'osiem']) {
    await karta.click('#SylabyBox', { count: 3 });
    await karta.keyboard.type(zla);
    await karta.keyboard.press('Tab');
    assert.equal(await komunikat(karta), odmowaCli(['--syllables', zla]), zla);
    await karta.keyboard.press('Enter');
    assert.equal(await karta.$eval('#SylabyBox', (e) => e.value), '8', zla);
  }

  // Other forms after these: the link names each run's form as it changes.
  await karta.select('#RymyBox', 'AABB');
  await karta.click('#SylabyBox', { count: 3 });
  await karta.keyboard.type('6-9');
  await karta.click('#PiszBtn');
  await karta.select('#RymyBox', '');
  await karta.click('#SylabyBox', { count: 3 });
  await karta.keyboard.press('Backspace');
  await karta.click('#PiszBtn');
  const adres = '#seed=11&rymy=ABAB&sylaby=8&strofy=2&rymy=AABB&sylaby=6-9&strofy=1&rymy=&sylaby=&strofy=1';
  assert.equal(await link(karta), adres);
  const arkusz = await kartka(karta);
  await zamknij(karta);

  const zLinku = await otworz(adres);
  assert.equal(await kartka(zLinku), arkusz);
  assert.equal(await link(zLinku), adres);
  await zamknij(zLinku);
});

test('Forma, chosen with Alt+F, makes Pisz strofę write the next whole poem and rests the rhymes list', async () => {
  const karta = await otworz('#seed=21');
  await karta.select('#RymyBox', 'ABAB');
  await alt(karta, 'KeyF');
  assert.equal(await karta.evaluate(() => document.activeElement.id), 'FormaBox');
  await karta.select('#FormaBox', 'sonet');
  assert.equal(await karta.$eval('#RymyBox', (e) => e.disabled), true);
  await karta.click('#PiszBtn');
  await karta.click('#PiszBtn');
  assert.equal(await kartka(karta), kartkaZWsadu(strofik(['--seed', '21', '--form', 'sonet', 'default.slk', '2', '-']).wyjscie));
  assert.equal(await link(karta), '#seed=21&forma=sonet&strofy=2');
  await karta.select('#FormaBox', '');
  assert.equal(await karta.$eval('#RymyBox', (e) => e.disabled), false);
  await zamknij(karta);
});

test('a bad value in the address is told, with the command line message for its options, and left out', async () => {
  const przypadki = [
    { hash: '#seed=4x2', tekst: odmowaCli(['--seed', '4x2']), link: /^#seed=[0-9]+$/ },
    { hash: '#seed=3&rymy=ABCD', tekst: odmowaCli(['--rhyme', 'ABCD']), link: /^#seed=3$/ },
    { hash: '#seed=3&sylaby=9-4', tekst: odmowaCli(['--syllables', '9-4']), link: /^#seed=3$/ },
    { hash: '#seed=3&sylaby=31', tekst: odmowaCli(['--syllables', '31']), link: /^#seed=3$/ },
    { hash: '#seed=3&metrum=spondej', tekst: odmowaCli(['--metre', 'spondej']), link: /^#seed=3$/ },
    { hash: '#seed=3&forma=sonnet', tekst: odmowaCli(['--form', 'sonnet']), link: /^#seed=3$/ },
    // Parts that contradict each other: the command line's message, and no stanza of that form.
    { hash: '#seed=3&sylaby=7%2B6&metrum=trochej&strofy=1',
      tekst: odmowaCli(['--syllables', '7+6', '--metre', 'trochee']), link: /^#seed=3&sylaby=7%2B6&metrum=trochej$/ },
    { hash: '#seed=3&strofy=2001', tekst: 'Liczba strof w linku (strofy) musi być liczbą całkowitą od 0 do 2000: 2001', link: /^#seed=3$/ },
    { hash: '#seed=3&pomin=-5&strofy=1', tekst: 'Liczba strof w linku (pomin) musi być liczbą całkowitą od 0 do 2000: -5', link: /^#seed=3&strofy=1$/ },
    { hash: '#seed=3&strofy=1e3', tekst: 'Liczba strof w linku (strofy) musi być liczbą całkowitą od 0 do 2000: 1e3', link: /^#seed=3$/ },
    { hash: '#seed=3&wiersze=2', tekst: 'Link ma nieznany parametr: wiersze', link: /^#seed=3$/ },
  ];
  for (const { hash, tekst, link: wzor } of przypadki) {
    const karta = await otworz(hash);
    assert.equal(await komunikat(karta), tekst, hash);
    await karta.click('#KomunikatOk');
    assert.equal(await komunikat(karta), null);
    assert.match(await link(karta), wzor, hash);
    await zamknij(karta);
  }
});

test('a link asks at most what the page writes at once: it writes that much of it and says so', async () => {
  const przypadki = [
    // The generator's draws: a few stanzas of the slowest forms.
    { hash: '#seed=1&sylaby=1&strofy=2000', opcje: ['--syllables', '1'], zadane: 2000 },
    { hash: '#seed=1&sylaby=1&pomin=3&strofy=2000', opcje: ['--syllables', '1'], pomin: 3, zadane: 2003 },
    // The count: stanzas skipped and written together.
    { hash: '#seed=1&pomin=1999&strofy=5', opcje: [], pomin: 1999, zadane: 2004 },
  ];
  for (const { hash, opcje, pomin = 0, zadane } of przypadki) {
    const karta = await otworz(hash);
    const tekst = await komunikat(karta);
    const [, wylosowane] = /^Link prosi o więcej, niż strona pisze naraz: wylosowano ([0-9]+) z ([0-9]+) strof\.$/.exec(tekst) ?? [];
    assert.ok(wylosowane !== undefined && tekst.endsWith(` z ${zadane} strof.`), tekst);
    const napisane = Number(wylosowane) - pomin;
    assert.ok(napisane > 0 && napisane < zadane - pomin, hash);
    const wsad = kartkaZWsadu(strofik(['--seed', '1', ...opcje, 'default.slk', String(Number(wylosowane)), '-']).wyjscie);
    assert.equal(await kartka(karta), wsad.split(/(?=^\n)/m).slice(pomin).join(''), hash);
    assert.equal(await link(karta), hash.replace(/strofy=[0-9]+$/, `strofy=${napisane}`), hash);
    // Its own link asks what it wrote; one stanza more and the sheet has no link.
    await karta.click('#KomunikatOk');
    await karta.click('#PiszBtn');
    assert.equal(await link(karta), null, hash);
    assert.equal(await opisLinku(karta), 'Ten wiersz jest za długi na link: strona nie napisze go naraz.');
    await zamknij(karta);
  }
});

test('Wyczyść by click and Alt+W empties the sheet; the poem goes on and the link repeats it, whatever the cleared forms', async () => {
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
  assert.equal(await link(karta), '#seed=7&rymy=AABB&pomin=3&strofy=1');
  await zamknij(karta);

  // A free stanza cleared, then one in ABAB: the sheet holds one form, and
  // the link draws the cleared stanza in its own form.
  const inna = await otworz('#seed=5');
  await inna.click('#PiszBtn');
  await inna.click('#WyczyscBtn');
  await inna.select('#RymyBox', 'ABAB');
  await inna.click('#PiszBtn');
  const adres = await link(inna);
  assert.equal(adres, '#seed=5&pomin=1&rymy=ABAB&strofy=1');
  const arkusz = await kartka(inna);
  await zamknij(inna);
  for (const hash of ['#seed=7&rymy=AABB&pomin=3&strofy=1', adres]) {
    const zLinku = await otworz(hash);
    assert.equal(await kartka(zLinku), hash === adres ? arkusz : strofyWsadu[3], hash);
    await zamknij(zLinku);
  }
});

test('the report is written by a double-click on the version box, Alt+I, and Enter on the box', async () => {
  const karta = await otworz('#seed=1');
  await karta.click('#PiszBtn');
  const przed = await kartka(karta);
  const raport = raportCli('default.slk', korzen);
  await karta.click('#InfoBox', { count: 2 });
  assert.equal(await kartka(karta), przed + raport);
  await alt(karta, kAltKlawisze.raport);
  assert.equal(await kartka(karta), przed + raport + raport);
  await karta.focus('#InfoBox');
  await karta.keyboard.press('Enter');
  assert.equal(await kartka(karta), przed + raport + raport + raport);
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

test('Zapisz by click and Alt+Z downloads the signed poem named after the seed, and Kopiuj copies it: the batch bytes', async () => {
  const folder = tymczasowy();
  strofik(['--seed', '42', 'default.slk', '3', join(folder, 'wsad.txt')]);
  strofik(['--seed', '42', '--utf8', 'default.slk', '3', join(folder, 'wsad-utf8.txt')]);
  const wsad1250 = readFileSync(join(folder, 'wsad.txt'));
  const wsadUtf8 = readFileSync(join(folder, 'wsad-utf8.txt'));
  const karta = await otworz('#seed=42');
  await przegladarka.defaultBrowserContext().overridePermissions(serwer.adres, ['clipboard-read', 'clipboard-sanitized-write']);
  for (let i = 0; i < 3; i++) await karta.click('#PiszBtn');
  assert.deepEqual(await pobierz(karta, false), { nazwa: 'wiersz-42.txt', bajty: wsad1250 });
  await karta.select('#Kodowanie', '1');
  assert.deepEqual(await pobierz(karta, true), { nazwa: 'wiersz-42.txt', bajty: wsadUtf8 });
  for (const klawiszem of [false, true]) {
    await karta.evaluate(() => navigator.clipboard.writeText(''));
    if (klawiszem) await alt(karta, kAltKlawisze.kopiuj);
    else await karta.click('#KopiujBtn');
    await karta.waitForFunction(() => document.getElementById('Stan').textContent !== '');
    assert.equal(await karta.evaluate(() => navigator.clipboard.readText()), wsadUtf8.toString('utf8'));
    assert.equal(await karta.$eval('#Stan', (e) => e.textContent), 'Wiersz skopiowano do schowka.');
  }
  await karta.click('#WyczyscBtn');
  assert.deepEqual((await pobierz(karta, false)).bajty, Buffer.from('\nNapisane przez program Strofik wersja 1.25\n'));
  await karta.select('#Kodowanie', '0');
  assert.deepEqual((await pobierz(karta, false)).bajty, Buffer.from('\r\nNapisane przez program Strofik wersja 1.25\r\n'));
  await zamknij(karta);
});

test('the page runs from the files alone, opened from disk', async () => {
  const karta = await przegladarka.newPage();
  await karta.goto(pathToFileURL(join(strona, 'index.html')).href + '#seed=42&strofy=2');
  await karta.waitForSelector('body[data-gotowe]');
  assert.equal(await kartka(karta), kartkaZWsadu(strofik(['--seed', '42', 'default.slk', '2', '-']).wyjscie));
  await karta.close();
});

// The Rozbiór view's result as a reader sees it: for each poem its heading,
// each stanza's lines (syllables, rhyme letter, the marked line and its
// stressed syllables), its scheme and pairs, and the summary.
function wynikRozbioru() {
  const komorki = (e) => [...e.querySelectorAll('[role="cell"]')];
  return [...document.querySelectorAll('#Wynik [role="table"]')].map((tabela) => ({
    tytul: tabela.previousElementSibling?.tagName === 'H2' ? tabela.previousElementSibling.textContent : null,
    strofy: [...tabela.querySelectorAll('.strofa')].map((blok) => ({
      wersy: [...blok.querySelectorAll('[role="row"]:not(.rymy-strofy)')].map((w) => komorki(w)).map(([s, r, w]) => ({
        sylaby: s.textContent, rym: r.textContent, wers: w.textContent,
        akcenty: [...w.querySelectorAll('b')].map((b) => b.textContent),
      })),
      schemat: blok.querySelector('.schemat').textContent,
      pary: [...blok.querySelectorAll('.pary li')].map((p) => p.textContent),
    })),
    podsumowanie: [...tabela.nextElementSibling.children].map((l) => l.textContent),
  }));
}

// What the view must show for the command line's scan of the file `plik`
// in `folder`: its JSON laid out as wynikRozbioru reads the page. Checks on
// the way that the stressed syllables are those the scan counts, and that
// each summary is the text scan's.
function rozbiorCli(plik, folder) {
  const { wyjscie, bledy } = strofik(['--scan', '--json', plik], folder);
  const obiekty = wyjscie.toString('utf8').split('\n').filter((l) => l !== '').map((l) => JSON.parse(l));
  const calosci = obiekty.filter((o) => o.typ === 'wiersz');
  const opisy = strofik(['--scan', plik], folder).wyjscie.toString('utf8').split('\n* * *\n\n');
  const wynik = calosci.map((w, i) => {
    assert.deepEqual(w.podsumowanie, opisy[i].trimEnd().split('\n\n').at(-1).split('\n'));
    const wersy = obiekty.filter((o) => o.typ === 'wers' && o.wiersz === w.wiersz);
    return {
      tytul: calosci.length > 1 ? `Wiersz ${w.wiersz}` : null,
      strofy: w.strofy.map((s, k) => {
        const jej = wersy.filter((o) => o.strofa === k + 1);
        return {
          wersy: jej.map((o) => {
            const akcenty = o.miejsca_akcentow.map(([od, doo]) => o.znaczony.slice(od, doo));
            assert.equal(akcenty.length, o.akcenty.length, o.znaczony);
            for (const a of akcenty) assert.equal(a, a.toUpperCase(), o.znaczony);
            return { sylaby: String(o.sylaby), rym: o.rym, wers: o.znaczony, akcenty };
          }),
          schemat: `Rymy: ${s.schemat}` + (s.rodzaj === null ? '' : ` (${s.rodzaj})`),
          pary: jej.filter((o) => o.para !== null)
            .map((o) => `${o.rym} ${o.para.slowa[0]} – ${o.para.slowa[1]}: ${o.para.opis}`),
        };
      }),
      podsumowanie: w.podsumowanie,
    };
  });
  return { wynik, bledy: bledy.trimEnd() };
}

const brakWersow = (karta) => karta.$eval('#Wynik', (e) => e.querySelector('.brak')?.textContent ?? null);
const widok = (karta) => karta.$eval('[role="tab"][aria-selected="true"]', (t) => t.id);
const liczbaRozbiorow = (karta) => karta.$eval('body', (b) => Number(b.dataset.rozbiory ?? 0));

// Rozbierz in the view by a click or by Alt+B, after the text field gets
// `tekst` as a paste would put it.
async function rozbierzTekst(karta, tekst, klawiszem = false) {
  await karta.$eval('#TekstWiersza', (e, t) => { e.value = t; }, tekst);
  if (klawiszem) await alt(karta, kAltKlawisze.rozbierz);
  else await karta.click('#RozbierzBtn');
}

// The poem file `plik` chosen by Wczytaj plik or by Alt+L.
async function wczytajWiersz(karta, plik, klawiszem = false) {
  const przed = await liczbaRozbiorow(karta);
  const [wybor] = await Promise.all([
    karta.waitForFileChooser(),
    klawiszem ? alt(karta, kAltKlawisze.wczytaj) : karta.click('#WczytajBtn'),
  ]);
  await wybor.accept([plik]);
  await karta.waitForFunction((n) => Number(document.body.dataset.rozbiory ?? 0) > n, {}, przed);
}

test('Rozbiór scans a pasted text as strofik --scan --json does: syllables, stresses, caesura, rhymes, pairs, summary', async () => {
  const folder = tymczasowy();
  const korpus = readdirSync(wiersze).sort().map((f) => readFileSync(join(wiersze, f), 'utf8')).join('\n* * *\n');
  const przypadki = [
    { nazwa: 'the corpus, poems parted by asterisks', tekst: korpus },
    { nazwa: 'a sonnet', tekst: readFileSync(join(wiersze, 'stepy_akermanskie.txt'), 'utf8') },
    // the text's own capitals are no stress: the marks still stand where the scan puts them
    { nazwa: 'capitals', tekst: 'LITWO! OJCZYZNO MOJA! TY JESTEŚ JAK ZDROWIE.\r\nILE CIĘ TRZEBA CENIĆ, TEN TYLKO SIĘ DOWIE.' },
    { nazwa: 'characters beyond the code page', tekst: 'Litwo ☃ Ojczyzno\nmoja ☃' },
    { nazwa: 'no verse line', tekst: '\n— 13 —\n' },
  ];
  const karta = await otworz('#seed=1');
  assert.equal(await karta.$eval('#WidokRozbioru', (e) => e.hidden), true);
  await karta.click('#RozbiorTab');
  assert.equal(await widok(karta), 'RozbiorTab');
  assert.deepEqual(await karta.$$eval('[role="tabpanel"]', (p) => p.map((e) => [e.id, e.hidden])),
    [['WidokKartki', true], ['WidokRozbioru', false]]);
  const wyniki = {};
  for (const { nazwa, tekst } of przypadki) {
    // The command line reads a file of the same name as the page gives the text field's.
    writeFileSync(join(folder, 'tekst z pola'), tekst);
    const cli = rozbiorCli('tekst z pola', folder);
    await rozbierzTekst(karta, tekst);
    assert.equal(await komunikat(karta), cli.bledy === '' ? null : cli.bledy, nazwa);
    if (cli.bledy !== '') await karta.click('#KomunikatOk');
    assert.deepEqual(await karta.evaluate(wynikRozbioru), cli.wynik, nazwa);
    assert.equal(await brakWersow(karta), cli.wynik.length === 0 ? 'Brak wersów.' : null, nazwa);
    wyniki[nazwa] = cli.wynik;
  }
  // The corpus's scan names forms and schemes, and marks stresses in capitals too.
  const korpus1 = wyniki['the corpus, poems parted by asterisks'];
  const opisy = korpus1.flatMap((w) => [...w.podsumowanie, ...w.strofy.map((s) => s.schemat)]).join('\n');
  for (const wzor of [/Forma: sonet/, /Forma: limeryk/, /Forma: haiku/, /Sylaby: 13 \(7\+6\)/, /\(okalające\)/])
    assert.match(opisy, wzor);
  assert.deepEqual(wyniki.capitals[0].strofy[0].wersy[0].akcenty, ['LIT', 'CZYZ', 'MO', 'JES', 'ZDRO']);
  await zamknij(karta);
});

test('Wczytaj plik, by click and Alt+L, scans a Windows-1250, UTF-8 or UTF-16 file as --scan FILE and shows its text; a bad file changes nothing', async () => {
  const folder = tymczasowy();
  strofik(['--seed', '3', '--rhyme', 'ABAB', 'default.slk', '2', join(folder, 'podpisany.txt')]);  // Windows-1250, CR LF, signed
  const stepy = readFileSync(join(wiersze, 'stepy_akermanskie.txt'), 'utf8');
  writeFileSync(join(folder, 'bom.txt'), Buffer.concat([Buffer.from([0xef, 0xbb, 0xbf]), Buffer.from(stepy, 'utf8')]));
  writeFileSync(join(folder, 'utf16.txt'), Buffer.concat([Buffer.from([0xff, 0xfe]), Buffer.from(stepy, 'utf16le')]));
  writeFileSync(join(folder, 'duzy.txt'), 'a'.repeat((4 << 20) + 1));
  const podpisany = new TextDecoder('windows-1250').decode(readFileSync(join(folder, 'podpisany.txt')));
  const przypadki = [
    { plik: 'podpisany.txt', tekst: podpisany.replaceAll('\r\n', '\n'), klawiszem: false },
    { plik: 'bom.txt', tekst: stepy, klawiszem: true },
    { plik: 'utf16.txt', tekst: stepy, klawiszem: false },
  ];
  const karta = await otworz('#seed=3');
  await alt(karta, kAltKlawisze.widok);
  for (const { plik, tekst, klawiszem } of przypadki) {
    await wczytajWiersz(karta, join(folder, plik), klawiszem);
    assert.equal(await komunikat(karta), null, plik);
    assert.deepEqual(await karta.evaluate(wynikRozbioru), rozbiorCli(plik, folder).wynik, plik);
    assert.equal(await karta.$eval('#TekstWiersza', (e) => e.value), tekst, plik);
  }
  assert.equal(await karta.evaluate(wynikRozbioru).then((w) => w[0].strofy.length), 4);  // the signature is no stanza

  // A file that is too long, gone or unreadable: the command line's message, and the view as it was.
  const przed = [await karta.evaluate(wynikRozbioru), await karta.$eval('#TekstWiersza', (e) => e.value)];
  const bledy = [
    { plik: 'duzy.txt', odczyt: null, tekst: spawnSync(programCli, ['--scan', 'duzy.txt'], { cwd: folder }).stderr.toString().trimEnd() },
    { plik: 'bom.txt', odczyt: 'NotFoundError', tekst: 'bom.txt: nie ma takiego pliku ani folderu' },
    { plik: 'bom.txt', odczyt: 'NotReadableError', tekst: 'bom.txt: brak uprawnień' },
  ];
  for (const { plik, odczyt, tekst } of bledy) {
    if (odczyt !== null) {
      await karta.evaluate((n) => { Blob.prototype.arrayBuffer = () => Promise.reject(new DOMException('odczyt', n)); }, odczyt);
    }
    await wczytajWiersz(karta, join(folder, plik));
    assert.equal(await komunikat(karta), tekst, `${plik} ${odczyt}`);
    await karta.keyboard.press('Enter');
    assert.equal(await komunikat(karta), null);
    assert.deepEqual([await karta.evaluate(wynikRozbioru), await karta.$eval('#TekstWiersza', (e) => e.value)], przed, plik);
  }
  await zamknij(karta);
});

test('Rozbierz on the sheet, by click and Alt+B, sends the poem there to the view; the keyboard reaches every part of it', async () => {
  const folder = tymczasowy();
  strofik(['--seed', '5', 'default.slk', '2', join(folder, 'dwie.txt')]);
  strofik(['--seed', '5', 'default.slk', '3', join(folder, 'trzy.txt')]);
  const karta = await otworz('#seed=5&strofy=2');
  await karta.focus('#Kartka');
  await alt(karta, kAltKlawisze.doRozbioru);
  assert.equal(await widok(karta), 'RozbiorTab');
  assert.equal(await karta.evaluate(() => document.activeElement.id), 'Wynik');
  assert.deepEqual(await karta.evaluate(wynikRozbioru), rozbiorCli('dwie.txt', folder).wynik);
  const dwie = await kartka(karta);
  assert.equal(await karta.$eval('#TekstWiersza', (e) => e.value), dwie.slice(0, -1));

  // The sheet's keys wait in this view; Alt+O goes back, and they work there.
  await alt(karta, kAltKlawisze.pisz);
  await karta.keyboard.press('Enter');
  await alt(karta, kAltKlawisze.widok);
  assert.equal(await widok(karta), 'KartkaTab');
  assert.equal(await karta.evaluate(() => document.activeElement.id), 'KartkaTab');
  assert.equal(await kartka(karta), dwie);
  await alt(karta, kAltKlawisze.pisz);
  await karta.click('#DoRozbioruBtn');
  assert.deepEqual(await karta.evaluate(wynikRozbioru), rozbiorCli('trzy.txt', folder).wynik);

  // Typed lines: Enter in the text field breaks the line and writes no stanza.
  await alt(karta, kAltKlawisze.tekst);
  assert.equal(await karta.evaluate(() => document.activeElement.id), 'TekstWiersza');
  await karta.keyboard.down('Control');
  await karta.keyboard.press('KeyA');
  await karta.keyboard.up('Control');
  await karta.keyboard.type('Litwo! Ojczyzno moja! ty jesteś jak zdrowie.\nIle cię trzeba cenić, ten tylko się dowie,');
  await alt(karta, kAltKlawisze.rozbierz);
  writeFileSync(join(folder, 'litwo.txt'), 'Litwo! Ojczyzno moja! ty jesteś jak zdrowie.\nIle cię trzeba cenić, ten tylko się dowie,');
  assert.deepEqual(await karta.evaluate(wynikRozbioru), rozbiorCli('litwo.txt', folder).wynik);

  // The tabs take the arrows, Home and End.
  await karta.focus('#RozbiorTab');
  for (const [klawisz, cel] of [['ArrowRight', 'KartkaTab'], ['ArrowRight', 'RozbiorTab'], ['Home', 'KartkaTab'],
    ['End', 'RozbiorTab'], ['ArrowLeft', 'KartkaTab']]) {
    await karta.keyboard.press(klawisz);
    assert.equal(await widok(karta), cel, klawisz);
    assert.equal(await karta.evaluate(() => document.activeElement.id), cel, klawisz);
  }
  assert.equal(await kartka(karta), kartkaZWsadu(strofik(['--seed', '5', 'default.slk', '3', '-']).wyjscie));
  await zamknij(karta);
});

// The page's layout as it stands: nothing wider than the screen, every
// button on it, a sheet of some height.
function uklad() {
  return {
    przewijanieWbok: document.documentElement.scrollWidth > innerWidth,
    przyciskiPoza: [...document.querySelectorAll('button:not(#KomunikatOk)')]
      .filter((p) => { const r = p.getBoundingClientRect(); return r.left < 0 || r.right > innerWidth || r.bottom > innerHeight; })
      .map((p) => p.id),
    kartkaWysoka: document.getElementById('Kartka').getBoundingClientRect().height,
    wynikWysoki: document.getElementById('Wynik').getBoundingClientRect().height,
  };
}

test('the page fits a phone and a desktop, light and dark, with no accessibility fault in any state; screenshots', async () => {
  const folder = tymczasowy();
  writeFileSync(join(folder, 'maly.slk'), readFileSync(maly));
  for (const [nazwa, ekran] of Object.entries(kEkrany)) {
    for (const ciemny of [false, true]) {
      const opis = `${nazwa}${ciemny ? ', ciemny' : ''}`;
      const karta = await otworz('#seed=2026&rymy=ABAB&strofy=2', { ...ekran, ciemny });
      const u = await karta.evaluate(uklad);
      assert.equal(u.przewijanieWbok, false, opis);
      assert.deepEqual(u.przyciskiPoza, [], opis);
      assert.ok(u.kartkaWysoka > ekran.wysokosc / 3, opis);
      const plik = `strona${nazwa === 'telefon' ? '-telefon' : ''}${ciemny ? '-ciemna' : ''}.png`;
      await karta.screenshot({ path: join(strona, plik) });

      const stany = {
        'dwie strofy': async () => {},
        'pole sylab': async () => { await karta.focus('#SylabyBox'); },
        raport: async () => { await alt(karta, kAltKlawisze.raport); },
        'inny słownik': async () => { await wybierzSlownik(karta, join(folder, 'maly.slk')); },
        komunikat: async () => {
          await karta.click('#SylabyBox', { count: 3 });
          await karta.keyboard.type('0');
          await karta.keyboard.press('Tab');
          assert.notEqual(await komunikat(karta), null);
        },
        'pusta kartka': async () => {
          await karta.keyboard.press('Enter');
          await karta.click('#WyczyscBtn');
        },
        'rozbiór bez wersów': async () => { await alt(karta, kAltKlawisze.widok); },
        'rozbiór wiersza': async () => {
          await rozbierzTekst(karta, readFileSync(join(wiersze, 'stepy_akermanskie.txt'), 'utf8'));
          const wRozbiorze = await karta.evaluate(uklad);
          assert.equal(wRozbiorze.przewijanieWbok, false, opis);
          assert.deepEqual(wRozbiorze.przyciskiPoza, [], opis);
          assert.ok(wRozbiorze.wynikWysoki > ekran.wysokosc / 3, opis);
          await karta.screenshot({ path: join(strona, plik.replace('strona', 'rozbior')) });
        },
        'pole tekstu': async () => { await karta.focus('#TekstWiersza'); },
        'komunikat rozbioru': async () => {
          await rozbierzTekst(karta, 'Litwo ☃');
          assert.notEqual(await komunikat(karta), null);
        },
        'rozbiór z kartki': async () => {
          await karta.keyboard.press('Enter');
          await alt(karta, kAltKlawisze.widok);
          await alt(karta, kAltKlawisze.doRozbioru);
        },
      };
      for (const [stan, ustaw] of Object.entries(stany)) {
        await ustaw();
        assert.deepEqual(await naruszenia(karta), [], `${opis}: ${stan}`);
      }
      await zamknij(karta);
    }
  }
});

test('the fonts follow the reader font size, and printing shows the poem alone', async () => {
  const karta = await otworz('#seed=2026&strofy=2');
  const rozmiary = () => karta.evaluate(() => ['body', '#Opis', '#InfoBox', '#Link', '.wybor', 'h1']
    .map((s) => parseFloat(getComputedStyle(document.querySelector(s)).fontSize)));
  const zwykle = await rozmiary();
  await karta.evaluate(() => { document.documentElement.style.fontSize = '200%'; });
  assert.deepEqual(await rozmiary(), zwykle.map((r) => 2 * r));
  await karta.evaluate(() => { document.documentElement.style.fontSize = ''; });

  await karta.emulateMediaType('print');
  const widoczne = await karta.evaluate(() => [...document.querySelectorAll('body *')]
    .filter((e) => e.checkVisibility() && e.parentElement.closest('#Kartka') === null).map((e) => e.id || e.tagName));
  assert.deepEqual(widoczne, ['OknoGlowne', 'WidokKartki', 'Strona', 'Kartka']);
  assert.equal(await karta.$eval('#Kartka', (e) => getComputedStyle(e).overflowY), 'visible');
  const pdf = await karta.pdf({ format: 'A4' });
  assert.ok(pdf.length > 1000);
  // In the Rozbiór view the scan stands alone.
  await karta.emulateMediaType('screen');
  await alt(karta, kAltKlawisze.doRozbioru);
  await karta.emulateMediaType('print');
  const wRozbiorze = await karta.evaluate(() => [...document.querySelectorAll('body *')]
    .filter((e) => e.checkVisibility() && e.parentElement.closest('#Wynik') === null).map((e) => e.id || e.tagName));
  assert.deepEqual(wRozbiorze, ['OknoGlowne', 'WidokRozbioru', 'Rozbior', 'Wynik']);
  await zamknij(karta);
});

function mediana(liczby) {
  const s = [...liczby].sort((a, b) => a - b);
  return s[Math.floor(s.length / 2)];
}

test('size, checked, and speed, measured', async (t) => {
  const bajty = ['strofik.js', 'rozbior.js', 'strona.js'].reduce((suma, plik) => suma + statSync(join(strona, plik)).size, 0);

  // From the navigation: the program compiled, default.slk loaded, the
  // first stanza laid out and painted.
  const pierwsze = [];
  const etapy = { program: [], slownik: [] };
  for (let i = 0; i < 5; i++) {
    const karta = await otworz('#seed=42&strofy=1');
    await karta.waitForFunction(() => performance.getEntriesByName('strofik-link-na-ekranie').length > 0);
    const znaczniki = await karta.evaluate(() => Object.fromEntries(
      performance.getEntriesByType('mark').map((z) => [z.name, z.startTime])));
    pierwsze.push(znaczniki['strofik-link-na-ekranie']);
    etapy.program.push(znaczniki['strofik-program']);
    etapy.slownik.push(znaczniki['strofik-slownik']);
    await zamknij(karta);
  }

  // The largest links: from the dictionary loaded until the sheet is painted.
  const linki = {};
  for (const [nazwa, hash] of [
    ['2000 strof', '#seed=42&strofy=2000'],
    ['2000 pominiętych', '#seed=42&pomin=1999&strofy=1'],
    ['AABB, 30 sylab, do granicy losowań', '#seed=1&rymy=AABB&sylaby=30&strofy=2000'],
    ['1 sylaba, do granicy losowań', '#seed=1&sylaby=1&pomin=2000'],
  ]) {
    const czasy = [];
    for (let i = 0; i < 3; i++) {
      const karta = await otworz(hash);
      await karta.waitForFunction(() => performance.getEntriesByName('strofik-link-na-ekranie').length > 0);
      czasy.push(await karta.evaluate(() => performance.getEntriesByName('strofik-link-na-ekranie')[0].startTime -
                                            performance.getEntriesByName('strofik-slownik')[0].startTime));
      await zamknij(karta);
    }
    linki[nazwa] = mediana(czasy);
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

  // Rozbiór: from the click until the scan is laid out, for a sonnet and
  // for a sheet of 2000 stanzas sent to the view.
  const rozbierzMs = (id) => new Promise((gotowe) => {
    const t0 = performance.now();
    document.getElementById(id).click();
    requestAnimationFrame(() => setTimeout(() => gotowe(performance.now() - t0)));
  });
  const doRozbioru = [];
  for (let i = 0; i < 3; i++) {
    const duza = await otworz('#seed=42&strofy=2000');
    doRozbioru.push(await duza.evaluate(rozbierzMs, 'DoRozbioruBtn'));
    await zamknij(duza);
  }
  const sonet = await otworz('#seed=42');
  await alt(sonet, kAltKlawisze.widok);
  await sonet.$eval('#TekstWiersza', (e, t) => { e.value = t; }, readFileSync(join(wiersze, 'stepy_akermanskie.txt'), 'utf8'));
  const sonety = [];
  for (let i = 0; i < 5; i++) sonety.push(await sonet.evaluate(rozbierzMs, 'RozbierzBtn'));
  await zamknij(sonet);

  const pomiary = {
    bajtyWasmIJs: bajty,
    pierwszaStrofaMs: { mediana: mediana(pierwsze), najwiecej: Math.max(...pierwsze),
      programGotowy: mediana(etapy.program), slownikWczytany: mediana(etapy.slownik) },
    strofaMs: { mediana: mediana(strofy), srednio: strofy.reduce((a, b) => a + b) / strofy.length, najwiecej: Math.max(...strofy) },
    strofaAbab8SylabMs: { mediana: mediana(strofyWRymach), najwiecej: Math.max(...strofyWRymach) },
    raportMs: { mediana: mediana(raporty), najwiecej: Math.max(...raporty) },
    najwiekszeLinkiMs: linki,
    rozbiorMs: { sonet: mediana(sonety), kartka2000Strof: mediana(doRozbioru) },
  };
  writeFileSync(join(strona, 'pomiary.json'), JSON.stringify(pomiary, null, 2) + '\n');
  t.diagnostic(JSON.stringify(pomiary));
  // The times are quoted against their goals, not judged: a loaded machine
  // slows them down. The size does not change with the load.
  for (const [nazwa, zmierzone, cel] of [
    ['pierwsza strofa', pomiary.pierwszaStrofaMs.mediana, kPierwszaStrofaMs],
    ['strofa', pomiary.strofaMs.mediana, kStrofaMs],
    ['raport default.slk', pomiary.raportMs.mediana, kRaportMs],
    ...Object.entries(linki).map(([nazwa, ms]) => [`link: ${nazwa}`, ms, kLinkMs]),
    ['rozbiór sonetu', pomiary.rozbiorMs.sonet, kRozbiorMs],
    ['rozbiór kartki 2000 strof', pomiary.rozbiorMs.kartka2000Strof, kRozbiorDuzyMs],
  ]) t.diagnostic(`${nazwa}: ${zmierzone.toFixed(1)} ms (cel ${cel} ms)${zmierzone > cel ? ' PONAD CEL' : ''}`);
  assert.ok(bajty <= kNajwiecejBajtow, `${bajty} B`);
});
