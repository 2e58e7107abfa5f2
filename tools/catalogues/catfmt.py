"""Shared helpers of the catalogue generators: source tables, fixed-column lines,
numbers with the decimal comma, sexagesimal rounding and Windows-1250 output.

Every generator of this folder is run by hand:

    <generator>.py [--source DIR] [--out DIR]   write the files into DIR (default data/)
    <generator>.py --check [--source DIR]       compare with the files in data/; exit 1 when
                                                one differs, 77 when the source is missing

The source defaults to sources/sky in the repository. Output depends only on
the source tables: a second run writes the same bytes.
"""

import argparse
import gzip
import io
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
DEFAULT_SOURCE = os.path.join(ROOT, "sources", "sky")
DEFAULT_OUT = os.path.join(ROOT, "data")
SKIP_EXIT = 77


class SourceError(Exception):
    pass


class FormatError(Exception):
    pass


# ---------------------------------------------------------------------------
# Source tables


def iter_tsv(source, name):
    """The rows of a tab-separated source table one by one as dicts (UTF-8, one header
    line); the large star list is read this way, without holding it whole."""
    path = os.path.join(source, name)
    if not os.path.exists(path):
        raise SourceError(f"missing source table {path}")
    opener = gzip.open if name.endswith(".gz") else open
    with opener(path, "rt", encoding="utf-8", newline="") as f:
        # Split by hand: the tables quote nothing, and csv.DictReader took a third of the
        # star generator's time. Short rows get None, extra fields go under None, as there.
        header = f.readline().rstrip("\r\n").split("\t")
        width = len(header)
        for line in f:
            fields = line.rstrip("\r\n").split("\t")
            if len(fields) == width:
                yield dict(zip(header, fields))
            elif fields == [""]:
                continue
            elif len(fields) < width:
                yield dict(zip(header, fields + [None] * (width - len(fields))))
            else:
                row = dict(zip(header, fields))
                row[None] = fields[width:]
                yield row


def read_tsv(source, name):
    """All rows of a tab-separated source table as dicts."""
    return list(iter_tsv(source, name))


def num(text):
    """A source field as a float, None when empty."""
    return float(text) if text != "" else None


# ---------------------------------------------------------------------------
# Text in Windows-1250

# Characters of the sources that Windows-1250 lacks (or that we keep plain ASCII).
_GREEK = {
    "α": "alpha", "β": "beta", "γ": "gamma", "δ": "delta", "ε": "epsilon", "ζ": "zeta",
    "η": "eta", "θ": "theta", "ι": "iota", "κ": "kappa", "λ": "lambda", "μ": "mu",
    "ν": "nu", "ξ": "xi", "ο": "omicron", "π": "pi", "ρ": "rho", "σ": "sigma",
    "τ": "tau", "υ": "upsilon", "φ": "phi", "χ": "chi", "ψ": "psi", "ω": "omega",
}
_PLAIN = {"\u2019": "'", "\u2018": "'", "\u201c": '"', "\u201d": '"', "\u2013": "-",
          "\u2014": "-", "\u2212": "-", "\u00a0": " "}


def plain(text):
    """Source text made fit for a Windows-1250 file: Greek letters spelt out,
    typographic quotes and dashes made ASCII. Polish letters stay."""
    out = []
    for ch in text:
        if ch in _GREEK:
            out.append(_GREEK[ch])
        elif ch in _PLAIN:
            out.append(_PLAIN[ch])
        else:
            out.append(ch)
    text = "".join(out)
    try:
        text.encode("cp1250")
    except UnicodeEncodeError as e:
        raise FormatError(f"text {text!r} has a character without a Windows-1250 byte") from e
    return text


def encode_lines(lines):
    """The file's bytes: Windows-1250, every line ended by CR LF."""
    out = io.BytesIO()
    for line in lines:
        if "\r" in line or "\n" in line:
            raise FormatError(f"line break inside a line: {line!r}")
        out.write(line.encode("cp1250"))
        out.write(b"\r\n")
    return out.getvalue()


# ---------------------------------------------------------------------------
# Fixed-column lines


class Row:
    """One fixed-column line. Columns are 1-based and inclusive, as the program cuts them;
    a field never spills into its neighbour and never overlaps a field already set."""

    def __init__(self):
        self.chars = []

    def put(self, col, text):
        start = col - 1
        end = start + len(text)
        if len(self.chars) < end:
            self.chars.extend(" " * (end - len(self.chars)))
        held = "".join(self.chars[start:end])
        if not held.strip(" "):
            # Nothing set there yet: the text goes in as it is (its blanks are blanks anyway).
            self.chars[start:end] = text
            return self
        for i, ch in enumerate(text):
            old = self.chars[start + i]
            if old != " " and ch != " " and old != ch:
                raise FormatError(f"column {col + i} already holds {old!r}: {self.text()!r}")
            if ch != " ":
                self.chars[start + i] = ch
        return self

    def field(self, first, last, text, align="left"):
        width = last - first + 1
        if len(text) > width:
            raise FormatError(f"{text!r} does not fit columns {first}-{last}")
        text = text.rjust(width) if align == "right" else text.ljust(width)
        return self.put(first, text)

    def tail(self, first, text):
        """Free text from a column to the end of the line."""
        return self.put(first, text)

    def text(self, min_len=0):
        s = "".join(self.chars).rstrip(" ")
        return s.ljust(min_len)


