// The page around the model: canvases for the module, the exercise page, the
// calculator, printing and worksheets. The model does all the computing and
// drawing; this file only passes clicks and keys on and shows what comes back.
'use strict';

// --- canvases the module draws on -------------------------------------------
// 0 solution, 1 figure, 3/4 the worksheets' exercise; 2 and 5 paper (pages).
const Leinwaende = {};
const Papiere = {};
const Messer = document.createElement('canvas').getContext('2d');
const Schwelle = document.createElement('canvas');

function Leinwand(N) {
    if (Papiere[N])
        return Papiere[N][Papiere[N].length - 1];
    if (!Leinwaende[N])
        Leinwaende[N] = document.createElement('canvas');
    return Leinwaende[N];
}

function Kontext(N) {
    const C = Leinwand(N);
    if (!C._k)
        C._k = C.getContext('2d', { willReadFrequently: N === 1 || N === 4 });
    return C._k;
}

// Settings remembered in this browser; where storage is blocked they last
// as long as the page.
function Merke(Name, Wert) {
    try { localStorage.setItem('dreiecke.' + Name, Wert); } catch (E) { /* not remembered */ }
}

function Gemerkt(Name) {
    try { return localStorage.getItem('dreiecke.' + Name); } catch (E) { return null; }
}

function Farbe(F) {
    return 'rgb(' + (F & 255) + ',' + ((F >> 8) & 255) + ',' + ((F >> 16) & 255) + ')';
}

const Hooks = {
    Kontext,
    Groesse(N, B, H) {
        const C = Leinwand(N);
        if (C.width !== B) C.width = B;
        if (C.height !== H) C.height = H;
        C._k = null;
    },
    NeueSeite(N) {
        const Vorige = Leinwand(N);
        const C = document.createElement('canvas');
        C.width = Vorige.width;
        C.height = Vorige.height;
        const K = C.getContext('2d');
        K.fillStyle = '#fff';
        K.fillRect(0, 0, C.width, C.height);
        Papiere[N].push(C);
    },
    Textbreite(Schrift, Text) {
        Messer.font = Schrift;
        return Math.round(Messer.measureText(Text).width);
    },
    Text(N, X, Y, Oberlaenge, Schrift, Text, F, Glatt, Unterstrichen, Breite, Hoehe) {
        const K = Kontext(N);
        if (Glatt) {
            K.font = Schrift;
            K.textBaseline = 'alphabetic';
            K.fillStyle = Farbe(F);
            K.fillText(Text, X, Y + Oberlaenge);
        } else {
            // Without smoothing, as the desktop draws labels: each pixel is the
            // colour or untouched, so a label redrawn covers the old one.
            const B = Breite + 8, H = Hoehe + 8;
            if (Schwelle.width < B) Schwelle.width = B;
            if (Schwelle.height < H) Schwelle.height = H;
            const S = Schwelle.getContext('2d', { willReadFrequently: true });
            S.clearRect(0, 0, B, H);
            S.font = Schrift;
            S.textBaseline = 'alphabetic';
            S.fillStyle = '#000';
            S.fillText(Text, 4, 4 + Oberlaenge);
            const Bild = S.getImageData(0, 0, B, H);
            const D = Bild.data;
            const R = F & 255, G = (F >> 8) & 255, Bl = (F >> 16) & 255;
            for (let I = 0; I < D.length; I += 4) {
                const An = D[I + 3] >= 128;
                D[I] = R; D[I + 1] = G; D[I + 2] = Bl; D[I + 3] = An ? 255 : 0;
            }
            S.putImageData(Bild, 0, 0);
            K.drawImage(Schwelle, 0, 0, B, H, X - 4, Y - 4, B, H);
        }
        if (Unterstrichen) {
            const Px = parseFloat(Schrift.replace(/^[a-z ]*/, ''));
            K.fillStyle = Farbe(F);
            K.fillRect(X, Y + Oberlaenge + Math.max(1, Math.round(Px * 0.106)), Breite,
                       Math.max(1, Math.round(Px * 0.073)));
        }
    },
};

// --- the module ---------------------------------------------------------------
let M = null;          // the module
let Seite = null;      // the exercise page's model
let Rechner = null;    // the calculator's model
let Zustand = null;    // the exercise's state after the last call
let Verhaeltnis = 1;   // device pixels per CSS pixel

const $ = (Id) => document.getElementById(Id);

function Texte(Liste) {
    const V = new M.Texte();
    for (const T of Liste) V.push_back(T);
    return V;
}

function AlsListe(V) {
    const L = [];
    for (let I = 0; I < V.size(); I++) L.push(V.get(I));
    V.delete();
    return L;
}

// --- the exercise page --------------------------------------------------------
const Figur = $('figur');
const Loesung = $('loesung');
const Menue = $('menue');
let MarkeImFokus = -1;
let MusterTimer = null;

