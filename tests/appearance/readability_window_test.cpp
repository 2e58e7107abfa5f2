// Every window the program makes, read in both display modes: each text control carries a
// text colour at least 4.5 times as bright (or as dark) as its ground, by night and by day,
// after the theme has coloured the window; by night nothing is brighter or bluer than the
// night palette (dark red on black). A few controls are left out on purpose, each with its
// reason.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>

#include <QImage>
#include <QAbstractButton>
#include <QStyle>
#include <QStyleOption>
#include <QWidget>
#include <QMessageBox>
#include <QPalette>
#include <set>
#include <utility>
#include <sstream>
#include <string>
#include <vector>

#include "appearance/model/language.h"
#include "appearance/model/theme_table.h"
#include "vcl/gui/forms.h"
#include "vcl/gui/stdctrls.h"
#include "vcl/gui/types.h"
#include "chart/chart_windows.h"
#include "objects/model/reference_lists.h"
#include "core/commands.h"
#include "state/control_lines.h"
#include "state/control_text.h"
#include "state/control_visibility.h"
#include "office/office_windows.h"
#include "planners/planner_windows.h"
#include "shell/celvo.h"
#include "core/celvo_astro.h"
#include "skymap/model/status_texts.h"
#include "core/window_globals.h"
#include "core/time_globals.h"
#include "skymap/model/redraw_state.h"
#include "state/display_switches.h"
#include "state/theme.h"
#include "tests/appearance/text_controls.h"
#include "tests/shell/shipped_window.h"
#include "vcl/runtime/textfile.h"

