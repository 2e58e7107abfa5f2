#!/usr/bin/env python3
"""Notes and descriptions of the deep-sky objects, from the facts of the merged deep-sky
table and the Palomar table of the sky sources (nothing beyond what the tables carry).

Writes, Windows-1250 with CR LF, blocks of lines; a block starts with its header line,
whose first characters are the object's key, and ends with its end line:

  sg_ngc_notes.txt, sg_ic_notes.txt   English notes, one block per NGC 1-7840 and IC 1-5386
                                      number and per component with a one-letter suffix
                                      (5194A); key "NGC " / "IC " + the number zero-filled to
                                      four digits + the suffix or a blank (9 / 8 characters);
                                      end line "  *****" (asterisks in columns 3-7). Type,
                                      Hubble type, constellation, V and B magnitudes, surface
                                      brightness, size and position angle, names, other
                                      designations, the catalogue's notes; components whose
                                      suffix is longer (80 NED01, 715NW) are listed in the
                                      block of their number.
  ngc_opisy_pol.txt, ic_opisy_pol.txt Polish descriptions, same keys; end line of 66
                                      asterisks, as the program's editor writes it. The type
                                      in Polish, the constellation's Polish name, magnitude,
                                      size, the Polish name where it is right Polish (the
                                      translation of the sources otherwise gives way to the
                                      English name), Messier and Caldwell numbers.
  messier_notes.txt                   Polish notes of M 1-110; key the three-digit number;
                                      end line "  #####".
  palomar_opis.txt                    Polish descriptions of Palomar 1-15; key "Palomar 01";
                                      end line "  *****". Harris (1996, rev. 1997): distance,
                                      reddening, core and half-mass radii, integrated V.
"""

import re
import sys

import catfmt
import constellations
import deepsky

STAR_END = "  *****"
EDITOR_END = "*" * 66
MESSIER_END = "  #####"

TYPE_EN = {"GALXY": "galaxy", "GALCL": "group of galaxies", "OPNCL": "open cluster",
           "GLOCL": "globular cluster", "PLNNB": "planetary nebula", "BRTNB": "bright nebula",
           "DRKNB": "dark nebula", "CL+NB": "cluster with nebula", "SNREM": "supernova remnant",
           "ASTER": "asterism", "1STAR": "star", "2STAR": "double star", "3STAR": "triple star",
           "NONEX": "non-existent (nothing at the catalogued position)", "OTHER": "other object"}
TYPE_PL = {"GALXY": "galaktyka", "GALCL": "grupa galaktyk", "OPNCL": "gromada otwarta",
           "GLOCL": "gromada kulista", "PLNNB": "mgławica planetarna", "BRTNB": "mgławica jasna",
           "DRKNB": "mgławica ciemna", "CL+NB": "gromada z mgławicą",
           "SNREM": "pozostałość po supernowej", "ASTER": "asteryzm", "1STAR": "gwiazda",
           "2STAR": "gwiazda podwójna", "3STAR": "gwiazda potrójna",
           "NONEX": "obiekt nieistniejący (w podanym miejscu nic nie ma)", "OTHER": "inny obiekt"}

# Translations of the sources that are not right Polish names (a nominative where Polish
# says "in the constellation", a word-for-word rendering that means something else, a
# designation posing as a name): the English name is shown instead.
POLISH_REJECTED = {
    "Gromada Bólu S", "Sh-279", "Gromada Samochód na Węgiel", "Galaktyka Rzeźbiarz",
    "Gromada Auriga Sól i Pieprz", "Gromada Galaktyk", "Gromada 37", "IC 5783", "NGC 5892",
    "NGC 7380", "Mgławica NGC 6741", "Mgławica NGC 6751", "Gromada NGC 7129 IR",
    "Gromada Prawdopodobnie Dwójkowa", "Gromada Danie", "Gromada Hardun", "Koma B",
    "Gromada Tweedleduma", "Oczy", "Motyl", "Gromada Kulista Herkules", "Obiekt Dreyer'a",
    "Węzeł Ambartsumian'a", "Gromada Kopnij Puszkę", "Gromada Wielki Pegaz",
    "Gromada Wielki Strzelec", "Gromada Kulista Krab", "Gromada Patryka Starfisha",
    "Gromada Tau CMa", "Gromada μ Normae", "Gromada ο Vel", "Gromada ω Cen",
}