function Zeige(Json) {
    const Z = JSON.parse(Json);
    if (Z.fehler !== undefined) {
        window.alert(Z.fehler);
        return;
    }
    Zustand = Z;
    $('hinweis').textContent = Z.hinweis;
    $('bildmassstab').textContent = Verkleinerung > 1 && Z.gezeichnet
        ? 'Auf diesem Bildschirm verkleinert: Maßstab 1 : ' + Z.teiler * Verkleinerung : '';
    const Liste = $('zeilentext');
    Liste.replaceChildren(...Z.zeilen.map((T) => {
        const L = document.createElement('li');
        L.textContent = T;
        return L;
    }));
    const Feld = $('antwort');
    if (Z.frage && Z.frage.zeile >= Z.ersteZeile && Z.frage.unten <= Loesung.height) {
        Feld.hidden = false;
        Feld.style.left = (Z.frage.rechts / Verhaeltnis + 4) + 'px';
        Feld.style.top = ((Z.frage.oben + Z.frage.unten) / 2 / Verhaeltnis) + 'px';
        $('antwortmeldung').textContent = Z.meldung;
    } else {
        Feld.hidden = true;
    }
    ZeigeFokusRahmen();
    ZeigeRahmen('hinweisrahmen', Z.hinweisrahmen, 0);
    document.body.dataset.bereit = '1';
}

function RoteMarken() {
    return Zustand ? Zustand.groessen.filter((G) => !G.bekannt) : [];
}

// A frame over the figure around R (device pixels), Rand CSS pixels outside; null hides it.
function ZeigeRahmen(Id, R, Rand) {
    let Rahmen = $(Id);
    if (!R) {
        if (Rahmen) Rahmen.hidden = true;
        return;
    }
    if (!Rahmen) {
        Rahmen = document.createElement('div');
        Rahmen.id = Id;
        Figur.parentElement.appendChild(Rahmen);
    }
    // The figure's border is one pixel.
    Rahmen.hidden = false;
    Rahmen.style.left = (1 + R[0] / Verhaeltnis - Rand) + 'px';
    Rahmen.style.top = (1 + R[1] / Verhaeltnis - Rand) + 'px';
    Rahmen.style.width = ((R[2] - R[0]) / Verhaeltnis + 2 * Rand) + 'px';
    Rahmen.style.height = ((R[3] - R[1]) / Verhaeltnis + 2 * Rand) + 'px';
}

// The dashed frame of the red label that keys act on, or that was clicked.
function ZeigeFokusRahmen() {
    const Rote = RoteMarken();
    if (MarkeImFokus >= Rote.length) MarkeImFokus = Rote.length - 1;
    const An = MarkeImFokus >= 0 && document.activeElement === Figur;
    ZeigeRahmen('fokusrahmen', An ? Rote[MarkeImFokus].rect : null, 3);
}

function MusterStopp() {
    if (MusterTimer) clearInterval(MusterTimer);
    MusterTimer = null;
}

let Verkleinerung = 1; // the figure shown at 1 : Verkleinerung of its true size

function BildGroessen() {
    Verhaeltnis = window.devicePixelRatio || 1;
    const PPI = Math.round(96 * Verhaeltnis);
    const Platz = Figur.parentElement.clientWidth;
    // The desktop's figure picture; where it does not fit, the same picture
    // at half or a third of its size, text at three quarters.
    Verkleinerung = 1;
    while (Math.floor(705 / Verkleinerung) > Platz && Verkleinerung < 3) Verkleinerung++;
    const FB = Math.floor(705 / Verkleinerung), FH = Math.floor(413 / Verkleinerung);
    const LB = Math.min(977, Loesung.parentElement.clientWidth);
    const LH = window.innerWidth < 600 ? 300 : 273;
    for (const [C, B, H] of [[Figur, FB, FH], [Loesung, LB, LH]]) {
        C.style.width = B + 'px';
        C.style.height = H + 'px';
    }
    Seite.groessen(Math.round(LB * Verhaeltnis), Math.round(LH * Verhaeltnis), Math.round(FB * Verhaeltnis),
                   Math.round(FH * Verhaeltnis), PPI, Math.round(PPI / Verkleinerung),
                   // Labels a little smaller on a smaller figure, so that they keep apart.
                   Math.round(Verkleinerung > 1 ? PPI * 0.75 : PPI));
}

function Typ() { return Number($('typ').value); }

function Zeichnen() {
    MusterStopp();
    SchliesseMenue();
    Zeige(Seite.starte(Typ(), Number($('beispiel').value)));
}

function NeueZahlen() {
    MusterStopp();
    SchliesseMenue();
    let Nr = Number($('zahlen-nr').value);
    // Up to five digits: a number a teacher can say to the class.
    if (!Number.isInteger(Nr) || Nr < 1 || Nr > 4294967295) {
        Nr = 1 + Math.floor(Math.random() * 99999);
        $('zahlen-nr').value = '';
    }
    Zeige(Seite.neueZahlen(Typ(), Nr));
}

function SchliesseMenue() {
    Menue.hidden = true;
    Menue.replaceChildren();
}

