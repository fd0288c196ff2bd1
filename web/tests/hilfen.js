// Shared set-up of the browser tests: the built page served on localhost and
// Debian's Chromium, headless, driven by puppeteer-core.
'use strict';
const path = require('path');
const fs = require('fs');
const puppeteer = require('puppeteer-core');
const { Starte } = require('../server.js');

const SEITE = process.env.DREIECKE_SEITE || path.resolve(__dirname, '../../build-web/seite');
const CHROMIUM = process.env.CHROMIUM || '/usr/bin/chromium';
const REFERENZ = process.env.DREIECKE_REFERENZ || path.resolve(__dirname, '../../build/web-referenz.json');

async function Browser() {
    return puppeteer.launch({
        executablePath: CHROMIUM,
        headless: true,
        // Root in CI: Chromium's sandbox needs user namespaces it may not have.
        args: ['--no-sandbox', '--disable-gpu', '--disable-dev-shm-usage', '--font-render-hinting=none'],
    });
}

async function Server() {
    const S = await Starte(SEITE, 0);
    return { Server: S, Adresse: 'http://localhost:' + S.address().port + '/' };
}

// A new tab at the page, with size and ratio, once the first exercise is drawn.
async function Oeffne(Browser, Adresse, Breite = 1366, Hoehe = 768, Verhaeltnis = 1, Beruehrung = false) {
    const Tab = await Browser.newPage();
    const Fehler = [];
    Tab.on('pageerror', (F) => Fehler.push(String(F)));
    Tab.on('dialog', (D) => { Fehler.push('Meldung: ' + D.message()); D.dismiss(); });
    await Tab.setViewport({ width: Breite, height: Hoehe, deviceScaleFactor: Verhaeltnis, hasTouch: Beruehrung,
                            isMobile: Beruehrung });
    await Tab.goto(Adresse, { waitUntil: 'load' });
    await Tab.waitForFunction(() => document.body.dataset.bereit === '1' || document.body.dataset.fehler, { timeout: 30000 });
    Tab.Fehler = Fehler;
    return Tab;
}

function Referenz() {
    return JSON.parse(fs.readFileSync(REFERENZ, 'utf8'));
}

module.exports = { Browser, Server, Oeffne, Referenz, SEITE };
