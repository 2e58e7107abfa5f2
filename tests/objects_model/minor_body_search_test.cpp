// The asteroid search (number field, name search, list, GoTo), the comet search and the comet
// entry panel, on small orbit and comet files in a temporary program folder.
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>

#include "core/clock.h"
#include "core/horizontal.h"
#include "core/minor_body_places.h"
#include "objects/model/minor_body_search.h"
#include "objects_window.h"
#include "shell/model/startup_loader.h"
#include "skymap/model/minor_bodies.h"
#include "state/control_lines.h"
#include "state/control_text.h"
#include "state/control_visibility.h"
#include "state/text_catalogues.h"
#include "vcl/runtime/errors.h"
#include "vcl/runtime/platform.h"
#include "vcl/runtime/textfile.h"
#include "state/display_switches.h"
#include "state/main_window_state.h"
#include "state/minor_bodies.h"
#include "state/tracking.h"
#include "core/orbit_files.h"

namespace {

// Lines of the shipped files, chosen by what they begin or end with.
std::string ShippedLine(const char* file, const std::string& start) {
    std::ifstream in(std::string(VELMORA_DATA_DIR) + "/" + file, std::ios::binary);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.compare(0, start.size(), start) == 0) return line;
    }
    ADD_FAILURE() << start << " not in " << file;
    return {};
}

// An orbit line with another packed number and name (columns 1-7 and 167-193).
std::string Renamed(std::string line, const std::string& packed, const std::string& name) {
    line.replace(0, 7, packed + std::string(7 - packed.size(), ' '));
    line.replace(166, 27, name + std::string(27 - name.size(), ' '));
    return line;
}

class MinorBodySearchTest : public ObjectsTest {
protected:
    void SetUp() override {
        ObjectsTest::SetUp();
        UiLanguage = "polski";
        std::string orbits;
        for (int k = 0; k < 39; ++k) orbits += "header\r\n";
        const std::string vesta = ShippedLine("MPCORBcr.dat", "00004");
        for (const std::string& l : {ShippedLine("MPCORBcr.dat", "00001"), ShippedLine("MPCORBcr.dat", "00002"), vesta,
                                     Renamed(vesta, "12345", "(12345) Xanthe"),
                                     Renamed(vesta, "J27L00A", "1927 LA"),
                                     Renamed(vesta, "00006", "(6) Vesta Vestalis")})
            orbits += l + "\r\n";
        folder.Put("MPCORBcr.dat", orbits);
        shell::LoadAsteroidRecords("./MPCORBcr.dat");
        ASSERT_EQ(AsteroidCount, 6);
        for (int k = 1; k <= AsteroidNameCount; ++k)
            AsteroidNames[k] = k <= AsteroidCount ? MinorBodyElements[static_cast<size_t>(k)].Name : std::string();

        // Six comets of the shipped file, 2P/Encke the seventh.
        std::ifstream in(std::string(VELMORA_DATA_DIR) + "/Soft00Cmt.txt", std::ios::binary);
        std::string comets, line;
        for (int k = 0; k < 6 && std::getline(in, line); ++k) comets += line + "\n";
        comets += ShippedLine("Soft00Cmt.txt", "   2P  ") + "\r\n";
        folder.Put("Soft00Cmt.txt", comets);
        shell::LoadComets();
        ASSERT_EQ(CometCount, 7);
        SelectedComet = 1;
        NowDateKey = "20261214";
        LimitMagnitudes.Asteroids = 10;
        vcl::SetOpener(&opener);
        controls::SetText("Edit53", "1");
    }
    void TearDown() override {
        vcl::SetOpener(nullptr);
        MinorBodyElements.assign(1, TMinorBodyElements{});
        AsteroidCount = 0;
        AsteroidNumberIndex.Build(nullptr, 0);
        for (std::string& n : AsteroidNames) n.clear();
        CometLines.assign(1, std::string());
        CometCount = 0;
    }
    void TypeAsteroid(const std::string& text) {
        controls::SetText("Edit53", text);
        w.Edit53Change();
    }
    std::string FileText() { return folder.Get("Soft00Cmt.txt"); }
    // The entry fields typed as a user would.
    void TypeComet(const char* q, const char* date = "2026 05 04.5") {
        const std::pair<const char*, const char*> fields[] = {
            {"Edit69", "C/2026 X1 (Test)"}, {"Edit70", q},        {"Edit71", "0,9"},    {"Edit72", "12.5"},
            {"Edit75", "8,5"},              {"Edit76", "100,25"}, {"Edit77", "200.75"}, {"Edit78", date}};
        for (const auto& [edit, text] : fields) controls::SetText(edit, text);
    }
    vcl::RecordingOpener opener;
};