// Opens the menu of offers at CSS point (X, Y) of the figure.
function OeffneMenue(Angebote, X, Y, MitTastatur) {
    SchliesseMenue();
    if (Angebote.length === 0) return false;
    Angebote.forEach((Text, I) => {
        const L = document.createElement('li');
        L.setAttribute('role', 'none');
        const B = document.createElement('button');
        B.setAttribute('role', 'menuitem');
        B.textContent = Text;
        B.addEventListener('click', () => Waehle(I));
        L.appendChild(B);
        Menue.appendChild(L);
    });
    Menue.hidden = false;
    const Rand = Figur.parentElement.clientWidth;
    Menue.style.left = Math.max(0, Math.min(X + 20, Rand - Menue.offsetWidth)) + 'px';
    // Upwards where it would run past the figure and cover the scale under it.
    const Hoch = Menue.offsetHeight;
    Menue.style.top = (Y + Hoch > Figur.offsetHeight && Y >= Hoch ? Y - Hoch : Y) + 'px';
    if (MitTastatur) Menue.querySelector('button').focus();
    return true;
}

// The label a click or tap means: the nearest one within a finger's width,
// and a point of it that no other label covers (on a small figure labels
// may overlap). Device pixels.
function Zielpunkt(X, Y) {
    const Marken = Zustand ? Zustand.groessen : [];
    const Drin = (R, PX, PY) => PX >= R[0] && PX <= R[2] && PY >= R[1] && PY <= R[3];
    let Beste = null, Abstand = Infinity;
    for (const G of Marken) {
        const R = G.rect;
        const D = Math.hypot(Math.max(R[0] - X, 0, X - R[2]), Math.max(R[1] - Y, 0, Y - R[3]));
        const Mitte = Math.hypot((R[0] + R[2]) / 2 - X, (R[1] + R[3]) / 2 - Y);
        if (D * 1000 + Mitte < Abstand) { Abstand = D * 1000 + Mitte; Beste = G; }
    }
    if (!Beste || Abstand / 1000 > 12 * Verhaeltnis) return [X, Y];
    const R = Beste.rect;
    if (Drin(R, X, Y) && !Marken.some((G) => G !== Beste && Drin(G.rect, X, Y))) return [X, Y];
    const Mx = Math.round((R[0] + R[2]) / 2), My = Math.round((R[1] + R[3]) / 2);
    // From the middle outwards, the first point that is this label's alone.
    for (let D = 0; D <= Math.max(R[2] - R[0], R[3] - R[1]); D++)
        for (const [PX, PY] of [[Mx - D, My], [Mx + D, My], [Mx, My - D], [Mx, My + D]])
            if (Drin(R, PX, PY) && !Marken.some((G) => G !== Beste && Drin(G.rect, PX, PY))) return [PX, PY];
    return [Mx, My];
}

function Klick(XDev, YDev, X, Y, MitTastatur) {
    MusterStopp();
    [XDev, YDev] = Zielpunkt(XDev, YDev);
    // The clicked red label takes the focus frame; a click beside the labels frames none.
    MarkeImFokus = RoteMarken().findIndex((G) => XDev >= G.rect[0] && XDev <= G.rect[2] &&
                                                 YDev >= G.rect[1] && YDev <= G.rect[3]);
    const Angebote = AlsListe(Seite.klick(XDev, YDev));
    Zeige(Seite.zustand());
    OeffneMenue(Angebote, X, Y, MitTastatur);
}

function Waehle(I) {
    const Zurueck = Menue.contains(document.activeElement);
    SchliesseMenue();
    Zeige(Seite.waehle(I));
    if (Zustand.frage) {
        $('antwortfeld').value = '';
        $('antwortfeld').focus();
    } else if (Zurueck) {
        Figur.focus();
    }
}

function Blaettern(Um) {
    if (!Zustand) return;
    Zeige(Seite.zeige(Math.max(0, Math.min(Zustand.ersteZeile + Um, Zustand.letzteErsteZeile))));
}