namespace {

using readable::Contrast;
using readable::Hex;
using readable::Luminance;
using readable::TTextControl;

constexpr double kLeast = 4.5;

// Controls whose colours the test does not judge (in one mode or both), and why.
struct TException {
    const char* Window;
    const char* Control;
    int Mode;  // 1 night, 2 day, 0 both
    const char* Reason;
};
const TException kExceptions[] = {
    {"Celvo", "Label174", 2, "the day-mode warning is shown only by night, before the switch"},
    {"Celvo", "Label176", 2, "the day-mode warning is shown only by night"},
    {"Celvo", "Label177", 2, "the day-mode warning is shown only by night"},
    {"Celvo", "Label178", 2, "the day-mode warning is shown only by night"},
    {"Celvo", "Label179", 2, "the day-mode warning is shown only by night"},
    {"Celvo", "Label512", 2, "the day-mode warning is shown only by night"},
    {"Celvo", "Label513", 2, "the day-mode warning is shown only by night"},
    {"Celvo", "Label624", 1, "the office opens only by day (its button is hidden by night)"},
    {"Celvo", "Label625", 1, "the office opens only by day"},
    {"Celvo", "Label626", 1, "the office opens only by day"},
    {"Celvo", "Label628", 1, "the office opens only by day"},
    {"Celvo", "Label629", 0, "drawn on the office header picture (dark blue), not on its panel; by night hidden"},
    {"Celvo", "Label630", 1, "the office opens only by day"},
    {"Celvo", "Label642", 0, "drawn on the links panel's header picture (dark red), not on its panel"},
    {"Celvo", "Label641", 1, "the diary opens only by day, from the calendar hidden by night"},
    {"Celvo", "Label657", 0, "a sample of the caption colour the user chose for the film"},
    {"Celvo", "Panel429", 1, "a sample of the film board and caption colours the user chose (written into the frames)"},
};

// Whole panels, by the same rule.
const TException kPanelExceptions[] = {
    {"Celvo", "Panel117", 1,
     "the colour editor opens only by day (its picture is hidden by night); its swatches are the colours edited"},
};

bool Excepted(const TTextControl& t) {
    for (const TException& e : kExceptions)
        if (t.Window == e.Window && t.Control->Name == e.Control && (e.Mode == 0 || e.Mode == DisplayMode))
            return true;
    for (const TException& e : kPanelExceptions)
        for (const vcl::TControl* p = t.Control; p; p = p->Parent())
            if (t.Window == e.Window && p->Name == e.Control && (e.Mode == 0 || e.Mode == DisplayMode)) return true;
    return false;
}

std::vector<std::pair<std::string, vcl::TForm*>> Windows() {
    return {{"Celvo", Celvo},     {"Efemerydy", Efemerydy}, {"PrzegZak", PrzegZak}, {"Saturn", Saturn},
            {"Widok", Widok},     {"Roczna", Roczna},       {"Annular", Annular},   {"Mapa", Mapa},
            {"EDYT", EDYT},       {"DSO", DSO},             {"Kartot", Kartot},     {"Notatnik", Notatnik}};
}

std::vector<TTextControl> TextControls() {
    std::vector<TTextControl> all;
    for (const auto& [name, form] : Windows()) readable::CollectTextControls(*form, name, all);
    return all;
}

std::string Describe(const TTextControl& t) {
    std::ostringstream s;
    s << t.Window << "." << t.Control->Name << " \"" << t.Text.substr(0, 24) << "\" " << Hex(t.Ink) << " on "
      << Hex(t.Ground) << " " << Contrast(t.Ink, t.Ground);
    return s.str();
}

// The pairs under the least contrast, one line each.
std::vector<std::string> Unreadable() {
    std::vector<std::string> out;
    for (const TTextControl& t : TextControls())
        if (!Excepted(t) && Contrast(t.Ink, t.Ground) < kLeast) out.push_back(Describe(t));
    return out;
}

// The night palette: red with at most 0.45 of it in green or blue, nothing brighter than the
// night text.
bool NightColour(uint32_t bgr) { return appearance::InNightPalette(bgr); }

std::vector<std::string> OffThePalette() {
    std::vector<std::string> out;
    for (const TTextControl& t : TextControls())
        if (!Excepted(t) && (!NightColour(t.Ink) || !NightColour(t.Ground))) out.push_back(Describe(t));
    return out;
}

std::string Lines(const std::vector<std::string>& lines) {
    std::string s;
    for (const std::string& l : lines) s += "\n  " + l;
    return s;
}

class Readability : public ShippedFolderWindow {
protected:
    void SetUp() override {
        CopyShippedFolder();
        StartMainWindow();
    }
    static void ToDay() {
        Celvo->Label180Click();
        Celvo->Label178Click();
        ASSERT_EQ(DisplayMode, 2);
    }
    static void Press(uint16_t key) {
        uint16_t k = key;
        Celvo->FormKeyDown(k, {});
    }
    static void ToNight() {
        Celvo->Label180Click();
        ASSERT_EQ(DisplayMode, 1);
    }
};

TEST_F(Readability, EveryTextReadsByNightAndByDayInEveryWindow) {
    ASSERT_EQ(DisplayMode, 1);
    // The texts a click fills in: the light curve of the first Mira star of its list.
    auto* miras = dynamic_cast<vcl::TListBox*>(vcl::FindControl(*Celvo, "ListBox28"));
    ASSERT_NE(miras, nullptr);
    ASSERT_GT(miras->Items.Count(), 0);
    miras->UserSelected(0);
    ASSERT_FALSE(controls::GetText("Label517").empty());
    std::vector<std::string> night = Unreadable();
    EXPECT_TRUE(night.empty()) << night.size() << " unreadable by night:" << Lines(night);
    ToDay();
    std::vector<std::string> day = Unreadable();
    EXPECT_TRUE(day.empty()) << day.size() << " unreadable by day:" << Lines(day);
    ToNight();
    std::vector<std::string> back = Unreadable();
    EXPECT_TRUE(back.empty()) << back.size() << " unreadable by night after day:" << Lines(back);
}

TEST_F(Readability, NothingByNightIsBrighterOrBluerThanTheNightPalette) {
    std::vector<std::string> start = OffThePalette();
    EXPECT_TRUE(start.empty()) << start.size() << " off the night palette:" << Lines(start);
    ToDay();
    ToNight();
    std::vector<std::string> back = OffThePalette();
    EXPECT_TRUE(back.empty()) << back.size() << " off the night palette after day:" << Lines(back);
}

// By night the error box takes the night ground and text; by day the day ones.
TEST_F(Readability, MessageBoxesTakeTheColoursOfTheMode) {
    auto colours = [] {
        std::unique_ptr<QMessageBox> box = vcl::MakeErrorBox("Velmora", "Szerokość geograficzna: 95", nullptr);
        const QPalette p = box->palette();
        const QColor ink = p.color(QPalette::WindowText), ground = p.color(QPalette::Window);
        return std::pair<uint32_t, uint32_t>{
            static_cast<uint32_t>(ink.red() | ink.green() << 8 | ink.blue() << 16),
            static_cast<uint32_t>(ground.red() | ground.green() << 8 | ground.blue() << 16)};
    };
    const auto [nightInk, nightGround] = colours();
    EXPECT_TRUE(NightColour(nightInk) && NightColour(nightGround)) << Hex(nightInk) << " on " << Hex(nightGround);
    EXPECT_GE(Contrast(nightInk, nightGround), kLeast);
    ToDay();
    const auto [dayInk, dayGround] = colours();
    EXPECT_GE(Contrast(dayInk, dayGround), kLeast) << Hex(dayInk) << " on " << Hex(dayGround);
    EXPECT_GT(Luminance(dayGround), 0.5);  // a day ground, not the night's
}

// By night every picture a window shows (the button pictures, the GoTo icons, the icon bar)
// is drawn in the night red: no pixel bluer or brighter than the palette.
TEST_F(Readability, PicturesByNightKeepToTheNightPalette) {
    int pictures = 0;
    std::vector<std::string> off;
    std::function<void(const vcl::TWinControl&)> walk = [&](const vcl::TWinControl& parent) {
        for (vcl::TControl* c : parent.Controls()) {
            if (auto* w = dynamic_cast<vcl::TWinControl*>(c)) walk(*w);
            auto* image = dynamic_cast<vcl::TImage*>(c);
            if (!image || !image->Visible() || image->Picture.Empty() || image->Width() <= 0) continue;
            ++pictures;
            // The picture as the control paints it, over black (not the widget's own ground).
            QImage shown(image->Width(), image->Height(), QImage::Format_RGB32);
            shown.fill(Qt::black);
            image->Widget()->render(&shown, QPoint(), QRegion(), QWidget::DrawChildren);
            for (int y = 0; y < shown.height(); y += 2)
                for (int x = 0; x < shown.width(); x += 2) {
                    const QRgb p = shown.pixel(x, y);
                    const uint32_t bgr = qRed(p) | qGreen(p) << 8 | qBlue(p) << 16;
                    if (!NightColour(bgr)) {
                        off.push_back(image->Name + " " + Hex(bgr));
                        y = shown.height();
                        break;
                    }
                }
        }
    };
    walk(*Celvo);
    EXPECT_GT(pictures, 100);
    EXPECT_TRUE(off.empty()) << off.size() << " pictures off the night palette:" << Lines(off);
}

// The first pixel of an image off the night palette, sampled every `step` pixels, or none.
// (Smoothed edges leave near-black pixels of a grey or two; those are no light.)
std::optional<std::string> OffPaletteAt(const QImage& image, QRect area, int step) {
    area &= image.rect();
    for (int y = area.top(); y <= area.bottom(); y += step)
        for (int x = area.left(); x <= area.right(); x += step) {
            const QRgb p = image.pixel(x, y);
            const uint32_t bgr = qRed(p) | qGreen(p) << 8 | qBlue(p) << 16;
            if (std::max({qRed(p), qGreen(p), qBlue(p)}) <= 4) continue;
            if (!NightColour(bgr)) return Hex(bgr) + " at " + std::to_string(x) + "," + std::to_string(y);
        }
    return std::nullopt;
}

// Back from day to night the map is drawn again at once in the night colours: the sky, its
// lines and labels and the Sun and Moon altitude gauge at the lower left (not the day's blue
// until the next redraw).
TEST_F(Readability, TheMapTurnsToTheNightColoursAtOnce) {
    auto gauge = [] {
        for (const skymap::TMapFurniture& f : skymap::MapFurniture())
            if (f.Name == "altitude gauge") return QRect(f.Left, f.Top, f.Width, f.Height);
        return QRect();
    };
    const QImage start = Celvo->MapBitmap().Image().copy();
    ASSERT_FALSE(start.isNull());
    ASSERT_FALSE(gauge().isEmpty());
    EXPECT_EQ(OffPaletteAt(start, start.rect(), 3), std::nullopt) << "the map at start";
    ToDay();
    Astro()->Redraw();  // as the day's periodic redraw does
    const QImage day = Celvo->MapBitmap().Image().copy();
    EXPECT_NE(OffPaletteAt(day, day.rect(), 3), std::nullopt) << "the day map was not drawn";
    ToNight();
    const QImage night = Celvo->MapBitmap().Image().copy();
    EXPECT_EQ(OffPaletteAt(night, gauge(), 1), std::nullopt) << "the altitude gauge after day";
    EXPECT_EQ(OffPaletteAt(night, night.rect(), 3), std::nullopt) << "the map after day";
}

// The colour most of a rectangle of a picture shows (0x00BBGGRR): the ground a text stands on.
uint32_t GroundOf(const QImage& image, QRect cell) {
    cell &= image.rect();
    std::map<uint32_t, int> seen;
    for (int y = cell.top(); y <= cell.bottom(); ++y)
        for (int x = cell.left(); x <= cell.right(); ++x) {
            const QRgb p = image.pixel(x, y);
            ++seen[qRed(p) | qGreen(p) << 8 | qBlue(p) << 16];
        }
    return std::max_element(seen.begin(), seen.end(), [](const auto& a, const auto& b) { return a.second < b.second; })
        ->first;
}

// The texts of a redraw, each with its ground as the drawn map shows it under the text.
struct TMapText {
    vcl::TDrawnText Text;
    uint32_t Ground;
};
std::vector<TMapText> MapTexts() {
    std::vector<vcl::TDrawnText> drawn;
    vcl::RecordDrawnTexts(&drawn);
    Astro()->Redraw();
    vcl::RecordDrawnTexts(nullptr);
    const QImage map = Celvo->MapBitmap().Image().copy();
    // The altitude gauge is drawn over the map's labels: those under it are not seen.
    QRect gauge;
    for (const skymap::TMapFurniture& f : skymap::MapFurniture())
        if (f.Name == "altitude gauge") gauge = QRect(f.Left, f.Top, f.Width, f.Height);
    std::vector<TMapText> out;
    for (const vcl::TDrawnText& t : drawn) {
        const QRect cell(t.Cell.Left, t.Cell.Top, t.Cell.Width(), t.Cell.Height());
        if (readable::Trimmed(t.Text).empty() || !map.rect().contains(cell) || cell.intersects(gauge)) continue;
        out.push_back({t, GroundOf(map, cell)});
    }
    return out;
}

// By day under a high Sun the sky is nearly white: every text the map draws on it (labels,
// the status lines, the footer) reads against the ground it stands on. Sydney at local noon,
// star and constellation names on.
TEST_F(Readability, TextOnTheDaylightSkyReads) {
    ToDay();
    ObserverLatitude = -33.87L;
    ObserverLongitude = 151.21L;
    CurrentJD = 2460371.5 + 2.1 / 24;  // 2024-03-02 02:06 UT, the Sun due north
    StarNameMode = 1;
    ConstellationNameMode = 1;
    std::vector<TMapText> texts = MapTexts();
    ASSERT_GT(DrawnSunAltitude, 45);
    EXPECT_GT(readable::Luminance(ThemeBackColour), 0.5) << Hex(ThemeBackColour);
    std::vector<std::string> unreadable;
    int onSky = 0;
    for (const TMapText& t : texts) {
        onSky += t.Ground == static_cast<uint32_t>(ThemeBackColour);
        if (Contrast(t.Text.Ink, t.Ground) < kLeast)
            unreadable.push_back(std::to_string(t.Text.Cell.Left) + "," + std::to_string(t.Text.Cell.Top) + " \"" + t.Text.Text + "\" " + Hex(t.Text.Ink) + " on " + Hex(t.Ground) + " " +
                                 std::to_string(Contrast(t.Text.Ink, t.Ground)));
    }
    EXPECT_GT(onSky, 20) << "too few texts on the sky to judge";
    EXPECT_TRUE(unreadable.empty()) << unreadable.size() << " texts unreadable on the day sky:" << Lines(unreadable);

    // By night the map keeps its palette: no text is made brighter to stand out.
    ToNight();
    for (const TMapText& t : MapTexts())
        EXPECT_TRUE(NightColour(t.Text.Ink)) << t.Text.Text << " " << Hex(t.Text.Ink);
}

// The office opens only by day, so its top-bar tile "B" shows by day and by night is hidden
// alike at the start, after a switch from day and after any redraw.
TEST_F(Readability, TheOfficeTileShowsByDayOnly) {
    auto shown = [] { return controls::IsVisible("Panel441"); };
    EXPECT_FALSE(shown()) << "at a start by night";
    ToDay();
    Astro()->Redraw();
    EXPECT_TRUE(shown()) << "by day";
    ToNight();
    EXPECT_FALSE(shown()) << "after the switch to night";
    Astro()->Redraw();
    EXPECT_FALSE(shown()) << "after a redraw by night";
    ToDay();
    EXPECT_TRUE(shown()) << "by day again";
}

// The icons the program paints itself (the icon bar at the right edge, the office's header
// bands, the tiles of the time controls) are painted again when the mode changes: started by
// night, they show their day tiles by day, not the night's reds.
TEST_F(Readability, IconsPaintedByNightShowTheirDayTilesByDay) {
    auto grounds = [] {
        std::vector<std::pair<std::string, uint32_t>> out;
        auto* bar = dynamic_cast<vcl::TWinControl*>(vcl::FindControl(*Celvo, "Panel275"));
        if (!bar) return out;
        for (vcl::TControl* c : bar->Controls())
            if (auto* icon = dynamic_cast<vcl::TImage*>(c); icon && !icon->Picture.Empty()) {
                QImage shown(icon->Width(), icon->Height(), QImage::Format_RGB32);
                shown.fill(Qt::black);
                icon->Widget()->render(&shown, QPoint(), QRegion(), QWidget::DrawChildren);
                out.emplace_back(icon->Name, GroundOf(shown, shown.rect()));
            }
        return out;
    };
    const auto night = grounds();
    ASSERT_GE(night.size(), 18u);
    // The office panel's and the links panel's header bands, painted by the program too (a
    // band of evening sky by day), and the tiles of the anchor line, the navigation panel and
    // the calendar.
    const auto officePictures = [] {
        std::vector<std::pair<std::string, uint32_t>> out;
        for (const char* name : {"Image390", "Image398", "Image383", "Image4", "Image393"}) {
            auto* picture = dynamic_cast<vcl::TImage*>(vcl::FindControl(*Celvo, name));
            if (!picture) continue;
            QImage shown(picture->Width(), picture->Height(), QImage::Format_RGB32);
            shown.fill(Qt::black);
            picture->Widget()->render(&shown, QPoint(), QRegion(), QWidget::DrawChildren);
            out.emplace_back(name, GroundOf(shown, shown.rect()));
        }
        return out;
    };
    ASSERT_EQ(officePictures().size(), 5u);
    for (const auto& [name, ground] : officePictures()) EXPECT_TRUE(NightColour(ground)) << name << " by night " << Hex(ground);
    ToDay();
    for (const auto& [name, ground] : officePictures()) EXPECT_FALSE(NightColour(ground)) << name << " by day " << Hex(ground);
    ToNight();
    for (const auto& [name, ground] : night) EXPECT_TRUE(NightColour(ground)) << name << " by night " << Hex(ground);
    ToDay();
    for (const auto& [name, ground] : grounds()) EXPECT_FALSE(NightColour(ground)) << name << " by day " << Hex(ground);
    ToNight();
    for (const auto& [name, ground] : grounds()) EXPECT_TRUE(NightColour(ground)) << name << " by night again " << Hex(ground);
}

// A control the night's judgement leaves out, itself or through the panel it lies on.
bool LeftOutByNight(const std::string& window, const vcl::TControl& control) {
    for (const vcl::TControl* c = &control; c; c = c->Parent()) {
        for (const TException& e : kExceptions)
            if (window == e.Window && c->Name == e.Control && e.Mode != 2) return true;
        for (const TException& e : kPanelExceptions)
            if (window == e.Window && c->Name == e.Control && e.Mode != 2) return true;
    }
    return false;
}

// By night the raised and sunk edges of the panels that act as buttons (the annual
// visibility window's among them) are dim reds, not the system's white and grey.
TEST_F(Readability, PanelEdgesByNightKeepToTheNightPalette) {
    ToDay();
    ToNight();
    int edged = 0;
    std::vector<std::string> off;
    std::function<void(const vcl::TWinControl&, const std::string&)> walk = [&](const vcl::TWinControl& parent,
                                                                               const std::string& window) {
        for (vcl::TControl* c : parent.Controls()) {
            auto* panel = dynamic_cast<vcl::TPanel*>(c);
            if (panel && !LeftOutByNight(window, *panel) && (panel->BevelOuter() != vcl::bvNone || panel->BevelInner() != vcl::bvNone) &&
                panel->Width() > 2 && panel->Height() > 2) {
                ++edged;
                // The panel alone, without its children: its ground and its edges.
                QImage shown(panel->Width(), panel->Height(), QImage::Format_RGB32);
                shown.fill(Qt::black);
                panel->Widget()->render(&shown, QPoint(), QRegion(), QWidget::RenderFlags());
                const QRect edges[] = {{0, 0, shown.width(), 2}, {0, 0, 2, shown.height()},
                                       {0, shown.height() - 2, shown.width(), 2},
                                       {shown.width() - 2, 0, 2, shown.height()}};
                for (const QRect& edge : edges)
                    if (const auto at = OffPaletteAt(shown, edge, 1)) {
                        off.push_back(window + "." + panel->Name + " " + *at);
                        break;
                    }
            }
            if (auto* w = dynamic_cast<vcl::TWinControl*>(c)) walk(*w, window);
        }
    };
    for (const auto& [name, form] : Windows()) walk(*form, name);
    EXPECT_GT(edged, 20);
    EXPECT_TRUE(off.empty()) << off.size() << " panel edges off the night palette:" << Lines(off);
}

// By night the check and radio buttons draw their boxes and marks in the night reds too (the
// style's white box was the brightest thing on the settings panel).
TEST_F(Readability, CheckBoxesByNightKeepToTheNightPalette) {
    ToDay();
    ToNight();
    int boxes = 0;
    std::vector<std::string> off;
    std::function<void(const vcl::TWinControl&, const std::string&)> walk = [&](const vcl::TWinControl& parent,
                                                                               const std::string& window) {
        for (vcl::TControl* c : parent.Controls()) {
            if (auto* w = dynamic_cast<vcl::TWinControl*>(c)) walk(*w, window);
            const bool box = dynamic_cast<vcl::TCheckBox*>(c) || dynamic_cast<vcl::TRadioButton*>(c);
            if (!box || LeftOutByNight(window, *c) || c->Width() <= 0 || c->Height() <= 0) continue;
            ++boxes;
            QImage shown(c->Width(), c->Height(), QImage::Format_RGB32);
            shown.fill(Qt::black);
            c->Widget()->render(&shown, QPoint(), QRegion(), QWidget::DrawChildren);
            if (const auto at = OffPaletteAt(shown, shown.rect(), 1)) off.push_back(window + "." + c->Name + " " + *at);
        }
    };
    for (const auto& [name, form] : Windows()) walk(*form, name);
    EXPECT_GT(boxes, 20);
    EXPECT_TRUE(off.empty()) << off.size() << " check boxes off the night palette:" << Lines(off);
}

// By night an unchecked box keeps an edge on the darkest ground a window gives it (the
// occultation window's is black): the style's edge, a shade darker than the ground, left the
// box of its Sun test and its azimuth lock invisible there.
TEST_F(Readability, UncheckedBoxesByNightShowTheirEdgeOnABlackGround) {
    ToDay();
    ToNight();
    int boxes = 0;
    std::vector<std::string> unseen;
    std::function<void(const vcl::TWinControl&, const std::string&)> walk = [&](const vcl::TWinControl& parent,
                                                                               const std::string& window) {
        for (vcl::TControl* c : parent.Controls()) {
            if (auto* w = dynamic_cast<vcl::TWinControl*>(c)) walk(*w, window);
            auto* button = qobject_cast<QAbstractButton*>(c->Widget());
            const bool box = dynamic_cast<vcl::TCheckBox*>(c) || dynamic_cast<vcl::TRadioButton*>(c);
            if (!box || !button || button->isChecked() || LeftOutByNight(window, *c) || c->Width() <= 0 ||
                c->Height() <= 0)
                continue;
            ++boxes;
            QStyleOptionButton option;
            option.initFrom(button);
            const QRect indicator = button->style()->subElementRect(
                dynamic_cast<vcl::TCheckBox*>(c) ? QStyle::SE_CheckBoxIndicator : QStyle::SE_RadioButtonIndicator,
                &option, button);
            QImage shown(c->Width(), c->Height(), QImage::Format_RGB32);
            shown.fill(Qt::black);
            c->Widget()->render(&shown, QPoint(), QRegion(), QWidget::DrawChildren);
            int brightest = 0;
            const QRect inside = indicator.intersected(shown.rect());
            for (int y = inside.top(); y <= inside.bottom(); ++y)
                for (int x = inside.left(); x <= inside.right(); ++x)
                    brightest = std::max(brightest, qRed(shown.pixel(x, y)));
            if (brightest < 48) unseen.push_back(window + "." + c->Name + " " + std::to_string(brightest));
        }
    };
    for (const auto& [name, form] : Windows()) walk(*form, name);
    EXPECT_GT(boxes, 20);
    EXPECT_TRUE(unseen.empty()) << unseen.size() << " unchecked boxes without an edge by night:" << Lines(unseen);
}

// By night a field's focus frame and a list's chosen row are marked in the night reds (the
// style's blue framed the field being typed in), by day in the style's own colours again.
TEST_F(Readability, FocusAndSelectionByNightKeepToTheNightPalette) {
    auto marks = [] {
        std::vector<std::string> off;
        int fields = 0;
        for (const TTextControl& t : TextControls()) {
            if (t.Text != "(field)" || LeftOutByNight(t.Window, *t.Control)) continue;
            ++fields;
            const QPalette p = t.Control->Widget()->palette();
            for (QPalette::ColorRole role : {QPalette::Highlight, QPalette::HighlightedText}) {
                const QColor c = p.color(QPalette::Active, role);
                const uint32_t bgr = c.red() | c.green() << 8 | c.blue() << 16;
                if (!NightColour(bgr)) off.push_back(t.Window + "." + t.Control->Name + " " + Hex(bgr));
            }
        }
        EXPECT_GT(fields, 50);
        return off;
    };
    const std::vector<std::string> start = marks();
    EXPECT_TRUE(start.empty()) << start.size() << " marks off the night palette:" << Lines(start);
    ToDay();
    EXPECT_FALSE(marks().empty()) << "the day keeps the style's marks";
    ToNight();
    const std::vector<std::string> back = marks();
    EXPECT_TRUE(back.empty()) << back.size() << " marks off the night palette after day:" << Lines(back);
}

// The captions a reader sees (not the lists, fields and memos, which show data and files).
std::vector<TTextControl> Captions() {
    std::vector<TTextControl> out;
    for (const TTextControl& t : TextControls())
        if (t.Text != "(field)") out.push_back(t);
    return out;
}

bool HasPolishLetter(const std::string& s) {
    for (const char* letter : {"ą", "ć", "ę", "ł", "ń", "ó", "ś", "ź", "ż", "Ą", "Ć", "Ę", "Ł", "Ń", "Ó", "Ś", "Ź", "Ż"})
        if (s.find(letter) != std::string::npos) return true;
    return false;
}

// Captions that are data, not the program's words: the stored observing sites, the site in
// force, bright-star names and the values the panels show.
bool CaptionIsData(const TTextControl& t) {
    for (const char* name : {"Panel413", "Panel414", "Panel415", "Panel418", "Panel419", "Panel420"})
        if (t.Window == "Celvo" && t.Control->Name == name) return true;
    return false;
}

// Captions the window's own design writes in English in the Polish display as well: the
// command bar's "User objects", "User list" and "Carbon stars".
bool CaptionOfTheDesignInBoth(const TTextControl& t) {
    for (const char* name : {"Label190", "Label191", "Label238"})
        if (t.Window == "Celvo" && t.Control->Name == name) return true;
    return false;
}

// The texts of one language that the other language never writes ("GoTo" is both).
std::set<std::string> WordsOf(bool english) {
    std::set<std::string> mine, theirs;
    auto add = [&](const char* polish, const char* englishText) {
        if (!polish || !englishText) return;
        const std::string p = readable::Trimmed(polish), e = readable::Trimmed(englishText);
        if (p.empty() || e.empty()) return;
        (english ? mine : theirs).insert(e);
        (english ? theirs : mine).insert(p);
    };
    for (const appearance::TPhrase& p : appearance::CaptionPhrases()) add(p.Polish, p.English);
    for (const appearance::TCaptionGroup& g : appearance::CaptionGroups())
        if (g.Kind != appearance::TRowKind::Visible)
            for (const appearance::TCaptionRow& r : g.Rows) add(r.Polish, r.English);
    std::set<std::string> words;
    for (const std::string& w : mine)
        if (!theirs.count(w)) words.insert(w);
    return words;
}

// Polish words without Polish letters that were left in the English display.
const char* const kPolishWords[] = {"Planetoidy", "Komety", "Zmienne", "Nazwy", "gwiazd", "Gwiazda", "Porady",
                                    "Instrukcja", "Kal", "Zeg", "Deklinacja", "Rektascensja", "KONIEC", "POMOC",
                                    "Ustawienia", "Zamknij", "ZAMKNIJ", "Teraz", "TERAZ", "Oblicz", "Dodaj",
                                    "starcie", "Ramka", "ramki", "Maksymalizacja", "Zapisz"};

// Whether a text (blanks at either end aside) is of the other language: Polish letters or
// Polish words in the English display, English words in the Polish.
bool InOtherLanguage(const std::string& text, bool english, const std::set<std::string>& other) {
    // Letters, abbreviations and signs both languages write alike ("N", "Az", "h=") are
    // judged by the word list only.
    if (english)
        for (const char* word : kPolishWords)
            if ((" " + text + " ").find(std::string(" ") + word + " ") != std::string::npos) return true;
    if (text.size() <= 3) return false;
    return other.count(text) || (english && HasPolishLetter(text));
}

// The hints of every control of a window and of the controls within it.
void CollectHints(const vcl::TWinControl& parent, const std::string& window,
                  std::vector<std::pair<std::string, std::string>>& out) {
    for (vcl::TControl* c : parent.Controls()) {
        if (!c->Hint().empty()) out.emplace_back(window + "." + c->Name, c->Hint());
        if (auto* w = dynamic_cast<vcl::TWinControl*>(c)) CollectHints(*w, window, out);
    }
}

// Captions and hints of the other language in every window.
std::vector<std::string> OtherLanguage(bool english) {
    const std::set<std::string> other = WordsOf(!english);
    std::vector<std::string> out;
    for (const TTextControl& t : Captions()) {
        if (CaptionIsData(t) || (!english && CaptionOfTheDesignInBoth(t))) continue;
        const std::string text = readable::Trimmed(t.Text);
        if (InOtherLanguage(text, english, other)) out.push_back(t.Window + "." + t.Control->Name + " \"" + text + "\"");
    }
    std::vector<std::pair<std::string, std::string>> hints;
    for (const auto& [name, form] : Windows()) CollectHints(*form, name, hints);
    for (const auto& [control, hint] : hints) {
        const std::string text = readable::Trimmed(hint);
        if (InOtherLanguage(text, english, other)) out.push_back(control + " hint \"" + text + "\"");
    }
    return out;
}

TEST_F(Readability, EveryWindowSpeaksTheLanguageInForce) {
    ASSERT_EQ(UiLanguage, "polski");
    // The star sizes beside the settings panel, which the Julian-day label shows.
    vcl::TControl* julianDay = vcl::FindControl(*Celvo, "Label27");
    ASSERT_NE(julianDay, nullptr);
    julianDay->Click();
    ASSERT_TRUE(controls::IsVisible("Label43"));
    std::vector<std::string> polish = OtherLanguage(false);
    EXPECT_TRUE(polish.empty()) << polish.size() << " English captions in the Polish display:" << Lines(polish);
    Press(vcl::VK_F4);
    ASSERT_EQ(UiLanguage, "english");
    std::vector<std::string> english = OtherLanguage(true);
    EXPECT_TRUE(english.empty()) << english.size() << " Polish captions in the English display:" << Lines(english);
    Press(vcl::VK_F4);
    ASSERT_EQ(UiLanguage, "polski");
    std::vector<std::string> back = OtherLanguage(false);
    EXPECT_TRUE(back.empty()) << back.size() << " English captions back in the Polish display:" << Lines(back);
}

// A program whose settings chose English starts with the English captions: the windows' own
// Polish captions turn at once, not only those the switch from Polish rewrites first.
class ReadabilityFromEnglish : public Readability {
protected:
    void SetUp() override {
        CopyShippedFolder();
        std::vector<std::string> lines = vcl::LoadTextLines(folder.path() / "vm.cfg");
        ASSERT_GE(lines.size(), 69u);
        lines[68] = "english";  // the display language
        vcl::SaveTextLines(folder.path() / "vm.cfg", lines);
        StartMainWindow();
    }
};

TEST_F(ReadabilityFromEnglish, EveryWindowSpeaksEnglishFromTheStart) {
    ASSERT_EQ(UiLanguage, "english");
    std::vector<std::string> english = OtherLanguage(true);
    EXPECT_TRUE(english.empty()) << english.size() << " Polish captions at an English start:" << Lines(english);
    Press(vcl::VK_F4);
    ASSERT_EQ(UiLanguage, "polski");
    std::vector<std::string> polish = OtherLanguage(false);
    EXPECT_TRUE(polish.empty()) << polish.size() << " English captions after the switch:" << Lines(polish);
}

// The monthly Moon diagram's switches (shown with the diagram only, so not among the
// captions above) follow the language too.
TEST_F(Readability, TheMonthlyDiagramSwitchesSpeakTheLanguageInForce) {
    auto captions = [] {
        std::string both;
        for (const char* name : {"RadioButton1", "RadioButton2"}) {
            const auto* b = dynamic_cast<const vcl::TButtonControl*>(vcl::FindControl(*Annular, name));
            EXPECT_NE(b, nullptr) << name;
            if (b) both += b->Caption() + "|";
        }
        return both;
    };
    EXPECT_EQ(captions(), "Legenda|Księżyc - faza|");
    Press(vcl::VK_F4);
    EXPECT_EQ(captions(), "Legend|Moon - phase|");
    Press(vcl::VK_F4);
    EXPECT_EQ(captions(), "Legenda|Księżyc - faza|");
}

// The eclipse lists name each eclipse's kind in the language in force only (the tables carry
// both words), also when the language changes while a list is shown.
TEST_F(Readability, TheEclipseListsNameTheKindsInTheLanguageInForce) {
    auto list = [] {
        std::string all;
        for (const std::string& line : controls::GetLines("ListBox14")) all += line + "\n";
        return all;
    };
    const struct {
        const char* command;
        const char *polish, *english;
    } lists[] = {{"Image107Click", "Obrączkowe", "Annular"}, {"Image108Click", "Półcieniowe", "Penumbral"}};
    for (const auto& l : lists) {
        ASSERT_EQ(UiLanguage, "polski");
        RunCommand(l.command);
        ASSERT_GT(controls::GetLines("ListBox14").size(), 5u) << l.command;
        EXPECT_NE(list().find(l.polish), std::string::npos) << l.command;
        EXPECT_EQ(list().find(l.english), std::string::npos) << l.command;
        EXPECT_EQ(list().find("Total"), std::string::npos) << l.command;
        Press(vcl::VK_F4);
        EXPECT_NE(list().find(l.english), std::string::npos) << l.command;
        EXPECT_EQ(list().find(l.polish), std::string::npos) << l.command;
        EXPECT_EQ(list().find("Całkowite"), std::string::npos) << l.command;
        RunCommand(l.command);  // made again in English
        EXPECT_NE(list().find("Total"), std::string::npos) << l.command;
        EXPECT_EQ(list().find("Całkowite"), std::string::npos) << l.command;
        Press(vcl::VK_F4);
    }
}

// The planetary conjunction list, shown or loaded from its file, follows a change of
// language: its planets and the zone of its title (they stayed in the language of the search).
TEST_F(Readability, ThePlanetaryConjunctionListSpeaksTheLanguageInForce) {
    ASSERT_EQ(UiLanguage, "polski");
    controls::SetLines("ListBox17", {" Warszawa: czas zimowy, UTC+1",
                                     "2040 10 31  11:01:47  Jowisz   - Saturn       68`  h= 30.4  az=  17.2"});
    Press(vcl::VK_F4);
    EXPECT_EQ(controls::GetLines("ListBox17"),
              (std::vector<std::string>{" Warszawa: winter time, UTC+1",
                                        "2040 10 31  11:01:47  Jupiter  - Saturn       68`  h= 30.4  az=  17.2"}));
    Press(vcl::VK_F4);
    EXPECT_EQ(controls::GetLines("ListBox17"),
              (std::vector<std::string>{" Warszawa: czas zimowy, UTC+1",
                                        "2040 10 31  11:01:47  Jowisz   - Saturn       68`  h= 30.4  az=  17.2"}));
}

// The minima lists of Algol and beta Lyrae, open, take the language's heading and end line;
// their minima stay as they are.
TEST_F(Readability, TheMinimaListsSpeakTheLanguageInForce) {
    ASSERT_EQ(UiLanguage, "polski");
    const std::vector<std::string> algol = {"Minima Algola (czas UT)", "Dec 28  2026  18:04"};
    const std::vector<std::string> lyrae = {"Minima beta Lyrae (czas UT)", "Lista kończy się 2030-12-30"};
    controls::SetLines("ListBox26", algol);
    controls::SetLines("ListBox27", lyrae);
    Press(vcl::VK_F4);
    EXPECT_EQ(controls::GetLines("ListBox26"),
              (std::vector<std::string>{"Minima of Algol (UT)", "Dec 28  2026  18:04"}));
    EXPECT_EQ(controls::GetLines("ListBox27"),
              (std::vector<std::string>{"Minima of beta Lyrae (UT)", "The list ends on 2030-12-30"}));
    Press(vcl::VK_F4);
    EXPECT_EQ(controls::GetLines("ListBox26"), algol);
    EXPECT_EQ(controls::GetLines("ListBox27"), lyrae);
}

// The annual window's two table buttons say the same thing of the Sun and of the Moon.
TEST_F(Readability, TheSunAndMoonTableButtonsAreWordedAlike) {
    auto caption = [](const char* name) {
        const auto* panel = dynamic_cast<const vcl::TPanel*>(vcl::FindControl(*Annular, name));
        EXPECT_NE(panel, nullptr) << name;
        return panel ? panel->Caption() : std::string();
    };
    EXPECT_EQ(caption("Panel14"), "Policz Księżyc");
    Press(vcl::VK_F4);
    Annular->FormActivate();  // the window writes its captions when it opens
    EXPECT_EQ(caption("Panel4"), "Calculate the Sun");
    EXPECT_EQ(caption("Panel14"), "Calculate the Moon");
}

// The ephemeris panel's help is in the language in force (it stayed Polish in the English
// display); a table the panel shows stays as it is.
TEST_F(Readability, TheEphemerisHelpSpeaksTheLanguageInForce) {
    auto first = [] {
        const std::vector<std::string> lines = controls::GetLines("Memo12");
        return lines.empty() ? std::string() : lines.front();
    };
    EXPECT_EQ(first(), "EFEMERYDY - pomoc");
    Press(vcl::VK_F4);
    EXPECT_EQ(first(), "EPHEMERIS - help");
    Press(vcl::VK_F4);
    EXPECT_EQ(first(), "EFEMERYDY - pomoc");
    controls::SetLines("Memo12", {"2026 12 15  Mercury"});
    Press(vcl::VK_F4);
    EXPECT_EQ(first(), "2026 12 15  Mercury");
}

// The site editor's help follows a change of language while the editor is open.
TEST_F(Readability, TheSiteEditorHelpSpeaksTheLanguageInForce) {
    auto first = [] {
        const std::vector<std::string> lines = controls::GetLines("Memo13");
        return lines.empty() ? std::string() : lines.front();
    };
    Celvo->Panel212Click();  // "Edycja" of the settings panel's site
    ASSERT_TRUE(controls::IsVisible("Memo13"));
    EXPECT_EQ(first(), "EDYCJA PLIKU MIEJSCA OBSERWACJI I HORYZONTU");
    Press(vcl::VK_F4);
    EXPECT_EQ(first(), "EDITING AN OBSERVING SITE AND HORIZON FILE");
    Press(vcl::VK_F4);
    EXPECT_EQ(first(), "EDYCJA PLIKU MIEJSCA OBSERWACJI I HORYZONTU");
}

// The entries of MENU and FUNKCJE and the GoTo panel's search icons are pictures with their
// captions painted on: a change of language paints them again at once, so a menu opened from
// the keyboard or by a click (the pointer never over it) is already in the new language.
TEST_F(Readability, TheMenuEntriesArePaintedInTheLanguageAtOnce) {
    auto painted = [](const char* name) {
        const auto* image = dynamic_cast<const vcl::TImage*>(vcl::FindControl(*Celvo, name));
        EXPECT_NE(image, nullptr) << name;
        return image ? image->Picture.Bitmap().Image().copy() : QImage();
    };
    // MENU's "Ustawienia", FUNKCJE's "Efemerydy", GoTo's "Planetoidy" and "Gwiazdozbiory"
    for (const char* entry : {"Image168", "Image156", "Image139", "Image141"}) {
        const QImage polish = painted(entry);
        ASSERT_FALSE(polish.isNull()) << entry;
        Press(vcl::VK_F4);
        ASSERT_EQ(UiLanguage, "english");
        EXPECT_NE(painted(entry), polish) << entry << " still shows its Polish caption";
        Press(vcl::VK_F4);
        ASSERT_EQ(UiLanguage, "polski");
        EXPECT_EQ(painted(entry), polish) << entry;
    }
}

// The GoTo panel's search icons (the English display writes its caption over each picture)
// and the go pictures painted with a word.
const char* const kGoToPictures[] = {"Image139", "Image140", "Image141", "Image142", "Image143", "Image144",
                                     "Image145", "Image146", "Image147", "Image148", "Image149", "Image150",
                                     "Image284", "Image285", "Image401", "Image321", "Image326", "Image327",
                                     "Image322", "Image324", "Image328"};

QImage PictureOf(const char* name) {
    const auto* image = dynamic_cast<const vcl::TImage*>(vcl::FindControl(*Celvo, name));
    EXPECT_NE(image, nullptr) << name;
    return image ? image->Picture.Bitmap().Image().convertToFormat(QImage::Format_RGB32) : QImage();
}

// A change of language and back gives every GoTo picture the look it had, by night and by
// day, from either language: the pictures the change does not load from a file again keep
// their own captions ("α  Bayer", "M  Messier"), not the other language's written over them.
TEST_F(Readability, ALanguageRoundTripLeavesTheGoToPicturesAsTheyWere) {
    const struct {
        int Mode;
        const char* Start;
    } trips[] = {{1, "polski"}, {1, "english"}, {2, "polski"}, {2, "english"}};
    for (const auto& trip : trips) {
        if (trip.Mode == 2 && DisplayMode != 2) ToDay();
        ASSERT_EQ(DisplayMode, trip.Mode);
        if (UiLanguage != trip.Start) Press(vcl::VK_F4);
        ASSERT_EQ(UiLanguage, trip.Start);
        std::map<std::string, QImage> before;
        for (const char* name : kGoToPictures) before[name] = PictureOf(name);
        Press(vcl::VK_F4);
        ASSERT_NE(UiLanguage, trip.Start);
        Press(vcl::VK_F4);
        ASSERT_EQ(UiLanguage, trip.Start);
        for (const char* name : kGoToPictures)
            EXPECT_EQ(PictureOf(name), before[name])
                << name << (trip.Mode == 2 ? " by day" : " by night") << " from " << trip.Start << " and back";
    }
}

// The English captions written over the GoTo pictures keep the pictures' own light ink in the
// bitmap, so that the window shows them as it shows the pictures: light by day, in the night
// red only by night; also when they were written by night and the day came after.
TEST_F(Readability, TheEnglishCaptionsOfTheGoToPicturesAreNotRedByDay) {
    auto redPixels = [](const QImage& image) {
        int red = 0, light = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QRgb p = image.pixel(x, y);
                if (qRed(p) >= 0x80 && qGreen(p) < qRed(p) / 2 && qBlue(p) < qRed(p) / 2) ++red;
                if (std::min({qRed(p), qGreen(p), qBlue(p)}) >= 0xB0) ++light;
            }
        return std::pair{red, light};
    };
    ASSERT_EQ(DisplayMode, 1);
    const struct {
        const char* What;
        bool WrittenByNight;
    } cases[] = {{"written by night, shown by day", true}, {"written by day", false}};
    for (const auto& c : cases) {
        if (c.WrittenByNight) {
            Press(vcl::VK_F4);
            ToDay();
        } else {
            Press(vcl::VK_F4);
            Press(vcl::VK_F4);
        }
        ASSERT_EQ(UiLanguage, "english");
        ASSERT_EQ(DisplayMode, 2);
        for (const char* name : kGoToPictures) {
            QImage caption = PictureOf(name);
            // A search icon's caption lies right of its symbol, a square as high as the icon.
            const int h = caption.height();
            if (caption.width() > 100) caption = caption.copy(h + 2, 2, caption.width() - h - 5, h - 4);
            const auto [red, light] = redPixels(caption);
            EXPECT_EQ(red, 0) << name << ", " << c.What;
            EXPECT_GT(light, 0) << name << ", " << c.What;
        }
    }
}

