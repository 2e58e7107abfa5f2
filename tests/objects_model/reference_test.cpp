// The galaxy-cluster and asterism lists, the dictionary and the text search.
#include "objects_window.h"
#include "objects/model/reference_lists.h"
#include "state/control_lines.h"
#include "state/control_text.h"
#include "state/control_visibility.h"
#include "state/text_catalogues.h"
#include "vcl/runtime/errors.h"
#include "state/display_switches.h"
#include "state/main_window_state.h"
#include "state/minor_bodies.h"

#include <algorithm>

namespace {

// A reference-list line: position in columns 10-21, the name padded to columns 24-49, a
// description from column 61.
std::string ClusterLine(const char* position, const std::string& name, const std::string& description) {
    // Nine characters, so the position begins in column 10. The resize calls then pad to fixed
    // columns; they would also cut off a name longer than 37 characters.
    std::string line = "  GALCL  ";
    line += position;  // "12 268+12 43"
    line.resize(23, ' ');
    line += name;
    line.resize(60, ' ');
    return line + description;
}

// Counts the lines that contain the text, not its occurrences: a line holding it twice counts
// once.
int Count(const std::vector<std::string>& lines, const std::string& text) {
    return static_cast<int>(std::count_if(lines.begin(), lines.end(),
                                           [&](const std::string& l) { return l.find(text) != std::string::npos; }));
}

}  // namespace

// Provides a cluster file, a dictionary and the list box as the commands expect them, with the
// panel open so that a test can see whether a command closes it.
class ReferenceLists : public ObjectsTest {
protected:
    void SetUp() override {
        ObjectsTest::SetUp();
        // The first and third names agree in their first 20 characters, "Gromada w Pannie" and
        // four blanks, and differ only after that. The test of equal name columns depends on this
        // spacing.
        folder.Put("gromady_galaktyk.txt",
                   ClusterLine("12 268+12 43", "Gromada w Pannie", "gromada galaktyk; Vir") + "\r\n" +
                       ClusterLine("11 200+13 10", "Triplet Lwa", "grupa; Leo") + "\r\n" +
                       ClusterLine("13 000-05 30", "Gromada w Pannie    bis", "druga linia o tym samym poczatku") + "\r\n");
        folder.Put("astro_slownik.txt", "ZENIT#Punkt nad glowa.\r\nZENITALNY#Inny.\r\nNADIR#Punkt pod stopami.\r\n");
        // The items are padded to 26 characters, the width of columns 24-49 in the file. The
        // search relies on these trailing blanks.
        controls::SetLines("ListBox34", {"Gromada w Pannie          ", "Triplet Lwa               "});
        controls::SetVisible("Panel376", true);
    }
};

TEST_F(ReferenceLists, ANamePickedFromTheListMatchesAndAHandTypedShortOneNever) {
    // Rows count from 0, so this is the second item.
    w.selected["ListBox34"] = 1;
    w.ListBox34Click();
    EXPECT_EQ(controls::GetText("Edit93"), "Triplet Lwa               ");
    w.Image322Click();
    // The position "11 200" is 11 h and 20.0 min: the last digit is tenths of a minute, hence the
    // division by 600.
    EXPECT_NEAR(CentreRA, 11 + 20 / 60.0 + 0 / 600.0, 1e-9);
    EXPECT_NEAR(CentreDec, 13 + 10 / 60.0, 1e-9);
    EXPECT_EQ(ShowGalaxyClusters, 1);
    EXPECT_FALSE(controls::IsVisible("Panel376"));

    // Typed by hand, without the padding: nothing found, the view and the panel stay.
    controls::SetVisible("Panel376", true);
    // Taken before the failing click, to prove that the exception comes before the view is
    // changed.
    const TView before = View();
    controls::SetText("Edit93", "Triplet Lwa");
    EXPECT_THROW(w.Image322Click(), vcl::EConvertError);
    ExpectView(before);
    EXPECT_TRUE(controls::IsVisible("Panel376"));
}

