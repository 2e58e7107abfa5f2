// The handlers of the Jupiter's moons, Moon phase and eclipse panels on the plain control
// store, in a temporary program folder: what each list holds after the window's buttons,
// the instant a double click sets in winter and in summer, the GoTo and tracking it ends in,
// and the files that are refused.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

#include <map>

#include "core/calendar.h"
#include "core/celvo_astro.h"
#include "core/galilean.h"
#include "core/galilean_phenomena.h"
#include "core/time_globals.h"
#include "core/window_globals.h"
#include "events/model/event_commands.h"
#include "state/control_bounds.h"
#include "state/control_lines.h"
#include "state/control_store.h"
#include "state/control_text.h"
#include "state/control_visibility.h"
#include "state/main_window_state.h"
#include "state/startup_files.h"
#include "state/tracking.h"
#include "state/text_catalogues.h"
#include "tests/runtime/recorded_commands.h"
#include "tests/runtime/temp_folder.h"
#include "tests/timectl_model/time_globals_reset.h"
#include "vcl/runtime/errors.h"
#include "vcl/runtime/loaded_files.h"

namespace {

class TEventsWindow : public TCelvoAstro, public TCelvoEventCommands {
public:
    int redraws = 0;
    std::vector<std::string> gotos;
    std::map<std::string, int, std::less<>> selected;

    TEventsWindow() { SetAstro(this); }
    ~TEventsWindow() override { SetAstro(nullptr); }
    void Redrawn() { ++redraws; }

protected:
    int SelectedRow(std::string_view listBox) override {
        const auto it = selected.find(listBox);
        return it == selected.end() ? -1 : it->second;
    }

private:
    // The other parts' commands that the panels run by name.
    TRecordedCommands commands_{gotos,
                                {{"Image82Click", "Moon tracked"},
                                 {"Panel63Click", "Sun"},
                                 {"Label223Click", "Moon"},
                                 {"Panel144Click", "now"}}};
    TRedrawCommand redraw_{[this] { Redrawn(); }};  // the map's redraw, by name
};

class EventPanels : public ::testing::Test {
protected:
    void SetUp() override {
        ControlStore().Clear();
        ResetTimeControlGlobals();
        UiLanguage = "polski";
        GrsTransitLines = {""};
        GrsTransitCount = 0;
        SatelliteZoom = 1;
        JupiterUpsideDown = 1;
        JupiterLabelsOn = 1;
        EclipseKind = 1;
        EclipseTenYearMode = 0;
        QuietEclipseList = 0;
        controls::SetBounds("Panel41", {0, 0, 1200, 800});
        controls::SetBounds("Panel238", {0, 0, 24, 24});
        controls::SetBounds("Panel239", {0, 0, 24, 24});
    }
    static std::string Lines(const std::vector<std::string>& lines) {
        std::string s;
        for (const auto& l : lines) s += l + "\r\n";
        return s;
    }
    TempProgramFolder folder;
    TEventsWindow w;
};

TEST_F(EventPanels, JupiterLaysOutTheUtDayOfALocalEvening) {
    // 21:30 local at zone -5 on 10 March 2026 is 02:30 UT on the 11th.
    TimeZoneHours = -5;
    LocalDateTime = TLocalDateTime{2026, 3, 10, 21, 30, 0, 0};
    w.Button11Click();
    GrsTransitLines = {"", "2026 03 10  06:55  16:50", "2026 03 11  02:46  12:42"};
    GrsTransitCount = 2;
    folder.Put("galsat_2026.txt", Lines({"  I  Tra sta     10 Mar 2026 23:10", " II  Sha end     11 Mar 2026  1:05",
                                         "III  Occ sta     12 Mar 2026  4:00"}));
    w.Label115Click();
    EXPECT_TRUE(controls::IsVisible("Panel41"));
    EXPECT_EQ(controls::GetText("Label120"), "2026 03 11    02:30:00 UT");
    EXPECT_EQ(controls::GetText("Label135"), "Tranzyty WCP w czasie UT: 2026 03 11  02:46  12:42");
    const auto memo = controls::GetLines("Memo6");
    ASSERT_EQ(memo.size(), 3u);
    EXPECT_EQ(memo[2], "  2026 03 11  01:05  II  Cień      koniec    ");
    EXPECT_EQ(controls::GetBounds("Memo6").Height, 58);
    EXPECT_EQ(w.JupiterPhenomenonLines.size(), 3u);

    // The steps move the instant and lay the panel out again.
    w.Panel45Click();  // - 1 h
    w.Panel46Click();  // - 10 m
    w.Panel52Click();  // - 1 m
    EXPECT_EQ(controls::GetText("Label120"), "2026 03 11    01:19:00 UT");
    w.Panel49Click();
    w.Panel48Click();
    w.Panel53Click();
    EXPECT_EQ(controls::GetText("Label120"), "2026 03 11    02:30:00 UT");

    // Each of the six steps redraws the map once, so that the map, the clock and the footer
    // behind the panel show the instant of the picture; closing the panel draws once more.
    w.Panel43Click();
    EXPECT_FALSE(controls::IsVisible("Panel41"));
    EXPECT_EQ(w.redraws, 7);
}

TEST_F(EventPanels, JupiterZoomTurnAndLabels) {
    WheelZoomFactor = 1.25;
    w.Label115Click();
    const events::TJupiterPicture start = w.JupiterPictureShown;
    for (auto step : {&TCelvoEventCommands::Panel50Click, &TCelvoEventCommands::Panel50Click,
                      &TCelvoEventCommands::Panel51Click, &TCelvoEventCommands::Panel51Click})
        (w.*step)();
    EXPECT_EQ(SatelliteZoom, 1.0);
    EXPECT_EQ(w.JupiterPictureShown.Disc, start.Disc);

    // The picture shown is the one computed, dots and disc in the controls.
    const auto box = controls::GetBounds("Shape4");
    EXPECT_EQ((events::TPixelBox{box.Left, box.Top, box.Width, box.Height}), start.Dots[0]);
    EXPECT_EQ(controls::GetBounds("Shape3").Width, start.Disc.Width);

    w.Panel42Click();  // turned: every moon on the other side, "S" above
    EXPECT_EQ(JupiterUpsideDown, 0);
    EXPECT_EQ(controls::GetText("Panel42"), "ustaw OBRAZ PROSTY");
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(w.JupiterPictureShown.OffsetX[k], -start.OffsetX[k]);
        EXPECT_EQ(w.JupiterPictureShown.OffsetY[k], -start.OffsetY[k]);
    }
    EXPECT_LT(controls::GetBounds("Panel239").Top, controls::GetBounds("Shape3").Top);
    EXPECT_GT(controls::GetBounds("Panel238").Top, controls::GetBounds("Shape3").Top);

