// Writes the yearly files of the phenomena of Jupiter's four large moons, galsat_YYYY.txt,
// from the npm package astronomy-engine 2.1.19 (its JupiterMoons theory) with the program's
// delta T (tools/events/delta_t.js): eclipses (the moon
// enters or leaves Jupiter's shadow cone), occultations (it passes behind Jupiter's disc as
// seen from the Earth), transits (in front of the disc) and shadow transits (its shadow on the
// disc). Jupiter's disc is the flattened one, seen at the sub-Earth (or sub-solar) latitude;
// the moons are seen with the light time from Jupiter. Times are UT, rounded to the minute.
//
//   cd /tmp && npm install astronomy-engine@2.1.19
//   NODE_PATH=/tmp/node_modules node tools/events/make_galsat.js [--check] [--years LIST] [--year Y ...] [--raw DIR] [DATA_DIR]
//
// --check compares with the files in DATA_DIR (default data/) and exits 1 on a difference;
// --raw writes the unrounded instants into DIR for tools/events/check_ephem.py; --years
// 1990,2030 makes (or checks) those years' files alone, the same as a run over all years.
// --year (one or more) makes only those years, each scanned alone as the program makes the
// years that ship no file (core/galilean_phenomena.h), for comparing with its files.
//
// Line layout (1-based columns): satellite "  I", " II", "III", " IV" 1-3; event "Ecl", "Occ",
// "Tra", "Sha" 6-8; "sta" or "end" 10-12; day 18-19, month "Jan".."Dec" 21-23, year 25-28,
// "hh:mm" 30-34, day and hour right-aligned with a blank. ASCII, CR LF, in time order.
'use strict';
const fs = require('fs');
const path = require('path');
let A;
try {
    A = require('astronomy-engine');
} catch (e) {
    console.error('astronomy-engine is not installed: run tools/setup.sh (it puts astronomy-engine@2.1.19 ' +
                  'into build/node), or npm install astronomy-engine@2.1.19 and set NODE_PATH');
    process.exit(2);
}
// The program's delta T (measured yearly values) in place of the package's polynomials.
const deltaT = require('./delta_t.js');
A.SetDeltaTFunction((ut) => deltaT.seconds(ut + 2451545.0));

// The years 1990-2059, scanned in these spans, each from its own first 1 January: the files of
// 2020-2040 were first made by one scan from 2020, and a scan from another start lands on
// other grid instants, which moves a few instants lying within a tenth of a second of a
// half minute to the other minute. Scanned as before, they stay the same byte for byte.
const SPANS = [[1990, 2019], [2020, 2040], [2041, 2059]];
const STEP_MINUTES = 5;
const KM_PER_AU = 149597870.7;
const C_AU_PER_DAY = 173.1446326846693;
const EQUATORIAL_KM = 71492.0, POLAR_KM = 66854.0, SUN_KM = 695700.0;
const MOONS = ['io', 'europa', 'ganymede', 'callisto'];
const LABELS = ['  I', ' II', 'III', ' IV'];
const MONTHS = ['Jan', 'Feb', 'Mar', 'Apr', 'May', 'Jun', 'Jul', 'Aug', 'Sep', 'Oct', 'Nov', 'Dec'];

// Jupiter's north pole (IAU), J2000 equator.
function pole(t) {
    const T = t.tt / 36525;
    const ra = (268.056595 - 0.006499 * T) * Math.PI / 180, dec = (64.495303 + 0.002413 * T) * Math.PI / 180;
    return [Math.cos(dec) * Math.cos(ra), Math.cos(dec) * Math.sin(ra), Math.sin(dec)];
}
const dot = (a, b) => a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
const sub = (a, b) => [a[0] - b[0], a[1] - b[1], a[2] - b[2]];
const scale = (a, k) => [a[0] * k, a[1] * k, a[2] * k];
const norm = a => scale(a, 1 / Math.sqrt(dot(a, a)));
const cross = (a, b) => [a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]];

// A moon's place against Jupiter's disc seen from a direction `view` (unit vector from
// Jupiter): the ellipse value (below 1 inside the disc, or inside the shadow cone when
// `shrink` gives the cone's narrowing per km behind the planet) and its side (positive in
// front of the planet).
function discPlace(offsetKm, view, northPole, shrink) {
    const along = dot(offsetKm, view);
    const p = sub(offsetKm, scale(view, along));
    const up = norm(sub(northPole, scale(view, dot(northPole, view))));
    const right = cross(up, view);
    const sinB = dot(northPole, view);
    const b = Math.sqrt(EQUATORIAL_KM * EQUATORIAL_KM * sinB * sinB + POLAR_KM * POLAR_KM * (1 - sinB * sinB));
    const k = along < 0 ? 1 - shrink * -along : 1;
    const x = dot(p, right) / (EQUATORIAL_KM * k), y = dot(p, up) / (b * k);
    return { value: x * x + y * y, front: along > 0 };
}

