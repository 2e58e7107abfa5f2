// The screen as the user sees it, window by window: by night every window, every panel an
// entry of FUNKCJE or MENU opens, the calendar, the big clock, the map's gauge and lines,
// every drop-down list and the message box keep to the night palette pixel by pixel, by the
// program's rule and by the user's measure (1920 x 1080, maximised), and every
// text a canvas paints reads against its ground by night and by day; and every word painted or
// shown as a caption, title or hint is in the language in force.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QImage>
#include <QMessageBox>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "appearance/model/button_pictures.h"
#include "chart/chart_windows.h"
#include "core/window_globals.h"
#include "office/office_windows.h"
#include "planners/planner_windows.h"
#include "core/celvo_astro.h"
#include "core/commands.h"
#include "shell/celvo.h"
#include "skymap/model/redraw_state.h"
#include "skymap/model/view.h"
#include "skymap/model/view_aim.h"
#include "state/control_lines.h"
#include "state/control_text.h"
#include "state/control_visibility.h"
#include "state/display_switches.h"
#include "state/main_window_state.h"
#include "tests/shell/close_modal_windows.h"
#include "tests/shell/shipped_window.h"
#include "vcl/gui/forms.h"
#include "vcl/gui/detail.h"
#include "vcl/gui/stdctrls.h"
#include "vcl/runtime/night_palette.h"
#include "vcl/runtime/platform.h"
#include "vcl/runtime/textfile.h"

namespace {

namespace fs = std::filesystem;

// Entries of FUNKCJE and MENU that are left out, and why.
const std::set<std::string> kEntriesLeftOut = {
    "Image218", "Image219",  // the closing boxes of the menus themselves
};

// Controls whose pixels are not judged by night, and why.
struct TLeftOut {
    const char* Control;
    const char* Reason;
};
const TLeftOut kLeftOut[] = {
    {"Panel117", "the colour editor opens only by day: its swatches are the colours being edited"},
};

std::string Hex(uint32_t bgr) {
    char s[16];
    std::snprintf(s, sizeof s, "#%02X%02X%02X", bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
    return s;
}

// The first pixel of an image that is off a palette (named by its colour and place) and how
// many there are.
template <typename Off>
std::optional<std::string> FirstOff(const QImage& shown, QPoint* at, Off off) {
    const QImage image = shown.convertToFormat(QImage::Format_RGB32);
    std::optional<std::string> first;
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = line[x];
            if (!off(p)) continue;
            if (!first) {
                first = Hex(qRed(p) | qGreen(p) << 8 | qBlue(p) << 16) + " at " + std::to_string(x) + "," + std::to_string(y);
                if (at) *at = QPoint(x, y);
            }
            ++count;
        }
    }
    if (first) *first += " (" + std::to_string(count) + " pixels)";
    return first;
}

// The night red as the user measures it on a screen grab (channels 0 to 255): green and blue
// each at most 15 % of the red plus 10. A pixel with more is outside it.
std::optional<std::string> OutsideMeasuredPalette(const QImage& shown, QPoint* at = nullptr) {
    return FirstOff(shown, at, [](QRgb p) {
        const double most = 0.15 * qRed(p) + 10;
        return qGreen(p) > most || qBlue(p) > most;
    });
}

// The first pixel off the night palette and how many there are. The smoothing at the edges
// of shapes and letters leaves near-black pixels of a grey or two: no light, not counted.
std::optional<std::string> OffPalette(const QImage& shown, QPoint* at = nullptr) {
    return FirstOff(shown, at, [](QRgb p) {
        if (std::max({qRed(p), qGreen(p), qBlue(p)}) <= 4) return false;
        return !vcl::InNightPalette(qRed(p) | qGreen(p) << 8 | qBlue(p) << 16);
    });
}

// The widget as the screen shows it, with the controls left out painted over in black.
QImage Grabbed(QWidget& w) {
    QImage image = w.grab().toImage();
    for (const TLeftOut& l : kLeftOut)
        for (QWidget* child : w.findChildren<QWidget*>())
            if (auto* link = dynamic_cast<vcl::detail::ControlLink*>(child);
                link && link->control && link->control->Name == l.Control && child->isVisible()) {
                const QRect r(child->mapTo(&w, QPoint(0, 0)), child->size());
                for (int y = std::max(0, r.top()); y <= std::min(image.height() - 1, r.bottom()); ++y)
                    for (int x = std::max(0, r.left()); x <= std::min(image.width() - 1, r.right()); ++x)
                        image.setPixel(x, y, qRgb(0, 0, 0));
            }
    return image;
}

class ScreenColours : public ShippedFolderWindow {
protected:
    void SetUp() override {
        CopyShippedFolder();
        const fs::path screens = folder.path() / "screens.json";
        std::ofstream(screens) << R"({"screens": [{"name": "monitor", "x": 0, "y": 0, "width": 1920, "height": 1080,)"
                                  R"( "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})";
        const char* previous = std::getenv("QT_QPA_PLATFORM");
        previousPlatform = previous ? std::optional<std::string>(previous) : std::nullopt;
        ::setenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + screens.string()).c_str(), 1);
        StartMainWindow();
        vcl::SetOpener(&opener);
        for (const char* notice : {"Panel23", "Panel250", "Panel351"}) controls::SetVisible(notice, false);
        Celvo->SetWindowState(vcl::wsMaximized);
        Settle();
    }
    void TearDown() override {
        vcl::SetOpener(nullptr);
        ShippedFolderWindow::TearDown();
        if (previousPlatform) ::setenv("QT_QPA_PLATFORM", previousPlatform->c_str(), 1);
        else ::unsetenv("QT_QPA_PLATFORM");
    }
    static void Settle() {
        for (int i = 0; i < 5; ++i) QApplication::processEvents();
    }
    static void Redraw() {
        Celvo->Button1Click();
        Settle();
    }
    // The fault with the widget that shows it: its class and the control's name.
    void Judge(const std::string& what, QWidget& w) {
        // The text caret of the field in focus is drawn by inverting the ground under it; it
        // is not a colour of the window and is left out (no field keeps the focus here).
        if (QWidget* focus = QApplication::focusWidget()) focus->clearFocus();
        QPoint at;
        const QImage shown = Grabbed(w);
        auto off = OutsideMeasuredPalette(shown, &at);
        if (!off) off = OffPalette(shown, &at);
        if (!off) return;
        std::string where;
        if (QWidget* child = w.childAt(at)) {
            where = std::string(" in ") + child->metaObject()->className();
            for (QWidget* p = child; p && p != &w; p = p->parentWidget())
                if (auto* link = dynamic_cast<vcl::detail::ControlLink*>(p); link && link->control) {
                    where += " of " + link->control->Name;
                    break;
                }
        }
        faults.push_back(what + ": " + *off + where);
    }
    // Every drop-down list of a window, opened.
    void JudgeDropDowns(const std::string& window, vcl::TWinControl& form) {
        for (QComboBox* box : form.Widget()->findChildren<QComboBox*>()) {
            if (!box->isVisible() || box->count() == 0) continue;
            box->showPopup();
            Settle();
            if (QWidget* popup = box->view()->window(); popup && popup->isVisible())
                Judge(window + " drop-down " + box->objectName().toStdString() + " " + box->itemText(0).toStdString(),
                      *popup);
            box->hidePopup();
            Settle();
        }
    }

    std::vector<std::string> faults;
    std::optional<std::string> previousPlatform;
    vcl::RecordingOpener opener;
};