    w.Panel44Click();
    EXPECT_FALSE(controls::IsVisible("Label116"));
    w.Panel44Click();
    EXPECT_TRUE(controls::IsVisible("Label119"));

    w.Panel47Click();  // "Teraz": the now request, then the panel again
    EXPECT_EQ(w.gotos, std::vector<std::string>{"now"});
}

TEST_F(EventPanels, AnOverlongPhenomenaFileIsRefusedAndThePanelStillDrawn) {
    CurrentJD = 2461052.0;  // 2026
    std::vector<std::string> many(4001, " II  Sha sta      1 Jan 2026  2:00");
    folder.Put("galsat_2026.txt", Lines(many));
    try {
        w.Label115Click();
        FAIL() << "accepted";
    } catch (const vcl::EInOutError& e) {
        EXPECT_NE(std::string(e.what()).find("galsat_2026.txt"), std::string::npos);
    }
    EXPECT_TRUE(w.JupiterPhenomenonLines.empty());
    EXPECT_GT(controls::GetBounds("Shape3").Width, 0);
    EXPECT_EQ(controls::GetLines("Memo6").size(), 2u);

    many.pop_back();  // 4000 lines are read
    folder.Put("galsat_2026.txt", Lines(many));
    w.Button28Click();
    EXPECT_EQ(w.JupiterPhenomenonLines.size(), 4000u);
}

