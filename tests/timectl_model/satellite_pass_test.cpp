// The satellite-pass import: pasted Starlink and ISS tables row by row, the import into the
// user date list, the link buttons and an imported line double-clicked in the list.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "core/user_dates.h"
#include "core/window_globals.h"
#include "state/columns.h"
#include "state/control_lines.h"
#include "state/control_store.h"
#include "state/control_text.h"
#include "state/control_visibility.h"
#include "state/sites.h"
#include "tests/runtime/temp_folder.h"
#include "time_window.h"
#include "timectl/model/satellite_passes.h"
#include "timectl/model/user_date_list.h"
#include "vcl/runtime/errors.h"
#include "vcl/runtime/platform.h"
#include "vcl/runtime/textfile.h"
#include "vcl/runtime/loaded_files.h"
#include "state/satellite_events.h"

namespace satellite_pass_test {

// The date is close to the year's end on purpose: a pasted row carries no year, so "Dec 5," must
// come out as 2026 and "Jan 2," as 2027 against this same date.
const timectl::TPassDate kShown{2026, 12, 20};
const std::string kSite = "Warszawa";

// The rows of a fixture table as pasted (UTF-8).
std::vector<std::string> Fixture(const std::string& name) {
    // Read in binary so the bytes reach the parser unchanged. A fixture that can't be opened gives
    // no usable rows, and CheckRows then fails on its final count.
    std::ifstream in(std::string(VELMORA_SOURCE_DIR) + "/tests/timectl_model/fixtures/" + name, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return vcl::SplitLines(s.str());
}

// Counts UTF-8 characters by leaving out continuation bytes, those of the form 10xxxxxx. "45°" is
// four bytes, but the second byte of the degree sign, 0xB0, masks to 0x80 and is not counted, so
// the result is 3.
size_t Characters(const std::string& s) {
    size_t n = 0;
    for (char c : s) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return n;
}

// One expected result for a fixture row. `row` is compared as a prefix, so it has to be long
// enough to tell the row from the others in its table. `alt` and `az` are not looked at when
// `line` is empty.
struct TRowCase {
    const char* row;                  // the start of a fixture row
    std::optional<std::string> line;  // none: the row is skipped
    int alt, az;                      // as the list's double-click reads them back
};

// Every row of the fixture of MinPassRowLength characters or more, matched to its case.
template <typename Parse>
void CheckRows(const std::string& fixture, const std::vector<TRowCase>& cases, Parse parse) {
    // Counts the rows that found a case. Compared with the number of cases at the end, it catches
    // a case whose row has gone from the fixture, which the loop over the rows alone would not
    // notice.
    size_t checked = 0;
    for (const std::string& row : Fixture(fixture)) {
        if (Characters(row) < timectl::MinPassRowLength) continue;
        const TRowCase* c = nullptr;
        // There is no break, so when several prefixes fit a row the last one in the list wins.
        for (const TRowCase& k : cases)
            if (row.rfind(k.row, 0) == 0) c = &k;
        // A failed ASSERT leaves only this helper, not the test that called it, so a second
        // CheckRows in the same test still runs.
        ASSERT_NE(c, nullptr) << "no case for " << row;
        ++checked;
        const std::optional<std::string> line = parse(row, kShown, kSite);
        // Both sides must agree on whether there is a line before either is dereferenced; a row
        // skipped as expected then ends at the `continue` below.
        ASSERT_EQ(line.has_value(), c->line.has_value()) << row;
        if (!line) continue;
        EXPECT_EQ(*line, *c->line) << row;
        // The way back: the line just built must be recognised as a pass and give the same numbers
        // again. "09° 007°" has to read as 9 and 7, so the padding the parser adds must suit the
        // reader's columns.
        const timectl::TLineKind kind = timectl::LineKindOf(*line);
        ASSERT_NE(kind, timectl::TLineKind::Plain) << *line;
        const timectl::TPassLine p = timectl::ReadPassLine(*line, kind);
        EXPECT_EQ(p.Altitude, c->alt) << *line;
        EXPECT_EQ(p.Azimuth, c->az) << *line;
        EXPECT_EQ(p.Site, kSite) << *line;
    }
    EXPECT_EQ(checked, cases.size()) << fixture;
}

TEST(SatellitePassRows, StarlinkTables) {
    const std::string sl = "mag STARLINK-";
    // Altitude is padded to two digits, azimuth to three, and a magnitude without a minus gets a
    // plus sign, which keeps the later columns in place. "Dec 5," lies 15 days before the shown
    // date and stays in 2026; "Jan 2," lies 13 days after it and moves to 2027.
    CheckRows("starlink_en.txt",
              {
                  {"Date, time", std::nullopt, 0, 0},  // the header: no date
                  {"Dec 5,", "2026 12 05  18:04:12  45° 123° -2.1 " + sl + "1   Warszawa", 45, 123},
                  {"Dec 12,", "2026 12 12  05:10:00  09° 007° +0.5 " + sl + "3   Warszawa", 9, 7},
                  {"Dec 31,", "2026 12 31  23:59:58  67° 045° -0.3 " + sl + "5   Warszawa", 67, 45},
                  {"Jan 2,", "2027 01 02  06:00:01  30° 300° +1.2 " + sl + "7   Warszawa", 30, 300},
                  {"Dec 7,", std::nullopt, 0, 0},  // no time
              },
              timectl::FlarePassLine);
    // Polish month names, one with a two-byte letter. "paź 14," is 67 days before the shown date,
    // much nearer than October 2027, so it keeps 2026.
    CheckRows("starlink_pl.txt",
              {
                  {"Data, godzina", std::nullopt, 0, 0},
                  {"gru 24,", "2026 12 24  17:30:00  50° 180° -3.0 " + sl + "4   Warszawa", 50, 180},
                  {"paź 14,", "2026 10 14  20:00:00  55° 200° -1.5 " + sl + "2   Warszawa", 55, 200},
              },
              timectl::FlarePassLine);
    // Degree signs count as one column: the site starts at column 54.
    const auto line = timectl::FlarePassLine("Dec 5, 18:04:12\t-2.1\t45°\t123° (SE)\tSTARLINK-1234\t512 km",
                                             kShown, kSite);
    // Columns count from 1 and include both ends. Date and time fill 1 to 20, "45°" 23 to 25,
    // "123°" 27 to 30, the magnitude 32 to 35 and the site begins at 54. Counted in bytes, the two
    // degree signs would push the site two places on.
    EXPECT_EQ(shell::Cols(*line, 54, 61), kSite);
    EXPECT_EQ(shell::Cols(*line, 32, 35), "-2.1");
}

TEST(SatellitePassRows, IssTables) {
    // With this text after the magnitude, the two compass points fall on columns 46 to 48 and 50
    // to 52, and the site starts at column 54 just as in a Starlink line. A change in its spaces
    // would move the site.
    const std::string iss = " mag ISS  ";
    // The line carries the azimuth in degrees, with north as 360 and not 0. "16 Dex" has a month
    // name that is not known, so the row is skipped instead of getting a guessed date.
    CheckRows("iss_en.txt",
              {
                  {"Date\t", std::nullopt, 0, 0},
                  {"15 Dec", "2026 12 15  18:07:30  45  338  -3.4" + iss + "W  >E   Warszawa", 45, 338},
                  {"28 Dec", "2026 12 28  06:13:30  78  090  -2.5" + iss + "SSE>ENE Warszawa", 78, 90},
                  // A one-digit day, altitudes and an unsigned magnitude; highest in the north.
                  {"3 Jan", "2027 01 03  05:04:10  08  360  +0.8" + iss + "SW >NE  Warszawa", 8, 360},
                  {"16 Dex", std::nullopt, 0, 0},
              },
              timectl::IssPassLine);
    // The day may stand before or after the month: "18 gru" and "gru 19" are both taken.
    CheckRows("iss_pl.txt",
              {
                  {"Data\t", std::nullopt, 0, 0},
                  {"18 gru", "2026 12 18  17:03:00  60  045  -2.0" + iss + "NW >ESE Warszawa", 60, 45},
                  {"gru 19", "2026 12 19  17:43:00  35  180  -1.0" + iss + "WNW>SE  Warszawa", 35, 180},
                  {"sty 2", "2027 01 02  05:23:30  88  203  -2.2" + iss + "S  >N   Warszawa", 88, 203},
                  {"paź 30", "2026 10 30  19:02:00  22  112  -0.9" + iss + "E  >SE  Warszawa", 22, 112},
              },
              timectl::IssPassLine);
    // The point must be padded to three characters: "N  " is found, a bare "N" gives an empty
    // string. The result brings its own two leading spaces, the same gap that stands between
    // altitude and azimuth in the lines above. NNE, 22.5 degrees, comes out as 023.
    EXPECT_EQ(timectl::CompassAzimuth("N  "), "  360");
    EXPECT_EQ(timectl::CompassAzimuth("NNE"), "  023");
    EXPECT_EQ(timectl::CompassAzimuth("N"), "");
}

TEST(SatellitePassRows, YearNearestTheShownDate) {
    struct Case { timectl::TPassDate shown; int32_t month, day, year; };
    // The cases sit on both sides of the half-year turn. From 2026-12-20, June 21 is 182 days back
    // but 183 ahead, so it stays in 2026; June 19 is 184 back and 181 ahead, so it goes to 2027.
    // From 2026-01-01, July 3 is 182 days back and 183 ahead, which gives 2025.
    const Case cases[] = {
        {{2026, 12, 20}, 1, 2, 2027},  {{2026, 12, 20}, 12, 5, 2026}, {{2027, 1, 3}, 12, 28, 2026},
        {{2026, 12, 20}, 6, 21, 2026}, {{2026, 12, 20}, 6, 19, 2027}, {{2026, 6, 1}, 1, 1, 2026},
        {{2026, 6, 1}, 11, 30, 2026},  {{2026, 1, 1}, 7, 3, 2025},
    };
    for (const Case& c : cases)
        EXPECT_EQ(timectl::PassYear(c.month, c.day, c.shown), c.year)
            << c.shown.Year << "-" << c.shown.Month << "-" << c.shown.Day << " " << c.month << "/" << c.day;
}

TEST(SatellitePassLinks, OnlyWebAddresses) {
    // The scheme is matched without regard to case.
    for (const char* ok : {"http://example.org/passes?lat=52.2", "https://example.org/", "HTTPS://Example.org"})
        EXPECT_TRUE(timectl::IsWebLink(ok)) << ok;
    // Besides other schemes and plain paths, an http or https link is refused when no host follows
    // the slashes or when it contains a space.
    for (const char* bad : {"file:///etc/passwd", "../x", "javascript:alert(1)", "passes", "", "http://",
                            "https:///etc/passwd", "https://example.org/a b", "ftp://example.org"})
        EXPECT_FALSE(timectl::IsWebLink(bad)) << bad;
}

// --- the panels' handlers, in a program folder of their own ---------------------------------

class TListWindow : public TTimeWindow {
public:
    // The row the window reports as selected in the user date list. Tests set it before calling
    // the double-click handler, since there is no real list box to click.
    int chosen = -1;
    int32_t UserDateIndex() const override { return chosen; }
};

// Runs the panels' handlers against a temporary program folder, a recording opener and the global
// control store. The globals point at members of this fixture, so TearDown must unhook the window
// and the opener before those members are destroyed.
class PassImportTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetTimeControlGlobals();
        ControlStore().Clear();
        SetAstro(&window);
        vcl::SetOpener(&opener);
        // The same day as kShown, so imported rows get the same years here as in the row tests.
        WorkDateTime = TWorkDateTime{2026, 12, 20, 12, 0, 0};
        IridiumFlare = {};
        IssPass = {};
        // The site name the imported lines end with. It differs from kSite, so a line ending in
        // "Dom" shows that the name came from the labels.
        controls::SetText("Label602", "Dom");
        controls::SetText("Label705", "Dom");
        // Both panels start visible; otherwise the checks that an import hides its panel would
        // prove nothing.
        controls::SetVisible("Panel379", true);
        controls::SetVisible("Panel458", true);
    }
    void TearDown() override {
        SetAstro(nullptr);
        vcl::SetOpener(nullptr);
        ControlStore().Clear();
    }
    std::vector<std::string> List() { return vcl::ReadAllLines(UserDateFile); }

