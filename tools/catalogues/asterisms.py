#!/usr/bin/env python3
"""Asterism files of the program folder, from the asterisms of the western sky culture
(Stellarium) and a few named clusters of the deep-sky table.

Writes:
  asterisms_big_pol.txt, asterisms_big_eng.txt
      the naked-eye asterisms drawn as figures (the large seasonal, form-forming,
      associative and sectional groups of the source). "---- " and the name start a
      figure; every further line is a point, right ascension in hours in columns 1-12,
      declination in degrees in 14-25 (Str(x:12:9), Str(x:12:8), decimal comma); the points
      of a figure are joined in order. A figure of several lines is walked in one, going
      back over a drawn segment where two lines meet away from their ends; a part that
      touches none of the others starts a figure of its own whose name is left empty, so
      that the name is written once. "====" ends the data.
  asteryzmy_pol.txt, asteryzmy_eng.txt
      the small asterisms (the binocular and telescopic groups of the source, the small
      naked-eye ones the program names, and four clusters known by an asterism's name),
      at most 30 lines, by right ascension:
        1      1 naked eye, 2 binoculars, 3 telescope
        3-7    "ASTER"
        10-11, 13-14, 15   right ascension: hours, minutes, tenths of a minute
        16     declination sign        17-18, 20-21   degrees, minutes
        24-49  name                    51-53  size, whole arc minutes (the circle that
                                              holds every star of the figure)
        56-59  magnitude (the stars of the figure together, or the cluster's)
        63     "1": drawn on the map    65-    kind and catalogue designation
"""

import math
import sys

import catfmt
from catfmt import Row, fixed

SMALL_CAPACITY = 30

BIG_GROUPS = ("Large seasonal asterisms", "Form-forming asterisms", "Associative and sectional asterisms")

# Polish names of the naked-eye figures: the names in Polish use; the others keep their
# English (or Latin) name.
BIG_POLISH = {
    "SpT": "Trójkąt Wiosenny", "STr": "Trójkąt Letni", "GSP": "Wielki Kwadrat Pegaza",
    "WTr": "Trójkąt Zimowy", "WHx": "Sześciokąt Zimowy", "NCr": "Krzyż Północy", "WAs": "W",
    "Kit": "Latawiec", "CoH": "Wieszak", "JbC": "Trumna Hioba", "GoP": "Strażnicy Bieguna",
    "MCs": "Mini Kasjopeja", "BDr": "Wielki Wóz", "LDr": "Mały Wóz", "HDr": "Głowa Smoka",
    "HMG": "Głowa Meduzy", "Goa": "Koźlęta", "Urn": "Dzban Wodnika", "OrB": "Pas Oriona",
    "OrS": "Miecz Oriona", "OSh": "Tarcza Oriona", "OrC": "Maczuga Oriona",
    "HWl": "Głowa Wieloryba", "HSr": "Głowa Węża", "HHy": "Głowa Hydry", "Tea": "Czajniczek",
    "FCr": "Fałszywy Krzyż", "Sic": "Sierp", "DCr": "Diamentowy Krzyż",
    "BPN": "Byk Poniatowskiego", "NFy": "Mucha Północna",
}

# The small asterisms: (source, key, Polish name, English name, instrument). The names
# start with the words by which the map gives them their captions; names the program does
# not know are kept in English in both files (the source has a Polish name only for the
# Arrow) and are chosen so that they start with none of those words.
SMALL = [
    ("dso", "Cr 399", "Wieszak", "Coathanger", 2),
    ("ast", "TA1", "Kaskada Kemble'a", "Kemble's Cascade", 2),
    ("dso", "NGC 457", "Gromada E.T.", "E.T. Cluster", 3),
    ("ast", "TA3", "Mini Kasjopeja (Kemble 2)", "Mini Cassiopeia (Kemble 2)", 3),
    ("ast", "TA2", "Latawiec Kemble'a", "Kemble's Kite", 3),
    ("ast", "TA8", "Gwiezdne Wrota", "Stargate", 3),
    ("ast", "TA4", "Kapelusz Napoleona", "Napoleon's Hat", 3),
    ("ast", "FMi", "Latająca Rybka", "Flying Minnow", 2),
    ("ast", "TA9", "Szczęki", "Jaws", 3),
    ("ast", "OrS", "Miecz Oriona", "Orion's Sword", 1),
    ("ast", "EnP", "Pierścionek z Diamentem", "Diamond Ring (Polaris)", 2),
    ("dso", "NGC 2169", "Liczba 37 (NGC 2169)", "I see a 37 (NGC 2169)", 3),
    ("ast", "Goa", "Koźlęta", "Kids", 1),
    ("ast", "OrB", "Pas Oriona", "Orion's Belt", 1),
    ("dso", "NGC 2264", "Choinka", "Christmas Tree", 2),
    ("ast", "Arr", "Strzała", "The Arrow", 2),
    ("ast", "BA1", "Davis' Dog", "Davis' Dog", 2),
    ("ast", "BA2", "Honores Friderici", "Honores Friderici", 2),
    ("ast", "ChG", "The Christmas Goose", "The Christmas Goose", 2),
    ("ast", "Hr7", "Harrington 7", "Harrington 7", 2),
    ("ast", "TA5", "The Hercules Keystone", "The Hercules Keystone", 3),
    ("ast", "TA6", "Pouring Cup", "Pouring Cup", 3),
    ("ast", "TA7", "The Mini-Dipper", "The Mini-Dipper", 3),
    ("ast", "TA10", "Red-Necked Emu", "Red-Necked Emu", 3),
    ("ast", "TA11", "Medium Bull", "Medium Bull", 3),
    ("ast", "TA12", "Minor Bull", "Minor Bull", 3),
]
KIND = {1: ("asteryzm widoczny gołym okiem", "naked-eye asterism"),
        2: ("asteryzm lornetkowy", "binocular asterism"),
        3: ("asteryzm teleskopowy", "telescopic asterism")}