// A year that ships no phenomena file: the program's own file of it, in its folder apart from
// the shipped files.
class MadePhenomena : public EventPanels {
protected:
    static std::string Shipped(int year) {
        std::ifstream f(std::string(VELMORA_SOURCE_DIR) + "/data/galsat_" + std::to_string(year) + ".txt",
                        std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(f), {});
    }
    static constexpr double kMarch15of2020 = 2458923.5 + 0.5;  // 12:00 UT
};

// A complete made file is read as it is: an event moved by a minute (the file still in
// order) shows so, and nothing is written.
TEST_F(MadePhenomena, ACompleteMadeFileIsReadAndNotMadeAgain) {
    std::string text = Shipped(2020);
    const size_t at = text.find("  I  Occ sta     15 Mar 2020");
    ASSERT_NE(at, std::string::npos);
    const std::string line = text.substr(at, 34);
    ASSERT_NE(line[33], '0');
    text[at + 33] = static_cast<char>(line[33] - 1);
    folder.Put("GALSAT/galsat_2020.txt", text);
    CurrentJD = kMarch15of2020;
    const long written = vcl::FilesWrittenForTests();
    w.Label115Click();
    EXPECT_EQ(vcl::FilesWrittenForTests(), written);
    EXPECT_EQ(w.MadePhenomenaYear, 2020);
    const std::vector<std::string> memo = controls::GetLines("Memo6");
    std::string moved = "  2020 03 15  " + text.substr(at + 29, 5) + "   I  Zakrycie  początek  ";
    if (moved[14] == ' ') moved[14] = '0';
    EXPECT_NE(std::find(memo.begin(), memo.end(), moved), memo.end()) << moved;
    EXPECT_EQ(folder.Get("GALSAT/galsat_2020.txt"), text);
}

// A made file cut short is made again, the shipped file's bytes; the day's list comes from
// it; a shipped file in the folder (another year) is left as it was.
TEST_F(MadePhenomena, ADamagedMadeFileIsMadeAgainAndTheShippedOnesAreLeftAlone) {
    const std::string shipped = Shipped(2020);
    folder.Put("GALSAT/galsat_2020.txt", shipped.substr(0, shipped.size() / 2));
    folder.Put("galsat_2021.txt", "not a phenomena file\r\n");
    CurrentJD = kMarch15of2020;
    w.Label115Click();
    EXPECT_TRUE(folder.Get("GALSAT/galsat_2020.txt") == shipped);
    EXPECT_EQ(folder.Get("galsat_2021.txt"), "not a phenomena file\r\n");
    size_t day = 0;
    for (size_t at = shipped.find("15 Mar 2020"); at != std::string::npos; at = shipped.find("15 Mar 2020", at + 1))
        ++day;
    ASSERT_GT(day, 0u);
    EXPECT_EQ(controls::GetLines("Memo6").size(), day + 2);
    EXPECT_EQ(w.JupiterPhenomenonLines.size(), static_cast<size_t>(std::count(shipped.begin(), shipped.end(), '\n')));
}

// Where the file cannot be written (the folder held by another copy of the program) it is
// refused with the file's name, and nothing is made in the folder.
TEST_F(MadePhenomena, AReadOnlyFolderGetsNoMadeFile) {
    vcl::SetFolderReadOnly(true);
    try {
        events::WriteMadePhenomena(2020, {"  I  Ecl sta      1 Jan 2020  0:00"});
        ADD_FAILURE() << "written";
    } catch (const vcl::EInOutError& e) {
        EXPECT_NE(std::string(e.what()).find("galsat_2020.txt"), std::string::npos) << e.what();
    }
    vcl::SetFolderReadOnly(false);
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "GALSAT"));
    EXPECT_TRUE(events::ReadMadePhenomena(2020).empty());
}

// The window runs the making off its thread and goes on meanwhile: a step of the instant
// while the year is made (the step's own layout finds the making busy) ends with the panel
// laid out for the new instant and its list.
class TSteppingWindow : public TEventsWindow {
public:
    int searches = 0;

protected:
    bool RunSearch(const std::string& label, const std::atomic<double>& progress,
                   const std::function<void(const std::atomic<bool>& cancel)>& search) override {
        if (++searches > 1 && busy_) return false;
        busy_ = true;
        if (searches == 1) Panel49Click();  // + 1 h
        const bool done = TEventsWindow::RunSearch(label, progress, search);
        busy_ = false;
        return done;
    }

private:
    bool busy_ = false;
};

