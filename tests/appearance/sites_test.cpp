#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "state/colour_files.h"
#include "state/colours.h"
#include "state/site_files.h"
#include "core/time_globals.h"
#include "core/transforms.h"
#include "core/window_globals.h"
#include "tests/runtime/temp_folder.h"
#include "vcl/runtime/errors.h"
#include "vcl/runtime/loaded_files.h"
#include "vcl/runtime/numtext.h"
#include "vcl/runtime/textfile.h"

namespace {

std::string Lines(const std::vector<std::string>& lines) {
    std::string s;
    for (const auto& l : lines) s += l + "\r\n";
    return s;
}

// A site file: the nine header lines, then `profile` as it stands.
std::string SiteText(const std::string& description, const std::vector<std::string>& profile,
                     const std::string& longitude = "21.01", const std::string& latitude = "52.23",
                     const std::string& passLink = "", const std::string& issLink = "") {
    std::vector<std::string> lines = {description, "Miasto " + description, longitude, latitude,
                                      "1", "180", "KEY" + description, passLink, issLink};
    lines.insert(lines.end(), profile.begin(), profile.end());
    return Lines(lines);
}


// A program folder with all 99 site files; file NN's description is "Site NN" and its
// profile the single point "+0NN 05".
class SiteFiles : public ::testing::Test {
protected:
    void SetUp() override {
        vcl::ForgetLoaded();  // no file read yet in this run, whatever an earlier test read
        for (int n = 1; n <= SiteFileCount; ++n) PutSite(n);
        folder.Put("horizon.txt", "old\r\n");
        CurrentHorizonNumber = 1;
        HorizonFileName.clear();
        SiteChoiceItems.clear();
        SiteChoiceShowsRecords = false;
        SiteRecordCount = 0;
    }
    void PutSite(int n) {
        folder.Put(Name(n), SiteText(Description(n), {Point(n)}));
    }
    static std::string Name(int n) { return SiteFileName(n).substr(2); }
    static std::string Description(int n) { return "Site " + std::to_string(n); }
    static std::string Point(int n) {
        return "+" + std::string(n < 10 ? "00" : "0") + std::to_string(n) + " 05";
    }
    std::string Horizon() const { return folder.Get("horizon.txt"); }
    TempProgramFolder folder;
};

TEST_F(SiteFiles, SteppingKeepsTheNumberWithinTheFiles) {
    struct Case { int from, step, to; };
    const Case cases[] = {
        {1, +1, 2},  {99, +1, 99}, {2, -1, 1},   {1, -1, 1},  {50, +5, 55},
        {97, +5, 99}, {95, +5, 99}, {3, -5, 1},  {6, -5, 1},  {40, -5, 35},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + " step " + std::to_string(c.step));
        CurrentHorizonNumber = c.from;
        const TSitePanelTexts t = StepSite(c.step);
        EXPECT_EQ(CurrentHorizonNumber, c.to);
        EXPECT_EQ(t.HorizonNumber, std::to_string(c.to));
        EXPECT_EQ(t.Description, Description(c.to));
        EXPECT_EQ(t.Horizon, std::vector<std::string>{Point(c.to)});
        EXPECT_EQ(t.ShortName, "KEY" + Description(c.to));
        EXPECT_EQ(t.SiteName, "Miasto " + Description(c.to));
        // Stepping only reads: the profile in force stays until a site is applied.
        EXPECT_EQ(Horizon(), "old\r\n");
    }
}

TEST_F(SiteFiles, ProfileCopiedIntoHorizonFile) {
    const std::string flat = Lines(DefaultHorizonProfile());
    struct Case { const char* what; std::string site; std::string horizon; };
    const Case cases[] = {
        {"points to the end of the file", SiteText("a", {"-180 10", "+000 20", "+180 10"}),
         Lines({"-180 10", "+000 20", "+180 10"})},
        {"line 10 empty", SiteText("b", {"", "+000 20"}), flat},
        {"exactly nine lines", SiteText("c", {}), ""},
        {"points, then an empty line", SiteText("d", {"-090 03", "+090 04", "", "+100 50"}),
         Lines({"-090 03", "+090 04"}) + flat},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        folder.Put("hor_12.txt", c.site);
        ApplySite(SiteOfFile(ReadSiteFile(12), 0));
        EXPECT_EQ(Horizon(), c.horizon);
    }
}

