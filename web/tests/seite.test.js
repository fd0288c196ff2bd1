// The web page in Debian's headless Chromium, compared with the desktop's
// own texts (build/web-referenz.json, written by the desktop build's
// WebReferenz): every exercise solved through clicks on labels and menus,
// new numbers from seeds, the calculator's grids, the page at three sizes,
// printing, worksheets and working without a network.
'use strict';
const { describe, it, before, after } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('fs');
const path = require('path');
const { execFileSync } = require('child_process');
const H = require('./hilfen.js');

const BILDER = path.resolve(H.SEITE, '../bilder');
let Browser, Server, Adresse, Ref;

before(async () => {
    Ref = H.Referenz();
    Browser = await H.Browser();
    ({ Server, Adresse } = await H.Server());
    fs.mkdirSync(BILDER, { recursive: true });
});

after(async () => {
    if (Browser) await Browser.close();
    if (Server) Server.close();
});

// --- helpers driving the page as a pupil does ---------------------------------

const Zeilen = (Tab) => Tab.evaluate(() => Dreiecke.Zustand().zeilen);
// The lines as one text: a long line may break a word earlier or later in the
// browser's font metrics than on the desktop; the text and its order are the same.
const Fliesstext = (Z) => Z.join(' ').replace(/\s+/g, ' ');

async function WaehleAufgabe(Tab, Typ, Nr) {
    await Tab.select('#typ', String(Typ));
    await Tab.select('#beispiel', String(Nr));
    await Tab.click('#zeichnen');
}

// A click (or a tap) on the middle of the quantity's label on the figure; the menu's texts.
async function KlickeMarke(Tab, Name, Tippen = false) {
    const Punkt = await Tab.evaluate((N) => {
        const G = Dreiecke.Zustand().groessen.find((Q) => Q.name === N && !Q.bekannt);
        if (!G) return null;
        const R = document.getElementById('figur').getBoundingClientRect();
        const V = window.devicePixelRatio;
        return { x: R.left + 1 + (G.rect[0] + G.rect[2]) / 2 / V, y: R.top + 1 + (G.rect[1] + G.rect[3]) / 2 / V };
    }, Name);
    assert.ok(Punkt, 'keine rote Beschriftung ' + Name);
    if (Tippen) await Tab.touchscreen.tap(Punkt.x, Punkt.y);
    else await Tab.mouse.click(Punkt.x, Punkt.y);
    return Tab.evaluate(() => {
        const M = document.getElementById('menue');
        return M.hidden ? [] : [...M.querySelectorAll('button')].map((B) => B.textContent);
    });
}

async function WaehleMenuepunkt(Tab, I) {
    const Punkte = await Tab.$$('#menue button');
    await Punkte[I].click();
}

// --- the exercises ------------------------------------------------------------

