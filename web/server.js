#!/usr/bin/env node
// Serves the built page folder on localhost only, for ./run.sh --web and the
// browser tests: node web/server.js FOLDER [PORT]. Only files below FOLDER
// are served; anything else is 404.
'use strict';
const http = require('http');
const fs = require('fs');
const path = require('path');

const ARTEN = {
    '.html': 'text/html; charset=utf-8', '.js': 'text/javascript; charset=utf-8', '.css': 'text/css; charset=utf-8',
    '.wasm': 'application/wasm', '.webmanifest': 'application/manifest+json', '.svg': 'image/svg+xml',
    '.ttf': 'font/ttf', '.json': 'application/json', '.png': 'image/png',
};

function Starte(Ordner, Port = 0) {
    const Wurzel = fs.realpathSync(Ordner);
    const Server = http.createServer((Anfrage, Antwort) => {
        const Nicht = () => { Antwort.writeHead(404, { 'Content-Type': 'text/plain' }); Antwort.end('Nicht gefunden'); };
        if (Anfrage.method !== 'GET' && Anfrage.method !== 'HEAD') {
            Antwort.writeHead(405);
            Antwort.end();
            return;
        }
        let Teil;
        try {
            Teil = decodeURIComponent(new URL(Anfrage.url, 'http://localhost').pathname);
        } catch {
            Nicht();
            return;
        }
        if (Teil.includes('\0')) {
            Nicht();
            return;
        }
        if (Teil.endsWith('/')) Teil += 'index.html';
        const Datei = path.resolve(Wurzel, '.' + path.posix.normalize(Teil));
        fs.realpath(Datei, (Fehler, Echt) => {
            // Below the folder, also after following links, and a plain file.
            if (Fehler || (Echt !== Wurzel && !Echt.startsWith(Wurzel + path.sep))) {
                Nicht();
                return;
            }
            fs.stat(Echt, (F2, Info) => {
                if (F2 || !Info.isFile()) {
                    Nicht();
                    return;
                }
                Antwort.writeHead(200, {
                    'Content-Type': ARTEN[path.extname(Echt)] || 'application/octet-stream',
                    'Content-Length': Info.size,
                    'Cache-Control': 'no-cache',
                });
                if (Anfrage.method === 'HEAD') Antwort.end();
                else fs.createReadStream(Echt).pipe(Antwort);
            });
        });
    });
    return new Promise((Fertig, Fehler) => {
        Server.once('error', Fehler);
        Server.listen(Port, '127.0.0.1', () => Fertig(Server));
    });
}

module.exports = { Starte };

if (require.main === module) {
    const Ordner = process.argv[2];
    if (!Ordner || !fs.existsSync(Ordner)) {
        console.error('Aufruf: node web/server.js ORDNER [PORT]');
        process.exit(2);
    }
    const Port = Number(process.argv[3] || 8080);
    // A port in use: any free one.
    Starte(Ordner, Port).catch((F) => {
        if (F.code !== 'EADDRINUSE') throw F;
        return Starte(Ordner, 0);
    }).then((S) => {
        console.log('Die Seite läuft auf http://localhost:' + S.address().port + '/ (Strg+C beendet)');
    });
}
