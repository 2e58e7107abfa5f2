// The interface language's texts that live in the program rather than in files: the caption
// rows of the main window (captions, key hints and the few visibility rows, each with its
// Polish and English text), the body names and the distance word; and the plain steps of the
// language commands built on them: the next-tip draw and the constellation-name language.
// The rows name their controls, so a panel built later is captioned by the same step as soon
// as its controls carry those names (until then the control store keeps the texts).
#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace appearance {

// What a caption row sets on its control.
enum class TRowKind { Caption, Hint, Visible };

// One row: the control, its Polish and English text. A row that only the Polish list sets
// has no English text (nullptr). A visibility row holds "1" (shown) or "0" (hidden).
struct TCaptionRow {
    const char* Control;
    const char* Polish;
    const char* English;
};

// The rows of one panel (or of the key hints, or of the functions menu). Groups marked
// `AfterHints` come after the hint file in the English step: the settings panel, the search
// panel and the deep-sky switches.
struct TCaptionGroup {
    const char* Panel;
    TRowKind Kind;
    bool AfterHints;
    std::vector<TCaptionRow> Rows;
};
const std::vector<TCaptionGroup>& CaptionGroups();

// A row resolved for one language.
struct TCaptionSet {
    std::string Control;
    std::string Text;
    TRowKind Kind = TRowKind::Caption;
};

// Every row the language sets, in the order of the step: `afterHints` false gives the rows
// before the hint file, true the rows after it, which end with the deep-sky switch words
// ("TAK"/"NIE", "YES"/"NO" as the DsoTypeFilter switches stand) and the controls that show
// body names. Rows a language does not set are left out.
std::vector<TCaptionSet> LanguageCaptions(bool english, bool afterHints);
// Sets the rows on the controls (Controls()).
void ApplyCaptions(const std::vector<TCaptionSet>& rows);

// Body n (1..11) in one language; the English entry 1 is "Mercury".
const char* LanguageBodyName(int n, bool english);
// BodyNames and DistanceText for the language.
void SetBodyNames(bool english);

// The lists the apply step fills for either language (any word but "english" reads the
// Polish files): the galaxy clusters ListBox34, the dictionary ListBox36, the asterisms
// ListBox35, the dictionary button Image327 and CheckBox40, the name field Edit93; the list of
// constellation-name languages ListBox29 names them in the language.
void ApplyLanguageLists(bool english);
// A dictionary line as the list shows it: the text before its first "#", the whole line
// when it has none.
std::string DictionaryHeadword(const std::string& line);

// The source of the next-tip draw: a number from 0 to n - 1. By default a generator seeded
// from the clock at each call; tests install their own (nullptr restores the default).
using TTipRandom = std::function<int32_t(int32_t n)>;
void SetTipRandom(TTipRandom random);

// One next-tip step on the tips of the language in force (TipLinesEng for "english", the
// Polish ones otherwise) with the shared TipsShownCount. Returns the three lines the tip memo
// shows, or nothing when the step ends a cycle (every tip of the list shown, or every tip of
// this language flagged while the shared count is still below N): the flags are then cleared
// and the count is 0.
std::vector<std::string> NextTip();
// The three lines the tip memo shows for tip k of a language, and the number of the tip a
// memo shows (none when it shows no tip of either language).
std::vector<std::string> TipMemoLines(int32_t k, bool english);
std::optional<int32_t> TipNumberShown(const std::vector<std::string>& memo);
// After a language switch: the tip the memo Memo15 shows, in the language now in force (the
// tips files of both languages hold the same tips in the same order). The draw's flags and
// count are left as they are.
void ShowTipInLanguage();

// A Polish caption and its English text.
struct TPhrase {
    const char* Polish;
    const char* English;
};
// The captions the parts make in one language, with the other language's text.
const std::vector<TPhrase>& CaptionPhrases();
// A caption in the language: one that reads (blanks at either end aside) as one side of a
// phrase becomes the other side, its blanks kept; any other caption is returned as it is.
std::string PhraseCaption(const std::string& caption, bool english);

// The constellation-name file of a language word.
std::string ConstellationFileOf(const std::string& word);
// A constellation-name language word ("./jezyk.txt" and the list of languages store it, and
// it names the file) as the settings panel shows it: as stored in Polish, its English name in
// English (a word with none shows as stored).
std::string ConstellationLanguageCaption(const std::string& word, bool english);
// The stored word of a language the list ListBox29 or Label515 shows in either language.
std::string ConstellationLanguageWord(const std::string& caption);
// Label515 shows ConstellationLanguage in the interface language in force.
void ShowConstellationLanguage();

}  // namespace appearance