TEST_F(MadePhenomena, AStepWhileTheYearIsMadeShowsTheNewInstantWithItsList) {
    TSteppingWindow stepping;
    CurrentJD = 2488418.0 + 11.5 / 24;  // 2100-12-15 23:30 UT
    stepping.Label115Click();
    EXPECT_EQ(stepping.searches, 2);  // the step's own one found the first running
    EXPECT_EQ(controls::GetText("Label120"), "2100 12 16    00:30:00 UT");
    EXPECT_EQ(stepping.JupiterPhenomenonYear, 2100);
    const std::vector<std::string> memo = controls::GetLines("Memo6");
    ASSERT_GT(memo.size(), 2u);
    for (size_t k = 2; k < memo.size(); ++k) EXPECT_EQ(memo[k].substr(0, 12), "  2100 12 16") << memo[k];
    EXPECT_TRUE(galilean::IsCompletePhenomenaYear(folder.Get("GALSAT/galsat_2100.txt"), 2100));
}

class PhasePanel : public EventPanels {
protected:
    void SetUp() override {
        EventPanels::SetUp();
        std::vector<std::string> table;
        for (const char* ym : {"2011 10", "2011 11", "2011 12", "2012 01", "2012 02", "2012 03"})
            table.push_back(std::string(ym) + " 09  12:00:00  Pełnia");
        table.push_back("2012 07 03  12:00:00  Pełnia");
        folder.Put("fazy_VM_pol.txt", Lines(table));
        w.SetControlText("Label202", "2012");
        w.SetControlText("Label203", "1");
    }
    std::string Months() {
        std::string s;
        for (const auto& l : controls::GetLines("ListBox19")) s += l.substr(0, 7) + ",";
        return s;
    }
};

TEST_F(PhasePanel, ThreeMonthsMovedByTheArrowsAndClosedByTheMenuEntry) {
    w.Panel284Click();
    EXPECT_TRUE(controls::IsVisible("Panel302"));
    EXPECT_EQ(Months(), "2011 12,2012 01,2012 02,");
    w.Panel306Click();
    EXPECT_EQ(Months(), "2012 01,2012 02,2012 03,");
    w.Panel305Click();
    w.Panel305Click();
    EXPECT_EQ(Months(), "2011 11,2011 12,2012 01,");
    w.Panel284Click();  // the menu entry again closes the panel
    EXPECT_FALSE(controls::IsVisible("Panel302"));
}

TEST_F(PhasePanel, ADoubleClickLandsOnTheUtInstantInWinterAndInSummer) {
    w.Panel284Click();
    const int before = w.redraws;
    w.ListBox19DblClick();  // nothing selected: nothing changes
    EXPECT_EQ(w.redraws, before);
    EXPECT_TRUE(controls::IsVisible("Panel302"));

    struct Case {
        const char* month;
        int row;
        double jd;
        int localHour;
    };
    // Summer time from 25 March to 28 October 2012 (UT).
    SummerTimePeriods[1] = {static_cast<double>(CalendarJulianDay(2012, 3, 25, 1, 0, 0)),
                            static_cast<double>(CalendarJulianDay(2012, 10, 28, 1, 0, 0))};
    SummerTimePeriodCount = 1;
    const Case cases[] = {{"1", 1, 2455936.0, 13}, {"7", 0, 2456112.0, 14}};
    for (const Case& c : cases) {
        w.SetControlText("Label203", c.month);
        controls::SetVisible("Panel302", false);
        w.Panel284Click();
        w.selected["ListBox19"] = c.row;
        AlwaysNow = 1;
        w.gotos.clear();
        w.ListBox19DblClick();
        EXPECT_NEAR(CurrentJD, c.jd, 1e-7) << c.month;
        EXPECT_EQ(LocalDateTime.Hour, c.localHour) << c.month;
        EXPECT_EQ(AlwaysNow, 0);
        EXPECT_FALSE(controls::IsVisible("Panel302"));
        EXPECT_TRUE(controls::IsVisible("Panel273"));
        EXPECT_EQ(w.gotos, std::vector<std::string>{"Moon tracked"});
    }
}