def load_asterisms(source):
    rows = catfmt.read_tsv(source, "asterisms.tsv")
    out = {}
    for r in rows:
        a = out.setdefault(r["code"], {"name": r["name_en"], "name_pl": r["name_pl"],
                                       "group": r["group"], "lines": {}})
        a["lines"].setdefault(int(r["polyline"]), []).append(r)
    for a in out.values():
        a["lines"] = [sorted(v, key=lambda r: int(r["seq"])) for _, v in sorted(a["lines"].items())]
    return out


def vertex_key(r):
    return r["hip"] or f"{float(r['ra_h']):.5f} {float(r['dec_deg']):.4f}"


def walks(polylines):
    """Joins the polylines of one figure into as few walks as possible. Returns lists of
    vertices; a vertex shared by two lines away from the path's end is reached by going
    back over the path."""
    remaining = [list(p) for p in polylines if len(p) > 1]
    result = []
    while remaining:
        path = remaining.pop(0)
        while True:
            keys = [vertex_key(v) for v in path]
            found = None
            for i, pl in enumerate(remaining):
                pk = [vertex_key(v) for v in pl]
                if pk[0] == keys[-1]:
                    found = (i, pl)
                elif pk[-1] == keys[-1]:
                    found = (i, pl[::-1])
                elif pk[0] in keys or pk[-1] in keys:
                    start = pl if pk[0] in keys else pl[::-1]
                    j = len(keys) - 1 - keys[::-1].index(vertex_key(start[0]))
                    path = path + path[j:-1][::-1]
                    found = (i, start)
                else:
                    shared = [k for k, key in enumerate(pk) if key in keys]
                    if shared:
                        k = shared[0]
                        remaining[i:i + 1] = [pl[:k + 1][::-1], pl[k:]]
                        found = "split"
                if found:
                    break
            if found is None:
                break
            if found == "split":
                continue
            i, pl = found
            del remaining[i]
            path = path + pl[1:]
        result.append(path)
    return result


def point_line(ra, dec):
    row = Row()
    row.field(1, 12, fixed(ra, 12, 9), "right")
    row.field(14, 25, fixed(dec, 12, 8), "right")
    return row.text()


def big_files(asterisms):
    pol, eng = [], []
    count = 0
    for code, a in asterisms.items():
        if a["group"] not in BIG_GROUPS:
            continue
        count += 1
        english = catfmt.plain(a["name"])
        polish = BIG_POLISH.get(code, english)
        for n, walk in enumerate(walks(a["lines"])):
            for lines, name in ((pol, polish), (eng, english)):
                lines.append("---- " + name if n == 0 else "----")
                for v in walk:
                    lines.append(point_line(float(v["ra_h"]), float(v["dec_deg"])))
    pol.append("====")
    eng.append("====")
    return pol, eng, count


class StarMagnitudes:
    """V magnitudes of the figure stars: by HIP number, or the nearest star of the list
    within half an arc minute (None when there is none)."""

    def __init__(self, source):
        self.by_hip = {}
        self.bands = {}
        for s in catfmt.iter_tsv(source, "stars.tsv.gz"):
            v = float(s["vmag"])
            if s["hip"]:
                old = self.by_hip.get(s["hip"])
                if old is None or v < old:
                    self.by_hip[s["hip"]] = v
            if v <= 12.0:
                band = math.floor(float(s["dec_deg"]))
                self.bands.setdefault(band, []).append((float(s["ra_h"]), float(s["dec_deg"]), v))

    def of(self, vertex):
        if vertex["hip"] and vertex["hip"] in self.by_hip:
            return self.by_hip[vertex["hip"]]
        ra, dec = float(vertex["ra_h"]), float(vertex["dec_deg"])
        best = None
        for band in (math.floor(dec) - 1, math.floor(dec), math.floor(dec) + 1):
            for sra, sdec, v in self.bands.get(band, ()):
                d = catfmt.angular_separation_deg(ra, dec, sra, sdec) * 60.0
                if d < 0.5 and (best is None or d < best[0]):
                    best = (d, v)
        return best[1] if best else None


