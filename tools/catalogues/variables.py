#!/usr/bin/env python3
"""Variable-star files of the program folder, from the GCVS records of Hipparcos stars in
the sky source tables: the catalogue of the map and the GoTo, and the lists of Miras,
Cepheids, eclipsing stars and the minima of Algol and beta Lyrae.

The GCVS gives its epochs as heliocentric Julian days. The lists give the instants at the
Earth: every epoch and every minimum is moved by the light time between the Sun and the
Earth along the star's direction (up to 8.3 minutes), with the Earth's place from the
VSOP87 version A series (sources/vsop87a, beside the sky source tables: the ones the
program's own Sun is made from).

Writes:
  gw_zmienne_ssw.txt   every record, in right ascension order:
     1-10  GCVS name, designation and constellation with one blank ("R Leo", "V1057 Cyg");
           Greek letters as the bright-star abbreviations ("Del Cep", "Chi Cyg")
    12-13, 14-15, 16-17  right ascension J2000: hours, minutes, seconds
    21     "-" for a southern declination, else "+"
    22-23, 24-25, 26-27  declination: degrees, minutes, seconds
    30-38  GCVS type ("M" for Miras, so columns 30-31 read "M "; "VAR" where the record has
           none)
    40-41  photometric band of the magnitudes (V, Hp, p, B ...)
    49-54  magnitude at maximum, decimal comma (the two flare stars without one: the
           magnitude at minimum followed by ":")
    56-61  at minimum: a magnitude, "<" before a limit (fainter than), or an amplitude in
           brackets
    70-82  period in days
  mirydy.txt           Miras with period and epoch whose designation fits three columns:
     1-3 designation, 5-7 constellation, 23-26 maximum, 28-31 minimum, 33-38 period (days),
    40-43 decline fraction (the part of the period from maximum to minimum: 1 - the GCVS
           rise time M-m; 0,5 where the GCVS has none), 48-64 epoch " max  dd.mm.yyyy"
           (kind in 49-51, day 55-56, month 58-59, year 61-64; the date of the maximum at
           the Earth, UT)
  cefeidy.txt          Cepheids (delta Cep and W Vir types) brighter than 8 at maximum:
     1-3 designation, 5-7 constellation, 10-21 type, 28-31 maximum, 34-37 minimum,
    40-51 epoch of maximum at the Earth (Julian day, 4 decimals), 54-64 period (days)
  var_ecl.txt          eclipsing stars (EA, EB, EW) brighter than 8 at maximum: as above with
     the designation in 1-4 and the constellation in 6-8; the epoch is a primary minimum
  algol.txt, sheliak.txt
                       the primary minima of beta Persei and beta Lyrae from 2000 to 2060, UT
                       (Algol from Kreiner's up-to-date linear elements, which also replace the
                       GCVS elements of its line in var_ecl.txt; beta Lyrae from a quadratic
                       ephemeris, its period growing):
     1-3 month ("Jan" in algol.txt, "JAN" in sheliak.txt), 5-6 day, 9-12 year,
    15-16 hour, 18-19 minute (":" in 17)
"""

import math
import os
import sys

import catfmt
from catfmt import Row, fixed

sys.path.insert(0, os.path.join(catfmt.HERE, "..", "vsop87"))
import generate_vsop87a  # noqa: E402

MONTHS = ["Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"]
OBLIQUITY_J2000 = math.radians(23.4392911)
AU_LIGHT_DAYS = 499.004784 / 86400.0
MINIMA_FIRST_YEAR, MINIMA_LAST_YEAR = 2000, 2060
BRIGHT_LIMIT = 8.0
DEFAULT_DECLINE = 0.5

