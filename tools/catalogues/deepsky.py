#!/usr/bin/env python3
"""Deep-sky catalogues of the program folder, from the merged deep-sky table (OpenNGC,
Stellarium, PiFinder lists) and the Harris globular-cluster data of the sky sources.

Writes (1-based columns, decimal comma, J2000):
  mess_2000_new.txt    Messier 1-110, line k = M k. 1 "M", 2-4 number left-aligned, 7-15
                       NGC/IC designation, 17-21 type, 24-25 h, 27-28 min, 29 ",", 30 tenths,
                       32 sign, 33-34 deg, 36-37 arcmin, 40-43 magnitude, 50-54 major size
                       and 56 its unit ("m" arcmin, "s" arcsec), 58-62 minor size and 64
                       unit, 68-70 position angle, 72- name
  caldwell_new.txt     Caldwell 1-109, line k = C k, the Messier layout with the number
                       right-aligned in 1-3 and the designation in 5-15; a southern object
                       has "-" in column 32 and again in column 35
  ngc_2000_sac.txt     NGC 1-7840, ic_2000_sac.txt IC 1-5386, one line per number, SAC
                       layout: 1-9 designation ("NGC" 1-3, number right-aligned 5-8), 11-15
                       type, 18-19 h, 21-22 min, 23 ",", 24 tenths, 26 sign, 27-28 deg,
                       30-31 arcmin, 34-37 magnitude, 44-48 major size and 50 unit, 52-56
                       minor size and 58 unit, 62-64 position angle, 66- name and M/C ids
  palomar.txt          Palomar 1-15: 1-3 number, 6-7 h, 10-11 min, 14-17 s (one decimal),
                       21 sign, 22-23 deg, 27-28 arcmin, 31-32 arcsec, 35-37 constellation,
                       39- other designation, 66-70 magnitude, 72-74 minor and 76-78 major
                       size (arcmin)
  collinder.txt        Collinder 1-471, line k = Cr k: 1-10 "Collinder ", 11-13 number with
                       zeros, 15-17 "NGC" or 15-16 "IC" with the number in 19-22, 24-28
                       type, 30-33 magnitude, 36-38 constellation, 59-60 h, 63-64 min,
                       67-68 s, 73 sign, 74-75 deg, 78-79 arcmin, 82-83 arcsec, 86-90 size
                       (arcmin), 93- name and other designations
  melotte.txt          Melotte 1-245, line k = Mel k: 1-3 number right-aligned, 5-7 "NGC" or
                       5-6 "IC" with the number in 9-12, 14-37 name, 39-43 type, 45-48
                       magnitude, 55-57 constellation, 71-72 h, 74-75 min, 77-78 s, 81
                       sign, 82-83 deg, 85-86 arcmin, 89-90 arcsec, 96-100 size (arcmin),
                       109- other designations
  collinder_size.txt, melotte_size.txt
                       "nnn sss": catalogue number in 1-3, size in whole arc minutes in 5-7,
                       for every cluster with a known size
  hershel_saguaroastro_catalogue.txt
                       the Herschel 400 in list order: 1-4 NGC number, 10-14 type, 16-18
                       constellation, 20-23 magnitude, 47-59 Herschel class and number,
                       62- name and other designations
  sac_ciemne_mgl.txt   dark nebulae (Barnard, Lynds, the Coalsack): 1-11 designation, 13-17
                       type, 19-21 constellation, 23-35 other designation, 38-39 h, 41-42
                       min, 43 ",", 44 tenths, 47 sign, 48-49 deg, 51-52 arcmin, 55-58 the
                       opacity class 1-6 (dark nebulae have no magnitude), 67-69 major and
                       72-74 minor size (arcmin), 76- name
  NGC_Messier_IC_tot.txt
                       the printed chart's deep-sky objects with their label offsets: one
                       line per NGC object (by number), then per IC object without an NGC
                       number, then the Messier and Caldwell objects without either, then
                       the galaxy clusters. Columns 1-64 as in ngc_2000_sac.txt (blank 1-8
                       on a line without an NGC number; 19,0 for an unknown magnitude),
                       66-70 "Mess " and 71-73 the Messier number with zeros, 75-78 "IC  "
                       and 79-82 the IC number, 83-100 the name of an object without a
                       catalogue number, 101-106 the label offsets "+00+00", 108-119 the
                       Caldwell text ("Caldwell  41"). Only the kinds the chart draws:
                       galaxies, clusters, nebulae, remnants ("GRGAL" for galaxy clusters);
                       a Messier or Caldwell object of another kind (a double star, an
                       asterism) is drawn as an open cluster
"""

