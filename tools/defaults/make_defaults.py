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


EPHEMERIS_HELP_POL = [
    "EFEMERYDY - pomoc",
    "",
    "Tabela położeń jednego ciała co stały krok czasu. Ciało wybiera się wcześniej",
    "(GoTo: Słońce, Księżyc, planety, planetoida, kometa); strzałka \"Aby zmienić obiekt->\"",
    "otwiera panel GoTo. Przełączniki Planeta / Asteroida / Kometa mówią, który z trzech",
    "ostatnio wybranych obiektów trafia do tabeli.",
    "",
    "Data startowa: RRRR MM DD  gg:mm w czasie UNIWERSALNYM (UT), nie lokalnym.",
    "  Kolumny są stałe: rok 1-4, miesiąc 6-7, dzień 9-10, godzina 13-14, minuta 16-17",
    "  (dwie spacje między datą a godziną). \"0h UT\" ustawia godzinę 00:00,",
    "  \"Teraz\" wpisuje bieżącą chwilę zegara w UT.",
    "Ilość kroków: od 0 do 499 (w slocie mieści się 20 x kroki + 1 = najwyżej 9981 punktów);",
    "  więcej daje \"Błąd\". Liczba ujemna nie liczy niczego.",
    "Krok w dobach: liczba całkowita, także ujemna (punkty wstecz w czasie).",
    "  Między krokami liczonych jest 20 punktów, co krok / 20 doby.",
    "Opis daty co ile kroków: podpis daty przy co n-tym znaczniku toru.",
    "",
    "Tabela: JD (UT), rektascensja w godzinach, deklinacja w stopniach (J2000, z miejsca",
    "  obserwacji); dla planetoidy i komety także jasność (komety: jej numer i jasność).",
    "  Tabela trafia też do pliku ephemeris.txt.",
    "",
    "Tory: pięć slotów (1-5). Lewy przełącznik wybiera slot następnego obliczenia, pole obok",
    "  to nazwa toru, prawe pole włącza rysowanie toru na mapie. Oko włącza i wyłącza",
    "  wszystkie tory. Znaczniki czasu, opisy, linia łącząca i jasność oraz format daty",
    "  ustawia się obok. \"Zachowaj dane\" zapisuje ustawienia (efem.cfg) i tory",
    "  (efemerydy_5.txt); każde obliczenie robi to samo.",
]
EPHEMERIS_HELP_ENG = [
    "EPHEMERIS - help",
    "",
    "A table of one body's positions at equal time steps. The body is chosen beforehand",
    "(GoTo: the Sun, the Moon, the planets, an asteroid, a comet); the arrow",
    "\"To change the object -->\" opens the GoTo panel. The Planet / Asteroid / Comet switches say",
    "which of the three objects chosen last goes into the table.",
    "",
    "Start date: YYYY MM DD  hh:mm in UNIVERSAL TIME (UT), not local time.",
    "  The columns are fixed: year 1-4, month 6-7, day 9-10, hour 13-14, minute 16-17",
    "  (two blanks between date and time). \"0h UT\" sets the time to 00:00,",
    "  \"Now\" writes the clock's present instant in UT.",
    "Number of steps: 0 to 499 (a slot holds 20 x steps + 1 = at most 9981 points);",
    "  more gives \"Error\". A negative number computes nothing.",
    "Step in days: a whole number, also negative (points back in time).",
    "  20 points are computed per step, one every step / 20 days.",
    "Date label every n steps: a date label at every n-th mark of the track.",
    "",
    "Table: JD (UT), right ascension in hours, declination in degrees (J2000, seen from the",
    "  site); for an asteroid or a comet also the magnitude (a comet: its number and",
    "  magnitude). The table is also saved as ephemeris.txt.",
    "",
    "Tracks: five slots (1-5). The left switch chooses the slot of the next computation,",
    "  the field beside it is the track's name, the right box draws the track on the map.",
    "  The eye turns all tracks on or off. Time marks, labels, the joining line, the",
    "  magnitude and the date format are set beside them. \"Zachowaj dane\" (keep data)",
    "  saves the settings (efem.cfg) and the tracks (efemerydy_5.txt); every computation",
    "  does the same.",
]


