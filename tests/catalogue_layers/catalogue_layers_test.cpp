// The ecliptic, the meteor showers and the star-like catalogue layers without the canvas:
// day numbers and activity over the year's end, streak counts, the ecliptic's marks and
// joins, the magnitude, type, Mira and double-star rules, the scale limit and the picks.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "core/horizontal.h"
#include "state/text_catalogues.h"
#include "skymap/model/catalogue_stars.h"
#include "skymap/model/display_flags.h"
#include "skymap/model/meteors.h"
#include "tests/runtime/temp_folder.h"
#include "tests/sky_layers/sky_fixture.h"
#include "vcl/runtime/errors.h"
#include "state/display_switches.h"
#include "state/main_window_state.h"
#include "state/view_settings.h"

namespace {

using namespace skymap;

// A blank line of `width` characters with texts put at 1-based columns.
struct Line {
    std::string s;
    explicit Line(size_t width = 110) : s(width, ' ') {}
    Line& At(size_t column, const std::string& text) {
        if (s.size() < column - 1 + text.size()) s.resize(column - 1 + text.size(), ' ');
        s.replace(column - 1, text.size(), text);
        return *this;
    }
    operator std::string() const { return s; }
};

std::string TwoDigits(int v) { return (v < 10 ? " " : "") + std::to_string(v); }

std::string ShowerLine(int d1, const char* m1, int d2, const char* m2, int dm, const char* mm,
                       const std::string& dec = "+60", const std::string& marks = "  ") {
    return Line(101)
        .At(1, "Test shower")
        .At(27, "Testowy roj")
        .At(55, TwoDigits(d1)).At(58, m1)
        .At(62, TwoDigits(d2)).At(65, m2)
        .At(71, TwoDigits(dm)).At(74, mm)
        .At(80, "15").At(83, "20").At(88, dec)
        .At(100, marks);
}

class CatalogueLayers : public SkyLayerTest {
protected:
    void SetUp() override {
        SkyLayerTest::SetUp();
        ObserverLatitude = 90;  // the altitude is about the declination
        Look(89.9L, 90.001L, 1000);
        LimitMagnitudes = TLimitMagnitudes{};
        VariableTypeFilter.clear();
        ShowVariableStars = ShowDoubleStars = 1;
        DoubleStarSeparationMin = 0;
        DoubleStarSeparationMax = 100;
        DoubleStarMaxDeltaMag = 5;
        MiraLines = TLineTable(1);
        MiraCount = 0;
        InfoClick = {};
    }
    void SetShowers(const std::vector<std::string>& lines) {
        MeteorShowerLines = TLineTable(1);
        for (const auto& l : lines) MeteorShowerLines.push_back(l);
        MeteorShowerCount = static_cast<int32_t>(lines.size());
    }
    // Streaks of the first radiant on a date, 0 when the shower is not drawn.
    int Streaks(int month, int day, int year = 2023) {
        const auto items = ComputeMeteorShowers(Centre(), {year, month, day});
        return items.empty() ? 0 : items.front().Strength;
    }
    TempProgramFolder folder;
};

// --- meteor showers ---------------------------------------------------------------------

TEST_F(CatalogueLayers, ShowerStreaksOverItsDays) {
    SetShowers({ShowerLine(22, "Apr", 25, "Apr", 23, "Apr")});
    const struct {
        int day, streaks;
    } days[] = {{21, 0}, {22, 5}, {23, 5}, {24, 5}, {25, 1}, {26, 0}};
    for (const auto& d : days) {
        const auto items = ComputeMeteorShowers(Centre(), {2023, 4, d.day});
        EXPECT_EQ(items.empty() ? 0 : static_cast<int>(items.front().Streaks.size()), d.streaks) << d.day;
    }
    // The marks add 5 and 2: at most 12 streaks near the maximum.
    SetShowers({ShowerLine(22, "Apr", 25, "Apr", 23, "Apr", "+60", "**"),
                ShowerLine(22, "Apr", 25, "Apr", 23, "Apr", "+60", "* ")});
    const auto items = ComputeMeteorShowers(Centre(), {2023, 4, 23});
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].Strength, 12);
    EXPECT_EQ(items[1].Strength, 10);
    for (const TSegment& s : items[0].Streaks) {
        const long double r1 = std::hypot(s.A.X - items[0].P.X, s.A.Y - items[0].P.Y);
        const long double r2 = std::hypot(s.B.X - items[0].P.X, s.B.Y - items[0].P.Y);
        EXPECT_GE(r1, 39);
        EXPECT_LE(r1, 140);
        EXPECT_GE(r2 - r1, 48);
        EXPECT_LE(r2 - r1, 251);
    }
}

