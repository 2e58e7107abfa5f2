#!/usr/bin/env python3
"""SAO star list and double-star files of the program folder, from the Hipparcos/Tycho-2
star list and the WDS pairs of Hipparcos stars in the sky source tables (one pass over the
star list serves both: the chart's double-star keys are SAO numbers of the star list).

Writes:
  sao_mod.txt          one line per SAO number the star list carries (the brightest row
                       where one number sits on several rows, components stored apart), in
                       SAO order; J2000 positions of Hipparcos/Tycho-2:
     1-6   SAO number, right-aligned
     8-11  V magnitude with one decimal and the decimal comma, a leading "0" below 10
           ("05,4", "-1,5", "10,2")
    13-18  HD number where known, right-aligned
    21     "-" for a southern declination, else "+"
    23-28  HIP number where known, right-aligned
    38-39, 40-41, 42-43  right ascension: hours, minutes, seconds (two digits each)
    44     ","    45-47  thousandths of a second of time
    50-51, 52-53, 54-55  declination: degrees, minutes, seconds (two digits each)
    56     ","    57-58  hundredths of an arc second
  gw_podw_struve.txt   every pair (one per Hipparcos primary, of every discoverer), in right
                       ascension order:
     1-15  designation: the discoverer code and number as the WDS writes them (the Greek
           letters of the old catalogues as WDS codes: Sigma STF, Sigma I and II STFA and STFB,
           Omicron Sigma STT, Omicron Sigma Sigma STTA, beta BU, lambda SEE, phi FIN, Delta DUN),
           else the WDS position code
    17-18  right ascension J2000, hours      20-23  minutes with one decimal
    26     "-" for a southern declination, else "+"
    27-28  declination, degrees              30-31  minutes
    33-42  WDS position code                 44-47  year of the last measure
    49-51  position angle, degrees (north through east)
    55-59  separation, arc seconds (999,9: the source's cap for very wide pairs; -1,0 where
           the source has no measure, so that no separation range of the map holds it)
    62-66  blank (the source has one measure)
    74-79  magnitude of the primary: the component's where the star list stores it apart,
           else the Hipparcos V of the system
    88-92  magnitude of the companion: the component's, else that of a star of the list lying
           at the pair's separation and position angle (within a tenth of the separation);
           blank when neither is known
    95-    spectral type of the primary (Hipparcos)
  gw_podwojne.txt      one line per pair whose primary has an SAO number, for the printed
                       charts, which mark the labelled stars whose key they find:
     1-15  designation as above
    17-22  the star key of the primary (its SAO number right-aligned, as the chart label
           file writes it)
    25-26, 28-31  right ascension: hours, minutes with one decimal
    33     sign     34-35, 37-38  declination: degrees, minutes
    41-45  separation, arc seconds
"""

import math
import sys

import catfmt
from catfmt import Row, fixed

SAO_LAST = 258997

# The old catalogues' Greek symbols and their WDS discoverer codes (longest first).
DISCOVERER_CODES = [("ΟΣΣ", "STTA"), ("ΟΣ", "STT"), ("Σ II", "STFB"), ("Σ I", "STFA"), ("Σ", "STF"),
                    ("β", "BU"), ("λ", "SEE"), ("φ", "FIN"), ("Δ", "DUN")]
WIDE_CAP = 999.9
MATCH_TOLERANCE = 0.1  # of the separation
CELL = 1e-3  # radians, wider than the largest tolerance (100 arc seconds)


def designation(r):
    first = r["discoverer"].split(";")[0].strip()
    if not first:
        return r["wds"]
    for greek, code in DISCOVERER_CODES:
        if first.startswith(greek + " ") or first == greek:
            first = code + first[len(greek):]
            break
    return catfmt.plain(first)


def unit(ra_h, dec_deg):
    a, d = math.radians(ra_h * 15.0), math.radians(dec_deg)
    return math.cos(d) * math.cos(a), math.cos(d) * math.sin(a), math.sin(d)