TEST_F(SiteFiles, FailedLoadLeavesHorizonAndSiteAsTheyWere) {
    ApplySite(SiteOfFile(ReadSiteFile(3), 0));
    std::filesystem::remove(folder.path() / "hor_07.txt");
    folder.Put("hor_08.txt", Lines({"d", "n", "1", "2", "1", "12.5x", "K", "", "", "+000 30"}));
    folder.Put("hor_09.txt", Lines({"d", "n", "1", "2", "1"}));  // line 6 missing
    EXPECT_THROW(ReadSiteFile(7), vcl::EInOutError);
    for (int number : {8, 9}) {
        try {
            (void)ReadSiteFile(number);
            ADD_FAILURE() << "site file " << number << " was read";
        } catch (const vcl::EConvertError& e) {
            // The message names the file and the azimuth's line.
            EXPECT_NE(std::string(e.what()).find("hor_0" + std::to_string(number) + ".txt, line 6"), std::string::npos)
                << e.what();
        }
    }
    EXPECT_EQ(Horizon(), Lines({Point(3)}));
    EXPECT_EQ(SiteFileKey, "KEY" + Description(3));
    // Stepping onto a missing file moves the number (so the next step passes it) and
    // keeps the active profile.
    CurrentHorizonNumber = 6;
    EXPECT_THROW(StepSite(+1), vcl::EInOutError);
    EXPECT_EQ(CurrentHorizonNumber, 7);
    EXPECT_EQ(Horizon(), Lines({Point(3)}));
    EXPECT_THROW(StepSite(+1), vcl::EConvertError);
    EXPECT_THROW(StepSite(+1), vcl::EConvertError);
    EXPECT_EQ(StepSite(+1).Horizon, std::vector<std::string>{Point(10)});
    EXPECT_EQ(Horizon(), Lines({Point(3)}));
}

TEST_F(SiteFiles, HeaderGoesIntoThePanelTexts) {
    folder.Put("hor_05.txt", SiteText("Ogr\xF3" "d", {"+000 01"}, "-19.5", "+52.25", "", "https://x"));
    const TSitePanelTexts t = ReadSiteFile(5);
    EXPECT_EQ(t.HorizonNumber, "5");
    EXPECT_EQ(t.Description, "Ogród");
    EXPECT_EQ(t.Longitude, "19,5");
    EXPECT_EQ(t.LongitudeSide, "W");
    EXPECT_EQ(t.Latitude, "+52,25");
    EXPECT_EQ(t.LatitudeSide, "N");
    EXPECT_EQ(t.TimeZone, "1");
    EXPECT_EQ(t.HomeAzimuth, 180);
    EXPECT_EQ(t.PassLink, "");  // Button118 disabled
    EXPECT_EQ(t.IssLink, "https://x");
    folder.Put("hor_05.txt", Lines({"x", "y", "151.2", "-33.9", "10", "22,5", "SYD"}));
    const TSitePanelTexts s = ReadSiteFile(5);
    EXPECT_EQ(s.LatitudeSide, "S");
    EXPECT_EQ(s.Latitude, "33,9");
    EXPECT_EQ(s.LongitudeSide, "E");
    EXPECT_EQ(s.HomeAzimuth, 22.5);
    EXPECT_EQ(s.IssLink, "");  // lines past the end read as empty
    EXPECT_TRUE(s.Horizon.empty());
}