// The GoTo panel's entries and its go pictures look alike: the ones the program draws itself
// (no picture file) take the pictures' dark ground, so none stands out as a lit tile among
// them, by night or by day.
TEST_F(Readability, TheDrawnGoToPicturesShareThePicturesGround) {
    auto ground = [](const char* name) {
        const QImage image = PictureOf(name);
        return image.isNull() ? QRgb{} : image.pixel(image.width() - 4, image.height() / 2);
    };
    const QRgb reference = ground("Image139");
    for (const bool day : {false, true}) {
        if (day) ToDay();
        ASSERT_EQ(DisplayMode, day ? 2 : 1);
        for (const char* name : kGoToPictures) {
            const QRgb g = ground(name);
            EXPECT_LE(std::abs(qRed(g) - qRed(reference)) + std::abs(qGreen(g) - qGreen(reference)) +
                          std::abs(qBlue(g) - qBlue(reference)),
                      24)
                << name << (day ? " by day" : " by night") << ": ground " << std::hex << g << ", the pictures' "
                << reference;
        }
    }
}

// The map-objects panel's icons are pictures with their captions drawn in: each shows the
// picture of the language in force, changed by F4 at once (and the GoTo icon on the same
// picture follows); a folder without the English pictures keeps the Polish ones.
TEST_F(Readability, TheLayerPicturesShowTheCaptionsOfTheLanguageInForce) {
    auto shown = [](const char* name) {
        const auto* image = dynamic_cast<const vcl::TImage*>(vcl::FindControl(*Celvo, name));
        EXPECT_NE(image, nullptr) << name;
        return image ? image->Picture.Bitmap().Image().convertToFormat(QImage::Format_RGB32) : QImage();
    };
    auto file = [this](const std::string& relative) {
        return QImage(QString::fromStdString((folder.path() / relative).string())).convertToFormat(QImage::Format_RGB32);
    };
    const struct {
        const char* control;
        const char* picture;
    } icons[] = {{"Image11", "im_11.jpg"}, {"Image51", "im_51.jpg"}, {"Image28", "im_29.jpg"}, {"Image92", "im_92.jpg"}};
    for (const auto& icon : icons) {
        const QImage polish = file(std::string("vm_buttons/group_01/") + icon.picture);
        const QImage english = file(std::string("vm_buttons/group_01/eng/") + icon.picture);
        ASSERT_FALSE(polish.isNull() || english.isNull()) << icon.picture;
        ASSERT_NE(polish, english) << icon.picture;
        EXPECT_EQ(shown(icon.control), polish) << icon.control;
        Press(vcl::VK_F4);
        ASSERT_EQ(UiLanguage, "english");
        EXPECT_EQ(shown(icon.control), english) << icon.control << " shows its Polish caption in English";
        Press(vcl::VK_F4);
        ASSERT_EQ(UiLanguage, "polski");
        EXPECT_EQ(shown(icon.control), polish) << icon.control;
    }
    // The icons without a picture file are painted in the language.
    std::vector<vcl::TDrawnText> drawn;
    vcl::RecordDrawnTexts(&drawn);
    Press(vcl::VK_F4);
    vcl::RecordDrawnTexts(nullptr);
    std::set<std::string> painted;
    for (const vcl::TDrawnText& t : drawn) painted.insert(t.Text);
    EXPECT_TRUE(painted.count("Spare") && painted.count("User object list"));
    EXPECT_FALSE(painted.count("Rezerwa"));
    Press(vcl::VK_F4);
    // Without the English pictures the icons keep the Polish ones, and nothing is reported
    // missing.
    std::filesystem::remove_all(folder.path() / "vm_buttons/group_01/eng");
    Press(vcl::VK_F4);
    ASSERT_EQ(UiLanguage, "english");
    EXPECT_EQ(shown("Image11"), file("vm_buttons/group_01/im_11.jpg"));
    EXPECT_TRUE(FirstError().empty()) << FirstError();
    Press(vcl::VK_F4);
}