# The column description of the occultation list ("opis kolumn efemerydy").
OCCULTATION_COLUMNS_POL = [
    "ZAKRYCIA GWIAZD PRZEZ KSIĘŻYC - opis kolumn listy",
    "",
    "Lista pochodzi z pliku przewidywań dla miejsca obserwacji w folderze OCCULT (dla miejsc",
    "z listy dołączony, lata 2026-2036; dla innych z osobnego programu). \"Plik oryginalny\"",
    "pokazuje go bez zmian; \"Od danego dnia\" pokazuje zjawiska od dziś, po filtrze:",
    "jasność gwiazdy poniżej ograniczenia, azymut Księżyca między Az 1 a Az 2 (bez przejścia",
    "przez północ) i - gdy zaznaczone - Słońce niżej niż -10 stopni.",
    "",
    "YYYY MM DD   data zjawiska (czas uniwersalny UT)",
    "hh mm ss     godzina, minuta i sekunda zjawiska w UT",
    "Ph           zjawisko: D zakrycie (zniknięcie) na ciemnym brzegu, d na jasnym,",
    "             R odkrycie (pojawienie się) na ciemnym brzegu, r na jasnym,",
    "             M minięcie gwiazdy, G, g zakrycie brzegowe",
    "STAR  Sp     numer gwiazdy w katalogu i typ widmowy albo nazwa jasnej gwiazdy",
    "mag          jasność gwiazdy w magnitudo",
    "Ilum         oświetlona część tarczy Księżyca w procentach, za nią + (przybywa),",
    "             - (ubywa) albo E (zaćmienie); E dwie kolumny dalej: zjawisko w czasie",
    "             zaćmienia Księżyca",
    "Elon         elongacja Księżyca od Słońca w stopniach",
    "Sun          wysokość Słońca w stopniach; puste, gdy Słońce jest nisko",
    "Moon         azymut Księżyca w stopniach (od północy przez wschód)",
    "CA           kąt od rogu Księżyca (N północny, S południowy); ujemny: na jasnej",
    "             części tarczy",
    "PA           kąt pozycyjny od północnego bieguna tarczy w stopniach",
    "VA           kąt od zenitu w stopniach",
    "",
    "Dwuklik na zjawisku listy \"Od danego dnia\" pokazuje je na tarczy Księżyca.",
    "\"Formularz\" zapisuje formularz obserwacyjny nocy (mies., dzień) w formularz.txt.",
]

OCCULTATION_COLUMNS_ENG = [
    "LUNAR OCCULTATIONS - the columns of the list",
    "",
    "The list comes from the prediction file for the observing site in the folder OCCULT (for",
    "the listed sites it comes with the program, 2026-2036; for others from a separate program).",
    "\"Original file\" shows it as it stands; \"From today\" shows the events from today on,",
    "filtered: the star fainter than the limit is left out, the Moon's azimuth must lie",
    "between Az 1 and Az 2 (not through north) and, when ticked, the Sun below -10 degrees.",
    "",
    "YYYY MM DD   date of the event (universal time UT)",
    "hh mm ss     hour, minute and second of the event, UT",
    "Ph           event: D disappearance at the dark limb, d at the bright limb,",
    "             R reappearance at the dark limb, r at the bright limb,",
    "             M miss, G, g grazing occultation",
    "STAR  Sp     catalogue number and spectral type of the star, or a bright star's name",
    "mag          magnitude of the star",
    "Ilum         illuminated part of the Moon's disc in percent, followed by + (waxing),",
    "             - (waning) or E (eclipse); E two columns further: the event happens",
    "             during a lunar eclipse",
    "Elon         elongation of the Moon from the Sun in degrees",
    "Sun          altitude of the Sun in degrees; blank when the Sun is low",
    "Moon         azimuth of the Moon in degrees (from north through east)",
    "CA           cusp angle (N northern, S southern cusp); negative: on the bright part",
    "PA           position angle from the north pole of the disc in degrees",
    "VA           angle from the zenith in degrees",
    "",
    "A double click on an event of the \"From today\" list shows it on the Moon's disc.",
    "\"Form\" writes the observation form of one night (month, day) into formularz.txt.",
]

OCCULT_FOLDER_README = [
    "Folder OCCULT - roczne pliki przewidywań zakryć gwiazd przez Księżyc",
    "",
    "Program czyta plik przewidywań dla miejsca obserwacji. Pliki miejsc z listy (lata",
    "2026-2036, gwiazdy jaśniejsze niż 6,5 mag) są dołączone. Dla innego miejsca albo",
    "innego roku (2000-2099) program sam liczy plik na ten rok przy pierwszym otwarciu",
    "zakryć, np. WARSZAWA_2040.txt; można też dać plik w tym samym układzie z osobnego",
    "programu do przewidywania zakryć. Nazwa pliku to krótka nazwa miejsca (pole",
    "\"nazwa pliku\" miejsca obserwacji) i .txt, np. WARSZAWA.txt; przy zaznaczonym",
    "\"OCCULT_2045\" nazwa z _45.txt, np. WARSZAWA_45.txt.",
    "Pierwsze cztery wiersze to nagłówek. W wierszach zjawisk kolumny (od 1): 1-2 rok,",
    "4-6 miesiąc (Jan..Dec), 8-9 dzień, 11-12 godzina, 14-15 minuta, 17-18 sekunda (UT),",
    "20 G = pominięty, 22-23 zjawisko, 24-33 gwiazda, 35-38 jasność, 46-48 oświetlenie %,",
    "49 faza (+ - E), 51 E = zaćmienie Księżyca, 55-57 wysokość Słońca, 62-64 azymut",
    "Księżyca (* w 62 = pominięty), 66-69 kąt od rogu, 70-77 kąty PA i VA.",
    "",
    "Folder OCCULT - yearly lunar occultation prediction files",
    "",
    "The program reads the prediction file for the observing site. The files of the listed",
    "sites (2026-2036, stars brighter than 6.5 mag) come with it. For another site or another",
    "year (2000-2099) the program computes that year's file itself the first time the",
    "occultations are opened, e.g. WARSZAWA_2040.txt; a file of the same layout from a separate",
    "occultation prediction program may be put here too. The file is named",
    "after the site's short name (its \"file name\" field) with .txt, e.g. WARSZAWA.txt; with",
    "\"OCCULT_2045\" ticked, with _45.txt, e.g. WARSZAWA_45.txt. The columns are listed above.",
]