def offset(ra_h, dec_deg, sep_arcsec, pa_deg):
    """The point at a separation and position angle from a star (unit vector)."""
    p = unit(ra_h, dec_deg)
    a, d = math.radians(ra_h * 15.0), math.radians(dec_deg)
    north = (-math.sin(d) * math.cos(a), -math.sin(d) * math.sin(a), math.cos(d))
    east = (-math.sin(a), math.cos(a), 0.0)
    rho, theta = math.radians(sep_arcsec / 3600.0), math.radians(pa_deg)
    return tuple(math.cos(rho) * p[i] + math.sin(rho) * (math.cos(theta) * north[i] + math.sin(theta) * east[i])
                 for i in range(3))


def cell_of(v):
    return tuple(math.floor(x / CELL) for x in v)


def magnitude_text(vmag):
    """One decimal, decimal comma, four characters, a leading zero below 10."""
    tenths = round(vmag * 10.0)
    if tenths < 0:
        text = f"-{-tenths // 10}," + str(-tenths % 10)
    else:
        text = f"{tenths // 10:02d},{tenths % 10}"
    if len(text) != 4:
        raise catfmt.FormatError(f"magnitude {vmag} does not fit four columns")
    return text


def sao_line(sao, r):
    ra, dec = float(r["ra_h"]), float(r["dec_deg"])
    t = round(ra * 3600.0 * 1000.0) % (86400 * 1000)
    h, m, s, ms = t // 3600000, (t // 60000) % 60, (t // 1000) % 60, t % 1000
    d = round(abs(dec) * 3600.0 * 100.0)
    sign = "-" if dec < 0 and d > 0 else "+"
    row = Row()
    row.field(1, 6, str(sao), "right")
    row.field(8, 11, magnitude_text(float(r["vmag"])))
    if r["hd"]:
        row.field(13, 18, r["hd"], "right")
    row.field(21, 21, sign)
    if r["hip"]:
        row.field(23, 28, r["hip"], "right")
    row.field(38, 47, f"{h:02d}{m:02d}{s:02d},{ms:03d}")
    row.field(50, 58, f"{d // 360000:02d}{(d // 6000) % 60:02d}{(d // 100) % 60:02d},{d % 100:02d}")
    return row.text()


def keep_primary(table, hip, s, field):
    """Notes a field of a Hipparcos star from a star-list row: the first row that has it,
    replaced by a later row of component A or of no component."""
    if s[field] and (hip not in table or s["comp"] in ("", "A")):
        table[hip] = s[field]


def primary_sao_numbers(source, hips):
    """The SAO number of each Hipparcos star of `hips` as the double-star keys take it."""
    sao = {}
    for s in catfmt.iter_tsv(source, "stars.tsv.gz"):
        if s["hip"] in hips:
            keep_primary(sao, s["hip"], s, "sao")
    return sao


def scan_stars(source, pairs):
    """One pass over the star list: the brightest row of every SAO number, SAO number and
    spectral type of every primary, and the magnitude of the star at each companion's
    expected place where the source gives none."""
    hips = {r["hip"] for r in pairs}
    wanted = {}
    for i, r in enumerate(pairs):
        if r["mag_b"] or not r["pa_deg"] or not 0.0 < float(r["sep_arcsec"]) < WIDE_CAP:
            continue
        sep = float(r["sep_arcsec"])
        v = offset(float(r["ra_h"]), float(r["dec_deg"]), sep, float(r["pa_deg"]))
        tolerance = math.radians(MATCH_TOLERANCE * sep / 3600.0)
        c = cell_of(v)
        for dx in (-1, 0, 1):
            for dy in (-1, 0, 1):
                for dz in (-1, 0, 1):
                    wanted.setdefault((c[0] + dx, c[1] + dy, c[2] + dz), []).append((i, v, tolerance))
    sao, sptype = {}, {}
    found = {}
    best = {}
    for s in catfmt.iter_tsv(source, "stars.tsv.gz"):
        if s["sao"]:
            number = int(s["sao"])
            if not 1 <= number <= SAO_LAST:
                raise catfmt.FormatError(f"SAO {number} outside the catalogue")
            key = (float(s["vmag"]), float(s["ra_h"]), float(s["dec_deg"]))
            if number not in best or key < best[number][0]:
                best[number] = (key, sao_line(number, s))
        hip = s["hip"]
        if hip in hips:
            keep_primary(sao, hip, s, "sao")
            keep_primary(sptype, hip, s, "sptype")
        if "u" in s["flags"]:
            continue
        v = unit(float(s["ra_h"]), float(s["dec_deg"]))
        for i, w, tolerance in wanted.get(cell_of(v), ()):
            dist = math.sqrt(sum((a - b) ** 2 for a, b in zip(v, w)))
            if dist <= tolerance and (i not in found or dist < found[i][0]):
                found[i] = (dist, float(s["vmag"]))
    sao_lines = [best[n][1] for n in sorted(best)]
    return sao_lines, sao, sptype, {i: mag for i, (_, mag) in found.items()}


