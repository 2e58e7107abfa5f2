// The texts a redraw writes about the sky: the twilight message, the clock captions, the
// altitude gauge, the centre captions, the Moon data panel and the footer.
#include <gtest/gtest.h>

#include "core/calendar.h"
#include "core/celvo_astro.h"
#include "core/time_globals.h"
#include "core/transforms.h"
#include "core/window_globals.h"
#include "state/control_store.h"
#include "state/text_catalogues.h"
#include "skymap/model/captions.h"
#include "skymap/model/grids.h"
#include "skymap/model/status_texts.h"

namespace {

// Runs one table of Sun positions through the message rules and compares whole texts, so a rule
// moved out of its order shows up as a wrong sentence.
TEST(SkyStatusMessage, TheLastRuleThatHoldsGivesTheText) {
    const struct {
        // The sign of z tells morning from evening: at the same altitude, -100 gives dawn texts
        // and 100 gives dusk texts. It is near 0 for a transit in the south and near 180 for one
        // in the north.
        long double a, z, phi, sunDec;
        const char* language;
        std::string text;
    } cases[] = {
        {4, -40, 52, 10, "polski", "Trwa dzień."},
        {4, -40, 52, 10, "english", "Daytime."},  // by day the English line speaks as the Polish one
        {-4, -100, 52, 10, "english", "It is getting light - the stars go out"},
        // rule 6 holds, rule 8 replaces it
        {-5.2L, -100, 52, 10, "polski", "Rozpoczyna się świt cywilny"},
        {0.2L, 123.47L, 52, 10, "polski", "Słońce zachodzi - azymut = 123°  Rozpoczyna się zmierzch cywilny."},
        {0.2L, -123.47L, 52, 10, "english", "Sunrise - azimuth = -123°"},
        // at -12.7 both the dark-blue sky and the start of astronomical twilight hold in the
        // evening, and the later rule wins; in the morning the dark-blue sky stays
        {-12.7L, 100, 52, 10, "polski", "Rozpoczyna się zmierzch astronomiczny"},
        {-12.7L, -100, 52, 10, "polski", "Niebo granatowe, widać jaśniejsze gwiazdy"},
        {-19, 100, 52, 10, "polski", "Trwa noc astronomiczna"},
        {-18.9L, 100, 52, 10, "polski", "Rozpoczyna się noc astronomiczna"},
        {-18.5L, 100, 52, 10, "english", "Astronomical night"},
        {-18.4L, 100, 52, 10, "english", "Astronomical night begins"},
        {-6, -100, 52, 10, "english", "Civil dawn"},
        {2, 40, 52, 10, "polski", "Słońce wkrótce zachodzi. Jeszcze trwa dzień."},
        {2, 40, 65, 10, "polski", ""},  // beyond 60 degrees of latitude no rule holds
        {48.06L, 0.5L, 52, 10, "polski", "Słońce góruje   wys : h = 48°"},
        {48.06L, 0.5L, 52, 10, "english", "Transit of the Sun   alt : h = 48°"},
        {60, 179.8L, -33, 20, "polski", "Słońce góruje   wys : h = 60°"},  // a transit in the north
        {60, 179.8L, -33, 20, "english", "Transit of the Sun   alt : h = 60°"},
        {-30, 100, 52, 10, "deutsch", ""},
    };
    // The stream after each check prints language, altitude and azimuth, since the expected text
    // alone does not identify the failing row.
    for (const auto& c : cases)
        EXPECT_EQ(skymap::SkyStatusMessage(c.a, c.z, c.phi, c.sunDec, c.language), c.text)
            << c.language << " a=" << static_cast<double>(c.a) << " z=" << static_cast<double>(c.z);
    // The prefix follows the language argument, and an empty message stays empty instead of
    // leaving a bare "Message:" behind.
    EXPECT_EQ(skymap::SkyStatusLine("Trwa dzień.", "polski"), "Komunikat: Trwa dzień.");
    EXPECT_EQ(skymap::SkyStatusLine("Sunset soon", "english"), "Message: Sunset soon");
    EXPECT_EQ(skymap::SkyStatusLine("", "english"), "");
}

// Starts each caption test from an empty control store, Polish texts and a zone one hour ahead of
// UT without summer time, so every clock caption read here is UT plus one hour.
class ClockCaptions : public ::testing::Test {
protected:
    void SetUp() override {
        SetAstro(nullptr);
        ControlStore().Clear();
        UiLanguage = "polski";
        TimeZoneHours = 1;
        SummerTime = 0;
    }
    // The zone is a global that outlives the fixture; left at 1 it would shift the local times of
    // tests that run later in the same process.
    void TearDown() override { TimeZoneHours = 0; }
    std::string Text(const char* label) { return ControlStore().GetText(label); }
};

// Takes instants late in the UT day, where the zone hour crosses midnight: 23:30 on 28 February
// becomes 00:30 on 1 March in 2023, but on 29 February in 2024. 2100 is a century year without a
// leap day, so it goes straight to March.
TEST_F(ClockCaptions, CarryTheZoneHourIntoTheNextDayMonthAndYear) {
    const struct {
        int year, month, day, hour, minute;
        const char *localYear, *localMonth, *localDay, *time;
    } cases[] = {{2023, 2, 28, 23, 30, "2023", "03", "01", "00:30:00"},
                 {2024, 2, 28, 23, 30, "2024", "02", "29", "00:30:00"},
                 {2100, 2, 28, 23, 30, "2100", "03", "01", "00:30:00"},
                 {2024, 12, 31, 23, 10, "2025", "01", "01", "00:10:00"},
                 {2024, 3, 5, 12, 0, "2024", "03", "05", "13:00:00"}};
    for (const auto& c : cases) {
        // A double holds a Julian day of this size only to about 40 microseconds, so the captions
        // must still come out at the exact second after the cast.
        CurrentJD = static_cast<double>(CalendarJulianDay(c.year, c.month, c.day, c.hour, c.minute, 0));
        skymap::ShowInstantCaptions();
        EXPECT_EQ(Text("Label202"), c.localYear) << c.year;
        EXPECT_EQ(Text("Label203"), c.localMonth) << c.year;
        EXPECT_EQ(Text("Label204"), c.localDay) << c.year;
        EXPECT_EQ(Text("Label40"), c.time) << c.year;
        EXPECT_EQ(Text("Label494"), c.time);
    }
    // The store still holds the captions of the last row, 5 March 2024, which is where this date
    // comes from.
    EXPECT_EQ(Text("Label217"), "05 Mar");
    UiLanguage = "english";
    skymap::ShowInstantCaptions();
    EXPECT_EQ(Text("Label217"), "05 Mar");
    // October is checked directly because its Polish abbreviation ends in a letter outside ASCII.
    EXPECT_EQ(MonthAbbreviation(10, "polski"), "Paź");
}

TEST_F(ClockCaptions, CentreCaptionsBelowTheHorizon) {
    ViewAltitude = -5;
    CentreAzimuth = 12.34L;
    skymap::ShowCentreCaptions();
    EXPECT_EQ(Text("Label213"), "  h =   -5,0");
    EXPECT_EQ(Text("Label214"), " az =   12,3");
    // The declination and right ascension arrive already formatted and only get their caption in
    // front, while the two angles are rounded here to one decimal: 123.46 becomes 123,5.
    const skymap::TCentreReadout r = skymap::CentreReadout(-5.04L, 123.46L, "  12 00 00,00", "   6 30 00,00");
    EXPECT_EQ(r.Altitude, "Wys = -5,0");
    EXPECT_EQ(r.Azimuth, "Azy = 123,5");
    EXPECT_EQ(r.Declination, "Deklinacja   =   12 00 00,00");
    EXPECT_EQ(r.RightAscension, "Rektascensja =    6 30 00,00");
    // English also has to turn the decimal comma inside the ready-made coordinate strings into a
    // point, not just in the numbers it formats itself.
    const skymap::TCentreReadout e = skymap::CentreReadout(-5.04L, 123.46L, "  12 00 00,00", "  11 38 25,95", "english");
    EXPECT_EQ(e.Altitude, "Alt = -5.0");
    EXPECT_EQ(e.Declination, "Declination     =   12 00 00.00");
    EXPECT_EQ(e.RightAscension, "Right ascension =   11 38 25.95");
    // A centre a hair west of the meridian on the horizon (the Sun's transit reached by its
    // jump) reads zero, not minus zero, in every read-out of it.
    ViewAltitude = -0.04L;
    // Both values round to zero at one decimal, -0.04 and -0.02 alike, which is where a formatter
    // that keeps the sign would print "-0,0".
    CentreAzimuth = -0.02L;
    skymap::ShowCentreCaptions();
    // Looking only for a minus sign lets one check cover eight labels whose layouts differ.
    for (const char* label : {"Label458", "Label459", "Label711", "Label709", "Label200", "Label201", "Label213", "Label214"})
        EXPECT_EQ(Text(label).find('-'), std::string::npos) << label << " \"" << Text(label) << "\"";
    const skymap::TCentreReadout z = skymap::CentreReadout(-0.04L, -0.01L, "   0 00 00,00", "   0 00 00,00");
    EXPECT_EQ(z.Altitude, "Wys = 0,0");
    EXPECT_EQ(z.Azimuth, "Azy = 0,0");
}

// Checks the gauge in window pixels: 40 pixels for 30 degrees is 4/3 pixel per degree, so the Moon
// at -15.25 lies 20.33 below the horizon line, at 120 + 20.33 = 140.33 from the top.
TEST(AltitudeGauge, PlacesAndColoursTheDiscs) {
    // The eclipse tables are filled from index 1, and the total phase lies inside the partial one,
    // so an instant can fall in both.
    LunarPartialEclipseCount = 1;
    LunarPartialEclipses[1] = {2460000.0L, 2460000.2L};
    LunarTotalEclipseCount = 1;
    LunarTotalEclipses[1] = {2460000.05L, 2460000.1L};
    // 30 degrees up is 40 pixels above the horizon, which lies 120 pixels below the top.
    skymap::TAltitudeGauge g = skymap::AltitudeGauge(800, 30, -15.25L, 50, 2459000, true, false, "polski");
    EXPECT_EQ(g.Y0, 420);
    EXPECT_EQ(g.SunY, 420 + 80);
    EXPECT_EQ(g.MoonY, 420 + 140);  // Round(140.33)
    EXPECT_EQ(g.SunX, 32);          // the Moon east of the Sun stands left of it
    EXPECT_EQ(g.MoonX, 15);
    EXPECT_EQ(g.SunText, "Wys. Sł.=30");
    EXPECT_EQ(g.MoonText, "Wys. Ks.=-15,2");  // halves to even
    EXPECT_EQ(g.SunColour, 0x00FFFF);
    EXPECT_EQ(g.MoonColour, 0x999999);
    // The sign of the fourth argument picks the columns: 50 put the Sun at 32 and the Moon at 15,
    // and even -0.01 swaps them.
    g = skymap::AltitudeGauge(800, 0.7L, 10, -0.01L, 2460000.02L, true, false, "english");
    EXPECT_EQ(g.SunX, 15);
    EXPECT_EQ(g.MoonX, 32);
    EXPECT_EQ(g.SunColour, 0x9090EF);
    EXPECT_EQ(g.MoonColour, 0x70A0FF);  // inside the partial phase
    EXPECT_EQ(g.SunText, "Alt Sun =0.7");  // the decimal point in English
    // This instant is the stored end of the total phase and still lies within the partial one; the
    // total phase's colour wins over 0x70A0FF.
    EXPECT_EQ(skymap::AltitudeGauge(800, 1, 10, 0, 2460000.1L, true, false, "polski").MoonColour, 0x3060FF);
    EXPECT_EQ(skymap::AltitudeGauge(800, 1, 10, 0, 2460000.1L, false, false, "polski").MoonColour, 0x002288);
    EXPECT_EQ(skymap::AltitudeGauge(800, 1, 10, 0, 2460000.1L, true, true, "polski").FontColour, 0);
    // Zero counts keep these invented eclipses from colouring the Moon in later tests, although
    // the records themselves stay in the tables.
    LunarPartialEclipseCount = LunarTotalEclipseCount = 0;
}

TEST(MoonPanel, DateTimeDistanceAndDiameterTexts) {
    // The parallax goes in as radians: 57 arcminutes is about 0.01658, and the Earth's equatorial
    // radius of 6378 km divided by its sine gives roughly 384,700 km, inside the tolerance below.
    skymap::TMoonPanelTexts t = skymap::MoonPanelTexts(2455625.5L, 2011, 3, 5, 9, 5, 30,
                                                       57.0L / 60 * 3.14159265358979L / 180, 31.456L);
    EXPECT_EQ(t.JulianDay, "2455625,5");
    EXPECT_EQ(t.Date, "2011 03 05");
    // A value below ten gets one space and a leading zero, a two-digit one gets two spaces, hence
    // the uneven gaps here and in the second set of texts.
    EXPECT_EQ(t.Time, "09 05  30");
    EXPECT_EQ(t.Diameter, "31,46`");
    ASSERT_GT(t.Distance.size(), 3u);
    EXPECT_EQ(t.Distance.substr(t.Distance.size() - 3), " km");
    // The conversion stops at the first character that is not part of the number, so the unit
    // needs no stripping.
    const long km = std::stol(t.Distance);
    EXPECT_NEAR(km, 384000, 1000);
    t = skymap::MoonPanelTexts(0, 2011, 11, 15, 12, 30, 5, 0.0166L, 30);
    EXPECT_EQ(t.Date, "2011  11  15");
    EXPECT_EQ(t.Time, "12  30 05");
}

TEST(Footer, StatusLineWithTheSeasonWord) {
    EXPECT_EQ(skymap::FooterStatusLine("05 Mar", "2024", "21:05:09", 0, "english"), "05 Mar 2024   21:05:09  Winter Time");
    EXPECT_EQ(skymap::FooterStatusLine("05 Lip", "2024", "21:05:09", 1, "polski"), "05 Lip 2024   21:05:09  czas letni");
    // Only the last twelve characters are compared, the length of the season words with their
    // leading space.
    const std::string winter = skymap::FooterStatusLine("05 Paź", "2024", "21:05:09", 0, "polski");
    EXPECT_EQ(winter.substr(winter.size() - 12), " czas zimowy");
    EXPECT_NE(skymap::WindowCaption("polski"), skymap::WindowCaption("english"));
    // A reverse search limited to position 0 can match only at the start, so this is a prefix
    // test.
    EXPECT_EQ(skymap::WindowCaption("english").rfind("Velmora ", 0), 0u);
}

}  // namespace