describe('Aufgaben wie am Desktop', () => {
    let Tab;
    before(async () => { Tab = await H.Oeffne(Browser, Adresse); });
    after(async () => { await Tab.close(); });

    it('jede der zwanzig Aufgaben, durch Klicks auf Beschriftungen und Menüs gelöst, zeigt die Zeilen des Desktops', async () => {
        assert.equal(Ref.aufgaben.length, 20);
        for (const A of Ref.aufgaben) {
            const Wo = `Typ ${A.typ + 1} Beispiel ${A.nr}`;
            await WaehleAufgabe(Tab, A.typ, A.nr);
            assert.equal(Fliesstext(await Zeilen(Tab)), Fliesstext(A.start), Wo + ': Start');
            // Every offer of the start, each taken back with "Rückgängig".
            for (const O of A.angebote) {
                assert.deepEqual(await KlickeMarke(Tab, O.groesse), O.menue, `${Wo}: Menü von ${O.groesse}`);
                await WaehleMenuepunkt(Tab, O.wahl);
                assert.equal(Fliesstext(await Zeilen(Tab)), Fliesstext(O.zeilen), `${Wo}: ${O.menue[O.wahl]}`);
                if (O.ergebnis === 'angewandt') await Tab.click('#rueckgaengig');
                assert.equal(Fliesstext(await Zeilen(Tab)), Fliesstext(A.start), `${Wo}: nach Rückgängig`);
            }
            // The model solution's steps, chosen from the menus.
            for (const S of A.schritte) {
                assert.deepEqual(await KlickeMarke(Tab, S.groesse), S.menue, `${Wo}: Menü von ${S.groesse}`);
                await WaehleMenuepunkt(Tab, S.wahl);
                assert.equal(Fliesstext(await Zeilen(Tab)), Fliesstext(S.zeilen), `${Wo}: ${S.menue[S.wahl]}`);
            }
            assert.equal(await Tab.evaluate(() => Dreiecke.Zustand().geloest), A.geloest, Wo + ': gelöst');
        }
        assert.deepEqual(Tab.Fehler, []);
    });

    it('„Neue Zahlen“ gibt für die Nummern 1 bis 100 jedes Typs dieselben Werte wie der Desktop', async () => {
        // In the page, through its own fields and button, to keep the 500 draws quick.
        const Gesehen = await Tab.evaluate((Faelle) => Faelle.map((F) => {
            const Typ = document.getElementById('typ');
            Typ.value = String(F.typ);
            document.getElementById('zahlen-nr').value = String(F.zufall);
            document.getElementById('neue-zahlen').click();
            return Dreiecke.Zustand().zeilen;
        }), Ref.neueZahlen.map((F) => ({ typ: F.typ, zufall: F.zufall })));
        assert.equal(Gesehen.length, 500);
        Ref.neueZahlen.forEach((F, I) => assert.deepEqual(Gesehen[I], F.zeilen, `Typ ${F.typ + 1} Nr. ${F.zufall}`));
        await Tab.evaluate(() => { document.getElementById('zahlen-nr').value = ''; });
    });

    it('Tipp, Musterlösung und Rückgängig wie am Desktop', async () => {
        const A = Ref.aufgaben.find((X) => X.typ === 3 && X.nr === 1);
        await WaehleAufgabe(Tab, A.typ, A.nr);
        await Tab.click('#tipp');
        const Erster = A.schritte[0];
        const Lesbar = await Tab.evaluate((N) => Dreiecke.Zustand().groessen.find((G) => G.name === N).lesbar, Erster.groesse);
        assert.equal(await Tab.$eval('#hinweis', (E) => E.textContent), `Tipp: ${Lesbar} lässt sich jetzt berechnen.`);
        // The hint frames the label until its quantity is known.
        assert.equal(await Tab.$eval('#hinweisrahmen', (E) => E.hidden), false);
        await Tab.keyboard.press('F1');
        assert.match(await Tab.$eval('#hinweis', (E) => E.textContent), new RegExp(`^Tipp: ${Lesbar} mit .+ aus .+\\.$`));
        // Pressed twice: the rest at once.
        await Tab.click('#muster');
        assert.equal(await Tab.$eval('#hinweisrahmen', (E) => E.hidden), true);
        await Tab.click('#muster');
        const Alle = A.schritte[A.schritte.length - 1].zeilen;
        assert.equal(Fliesstext(await Zeilen(Tab)), Fliesstext(Alle));
        await Tab.keyboard.down('Control');
        await Tab.keyboard.press('z');
        await Tab.keyboard.up('Control');
        assert.equal(Fliesstext(await Zeilen(Tab)), Fliesstext(A.schritte[A.schritte.length - 2].zeilen));
    });

    it('mit der Tastatur: Tab erreicht die roten Beschriftungen, Eingabe öffnet das Menü und wählt', async () => {
        const A = Ref.aufgaben[0];
        await WaehleAufgabe(Tab, A.typ, A.nr);
        await Tab.focus('#ansatz');
        await Tab.keyboard.press('Tab');
        assert.equal(await Tab.$eval('#fokusrahmen', (E) => E.hidden), false);
        await Tab.keyboard.press('Enter');
        assert.deepEqual(await Tab.$$eval('#menue button', (B) => B.map((X) => X.textContent)), A.schritte[0].menue);
        await Tab.keyboard.press('Enter');
        assert.equal(Fliesstext(await Zeilen(Tab)), Fliesstext(A.schritte[0].zeilen));
        // Tab past the last red label goes on to the next button.
        await Tab.click('#rueckgaengig');
        await Tab.focus('#ansatz');
        await Tab.keyboard.press('Tab');
        await Tab.keyboard.press('Tab');
        assert.equal(await Tab.evaluate(() => document.activeElement.id), 'rueckgaengig');
    });

    it('„Ergebnis selbst ausrechnen“: falsch, richtig gerundet, richtig, mit Wertung', async () => {
        // A first step whose value rounded to one decimal is more than one
        // unit of the second away from it (its last digit not 0, 1, 5 or 9).
        const ZeileVon = (A) => {
            const Name = A.schritte[0].groesse;
            return A.schritte[0].zeilen.find((Z) => Z.startsWith(Name + ' =') || Z.includes('⇒ ' + Name + ' ='));
        };
        const A = Ref.aufgaben.find((A) => /≈ [0-9]+,[0-9][2-46-8] /.test(ZeileVon(A) || ''));
        assert.ok(A);
        const Zeile = ZeileVon(A);
        const Wert = Zeile.match(/≈ ([0-9]+,[0-9]{2})/)[1];
        const Zahl = Number(Wert.replace(',', '.'));
        await WaehleAufgabe(Tab, A.typ, A.nr);
        await Tab.click('#selbst');
        await KlickeMarke(Tab, A.schritte[0].groesse);
        await WaehleMenuepunkt(Tab, A.schritte[0].wahl);
        assert.equal(await Tab.$eval('#antwort', (E) => E.hidden), false);
        assert.equal(await Tab.evaluate(() => document.activeElement.id), 'antwortfeld');
        await Tab.type('#antwortfeld', '1,5');
        await Tab.keyboard.press('Enter');
        assert.equal(await Tab.$eval('#antwortmeldung', (E) => E.textContent), 'Noch nicht richtig. Zweiter Versuch:');
        await Tab.type('#antwortfeld', (Math.round(Zahl * 10) / 10).toFixed(1).replace('.', ','));
        await Tab.keyboard.press('Enter');
        assert.equal(await Tab.$eval('#antwortmeldung', (E) => E.textContent),
            'Richtig gerundet; bitte auf zwei Stellen nach dem Komma.');
        await Tab.type('#antwortfeld', Wert.replace(',', '.') + ' cm');
        await Tab.keyboard.press('Enter');
        assert.equal(await Tab.$eval('#hinweis', (E) => E.textContent), 'Richtig!');
        const Jetzt = await Zeilen(Tab);
        assert.ok(Fliesstext(Jetzt).includes(Fliesstext([Zeile])), Jetzt.join('\n'));
        assert.ok(Jetzt.some((Z) => Z.startsWith('Wertung: ')), Jetzt.join('\n'));
        await Tab.click('#selbst');
    });
});