def struve_line(r, name, mag_b, sptype):
    row = Row()
    row.field(1, 15, name)
    h, m, t = catfmt.ra_tenths(float(r["ra_h"]))
    row.field(17, 23, f"{h:02d} {m:02d},{t}")
    sign, d, dm = catfmt.dec_minutes(float(r["dec_deg"]))
    row.field(26, 31, f"{sign}{d:02d} {dm:02d}")
    row.field(33, 42, r["wds"])
    if r["obs_year"]:
        row.field(44, 47, r["obs_year"])
    if r["pa_deg"]:
        row.field(49, 51, f"{round(float(r['pa_deg'])):3d}")
    row.field(55, 59, separation_text(r), "right")
    primary = float(r["mag_a"] or r["vmag_sys"])
    row.field(74, 79, fixed(primary, 6, 2))
    if mag_b is not None:
        row.field(88, 92, fixed(mag_b, 5, 2))
    if sptype:
        row.tail(95, catfmt.plain(sptype))
    return row.text()


def separation_text(r):
    text = catfmt.comma(r["sep_arcsec"])
    return text if len(text) <= 5 else fixed(float(r["sep_arcsec"]), 5, 1)


def key_line(r, name, sao):
    row = Row()
    row.field(1, 15, name)
    row.field(17, 22, catfmt.star_key(sao))
    h, m, t = catfmt.ra_tenths(float(r["ra_h"]))
    row.field(25, 31, f"{h:02d} {m:02d},{t}")
    sign, d, dm = catfmt.dec_minutes(float(r["dec_deg"]))
    row.field(33, 38, f"{sign}{d:02d} {dm:02d}")
    row.field(41, 45, separation_text(r), "right")
    return row.text()


def build(source):
    pairs = catfmt.read_tsv(source, "doubles.tsv")
    pairs.sort(key=lambda r: (float(r["ra_h"]), float(r["dec_deg"]), int(r["hip"])))
    sao_lines, sao, sptype, matched = scan_stars(source, pairs)
    struve, keys = [], []
    both = 0
    for i, r in enumerate(pairs):
        name = designation(r)
        mag_b = float(r["mag_b"]) if r["mag_b"] else matched.get(i)
        both += bool(r["mag_b"])
        struve.append(struve_line(r, name, mag_b, sptype.get(r["hip"], "")))
        if r["hip"] in sao:
            keys.append(key_line(r, name, sao[r["hip"]]))
    print(f"SAO: {len(sao_lines)} numbers")
    print(f"double stars: {len(struve)}; companion magnitudes from the source {both}, matched "
          f"in the star list {len(matched)}, none {len(struve) - both - len(matched)}; "
          f"chart keys {len(keys)}")
    return {"sao_mod.txt": sao_lines, "gw_podw_struve.txt": struve, "gw_podwojne.txt": keys}


if __name__ == "__main__":
    sys.exit(catfmt.main(__doc__.splitlines()[0], build))
