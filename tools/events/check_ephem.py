#!/usr/bin/python3
"""Checks the Jupiter tables against PyEphem 4.1.4 (Debian python3-ephem) and prints the
largest differences.

    /usr/bin/python3 tools/events/check_ephem.py RAW_DIR [YEAR]

RAW_DIR is the --raw folder of velmora_make_event_tables and make_galsat.js.

- Great Red Spot: at every transit instant, the central meridian in System II of the program
  (grs.tsv) against ephem's Jupiter().cmlII.
- Phenomena of the moons in YEAR (default 2026): ephem sampled every 2 minutes, each change
  refined to a second: eclipses from `sun_visible`, occultations from `earth_visible`,
  transits from the x, y, z offsets (in front and on the disc), shadow transits from the
  offsets and the Sun's direction (in front of the disc as seen from the Sun). Every
  phenomenon of the generator must be within 2 minutes of ephem's; grazing ones (under ten
  minutes long in either) are listed apart.

Exit 1 when a phenomenon is beyond 2 minutes or unmatched.
"""
import math
import os
import sys

import ephem

DUBLIN = 2415020.0  # ephem.Date(0) as a Julian day
MOONS = [ephem.Io, ephem.Europa, ephem.Ganymede, ephem.Callisto]
POLAR_RATIO = 66854.0 / 71492.0


def as_ephem_date(jd):
    """ephem evaluates Jupiter's central meridian and its moons at the date it is given as
    if it were terrestrial time; a UT instant is handed to it as TT (ephem's own delta T
    added) so that its phenomena and meridians refer to the same instant as ours. Without
    this its phenomena come about delta T (74 s in 2026) late and its meridian 0.75 degrees
    low; with it Io's occultations agree to a few seconds."""
    d = ephem.Date(jd - DUBLIN)
    return ephem.Date(jd - DUBLIN + ephem.delta_t(d) / 86400.0)


def rows(raw, name):
    with open(os.path.join(raw, name)) as f:
        return [l.rstrip('\n').split('\t') for l in f if l.strip() and not l.startswith('#')]


def check_grs(raw):
    worst = 0.0
    diffs = []
    plain = []
    for r in rows(raw, 'grs.tsv'):
        jd, ours = float(r[0]), float(r[1])
        j = ephem.Jupiter()
        j.compute(as_ephem_date(jd))
        diffs.append((math.degrees(j.cmlII) - ours + 180.0) % 360.0 - 180.0)
        j.compute(ephem.Date(jd - DUBLIN))
        plain.append((math.degrees(j.cmlII) - ours + 180.0) % 360.0 - 180.0)
    print(f'GRS transits, ephem given the UT instant as it stands: {min(plain):.3f} .. {max(plain):.3f} deg')
    mean = sum(diffs) / len(diffs)
    spread = max(abs(d - mean) for d in diffs)
    worst = max(abs(d) for d in diffs)
    print(f'GRS transits: {len(diffs)}; ephem cmlII (at TT) minus ours: {min(diffs):.3f} .. {max(diffs):.3f} deg '
          f'(mean {mean:.3f}, largest {worst:.3f}, spread about the mean {spread:.3f})')
    return worst, spread


def unit(v):
    n = math.sqrt(sum(x * x for x in v))
    return [x / n for x in v]


def vec(ra, dec, r):
    return [r * math.cos(dec) * math.cos(ra), r * math.cos(dec) * math.sin(ra), r * math.sin(dec)]


def dot(a, b):
    return sum(x * y for x, y in zip(a, b))


def cross(a, b):
    return [a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]]