std::string Joined(const std::vector<std::string>& lines) {
    std::string s;
    for (const std::string& l : lines) s += "\n  " + l;
    return s;
}

// Every window and panel as the user opens them: the main window, the calendar, the big
// clock, the altitude gauge with a distance line, the anchor line, the map-objects, settings
// and navigation panels, FUNKCJE and MENU and each panel their entries open, the windows of
// their own and the message box; `seen` is called on each as it is shown.
void Tour(const std::function<void(const std::string&, vcl::TWinControl*, QWidget&)>& seen) {
    auto settle = [] {
        for (int i = 0; i < 5; ++i) QApplication::processEvents();
    };
    auto redraw = [&] {
        Celvo->Button1Click();
        settle();
    };
    redraw();
    seen("the main window", Celvo, *Celvo->Widget());
    controls::SetVisible("Panel388", true);  // the calendar, as its square opens it
    redraw();
    seen("the calendar", nullptr, *Celvo->Widget());
    controls::SetVisible("Panel388", false);
    controls::SetVisible("Panel7", true);  // the big clock
    Celvo->SetControlText("Panel7", "23:59:58");
    settle();
    seen("the big clock", nullptr, *Celvo->Widget());
    controls::SetVisible("Panel7", false);
    // A view the user opens, seen, then closed as the user closes it, with the window's
    // controls as they were.
    auto openAndSee = [&](const std::string& what, const std::function<void()>& open,
                          const std::function<void()>& close) {
        std::set<const vcl::TControl*> before;
        for (const vcl::TControl* c : Celvo->Controls())
            if (c->Visible()) before.insert(c);
        open();
        settle();
        seen(what, Celvo, *Celvo->Widget());
        close();
        for (vcl::TControl* c : Celvo->Controls())
            if (c->Visible() && !before.count(c)) c->Hide();
        for (const vcl::TControl* c : before) const_cast<vcl::TControl*>(c)->Show();
        redraw();
    };
    // The Sun's and the Moon's altitude gauge, and a distance measured from the centre.
    const int gaugeShown = ShowLayer73;
    ShowLayer73 = 1;
    openAndSee(
        "the altitude gauge and a distance line",
        [&] {
            Celvo->Label163Click();
            Celvo->FormMouseDown(vcl::mbLeft, {}, Celvo->ClientWidth() / 2 + 160, Celvo->ClientHeight() / 2 + 90);
            redraw();
        },
        [] { Celvo->Label163Click(); });
    ShowLayer73 = gaugeShown;
    // The anchor line of a tracked body below the navigation panel, with its close tile; then
    // the view as it was (the Moon, under the horizon, turned it to the horizon below it).
    const auto view = std::tuple{ViewAltitude, ViewAzimuth, CentreRA, CentreDec, TrackTargetName};
    openAndSee(
        "the anchor line",
        [&] {
            RunCommand("Panel282Click");
            Celvo->Label571Click();  // the Moon kept at the centre
            settle();
            ASSERT_TRUE(controls::IsVisible("Panel319"));
            EXPECT_TRUE(controls::IsVisible("Image383")) << "the anchor line's close tile";
        },
        [&] {
            Celvo->Label511Click();
            std::tie(ViewAltitude, ViewAzimuth, CentreRA, CentreDec, TrackTargetName) = view;
            skymap::BelowHorizonTarget = {};
        });
    // The map-objects panel (key S), the settings (F2) and the navigation panel (key 6).
    for (const auto& [command, panel] : {std::pair{"Image235Click", "Panel113"}, std::pair{"Label20Click", "Panel10"},
                                         std::pair{"Panel282Click", "Panel274"}})
        openAndSee(
            std::string("the panel ") + panel,
            [&] {
                RunCommand(command);
                redraw();
                ASSERT_TRUE(controls::IsVisible(panel)) << command;
            },
            [&] { RunCommand(command); });
    for (const char* menu : {"Panel318", "Panel339"}) {
        auto* panel = dynamic_cast<vcl::TWinControl*>(Named(*Celvo, menu));
        ASSERT_NE(panel, nullptr);
        std::vector<vcl::TControl*> entries;
        for (vcl::TControl* c : panel->Controls())
            if (dynamic_cast<vcl::TImage*>(c) && c->OnClick && !kEntriesLeftOut.count(c->Name)) entries.push_back(c);
        ASSERT_FALSE(entries.empty()) << menu;
        panel->Show();
        settle();
        seen(std::string(menu) + " open", nullptr, *Celvo->Widget());
        for (vcl::TControl* entry : entries) {
            if (!entry->Visible()) continue;  // an entry of one display mode only
            std::set<const vcl::TControl*> before;
            for (const vcl::TControl* c : Celvo->Controls())
                if (c->Visible()) before.insert(c);
            {
                CloseModalWindows closer;
                entry->OnClick();
                settle();
            }
            redraw();
            seen(std::string(menu) + " " + entry->Name, Celvo, *Celvo->Widget());
            for (vcl::TControl* c : Celvo->Controls())
                if (c->Visible() && !before.count(c)) c->Hide();
            for (const vcl::TControl* c : before) const_cast<vcl::TControl*>(c)->Show();
            if (NightVisObjMode == 1) Celvo->Panel121Click();
        }
        panel->Hide();
    }
    // The light curve of a Mira star, as a click on the first star of the Mira list shows it.
    auto* miras = dynamic_cast<vcl::TListBox*>(Named(*Celvo, "ListBox28"));
    ASSERT_NE(miras, nullptr);
    ASSERT_GT(miras->Items.Count(), 0);
    miras->Show();
    miras->UserSelected(0);
    settle();
    ASSERT_TRUE(controls::IsVisible("Panel341"));
    seen("the light curve of a Mira star", Celvo, *Celvo->Widget());
    controls::SetVisible("Panel341", false);
    miras->Hide();
    // The Moon data panel, as the Moon of the object-layer panel opens it, filled.
    auto* moon = dynamic_cast<vcl::TShape*>(Named(*Celvo, "Shape60"));
    ASSERT_TRUE(moon && moon->OnMouseDown);
    moon->OnMouseDown(vcl::mbLeft, {}, 0, 0);
    settle();
    ASSERT_TRUE(controls::IsVisible("Panel245"));
    seen("the Moon data panel", Celvo, *Celvo->Widget());
    controls::SetVisible("Panel245", false);
    // The GoTo panel with its catalogue search, as its Messier icon opens it.
    controls::SetVisible("Panel317", true);
    vcl::TControl* messier = Named(*Celvo, "Image144");
    ASSERT_TRUE(messier && messier->OnClick);
    messier->OnClick();
    settle();
    ASSERT_TRUE(controls::IsVisible("Panel332"));
    seen("the GoTo panel's catalogue search", Celvo, *Celvo->Widget());
    controls::SetVisible("Panel332", false);
    controls::SetVisible("Panel317", false);
    // The windows of their own, each shown as its command shows it.
    const std::pair<const char*, vcl::TForm*> windows[] = {
        {"Efemerydy", Efemerydy}, {"PrzegZak", PrzegZak}, {"Saturn", Saturn}, {"Widok", Widok},
        {"Roczna", Roczna},       {"Annular", Annular},   {"Mapa", Mapa},     {"EDYT", EDYT},
        {"DSO", DSO},             {"Kartot", Kartot},     {"Notatnik", Notatnik}};
    for (const auto& [name, form] : windows) {
        ASSERT_NE(form, nullptr) << name;
        form->Show();
        settle();
        seen(name, form, *form->Widget());
        form->Hide();
    }
    std::unique_ptr<QMessageBox> box = vcl::MakeErrorBox("Velmora", "Szerokość geograficzna: 95", nullptr);
    box->show();
    settle();
    seen("the message box", nullptr, *box);
}