    TempProgramFolder folder;
    vcl::RecordingOpener opener;
    TListWindow window;
};

TEST_F(PassImportTest, StarlinkTableAppendsOnceAndKeepsEarlierLines) {
    // Earlier lines in the file's own bytes, the last without its line end.
    const std::string earlier = "2026 01 01  00:00:00 Nowy rok\r\n2026 12 24  18:00:00 Wigilia \xB0";
    // The last earlier line has no line end, so the import has to add one before its first row;
    // without it two entries would run together and the count of 6 below would fail. The 0xB0 byte
    // is a degree sign in the file's one-byte encoding and must survive as it is.
    folder.Put("lista_dat.txt", earlier);
    controls::SetText("Edit96", "https://example.org/starlink");
    controls::SetLines("Memo20", Fixture("starlink_en.txt"));
    // Only the difference is used, because the counter already includes writes made before this
    // point.
    const long writes = vcl::FilesWrittenForTests();
    // The row without a time is named in a message once everything is done; the table's
    // heading is not.
    try {
        window.Button119Click();
        ADD_FAILURE() << "no message for the row not taken";
    } catch (const vcl::EConvertError& e) {
        EXPECT_EQ(std::string(e.what()).rfind("Pominięte wiersze (bez daty i czasu):", 0), 0u) << e.what();
        EXPECT_NE(std::string(e.what()).find("\nDec 7, --:--:--"), std::string::npos) << e.what();
        EXPECT_EQ(std::string(e.what()).find("Date, time"), std::string::npos) << e.what();
    }
    // Four files written whatever the number of rows: the pasted table, the list once with
    // every new row, the emptied table and the link.
    EXPECT_EQ(vcl::FilesWrittenForTests() - writes, 4);

    EXPECT_EQ(folder.Get("lista_dat.txt").substr(0, earlier.size()), earlier);
    const std::vector<std::string> list = List();
    // Two earlier lines and the four rows that have both a date and a time. New rows go to the end
    // in table order and are not sorted by date: December 5 follows the earlier December 24.
    ASSERT_EQ(list.size(), 6u);
    EXPECT_EQ(list[2], "2026 12 05  18:04:12  45° 123° -2.1 mag STARLINK-1   Dom");
    EXPECT_EQ(list[5].substr(0, 10), "2027 01 02");
    EXPECT_EQ(controls::GetLines("ListBox10"), list);
    // The result memo: the list before the last row, its line, then the rows not taken.
    const std::vector<std::string> memo = controls::GetLines("Memo22");
    // Six list lines, the heading of the skipped rows and two skipped rows. Unlike the message,
    // the memo does show the table's own header row.
    ASSERT_EQ(memo.size(), 6u + 3u);
    EXPECT_EQ(memo[5], list[5]);
    EXPECT_EQ(memo[6], "Pominięte wiersze (bez daty i czasu):");
    EXPECT_EQ(memo[7].substr(0, 10), "Date, time");
    EXPECT_EQ(memo[8].substr(0, 6), "Dec 7,");
    EXPECT_FALSE(controls::IsVisible("Panel379"));
    EXPECT_TRUE(controls::GetLines("Memo20").empty());
    EXPECT_EQ(folder.Get("iridium.txt"), "");
    EXPECT_EQ(folder.Get("link_net.txt"), "https://example.org/starlink\r\n");

    // The same table again adds nothing.
    const std::string before = folder.Get("lista_dat.txt");
    // The first import emptied the memo, so the table has to be pasted again. The call still
    // throws, because the row without a time is skipped again.
    controls::SetLines("Memo20", Fixture("starlink_en.txt"));
    EXPECT_THROW(window.Button119Click(), vcl::EConvertError);
    EXPECT_EQ(folder.Get("lista_dat.txt"), before);
}