TEST_F(PhasePanel, ALineWithoutNumbersChangesNothing) {
    folder.Put("fazy_VM_pol.txt", Lines({"2012 01 0x  12:00:00  Pełnia"}));
    w.Panel284Click();
    w.selected["ListBox19"] = 0;
    const double jd = CurrentJD;
    EXPECT_THROW(w.ListBox19DblClick(), vcl::EConvertError);
    EXPECT_EQ(CurrentJD, jd);
    EXPECT_TRUE(w.gotos.empty());
}

class EclipsePanel : public EventPanels {
protected:
    void SetUp() override {
        EventPanels::SetUp();
        std::vector<std::string> solar, lunar;
        for (int y = 1990; y <= 2025; ++y) {
            solar.push_back(std::to_string(y) + " 08 12  17:46:02  Total");
            lunar.push_back(std::to_string(y) + " 03 03  11:33 Total");
        }
        folder.Put("solecl_xx_xxi_cent.txt", Lines(solar));
        folder.Put("lunecl_xx_xxi_cent.txt", Lines(lunar));
        WorkDateTime.Year = 2012;
    }
    std::pair<std::string, std::string> Years() {
        const auto l = controls::GetLines("ListBox14");
        return l.empty() ? std::make_pair(std::string(), std::string())
                         : std::make_pair(l.front().substr(0, 4), l.back().substr(0, 4));
    }
    using P = std::pair<std::string, std::string>;
};

// Where the words of a line end, counted in letters (not bytes).
std::set<size_t> WordEnds(const std::string& line) {
    std::set<size_t> ends;
    size_t letter = 0;
    bool inWord = false;
    for (size_t i = 0; i < line.size(); ++i) {
        if ((static_cast<unsigned char>(line[i]) & 0xC0) == 0x80) continue;  // the rest of a letter
        const bool space = line[i] == ' ';
        if (space && inWord) ends.insert(letter);
        inWord = !space;
        ++letter;
    }
    if (inWord) ends.insert(letter);
    return ends;
}

// The list's number columns have headings: each column right of the kinds ends where a
// heading ends, for the solar and the lunar list, in both languages.
TEST_F(EclipsePanel, TheColumnsHaveHeadings) {
    for (const std::string language : {"polski", "english"}) {
        UiLanguage = language;
        for (int kind : {0, 1}) {
            if (kind == 0) w.Image166Click();
            else w.Image167Click();
            const std::vector<std::string> lines = controls::GetLines("ListBox14");
            ASSERT_FALSE(lines.empty());
            const std::string headings = controls::GetText("Label751");
            ASSERT_FALSE(headings.empty()) << language << " " << kind;
            const std::set<size_t> under = WordEnds(headings);
            for (const std::string& line : {lines.front(), lines.back()})
                for (size_t end : WordEnds(line))
                    if (end > 45) {
                        EXPECT_TRUE(under.count(end)) << language << " " << kind << ": no heading ends at " << end
                                                      << "\n" << headings << "\n" << line;
                    }
        }
    }
    UiLanguage = "polski";
}