function AufgabenseiteEinrichten() {
    // Folded on a phone (the figure first), always open where the row has room.
    const Schmal = window.matchMedia('(max-width: 600px)');
    const Falten = () => { $('einstellungen').open = !Schmal.matches; };
    Schmal.addEventListener('change', Falten);
    Falten();
    const Typen = AlsListe(M.aufgabentypen());
    Typen.forEach((N, I) => $('typ').add(new Option((I + 1) + '. ' + N, I)));
    const Beispiele = () => {
        const S = $('beispiel');
        S.replaceChildren();
        for (let I = 1; I <= M.beispielzahl(Typ()); I++) S.add(new Option(String(I), I));
    };
    $('typ').addEventListener('change', Beispiele);
    Beispiele();
    $('zeichnen').addEventListener('click', Zeichnen);
    $('neue-zahlen').addEventListener('click', NeueZahlen);
    $('selbst').addEventListener('change', (E) => Zeige(Seite.selbstRechnen(E.target.checked)));
    // How the solution is written, remembered in this browser.
    const Schreibweise = () => {
        Merke('stellen', $('stellen').value);
        Merke('ansatz', $('ansatz').checked ? '1' : '0');
        Zeige(Seite.schreibweise(Number($('stellen').value), $('ansatz').checked));
    };
    $('stellen').value = Gemerkt('stellen') || '2';
    $('ansatz').checked = Gemerkt('ansatz') !== '0';
    Seite.schreibweise(Number($('stellen').value), $('ansatz').checked);
    $('stellen').addEventListener('change', Schreibweise);
    $('ansatz').addEventListener('change', Schreibweise);
    $('rueckgaengig').addEventListener('click', () => { MusterStopp(); SchliesseMenue(); Zeige(Seite.rueckgaengig()); });
    $('tipp').addEventListener('click', () => Zeige(Seite.tipp()));
    $('muster').addEventListener('click', () => {
        SchliesseMenue();
        if (MusterTimer) {
            // Pressed again: the rest at once.
            MusterStopp();
            Zeige(Seite.musterRest());
            return;
        }
        const Schritt = () => {
            const E = JSON.parse(Seite.musterSchritt());
            if (!E.weiter) MusterStopp();
            Zeige(JSON.stringify(E.zustand));
        };
        Schritt();
        if (Zustand && !Zustand.geloest && !Zustand.hinweis) MusterTimer = setInterval(Schritt, 1500);
    });
    $('drucken').addEventListener('click', () => DruckeLoesung());

    Figur.addEventListener('click', (E) => {
        Klick(Math.round(E.offsetX * Verhaeltnis), Math.round(E.offsetY * Verhaeltnis), E.offsetX, E.offsetY, false);
    });
    // The dashed frame shows the label that keys act on; a click or tap needs none.
    Figur.addEventListener('focus', () => {
        if (!Figur.matches(':focus-visible')) return;
        if (MarkeImFokus < 0 && RoteMarken().length) MarkeImFokus = 0;
        ZeigeFokusRahmen();
    });
    Figur.addEventListener('blur', ZeigeFokusRahmen);
    Figur.addEventListener('keydown', (E) => {
        const Rote = RoteMarken();
        if (E.key === 'Tab' && Rote.length) {
            // Tab goes through the red labels, past the last one to the next button.
            const Neu = MarkeImFokus + (E.shiftKey ? -1 : 1);
            if (Neu >= 0 && Neu < Rote.length) {
                MarkeImFokus = Neu;
                ZeigeFokusRahmen();
                E.preventDefault();
            } else {
                MarkeImFokus = E.shiftKey ? Rote.length - 1 : 0;
            }
        } else if ((E.key === 'Enter' || E.key === ' ') && MarkeImFokus >= 0 && MarkeImFokus < Rote.length) {
            E.preventDefault();
            const R = Rote[MarkeImFokus].rect;
            const X = (R[0] + R[2]) / 2, Y = (R[1] + R[3]) / 2;
            Klick(Math.round(X), Math.round(Y), X / Verhaeltnis, Y / Verhaeltnis, true);
        }
    });
    Menue.addEventListener('keydown', (E) => {
        const Knoepfe = [...Menue.querySelectorAll('button')];
        const I = Knoepfe.indexOf(document.activeElement);
        if (E.key === 'ArrowDown' || E.key === 'ArrowUp') {
            E.preventDefault();
            const N = Knoepfe.length;
            Knoepfe[(I + (E.key === 'ArrowDown' ? 1 : N - 1)) % N].focus();
        } else if (E.key === 'Escape') {
            SchliesseMenue();
            Figur.focus();
        }
    });
    document.addEventListener('click', (E) => {
        if (!Menue.hidden && !Menue.contains(E.target) && E.target !== Figur) SchliesseMenue();
    });
    $('antwortfeld').addEventListener('keydown', (E) => {
        if (E.key !== 'Enter') return;
        E.preventDefault();
        Zeige(Seite.antworte(E.target.value));
        if (Zustand.frage) E.target.select();
    });
    Loesung.addEventListener('wheel', (E) => {
        if (!Zustand || Zustand.letzteErsteZeile === 0) return;
        E.preventDefault();
        Blaettern(E.deltaY > 0 ? 1 : -1);
    }, { passive: false });
    let Wisch = null;
    Loesung.addEventListener('touchstart', (E) => { Wisch = E.touches[0].clientY; }, { passive: true });
    Loesung.addEventListener('touchmove', (E) => {
        if (Wisch === null) return;
        const D = Wisch - E.touches[0].clientY;
        if (Math.abs(D) > 20) {
            Blaettern(D > 0 ? 1 : -1);
            Wisch = E.touches[0].clientY;
        }
    }, { passive: true });
    document.addEventListener('keydown', (E) => {
        if ($('aufgaben').hidden) return;
        if ((E.ctrlKey || E.metaKey) && E.key === 'z' && document.activeElement.tagName !== 'INPUT') {
            E.preventDefault();
            $('rueckgaengig').click();
        } else if (E.key === 'F1') {
            E.preventDefault();
            $('tipp').click();
        } else if (E.key === 'PageDown' || E.key === 'PageUp') {
            E.preventDefault();
            Blaettern(E.key === 'PageDown' ? 3 : -3);
        }
    });
}

