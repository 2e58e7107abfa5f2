/*
 * Rewrites the window's texts in Polish or English and draws the tips. LanguageCaptions gathers
 * rows without touching a control and ApplyCaptions sets them, so a whole switch takes two rounds,
 * one for each value of `afterHints`. The caption, list and body-name steps take the language as
 * an argument, while NextTip, ShowTipInLanguage and ShowConstellationLanguage read UiLanguage,
 * which must therefore be set before they run. The tip draw keeps its state in globals: flags for
 * each language and one count for both.
 */
#include "appearance/model/language.h"

#include <algorithm>
#include <chrono>
#include <random>
#include <string_view>

#include "core/window_globals.h"
#include "state/columns.h"
#include "state/control_lines.h"
#include "state/control_text.h"
#include "state/controls.h"
#include "state/display_switches.h"
#include "state/main_window_state.h"
#include "state/startup_files.h"
#include "state/text_catalogues.h"

namespace appearance {

namespace {


// The deep-sky switches of the limits panel and the filter switch each one shows.
struct TDeepSkySwitch {
    const char* Panel;
    // A pointer to the filter's field, so one loop can read the current value of each switch.
    int32_t TDsoTypeFilter::*Switch;
};
// Panel30 goes with the dark nebulae and Panel29 with the supernova remnants, so the pairing can't
// be worked out by counting panels.
const TDeepSkySwitch DeepSkySwitches[] = {
    {"Panel25", &TDsoTypeFilter::Galaxies},          {"Panel26", &TDsoTypeFilter::GlobularClusters},
    {"Panel27", &TDsoTypeFilter::OpenClusters},      {"Panel28", &TDsoTypeFilter::BrightNebulae},
    {"Panel30", &TDsoTypeFilter::DarkNebulae},       {"Panel29", &TDsoTypeFilter::SupernovaRemnants},
    {"Panel31", &TDsoTypeFilter::PlanetaryNebulae},  {"Panel32", &TDsoTypeFilter::Other},
};

// The labels of the search panel and the check boxes of the lunar conjunctions, with the body
// each one names (never the Earth).
struct TBodyControl {
    const char* Control;
    int Body;
};
// Body 3 is skipped, so the third label, Label145, names body 4. Body 11 has a label here but no
// check box.
const TBodyControl BodyControls[] = {
    {"Label143", 1},  {"Label144", 2},  {"Label145", 4},  {"Label146", 5},  {"Label147", 6},
    {"Label148", 7},  {"Label149", 8},  {"Label150", 9},  {"Label151", 10}, {"Label223", 11},
    {"CheckBox2", 1}, {"CheckBox3", 2}, {"CheckBox4", 4}, {"CheckBox5", 5}, {"CheckBox6", 6},
    {"CheckBox7", 7}, {"CheckBox8", 8}, {"CheckBox9", 9}, {"CheckBox20", 10},
};

// Built on the first call and kept for the program's run. An empty function means that NextTip
// uses its own clock-seeded generator.
TTipRandom& InstalledTipRandom() {
    static TTipRandom random;
    return random;
}

}  // namespace

// Group order and row order are kept, so when two rows name the same control, the later one
// decides what it shows.
std::vector<TCaptionSet> LanguageCaptions(bool english, bool afterHints) {
    std::vector<TCaptionSet> out;
    for (const TCaptionGroup& g : CaptionGroups()) {
        if (g.AfterHints != afterHints) continue;
        for (const TCaptionRow& r : g.Rows) {
            const char* text = english ? r.English : r.Polish;
            // A null text means this language leaves the control alone, so whatever it showed
            // before stays.
            if (text) out.push_back({r.Control, text, g.Kind});
        }
    }
    if (!afterHints) {
        // The navigation panel's animation switch names what a press does now.
        const bool running = AnimationOn == 1;
        out.push_back({"Label490",
                       english ? (running ? "Turn off animation" : "Turn on animation")
                               : (running ? "Wyłącz animację" : "Włącz animację"),
                       TRowKind::Caption});
    }
    if (afterHints) {
        for (const TDeepSkySwitch& s : DeepSkySwitches) {
            // Only the value 1 counts as on; any other value gives the word for off.
            const bool on = DsoTypeFilter.*s.Switch == 1;
            out.push_back({s.Panel, english ? (on ? "YES" : "NO") : (on ? "TAK" : "NIE"), TRowKind::Caption});
        }
        for (const TBodyControl& b : BodyControls)
            out.push_back({b.Control, LanguageBodyName(b.Body, english), TRowKind::Caption});
    }
    return out;
}

// Rows are set in the order given. A visibility row shows its control only for the exact text "1";
// any other text hides it.
void ApplyCaptions(const std::vector<TCaptionSet>& rows) {
    TControls& c = Controls();
    for (const TCaptionSet& r : rows) {
        switch (r.Kind) {
            case TRowKind::Caption: c.SetText(r.Control, r.Text); break;
            case TRowKind::Hint: c.SetHint(r.Control, r.Text); break;
            case TRowKind::Visible: c.SetVisible(r.Control, r.Text == "1"); break;
        }
    }
}

const char* LanguageBodyName(int n, bool english) { return BodyNameIn(n, english); }

// Entry n holds body n, so the loop starts at 1 and leaves entry 0 as it is. The distance text
// keeps its trailing blank for the number that follows it.
void SetBodyNames(bool english) {
    for (int n = 1; n <= 11; ++n) BodyNames[n] = LanguageBodyName(n, english);
    DistanceText = english ? "distance = " : "odległość = ";
}

// With no "#", find returns npos and substr then takes the whole line. "nova#a star" gives "nova",
// and a line that starts with "#" gives an empty headword.
std::string DictionaryHeadword(const std::string& line) { return line.substr(0, line.find('#')); }

void ApplyLanguageLists(bool english) {
    TControls& c = Controls();
    // Emptied before loading, so no row from the other language's file can remain. ListBox35 gets
    // the same treatment below.
    c.SetLines("ListBox34", {});
    shell::LoadColumnList("ListBox34", english ? "./gromady_galaktyk_eng.txt" : "./gromady_galaktyk.txt", 24, 49);
    std::vector<std::string> words;
    shell::ForEachLine("./astro_slownik.txt", [&](const std::string& line, long) {
        words.push_back(DictionaryHeadword(line));
        return true;
    });
    c.SetLines("ListBox36", words);
    c.SetLines("ListBox35", {});
    shell::LoadColumnList("ListBox35", english ? "./asteryzmy_eng.txt" : "./asteryzmy_pol.txt", 24, 50);
    c.SetVisible("Image327", !english);
    c.SetVisible("CheckBox40", !english);
    // The box is hidden in English, so its tick is cleared too; otherwise a hidden setting would
    // stay on. Going back to Polish shows the box but doesn't restore the tick.
    if (english) c.SetChecked("CheckBox40", false);
    c.SetText("Edit93", english ? "Leo Triplet               " : "Triplet Lwa               ");
    // The asterism search compares the name with the list of the language in force.
    c.SetText("Edit94", english ? "Coathanger                 " : "Wieszak                    ");
    // Each line goes back to its stored word before it is captioned, so the step works whichever
    // language the list showed and can be repeated. "Latin" becomes "latin" and then, in English,
    // "Latin" again.
    std::vector<std::string> languages = c.GetLines("ListBox29");
    for (std::string& line : languages) line = ConstellationLanguageCaption(ConstellationLanguageWord(line), english);
    c.SetLines("ListBox29", languages);
}

void SetTipRandom(TTipRandom random) { InstalledTipRandom() = std::move(random); }

std::vector<std::string> NextTip() {
    const bool english = UiLanguage == "english";
    const TLineTable& tips = english ? TipLinesEng : TipLinesPol;
    std::vector<int32_t>& shown = english ? TipShownEng : TipShownPol;
    // Tips are numbered from 1 and entry 0 is not drawn, so a table of 6 entries holds 5 tips. The
    // lower bound keeps an empty table at 0 instead of -1.
    const int32_t n = std::max<int32_t>(0, static_cast<int32_t>(tips.size()) - 1);
    // Makes room for the flags of tips 1 to n. Flags already set within that range keep their
    // values.
    shown.resize(static_cast<size_t>(n) + 1, 0);

    std::mt19937 clockSeeded(static_cast<uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    const TTipRandom& installed = InstalledTipRandom();
    auto draw = [&]() -> int32_t {
        const int32_t k = installed ? installed(n) : std::uniform_int_distribution<int32_t>(0, n - 1)(clockSeeded);
        // Folds what the source returns into 1..n, negative numbers included. With n = 5, 7 gives
        // 2, -1 gives 4 and 0 gives 5. It divides by n, so draw must not run when n is 0.
        const int32_t r = ((k % n) + n) % n;
        return r == 0 ? n : r;
    };

    // The counter is shared by both languages while the flags are kept per language, so
    // every tip of this language can be flagged before the counter reaches N: that ends the
    // cycle too, or the draw below would never end.
    const bool allFlagged = std::all_of(shown.begin() + 1, shown.end(), [](int32_t f) { return f != 0; });
    // With no tips the flag range is empty, all_of is true and the step returns here before any
    // draw. With 3 tips and no language switch, three calls return tips, the fourth clears the
    // flags and returns nothing, and the fifth starts again.
    if (TipsShownCount == n || allFlagged) {
        std::fill(shown.begin(), shown.end(), 0);
        TipsShownCount = 0;
        return {};
    }
    // At least one flag is still 0 here, so a free number exists. The loop ends once the source
    // gives it, so an installed source must not keep repeating flagged numbers.
    int32_t k = draw();
    while (shown[static_cast<size_t>(k)] != 0) k = draw();
    shown[static_cast<size_t>(k)] = 1;
    ++TipsShownCount;
    return TipMemoLines(k, english);
}

// Tip 3 of 80 ends with " Tip no: 3/80". TipNumberShown reads this line back, so the line count,
// the leads and the slash must change in both places together.
std::vector<std::string> TipMemoLines(int32_t k, bool english) {
    const TLineTable& tips = english ? TipLinesEng : TipLinesPol;
    const int32_t n = static_cast<int32_t>(tips.size()) - 1;
    if (k < 1 || k > n) return {};
    const std::string number = std::to_string(k) + "/" + std::to_string(n);
    return {tips[static_cast<size_t>(k)], " ", english ? " Tip no: " + number : " Porada numer: " + number};
}

// Recovers the number from the text alone, so no record of the shown tip is kept. " Tip no: 12/80"
// gives 12. The total after the slash isn't checked; TipMemoLines refuses a number that is out of
// range.
std::optional<int32_t> TipNumberShown(const std::vector<std::string>& memo) {
    if (memo.size() != 3) return std::nullopt;
    for (const std::string_view lead : {" Tip no: ", " Porada numer: "}) {
        const std::string& line = memo[2];
        if (line.compare(0, lead.size(), lead) != 0) continue;
        const size_t slash = line.find('/', lead.size());
        if (slash == std::string::npos || slash == lead.size()) return std::nullopt;
        int32_t k = 0;
        for (size_t i = lead.size(); i < slash; ++i) {
            // The size test comes before the multiplication, so k can't pass 1000009 and the
            // int32_t can't overflow on a long run of digits.
            if (line[i] < '0' || line[i] > '9' || k > 100000) return std::nullopt;
            k = k * 10 + (line[i] - '0');
        }
        return k;
    }
    return std::nullopt;
}

void ShowTipInLanguage() {
    const std::optional<int32_t> k = TipNumberShown(controls::GetLines("Memo15"));
    if (!k) return;
    const std::vector<std::string> lines = TipMemoLines(*k, UiLanguage == "english");
    // If the language's table lacks this number, the memo keeps its old text instead of going
    // blank.
    if (!lines.empty()) controls::SetLines("Memo15", lines);
}

// Takes the stored word, not the caption: "latin" gives "./konstelacje_latin.txt".
std::string ConstellationFileOf(const std::string& word) { return "./konstelacje_" + word + ".txt"; }

namespace {
// The shipped languages' words and their English names.
const TPhrase ConstellationLanguageNames[] = {{"polski", "Polish"}, {"english", "English"}, {"latin", "Latin"}};
}  // namespace

// The match is exact, including case. In Polish the table isn't consulted at all.
std::string ConstellationLanguageCaption(const std::string& word, bool english) {
    if (english)
        for (const TPhrase& n : ConstellationLanguageNames)
            if (word == n.Polish) return n.English;
    return word;
}

// A stored word matches no English name and comes back unchanged, so callers may pass either form:
// "Polish" and "polski" both give "polski".
std::string ConstellationLanguageWord(const std::string& caption) {
    for (const TPhrase& n : ConstellationLanguageNames)
        if (caption == n.English) return n.Polish;
    return caption;
}

void ShowConstellationLanguage() {
    controls::SetText("Label515", ConstellationLanguageCaption(ConstellationLanguage, UiLanguage == "english"));
}

}  // namespace appearance