// The four moons' indicator functions at an instant (UT, days from J2000): negative while the
// phenomenon lasts. Order: [moon][Ecl, Occ, Tra, Sha].
function indicators(ut) {
    const t = A.MakeTime(ut);
    const geo = A.GeoVector(A.Body.Jupiter, t, false);
    const geoKm = scale([geo.x, geo.y, geo.z], KM_PER_AU);
    const tau = Math.sqrt(dot(geoKm, geoKm)) / KM_PER_AU / C_AU_PER_DAY;
    const then = t.AddDays(-tau);
    const toEarth = norm(scale(geoKm, -1));
    const helio = A.HelioVector(A.Body.Jupiter, then);
    const sunDistKm = Math.sqrt(helio.x * helio.x + helio.y * helio.y + helio.z * helio.z) * KM_PER_AU;
    const toSun = norm([-helio.x, -helio.y, -helio.z]);
    const shrink = (SUN_KM - EQUATORIAL_KM) / (EQUATORIAL_KM * sunDistKm);
    const np = pole(then);
    const moons = A.JupiterMoons(then);
    return MOONS.map(name => {
        const m = moons[name];
        const off = scale([m.x, m.y, m.z], KM_PER_AU);
        const e = discPlace(off, toEarth, np, 0), s = discPlace(off, toSun, np, shrink);
        const f = (inside, side) => side ? inside - 1 : 1 + Math.abs(inside);
        const row = [f(s.value, !s.front), f(e.value, !e.front), f(e.value, e.front), f(s.value, s.front)];
        // How far the moon is from the edge of the disc and of the shadow, in their radii.
        row.edge = Math.sqrt(Math.min(e.value, s.value)) - 1;
        return row;
    });
}

// The fastest a moon's place against the disc or the shadow can move, in the radii of
// discPlace a day: its orbital speed about Jupiter (Io 17.3 km/s, Europa 13.7, Ganymede 10.9,
// Callisto 8.2) over the polar radius and the shadow's narrowing (at most 2.5 per cent at
// Callisto's distance), plus the turn of the view, of the pole and of the narrowing itself
// (under 1.5 a day), with a margin of a half. A phenomenon starts only where the place
// reaches the edge (at 1), so none starts or ends while the nearest moon is further from the
// edge than this speed times the time; a side change comes only far out of the disc.
const EDGE_SPEED_PER_DAY = [35, 28, 22, 17];

// The scan's steps that may be passed over after the indicators `cur`: every phenomenon keeps
// its state at least this many steps (0 while any moon is within a step of an edge).
function quietSteps(cur, step) {
    let days = Infinity;
    for (let k = 0; k < 4; k++) days = Math.min(days, cur[k].edge / EDGE_SPEED_PER_DAY[k]);
    return days > 0 ? Math.floor(days / step) - 1 : 0;
}

function bisect(k, j, a, b, fa) {
    for (let i = 0; i < 12; i++) {
        const c = (a + b) / 2;
        const fc = indicators(c)[k][j];
        if ((fc < 0) === (fa < 0)) { a = c; fa = fc; } else b = c;
    }
    return (a + b) / 2;
}

function dayNumber(y) { return A.MakeTime(new Date(Date.UTC(y, 0, 1))).ut; }

// Every start and end from the first to the last year of a span, in time order; with `only`
// (a set of years), those of the days about them alone. The scan walks the same instants
// either way (one step added to the last, so that the instants do not depend on where the
// indicators were taken), and takes the indicators only where a phenomenon may start or end:
// it passes over the steps that quietSteps allows, and a change of state is always bisected
// between two neighbouring steps, as by a scan that takes every step.
function phenomena(firstYear, lastYear, only) {
    const codes = ['Ecl', 'Occ', 'Tra', 'Sha'];
    const from = dayNumber(firstYear), to = dayNumber(lastYear + 1);
    const step = STEP_MINUTES / 1440;
    const wanted = [];
    for (let y = firstYear; y <= lastYear; y++)
        if (!only || only.has(y)) wanted.push([dayNumber(y) - 1, dayNumber(y + 1) + 1]);
    const inWanted = only ? t => wanted.some(([a, b]) => t >= a && t <= b) : () => true;
    const events = [];
    let prev = inWanted(from) ? indicators(from) : null, tPrev = from;
    let skip = prev ? quietSteps(prev, step) : 0;
    for (let t = from + step, last = from; t <= to + 1e-9; last = t, t += step) {
        if (!inWanted(t)) {
            prev = null;
            continue;
        }
        if (skip > 0 && prev) {
            skip--;
            continue;
        }
        // Over the steps passed no indicator changed its sign, and only the sign of the one
        // before a change goes into the bisection: the last indicators taken stand for the
        // step before this one.
        if (prev) tPrev = last;
        const cur = indicators(t);
        if (prev)
            for (let k = 0; k < 4; k++)
                for (let j = 0; j < 4; j++)
                    if ((prev[k][j] < 0) !== (cur[k][j] < 0))
                        events.push({ ut: bisect(k, j, tPrev, t, prev[k][j]), moon: k, code: codes[j],
                                      start: cur[k][j] < 0 });
        prev = cur;
        tPrev = t;
        skip = quietSteps(cur, step);
    }
    events.sort((a, b) => a.ut - b.ut || a.moon - b.moon);
    return events;
}

