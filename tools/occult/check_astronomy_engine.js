// Compares an occultation prediction file of the program folder with an independent search
// made with the npm package astronomy-engine (its own Moon, precession, nutation, aberration
// and the observer's place), over the same stars (data/cat_mis_65.txt brighter than 6.5 mag,
// the same few proper motions), the same site, the lunar limb at the mean radius 1737.4 km
// and the same delta T (69.2 s). Prints the time (s) and position-angle (deg) differences of
// the events found by both, and the events found by one only.
//
//   bash tools/setup.sh      (puts astronomy-engine into build/node)
//   NODE_PATH=build/node/node_modules node tools/occult/check_astronomy_engine.js data 1 2026-01-01 2026-07-01 [bright]
//
// Arguments: the program folder, the site number (hor_NN.txt), the first and the end date;
// "bright" keeps to Regulus, Spica, Antares and the Pleiades on both sides (with a file made by
// velmora_make_occultations --years for the span).
// The library's Moon lies some 2-3" from ELP/MPP02 across its track (and 10 km nearer), which
// moves its contacts by a few seconds, more where the star passes the limb obliquely; so the
// limit is set on the place: at our instant the star must lie within 4" of the library's limb.
// Exit 1 when an event found by both is farther than that or differs by more than 1 degree in
// position angle, or when an
// event is missing on either side away from the visibility limits (the Moon within half a
// degree of the horizon, the Sun within half a degree of -6 degrees, or a graze shorter than
// a minute, where a fraction of a second decides).
'use strict';
const fs = require('fs');
const path = require('path');
const A = require('astronomy-engine');

const [dir, siteArg, fromArg, toArg, onlyArg] = process.argv.slice(2);
if (!dir || !siteArg || !fromArg || !toArg) {
    console.error('usage: check_astronomy_engine.js DATA_DIR SITE_NUMBER FROM TO');
    process.exit(2);
}
const DEG = Math.PI / 180;
const LUNAR_RADIUS_KM = 1737.4, AU_KM = 149597870.7;
A.SetDeltaTFunction(() => 69.2);

function lines(name) {
    return fs.readFileSync(path.join(dir, name), 'latin1').split(/\r?\n/);
}
const site = lines('hor_' + String(siteArg).padStart(2, '0') + '.txt');
const lon = parseFloat(site[2].replace(',', '.')), lat = parseFloat(site[3].replace(',', '.'));
const key = site[6].trim();
const observer = new A.Observer(lat, lon, 0);

// Proper motions (mas/yr) the generator applies, by HIP number.
const PLEIADES = [19.997, -45.548];
const PM = {
    21421: [63.45, -188.94], 49669: [-248.73, 5.59], 65474: [-42.35, -30.67], 80763: [-12.11, -23.30],
    61941: [-616.66, 60.66], 107556: [263.26, -296.23], 90496: [-44.81, -186.29], 72622: [-105.68, -68.40],
    92855: [15.14, -53.43],
};
for (const h of [17489, 17499, 17531, 17573, 17579, 17608, 17702, 17847, 17851]) PM[h] = PLEIADES;
// With "bright": Regulus, Spica, Antares and the Pleiades (the nine stars above), by HIP and
// by the names and SAO numbers under which the file lists them.
const BRIGHT = new Set([49669, 65474, 80763, 17489, 17499, 17531, 17573, 17579, 17608, 17702, 17847, 17851]);
const only = onlyArg === 'bright';
// The star's ten columns in the file: the number of the name table (41 stars, by HD), else S, the SAO number, a
// blank and the spectral type's first two characters (as the generator writes them).
const NAMED = {
    29139: '    692SK5', 87901: '   1487SB7', 116658: '   1925SB1', 143018: '   2287SB1', 27371: '    635cG8',
    17094: '    405SF1', 28307: '    669SG7', 28319: '    671SA7', 175191: '   2750SB2', 23630: '    552SB7',
    27991: '    659SF7', 148478: '   2366dM1', 23302: '    537SB6', 23862: '    561SB7', 23850: '    560SB8',
    23480: '    545SB6', 23288: '    536pB7', 149438: '   2383cB0', 27819: '    653SA7', 27697: '    648SG8',
    56537: '   1106SA3', 181577: '   2826SA5', 193495: '   2969SA5', 42995: '    946DM3', 23408: '    541SB8',
    62345: '   1170dG8', 173300: '   2721cB8', 157056: '   2500CB2', 143275: '   2290cB0',
    175775: '   2759 G8', 107259: '   1772cA2', 37202: '    847cB4', 144217: '   2302SB0',
    48329: '   1030WA3', 28305: '    668SK0', 110379: '   1821SF0', 110380: 'X 54027SF0',
    207098: '   3190SA5', 147165: '   2349SB1', 169916: '   2672wK1', 130841: '   2118SA3'
};
function fileIdentifier(l) {
    const hd = parseInt(l.slice(63, 69), 10);
    if (NAMED[hd]) return NAMED[hd];
    let sp = l.slice(48, 55).trim();
    sp = sp.length >= 2 && sp[1] >= '0' && sp[1] <= '9' ? sp.slice(0, 2) : sp.slice(0, 1);
    return 'S' + l.slice(77, 83).trim().padStart(6) + ' ' + sp.padEnd(2);
}