TEST_F(MinorBodySearchTest, TheNumberFieldShowsALoadedAsteroidOrAnError) {
    TypeAsteroid("4");
    EXPECT_EQ(controls::GetText("Label387").rfind("(4) Vesta", 0), 0u);
    EXPECT_EQ(controls::GetText("Label394").size(), 9u);
    EXPECT_EQ(controls::GetText("Label394").substr(5), " mag");
    EXPECT_TRUE(controls::IsVisible("Image192"));
    EXPECT_EQ(MinorBodyIndex, 3);  // number 4 is the third record of this file
    const std::string vestaMagnitude = controls::GetText("Label394");

    // 0, "1a" and a number no record holds (the count plus one, or one the file skips): the
    // error, the arrow hidden, the magnitude left as it was, and the field keeps what was typed
    // (the next digit typed goes after it, not after a "1" put in its place).
    for (const char* bad : {"0", "1a", "", " 4", "-4", "7", "5", "99999999999"}) {
        TypeAsteroid("4");
        TypeAsteroid(bad);
        EXPECT_EQ(controls::GetText("Label387"), "Błąd") << bad;
        EXPECT_FALSE(controls::IsVisible("Image192")) << bad;
        EXPECT_EQ(controls::GetText("Label394"), vestaMagnitude) << bad;
        EXPECT_EQ(MinorBodyIndex, 3) << bad;  // nothing computed
        EXPECT_EQ(controls::GetText("Edit53"), bad);
    }
    UiLanguage = "english";
    TypeAsteroid("0");
    EXPECT_EQ(controls::GetText("Label387"), "Error");
}

TEST_F(MinorBodySearchTest, TheNameSearchFoldsLettersAndListsEveryPlace) {
    controls::SetText("Edit56", "vest");
    w.Edit56Change();
    const std::vector<std::string> found = controls::GetLines("ListBox15");
    ASSERT_EQ(found.size(), 3u);  // Vesta, and "Vesta Vestalis" twice
    EXPECT_EQ(found[0].rfind("(4) Vesta", 0), 0u);
    EXPECT_EQ(found[1], found[2]);
    EXPECT_EQ(found[1].rfind("(6) Vesta Vestalis", 0), 0u);
    // Every place counts, overlapping ones too: "e" in Ceres (2), Vesta, Xanthe, Vesta
    // Vestalis (2); "ll" once in Pallas; nothing for a text no name holds.
    EXPECT_EQ(objects::AsteroidNameMatches(AsteroidNames, AsteroidNameCount, "E").size(), 6u);
    EXPECT_EQ(objects::AsteroidNameMatches(AsteroidNames, AsteroidNameCount, "LL").size(), 1u);
    EXPECT_EQ(objects::AsteroidNameMatches(AsteroidNames, AsteroidNameCount, "aa").size(), 0u);
    // An empty text leaves the list as it was.
    controls::SetText("Edit56", "");
    w.Edit56Change();
    EXPECT_EQ(controls::GetLines("ListBox15").size(), 3u);
    w.Edit56Click();
    EXPECT_TRUE(controls::IsVisible("ListBox15"));
}