// --- printing -----------------------------------------------------------------
// A4 less 15 mm margins all round: 180 x 267 mm, drawn at 200 dpi.
const DruckDpi = 200;
const DruckMm = [180, 267];

function Papier(N) {
    const C = document.createElement('canvas');
    C.width = Math.round(DruckMm[0] / 25.4 * DruckDpi);
    C.height = Math.round(DruckMm[1] / 25.4 * DruckDpi);
    const K = C.getContext('2d');
    K.fillStyle = '#fff';
    K.fillRect(0, 0, C.width, C.height);
    Papiere[N] = [C];
    return C;
}

// The pages as images of the paper's size in millimetres, for the print style.
function Seitenbilder(Seiten) {
    return Seiten.map((C) => {
        const Bild = new Image();
        Bild.src = C.toDataURL('image/png');
        Bild.className = 'druckseite';
        Bild.alt = '';
        return Bild;
    });
}

function DruckeSeiten(Seiten) {
    const Druck = $('druck');
    Druck.replaceChildren(...Seitenbilder(Seiten));
    return Promise.all([...Druck.querySelectorAll('img')].map((B) => B.decode().catch(() => {})));
}

function DruckeLoesung() {
    const C = Papier(2);
    const Z = JSON.parse(Seite.drucke(C.width, C.height, DruckDpi));
    if (Z.fehler !== undefined) {
        window.alert(Z.fehler);
        return Promise.resolve(false);
    }
    // The exercise's pictures show the screen again.
    Zeige(Seite.zustand());
    return DruckeSeiten(Papiere[2]).then(() => { window.print(); return true; });
}

// --- worksheets -----------------------------------------------------------------
let BlattSeiten = [];

function BlattseiteEinrichten() {
    const Typen = AlsListe(M.aufgabentypen());
    Typen.forEach((N, I) => {
        const L = document.createElement('label');
        L.className = 'schalter';
        L.innerHTML = '<input type="checkbox" value="' + (I + 1) + '"' + (I === 0 ? ' checked' : '') + '> ';
        L.append((I + 1) + '. ' + N);
        $('blatttypen').appendChild(L);
    });
    $('blattform').addEventListener('submit', (E) => {
        E.preventDefault();
        MacheBlaetter();
    });
    $('blattdrucken').addEventListener('click', () => DruckeSeiten(BlattSeiten).then(() => window.print()));
}

function MacheBlaetter() {
    const Typen = new M.Zahlen();
    for (const K of document.querySelectorAll('#blatttypen input:checked')) Typen.push_back(Number(K.value));
    const Anzahl = Number($('blattanzahl').value), Zufall = Number($('blattzufall').value);
    const MitLoesung = $('blattloesung').checked;
    const C = Papier(2);
    Papier(5);
    const Z = JSON.parse(M.arbeitsblaetter(Typen, Number.isInteger(Anzahl) ? Anzahl : 0,
                                           Number.isInteger(Zufall) ? Zufall : 0, MitLoesung, C.width, C.height,
                                           DruckDpi));
    Typen.delete();
    if (Z.fehler !== undefined) {
        $('blatthinweis').textContent = Z.fehler;
        $('blattdrucken').disabled = true;
        return false;
    }
    BlattSeiten = Papiere[2].concat(MitLoesung ? Papiere[5] : []);
    $('blatthinweis').textContent = Anzahl + (Anzahl === 1 ? ' Blatt' : ' Blätter') +
        (MitLoesung ? ' und ' + Anzahl + (Anzahl === 1 ? ' Lösungsblatt' : ' Lösungsblätter') : '') +
        ' erstellt (' + BlattSeiten.length + ' Seiten). „Blätter drucken“ druckt sie oder speichert sie als PDF.';
    $('blattdrucken').disabled = false;
    return true;
}

// --- the calculator page ------------------------------------------------------------
const Zellen = [...document.querySelectorAll('#gitter input')];

function ZellTexte() { return Zellen.map((Z) => Z.value); }
function Einheit() { return Number(document.querySelector('input[name=einheit]:checked').value); }

function ZeigeRechnerLoesung(L) {
    L.zellen.forEach((T, I) => { Zellen[I].value = T; });
    const Tabelle = $('kenngroessen');
    Tabelle.replaceChildren(...L.kenngroessen.map(([Name, Zeichen, Wert]) => {
        const Z = document.createElement('tr');
        const Sub = Zeichen.split('_');
        Z.innerHTML = '<td></td><td></td><td class="zahl"></td>';
        Z.children[0].textContent = Name;
        Z.children[1].textContent = Sub[0];
        if (Sub[1]) {
            const S = document.createElement('sub');
            S.textContent = Sub[1];
            Z.children[1].appendChild(S);
        }
        Z.children[1].append(' =');
        Z.children[2].textContent = Wert;
        return Z;
    }));
    const Art = document.createElement('tr');
    Art.innerHTML = '<td>Art</td><td colspan="2"></td>';
    Art.children[1].textContent = L.art;
    Tabelle.appendChild(Art);
    ZeichneSkizze(L.dreieck);
}

