// The occultation window's list modes, own azimuths and observation form, and the review
// window's picture and "Ustaw ten czas".
#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <memory>
#include <utility>

#include "core/calendar.h"
#include "core/celvo_astro.h"
#include "core/time_globals.h"
#include "core/window_globals.h"
#include "planners/model/occultations.h"
#include "planners/planner_windows.h"
#include "vcl/gui/forms.h"
#include "state/control_checks.h"
#include "state/display_mode.h"
#include "state/control_store.h"
#include "state/sites.h"
#include "tests/gui/events.h"
#include "tests/runtime/temp_folder.h"
#include "tests/timectl_model/time_globals_reset.h"
#include "vcl/gui/forms.h"
#include "vcl/gui/testing.h"
#include "vcl/runtime/errors.h"
#include "vcl/runtime/numtext.h"
#include "vcl/runtime/textfile.h"

namespace {

std::string SampleFile() {
    std::ifstream in(std::string(VELMORA_SOURCE_DIR) + "/tests/planners_model/fixtures/occult_sample.txt",
                     std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class OccultationWindow : public ::testing::Test {
protected:
    void SetUp() override {
        SetAstro(nullptr);
        ControlStore().Clear();
        ResetTimeControlGlobals();
        UiLanguage = "polski";
        DisplayMode = 1;
        SiteFileKey = "WARSZAWA";
        SiteTitle = "Warszawa";
        TimeZoneHours = 1;
        SummerTime = 0;
        WorkDateTime = TWorkDateTime{2025, 3, 10, 18, 0, 0};
        folder.Put("OCCULT/WARSZAWA.txt", SampleFile());
        folder.Put("azymuty_occ.txt", "20\r\n350\r\n0\r\n");
        folder.Put("occ_opis.txt", "opis kolumn\r\n");
        folder.Put("occ_opis_eng.txt", "columns\r\n");
        clock.time = {2025, 5, 7, 0, 30, 0, 0};
        vcl::SetClock(&clock);
        window = std::make_unique<TEfemerydy>();
        review = std::make_unique<TPrzegZak>();
        Efemerydy = window.get();
        PrzegZak = review.get();
    }
    void TearDown() override {
        SummerTimePeriodCount = 0;
        Efemerydy = nullptr;
        PrzegZak = nullptr;
        review.reset();
        window.reset();
        vcl::SetClock(nullptr);
    }
    std::vector<std::string> Listed() const { return window->ListBox1->Items.Lines(); }
    void Click(int row) {
        window->ListBox1->SetItemIndex(row);
        window->ListBox1Click();
    }
    // A double click on a row; true when the review window was shown (it is closed at once).
    bool ReviewOpensOn(int row) {
        Click(row);
        return ReviewOpens();
    }
    // A double click on the line clicked last.
    bool ReviewOpens() {
        bool opened = false;
        vcl::TTimer close(PrzegZak);
        close.SetInterval(10);
        close.OnTimer = [&] {
            close.SetEnabled(false);
            opened = PrzegZak->Visible();
            PrzegZak->Close();
        };
        close.SetEnabled(true);
        window->ListBox1DblClick();
        close.SetEnabled(false);
        return opened;
    }

    TempProgramFolder folder;
    vcl::FakeClock clock;
    std::unique_ptr<TEfemerydy> window;
    std::unique_ptr<TPrzegZak> review;
};

TEST_F(OccultationWindow, ActivationShowsThePredictionFileAsItStands) {
    window->FormActivate();
    EXPECT_EQ(Listed().size(), 24u);  // header lines included
    EXPECT_EQ(Listed()[4].substr(0, 9), "25 Jan  5");
    EXPECT_FALSE(window->Panel54->Visible());
    EXPECT_FALSE(window->Panel13->Visible());
    EXPECT_TRUE(window->CheckBox2->Checked());
    EXPECT_FALSE(window->Label1->Visible());
    EXPECT_EQ(window->Label8->Caption(), "Warszawa   10 marca 2025");
    EXPECT_EQ(window->Label12->Caption(), "(WARSZAWA)");
    EXPECT_EQ(window->Edit3->Text(), "3");
    EXPECT_EQ(window->Edit4->Text(), "10");
    EXPECT_EQ(window->Memo2->Lines.Lines(), (std::vector<std::string>{"opis kolumn"}));
    EXPECT_EQ(window->Panel12->Caption(), "Wszystkie azymuty");
    // The black cover of the list's right end by night only.
    EXPECT_TRUE(window->Panel3->Visible());
    DisplayMode = 2;
    UiLanguage = "english";
    window->FormActivate();
    EXPECT_FALSE(window->Panel3->Visible());
    EXPECT_EQ(window->Label8->Caption(), "Warszawa   10 March 2025");
    EXPECT_EQ(window->Panel6->Caption(), "From today");
    EXPECT_EQ(window->Memo2->Lines.Lines(), (std::vector<std::string>{"columns"}));
    window->Button9Click();
    EXPECT_TRUE(window->Memo2->Visible());
    window->Memo2Click();
    EXPECT_FALSE(window->Memo2->Visible());
}

// The whole-year filtered list and the column description answer on the command panel,
// where the mouse reaches them (their push buttons lie under it).
TEST_F(OccultationWindow, WholeYearListAndColumnDescriptionAreReachable) {
    window->Show();
    window->FormActivate();
    for (vcl::TPanel* command : {window->WholeYearPanel, window->DescriptionPanel}) {
        ASSERT_TRUE(command->Visible());
        QWidget* panel2 = window->Panel2->Widget();
        const QPoint middle = command->Widget()->mapTo(panel2, QPoint(command->Width() / 2, command->Height() / 2));
        EXPECT_EQ(panel2->childAt(middle), command->Widget()) << command->Name << " is covered";
    }
    guitest::Click(window->WholeYearPanel->Widget(), QPoint(5, 5));
    EXPECT_EQ(Listed().size(), 10u);  // the whole year, filtered
    guitest::Click(window->DescriptionPanel->Widget(), QPoint(5, 5));
    EXPECT_TRUE(window->Memo2->Visible());
    {
        // By night the black strip over the list's right end stays behind the open
        // description, whose scroll bar lies there.
        ASSERT_TRUE(window->Panel3->Visible());
        QWidget* panel2 = window->Panel2->Widget();
        QWidget* memo = window->Memo2->Widget();
        const QPoint rightEnd = memo->mapTo(panel2, QPoint(memo->width() - 4, memo->height() / 2));
        QWidget* at = panel2->childAt(rightEnd);
        EXPECT_TRUE(at == memo || memo->isAncestorOf(at)) << "the description's right end is covered";
    }
    guitest::Click(window->DescriptionPanel->Widget(), QPoint(5, 5));
    EXPECT_FALSE(window->Memo2->Visible());
    window->Hide();
}

TEST_F(OccultationWindow, ReadsThePredictionFileTheOpenerAdmitted) {
    folder.Put("OCCULT/WARSZAWA_45.txt", "h1\r\nh2\r\nh3\r\nh4\r\n27 Jan  5  3  4  9   D\r\n");
    controls::SetChecked("CheckBox84", true);
    window->FormActivate();
    EXPECT_EQ(window->SourcePath, "./OCCULT/WARSZAWA_45.txt");
    ASSERT_EQ(Listed().size(), 5u);
    EXPECT_EQ(Listed()[4], "27 Jan  5  3  4  9   D");

    // Without its file the activation fails, but the curtain never stays over the window.
    SiteFileKey = "KRAKOW";
    auto fresh = std::make_unique<TEfemerydy>();
    EXPECT_TRUE(fresh->Panel54->Visible());
    EXPECT_THROW(fresh->FormActivate(), vcl::EInOutError);
    EXPECT_FALSE(fresh->Panel54->Visible());
    std::filesystem::remove(folder.path() / "azymuty_occ.txt");
    auto noAzimuths = std::make_unique<TEfemerydy>();
    EXPECT_THROW(noAzimuths->FormActivate(), vcl::EInOutError);
    EXPECT_FALSE(noAzimuths->Panel54->Visible());
}

// Without the user's own azimuth file the activation names it, but the window is laid out
// whole in the language in force (no caption of its design left standing, the list there),
// with the azimuth window it starts with; the file is not made behind the user's back.
TEST_F(OccultationWindow, AMissingAzimuthFileLeavesTheWindowWhole) {
    std::filesystem::remove(folder.path() / "azymuty_occ.txt");
    const struct {
        const char* Language;
        const char* AllAzimuths;
        const char* Return;
    } cases[] = {{"polski", "Wszystkie azymuty", "Powrót"}, {"english", "All azimuths", "Return"}};
    for (const auto& c : cases) {
        UiLanguage = c.Language;
        auto fresh = std::make_unique<TEfemerydy>();
        try {
            fresh->FormActivate();
            ADD_FAILURE() << c.Language << ": no error for the missing file";
        } catch (const vcl::EInOutError& e) {
            EXPECT_NE(std::string(e.what()).find("azymuty_occ.txt"), std::string::npos) << e.what();
        }
        EXPECT_FALSE(fresh->Panel54->Visible()) << c.Language;
        EXPECT_EQ(fresh->Panel12->Caption(), c.AllAzimuths) << c.Language;
        EXPECT_EQ(fresh->Panel10->Caption(), c.Return) << c.Language;
        for (const vcl::TPanel* p : {fresh->Panel12, fresh->Panel13, fresh->Panel14})
            EXPECT_NE(p->Caption(), "RESET") << c.Language;
        EXPECT_NE(fresh->Label14->Caption(), "OWys Słonca") << c.Language;
        EXPECT_EQ(fresh->Edit5->Text(), "20") << c.Language;
        EXPECT_EQ(fresh->Edit6->Text(), "350") << c.Language;
        EXPECT_EQ(fresh->SourcePath, "./OCCULT/WARSZAWA.txt") << c.Language;
        EXPECT_FALSE(fresh->ListBox1->Items.Lines().empty()) << c.Language;
        EXPECT_FALSE(std::filesystem::exists(folder.path() / "azymuty_occ.txt")) << c.Language;
    }
}

TEST_F(OccultationWindow, EventsFromTodayAndTheDoubleClick) {
    window->MarkShowing();
    window->Show();  // opened: the review's return activates it again, opening nothing
    ASSERT_EQ(Listed().size(), 24u);
    window->Edit2->SetText(" 6.5 ");
    window->RadioButton3Click();
    EXPECT_EQ(window->Edit2->Text(), "6,5");
    EXPECT_TRUE(window->Label1->Visible());
    EXPECT_TRUE(window->Label15->Visible());
    // Today is 7 May at the site: its event at 23:30 UT is listed, April's are not.
    const std::vector<std::string> listed = Listed();
    ASSERT_EQ(listed.size(), 7u);
    EXPECT_EQ(listed[0].substr(0, 20), "2025 05 07  23 30 00");
    EXPECT_EQ(listed[6].substr(0, 10), "2025 12 31");
    EXPECT_EQ(vcl::ReadAllLines("./test.txt"), listed);
    EXPECT_EQ(window->Teraz(), "2025 05 07 ");
    clock.time = {2025, 5, 7, 23, 30, 0, 0};  // already 8 May in zone +1
    EXPECT_EQ(window->Teraz(), "2025 05 08 ");

    // Only an event line of this mode opens the review.
    EXPECT_TRUE(ReviewOpensOn(0));
    // The review's return gives the window back as it was: the list chosen stays.
    EXPECT_EQ(Listed(), listed);
    EXPECT_TRUE(window->FromGivenDay);
    EXPECT_TRUE(window->Label1->Visible());
    // A line that does not read as an event (here its illuminated fraction blanked) is
    // answered with the error, and no review opens on it.
    std::string damaged = listed[0];
    damaged.replace(46, 3, "   ");
    window->Label11->SetCaption(damaged);
    EXPECT_THROW(ReviewOpens(), vcl::EConvertError);
    EXPECT_TRUE(window->Panel2->Visible());
    EXPECT_FALSE(PrzegZak->Visible());

    // A magnitude limit that is not a number ends the list from the given day with its
    // error: the window stays in the mode and with the list it had.
    const auto failedFilterKeeps = [&](bool fromGivenDay, const std::vector<std::string>& shown) {
        for (const char* typed : {"x", "abc"}) {
            SCOPED_TRACE(typed);
            window->Edit2->SetText(typed);
            EXPECT_THROW(window->RadioButton3Click(), vcl::EConvertError);
            EXPECT_EQ(Listed(), shown);
            EXPECT_EQ(window->FromGivenDay, fromGivenDay);
            EXPECT_EQ(window->Label1->Visible(), fromGivenDay);
            EXPECT_EQ(window->Label15->Visible(), fromGivenDay);
        }
        window->Edit2->SetText("6,5");
    };
    failedFilterKeeps(true, listed);
    window->RadioButton1Click();  // the prediction file, unfiltered
    EXPECT_EQ(Listed().size(), 24u);
    EXPECT_FALSE(window->FromGivenDay);
    EXPECT_FALSE(ReviewOpensOn(4));  // an event line of the unfiltered file
    failedFilterKeeps(false, Listed());
    EXPECT_FALSE(ReviewOpensOn(4));
    window->RadioButton2Click();     // the whole year, filtered
    EXPECT_EQ(Listed().size(), 10u);
    EXPECT_FALSE(ReviewOpensOn(0));
    window->RadioButton3Click();
    window->Edit3->SetText("5");
    window->Edit4->SetText("7");
    window->Button2Click();  // the form in the list: no line of it opens the review
    ASSERT_GT(Listed().size(), 23u);
    for (int row = 0; row < static_cast<int>(Listed().size()); ++row) EXPECT_FALSE(ReviewOpensOn(row)) << row;
}

TEST_F(OccultationWindow, OwnAzimuthsAndTheSunTest) {
    window->FormActivate();
    window->Panel12Click();  // all azimuths: nothing saved
    EXPECT_EQ(window->Edit5->Text(), "0");
    EXPECT_EQ(window->Edit6->Text(), "359");
    EXPECT_FALSE(window->CheckBox1->Checked());
    EXPECT_EQ(folder.Get("azymuty_occ.txt"), "20\r\n350\r\n0\r\n");
    window->RadioButton2Click();
    EXPECT_EQ(Listed().size(), 10u);  // azimuth 20 was in already; none of the sample lies outside 0..359

    window->Label13Click();  // the Sun test on drops the event with a Sun altitude
    EXPECT_TRUE(window->CheckBox1->Checked());
    window->RadioButton2Click();
    EXPECT_EQ(Listed().size(), 9u);

    // The save panel only while saving is not locked; saving locks it again.
    EXPECT_FALSE(window->Panel13->Visible());
    window->Label14Click();
    EXPECT_FALSE(window->CheckBox2->Checked());
    EXPECT_TRUE(window->Panel13->Visible());
    window->Edit5->SetText("30");
    window->Panel13Click();
    EXPECT_EQ(folder.Get("azymuty_occ.txt"), "30\r\n359\r\n1\r\n");
    EXPECT_TRUE(window->CheckBox2->Checked());
    EXPECT_FALSE(window->Panel13->Visible());
    window->Edit5->SetText("100");
    window->Panel14Click();
    EXPECT_EQ(window->Edit5->Text(), "30");

    // A bad azimuth stops the filter before the list is touched.
    window->Edit6->SetText("abc");
    const std::string before = folder.Get("occmodyf.txt");
    EXPECT_THROW(window->RadioButton2Click(), vcl::EConvertError);
    EXPECT_EQ(folder.Get("occmodyf.txt"), before);

    // Unsaved changes go when the window is activated again.
    window->Edit5->SetText("1");
    window->FormActivate();
    EXPECT_EQ(window->Edit5->Text(), "30");
    EXPECT_EQ(window->Edit6->Text(), "359");
    EXPECT_TRUE(window->CheckBox1->Checked());
}

TEST_F(OccultationWindow, TheFormKeepsTheDisplayedInstant) {
    LocalDateTime = TLocalDateTime{2025, 3, 10, 19, 0, 0, 0};
    WorkDate = TWorkDate{10, 3, 2025};
    CurrentJD = 2460745.25;
    window->FormActivate();
    const TWorkDateTime work = WorkDateTime;
    for (int pass = 0; pass < 2; ++pass) {
        window->Edit3->SetText("5");
        window->Edit4->SetText("7");
        window->Button2Click();
        const std::vector<std::string> form = vcl::ReadAllLines("./formularz.txt");
        ASSERT_EQ(form.size(), 25u) << pass;
        EXPECT_EQ(form[23].substr(0, 21), " 2025 05 07  23 30 00") << pass;
        EXPECT_EQ(Listed(), form);
        EXPECT_EQ(CurrentJD, 2460745.25);
        EXPECT_EQ(WorkDateTime.Year, work.Year);
        EXPECT_EQ(WorkDateTime.Hour, work.Hour);
        EXPECT_EQ(LocalDateTime.Hour, 19);
        EXPECT_EQ(WorkDate.Day, 10);
    }
    EXPECT_EQ(static_cast<double>(window->DayJD), static_cast<double>(occult::FormJulianDay(2025, 5, 7, 12, 0, 0)));

    // Month 13 is answered beside the fields and writes no form.
    const std::string form = folder.Get("formularz.txt");
    window->Edit3->SetText("13");
    window->Button2Click();
    EXPECT_TRUE(window->Label17->Visible());
    EXPECT_EQ(folder.Get("formularz.txt"), form);
    EXPECT_EQ(CurrentJD, 2460745.25);
    window->Edit3->SetText("5");
    window->Button2Click();
    EXPECT_FALSE(window->Label17->Visible());
}

class OccultationReview : public OccultationWindow {
protected:
    void Review(const std::string& line) {
        window->Label11->SetCaption(line);
        review->FormActivate();
    }
    QRgb Pixel(int x, int y) const { return review->Image1->Picture.Bitmap().Image().pixel(x, y) & 0xFFFFFF; }
    // The centre of the occultation window as far as the screen holds it.
    int cx() const { return static_cast<int>(vcl::Round(std::min(window->Width(), Screen().first) / 2.0L)); }
    int cy() const { return static_cast<int>(vcl::Round(std::min(window->Height(), Screen().second) / 2.0L)); }
    static std::pair<int, int> Screen() {
        std::pair<int, int> area;
        vcl::ScreenWorkArea(area.first, area.second);
        return area;
    }
};

TEST_F(OccultationReview, TheDiscWithItsPhaseAndTheStar) {
    window->FormActivate();
    window->RadioButton2Click();
    Review(Listed()[0]);  // Jan 5, 45 % waxing, cusp angle 05 N
    EXPECT_EQ(review->Label4->Caption(), "2025 01 05");
    EXPECT_EQ(review->Label5->Caption(), "03 04 09 UT");
    EXPECT_EQ(review->Label6->Caption(), " 0,9 mag");
    EXPECT_EQ(review->Label8->Caption(), " 05N");
    EXPECT_EQ(review->Label7->Caption(), "WARSZAWA");
    EXPECT_EQ(review->Panel3->Caption(), "Ustaw ten czas");
    EXPECT_FALSE(review->Shape1->Visible());
    const QRgb white = 0xFFFFFF, grey = 0x808080, yellow = 0xFFFF00;
    EXPECT_EQ(Pixel(cx() + 100, cy()), white);
    EXPECT_EQ(Pixel(cx() - 100, cy()), grey);  // waxing: the unlit half on the left
    EXPECT_EQ(Pixel(cx() - 15, cy() - 177), yellow);  // the star beyond the limb near the top
    EXPECT_EQ(Pixel(cx(), cy() - 230), white);        // the cusp axis

    Review(Listed()[1]);  // waning: unlit half on the right
    EXPECT_EQ(Pixel(cx() + 100, cy()), grey);
    EXPECT_EQ(Pixel(cx() - 100, cy()), white);

    Review(Listed()[8]);  // "E" as the phase sign, no eclipse: a white disc and no star
    EXPECT_EQ(Pixel(cx() + 100, cy()), white);
    EXPECT_EQ(Pixel(cx() - 100, cy()), white);
    EXPECT_NE(Pixel(cx(), cy() - 181), yellow);
}

TEST_F(OccultationReview, AnEventDuringALunarEclipse) {
    window->FormActivate();
    window->RadioButton2Click();
    Review(Listed()[7]);
    EXPECT_TRUE(review->Shape1->Visible());
    EXPECT_TRUE(review->Shape2->Visible());
    EXPECT_TRUE(review->Label2->Visible());
    EXPECT_EQ(review->Label2->Caption(), "Zaćmienie Księżyca");
    EXPECT_EQ(review->Label8->Caption(), "Kąt od zenitu =  40       Zjawisko = odkrycie");
    EXPECT_EQ(review->Shape2->Left(), cx() - 112 - 7);
    EXPECT_EQ(review->Shape2->Top(), cy() - 134 - 7);
    // An ordinary event afterwards shows nothing of the eclipse.
    Review(Listed()[0]);
    EXPECT_FALSE(review->Shape1->Visible());
    EXPECT_FALSE(review->Label2->Visible());
}

// The drawing takes its centre where the eclipse ring and the labels stand, also when the
// occultation window is taller than the screen; by night the eclipsed disc is a dark ground
// that the night's red texts and the star's mark read on.
TEST_F(OccultationReview, TheEclipsedDiscFillsItsRingByDayAndByNight) {
    window->FormActivate();
    window->RadioButton2Click();
    window->SetBounds(0, 0, Screen().first, Screen().second + 120);
    const struct {
        int32_t mode;
        QRgb disc;
    } rows[] = {{2, 0xFF0000}, {1, 0x280000}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.mode);
        DisplayMode = row.mode;
        Review(Listed()[7]);
        // The disc shape over the drawing takes the same colour.
        EXPECT_EQ(review->Shape1->Brush.Color(), row.mode == 2 ? vcl::clRed : static_cast<vcl::TColor>(0x000028));
        const int left = review->Shape1->Left(), top = review->Shape1->Top();
        EXPECT_EQ(Pixel(left + 175, top + 10), row.disc);
        EXPECT_EQ(Pixel(left + 175, top + 340), row.disc);
        EXPECT_EQ(Pixel(left + 10, top + 175), row.disc);
        EXPECT_EQ(Pixel(left + 340, top + 175), row.disc);
    }
}

// By night white and yellow both turn the night's bright red: the star's mark must still
// stand apart from the lit disc and from the unlit part.
TEST_F(OccultationReview, TheStarsMarkStandsApartFromTheDiscByNight) {
    window->FormActivate();
    window->RadioButton2Click();
    DisplayMode = 1;
    vcl::SetDisplayPalette({true, static_cast<vcl::TColor>(0x0000CC), vcl::clBlack});
    Review(Listed()[0]);  // waxing, the star beyond the limb near the top
    const QRgb mark = Pixel(cx() - 15, cy() - 177), lit = Pixel(cx() + 100, cy()), unlit = Pixel(cx() - 100, cy());
    vcl::SetDisplayPalette({});
    DisplayMode = 2;
    EXPECT_NE(mark, lit);
    EXPECT_NE(mark, unlit);
    EXPECT_NE(lit, unlit);
    EXPECT_EQ(mark & 0x00FFFF, 0u) << std::hex << mark;  // a red of the night palette
}

TEST_F(OccultationReview, SetThisTimeGivesTheLocalInstant) {
    // The summer time of 2025 (in force for the zones 0 to 2); Summer is the flag the
    // instant shown before left, which only counts where the table does not apply.
    SummerTimePeriods[1] = {static_cast<double>(CalendarJulianDay(2025, 3, 30, 1, 0, 0)),
                            static_cast<double>(CalendarJulianDay(2025, 10, 26, 1, 0, 0))};
    SummerTimePeriodCount = 1;
    const struct {
        const char* Line;
        int Zone, Summer;
        TLocalDateTime Local;
    } cases[] = {{"2025 05 07  23 30 00  D", 1, 1, {2025, 5, 8, 1, 30, 0, 0}},
                 {"2025 05 07  23 30 00  D", 1, 0, {2025, 5, 8, 1, 30, 0, 0}},  // a winter instant shown before
                 {"2025 01 05  03 04 09  D", 1, 1, {2025, 1, 5, 4, 4, 9, 0}},   // a summer instant shown before
                 {"2025 05 07  02 00 00  D", -5, 0, {2025, 5, 6, 21, 0, 0, 0}},
                 {"2025 03 01  02 00 00  D", -5, 0, {2025, 2, 28, 21, 0, 0, 0}},
                 {"2024 03 01  00 10 20  D", -1, 0, {2024, 2, 29, 23, 10, 20, 0}}};
    for (const auto& c : cases) {
        const std::string line = std::string(c.Line) + "  Aldebaran  0.9        45+   88       120  05N 123  45";
        TimeZoneHours = c.Zone;
        SummerTime = c.Summer;
        AlwaysNow = 1;
        Astro()->SetControlText("Panel78", "TAK");
        Astro()->SetControlVisible("Panel85", true);
        review->EventLine = line;
        review->Button2Click();
        review->Panel3Click();
        const TLocalDateTime& l = LocalDateTime;
        EXPECT_EQ((std::array<int, 5>{l.Year, l.Month, l.Day, l.Hour, l.Minute}),
                  (std::array<int, 5>{c.Local.Year, c.Local.Month, c.Local.Day, c.Local.Hour, c.Local.Minute}))
            << c.Line;
        EXPECT_EQ(l.Second, c.Local.Second);
        EXPECT_NEAR(CurrentJD, occult::LineJulianDay(line), 1e-8) << c.Line;
        EXPECT_EQ(AlwaysNow, 0);
        EXPECT_EQ(Astro()->ControlText("Panel78"), "NIE");
        EXPECT_FALSE(Astro()->ControlVisible("Panel85"));
        EXPECT_EQ(Astro()->ControlText("Edit29"), std::to_string(l.Day));
    }
    // Date text that is not a number changes nothing.
    const double jd = CurrentJD;
    review->Label4->SetCaption("2025 xx 07");
    EXPECT_THROW(review->Panel3Click(), vcl::EConvertError);
    EXPECT_EQ(CurrentJD, jd);
}

}  // namespace
