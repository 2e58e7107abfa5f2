#!/usr/bin/env python3
"""Writes the program's two orbit files from public element extracts.

    python3 tools/minorbodies/make_minor_bodies.py [SOURCE] [--out DIR] [--check]

SOURCE is a folder holding `asteroids.dat` (JSON of the JPL SBDB query API) and
`cometels.json.gz` (the MPC one-line comet elements as JSON), either directly or under
`usr/share/kstars/` as `dpkg-deb -x` leaves Debian's kstars-data package; by default
`sources/minor_bodies` in the repository. Without it the script exits with 77.

`MPCORBcr.dat`: 39 header lines (source, epoch, count), then one asteroid per line in the
Minor Planet Center's orbit layout: 1-7 packed number or provisional designation, 9-13 H,
15-19 G (0.15 where the source has none), 21-25 packed epoch, 27-35 M, 38-46 argument of
perihelion, 49-57 node, 60-68 inclination (degrees, 5 decimals, J2000 ecliptic), 71-79 e
(7 decimals), 81-91 mean motion (degrees a day, 0.9856076686 / a^1.5, 8 decimals), 93-103 a
(AU, 7 decimals), 167-194 the readable designation ("(1) Ceres", "2022 OU15"); numbered
asteroids first in number order, then the others in source order; every line 202 characters.

`Soft00Cmt.txt`: one comet per line in the MPC one-line comet layout: 1-4 periodic number,
5 orbit type, 6-12 packed provisional designation, 15-18 year, 20-21 month, 23-29 day of
perihelion (TT), 31-39 q, 42-49 e, 52-59 argument of perihelion, 62-69 node, 72-79
inclination (J2000), 82-89 epoch YYYYMMDD, 92-95 H, 97-100 K, 103-158 designation and name,
160-168 reference.

Both files are Windows-1250 with CR LF, numbers with the decimal point (as the orbit files
write them), written only when their bytes change.
"""
import argparse
import datetime
import gzip
import json
import os
import re
import sys
import unicodedata

HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.dirname(os.path.dirname(HERE))
DEFAULT_SOURCE = os.path.join(REPO, "sources", "minor_bodies")
B62 = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"


def find_source(folder):
    for sub in ("", os.path.join("usr", "share", "kstars")):
        d = os.path.join(folder, sub)
        if os.path.isfile(os.path.join(d, "asteroids.dat")) and os.path.isfile(os.path.join(d, "cometels.json.gz")):
            return d
    return None


def ascii_text(text):
    """Text that Windows-1250 holds: letters it lacks lose their accents."""
    out = []
    for ch in text:
        try:
            ch.encode("cp1250")
            out.append(ch)
        except UnicodeEncodeError:
            out.append(unicodedata.normalize("NFKD", ch).encode("ascii", "ignore").decode() or "?")
    return "".join(out)


def mjd_to_date(mjd):
    return datetime.date(1858, 11, 17) + datetime.timedelta(days=int(mjd))


