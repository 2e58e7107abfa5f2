// Compares the Moon phases and eclipses made by velmora_make_event_tables (its --raw folder)
// with the npm package astronomy-engine 2.1.19 and prints the largest differences.
//
//   cd /tmp && npm install astronomy-engine@2.1.19
//   NODE_PATH=/tmp/node_modules node tools/events/check_astronomy_engine.js RAW_DIR
//
// The library's quarter search takes the Sun's geometric longitude, ours its apparent one
// (less the annual aberration, 20.5"): its phases come some 40 s later on the mean.
//
// Exit 1 when a limit is passed: phases within 1 minute (terrestrial time); the same eclipses
// of the same kind (a hybrid solar eclipse may be total or annular there); peaks and the
// lunar phase durations within 2 minutes; the place of greatest eclipse of the central solar
// eclipses within 1 degree. A lunar phase lasting under 15 minutes in either computation is
// grazing: the Moon's limb then just reaches the shadow's edge, where a few kilometres of
// shadow radius or of the Moon's place move the contacts by minutes. Those are listed apart.
'use strict';
const fs = require('fs');
const path = require('path');
const A = require('astronomy-engine');

const dir = process.argv[2];
if (!dir) {
    console.error('usage: check_astronomy_engine.js RAW_DIR');
    process.exit(2);
}
const J2000 = 2451545.0;
function table(name) {
    return fs.readFileSync(path.join(dir, name), 'utf8').split('\n')
        .filter(l => l && !l.startsWith('#')).map(l => l.split('\t'));
}
let failures = 0;
function fail(msg) {
    failures++;
    if (failures <= 20) console.log('FAIL ' + msg);
}

// --- Phases ---
{
    const ours = table('phases.tsv');
    const first = A.MakeTime(new Date(Date.UTC(1700, 0, 1)));
    let q = A.SearchMoonQuarter(first);
    const perCentury = new Map();
    let worst = 0;
    for (const [phase, tt, ut] of ours) {
        if (q.quarter !== Number(phase)) { fail(`phase order at ${ut}`); break; }
        const dTT = (Number(tt) - J2000 - q.time.tt) * 1440;
        const dUT = (Number(ut) - J2000 - q.time.ut) * 1440;
        const century = Math.floor(q.time.date.getUTCFullYear() / 100) * 100;
        const c = perCentury.get(century) || { n: 0, tt: 0, ut: 0, sum: 0 };
        c.sum += dTT;
        c.n++;
        c.tt = Math.max(c.tt, Math.abs(dTT));
        c.ut = Math.max(c.ut, Math.abs(dUT));
        perCentury.set(century, c);
        worst = Math.max(worst, Math.abs(dTT));
        if (Math.abs(dTT) > 1) fail(`phase ${phase} at UT ${ut}: ${dTT.toFixed(3)} min`);
        q = A.NextMoonQuarter(q);
    }
    console.log(`phases: ${ours.length}, largest difference ${(worst * 60).toFixed(1)} s (TT)`);
    for (const [century, c] of [...perCentury].sort((a, b) => a[0] - b[0]))
        console.log(`  ${century}-${century + 99}: ${c.n} phases, TT ${(c.tt * 60).toFixed(1)} s (mean ${(c.sum / c.n * 60).toFixed(1)} s), ` +
                    `UT (with the two delta T) ${(c.ut * 60).toFixed(1)} s`);
}