TEST_F(ScreenColours, EveryWindowPanelAndPopUpByNightKeepsToTheNightPalette) {
    ASSERT_NE(DisplayMode, 2);
    Tour([&](const std::string& what, vcl::TWinControl* window, QWidget& w) {
        Judge(what, w);
        if (window) JudgeDropDowns(what, *window);
    });
    EXPECT_TRUE(faults.empty()) << faults.size() << " off the night palette:" << Joined(faults);
}

// By night, with a field in focus (its caret drawn) and the Moon on the map (its dark part
// and its phase), the whole window keeps to the night palette, by the program's rule and by
// the user's measure.
TEST_F(ScreenColours, ByNightTheCaretAndTheMoonKeepToTheNightPalette) {
    ASSERT_NE(DisplayMode, 2);
    // 17 March 2024, 19:00 UT: the Moon five days after new, high in the evening sky.
    Astro()->ShowInstant(2460387.2917, {.WholeSecond = false, .Redraw = false});
    const skymap::TBodyPlace moon = skymap::PlaceNamedBody(11);
    ASSERT_TRUE(moon.Known);
    skymap::AimViewAtPosition(moon.RaHours, moon.DecDegrees);
    Redraw();
    ASSERT_GT(DrawnMoonAltitude, 10);
    // The typed-date form's hour field, in focus.
    controls::SetVisible("Panel64", true);
    auto* field = qobject_cast<QLineEdit*>(vcl::FindControl(*Celvo, "Edit30")->Widget());
    ASSERT_NE(field, nullptr);
    QApplication::setActiveWindow(Celvo->Widget());
    field->setFocus();
    field->end(false);
    Settle();
    ASSERT_TRUE(field->hasFocus());
    const QImage focused = Celvo->Widget()->grab().toImage();
    EXPECT_EQ(OutsideMeasuredPalette(focused), std::nullopt);
    EXPECT_EQ(OffPalette(focused), std::nullopt);
    // The caret is there, in the night red: pixels of the field that the focus turned red.
    const QRect box(field->mapTo(Celvo->Widget(), QPoint(0, 0)), field->size());
    field->clearFocus();
    Settle();
    const QImage unfocused = Celvo->Widget()->grab().toImage();
    int caret = 0;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            if (focused.pixel(x, y) != unfocused.pixel(x, y) && (focused.pixel(x, y) & 0xFFFFFF) == 0xFF0000u) ++caret;
    EXPECT_GE(caret, 10);
}

// The star label editor's preview by night: the star's dot stands out from the dark page as
// the labels beside it do (at least 3:1), in the night palette.
TEST_F(ScreenColours, TheStarLabelEditorsDotShowsByNight) {
    ASSERT_NE(DisplayMode, 2);
    EDYT->Show();
    vcl::FindControl(*EDYT, "Panel5")->Hide();  // the cover over the preview, gone once a star is chosen
    Settle();
    const QImage grab = EDYT->Widget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QWidget* dot = EDYT->Shape1->Widget();
    const QPoint middle = dot->mapTo(EDYT->Widget(), dot->rect().center());
    const QPoint page = EDYT->Panel4->Widget()->mapTo(EDYT->Widget(), QPoint(4, 4));
    auto bgr = [&](QPoint at) {
        const QRgb p = grab.pixel(at);
        return static_cast<uint32_t>(qRed(p) | qGreen(p) << 8 | qBlue(p) << 16);
    };
    EXPECT_TRUE(vcl::InNightPalette(bgr(middle))) << Hex(bgr(middle));
    EXPECT_GE(vcl::ColourContrast(bgr(middle), bgr(page)), 3.0) << Hex(bgr(middle)) << " on " << Hex(bgr(page));
    EDYT->Hide();
}

