#!/usr/bin/env python3
"""Writes the program's own default files into data/: the settings file and the small
start-up files, the summer-time table, link sets, help and tip texts in both languages
and the plain pictures the start-up loads. Catalogues (the meteor-shower and variable-star
lists among them), colours and site files come from their own generators.

Run from the repository root:  python3 tools/defaults/make_defaults.py
Files are Windows-1250 with CR LF, as the program reads them.
"""
import argparse
import datetime as dt
import os
import subprocess

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
DATA = os.path.join(ROOT, "data")


def write(name, lines):
    path = os.path.join(DATA, name)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        for line in lines:
            f.write(line.encode("cp1250") + b"\r\n")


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

HELP_PL = [
    "VELMORA - POMOC",
    "",
    "Mapa pokazuje niebo nad wybranym miejscem obserwacji w wybranej chwili.",
    "Strzałki obracają widok i podnoszą go lub opuszczają, kółko myszy przybliża i oddala.",
    "Kliknięcie na mapie ustawia kliknięty punkt na środku.",
    "KONIEC zapisuje ustawienia (vm.cfg) i kończy program.",
    "Zamknięcie okna krzyżykiem kończy program bez zapisu ustawień.",
    "Miejsce obserwacji, strefę czasową i czas letni ustawia panel Ustawienia (F2).",
]
HELP_EN = [
    "VELMORA - HELP",
    "",
    "The map shows the sky above the chosen observing site at the chosen instant.",
    "The arrow keys turn, raise and lower the view; the mouse wheel zooms in and out.",
    "A click on the map puts the clicked point in the centre.",
    "KONIEC saves the settings (vm.cfg) and ends the program.",
    "Closing the window with its close box ends the program without saving the settings.",
    "The observing site, time zone and summer time are set in the Settings panel (F2).",
]
TIPS_PL = [
    "Kółko myszy przybliża i oddala mapę.",
    "Klawisz F2 otwiera panel ustawień.",
    "Klawisz F4 przełącza język na angielski.",
    "KONIEC zapisuje ustawienia; zamknięcie okna krzyżykiem ich nie zapisuje.",
    "Gwiazdy słabsze niż 10 mag pojawiają się przy dużym powiększeniu.",
]
TIPS_EN = [
    "The mouse wheel zooms the map in and out.",
    "F2 opens the settings panel.",
    "F4 switches the language to Polish.",
    "KONIEC saves the settings; closing the window with its close box does not.",
    "Stars fainter than magnitude 10 appear at large zoom.",
]


def picture(name, colour, label):
    path = os.path.join(DATA, name)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    subprocess.run(["convert", "-size", "64x64", f"xc:{colour}", "-fill", "white", "-gravity", "center",
                    "-pointsize", "12", "-annotate", "0", label, "-strip", path], check=True)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--no-pictures", action="store_true")
    args = ap.parse_args()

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
    for f in ("Soft00Cmt.txt", "WCP2.txt", "conjunctions.txt", "planetary_conjunction.txt", "user_list.txt", "solecl_total.txt",
              "solecl_partial.txt"):
        write(f, [])
    write("iglica.txt", ["0", "0"])
    # Total and partial lunar eclipses: begin and end of totality / of the partial phase (UT).
    def jd(y, mo, d, h, mi):
        return comma(julian_day(dt.datetime(y, mo, d, h, mi)), 6)
    write("lunecl_tot_JD.txt", [jd(2025, 3, 14, 6, 26), jd(2025, 3, 14, 7, 32),
                                jd(2025, 9, 7, 17, 31), jd(2025, 9, 7, 18, 53),
                                jd(2026, 3, 3, 11, 4), jd(2026, 3, 3, 12, 3)])
    write("lunecl_partial_JD.txt", [jd(2023, 10, 28, 19, 35), jd(2023, 10, 28, 20, 53),
                                    jd(2024, 9, 18, 2, 13), jd(2024, 9, 18, 3, 16)])
    write("lista_dat.txt", ["2026 08 12  18:30:00  Całkowite zaćmienie Słońca (Hiszpania, Islandia)",
                            "2027 08 02  10:00:00  Całkowite zaćmienie Słońca (Afryka Północna)"])
    write("efemer_help_pol.txt", ["EFEMERYDY", "Tabela położeń ciała co zadany krok czasu, od podanej chwili (UT)."])
    write("efemer_help_eng.txt", ["EPHEMERIDES", "A table of a body's positions at equal time steps from a given instant (UT)."])
    write("help.txt", HELP_PL)
    write("help_eng.txt", HELP_EN)
    write("pomoc_vm_pol.txt", HELP_PL)
    write("pomoc_vm_eng.txt", HELP_EN)
    write("star_info.txt", ["Jasności gwiazd w magnitudo: im mniejsza liczba, tym jaśniejsza gwiazda.",
                            "Gołym okiem widać gwiazdy do około 6 mag."])
    write("star_info_eng.txt", ["Star brightness in magnitudes: the smaller the number, the brighter the star.",
                                "The naked eye shows stars to about magnitude 6."])
    write("tips_pol.txt", TIPS_PL)
    write("tips_eng.txt", TIPS_EN)
    write("hinty_pol.txt", ["Mapa nieba", "Ustawienia (F2)", "KONIEC - zapisz ustawienia i zakończ"])
    write("hinty_eng.txt", ["Sky map", "Settings (F2)", "KONIEC - save the settings and quit"])
    if not args.no_pictures:
        picture("mini_foto.jpg", "#202040", "foto")
        picture("unreal_sky.jpg", "#000020", "sky")
        picture("vm_buttons/group_01/im_99.jpg", "#000030", "night")
        picture("vm_buttons/group_01/im_99a.jpg", "#203060", "real")


if __name__ == "__main__":
    main()
