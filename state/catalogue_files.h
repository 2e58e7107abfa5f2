// The star and pulsar catalogues that the searches read whole: one reader per file layout,
// shared by the GoTo commands, the look-ups and the map layers.
//
// A file is read once and kept while it is unchanged on disk (same size and time of the
// last change); a changed file is read again at the next use, so what a search finds is
// always what the file holds. A missing file raises vcl::EInOutError.
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace catalogue {

// The lines of a text file of the program folder, decoded as the loaders decode them.
const std::vector<std::string>& CachedLines(const std::string& name);

// A right ascension (hours) and declination (degrees).
struct TRaDec {
    long double RaHours = 0;
    long double DecDegrees = 0;
};

// Hours above 24 folded back by one turn.
long double FoldHours(long double h);

// --- "./sao_mod.txt" ----------------------------------------------------------------------
// The highest SAO number searched; a larger number ends the search at once.
constexpr int SaoNumberMax = 258997;
// The SAO number of columns 1-6 (a conversion error when they hold no integer).
int SaoNumber(std::string_view line);
// Right ascension 38-39, 40-41, 42-43 and thousandths 45-47; declination 50-51, 52-53,
// 54-55 and hundredths 57-58, sign in column 21.
TRaDec SaoPosition(std::string_view line);
// The magnitude text: columns 8-11, or 9-11 when column 8 is "0".
std::string SaoMagnitudeText(std::string_view line);

// --- "./gw_zmienne_ssw.txt" ---------------------------------------------------------------
// The search key of a variable star: the first 9 characters of name + " " + constellation
// (padded with blanks).
std::string VariableStarKey(std::string_view name, std::string_view constellation);
// Columns 1-9 of a line.
std::string_view VariableLineKey(std::string_view line);
// Right ascension 12-13, 14-15, 16-17; sign 21; declination 22-23, 24-25, 26-27.
TRaDec VariablePosition(std::string_view line);

// --- "./pulsary.txt" ----------------------------------------------------------------------
// Right ascension 1-2, 4-5, 7-8; sign 15; declination 16-17, 19-20, 22-23.
TRaDec PulsarPosition(std::string_view line);
// The name: from column 44 to the end of the line.
std::string_view PulsarName(std::string_view line);

// --- "./cat_mis_65.txt", "./cat_mis_65_eng.txt" --------------------------------------------
constexpr const char* PolishStarFile = "./cat_mis_65.txt";
constexpr const char* EnglishStarFile = "./cat_mis_65_eng.txt";
// Right ascension in hours (columns 1-12) and declination in degrees (14-25).
TRaDec BrightStarPosition(std::string_view line);
std::string_view BrightStarBayer(std::string_view line);          // columns 89-91
std::string_view BrightStarConstellation(std::string_view line);  // columns 95-97

// --- texts ----------------------------------------------------------------------------------
// Letters a to z folded to upper case; every other character as it is.
std::string UpperAZ(std::string_view text);
// Whether `text`, from column `column` on and as many characters long as `fragment`, equals
// the fragment: exactly, or with the letters a to z folded. An empty fragment matches.
bool FieldStartsWith(std::string_view line, size_t column, std::string_view fragment, bool foldAZ);
// The number of characters of a UTF-8 text.
size_t CharCount(std::string_view text);

}  // namespace catalogue
