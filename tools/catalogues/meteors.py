#!/usr/bin/env python3
"""Meteor-shower list of the program folder, from the IMO working list in the sky source
tables.

Writes:
  meteory.txt    one shower a line in the order of the list, every line 101 columns long
                 (the map counts a strength column beyond the end of a line as marked):
     1-26   English name (Greek letters spelt out)
    27-54   Polish name (the translation's where it is right Polish, else the form in
            Polish use, else the English name)
    55-56, 58-60   first day of activity and its month ("Jan" ... "Dec")
    62-63, 65-67   last day and its month
    71-72, 74-76   day and month of the maximum
    80-81, 83-84   radiant right ascension: hours, minutes
    88-90   radiant declination, whole degrees with sign
    92-98   "ZHR" and the zenithal hourly rate at maximum ("-" where the list gives none
            or 0: the rate varies)
    100     "*" for a rate of 10 and more       101   "*" for a rate of 50 and more
The antihelion source is no shower and the entries for one year only are left out. The
map shows a shower only when its first day comes before its last in the calendar year, so
a shower active over the new year stands in two lines: to the 31st of December and from
the 1st of January, with the same maximum.
"""

import sys

import catfmt
from catfmt import Row

MONTHS = ["Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"]
LINE_LENGTH = 101
LEFT_OUT = {"ANT"}  # the antihelion source: a broad region moving with the Sun
STRONG, VERY_STRONG = 10, 50

# Polish names for the showers the translation lacks or spells otherwise: the forms in
# Polish use; other showers without a Polish name keep the English one.
POLISH = {
    "LYR": "Lirydy",
    "AUR": "Aurygidy",
    "JPE": "Lipcowe Pegazydy",
    "ARI": "Dzienne Arietydy",
    "NOO": "Listopadowe Orionidy",
}


def day_month(mmdd):
    month, day = (int(x) for x in mmdd.split("-"))
    return day, month


def shower_line(r, start, end):
    row = Row()
    english = catfmt.plain(r["name_en"])
    polish = POLISH.get(r["code"]) or catfmt.plain(r["name_pl"]) or english
    row.field(1, 26, english)
    row.field(27, 54, polish)
    for (day, month), (dcol, mcol) in zip((start, end, day_month(r["peak_mmdd"])),
                                          ((55, 58), (62, 65), (71, 74))):
        row.field(dcol, dcol + 1, f"{day:2d}")
        row.field(mcol, mcol + 2, MONTHS[month - 1])
    minutes = round(float(r["radiant_ra_deg"]) * 4.0) % 1440
    row.field(80, 81, f"{minutes // 60:2d}")
    row.field(83, 84, f"{minutes % 60:02d}")
    row.field(88, 90, f"{round(float(r['radiant_dec_deg'])):+03d}")
    # The list gives 0 or nothing where the rate varies from year to year.
    zhr = int(r["zhr"]) if r["zhr"] and int(r["zhr"]) > 0 else None
    row.field(92, 98, f"ZHR {zhr:3d}" if zhr is not None else "ZHR   -")
    if zhr is not None and zhr >= STRONG:
        row.field(100, 100, "*")
    if zhr is not None and zhr >= VERY_STRONG:
        row.field(101, 101, "*")
    return row.text(min_len=LINE_LENGTH)


def build(source):
    lines = []
    dropped = []
    for r in catfmt.read_tsv(source, "meteor_showers.tsv"):
        if r["code"] in LEFT_OUT or "year-specific" in r["notes"]:
            dropped.append(r["code"])
            continue
        start, end = day_month(r["start_mmdd"]), day_month(r["end_mmdd"])
        if (start[1], start[0]) > (end[1], end[0]):
            lines.append(shower_line(r, start, (31, 12)))
            lines.append(shower_line(r, (1, 1), end))
        else:
            lines.append(shower_line(r, start, end))
    for line in lines:
        if len(line) != LINE_LENGTH:
            raise catfmt.FormatError(f"meteor line of {len(line)} columns: {line!r}")
    print(f"meteor showers: {len(lines)} lines, left out {', '.join(dropped)}")
    return {"meteory.txt": lines}


if __name__ == "__main__":
    sys.exit(catfmt.main(__doc__.splitlines()[0], build))