def write(name, lines):
    data = b"".join(line.encode("cp1250") + b"\r\n" for line in lines)
    if CHECKED is not None:
        CHECKED[name] = data
        return
    path = os.path.join(DATA, name)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(data)


# The camera chips of "./ccd.txt": width and height in mm (from the sensors' pixel counts
# and pitches, or the nominal sizes of the format) and a name of at most 25 characters, written
# alike in both interface languages (a format by its size or its inch designation).
CHIPS = [
    (22.30, 14.90, "Canon EOS 600D (APS-C)"),
    (23.50, 15.60, "Nikon D5300 (APS-C)"),
    (35.60, 23.80, "Sony A7 III"),
    (36.00, 24.00, "36 x 24 mm"),
    (17.30, 13.00, "M4/3"),
    (13.20, 8.80, '1"'),
    (8.80, 6.60, '2/3"'),
    (6.40, 4.80, '1/2"'),
    (6.17, 4.55, '1/2.3"'),
    (4.80, 3.60, '1/3"'),
    (4.89, 3.66, "IMX224 (ZWO ASI224MC)"),
    (11.14, 6.26, "IMX585 (ZWO ASI585MC)"),
    (19.10, 13.00, "IMX294 (ZWO ASI294MC)"),
    (11.31, 11.31, "IMX533 (ZWO ASI533MC)"),
    (13.20, 8.80, "IMX183 (ZWO ASI183MM)"),
    (23.50, 15.70, "IMX571 (ZWO ASI2600MC)"),
    (36.00, 24.00, "IMX455 (ZWO ASI6200MM)"),
    (17.96, 13.52, "KAF-8300"),
    (36.80, 36.80, "KAF-16803"),
]

# The focal lengths of "./focus.txt" (mm): common refractors, Newtonians and catadioptrics.
FOCAL_LENGTHS = [200, 250, 300, 360, 400, 420, 480, 500, 530, 600, 650, 750, 800, 900, 1000,
                 1200, 1250, 1500, 1625, 2000, 2032, 2350, 2500, 2800, 3000]


def chip_line(width, height, name):
    """Width and height as whole mm and hundredths in columns 1-2, 4-5, 7-8 and 10-11, the
    name from column 13."""
    def size(mm):
        hundredths = round(mm * 100)
        return f"{hundredths // 100:2d}.{hundredths % 100:02d}"
    assert len(name) <= 25 and width < 100 and height < 100
    return f"{size(width)} {size(height)} {name}"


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


def first_sunday(year, month):
    d = dt.date(year, month, 1)
    while d.weekday() != 6:
        d += dt.timedelta(days=1)
    return d


# Polish summer time since it came back in 1977, as (start, end) in UT. Until 1987 the clocks
# changed at 01:00 standard time (00:00 UT): 1977-1980 from the first Sunday of April, from
# 1981 from the last Sunday of March, to the last Sunday of September (1978: 1 October).
# From 1988 the changes are at 01:00 UT, and from 1996 summer time ends on the last Sunday of
# October: the European rule, carried on to the last year the program shows.
SUMMER_TIME_FIRST_YEAR = 1977
SUMMER_TIME_LAST_YEAR = 2150


def summer_time_period(year):
    hour = 0 if year <= 1987 else 1
    start = first_sunday(year, 4) if year <= 1980 else last_sunday(year, 3)
    if year == 1978:
        end = dt.date(1978, 10, 1)
    else:
        end = last_sunday(year, 9 if year <= 1995 else 10)
    return (dt.datetime(start.year, start.month, start.day, hour),
            dt.datetime(end.year, end.month, end.day, hour))


def summer_time_periods():
    """"./czasyjd.txt": one line for the start and one for the end of each period (Julian
    days, UT)."""
    lines = []
    for year in range(SUMMER_TIME_FIRST_YEAR, SUMMER_TIME_LAST_YEAR + 1):
        for d in summer_time_period(year):
            lines.append(comma(julian_day(d)))
    return lines


def check_summer_time_against_tz():
    """The periods against the system's time-zone database (Europe/Warsaw, which carries the
    European rule on past its table as a rule): a list of differences, None without the
    database."""
    try:
        from zoneinfo import ZoneInfo
        zone = ZoneInfo("Europe/Warsaw")
    except Exception:
        return None
    utc = dt.timezone.utc
    summer = dt.timedelta(hours=2)
    faults = []
    for year in range(SUMMER_TIME_FIRST_YEAR, SUMMER_TIME_LAST_YEAR + 1):
        start, end = summer_time_period(year)
        minute = dt.timedelta(minutes=1)
        for instant, inside in ((start - minute, False), (start + minute, True),
                                (end - minute, True), (end + minute, False)):
            offset = instant.replace(tzinfo=utc).astimezone(zone).utcoffset()
            if (offset == summer) != inside:
                faults.append(f"{instant:%Y-%m-%d %H:%M} UT: {offset} in Europe/Warsaw")
    return faults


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


