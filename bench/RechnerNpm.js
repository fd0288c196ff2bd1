// The yardstick for the calculator: an independent triangle solver from npm
// (trigonometry-calculator) on the benchmark's grids, all in degrees.
// Arguments: the package's folder, the grid file (a, b, c, alpha, beta, gamma
// per line, 0 for an empty cell), the number of runs. Prints the median
// solves per second.
'use strict';
const fs = require('fs');
const { trigCalculator } = require(process.argv[2]);

const Gitter = fs.readFileSync(process.argv[3], 'utf8').trim().split('\n').map((Zeile) => Zeile.split(' ').map(Number));
const Laeufe = Number(process.argv[4] || 5);

function Loese() {
  let Geloest = 0;
  for (const W of Gitter) {
    // A fresh record each time, as the calculator starts from a fresh grid.
    const sides = {};
    const angles = {};
    for (let K = 0; K < 3; ++K) {
      if (W[K]) sides[K] = W[K];
      if (W[3 + K]) angles[K] = W[3 + K];
    }
    const L = trigCalculator({ angles, sides });
    if (!L.error) ++Geloest;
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
console.log(Raten[Math.floor(Raten.length / 2)].toFixed(0));