def state(jd):
    """ephem's four moons at a Julian day (UT): per moon [eclipsed, occulted, in transit,
    shadow on the disc, and eclipsed and occulted as ephem's own sun_visible and earth_visible
    say (they take the disc round)]. The first four come from its offsets x, y, z (Jupiter radii; x towards the
    west, y the south, z the Earth, as an independent theory's places of the moons show) with
    Jupiter's flattened disc turned to its pole, and the Sun's direction from ephem's Jupiter
    and Sun: eclipses inside the umbral cone behind the planet, shadows on the disc seen
    from the Sun."""
    d = as_ephem_date(jd)
    j = ephem.Jupiter()
    j.compute(d)
    s = ephem.Sun()
    s.compute(d)
    jg = vec(float(j.a_ra), float(j.a_dec), j.earth_distance)
    sg = vec(float(s.a_ra), float(s.a_dec), s.earth_distance)
    ez = unit([-x for x in jg])
    ey = unit([-(n - ez[2] * z) for n, z in zip([0.0, 0.0, 1.0], ez)])
    ex = cross(ey, ez)
    T = (jd - 2451545.0) / 36525.0
    pole = vec(math.radians(268.056595 - 0.006499 * T), math.radians(64.495303 + 0.002413 * T), 1.0)
    up = unit([dot(pole, ex), dot(pole, ey)])
    tosun = unit([a - b for a, b in zip(sg, jg)])
    sun = [dot(tosun, ex), dot(tosun, ey), dot(tosun, ez)]
    shrink = (695700.0 - 71492.0) / (j.sun_distance * 149597870.7)  # per Jupiter radius behind

    def inside(x, y, k=1.0):
        along_pole = x * up[0] + y * up[1]
        across = x * up[1] - y * up[0]
        return across * across + (along_pole / POLAR_RATIO) ** 2 < k * k

    out = []
    for cls in MOONS:
        m = cls()
        m.compute(d)
        x, y, z = m.x, m.y, m.z
        along = x * sun[0] + y * sun[1] + z * sun[2]
        px, py = x - along * sun[0], y - along * sun[1]
        eclipse = along < 0 and inside(px, py, 1.0 + shrink * along)
        shadow = along > 0 and inside(px, py)
        out.append([eclipse, z < 0 and inside(x, y), z > 0 and inside(x, y), shadow, not m.sun_visible,
                    not m.earth_visible])
    return out


def ephem_events(year, flag=False):
    return ephem_events_between(ephem.Date(f'{year}/1/1').real + DUBLIN, ephem.Date(f'{year + 1}/1/1').real + DUBLIN,
                                flag)


def ephem_events_between(start, end, flag=False):
    """Starts and ends of ephem's phenomena; with `flag` the eclipses and occultations as its
    sun_visible and earth_visible have them."""
    step = 2.0 / 1440.0
    columns = [4, 5, 2, 3] if flag else [0, 1, 2, 3]
    events = []
    pick = lambda st: [[m[c] for c in columns] for m in st]
    prev, tp = pick(state(start)), start
    t = start + step
    while t <= end + 1e-9:
        cur = pick(state(t))
        for k in range(4):
            for c in range(4):
                if prev[k][c] != cur[k][c]:
                    a, b = tp, t
                    for _ in range(7):
                        mid = (a + b) / 2
                        if pick(state(mid))[k][c] == prev[k][c]:
                            a = mid
                        else:
                            b = mid
                    events.append((k + 1, ['Ecl', 'Occ', 'Tra', 'Sha'][c], 'sta' if cur[k][c] else 'end', (a + b) / 2))
        prev, tp = cur, t
        t += step
    return events


def durations(events):
    """Length in minutes of the phenomenon each start or end belongs to."""
    out = {}
    open_ = {}
    for e in sorted(events, key=lambda e: e[3]):
        key = (e[0], e[1])
        if e[2] == 'sta':
            open_[key] = e
        elif key in open_:
            s = open_.pop(key)
            out[s] = out[e] = (e[3] - s[3]) * 1440
    return out