TEST_F(EclipsePanel, WholeTableAndTheNineYearWindow) {
    w.Image166Click();
    EXPECT_TRUE(controls::IsVisible("Panel240"));
    EXPECT_EQ(EclipseKind, 0);
    EXPECT_EQ(controls::GetText("Label673"), "ZAĆMIENIA SŁOŃCA XX i XXI w");
    EXPECT_EQ(controls::GetText("Panel242"), "XX-XXI");
    EXPECT_EQ(controls::GetLines("ListBox14").size(), 36u);

    w.Panel242Click();  // "10y"
    EXPECT_EQ(controls::GetText("Panel242"), "10y");
    EXPECT_TRUE(controls::IsVisible("Panel243"));
    EXPECT_EQ(Years(), (P{"2008", "2016"}));
    w.Panel243Click();  // seven years on
    EXPECT_EQ(Years(), (P{"2015", "2023"}));
    w.Panel244Click();
    w.Panel244Click();
    w.Panel244Click();
    EXPECT_EQ(Years(), (P{"1994", "2002"}));
    // The window moves on its own: the displayed date stays, and a step after the date has
    // been converted anew goes on from the window shown.
    EXPECT_EQ(WorkDateTime.Year, 2012);
    WorkDateTime.Year = 2020;
    w.Panel243Click();
    EXPECT_EQ(Years(), (P{"2001", "2009"}));
    EXPECT_EQ(WorkDateTime.Year, 2020);
    // Paging on past either end of the table shows its first or last nine years, never an
    // empty page.
    for (int i = 0; i < 5; ++i) w.Panel243Click();
    EXPECT_EQ(Years(), (P{"2017", "2025"}));
    for (int i = 0; i < 12; ++i) w.Panel244Click();
    EXPECT_EQ(Years(), (P{"1990", "1998"}));

    w.Panel242Click();  // back to the whole table, arrows hidden
    EXPECT_EQ(controls::GetLines("ListBox14").size(), 36u);
    EXPECT_FALSE(controls::IsVisible("Panel243"));
    EXPECT_FALSE(controls::IsVisible("Panel244"));
}

// After the start-up (quiet flag set at every activation) each command that asks for a
// list shows it: the FUNKCJE entries, the top bar's Sol/Lun icons and the menu icons.
TEST_F(EclipsePanel, EveryListCommandShowsThePanelAfterStartUp) {
    for (void (TCelvoEventCommands::*open)() : {&TCelvoEventCommands::Image107Click, &TCelvoEventCommands::Image108Click,
                                               &TCelvoEventCommands::Image166Click, &TCelvoEventCommands::Image167Click}) {
        QuietEclipseList = 1;
        controls::SetVisible("Panel240", false);
        (w.*open)();
        EXPECT_TRUE(controls::IsVisible("Panel240"));
        EXPECT_EQ(controls::GetLines("ListBox14").size(), 36u);
        EXPECT_EQ(QuietEclipseList, 0);
    }
}

TEST_F(EclipsePanel, ADoubleClickSetsTheInstantAndTracksTheBody) {
    struct Case {
        void (TCelvoEventCommands::*open)();
        int row;
        long double jd;
        const char* body;
    } const cases[] = {
        // 2026 08 12 17:46:02 UT; lunar lines end at the minute (column 18 blank): seconds 00.
        {&TCelvoEventCommands::Image166Click, 1, CalendarJulianDay(2026, 8, 12, 17, 46, 2), "Sun"},
        {&TCelvoEventCommands::Image167Click, 0, CalendarJulianDay(1990, 3, 3, 11, 33, 0), "Moon"},
    };
    folder.Put("solecl_xx_xxi_cent.txt", Lines({"1990 01 01  00:00:00  x", "2026 08 12  17:46:02  Total"}));
    for (const Case& c : cases) {
        (w.*c.open)();
        w.selected["ListBox14"] = c.row;
        w.gotos.clear();
        TrackTarget = 0;
        w.ListBox14DblClick();
        EXPECT_NEAR(CurrentJD, c.jd, 1e-7) << c.body;
        EXPECT_EQ(w.gotos, std::vector<std::string>{c.body});
        EXPECT_EQ(TrackTarget, 1);
        EXPECT_EQ(controls::GetText("Panel120"), "1");
        EXPECT_FALSE(controls::IsVisible("Panel240"));
    }

    w.Image166Click();  // an empty list: nothing changes
    controls::SetLines("ListBox14", {});
    w.selected["ListBox14"] = 0;
    const double jd = CurrentJD;
    const int redraws = w.redraws;
    w.ListBox14DblClick();
    EXPECT_EQ(CurrentJD, jd);
    EXPECT_EQ(w.redraws, redraws);
    EXPECT_TRUE(controls::IsVisible("Panel240"));
}

}  // namespace