// The words painted on pictures are in the language in force: the icon bar's short words
// and the go pictures of the galaxy-cluster and asterism panels.
TEST_F(Readability, TheIconBarWordsAreInTheLanguageInForce) {
    std::vector<vcl::TDrawnText> drawn;
    std::vector<std::pair<const vcl::TImage*, QImage>> polish;
    for (const char* name : {"Image52", "Image322", "Image324"}) {
        const auto* picture = dynamic_cast<const vcl::TImage*>(vcl::FindControl(*Celvo, name));
        ASSERT_NE(picture, nullptr) << name;
        polish.emplace_back(picture, picture->Picture.Bitmap().Image().copy());
    }
    drawn.clear();
    vcl::RecordDrawnTexts(&drawn);
    Press(vcl::VK_F4);
    vcl::RecordDrawnTexts(nullptr);
    std::set<std::string> english;
    for (const vcl::TDrawnText& t : drawn) english.insert(t.Text);
    for (const char* word : {"Thx", "Sol", "Land", "Moon", "Set", "GoTo"}) EXPECT_TRUE(english.count(word)) << word;
    EXPECT_FALSE(english.count("Idź"));
    for (const auto& [picture, image] : polish) EXPECT_NE(picture->Picture.Bitmap().Image(), image) << picture->Name;
    drawn.clear();
    vcl::RecordDrawnTexts(&drawn);
    Press(vcl::VK_F4);
    vcl::RecordDrawnTexts(nullptr);
    std::set<std::string> back;
    for (const vcl::TDrawnText& t : drawn) back.insert(t.Text);
    for (const char* word : {"Thx", "Sol", "Land", "Moon", "Set"}) EXPECT_FALSE(back.count(word)) << word;
    for (const char* word : {"Dzięk", "Księż", "Ust", "Idź"}) EXPECT_TRUE(back.count(word)) << word;
    for (const auto& [picture, image] : polish) EXPECT_EQ(picture->Picture.Bitmap().Image(), image) << picture->Name;
}