// --- the calculator ----------------------------------------------------------------

describe('Rechner wie am Desktop', () => {
    let Tab;
    before(async () => {
        Tab = await H.Oeffne(Browser, Adresse);
        await Tab.click('#reiter-rechner');
    });
    after(async () => { await Tab.close(); });

    it('jedes Gitter der Tabelle gibt die Werte, Meldungen und markierten Zellen des Desktops', async () => {
        for (const G of Ref.rechner) {
            const Wo = G.zellen.join(' | ') + (G.einheit === 0 ? ' gon' : ' Grad');
            await Tab.click('#loeschen');
            await Tab.click(`input[name=einheit][value="${G.einheit}"]`);
            const Felder = await Tab.$$('#gitter input');
            for (let I = 0; I < 6; I++) if (G.zellen[I]) await Felder[I].type(G.zellen[I]);
            await Tab.click('#ausfuellen');
            const Seite = await Tab.evaluate(() => ({
                zellen: [...document.querySelectorAll('#gitter input')].map((E) => E.value),
                markiert: [...document.querySelectorAll('#gitter input')].map((E) => E.classList.contains('fehler')),
                fehler: document.getElementById('rechnerfehler').textContent,
                hinweis: document.getElementById('rechnerhinweis').textContent,
                zweite: !document.getElementById('loesungswahl').hidden,
                kenn: [...document.querySelectorAll('#kenngroessen tr')].map((Z) => Z.lastElementChild.textContent),
            }));
            const E = G.ergebnis;
            if (E.fehler !== undefined) {
                assert.equal(Seite.fehler, E.fehler, Wo);
                assert.deepEqual(Seite.zellen, G.zellen, Wo + ': das Gitter bleibt');
                const Soll = [false, false, false, false, false, false];
                for (const [Z, S] of E.zellen) Soll[Z * 3 + S] = true;
                assert.deepEqual(Seite.markiert, Soll, Wo + ': markierte Zellen');
                continue;
            }
            assert.equal(Seite.fehler, '', Wo);
            assert.deepEqual(Seite.zellen, E.erste.zellen, Wo);
            assert.deepEqual(Seite.kenn, [...E.erste.kenngroessen.map((K) => K[2]), E.erste.art], Wo);
            assert.equal(Seite.zweite, E.loesungen === 2, Wo);
            assert.equal(Seite.hinweis, E.hinweis, Wo);
            if (E.loesungen === 2) {
                await Tab.click('input[name=loesung][value="1"]');
                const Zweite = await Tab.$$eval('#gitter input', (F) => F.map((X) => X.value));
                assert.deepEqual(Zweite, G.zweite.zellen, Wo + ': 2. Lösung');
                await Tab.click('input[name=loesung][value="0"]');
            }
        }
        assert.deepEqual(Tab.Fehler, []);
    });

    it('der Wechsel zwischen Grad und gon rechnet die Winkel um und zurück', async () => {
        await Tab.click('#loeschen');
        await Tab.click('input[name=einheit][value="1"]');
        const Felder = await Tab.$$('#gitter input');
        await Felder[0].type('3');
        await Felder[1].type('4');
        await Felder[2].type('5');
        await Tab.keyboard.press('Enter');
        await Tab.click('input[name=einheit][value="0"]');
        const Gon = await Tab.$$eval('#gitter input', (F) => F.map((X) => X.value));
        assert.deepEqual(Gon.slice(3), ['40,9665529', '59,0334471', '100,0000000']);
        await Tab.click('input[name=einheit][value="1"]');
        const Grad = await Tab.$$eval('#gitter input', (F) => F.map((X) => X.value));
        assert.deepEqual(Grad.slice(3), ['36,8698976', '53,1301024', '90,0000000']);
    });
});