TEST_F(MinorBodySearchTest, AListedNameGivesItsNumberOrItsRecord) {
    const struct {
        const char* line;
        const char* number;
    } cases[] = {{"(12345) Xanthe", "12345"}, {"(4) Vesta", "4"},     {"(123) Brunhild", "123"},
                 {"(1234) Aa", "1234"},       {"(12) Victoria", "12"}, {"(614688) 2011 KN36", "614688"},
                 {"1927 LA", ""},             {"(12a45) X", ""},       {"", ""}};
    for (const auto& c : cases) EXPECT_EQ(objects::ListedAsteroidNumber(c.line), c.number) << c.line;

    controls::SetLines("ListBox15", {MinorBodyElements[4].Name, MinorBodyElements[3].Name, MinorBodyElements[5].Name});
    w.ListBox15Click();  // nothing chosen
    EXPECT_EQ(controls::GetText("Edit53"), "1");
    w.selected["ListBox15"] = 0;
    w.ListBox15Click();
    EXPECT_EQ(controls::GetText("Edit53"), "12345");
    EXPECT_EQ(controls::GetText("Label387").rfind("(12345) Xanthe", 0), 0u);
    w.selected["ListBox15"] = 1;
    w.ListBox15Click();
    EXPECT_EQ(controls::GetText("Edit53"), "4");
    // A provisional designation: its record, the number field emptied without an error, and
    // the GoTo takes that record.
    w.selected["ListBox15"] = 2;
    w.ListBox15Click();
    EXPECT_EQ(controls::GetText("Edit53"), "");
    EXPECT_EQ(controls::GetText("Label387").rfind("1927 LA", 0), 0u);
    EXPECT_TRUE(controls::IsVisible("Image192"));
    w.Panel249Click();
    EXPECT_EQ(SelectedAsteroid, 5);
    EXPECT_EQ(TrackTargetName, "asteroida");
    EXPECT_EQ(TargetTitle.rfind("asteroida 1927 LA", 0), 0u);
    UiLanguage = "english";
    w.Panel249Click();
    EXPECT_EQ(TargetTitle.rfind("asteroid 1927 LA", 0), 0u);
}

TEST_F(MinorBodySearchTest, TheGoToTracksAValidChoiceOnly) {
    TypeAsteroid("4");
    controls::SetVisible("Panel324", true);
    controls::SetVisible("Panel317", true);
    w.Panel249Click();
    EXPECT_EQ(SelectedAsteroid, 3);
    EXPECT_EQ(TrackTarget, 1);
    EXPECT_EQ(controls::GetText("Panel120"), "1");
    EXPECT_EQ(TrackTargetName, "asteroida");
    EXPECT_EQ(ShowAsteroids, 1);
    EXPECT_NEAR(CentreRA, AsteroidPosition.RA, 1e-9);
    EXPECT_NEAR(CentreDec, AsteroidPosition.Dec, 1e-9);
    EXPECT_FALSE(controls::IsVisible("Panel324"));
    EXPECT_FALSE(controls::IsVisible("Panel317"));
    EXPECT_EQ(w.redraws, 1);
    // The tracking step follows the selected record.
    const skymap::TBodyPlace tracked = w.PlaceSelectedMinorBody(false);
    EXPECT_TRUE(tracked.Known);
    EXPECT_NEAR(tracked.RaHours, CentreRA, 1e-9);

    // A bad text or an unknown number: the field becomes "1", nothing of the tracking or the
    // view changes.
    for (const char* bad : {"4x", "", "7", "0"}) {
        TrackTarget = 0;
        TrackTargetName = "Jowisz";
        controls::SetText("Edit53", bad);
        const TView before = View();
        w.Panel249Click();
        EXPECT_EQ(controls::GetText("Edit53"), "1") << bad;
        EXPECT_EQ(TrackTarget, 0) << bad;
        EXPECT_EQ(TrackTargetName, "Jowisz") << bad;
        EXPECT_EQ(SelectedAsteroid, 3) << bad;
        ExpectView(before);
    }
}

