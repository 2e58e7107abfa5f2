// The card files without Qt: eight small tables the user keeps (addresses, telephone
// numbers, lists), card file N in "./PRIVATE/kartoteka" + N + ".txt", their titles line by
// line in "./PRIVATE/tytuly.txt".
//
// A card file on disk, one value a line:
//   1        title
//   2        field count (3 .. 9)
//   3 .. 11  widths of fields 1 .. 9 (5 .. 35; field f is 15 * w pixels on screen and
//            2 * w characters on the board)
//   12 .. 20 descriptions of fields 1 .. 9
//   21       item count n (0 .. 1200)
//   22 ..    the items, nine lines each: line 21 + 9 (k - 1) + f holds field f of item k
// Every item holds nine values whatever the field count; the fields above it are hidden on
// screen and left off the board, but loaded, sorted and saved like the others.
//
// A file is read whole before anything takes it: a count or width that is not a number, an
// item count above the capacity or a file shorter than its items raise an error naming the
// file and the line, and nothing changes. Text that Windows-1250 cannot hold is saved as
// UTF-8 after a byte-order mark, which the reader recognises.
#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

namespace office {

constexpr int CardFileCount = 8;
constexpr int CardItemCapacity = 1200;
constexpr int CardFields = 9;
constexpr int CardMinFieldCount = 3, CardMaxFieldCount = 9;
constexpr int CardMinWidth = 5, CardMaxWidth = 35;
constexpr int CardHeaderLines = 21;  // title, field count, nine widths, nine descriptions, item count

using TCardItem = std::array<std::string, CardFields>;  // field f at [f - 1]

// The layout of a card file: field count, widths and descriptions of the nine fields.
struct TCardLayout {
    int FieldCount = CardMinFieldCount;
    std::array<int, CardFields> Widths{CardMinWidth, CardMinWidth, CardMinWidth, CardMinWidth, CardMinWidth,
                                       CardMinWidth, CardMinWidth, CardMinWidth, CardMinWidth};
    std::array<std::string, CardFields> Descriptions{};
    bool operator==(const TCardLayout&) const = default;
};

struct TCardFile {
    std::string Title;
    TCardLayout Layout;
    std::vector<TCardItem> Items;
    bool operator==(const TCardFile&) const = default;
};

// The eight card files in memory, each with room for the whole capacity: CardData[N][k] is
// item k (1 .. 1200) of card file N (1 .. 8); index 0 of both is unused. A load overwrites
// items 1 .. n of its card file; the slots above keep what they held.
using TCardSlots = std::array<TCardItem, CardItemCapacity + 1>;
// A card file's slots are made (empty) when it is first used: a run that opens no card file
// makes none of the 86 000 empty values.
class TCardData {
public:
    TCardSlots& operator[](size_t cardFile);

private:
    std::array<std::unique_ptr<TCardSlots>, CardFileCount + 1> files_;
};
extern TCardData CardData;
extern std::string CardTitles[CardFileCount + 1];  // 1 .. 8
extern int CardItemCount;                           // items of the card file shown

extern const char* const CardTitlesFile;     // "./PRIVATE/tytuly.txt"
extern const char* const CardPrintFile;      // "./PRIVATE/plansza.txt"
extern const char* const CardHelpFile;       // "./QMX_Kartoteka_INFO.txt"
extern const char* const CardHelpFileEnglish;  // "./QMX_Kartoteka_INFO_eng.txt"
std::string CardFileName(int cardFile);      // "./PRIVATE/kartoteka3.txt"
std::string BoardFileName(int cardFile);     // "./PRIVATE/plankart3.txt"

// The lines of a card file as read: `name` names the file in the errors.
TCardFile ParseCardFile(const std::vector<std::string>& lines, const std::string& name);
// The lines a save writes: exactly 21 + 9n, numbers without leading zeros.
std::vector<std::string> CardFileLines(const TCardFile& file);

// Whole-file read (missing file: EInOutError) and safe rewrite of card file N.
TCardFile ReadCardFile(int cardFile);
void WriteCardFile(int cardFile, const TCardFile& file);

// The titles file: line k the title of card file k; a short file gives empty titles.
std::vector<std::string> ReadCardTitles();
void WriteCardTitles();

// Characters (not bytes) of a UTF-8 text.
size_t CharacterCount(const std::string& text);
// The text cut, or filled with blanks, to exactly `count` characters.
std::string FitToCharacters(const std::string& text, size_t count);

}  // namespace office