TEST_F(SiteFiles, SiteChoiceListSurvivesAMissingFile) {
    std::filesystem::remove(folder.path() / "hor_42.txt");
    std::vector<int> missing;
    FillSiteChoiceFromSiteFiles(&missing);
    ASSERT_EQ(SiteChoiceItems.size(), 99u);
    EXPECT_EQ(missing, std::vector<int>{42});
    EXPECT_EQ(SiteChoiceItems[0], "Site 1");
    EXPECT_EQ(SiteChoiceItems[41], "");
    EXPECT_EQ(SiteChoiceItems[42], "Site 43");  // positions still match file numbers
    EXPECT_FALSE(ChooseSiteFromList(-1));
    auto t = ChooseSiteFromList(42);
    ASSERT_TRUE(t);
    EXPECT_EQ(CurrentHorizonNumber, 43);
    EXPECT_EQ(t->Description, "Site 43");
    EXPECT_EQ(t->Horizon, std::vector<std::string>{Point(43)});
}

TEST_F(SiteFiles, SlotsRememberAndSetSites) {
    CurrentHorizonNumber = 17;
    RememberSiteInSlot(4);
    CurrentHorizonNumber = 2;
    const TSitePanelTexts t = SetSiteFromSlot(4);
    EXPECT_EQ(CurrentHorizonNumber, 17);
    EXPECT_EQ(t.Description, Description(17));
    EXPECT_THROW(RememberSiteInSlot(7), vcl::EListError);
    SiteSlotHorizon[5] = 0;
    EXPECT_THROW(SetSiteFromSlot(5), vcl::EListError);
    EXPECT_EQ(CurrentHorizonNumber, 17);

    TSiteSlots slots;
    for (int k = 1; k <= SiteSlotCount; ++k) {
        slots.Horizon[k] = 10 + k;
        slots.Caption[k] = "Działka " + std::to_string(k);
    }
    slots.InfoFieldSize = 300;
    slots.InfoFieldHeight = 120;
    folder.Put("PRIVATE/horuser.txt", "");
    EXPECT_THROW(WriteSiteSlots(slots), vcl::EInOutError);  // never read: its slots are not known
    EXPECT_EQ(folder.Get("PRIVATE/horuser.txt"), "");
    vcl::MarkLoaded(SiteSlotsFile);
    WriteSiteSlots(slots);
    EXPECT_EQ(folder.Get("PRIVATE/horuser.txt").substr(0, 15), "11\r\nDzia\xB3ka 1\r\n");
    SiteSlotHorizon = {};
    const TSiteSlots back = ReadSiteSlots();
    EXPECT_EQ(back.Horizon, slots.Horizon);
    EXPECT_EQ(back.Caption, slots.Caption);
    EXPECT_EQ(back.InfoFieldHeight, 120);
    EXPECT_EQ(SiteSlotHorizon[6], 16);
}

TEST_F(SiteFiles, SiteListSortedByCharacterCodes) {
    folder.Put("sites.txt", "");
    for (const char* name : {"Łódź", "zamek", "Bydgoszcz", "Adamów", "Bydgoszcz"})
        AddSiteRecord({name, "K", "1", "19,5", "51,7"});
    EXPECT_EQ(SiteRecordCount, 5);
    EXPECT_TRUE(SiteChoiceShowsRecords);
    EXPECT_EQ(SiteChoiceItems,
              (std::vector<std::string>{"Adamów", "Bydgoszcz", "Bydgoszcz", "zamek", "Łódź"}));
    EXPECT_EQ(folder.Get("sites.txt").substr(0, 31),
              "Adam\xF3w\r\nK\r\n1\r\n19,5\r\n51,7\r\nBydgo");
    EXPECT_TRUE(SiteNameLess("Z", "a"));
    EXPECT_TRUE(SiteNameLess("z", "Ą"));
    EXPECT_FALSE(SiteNameLess("B", "B"));
}