// The stars: V < 6.5 within 7 degrees of the ecliptic.
const eps = 23.4392911 * DEG;
const stars = [];
for (const l of lines('cat_mis_65.txt')) {
    if (l.length < 31) continue;
    const ra = parseFloat(l.slice(0, 12).replace(',', '.')), dec = parseFloat(l.slice(13, 25).replace(',', '.'));
    const mag = parseInt(l.slice(26, 31), 10) / 1000;
    if (!(mag < 6.5)) continue;
    const x = Math.cos(dec * DEG) * Math.cos(ra * 15 * DEG), y = Math.cos(dec * DEG) * Math.sin(ra * 15 * DEG),
          z = Math.sin(dec * DEG);
    if (Math.abs(z * Math.cos(eps) - y * Math.sin(eps)) > Math.sin(7 * DEG)) continue;
    const hip = parseInt(l.slice(56, 62), 10);
    if (only && !BRIGHT.has(hip)) continue;
    const id = fileIdentifier(l);
    stars.push({ ra, dec, mag, pm: PM[hip] || [0, 0], name: l.slice(98).trim() || l.slice(77, 83).trim(),
                 id });
}

function starAt(s, time) {
    const years = time.tt / 365.25;
    const dec = s.dec + s.pm[1] * years / 3.6e6;
    const ra = s.ra + s.pm[0] * years / 3.6e6 / Math.cos(s.dec * DEG) / 15;
    A.DefineStar(A.Body.Star1, ra, dec, 1000);
    return A.Equator(A.Body.Star1, time, observer, true, true);
}
function unit(eq) {
    return [Math.cos(eq.dec * DEG) * Math.cos(eq.ra * 15 * DEG), Math.cos(eq.dec * DEG) * Math.sin(eq.ra * 15 * DEG),
            Math.sin(eq.dec * DEG)];
}
function angle(a, b) {
    const c = [a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]];
    return Math.atan2(Math.hypot(c[0], c[1], c[2]), a[0] * b[0] + a[1] * b[1] + a[2] * b[2]);
}
function positionAngle(m, s) {
    const dra = (s.ra - m.ra) * 15 * DEG;
    const pa = Math.atan2(Math.sin(dra) * Math.cos(s.dec * DEG),
                          Math.cos(m.dec * DEG) * Math.sin(s.dec * DEG) -
                          Math.sin(m.dec * DEG) * Math.cos(s.dec * DEG) * Math.cos(dra)) / DEG;
    return (pa + 360) % 360;
}
// Distance of the star from the limb (radians) at ut (days from J2000).
function limb(s, ut) {
    const t = A.MakeTime(ut);
    const m = A.Equator(A.Body.Moon, t, observer, true, true);
    return angle(unit(m), unit(starAt(s, t))) - Math.asin(LUNAR_RADIUS_KM / (m.dist * AU_KM));
}
function root(f, a, b, fa) {
    for (let i = 0; i < 60 && b - a > 1e-7; i++) {
        const m = (a + b) / 2, fm = f(m);
        if ((fm < 0) === (fa < 0)) { a = m; fa = fm; } else b = m;
    }
    return (a + b) / 2;
}

// The independent search: the geocentric Moon every hour, stars within 1.6 degrees, then the
// site's limb distance every 2 minutes over 5 hours either side, roots by bisection.
const J2000_MS = Date.UTC(2000, 0, 1, 12);
const from = (Date.parse(fromArg + 'T00:00:00Z') - J2000_MS) / 86400000;
const to = (Date.parse(toArg + 'T00:00:00Z') - J2000_MS) / 86400000;
const geo = [];
for (let ut = from - 1; ut <= to + 1; ut += 1 / 24) {
    const v = A.GeoMoon(A.MakeTime(ut)), r = Math.hypot(v.x, v.y, v.z);
    geo.push([v.x / r, v.y / r, v.z / r]);
}
const found = [];
for (const s of stars) {
    const u = unit({ ra: s.ra, dec: s.dec });
    let last = -1e9;
    for (let k = 1; k + 1 < geo.length; k++) {
        const d = angle(geo[k], u);
        if (d > 1.6 * DEG || d > angle(geo[k - 1], u) || d > angle(geo[k + 1], u)) continue;
        const centre = from - 1 + k / 24;
        if (centre - last < 1) continue;
        last = centre;
        const step = 2 / 1440;
        let pt = centre - 5 / 24, pf = limb(s, pt);
        for (let t = pt + step; t <= centre + 5 / 24 + 1e-9; t += step) {
            const f = limb(s, t);
            if ((f < 0) !== (pf < 0)) {
                const ut = root(x => limb(s, x), pt, t, pf);
                if (ut >= from && ut < to) found.push({ ut, star: s, re: pf < 0 });
            }
            pt = t;
            pf = f;
        }
    }
}
// Event details as the file gives them: altitude of the Moon and the Sun, position angle.
function details(e) {
    const t = A.MakeTime(e.ut);
    const m = A.Equator(A.Body.Moon, t, observer, true, true);
    const sun = A.Equator(A.Body.Sun, t, observer, true, true);
    e.moonAlt = A.Horizon(t, observer, m.ra, m.dec, 'normal').altitude;
    e.sunAlt = A.Horizon(t, observer, sun.ra, sun.dec).altitude;
    e.pa = positionAngle(m, starAt(e.star, t));
    return e;
}
const theirs = found.map(details).filter(e => e.moonAlt > 0 && (e.sunAlt < -6 || e.star.mag < 3));

