// The web page's budgets, measured in one run in headless Chromium (called by
// bench.sh through scripts/web.sh messen): what the page loads, compressed;
// navigation to the first figure against loading and instantiating the same
// module in an empty page; a click on a menu item to the line drawn, median
// over all twenty exercises. Prints rows of the benchmark table.
'use strict';
const fs = require('fs');
const path = require('path');
const zlib = require('zlib');
const H = require('./hilfen.js');

const Median = (L) => { const S = [...L].sort((A, B) => A - B); return S[Math.floor(S.length / 2)]; };
const Zeile = (Was, Wert, Ziel = '', Verh = '', Erfuellt = '') =>
    console.log(`| ${Was.padEnd(50)} | ${Wert.padEnd(10)} | ${Ziel.padEnd(9)} | ${Verh.padEnd(5)} | ${Erfuellt.padEnd(3)} |`);

(async () => {
    // What the service worker keeps is everything the page loads.
    const Sw = fs.readFileSync(path.join(H.SEITE, 'sw.js'), 'utf8');
    const Dateien = JSON.parse(Sw.match(/DATEIEN = (\[[^\]]*\])/)[1].replace(/'/g, '"').replace(/,\s*\]/, ']'))
        .filter((D) => D !== './');
    let Roh = 0, Gepackt = 0;
    for (const D of [...Dateien, 'sw.js']) {
        const Inhalt = fs.readFileSync(path.join(H.SEITE, D));
        Roh += Inhalt.length;
        Gepackt += zlib.gzipSync(Inhalt, { level: 9 }).length;
    }
    const Wasm = fs.readFileSync(path.join(H.SEITE, 'dreiecke.wasm'));

    // An empty page that loads and instantiates the same module, beside the page.
    const Leer = path.join(H.SEITE, '..', 'messung');
    fs.rmSync(Leer, { recursive: true, force: true });
    fs.mkdirSync(Leer, { recursive: true });
    for (const D of ['dreiecke.js', 'dreiecke.wasm']) fs.copyFileSync(path.join(H.SEITE, D), path.join(Leer, D));
    fs.writeFileSync(path.join(Leer, 'index.html'), '<!DOCTYPE html><meta charset="utf-8"><script src="dreiecke.js"></script>' +
        '<script>DreieckeModul({ Kontext() {}, Groesse() {} }).then(() => performance.mark("modul"));</script>');

    const Browser = await H.Browser();
    const Seite = await H.Server();
    const { Starte } = require('../server.js');
    const LeerServer = await Starte(Leer, 0);
    const LeerAdresse = 'http://localhost:' + LeerServer.address().port + '/';
    const Tab = await Browser.newPage();
    await Tab.setViewport({ width: 1366, height: 768 });
    // Without the service worker, so that every run loads from the server.
    await Tab.setBypassServiceWorker(true);
    const Start = [], Modul = [];
    for (let I = 0; I < 7; I++) {
        await Tab.setCacheEnabled(false);
        await Tab.goto(LeerAdresse, { waitUntil: 'load' });
        await Tab.waitForFunction(() => performance.getEntriesByName('modul').length > 0);
        Modul.push(await Tab.evaluate(() => performance.getEntriesByName('modul')[0].startTime));
        await Tab.goto(Seite.Adresse, { waitUntil: 'load' });
        await Tab.waitForFunction(() => performance.getEntriesByName('erste-figur').length > 0, { timeout: 30000 });
        Start.push(await Tab.evaluate(() => performance.getEntriesByName('erste-figur')[0].startTime));
    }
    // A click on a menu item to its line drawn: the first step of every exercise.
    const Klicks = await Tab.evaluate(async () => {
        const Zeiten = [];
        const Typ = document.getElementById('typ');
        for (let T = 0; T < Typ.options.length; T++)
            for (let Nr = 1; Nr <= Dreiecke.M.beispielzahl(T); Nr++) {
                Typ.value = String(T);
                Typ.dispatchEvent(new Event('change'));
                document.getElementById('beispiel').value = String(Nr);
                document.getElementById('zeichnen').click();
                const S = Dreiecke.Seite().naechsterSchritt();
                const Name = S.get(0), Text = S.get(1);
                S.delete();
                const G = Dreiecke.Zustand().groessen.find((Q) => Q.name === Name);
                const R = document.getElementById('figur').getBoundingClientRect();
                document.getElementById('figur').dispatchEvent(new MouseEvent('click', {
                    bubbles: true, clientX: R.left + 1 + (G.rect[0] + G.rect[2]) / 2, clientY: R.top + 1 + (G.rect[1] + G.rect[3]) / 2 }));
                const Knopf = [...document.querySelectorAll('#menue button')].find((B) => B.textContent === Text);
                await new Promise((F) => requestAnimationFrame(F));
                const T0 = performance.now();
                Knopf.click();
                Zeiten.push(performance.now() - T0);
            }
        return Zeiten;
    });
    await Browser.close();
    Seite.Server.close();
    LeerServer.close();
    fs.rmSync(Leer, { recursive: true, force: true });

    const S = Median(Start), Mo = Median(Modul), K = Median(Klicks);
    const Kb = (B) => (B / 1024).toFixed(0) + ' KB';
    Zeile('Web page, all it loads (gzip -9)', Kb(Gepackt), '<= 2 MB', '', Gepackt <= 2 * 1024 * 1024 ? 'yes' : 'NO');
    Zeile('Web page, all it loads (uncompressed)', Kb(Roh));
    Zeile('dreiecke.wasm (uncompressed / gzip -9)', Kb(Wasm.length) + ' / ' + Kb(zlib.gzipSync(Wasm, { level: 9 }).length));
    Zeile('Navigation to first figure drawn', S.toFixed(1) + ' ms');
    Zeile('Load and instantiate the module, empty page', Mo.toFixed(1) + ' ms');
    Zeile('First figure / module alone', '', '<= 2x', (S / Mo).toFixed(2) + 'x', S / Mo <= 2 ? 'yes' : 'NO');
    Zeile(`Menu click to line drawn, median of ${Klicks.length}`, K.toFixed(2) + ' ms', '< 16 ms', '', K < 16 ? 'yes' : 'NO');
})().catch((F) => { console.error(F); process.exit(1); });
