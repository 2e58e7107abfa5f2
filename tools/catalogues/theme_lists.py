#!/usr/bin/env python3
"""The small lists the theme step fills into the search panels' list boxes.

Writes:
  greckie.txt              the 24 Bayer letter codes in the order of the Greek alphabet,
                           three characters each as the bright-star files write them in
                           columns 89-91 ("Alp", "Bet", ..., "Mu ", ..., "Ome")
  skroty1.txt .. skroty4.txt
                           the 88 constellation abbreviations as the bright-star files write
                           them in columns 95-97, in the order of konstelacje.txt (by Latin
                           name), 22 a file: four columns of one list
  gw_zmienne_typy1.txt, gw_zmienne_typy2.txt
                           the variability types of the variable-star catalogue
                           (variables.tsv): each type's main class (the GCVS code before any
                           "+", "/", "(" or uncertainty mark ":"), sorted, the first half in
                           the first file and the rest in the second. The map's type filter
                           compares the start of a star's type, so "EA" also finds "EA/DM"
"""

import sys

import catfmt

GREEK = ["Alp", "Bet", "Gam", "Del", "Eps", "Zet", "Eta", "The", "Iot", "Kap", "Lam", "Mu",
         "Nu", "Xi", "Omi", "Pi", "Rho", "Sig", "Tau", "Ups", "Phi", "Chi", "Psi", "Ome"]
COLUMNS = 4


def greek_lines(source):
    used = {r["bayer"] for r in catfmt.read_tsv(source, "bright_stars.tsv") if r["bayer"]}
    unknown = used - set(GREEK)
    if unknown:
        raise catfmt.FormatError(f"Bayer letters outside the alphabet: {sorted(unknown)}")
    return [code.ljust(3) for code in GREEK]


def abbreviation_files(source):
    names = catfmt.read_tsv(source, "constellation_names.tsv")
    abbreviations = [r["abbr"] for r in names]
    stars = {r["con"] for r in catfmt.read_tsv(source, "bright_stars.tsv")}
    if len(abbreviations) != 88 or len(set(abbreviations)) != 88:
        raise catfmt.FormatError(f"{len(set(abbreviations))} distinct constellations")
    if not stars <= set(abbreviations):
        raise catfmt.FormatError(f"bright stars in unknown constellations: {sorted(stars - set(abbreviations))}")
    for a in abbreviations:
        if len(a) != 3:
            raise catfmt.FormatError(f"abbreviation {a!r}")
    per = len(abbreviations) // COLUMNS
    return {f"skroty{k + 1}.txt": abbreviations[k * per:(k + 1) * per] for k in range(COLUMNS)}


def main_type(gcvs_type):
    for mark in "+/(:":
        gcvs_type = gcvs_type.split(mark)[0]
    return gcvs_type.strip()


def variable_type_files(source):
    types = sorted({main_type(r["type"]) for r in catfmt.read_tsv(source, "variables.tsv")} - {""})
    half = (len(types) + 1) // 2
    return {"gw_zmienne_typy1.txt": types[:half], "gw_zmienne_typy2.txt": types[half:]}


def build(source):
    files = {"greckie.txt": greek_lines(source)}
    files.update(abbreviation_files(source))
    files.update(variable_type_files(source))
    print(f"Greek letters: {len(files['greckie.txt'])}, variable types: "
          f"{len(files['gw_zmienne_typy1.txt']) + len(files['gw_zmienne_typy2.txt'])}")
    return files


if __name__ == "__main__":
    sys.exit(catfmt.main(__doc__.splitlines()[0], build))