// The dictionary shows a headword and its explanation, not the file's separator.
TEST_F(Readability, TheDictionaryShowsNoSeparator) {
    EXPECT_EQ(objects::DictionaryLine("ZENIT #Punkt sfery niebieskiej"), "ZENIT - Punkt sfery niebieskiej");
    EXPECT_EQ(objects::DictionaryLine("bez znaku"), "bez znaku");
    controls::SetText("Edit95", "ZENIT");
    Celvo->Image328Click();
    const std::vector<std::string> memo = controls::GetLines("Memo17");
    ASSERT_GT(memo.size(), 4u);
    EXPECT_EQ(memo[4].rfind("ZENIT - ", 0), 0u) << memo[4];
    for (const std::string& line : memo) EXPECT_EQ(line.find('#'), std::string::npos) << line;
}

// The night-mode note is written in the language in force, and back again.
TEST_F(Readability, TheNightModeNoteSpeaksTheLanguageInForce) {
    const auto title = [] {
        const auto* note = dynamic_cast<const vcl::TMemo*>(vcl::FindControl(*Celvo, "Memo25"));
        EXPECT_NE(note, nullptr);
        if (!note || note->Lines.Count() < 2) return std::string();
        const std::string line = note->Lines[1];
        return line.substr(std::min(line.find_first_not_of(' '), line.size()));
    };
    EXPECT_EQ(title(), "TRYB NOCNY");
    Press(vcl::VK_F4);
    EXPECT_EQ(title(), "NIGHT MODE");
    Press(vcl::VK_F4);
    EXPECT_EQ(title(), "TRYB NOCNY");
}