import math
import re
import sys

import catfmt
import galaxy_clusters
from catfmt import Row, fixed, plain

NGC_MAX, IC_MAX = 7840, 5386
NGC_CAPACITY, IC_CAPACITY = 8300, 5800
NGC_UNKNOWN_MAGNITUDE = "19,0"      # the program's own default for a blank NGC magnitude
UNKNOWN_MAGNITUDE = 99.0            # "none", as the program reads a blank Palomar or dark-nebula magnitude

# Caldwell 14 is the Double Cluster h and chi Persei, two open clusters (NGC 869, NGC 884);
# the merged table types the addendum object as an asterism.
TYPE_FIXES = {"C 14": "OPNCL"}


class Dso:
    """The merged deep-sky table: one row per designation, dup_of pointing to the primary."""

    def __init__(self, source):
        self.rows = catfmt.read_tsv(source, "dso.tsv")
        self.by = {}
        for r in self.rows:
            self.by[f"{r['catalogue']} {r['number']}"] = r
        self.ids = {}
        for r in self.rows:
            key = r["dup_of"] or f"{r['catalogue']} {r['number']}"
            self.ids.setdefault(key, []).append(f"{r['catalogue']} {r['number']}")

    def get(self, desig):
        return self.by[desig]

    def primary_of(self, desig):
        r = self.by[desig]
        return r["dup_of"] or desig

    def designations(self, desig):
        """Every designation of the object, the primary first."""
        p = self.primary_of(desig)
        return [p] + [d for d in self.ids[p] if d != p]

    def first_id(self, desig, catalogues):
        """The first plain-numbered designation of the object in one of the catalogues."""
        for d in self.designations(desig):
            cat, _, number = d.partition(" ")
            if cat in catalogues and number.isdigit():
                return d
        return None


def magnitude(r):
    m = catfmt.num(r["vmag"])
    return m if m is not None else catfmt.num(r["bmag"])


def type_of(desig, r):
    return TYPE_FIXES.get(desig, r["type"])


def name_of(r, limit=None):
    """The English common name; with a limit, the first of the names that fits it."""
    names = [r["name_en"]] + [n for n in r["name_en_alt"].split("; ") if n]
    names = [plain(n) for n in names if n]
    if not names:
        return ""
    if limit:
        for n in names:
            if len(n) <= limit:
                return n
    return names[0]


def put_sizes(row, r, major_cols, minor_cols, pa_cols=None, min_major=None):
    """SAC size fields: value columns and the unit column two to the right."""
    major = catfmt.num(r["size_max_arcmin"])
    if major is None and min_major is not None:
        major = min_major
    minor = catfmt.num(r["size_min_arcmin"])
    for value, (first, last) in ((major, major_cols), (minor, minor_cols)):
        if value is not None and value > 0:
            text, unit = catfmt.size_field(value)
            row.field(first, last, text, "right")
            row.field(last + 2, last + 2, unit)
    if pa_cols and r["pa_deg"]:
        row.field(pa_cols[0], pa_cols[1], f"{int(round(float(r['pa_deg']))):3d}", "right")


def put_ra_tenths(row, ra, hh, mm, tenth):
    h, m, t = catfmt.ra_tenths(ra)
    row.field(hh, hh + 1, f"{h:02d}")
    row.field(mm, mm + 1, f"{m:02d}")
    row.field(mm + 2, mm + 2, ",")
    row.field(tenth, tenth, str(t))


def put_dec_minutes(row, dec, sign_col, dd, mm):
    sign, d, m = catfmt.dec_minutes(dec)
    row.field(sign_col, sign_col, sign)
    row.field(dd, dd + 1, f"{d:02d}")
    row.field(mm, mm + 1, f"{m:02d}")
    return sign


