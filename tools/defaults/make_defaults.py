#!/usr/bin/env python3
"""Writes the program's own default files into data/: the settings file and the small
start-up files, the summer-time table, link sets, help and tip texts in both languages.
Pictures are drawn by tools/buttons/. Catalogues (the meteor-shower and variable-star lists
among them), colours and site files come from their own generators.

Run from the repository root:  python3 tools/defaults/make_defaults.py
With --check nothing is written: the files in data/ are compared with what would be written
and the run ends with 1 when one differs.
Files are Windows-1250 with CR LF, as the program reads them. The language texts (hints,
tips, help, program help, key help, star information) are written in UTF-8 under texts/.
"""
import argparse
import datetime as dt
import os
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
DATA = os.path.join(ROOT, "data")
TEXTS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "texts")


# In check mode the files are collected here instead of written.
CHECKED = None


def write(name, lines):
    data = b"".join(line.encode("cp1250") + b"\r\n" for line in lines)
    if CHECKED is not None:
        CHECKED[name] = data
        return
    path = os.path.join(DATA, name)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(data)


def comma(x, digits=9):
    return f"{x:.{digits}f}".rstrip("0").rstrip(".").replace(".", ",")


def julian_day(d: dt.datetime) -> float:
    # Gregorian calendar date and UT time to Julian day.
    y, m = d.year, d.month
    day = d.day + (d.hour + d.minute / 60) / 24
    if m <= 2:
        y, m = y - 1, m + 12
    a = y // 100
    b = 2 - a + a // 4
    return int(365.25 * (y + 4716)) + int(30.6001 * (m + 1)) + day + b - 1524.5


def last_sunday(year, month):
    d = dt.date(year, month + 1, 1) - dt.timedelta(days=1) if month < 12 else dt.date(year, 12, 31)
    while d.weekday() != 6:
        d -= dt.timedelta(days=1)
    return d


def summer_time_periods():
    """Polish summer time 1980-2078: from the last Sunday of March to the last Sunday of
    September (until 1995) or October (from 1996), the changes at 01:00 UT."""
    lines = []
    for year in range(1980, 2079):
        start = last_sunday(year, 3)
        end = last_sunday(year, 9 if year <= 1995 else 10)
        for d in (start, end):
            lines.append(comma(julian_day(dt.datetime(d.year, d.month, d.day, 1, 0))))
    return lines


def settings_lines():
    """The 115 lines of "./vm.cfg": Warsaw (site file 1), night sky, the usual layers."""
    l = [
        "6", "20", "0", "1", "0", "0", "1",            # 1-7 centre, cross field, Bayer, NGC, cross-hair, horizon grid
        "52,2297", "21,0122", "1", "0", "1", "0",      # 8-13 observer, zone, summer time, constellation names, spare
        "8", "1", "1", "0", "0", "1", "0",             # 14-20 star sizes, Messier, IC, stars to 12, names, Flamsteed
        "31", "Ori", "434", "7000", "Bet",             # 21-25 search fields
        "0", "0", "0", "0", "15", "1,4", "6,5",        # 26-32
        "0", "0", "1", "1", "1", "1", "1", "1", "1",   # 33-41 deep-sky types shown
        "11,5", "1", "0", "0", "0", "0", "0", "0", "0", "0",  # 42-51
        "40", "6,5", "WARSZAWA", "Warszawa", "1",      # 52-56
        "1000", "30", "90,001", "N", "E",              # 57-61 scale, view looking south
        "Arial", "Arial", "Arial", "Arial", "1",       # 62-66 map fonts
        "30", "1000", "polski", "1", "0",              # 67-71 base view, language, horizon
        "Warszawa - centrum", "1", "0", "1", "0", "0", "0", "0", "5000", "0",  # 72-81
        "10", "11", "10", "8", "7", "10", "10", "14", "10", "10", "10", "2",   # 82-93 limits
        "0", "1", "3,5", "3", "0", "0",                # 94-99
        "0", "0", "0", "0", "0", "0", "0",             # 100-106
    ]
    l += ["0"] * 9
    assert len(l) == 115, len(l)
    return l