TEST_F(ReferenceLists, TwoLinesWithTheSameTwentyNameColumnsCentreTheLater) {
    controls::SetText("Edit93", "Gromada w Pannie          ");
    w.Image322Click();
    EXPECT_NEAR(CentreRA, 13.0, 1e-9);
    EXPECT_NEAR(CentreDec, -5.5, 1e-9);
}

TEST_F(ReferenceLists, TheDictionaryListsLinesBeginningWithTheWholeText) {
    controls::SetText("Edit95", "ZENIT ");
    w.Image328Click();
    EXPECT_TRUE(controls::IsVisible("Memo17"));
    // Four lines are the heading alone, with no entry found. The blank typed after the word counts
    // as part of the text to match.
    EXPECT_EQ(controls::GetLines("Memo17").size(), 4u);  // "ZENIT#" has no blank after the word
    controls::SetText("Edit95", "ZENIT");
    w.Image328Click();
    // The text is compared as a beginning, not as a whole word, so ZENITALNY is listed as well.
    EXPECT_EQ(Count(controls::GetLines("Memo17"), "ZENIT"), 2);
    controls::SetText("Edit95", "");
    w.Image328Click();
    const std::vector<std::string> all = controls::GetLines("Memo17");
    // Every line begins with an empty text, so the four heading lines are followed by all three
    // entries.
    ASSERT_EQ(all.size(), 7u);
    EXPECT_EQ(all[0], std::string(83, '-'));
    EXPECT_EQ(all[6], "NADIR - Punkt pod stopami.");  // the headword, a dash, the text
}

// Checks the real dictionary, copied into a temporary program folder because the cached reader
// looks for it there.
TEST(ShippedDictionary, HasManyHeadwordsNoneHoldingTheSeparatorAndZenitAmongThem) {
    TempProgramFolder folder;
    std::filesystem::copy_file(std::filesystem::path(VELMORA_DATA_DIR) / "astro_slownik.txt",
                               folder.path() / "astro_slownik.txt");
    const std::vector<std::string>& lines = catalogue::CachedLines(objects::DictionaryFile);
    // A lower bound and not an exact number, so entries can be added without touching the test.
    EXPECT_GE(lines.size(), 400u);
    int zenit = 0;
    for (const std::string& line : lines) {
        const std::string headword = appearance::DictionaryHeadword(line);
        EXPECT_EQ(headword.find('#'), std::string::npos);
        EXPECT_NE(line.find('#'), std::string::npos) << line;
        // The character after the word is part of the comparison, so that longer words such as
        // ZENITALNY are not counted.
        if (line.rfind("ZENIT ", 0) == 0 || line.rfind("ZENIT#", 0) == 0) ++zenit;
    }
    EXPECT_GE(zenit, 1);
}

// --- the text search -------------------------------------------------------------------------

class TextSearch : public ObjectsTest {
protected:
    // Every program file the search opens has to exist, since a missing one stops it with an
    // error. All are created empty, and a test then fills only those it needs, so each hit can be
    // traced to its own text.
    void SetUp() override {
        ObjectsTest::SetUp();
        for (const char* f : {"konstelacje.txt", "cat_mis_65.txt", "cat_mis_65_eng.txt", "mess_2000_new.txt",
                              "messier_notes.txt", "astro_slownik.txt", "ngc_2000_sac.txt", "ngc_opisy_pol.txt",
                              "ic_opisy_pol.txt", "sg_ngc_notes.txt", "sg_ic_notes.txt", "asteryzmy_pol.txt",
                              "asteryzmy_eng.txt", "gromady_galaktyk.txt", "gromady_galaktyk_eng.txt", "caldwell.txt",
                              "caldwell_new.txt"})
            folder.Put(f, "");
        // Abbreviations are indexed from 1 and name the files: C1 leads to gw_C1.txt. A
        // constellation without its file would end the search.
        for (int i = 1; i <= ConstellationCount; ++i) {
            ConstellationAbbrevs[i] = "C" + std::to_string(i);
            folder.Put("gwiazdozbiory/gw_C" + std::to_string(i) + ".txt", "");
        }
        // The names are global and may hold text from an earlier test, which could add hits.
        for (int k = 1; k <= AsteroidNameCount; ++k) AsteroidNames[k].clear();
    }
    // Runs a full search into a new list. Tests that need other options, or the partial result
    // after an exception, fill in the request and call RunTextSearch themselves.
    std::vector<std::string> Search(const std::string& phrase, bool english = false) {
        objects::TTextSearchRequest r;
        r.Phrase = phrase;
        r.English = english;
        std::vector<std::string> out;
        objects::RunTextSearch(r, out);
        return out;
    }
};