def favourite_lines(scale, star_limit, on=(), limits=None):
    """The 79 lines of a favourite view "./favour_N.cfg": the default settings' language,
    fonts and search fields, the map scale and star limit of the view, every switch off but
    those named in `on`, and the limiting magnitudes of `limits` over the defaults."""
    switches = ["bayer", "ngc", "horizon", "constellation_names", "messier", "ic", "stars_to_12",
                "star_names", "flamsteed", "lines", "asterisms", "variables", "doubles", "caldwell",
                "pulsars", "palomar", "collinder", "melotte", "herschel", "dark_nebulae", "planets",
                "ecliptic", "boundaries", "deep_star_labels", "asteroids", "comets"]
    unknown = set(on) - set(switches)
    assert not unknown, unknown

    def f(name):
        return "1" if name in on else "0"

    lim = {"messier": 10, "asteroids": 11, "comets": 10, "variables": 8, "doubles": 7, "palomar": 14,
           "ic": 10, "dark_nebulae": 10, "ngc": 10, "caldwell": 10, "carbon": 10}
    lim.update(limits or {})
    star = comma(star_limit)
    l = [
        "polski", str(scale), star, "0", f("bayer"), f("ngc"), "0", f("horizon"),       # 1-8
        f("constellation_names"), "0", "8", "1", f("messier"), f("ic"), f("stars_to_12"),  # 9-15
        f("star_names"), f("flamsteed"), f("lines"), "Ori", "434", "7000", "Bet",        # 16-22 search fields
        f("asterisms"), f("variables"), f("doubles"), f("caldwell"), "15", "1,4", "6,5",  # 23-29
        "0", "0", "1", "1", "1", "1", "1", "1", "1", star, "1", "1",                     # 30-41 deep-sky types
        f("pulsars"), f("palomar"), f("collinder"), f("melotte"), f("herschel"), f("dark_nebulae"),  # 42-47
        "0", "40", "6,5", f("planets"), str(scale),                                      # 48-52
        "Arial", "Arial", "Arial", "Arial", "1", "30", "1000", "0", "1", "0",            # 53-62 fonts .. grid
        f("ecliptic"), f("boundaries"), f("deep_star_labels"), "0", f("asteroids"), f("comets"),  # 63-68
    ]
    for name in ("messier", "asteroids", "comets", "variables", "doubles", "palomar", "ic", "dark_nebulae",
                 "ngc", "caldwell", "carbon"):                                            # 69-79
        l.append(comma(lim[name]))
    assert len(l) == 79, len(l)
    return l


FAVOURITES = {
    # The naked-eye sky: a wide field, stars to about 6, the figures, names and the planets.
    1: favourite_lines(1000, 6, on=("bayer", "horizon", "constellation_names", "star_names", "lines", "planets",
                                    "ecliptic")),
    # Binoculars: a field of a few degrees, stars to about 9, Messier and Caldwell objects and
    # the cluster catalogues.
    2: favourite_lines(8000, 9, on=("bayer", "horizon", "constellation_names", "messier", "star_names", "flamsteed",
                                    "lines", "caldwell", "collinder", "melotte", "planets", "ecliptic", "asteroids",
                                    "comets"),
                       limits={"messier": 10, "caldwell": 10, "asteroids": 10, "comets": 9}),
    # A telescope: a narrow field, the faint zone stars, NGC and IC objects to 12, double stars.
    3: favourite_lines(40000, 12, on=("bayer", "horizon", "constellation_names", "ngc", "messier", "ic",
                                      "stars_to_12", "star_names", "flamsteed", "lines", "doubles", "caldwell",
                                      "palomar", "herschel", "planets", "ecliptic", "asteroids", "comets"),
                       limits={"ngc": 12, "ic": 12, "messier": 12, "caldwell": 12, "doubles": 12, "asteroids": 13,
                               "comets": 12, "palomar": 15}),
}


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