def put_ra_seconds(row, ra, hh, mm, ss, decimals):
    h, m, s = catfmt.ra_seconds(ra, decimals)
    row.field(hh, hh + 1, f"{h:02d}")
    row.field(hh + 2, hh + 2, "h")
    row.field(mm, mm + 1, f"{m:02d}")
    row.field(mm + 2, mm + 2, "m")
    if decimals:
        text = fixed(s, 3 + decimals, decimals).replace(" ", "0")
    else:
        text = f"{int(s):02d}"
    row.field(ss, ss + len(text) - 1, text)
    row.field(ss + len(text), ss + len(text), "s")


def put_dec_seconds(row, dec, sign_col, dd, mm, ss):
    sign, d, m, s = catfmt.dec_seconds(dec)
    row.field(sign_col, sign_col, sign)
    row.field(dd, dd + 1, f"{d:02d}")
    row.field(mm, mm + 1, f"{m:02d}")
    row.field(mm + 2, mm + 2, "'")
    row.field(ss, ss + 1, f"{s:02d}")
    row.field(ss + 2, ss + 2, '"')


# ---------------------------------------------------------------------------
# Messier and Caldwell


def m40_size(source, r):
    """Messier 40 is the pair Winnecke 4; no deep-sky source gives a size. Its size is
    taken as the separation of the pair, measured in the star list."""
    ra, dec = float(r["ra_h"]), float(r["dec_deg"])
    near = []
    for s in catfmt.iter_tsv(source, "stars.tsv.gz"):
        if abs(float(s["dec_deg"]) - dec) > 0.05 or float(s["vmag"]) > 11.0:
            continue
        d = catfmt.angular_separation_deg(ra, dec, float(s["ra_h"]), float(s["dec_deg"])) * 60.0
        if d < 1.5:
            near.append((float(s["vmag"]), float(s["ra_h"]), float(s["dec_deg"])))
    near.sort()
    if len(near) < 2:
        raise catfmt.FormatError("Messier 40: the pair is not in the star list")
    a, b = near[0], near[1]
    return catfmt.angular_separation_deg(a[1], a[2], b[1], b[2]) * 60.0


def mc_line(dso, desig, head, fillers, size_override=None):
    r = dso.get(desig)
    row = Row()
    row.put(1, head)
    row.field(17, 21, type_of(desig, r))
    put_ra_tenths(row, float(r["ra_h"]), 24, 27, 30)
    sign = put_dec_minutes(row, float(r["dec_deg"]), 32, 33, 36)
    if desig.startswith("C ") and sign == "-":
        row.field(35, 35, "-")
    m = magnitude(r)
    if m is None:
        m = fillers[desig]
    row.field(40, 43, fixed(m, 4, 1), "right")
    if size_override is not None:
        r = dict(r, size_max_arcmin=f"{size_override:.2f}")
    if not r["size_max_arcmin"]:
        raise catfmt.FormatError(f"{desig} has no size")
    put_sizes(row, r, (50, 54), (58, 62), (68, 70))
    name = name_of(r, limit=20)
    if name:
        row.tail(72, name)
    return row.text()


def messier_lines(dso, source, report):
    lines = []
    for n in range(1, 111):
        desig = f"M {n}"
        ref = dso.first_id(desig, ("NGC", "IC")) or dso.first_id(desig, ("Mel", "Cr")) or ""
        head = Row().put(1, "M").field(2, 4, str(n)).field(7, 15, ref).text().ljust(15)
        size = None
        if n == 40:
            size = m40_size(source, dso.get(desig))
            report.append(f"filler: M 40 size {size:.2f}' = separation of the pair Winnecke 4 from the star list")
        lines.append(mc_line(dso, desig, head, {}, size))
    return lines


def caldwell_lines(dso, report):
    lines = []
    # Caldwell objects no source gives a magnitude: the value the program reads for a
    # magnitude it does not know (NGC 6729 as the NGC file gives it; the Coalsack as a
    # dark nebula without magnitude).
    fillers = {"C 68": 19.0, "C 99": UNKNOWN_MAGNITUDE}
    for desig, value in fillers.items():
        if magnitude(dso.get(desig)) is None:
            report.append(f"filler: {desig} magnitude {value:.1f} (no source has one)")
    for n in range(1, 110):
        desig = f"C {n}"
        ref = dso.first_id(desig, ("NGC", "IC")) or ""
        head = Row().field(1, 3, str(n), "right").field(5, 15, ref).text().ljust(15)
        lines.append(mc_line(dso, desig, head, fillers))
    return lines


