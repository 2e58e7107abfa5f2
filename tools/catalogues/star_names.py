#!/usr/bin/env python3
"""Proper names of stars against the IAU list of star names.

The names of the sky source tables come from a sky-culture name list that mixes the names
the IAU Working Group on Star Names (WGSN) has adopted with traditional, asterism and
nickname forms, and now and then puts a name on the wrong star. The generators take every
star's proper name through mended_names(), which applies three rules:

  1. a named star the WGSN has named carries the WGSN name (the Polish form of the source
     stays where it translates that same name);
  2. a name the WGSN gives to another star is taken off (it belongs to that star);
  3. a name found wrong on review of the names the WGSN list does not hold is taken off
     (WRONG_NAMES, with the reason).

Run with --check, it reads the shipped name lists (cat_mis_65.txt, cat_mis_65_eng.txt and the
star label file opisy_gwiazd_tot.txt: the HIP number in columns 57-62, the name from
column 99) and reports every name that breaks a rule; the exit code is 1 when one does.
The WGSN list is iau_star_names.tsv beside this script (its source is named there).
"""

import argparse
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
WGSN_FILE = os.path.join(HERE, "iau_star_names.tsv")
DEFAULT_DATA = os.path.normpath(os.path.join(HERE, "..", "..", "data"))
NAME_FILES = ("cat_mis_65.txt", "cat_mis_65_eng.txt", "opisy_gwiazd_tot.txt")

# Names the WGSN list does not hold that name the wrong star, found on review.
WRONG_NAMES = {
    "Becklin's Star": "the Becklin-Neugebauer object, an infrared source about 1' north-west "
                      "of theta-1 Ori C in the Orion Nebula, not the Trapezium's brightest star",
}


def load_wgsn(path=WGSN_FILE):
    """{hip: name} and {name: hip} of the WGSN list."""
    by_hip, by_name = {}, {}
    with open(path, encoding="utf-8") as f:
        header = None
        for line in f:
            line = line.rstrip("\n")
            if not line or line.startswith("#"):
                continue
            fields = line.split("\t")
            if header is None:
                header = fields
                continue
            name, hip = fields[0], int(fields[1])
            if hip in by_hip or name in by_name:
                raise ValueError(f"{path}: {name} / HIP {hip} twice")
            by_hip[hip] = name
            by_name[name] = hip
    return by_hip, by_name


_WGSN = None


def wgsn():
    global _WGSN
    if _WGSN is None:
        _WGSN = load_wgsn()
    return _WGSN


def mended_names(hip, english, polish):
    """(english, polish) for a star of Hipparcos number hip (None or "" for none) whose
    source names are english and polish ("" for none)."""
    by_hip, by_name = wgsn()
    number = int(hip) if hip else None
    if not english:
        # A star the source leaves unnamed stays so: the companions that share the Hipparcos
        # entry of a named star (Castor B, Mizar B) are not the star the name is given to.
        return english, polish
    if number in by_hip:
        adopted = by_hip[number]
        if english == adopted:
            return english, polish
        return adopted, adopted
    if english in by_name or english in WRONG_NAMES:
        return "", ""
    return english, polish


def problems(hip, name, polish_file, accepted_polish):
    """What is wrong with a shipped name (a list of texts, empty when nothing is)."""
    by_hip, by_name = wgsn()
    out = []
    number = int(hip) if hip else None
    if name in WRONG_NAMES:
        out.append(f"{name!r} is {WRONG_NAMES[name]}")
    if number in by_hip:
        adopted = by_hip[number]
        if name != adopted and not (polish_file and name in accepted_polish.get(adopted, ())):
            out.append(f"HIP {number} is {adopted!r} in the WGSN list, not {name!r}")
    elif name in by_name:
        out.append(f"{name!r} is the WGSN name of HIP {by_name[name]}, not of HIP {number}")
    return out


def accepted_polish_forms(source):
    """{WGSN name: Polish forms} from the sky source tables' Polish names of the stars whose
    English name is the WGSN name; empty without the tables."""
    path = os.path.join(source, "star_names.tsv") if source else ""
    forms = {}
    if not path or not os.path.exists(path):
        return forms
    with open(path, encoding="utf-8") as f:
        header = f.readline().rstrip("\n").split("\t")
        for line in f:
            r = dict(zip(header, line.rstrip("\n").split("\t")))
            if r.get("name_pl"):
                forms.setdefault(r["name_en"], set()).add(r["name_pl"])
    return forms


def read_lines(path):
    with open(path, encoding="cp1250") as f:
        return [line.rstrip("\r\n") for line in f]


def check(data, source):
    accepted = accepted_polish_forms(source)
    by_hip, _ = wgsn()
    # The label file has no HIP column: its stars are found in the bright-star file by the
    # right ascension text and the Flamsteed, Bayer and constellation columns, which both
    # files write alike.
    hip_of = {}
    for line in read_lines(os.path.join(data, "cat_mis_65.txt")):
        hip_of[(line[0:12], line[84:97])] = line[56:62].strip()
    faults, names, wgsn_named = [], 0, 0
    for file in NAME_FILES:
        label_file = file == "opisy_gwiazd_tot.txt"
        for k, line in enumerate(read_lines(os.path.join(data, file)), 1):
            name = line[98:120 if label_file else None].strip()
            if not name:
                continue
            names += 1
            hip = hip_of.get((line[0:12], line[84:97]), "") if label_file else line[56:62].strip()
            hip = hip if hip.isdigit() else None
            if hip and int(hip) in by_hip:
                wgsn_named += 1
            for p in problems(hip, name, file != "cat_mis_65_eng.txt", accepted):
                faults.append(f"{file}:{k}: {p}")
    for fault in faults:
        print(fault)
    print(f"star names: {names} names in {len(NAME_FILES)} lists, {wgsn_named} of them of stars the WGSN "
          f"names; {len(faults)} against the WGSN list of {len(by_hip)} names")
    return 1 if faults else 0


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true", help="check the shipped name lists")
    parser.add_argument("--data", default=DEFAULT_DATA, help="program data folder")
    parser.add_argument("--source", default=os.path.normpath(os.path.join(HERE, "..", "..", "sources", "sky")),
                        help="folder of the sky source tables (Polish forms of WGSN names)")
    args = parser.parse_args()
    if not args.check:
        parser.print_help()
        return 2
    return check(args.data, args.source)


if __name__ == "__main__":
    sys.exit(main())