# Algol from Kreiner's up-to-date linear elements (J. M. Kreiner 2004, Acta Astron. 54, 207,
# and the Cracow database of the elements, www.as.up.krakow.pl/ephem, bet Per as updated on
# 2021-02-20 from 27 CCD minima of 2012-2020): primary minimum = HJD 2452500.172 + 2.867338 E.
# The GCVS elements (HJD 2445641.5135 + 2.8673043 E, from 1983) fall about four hours short
# by 2024.
ALGOL = ("Bet Per", 2452500.172, 2.867338, 0.0)
# beta Lyrae: the period grows, so a quadratic ephemeris (Harmanec & Scholz 1993, A&A 279,
# 131): primary minimum = HJD 2408247.966 + 12.913780 E + 3.87196e-6 E^2. Kreiner's
# up-to-date linear elements of 2019 (HJD 2452509.50 + 12.9437 E, minima of 2013-2018) agree
# with it to 0.11 d over 2013-2024; being linear they would fall behind the growing period
# (0.8 d by 2035), so the quadratic ephemeris stays.
BETA_LYR = ("Bet Lyr", 2408247.966, 12.913780, 3.87196e-6)
# Elements of the eclipsing list that replace the GCVS record's epoch and period.
ECLIPSING_ELEMENTS = {ALGOL[0]: (ALGOL[1], ALGOL[2])}

UNKNOWN_TYPE = "VAR"  # the GCVS's own type of a variable not yet classified
CEPHEID_TYPES = {"DCEP", "DCEPS", "DCEP(B)", "CEP", "CEP(B)", "CW", "CWA", "CWB"}
ECLIPSING_TYPES = {"EA", "EB", "EW"}


# ---------------------------------------------------------------------------
# The Earth and the light time


class Earth:
    """Heliocentric place of the Earth, ecliptic and equinox J2000, from VSOP87A."""

    def __init__(self, sky_source):
        path = os.path.normpath(os.path.join(sky_source, "..", "vsop87a", "VSOP87A.ear"))
        if not os.path.exists(path):
            raise catfmt.SourceError(f"missing source table {path}")
        try:
            series = generate_vsop87a.parse_planet(path, "EARTH", 3)
        except generate_vsop87a.SourceError as e:
            raise catfmt.FormatError(str(e)) from e
        self.series = [[(power, [tuple(float(x) for x in t) for t in terms])
                        for power, terms in series[c]] for c in (1, 2, 3)]

    def position(self, jd):
        t = (jd - 2451545.0) / 365250.0
        out = []
        for blocks in self.series:
            value = 0.0
            for power, terms in blocks:
                value += t ** power * sum(a * math.cos(b + c * t) for a, b, c in terms)
            out.append(value)
        return out


def star_direction(ra_h, dec_deg):
    """Unit vector of an equatorial J2000 direction in ecliptic J2000 axes."""
    a, d = math.radians(ra_h * 15.0), math.radians(dec_deg)
    x, y, z = math.cos(d) * math.cos(a), math.cos(d) * math.sin(a), math.sin(d)
    ce, se = math.cos(OBLIQUITY_J2000), math.sin(OBLIQUITY_J2000)
    return x, ce * y + se * z, -se * y + ce * z


def at_earth(hjd, earth, direction):
    """The instant at the Earth of an event timed at the Sun: the light reaches the Earth
    earlier by the Earth's distance towards the star."""
    r = earth.position(hjd)
    return hjd - sum(p * q for p, q in zip(r, direction)) * AU_LIGHT_DAYS


# ---------------------------------------------------------------------------
# Calendar


def calendar(jd):
    """Gregorian date and time of a Julian day: (year, month, day, hour, minute), rounded to
    the minute."""
    minutes = round((jd + 0.5) * 1440.0)
    z, rest = divmod(minutes, 1440)
    alpha = int((z - 1867216.25) / 36524.25)
    a = z + 1 + alpha - alpha // 4
    b = a + 1524
    c = int((b - 122.1) / 365.25)
    d = int(365.25 * c)
    e = int((b - d) / 30.6001)
    day = b - d - int(30.6001 * e)
    month = e - 1 if e < 14 else e - 13
    year = c - 4716 if month > 2 else c - 4715
    return year, month, day, rest // 60, rest % 60