function lineOf(e) {
    const ms = Math.round((e.ut * 1440)) * 60000 + Date.UTC(2000, 0, 1, 12);
    const d = new Date(ms);
    const pad = (n, w, c = ' ') => String(n).padStart(w, c);
    const hm = pad(d.getUTCHours(), 2) + ':' + pad(d.getUTCMinutes(), 2, '0');
    return { year: d.getUTCFullYear(),
             text: `${LABELS[e.moon]}  ${e.code} ${e.start ? 'sta' : 'end'}     ${pad(d.getUTCDate(), 2)} ` +
                   `${MONTHS[d.getUTCMonth()]} ${d.getUTCFullYear()} ${hm}` };
}

// Every start and end of one year scanned alone, as the program makes the years that ship no
// file: the scan also takes the step before its 1 January and the one reaching past its end.
function phenomenaAlone(year) {
    const codes = ['Ecl', 'Occ', 'Tra', 'Sha'];
    const from = dayNumber(year), to = dayNumber(year + 1);
    const step = STEP_MINUTES / 1440;
    const events = [];
    let tPrev = from - step, prev = indicators(tPrev);
    for (let t = from; t < to + step; t += step) {
        const cur = indicators(t);
        for (let k = 0; k < 4; k++)
            for (let j = 0; j < 4; j++)
                if ((prev[k][j] < 0) !== (cur[k][j] < 0))
                    events.push({ ut: bisect(k, j, tPrev, t, prev[k][j]), moon: k, code: codes[j],
                                  start: cur[k][j] < 0 });
        prev = cur;
        tPrev = t;
        if (t >= to) break;
    }
    events.sort((a, b) => a.ut - b.ut || a.moon - b.moon);
    return events;
}

function main() {
    const args = process.argv.slice(2);
    let check = false, raw = null, out = 'data', only = null;
    const alone = [];
    for (let i = 0; i < args.length; i++) {
        if (args[i] === '--check') check = true;
        else if (args[i] === '--raw') raw = args[++i];
        else if (args[i] === '--years') only = new Set((args[++i] || '').split(',').map(Number));
        else if (args[i] === '--year') alone.push(Number(args[++i]));
        else out = args[i];
    }
    if (only && ([...only].some(y => !Number.isInteger(y)) ||
                 [...only].some(y => !SPANS.some(([a, b]) => y >= a && y <= b)))) {
        console.error('--years: a comma-separated list of years from ' + SPANS[0][0] + ' to ' +
                      SPANS[SPANS.length - 1][1]);
        process.exit(2);
    }
    const events = [];
    const years = new Map();
    for (const [first, last] of alone.length ? alone.map(y => [y, y]) : SPANS) {
        if (only && ![...only].some(y => y >= first && y <= last)) continue;
        for (const e of alone.length ? phenomenaAlone(first) : phenomena(first, last, only)) {
            const l = lineOf(e);
            if (l.year < first || l.year > last || (only && !only.has(l.year))) continue;
            events.push(e);
            if (!years.has(l.year)) years.set(l.year, []);
            years.get(l.year).push(l.text);
        }
    }
    let differences = 0;
    for (const [year, lines] of years) {
        const file = path.join(out, `galsat_${year}.txt`);
        const text = lines.map(l => l + '\r\n').join('');
        if (check) {
            const old = fs.existsSync(file) ? fs.readFileSync(file, 'latin1') : null;
            if (old !== text) { console.error('differs: ' + file); differences++; }
        } else fs.writeFileSync(file, text, 'latin1');
    }
    if (raw)
        fs.writeFileSync(path.join(raw, 'galsat.tsv'), '# moon\tcode\tstart\tjd_ut\n' +
            events.map(e => `${e.moon + 1}\t${e.code}\t${e.start ? 'sta' : 'end'}\t${(e.ut + 2451545).toFixed(7)}`)
                .join('\n') + '\n');
    if (check) {
        if (differences) process.exit(1);
        console.log(`phenomena files current (${years.size} files)`);
    }
}
main();