TEST_F(PassImportTest, IssTableIntoAMissingList) {
    controls::SetText("Edit114", "https://example.org/iss");
    controls::SetLines("Memo32", Fixture("iss_pl.txt"));
    // Nothing is caught here: a table whose only skipped row is its header must import without a
    // message, and the list file is created on the way.
    window.Button144Click();
    const std::vector<std::string> list = List();
    ASSERT_EQ(list.size(), 4u);
    EXPECT_EQ(list[2], "2027 01 02  05:23:30  88  203  -2.2 mag ISS  S  >N   Dom");
    EXPECT_TRUE(controls::GetLines("Memo34").size() == 6u) << "the list, the line, a header and the header row";
    EXPECT_FALSE(controls::IsVisible("Panel458"));
    EXPECT_EQ(folder.Get("iss.txt"), "");
    EXPECT_EQ(folder.Get("link_net2.txt"), "https://example.org/iss\r\n");
}

// A row whose date does not come out right is reported after the panel hid, in the language
// in force; the rows taken are in the list all the same.
TEST_F(PassImportTest, IssRowsNotTakenAreReportedAfterThePanelHides) {
    std::vector<std::string> rows = Fixture("iss_pl.txt");
    // The times are all in order and only the date can't be read, so this row must be named in the
    // message, while the header must not.
    rows.push_back("99 xyz\t-1.5\t17:00:00\t10°\tNW\t17:03:00\t60°\tNE\t17:06:00\t10°\tESE");
    for (const char* language : {"polski", "english"}) {
        UiLanguage = language;
        // Each round starts without a list. If the first round's file stayed, the second would
        // find its four rows already there and the count of 4 would say nothing about the import.
        std::filesystem::remove(folder.path() / "lista_dat.txt");
        controls::SetVisible("Panel458", true);
        controls::SetLines("Memo32", rows);
        std::string message;
        try {
            window.Button144Click();
        } catch (const vcl::EConvertError& e) {
            message = e.what();
        }
        EXPECT_FALSE(controls::IsVisible("Panel458"));
        EXPECT_EQ(List().size(), 4u);
        EXPECT_NE(message.find(std::string("\n") + rows.back()), std::string::npos) << message;
        EXPECT_EQ(message.find("Data\t"), std::string::npos) << message;
        EXPECT_NE(message.find(UiLanguage == "english" ? "Rows not taken" : "Pominięte wiersze"), std::string::npos);
    }
    // The language is a global, so it is put back for the tests that follow.
    UiLanguage = "polski";
}