# ---------------------------------------------------------------------------
# NGC and IC


def sac_row(row, desig, r, type_, unknown_magnitude):
    """Columns 11-64 of a SAC line: type, position, magnitude, sizes and position angle.
    Returns False when the magnitude is unknown (and the filler, if any, was written)."""
    row.field(11, 15, type_)
    put_ra_tenths(row, float(r["ra_h"]), 18, 21, 24)
    put_dec_minutes(row, float(r["dec_deg"]), 26, 27, 30)
    m = magnitude(r)
    if m is not None:
        row.field(34, 37, fixed(m, 4, 1), "right")
    elif unknown_magnitude:
        row.field(34, 37, unknown_magnitude)
    put_sizes(row, r, (44, 48), (52, 56), (62, 64))
    return m is not None


def sac_lines(dso, cat, maxn, capacity, report):
    lines = []
    skipped = []
    unknown_mag = 0
    for n in range(1, maxn + 1):
        desig = f"{cat} {n}"
        r = dso.get(desig)
        if not r["ra_h"]:
            skipped.append(n)
            continue
        row = Row()
        row.field(1, 3, cat)
        row.field(5, 8, str(n), "right")
        # The loader needs a number in the magnitude columns of an NGC line; 19 is what
        # the map takes for an NGC object without magnitude.
        if not sac_row(row, desig, r, type_of(desig, r), NGC_UNKNOWN_MAGNITUDE if cat == "NGC" else None):
            unknown_mag += cat == "NGC"
        extras = [name_of(r)] if name_of(r) else []
        extras += [d for d in dso.designations(desig) if d.split()[0] in ("M", "C")]
        if extras:
            row.tail(66, "; ".join(extras))
        lines.append(row.text())
    if maxn > capacity:
        raise catfmt.FormatError(f"{cat}: more numbers than the program holds")
    if skipped:
        report.append(f"{cat} numbers without a position in any source, left out: {', '.join(map(str, skipped))}")
    if unknown_mag:
        report.append(f"filler: {unknown_mag} NGC lines without V or B magnitude carry {NGC_UNKNOWN_MAGNITUDE}")
    return lines


# ---------------------------------------------------------------------------
# Palomar


def palomar_lines(source):
    rows = catfmt.read_tsv(source, "palomar.tsv")
    rows.sort(key=lambda r: int(r["designation"].split()[1]))
    lines = []
    for k, r in enumerate(rows, start=1):
        n = int(r["designation"].split()[1])
        if n != k:
            raise catfmt.FormatError(f"Palomar list out of order at {r['designation']}")
        row = Row()
        row.field(1, 3, str(n), "right")
        put_ra_seconds(row, float(r["ra_h"]), 6, 10, 14, 1)
        put_dec_seconds(row, float(r["dec_deg"]), 21, 22, 27, 31)
        row.field(35, 37, r["constellation"])
        if r["other_ids"]:
            row.field(39, 64, plain(r["other_ids"]))
        row.field(66, 70, fixed(float(r["vmag"]), 5, 2), "right")
        size = float(r["size_arcmin"])
        text = fixed(size, 3, 1) if size < 9.95 else fixed(size, 3, 0)
        row.field(72, 74, text, "right")
        row.field(76, 78, text, "right")
        lines.append(row.text())
    if len(lines) != 15:
        raise catfmt.FormatError(f"{len(lines)} Palomar clusters")
    return lines


# ---------------------------------------------------------------------------
# Collinder, Melotte and their sizes


def cluster_ref(dso, desig):
    ref = dso.first_id(desig, ("NGC",)) or dso.first_id(desig, ("IC",))
    if not ref:
        return None, None
    cat, number = ref.split()
    return cat, int(number)


def other_ids(dso, desig, skip):
    return [d for d in dso.designations(desig) if d != desig and d.split()[0] not in skip]


