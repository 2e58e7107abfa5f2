#!/usr/bin/env python3
"""Galaxy cluster lists of the program folder, from the named galaxy groups and clusters
of the sky sources (Stellarium names, ACO and HCG positions, OpenNGC members).

Writes gromady_galaktyk.txt (Polish names) and gromady_galaktyk_eng.txt (English names),
one cluster per line, by right ascension:
   3-7    "GALCL"
  10-11, 13-14, 15   right ascension: hours, minutes, tenths of a minute
  16     declination sign            17-18, 20-21   degrees, minutes
  24-49  name                        51-53  size in whole arc minutes; 0 where no source
                                            gives one (the map then draws its smallest circle)
  56-59  magnitude of the brightest member galaxy (the ACO m10 when no member is known;
         99,0 when neither is)
  61-    kind, designation, brightest member, constellation

Polish names: the sky-culture translation where it is right Polish; a translation that is
not (the Coma Cluster as a medical coma, the Bootes Cluster as a boat, nominatives where
Polish says "in the constellation") gives way to the catalogue designation; the groups
named after one NGC or IC galaxy follow the translation's own "Grupa NGC n"; the Virgo
Cluster and the groups no source names in Polish get Polish names of the same patterns
("Gromada w Pannie", "Kwartet Lwa", "Grupa Maffei 1"), so that no English word shows in the
Polish interface.
"""

import re
import sys

import catfmt
from catfmt import Row, fixed

# Translations of the source accepted as right.
POLISH_ACCEPTED = {
    "Gromada w Piecu", "Gromada Wrak Pociągu", "Gromada w Pompie", "Gromada Shapleya 8",
    "Gromada w Węgielnicy", "Kwartet Roberta", "Grupa NGC 128", "Grupa NGC 383",
    "Grupa NGC 507", "Grupa Carafe", "Triplet Lwa", "Septet Copelanda", "Łańcuch Markariana",
    "Sekstet Seyferta", "Kwintet Stephana", "Grupa galaktyk NGC 7331",
}
# Translations of the source rejected (the designation is used instead).
POLISH_REJECTED = {
    "Gromada Pandora", "Gromada Wieloryb", "Gromada Perseusz", "Gromada Hydra", "Gromada Lew",
    "Gromada Centaur", "Gromada Śpiączka", "Gromada Łódź", "Gromada Korona Północna",
    "Gromada Herkules", "Kwartet Grus",
}
POLISH_OWN = {
    "Virgo Cluster": "Gromada w Pannie", "Eridanus A Group": "Grupa Eridanus A",
    "Maffei 1 Group": "Grupa Maffei 1", "Leo Quartet": "Kwartet Lwa",
    "Zwicky's Triplet": "Triplet Zwicky'ego", "Centaurus Chain": "Łańcuch Centaura",
    "Pavo Galaxy Cluster": "Gromada w Pawiu", "ZW II 108 Group": "Grupa ZW II 108",
    "Grus Quartet": "Kwartet Żurawia", "Grus Triplet": "Triplet Żurawia",
}
UNKNOWN_MAGNITUDE = 99.0


def polish_name(r):
    pl = r["name_pl"]
    if pl:
        if pl in POLISH_ACCEPTED:
            return pl
        if pl not in POLISH_REJECTED:
            raise catfmt.FormatError(f"Polish name {pl!r} not reviewed")
        if r["designation"]:
            return r["designation"]
    if r["name_en"] in POLISH_OWN:
        return POLISH_OWN[r["name_en"]]
    m = re.fullmatch(r"((?:NGC|IC) \d+) [Gg]roup", r["name_en"])
    if m:
        return f"Grupa {m.group(1)}"
    if r["designation"] and not pl:
        return r["designation"]
    return r["name_en"]


def line(r, name, note):
    row = Row()
    row.field(3, 7, "GALCL")
    h, m, t = catfmt.ra_tenths(float(r["ra_h"]))
    row.field(10, 11, f"{h:02d}")
    row.field(13, 14, f"{m:02d}")
    row.field(15, 15, str(t))
    sign, d, dm = catfmt.dec_minutes(float(r["dec_deg"]))
    row.field(16, 16, sign)
    row.field(17, 18, f"{d:02d}")
    row.field(20, 21, f"{dm:02d}")
    row.field(24, 49, catfmt.plain(name))
    size = catfmt.num(r["size_arcmin"])
    row.field(51, 53, str(round(size) if size else 0), "right")
    mag = catfmt.num(r["brightest_mag"])
    if mag is None:
        mag = catfmt.num(r["m10"])
    row.field(56, 59, fixed(mag if mag is not None else UNKNOWN_MAGNITUDE, 4, 1), "right")
    row.tail(61, catfmt.plain(note))
    return row.text()


def notes(r):
    pl, en = [], []
    if r["kind"] == "cluster":
        pl.append("gromada galaktyk")
        en.append("galaxy cluster")
    else:
        pl.append("grupa galaktyk")
        en.append("galaxy group")
    if r["designation"]:
        pl.append(r["designation"])
        en.append(r["designation"])
    if r["brightest_member"]:
        mag = catfmt.comma(f"{float(r['brightest_mag']):.1f}")
        pl.append(f"najjaśniejsza {r['brightest_member']} ({mag} mag {r['brightest_band']})")
        en.append(f"brightest {r['brightest_member']} ({mag} mag {r['brightest_band']})")
    elif r["m10"]:
        m10 = catfmt.comma(r["m10"])
        pl.append(f"m10 = {m10}")
        en.append(f"m10 = {m10}")
    pl.append(r["constellation"])
    en.append(r["constellation"])
    return "; ".join(pl), "; ".join(en)


def build(source):
    rows = catfmt.read_tsv(source, "galaxy_clusters.tsv")
    rows.sort(key=lambda r: float(r["ra_h"]))
    pol, eng = [], []
    fillers = []
    for r in rows:
        note_pl, note_en = notes(r)
        pol.append(line(r, polish_name(r), note_pl))
        eng.append(line(r, r["name_en"], note_en))
        if not r["brightest_mag"] and not r["m10"]:
            fillers.append(r["name_en"])
    print(f"galaxy clusters: {len(rows)}; magnitude filler 99,0: {', '.join(fillers)}; "
          f"size filler 0: {sum(1 for r in rows if not r['size_arcmin'])}")
    return {"gromady_galaktyk.txt": pol, "gromady_galaktyk_eng.txt": eng}


if __name__ == "__main__":
    sys.exit(catfmt.main(__doc__.splitlines()[0], build))