TEST_F(PassImportTest, SavePicturesKeepTableAndLink) {
    controls::SetText("Edit114", "https://example.org/iss");
    // Saving stores the table as pasted without parsing it, so even this cut-off row is kept. The
    // degree sign goes from two UTF-8 bytes in the memo to the single byte 0xB0 in the file.
    controls::SetLines("Memo32", {"15 Dec\t-3.4\t18:04:12\t10°"});
    window.Image405Click();
    EXPECT_EQ(folder.Get("iss.txt"), "15 Dec\t-3.4\t18:04:12\t10\xB0\r\n");
    EXPECT_EQ(folder.Get("link_net2.txt"), "https://example.org/iss\r\n");
    EXPECT_FALSE(controls::IsVisible("Panel458"));
    EXPECT_EQ(window.redraws, 1);
}

TEST_F(PassImportTest, LinkButtonsOpenOnlyWebAddresses) {
    for (const char* link : {"http://example.org/a", "https://example.org/b"}) {
        controls::SetText("Edit96", link);
        window.Button118Click();
        controls::SetText("Edit114", link);
        window.Button143Click();
    }
    // Two links through two buttons. The last call is the second link, opened from Edit114.
    ASSERT_EQ(opener.calls.size(), 4u);
    EXPECT_EQ(opener.calls[3].target, "https://example.org/b");
    // With this file in place, "x" names something that exists, so its refusal below comes from
    // its not being a web address and not from a file that can't be found.
    folder.Put("x", "a file of the program folder\r\n");
    for (const char* link : {"file:///etc/passwd", "../x", "x", "javascript:alert(1)", "passes"}) {
        controls::SetText("Edit96", link);
        EXPECT_THROW(window.Button118Click(), vcl::EInOutError) << link;
        controls::SetText("Edit114", link);
        EXPECT_THROW(window.Button143Click(), vcl::EInOutError) << link;
    }
    EXPECT_EQ(opener.calls.size(), 4u);
}