// The sketch beside the grid, as on the desktop: the triangle with its arcs,
// α, β, γ at the angles and a, b, c beside the sides, each label clear of
// every side, arc and label before it. Before a fill, a triangle that names
// the cells. W: the sides and angles, the angles in radians.
const SkizzenGroesse = 350;
const SkizzenSchrift = "italic 24px 'Liberation Sans'";

function Normiert(X, Y) {
    const L = Math.hypot(X, Y) || 1;
    return [X / L, Y / L];
}

function SkizzenEcken(W) {
    if (!W) return [[40, 295], [315, 295], [130, 55]];
    // c along the bottom from A to B, C above it; alpha from the three sides.
    const L = Math.max(W[0], W[1], W[2]);
    const A = W[0] / L, B = W[1] / L, C = W[2] / L;
    let Cos = (B * B + C * C - A * A) / (2 * B * C);
    if (!Number.isFinite(Cos)) Cos = 1;
    Cos = Math.min(1, Math.max(-1, Cos));
    const Welt = [[0, 0], [C, 0], [B * Cos, B * Math.sqrt(1 - Cos * Cos)]];
    const Links = Math.min(0, ...Welt.map((P) => P[0])), Rechts = Math.max(0, ...Welt.map((P) => P[0]));
    const Oben = Math.max(0, ...Welt.map((P) => P[1]));
    const Rand = 45, Platz = SkizzenGroesse - 2 * Rand;
    const F = Platz / Math.max(Rechts - Links, Oben);
    const X0 = Rand + (Platz - (Rechts - Links) * F) / 2 - Links * F;
    const Y0 = SkizzenGroesse - Rand - (Platz - Oben * F) / 2;
    return Welt.map(([X, Y]) => [X0 + X * F, Y0 - Y * F]);
}

function SkizzenPlan(K, E) {
    const Laenge = (P, Q) => Math.hypot(Q[0] - P[0], Q[1] - P[1]);
    const Seite = [Laenge(E[1], E[2]), Laenge(E[0], E[2]), Laenge(E[0], E[1])];
    // The arc stays inside the shorter of the two sides at the vertex.
    const Radius = [0, 1, 2].map((I) => Math.min(50, Math.max(10, 0.3 * Math.min(Seite[(I + 1) % 3], Seite[(I + 2) % 3]))));
    K.font = SkizzenSchrift;
    const Hoehe = 28;
    const Kasten = (X, Y, Text) => {
        const B = K.measureText(Text).width + 4;
        return [X - B / 2, Y - Hoehe / 2, X + B / 2, Y + Hoehe / 2];
    };
    const Drin = (R, X, Y) => X >= R[0] && X <= R[2] && Y >= R[1] && Y <= R[3];
    const Schneidet = (R, P, Q) => {
        if (Drin(R, P[0], P[1]) || Drin(R, Q[0], Q[1])) return true;
        const Ecken = [[R[0], R[1]], [R[2], R[1]], [R[2], R[3]], [R[0], R[3]]];
        const Kreuz = (O, U, V) => (U[0] - O[0]) * (V[1] - O[1]) - (U[1] - O[1]) * (V[0] - O[0]);
        for (let I = 0; I < 4; I++) {
            const U = Ecken[I], V = Ecken[(I + 1) % 4];
            if (Kreuz(P, Q, U) * Kreuz(P, Q, V) <= 0 && Kreuz(U, V, P) * Kreuz(U, V, Q) <= 0) return true;
        }
        return false;
    };
    const Marken = [];
    const Frei = (R) => {
        if (R[0] < 2 || R[1] < 2 || R[2] > SkizzenGroesse - 2 || R[3] > SkizzenGroesse - 2) return false;
        for (let I = 0; I < 3; I++) {
            const P = E[(I + 1) % 3], Q = E[(I + 2) % 3];
            if (Schneidet(R, P, Q)) return false;
            const U = Normiert(P[0] - E[I][0], P[1] - E[I][1]), V = Normiert(Q[0] - E[I][0], Q[1] - E[I][1]);
            for (let T = 0; T <= 90; T++) {
                const D = Normiert(U[0] * (90 - T) + V[0] * T, U[1] * (90 - T) + V[1] * T);
                if (Drin(R, E[I][0] + D[0] * Radius[I], E[I][1] + D[1] * Radius[I])) return false;
            }
        }
        return !Marken.some((M) => R[0] < M.R[2] && M.R[0] < R[2] && R[1] < M.R[3] && M.R[1] < R[3]);
    };
    ['α', 'β', 'γ'].forEach((Text, I) => {
        // Along the bisector: inside the arc, beyond it, or behind the vertex.
        const P = E[(I + 1) % 3], Q = E[(I + 2) % 3];
        const U = Normiert(P[0] - E[I][0], P[1] - E[I][1]), V = Normiert(Q[0] - E[I][0], Q[1] - E[I][1]);
        const H = Normiert(U[0] + V[0], U[1] + V[1]);
        const Orte = [];
        for (let D = 6; D <= Radius[I] + 40; D += 2) Orte.push(D);
        for (let D = 6; D <= 140; D += 2) Orte.push(-D);
        for (let D = Radius[I] + 42; D <= 240; D += 2) Orte.push(D);
        const Ort = (D) => Kasten(E[I][0] + H[0] * D, E[I][1] + H[1] * D, Text);
        const D = Orte.find((X) => Frei(Ort(X)));
        Marken.push({ Text, R: Ort(D === undefined ? -30 : D) });
    });
    ['a', 'b', 'c'].forEach((Text, I) => {
        // Beside the middle of the side, away from the opposite corner.
        const P = E[(I + 1) % 3], Q = E[(I + 2) % 3];
        const M = [(P[0] + Q[0]) / 2, (P[1] + Q[1]) / 2];
        let N = Normiert(-(Q[1] - P[1]), Q[0] - P[0]);
        if (N[0] * (E[I][0] - M[0]) + N[1] * (E[I][1] - M[1]) > 0) N = [-N[0], -N[1]];
        const Ort = (D) => Kasten(M[0] + N[0] * D, M[1] + N[1] * D, Text);
        let D = 20;
        for (let X = 10; X <= 120; X += 2)
            if (Frei(Ort(X))) { D = X; break; }
        Marken.push({ Text, R: Ort(D) });
    });
    ['A', 'B', 'C'].forEach((Text, I) => {
        // Behind the vertex, where neither side goes, then turning away from it.
        const P = E[(I + 1) % 3], Q = E[(I + 2) % 3];
        const U = Normiert(P[0] - E[I][0], P[1] - E[I][1]), V = Normiert(Q[0] - E[I][0], Q[1] - E[I][1]);
        const H = Normiert(-(U[0] + V[0]), -(U[1] + V[1]));
        const Ort = (D, W) => {
            const C = Math.cos(W), S = Math.sin(W);
            return Kasten(E[I][0] + (H[0] * C - H[1] * S) * D, E[I][1] + (H[0] * S + H[1] * C) * D, Text);
        };
        let R = Ort(18, 0);
        suche: for (let D = 14; D <= 60; D += 2)
            for (const W of [0, 0.4, -0.4, 0.8, -0.8, 1.2, -1.2])
                if (Frei(Ort(D, W))) { R = Ort(D, W); break suche; }
        Marken.push({ Text, R, Ecke: true });
    });
    return { Radius, Marken };
}