def check_galsat(raw, year):
    start = ephem.Date(f'{year}/1/1').real + DUBLIN
    end = ephem.Date(f'{year + 1}/1/1').real + DUBLIN
    ours = [(int(r[0]), r[1], r[2], float(r[3])) for r in rows(raw, 'galsat.tsv')]
    ours = [e for e in ours if start <= e[3] < end]
    theirs = ephem_events(year)
    dur_ours, dur_theirs = durations(ours), durations(theirs)
    used = set()
    worst = {}
    grazing, failures = [], []
    per_moon = {}
    for e in ours:
        best, bi = None, None
        for i, t in enumerate(theirs):
            if i in used or t[0] != e[0] or t[1] != e[1] or t[2] != e[2]:
                continue
            d = abs(t[3] - e[3]) * 1440
            if best is None or d < best:
                best, bi = d, i
        short = dur_ours.get(e, 99) < 10 or (bi is not None and dur_theirs.get(theirs[bi], 99) < 10)
        if best is None or best > 30:
            (grazing if short else failures).append(f'{e}: no ephem phenomenon within 30 minutes')
            continue
        used.add(bi)
        if short:
            grazing.append(f'moon {e[0]} {e[1]} {e[2]} JD {e[3]:.5f}: {best * 60:.0f} s')
            continue
        worst[e[1]] = max(worst.get(e[1], 0.0), best)
        per_moon.setdefault((e[0], e[1]), []).append(best)
        if best > 2:
            failures.append(f'moon {e[0]} {e[1]} {e[2]} JD {e[3]:.5f}: {best:.2f} min')
    for i, t in enumerate(theirs):
        if i not in used and dur_theirs.get(t, 99) >= 10:
            failures.append(f'ephem {t} has no counterpart')
        elif i not in used:
            grazing.append(f'ephem {t} (grazing) has no counterpart')
    counts = {c: sum(1 for e in ours if e[1] == c) for c in ('Ecl', 'Occ', 'Tra', 'Sha')}
    print(f'Phenomena {year}: ours {len(ours)} {counts}, ephem {len(theirs)}; largest differences (min): ' +
          ', '.join(f'{c} {worst.get(c, 0):.2f}' for c in ('Ecl', 'Occ', 'Tra', 'Sha')))
    for key in sorted(per_moon):
        v = sorted(per_moon[key])
        print(f'  moon {key[0]} {key[1]}: {len(v)}, median {v[len(v) // 2]:.2f} min, largest {v[-1]:.2f} min, '
              f'beyond 2 min: {sum(1 for x in v if x > 2)}')
    print(f'  grazing (under ten minutes), not held to the limit: {len(grazing)}')
    for g in grazing:
        print('    ' + g)
    for f in failures[:10]:
        print('FAIL ' + f)
    if len(failures) > 10:
        print(f'FAIL ... {len(failures)} in all')
    return failures


def main():
    if len(sys.argv) < 2:
        print(__doc__)
        return 2
    raw = sys.argv[1]
    year = int(sys.argv[2]) if len(sys.argv) > 2 else 2026
    check_grs(raw)
    failures = check_galsat(raw, year)
    flagged = ephem_events(year, flag=True)
    ours = [(int(r[0]), r[1], r[2], float(r[3])) for r in rows(raw, 'galsat.tsv')]
    for code in ('Ecl', 'Occ'):
        for moon in range(1, 5):
            diffs = []
            for e in (x for x in flagged if x[0] == moon and x[1] == code):
                near = [abs(o[3] - e[3]) * 1440 for o in ours if o[0] == moon and o[1] == code and o[2] == e[2]]
                if near and min(near) < 120:
                    diffs.append(min(near))
            if diffs:
                diffs.sort()
                print(f'  {code} of moon {moon} by ephem\'s own visibility flag: {len(diffs)}, median '
                      f'{diffs[len(diffs) // 2]:.2f} min, largest {diffs[-1]:.2f} min (not held to the limit)')
    return 1 if failures else 0


if __name__ == '__main__':
    sys.exit(main())