class ClusterLayout:
    """Where the fields of a Collinder or Melotte line stand (first columns)."""

    def __init__(self, cat, count, number, ref, ref_number, type_, mag, con, ra, dec, size, tail,
                 name=None):
        self.cat, self.count = cat, count
        self.number = number            # function: catalogue number -> (column, text)
        self.ref, self.ref_number = ref, ref_number
        self.type, self.mag, self.con = type_, mag, con
        self.ra, self.dec = ra, dec      # (h, m, s) and (sign, d, m, s)
        self.size, self.tail = size, tail
        self.name = name                 # (first, last) of a name field, or None


COLLINDER = ClusterLayout("Cr", 471, lambda n: (1, f"Collinder {n:03d}"), 15, 19, 24, 30, 36,
                          (59, 63, 67), (73, 74, 78, 82), 86, 93)
MELOTTE = ClusterLayout("Mel", 245, lambda n: (1, f"{n:3d}"), 5, 9, 39, 45, 55,
                        (71, 74, 77), (81, 82, 85, 89), 96, 109, name=(14, 37))


def cluster_list_lines(dso, layout):
    """The Collinder or Melotte list, line k = catalogue number k, and its size list."""
    lines, sizes = [], []
    for n in range(1, layout.count + 1):
        desig = f"{layout.cat} {n}"
        r = dso.get(desig)
        row = Row()
        row.put(*layout.number(n))
        cat, number = cluster_ref(dso, desig)
        if cat:
            row.field(layout.ref, layout.ref + 2, cat)
            row.field(layout.ref_number, layout.ref_number + 3, str(number), "right")
        extras = [name_of(r)] if name_of(r) else []
        if layout.name:
            first, last = layout.name
            name = name_of(r, limit=last - first + 1)
            if name and len(name) <= last - first + 1:
                row.field(first, last, name)
                extras = []
        row.field(layout.type, layout.type + 4, type_of(desig, r))
        m = magnitude(r)
        if m is not None:
            row.field(layout.mag, layout.mag + 3, fixed(m, 4, 1), "right")
        row.field(layout.con, layout.con + 2, r["constellation"])
        put_ra_seconds(row, float(r["ra_h"]), *layout.ra, 0)
        put_dec_seconds(row, float(r["dec_deg"]), *layout.dec)
        size = catfmt.num(r["size_max_arcmin"])
        if size:
            row.field(layout.size, layout.size + 4, fixed(size, 5, 1), "right")
            sizes.append(f"{n:3d} {max(1, round(size)):3d}")
        extras += other_ids(dso, desig, (layout.cat,))
        if extras:
            row.tail(layout.tail, "; ".join(extras))
        lines.append(row.text())
    return lines, sizes


# ---------------------------------------------------------------------------
# Herschel 400


def herschel_lines(source, dso):
    rows = catfmt.read_tsv(source, "herschel400.tsv")
    lines = []
    for r in rows:
        desig = f"NGC {r['ngc']}"
        row = Row()
        row.field(1, 4, r["ngc"], "right")
        row.field(10, 14, r["type"])
        row.field(16, 18, r["constellation"])
        if r["vmag"]:
            row.field(20, 23, fixed(float(r["vmag"]), 4, 1), "right")
        # The label shows one Herschel number; an entry the list gives several keeps them
        # all in the description.
        first = re.match(r"[IVX]+ \d+", r["herschel_id"]).group(0)
        row.field(47, 59, "H " + first)
        o = dso.get(dso.primary_of(desig))
        extras = ([name_of(o)] if name_of(o) else []) + other_ids(dso, desig, ("NGC",))
        if first != r["herschel_id"]:
            extras = ["H " + r["herschel_id"]] + extras
        if extras:
            row.tail(62, "; ".join(extras))
        lines.append(row.text())
    if len(lines) != 400:
        raise catfmt.FormatError(f"{len(lines)} Herschel objects")
    return lines


# ---------------------------------------------------------------------------
# Dark nebulae


def dark_size(value):
    return fixed(value, 3, 1) if value < 9.95 else fixed(value, 3, 0)