TEST_F(MinorBodySearchTest, AnAsteroidSeenFromBehindRaisesTheLimitTo101) {
    // A circular orbit of 0.5 AU in the ecliptic, standing between the Sun and the Earth.
    const sky::TVec3 earth = sky::OrbitEclipticFromEquatorial(DisplayedEarthState().Position);
    TMinorBodyElements inner = MinorBodyElements[3];
    inner.Number = 99942;
    inner.Name = "(99942) Inner";
    inner.EpochMJD = static_cast<int32_t>(CurrentJD - 2400000.5L);
    inner.MeanAnomaly = std::atan2(earth[1], earth[0]);
    inner.MeanMotion = 0;
    inner.ArgPerihelion = inner.Node = inner.Inclination = inner.Eccentricity = 0;
    inner.SemiMajorAxis = 0.5;
    MinorBodyElements.push_back(inner);
    AsteroidCount = 7;
    AsteroidNumberIndex.Build(MinorBodyElements.data() + 1, 7);
    TypeAsteroid("99942");
    EXPECT_EQ(controls::GetText("Label394"), "99,90 mag");
    w.Panel249Click();
    EXPECT_EQ(LimitMagnitudes.Asteroids, 101);
    EXPECT_EQ(controls::GetText("Label443"), "101");
    // A bright asteroid leaves a higher limit as it is: Vesta's magnitude plus one is below 101.
    TypeAsteroid("4");
    w.Panel249Click();
    EXPECT_EQ(LimitMagnitudes.Asteroids, 101);

    double limit = 10;
    EXPECT_TRUE(objects::RaiseAsteroidLimit("12.34 mag", limit));
    EXPECT_EQ(limit, 13);
    EXPECT_FALSE(objects::RaiseAsteroidLimit(" 5.12 mag", limit));
    EXPECT_FALSE(objects::RaiseAsteroidLimit("", limit));
    EXPECT_THROW(objects::RaiseAsteroidLimit("Błąd", limit), vcl::EConvertError);
}

TEST_F(MinorBodySearchTest, TheNoticeLinkOpensTheOrbitPageAndEndsTheRun) {
    controls::SetVisible("Panel250", true);
    w.Panel250Click();
    EXPECT_FALSE(controls::IsVisible("Panel250"));
    w.Label393Click();
    ASSERT_EQ(opener.calls.size(), 1u);
    EXPECT_EQ(opener.calls[0].target.rfind("https://", 0), 0u);
}