# Link sets 2 .. 10 of the links panel, one theme each (set 1 is LINKS above).
LINK_SETS = {
    2: [  # observatories and space agencies
        ("ESO", "https://www.eso.org/"),
        ("NASA", "https://www.nasa.gov/"),
        ("ESA Science", "https://www.esa.int/Science_Exploration"),
        ("JAXA", "https://global.jaxa.jp/"),
        ("POLSA - Polska Agencja Kosmiczna", "https://polsa.gov.pl/"),
        ("Centrum Badań Kosmicznych PAN", "https://www.cbk.waw.pl/"),
        ("NOIRLab", "https://noirlab.edu/"),
        ("Hubble (STScI)", "https://hubblesite.org/"),
        ("Webb (STScI)", "https://webbtelescope.org/"),
        ("Obserwatorium Astronomiczne UW", "https://www.astrouw.edu.pl/"),
        ("Centrum Astronomiczne M. Kopernika", "https://www.camk.edu.pl/"),
        ("Royal Observatory Greenwich", "https://www.rmg.co.uk/royal-observatory"),
    ],
    3: [  # catalogues and databases
        ("SIMBAD", "https://simbad.u-strasbg.fr/simbad/"),
        ("VizieR", "https://vizier.cds.unistra.fr/"),
        ("Aladin Lite", "https://aladin.cds.unistra.fr/AladinLite/"),
        ("NASA/IPAC NED", "https://ned.ipac.caltech.edu/"),
        ("NASA ADS", "https://ui.adsabs.harvard.edu/"),
        ("Gaia Archive", "https://gea.esac.esa.int/archive/"),
        ("OpenNGC", "https://github.com/mattiaverga/OpenNGC"),
        ("Washington Double Star Catalog", "https://www.astro.gsu.edu/wds/"),
        ("HEASARC", "https://heasarc.gsfc.nasa.gov/"),
        ("NASA Exoplanet Archive", "https://exoplanetarchive.ipac.caltech.edu/"),
        ("arXiv astro-ph", "https://arxiv.org/archive/astro-ph"),
        ("IAU star names", "https://www.iau.org/public/themes/naming_stars/"),
    ],
    4: [  # variable stars
        ("AAVSO", "https://www.aavso.org/"),
        ("AAVSO VSX", "https://www.aavso.org/vsx/"),
        ("AAVSO Light Curve Generator", "https://www.aavso.org/LCGv2/"),
        ("GCVS", "http://www.sai.msu.su/gcvs/gcvs/"),
        ("BAA Variable Star Section", "https://britastro.org/section_front/variable-star-section"),
        ("AFOEV", "https://www.aavso.org/afoev"),
        ("CzeV - CzechVar", "http://var2.astro.cz/"),
        ("Sekcja Gwiazd Zmiennych PTMA", "https://sogz-ptma.astronomia.pl/"),
        ("OGLE", "https://ogle.astrouw.edu.pl/"),
        ("ASAS-SN", "https://asas-sn.osu.edu/"),
        ("TESS", "https://tess.mit.edu/"),
        ("Supernova - TNS", "https://www.wis-tns.org/"),
    ],
    5: [  # minor bodies
        ("Minor Planet Center", "https://www.minorplanetcenter.net/"),
        ("JPL Small-Body Database", "https://ssd.jpl.nasa.gov/tools/sbdb_lookup.html"),
        ("JPL Horizons", "https://ssd.jpl.nasa.gov/horizons/"),
        ("NASA CNEOS", "https://cneos.jpl.nasa.gov/"),
        ("ESA NEO Coordination Centre", "https://neo.ssa.esa.int/"),
        ("Comets - Seiichi Yoshida", "http://www.aerith.net/comet/"),
        ("COBS Comet Observation Database", "https://cobs.si/"),
        ("Lowell Minor Planet Services", "https://asteroid.lowell.edu/"),
        ("IOTA occultations", "https://occultations.org/"),
        ("IMO meteors", "https://www.imo.net/"),
        ("Pracownia Komet i Meteorów", "https://pkim.org/"),
        ("Polska Sieć Bolidowa", "https://pfn.pkim.org/"),
    ],
    6: [  # satellites
        ("Heavens-Above", "https://www.heavens-above.com/"),
        ("CelesTrak", "https://celestrak.org/"),
        ("N2YO", "https://www.n2yo.com/"),
        ("Space-Track", "https://www.space-track.org/"),
        ("NASA Spot the Station", "https://spotthestation.nasa.gov/"),
        ("ISS - NASA", "https://www.nasa.gov/international-space-station/"),
        ("Satellite Tracker (ESA)", "https://www.esa.int/Space_Safety/Space_Debris"),
        ("Jonathan's Space Report", "https://planet4589.org/"),
        ("Gunter's Space Page", "https://space.skyrocket.de/"),
        ("SatNOGS", "https://satnogs.org/"),
    ],
    7: [  # weather and seeing
        ("Meteoblue - seeing", "https://www.meteoblue.com/en/weather/outdoorsports/seeing"),
        ("Clear Outside", "https://clearoutside.com/"),
        ("IMGW - pogoda", "https://meteo.imgw.pl/"),
        ("ICM Meteo", "https://www.meteo.pl/"),
        ("EUMETSAT", "https://www.eumetsat.int/"),
        ("Sat24 - zdjęcia satelitarne", "https://www.sat24.com/"),
        ("Light Pollution Map", "https://www.lightpollutionmap.info/"),
        ("NOAA SWPC - pogoda kosmiczna", "https://www.swpc.noaa.gov/"),
        ("SpaceWeatherLive - zorze", "https://www.spaceweatherlive.com/"),
        ("Windy", "https://www.windy.com/"),
    ],
    8: [  # Polish amateur societies
        ("PTMA - Polskie Tow. Miłośników Astronomii", "https://ptma.pl/"),
        ("Polskie Towarzystwo Astronomiczne", "https://www.pta.edu.pl/"),
        ("Urania - Postępy Astronomii", "https://www.urania.edu.pl/"),
        ("Pracownia Komet i Meteorów", "https://pkim.org/"),
        ("Planetarium Śląskie", "https://planetarium.edu.pl/"),
        ("Centrum Nauki Kopernik - Planetarium", "https://www.kopernik.org.pl/"),
        ("Astronomia.pl", "https://news.astronet.pl/"),
        ("Forum Astropolis", "https://astropolis.pl/"),
        ("Polska Sieć Bolidowa", "https://pfn.pkim.org/"),
        ("Olimpiada Astronomiczna", "https://www.planetarium.edu.pl/oa.htm"),
    ],
    9: [  # software and charts
        ("Stellarium", "https://stellarium.org/"),
        ("Cartes du Ciel", "https://www.ap-i.net/skychart/"),
        ("KStars", "https://kstars.kde.org/"),
        ("Celestia", "https://celestiaproject.space/"),
        ("Aladin Desktop", "https://aladin.cds.unistra.fr/"),
        ("IAU constellation charts", "https://www.iau.org/public/themes/constellations/"),
        ("Deep Sky Stacker", "http://deepskystacker.free.fr/"),
        ("Siril", "https://siril.org/"),
        ("AstroImageJ", "https://www.astro.louisville.edu/software/astroimagej/"),
        ("INDI", "https://www.indilib.org/"),
        ("ASCOM", "https://ascom-standards.org/"),
        ("Astronomy Engine", "https://github.com/cosinekitty/astronomy"),
    ],
    10: [  # education
        ("NASA Science", "https://science.nasa.gov/"),
        ("ESA Kids", "https://www.esa.int/kids/"),
        ("ESO Outreach", "https://www.eso.org/public/"),
        ("Astronomy Picture of the Day", "https://apod.nasa.gov/"),
        ("IAU Office of Astronomy for Education", "https://astro4edu.org/"),
        ("Las Cumbres Observatory - Education", "https://lco.global/education/"),
        ("Khan Academy - Cosmology", "https://www.khanacademy.org/science/cosmology-and-astronomy"),
        ("OpenStax Astronomy", "https://openstax.org/details/books/astronomy-2e"),
        ("Zooniverse", "https://www.zooniverse.org/"),
        ("Delta - miesięcznik", "https://www.deltami.edu.pl/"),
    ],
}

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
# The card files "./PRIVATE/kartoteka1.txt" .. "8.txt": title and fields (description,
# width; a width w is 15 * w pixels on screen and 2 * w characters on the board). The fields
# above the field count are empty, width 10.
CARD_FILES = [
    ("Adresy", [("Nazwisko i imię", 14), ("Ulica i numer", 14), ("Kod", 5), ("Miejscowość", 12),
                ("Kraj", 8), ("Uwagi", 20)]),
    ("Telefony", [("Nazwisko i imię", 14), ("Telefon", 9), ("E-mail", 14), ("Uwagi", 20)]),
    ("Obserwatoria", [("Nazwa", 16), ("Miejscowość", 12), ("Kraj", 8), ("Szerokość geogr.", 8),
                      ("Długość geogr.", 8), ("Strona WWW", 20)]),
    ("Sprzęt", [("Rodzaj", 10), ("Producent i model", 16), ("Parametry", 14), ("Data zakupu", 6),
                ("Cena", 5), ("Uwagi", 16)]),
    ("Obserwacje", [("Data", 6), ("Godzina UT", 5), ("Obiekt", 10), ("Instrument", 10),
                    ("Powiększenie", 6), ("Warunki", 8), ("Opis", 24)]),
    ("Książki", [("Autor", 14), ("Tytuł", 20), ("Wydawnictwo", 10), ("Rok", 5), ("Półka", 5),
                 ("Wypożyczona komu", 10)]),
    ("Kontakty", [("Nazwisko i imię", 14), ("Klub lub towarzystwo", 14), ("Telefon", 9),
                  ("E-mail", 14), ("Uwagi", 16)]),
    ("Różne", [("Hasło", 12), ("Treść", 24), ("Uwagi", 16)]),
]