// Program files are shown as read, private ones folded to lower case: "Orion w styczniu" comes out
// as "orion w styczniu". The first constellation line holds the word twice and must still be
// listed once. Notebook numbers get two digits, zesz3 becoming zesz_03.
TEST_F(TextSearch, LinesAreListedOnceAsReadAndPrivateLinesInLowerCase) {
    folder.Put("konstelacje.txt", "ORION - Orion, mysliwy\r\nLyra\r\n");
    folder.Put("PRIVATE/zesz3.txt", "Orion w styczniu\r\n");
    folder.Put("PRIVATE/plankart2.txt", "orion na poczatku\r\nw srodku Orion\r\n");
    AsteroidNames[7] = "Orionis";
    const std::vector<std::string> out = Search("Orion");
    EXPECT_EQ(Count(out, " Konstelacja:  ORION - Orion, mysliwy"), 1);
    EXPECT_EQ(Count(out, " Planetoida: Orionis"), 1);
    EXPECT_EQ(Count(out, "zesz_03  orion w styczniu"), 1);
    EXPECT_EQ(Count(out, "kart=2 elem=orion na poczatku"), 1);
    EXPECT_EQ(Count(out, "kart=2 elem=w srodku orion"), 1);
    EXPECT_EQ(Count(out, "Lyra"), 0);
    EXPECT_EQ(out.back(), "   ");
    EXPECT_EQ(Count(out, "NOTES"), 1);
}