TEST_F(SiteFiles, DeletingNeverRewritesFromAnEmptyList) {
    const std::string list = Lines({"Alpha", "A", "1", "1", "1", "Beta", "B", "1", "2", "2",
                                    "Gamma", "G", "1", "3", "3"});
    folder.Put("sites.txt", list);
    // The list shows the site files: its positions are not records; nothing happens.
    FillSiteChoiceFromSiteFiles();
    EXPECT_FALSE(DeleteSiteRecord(1));
    EXPECT_EQ(folder.Get("sites.txt"), list);
    // Shown as names (after "Dodaj"), a deletion removes exactly the chosen record.
    AddSiteRecord({"Delta", "D", "1", "4", "4"});
    EXPECT_FALSE(DeleteSiteRecord(-1));
    EXPECT_TRUE(DeleteSiteRecord(1));
    EXPECT_EQ(SiteChoiceItems, (std::vector<std::string>{"Alpha", "Delta", "Gamma"}));
    EXPECT_EQ(folder.Get("sites.txt"), Lines({"Alpha", "A", "1", "1", "1", "Delta", "D", "1",
                                              "4", "4", "Gamma", "G", "1", "3", "3"}));
    // A double-click on a name does not load the site file of that position.
    folder.Put("horizon.txt", "kept\r\n");
    EXPECT_FALSE(ChooseSiteFromList(0));
    EXPECT_EQ(Horizon(), "kept\r\n");
}

TEST_F(SiteFiles, FullSiteListRefusesAnotherSite) {
    std::vector<std::string> lines;
    for (int k = 0; k < SiteRecordCapacity; ++k)
        for (const char* f : {"N", "K", "1", "2", "3"}) lines.push_back(f);
    folder.Put("sites.txt", Lines(lines));
    EXPECT_THROW(AddSiteRecord({"More", "M", "1", "1", "1"}), vcl::EListError);
    EXPECT_EQ(folder.Get("sites.txt"), Lines(lines));
    std::filesystem::remove(folder.path() / "sites.txt");
    EXPECT_THROW(AddSiteRecord({"More", "M", "1", "1", "1"}), vcl::EInOutError);
}

// The site list as another program left it: its last line without a line end, names in
// UTF-8. A new site becomes records of their own, the other names come back byte for byte,
// and a typed name Windows-1250 cannot hold is refused before anything is written.
TEST_F(SiteFiles, AddingKeepsForeignBytesAndEndsAnOpenLastLine) {
    const std::string list = "Zo\xC5\x82ty Dw\xC3\xB3r\r\nZD\r\n1\r\n19,5\r\n51,7";  // "Żółty Dwór" in UTF-8, open end
    folder.Put("sites.txt", list);
    AddSiteRecord({"Alpha", "A", "1", "1", "1"});
    EXPECT_EQ(folder.Get("sites.txt"), "Alpha\r\nA\r\n1\r\n1\r\n1\r\n" + list + "\r\n");
    const std::string saved = folder.Get("sites.txt");
    EXPECT_THROW(AddSiteRecord({"Ωmega", "O", "1", "1", "1"}), vcl::EConvertError);
    EXPECT_EQ(folder.Get("sites.txt"), saved);
    EXPECT_EQ(SiteRecordCount, 2);
}