def card_file_lines(title, fields):
    """Title, field count, nine widths, nine descriptions, item count 0."""
    if not 3 <= len(fields) <= 9 or any(not 5 <= w <= 35 for _, w in fields):
        raise SystemExit(f"card file {title}: 3 to 9 fields of width 5 to 35")
    padded = fields + [("", 10)] * (9 - len(fields))
    return [title, str(len(fields))] + [str(w) for _, w in padded] + [d for d, _ in padded] + ["0"]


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
    write("star_info.txt", text_lines("star_info_pol.txt"))
    write("star_info_eng.txt", text_lines("star_info_eng.txt"))
    write("avo_pol.txt", text_lines("annual_visibility_pol.txt"))
    write("avo_eng.txt", text_lines("annual_visibility_eng.txt"))
    # The astronomical dictionary, "headword#explanation": a short list of true entries.
    write("astro_slownik.txt", text_lines("dictionary_pol.txt"))


# The chart generator's settings "./konf_kwadrat.txt" at the form values of its controls
# (but the page's place, below):
# 28 flags, 59 spins, the four radio choices, three font names, the chart folder, eight more
# flags, then four lines "0".
CHART_SETTINGS = (
    ["1", "1", "1", "1", "1", "0", "0", "0", "0", "1", "0", "0", "0", "0", "1", "0", "0", "0", "0", "0",
     "0", "0", "0", "0", "0", "0", "0", "1"]
    + [str(v) for v in (20, 2, 65, 55, 7, 10, 16, 10, 14, 12, 5, 12, 9, 12, 12, 2, 2, 2, 12, 2, 2, 7, 40, 11,
                        270, 270, 270, 7, 270, 8, 7, 0, 0, 0, 0, 3, 0, 10, 5, 12, 10, 5, 12, 8, 0, 0, 3, 20,
                        100, 0, 0, 0, 12, 7, 100, 4, 10, 6, 12)]
    + ["1", "1", "1", "1", "Arial", "Courier New", "Tahoma", "BMP\\"]
    + ["1", "1", "0", "0", "0", "0", "0", "0", "0"]
    + ["0"] * 4
)
# The title, the site and the centre's coordinates stand above the page: the page centred
# ("symetrycznie", line 18), or 100 pixels from the top (line 78) when that is cleared.
CHART_SETTINGS[17] = "1"
CHART_SETTINGS[77] = "100"
# The fifteen limits of the printable charts "./ogran_mapa.txt".
CHART_LIMITS = [40, 100, 55, 9, 11, 12, 12, 7, 7, 7, 4, 7, 7, 5, 5]