TEST_F(MinorBodySearchTest, TheCometListGivesTheNumberAndTheGoToTracksIt) {
    const std::vector<std::string> lines = skymap::CometListLines(skymap::ComputeCometPlaces());
    ASSERT_FALSE(lines.empty());
    int row = -1;
    for (size_t k = 0; k < lines.size(); ++k)
        if (lines[k].size() == 53 && lines[k].substr(50) == "007") row = static_cast<int>(k);
    ASSERT_GE(row, 0);
    EXPECT_NE(lines[static_cast<size_t>(row)].find("2P/Encke"), std::string::npos);
    controls::SetLines("ListBox18", lines);
    w.ListBox18Click();  // nothing chosen
    EXPECT_EQ(controls::GetText("Edit68"), "");
    w.selected["ListBox18"] = row;
    w.ListBox18Click();
    EXPECT_EQ(controls::GetText("Edit68"), lines[static_cast<size_t>(row)]);
    EXPECT_EQ(controls::GetText("Label422"), "007");

    controls::SetVisible("Panel325", true);
    w.Panel283Click();
    EXPECT_EQ(SelectedComet, 7);
    EXPECT_EQ(TrackTarget, 1);
    EXPECT_EQ(TrackTargetName, "kometa");
    EXPECT_EQ(TargetTitle, "kometa  2P/Encke");
    // The title a chart takes names the kind in the language in force.
    UiLanguage = "english";
    w.Panel283Click();
    EXPECT_EQ(TargetTitle, "comet  2P/Encke");
    EXPECT_EQ(TrackTargetName, "kometa");
    UiLanguage = "polski";
    EXPECT_EQ(controls::GetText("Annular.Edit3"), "007");
    EXPECT_EQ(ShowComets, 1);
    EXPECT_FALSE(controls::IsVisible("Panel325"));
    EXPECT_NEAR(CentreRA, CometPosition.RA, 1e-9);
    EXPECT_NEAR(CentreDec, CometPosition.Dec, 1e-9);
    const skymap::TBodyPlace tracked = w.PlaceSelectedMinorBody(true);
    EXPECT_TRUE(tracked.Known);
    EXPECT_NEAR(tracked.DecDegrees, CentreDec, 1e-9);

    // Numbers outside the file, damaged columns or a text typed over the line select
    // nothing; the number's place says so and the list is offered.
    std::string damaged = lines[static_cast<size_t>(row)];
    const std::vector<std::string> typed = {damaged.substr(0, 50) + "008", damaged.substr(0, 50) + "000",
                                            damaged.substr(0, 50) + "0a7", damaged.substr(0, 50) + "99", "5", "abc"};
    for (const std::string& text : typed) {
        TrackTarget = 0;
        SelectedComet = 1;
        controls::SetVisible("ListBox18", false);
        const TView before = View();
        controls::SetText("Edit68", text);
        w.Panel283Click();
        EXPECT_EQ(SelectedComet, 1) << text;
        EXPECT_EQ(TrackTarget, 0) << text;
        EXPECT_EQ(controls::GetText("Label422"), "Błąd") << text;
        EXPECT_TRUE(controls::IsVisible("ListBox18")) << text;
        ExpectView(before);
    }
    UiLanguage = "english";
    w.Panel283Click();
    EXPECT_EQ(controls::GetText("Label422"), "Error");
    UiLanguage = "polski";
}

TEST_F(MinorBodySearchTest, AnAddedCometIsWrittenInItsColumnsAndReadBack) {
    TypeComet("0,5");
    const objects::TCometLine comma = objects::BuildCometLine(
        {"C/2026 X1 (Test)", "0,5", "0,9", "12.5", "8,5", "100,25", "200.75", "2026 05 04.5"}, NowDateKey);
    const objects::TCometLine point = objects::BuildCometLine(
        {"C/2026 X1 (Test)", "0.5", "0.9", "12,5", "8.5", "100.25", "200,75", "2026 05 04,5"}, NowDateKey);
    ASSERT_TRUE(comma.BadFields.empty());
    EXPECT_EQ(comma.Line, point.Line);
    EXPECT_EQ(comma.Line,
              std::string(14, ' ') + "2026 05 04.5000  0.500000  0.900000  100.2500  200.7500   12.5000  20261214   8.5  4.0  "
                                     "C/2026 X1 (Test)" + std::string(170 - 118, ' '));

    w.Panel309Click();
    EXPECT_EQ(CometCount, 8);
    EXPECT_EQ(SelectedComet, 8);
    EXPECT_EQ(controls::GetText("Label436"), "No. 8");
    EXPECT_EQ(CometLines[8], comma.Line);
    EXPECT_NE(FileText().find(comma.Line + "\r\n"), std::string::npos);
    // The fields show what the file holds.
    EXPECT_EQ(controls::GetText("Edit70"), " 0.500000");
    EXPECT_EQ(controls::GetText("Edit71"), "0.900000");
    EXPECT_EQ(controls::GetText("Edit78"), "2026 05 04.5000");
    EXPECT_EQ(controls::GetText("Edit69").rfind("C/2026 X1 (Test)", 0), 0u);
    EXPECT_EQ(controls::GetText("Edit69").size(), 50u);
    EXPECT_EQ(CometParseErrors, 0);
    EXPECT_TRUE(controls::IsVisible("Memo11"));
    EXPECT_EQ(controls::GetLines("Memo11").size(), 8u);
    // What the fields now hold adds the same line again.
    w.Panel309Click();
    EXPECT_EQ(CometLines[9], comma.Line);
}