// --- Lunar eclipses ---
function lunarCheck() {
    const ours = table('lunar.tsv');
    let e = A.SearchLunarEclipse(new Date(Date.UTC(1901, 0, 1)));
    const counts = {};
    let peak = 0, partial = 0, total = 0, penumbral = 0, n = 0;
    const grazed = [];
    for (const row of ours) {
        const [kind, peakTT, , , , penB, penE, parB, parE, totB, totE] = row;
        if (e.peak.date.getUTCFullYear() > 2100) { fail('more lunar eclipses than the library'); break; }
        const dPeak = (Number(peakTT) - J2000 - e.peak.tt) * 1440;
        if (Math.abs(dPeak) > 60) { fail(`lunar eclipse ${peakTT}: nearest library eclipse ${e.peak}`); break; }
        if (kind.toLowerCase() !== e.kind) fail(`lunar kind ${kind} vs ${e.kind} at ${e.peak}`);
        counts[e.kind] = (counts[e.kind] || 0) + 1;
        peak = Math.max(peak, Math.abs(dPeak));
        const dur = (b, en) => Number(en) > 0 ? (Number(en) - Number(b)) * 1440 : 0;
        const dPen = Math.abs(dur(penB, penE) - 2 * e.sd_penum);
        const dPar = Math.abs(dur(parB, parE) - 2 * e.sd_partial);
        const dTot = Math.abs(dur(totB, totE) - 2 * e.sd_total);
        const grazing = (ourMinutes, sd) => Math.min(ourMinutes, 2 * sd) < 15;
        const grazePar = kind !== 'Penumbral' && grazing(dur(parB, parE), e.sd_partial);
        const grazeTot = kind === 'Total' && grazing(dur(totB, totE), e.sd_total);
        if (grazePar || grazeTot)
            grazed.push(`${e.peak.date.toISOString().slice(0, 10)} ${grazeTot ? 'total' : 'partial'} phase ` +
                        `${(grazeTot ? dur(totB, totE) : dur(parB, parE)).toFixed(1)} min, ` +
                        `difference ${((grazeTot ? dTot : dPar) * 60).toFixed(0)} s`);
        penumbral = Math.max(penumbral, dPen);
        if (!grazePar) partial = Math.max(partial, dPar);
        if (!grazeTot) total = Math.max(total, dTot);
        if (Math.abs(dPeak) > 2 || (!grazePar && dPar > 2) || (!grazeTot && dTot > 2))
            fail(`lunar ${e.peak}: peak ${dPeak.toFixed(2)} min, partial ${dPar.toFixed(2)}, total ${dTot.toFixed(2)}`);
        n++;
        e = A.NextLunarEclipse(e.peak);
    }
    if (e.peak.date.getUTCFullYear() <= 2100) fail(`library eclipse ${e.peak} missing`);
    console.log(`lunar eclipses: ${n} (${JSON.stringify(counts)}); largest differences: peak ` +
                `${(peak * 60).toFixed(1)} s, partial phase ${(partial * 60).toFixed(1)} s, total phase ` +
                `${(total * 60).toFixed(1)} s, penumbral phase ${(penumbral * 60).toFixed(1)} s`);
    console.log(`  grazing phases (under 15 minutes), not held to the limit: ${grazed.length}`);
    for (const g of grazed) console.log('    ' + g);
}
lunarCheck();

// --- Solar eclipses ---
function solarCheck() {
    const ours = table('solar.tsv');
    let e = A.SearchGlobalSolarEclipse(new Date(Date.UTC(1901, 0, 1)));
    const counts = {};
    let peak = 0, place = 0, n = 0, hybrids = [];
    for (const row of ours) {
        const [kind, peakTT, , , , lat, lon] = row;
        if (e.peak.date.getUTCFullYear() > 2100) { fail('more solar eclipses than the library'); break; }
        const dPeak = (Number(peakTT) - J2000 - e.peak.tt) * 1440;
        if (Math.abs(dPeak) > 60) { fail(`solar eclipse ${peakTT}: nearest library eclipse ${e.peak}`); break; }
        const k = kind.toLowerCase();
        if (k === 'hybrid') {
            hybrids.push(`${e.peak.date.toISOString().slice(0, 10)} (${e.kind})`);
            if (e.kind === 'partial') fail(`hybrid at ${e.peak} is partial there`);
        } else if (k !== e.kind) fail(`solar kind ${kind} vs ${e.kind} at ${e.peak}`);
        counts[e.kind] = (counts[e.kind] || 0) + 1;
        peak = Math.max(peak, Math.abs(dPeak));
        if (Math.abs(dPeak) > 2) fail(`solar ${e.peak}: peak ${dPeak.toFixed(2)} min`);
        if (e.kind !== 'partial') {
            // Angular distance between the two places.
            const r = Math.PI / 180;
            const a = Math.sin(Number(lat) * r) * Math.sin(e.latitude * r) +
                      Math.cos(Number(lat) * r) * Math.cos(e.latitude * r) * Math.cos((Number(lon) - e.longitude) * r);
            const d = Math.acos(Math.min(1, a)) / r;
            place = Math.max(place, d);
            if (d > 1) fail(`solar ${e.peak}: place ${lat} ${lon} vs ${e.latitude.toFixed(2)} ${e.longitude.toFixed(2)}`);
        }
        n++;
        e = A.NextGlobalSolarEclipse(e.peak);
    }
    if (e.peak.date.getUTCFullYear() <= 2100) fail(`library eclipse ${e.peak} missing`);
    console.log(`solar eclipses: ${n} (${JSON.stringify(counts)}); largest differences: peak ` +
                `${(peak * 60).toFixed(1)} s, place of the central ones ${place.toFixed(3)} deg`);
    console.log(`  hybrid: ${hybrids.length}: ${hybrids.join(', ')}`);
}
solarCheck();

console.log(failures ? `${failures} differences beyond the limits` : 'all within the limits');
process.exit(failures ? 1 : 0);