TEST_F(CatalogueLayers, ShowerOverTheYearsEnd) {
    // 26 December to 12 January, maximum on 4 January.
    SetShowers({ShowerLine(26, "Dec", 12, "Jan", 4, "Jan")});
    const struct {
        int month, day, streaks;
    } days[] = {{12, 25, 0}, {12, 26, 1}, {12, 30, 1}, {1, 3, 5}, {1, 5, 5}, {1, 6, 1}, {1, 12, 1}, {1, 13, 0}, {1, 15, 0}};
    for (const auto& d : days) EXPECT_EQ(Streaks(d.month, d.day), d.streaks) << d.month << "-" << d.day;
    // The maximum's day either side wraps too.
    SetShowers({ShowerLine(28, "Dec", 3, "Jan", 31, "Dec")});
    EXPECT_EQ(Streaks(1, 1), 5);
    EXPECT_EQ(Streaks(1, 1, 2024), 5);  // a leap year: 31 December is day 366
    EXPECT_EQ(Streaks(1, 2), 1);
    SetShowers({ShowerLine(28, "Dec", 3, "Jan", 1, "Jan")});
    EXPECT_EQ(Streaks(12, 31), 5);
    EXPECT_EQ(Streaks(12, 30), 1);
}

TEST_F(CatalogueLayers, DayNumbersAndMonthWords) {
    const struct {
        int month, day, year, number;
    } cases[] = {{2, 29, 2024, 60}, {3, 1, 2024, 61}, {2, 28, 2023, 59}, {3, 1, 2023, 60},
                 {1, 1, 2024, 1},   {12, 31, 2024, 366}, {12, 31, 2023, 365}};
    for (const auto& c : cases) EXPECT_EQ(DayNumber(c.month, c.day, c.year), c.number) << c.month << "/" << c.day;
    EXPECT_EQ(MonthOfWord("Jan"), 1);
    EXPECT_EQ(MonthOfWord("Dec"), 12);
    EXPECT_EQ(MonthOfWord("jan"), 0);
    // An unknown month word keeps that field's month from the line before.
    const TShowerRecord first = DecodeShowerLine(ShowerLine(22, "Apr", 25, "May", 23, "Jun"), {});
    const TShowerRecord next = DecodeShowerLine(ShowerLine(2, "???", 5, "Jul", 3, "xxx"), first.Dates);
    EXPECT_EQ(next.Dates.FirstMonth, 4);
    EXPECT_EQ(next.Dates.LastMonth, 7);
    EXPECT_EQ(next.Dates.MaxMonth, 6);
    EXPECT_EQ(next.Dates.FirstDay, 2);
}

TEST_F(CatalogueLayers, RadiantOnlyAboveTheHorizonAndBadLinesRaise) {
    SetShowers({ShowerLine(22, "Apr", 25, "Apr", 23, "Apr", "-10")});
    EXPECT_EQ(Streaks(4, 23), 0);
    // Just below and just above the horizon (the refraction lifts the horizon's stars by
    // about half a degree).
    SetShowers({ShowerLine(22, "Apr", 25, "Apr", 23, "Apr", "-01")});
    EXPECT_EQ(Streaks(4, 23), 0);
    SetShowers({ShowerLine(22, "Apr", 25, "Apr", 23, "Apr", "+01")});
    EXPECT_EQ(Streaks(4, 23), 5);

    SetShowers({ShowerLine(22, "Apr", 25, "Apr", 23, "Apr"), ShowerLine(22, "Apr", 25, "Apr", 23, "Apr", "+x0")});
    try {
        ComputeMeteorShowers(Centre(), {2023, 4, 23});
        ADD_FAILURE() << "a declination that is not a number must raise";
    } catch (const vcl::EConvertError& e) {
        // The error names the file and the line the user has to mend.
        EXPECT_NE(std::string(e.what()).find("./meteory.txt, line 2"), std::string::npos) << e.what();
    }
    // Lines after the count are not read.
    MeteorShowerCount = 1;
    EXPECT_EQ(ComputeMeteorShowers(Centre(), {2023, 4, 23}).size(), 1u);
}

