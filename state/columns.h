// Fixed-column fields of the program's text files, 1-based and inclusive, and the number
// conversions the loaders use. A field beyond the end of a line is an empty text.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "vcl/runtime/errors.h"
#include "vcl/runtime/numtext.h"
#include "vcl/runtime/textfile.h"

namespace shell {

// Characters a..b (1-based, inclusive) of a line; what lies beyond its end is left out.
// Lines are UTF-8 in memory: a column is a character, as it is a byte in the file.
std::string_view Cols(std::string_view line, size_t a, size_t b);
// Character a (1-based), or '\0' beyond the end.
char Col(std::string_view line, size_t a);
// True when the field holds only blanks (or nothing).
bool IsBlank(std::string_view field);

// The whole number of columns a..b (1-based) of a line, blanks around it allowed; anything
// else (a line too short, letters) raises vcl::EConvertError.
int LineNumber(std::string_view line, size_t a, size_t b);
// Whether a dated line's year (1-4) and month (6-7), and with a day also its day (9-10), are
// these.
bool LineInMonth(std::string_view line, int year, int month);
bool LineOnDay(std::string_view line, int year, int month, int day);

// The name field of a constellation-name line (columns 18-37) as it is written: every run
// of blanks made one, the trailing blank removed.
std::string ConstellationNameText(std::string_view field);

// A decimal integer: leading blanks allowed, no trailing blank, not empty.
int32_t IntField(std::string_view field);
// A decimal number with the decimal comma; a point is a conversion error.
long double NumField(std::string_view field);
bool TryNumField(std::string_view field, long double& value);

// A file with more lines, records or points than its table holds: the input/output error,
// naming the file, before anything is written past the table.
[[noreturn]] void TooLong(std::string_view file, long capacity);

// Reads a file line by line to its end, as the loaders do: `each(line, k)` gets every line
// with its number from 1 (a line it keeps it may move away) and returns false to stop early. A missing file raises EInOutError;
// a conversion error of a line is passed on naming the file and the line.
template <typename F>
void ForEachLine(std::string_view name, F each) {
    vcl::TextFile f;
    f.Assign(name);
    f.Reset();
    long k = 0;
    while (!f.Eof()) {
        std::string line = f.ReadLn();
        ++k;
        if (!vcl::ReadAtFileLine(name, k, [&] { return each(line, k); })) break;
    }
    f.Close();
}

}  // namespace shell