// Every text a canvas paints (the map's labels and read-outs, the diagrams, the menus' and
// panels' painted words), by night and by day: at least 4.5:1 against the ground it is painted on.
TEST_F(ScreenColours, EveryPaintedTextReadsByNightAndByDay) {
    for (int mode = 0; mode < 2; ++mode) {
        const std::string where = DisplayMode == 2 ? "by day" : "by night";
        std::vector<vcl::TDrawnText> drawn;
        int judged = 0;
        vcl::RecordDrawnTexts(&drawn);
        Tour([&](const std::string& what, vcl::TWinControl*, QWidget& w) {
            w.grab();  // painted as the screen shows it
            for (const vcl::TDrawnText& t : drawn) {
                std::string text = t.Text;
                while (!text.empty() && (text.back() == ' ' || text.front() == ' '))
                    text.erase(text.back() == ' ' ? text.size() - 1 : 0, 1);
                if (text.empty() || !t.Seen) continue;
                ++judged;
                const double contrast = vcl::ColourContrast(static_cast<uint32_t>(t.Ink) & 0xFFFFFF,
                                                            static_cast<uint32_t>(t.Ground) & 0xFFFFFF);
                if (contrast < 4.5) {
                    char c[16];
                    std::snprintf(c, sizeof c, "%.2f", contrast);
                    const std::string fault = where + ", " + what + ": \"" + text.substr(0, 30) + "\" " +
                                              Hex(static_cast<uint32_t>(t.Ink)) + " on " +
                                              Hex(static_cast<uint32_t>(t.Ground)) + " " + c;
                    if (std::find(faults.begin(), faults.end(), fault) == faults.end()) faults.push_back(fault);
                }
            }
            drawn.clear();
        });
        vcl::RecordDrawnTexts(nullptr);
        EXPECT_GT(judged, 500) << where;
        Celvo->Panel444Click();
        if (DisplayMode == 1) Celvo->Label178Click();  // "TAK": to day
        controls::SetVisible("Memo25", false);
    }
    EXPECT_TRUE(faults.empty()) << faults.size() << " painted texts below 4.5:1:" << Joined(faults);
}

// The text of a control as the screen shows it: in the control's rectangle of the grab, the
// ground is the colour most of it shows and the ink the pixel that stands out from it most.
// Nothing when another control covers the rectangle's middle.
std::optional<double> ShownContrast(const QImage& grab, QWidget& window, QWidget& control, std::string* colours) {
    if (!control.isVisible() || control.width() < 4 || control.height() < 4) return std::nullopt;
    const QRect r = QRect(control.mapTo(&window, QPoint(0, 0)), control.size()).intersected(grab.rect());
    if (r.width() < 4 || r.height() < 4) return std::nullopt;
    QWidget* top = window.childAt(r.center());
    if (top != &control && !control.isAncestorOf(top)) return std::nullopt;
    std::map<QRgb, int> count;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) ++count[grab.pixel(x, y) & 0xFFFFFF];
    const QRgb ground = std::max_element(count.begin(), count.end(), [](auto& a, auto& b) { return a.second < b.second; })->first;
    auto bgr = [](QRgb p) { return static_cast<uint32_t>(qRed(p) | qGreen(p) << 8 | qBlue(p) << 16); };
    double best = 1;
    for (const auto& [colour, n] : count)
        if (const double c = vcl::ColourContrast(bgr(colour), bgr(ground)); c > best) {
            best = c;
            if (colours) *colours = Hex(bgr(colour)) + " on " + Hex(bgr(ground));
        }
    return best;
}

// Every caption, field and tile with a text, measured on the grabbed screen by night: the text
// stands out from its ground at least 4.5:1 (the GoTo list's captions, the tiles, the big
// clock, the pictures with words among them). A disabled control's text (the site names the
// settings show, a save button while its lock is ticked) stands back plainly from those and
// still reads in the dark: from 1.6:1 to 3:1.
TEST_F(ScreenColours, EveryControlTextReadsOnTheScreenByNight) {
    ASSERT_NE(DisplayMode, 2);
    // Letters drawn without smoothing, so that their strokes show the text colour itself.
    const QFont smooth = QApplication::font();
    QFont sharp = smooth;
    sharp.setStyleStrategy(QFont::NoAntialias);
    QApplication::setFont(sharp);
    Settle();
    // The pictures with words drawn in: the captioned icons, the language and MENU tiles, help.
    std::set<std::string> wordPictures = {"Image86", "Image242", "Image136"};
    for (const TPictureRow& r : appearance::CaptionedRows(appearance::ButtonPictureRows(), false))
        wordPictures.insert(r.control);
    // The tiles the time controls paint, each with its glyph (the anchor line's close cross,
    // the navigation panel's steps, the calendar's close cross): their pictures that no
    // picture file gives.
    std::set<std::string> fromFiles = {"Image395"};  // the navigation picture
    for (const TPictureRow& r : appearance::ButtonPictureRows()) fromFiles.insert(r.control);
    for (const vcl::TControl* c : Celvo->TimeControls())
        if (dynamic_cast<const vcl::TImage*>(c) && !fromFiles.count(c->Name)) wordPictures.insert(c->Name);
    int judged = 0, judgedDisabled = 0;
    Tour([&](const std::string& what, vcl::TWinControl* window, QWidget& w) {
        if (QWidget* focus = QApplication::focusWidget()) focus->clearFocus();
        vcl::TWinControl* form = window ? window : (&w == Celvo->Widget() ? Celvo : nullptr);
        if (!form) return;
        const QImage grab = w.grab().toImage().convertToFormat(QImage::Format_RGB32);
        std::function<void(vcl::TWinControl&)> walk = [&](vcl::TWinControl& parent) {
            for (vcl::TControl* c : parent.Controls()) {
                if (!c->Visible() || !c->Widget()) continue;
                std::string text;
                if (auto* label = dynamic_cast<vcl::TLabel*>(c)) text = label->Caption();
                else if (auto* panel = dynamic_cast<vcl::TPanel*>(c)) text = panel->Caption();
                else if (auto* button = dynamic_cast<vcl::TButtonControl*>(c)) text = button->Caption();
                else if (auto* edit = dynamic_cast<vcl::TEdit*>(c)) text = edit->Text();
                else if (dynamic_cast<vcl::TImage*>(c) && form == Celvo && wordPictures.count(c->Name)) text = "(picture)";
                if (text.find_first_not_of(" ") != std::string::npos) {
                    std::string colours;
                    if (const auto contrast = ShownContrast(grab, w, *c->Widget(), &colours)) {
                        ++judged;
                        const bool disabled = !c->Widget()->isEnabled();
                        if (disabled) ++judgedDisabled;
                        if (disabled ? *contrast < 1.6 || *contrast > 3 : *contrast < 4.5) {
                            char v[16];
                            std::snprintf(v, sizeof v, "%.2f", *contrast);
                            const std::string fault = what + ", " + c->Name + (disabled ? " (disabled)" : "") + " \"" +
                                                      text.substr(0, 24) + "\" " + colours + " " + v;
                            if (std::find(faults.begin(), faults.end(), fault) == faults.end()) faults.push_back(fault);
                        }
                    }
                }
                if (auto* inner = dynamic_cast<vcl::TWinControl*>(c)) walk(*inner);
            }
        };
        walk(*form);
    });
    QApplication::setFont(smooth);
    EXPECT_GT(judged, 300);
    EXPECT_GT(judgedDisabled, 10);
    EXPECT_TRUE(faults.empty()) << faults.size()
                                << " texts on the screen below 4.5:1 (disabled: outside 1.6:1 to 3:1):" << Joined(faults);
}

