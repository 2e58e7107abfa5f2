// The program's delta T (core/sky_frame.cpp, sky::DeltaTSeconds) for the generators that run
// on astronomy-engine: the yearly values of core/delta_t_table.cpp interpolated by cubics and
// joined to the polynomials of Espenak and Meeus, with the same operations in the same order,
// so that the instants found are those of the program to the last bit.
//
//   const deltaT = require('./delta_t.js');
//   Astronomy.SetDeltaTFunction((ut) => deltaT.seconds(ut + 2451545.0));
'use strict';
const fs = require('fs');
const path = require('path');

const source = fs.readFileSync(path.join(__dirname, '../../core/delta_t_table.cpp'), 'utf8');
const header = fs.readFileSync(path.join(__dirname, '../../core/delta_t_table.h'), 'utf8');
const open = source.indexOf('= {') + 3;
const body = source.slice(open, source.indexOf('};', open));
const TABLE = body.split('\n').map((l) => l.replace(/\/\/.*$/, ''))
  .flatMap((l) => l.split(',')).map((v) => v.trim()).filter((v) => v !== '').map(Number);
const FIRST = Number(/DeltaTTableFirstYear = (\d+);/.exec(header)[1]);
const LAST = Number(/DeltaTTableLastYear = (\d+);/.exec(header)[1]);
if (TABLE.length !== LAST - FIRST + 1 || TABLE.some((v) => !Number.isFinite(v)))
  throw new Error('core/delta_t_table.cpp: unexpected table');

function espenakMeeus(y) {
  const parabola = (year) => {
    const u = (year - 1820.0) / 100.0;
    return -20.0 + 32.0 * u * u;
  };
  let t;
  if (y < 500.0) return parabola(y);
  if (y < 1600.0) {
    const u = (y - 1000.0) / 100.0;
    return 1574.2 + u * (-556.01 + u * (71.23472 + u * (0.319781 + u * (-0.8503463 + u * (-0.005050998 + u * 0.0083572073)))));
  }
  if (y < 1700.0) { t = y - 1600.0; return 120.0 + t * (-0.9808 + t * (-0.01532 + t / 7129.0)); }
  if (y < 1800.0) { t = y - 1700.0; return 8.83 + t * (0.1603 + t * (-0.0059285 + t * (0.00013336 - t / 1174000.0))); }
  if (y < 1860.0) {
    t = y - 1800.0;
    return 13.72 + t * (-0.332447 + t * (0.0068612 + t * (0.0041116 + t * (-0.00037436 + t * (0.0000121272 + t * (-0.0000001699 + t * 0.000000000875))))));
  }
  if (y < 1900.0) {
    t = y - 1860.0;
    return 7.62 + t * (0.5737 + t * (-0.251754 + t * (0.01680668 + t * (-0.0004473624 + t / 233174.0))));
  }
  if (y < 1920.0) { t = y - 1900.0; return -2.79 + t * (1.494119 + t * (-0.0598939 + t * (0.0061966 - t * 0.000197))); }
  if (y < 1941.0) { t = y - 1920.0; return 21.20 + t * (0.84493 + t * (-0.076100 + t * 0.0020936)); }
  if (y < 1961.0) { t = y - 1950.0; return 29.07 + t * (0.407 + t * (-1.0 / 233.0 + t / 2547.0)); }
  if (y < 1986.0) { t = y - 1975.0; return 45.45 + t * (1.067 + t * (-1.0 / 260.0 - t / 718.0)); }
  if (y < 2005.0) {
    t = y - 2000.0;
    return 63.86 + t * (0.3345 + t * (-0.060374 + t * (0.0017275 + t * (0.000651814 + t * 0.00002373599))));
  }
  if (y < 2050.0) { t = y - 2000.0; return 62.92 + t * (0.32217 + t * 0.005589); }
  if (y < 2150.0) return parabola(y) - 0.5628 * (2150.0 - y);
  return parabola(y);
}

function hermite(u, a, da, b, db) {
  const u2 = u * u, u3 = u2 * u;
  return (2 * u3 - 3 * u2 + 1) * a + (u3 - 2 * u2 + u) * da + (-2 * u3 + 3 * u2) * b + (u3 - u2) * db;
}
function tableSlope(i) {
  const last = LAST - FIRST;
  if (i <= 0) return TABLE[1] - TABLE[0];
  if (i >= last) return TABLE[last] - TABLE[last - 1];
  return (TABLE[i + 1] - TABLE[i - 1]) / 2;
}
const espenakMeeusSlope = (y) => (espenakMeeus(y + 1e-3) - espenakMeeus(y)) / 1e-3;
const BRIDGE_BEFORE = 40, BRIDGE_AFTER = 2050;

// TT - UT in seconds for a Julian day (UT).
function seconds(jdUT) {
  const y = 2000.0 + (jdUT - 2451544.5) / 365.2425;
  const first = FIRST, last = LAST;
  if (y < first - BRIDGE_BEFORE || y >= BRIDGE_AFTER || !(y === y)) return espenakMeeus(y);
  if (y < first) {
    const a = first - BRIDGE_BEFORE;
    return hermite((y - a) / BRIDGE_BEFORE, espenakMeeus(a), espenakMeeusSlope(a) * BRIDGE_BEFORE, TABLE[0],
                   tableSlope(0) * BRIDGE_BEFORE);
  }
  if (y >= last) {
    const span = BRIDGE_AFTER - last;
    const n = LAST - FIRST;
    return hermite((y - last) / span, TABLE[n], tableSlope(n) * span, espenakMeeus(BRIDGE_AFTER),
                   espenakMeeusSlope(BRIDGE_AFTER) * span);
  }
  const i = Math.floor(y - first);
  return hermite(y - first - i, TABLE[i], tableSlope(i), TABLE[i + 1], tableSlope(i + 1));
}

module.exports = { seconds };
