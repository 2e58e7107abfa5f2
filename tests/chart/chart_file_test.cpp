// The printed chart as the written BMP file shows it: opened again with the bitmap loader,
// 2000 x 2000 and 12,000,054 bytes, the page frame and white margins, the grid where the
// projection puts it (the equator and the 0 h circle 3 pixels wide), the ecliptic's circle,
// the satellite marker's minute, the page texts by their boxes, the legend and the magnitude
// scale; and the draw command's file: an old chart kept whole when a run fails, the opener
// called once for a chart written.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>

#include "chart/chart_renderer.h"
#include "chart/model/chart_globals.h"
#include "chart/model/deep_sky_layer.h"
#include "core/orbit_files.h"
#include "objects/model/objects_commands.h"
#include "chart/model/dso_label_editor.h"
#include "chart/model/star_label_editor.h"
#include "chart/model/star_labels.h"
#include "core/moon_report.h"
#include "core/moon_sun_altitude.h"
#include "state/columns.h"
#include "chart/model/generator.h"
#include "chart/model/greek_letters.h"
#include "chart/model/page_layout.h"
#include "core/time_globals.h"
#include "state/colours.h"
#include "state/control_checks.h"
#include "state/control_lines.h"
#include "state/control_store.h"
#include "state/control_text.h"
#include "state/control_values.h"
#include "state/control_visibility.h"
#include "state/display_switches.h"
#include "state/ephemeris_tracks.h"
#include "state/minor_bodies.h"
#include "state/satellite_events.h"
#include "state/tracking.h"
#include "state/view_settings.h"
#include "state/sites.h"
#include "state/text_catalogues.h"
#include "tests/runtime/temp_folder.h"
#include "vcl/gui/testing.h"
#include "vcl/runtime/errors.h"
#include "vcl/runtime/numtext.h"
#include "vcl/runtime/textfile.h"

namespace {

namespace fs = std::filesystem;
using chart::TChartPoint;

constexpr vcl::TColor White = vcl::clWhite, Black = vcl::clBlack;
constexpr vcl::TColor GridColour = 0x00A000, EclipticColour = 0x0000C0, SatelliteColour = 0xC000C0,
                      PlanetaryPen = 0x404080, RemnantPen = 0x408040;

// The generator as its window runs it: told how far each drawing has come, and stopping it at
// the answer given (0: never).
class TWatchedGenerator : public chart::TChartCommands {
public:
    std::vector<double> seen;
    size_t stopAt = 0;

protected:
    bool ChartProgress(double fraction) override {
        seen.push_back(fraction);
        return stopAt == 0 || seen.size() < stopAt;
    }
    // No window to close and no label editor to show.
    void CloseWindow() override {}
    void ShowLabelEditor(bool) override {}
};

class ChartFile : public ::testing::Test {
protected:
    void SetUp() override {
        const fs::path data = fs::path(VELMORA_SOURCE_DIR) / "data";
        for (const char* name : {"asterisms_big_pol.txt", "asteryzmy_pol.txt", "konst_opisy.txt",
                                 "konstelacje_polski.txt", "vm_gran_kon_2000.txt"})
            fs::copy_file(data / name, folder.path() / name);
        fs::create_directory(folder.path() / "BMP");
        folder.Put("opisy_gwiazd_tot.txt", "");  // no star labels
        FaintStarZonesLoaded = true;  // the fainter star set is what a test puts in it (none)
        shell::LoadConstellationBoundaries();
        ControlStore().Clear();
        controls::SetText("Label591", "2024-03-02  21:30:00");
        SiteTitle = "Warszawa";
        for (int k = 1; k <= ColourTableSize; ++k) ColourTable[k] = 0x303030;
        ColourTable[146] = GridColour;
        ColourTable[147] = EclipticColour;
        ColourTable[173] = SatelliteColour;
        ColourTable[152] = PlanetaryPen;
        ColourTable[155] = RemnantPen;
        for (std::string& font : MapFontNames) font = "Arial";
        EclipticObliquity = 23.4333333L * PiConst / 180;
        ChartLanguage = "polski";
        CurrentJD = 2460372.5L;
        vcl::test::Opener().calls.clear();
        // Every layer and text box cleared; a symmetric portrait page.
        auto& s = g.Settings;
        for (const char* box : {"CheckBox1", "CheckBox17", "CheckBox9", "CheckBox2", "CheckBox3", "CheckBox10",
                                "CheckBox11", "CheckBox12", "CheckBox19", "CheckBox42", "CheckBox24", "CheckBox46",
                                "CheckBox38", "CheckBox47", "CheckBox50", "CheckBox13", "CheckBox21"})
            s.SetChecked(box, false);
        s.SetChecked("CheckBox25", true);
        s.SpinEdit22Click();
        s.Button1Click();
        Centre(6, 0, 4, false);
    }
    void TearDown() override {
        ControlStore().Clear();
        MinorBodyElements.assign(1, TMinorBodyElements{});
        AsteroidCount = 0;
        BoundaryOutlineCount = 0;
    }
    void Centre(int ra, int dec, int range, bool conic) {
        auto& s = g.Settings;
        s.SetValue("SpinEdit32", ra);
        s.SetValue("SpinEdit35", 0);
        s.SetValue("SpinEdit34", dec);
        s.SetValue("SpinEdit36", 0);
        s.SetValue("SpinEdit33", range);
        s.SetValue("SpinEdit37", 0);
        s.SetChecked(conic ? "RadioButton9" : "RadioButton10", true);
    }
    // Draws through "Rysuj mapę" and opens the written file.
    vcl::TBitmap& Draw() {
        g.Button64Click();
        chart_ = chart::ChartParameters(g.Settings);
        bitmap.LoadFromFile("./BMP/mapa_nieba.bmp");
        return bitmap;
    }
    TChartPoint At(long double ra, long double dec) const { return chart::ProjectChartPoint(chart_, ra, dec); }
    vcl::TColor Pixel(int x, int y) { return bitmap.Canvas().Pixel(x, y); }
    // Pixels of the rectangle x1 <= x < x2, y1 <= y < y2 other than white.
    int Inked(int x1, int y1, int x2, int y2) {
        int n = 0;
        for (int y = y1; y < y2; ++y)
            for (int x = x1; x < x2; ++x) n += Pixel(x, y) != White;
        return n;
    }
    int Count(vcl::TColor colour, int x1, int y1, int x2, int y2) {
        int n = 0;
        for (int y = y1; y < y2; ++y)
            for (int x = x1; x < x2; ++x) n += Pixel(x, y) == colour;
        return n;
    }