TEST_F(CatalogueLayers, ShowerInformationLines) {
    const std::string line = ShowerLine(22, "Apr", 25, "Apr", 23, "Apr");
    SetShowers({line});
    InfoMode = 1;
    const auto items = ComputeMeteorShowers(Centre(), {2023, 4, 23});
    ASSERT_EQ(items.size(), 1u);
    ASSERT_EQ(InfoLines26.size(), 1u);
    EXPECT_EQ(InfoLines26[0], InfoCoordinate(items[0].P.X) + "  " + InfoCoordinate(items[0].P.Y) + "  " +
                                  " Rój meteorów: " + line.substr(26, 75));
    EXPECT_EQ(ShowerInfoText(line, true), " Meteor shower: " + line.substr(0, 26) + "  " + line.substr(54));
}

// --- the ecliptic -------------------------------------------------------------------------

TEST_F(CatalogueLayers, EclipticMarksAndJoins) {
    ObserverLatitude = 52.2297L;
    LineMargin = 2000;
    Look(40, 90.001L, 250);
    const TEclipticLine whole = ComputeEcliptic();
    // Every mark is the place of a multiple of 30 degrees, longitude 0 among them when it is up.
    const sky::TSkyFrame& frame = DisplayedSkyFrame();
    const TProjection projection = TProjection::Current();
    int up = 0;
    bool zeroMarked = false;
    for (int lon = 0; lon < 360; lon += 30) {
        const TPlacedPoint p = PlaceOnMap(frame, projection, frame.FromEclipticOfDate(lon, 0));
        if (p.Altitude <= 0) continue;
        ++up;
        const bool marked = std::find(whole.Marks.begin(), whole.Marks.end(), p.P) != whole.Marks.end();
        EXPECT_TRUE(marked) << lon;
        if (lon == 0) zeroMarked = marked;
    }
    EXPECT_EQ(static_cast<int>(whole.Marks.size()), up);
    const TPlacedPoint equinox = PlaceOnMap(frame, projection, frame.FromEclipticOfDate(0, 0));
    if (equinox.Altitude > 0) {
        EXPECT_TRUE(zeroMarked);
    }
    EXPECT_GT(whole.Segments.size(), 400u);

    // A narrow margin: no segment reaches outside it.
    LineMargin = 0;
    Look(20, 90.001L, 3000);
    const TEclipticLine narrow = ComputeEcliptic();
    for (const TSegment& s : narrow.Segments) {
        EXPECT_TRUE(InsideMargin(s.A, 0) && InsideMargin(s.B, 0));
        EXPECT_LT(std::abs(s.A.X - s.B.X), 800);
        EXPECT_LT(std::abs(s.A.Y - s.B.Y), 800);
    }
    // A third of a degree spans more than 800 pixels: nothing is joined.
    LineMargin = 2000;
    Look(20, 90.001L, 250000);
    EXPECT_TRUE(ComputeEcliptic().Segments.empty());
}

// --- galaxy clusters ----------------------------------------------------------------------

TEST_F(CatalogueLayers, GalaxyClusterRadiusAndOctagon) {
    Look(89.9L, 90.001L, 5400);  // one pixel per arc minute
    EXPECT_EQ(GalaxyClusterRadius(5), 10);
    EXPECT_EQ(GalaxyClusterRadius(0), 10);
    EXPECT_EQ(GalaxyClusterRadius(40), 20);
    const auto o = Octagon({100, 100}, 20);
    ASSERT_EQ(o.size(), 9u);
    EXPECT_EQ(o.front(), o.back());
    EXPECT_EQ(o[1], (TMapPoint{86, 86}));
    EXPECT_EQ(o[4], (TMapPoint{120, 100}));

    const std::string line = Line(80).At(3, "GALCL").At(10, "05 000+85 00").At(24, "Test cluster").At(51, "  5");
    folder.Put("gromady_galaktyk.txt", line + "\r\n");
    InfoMode = 1;
    const auto items = ComputeGalaxyClusters(Centre());
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].Outline[0], (TMapPoint{items[0].P.X - 10, items[0].P.Y}));
    EXPECT_EQ(items[0].Labels[0].At, (TMapPoint{items[0].P.X - 40, items[0].P.Y - 29}));
    EXPECT_EQ(InfoLines26.back().substr(12), " Gromada galaktyk: " + line);
}