describe('Skizze des Rechners', () => {
    it('α, β, γ, a, b, c und A, B, C stehen frei von Seiten, Bögen und einander, auch an spitzen und stumpfen Dreiecken', async () => {
        const Tab = await H.Oeffne(Browser, Adresse);
        // Sides and angles (radians) of a few shapes; null: the sketch before a fill.
        const Grad = Math.PI / 180;
        const Dreiecke = {
            vorher: null,
            gleichseitig: [1, 1, 1, 60 * Grad, 60 * Grad, 60 * Grad],
            'rechtwinklig 3-4-5': [3, 4, 5, 36.87 * Grad, 53.13 * Grad, 90 * Grad],
            'spitz 5°': [0.0872, 1, 1, 5 * Grad, 87.5 * Grad, 87.5 * Grad],
            'stumpf 160°': [1.9696, 1, 1, 160 * Grad, 10 * Grad, 10 * Grad],
            'flach 170° an A': [1, 1.9924, 1, 10 * Grad, 170 * Grad, 0],
        };
        for (const [Name, W] of Object.entries(Dreiecke)) {
            const Fehler = await Tab.evaluate((W) => {
                const P = Dreiecke.Skizze(W);
                const F = [];
                const Treffen = (R, S) => R[0] < S[2] && S[0] < R[2] && R[1] < S[3] && S[1] < R[3];
                P.Marken.forEach((M, I) => {
                    if (M.R[0] < 0 || M.R[1] < 0 || M.R[2] > 350 || M.R[3] > 350) F.push(M.Text + ' außerhalb');
                    P.Marken.slice(I + 1).forEach((N) => { if (Treffen(M.R, N.R)) F.push(M.Text + ' auf ' + N.Text); });
                    // No corner and no point along a side inside a label box.
                    for (let K = 0; K < 3; K++) {
                        const A = P.Ecken[K], B = P.Ecken[(K + 1) % 3];
                        for (let T = 0; T <= 200; T++) {
                            const X = A[0] + (B[0] - A[0]) * T / 200, Y = A[1] + (B[1] - A[1]) * T / 200;
                            if (X > M.R[0] && X < M.R[2] && Y > M.R[1] && Y < M.R[3]) { F.push(M.Text + ' auf einer Seite'); break; }
                        }
                    }
                });
                return F;
            }, W);
            assert.deepEqual(Fehler, [], Name);
        }
        assert.deepEqual(Tab.Fehler, []);
        await Tab.close();
    });
});

