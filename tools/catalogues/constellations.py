#!/usr/bin/env python3
"""Constellation files of the program folder: IAU boundaries, stick figures, name
positions and the names in Polish, English and Latin.

Writes:
  vm_gran_kon_2000.txt     the 89 boundary outlines (Serpens in two), J2000, densified: a
                           separator line (" --" and the outline's name), then one number a
                           line, right ascension in hours and declination in degrees in turn;
                           every outline ends on its first point; two separator lines close
                           the data
  konst_linie2.txt         the figures: a line "K" (with the constellation) starts each
                           polyline; a point line holds the right ascension's tens digit in
                           column 2 and the rest (d,ddddd) in columns 3-9, the declination's
                           sign in column 16 and tens digit in column 17 (the sign moves to 17
                           when there is no tens digit) and the rest in columns 18-24;
                           columns 26- name the HIP star
  konst_opisy.txt          where the names stand: 1-3 abbreviation, 6-10 right ascension (h),
                           12 "-" for the south, 13-17 declination (degrees); 19- Latin name
  konstelacje.txt, konstelacje_polski.txt, konstelacje_english.txt, konstelacje_latin.txt
                           88 lines in one order (by Latin name): 18-37 the name in the
                           file's language, 39-41 abbreviation, 43- Latin name and genitive
  konstelacje_languages.txt
                           the words of the name files above, one a line (polski, english,
                           latin), for the language list of the settings panel
  skroty1.txt .. skroty4.txt
                           the 88 abbreviations in the order of konstelacje.txt, 22 a file,
                           for the four constellation lists of the GoTo panel
  greckie.txt              the 24 Bayer letters as the bright-star files write them in
                           columns 89-91 ("Alp" .. "Ome", "Mu ", "Nu ", "Xi ", "Pi "), for the
                           letter list of the Bayer search
"""

import sys

import catfmt
from catfmt import Row, fixed

BOUNDARY_CAPACITY = 1550

# Standard Polish names where the sky-culture translation differs from Polish usage
# (Hydra and Hydrus are swapped there, others are variant spellings).
POLISH_NAME_FIXES = {
    "Aps": ("Rajski Ptak", "Ptak Rajski"),
    "Cas": ("Kasjopea", "Kasjopeja"),
    "Hya": ("Wąż Wodny (Hydra)", "Hydra"),
    "Hyi": ("Mały Wąż Wodny", "Wąż Wodny"),
    "Sex": ("Sekstans", "Sekstant"),
    "Vol": ("Latająca Ryba", "Ryba Latająca"),
}


# Genitives the name-point table gets wrong.
GENITIVE_FIXES = {
    "Cru": ("Crux", "Crucis"),
    "CrA": ("Coronae Austrini", "Coronae Australis"),
}


def mended(fixes, abbr, value):
    """A source value, or its replacement where the source is known to be wrong (the source
    must still hold the wrong value: a changed source is looked at again)."""
    fix = fixes.get(abbr)
    if not fix:
        return value
    if value != fix[0]:
        raise catfmt.FormatError(f"{abbr}: expected {fix[0]!r} in the source, found {value!r}")
    return fix[1]


def polish_name(r):
    """The Polish name of a constellation_names.tsv row."""
    return mended(POLISH_NAME_FIXES, r["abbr"], r["polish"])


def genitives(source):
    """{abbreviation: Latin genitive}."""
    return {r["constellation"]: mended(GENITIVE_FIXES, r["constellation"], r["genitive"])
            for r in catfmt.read_tsv(source, "constellation_name_points.tsv")}


def boundary_lines(source):
    rows = catfmt.read_tsv(source, "constellation_boundaries.tsv")
    outlines = {}
    for r in rows:
        outlines.setdefault(int(r["outline_id"]), []).append(r)
    lines = []
    for oid in sorted(outlines):
        pts = sorted(outlines[oid], key=lambda r: int(r["seq"]))
        coords = [(r["ra_h"], r["dec_deg"]) for r in pts]
        if coords[0] != coords[-1]:
            coords.append(coords[0])
        if len(coords) > BOUNDARY_CAPACITY:
            raise catfmt.FormatError(f"outline {oid} has {len(coords)} points")
        lines.append(" -- " + pts[0]["outline_name"])
        for ra, dec in coords:
            if not 0.0 <= float(ra) <= 24.0 or not -90.0 <= float(dec) <= 90.0:
                raise catfmt.FormatError(f"outline {oid}: point {ra} {dec}")
            lines.append(catfmt.comma(ra))
            lines.append(catfmt.comma(dec))
    lines.append(" --")
    lines.append(" --")
    return lines, len(outlines)