// --- variable stars -----------------------------------------------------------------------

std::string VariableLine(const std::string& name, const std::string& type, const std::string& mag,
                         const std::string& dec = "+850000") {
    return Line(90).At(1, name).At(12, "050000").At(21, dec).At(30, type).At(49, mag);
}

TEST_F(CatalogueLayers, VariableMagnitudeFields) {
    const struct {
        const char* field;
        double mag;
    } cases[] = {{"10,4: ", 10.4}, {"8,5:  ", 8.5}, {"11,2  ", 11.2}, {"7,3   ", 7.3}, {"10,24 ", 10.24}, {"12,5  ", 12.5}};
    for (const auto& c : cases)
        EXPECT_NEAR(static_cast<double>(VariableMagnitude(VariableLine("X Peg", "M ", c.field))), c.mag, 1e-12) << c.field;
    EXPECT_THROW(VariableMagnitude(VariableLine("X Peg", "M ", "      ")), vcl::EConvertError);
    EXPECT_THROW(VariableMagnitude("short"), vcl::EConvertError);
}

TEST_F(CatalogueLayers, VariableTypeFilter) {
    const struct {
        const char* type;
        const char* filter;
        bool shown;
    } cases[] = {{"EA:", "E", true}, {"EB", "E", true}, {"M", "E", false}, {"M", "", true},
                 {"EA:", "EA", true}, {"EB", "EA", false}, {"DCEP", "DCEPS", false}};
    for (const auto& c : cases)
        EXPECT_EQ(VariableTypeShown(VariableLine("X Peg", c.type, "8,0"), c.filter), c.shown) << c.type << "/" << c.filter;
}

TEST_F(CatalogueLayers, MiraTextsByName) {
    MiraLines = {"",
                 Line(70).At(1, "R   And").At(47, "max   25.03.2006"),
                 Line(70).At(1, "SV  And").At(47, "max   02.08.2004"),
                 Line(70).At(1, "X Peg  ").At(47, "max   01.01.2001"),
                 Line(70).At(1, "X   Peg").At(47, "max   02.02.2002")};
    MiraCount = 4;
    EXPECT_EQ(MiraExtraText("R And     ", MiraLines, MiraCount), "max   25.03.2006  ");
    EXPECT_EQ(MiraExtraText("SV And    ", MiraLines, MiraCount), "max   02.08.2004  ");
    EXPECT_EQ(MiraExtraText("T And     ", MiraLines, MiraCount), "");
    // The exact name and the respaced one both match: the later line wins.
    EXPECT_EQ(MiraExtraText("X Peg     ", MiraLines, MiraCount), "max   02.02.2002  ");
    MiraCount = 3;
    EXPECT_EQ(MiraExtraText("X Peg     ", MiraLines, MiraCount), "max   01.01.2001  ");

    // The layer: the Mira text after the line cut to 85 characters, only for type "M ".
    const std::string mira = VariableLine("R And", "M ", "8,5:  ") + std::string(20, 'z');
    const std::string other = VariableLine("SV And", "SRB", "8,5:  ");
    folder.Put("gw_zmienne_ssw.txt", mira + "\r\n" + other + "\r\n");
    InfoMode = 1;
    ASSERT_EQ(ComputeVariableStars(Centre()).size(), 2u);
    ASSERT_EQ(InfoLines26.size(), 2u);
    EXPECT_EQ(InfoLines26[0].substr(12), " Zmienna: " + mira.substr(0, 85) + "max   25.03.2006  ");
    EXPECT_EQ(InfoLines26[1].substr(12), " Zmienna: " + other.substr(0, 85));

    // A changed Mira list is seen at the next redraw; the names follow the switch value 2.
    MiraLines[1] = Line(70).At(1, "R   And").At(47, "min   01.01.2030");
    ShowVariableStars = 2;
    InfoLines26.clear();
    const auto items = ComputeVariableStars(Centre());
    EXPECT_NE(InfoLines26[0].find("min   01.01.2030"), std::string::npos);
    ASSERT_EQ(items[0].Labels.size(), 1u);
    EXPECT_EQ(items[0].Labels[0].Text, "  R And     ");
    EXPECT_EQ(items[0].Outline, VariableTriangle(items[0].P));

    // The star a search found is named and ringed while the others show symbols only.
    ShowVariableStars = 1;
    FoundVariableStarKey = "SV And   ";
    const auto found = ComputeVariableStars(Centre());
    ASSERT_EQ(found.size(), 2u);
    EXPECT_TRUE(found[0].Labels.empty());
    EXPECT_TRUE(found[0].Strokes.empty());
    ASSERT_EQ(found[1].Labels.size(), 1u);
    EXPECT_EQ(found[1].Labels[0].Text, "  SV And    ");
    EXPECT_EQ(found[1].Strokes, FoundStarRing(found[1].P));
    EXPECT_FALSE(found[1].Strokes.empty());
    FoundVariableStarKey.clear();
    ShowVariableStars = 2;

    LimitMagnitudes.VariableStars = 8.4;
    EXPECT_TRUE(ComputeVariableStars(Centre()).empty());
    LimitMagnitudes.VariableStars = 8.5;
    VariableTypeFilter = "S";
    EXPECT_EQ(ComputeVariableStars(Centre()).size(), 1u);
}