// --- sizes ---------------------------------------------------------------------

describe('Größen', () => {
    for (const [B, Hoehe, V] of [[1366, 768, 1], [1024, 768, 1], [360, 740, 2]]) {
        it(`bei ${B}×${Hoehe} ist auf jeder Seite nichts abgeschnitten`, async () => {
            // The phone is touched.
            const Tab = await H.Oeffne(Browser, Adresse, B, Hoehe, V, B < 600);
            // An exercise with a long menu and solution, and a filled calculator.
            const A = Ref.aufgaben.find((X) => X.typ === 4 && X.nr === 2);
            await WaehleAufgabe(Tab, A.typ, A.nr);
            assert.deepEqual(await KlickeMarke(Tab, A.schritte[0].groesse, B < 600), A.schritte[0].menue);
            await Tab.$eval('#menue', (M) => M.scrollIntoView({ block: 'nearest' }));
            for (const [Reiter, Name] of [['aufgaben', 'aufgaben'], ['rechner', 'rechner'], ['blatt', 'blatt']]) {
                if (Reiter === 'rechner') {
                    await Tab.click('#reiter-rechner');
                    const Felder = await Tab.$$('#gitter input');
                    await Felder[0].type('6');
                    await Felder[1].type('8');
                    await Felder[3].type('40');
                    await Tab.click('#ausfuellen');
                } else if (Reiter === 'blatt') {
                    await Tab.click('#reiter-blatt');
                }
                const Abgeschnitten = await Tab.evaluate(() => {
                    const Breite = document.documentElement.clientWidth;
                    const Raus = [];
                    if (document.documentElement.scrollWidth > Breite) Raus.push('Seite ' + document.documentElement.scrollWidth);
                    for (const E of document.querySelectorAll('main *, header *, footer *')) {
                        if (E.closest('[hidden]') || E.getClientRects().length === 0) continue;
                        const R = E.getBoundingClientRect();
                        if (R.left < -0.5 || R.right > Breite + 0.5) Raus.push((E.id || E.tagName) + ' ' + R.left + '..' + R.right);
                        // Text that does not fit its own box.
                        if ((E.tagName === 'BUTTON' || E.tagName === 'LABEL') && E.scrollWidth > E.clientWidth + 1)
                            Raus.push('Text von ' + (E.id || E.textContent.trim()));
                    }
                    // The open menu is wholly visible: each item is what lies at its middle.
                    for (const B of document.querySelectorAll('#menue:not([hidden]) button')) {
                        const R = B.getBoundingClientRect();
                        const X = R.left + R.width / 2, Y = R.top + R.height / 2;
                        if (document.elementFromPoint(X, Y) !== B) Raus.push('Menüpunkt ' + B.textContent);
                    }
                    return Raus;
                });
                await Tab.screenshot({ path: path.join(BILDER, `${Name}-${B}x${Hoehe}.png`), fullPage: true });
                assert.deepEqual(Abgeschnitten, [], `${Name} bei ${B}×${Hoehe}`);
            }
            assert.deepEqual(Tab.Fehler, []);
            await Tab.close();
        });
    }
});