def figure_point(ra, dec):
    """A point line of the figure file."""
    row = Row()
    ra_text = f"{ra:8.5f}"            # "dd.ddddd"
    if ra_text[0] != " ":
        row.field(2, 2, ra_text[0])
    row.field(3, 9, ra_text[1:].replace(".", ","))
    a = abs(dec)
    dec_text = f"{a:8.5f}"
    if float(dec_text) == 0.0:
        dec = 0.0
    tens = dec_text[0]
    if tens == " ":
        if dec < 0:
            row.field(17, 17, "-")
    else:
        if tens not in "12345678":
            raise catfmt.FormatError(f"declination {dec} has no tens digit 1-8")
        row.field(17, 17, tens)
        if dec < 0:
            row.field(16, 16, "-")
    row.field(18, 24, dec_text[1:].replace(".", ","))
    return row


def read_figure_point(line):
    """Reads a point line back as the program does (used to check the writer)."""
    ra = float(line[2:9].replace(",", "."))
    if line[1] != " ":
        ra += 10 * int(line[1])
    dec = float(line[17:24].replace(",", "."))
    if line[16] == "-":
        dec = -dec
    if line[16] in "12345678":
        dec += 10 * int(line[16])
    if line[15] == "-":
        dec = -dec
    return ra, dec


def figure_lines(source):
    rows = catfmt.read_tsv(source, "constellation_lines.tsv")
    polylines = {}
    order = []
    for r in rows:
        key = (r["constellation"], int(r["polyline"]))
        if key not in polylines:
            polylines[key] = []
            order.append(key)
        polylines[key].append(r)
    lines = []
    for key in sorted(order):
        pts = sorted(polylines[key], key=lambda r: int(r["seq"]))
        lines.append(f"K {key[0]} {key[1]}")
        for r in pts:
            ra, dec = float(r["ra_h"]), float(r["dec_deg"])
            row = figure_point(ra, dec)
            row.tail(26, f"HIP {r['hip']}")
            text = row.text()
            back = read_figure_point(text.ljust(24))
            if abs(back[0] - ra) > 1e-5 or abs(back[1] - dec) > 1e-5:
                raise catfmt.FormatError(f"figure point {ra} {dec} reads back as {back}")
            lines.append(text)
    return lines, len(order)


def short_number(x):
    """A number in five columns with as many decimals as fit."""
    for decimals in (3, 2, 1, 0):
        text = f"{x:.{decimals}f}"
        if len(text) <= 5:
            return fixed(x, 5, decimals)
    raise catfmt.FormatError(f"{x} does not fit five columns")


def name_point_lines(source):
    rows = catfmt.read_tsv(source, "constellation_name_points.tsv")
    lines = []
    for r in rows:
        ra, dec = float(r["ra_h"]), float(r["dec_deg"])
        row = Row()
        row.field(1, 3, r["constellation"])
        row.field(6, 10, short_number(ra), "right")
        if dec < 0:
            row.field(12, 12, "-")
        row.field(13, 17, short_number(abs(dec)), "right")
        row.tail(19, catfmt.plain(r["name"]))
        lines.append(row.text())
    return lines


def name_files(source):
    names = catfmt.read_tsv(source, "constellation_names.tsv")
    genitive = genitives(source)
    if len(names) != 88:
        raise catfmt.FormatError(f"{len(names)} constellations")
    per_language = {"polski": [], "english": [], "latin": []}
    for r in names:
        polish = polish_name(r)
        for word, name in (("polski", polish), ("english", r["english"]), ("latin", r["latin"])):
            row = Row()
            row.field(18, 37, catfmt.plain(name))
            row.field(39, 41, r["abbr"])
            row.tail(43, catfmt.plain(f"{r['latin']}, {genitive[r['abbr']]}"))
            per_language[word].append(row.text())
    files = {"konstelacje.txt": per_language["polski"]}
    for word, lines in per_language.items():
        files[f"konstelacje_{word}.txt"] = lines
    files["konstelacje_languages.txt"] = list(per_language)
    abbreviations = [r["abbr"] for r in names]
    for k in range(4):
        files[f"skroty{k + 1}.txt"] = abbreviations[22 * k:22 * (k + 1)]
    files["greckie.txt"] = GREEK_LETTERS
    return files


GREEK_LETTERS = ["Alp", "Bet", "Gam", "Del", "Eps", "Zet", "Eta", "The", "Iot", "Kap", "Lam", "Mu ",
                 "Nu ", "Xi ", "Omi", "Pi ", "Rho", "Sig", "Tau", "Ups", "Phi", "Chi", "Psi", "Ome"]


def build(source):
    files = {}
    files["vm_gran_kon_2000.txt"], outlines = boundary_lines(source)
    files["konst_linie2.txt"], figures = figure_lines(source)
    files["konst_opisy.txt"] = name_point_lines(source)
    files.update(name_files(source))
    print(f"boundary outlines: {outlines}, figure polylines: {figures}, "
          f"name points: {len(files['konst_opisy.txt'])}")
    return files


if __name__ == "__main__":
    sys.exit(catfmt.main(__doc__.splitlines()[0], build))