// --- double stars -------------------------------------------------------------------------

std::string DoubleLine(const std::string& sep1, const std::string& sep2, const std::string& magA,
                       const std::string& magB, const std::string& dec = "+85 00") {
    return Line(100).At(1, "STF 123").At(17, "05 00,0").At(26, dec).At(55, sep1).At(62, sep2).At(74, magA).At(88, magB);
}

TEST_F(CatalogueLayers, DoubleStarFieldsAndFilters) {
    TDoubleStar d = DecodeDoubleStarLine(DoubleLine("  3,5", " 12,0", "  6,61", " 7,58"));
    EXPECT_EQ(d.Error, "");
    EXPECT_NEAR(static_cast<double>(d.Separation), 12.0, 1e-12);
    EXPECT_EQ(d.Label, " 12,0\"   6,61m  7,58m");
    d = DecodeDoubleStarLine(DoubleLine("  3,5", "     ", "      ", "     "));
    EXPECT_NEAR(static_cast<double>(d.Separation), 3.5, 1e-12);
    EXPECT_EQ(d.MagA, 120);
    EXPECT_EQ(d.MagB, 220);
    EXPECT_EQ(d.Label, "  3,5\"       m      m");
    EXPECT_NE(DecodeDoubleStarLine(DoubleLine("  x,5", "     ", "  6,0", "")).Error, "");
    // RA above 24 hours folds back.
    d = DecodeDoubleStarLine(std::string(Line(100).At(17, "23 61,2").At(26, "+10 00").At(55, "  1,0")));
    EXPECT_NEAR(static_cast<double>(d.RaHours), 1.2 / 60, 1e-12);

    DoubleStarSeparationMin = 2;
    DoubleStarSeparationMax = 10;
    DoubleStarMaxDeltaMag = 1;
    LimitMagnitudes.DoubleStars = 8;
    const struct {
        const char *sep1, *sep2, *magA, *magB;
        bool shown;
    } cases[] = {
        {"  2,0", "     ", "  6,00", " 6,50", true},   // the least separation
        {" 10,0", "     ", "  6,00", " 6,50", true},   // the largest
        {"  1,9", "     ", "  6,00", " 6,50", false},
        {" 10,1", "     ", "  6,00", " 6,50", false},
        {" 50,0", "  5,0", "  6,00", " 6,50", true},   // the second separation decides
        {"  5,0", " 50,0", "  6,00", " 6,50", false},
        {"  5,0", "     ", "  6,00", " 7,00", true},   // difference exactly the largest
        {"  5,0", "     ", "  6,00", " 7,01", false},
        {"  5,0", "     ", "  8,00", " 8,50", true},   // primary at the limit
        {"  5,0", "     ", "  8,01", " 8,50", false},
        {"  5,0", "     ", "      ", " 8,50", false},  // no primary magnitude (120)
    };
    for (const auto& c : cases)
        EXPECT_EQ(DoubleStarShown(DecodeDoubleStarLine(DoubleLine(c.sep1, c.sep2, c.magA, c.magB))), c.shown)
            << c.sep1 << "/" << c.sep2 << " " << c.magA << "/" << c.magB;
    // Bounds typed with decimals (not exact in binary) hold at both ends as written, against
    // the catalogue's hundredths.
    DoubleStarSeparationMin = 2.1;
    DoubleStarSeparationMax = 6.5;
    DoubleStarMaxDeltaMag = 3.15;
    LimitMagnitudes.DoubleStars = 6.43;
    const struct {
        const char *sep, *magA, *magB;
        bool shown;
    } written[] = {
        {"  2,1", "  6,43", " 9,58", true},  // the least separation and the largest difference
        {"  6,5", "  6,43", " 9,58", true},  // the largest separation
        {"  2,0", "  6,43", " 9,58", false},
        {"  6,6", "  6,43", " 9,58", false},
        {"  3,0", "  6,43", " 9,59", false},
        {"  3,0", "  6,44", " 7,00", false},
    };
    for (const auto& c : written)
        EXPECT_EQ(DoubleStarShown(DecodeDoubleStarLine(DoubleLine(c.sep, "     ", c.magA, c.magB))), c.shown)
            << c.sep << " " << c.magA << "/" << c.magB;
    LimitMagnitudes.DoubleStars = 200;
    DoubleStarMaxDeltaMag = 214;
    EXPECT_TRUE(DoubleStarShown(DecodeDoubleStarLine(DoubleLine("  5,0", "", "  6,00", ""))));  // 214 apart
    DoubleStarMaxDeltaMag = 213;
    EXPECT_FALSE(DoubleStarShown(DecodeDoubleStarLine(DoubleLine("  5,0", "", "  6,00", ""))));

    // The layer: strokes and the label of the second separation.
    DoubleStarMaxDeltaMag = 5;
    LimitMagnitudes.DoubleStars = 10;
    ShowDoubleStars = 2;
    folder.Put("gw_podw_struve.txt", DoubleLine(" 50,0", "  5,0", "  6,00", " 6,50") + "\r\n");
    const auto items = ComputeDoubleStars(Centre());
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].Labels[0].Text, "    5,0\"   6,00m  6,50m");
    EXPECT_EQ(items[0].Strokes, DoubleStarStrokes(items[0].P));
    EXPECT_EQ(items[0].Strokes[0], (TSegment{{items[0].P.X - 10, items[0].P.Y - 10}, {items[0].P.X - 5, items[0].P.Y - 5}, 1}));
}