// The layer's file messages, written in English, are shown in the language in force.
TEST_F(Readability, FileMessagesAreShownInTheLanguageInForce) {
    const std::string message = "Folder not found for file: ./NOWY\\gwiazdozbior_ori.bmp";
    EXPECT_EQ(vcl::ShownMessage(message), "Nie ma folderu dla pliku: ./NOWY\\gwiazdozbior_ori.bmp");
    Press(vcl::VK_F4);
    EXPECT_EQ(vcl::ShownMessage(message), message);
    Press(vcl::VK_F4);
    EXPECT_EQ(vcl::ShownMessage("File not found: ./a.txt\nCannot read file: ./b.txt"),
              "Nie znaleziono pliku: ./a.txt\nNie można odczytać pliku: ./b.txt");
    // Whole in the language, with the reasons and details the messages carry.
    const struct {
        const char *message, *polish;
    } whole[] = {
        {"Not saved: plankart1.txt (the file was not read in this run, so what it holds is not known; it is kept as it was)",
         "Nie zapisano: plankart1.txt (plik nie został wczytany w tym uruchomieniu, więc nie wiadomo, co zawiera; "
         "pozostaje bez zmian)"},
        {"Strefa czasowa: 'ab4c' is not a valid number", "Strefa czasowa: 'ab4c' nie jest poprawną liczbą"},
        {"These files could not be read; their panels, lists or layers stay empty:\n./a.txt",
         "Nie można odczytać tych plików; ich panele, listy lub warstwy pozostają puste:\n./a.txt"},
        {"These files could not be read; their panels, lists or layers stay empty:\nFile too long for its table "
         "(10000 entries): ./efemerydy_5.txt",
         "Nie można odczytać tych plików; ich panele, listy lub warstwy pozostają puste:\nPlik za długi dla swojej "
         "tabeli (10000 pozycji): ./efemerydy_5.txt"},
        // ... and one that a step met, named after the step.
        {"the satellite pass files: File not found: iridium.txt", "pliki przelotów satelitów: Nie znaleziono pliku: iridium.txt"},
        // A damaged settings file: the conversion's reason and where it was read, in Polish.
        {"Started with the shipped defaults: ./vm.cfg ('garbage' is not a valid floating point value (./vm.cfg, "
         "line 59))\nThe damaged file is kept as ./vm.cfg.damaged",
         "Uruchomiono z domyślnymi plikami programu: ./vm.cfg ('garbage' nie jest poprawną liczbą rzeczywistą "
         "(./vm.cfg, wiersz 59))\nUszkodzony plik zachowano jako ./vm.cfg.damaged"},
        // A missing file at start-up: the file layer's reason in brackets is a message of its
        // own, in Polish too.
        {"Started with the shipped defaults: ./colours.txt (File not found: ./colours.txt)",
         "Uruchomiono z domyślnymi plikami programu: ./colours.txt (Nie znaleziono pliku: ./colours.txt)"},
        {"Started with the shipped defaults: ./prefazy.txt (File not found: ./prefazy.txt)",
         "Uruchomiono z domyślnymi plikami programu: ./prefazy.txt (Nie znaleziono pliku: ./prefazy.txt)"},
        {"'x' is not a valid integer value (./vm.cfg, line 3)", "'x' nie jest poprawną liczbą całkowitą (./vm.cfg, wiersz 3)"},
        {"'400' is out of range -90 .. 90 (./vm.cfg, line 8)", "'400' jest poza zakresem -90 .. 90 (./vm.cfg, wiersz 8)"},
        // A line of the camera panel's chip list that does not read.
        {"'xx.yy 10.00 Chip' is not a valid chip line", "'xx.yy 10.00 Chip' nie jest poprawnym wierszem listy matryc"},
        {"'K2A' is not a valid packed date", "'K2A' nie jest poprawną spakowaną datą"},
        // The occultation filter's fields and a damaged prediction line.
        {"'x1' is not a valid integer value (azimuth from)", "'x1' nie jest poprawną liczbą całkowitą (azymut od)"},
        {"'' is not a valid integer value (azimuth to)", "'' nie jest poprawną liczbą całkowitą (azymut do)"},
        {"'6.5' is not a valid floating point value (magnitude limit)",
         "'6.5' nie jest poprawną liczbą rzeczywistą (ograniczenie jasności)"},
        {"'x' is not a valid digit (Moon azimuth)", "'x' nie jest poprawną cyfrą (azymut Księżyca)"},
        {"'-' is not a valid digit (illuminated fraction)", "'-' nie jest poprawną cyfrą (oświetlona część tarczy)"},
        {"' ' is not a valid digit (magnitude)", "' ' nie jest poprawną cyfrą (jasność gwiazdy)"},
        {"'x' is not a valid digit (cusp angle)", "'x' nie jest poprawną cyfrą (kąt od rogu Księżyca)"},
        {"'2O25' is not a valid integer value (year)", "'2O25' nie jest poprawną liczbą całkowitą (rok)"},
        {"'' is not a valid integer value (second)", "'' nie jest poprawną liczbą całkowitą (sekunda)"},
        {"'1x' is not a valid floating point value (vertex angle)",
         "'1x' nie jest poprawną liczbą rzeczywistą (kąt wierzchołkowy)"},
        {"No prediction file for the site key \"WARSZAWA\"",
         "Brak pliku przewidywań zakryć dla klucza miejsca \"WARSZAWA\""},
        // The film panel's frame number and frame folder.
        {"'abc' is not a frame number", "'abc' nie jest numerem klatki"},
        {"Cannot create the folder of the film frames: ./film/x/test_011.bmp",
         "Nie można utworzyć folderu klatek filmu: ./film/x/test_011.bmp"},
        // A text with a character the file's code page has not, in a file of lines and in the
        // description editor's record.
        {"Cannot write file: ./lista_dat.txt, line 4: the character '\xF0\x9F\x98\x80' has no Windows-1250 code",
         "Nie można zapisać pliku: ./lista_dat.txt, wiersz 4: znak '\xF0\x9F\x98\x80' nie ma kodu w stronie "
         "kodowej Windows-1250"},
        {"Cannot write file: ./ngc_opisy_pol.txt: the character 'ï' has no Windows-1250 code",
         "Nie można zapisać pliku: ./ngc_opisy_pol.txt: znak 'ï' nie ma kodu w stronie kodowej Windows-1250"},
        // A favourite view naming no language it knows.
        {"'klingon' is not a language (./favour_1.cfg, line 1)",
         "'klingon' nie jest nazwą języka (./favour_1.cfg, wiersz 1)"},
        // The system's openers refusing a print or a file.
        {"Cannot print ./PRIVATE/plansza.txt: no print command (lp) is installed",
         "Nie można wydrukować ./PRIVATE/plansza.txt: nie zainstalowano polecenia drukowania (lp)"},
        {"Cannot start the print command for ./Notes.txt", "Nie można uruchomić polecenia drukowania dla ./Notes.txt"},
        {"Cannot start xdg-open for ./ccd.txt", "Nie można uruchomić xdg-open dla ./ccd.txt"},
        {"No program opens ./help.pdf", "Żaden program nie otwiera ./help.pdf"},
    };
    for (const auto& w : whole) EXPECT_EQ(vcl::ShownMessage(w.message), w.polish);
}

}  // namespace