def centre_and_size(vertices):
    """Mean direction of the stars and the diameter (arc minutes) of the circle about it
    that holds them all."""
    x = y = z = 0.0
    for v in vertices:
        a, d = math.radians(float(v["ra_h"]) * 15.0), math.radians(float(v["dec_deg"]))
        x += math.cos(d) * math.cos(a)
        y += math.cos(d) * math.sin(a)
        z += math.sin(d)
    ra = (math.degrees(math.atan2(y, x)) / 15.0) % 24.0
    dec = math.degrees(math.atan2(z, math.hypot(x, y)))
    radius = max(catfmt.angular_separation_deg(ra, dec, float(v["ra_h"]), float(v["dec_deg"])) for v in vertices)
    return ra, dec, 2.0 * radius * 60.0


def small_line(ra, dec, name, size, mag, kind, note):
    row = Row()
    row.field(1, 1, str(kind))
    row.field(3, 7, "ASTER")
    h, m, t = catfmt.ra_tenths(ra)
    row.field(10, 11, f"{h:02d}")
    row.field(13, 14, f"{m:02d}")
    row.field(15, 15, str(t))
    sign, d, dm = catfmt.dec_minutes(dec)
    row.field(16, 16, sign)
    row.field(17, 18, f"{d:02d}")
    row.field(20, 21, f"{dm:02d}")
    row.field(24, 49, catfmt.plain(name))
    row.field(51, 53, str(max(1, min(999, round(size)))), "right")
    row.field(56, 59, fixed(mag, 4, 1), "right")
    row.field(63, 63, "1")
    row.tail(65, catfmt.plain(note))
    return row.text()


def small_files(source, asterisms):
    dso = {f"{r['catalogue']} {r['number']}": r for r in catfmt.read_tsv(source, "dso.tsv")}
    mags = StarMagnitudes(source)
    entries = []
    for kind_src, key, polish, english, kind in SMALL:
        if kind_src == "dso":
            r = dso[key]
            if r["dup_of"]:
                r = dso[r["dup_of"]]
            ra, dec = float(r["ra_h"]), float(r["dec_deg"])
            size, mag = float(r["size_max_arcmin"]), float(r["vmag"])
            ident = key
        else:
            a = asterisms[key]
            seen = {}
            for line in a["lines"]:
                for v in line:
                    seen.setdefault(vertex_key(v), v)
            vertices = list(seen.values())
            ra, dec, size = centre_and_size(vertices)
            # Points with no star of the list within half an arc minute (fainter than
            # the list, or placed loosely by the source) add nothing.
            found = [m for m in (mags.of(v) for v in vertices) if m is not None]
            if not found:
                raise catfmt.FormatError(f"no star of the asterism {key} in the star list")
            mag = catfmt.combined_magnitude(found)
            ident = f"{len(vertices)} stars" if kind_src == "ast" else key
        entries.append((ra, dec, polish, english, size, mag, kind, ident))
    if len(entries) > SMALL_CAPACITY:
        raise catfmt.FormatError("more small asterisms than the program holds")
    entries.sort(key=lambda e: e[0])
    pol, eng = [], []
    for ra, dec, polish, english, size, mag, kind, ident in entries:
        pl_note, en_note = KIND[kind]
        if ident.endswith(" stars"):
            count = int(ident.split()[0])
            word = "gwiazdy" if count % 10 in (2, 3, 4) and count % 100 not in (12, 13, 14) else "gwiazd"
            pl_ident, en_ident = f"{count} {word}", ident
        else:
            pl_ident = en_ident = ident
        pol.append(small_line(ra, dec, polish, size, mag, kind, f"{pl_note}; {pl_ident}"))
        eng.append(small_line(ra, dec, english, size, mag, kind, f"{en_note}; {en_ident}"))
    return pol, eng


def build(source):
    asterisms = load_asterisms(source)
    files = {}
    files["asterisms_big_pol.txt"], files["asterisms_big_eng.txt"], count = big_files(asterisms)
    files["asteryzmy_pol.txt"], files["asteryzmy_eng.txt"] = small_files(source, asterisms)
    print(f"large asterisms: {count}, small asterisms: {len(files['asteryzmy_pol.txt'])}")
    return files


if __name__ == "__main__":
    sys.exit(catfmt.main(__doc__.splitlines()[0], build))