TEST_F(PassImportTest, ImportedStarlinkLineDoubleClicked) {
    const std::string header = "\r\nWarszawa\r\n21,0\r\n52,2\r\n1\r\n180\r\nWAW\r\nhttp://a\r\n\r\n";
    // The first line of the site file matches the site name in the imported line, which is how the
    // double-click arrives at horizon number 1.
    folder.Put("hor_01.txt", "Dom" + header + "-180 05\r\n+180 05\r\n");
    folder.Put("lista_dat.txt", "");
    controls::SetLines("Memo20", {"Dec 12, 05:10:00\t0.5\t9°\t7° (N)\tSTARLINK-30051\t14 km"});
    window.Button119Click();
    // An assertion, because index 0 is chosen next and must exist.
    ASSERT_EQ(controls::GetLines("ListBox10").size(), 1u);
    window.chosen = 0;
    window.ListBox10DblClick();
    window.Button64Click();
    EXPECT_EQ(LineBuffer, "2026 12 12  05:10:00");
    EXPECT_EQ(IridiumFlare.Show, 1);
    EXPECT_EQ(IridiumFlare.Altitude, 9);
    EXPECT_EQ(IridiumFlare.Azimuth, 7);
    EXPECT_EQ(CurrentHorizonNumber, 1);
    EXPECT_EQ(controls::GetText("Label226"), "Dom");
}