LINKS = [
    ("Minor Planet Center", "https://www.minorplanetcenter.net/"),
    ("IAU", "https://www.iau.org/"),
    ("NASA Solar System", "https://science.nasa.gov/solar-system/"),
    ("ESA", "https://www.esa.int/"),
    ("AAVSO", "https://www.aavso.org/"),
    ("IMO meteors", "https://www.imo.net/"),
    ("PTMA", "https://ptma.pl/"),
    ("Urania", "https://www.urania.edu.pl/"),
    ("Heavens-Above", "https://www.heavens-above.com/"),
    ("JPL Horizons", "https://ssd.jpl.nasa.gov/horizons/"),
    ("NASA eclipses", "https://eclipse.gsfc.nasa.gov/"),
    ("SIMBAD", "https://simbad.u-strasbg.fr/simbad/"),
]

OFFICE_LINKS = [
    ("IAU", "https://www.iau.org/"),
    ("Minor Planet Center", "https://www.minorplanetcenter.net/"),
    ("AAVSO", "https://www.aavso.org/"),
    ("IMO", "https://www.imo.net/"),
    ("PTMA", "https://ptma.pl/"),
    ("Urania", "https://www.urania.edu.pl/"),
    ("ESA", "https://www.esa.int/"),
    ("NASA", "https://www.nasa.gov/"),
    ("JPL Horizons", "https://ssd.jpl.nasa.gov/horizons/"),
    ("SIMBAD", "https://simbad.u-strasbg.fr/simbad/"),
]

# --- language texts -----------------------------------------------------------------------
HINT_CAPACITY = 400       # the hint table of the program
TIP_CAPACITY = 111        # the tip lists
HINT_ENTRIES = [i for i in range(1, 96) if i != 39]  # the entries the controls show


def text_lines(name, comments=False):
    """The lines of a UTF-8 text source; with comments, lines starting with "#" are left out."""
    with open(os.path.join(TEXTS, name), encoding="utf-8") as f:
        lines = f.read().split("\n")
    if lines and lines[-1] == "":
        lines.pop()
    for k, line in enumerate(lines, 1):
        if line != line.rstrip() or "\r" in line:
            raise SystemExit(f"{name}:{k}: trailing blank or carriage return")
    return [l for l in lines if not (comments and l.startswith("#"))]


def hint_file(name):
    """Line i of the hint file is hint i: the source gives "number<TAB>text" for each entry
    the controls use; the other lines stay empty."""
    entries = {}
    for line in text_lines(name, comments=True):
        number, _, text = line.partition("\t")
        n = int(number)
        if n in entries or not text.strip():
            raise SystemExit(f"{name}: entry {n} twice or empty")
        entries[n] = text
    if sorted(entries) != HINT_ENTRIES:
        raise SystemExit(f"{name}: the entries must be {HINT_ENTRIES[0]} to {HINT_ENTRIES[-1]} but 39")
    return [entries.get(i, "") for i in range(1, max(entries) + 1)]


def key_file(name):
    """The key help: the title, an empty line, then one key a line with the descriptions in
    one column."""
    lines = text_lines(name, comments=True)
    rows = [l.split("\t") for l in lines[1:]]
    if any(len(r) != 2 for r in rows):
        raise SystemExit(f"{name}: a key row needs one tab")
    width = max(len(key) for key, _ in rows) + 3
    return [lines[0], ""] + [" " + key.ljust(width) + text for key, text in rows]