def dark_nebula_lines(dso, report):
    objects = []
    for key, desigs in dso.ids.items():
        dark = [d for d in desigs if d.split()[0] in ("B", "LDN")]
        r = dso.get(key)
        if not dark and not (r["type"] == "DRKNB" and key.split()[0] not in ("NGC", "IC")):
            continue
        objects.append(key)

    def label(key):
        ds = dso.designations(key)
        for cat in ("B", "LDN"):
            for d in ds:
                if d.split()[0] == cat:
                    return d
        return key

    def sort_key(key):
        cat, number = label(key).split()
        m = re.match(r"(\d+)(.*)", number)
        digits, suffix = (int(m.group(1)), m.group(2)) if m else (10 ** 6, number)
        return ({"B": 0, "LDN": 1}.get(cat, 2), digits, suffix)

    lines = []
    no_opacity = []
    for key in sorted(objects, key=sort_key):
        r = dso.get(key)
        desig = label(key)
        row = Row()
        row.field(1, 11, desig)
        row.field(13, 17, "DRKNB")
        row.field(19, 21, r["constellation"])
        others = [d for d in dso.designations(key) if d != desig and d.split()[0] in ("B", "LDN", "NGC", "IC")]
        if others:
            row.field(23, 35, others[0])
        put_ra_tenths(row, float(r["ra_h"]), 38, 41, 44)
        put_dec_minutes(row, float(r["dec_deg"]), 47, 48, 51)
        m = re.search(r"opacity=(\d)", r["notes"])
        opacity = m.group(1) if m else None
        if opacity is None and desig.startswith("LDN ") and "vmag:S" in r["src"]:
            # Lynds clouds that the merged table typed as clusters or nebulae keep the
            # catalogue's opacity class in their Stellarium magnitude field.
            v = catfmt.num(r["vmag"])
            if v is not None and v == int(v) and 1 <= v <= 6:
                opacity = str(int(v))
        if opacity:
            row.field(55, 58, opacity, "right")
        else:
            no_opacity.append(desig)
        major = catfmt.num(r["size_max_arcmin"])
        minor = catfmt.num(r["size_min_arcmin"])
        if major:
            row.field(67, 69, dark_size(major), "right")
        if minor:
            row.field(72, 74, dark_size(minor), "right")
        name = name_of(r)
        if name:
            row.tail(76, name)
        lines.append(row.text())
    report.append(f"dark nebulae: {len(lines)} lines; without an opacity class (magnitude columns blank): "
                  + ", ".join(no_opacity))
    return lines


# ---------------------------------------------------------------------------
# The printed chart's deep-sky label file

# The kinds the chart draws.
CHART_TYPES = {"GALXY", "GLOCL", "GX+GC", "OPNCL", "SMCOC", "LMCOC", "BRTNB", "CL+NB", "G+C+N",
               "PLNNB", "SNREM", "DRKNB"}
NO_OFFSETS = "+00+00"


def number_of(dso, desig, catalogue):
    d = dso.first_id(desig, (catalogue,))
    return int(d.split()[1]) if d else 0


def caldwell_text(n):
    return f"Caldwell{n:4d}" if n else ""


def label_line(dso, desig, r, ngc, ic, messier, caldwell, name, type_):
    row = Row()
    if ngc:
        row.field(1, 3, "NGC")
        row.field(5, 8, str(ngc), "right")
    sac_row(row, desig, r, type_, NGC_UNKNOWN_MAGNITUDE)
    if messier:
        row.field(66, 73, f"Mess {messier:03d}")
    if ic:
        row.field(75, 82, f"IC  {ic:4d}")
    row.field(83, 100, name)
    row.field(101, 106, NO_OFFSETS)
    row.field(108, 119, caldwell_text(caldwell))
    return row.text(106)


def chart_type(desig, r, messier, caldwell, report):
    t = type_of(desig, r)
    if t in CHART_TYPES:
        return t
    if messier or caldwell:
        report.append(f"chart label file: {desig} ({t}) drawn as an open cluster")
        return "OPNCL"
    return None


# Names chosen where the Polish source name is wrong or does not fit 18 columns.
LABEL_NAMES = {"C 41": "Hiady", "C 99": "Worek Węglowy"}


def label_name(desig, r):
    """A name for columns 83-100: the Polish one when there is one, cut to 18 characters."""
    if desig in LABEL_NAMES:
        return LABEL_NAMES[desig]
    name = catfmt.plain(r["name_pl"]) if r["name_pl"] else name_of(r, limit=18)
    return name[:18]


