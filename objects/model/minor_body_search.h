// The asteroid and comet searches and the comet element entry as plain values: the name
// search over the asteroid names, the number of a listed name, the number field's check, the
// limiting-magnitude raise of the asteroid GoTo, the comet list's number and title, and the
// comet line that the entry panel writes and reads back.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace objects {

// --- asteroids -------------------------------------------------------------------------------

// The records whose names hold `text` (letters a to z compared without regard to case, every
// other character exactly), in record order, one entry for every place a name holds it: a
// name that holds the text twice is listed twice. names[1 .. count]; an empty text finds
// nothing.
std::vector<int32_t> AsteroidNameMatches(const std::string* names, int count, std::string_view text);

// The number of a listed name "(n) Name" as its digits: ")" in column 7 gives columns 2-6, in
// column 6 columns 2-5, in column 5 columns 2-4, in column 4 columns 2-3, in column 3 column 2,
// the last test that holds winning. A number of six digits or more in parentheses gives its
// digits too. Empty for a name without a number (a provisional designation) or with anything
// but digits in the parentheses.
std::string ListedAsteroidNumber(std::string_view line);

// What the number field holds: the record of the asteroid numbered so (through the number
// index of the loaded orbit file), or why not. An empty text, a character other than 0-9 and
// the number 0 are errors; a number that no loaded record holds (beyond the file, or too long
// to be a number at all) is an unknown number.
struct TAsteroidFieldCheck {
    enum TKind { Bad, UnknownNumber, Found } Kind = Bad;
    int32_t Record = 0;  // 1 .. AsteroidCount when Kind is Found
};
TAsteroidFieldCheck CheckAsteroidField(std::string_view text);

// "12.34 mag": the magnitude with width 5 and 2 decimals.
std::string AsteroidMagnitudeText(double magnitude);

// The asteroid layer's limit raised so that the magnitude shown (the magnitude label's text,
// "12.34 mag") is drawn: its first four characters with the decimal comma, plus 1, rounded
// (halves to even); the limit takes that value when it is larger. An empty text changes
// nothing; a text whose first four characters are not a number raises vcl::EConvertError.
// Returns whether the limit changed.
bool RaiseAsteroidLimit(std::string_view magnitudeText, double& limit);

// --- comets ---------------------------------------------------------------------------------

// The comet file holds at most this many lines: the comet list shows a comet's number in three
// digits.
constexpr int CometFileMaximum = 999;

// The comet number of a comet list line (columns 51-53), when it is a comet of the file
// (1 .. cometCount); 0 otherwise.
int32_t CometNumberOfListLine(std::string_view line, int32_t cometCount);
// The title of a comet list line: from column 10 up to the column before its last three (the
// sign and magnitude and the number left out), trailing blanks dropped.
std::string CometTitleOfListLine(std::string_view line);

// The texts of the entry panel's fields.
struct TCometEntry {
    std::string Name;           // Edit69
    std::string Q;              // Edit70, perihelion distance (AU)
    std::string E;              // Edit71, eccentricity
    std::string Inclination;    // Edit72 (degrees)
    std::string H;              // Edit75, absolute magnitude
    std::string ArgPerihelion;  // Edit76 (degrees)
    std::string Node;           // Edit77 (degrees)
    std::string Date;           // Edit78, perihelion "YYYY MM DD.ddddd"
};
// The fields as the entry panel fills them from a stored line and the comet's 50-character
// name: q columns 31-39, e 42-49, i 72-79, H 92-95, the argument of perihelion 52-59, the node
// 62-69, the date 15-29.
TCometEntry CometEntryOfLine(std::string_view line, const std::string& name);

// The line the entry panel writes, 170 characters: 14 blanks; the date (commas as points)
// padded with "0" to 15 characters; q and e with width 10 and 6 decimals, the argument of
// perihelion, the node and the inclination with width 10 and 4 decimals; two blanks and the
// date key (8 characters); H with width 6 and 1 decimal; " 4.0" with width 5; two blanks; the
// name. Numbers are typed with a comma or a point. A field that is not a number, a number too
// wide for the columns the file is read back from, or a date not of the form
// "YYYY MM DD.ddddd" (month 01-12, day 01-31) names its edit in `BadFields` and no line is made.
struct TCometLine {
    std::string Line;                    // empty when a field is bad
    std::vector<std::string> BadFields;  // "Edit70", ... in the order of the fields
};
TCometLine BuildCometLine(const TCometEntry& entry, std::string_view dateKey);

// The comet file of the edited memo: every line kept but empty ones (blanks only count as empty).
std::vector<std::string> CometFileOfMemo(const std::vector<std::string>& memo);

}  // namespace objects