# The konf lines that also hold one of the fifteen limits (None: planet size, limits only).
LIMIT_KONF_LINES = [51, 83, 32, 41, 52, 47, 87, 82, 33, 59, 84, 56, 50, 39, None]


def parameter_set(range_h, range_min, konf_changes, limits):
    """A parameter set "./parametry_N.txt", 114 lines: the range, konf lines 1-59, 64-95, the
    fifteen limits and konf lines 96-101, from the form values with `konf_changes` (konf line:
    value) and the limits (also written into their konf lines)."""
    konf = list(CHART_SETTINGS)
    changes = dict(konf_changes)
    changes[64], changes[65] = range_h, range_min
    # Bright stars drawn large enough to read on paper at arm's length.
    changes.setdefault(29, 60)
    for line, value in zip(LIMIT_KONF_LINES, limits):
        if line:
            changes[line] = value
    for line, value in changes.items():
        konf[line - 1] = str(value)
    return ([str(range_h), str(range_min)] + konf[0:59] + konf[63:95] + [str(v) for v in limits]
            + konf[95:101])


# Three useful sets: a naked-eye chart (stars to 6,5 mag, names, Bayer letters, figures, the
# ecliptic and the grid, wide); a binocular chart (stars to 9, Flamsteed numbers, Messier and
# NGC objects with their labels); a telescopic chart (stars to 10, NGC and IC objects, double
# and variable stars with their labels, narrow).
PARAMETER_SETS = {
    1: parameter_set(6, 0, {1: 1, 2: 1, 3: 1, 4: 1, 5: 1, 6: 0, 8: 0, 9: 0, 10: 1, 11: 1, 12: 1, 15: 1,
                            26: 1, 31: 65, 101: 1},
                     [30, 60, 50, 7, 9, 8, 9, 6, 6, 6, 4, 7, 7, 5, 6]),
    2: parameter_set(3, 0, {1: 1, 2: 1, 3: 1, 4: 1, 5: 1, 6: 1, 8: 1, 9: 1, 10: 1, 11: 1, 14: 1, 15: 1,
                            26: 1, 31: 90, 36: 10, 40: 12},
                     [40, 80, 65, 9, 11, 11, 10, 9, 9, 10, 4, 7, 7, 5, 5]),
    3: parameter_set(1, 30, {1: 1, 2: 1, 3: 1, 4: 1, 5: 1, 6: 1, 8: 1, 9: 1, 10: 1, 11: 1, 14: 1, 15: 1,
                             20: 1, 21: 1, 22: 1, 31: 100, 98: 1, 99: 1},
                     [45, 100, 80, 11, 13, 12, 13, 12, 12, 12, 4, 6, 6, 4, 6]),
}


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
    write("konf_kwadrat.txt", CHART_SETTINGS)
    write("ogran_mapa.txt", [str(v) for v in CHART_LIMITS])
    for number, lines in PARAMETER_SETS.items():
        write(f"parametry_{number}.txt", lines)
    # The star label editor's preview sizes: name, Bayer letter, Flamsteed number, star dot.
    write("edyt.txt", ["12", "12", "12", "12"])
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
    for number, lines in FAVOURITES.items():
        write(f"favour_{number}.cfg", lines)
    # The telescope calculator: a common 150/1200 reflector with three ordinary eyepieces
    # (focal length, apparent field).
    write("teleskop.txt", ["150", "1200", "25", "52", "10", "52", "6", "60"])
    write("czasyjd.txt", summer_time_periods())
    # The five ephemeris tracks, empty; each named by its slot's number, a name that reads
    # the same in either language of the display.
    write("efemerydy_5.txt", sum([[f"{i}", "0", "1", "1"] for i in range(1, 6)], []))
    # The folder of the annual visibility tables, which the program fills.
    write("AV/README.txt", ["Tabele rocznej widoczności (Słońce, Księżyc, planety, planetoidy, komety)",
                            "liczone przez program raz dla miejsca obserwacji i roku; plik .site obok",
                            "każdej tabeli podaje szerokość, długość i strefę czasową miejsca.",
                            "Usunięcie tabeli sprawia, że program policzy ją ponownie.", "",
                            "Annual visibility tables computed by the program once per observing site",
                            "and year; the .site file beside each table names the site's latitude,",
                            "longitude and time zone. Delete a table to have it computed again."])
    write("PRIVATE/memo.txt", [])
    write("PRIVATE/rocznice.txt", [])
    write("iss.txt", [])
    write("iridium.txt", [])
    write("link_net.txt", ["https://www.heavens-above.com/", ""])
    write("link_net2.txt", ["https://www.heavens-above.com/PassSummary.aspx?satid=25544", ""])
    write("net_link.txt", ["https://www.heavens-above.com/", "https://www.heavens-above.com/PassSummary.aspx?satid=25544",
                           "https://www.imo.net/"])
    write("ccd.txt", [chip_line(*chip) for chip in CHIPS])
    write("focus.txt", [str(f) for f in FOCAL_LENGTHS])
    write("ccd_cfg.txt", ["1000", "Canon EOS 600D (APS-C)", "22,3", "14,9"])
    write("IMAGE/s_opis.txt", [])
    for number, entries in [(1, LINKS)] + sorted(LINK_SETS.items()):
        links = []
        for i in range(24):
            caption, url = entries[i] if i < len(entries) else ("", "")
            links += [caption, url]
        write(f"links{number}.txt", links)
    # The twenty notebooks, empty, and their titles.
    for k in range(1, 21):
        write(f"PRIVATE/zesz{k}.txt", [])
    write("PRIVATE/zeszyty.txt", [f"Zeszyt {k}" for k in range(1, 21)])
    # The eight card files, empty, each with a layout that fits its title, and their titles.
    for k, (title, fields) in enumerate(CARD_FILES, 1):
        write(f"PRIVATE/kartoteka{k}.txt", card_file_lines(title, fields))
    write("PRIVATE/tytuly.txt", [title for title, _ in CARD_FILES])
    write("QMX_Kartoteka_INFO.txt", text_lines("cardfile_help_pol.txt"))
    write("QMX_Kartoteka_INFO_eng.txt", text_lines("cardfile_help_eng.txt"))
    office = []
    for caption, url in OFFICE_LINKS:
        office += [caption, url]
    write("links.txt", office)
    # The eclipse spans and the Great Red Spot transits are event tables (tools/events/), the
    # comet file is made by tools/minorbodies/.
    for f in ("conjunctions.txt", "planetary_conjunction.txt", "user_list.txt"):
        write(f, [])
    write("iglica.txt", ["0", "0"])
    write("lista_dat.txt", ["2026 08 12  18:30:00  Całkowite zaćmienie Słońca (Hiszpania, Islandia)",
                            "2027 08 02  10:00:00  Całkowite zaćmienie Słońca (Afryka Północna)"])
    write("efemer_help_pol.txt", EPHEMERIS_HELP_POL)
    write("efemer_help_eng.txt", EPHEMERIS_HELP_ENG)
    # The ephemeris panel's settings: start, steps, step in days, label interval, time marks,
    # labels, joining line, label format.
    write("efem.cfg", ["2026 01 01  00:00", "10", "1", "1", "1", "1", "1", "3"])
    # The occultation window: the own azimuth window (from, to, Sun test), the column
    # descriptions and the prediction folder with its read-me.
    write("azymuty_occ.txt", ["20", "350", "1"])
    write("occ_opis.txt", OCCULTATION_COLUMNS_POL)
    write("occ_opis_eng.txt", OCCULTATION_COLUMNS_ENG)
    write("OCCULT/czytaj.txt", OCCULT_FOLDER_README)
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
    tz_faults = check_summer_time_against_tz()
    if tz_faults is None:
        print("summer time: no time-zone database here, the periods not checked against it")
    else:
        for fault in tz_faults:
            print("summer time differs from the time-zone database:", fault)
        print(f"summer time {SUMMER_TIME_FIRST_YEAR}-{SUMMER_TIME_LAST_YEAR}: "
              f"{len(tz_faults)} differences from the time-zone database")
    return 1 if differ or tz_faults else 0


if __name__ == "__main__":
    sys.exit(main())