TEST_F(SiteFiles, EditorSaveDropsEmptyProfileLinesAndLoadsTheEditedFile) {
    CurrentHorizonNumber = 20;
    auto text = OpenSiteEditor(20);
    EXPECT_EQ(HorizonFileName, "./hor_20.txt");
    ASSERT_EQ(text.size(), 10u);
    text[0] = "Działka";
    text[8] = "";  // no ISS link: an empty header line stays
    text = {text[0], text[1], text[2], text[3], text[4], text[5], text[6], text[7], text[8],
            "-180 02", "", "+000 07", "", "", "+180 02", ""};
    // The number is stepped while the editor is open.
    StepSite(+5);
    EXPECT_EQ(CurrentHorizonNumber, 25);
    std::vector<std::string> saved;
    const TSitePanelTexts t = SaveSiteEditor(text, &saved);
    EXPECT_EQ(folder.Get("hor_20.txt"),
              Lines({"Dzia\xB3ka", "Miasto Site 20", "21.01", "52.23", "1", "180", "KEYSite 20",
                     "", "", "-180 02", "+000 07", "+180 02"}));
    EXPECT_EQ(saved.size(), 12u);
    // The shown number, the panel and the profile all name the edited file.
    EXPECT_EQ(CurrentHorizonNumber, 20);
    EXPECT_EQ(t.HorizonNumber, "20");
    EXPECT_EQ(t.Description, "Działka");
    EXPECT_EQ(t.Horizon, (std::vector<std::string>{"-180 02", "+000 07", "+180 02"}));
    ASSERT_EQ(SiteChoiceItems.size(), 99u);
    EXPECT_EQ(SiteChoiceItems[19], "Działka");
    EXPECT_FALSE(SiteChoiceShowsRecords);
    EXPECT_EQ(SiteEditorHelpFile("english"), "./hor_edit_eng.txt");
    EXPECT_EQ(SiteEditorHelpFile("polski"), "./hor_edit_pol.txt");
}

TEST(LocationPage, AddressFromTheCoordinateEdits) {
    struct Case {
        std::string lon, lonSide, lat, latSide;
        std::string query, lonAfter, latAfter;
        long double latitude, longitude;
    };
    const Case cases[] = {
        {"21", "E", "52,25", "N", "?lat=52.25&lng=21&loc=Unspecified&alt=0&tz=CET", "21",
         "52,25", 52.25L, 21},
        {"70.4042 deg", "W", "-24.6272", "S", "?lat=-24.6272&lng=-70.4042&loc=Unspecified&alt=0&tz=CET",
         "70,4042", "-24,6272", -24.6272L, -70.4042L},
        // A sign is south or west whatever the switch says.
        {"-151.2", "E", "-33.87", "N", "?lat=-33.87&lng=-151.2&loc=Unspecified&alt=0&tz=CET", "-151,2",
         "-33,87", -33.87L, -151.2L},
    };
    ObserverLatitude = 52.25L;
    ObserverLongitude = 21.0122L;
    for (const auto& c : cases) {
        std::string lon = c.lon, lat = c.lat;
        const std::string address = LocationPageAddress(lon, c.lonSide, lat, c.latSide);
        EXPECT_EQ(address, std::string(PassSiteLocationPage) + c.query);
        EXPECT_EQ(address.rfind("https://", 0), 0u);
        EXPECT_EQ(lon, c.lonAfter);
        EXPECT_EQ(lat, c.latAfter);
        // Building an address leaves the displayed site alone.
        EXPECT_EQ(ObserverLatitude, 52.25L);
        EXPECT_EQ(ObserverLongitude, 21.0122L);
    }
    std::string empty = "abc", lat = "50";
    EXPECT_THROW(LocationPageAddress(empty, "E", lat, "N"), vcl::EConvertError);
}