TEST_F(MinorBodySearchTest, FieldsThatDoNotFitTheirColumnsAreRefusedBeforeTheFileIsTouched) {
    const std::string before = FileText();
    const struct {
        const char* q;
        const char* date;
        const char* bad;
    } cases[] = {{"1000", "2026 05 04.5", "Edit70"},  {"100", "2026 05 04.5", "Edit70"},
                 {"0,5x", "2026 05 04.5", "Edit70"},  {"0.5", "2026 5 4.5", "Edit78"},
                 {"0.5", "2026 05 04", "Edit78"},     {"0.5", "2026 13 04.5", "Edit78"},
                 {"0.5", "04.5 05 2026", "Edit78"}};
    for (const auto& c : cases) {
        TypeComet(c.q, c.date);
        w.Panel309Click();
        EXPECT_EQ(FileText(), before) << c.q << " " << c.date;
        EXPECT_EQ(CometCount, 7);
        EXPECT_TRUE(controls::IsVisible(std::string("Label_") + c.bad + "Error")) << c.q << " " << c.date;
        EXPECT_EQ(controls::GetText(std::string("Label_") + c.bad + "Error"), "Błąd");
    }
    TypeComet("99.999999");
    controls::SetText("Edit75", "-12.5");  // five characters where the file reads four
    controls::SetText("Edit76", "1000");
    w.Panel311Click();
    EXPECT_EQ(FileText(), before);
    EXPECT_FALSE(controls::IsVisible("Label_Edit70Error"));
    EXPECT_TRUE(controls::IsVisible("Label_Edit75Error"));
    EXPECT_TRUE(controls::IsVisible("Label_Edit76Error"));
}

// The file writes a perihelion day under 10 with a blank for its tens ("2025 08  1.5221"), and
// the panel shows the date as the file holds it: that date is taken back as it stands.
TEST_F(MinorBodySearchTest, APerihelionDayWrittenWithABlankTensIsTaken) {
    const struct {
        const char* date;
        bool taken;
        const char* written;
    } cases[] = {{"2025 08  1.5221", true, "2025 08  1.5221"}, {"2025 08 01.5", true, "2025 08 01.5000"},
                 {"2025 08  0.5", false, ""}, {"2025 08   1.5", false, ""}, {"2025 08 1 .5", false, ""}};
    for (const auto& c : cases) {
        const objects::TCometLine line = objects::BuildCometLine(
            {"C/2022 N2 (Test)", "0.5", "0.9", "12.5", "8.5", "100.25", "200.75", c.date}, NowDateKey);
        EXPECT_EQ(line.BadFields.empty(), c.taken) << c.date;
        if (c.taken) EXPECT_EQ(line.Line.substr(14, 15), c.written) << c.date;
    }
    // Through the panel: adding what the fields hold.
    TypeComet("0.5", "2025 08  1.5221");
    w.Panel309Click();
    EXPECT_FALSE(controls::IsVisible("Label_Edit78Error"));
    EXPECT_EQ(CometCount, 8);
    EXPECT_EQ(CometLines[8].substr(14, 15), "2025 08  1.5221");
}

TEST_F(MinorBodySearchTest, CorrectingReplacesTheSelectedLineOnly) {
    const std::vector<std::string> before = vcl::ReadAllLines("./Soft00Cmt.txt");
    TypeComet("0.5");
    SelectedComet = 3;
    w.Panel311Click();
    const std::vector<std::string> after = vcl::ReadAllLines("./Soft00Cmt.txt");
    ASSERT_EQ(after.size(), before.size());
    for (size_t k = 0; k < after.size(); ++k)
        if (k != 2) { EXPECT_EQ(after[k], before[k]); }
    EXPECT_EQ(CometLines[3].substr(0, 40), std::string(14, ' ') + "2026 05 04.5000  0.500000 ");
    EXPECT_EQ(SelectedComet, 3);
    EXPECT_TRUE(controls::IsVisible("Memo11"));

    // A selection beyond the lines leaves the file as it is, byte for byte.
    const std::string text = FileText();
    SelectedComet = 8;
    w.Panel311Click();
    EXPECT_EQ(FileText(), text);
}

