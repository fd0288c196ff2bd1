// The yardstick for the calculator: an independent triangle solver from npm
// (trigonometry-calculator) doing what one press of the calculator does, on
// the benchmark's grids, all in degrees. Arguments: the package's folder, the
// grid file (six cell texts a, b, c, alpha, beta, gamma per line, tab-separated,
// the comma as separator, empty for an empty cell), the number of runs.
// Prints the median grids per second.
'use strict';
const fs = require('fs');
const { trigCalculator } = require(process.argv[2]);

const Gitter = fs.readFileSync(process.argv[3], 'utf8').replace(/\n$/, '').split('\n').map((Zeile) => Zeile.split('\t'));
const Laeufe = Number(process.argv[4] || 5);

// A cell text as a number: the comma as separator, an empty cell as none.
function Zahl(Text) {
  const T = Text.trim();
  return T === '' ? 0 : Number(T.replace(',', '.'));
}

// Seven decimals and the comma, as the grid writes them.
function Text(X) {
  return X.toFixed(7).replace('.', ',');
}

let Laenge = 0;
function Loese() {
  let Geloest = 0;
  for (const Zellen of Gitter) {
    // A fresh record each time, as the calculator starts from a fresh grid.
    const sides = {};
    const angles = {};
    for (let K = 0; K < 3; ++K) {
      const S = Zahl(Zellen[K]);
      const W = Zahl(Zellen[3 + K]);
      if (S) sides[K] = S;
      if (W) angles[K] = W;
    }
    const L = trigCalculator({ angles, sides });
    if (L.error) continue;
    ++Geloest;
    const a = L.sides[0], b = L.sides[1], c = L.sides[2];
    const Zeilen = [a, b, c, L.angles[0], L.angles[1], L.angles[2]].map(Text);
    // The values below the grid: perimeter, area, altitudes, radii.
    const u = a + b + c, s = u / 2;
    const A = Math.sqrt(s * (s - a) * (s - b) * (s - c));
    for (const X of [u, A, 2 * A / a, 2 * A / b, 2 * A / c, A / s, a * b * c / (4 * A)]) Zeilen.push(Text(X));
    Laenge += Zeilen.join('').length;
  }
  return Geloest;
}

Loese(); // warm-up: the JIT compiles before the runs count
const Raten = [];
for (let I = 0; I < Laeufe; ++I) {
  const Start = process.hrtime.bigint();
  Loese();
  const Sekunden = Number(process.hrtime.bigint() - Start) / 1e9;
  Raten.push(Gitter.length / Sekunden);
}
Raten.sort((A, B) => A - B);
if (Laenge === 0) console.error('nothing written');
console.log(Raten[Math.floor(Raten.length / 2)].toFixed(0));