// The colour most of the pixels in `area` of the grab show, outside the `holes`.
QRgb MostShown(const QImage& grab, const QRect& area, const std::vector<QRect>& holes = {}) {
    std::map<QRgb, int> count;
    const QRect r = area.intersected(grab.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (std::none_of(holes.begin(), holes.end(), [&](const QRect& h) { return h.contains(x, y); }))
                ++count[grab.pixel(x, y) & 0xFFFFFF];
    if (count.empty()) return 0;
    return std::max_element(count.begin(), count.end(), [](auto& a, auto& b) { return a.second < b.second; })->first;
}

// How far two colours lie apart: their largest difference in one channel.
int Apart(QRgb a, QRgb b) {
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
}

// Every field the user types in, on every window and panel as the user opens them, by night:
// its ground (what most of its inside shows) or its edge (the pixel line along its border)
// stands apart from the ground around it (a ring 2 to 4 pixels outside it, other fields left
// out) by a clear step, so that the observer finds where to type. The star sizes the
// Julian-day label shows beside the map are among them.
TEST_F(ScreenColours, EveryTypingFieldStandsApartFromTheGroundAroundItByNight) {
    ASSERT_NE(DisplayMode, 2);
    constexpr int kClearStep = 16;  // of 255, in the brightest channel: the night panel on black is 20
    std::set<const vcl::TControl*> judged;
    auto judgeFields = [&](const std::string& what, vcl::TWinControl* window, QWidget& w) {
        if (QWidget* focus = QApplication::focusWidget()) focus->clearFocus();
        vcl::TWinControl* form = window ? window : (&w == Celvo->Widget() ? Celvo : nullptr);
        if (!form) return;
        const QImage grab = w.grab().toImage().convertToFormat(QImage::Format_RGB32);
        std::vector<std::pair<const vcl::TControl*, QRect>> fields;  // shown, not covered
        std::function<void(vcl::TWinControl&)> walk = [&](vcl::TWinControl& parent) {
            for (vcl::TControl* c : parent.Controls()) {
                if (!c->Visible() || !c->Widget()) continue;
                auto* memo = dynamic_cast<vcl::TMemo*>(c);
                const bool typed = dynamic_cast<vcl::TEdit*>(c) || dynamic_cast<vcl::TSpinEdit*>(c) || (memo && !memo->ReadOnly());
                QWidget* field = c->Widget();
                const QRect box(field->mapTo(&w, QPoint(0, 0)), field->size());
                QWidget* top = w.childAt(box.center());
                if (typed && field->isVisible() && box.width() > 8 && box.height() > 8 && grab.rect().contains(box) &&
                    (top == field || field->isAncestorOf(top)))
                    fields.emplace_back(c, box);
                if (auto* inner = dynamic_cast<vcl::TWinControl*>(c)) walk(*inner);
            }
        };
        walk(*form);
        std::vector<QRect> holes;
        for (const auto& f : fields) holes.push_back(f.second.adjusted(-1, -1, 1, 1));
        for (const auto& [c, box] : fields) {
            judged.insert(c);
            const QRgb around = MostShown(grab, box.adjusted(-4, -4, 4, 4), holes);
            const QRgb ground = MostShown(grab, box.adjusted(3, 3, -3, -3));
            const QRgb edge = MostShown(grab, box, {box.adjusted(1, 1, -1, -1)});
            if (std::max(Apart(ground, around), Apart(edge, around)) >= kClearStep) continue;
            auto bgr = [](QRgb p) { return static_cast<uint32_t>(qRed(p) | qGreen(p) << 8 | qBlue(p) << 16); };
            const std::string fault = what + ", " + c->Name + ": ground " + Hex(bgr(ground)) + ", edge " +
                                      Hex(bgr(edge)) + " on " + Hex(bgr(around));
            if (std::find(faults.begin(), faults.end(), fault) == faults.end()) faults.push_back(fault);
        }
    };
    Tour(judgeFields);
    // The star sizes, as a click on the Julian-day label shows them beside the map.
    vcl::TControl* julianDay = vcl::FindControl(*Celvo, "Label27");
    ASSERT_NE(julianDay, nullptr);
    julianDay->Click();
    Redraw();
    ASSERT_TRUE(controls::IsVisible("Edit10"));
    judgeFields("the star sizes", Celvo, *Celvo->Widget());
    EXPECT_GT(judged.size(), 60u);
    EXPECT_TRUE(faults.empty()) << faults.size() << " fields lost on their ground by night:" << Joined(faults);
}

// Polish letters, and Polish words written without them, in an English text.
bool HasPolishLetter(const std::string& s) {
    for (const char* letter : {"ą", "ć", "ę", "ł", "ń", "ó", "ś", "ź", "ż", "Ą", "Ć", "Ę", "Ł", "Ń", "Ó", "Ś", "Ź", "Ż"})
        if (s.find(letter) != std::string::npos) return true;
    return false;
}
const char* const kPolishWords[] = {"miesiąc", "dzień", "godz.", "Wys.", "kwadra", "Epoka", "WLASNA", "Tytan",
                                    "Ganimedes", "Efemerydy", "Zakrycia", "FUNKCJE", "KONIEC", "BIURO", "Przesuń",
                                    "Oblicz", "Zamknij", "Powrót", "Nazwy", "Linie", "Galaktyki", "Gromady",
                                    "ZMIENNE", "jasn", "licz", "Terminarz", "Czas", "grom", "sek", "TAK", "NIE",
                                    "STOPER", "AZY"};
// English slips and English words left in the Polish display.
const char* const kEnglishWords[] = {"viev", "tranists", "disactive", "bright flash", "Size", "Left", "Top",
                                     "Font", "Move", "Functions", "the file was not read", "Thx", "Land", "Moon",
                                     "track", "Thanks"};

// A decimal comma (a comma between two digits), which English writes as a point.
bool HasDecimalComma(const std::string& s) {
    for (size_t i = 1; i + 1 < s.size(); ++i)
        if (s[i] == ',' && std::isdigit(static_cast<unsigned char>(s[i - 1])) &&
            std::isdigit(static_cast<unsigned char>(s[i + 1])))
            return true;
    return false;
}

// A decimal point (a point between two digits), which Polish writes as a comma; the points of
// a date ("25.03.2006"), of an epoch's name ("J 2000.0", written so in every language) and of
// the program's version are no decimal signs.
bool HasDecimalPoint(const std::string& s) {
    auto digit = [&](size_t i) { return i < s.size() && std::isdigit(static_cast<unsigned char>(s[i])); };
    for (size_t i = 1; i + 1 < s.size(); ++i) {
        if (s[i] != '.' || !digit(i - 1) || !digit(i + 1)) continue;
        size_t first = i - 1, last = i + 1;
        while (first > 0 && digit(first - 1)) --first;
        while (digit(last + 1)) ++last;
        const bool dayOrMonth = i - first <= 2 && last - i == 2 && last + 2 < s.size() && s[last + 1] == '.' &&
                                digit(last + 2);
        const bool year = first >= 2 && s[first - 1] == '.' && digit(first - 2) && i - first >= 2 && i - first <= 4;
        const bool inDate = dayOrMonth || (first >= 3 && s[first - 1] == '.' && digit(first - 2) && digit(first - 3));
        const bool epoch = (first >= 1 && s[first - 1] == 'J') || (first >= 2 && s.compare(first - 2, 2, "J ") == 0);
        if (inDate || year || epoch) continue;
        if (s.compare(0, i + 2, "Velmora 0.1") == 0 || s.find("Velmora 0.1") == i - 9) continue;
        return true;
    }
    return false;
}

bool HasWord(const std::string& text, const char* word) {
    const std::string w = word;
    for (size_t at = text.find(w); at != std::string::npos; at = text.find(w, at + 1)) {
        const bool startsWord = at == 0 || !std::isalpha(static_cast<unsigned char>(text[at - 1]));
        const size_t end = at + w.size();
        const bool endsWord = end >= text.size() || !std::isalpha(static_cast<unsigned char>(text[end]));
        if (startsWord && endsWord) return true;
    }
    return false;
}

// Texts that are names and data, not the program's words: the constellation names follow
// their own language setting, and the site's and the stars' names are proper names.
std::set<std::string> NamesNotWords() {
    std::set<std::string> names;
    for (const char* file : {"konstelacje_polski.txt", "konstelacje_english.txt"}) {
        for (const std::string& line : vcl::ReadAllLines(std::string("./") + file)) {
            if (line.size() < 38) continue;
            std::string name = line.substr(17, 21);
            while (!name.empty() && name.back() == ' ') name.pop_back();
            if (!name.empty()) names.insert(name);
        }
    }
    return names;
}

// The words of the other language on the screen: painted texts and the captions, titles,
// fields and hints of every window and panel shown; with them, the other language's decimal
// sign.
TEST_F(ScreenColours, EveryWordShownIsInTheLanguageInForce) {
    const std::set<std::string> names = NamesNotWords();
    ASSERT_GT(names.size(), 80u);
    for (int language = 0; language < 2; ++language) {
        Celvo->Label221Click();  // English first, then back to Polish
        const bool english = UiLanguage == "english";
        ASSERT_EQ(english, language == 0);
        // The tour hides the panels it opened, the thanks panel too, whose switch its own
        // closing puts back: put back here, so that each language's tour opens it.
        ThanksPanelOn = 0;
        std::vector<vcl::TDrawnText> drawn;
        vcl::RecordDrawnTexts(&drawn);
        auto judge = [&](const std::string& what, const std::string& kind, std::string text) {
            while (!text.empty() && (text.back() == ' ' || text.back() == '\n')) text.pop_back();
            while (!text.empty() && text.front() == ' ') text.erase(0, 1);
            if (text.empty() || names.count(text)) return;
            // The card files' titles, field names and fields are read from the user's card files.
            if (what == "Kartot" && (kind.rfind("RadioButton", 0) == 0 || kind.rfind("Edit", 0) == 0 ||
                                     (kind.rfind("Label", 0) == 0 && kind.size() == 6)))
                return;
            // The stored observing sites are the user's names.
            for (const char* site : {"Panel413", "Panel414", "Panel415", "Panel418", "Panel419", "Panel420"})
                if (kind == site) return;
            std::string found;
            if (english) {
                if (HasPolishLetter(text)) found = "Polish letters";
                for (const char* w : kPolishWords)
                    if (HasWord(text, w)) found = w;
                if (HasDecimalComma(text)) found = "decimal comma";
            } else {
                for (const char* w : kEnglishWords)
                    if (HasWord(text, w)) found = w;
                // The comet entry's fields and the help texts show their files' lines as
                // they stand (the comet's elements in the columns of its catalogue line).
                static const std::set<std::string> asFiled = {"Edit70", "Edit71", "Edit72", "Edit75", "Edit76",
                                                              "Edit77", "Edit78", "Memo19", "Memo4",  "Memo29"};
                if (!asFiled.count(kind) && HasDecimalPoint(text)) found = "decimal point";
            }
            if (found.empty()) return;
            const std::string fault = std::string(english ? "English, " : "Polish, ") + what + ", " + kind + " \"" +
                                      text.substr(0, 60) + "\": " + found;
            if (std::find(faults.begin(), faults.end(), fault) == faults.end()) faults.push_back(fault);
        };
        Tour([&](const std::string& what, vcl::TWinControl* window, QWidget& w) {
            w.grab();
            for (const vcl::TDrawnText& t : drawn)
                if (t.Seen) judge(what, "painted", t.Text);
            drawn.clear();
            judge(what, "title", w.windowTitle().toStdString());
            if (!window) return;
            std::function<void(vcl::TWinControl&)> walk = [&](vcl::TWinControl& parent) {
                for (vcl::TControl* c : parent.Controls()) {
                    if (!c->Visible()) continue;
                    if (auto* label = dynamic_cast<vcl::TLabel*>(c)) judge(what, c->Name, label->Caption());
                    if (auto* panel = dynamic_cast<vcl::TPanel*>(c)) judge(what, c->Name, panel->Caption());
                    if (auto* button = dynamic_cast<vcl::TButtonControl*>(c)) judge(what, c->Name, button->Caption());
                    // The texts a field shows before the user types.
                    if (auto* edit = dynamic_cast<vcl::TEdit*>(c)) judge(what, c->Name, edit->Text());
                    if (auto* memo = dynamic_cast<vcl::TMemo*>(c)) judge(what, c->Name, memo->Text());
                    if (!c->Hint().empty()) judge(what, c->Name + " hint", c->Hint());
                    if (auto* w = dynamic_cast<vcl::TWinControl*>(c)) walk(*w);
                }
            };
            walk(*window);
        });
        vcl::RecordDrawnTexts(nullptr);
    }
    EXPECT_TRUE(faults.empty()) << faults.size() << " words of the other language:" << Joined(faults);
}

// The panels a user names in English, opened as the user opens them: every caption, memo text
// and list line shown holds no Polish word and no decimal comma, and the Jupiter panel's note
// on Poland's summer and winter time is hidden.
TEST_F(ScreenColours, TheNamedPanelsInEnglishHoldNoPolishWord) {
    Celvo->Label221Click();
    ASSERT_EQ(UiLanguage, "english");
    const struct {
        const char* Panel;
        std::function<void()> Open;
    } panels[] = {
        {"Panel41", [] { RunCommand("Label115Click"); }},   // Jupiter's moons (key J)
        // Jupiter's moons opened in Polish, the language then switched (F4) while they show
        {"Panel41", [] {
             Celvo->Label221Click();
             RunCommand("Label115Click");
             Celvo->Label221Click();
         }},
        {"Panel350", [] { RunCommand("Image252Click"); }},  // the variable-star lists
        {"Panel210", [] { RunCommand("Image154Click"); }},  // the variable-star calculator
        {"Panel392", [] { Celvo->Image338Click(2024, 3, 2); }},  // a day of the diary
        {"Panel14", [] { RunCommand("Label1Click"); }},     // the stopwatch
        // the Moon data opened in Polish, the language then switched (F4) while they show
        {"Panel245", [] {
             Celvo->Label221Click();
             auto* moon = dynamic_cast<vcl::TShape*>(Named(*Celvo, "Shape60"));
             ASSERT_TRUE(moon && moon->OnMouseDown);
             moon->OnMouseDown(vcl::mbLeft, {}, 0, 0);
             Celvo->Label221Click();
         }},
        // a distance measured in Polish, the language then switched (F4) while it shows
        {"Panel11", [] {
             Celvo->Label221Click();
             Celvo->Label163Click();
             Celvo->FormMouseDown(vcl::mbLeft, {}, Celvo->ClientWidth() / 2 + 120, Celvo->ClientHeight() / 2);
             Celvo->Label221Click();
         }},
        // the typed-date form: a text refused, the "now" switch turned on and off again
        {"Panel64", [] {
             Celvo->ShowTypedDateForm();
             controls::SetText("Edit27", "20x6");
             Celvo->Panel77Click();
             ASSERT_TRUE(controls::IsVisible("Label161"));
             Celvo->Panel78Click();
             Celvo->Panel78Click();
         }},
        // the switch turned on, then a typed text puts it off
        {"Panel64", [] {
             Celvo->ShowTypedDateForm();
             Celvo->Panel78Click();
             controls::SetText("Edit28", "7");
         }},
        // the form opened in Polish with a text refused, the language then switched while it shows
        {"Panel64", [] {
             Celvo->Label221Click();
             Celvo->ShowTypedDateForm();
             controls::SetText("Edit27", "20x6");
             Celvo->Panel77Click();
             Celvo->Label221Click();
             ASSERT_TRUE(controls::IsVisible("Label161"));
         }},
        {"Panel103", [] {  // the thanks panel (MENU, the icon bar)
             ThanksPanelOn = 0;
             RunCommand("Image159Click");
         }},
        // the thanks panel opened in Polish, the language then switched while it shows
        {"Panel103", [] {
             Celvo->Label221Click();
             ThanksPanelOn = 0;
             RunCommand("Image159Click");
             Celvo->Label221Click();
         }},
        // the user's object list, whose file writes decimal commas (F5)
        {"Panel106", [] {
             controls::SetLines("ListBox11", {" Gwiazda:   5,919529000   7,40694400  alf Ori  0,45 mag",
                                              " Obiekt:   18,615649000  38,78369200  Vega"});
             RunCommand("Label190Click");
         }},
    };
    for (const auto& p : panels) {
        SCOPED_TRACE(p.Panel);
        p.Open();
        Settle();
        auto* panel = dynamic_cast<vcl::TWinControl*>(vcl::FindControl(*Celvo, p.Panel));
        ASSERT_NE(panel, nullptr);
        ASSERT_TRUE(panel->Visible());
        int captions = 0;
        std::function<void(vcl::TWinControl&)> walk = [&](vcl::TWinControl& parent) {
            for (vcl::TControl* c : parent.Controls()) {
                if (!c->Visible()) continue;
                std::string text;
                if (auto* label = dynamic_cast<vcl::TLabel*>(c)) text = label->Caption();
                else if (auto* tile = dynamic_cast<vcl::TPanel*>(c)) text = tile->Caption();
                else if (auto* button = dynamic_cast<vcl::TButtonControl*>(c)) text = button->Caption();
                else if (auto* memo = dynamic_cast<vcl::TMemo*>(c)) text = memo->Text();
                else if (auto* list = dynamic_cast<vcl::TListBox*>(c)) {
                    auto* widget = static_cast<QListWidget*>(list->Widget());
                    for (int row = 0; row < widget->count(); ++row) text += widget->item(row)->text().toStdString() + "\n";
                }
                if (text.find_first_not_of(' ') != std::string::npos) ++captions;
                EXPECT_FALSE(HasPolishLetter(text)) << c->Name << " \"" << text << "\"";
                for (const char* w : kPolishWords) EXPECT_FALSE(HasWord(text, w)) << c->Name << " \"" << text << "\"";
                EXPECT_FALSE(HasDecimalComma(text)) << c->Name << " \"" << text << "\"";
                if (auto* inner = dynamic_cast<vcl::TWinControl*>(c)) walk(*inner);
            }
        };
        walk(*panel);
        EXPECT_GT(captions, 0);
        if (std::string(p.Panel) == "Panel41") {
            EXPECT_FALSE(controls::IsVisible("Label121"));
        }
        if (std::string(p.Panel) == "Panel64") {
            EXPECT_TRUE(controls::GetText("Panel78") == "YES" || controls::GetText("Panel78") == "NO");
        }
        panel->Hide();
    }
}

// The chart generator's preview of the page: by night a dark ground (not a block of the night
// red as large as the page), by day the white page; the chart it makes keeps its true colours.
TEST_F(ScreenColours, TheChartPreviewPageIsDarkByNight) {
    ASSERT_NE(DisplayMode, 2);
    Mapa->Show();
    Settle();
    auto page = [] {
        QWidget* shape = Mapa->Shape36->Widget();
        const QImage grab = shape->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QRgb p = grab.pixel(4, 4);  // inside the page's edge, outside the map's box
        return static_cast<uint32_t>(qRed(p) | qGreen(p) << 8 | qBlue(p) << 16);
    };
    EXPECT_TRUE(vcl::IsNightGround(page())) << Hex(page());
    Mapa->Hide();
    Celvo->Panel444Click();
    Celvo->Label178Click();  // "TAK": to day
    ASSERT_EQ(DisplayMode, 2);
    Mapa->Show();
    Settle();
    EXPECT_EQ(page(), 0xFFFFFFu) << Hex(page());
    Mapa->Hide();
}

// From day to night by the top bar's tile, the map is drawn again by night at once (not in
// the day's colours until the night-mode notice is closed), as the key 4 switch does.
TEST_F(ScreenColours, TheTopBarTileDrawsTheMapByNightAtOnce) {
    Celvo->Panel444Click();
    Celvo->Label178Click();  // "TAK": to day
    ASSERT_EQ(DisplayMode, 2);
    controls::SetVisible("Memo25", false);
    Redraw();
    ASSERT_NE(OffPalette(Celvo->MapBitmap().Image()), std::nullopt) << "the day map was not drawn";
    Celvo->Panel444Click();  // to night
    ASSERT_NE(DisplayMode, 2);
    EXPECT_EQ(OffPalette(Celvo->MapBitmap().Image()), std::nullopt) << "the map after the switch";
    Settle();
    Judge("the main window after the switch", *Celvo->Widget());
    EXPECT_TRUE(faults.empty()) << Joined(faults);
}

// The pixels a window keeps for the screen, as the window system shows them (not the window
// drawn afresh for the look).
QImage OnScreen(QWidget& w) { return QGuiApplication::primaryScreen()->grabWindow(w.winId()).toImage(); }

// A label editor opened by day, left by its "Zapisz i Wyjdź" and opened again, maximised,
// after the switch to night (its activation giving it its day colours once more): every pixel
// the window keeps for the screen, its whole client area and not only the part its controls
// take, is in the night palette. By day it showed its own colours.
TEST_F(ScreenColours, ALabelEditorOpenedByDayKeepsToTheNightPaletteWhenOpenedByNight) {
    const struct {
        const char* Name;
        vcl::TForm* Form;
        std::function<void()> SaveAndExit;
    } editors[] = {
        {"EDYT", EDYT, [] { EDYT->Editor.Button2Click(); }},
        {"DSO", DSO, [] { DSO->Editor.Button2Click(); }},
    };
    auto open = [](vcl::TForm* form, const std::function<void()>& look, const std::function<void()>& close) {
        vcl::TTimer scripted(form);
        scripted.SetInterval(10);
        scripted.OnTimer = [&] {
            scripted.SetEnabled(false);
            Settle();
            look();
            close();
        };
        scripted.SetEnabled(true);
        form->ShowModal();
    };
    for (const auto& e : editors) {
        SCOPED_TRACE(e.Name);
        ASSERT_NE(e.Form, nullptr);
        e.Form->SetWindowState(vcl::wsMaximized);
        Celvo->Panel444Click();
        Celvo->Label178Click();  // "TAK": to day
        ASSERT_EQ(DisplayMode, 2);
        controls::SetVisible("Memo25", false);
        open(e.Form, [&] {
            const QImage day = OnScreen(*e.Form->Widget()).convertToFormat(QImage::Format_RGB32);
            ASSERT_FALSE(day.isNull());
            // The far corner, away from the controls, shows the window's own ground as given.
            const QRgb corner = day.pixel(day.width() - 1, day.height() - 1);
            EXPECT_EQ(static_cast<uint32_t>(qRed(corner) | qGreen(corner) << 8 | qBlue(corner) << 16),
                      static_cast<uint32_t>(e.Form->Color()) & 0xFFFFFF);
        }, e.SaveAndExit);
        Celvo->Panel444Click();  // to night
        ASSERT_NE(DisplayMode, 2);
        controls::SetVisible("Memo25", false);
        open(e.Form, [&] {
            QWidget& w = *e.Form->Widget();
            ASSERT_GT(w.width(), 1500);
            const QImage night = OnScreen(w);
            ASSERT_EQ(night.size(), w.size());
            EXPECT_EQ(OffPalette(night), std::nullopt);
        }, e.SaveAndExit);
    }
}

}  // namespace