    TempProgramFolder folder;
    TWatchedGenerator g;
    vcl::TBitmap bitmap;
    chart::TChartParams chart_;
};

// Every step of a drawing tells its share, rising to the whole; a drawing stopped after its
// first step, half-way or at its last writes nothing (an old chart stays whole), opens nothing
// and ends the command quietly, and the next drawing runs in full.
TEST_F(ChartFile, TheDrawingTellsItsProgressAndStopsWhereAsked) {
    g.Settings.SetChecked("CheckBox11", true);
    g.Settings.SetChecked("CheckBox19", true);
    g.Button30Click();
    ASSERT_GE(g.seen.size(), 10u);
    for (size_t k = 1; k < g.seen.size(); ++k) EXPECT_GT(g.seen[k], g.seen[k - 1]) << k;
    EXPECT_GT(g.seen.front(), 0.0);
    EXPECT_EQ(g.seen.back(), 1.0);
    EXPECT_EQ(vcl::test::Opener().calls.size(), 1u);
    const size_t steps = g.seen.size();
    for (size_t stopAt : {size_t{1}, steps / 2, steps}) {
        SCOPED_TRACE(stopAt);
        folder.Put("BMP/mapa_nieba.bmp", "old");
        vcl::test::Opener().calls.clear();
        g.seen.clear();
        g.stopAt = stopAt;
        EXPECT_NO_THROW(g.Button30Click());
        EXPECT_EQ(g.seen.size(), stopAt);
        EXPECT_EQ(vcl::ReadAllLines("./BMP/mapa_nieba.bmp"), std::vector<std::string>{"old"});
        EXPECT_TRUE(vcl::test::Opener().calls.empty());
    }
    g.stopAt = 0;
    g.seen.clear();
    g.Button30Click();
    EXPECT_EQ(g.seen.size(), steps);
    EXPECT_EQ(std::filesystem::file_size(folder.path() / "BMP" / "mapa_nieba.bmp"), 12000054u);
    EXPECT_EQ(vcl::test::Opener().calls.size(), 1u);
}

TEST_F(ChartFile, EveryBoxClearedGivesTheWhitePageWithItsFrameAndTexts) {
    g.Settings.SetText("Edit2", "Mapa testowa z ramką   ");
    Draw();
    EXPECT_EQ(g.Settings.Text("Edit2"), "Mapa testowa z ramką");  // trailing blanks gone
    EXPECT_TRUE(g.Settings.Enabled("Button48"));
    EXPECT_TRUE(g.Settings.Enabled("Button57"));
    EXPECT_EQ(bitmap.Width(), 2000);
    EXPECT_EQ(bitmap.Height(), 2000);
    EXPECT_EQ(fs::file_size(folder.path() / "BMP" / "mapa_nieba.bmp"), 12000054u);
    const chart::TPageRect p = MapPageRect;
    ASSERT_EQ(p, (chart::TPageRect{150, 1700, 1700, 150}));
    const int right = p.Left + p.Width, bottom = p.Top + p.Height;
    for (int k = 0; k < 1700; k += 17) {
        EXPECT_EQ(Pixel(p.Left + k, p.Top), Black);
        EXPECT_EQ(Pixel(p.Left + k, bottom - 1), Black);
        EXPECT_EQ(Pixel(p.Left, p.Top + k), Black);
        EXPECT_EQ(Pixel(right - 1, p.Top + k), Black);
    }
    EXPECT_EQ(Inked(p.Left + 1, p.Top + 1, right - 1, bottom - 1), 0);  // the page itself is white
    // The margins are white but for the texts: nothing left or right of the page, nothing in
    // the bitmap's outline.
    EXPECT_EQ(Inked(0, 0, p.Left, 2000), 0);
    EXPECT_EQ(Inked(right, 0, 2000, 2000), 0);
    EXPECT_GT(Inked(chart::TitleLeft(g.Settings.Text("Edit2")), p.Top - 40, 1000, p.Top - 1), 50);  // the title
    EXPECT_GT(Inked(p.Left, bottom + 6, p.Left + 150, bottom + 30), 50);                          // the footer
    EXPECT_EQ(Inked(0, bottom + 36, 2000, 2000), 0);  // no second footer line, no legend
    EXPECT_EQ(Inked(0, 0, 2000, p.Top - 45), 0);      // no site and date
    ASSERT_EQ(vcl::test::Opener().calls.size(), 1u);
    EXPECT_EQ(vcl::test::Opener().calls[0].verb, "open");
    EXPECT_EQ(vcl::test::Opener().calls[0].target, "./BMP\\mapa_nieba.bmp");
}

TEST_F(ChartFile, PageTouchingTheTopLeavesTheOutlineThere) {
    g.Settings.SetChecked("CheckBox25", false);  // top distance 0
    Draw();
    EXPECT_EQ(MapPageRect.Top, 0);
    // The top margin is empty: the outline (and the page's frame) stay along the top edge,
    // the side margins cover the outline beside the page.
    EXPECT_EQ(Pixel(1000, 0), Black);
    EXPECT_EQ(Pixel(MapPageRect.Left + 5, 0), Black);
    EXPECT_EQ(Pixel(10, 0), White);
    EXPECT_EQ(Pixel(0, 1000), White);
    EXPECT_EQ(Pixel(1000, 1999), White);
}

TEST_F(ChartFile, GridStandsWhereTheProjectionPutsIt) {
    Centre(0, 0, 4, false);
    g.Settings.SetChecked("CheckBox11", true);
    Draw();
    const chart::TPageRect p = MapPageRect;
    // The equator at several right ascensions between the hour circles, 3 pixels wide.
    for (long double ra : {22.5L, 23.3L, 0.5L, 1.6L}) {
        const TChartPoint q = At(ra, 0);
        EXPECT_EQ(Pixel(q.X, q.Y), GridColour) << ra;
        EXPECT_EQ(Pixel(q.X, q.Y - 1), GridColour) << ra;
        EXPECT_EQ(Pixel(q.X, q.Y + 1), GridColour) << ra;
        EXPECT_EQ(Pixel(q.X, q.Y - 2), White) << ra;
        EXPECT_EQ(Pixel(q.X, q.Y + 2), White) << ra;
        const TChartPoint t = At(ra, 10);  // a declination circle: 1 pixel
        EXPECT_EQ(Pixel(t.X, t.Y), GridColour) << ra;
        EXPECT_EQ(Pixel(t.X, t.Y - 1), White) << ra;
        EXPECT_EQ(Pixel(t.X, t.Y + 1), White) << ra;
    }
    // The 0 h circle 3 pixels wide, the 1 h circle 1.
    const TChartPoint zero = At(0, 25), one = At(1, 25);
    EXPECT_EQ(Count(GridColour, zero.X - 1, zero.Y, zero.X + 2, zero.Y + 1), 3);
    EXPECT_EQ(Pixel(zero.X - 2, zero.Y), White);
    EXPECT_EQ(Pixel(zero.X + 2, zero.Y), White);
    EXPECT_EQ(Pixel(one.X, one.Y), GridColour);
    EXPECT_EQ(Pixel(one.X - 1, one.Y), White);
    EXPECT_EQ(Pixel(one.X + 1, one.Y), White);
    // Lines run past the page but the margins cover them.
    EXPECT_EQ(Inked(0, 0, p.Left, 2000), 0);
    EXPECT_EQ(Inked(p.Left + p.Width, 0, 2000, 2000), 0);
    EXPECT_EQ(Count(GridColour, 0, p.Top + p.Height, 2000, 2000), 0);
}

TEST_F(ChartFile, EclipticCircleAndTheSatelliteMarkersMinute) {
    Centre(6, 23, 2, false);
    g.Settings.SetChecked("CheckBox12", true);
    g.Settings.SetChecked("CheckBox47", true);
    IridiumFlare.CentredRA = 6.3L;
    IridiumFlare.CentredDec = 15;
    IridiumFlare.Label = "Iridium";
    IridiumFlare.CentredJD = CurrentJD + 59 / 86400.0L;
    Draw();
    // The solstice: the ecliptic runs level there, so the circle alone reaches 3 pixels above.
    const TChartPoint solstice = At(6, 23.4333333L);
    EXPECT_GT(Count(EclipticColour, solstice.X - 2, solstice.Y - 4, solstice.X + 2, solstice.Y - 2), 0);
    const TChartPoint aside = At(5.8L, 23.4333333L);
    EXPECT_EQ(Count(EclipticColour, aside.X - 2, aside.Y - 4, aside.X + 2, aside.Y - 2), 0);
    const TChartPoint flare = At(6.3L, 15);
    EXPECT_EQ(Pixel(flare.X, flare.Y), SatelliteColour);
    IridiumFlare.CentredJD = CurrentJD + 61 / 86400.0L;
    fs::remove(folder.path() / "BMP" / "mapa_nieba.bmp");
    Draw();
    EXPECT_EQ(Count(SatelliteColour, flare.X - 12, flare.Y - 12, flare.X + 12, flare.Y + 12), 0);
    IridiumFlare = {};
}

TEST_F(ChartFile, CentreCoordinatesAndEpochByTheirBoxes) {
    struct Case {
        bool coordinates, grid;
        bool centreLines, epoch;
    };
    const Case cases[] = {{false, true, false, true}, {false, false, false, false}, {true, false, true, true}};
    for (const Case& c : cases) {
        g.Settings.SetChecked("CheckBox42", c.coordinates);
        g.Settings.SetChecked("CheckBox11", c.grid);
        fs::remove(folder.path() / "BMP" / "mapa_nieba.bmp");
        Draw();
        const int right = MapPageRect.Left + MapPageRect.Width, top = MapPageRect.Top;
        EXPECT_EQ(Inked(right - 180, top - 80, right - 90, top - 25) > 0, c.centreLines) << c.coordinates << c.grid;
        EXPECT_EQ(Inked(right - 85, top - 20, right, top - 1) > 0, c.epoch) << c.coordinates << c.grid;
    }
}

TEST_F(ChartFile, LegendAndMagnitudeScale) {
    g.Settings.SetChecked("CheckBox19", true);
    Draw();
    const chart::TPageRect p = MapPageRect;
    const int bottom = p.Top + p.Height, y1 = bottom + 20, y3 = bottom + 108;
    // Planetary nebulae and supernova remnants each in their own pen.
    EXPECT_GT(Count(PlanetaryPen, p.Left + 840 - 8, y1 - 8, p.Left + 840 + 8, y1 + 8), 0);
    EXPECT_GT(Count(RemnantPen, p.Left + 1040 - 8, y1 - 8, p.Left + 1040 + 8, y1 + 8), 0);
    EXPECT_EQ(Count(PlanetaryPen, p.Left + 1040 - 8, y1 - 8, p.Left + 1040 + 8, y1 + 8), 0);
    // Stars to 6,5: discs and captions 0 to 6 mag, nothing at 7.
    EXPECT_EQ(Pixel(p.Left + 355, y3), Black);
    EXPECT_GT(Inked(p.Left + 355 + 6 * 70 - 15, y3 - 32, p.Left + 355 + 6 * 70 + 30, y3 - 15), 0);
    EXPECT_EQ(Inked(p.Left + 355 + 7 * 70 - 20, y3 - 35, p.Left + 355 + 12 * 70 + 30, y3 + 10), 0);
    g.Settings.SetValue("SpinEdit22", 130);
    fs::remove(folder.path() / "BMP" / "mapa_nieba.bmp");
    Draw();
    EXPECT_GT(Inked(p.Left + 355 + 12 * 70 - 17, y3 - 32, p.Left + 355 + 12 * 70 + 30, y3 - 15), 0);
}

TEST_F(ChartFile, FailedRunKeepsTheOldChartAndOpensNothing) {
    folder.Put("BMP/mapa_nieba.BMP", "stara mapa");
    g.Settings.SetChecked("CheckBox9", true);
    fs::remove(folder.path() / "konst_opisy.txt");
    g.Button64Click();
    EXPECT_TRUE(controls::IsVisible("Mapa.Panel21"));  // asks first
    EXPECT_THROW(g.Button65Click(), vcl::EInOutError);
    EXPECT_EQ(folder.Get("BMP/mapa_nieba.BMP"), "stara mapa");
    EXPECT_TRUE(vcl::test::Opener().calls.empty());
    // Answered "TAK" with the layer's file back: the old chart is replaced, whatever its case.
    fs::copy_file(fs::path(VELMORA_SOURCE_DIR) / "data" / "konst_opisy.txt", folder.path() / "konst_opisy.txt");
    g.Button64Click();
    g.Button65Click();
    EXPECT_EQ(fs::file_size(folder.path() / "BMP" / "mapa_nieba.BMP"), 12000054u);
    EXPECT_EQ(vcl::test::Opener().calls.size(), 1u);
    // A folder that does not exist: the save fails and nothing is opened.
    g.Settings.SetText("Edit3", "BRAK\\");
    EXPECT_THROW(g.Button64Click(), vcl::EInOutError);
    EXPECT_EQ(vcl::test::Opener().calls.size(), 1u);
    EXPECT_FALSE(fs::exists(folder.path() / "BRAK"));
}

// The deep-sky lines of M 31 and M 42 as the shipped label file holds them.
std::vector<std::string> ShippedLines(const fs::path& folder, const std::vector<std::string>& keys) {
    std::vector<std::string> out;
    fs::copy_file(fs::path(VELMORA_SOURCE_DIR) / "data" / "NGC_Messier_IC_tot.txt", folder / "shipped_labels.txt");
    for (const std::string& l : vcl::ReadAllLines("./shipped_labels.txt"))
        for (const std::string& k : keys)
            if (l.size() > 73 && l.compare(65, 8, k) == 0) out.push_back(l);
    return out;
}

// A save in the deep-sky label editor moves the label on the next chart: M 31's label, in a
// colour of its own, stands where the saved offsets put it and no longer at the old place.
TEST_F(ChartFile, DeepSkyEditorSaveMovesTheLabelOnTheNextChart) {
    constexpr vcl::TColor LabelColour = 0x2040F0;
    ColourTable[129] = LabelColour;
    const std::vector<std::string> lines = ShippedLines(folder.path(), {"Mess 031"});
    ASSERT_EQ(lines.size(), 1u);
    vcl::WriteAllLines("./NGC_Messier_IC_tot.txt", lines);
    auto& s = g.Settings;
    s.SetChecked("CheckBox7", true);
    s.SetChecked("CheckBox18", true);
    s.SetValue("SpinEdit61", 10);
    Centre(0, 41, 2, false);
    Draw();
    const auto m31 = chart::ReadDsoLabelLine(lines[0]);
    const TChartPoint p = At(m31.RaHours, m31.DecDegrees);
    const int h = static_cast<int>(vcl::Round(*m31.Minor * chart_.SizeScale));
    const int oldX = p.X - 12 + chart::LabelOffsetOf(m31.OffsetX), oldY = p.Y + 8 + chart::LabelOffsetOf(m31.OffsetY) + 2 * h;
    const int newX = p.X - 12 - 60, newY = p.Y + 8 + 40 + 2 * h;
    ASSERT_GT(Count(LabelColour, oldX, oldY, oldX + 40, oldY + 24), 5);
    ASSERT_EQ(Count(LabelColour, newX, newY, newX + 40, newY + 24), 0);

    chart::TDsoLabelEditor editor;
    editor.ListClick(chart::TDsoCatalogue::Messier, "031");
    controls::SetValue("DSO.SpinEdit1", 40);
    controls::SetValue("DSO.SpinEdit2", -60);
    editor.Button1Click();
    fs::remove(folder.path() / "BMP" / "mapa_nieba.bmp");
    Draw();
    EXPECT_GT(Count(LabelColour, newX, newY, newX + 40, newY + 24), 5);
    EXPECT_EQ(Count(LabelColour, oldX, oldY, oldX + 40, oldY + 24), 0);
}

TEST_F(ChartFile, GalaxyRingAndNebulaSquareWhereTheProjectionPutsThem) {
    constexpr vcl::TColor Ring = 0x10E020, Square = 0xE02010;
    ColourTable[149] = Ring;
    ColourTable[153] = Square;
    const std::vector<std::string> lines = ShippedLines(folder.path(), {"Mess 031", "Mess 042"});
    ASSERT_EQ(lines.size(), 2u);
    vcl::WriteAllLines("./NGC_Messier_IC_tot.txt", lines);
    auto& s = g.Settings;
    s.SetChecked("CheckBox7", true);
    s.SetChecked("CheckBox18", true);
    s.SetValue("SpinEdit61", 10);
    s.SetValue("SpinEdit11", 10);
    const long double pi = PiConst;

    // M 31: the ring of single pixels, every one of them where the outline puts it.
    Centre(0, 41, 2, false);
    Draw();
    const auto m31 = chart::ReadDsoLabelLine(lines[0]);
    const TChartPoint p31 = At(m31.RaHours, m31.DecDegrees);
    const int w = static_cast<int>(vcl::Round(*m31.Major * chart_.SizeScale));
    const int h = static_cast<int>(vcl::Round(*m31.Minor * chart_.SizeScale));
    const auto outline = chart::GalaxyOutline(p31, w, h, m31.PositionAngle, pi);
    int on = 0;
    for (const TChartPoint& q : outline) on += Pixel(q.X, q.Y) == Ring;
    EXPECT_GE(on, static_cast<int>(outline.size()) * 95 / 100);
    EXPECT_EQ(Count(Ring, 0, 0, 2000, 2000), Count(Ring, p31.X - w - 1, p31.Y - w - 1, p31.X + w + 2, p31.Y + w + 2));
    EXPECT_NE(Pixel(p31.X, p31.Y), Ring);
    EXPECT_GT(Inked(p31.X - 12, p31.Y + 8 + 2 * h, p31.X + 20, p31.Y + 8 + 2 * h + 20), 0);  // "M31"

    // M 42: the square outline of a bright nebula, clear inside.
    fs::remove(folder.path() / "BMP" / "mapa_nieba.bmp");
    Centre(5, 5, 2, false);
    g.Settings.SetChecked("RadioButton4", true);  // south
    Draw();
    const auto m42 = chart::ReadDsoLabelLine(lines[1]);
    const TChartPoint p42 = At(m42.RaHours, m42.DecDegrees);
    const int r = static_cast<int>(vcl::Round(*m42.Major * chart_.SizeScale));
    EXPECT_EQ(Pixel(p42.X - r, p42.Y), Square);
    EXPECT_EQ(Pixel(p42.X, p42.Y - r), Square);
    EXPECT_EQ(Pixel(p42.X + r - 1, p42.Y - 5), Square);
    EXPECT_EQ(Pixel(p42.X, p42.Y), White);
    EXPECT_EQ(Count(Ring, 0, 0, 2000, 2000), 0);
}

TEST_F(ChartFile, TrackDrawnOnlyWhileItsBoxOnTheMainWindowIsChecked) {
    ColourTable[148] = 0x2030D0;
    ColourTable[164] = 0xD03020;
    for (int k : {1, 2}) {
        TEphemerisTrack& t = EphemerisTrack[k];
        t.Steps = 1;
        t.LabelEvery = 1;
        t.PointCount = 21;
        for (int i = 1; i <= 21; ++i) t.Points[static_cast<size_t>(i)] = {2460372.5 + i, 5.5 + i / 40.0, k * 2.0, 9999};
    }
    controls::SetChecked("CheckBox51", true);
    controls::SetChecked("CheckBox52", false);
    controls::SetChecked("CheckBox24", true);
    controls::SetChecked("CheckBox26", true);
    g.Settings.SetEnabled("CheckBox15", true);
    g.Settings.SetChecked("CheckBox15", true);
    Draw();
    EXPECT_GT(Count(ColourTable[148], 0, 0, 2000, 2000), 100);
    EXPECT_EQ(Count(ColourTable[164], 0, 0, 2000, 2000), 0);
    for (int k : {1, 2}) EphemerisTrack[k] = TEphemerisTrack{};
}

TEST_F(ChartFile, AsteroidsThroughTheMainWindowsProcedureLeavePiConstAsItWas) {
    // The first four asteroids of the shipped orbit file.
    fs::copy_file(fs::path(VELMORA_SOURCE_DIR) / "data" / "MPCORBcr.dat", folder.path() / "MPCORBcr.dat");
    const auto orbit = vcl::ReadAllLines("./MPCORBcr.dat");
    MinorBodyElements.assign(1, TMinorBodyElements{});
    for (size_t k = AsteroidHeaderLines; k < orbit.size() && MinorBodyElements.size() < 5; ++k) {
        TMinorBodyElements e;
        if (orbits::ParseAsteroidLine(orbit[k], e)) MinorBodyElements.push_back(e);
    }
    ASSERT_EQ(MinorBodyElements.size(), 5u);
    AsteroidCount = 4;
    AsteroidLimit = 100;  // beyond the records loaded
    TCelvoObjectCommands main;
    g.MinorBodies = {[&] { return main.Button61Click(); }, [&] { return main.Button71Click(); }};
    MinorBodyIndex = 4;
    ASSERT_TRUE(main.Button61Click());
    const TMinorBodyPosition vesta = AsteroidPosition;
    ColourTable[125] = 0x8020A0;
    Centre(static_cast<int>(vesta.RA), static_cast<int>(std::lround(vesta.Dec)), 4, false);
    g.Settings.SetValue("SpinEdit35", static_cast<int>((vesta.RA - static_cast<int>(vesta.RA)) * 60));
    if (vesta.Dec < 0) g.Settings.SetChecked("RadioButton4", true);
    g.Settings.SetChecked("CheckBox8", true);
    g.Settings.SetValue("SpinEdit6", 15);
    Draw();
    const TChartPoint v = At(vesta.RA, vesta.Dec);
    EXPECT_EQ(Pixel(v.X + 3, v.Y + 3), ColourTable[125]);  // the oblique cross
    EXPECT_EQ(Pixel(v.X - 3, v.Y + 3), ColourTable[125]);
    EXPECT_EQ(MinorBodyIndex, 4);  // the loop ended at the last record loaded
}

// The later layers on the written file: the stars of the zone files, their labels, the
// figures, the bodies and the object mark.
class ChartStars : public ChartFile {
protected:
    void SetUp() override {
        ChartFile::SetUp();
        const fs::path data = fs::path(VELMORA_SOURCE_DIR) / "data";
        for (const char* name : {"opisy_gwiazd_tot.txt", "gw_podwojne.txt", "konst_linie2.txt"})
            fs::copy_file(data / name, folder.path() / name, fs::copy_options::overwrite_existing);
        // The zones about the equator and the northernmost one.
        for (int z : {1, 14, 15, 16, 17}) {
            fs::copy_file(data / StarZoneFileNames[z].substr(2), folder.path() / StarZoneFileNames[z].substr(2));
            StarZoneLines[z] = shell::ReadLineBlock(StarZoneFileNames[z], StarZoneCapacity);
            StarZones[z] = {TStarRecord{}};
            for (size_t k = 1; k < StarZoneLines[z].size(); ++k)
                StarZones[z].push_back(shell::ParseStarLine(StarZoneLines[z][k], 41));
            StarZoneLineCount[z] = static_cast<int32_t>(StarZoneLines[z].size()) - 1;
        }
        ColourTable[140] = SaturnColour;
        ColourTable[174] = ObjectColour;
        ColourTable[145] = FigureColour;
        ChartMainValues = [this] {
            TChartMainValues v;
            v.SunRA = 18;
            v.SavedCentreRA = saved.RaHours;
            v.SavedCentreDec = saved.DecDegrees;
            return v;
        };
        TargetTitle.clear();
        for (int k = 1; k <= PlanetSlotCount; ++k) {
            PlanetRA[k] = 18;  // all far off the charts
            PlanetDistance[k] = 2;
        }
        MoonTopoPosition = {18, 0};
    }
    void TearDown() override {
        for (int z = 0; z <= StarZoneCount; ++z) {
            StarZones[z].clear();
            StarZoneLines[z] = {};
            StarZoneLineCount[z] = 0;
        }
        ChartMainValues = nullptr;
        TargetTitle.clear();
        ChartFile::TearDown();
    }
    // Orion's shoulder and feet, and Polaris.
    static constexpr chart::TSkyPoint Betelgeuse{5.9195293L, 7.407063L}, Rigel{5.2422979L, -8.201641L},
        Bellatrix{5.4188507L, 6.349703L}, Alnilam{5.6035591L, -1.201919L}, Polaris{2.5303028L, 89.2641111L};
    static constexpr vcl::TColor SaturnColour = 0x2080E0, ObjectColour = 0xE02080, FigureColour = 0x10C010;
    chart::TSkyPoint saved;
};

TEST_F(ChartStars, BrightStarsAreBlackDiscsWithTheirBayerLetters) {
    g.Settings.SetChecked("CheckBox3", true);  // Bayer letters only
    Centre(5, 0, 4, false);
    g.Settings.SetValue("SpinEdit35", 30);
    Draw();
    const int r = chart::StarSizeRadius(0.5L, g.Settings);  // Betelgeuse's disc
    ASSERT_GE(r, 2);
    for (chart::TSkyPoint s : {Betelgeuse, Rigel, Bellatrix, Alnilam}) {
        const TChartPoint p = At(s.RaHours, s.DecDegrees);
        ASSERT_TRUE(chart::InsidePage(p, MapPageRect));
        EXPECT_EQ(Pixel(p.X, p.Y), Black) << s.RaHours;
        EXPECT_EQ(Pixel(p.X - 1, p.Y - 1), Black) << s.RaHours;
        // A disc's width to the left (the labels stand to the right) the sky is empty.
        EXPECT_EQ(Pixel(p.X - 3 * r, p.Y), White) << s.RaHours;
        EXPECT_EQ(Pixel(p.X, p.Y + 3 * r), White) << s.RaHours;
    }
    // Alpha's glyph where the label file puts it, in the Bayer colour.
    chart::TStarLabelLine alpha;
    for (const chart::TStarLabelLine& l : chart::ReadStarLabels("./opisy_gwiazd_tot.txt"))
        if (l.Constellation == "Ori" && l.Bayer == "Alp") alpha = l;
    const TChartPoint p = At(alpha.RaHours, alpha.DecDegrees);
    const int x = p.X + alpha.BayerOffset.X, y = p.Y + alpha.BayerOffset.Y;
    EXPECT_GT(Inked(x, y, x + 20, y + 20), 10);
}

// A save in the star label editor moves the label on the next chart: Betelgeuse's Bayer
// letter, in a colour of its own, stands where the saved offsets put it and no longer at the
// old place.
TEST_F(ChartStars, StarLabelEditorSaveMovesTheLetterOnTheNextChart) {
    constexpr vcl::TColor Letter = 0x2040F0;
    ColourTable[122] = Letter;
    g.Settings.SetChecked("CheckBox3", true);
    Centre(5, 0, 4, false);
    g.Settings.SetValue("SpinEdit35", 30);
    chart::TStarLabelEditor editor;
    editor.ListBox1Click("Ori");
    editor.ListBox2Click("Alp");
    ASSERT_TRUE(editor.SaveEnabled());
    chart::TStarLabelLine alpha;
    for (const chart::TStarLabelLine& l : chart::ReadStarLabels("./opisy_gwiazd_tot.txt"))
        if (l.Constellation == "Ori" && l.Bayer == "Alp") alpha = l;
    Draw();
    const TChartPoint p = At(alpha.RaHours, alpha.DecDegrees);
    const int oldX = p.X + alpha.BayerOffset.X, oldY = p.Y + alpha.BayerOffset.Y;
    const int newX = p.X - 60, newY = p.Y + 40;
    ASSERT_GT(Count(Letter, oldX, oldY, oldX + 20, oldY + 24), 5);
    ASSERT_EQ(Count(Letter, newX, newY, newX + 20, newY + 24), 0);

    controls::SetValue("EDYT.SpinEdit1", 40);
    controls::SetValue("EDYT.SpinEdit2", -60);
    editor.Button1Click();
    fs::remove(folder.path() / "BMP" / "mapa_nieba.bmp");
    Draw();
    EXPECT_GT(Count(Letter, newX, newY, newX + 20, newY + 24), 5);
    EXPECT_EQ(Count(Letter, oldX, oldY, oldX + 20, oldY + 24), 0);
}

TEST_F(ChartStars, PolarisOnANorthernConicChart) {
    Centre(2, 70, 12, true);
    Draw();
    const TChartPoint p = At(Polaris.RaHours, Polaris.DecDegrees);
    ASSERT_TRUE(chart::InsidePage(p, MapPageRect));
    EXPECT_EQ(Pixel(p.X, p.Y), Black);
    EXPECT_EQ(Pixel(p.X - 8, p.Y), White);
    EXPECT_EQ(Pixel(p.X, p.Y - 8), White);
}

TEST_F(ChartStars, StarTooFaintForADiscIsOnePixel) {
    // Alone in its zone, at magnitude 6.4 with the range 6.5: the size rule gives 0.
    for (int z : {1, 14, 15, 16, 17}) StarZoneLineCount[z] = 0;
    TStarRecord faint;
    faint.RaHours = 6;
    faint.DecDegrees = 1;
    faint.Magnitude = 6.4;
    faint.Valid = true;
    StarZones[15] = {TStarRecord{}, faint};
    StarZoneLineCount[15] = 1;
    ASSERT_LE(chart::StarSizeRadius(6.4L, g.Settings), 0);
    Draw();
    const TChartPoint p = At(6, 1);
    EXPECT_EQ(Pixel(p.X, p.Y), Black);
    EXPECT_EQ(Inked(p.X - 5, p.Y - 5, p.X + 6, p.Y + 6), 1);
}

TEST_F(ChartStars, SaturnCentredByItsLabelInItsColourWithItsRing) {
    PlanetRA[5] = 5.5L;
    PlanetDec[5] = 21;
    g.Settings.SetChecked("CheckBox10", true);
    g.CentreOnBodyLabel("Label60");
    g.Settings.SetText("Edit1", "mapa_nieba");
    Draw();
    const TChartPoint p = At(5.5L, 21);
    EXPECT_EQ(Pixel(p.X, p.Y), SaturnColour);
    const int size = g.Settings.Value("SpinEdit62");
    for (int dx : {-(size + 12), -(size + 8), size + 8, size + 12}) EXPECT_EQ(Pixel(p.X + dx, p.Y), SaturnColour) << dx;
    EXPECT_EQ(Pixel(p.X, p.Y - size - 8), White);  // the ring is flat
    // "Układ Słon." cleared: no body and no name, names checked or not.
    g.Settings.SetChecked("CheckBox10", false);
    g.Settings.SetChecked("CheckBox20", true);
    fs::remove(folder.path() / "BMP" / "mapa_nieba.bmp");
    Draw();
    EXPECT_EQ(Count(SaturnColour, p.X - 40, p.Y - 40, p.X + 40, p.Y + 60), 0);
    EXPECT_EQ(Inked(p.X - 40, p.Y - 20, p.X + 40, p.Y + 60), 0);
}

TEST_F(ChartStars, ObjectCrossOnlyWithATitleAndItsLabelAlways) {
    saved = {5.5L, 21};
    g.Settings.SetChecked("CheckBox48", true);
    g.Settings.SetChecked("CheckBox49", true);
    Draw();
    const TChartPoint p = At(5.5L, 21);
    // Pixels in colour, the label's (its edges blended) and the cross's; the double-star
    // strokes of the labelled stars are black.
    const auto tinted = [&](int x1, int y1, int x2, int y2) {
        return Inked(x1, y1, x2, y2) - Count(Black, x1, y1, x2, y2);
    };
    EXPECT_EQ(tinted(p.X - 40, p.Y - 40, p.X + 120, p.Y + 60), 0);  // nothing without a title
    TargetTitle = "Messier M 1";
    fs::remove(folder.path() / "BMP" / "mapa_nieba.bmp");
    Draw();
    for (TChartPoint q : {TChartPoint{p.X - 20, p.Y}, {p.X + 20, p.Y}, {p.X, p.Y - 20}, {p.X, p.Y + 20}})
        EXPECT_EQ(Pixel(q.X, q.Y), ObjectColour);
    EXPECT_EQ(Count(ObjectColour, p.X - 14, p.Y - 14, p.X + 9, p.Y + 9), 0);  // the middle stays open
    EXPECT_GT(tinted(p.X + 10, p.Y + 10, p.X + 120, p.Y + 30), 10);  // the label
    // The label without the cross: an empty title writes nothing visible, and a title
    // without the cross box draws only the label.
    g.Settings.SetChecked("CheckBox48", false);
    fs::remove(folder.path() / "BMP" / "mapa_nieba.bmp");
    Draw();
    EXPECT_EQ(tinted(p.X - 40, p.Y - 40, p.X + 9, p.Y + 40), 0);
    EXPECT_GT(tinted(p.X + 10, p.Y + 10, p.X + 120, p.Y + 30), 10);
}

TEST_F(ChartStars, FiguresJoinOrionsStars) {
    g.Settings.SetChecked("CheckBox1", true);
    Centre(5, 0, 4, false);
    g.Settings.SetValue("SpinEdit35", 30);
    ChartClipMargin = 0;
    Draw();
    EXPECT_EQ(ChartClipMargin, 1000);
    // Halfway between Rigel and Mintaka (one stick of the figure) the line passes.
    const TChartPoint a = At(Rigel.RaHours, Rigel.DecDegrees), b = At(5.53345L, -0.2991L);
    const int mx = (a.X + b.X) / 2, my = (a.Y + b.Y) / 2;
    EXPECT_GT(Count(FigureColour, mx - 2, my - 2, mx + 3, my + 3), 0);
    EXPECT_GT(Count(FigureColour, 0, 0, 2000, 2000), 3000);
}

// The double-star strokes of labelled stars: the list read once gives the pixels that
// reading it again for every label line gives.
TEST_F(ChartStars, DoubleStarStrokesAsTheLineByLineReadingDrawsThem) {
    for (int z : {1, 14, 15, 16, 17}) StarZoneLineCount[z] = 0;
    std::string labels;
    const auto label = [&](const char* ra, const char* dec, const char* mag, const char* key) {
        std::string s(146, ' ');
        s.replace(0, 12, ra);
        s.replace(13, 12, dec);
        s.replace(27, 3, mag);
        s.replace(77, 6, key);
        s.replace(120, 26, "-14+05    +06+07    -12+03");
        labels += s + "\r\n";
    };
    label(" 5,000000000", "   1,0000000", "050", "   111");  // its key on two lines
    label(" 6,000000000", "   2,0000000", "250", "   222");  // on one
    label(" 7,000000000", "   3,0000000", "450", "   333");  // on none
    label(" 6,500000000", "-  4,0000000", "-20", "   111");  // the first key again
    folder.Put("opisy_gwiazd_tot.txt", labels);
    const std::string doubles = "STF 1              111  05 00,0 +01 00    1,0\r\n"
                                "STF 2              222  06 00,0 +02 00    1,0\r\n"
                                "STF 3              111  05 00,0 +01 00    2,0\r\n"
                                "STF 4              444  07 00,0 +03 00    1,0\r\n";
    folder.Put("gw_podwojne.txt", doubles);
    Draw();
    vcl::TBitmap chart;
    chart.LoadFromFile("./BMP/mapa_nieba.bmp");

    // The reference: the chart without labels, and the strokes drawn by scanning the list
    // for each label line.
    folder.Put("opisy_gwiazd_tot.txt", "");
    fs::remove(folder.path() / "BMP" / "mapa_nieba.bmp");
    Draw();
    vcl::TCanvas& c = bitmap.Canvas();
    c.Pen.SetColor(Black);
    c.Pen.SetWidth(1);
    int strokes = 0;
    std::vector<chart::TStarLabelLine> lines;
    for (size_t at = 0; at < labels.size();) {
        const size_t end = labels.find("\r\n", at);
        lines.push_back(chart::ParseStarLabelLine(std::string_view(labels).substr(at, end - at)));
        at = end + 2;
    }
    for (const chart::TStarLabelLine& l : lines) {
        for (size_t at = 0; at < doubles.size();) {
            const size_t end = doubles.find("\r\n", at);
            if (shell::Cols(std::string_view(doubles).substr(at, end - at), 17, 22) == l.Key) {
                const TChartPoint p = At(l.RaHours, l.DecDegrees);
                const int d = chart::StarSizeRadius(l.WholeMagnitude, g.Settings) + 3;
                c.MoveTo(p.X - d, p.Y);
                c.LineTo(p.X + d, p.Y);
                ++strokes;
            }
            at = end + 2;
        }
    }
    EXPECT_EQ(strokes, 5);
    int differ = 0;
    for (int y = 0; y < 2000; ++y)
        for (int x = 0; x < 2000; ++x) differ += chart.Canvas().Pixel(x, y) != Pixel(x, y);
    EXPECT_EQ(differ, 0);
    EXPECT_EQ(chart.Canvas().Pixel(At(5, 1).X, At(5, 1).Y), Black);
}

TEST_F(ChartStars, MissingLabelOrDoubleListEndsTheRun) {
    fs::remove(folder.path() / "gw_podwojne.txt");
    EXPECT_THROW(g.Button64Click(), vcl::EInOutError);
    EXPECT_FALSE(fs::exists(folder.path() / "BMP" / "mapa_nieba.bmp"));
    // An empty label file never needs the list.
    folder.Put("opisy_gwiazd_tot.txt", "");
    g.Button64Click();
    EXPECT_TRUE(fs::exists(folder.path() / "BMP" / "mapa_nieba.bmp"));
}

// Orion and Cygnus with the shipped parameter sets, as a user draws them: the constellation
// picked from the list, a set loaded, the chart drawn and written. No label's cell meets
// another's, none covers a star's disc, and the constellation's name and its brightest
// stars' labels are shown.
class ChartLabels : public ChartStars {
protected:
    void SetUp() override {
        ChartStars::SetUp();
        const fs::path data = fs::path(VELMORA_SOURCE_DIR) / "data";
        for (const char* name : {"NGC_Messier_IC_tot.txt", "gw_podw_struve.txt", "gw_zmienne_ssw.txt",
                                 "parametry_1.txt", "parametry_2.txt", "parametry_3.txt"})
            fs::copy_file(data / name, folder.path() / name, fs::copy_options::overwrite_existing);
        fs::create_directory(folder.path() / "gwiazdozbiory");
        for (const char* name : {"gw_Ori_ob.txt", "gw_Cyg_ob.txt"})
            fs::copy_file(data / "gwiazdozbiory" / name, folder.path() / "gwiazdozbiory" / name);
        ConstellationAbbrevs[1] = "Ori";
        ConstellationAbbrevs[2] = "Cyg";
        // The zones from +70 to -20 degrees.
        for (int z = 1; z <= 20; ++z) {
            if (!StarZones[z].empty()) continue;
            fs::copy_file(data / StarZoneFileNames[z].substr(2), folder.path() / StarZoneFileNames[z].substr(2));
            StarZoneLines[z] = shell::ReadLineBlock(StarZoneFileNames[z], StarZoneCapacity);
            StarZones[z] = {TStarRecord{}};
            for (size_t k = 1; k < StarZoneLines[z].size(); ++k)
                StarZones[z].push_back(shell::ParseStarLine(StarZoneLines[z][k], 41));
            StarZoneLineCount[z] = static_cast<int32_t>(StarZoneLines[z].size()) - 1;
        }
    }
    void TearDown() override {
        for (std::string& a : ConstellationAbbrevs) a.clear();
        ChartStars::TearDown();
    }
    // The chart of a constellation with parameter set `set`, drawn and written.
    void DrawConstellation(const std::string& abbreviation, int set, chart::TChartRenderer& renderer) {
        g.LoadParameterSet(set);
        controls::SetLines("Mapa.ComboBox4", {std::string(38, ' ') + abbreviation});
        g.ComboBox4Change(0);
        renderer.Run();
    }
};

TEST_F(ChartLabels, ShippedSetsPutNoLabelOverAnotherOrOverAStar) {
    const struct {
        const char* Abbreviation;
        std::string Name;                // shown by the sets that name the constellations
        std::vector<std::string> Shown;  // labels every set shows
    } charts[] = {{"Ori", "Orion", {"Rigel", "Betelgeza"}}, {"Cyg", "Łabędź", {"Deneb"}}};
    for (const auto& ch : charts)
        for (int set = 1; set <= 3; ++set) {
            SCOPED_TRACE(std::string(ch.Abbreviation) + " set " + std::to_string(set));
            chart::TChartRenderer renderer(g.Settings);
            DrawConstellation(ch.Abbreviation, set, renderer);
            const auto& labels = renderer.DrawnLabels();
            ASSERT_FALSE(labels.empty());
            std::vector<std::string> shown = ch.Shown;
            if (g.Settings.Checked("CheckBox9")) shown.push_back(ch.Name);
            for (const std::string& text : shown)
                EXPECT_TRUE(std::any_of(labels.begin(), labels.end(),
                                        [&](const auto& l) { return l.Text.find(text) != std::string::npos; }))
                    << text;
            for (size_t a = 0; a < labels.size(); ++a) {
                const chart::TLabelBox& p = labels[a].Box;
                EXPECT_TRUE(p.Left < p.Right && p.Top < p.Bottom) << labels[a].Text;
                for (size_t b = a + 1; b < labels.size(); ++b) {
                    const chart::TLabelBox& q = labels[b].Box;
                    EXPECT_FALSE(p.Left < q.Right && q.Left < p.Right && p.Top < q.Bottom && q.Top < p.Bottom)
                        << labels[a].Text << " / " << labels[b].Text;
                }
                // Every star disc clear of the cell: the cell's pixel nearest the centre lies
                // beyond the disc's radius (and its half pixel); only a label on its white
                // ground covers stars, and those fainter than its own.
                for (const chart::TStarDisc& s : renderer.DrawnStars()) {
                    if (s.R <= 0 || (labels[a].OverStars && s.M > labels[a].Yield)) continue;
                    const double dx = std::clamp(s.P.X, p.Left, p.Right - 1) - s.P.X;
                    const double dy = std::clamp(s.P.Y, p.Top, p.Bottom - 1) - s.P.Y;
                    EXPECT_GT(std::hypot(dx, dy), s.R + 0.5) << labels[a].Text << " over the star at " << s.P.X
                                                             << "," << s.P.Y;
                }
            }
            // The written file shows each label in its cell.
            bitmap.LoadFromFile(renderer.File());
            int blank = 0;
            for (const auto& l : labels) blank += Inked(l.Box.Left, l.Box.Top, l.Box.Right, l.Box.Bottom) == 0;
            EXPECT_EQ(blank, 0);
        }
}

// The charts a user draws with what ships: the settings file as the window loads it, each
// parameter set, and three constellations picked from the list (Cygnus to 10 magnitudes with
// the faint star set, Crux, Orion). Each carries its title above the page (and the centre's
// coordinates when they are on), names every star brighter than 2 magnitudes inside the page,
// and shows no label twice.
class ShippedCharts : public ChartLabels {
protected:
    void SetUp() override {
        ChartLabels::SetUp();
        const fs::path data = fs::path(VELMORA_SOURCE_DIR) / "data";
        for (const char* name : {"konf_kwadrat.txt", "ogran_mapa.txt", "colours_to_print.txt"})
            fs::copy_file(data / name, folder.path() / name, fs::copy_options::overwrite_existing);
        fs::copy_file(data / "gwiazdozbiory" / "gw_Cru_ob.txt", folder.path() / "gwiazdozbiory" / "gw_Cru_ob.txt");
        ConstellationAbbrevs[3] = "Cru";
        // The southern zones too.
        for (int z = 21; z <= StarZoneCount; ++z) Load(StarZoneFileNames[z], StarZoneLines[z], StarZones[z],
                                                      StarZoneLineCount[z], StarZoneCapacity);
    }
    void TearDown() override {
        for (int z = 0; z <= StarZoneCount; ++z) {
            StarZones12[z].clear();
            StarZoneLines12[z] = {};
            StarZoneLineCount12[z] = 0;
        }
        ChartLabels::TearDown();
    }
    void Load(const std::string& name, TLineBlock& lines, std::vector<TStarRecord>& stars, int32_t& count,
              int capacity) {
        fs::copy_file(fs::path(VELMORA_SOURCE_DIR) / "data" / name.substr(2), folder.path() / name.substr(2),
                      fs::copy_options::overwrite_existing);
        lines = shell::ReadLineBlock(name, capacity);
        stars = {TStarRecord{}};
        for (size_t k = 1; k < lines.size(); ++k) stars.push_back(shell::ParseStarLine(lines[k], 41));
        count = static_cast<int32_t>(lines.size()) - 1;
    }
    void Pick(const std::string& abbreviation) {
        controls::SetLines("Mapa.ComboBox4", {std::string(38, ' ') + abbreviation});
        g.ComboBox4Change(0);
    }
};

TEST_F(ShippedCharts, TitleBlockOnThePageBrightStarsNamedNoLabelTwice) {
    const std::vector<chart::TStarLabelLine> stars = chart::ReadStarLabels(chart::StarLabelFileName);
    const struct {
        const char* What;
        std::function<void()> Choose;
        std::vector<std::string> Named = {};  // further names it shows
    } charts[] = {
        {"settings file", [&] { Centre(5, 0, 4, false); }},
        {"set 1", [&] { g.LoadParameterSet(1), Centre(5, 0, 4, false); }},
        {"set 2", [&] { g.LoadParameterSet(2), Centre(20, 40, 3, false); }},
        {"set 3", [&] { g.LoadParameterSet(3), Centre(5, 0, 4, false); }},
        {"Cygnus to 10 mag",
         [&] {
             for (int z = 1; z <= 12; ++z)
                 Load(StarZoneFileNames12[z], StarZoneLines12[z], StarZones12[z], StarZoneLineCount12[z],
                      StarZoneCapacity12);
             Pick("Cyg");
             g.Settings.SetValue("SpinEdit22", 100);
         },
         {"Deneb", "Sadr", "Łabędź"}},
        {"Crux", [&] { Pick("Cru"); }},
        {"Orion", [&] { Pick("Ori"); }},
    };
    for (const auto& ch : charts) {
        SCOPED_TRACE(ch.What);
        g.MarkShowing();
        g.FormActivate();
        g.Settings.SetText("Edit2", "Mapa nieba");
        ch.Choose();
        chart::TChartRenderer renderer(g.Settings);
        renderer.Run();
        bitmap.LoadFromFile(renderer.File());
        const chart::TPageRect p = MapPageRect;
        const std::string& title = g.Settings.Text("Edit2");
        ASSERT_FALSE(title.empty());
        // The title's letters stand in its row above the page, on the bitmap.
        const int left = chart::TitleLeft(title);
        ASSERT_GE(p.Top - 40, 0);
        EXPECT_GT(Inked(left, p.Top - 40, 1000 + (1000 - left), p.Top), 10 * static_cast<int>(title.size()));
        if (g.Settings.Checked("CheckBox42")) {
            EXPECT_GT(Inked(p.Left + p.Width - 180, p.Top - 80, p.Left + p.Width, p.Top - 50), 50);
        }

        const auto& labels = renderer.DrawnLabels();
        const auto near = [](const chart::TLabelBox& b, TChartPoint s, int d) {
            return s.X > b.Left - d && s.X < b.Right + d && s.Y > b.Top - d && s.Y < b.Bottom + d;
        };
        const bool names = g.Settings.Checked("CheckBox2");
        ASSERT_TRUE(names || g.Settings.Checked("CheckBox3"));
        int named = 0;
        for (const chart::TStarLabelLine& s : stars) {
            if (s.Magnitude >= 2 || s.Name.substr(0, 4) == "    ") continue;
            const TChartPoint at = chart::ProjectChartPoint(renderer.Chart(), s.RaHours, s.DecDegrees);
            if (at.X < p.Left + 60 || at.X > p.Left + p.Width - 60 || at.Y < p.Top + 40 || at.Y > p.Top + p.Height - 40)
                continue;
            std::string text = s.Name;
            while (!text.empty() && text.back() == ' ') text.pop_back();
            if (!names) text = std::string(1, *chart::GreekGlyph(s.Bayer)) + s.BayerIndex;
            EXPECT_TRUE(std::any_of(labels.begin(), labels.end(),
                                    [&](const auto& l) { return l.Text == text && near(l.Box, at, 40); }))
                << text;
            ++named;
        }
        EXPECT_GT(named, 0);
        for (const std::string& text : ch.Named)
            EXPECT_TRUE(std::any_of(labels.begin(), labels.end(), [&](const auto& l) { return l.Text == text; }))
                << text;
        for (size_t a = 0; a < labels.size(); ++a)
            for (size_t b = a + 1; b < labels.size(); ++b) {
                if (labels[a].Text != labels[b].Text) continue;
                // A name once on the chart; a letter or number once for a star (the two lines
                // of a pair stand within a few pixels of each other).
                const TChartPoint u = labels[a].Object, v = labels[b].Object;
                EXPECT_FALSE(labels[a].Text.size() > 3 || (std::abs(u.X - v.X) < 6 && std::abs(u.Y - v.Y) < 6))
                    << labels[a].Text << " at " << u.X << "," << u.Y;
            }
    }
}

}  // namespace
