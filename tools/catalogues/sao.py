#!/usr/bin/env python3
"""SAO star list of the program folder, for the GoTo by SAO number, from the
Hipparcos/Tycho-2 star list of the sky source tables.

Writes:
  sao_mod.txt    one line per SAO number the star list carries (the brightest row where
                 one number sits on several rows, components stored apart), in SAO order;
                 J2000 positions of Hipparcos/Tycho-2

Line (1-based columns):
   1-6   SAO number, right-aligned
   8-11  V magnitude with one decimal and the decimal comma, a leading "0" below 10
         ("05,4", "-1,5", "10,2")
  13-18  HD number where known, right-aligned
  21     "-" for a southern declination, else "+"
  23-28  HIP number where known, right-aligned
  38-39, 40-41, 42-43  right ascension: hours, minutes, seconds (two digits each)
  44     ","    45-47  thousandths of a second of time
  50-51, 52-53, 54-55  declination: degrees, minutes, seconds (two digits each)
  56     ","    57-58  hundredths of an arc second
"""

import sys

import catfmt
from catfmt import Row

SAO_LAST = 258997


def magnitude_text(vmag):
    """One decimal, decimal comma, four characters, a leading zero below 10."""
    tenths = round(vmag * 10.0)
    if tenths < 0:
        text = f"-{-tenths // 10}," + str(-tenths % 10)
    else:
        text = f"{tenths // 10:02d},{tenths % 10}"
    if len(text) != 4:
        raise catfmt.FormatError(f"magnitude {vmag} does not fit four columns")
    return text


def sao_line(sao, r):
    ra, dec = float(r["ra_h"]), float(r["dec_deg"])
    t = round(ra * 3600.0 * 1000.0) % (86400 * 1000)
    h, m, s, ms = t // 3600000, (t // 60000) % 60, (t // 1000) % 60, t % 1000
    d = round(abs(dec) * 3600.0 * 100.0)
    sign = "-" if dec < 0 and d > 0 else "+"
    row = Row()
    row.field(1, 6, str(sao), "right")
    row.field(8, 11, magnitude_text(float(r["vmag"])))
    if r["hd"]:
        row.field(13, 18, r["hd"], "right")
    row.field(21, 21, sign)
    if r["hip"]:
        row.field(23, 28, r["hip"], "right")
    row.field(38, 47, f"{h:02d}{m:02d}{s:02d},{ms:03d}")
    row.field(50, 58, f"{d // 360000:02d}{(d // 6000) % 60:02d}{(d // 100) % 60:02d},{d % 100:02d}")
    return row.text()


def build(source):
    best = {}
    rows = 0
    for r in catfmt.iter_tsv(source, "stars.tsv.gz"):
        if not r["sao"]:
            continue
        rows += 1
        sao = int(r["sao"])
        if not 1 <= sao <= SAO_LAST:
            raise catfmt.FormatError(f"SAO {sao} outside the catalogue")
        key = (float(r["vmag"]), float(r["ra_h"]), float(r["dec_deg"]))
        if sao not in best or key < best[sao][0]:
            best[sao] = (key, r)
    lines = [sao_line(sao, best[sao][1]) for sao in sorted(best)]
    print(f"SAO: {len(lines)} numbers from {rows} rows of the star list")
    return {"sao_mod.txt": lines}


if __name__ == "__main__":
    sys.exit(catfmt.main(__doc__.splitlines()[0], build))