// The links the user saved survive a pass line double-clicked and both panels' insert when
// the pass's site file has no link of its own; a link the site file has takes the edit.
TEST_F(PassImportTest, APassSiteWithoutLinksKeepsTheSavedLinks) {
    const std::string saved = "https://example.org/saved-starlink", savedIss = "https://example.org/saved-iss";
    const struct {
        const char* starlink;  // the site file's lines 8 and 9
        const char* iss;
        std::string linkNet, linkNet2;
    } cases[] = {
        {"", "", saved, savedIss},
        {"https://example.org/site-starlink", "", "https://example.org/site-starlink", savedIss},
        {"", "https://example.org/site-iss", saved, "https://example.org/site-iss"},
    };
    // The list and both link files are written anew in each round, since the imports of the round
    // before have changed them.
    for (const auto& k : cases) {
        SCOPED_TRACE(std::string(k.starlink) + " | " + k.iss);
        folder.Put("hor_01.txt", std::string("Dom\r\nWarszawa\r\n21,0\r\n52,2\r\n1\r\n180\r\nWAW\r\n") + k.starlink +
                                     "\r\n" + k.iss + "\r\n-180 05\r\n+180 05\r\n");
        folder.Put("lista_dat.txt", "");
        folder.Put("link_net.txt", saved + "\r\n");
        folder.Put("link_net2.txt", savedIss + "\r\n");
        // The edits as start-up fills them from the link files.
        vcl::MarkLoaded("./link_net.txt");
        vcl::MarkLoaded("./link_net2.txt");
        controls::SetText("Edit96", saved);
        controls::SetEnabled("Button118", true);
        controls::SetText("Edit114", savedIss);
        controls::SetEnabled("Button143", true);
        controls::SetLines("Memo20", {"Dec 12, 05:10:00\t0.5\t9°\t7° (N)\tSTARLINK-30051\t14 km"});
        window.Button119Click();
        ASSERT_EQ(controls::GetLines("ListBox10").size(), 1u);
        window.chosen = 0;
        window.ListBox10DblClick();
        ASSERT_EQ(IridiumFlare.Show, 1);
        EXPECT_EQ(controls::GetText("Edit96"), k.linkNet);
        EXPECT_EQ(controls::GetText("Edit114"), k.linkNet2);
        EXPECT_TRUE(ControlStore().Enabled["Button118"]);
        EXPECT_TRUE(ControlStore().Enabled["Button143"]);
        // The first import emptied Memo20, and Memo32 was never filled, so these two calls add no
        // rows. What they do is write each edit to its link file, which shows whether the
        // double-click left the right link there.
        window.Button119Click();
        window.Button144Click();
        EXPECT_EQ(folder.Get("link_net.txt"), k.linkNet + "\r\n");
        EXPECT_EQ(folder.Get("link_net2.txt"), k.linkNet2 + "\r\n");
    }
}

}  // namespace satellite_pass_test