def chart_label_lines(dso, source, report):
    objects = []  # (ngc, ic, desig)
    for r in dso.rows:
        desig = f"{r['catalogue']} {r['number']}"
        if r["catalogue"] not in ("NGC", "IC") or r["dup_of"] or not r["ra_h"]:
            continue
        ngc = number_of(dso, desig, "NGC")
        ic = 0 if ngc else number_of(dso, desig, "IC")
        if ngc or ic:
            objects.append((ngc == 0, ngc or ic, desig))
    objects.sort()
    lines = []
    left_out = 0
    for no_ngc, number, desig in objects:
        r = dso.get(desig)
        messier, caldwell = number_of(dso, desig, "M"), number_of(dso, desig, "C")
        t = chart_type(desig, r, messier, caldwell, report)
        if t is None:
            left_out += 1
            continue
        ngc, ic = (0, number) if no_ngc else (number, 0)
        lines.append(label_line(dso, desig, r, ngc, ic, messier, caldwell, "", t))
    numbered = len(lines)
    # The Messier and Caldwell objects without an NGC or IC number, named.
    extra = []
    for cat, count in (("M", 110), ("C", 109)):
        for n in range(1, count + 1):
            desig = f"{cat} {n}"
            if dso.first_id(desig, ("NGC", "IC")) or dso.primary_of(desig) in extra:
                continue
            extra.append(dso.primary_of(desig))
            r = dso.get(desig)
            messier, caldwell = number_of(dso, desig, "M"), number_of(dso, desig, "C")
            t = chart_type(desig, r, messier, caldwell, report)
            lines.append(label_line(dso, desig, r, 0, 0, messier, caldwell, label_name(desig, r), t))
    # The galaxy clusters, by right ascension.
    clusters = catfmt.read_tsv(source, "galaxy_clusters.tsv")
    clusters.sort(key=lambda c: float(c["ra_h"]))
    for c in clusters:
        row = Row()
        row.field(11, 15, "GRGAL")
        put_ra_tenths(row, float(c["ra_h"]), 18, 21, 24)
        put_dec_minutes(row, float(c["dec_deg"]), 26, 27, 30)
        mag = catfmt.num(c["brightest_mag"])
        if mag is None:
            mag = catfmt.num(c["m10"])
        row.field(34, 37, fixed(mag, 4, 1) if mag is not None else NGC_UNKNOWN_MAGNITUDE, "right")
        size = catfmt.num(c["size_arcmin"])
        if size:
            text, unit = catfmt.size_field(size)
            row.field(44, 48, text, "right")
            row.field(50, 50, unit)
        name = catfmt.plain(galaxy_clusters.polish_name(c))
        if len(name) > 18 and c["designation"]:
            name = c["designation"]
        row.field(83, 100, name[:18])
        row.field(101, 106, NO_OFFSETS)
        lines.append(row.text(106))
    report.append(f"chart label file: {numbered} NGC/IC objects ({left_out} stars, asterisms, galaxy groups "
                  f"and missing objects left out), {len(extra)} named objects, {len(clusters)} galaxy clusters")
    return lines


def build(source):
    report = []
    dso = Dso(source)
    files = {}
    files["mess_2000_new.txt"] = messier_lines(dso, source, report)
    files["caldwell_new.txt"] = caldwell_lines(dso, report)
    files["ngc_2000_sac.txt"] = sac_lines(dso, "NGC", NGC_MAX, NGC_CAPACITY, report)
    files["ic_2000_sac.txt"] = sac_lines(dso, "IC", IC_MAX, IC_CAPACITY, report)
    files["palomar.txt"] = palomar_lines(source)
    files["collinder.txt"], files["collinder_size.txt"] = cluster_list_lines(dso, COLLINDER)
    files["melotte.txt"], files["melotte_size.txt"] = cluster_list_lines(dso, MELOTTE)
    files["hershel_saguaroastro_catalogue.txt"] = herschel_lines(source, dso)
    files["sac_ciemne_mgl.txt"] = dark_nebula_lines(dso, report)
    files["NGC_Messier_IC_tot.txt"] = chart_label_lines(dso, source, report)
    for line in report:
        print(line)
    return files


if __name__ == "__main__":
    sys.exit(catfmt.main(__doc__.splitlines()[0], build))