// The settings panel's observer fields into the observer and back.
TEST(ObserverFields, TakenIntoTheObserverAndShownAgain) {
    struct Case {
        TObserverTexts texts;
        int32_t zone, summer;
        long double latitude, longitude;
    };
    const Case cases[] = {
        {{"1", "0", "21,0122", "E", "52,2297", "N"}, 1, 0, 52.2297L, 21.0122L},
        {{"-4", "1", "70.8063", "W", "30,169", "S"}, -4, 1, -30.169L, -70.8063L},
        // A typed sign is never dropped: negative is south or west whatever the switch says.
        {{"0", "0", "-0,5", "E", "-10", "N"}, 0, 0, -10, -0.5L},
        {{"10", "0", "-151,21", "W", "-33,87", "S"}, 10, 0, -33.87L, -151.21L},
        // The exact equator is kept off, on either side.
        {{"9", "0", "150", "E", "0", "N"}, 9, 0, 0.01L, 150},
        {{"9", "0", "150", "E", "0", "S"}, 9, 0, -0.01L, 150},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.texts.Latitude + c.texts.LatitudeSide);
        ApplyObserverTexts(c.texts);
        EXPECT_EQ(TimeZoneHours, c.zone);
        EXPECT_EQ(SummerTime, c.summer);
        EXPECT_EQ(ObserverLatitude, c.latitude);
        EXPECT_EQ(ObserverLongitude, c.longitude);
        EXPECT_EQ(ObserverLongitudeCopy, c.longitude);
        const TObserverTexts shown = ObserverTexts();
        EXPECT_EQ(vcl::StrToFloat(shown.Latitude), c.latitude < 0 ? -c.latitude : c.latitude);
        EXPECT_EQ(shown.LatitudeSide, c.latitude < 0 ? "S" : "N");
        EXPECT_EQ(shown.LongitudeSide, c.longitude < 0 ? "W" : "E");
        EXPECT_EQ(shown.TimeZone, vcl::IntToStr(c.zone));
    }
    // A field that is not a number changes nothing of the observer.
    for (const TObserverTexts& bad : {TObserverTexts{"1", "0", "21", "E", "", "N"},
                                      TObserverTexts{"x", "0", "21", "E", "52", "N"},
                                      TObserverTexts{"1", "0", "2,1,0", "E", "52", "N"}}) {
        EXPECT_THROW(ApplyObserverTexts(bad), vcl::EConvertError);
        EXPECT_EQ(TimeZoneHours, 9);
        EXPECT_EQ(ObserverLatitude, -0.01L);
        EXPECT_EQ(ObserverLongitude, 150);
    }
    std::string typed = "-19.5 W";
    NormaliseCoordinateText(typed);
    EXPECT_EQ(typed, "-19,5");  // the sign stays for the conversion
    // A sign before the number moves to the side switch; one elsewhere is left to be refused.
    struct SignCase {
        std::string text, side, textAfter, sideAfter;
    };
    for (const SignCase& s : {SignCase{"-33.87", "N", "33.87", "S"}, SignCase{"  -151,2", "E", "151,2", "W"},
                              SignCase{"+52", "S", "52", "N"}, SignCase{"52", "S", "52", "S"},
                              SignCase{"33-87", "N", "33-87", "N"}}) {
        std::string text = s.text, side = s.side;
        const bool longitude = s.side == "E" || s.side == "W";
        TakeCoordinateSign(text, side, longitude ? 'E' : 'N', longitude ? 'W' : 'S');
        EXPECT_EQ(text, s.textAfter) << s.text;
        EXPECT_EQ(side, s.sideAfter) << s.text;
    }
    std::string inside = "33-87";
    NormaliseCoordinateText(inside);
    EXPECT_THROW(ApplyObserverTexts({"1", "0", "21", "E", inside, "N"}), vcl::EConvertError);
}

// A site applied keeps the view's altitude and azimuth: the centre's declination and right
// ascension become the new sky's. Looking at the zenith, the declination is the latitude
// (within the precession since the catalogue's epoch) and the right ascension the local
// sidereal time, an hour of it for each 15 degrees of longitude.
TEST(ObserverFields, TheViewCentreIsOfTheAppliedSitesSky) {
    SetPiConstAndObliquity();
    CurrentJD = 2461390.5;  // 2026-12-16 0h UT
    ViewAltitude = 90;
    ViewAzimuth = 90.001L;
    ApplyObserver({1, 0, 21.01L, 52.23L});
    EXPECT_NEAR(static_cast<double>(CentreDec), 52.23, 0.3);
    const long double warsawRa = CentreRA;
    for (const TObserver& site : {TObserver{10, 0, 151.21L, -33.87L}, TObserver{-5, 0, -73.98L, 40.75L}}) {
        SCOPED_TRACE(static_cast<double>(site.Latitude));
        ApplyObserver(site);
        EXPECT_NEAR(static_cast<double>(CentreDec), static_cast<double>(site.Latitude), 0.3);
        const double hours = std::fmod(static_cast<double>(CentreRA - warsawRa) - static_cast<double>(site.Longitude - 21.01L) / 15 + 48, 24.0);
        EXPECT_NEAR(std::min(hours, 24 - hours), 0, 0.05);
    }
    ApplyObserver({1, 0, 21.01L, 52.23L});
}

}  // namespace