function ZeichneSkizze(W) {
    const C = $('skizze');
    const V = window.devicePixelRatio || 1;
    const Pixel = Math.round(SkizzenGroesse * V);
    if (C.width !== Pixel) { C.width = Pixel; C.height = Pixel; }
    const K = C.getContext('2d');
    K.setTransform(V, 0, 0, V, 0, 0);
    K.fillStyle = '#fff';
    K.fillRect(0, 0, SkizzenGroesse, SkizzenGroesse);
    const E = SkizzenEcken(W);
    const Plan = SkizzenPlan(K, E);
    K.strokeStyle = '#000';
    K.lineJoin = 'round';
    K.lineWidth = 2;
    K.beginPath();
    E.forEach(([X, Y], I) => (I ? K.lineTo(X, Y) : K.moveTo(X, Y)));
    K.closePath();
    K.stroke();
    K.lineWidth = 1.5;
    E.forEach((P, I) => {
        // The inner angle: from the ray to the next corner, the short way to the other.
        const Q = E[(I + 1) % 3], R = E[(I + 2) % 3];
        const Von = Math.atan2(Q[1] - P[1], Q[0] - P[0]), Bis = Math.atan2(R[1] - P[1], R[0] - P[0]);
        let Spanne = Bis - Von;
        while (Spanne > Math.PI) Spanne -= 2 * Math.PI;
        while (Spanne < -Math.PI) Spanne += 2 * Math.PI;
        K.beginPath();
        K.arc(P[0], P[1], Plan.Radius[I], Von, Von + Spanne, Spanne < 0);
        K.stroke();
    });
    K.fillStyle = '#000';
    K.font = SkizzenSchrift;
    K.textAlign = 'center';
    K.textBaseline = 'middle';
    for (const M of Plan.Marken) {
        K.font = M.Ecke ? "20px 'Liberation Sans'" : SkizzenSchrift;
        K.fillText(M.Text, (M.R[0] + M.R[2]) / 2, (M.R[1] + M.R[3]) / 2);
    }
}

let Fuellung = null;

