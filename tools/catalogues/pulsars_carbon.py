#!/usr/bin/env python3
"""Pulsar and carbon-star lists of the program folder, from the ATNF pulsar extract and
the carbon and S-type stars of the sky source tables.

Writes:
  pulsary.txt    the pulsars, in right ascension order:
     1-2, 4-5, 7-8     right ascension J2000: hours, minutes, seconds
    15                "-" for a southern declination, else "+"
    16-17, 19-20, 22-23  declination: degrees, minutes, seconds
    44-54             J2000 name (PSR J...), blank-padded
    56-64             B1950 name where there is one
    67-               barycentric period in seconds, decimal comma
  carbon.txt     the carbon and S-type stars, in right ascension order:
     1-12             name: the GCVS name of a variable star, else "HD n", else "HIP n"
    14-15, 17-18, 20-23  right ascension: hours, minutes, seconds with one decimal
    26                "-" for a southern declination, else "+"
    27-28, 30-31, 33-34  declination: degrees, minutes, seconds
    37-39             V magnitude: one decimal below 10, a whole number from 10 on
    41-48             GCVS variability type of a variable star
    51-               spectral type
"""

import sys

import catfmt
from catfmt import Row


def position(row, ra_h, dec_deg, ra_cols, sign_col, dec_cols, ra_decimals):
    h, m, s = catfmt.ra_seconds(ra_h, ra_decimals)
    seconds = f"{int(s):02d}" if ra_decimals == 0 else catfmt.fixed(s, 3 + ra_decimals, ra_decimals).replace(" ", "0")
    for col, text in zip(ra_cols, (f"{h:02d}", f"{m:02d}", seconds)):
        row.field(col, col + len(text) - 1, text)
    sign, d, dm, ds = catfmt.dec_seconds(dec_deg)
    row.field(sign_col, sign_col, sign)
    for col, value in zip(dec_cols, (d, dm, ds)):
        row.field(col, col + 1, f"{value:02d}")


def pulsar_lines(source):
    lines = []
    for r in catfmt.read_tsv(source, "pulsars.tsv"):
        row = Row()
        position(row, float(r["ra_h"]), float(r["dec_deg"]), (1, 4, 7), 15, (16, 19, 22), 0)
        row.field(44, 54, r["psrj"])
        if r["psrb"]:
            row.field(56, 64, r["psrb"])
        row.tail(67, catfmt.comma(r["period_s"]))
        lines.append((float(r["ra_h"]), row.text()))
    return [text for _, text in sorted(lines)]


def carbon_lines(source):
    variables = {r["hip"]: r for r in catfmt.read_tsv(source, "variables.tsv")}
    lines = []
    for r in catfmt.read_tsv(source, "carbon_stars.tsv"):
        var = variables.get(r["hip"]) if r["var_name"] else None
        if r["var_name"] and var is None:
            raise catfmt.FormatError(f"HIP {r['hip']}: {r['var_name']} is not among the variables")
        name = var["name_ascii"] if var else f"HD {r['hd']}" if r["hd"] else f"HIP {r['hip']}"
        row = Row()
        row.field(1, 12, name)
        position(row, float(r["ra_h"]), float(r["dec_deg"]), (14, 17, 20), 26, (27, 30, 33), 1)
        vmag = float(r["vmag"])
        row.field(37, 39, catfmt.fixed(vmag, 3, 1) if round(vmag, 1) < 10.0 else f"{round(vmag):3d}")
        if var:
            row.field(41, 48, var["type"])
        row.tail(51, catfmt.plain(r["sptype"]))
        lines.append((float(r["ra_h"]), row.text()))
    return [text for _, text in sorted(lines)]


def build(source):
    files = {"pulsary.txt": pulsar_lines(source), "carbon.txt": carbon_lines(source)}
    print(f"pulsars: {len(files['pulsary.txt'])}, carbon stars: {len(files['carbon.txt'])}")
    return files


if __name__ == "__main__":
    sys.exit(catfmt.main(__doc__.splitlines()[0], build))