def polish_name(r):
    pl = r["name_pl"]
    if pl and pl not in POLISH_REJECTED:
        return catfmt.plain(pl)
    return catfmt.plain(r["name_en"]) if r["name_en"] else ""


def number_text(x, decimals=2):
    return f"{x:.{decimals}f}"


def comma(x, decimals=2):
    return number_text(x, decimals).replace(".", ",")


def split_number(number):
    """'5194A' -> (5194, 'A'); '80 NED01' -> (80, ' NED01'); '224' -> (224, '')."""
    m = re.fullmatch(r"(\d+)(.*)", number)
    return int(m.group(1)), m.group(2)


def key_of(cat, n, suffix):
    return f"{cat} {n:04d}{suffix or ' '}"


def size_text(r, unit="'"):
    a, b = catfmt.num(r["size_max_arcmin"]), catfmt.num(r["size_min_arcmin"])
    if a is None:
        return None
    return f"{number_text(a)}{unit}" + (f" x {number_text(b)}{unit}" if b is not None else "")


def english_block(dso, cat, r, components):
    desig = f"{r['catalogue']} {r['number']}"
    n, suffix = split_number(r["number"])
    key = key_of(cat, n, suffix)
    name = catfmt.plain(r["name_en"])
    lines = [f"{key} {name}".rstrip() if name else key.rstrip() + f" {desig}"]
    kind = TYPE_EN.get(deepsky.type_of(desig, r), "object")
    morph = f" ({catfmt.plain(r['morph'])})" if r["morph"] else ""
    lines.append(f"  Type: {kind}{morph}")
    if r["constellation"]:
        lines.append(f"  Constellation: {r['constellation']}")
    mags = []
    if r["vmag"]:
        mags.append(f"V {number_text(float(r['vmag']))}")
    if r["bmag"]:
        mags.append(f"B {number_text(float(r['bmag']))}")
    if mags:
        lines.append("  Magnitude: " + ", ".join(mags))
    if r["surf_br"]:
        lines.append(f"  Surface brightness: {number_text(float(r['surf_br']))} mag/arcsec2")
    size = size_text(r)
    if size:
        pa = f", position angle {r['pa_deg']} deg" if r["pa_deg"] else ""
        lines.append(f"  Size: {size}{pa}")
    names = [x for x in [r["name_en"]] + r["name_en_alt"].split("; ") if x]
    if names:
        lines.append("  Names: " + "; ".join(catfmt.plain(x) for x in names))
    if r["other_ids"]:
        lines.append("  Other designations: " + r["other_ids"])
    if r["dup_of"]:
        lines.append(f"  Same object as {r['dup_of']}")
    if r["notes"]:
        lines.append("  Notes: " + catfmt.plain(r["notes"]))
    for c in components:
        ckind = TYPE_EN.get(c["type"], "object")
        cmag = f", V {number_text(float(c['vmag']))}" if c["vmag"] else ""
        lines.append(f"  Component {c['catalogue']} {c['number']}: {ckind}{cmag}")
    lines.append(STAR_END)
    return lines


def polish_block(dso, cat, r, con_pl):
    desig = f"{r['catalogue']} {r['number']}"
    n, suffix = split_number(r["number"])
    key = key_of(cat, n, suffix)
    name = polish_name(r)
    lines = [f"{key} - {name}" if name else f"{key} -"]
    kind = TYPE_PL.get(deepsky.type_of(desig, r), "obiekt")
    where = f" w gwiazdozbiorze {con_pl[r['constellation']]}" if r["constellation"] in con_pl else ""
    lines.append(f"  {kind[0].upper() + kind[1:]}{where}.")
    mag = deepsky.magnitude(r)
    if mag is not None:
        band = "V" if r["vmag"] else "B"
        lines.append(f"  Jasność: {comma(mag)} mag ({band}).")
    size = size_text(r, "'")
    if size:
        lines.append(f"  Rozmiary: {size.replace('.', ',')}.")
    cross = [d for d in dso.designations(desig) if d.split(" ")[0] in ("M", "C")]
    for d in cross:
        cat2, num2 = d.split(" ", 1)
        lines.append(f"  {'Obiekt Messiera' if cat2 == 'M' else 'Obiekt Caldwella'} nr {num2}.")
    if r["dup_of"]:
        lines.append(f"  Ten sam obiekt co {r['dup_of']}.")
    lines.append(EDITOR_END)
    return lines