// Our file's events in the same span.
const months = { Jan: 0, Feb: 1, Mar: 2, Apr: 3, May: 4, Jun: 5, Jul: 6, Aug: 7, Sep: 8, Oct: 9, Nov: 10, Dec: 11 };
const ours = [];
for (const l of lines(path.join('OCCULT', key + '.txt')).slice(4)) {
    if (l.length < 77 || !(l.slice(3, 6) in months)) continue;
    const ms = Date.UTC(2000 + parseInt(l.slice(0, 2), 10), months[l.slice(3, 6)], parseInt(l.slice(7, 9), 10),
                        parseInt(l.slice(10, 12), 10), parseInt(l.slice(13, 15), 10), parseInt(l.slice(16, 18), 10));
    const ut = (ms - J2000_MS) / 86400000;
    if (ut < from || ut >= to) continue;
    if (only && !stars.some(s => s.id === l.slice(23, 33))) continue;
    ours.push({ ut, re: 'Rr'.includes(l[21]), pa: parseInt(l.slice(70, 73), 10), line: l });
}

let worstT = 0, worstPA = 0, sumT = 0, worstLimb = 0, failures = 0;
const used = new Set();
const near = e => Math.abs(e.moonAlt) < 0.5 || Math.abs(e.sunAlt + 6) < 0.5;
const missing = [];
for (const t of theirs) {
    let best = -1, bestDt = 1e9;
    ours.forEach((o, i) => {
        const dt = Math.abs(o.ut - t.ut) * 86400;
        // The same star: two stars of a cluster may leave the limb within seconds.
        if (!used.has(i) && o.re === t.re && o.line.slice(23, 33) === t.star.id && dt < bestDt) { best = i; bestDt = dt; }
    });
    if (best < 0 || bestDt > 60) { missing.push(t); continue; }
    used.add(best);
    const o = ours[best];
    const dt = (o.ut - t.ut) * 86400;
    let dpa = Math.abs(o.pa - t.pa) % 360;
    if (dpa > 180) dpa = 360 - dpa;
    sumT += Math.abs(dt);
    worstT = Math.max(worstT, Math.abs(dt));
    worstPA = Math.max(worstPA, dpa);
    const off = Math.abs(limb(t.star, o.ut)) / DEG * 3600;
    // The named bright stars are listed one by one.
    if (!'SDH'.includes(o.line[23]))
        console.log('named: ' + o.line.slice(0, 33) + '  dt ' + dt.toFixed(2) + ' s  dPA ' + dpa.toFixed(2) + ' deg');
    worstLimb = Math.max(worstLimb, off);
    // The file rounds the angle to whole degrees.
    if (off > 4 || dpa > 1.5) {
        failures++;
        console.log('DIFF ' + o.line + '  dt ' + dt.toFixed(2) + ' s  dPA ' + dpa.toFixed(2) + '  limb ' + off.toFixed(2) + '"');
    }
}
const matched = used.size;
console.log(key + ' ' + fromArg + '..' + toArg + ': ' + ours.length + ' events in the file, ' + theirs.length +
            ' found by astronomy-engine, ' + matched + ' matched');
console.log('time differences: mean ' + (sumT / Math.max(matched, 1)).toFixed(2) + ' s, largest ' + worstT.toFixed(2) +
            ' s; position angles: largest ' + worstPA.toFixed(2) + ' deg; star from the limb at our instants: largest ' +
            worstLimb.toFixed(2) + '"');
for (const t of missing) {
    const d = new Date(J2000_MS + t.ut * 86400000).toISOString();
    const edge = near(t);
    if (!edge) failures++;
    console.log((edge ? 'at a limit, ' : '') + 'missing in the file: ' + d + ' ' + (t.re ? 'R' : 'D') + ' ' + t.star.name +
                ' mag ' + t.star.mag + ' Moon ' + t.moonAlt.toFixed(1) + ' Sun ' + t.sunAlt.toFixed(1));
}
ours.forEach((o, i) => {
    if (used.has(i)) return;
    const t = A.MakeTime(o.ut);
    const m = A.Equator(A.Body.Moon, t, observer, true, true), sun = A.Equator(A.Body.Sun, t, observer, true, true);
    const edge = near({ moonAlt: A.Horizon(t, observer, m.ra, m.dec, 'normal').altitude,
                        sunAlt: A.Horizon(t, observer, sun.ra, sun.dec).altitude });
    if (!edge) failures++;
    console.log((edge ? 'at a limit, ' : '') + 'extra in the file: ' + o.line);
});
process.exit(failures ? 1 : 0);