describe('Telefon', () => {
    it('die Figur kommt vor den Einstellungen, ein Menü unten an der Figur lässt den Maßstab frei', async () => {
        const Tab = await H.Oeffne(Browser, Adresse, 360, 740, 2, true);
        await WaehleAufgabe(Tab, 4, 1);
        const Oben = await Tab.evaluate(() => ({
            offen: document.getElementById('einstellungen').open,
            figurUnten: document.getElementById('figur').getBoundingClientRect().bottom,
            hoehe: window.innerHeight,
        }));
        assert.equal(Oben.offen, false);
        assert.ok(Oben.figurUnten < Oben.hoehe, `Figur endet bei ${Oben.figurUnten} von ${Oben.hoehe}`);
        // The settings open with one tap on their line.
        await Tab.tap('#einstellungen > summary');
        assert.equal(await Tab.$eval('#selbst', (E) => E.getClientRects().length > 0), true);
        await Tab.tap('#einstellungen > summary');
        // The lowest label in the figure that offers a menu, which would run over the scale under it.
        const VonUnten = await Tab.evaluate(() => Dreiecke.Zustand().groessen.filter((Q) => !Q.bekannt)
            .sort((A, B) => B.rect[3] - A.rect[3]).map((Q) => Q.name));
        let Menue = [];
        for (const Name of VonUnten.slice(0, 4)) {
            Menue = await KlickeMarke(Tab, Name, true);
            if (Menue.length > 0) break;
        }
        assert.notDeepEqual(Menue, []);
        const Ueberdeckt = await Tab.evaluate(() => {
            const M = document.getElementById('menue').getBoundingClientRect();
            const S = document.getElementById('bildmassstab').getBoundingClientRect();
            return S.height > 0 && M.bottom > S.top && M.top < S.bottom;
        });
        assert.equal(Ueberdeckt, false);
        assert.deepEqual(Tab.Fehler, []);
        await Tab.close();
    });
});

// --- printing and worksheets -------------------------------------------------------

function Seitenzahl(Pdf) {
    const Datei = path.join(BILDER, 'probe.pdf');
    fs.writeFileSync(Datei, Pdf);
    try {
        const Info = execFileSync('pdfinfo', [Datei], { encoding: 'utf8' });
        return { Seiten: Number(Info.match(/Pages:\s+(\d+)/)[1]), Format: Info.match(/Page size:\s+([^\n]+)/)[1] };
    } catch {
        return null;
    }
}