def messier_block(dso, n, con_pl):
    desig = f"M {n}"
    r = dso.get(desig)
    lines = [f"{n:03d}"]
    name = polish_name(r)
    ngc = [d for d in dso.designations(desig) if d.startswith(("NGC ", "IC "))]
    title = f"M {n}" + (f" ({', '.join(ngc)})" if ngc else "") + (f" - {name}" if name else "")
    lines.append("  " + title)
    kind = TYPE_PL.get(deepsky.type_of(desig, r), "obiekt")
    where = f" w gwiazdozbiorze {con_pl[r['constellation']]}" if r["constellation"] in con_pl else ""
    lines.append(f"  {kind[0].upper() + kind[1:]}{where}.")
    mag = deepsky.magnitude(r)
    if mag is not None:
        lines.append(f"  Jasność: {comma(mag)} mag ({'V' if r['vmag'] else 'B'}).")
    size = size_text(r, "'")
    if size:
        lines.append(f"  Rozmiary: {size.replace('.', ',')}.")
    if r["morph"]:
        lines.append(f"  Klasyfikacja: {catfmt.plain(r['morph'])}.")
    lines.append(MESSIER_END)
    return lines


def palomar_block(r, con_pl):
    n = int(r["designation"].split()[1])
    lines = [f"Palomar {n:02d} - gromada kulista"
             + (f" w gwiazdozbiorze {con_pl[r['constellation']]}" if r["constellation"] in con_pl else "")]
    if r["other_ids"]:
        lines.append(f"  Inne oznaczenia: {catfmt.plain(r['other_ids'])}.")
    lines.append(f"  Odległość od Słońca: {comma(float(r['dist_kpc']), 1)} kpc.")
    lines.append(f"  Poczerwienienie E(B-V): {comma(float(r['ebv']))} mag.")
    lines.append(f"  Promień jądra: {comma(float(r['r_core_arcmin']))}', promień połowy masy: "
                 f"{comma(float(r['r_half_arcmin']))}'.")
    lines.append(f"  Jasność całkowita: {comma(float(r['vmag']))} mag (V).")
    lines.append("  Dane: katalog Harrisa (1996, wyd. 1997).")
    lines.append(STAR_END)
    return lines


def build(source):
    dso = deepsky.Dso(source)
    con_pl = {r["abbr"]: catfmt.plain(constellations.polish_name(r))
              for r in catfmt.read_tsv(source, "constellation_names.tsv")}
    # Polish genitive-free form: "w gwiazdozbiorze" + nominative reads as a label.
    files = {}
    for cat, maxn, notes_name, pol_name in (("NGC", 7840, "sg_ngc_notes.txt", "ngc_opisy_pol.txt"),
                                            ("IC", 5386, "sg_ic_notes.txt", "ic_opisy_pol.txt")):
        rows = {}
        extra = {}
        for r in dso.rows:
            if r["catalogue"] != cat:
                continue
            n, suffix = split_number(r["number"])
            if len(suffix) <= 1:
                rows[(n, suffix)] = r
            else:
                extra.setdefault(n, []).append(r)
        notes, pol = [], []
        for (n, suffix) in sorted(rows):
            if not 1 <= n <= maxn:
                raise catfmt.FormatError(f"{cat} {n} outside 1-{maxn}")
            r = rows[(n, suffix)]
            notes += english_block(dso, cat, r, extra.get(n, []) if not suffix else [])
            pol += polish_block(dso, cat, r, con_pl)
        missing = [n for n in range(1, maxn + 1) if (n, "") not in rows]
        if missing:
            raise catfmt.FormatError(f"{cat} numbers without a row: {missing[:10]}")
        files[notes_name] = notes
        files[pol_name] = pol
    messier = []
    for n in range(1, 111):
        messier += messier_block(dso, n, con_pl)
    files["messier_notes.txt"] = messier
    palomar = []
    for r in catfmt.read_tsv(source, "palomar.tsv"):
        palomar += palomar_block(r, con_pl)
    files["palomar_opis.txt"] = palomar
    for name, lines in files.items():
        for line in lines:
            catfmt.plain(line)  # every character has its Windows-1250 byte
    return files


if __name__ == "__main__":
    sys.exit(catfmt.main(__doc__.splitlines()[0], build))
