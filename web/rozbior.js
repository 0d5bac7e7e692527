// SPDX-License-Identifier: GPL-3.0-or-later
// The Rozbiór view's result: the scan's JSON Lines, as `strofik --scan
// --json` writes them, laid out as one table per poem: each line's
// syllables, rhyme letter and marked text with its stressed syllables in
// elements of their own, under each stanza its scheme and its pairs, under
// the poem the summary the command line writes. The scan's texts go into
// the page as text, never as markup. The layout holds no rule of verse:
// every count, mark and name comes from the scan.
'use strict';

// eslint-disable-next-line no-unused-vars
const StrofikRozbior = (function () {
  const kBrakWersow = 'Brak wersów.';

  function element(nazwa, klasa, ...zawartosc) {
    const e = document.createElement(nazwa);
    if (klasa) e.className = klasa;
    e.append(...zawartosc);
    return e;
  }

  // A part of a poem's table: a block in the role it has for assistive
  // technology (the table's rows are blocks, so that a stanza off the screen
  // need not be laid out).
  function czesc(rola, klasa, ...zawartosc) {
    const e = element('div', klasa, ...zawartosc);
    e.setAttribute('role', rola);
    return e;
  }

  // The marked line; each stressed syllable, at the places the scan gives in
  // characters of "znaczony", in a <b> of its own.
  function znaczonyWers(wers) {
    const komorka = czesc('cell', 'wers');
    let od = 0;
    for (const [poczatek, koniec] of wers.miejsca_akcentow) {
      komorka.append(wers.znaczony.slice(od, poczatek),
                     element('b', 'akcent', wers.znaczony.slice(poczatek, koniec)));
      od = koniec;
    }
    komorka.append(wers.znaczony.slice(od));
    return komorka;
  }

  // A stanza's lines, then its scheme and the kinds of its pairs.
  function strofa(wersy, opis) {
    const blok = czesc('rowgroup', 'strofa');
    for (const w of wersy)
      blok.append(czesc('row', 'wiersz-tabeli', czesc('cell', 'sylaby', String(w.sylaby)), czesc('cell', 'rym', w.rym),
                        znaczonyWers(w)));
    const pary = element('ul', 'pary');
    for (const w of wersy)
      if (w.para !== null)
        pary.append(element('li', null, element('span', 'rym', w.rym), ' ', `${w.para.slowa[0]} – ${w.para.slowa[1]}: ${w.para.opis}`));
    const rymy = `Rymy: ${opis.schemat}` + (opis.rodzaj === null ? '' : ` (${opis.rodzaj})`);
    const komorka = czesc('cell', null, element('p', 'schemat', rymy), pary);
    komorka.setAttribute('aria-colspan', '3');
    blok.append(czesc('row', 'rymy-strofy', komorka));
    return blok;
  }

  // One poem: its lines by stanza and its summary; `tytul` heads it when the
  // text holds more than one.
  function wiersz(wersy, calosc, tytul) {
    const czesci = [];
    const tabela = czesc('table', 'wersy', czesc('rowgroup', null, czesc('row', 'wiersz-tabeli naglowek',
      ...['Sylaby', 'Rym', 'Wers'].map((t) => czesc('columnheader', null, t)))));
    if (tytul) {
      const naglowek = element('h2', null, tytul);
      naglowek.id = `WynikWiersz${calosc.wiersz}`;
      tabela.setAttribute('aria-labelledby', naglowek.id);
      czesci.push(naglowek);
    } else {
      tabela.setAttribute('aria-label', 'Wersy wiersza');
    }
    const wStrofach = calosc.strofy.map(() => []);
    for (const w of wersy) wStrofach[w.strofa - 1].push(w);
    calosc.strofy.forEach((opis, k) => tabela.append(strofa(wStrofach[k], opis)));
    czesci.push(tabela, element('ul', 'podsumowanie', ...calosc.podsumowanie.map((l) => element('li', null, l))));
    return czesci;
  }

  // The layout of `json` (JSON Lines of a scan) as a fragment of the page.
  function wezel(json) {
    // Each poem's object follows its lines.
    const wiersze = [];
    let wersy = [];
    for (const linia of json.split('\n')) {
      if (linia === '') continue;
      const obiekt = JSON.parse(linia);
      if (obiekt.typ === 'wers') wersy.push(obiekt);
      else if (obiekt.typ === 'wiersz') {
        wiersze.push({ wersy, calosc: obiekt });
        wersy = [];
      }
    }
    const fragment = document.createDocumentFragment();
    if (wiersze.length === 0) fragment.append(element('p', 'brak', kBrakWersow));
    for (const { wersy: jego, calosc } of wiersze)
      fragment.append(...wiersz(jego, calosc, wiersze.length > 1 ? `Wiersz ${calosc.wiersz}` : null));
    return fragment;
  }

  return { wezel };
})();
