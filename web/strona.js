// SPDX-License-Identifier: GPL-3.0-or-later
// The page's controls: each command calls one function of the compiled
// program and puts what it returns on the page. The program keeps the sheet,
// the dictionary and every rule of the stanza's form: the page asks it which
// values each list offers and whether a value is right. This script keeps
// only the seed and the stanzas drawn since it, which make the link. The
// Rozbiór view hands a poem's bytes to the program's scanner and lays out
// what it returns (rozbior.js).
'use strict';

(function () {
  // What a link may ask for, so that the page writes it in well under a
  // second: stanzas on the sheet and skipped, together, and the generator's
  // draws that they take (the slowest forms need some thousand a stanza).
  const kNajwiecejStrof = 2000;
  const kNajwiecejLosowan = 600000;
  const kOdczyt = { odczytany: 0, brak: 1, odmowa: 2 };

  // The lists that choose the stanza's form: the control, the link's
  // parameter and the command-line option whose values it offers. A list's
  // empty value is its first entry (no rhyme, any number of syllables, no
  // metre, stanzas rather than a poem form). A poem form has its own rhymes:
  // the rhyme list then rests.
  const kListyFormy = [
    { id: 'RymyBox', parametr: 'rymy', opcja: '--rhyme', wartosci: 'RymyBox' },
    { id: 'SylabyBox', parametr: 'sylaby', opcja: '--syllables', wartosci: 'SylabyLista' },
    { id: 'MetrumBox', parametr: 'metrum', opcja: '--metre', wartosci: 'MetrumBox' },
    { id: 'FormaBox', parametr: 'forma', opcja: '--form', wartosci: 'FormaBox' },
  ];
  const kFormaDowolna = Object.freeze(Object.fromEntries(kListyFormy.map((l) => [l.parametr, ''])));

  const $ = (id) => document.getElementById(id);
  const kartka = $('Kartka');
  const dialog = $('Komunikat');
  const przyciski = ['PiszBtn', 'WyczyscBtn', 'SlownikBtn', 'ZapiszBtn', 'KopiujBtn', 'DoRozbioruBtn',
    'RozbierzBtn', 'WczytajBtn'].map($);
  // The two views, each a tab and its panel, in the order of the tabs.
  const kWidoki = [
    { nazwa: 'kartka', tab: 'KartkaTab', panel: 'WidokKartki' },
    { nazwa: 'rozbior', tab: 'RozbiorTab', panel: 'WidokRozbioru' },
  ];
  // The text field's text as a file's name in the scan's messages.
  const kNazwaPola = 'tekst z pola';
  const dekoder = new TextDecoder();
  const koder = new TextEncoder();

  let program = null;
  let ziarno = 0;
  let wbudowany = true;     // the built-in default.slk is the loaded dictionary
  let zaDlugi = false;      // a stanza began past what a link may ask for
  let formaProgramu = null; // the form last handed to the program, as a link writes it
  let widok = 'kartka';     // the view shown
  // The stanzas drawn since the seeding, in runs of one form, in order: a
  // run's stanzas are on the sheet or were cleared from it.
  const kroki = [];
  const komunikaty = [];

  // The text that a call of the program returned at `wskaznik`.
  function tekst(wskaznik) {
    return dekoder.decode(program.HEAPU8.subarray(wskaznik, wskaznik + program._StronaDlugosc()));
  }

  // The same as bytes, copied out of the program's memory.
  function bajty(wskaznik) {
    return program.HEAPU8.slice(wskaznik, wskaznik + program._StronaDlugosc());
  }

  // Puts `teksty` into the program's memory, each ended by a zero byte;
  // their addresses, valid until the next such call.
  function napisy(...teksty) {
    const zakodowane = teksty.map((t) => koder.encode(t + '\0'));
    let wskaznik = program._StronaBufor(zakodowane.reduce((suma, z) => suma + z.length, 0));
    return zakodowane.map((z) => {
      program.HEAPU8.set(z, wskaznik);
      wskaznik += z.length;
      return wskaznik - z.length;
    });
  }

  // `wartosc` read as the command line reads option `opcja`: { przyjeta,
  // tekst } with the value as a link writes it, or the refusal text.
  function czytajOpcje(opcja, wartosc) {
    const przyjeta = program._StronaOpcja(...napisy(opcja, wartosc)) === 1;
    return { przyjeta, tekst: tekst(program._StronaTekst()) };
  }

  function wartosciOpcji(opcja) {
    const lista = tekst(program._StronaWartosci(...napisy(opcja)));
    return lista === '' ? [] : lista.split('\n');
  }

  // A form's parameters as a link writes them (the free form writes none).
  function napisFormy(forma) {
    return kListyFormy.filter(({ parametr }) => forma[parametr] !== '')
      .map(({ parametr }) => `${parametr}=${forma[parametr]}`).join('&');
  }

  // Hands `forma` to the program; returns the command line's refusal of a
  // form whose parts contradict each other (trochee with 7+6), else null.
  function ustawForme(forma) {
    const napis = napisFormy(forma);
    if (napis === formaProgramu) return null;
    const opcje = kListyFormy.filter(({ parametr }) => forma[parametr] !== '')
      .map(({ parametr, opcja }) => `${opcja}=${forma[parametr]}`).join('\n');
    if (program._StronaForma(...napisy(opcje)) !== 1) return tekst(program._StronaTekst());
    formaProgramu = napis;
    return null;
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

  function powiedz(wiadomosc) {
    komunikaty.push(wiadomosc);
    pokazKomunikaty();
  }

  // The value of a form list, as a link writes it; null when the typed value
  // is wrong: then the command line's message is shown and the list gets its
  // last right value back.
  function wartoscListy(lista) {
    const kontrolka = $(lista.id);
    let wartosc = kontrolka.value;
    if (wartosc !== '') {
      const odczyt = czytajOpcje(lista.opcja, wartosc);
      if (!odczyt.przyjeta) {
        kontrolka.value = kontrolka.dataset.przyjeta ?? '';
        powiedz(odczyt.tekst);
        return null;
      }
      wartosc = odczyt.tekst;
    }
    kontrolka.value = kontrolka.dataset.przyjeta = wartosc;
    return wartosc;
  }

  // The form that the lists give, or null when one of them is wrong.
  function formaZKontrolek() {
    const forma = {};
    for (const lista of kListyFormy) {
      forma[lista.parametr] = wartoscListy(lista);
      if (forma[lista.parametr] === null) return null;
    }
    if (forma.forma !== '') forma.rymy = '';
    return forma;
  }

  // The rhyme list rests while a poem form is chosen.
  function odswiezRymy() {
    $('RymyBox').disabled = $('FormaBox').value !== '';
  }

  // Records `ile` stanzas of `forma` as drawn after the ones before.
  function zapiszKrok(forma, ile, naKartce) {
    const ostatni = kroki.at(-1);
    if (ostatni && ostatni.naKartce === naKartce && napisFormy(ostatni.forma) === napisFormy(forma))
      ostatni.ile += ile;
    else if (ile > 0) kroki.push({ forma, ile, naKartce });
  }

  const wszystkieStrofy = () => kroki.reduce((suma, k) => suma + k.ile, 0);

  // Draws up to `ile` stanzas of `forma`, written on the sheet or only
  // drawn, and stops before a stanza past `granica` draws; returns their
  // count and lines. Throws the refusal of a contradictory form.
  function losuj(forma, ile, naKartce, granica) {
    const odmowa = ustawForme(forma);
    if (odmowa !== null) throw odmowa;
    const wylosowane = naKartce ? program._StronaPiszStrofy(ile, granica) : program._StronaPomin(ile, granica);
    zapiszKrok(forma, wylosowane, naKartce);
    return { wylosowane, linie: naKartce ? tekst(program._StronaTekst()) : '' };
  }

  // The link's address: the seed, then each run of stanzas after the form
  // parameters that change before it, then the lists' form when it differs.
  function adresLinku(formaList) {
    let hash = '#seed=' + ziarno;
    let forma = kFormaDowolna;
    const zmienForme = (nowa) => {
      for (const { parametr } of kListyFormy)
        if (nowa[parametr] !== forma[parametr]) hash += `&${parametr}=${encodeURIComponent(nowa[parametr])}`;
      forma = nowa;
    };
    for (const krok of kroki) {
      zmienForme(krok.forma);
      hash += `&${krok.naKartce ? 'strofy' : 'pomin'}=${krok.ile}`;
    }
    if (formaList !== null) zmienForme(formaList);
    return hash;
  }

  function odswiezLink() {
    const adres = $('LinkAdres');
    let powod = null;
    if (!wbudowany) powod = 'Link do wiersza działa tylko z wbudowanym słownikiem.';
    else if (zaDlugi || wszystkieStrofy() > kNajwiecejStrof)
      powod = 'Ten wiersz jest za długi na link: strona nie napisze go naraz.';
    $('LinkOpis').textContent = powod ?? 'Link do tego wiersza:';
    adres.hidden = powod !== null;
    if (powod !== null) return;
    adres.href = adresLinku(formaZKontrolek());
    adres.textContent = adres.href;
  }

  function piszStrofe() {
    if (dialog.open) return;
    const forma = formaZKontrolek();
    if (forma === null) return;
    // Parts that contradict each other (trochee with 7+6): the command line's message.
    const odmowa = ustawForme(forma);
    if (odmowa !== null) {
      powiedz(odmowa);
      return;
    }
    if (program._StronaLosowania() >= kNajwiecejLosowan) zaDlugi = true;
    dopisz(losuj(forma, 1, true, Infinity).linie);
    odswiezLink();
  }

  function wyczysc() {
    program._StronaWyczysc();
    kartka.textContent = '';
    const wyczyszczone = kroki.splice(0);
    for (const krok of wyczyszczone) zapiszKrok(krok.forma, krok.ile, false);
    odswiezLink();
  }

  function raport() {
    dopisz(tekst(program._StronaRaport()));
  }

  // The bytes of a chosen file and how its reading went (a file gone or
  // refused reads as empty, with its kOdczyt).
  async function czytajPlik(plik) {
    try {
      return { zawartosc: new Uint8Array(await plik.arrayBuffer()), odczyt: kOdczyt.odczytany };
    } catch (blad) {
      return {
        zawartosc: new Uint8Array(0),
        odczyt: blad.name === 'NotFoundError' ? kOdczyt.brak : kOdczyt.odmowa,
      };
    }
  }

  async function wczytajSlownik(plik) {
    const { zawartosc, odczyt } = await czytajPlik(plik);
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

  // Shows the view `nazwa`: its tab selected, the other view's panel hidden.
  function pokazWidok(nazwa) {
    widok = nazwa;
    for (const w of kWidoki) {
      const tab = $(w.tab);
      tab.setAttribute('aria-selected', String(w.nazwa === nazwa));
      tab.tabIndex = w.nazwa === nazwa ? 0 : -1;
      $(w.panel).hidden = w.nazwa !== nazwa;
    }
  }

  // The tabs as a tab list: arrows, Home and End choose the view whose tab
  // they reach.
  function klawiszTabow(zdarzenie) {
    const teraz = kWidoki.findIndex((w) => w.nazwa === widok);
    const cel = { ArrowLeft: teraz - 1, ArrowRight: teraz + 1, Home: 0, End: kWidoki.length - 1 }[zdarzenie.key];
    if (cel === undefined || zdarzenie.altKey) return;
    zdarzenie.preventDefault();
    const w = kWidoki[(cel + kWidoki.length) % kWidoki.length];
    pokazWidok(w.nazwa);
    $(w.tab).focus();
  }

  // Scans the bytes `zawartosc` of the file `nazwa`, read by the browser as
  // `odczyt` tells, and lays the result out; the text field gets a file's
  // text. A file that cannot be scanned changes nothing: its error is shown.
  function rozbierz(nazwa, zawartosc, odczyt, zPliku) {
    const imie = koder.encode(nazwa + '\0');
    const wskaznik = program._StronaBufor(imie.length + zawartosc.length);
    program.HEAPU8.set(imie, wskaznik);
    program.HEAPU8.set(zawartosc, wskaznik + imie.length);
    if (program._StronaRozbior(wskaznik, wskaznik + imie.length, zawartosc.length, odczyt) === 1) {
      const wynik = $('Wynik');
      wynik.replaceChildren(StrofikRozbior.wezel(tekst(program._StronaTekst())));
      wynik.scrollTop = 0;
      if (zPliku) $('TekstWiersza').value = tekst(program._StronaTekstWiersza(wskaznik + imie.length, zawartosc.length));
    }
    pokazKomunikaty();
    document.body.dataset.rozbiory = Number(document.body.dataset.rozbiory ?? 0) + 1;
  }

  const rozbierzPole = () => rozbierz(kNazwaPola, koder.encode($('TekstWiersza').value), kOdczyt.odczytany, false);

  async function wczytajWiersz(plik) {
    const { zawartosc, odczyt } = await czytajPlik(plik);
    rozbierz(plik.name, zawartosc, odczyt, true);
  }

  // Rozbierz on the sheet: the sheet's lines go into the text field of the
  // Rozbiór view, which shows their scan.
  function doRozbioru() {
    $('TekstWiersza').value = tekst(program._StronaKartka());
    pokazWidok('rozbior');
    rozbierzPole();
    $('Wynik').focus();
  }

  // The saved poem: the batch's bytes, in the chosen encoding.
  const wiersz = (utf8) => bajty(program._StronaZapis(utf8 ? 1 : 0));

  function zapisz() {
    const plik = new Blob([wiersz($('Kodowanie').value === '1')], { type: 'text/plain' });
    const odnosnik = document.createElement('a');
    odnosnik.href = URL.createObjectURL(plik);
    odnosnik.download = `wiersz-${ziarno}.txt`;
    odnosnik.click();
    setTimeout(() => URL.revokeObjectURL(odnosnik.href), 60000);
  }

  async function kopiuj() {
    const stan = $('Stan');
    stan.textContent = '';
    try {
      await navigator.clipboard.writeText(dekoder.decode(wiersz(true)));
      stan.textContent = 'Wiersz skopiowano do schowka.';
    } catch (blad) {
      powiedz('Nie udało się skopiować wiersza do schowka: ' + (blad?.message ?? blad));
    }
  }

  const polecenia = {
    PiszBtn: piszStrofe,
    WyczyscBtn: wyczysc,
    SlownikBtn: () => $('OpenDialog1').click(),
    ZapiszBtn: zapisz,
    KopiujBtn: kopiuj,
    DoRozbioruBtn: doRozbioru,
    RozbierzBtn: rozbierzPole,
    WczytajBtn: () => $('OpenDialog2').click(),
  };
  // Alt and a letter, in the view shown: a button is pressed, a list or the
  // text field gets the focus, the version box writes the report. Alt+O
  // switches the view.
  const skroty = {
    kartka: {
      KeyP: 'PiszBtn', KeyW: 'WyczyscBtn', KeyS: 'SlownikBtn', KeyZ: 'ZapiszBtn', KeyK: 'KopiujBtn',
      KeyR: 'RymyBox', KeyY: 'SylabyBox', KeyM: 'MetrumBox', KeyF: 'FormaBox', KeyI: 'InfoBox', KeyB: 'DoRozbioruBtn',
    },
    rozbior: { KeyB: 'RozbierzBtn', KeyL: 'WczytajBtn', KeyT: 'TekstWiersza' },
  };

  // Enter writes a stanza unless the focused control takes Enter itself (a
  // closed list does not).
  function bierzeEnter(element) {
    return element instanceof HTMLButtonElement || element instanceof HTMLAnchorElement ||
           element instanceof HTMLInputElement || element instanceof HTMLTextAreaElement ||
           element === $('InfoBox');
  }

  function klawisz(zdarzenie) {
    if (program === null || dialog.open || zdarzenie.ctrlKey || zdarzenie.metaKey) return;
    if (zdarzenie.altKey && !zdarzenie.shiftKey && zdarzenie.code === 'KeyO') {
      zdarzenie.preventDefault();
      const inny = kWidoki.find((w) => w.nazwa !== widok);
      pokazWidok(inny.nazwa);
      $(inny.tab).focus();
    } else if (zdarzenie.altKey && !zdarzenie.shiftKey && skroty[widok][zdarzenie.code]) {
      zdarzenie.preventDefault();
      const cel = $(skroty[widok][zdarzenie.code]);
      if (cel === $('InfoBox')) raport();
      else if (cel instanceof HTMLButtonElement) cel.click();
      else cel.focus();
    } else if (widok === 'kartka' && zdarzenie.key === 'Enter' && !zdarzenie.altKey && !zdarzenie.shiftKey &&
               !bierzeEnter(document.activeElement)) {
      zdarzenie.preventDefault();
      $('PiszBtn').click();
    }
  }

  // A count of stanzas in the link: 0 to kNajwiecejStrof in decimal digits.
  function liczbaStrof(nazwa, wartosc) {
    if (/^[0-9]+$/.test(wartosc) && Number(wartosc) <= kNajwiecejStrof) return Number(wartosc);
    throw `Liczba strof w linku (${nazwa}) musi być liczbą całkowitą od 0 do ${kNajwiecejStrof}: ${wartosc}`;
  }

  // The address, read in order as the link writes it: seed=N (any whole
  // number, modulo 2^32), rymy=, sylaby=, metrum= and forma= as the command
  // line reads --rhyme, --syllables, --metre and --form (empty: none) for the
  // stanzas (poems) after them;
  // pomin=N stanzas drawn and dropped, strofy=N stanzas on the sheet. A bad
  // value is told (for the options, with the command line's message) and
  // left out.
  function czytajAdres() {
    const wynik = { ziarno: null, forma: kFormaDowolna, kroki: [], bledy: [] };
    for (const [nazwa, wartosc] of new URLSearchParams(location.hash.slice(1))) {
      const lista = kListyFormy.find((l) => l.parametr === nazwa);
      try {
        if (nazwa === 'seed') {
          const odczyt = czytajOpcje('--seed', wartosc);
          if (!odczyt.przyjeta) throw odczyt.tekst;
          wynik.ziarno = Number(odczyt.tekst);
        } else if (lista) {
          const odczyt = wartosc === '' ? { przyjeta: true, tekst: '' } : czytajOpcje(lista.opcja, wartosc);
          if (!odczyt.przyjeta) throw odczyt.tekst;
          wynik.forma = { ...wynik.forma, [nazwa]: odczyt.tekst };
        } else if (nazwa === 'pomin' || nazwa === 'strofy') {
          wynik.kroki.push({ forma: wynik.forma, ile: liczbaStrof(nazwa, wartosc), naKartce: nazwa === 'strofy' });
        } else {
          throw `Link ma nieznany parametr: ${nazwa}`;
        }
      } catch (blad) {
        if (typeof blad !== 'string') throw blad;
        wynik.bledy.push(blad);
      }
    }
    return wynik;
  }

  // Draws the link's stanzas within its limits and writes the sheet once;
  // tells when the link asked for more.
  function odtworz(zadane) {
    const linie = [];
    for (const { forma, ile, naKartce } of zadane) {
      let wynik;
      try {
        wynik = losuj(forma, Math.min(ile, kNajwiecejStrof - wszystkieStrofy()), naKartce, kNajwiecejLosowan);
      } catch (odmowa) {
        if (typeof odmowa !== 'string') throw odmowa;
        komunikaty.push(odmowa);
        break;
      }
      if (wynik.linie !== '') linie.push(wynik.linie);
      if (wynik.wylosowane < ile) {
        const zadaneStrofy = zadane.reduce((suma, k) => suma + k.ile, 0);
        komunikaty.push(`Link prosi o więcej, niż strona pisze naraz: wylosowano ${wszystkieStrofy()} ` +
                        `z ${zadaneStrofy} strof.`);
        break;
      }
    }
    if (linie.length > 0) dopisz(linie.join('\n'));
  }

  // Fills each form list with the values that its option takes.
  function wypelnijListy() {
    for (const lista of kListyFormy) {
      const cel = $(lista.wartosci);
      for (const wartosc of wartosciOpcji(lista.opcja)) cel.append(new Option(wartosc, wartosc));
    }
  }

  function ustawListy(forma) {
    for (const lista of kListyFormy) $(lista.id).value = $(lista.id).dataset.przyjeta = forma[lista.parametr];
  }

  function losoweZiarno() {
    return crypto.getRandomValues(new Uint32Array(1))[0];
  }

  async function start() {
    program = await Strofik();
    performance.mark('strofik-program');
    wypelnijListy();
    const adres = czytajAdres();
    ziarno = adres.ziarno ?? losoweZiarno();
    $('InfoBox').textContent = tekst(program._StronaStart(ziarno));
    performance.mark('strofik-slownik');
    komunikaty.push(...adres.bledy);
    ustawListy(adres.forma);
    odtworz(adres.kroki);
    performance.mark('strofik-link');
    requestAnimationFrame(() => performance.mark('strofik-link-na-ekranie'));
    odswiezLink();
    for (const przycisk of przyciski) {
      przycisk.addEventListener('click', polecenia[przycisk.id]);
      przycisk.disabled = false;
    }
    for (const lista of kListyFormy) {
      $(lista.id).addEventListener('change', () => {
        if (wartoscListy(lista) !== null) odswiezLink();
      });
      $(lista.id).disabled = false;
    }
    $('FormaBox').addEventListener('change', odswiezRymy);
    odswiezRymy();
    $('PiszBtn').focus();
    $('InfoBox').addEventListener('dblclick', raport);
    $('InfoBox').addEventListener('keydown', (zdarzenie) => {
      if ((zdarzenie.key === 'Enter' || zdarzenie.key === ' ') && !zdarzenie.altKey) {
        zdarzenie.preventDefault();
        raport();
      }
    });
    $('OpenDialog1').addEventListener('change', async (zdarzenie) => {
      const plik = zdarzenie.target.files[0];
      zdarzenie.target.value = '';
      if (plik) await wczytajSlownik(plik);
    });
    $('OpenDialog2').addEventListener('change', async (zdarzenie) => {
      const plik = zdarzenie.target.files[0];
      zdarzenie.target.value = '';
      if (plik) await wczytajWiersz(plik);
    });
    for (const w of kWidoki) {
      $(w.tab).addEventListener('click', () => pokazWidok(w.nazwa));
      $(w.tab).addEventListener('keydown', klawiszTabow);
      $(w.tab).disabled = false;
    }
    $('TekstWiersza').disabled = false;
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