namespace {

// The shipped program folder: every site file loads, the active profile and the remembered
// slots are readable, and each colour file holds a full table.
// The summer time of a site applied is the table's for the displayed instant where the table
// holds (European zones, north), whatever the previous site or the field left; elsewhere the
// field's value stands.
TEST(ObserverFields, SummerTimeFollowsTheAppliedSite) {
    const int32_t count = SummerTimePeriodCount;
    const double jd = CurrentJD;
    const TSummerTimePeriod first = SummerTimePeriods[1];
    SummerTimePeriodCount = 1;
    SummerTimePeriods[1] = {2461125.5, 2461339.5};  // 2026-03-29 .. 2026-10-25
    const double winter = 2461390.1, summer = 2461200.5;  // 2026-12-15, 2026-06-12
    struct Case {
        double jd;
        TObserverTexts texts;
        int32_t summer;
    };
    const Case cases[] = {
        {winter, {"1", "1", "21,0122", "E", "52,2297", "N"}, 0},  // Warszawa after a site in summer time
        {summer, {"1", "0", "21,0122", "E", "52,2297", "N"}, 1},
        {winter, {"10", "1", "151,21", "E", "33,87", "S"}, 1},    // Sydney: the field's value
        {summer, {"-5", "0", "74", "W", "40,7", "N"}, 0},
    };
    for (const Case& c : cases) {
        CurrentJD = c.jd;
        ApplyObserverTexts(c.texts);
        EXPECT_EQ(SummerTime, c.summer) << c.texts.TimeZone << " " << c.jd;
    }
    SummerTimePeriods[1] = first;
    SummerTimePeriodCount = count;
    CurrentJD = jd;
}

TEST(ShippedData, SitesAndColoursLoad) {
    TempProgramFolder folder;
    const std::filesystem::path data = std::filesystem::path(VELMORA_SOURCE_DIR) / "data";
    for (const auto& e : std::filesystem::recursive_directory_iterator(data)) {
        const auto rel = std::filesystem::relative(e.path(), data);
        const std::string name = rel.string();
        if (e.is_regular_file() && (name.rfind("hor", 0) == 0 || name.rfind("colours", 0) == 0 ||
                                    name == "sites.txt" || name == "PRIVATE/horuser.txt")) {
            std::filesystem::create_directories((folder.path() / rel).parent_path());
            std::filesystem::copy_file(e.path(), folder.path() / rel);
        }
    }
    std::vector<int> missing;
    FillSiteChoiceFromSiteFiles(&missing);
    EXPECT_TRUE(missing.empty());
    for (int n = 1; n <= SiteFileCount; ++n) {
        SCOPED_TRACE(n);
        const TSitePanelTexts t = ReadSiteFile(n);
        EXPECT_EQ(t.Description, SiteChoiceItems[n - 1]);
        EXPECT_FALSE(t.SiteName.empty());
        EXPECT_FALSE(t.ShortName.empty());
        for (const std::string& text : {t.Longitude, t.Latitude})
            EXPECT_NO_THROW(vcl::StrToFloat(text)) << text;
        EXPECT_NO_THROW(vcl::StrToInt(t.TimeZone));
        for (const std::string& point : t.Horizon)
            EXPECT_EQ(point.size(), 7u) << point;
    }
    const TSitePanelTexts warsaw = ReadSiteFile(1);
    EXPECT_EQ(warsaw.SiteName, "Warszawa");
    EXPECT_EQ(warsaw.LatitudeSide, "N");
    EXPECT_EQ(warsaw.LongitudeSide, "E");
    EXPECT_EQ(warsaw.TimeZone, "1");
    const TSiteSlots slots = ReadSiteSlots();
    for (int k = 1; k <= SiteSlotCount; ++k) {
        EXPECT_GE(slots.Horizon[k], 1);
        EXPECT_EQ(slots.Caption[k], SiteChoiceItems[slots.Horizon[k] - 1]);
    }
    for (const char* file : {FirstColourFile, SecondColourFile, PrintColourFile, DefaultColourFile})
        EXPECT_NO_THROW(ReadColourFile(file, ColourTableSize)) << file;
}

}  // namespace

