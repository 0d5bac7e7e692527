// SPDX-License-Identifier: GPL-3.0-or-later
// The page's controls: each command calls one function of the compiled
// program and puts what it returns on the page. The program keeps the sheet
// and the dictionary; this script keeps only the seed, the stanzas' form and
// the stanza counts that make the link to the poem.
'use strict';

(function () {
  const kNajwiecejStrofWLinku = 100000;
  const kOdczyt = { odczytany: 0, brak: 1, odmowa: 2 };
  const kPlikZapisu = 'wiersz.txt';
  const kSchematy = ['', 'ABAB', 'AABB', 'ABBA'];  // in the program's numbering
  const kNajwiecejSylab = 30;

  const $ = (id) => document.getElementById(id);
  const kartka = $('Kartka');
  const dialog = $('Komunikat');
  const przyciski = ['PiszBtn', 'WyczyscBtn', 'SlownikBtn', 'ZapiszBtn'].map($);
  const dekoder = new TextDecoder();
  const koder = new TextEncoder();

  let program = null;
  let ziarno = 0;
  let pominiete = 0;   // stanzas drawn before the sheet was last cleared
  let strofy = 0;      // stanzas written since then
  let wbudowany = true;  // the built-in default.slk is the loaded dictionary
  let formaStrof = null;  // the form of every stanza drawn, while they share one
  let rozneFormy = false;  // stanzas of more than one form were drawn
  const komunikaty = [];

  // The text that a call of the program returned at `wskaznik`.
  function tekst(wskaznik) {
    return dekoder.decode(program.HEAPU8.subarray(wskaznik, wskaznik + program._StronaDlugosc()));
  }

  // The same as bytes, copied out of the program's memory.
  function bajty(wskaznik) {
    return program.HEAPU8.slice(wskaznik, wskaznik + program._StronaDlugosc());
  }

  // Each addition is a block of its own, so that the browser lays out only
  // the new lines, however long the sheet already is.
  function dopisz(linie) {
    const blok = document.createElement('div');
    blok.textContent = linie + '\n';
    kartka.append(blok);
    kartka.scrollTop = kartka.scrollHeight;
  }

  function pokazKomunikaty() {
    if (program === null) return;
    for (let t = tekst(program._StronaKomunikat()); t !== ''; t = tekst(program._StronaKomunikat()))
      komunikaty.push(t);
    if (!dialog.open && komunikaty.length > 0) {
      $('KomunikatTekst').textContent = komunikaty.shift();
      dialog.showModal();
    }
  }
  dialog.addEventListener('close', pokazKomunikaty);

  function odswiezLink() {
    const adres = $('LinkAdres');
    if (!wbudowany || rozneFormy) {
      $('LinkOpis').textContent = wbudowany
        ? 'Link do wiersza działa tylko dla strof jednej formy.'
        : 'Link do wiersza działa tylko z wbudowanym słownikiem.';
      adres.hidden = true;
      return;
    }
    const forma = formaStrof ?? formaZKontrolek();
    let hash = '#seed=' + ziarno;
    if (forma.rymy !== '') hash += '&rymy=' + forma.rymy;
    if (forma.sylaby !== '') hash += '&sylaby=' + forma.sylaby;
    if (pominiete > 0) hash += '&pomin=' + pominiete;
    if (strofy > 0) hash += '&strofy=' + strofy;
    adres.href = hash;
    adres.textContent = adres.href;
  }

  // The syllable range "N" or "N-M" (1 <= N <= M <= 30) as [N, M], "" as
  // [0, 0] (any number), anything else as null.
  function zakresSylab(tekst) {
    if (tekst === '') return [0, 0];
    const czesci = /^([0-9]+)(?:-([0-9]+))?$/.exec(tekst);
    if (czesci === null) return null;
    const od = Number(czesci[1]);
    const do_ = Number(czesci[2] ?? czesci[1]);
    return od >= 1 && od <= do_ && do_ <= kNajwiecejSylab ? [od, do_] : null;
  }

  // The form that the Rymy and Sylaby lists give.
  function formaZKontrolek() {
    const schemat = Number($('RymyBox').value);
    const sylaby = $('SylabyBox').value;
    return { schemat, rymy: kSchematy[schemat], sylaby, zakres: zakresSylab(sylaby) };
  }

  // Draws a stanza in the chosen form written on the sheet, or only draws
  // `ile` stanzas.
  function wylosuj(naKartke, ile = 1) {
    const forma = formaZKontrolek();
    if (formaStrof === null) formaStrof = forma;
    else if (formaStrof.rymy !== forma.rymy || formaStrof.sylaby !== forma.sylaby) rozneFormy = true;
    if (!naKartke) {
      program._StronaPomin(ile, forma.schemat, ...forma.zakres);
      return;
    }
    dopisz(tekst(program._StronaPiszStrofe(forma.schemat, ...forma.zakres)));
    strofy++;
    odswiezLink();
  }

  function piszStrofe() {
    wylosuj(true);
  }

  function wyczysc() {
    program._StronaWyczysc();
    kartka.textContent = '';
    pominiete += strofy;
    strofy = 0;
    odswiezLink();
  }

  function raport() {
    dopisz(tekst(program._StronaRaport()));
  }

  async function wczytajSlownik(plik) {
    let zawartosc = new Uint8Array(0);
    let odczyt = kOdczyt.odczytany;
    try {
      zawartosc = new Uint8Array(await plik.arrayBuffer());
    } catch (blad) {
      odczyt = blad.name === 'NotFoundError' ? kOdczyt.brak : kOdczyt.odmowa;
    }
    const nazwa = koder.encode(plik.name + '\0');
    const wskaznik = program._StronaBufor(nazwa.length + zawartosc.length);
    program.HEAPU8.set(nazwa, wskaznik);
    program.HEAPU8.set(zawartosc, wskaznik + nazwa.length);
    if (program._StronaSlownik(wskaznik, wskaznik + nazwa.length, zawartosc.length, odczyt))
      wbudowany = false;
    odswiezLink();
    pokazKomunikaty();
    document.body.dataset.wczytania = Number(document.body.dataset.wczytania ?? 0) + 1;
  }

  function zapisz() {
    const plik = new Blob([bajty(program._StronaZapis(Number($('Kodowanie').value)))],
                          { type: 'text/plain' });
    const odnosnik = document.createElement('a');
    odnosnik.href = URL.createObjectURL(plik);
    odnosnik.download = kPlikZapisu;
    odnosnik.click();
    setTimeout(() => URL.revokeObjectURL(odnosnik.href), 60000);
  }

  const polecenia = {
    PiszBtn: piszStrofe,
    WyczyscBtn: wyczysc,
    SlownikBtn: () => $('OpenDialog1').click(),
    ZapiszBtn: zapisz,
  };
  // Alt and a letter: a button is pressed, a list gets the focus.
  const skroty = {
    KeyP: 'PiszBtn', KeyW: 'WyczyscBtn', KeyS: 'SlownikBtn', KeyZ: 'ZapiszBtn',
    KeyR: 'RymyBox', KeyY: 'SylabyBox',
  };

  // Enter writes a stanza unless the focused control takes Enter itself (a
  // closed list does not).
  function bierzeEnter(element) {
    return element instanceof HTMLButtonElement || element instanceof HTMLAnchorElement ||
           element instanceof HTMLInputElement;
  }

  function klawisz(zdarzenie) {
    if (program === null || dialog.open || zdarzenie.ctrlKey || zdarzenie.metaKey) return;
    if (zdarzenie.altKey && !zdarzenie.shiftKey && skroty[zdarzenie.code]) {
      zdarzenie.preventDefault();
      const cel = $(skroty[zdarzenie.code]);
      if (cel instanceof HTMLSelectElement) cel.focus();
      else cel.click();
    } else if (zdarzenie.key === 'Enter' && !zdarzenie.altKey && !zdarzenie.shiftKey &&
               !bierzeEnter(document.activeElement)) {
      zdarzenie.preventDefault();
      $('PiszBtn').click();
    }
  }

  // The address's #seed=N (any whole number, modulo 2^32), rymy=ABAB, AABB
  // or ABBA (any case) and sylaby=N or N-M, read as the command line reads
  // --seed, --rhyme and --syllables; and the link's pomin=N (stanzas
  // cleared) and strofy=N (stanzas on the sheet). A bad value is told with
  // the command line's message and left out.
  function czytajAdres() {
    const parametry = new URLSearchParams(location.hash.slice(1));
    const wynik = { ziarno: null, schemat: 0, sylaby: '', pomin: 0, strofy: 0, bledy: [] };
    const z = parametry.get('seed');
    if (z !== null) {
      if (/^[+-]?[0-9]+$/.test(z)) wynik.ziarno = Number(BigInt.asUintN(32, BigInt(z)));
      else wynik.bledy.push('Ziarno musi być liczbą całkowitą: ' + z);
    }
    const r = parametry.get('rymy');
    if (r !== null) {
      const schemat = kSchematy.indexOf(r.toUpperCase());
      if (schemat > 0) wynik.schemat = schemat;
      else wynik.bledy.push('Układ rymów musi być jednym z ABAB, AABB, ABBA: ' + r);
    }
    const s = parametry.get('sylaby');
    if (s !== null) {
      if (s !== '' && zakresSylab(s) !== null) wynik.sylaby = s;
      else wynik.bledy.push('Liczba sylab musi być liczbą od 1 do 30 albo zakresem N-M, gdzie 1 ≤ N ≤ M ≤ 30: ' + s);
    }
    for (const nazwa of ['pomin', 'strofy']) {
      const n = parametry.get(nazwa);
      if (n !== null && /^[0-9]+$/.test(n) && Number(n) <= kNajwiecejStrofWLinku) wynik[nazwa] = Number(n);
    }
    return wynik;
  }

  // Selects the syllable range `sylaby` in its list, adding it there when the
  // list lacks it (a range, or a count outside 4 to 16).
  function wybierzSylaby(sylaby) {
    const lista = $('SylabyBox');
    if (![...lista.options].some((o) => o.value === sylaby)) lista.add(new Option(sylaby, sylaby));
    lista.value = sylaby;
  }

  function losoweZiarno() {
    return crypto.getRandomValues(new Uint32Array(1))[0];
  }

  async function start() {
    const adres = czytajAdres();
    ziarno = adres.ziarno ?? losoweZiarno();
    program = await Strofik();
    performance.mark('strofik-program');
    $('InfoBox').textContent = tekst(program._StronaStart(ziarno));
    performance.mark('strofik-slownik');
    komunikaty.push(...adres.bledy);
    $('RymyBox').value = String(adres.schemat);
    wybierzSylaby(adres.sylaby);
    if (adres.pomin > 0) wylosuj(false, adres.pomin);
    pominiete = adres.pomin;
    for (let i = 0; i < adres.strofy; i++) piszStrofe();
    if (adres.strofy > 0) {
      performance.mark('strofik-pierwsza-strofa');
      requestAnimationFrame(() => performance.mark('strofik-pierwsza-strofa-na-ekranie'));
    }
    odswiezLink();
    for (const przycisk of przyciski) {
      przycisk.addEventListener('click', polecenia[przycisk.id]);
      przycisk.disabled = false;
    }
    for (const lista of [$('RymyBox'), $('SylabyBox')]) {
      lista.addEventListener('change', odswiezLink);
      lista.disabled = false;
    }
    $('PiszBtn').focus();
    $('InfoBox').addEventListener('dblclick', raport);
    $('OpenDialog1').addEventListener('change', async (zdarzenie) => {
      const plik = zdarzenie.target.files[0];
      zdarzenie.target.value = '';
      if (plik) await wczytajSlownik(plik);
    });
    document.addEventListener('keydown', klawisz);
    addEventListener('hashchange', () => location.reload());
    document.body.dataset.gotowe = '1';
    pokazKomunikaty();
  }

  start().catch((blad) => {
    $('KomunikatTekst').textContent = 'Strofik nie działa w tej przeglądarce: ' + blad;
    dialog.showModal();
  });
})();