# ---------------------------------------------------------------------------
# Numbers


def fixed(x, width, decimals):
    """Str(x:width:decimals) with the decimal comma; never a negative zero."""
    s = f"{x:{width}.{decimals}f}"
    if s.strip().startswith("-") and float(s) == 0.0:
        s = f"{0.0:{width}.{decimals}f}"
    if len(s) > width:
        raise FormatError(f"{x} does not fit width {width}")
    return s.replace(".", ",")


def comma(text):
    """A source number text with the decimal comma."""
    return text.replace(".", ",")


def ra_tenths(ra_h):
    """Right ascension rounded to a tenth of a minute: (hours, minutes, tenths)."""
    t = round(ra_h * 600.0) % 14400
    return t // 600, (t % 600) // 10, t % 10


def dec_minutes(dec):
    """Declination rounded to a whole arc minute: (sign, degrees, minutes), sign "-" or "+"."""
    m = round(abs(dec) * 60.0)
    sign = "-" if dec < 0 and m > 0 else "+"
    return sign, m // 60, m % 60


def ra_seconds(ra_h, decimals):
    """Right ascension rounded to seconds with the given decimals: (hours, minutes, seconds)."""
    scale = 10 ** decimals
    t = round(ra_h * 3600.0 * scale) % (86400 * scale)
    h = t // (3600 * scale)
    m = (t // (60 * scale)) % 60
    s = (t % (60 * scale)) / scale
    return h, m, s


def dec_seconds(dec):
    """Declination rounded to a whole arc second: (sign, degrees, minutes, seconds)."""
    t = round(abs(dec) * 3600.0)
    sign = "-" if dec < 0 and t > 0 else "+"
    return sign, t // 3600, (t // 60) % 60, t % 60


def angular_separation_deg(ra1_h, dec1, ra2_h, dec2):
    a1, d1, a2, d2 = (math.radians(ra1_h * 15.0), math.radians(dec1),
                      math.radians(ra2_h * 15.0), math.radians(dec2))
    c = math.sin(d1) * math.sin(d2) + math.cos(d1) * math.cos(d2) * math.cos(a1 - a2)
    return math.degrees(math.acos(max(-1.0, min(1.0, c))))


def star_key(sao):
    """The key by which the chart finds a star's labels and double-star mark: the SAO
    number right-aligned in six columns (blank when the star has none)."""
    text = str(sao).strip()
    if len(text) > 6 or (text and not text.isdigit()):
        raise FormatError(f"SAO number {sao!r} does not make a star key")
    return text.rjust(6)


def size_field(arcmin):
    """A size for the five SAC size columns and its unit letter: arc minutes with one
    decimal, arc seconds below one arc minute, whole arc minutes from 1000 on."""
    if arcmin < 1.0:
        return fixed(arcmin * 60.0, 5, 1), "s"
    if arcmin >= 999.95:
        return fixed(arcmin, 5, 0), "m"
    return fixed(arcmin, 5, 1), "m"


def combined_magnitude(mags):
    """Integrated magnitude of several stars."""
    flux = sum(10.0 ** (-0.4 * m) for m in mags)
    return -2.5 * math.log10(flux)


# ---------------------------------------------------------------------------
# Command line


def main(description, build):
    """Run a generator. build(source) returns {file name: [lines]}."""
    parser = argparse.ArgumentParser(description=description)
    parser.add_argument("--source", default=DEFAULT_SOURCE, help="folder of the sky source tables")
    parser.add_argument("--out", default=DEFAULT_OUT, help="program data folder to write")
    parser.add_argument("--check", action="store_true",
                        help="compare with the files in --out instead of writing")
    args = parser.parse_args()
    try:
        files = build(args.source)
    except SourceError as e:
        print(e, file=sys.stderr)
        return SKIP_EXIT
    differ = 0
    for name in sorted(files):
        data = encode_lines(files[name])
        path = os.path.join(args.out, name)
        if args.check:
            old = open(path, "rb").read() if os.path.exists(path) else None
            if old != data:
                print(f"differs: {name}", file=sys.stderr)
                differ += 1
        else:
            os.makedirs(os.path.dirname(path), exist_ok=True)
            tmp = path + ".tmp"
            with open(tmp, "wb") as f:
                f.write(data)
            os.replace(tmp, path)
    if args.check:
        print(f"{len(files) - differ} of {len(files)} files as committed")
        return 1 if differ else 0
    print(f"wrote {len(files)} files into {args.out}")
    return 0