namespace {

// Warszawa's site file as the panel shows it.
TSitePanelTexts Warszawa() {
    TSitePanelTexts site;
    site.Description = "Warszawa - centrum";
    site.SiteName = "Warszawa";
    site.ShortName = "WARSZAWA";
    site.Longitude = "21,0122";
    site.LongitudeSide = "E";
    site.Latitude = "52,2297";
    site.LatitudeSide = "N";
    site.TimeZone = "1";
    return site;
}

TObserverTexts Typed(const char* longitude, const char* east, const char* latitude, const char* north,
                     const char* zone) {
    return {zone, "0", longitude, east, latitude, north};
}

}  // namespace

TEST(TypedPlace, ANameNeverClaimsASiteTheCoordinatesNoLongerAre) {
    const TSitePanelTexts site = Warszawa();
    const struct {
        const char* what;
        TObserverTexts typed;
        const char* current;
        const char* language;
        bool own;
        const char* name;
        const char* description;
        const char* shortName;  // the key of the place's occultation files
    } cases[] = {
        {"the site's own place", Typed("21,0122", "E", "52,2297", "N", "1"), "Warszawa", "polski", false, "Warszawa",
         "Warszawa - centrum", "WARSZAWA"},
        {"the same numbers written with a point", Typed("21.0122", "E", "52.22970", "N", "1"), "Warszawa", "polski",
         false, "Warszawa", "Warszawa - centrum", "WARSZAWA"},
        {"Sydney typed over it", Typed("151,2093", "E", "33,8688", "S", "10"), "Warszawa", "polski", true,
         "własna pozycja", "własna pozycja", "WLASNA"},
        {"in English", Typed("151,2093", "E", "33,8688", "S", "10"), "Warszawa", "english", true, "own position",
         "own position", "OWN"},
        {"only the hemisphere changed", Typed("21,0122", "E", "52,2297", "S", "1"), "Warszawa", "polski", true,
         "własna pozycja", "własna pozycja", "WLASNA"},
        {"only the zone changed", Typed("21,0122", "E", "52,2297", "N", "2"), "Warszawa", "polski", true,
         "własna pozycja", "własna pozycja", "WLASNA"},
        {"a field that is no number", Typed("21,0x", "E", "52,2297", "N", "1"), "Warszawa", "polski", true,
         "własna pozycja", "własna pozycja", "WLASNA"},
        {"a name the user typed is kept", Typed("151,2093", "E", "33,8688", "S", "10"), "Sydney Opera", "polski",
         true, "Sydney Opera", "Sydney Opera", "WLASNA"},
        {"the other language's word follows the language", Typed("151,2093", "E", "33,8688", "S", "10"),
         "own position", "polski", true, "własna pozycja", "własna pozycja", "WLASNA"},
        {"back at the site, its names come back", Typed("21,0122", "E", "52,2297", "N", "1"), "własna pozycja",
         "polski", false, "Warszawa", "Warszawa - centrum", "WARSZAWA"},
    };
    for (const auto& c : cases) {
        const TTypedPlaceName n = NameOfTypedPlace(c.typed, site, c.current, c.language);
        EXPECT_EQ(n.OwnPosition, c.own) << c.what;
        EXPECT_EQ(n.SiteName, c.name) << c.what;
        EXPECT_EQ(n.Description, c.description) << c.what;
        EXPECT_EQ(n.ShortName, c.shortName) << c.what;
    }
}