describe('Drucken', () => {
    let Tab;
    before(async () => {
        Tab = await H.Oeffne(Browser, Adresse);
        // The print dialog is the browser's; here the page is printed to PDF instead.
        await Tab.evaluate(() => { window.print = () => { window.gedruckt = (window.gedruckt || 0) + 1; }; });
    });
    after(async () => { await Tab.close(); });

    it('„Lösung drucken“ gibt A4 mit 15 mm Rand und die Figur in wahrer Größe', async () => {
        const A = Ref.aufgaben[0];
        await WaehleAufgabe(Tab, A.typ, A.nr);
        await Tab.click('#muster');
        await Tab.click('#muster');
        await Tab.click('#drucken');
        await Tab.waitForFunction(() => window.gedruckt === 1);
        const Bild = await Tab.evaluate(() => {
            const B = document.querySelector('#druck img');
            return { n: document.querySelectorAll('#druck img').length, w: B.naturalWidth, h: B.naturalHeight };
        });
        // 180 x 267 mm at 200 dpi: the model drew the figure in true centimetres on it.
        assert.deepEqual(Bild, { n: 1, w: 1417, h: 2102 });
        await Tab.emulateMediaType('print');
        const Mm = await Tab.$eval('#druck img', (B) => {
            const R = B.getBoundingClientRect();
            return [R.width * 25.4 / 96, R.height * 25.4 / 96].map(Math.round);
        });
        assert.deepEqual(Mm, [180, 267]);
        await Tab.emulateMediaType(null);
        const Pdf = await Tab.pdf({ preferCSSPageSize: true, printBackground: true });
        fs.writeFileSync(path.join(BILDER, 'loesung.pdf'), Pdf);
        const Info = Seitenzahl(Pdf);
        if (Info) {
            assert.equal(Info.Seiten, 1);
            assert.match(Info.Format, /^59[45](\.\d+)? x 841(\.\d+)? pts \(A4\)/);
        }
    });

    it('ein Satz Arbeitsblätter mit Lösungen wird in der Seite gemacht und gedruckt', async () => {
        await Tab.click('#reiter-blatt');
        await Tab.evaluate(() => {
            for (const K of document.querySelectorAll('#blatttypen input')) K.checked = ['1', '3', '5'].includes(K.value);
            document.getElementById('blattanzahl').value = '4';
            document.getElementById('blattzufall').value = '4711';
        });
        await Tab.click('#blattmachen');
        assert.match(await Tab.$eval('#blatthinweis', (E) => E.textContent), /^4 Blätter und 4 Lösungsblätter erstellt/);
        await Tab.click('#blattdrucken');
        await Tab.waitForFunction(() => window.gedruckt === 2);
        const Pdf = await Tab.pdf({ preferCSSPageSize: true });
        fs.writeFileSync(path.join(BILDER, 'blaetter.pdf'), Pdf);
        const Info = Seitenzahl(Pdf);
        if (Info) assert.ok(Info.Seiten >= 8, 'Seiten: ' + Info.Seiten);
        // Without a type there is nothing to make, and the page says so.
        await Tab.evaluate(() => { for (const K of document.querySelectorAll('#blatttypen input')) K.checked = false; });
        await Tab.click('#blattmachen');
        assert.equal(await Tab.$eval('#blatthinweis', (E) => E.textContent), 'Es ist kein Aufgabentyp gewählt.');
        assert.deepEqual(Tab.Fehler, []);
    });
});

// --- offline -----------------------------------------------------------------------

describe('Ohne Netz', () => {
    it('nach dem ersten Besuch lädt und rechnet die Seite ohne Netz', async () => {
        const Kontext = await Browser.createBrowserContext();
        const Tab = await Kontext.newPage();
        await Tab.goto(Adresse, { waitUntil: 'load' });
        await Tab.waitForFunction(() => document.getElementById('offline').textContent !== '', { timeout: 30000 });
        await Tab.setOfflineMode(true);
        await Tab.reload({ waitUntil: 'load' });
        await Tab.waitForFunction(() => document.body.dataset.bereit === '1', { timeout: 30000 });
        const Version = await Tab.$eval('#version', (E) => E.textContent);
        assert.match(Version, /^Dreiecke lösen, Version \d+\.\d+/);
        const A = Ref.aufgaben[5];
        await WaehleAufgabe(Tab, A.typ, A.nr);
        assert.equal(Fliesstext(await Zeilen(Tab)), Fliesstext(A.start));
        // The fonts came from the cache too: the page's own face is in use.
        assert.ok(await Tab.evaluate(() => document.fonts.check("16px 'Liberation Sans'")));
        await Kontext.close();
    });
});