def julian_day(year, month, day):
    if month <= 2:
        year, month = year - 1, month + 12
    a = year // 100
    return int(365.25 * (year + 4716)) + int(30.6001 * (month + 1)) + day + 2 - a + a // 4 - 1524.5


# ---------------------------------------------------------------------------
# Catalogue lines


def split_name(name):
    designation, constellation = name.split(" ")
    return designation, constellation


def main_type(gcvs_type):
    """The class a type starts with, without the uncertainty mark and combined classes."""
    return gcvs_type.split("+")[0].split("/")[0]


def minimum_text(r):
    if not r["min_mag"]:
        return ""
    value = catfmt.comma(r["min_mag"])
    if r["min_flag"] == "1":
        return f"({value})"
    if r["min_flag"] == "2":
        return "<" + value
    return value


def minimum_magnitude(r):
    """The faintest magnitude; a GCVS amplitude counts from the maximum, a limit as the
    magnitude."""
    value = float(r["min_mag"])
    return float(r["max_mag"]) + value if r["min_flag"] == "1" else value


def catalogue_line(r):
    row = Row()
    row.field(1, 10, r["name_ascii"])
    h, m, s = catfmt.ra_seconds(float(r["ra_h"]), 0)
    row.field(12, 17, f"{h:02d}{m:02d}{int(s):02d}")
    sign, d, dm, ds = catfmt.dec_seconds(float(r["dec_deg"]))
    row.field(21, 27, f"{sign}{d:02d}{dm:02d}{ds:02d}")
    row.field(30, 38, r["type"] or UNKNOWN_TYPE)
    row.field(40, 41, r["phot"] if r["phot"] != "*" else "")
    # The map reads a number here for every star: a flare star without a maximum in the
    # GCVS gives its quiet magnitude, marked uncertain.
    row.field(49, 54, catfmt.comma(r["max_mag"]) if r["max_mag"] else catfmt.comma(r["min_mag"]) + ":")
    row.field(56, 61, minimum_text(r))
    if r["period_d"]:
        row.field(70, 82, catfmt.comma(r["period_d"]))
    return row.text()


def mira_line(r, earth):
    designation, constellation = split_name(r["name_ascii"])
    row = Row()
    row.field(1, 3, designation)
    row.field(5, 7, constellation)
    row.field(23, 26, fixed(float(r["max_mag"]), 4, 1), "right")
    row.field(28, 31, fixed(minimum_magnitude(r), 4, 1), "right")
    row.field(33, 38, fixed(float(r["period_d"]), 6, 2 if float(r["period_d"]) < 1000 else 1), "right")
    decline = 1.0 - float(r["mM_pct"]) / 100.0 if r["mM_pct"] else DEFAULT_DECLINE
    if not 0.0 < decline < 1.0:
        raise catfmt.FormatError(f"{r['name_ascii']}: decline fraction {decline}")
    row.field(40, 43, fixed(decline, 4, 2))
    jd = at_earth(float(r["epoch_jd"]), earth, star_direction(float(r["ra_h"]), float(r["dec_deg"])))
    year, month, day, _, _ = calendar(jd)
    row.field(49, 51, "max")
    row.field(55, 64, f"{day:02d}.{month:02d}.{year:04d}")
    return row.text()


def periodic_line(r, earth, designation_width):
    designation, constellation = split_name(r["name_ascii"])
    row = Row()
    row.field(1, designation_width, designation)
    row.field(designation_width + 2, designation_width + 4, constellation)
    row.field(10, 21, r["type"])
    row.field(28, 31, fixed(float(r["max_mag"]), 4, 2 if float(r["max_mag"]) < 10 else 1))
    if r["min_mag"] and r["min_flag"] == "0":
        row.field(34, 37, fixed(float(r["min_mag"]), 4, 2 if float(r["min_mag"]) < 10 else 1))
    epoch, period = float(r["epoch_jd"]), r["period_d"]
    if r["name_ascii"] in ECLIPSING_ELEMENTS:
        epoch, period = ECLIPSING_ELEMENTS[r["name_ascii"]][0], repr(ECLIPSING_ELEMENTS[r["name_ascii"]][1])
    jd = at_earth(epoch, earth, star_direction(float(r["ra_h"]), float(r["dec_deg"])))
    row.field(40, 51, fixed(jd, 12, 4))
    row.field(54, 64, catfmt.comma(period), "right")
    return row.text()