TEST_F(MinorBodySearchTest, SavingTheMemoKeepsShortLinesAndDropsEmptyOnes) {
    w.Panel310Click();
    std::vector<std::string> memo = controls::GetLines("Memo11");
    ASSERT_EQ(memo.size(), 7u);
    memo.insert(memo.begin() + 2, "");
    memo.insert(memo.begin() + 4, "   ");
    memo.push_back("    CK26A010  2026 01");  // a line still being typed
    controls::SetLines("Memo11", memo);
    w.Memo11DblClick();
    const std::vector<std::string> saved = vcl::ReadAllLines("./Soft00Cmt.txt");
    ASSERT_EQ(saved.size(), 8u);
    EXPECT_EQ(saved[7], "    CK26A010  2026 01");
    EXPECT_EQ(CometCount, 8);
    EXPECT_EQ(SelectedComet, 8);
    EXPECT_GT(CometParseErrors, 0);  // the short line is kept but reads as no comet
    EXPECT_FALSE(controls::IsVisible("Memo11"));
    EXPECT_EQ(skymap::CometListLines(skymap::ComputeCometPlaces()).size(), 7u);
}

TEST_F(MinorBodySearchTest, AFullFileOrAFailedWriteLeavesTheFileAsItWas) {
    // 999 comets: adding is refused with the notice.
    std::vector<std::string> many(999, ShippedLine("Soft00Cmt.txt", "   2P  "));
    vcl::WriteAllLines("./Soft00Cmt.txt", many);
    shell::LoadComets();
    const std::string full = FileText();
    TypeComet("0.5");
    w.Panel309Click();
    EXPECT_EQ(FileText(), full);
    EXPECT_EQ(CometCount, 999);
    EXPECT_TRUE(controls::IsVisible("Label_CometNotice"));
    // A memo of 1,000 comets is refused the same way.
    many.push_back(many[0]);
    controls::SetLines("Memo11", many);
    w.Memo11DblClick();
    EXPECT_EQ(FileText(), full);

    // A file that cannot be replaced: the error, the file and the table as they were.
    vcl::WriteAllLines("./Soft00Cmt.txt", {many[0]});
    shell::LoadComets();
    const std::string one = FileText();
    ASSERT_EQ(::chmod((folder.path() / "Soft00Cmt.txt").c_str(), 0444), 0);
    EXPECT_THROW(w.Panel309Click(), vcl::EInOutError);
    EXPECT_EQ(FileText(), one);
    EXPECT_EQ(CometCount, 1);
    ::chmod((folder.path() / "Soft00Cmt.txt").c_str(), 0644);
}

TEST_F(MinorBodySearchTest, TheEntryPanelOpensOnTheSelectedComet) {
    SelectedComet = 7;
    controls::SetVisible("Memo11", true);
    w.Panel299Click();
    EXPECT_TRUE(controls::IsVisible("Panel307"));
    EXPECT_FALSE(controls::IsVisible("Memo11"));
    EXPECT_EQ(controls::GetText("Label436"), "No. 7");
    EXPECT_EQ(controls::GetText("Edit70"), " 0.337456");
    EXPECT_EQ(controls::GetText("Edit78"), "2023 10 21.9963");
    EXPECT_EQ(controls::GetText("Edit69").rfind("2P/Encke", 0), 0u);
    EXPECT_EQ(w.redraws, 1);
    w.Label706Click();
    ASSERT_EQ(opener.calls.size(), 1u);
    EXPECT_EQ(opener.calls[0].target.rfind("https://", 0), 0u);
    w.Label437Click();
    EXPECT_FALSE(controls::IsVisible("Panel307"));
}

}  // namespace
