// The reference lists (galaxy clusters, asterisms, the astronomical dictionary) and the text
// search over the description, catalogue and private files, as plain functions on lines.
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "state/catalogue_files.h"

namespace objects {

// --- the galaxy-cluster and asterism lists -------------------------------------------------
constexpr const char* GalaxyClusterFilePol = "./gromady_galaktyk.txt";
constexpr const char* GalaxyClusterFileEng = "./gromady_galaktyk_eng.txt";
constexpr const char* AsterismFilePol = "./asteryzmy_pol.txt";
constexpr const char* AsterismFileEng = "./asteryzmy_eng.txt";
constexpr const char* DictionaryFile = "./astro_slownik.txt";

// The last line whose name columns 24-43 equal the first 20 characters of `name` (exactly;
// a shorter name never matches a 20-column field).
std::optional<std::string> LastNamedLine(const std::vector<std::string>& lines, std::string_view name);
// Right ascension 10-11, 13-14 and tenths 15 (less 24 above 24); declination sign 16,
// degrees 17-18, minutes 20-21. A field that is no number raises vcl::EConvertError.
catalogue::TRaDec ReferencePosition(std::string_view line);

// The dictionary memo for the text of the dictionary edit: the rule, the title, the rule,
// an empty line, then every line that begins with the whole text (an empty text: all), each
// as DictionaryLine shows it.
// A dictionary line as a reader sees it: the headword, " - " and its explanation, in place of
// the file's "#" between them ("ZENIT #Punkt sfery..." -> "ZENIT - Punkt sfery...").
std::string DictionaryLine(const std::string& line);
std::vector<std::string> DictionaryEntries(const std::vector<std::string>& lines, std::string_view start);

// --- the text search -------------------------------------------------------------------------
struct TTextSearchRequest {
    std::string Phrase;            // as typed
    bool English = false;          // UiLanguage "english"
    bool DictionaryOnly = false;   // CheckBox40
    bool PrivateOnly = false;      // CheckBox56
    bool ObservingNotes = false;   // the switch of Panel35
};
constexpr int TextSearchHitLimit = 100;

// The search into `out` (the memo's lines, titles first). A missing program file raises
// vcl::EInOutError with what was found so far left in `out`; a missing private file is
// passed over. Reads the asteroid names and constellation abbreviations of the globals.
void RunTextSearch(const TTextSearchRequest& request, std::vector<std::string>& out);

// Letters A to Z to lower case; every other character as it is.
std::string LowerAZ(std::string_view text);

}  // namespace objects