// --- pulsars and carbon stars -------------------------------------------------------------

std::string PulsarLine(const std::string& ra, const std::string& dec, const std::string& name) {
    return Line(70).At(1, ra).At(15, dec).At(44, name);
}

std::string CarbonLine(const std::string& name, const std::string& dec, const std::string& mag) {
    return Line(50).At(1, name).At(14, "05 00 00,0").At(26, dec).At(37, mag);
}

TEST_F(CatalogueLayers, PulsarsAndCarbonStars) {
    // RA 23 h 60 min 36 s is 24.01 h: folded to 0.01 h.
    folder.Put("pulsary.txt", PulsarLine("23 60 36", "+85 00 00", "J0000+8500") + "\r\n" +
                                  PulsarLine("05 00 00", "+80 00 00", "J0500+8000") + "\r\n");
    folder.Put("carbon.txt", CarbonLine("TX Psc", "+85 00 00", "7,0") + "\r\n" +
                                 CarbonLine("Y CVn", "+80 00 00", "7,1") + "\r\n");
    LimitMagnitudes.CarbonStars = 7.0;
    auto pulsars = ComputePulsars();
    ASSERT_EQ(pulsars.size(), 2u);
    long double alt = 0;
    EXPECT_EQ(pulsars[0].P, ProjectSkyPoint(0.01L, 85, alt));
    EXPECT_EQ(pulsars[0].Labels[0].Text, "PSR J0000+8500 ");
    EXPECT_EQ(pulsars[0].Labels[0].At, (TMapPoint{pulsars[0].P.X - 38, pulsars[0].P.Y - 25}));
    const TMapPoint p = pulsars[0].P;
    EXPECT_EQ(pulsars[0].Strokes, (std::vector<TSegment>{{p, {p.X, p.Y - 11}, 2}, {p, {p.X - 10, p.Y + 6}, 2},
                                                          {p, {p.X + 10, p.Y + 6}, 2}}));
    const auto carbons = ComputeCarbonStars(Centre());
    ASSERT_EQ(carbons.size(), 1u);  // the star at exactly the limit; the fainter one left out
    EXPECT_EQ(carbons[0].Labels[0].Text, "Carbon Star TX Psc      ");
    EXPECT_EQ(carbons[0].Outline,
              (std::vector<TMapPoint>{{carbons[0].P.X, carbons[0].P.Y - 8},
                                      {carbons[0].P.X - 8, carbons[0].P.Y - 2},
                                      {carbons[0].P.X - 5, carbons[0].P.Y + 6},
                                      {carbons[0].P.X + 5, carbons[0].P.Y + 6},
                                      {carbons[0].P.X + 8, carbons[0].P.Y - 2},
                                      {carbons[0].P.X, carbons[0].P.Y - 8}}));

    // Picks: the pulsar from the last information click, the carbon star from the pick given
    // (the window centre here), both several objects near one point.
    InfoMode = 2;
    InfoClick = {5, pulsars[0].P.X + 3, pulsars[0].P.Y - 3};
    const TPickPoint farAway{carbons[0].P.X + 200, carbons[0].P.Y};
    ComputePulsars();
    ComputeCarbonStars(farAway);
    ASSERT_EQ(InfoLines3.size(), 1u);
    EXPECT_EQ(InfoLines3[0].substr(0, 8), " Pulsar ");
    InfoLines3.clear();
    InfoClick = {5, carbons[0].P.X + 200, carbons[0].P.Y};
    ComputePulsars();
    ComputeCarbonStars({carbons[0].P.X + InfoBoxSize - 1, carbons[0].P.Y});
    ASSERT_EQ(InfoLines3.size(), 1u);
    EXPECT_EQ(InfoLines3[0].substr(0, 14), " Carbon Star: ");
}