def language_texts():
    hints = {lang: hint_file(f"hints_{lang}.txt") for lang in ("pol", "eng")}
    tips = {lang: text_lines(f"tips_{lang}.txt") for lang in ("pol", "eng")}
    if len(hints["pol"]) != len(hints["eng"]) or len(hints["pol"]) > HINT_CAPACITY:
        raise SystemExit("the two hint files must have the same number of lines, at most 400")
    if len(tips["pol"]) != len(tips["eng"]) or not 0 < len(tips["pol"]) <= TIP_CAPACITY:
        raise SystemExit("the two tip files must hold the same number of tips, at most 111")
    write("hinty_pol.txt", hints["pol"])
    write("hinty_eng.txt", hints["eng"])
    write("tips_pol.txt", tips["pol"])
    write("tips_eng.txt", tips["eng"])
    write("help.txt", text_lines("help_pol.txt"))
    write("help_eng.txt", text_lines("help_eng.txt"))
    write("pomoc_vm_pol.txt", text_lines("program_help_pol.txt"))
    write("pomoc_vm_eng.txt", text_lines("program_help_eng.txt"))
    write("key_pol.txt", key_file("keys_pol.txt"))
    write("key_eng.txt", key_file("keys_eng.txt"))
    write("star_info.txt", text_lines("star_info_pol.txt"))
    write("star_info_eng.txt", text_lines("star_info_eng.txt"))
    # The astronomical dictionary, "headword#explanation": a short list of true entries.
    write("astro_slownik.txt", text_lines("dictionary_pol.txt"))


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--check", action="store_true", help="compare data/ with what would be written")
    args = ap.parse_args()
    global CHECKED
    if args.check:
        CHECKED = {}

    write("vm.cfg", settings_lines())
    write("celvo2.txt", ["1280", "800", "40", "40"])
    write("hd.txt", ["1280", "800", "1280", "800"])
    write("startmax.txt", ["0", "0", "1", "1", "0", "0", "0", "0", "0"])  # night mode, maximised
    write("corvax.txt", ["0", "0"])
    # Home preset: names, Bayer letters, constellations, horizon, lines, Messier, planets.
    write("home_key.txt", ["1", "1", "0", "1", "1", "0", "1", "1", "0", "0",
                           "1", "0", "0", "0", "0", "0", "0", "0", "1", "1"])
    # W preset: a wide view with constellation figures and boundaries only.
    write("w_key.txt", ["0", "0", "0", "1", "0", "0", "1", "1", "1", "0",
                        "0", "0", "0", "0", "0", "0", "0", "0", "1", "0"])
    write("prefazy.txt", ["0", "110"])
    write("jezyk.txt", ["polski"])
    write("tips.txt", ["1"])
    write("pole_minuty.txt", ["30", "60", "120", "Trzy pola widzenia w minutach kątowych"])
    write("pamiec.txt", ["0"])
    write("czasyjd.txt", summer_time_periods())
    write("efemerydy_5.txt", sum([[f"track {i}", "0", "1", "1"] for i in range(1, 6)], []))
    write("PRIVATE/memo.txt", [])
    write("aktu.txt", [])
    write("iss.txt", [])
    write("iridium.txt", [])
    write("link_net.txt", ["https://www.heavens-above.com/", ""])
    write("link_net2.txt", ["https://www.heavens-above.com/PassSummary.aspx?satid=25544", ""])
    write("net_link.txt", ["https://www.heavens-above.com/", "https://www.heavens-above.com/PassSummary.aspx?satid=25544",
                           "https://www.imo.net/"])
    write("ccd.txt", ["Canon EOS 600D      22,3 x 14,9 mm", "Nikon D5300         23,5 x 15,6 mm",
                      "Sony A7 III         35,6 x 23,8 mm", "ZWO ASI294MC        19,1 x 13,0 mm"])
    write("ccd_cfg.txt", ["1000", "Canon EOS 600D", "22,3", "14,9"])
    write("IMAGE/s_opis.txt", [])
    links = []
    for i in range(24):
        caption, url = LINKS[i] if i < len(LINKS) else ("", "")
        links += [caption, url]
    write("links1.txt", links)
    office = []
    for caption, url in OFFICE_LINKS:
        office += [caption, url]
    write("links.txt", office)
    # The eclipse spans and the Great Red Spot transits are event tables (tools/events/).
    for f in ("Soft00Cmt.txt", "conjunctions.txt", "planetary_conjunction.txt", "user_list.txt"):
        write(f, [])
    write("iglica.txt", ["0", "0"])
    write("lista_dat.txt", ["2026 08 12  18:30:00  Całkowite zaćmienie Słońca (Hiszpania, Islandia)",
                            "2027 08 02  10:00:00  Całkowite zaćmienie Słońca (Afryka Północna)"])
    write("efemer_help_pol.txt", ["EFEMERYDY", "Tabela położeń ciała co zadany krok czasu, od podanej chwili (UT)."])
    write("efemer_help_eng.txt", ["EPHEMERIDES", "A table of a body's positions at equal time steps from a given instant (UT)."])
    language_texts()
    if args.check:
        return check(CHECKED)
    # The pictures of the program folder are drawn by tools/buttons/.


def check(files):
    """Compares the files that would be written with those in data/; 1 when one differs."""
    differ = []
    for name, data in sorted(files.items()):
        try:
            with open(os.path.join(DATA, name), "rb") as f:
                same = f.read() == data
        except OSError:
            same = False
        if not same:
            differ.append(name)
    for name in differ:
        print("differs from its generator:", name)
    print(f"{len(files) - len(differ)} of {len(files)} default files as generated")
    return 1 if differ else 0


if __name__ == "__main__":
    sys.exit(main())