def packed_epoch(mjd):
    d = mjd_to_date(mjd)
    return "IJK"[d.year // 100 - 18] + "%02d" % (d.year % 100) + B62[d.month] + B62[d.day]


def packed_number(n):
    if n < 620000:
        return B62[n // 10000] + "%04d" % (n % 10000)
    n -= 620000
    digits = ""
    for _ in range(4):
        digits = B62[n % 62] + digits
        n //= 62
    return "~" + digits


def packed_provisional(designation):
    m = re.fullmatch(r"(\d{2})(\d{2}) ([A-Z])([A-Z])(\d*)", designation)
    if m:
        century = {"18": "I", "19": "J", "20": "K"}[m.group(1)]
        cycle = int(m.group(5) or 0)
        return century + m.group(2) + m.group(3) + B62[cycle // 10] + str(cycle % 10) + m.group(4)
    m = re.fullmatch(r"(\d{4}) (P-L|T-1|T-2|T-3)", designation)
    if m:
        return {"P-L": "PLS", "T-1": "T1S", "T-2": "T2S", "T-3": "T3S"}[m.group(2)] + m.group(1)
    return designation.replace(" ", "")[:7]


def fit(value, width, decimals):
    """The number in `width` characters, with fewer decimals when it needs the room."""
    while decimals > 0 and len("%.*f" % (decimals, value)) > width:
        decimals -= 1
    text = "%*.*f" % (width, decimals, value)
    assert len(text) == width, (value, width)
    return text


def asteroid_lines(path):
    with open(path, encoding="utf-8") as f:
        src = json.load(f)
    fields = src["fields"]
    col = {name: k for k, name in enumerate(fields)}
    numbered, others = [], []
    left_out = []
    for row in src["data"]:
        full = row[col["full_name"]].strip()
        if any(row[col[k]] is None for k in ("H", "epoch_mjd", "ma", "w", "om", "i", "e", "a")):
            left_out.append(full)  # an orbit without all its elements cannot be placed
            continue
        m = re.fullmatch(r"(\d+) (.*)", full)
        m2 = re.fullmatch(r"\((.*)\)", full)
        if m:
            number = int(m.group(1))
            rest = m.group(2)
            inner = re.fullmatch(r"\((.*)\)", rest)
            named = re.fullmatch(r"(.*?) \((.*)\)", rest)
            name = inner.group(1) if inner else named.group(1) if named else rest
            readable = "(%d) %s" % (number, name)
            key = packed_number(number)
            target = numbered
        elif m2:
            number = 0
            readable = m2.group(1)
            key = packed_provisional(readable)
            target = others
        else:
            raise SystemExit("unexpected name %r" % full)
        a = float(row[col["a"]])
        g = row[col["G"]]
        line = "%-7s %5.2f %5.2f %-5s %9.5f  %9.5f  %9.5f  %9.5f  %9.7f %s %s" % (
            key, float(row[col["H"]]), float(g) if g is not None else 0.15, packed_epoch(row[col["epoch_mjd"]]),
            float(row[col["ma"]]) % 360.0, float(row[col["w"]]), float(row[col["om"]]), float(row[col["i"]]),
            float(row[col["e"]]), fit(0.9856076686 / a ** 1.5, 11, 8), fit(a, 11, 7))
        assert len(line) == 103, line
        line = line.ljust(166) + ascii_text(readable)[:28].ljust(28)
        line = line.ljust(202)
        target.append((number, line))
    numbered.sort(key=lambda t: t[0])
    rows = [l for _, l in numbered] + [l for _, l in others]
    epochs = sorted({int(r[col["epoch_mjd"]]) for r in src["data"]})
    main_epoch = max(epochs, key=lambda e: sum(1 for r in src["data"] if int(r[col["epoch_mjd"]]) == e))
    header = [
        "Asteroid orbits for Velmora in the Minor Planet Center's orbit layout (MPCORB).",
        "Source: NASA/JPL Small-Body Database query API, as packaged in Debian's kstars-data",
        "5:3.6.2-2 (asteroids.dat); written by tools/minorbodies/make_minor_bodies.py.",
        "%d asteroids with H up to about 12: %d numbered (in number order), %d with a" % (
            len(rows), len(numbered), len(others)),
        "provisional designation only. Osculating elements, J2000 ecliptic and equinox.",
        "Epoch %s (MJD %d) for most lines, older for the rest (columns 21-25)." % (
            mjd_to_date(main_epoch).isoformat(), main_epoch),
        "Two-body positions drift from the true ones as the elements age (Jupiter's pull):",
        "a current MPCORB.DAT cut to this layout may be dropped in under this file's name.",
        "G is 0.15 where the source gives none. Left out for want of an element: %s." % (
            ", ".join(left_out) or "none"),
    ]
    header += [""] * (38 - len(header))
    header.append("-" * 202)
    assert len(header) == 39
    return header + rows


def comet_lines(path):
    with gzip.open(path, "rt", encoding="utf-8") as f:
        src = json.load(f)
    lines = []
    for c in src:
        number = "%4d" % c["Comet_num"] if "Comet_num" in c else "    "
        epoch = ("%04d%02d%02d" % (c["Epoch_year"], c["Epoch_month"], c["Epoch_day"])) if "Epoch_year" in c else "        "
        line = "%s%s%-7s  %4d %02d %7.4f %9.6f  %8.6f  %8.4f  %8.4f  %8.4f  %s  %4.1f %4.1f  %-56s %-9s" % (
            number, c["Orbit_type"], c.get("Provisional_packed_desig", ""), c["Year_of_perihelion"],
            c["Month_of_perihelion"], c["Day_of_perihelion"], c["Perihelion_dist"], c["e"], c["Peri"], c["Node"], c["i"],
            epoch, c["H"], c["G"], ascii_text(c["Designation_and_name"])[:56], ascii_text(c["Ref"])[:9])
        assert line[14:18].strip().isdigit() and line[91:95].strip() and len(line) == 168, line
        lines.append(line.rstrip())
    return lines


def encode(lines):
    return "".join(l + "\r\n" for l in lines).encode("cp1250")


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("source", nargs="?", default=DEFAULT_SOURCE)
    ap.add_argument("--out", default=os.path.join(REPO, "data"))
    ap.add_argument("--check", action="store_true", help="compare with the files in --out, exit 1 on a difference")
    args = ap.parse_args()
    source = find_source(args.source)
    if source is None:
        print("no asteroids.dat and cometels.json.gz under %s: skipped" % args.source)
        return 77
    files = {
        "MPCORBcr.dat": encode(asteroid_lines(os.path.join(source, "asteroids.dat"))),
        "Soft00Cmt.txt": encode(comet_lines(os.path.join(source, "cometels.json.gz"))),
    }
    differ = 0
    for name, data in files.items():
        target = os.path.join(args.out, name)
        old = open(target, "rb").read() if os.path.exists(target) else None
        if old == data:
            continue
        if args.check:
            print("%s differs from what the generator writes" % target)
            differ = 1
        else:
            with open(target, "wb") as f:
                f.write(data)
            print("wrote %s" % target)
    return differ


if __name__ == "__main__":
    sys.exit(main())