// The files keep the decimal comma; in English the lines listed and the labels drawn show a
// decimal point, while commas between items and a spectral class's comma stay.
TEST_F(CatalogueLayers, InEnglishTheListedLinesAndLabelsShowDecimalPoints) {
    ShowDoubleStars = 2;
    LimitMagnitudes.VariableStars = 10;
    LimitMagnitudes.DoubleStars = 10;
    LimitMagnitudes.CarbonStars = 10;
    const std::string cluster = Line(110).At(3, "GALCL").At(10, "05 000+85 00").At(24, "NGC 383 group").At(51, "  5")
                                    .At(54, "12,1").At(59, "galaxy group; brightest NGC 383 (12,1 mag V), Psc, 2,5'");
    const std::string variable =
        Line(90).At(1, "Z Peg").At(12, "050000").At(21, "+850000").At(30, "M ").At(49, "7,3").At(57, "13,6          334,8");
    const std::string twin = Line(100).At(1, "STF 123").At(17, "05 00,0").At(26, "+85 00").At(55, "  3,5").At(62, " 12,0")
                                 .At(74, "  6,61").At(88, " 7,58").At(95, "C5,5");
    const std::string pulsar = Line(80).At(1, "05 00 00").At(15, "+85 00 00").At(44, "J0500+8500").At(67, "1,24069903895");
    const std::string carbon = Line(60).At(1, "HD 224959").At(14, "05 00 00,0").At(26, "+85 00 00").At(37, "9,6")
                                   .At(51, "C1,1CH4");
    struct TRow {
        const char* Layer;
        const char* File;
        std::string Line;
        std::function<std::vector<TMarkItem>(const TPickPoint&)> Compute;
        const char* Polish;   // a part of the listed line in Polish (nullptr: not judged)
        const char* English;  // the same part in English
        const char* EnglishLabel = nullptr;  // the label drawn in English
    };
    const TRow rows[] = {
        {"galaxy cluster", "gromady_galaktyk.txt", cluster, [](const TPickPoint& p) { return ComputeGalaxyClusters(p); },
         "12,1 galaxy group; brightest NGC 383 (12,1 mag V), Psc, 2,5'", nullptr},
        {"galaxy cluster", "gromady_galaktyk_eng.txt", cluster,
         [](const TPickPoint& p) { return ComputeGalaxyClusters(p); }, nullptr,
         "12.1 galaxy group; brightest NGC 383 (12.1 mag V), Psc, 2.5'"},
        {"variable star", "gw_zmienne_ssw.txt", variable, [](const TPickPoint& p) { return ComputeVariableStars(p); },
         "7,3     13,6          334,8", "7.3     13.6          334.8"},
        {"double star and its spectral class", "gw_podw_struve.txt", twin,
         [](const TPickPoint& p) { return ComputeDoubleStars(p); }, "  3,5   12,0         6,61         7,58  C5,5",
         "  3.5   12.0         6.61         7.58  C5,5", "   12.0\"   6.61m  7.58m"},
        {"pulsar", "pulsary.txt", pulsar, [](const TPickPoint&) { return ComputePulsars(); }, "1,24069903895",
         "1.24069903895"},
        {"carbon star and its class", "carbon.txt", carbon, [](const TPickPoint& p) { return ComputeCarbonStars(p); },
         "00,0  +85 00 00  9,6           C1,1CH4", "00.0  +85 00 00  9.6           C1,1CH4"},
    };
    for (const TRow& row : rows) {
        SCOPED_TRACE(row.Layer);
        folder.Put(row.File, row.Line + "\r\n");
        for (const char* language : {"polski", "english"}) {
            UiLanguage = language;
            const bool english = UiLanguage == "english";
            const char* expected = english ? row.English : row.Polish;
            if (!expected) continue;
            // The list of all objects on the map ...
            InfoMode = 1;
            InfoLines26.clear();
            const std::vector<TMarkItem> items = row.Compute(Centre());
            ASSERT_EQ(items.size(), 1u) << language;
            ASSERT_EQ(InfoLines26.size(), 1u) << language;
            EXPECT_NE(InfoLines26[0].find(expected), std::string::npos) << language << ": " << InfoLines26[0];
            // ... and the list of those near a click show the same text.
            InfoMode = 2;
            InfoClick = {5, items[0].P.X, items[0].P.Y};
            InfoLines3.clear();
            row.Compute({items[0].P.X, items[0].P.Y});
            ASSERT_EQ(InfoLines3.size(), 1u) << language;
            EXPECT_EQ(InfoLines3[0], InfoLines26[0].substr(12)) << language;
            if (english && row.EnglishLabel) {
                ASSERT_FALSE(items[0].Labels.empty());
                EXPECT_EQ(items[0].Labels[0].Text, row.EnglishLabel);
            }
        }
        UiLanguage = "polski";
    }
}

TEST_F(CatalogueLayers, BelowTheLeastScaleNothingIsComputed) {
    // The files are missing: at scale 349 they are not even read.
    Look(89.9L, 90.001L, 349);
    EXPECT_TRUE(ComputePulsars().empty());
    EXPECT_TRUE(ComputeCarbonStars(Centre()).empty());
    EXPECT_TRUE(ComputeGalaxyClusters(Centre()).empty());
    EXPECT_TRUE(ComputeVariableStars(Centre()).empty());
    EXPECT_TRUE(ComputeDoubleStars(Centre()).empty());
    Look(89.9L, 90.001L, 350);
    EXPECT_THROW(ComputePulsars(), vcl::EInOutError);
    folder.Put("pulsary.txt", PulsarLine("05 00 00", "+85 00 00", "J0500+8500") + "\r\n");
    EXPECT_EQ(ComputePulsars().size(), 1u);
    // A bad field raises the conversion error.
    folder.Put("carbon.txt", CarbonLine("TX Psc", "+85 00 00", "x,0") + "\r\n");
    EXPECT_THROW(ComputeCarbonStars(Centre()), vcl::EConvertError);
}

}  // namespace