function Ausfuellen() {
    $('rechnerfehler').textContent = '';
    Zellen.forEach((Z) => Z.classList.remove('fehler'));
    const T = Texte(ZellTexte());
    const E = JSON.parse(Rechner.ausfuellen(T, Einheit()));
    T.delete();
    if (E.fehler !== undefined) {
        $('rechnerfehler').textContent = E.fehler;
        E.zellen.forEach(([Zeile, Spalte], I) => {
            const Z = Zellen[Zeile * 3 + Spalte];
            Z.classList.add('fehler');
            if (I === 0) Z.focus();
        });
        return E;
    }
    Fuellung = E;
    $('loesungswahl').hidden = E.loesungen !== 2;
    document.querySelector('input[name=loesung][value="0"]').checked = true;
    $('rechnerhinweis').textContent = E.hinweis;
    ZeigeRechnerLoesung(E.erste);
    return E;
}

function RechnerVeraltet() {
    if (!Fuellung) return;
    Fuellung = null;
    Rechner.veraltet();
    $('loesungswahl').hidden = true;
    $('rechnerhinweis').textContent = '';
    $('kenngroessen').replaceChildren();
    ZeichneSkizze(null);
}

function RechnerseiteEinrichten() {
    $('ausfuellen').addEventListener('click', Ausfuellen);
    $('loeschen').addEventListener('click', () => {
        Zellen.forEach((Z) => { Z.value = ''; Z.classList.remove('fehler'); });
        $('rechnerfehler').textContent = '';
        RechnerVeraltet();
    });
    Zellen.forEach((Z) => {
        Z.addEventListener('input', RechnerVeraltet);
        Z.addEventListener('keydown', (E) => {
            if (E.key === 'Enter') {
                E.preventDefault();
                Ausfuellen();
            }
        });
    });
    for (const R of document.querySelectorAll('input[name=einheit]'))
        R.addEventListener('change', () => {
            const T = Texte(ZellTexte());
            AlsListe(Rechner.einheitWechseln(T, Einheit())).forEach((W, I) => { Zellen[I].value = W; });
            T.delete();
        });
    for (const R of document.querySelectorAll('input[name=loesung]'))
        R.addEventListener('change', () => {
            if (Fuellung) ZeigeRechnerLoesung(JSON.parse(Rechner.loesung(Number(R.value))));
        });
    // Ctrl+C in the grid with nothing selected copies the grid as tab-separated text.
    $('gitter').addEventListener('copy', (E) => {
        const Feld = document.activeElement;
        if (Feld && Feld.selectionStart !== Feld.selectionEnd) return;
        const V = ZellTexte();
        const Text = '\ta\tb\tc\nSeiten\t' + V.slice(0, 3).join('\t') + '\nWinkel\t' + V.slice(3).join('\t') + '\n';
        E.clipboardData.setData('text/plain', Text);
        E.preventDefault();
    });
    ZeichneSkizze(null);
}

// --- tabs, start, offline ----------------------------------------------------------------
function Reiter(Id) {
    for (const R of document.querySelectorAll('[role=tab]')) {
        const An = R.getAttribute('aria-controls') === Id;
        R.setAttribute('aria-selected', String(An));
        $(R.getAttribute('aria-controls')).hidden = !An;
    }
    SchliesseMenue();
    if (Id === 'aufgaben' && Seite) {
        BildGroessen();
        Zeige(Seite.zeige(Zustand ? Zustand.ersteZeile : 0));
    }
}

async function Starten() {
    for (const R of document.querySelectorAll('[role=tab]'))
        R.addEventListener('click', () => Reiter(R.getAttribute('aria-controls')));
    // Metrics need the page's own font, not a stand-in; it loads beside the module.
    const Schriften = Promise.all(['', 'bold '].map((S) => document.fonts.load(S + "16px 'Liberation Sans'", 'Aaα')));
    [M] = await Promise.all([DreieckeModul(Hooks), Schriften]);
    Leinwaende[0] = Loesung;
    Leinwaende[1] = Figur;
    Seite = new M.Seite();
    Rechner = new M.Rechner();
    $('version').textContent = 'Dreiecke lösen, Version ' + M.version();
    AufgabenseiteEinrichten();
    RechnerseiteEinrichten();
    BlattseiteEinrichten();
    BildGroessen();
    Zeichnen();
    performance.mark('erste-figur');
    window.Dreiecke = { M, Seite: () => Seite, Zustand: () => Zustand, Ausfuellen, MacheBlaetter, DruckeLoesung, Reiter,
                        Skizze: (W) => ({ Ecken: SkizzenEcken(W), ...SkizzenPlan($('skizze').getContext('2d'), SkizzenEcken(W)) }) };
}

// Kept for working offline once the first figure stands, so that filling
// the cache does not hold the start up.
function OfflineBereit() {
    if (!('serviceWorker' in navigator) || location.protocol === 'file:') return;
    navigator.serviceWorker.register('sw.js').then(() => navigator.serviceWorker.ready).then(() => {
        $('offline').textContent = '· auch ohne Netz bereit';
    }).catch(() => {});
}

Starten().then(OfflineBereit, (F) => {
    document.body.dataset.fehler = String(F);
    $('hinweis').textContent = 'Die Seite konnte nicht starten: ' + F;
});