def minima_lines(r, elements, earth, upper):
    """Primary minima in UT from the first to the last year of the list."""
    _, epoch, period, quadratic = elements
    direction = star_direction(float(r["ra_h"]), float(r["dec_deg"]))
    first = julian_day(MINIMA_FIRST_YEAR, 1, 1)
    last = julian_day(MINIMA_LAST_YEAR + 1, 1, 1)
    n = math.floor((first - epoch) / period)
    while epoch + period * n + quadratic * n * n > first - 2 * period:
        n -= 1
    lines = []
    while True:
        hjd = epoch + period * n + quadratic * n * n
        n += 1
        jd = at_earth(hjd, earth, direction)
        if jd < first:
            continue
        if jd >= last:
            break
        year, month, day, hour, minute = calendar(jd)
        word = MONTHS[month - 1].upper() if upper else MONTHS[month - 1]
        lines.append(Row().field(1, 3, word).field(5, 6, f"{day:02d}").field(9, 12, f"{year:04d}")
                     .field(15, 19, f"{hour:02d}:{minute:02d}").text())
    return lines


def build(source):
    rows = catfmt.read_tsv(source, "variables.tsv")
    earth = Earth(source)
    by_name = {r["name_ascii"]: r for r in rows}
    catalogue = [catalogue_line(r) for r in sorted(rows, key=lambda r: (float(r["ra_h"]), r["name_ascii"]))]

    def fits(r, width):
        return len(split_name(r["name_ascii"])[0]) <= width

    def bright(r):
        return r["max_mag"] != "" and float(r["max_mag"]) < BRIGHT_LIMIT

    def elements(r):
        return r["period_d"] != "" and r["epoch_jd"] != ""

    def by_place(selected):
        return sorted(selected, key=lambda r: (split_name(r["name_ascii"])[1], r["name_ascii"]))

    miras = [r for r in rows if r["type"] == "M" and elements(r)]
    mira_lines = [mira_line(r, earth) for r in by_place(miras) if fits(r, 3)]
    cepheids = [r for r in rows if main_type(r["type"]) in CEPHEID_TYPES and elements(r) and bright(r)]
    cepheid_lines = [periodic_line(r, earth, 3) for r in by_place(cepheids) if fits(r, 3)]
    eclipsing = [r for r in rows if main_type(r["type"]) in ECLIPSING_TYPES and elements(r) and bright(r)]
    eclipsing_lines = [periodic_line(r, earth, 4) for r in by_place(eclipsing) if fits(r, 4)]
    files = {
        "gw_zmienne_ssw.txt": catalogue,
        "mirydy.txt": mira_lines,
        "cefeidy.txt": cepheid_lines,
        "var_ecl.txt": eclipsing_lines,
        "algol.txt": minima_lines(by_name[ALGOL[0]], ALGOL, earth, upper=False),
        "sheliak.txt": minima_lines(by_name[BETA_LYR[0]], BETA_LYR, earth, upper=True),
    }
    print(f"variables: {len(catalogue)}; Miras {len(mira_lines)} of {len(miras)}, Cepheids "
          f"{len(cepheid_lines)} of {len(cepheids)}, eclipsing {len(eclipsing_lines)} of "
          f"{len(eclipsing)}; minima of Algol {len(files['algol.txt'])}, of beta Lyrae "
          f"{len(files['sheliak.txt'])}")
    return files


if __name__ == "__main__":
    sys.exit(catfmt.main(__doc__.splitlines()[0], build))