// The title and the section headers are in the language in force; the other language's
// words never show.
TEST_F(TextSearch, TitleAndHeadersInTheLanguageInForce) {
    // MEMO and NOTES read the same in both languages, so they stand in both Shown lists and in
    // neither NotShown list.
    const struct {
        bool English;
        std::vector<std::string> Shown, NotShown;
    } cases[] = {
        {false,
         {"ODNAJDYWANIE SZUKANEJ FRAZY", "KARTOTEKI", "LINKI", "MEMO", "IMIENINY", "ROCZNICE", "AKTU", "NOTES"},
         {"FINDING", "CARD FILES", "LINKS", "NAME DAYS", "ANNIVERSARIES", "NEWS"}},
        {true,
         {"FINDING THE PHRASE", "CARD FILES", "LINKS", "MEMO", "NAME DAYS", "ANNIVERSARIES", "NEWS", "NOTES"},
         {"ODNAJDYWANIE", "KARTOTEKI", "LINKI", "IMIENINY", "ROCZNICE", "AKTU"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.English ? "English" : "Polish");
        // The files are empty, so the output has no hits and each word counted below can come only
        // from a title or header.
        const std::vector<std::string> out = Search("orion", c.English);
        for (const std::string& word : c.Shown) EXPECT_EQ(Count(out, word), 1) << word;
        for (const std::string& word : c.NotShown) EXPECT_EQ(Count(out, word), 0) << word;
    }
}

// Only A to Z are folded, so ŁABĘDŹ becomes ŁabĘdŹ and matches the phrase "Łab". The line "łabędź"
// starts with a small ł, which stays different from Ł, and is not found.
TEST_F(TextSearch, LettersWithDiacriticsAreNotFolded) {
    folder.Put("PRIVATE/zesz1.txt", "\xEF\xBB\xBF" "łabędź\r\nŁABĘDŹ\r\n");
    const std::vector<std::string> out = Search("Łab");
    EXPECT_EQ(Count(out, "zesz_01  ŁabĘdŹ"), 1);  // only A to Z folded
    EXPECT_EQ(Count(out, "łabędź"), 0);
}

// A search stops at the 101st counted hit, and the sections after that are not even headed.
// Notebook rows do not count, so 150 of them come out in full.
TEST_F(TextSearch, TheHitLimitEndsTheCountedRowsButNeverThePrivateOnes) {
    std::string many;
    for (int i = 0; i < 150; ++i) many += "gwiazda x\r\n";
    folder.Put("konstelacje.txt", many);
    folder.Put("PRIVATE/zesz20.txt", many);
    std::vector<std::string> out = Search("x");
    EXPECT_EQ(Count(out, " Konstelacja:  gwiazda x"), 101);
    EXPECT_EQ(Count(out, "KARTOTEKI"), 0);  // ended at the 101st hit

    objects::TTextSearchRequest r;
    r.Phrase = "x";
    r.PrivateOnly = true;
    out.clear();
    objects::RunTextSearch(r, out);
    EXPECT_EQ(Count(out, "zesz_20  gwiazda x"), 150);

    // The anniversaries count, and are listed whole as read.
    folder.Put("PRIVATE/rocznice.txt", "12.05 Urodziny X\r\n" + many);
    out.clear();
    objects::RunTextSearch(r, out);
    EXPECT_EQ(Count(out, "12.05 Urodziny X"), 1);
    // The birthday takes one of the 101 hits and leaves 100 for these lines. The 150 notebook rows
    // listed a moment ago contain the same words but are absent now: the search ended before it
    // reached them.
    EXPECT_EQ(Count(out, "gwiazda x"), 100);  // with the birthday, 101 hits
    EXPECT_EQ(Count(out, "NOTES"), 0);
}

// Only notebook 20 exists, and the search still gets to it past all the absent private files. For
// a program file the rule is the opposite: the error ends the search.
TEST_F(TextSearch, MissingPrivateFilesArePassedOverAndMissingProgramFilesStopTheSearch) {
    folder.Put("PRIVATE/zesz20.txt", "ostatni zeszyt Andromeda\r\n");
    std::vector<std::string> out = Search("andromeda");
    EXPECT_EQ(Count(out, "zesz_20  ostatni zeszyt andromeda"), 1);

    std::filesystem::remove(folder.path() / "caldwell.txt");
    out.clear();
    objects::TTextSearchRequest r;
    r.Phrase = "a";
    EXPECT_THROW(objects::RunTextSearch(r, out), vcl::EInOutError);
    // The section header is written before its file is opened, so the caller's list keeps it
    // although the call threw.
    EXPECT_EQ(Count(out, "CALDWELL"), 1);  // what came before stays
}

// With the same phrase and the same file, English leaves only the two title lines: the entry is
// not searched for at all, and the separator is missing too.
TEST_F(TextSearch, TheDictionaryAloneInEnglishGivesOnlyTheTitles) {
    folder.Put("astro_slownik.txt", "ZENIT#a\r\n");
    objects::TTextSearchRequest r;
    r.Phrase = "zenit";
    r.DictionaryOnly = true;
    std::vector<std::string> out;
    objects::RunTextSearch(r, out);
    EXPECT_EQ(out.size(), 5u);  // two titles, the entry and its empty line, the separator
    r.English = true;
    out.clear();
    objects::RunTextSearch(r, out);
    EXPECT_EQ(out.size(), 2u);
}

TEST_F(TextSearch, OneOrTwoBlanksDoNothingButArmTheSearchFlag) {
    controls::SetLines("Memo14", {"earlier"});
    for (const char* blanks : {" ", "  "}) {
        // Reset for each pass, so that the 1 checked below is set by this click and not left over
        // from the one before.
        TextSearchActive = 0;
        controls::SetText("Edit86", blanks);
        w.Panel34Click();
        EXPECT_EQ(TextSearchActive, 1);
        EXPECT_FALSE(controls::IsVisible("Panel340"));
        // The earlier result must survive: a blank phrase starts no search and does not clear the
        // memo.
        EXPECT_EQ(controls::GetLines("Memo14"), std::vector<std::string>{"earlier"});
    }
    folder.Put("konstelacje.txt", "Andromeda\r\n");
    controls::SetText("Edit86", "Andromeda");
    w.Panel34Click();
    EXPECT_TRUE(controls::IsVisible("Panel340"));
    EXPECT_EQ(Count(controls::GetLines("Memo14"), " Konstelacja:  Andromeda"), 1);
}
