// The main window on the screens people use (1280 x 800, 1366 x 768, 1920 x 1080), framed and
// maximised, in both languages and both display modes: no two visible controls lie over each
// other unless the pair is one of the intended overlays listed below, every visible caption
// fits its control (and the part of its panel that shows) by the font's own metrics, and every
// list shows its entries whole across its width. The same
// holds with each panel that an entry of FUNKCJE or MENU opens, and with the GoTo panel and
// each of its search panels open together.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QLineEdit>
#include <QListWidget>
#include <QAbstractTextDocumentLayout>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QStyle>
#include <QTableView>
#include <QWidget>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "core/commands.h"
#include "core/window_globals.h"
#include "office/office_windows.h"
#include "planners/planner_windows.h"
#include "skymap/model/view.h"
#include "shell/celvo.h"
#include "skymap/model/status_texts.h"
#include "state/control_text.h"
#include "state/control_visibility.h"
#include "state/main_window_state.h"
#include "state/tracking.h"
#include "tests/shell/close_modal_windows.h"
#include "tests/shell/shipped_window.h"
#include "vcl/gui/graphics.h"
#include "vcl/gui/stdctrls.h"
#include "vcl/runtime/platform.h"
#include "vcl/runtime/textfile.h"

namespace {

namespace fs = std::filesystem;

struct TScreen {
    int Width, Height;
};

// Pairs of controls (siblings on one parent) that lie over each other on purpose, with why.
struct TOverlay {
    const char* A;
    const char* B;
    const char* Why;
    int LowerThan = 0;  // only on a client area lower than this (0: at every size)
    const char* Not = nullptr;  // with "*": a control it must not lie over all the same
};
const TOverlay kIntendedOverlays[] = {
    // The map's floating read-outs and notices are drawn over the sky picture; the picture
    // itself is the window's own canvas, not a control, so nothing needs listing for it.
    {"Panel7", "Panel140", "the big clock moved up to the window's top edge stands in front of the top bar, as its switch places it"},
    {"Panel276", "Panel275", "the \"Graphs\" tile stays in front of the icon bar it slides in and out, on the bar's free right end"},
    {"Panel449", "Panel450", "\"Real Sky\" and \"Unreal Sky\" share one place on the top bar; only one shows"},
    {"Panel23", "*", "the start-up tip cover lies over the whole window until it is closed"},
    {"Panel54", "*", "the cover over the window while a long task or a modal window runs"},
    {"Panel365", "*", "the sky-picture backdrop, larger than the window, behind its picture"},
    {"Panel360", "*", "the picture viewer's backdrop, larger than the window"},
    {"Panel259", "*", "by night a notice strip stands over the lunar conjunctions' day-only choices in their place"},
    {"Panel272", "*", "by night a notice strip stands over the planetary conjunctions' day-only choices in their place"},
    {"Panel87", "ListBox10", "by night a dark strip stands over the user date list's scroll bar until clicked"},
    // Taller than the room between the clock row and the command bar on a screen 768 pixels
    // high (680 and 650 pixels of lists and fields), these reach into the clock row, and on a
    // framed window there the bar covers their last pixels, while they are open.
    {"Panel257", "Panel282", "the lunar conjunctions, 680 high, on a 768-pixel screen", 774},
    {"Panel257", "Panel273", "the lunar conjunctions, 680 high, on a 768-pixel screen", 774},
    {"Panel257", "Panel1", "the lunar conjunctions, 680 high, on a 768-pixel screen", 774},
    {"Panel270", "Panel282", "the planetary conjunctions, 680 high, on a 768-pixel screen", 774},
    {"Panel270", "Panel273", "the planetary conjunctions, 680 high, on a 768-pixel screen", 774},
    {"Panel270", "Panel1", "the planetary conjunctions, 680 high, on a 768-pixel screen", 774},
    {"Panel307", "Panel282", "the comet entry, 650 high, on a 768-pixel screen with a frame", 744},
    {"Panel307", "Panel273", "the comet entry, 650 high, on a 768-pixel screen with a frame", 744},
    {"Panel41", "*", "Jupiter's moons take the whole window while they are shown, the top bar and the command bar over them"},
    {"Panel126", "*", "the information panel lies along the bottom over the map's lower part and its bar while it is open"},
    // The navigation panel slides in at the left edge over the column of tiles (their rules
    // put both at the left edge); it closes again with its switch or Esc.
    {"Panel274", "Panel143", "the navigation panel slides in over the left column of tiles"},
    {"Panel274", "Panel277", "the navigation panel slides in over the left column of tiles"},
    {"Panel274", "Panel278", "the navigation panel slides in over the left column of tiles"},
    {"Panel274", "Panel279", "the navigation panel slides in over the left column of tiles"},
    {"Panel274", "Panel280", "the navigation panel slides in over the left column of tiles"},
    {"Panel274", "Panel281", "the navigation panel slides in over the left column of tiles"},
    {"Panel274", "Panel297", "the navigation panel slides in over the left column of tiles"},
    {"Panel274", "Panel300", "the navigation panel slides in over the left column of tiles"},
    // The film panel stands at the window's top-left corner over the clock and the tiles, the
    // top bar over its first rows, while it is open; beside the navigation panel that opens it.
    {"Panel428", "*", "the film panel at the window's top-left corner while it is open", 0, "Panel274"},
};

// Entries of FUNKCJE and MENU that open no panel of the main window and would only slow the
// test: the closing boxes of the menus themselves.
const std::set<std::string> kEntriesLeftOut = {"Image218", "Image219"};

// Controls that reach beyond their parent's shown area on purpose, with why.
const std::pair<const char*, const char*> kReachingBeyond[] = {
    {"Panel23", "the start-up tip cover, larger than the window"},
    {"Panel54", "the cover over the window while a long task runs, larger than the window"},
    {"Panel365", "the sky-picture backdrop, larger than the window"},
    {"Panel360", "the picture viewer's backdrop, larger than the window"},
    {"Image2", "the navigation panel's compass lies below the panel's visible height"},
    {"Panel140", "the top bar is one pixel wider than the client area, that pixel off the window, as its rule makes it"},
};

bool Beyond(const std::string& name) {
    for (const auto& [n, why] : kReachingBeyond)
        if (name == n) return true;
    return false;
}

// What the user opens at the left edge over the map's altitude gauge, which keeps its place
// under it: the navigation panel with the anchor line below it, the centre's coordinates their
// tile slides out, FUNKCJE's extra tiles.
bool OpenedOverTheGauge(const std::string& name) {
    return name == "Panel274" || name == "Panel319" || name == "Panel116" || std::any_of(std::begin(ExtraFunctionTiles), std::end(ExtraFunctionTiles),
                                             [&name](const char* tile) { return name == tile; });
}

bool Intended(const std::string& a, const std::string& b) {
    for (const TOverlay& o : kIntendedOverlays) {
        if (o.LowerThan > 0 && Celvo->ClientHeight() >= o.LowerThan) continue;
        const std::string oa = o.A, ob = o.B;
        if (o.Not && (a == o.Not || b == o.Not)) continue;
        if ((oa == a && (ob == "*" || ob == b)) || (oa == b && (ob == "*" || ob == a))) return true;
    }
    return false;
}

QRect BoxOf(const vcl::TControl& c) { return QRect(c.Left(), c.Top(), c.Width(), c.Height()); }

std::string NameOf(const vcl::TControl& c) { return c.Name.empty() ? std::string("(unnamed)") : std::string(c.Name); }

std::string Describe(const QRect& r) {
    std::ostringstream s;
    s << "(" << r.left() << "," << r.top() << " " << r.width() << "x" << r.height() << ")";
    return s.str();
}

// A picture or shape that fills (nearly) its whole parent is the parent's background: the
// parent's other controls stand on it by design.
bool Backdrop(const vcl::TControl& c, const QRect& parent) {
    if (!dynamic_cast<const vcl::TImage*>(&c) && !dynamic_cast<const vcl::TShape*>(&c)) return false;
    const QRect r = BoxOf(c).intersected(parent);
    return static_cast<long>(r.width()) * r.height() * 10 >= static_cast<long>(parent.width()) * parent.height() * 8;
}

// The stacking order of a widget among its siblings (higher is in front).
int StackIndex(const QWidget* w) {
    if (!w || !w->parentWidget()) return 0;
    return static_cast<int>(w->parentWidget()->children().indexOf(const_cast<QWidget*>(w)));
}

// A captionless panel with no controls of its own, behind a control that lies wholly inside
// it, frames that control (a column of check boxes on a darker strip).
bool Framed(const vcl::TControl& front, const vcl::TControl& frame) {
    const auto* panel = dynamic_cast<const vcl::TPanel*>(&frame);
    if (!panel || !panel->Caption().empty() || !panel->Controls().empty()) return false;
    if (StackIndex(frame.Widget()) > StackIndex(front.Widget())) return false;
    return BoxOf(frame).contains(BoxOf(front));
}

// The width and height a caption needs in a control's font.
QSize CaptionSize(const vcl::TFont& font, const std::string& caption) {
    const QFontMetrics fm(font.ToQFont());
    int w = 0, lines = 0;
    std::string line;
    std::istringstream in(caption);
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const std::string shown = font.IsSymbol() ? vcl::SymbolToGreek(line) : line;
        w = std::max(w, fm.horizontalAdvance(QString::fromUtf8(shown.data(), static_cast<qsizetype>(shown.size()))));
        ++lines;
    }
    return {w, fm.height() * std::max(lines, 1)};
}


class TLayoutCheck {
public:
    explicit TLayoutCheck(std::string where) : where_(std::move(where)) {}

    // Every fault of the controls under `parent`, whose shown area is `area` (in its own
    // coordinates).
    void Container(const vcl::TWinControl& parent, const QRect& area, const std::string& path) {
        std::vector<std::pair<const vcl::TControl*, QRect>> shown;
        for (const vcl::TControl* c : parent.Controls()) {
            if (!c->Visible() || c->Width() <= 0 || c->Height() <= 0) continue;
            const QRect r = BoxOf(*c).intersected(area);
            if (r.isEmpty()) continue;  // parked outside the shown area (slid-out columns)
            shown.emplace_back(c, r);
            // Inside the screen and its parent's shown area: a part beyond is cut off unseen.
            if (r != BoxOf(*c) && !Beyond(c->Name) && !Backdrop(*c, area))
                Fault(path + NameOf(*c) + " " + Describe(BoxOf(*c)) + " reaches beyond the shown area " +
                      Describe(area) + " of its parent");
            Caption(*c, r, path);
            if (const auto* w = dynamic_cast<const vcl::TWinControl*>(c)) {
                // Its own controls, in its coordinates, as far as they show.
                const QRect inner = r.translated(-c->Left(), -c->Top());
                Container(*w, inner, path + NameOf(*c) + "/");
            }
        }
        for (size_t i = 0; i < shown.size(); ++i)
            for (size_t j = i + 1; j < shown.size(); ++j) {
                const auto& [a, ra] = shown[i];
                const auto& [b, rb] = shown[j];
                const QRect both = ra.intersected(rb);
                if (both.isEmpty()) continue;
                if (Backdrop(*a, area) || Backdrop(*b, area)) continue;
                if (Framed(*a, *b) || Framed(*b, *a)) continue;
                if (Intended(a->Name, b->Name)) continue;
                // Unnamed decorations of one control (bevel strips, titles) belong to it.
                if (a->Name.empty() && b->Name.empty()) continue;
                const vcl::TControl* front = StackIndex(a->Widget()) > StackIndex(b->Widget()) ? a : b;
                const vcl::TControl* back = front == a ? b : a;
                Fault(path + NameOf(*front) + " " + Describe(BoxOf(*front)) + " lies over " + NameOf(*back) + " " +
                      Describe(BoxOf(*back)) + CaptionNote(*back));
            }
    }

    // What the redraw wrote at fixed places of the map lies under the window's controls: none
    // of them may cover it.
    void Furniture(const vcl::TWinControl& window, const QRect& client) {
        for (const skymap::TMapFurniture& f : skymap::MapFurniture()) {
            const QRect box = QRect(f.Left, f.Top, f.Width, f.Height).intersected(client);
            if (box.isEmpty()) continue;
            for (const vcl::TControl* c : window.Controls()) {
                if (!c->Visible() || Intended(c->Name, "map")) continue;
                if (f.Name == "altitude gauge" && OpenedOverTheGauge(c->Name)) continue;
                if (BoxOf(*c).intersected(client).intersects(box))
                    Fault(NameOf(*c) + " " + Describe(BoxOf(*c)) + " lies over the map's " + f.Name + " " +
                          Describe(box));
            }
        }
    }

    const std::vector<std::string>& Faults() const { return faults_; }

private:
    static std::string CaptionNote(const vcl::TControl& c) {
        std::string caption;
        if (const auto* l = dynamic_cast<const vcl::TLabel*>(&c)) caption = l->Caption();
        else if (const auto* p = dynamic_cast<const vcl::TPanel*>(&c)) caption = p->Caption();
        else if (const auto* b = dynamic_cast<const vcl::TButtonControl*>(&c)) caption = b->Caption();
        return caption.empty() ? "" : " \"" + caption.substr(0, 40) + "\"";
    }

    // The caption must fit the control, and the part of it that shows on its parent.
    void Caption(const vcl::TControl& c, const QRect& shownPart, const std::string& path) {
        std::string caption;
        int spareWidth = 0, spareHeight = 0;
        const vcl::TFont* font = &c.Font;
        if (const auto* l = dynamic_cast<const vcl::TLabel*>(&c)) caption = l->Caption();
        else if (const auto* p = dynamic_cast<const vcl::TPanel*>(&c)) {
            caption = p->Caption();
            spareWidth = spareHeight = 2 * p->BevelWidth();
        } else if (dynamic_cast<const vcl::TCheckBox*>(&c) || dynamic_cast<const vcl::TRadioButton*>(&c)) {
            caption = static_cast<const vcl::TButtonControl&>(c).Caption();
            spareWidth = 20;  // the box or circle and its gap
        } else if (const auto* b = dynamic_cast<const vcl::TButton*>(&c)) {
            caption = b->Caption();
            spareWidth = 8;
        } else if (const auto* spin = dynamic_cast<const vcl::TSpinEdit*>(&c)) {
            return SpinValues(*spin, path);
        } else if (const auto* list = dynamic_cast<const vcl::TListBox*>(&c)) {
            return ListEntries(*list, path);
        }
        if (caption.find_first_not_of(" \r\n") == std::string::npos) return;
        const QSize need = CaptionSize(*font, caption);
        // Trailing and leading blanks only pad the text.
        std::string trimmed = caption;
        trimmed.erase(0, trimmed.find_first_not_of(' '));
        trimmed.erase(trimmed.find_last_not_of(' ') + 1);
        const QSize text = CaptionSize(*font, trimmed);
        const int width = std::min(need.width(), text.width() + (need.width() - text.width()) / 2);
        if (width + spareWidth > c.Width() || need.height() > c.Height() + spareHeight + 2) {
            Fault(path + NameOf(c) + " \"" + caption + "\" needs " + std::to_string(text.width() + spareWidth) + "x" +
                  std::to_string(need.height()) + " but has " + std::to_string(c.Width()) + "x" +
                  std::to_string(c.Height()));
            return;
        }
        // Cut by its parent's edge: the shown part must hold the text.
        if (shownPart.width() < std::min(c.Width(), text.width() + spareWidth) ||
            shownPart.height() < std::min(c.Height(), need.height()))
            Fault(path + NameOf(c) + " \"" + caption + "\" is cut by its panel's edge: shows " +
                  Describe(shownPart) + " of " + Describe(BoxOf(c)));
    }

    // A spin edit shows the widest value it takes whole beside its arrows (a cut "-4500"
    // reads "4500").
    void SpinValues(const vcl::TSpinEdit& spin, const std::string& path) {
        if (spin.MinValue() == spin.MaxValue()) return;  // no limits
        const auto* edit = spin.Widget() ? spin.Widget()->findChild<QLineEdit*>() : nullptr;
        if (!edit) return;
        const QMargins margins = edit->textMargins();
        const int room = edit->contentsRect().width() - margins.left() - margins.right() - 4;
        const QFontMetrics fm(edit->font());
        for (int value : {spin.MinValue(), spin.MaxValue()}) {
            const QString text = QString::number(value);
            if (fm.horizontalAdvance(text) > room)
                Fault(path + NameOf(spin) + " shows its value " + text.toStdString() + " in " + std::to_string(room) +
                      " pixels, it needs " + std::to_string(fm.horizontalAdvance(text)));
        }
    }

    // A list shows each of its entries whole across its width, with no scroll bar to push
    // them sideways (a cut "ACVO" reads "ACV(").
    void ListEntries(const vcl::TListBox& list, const std::string& path) {
        const auto* view = qobject_cast<const QListWidget*>(list.Widget());
        if (!view || view->count() == 0) return;
        const QFontMetrics fm(view->font());
        // The style's margin at either side of an entry's text.
        const int margins = 2 * (view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1);
        const int room = view->viewport()->width();
        std::string widest;
        int need = 0;
        for (int row = 0; row < view->count(); ++row) {
            const QString text = view->item(row)->text();
            if (fm.horizontalAdvance(text) + margins > need) {
                need = fm.horizontalAdvance(text) + margins;
                widest = text.toStdString();
            }
        }
        if (need > room)
            Fault(path + NameOf(list) + " shows \"" + widest + "\" in " + std::to_string(room) + " pixels, it needs " +
                  std::to_string(need));
        else if (view->horizontalScrollBar()->isVisible())
            Fault(path + NameOf(list) + " shows a horizontal scroll bar under entries " + std::to_string(need) +
                  " pixels wide in " + std::to_string(room));
    }

    void Fault(const std::string& text) {
        if (seen_.insert(text).second) faults_.push_back(where_ + ": " + text);
    }

    std::string where_;
    std::vector<std::string> faults_;
    std::set<std::string> seen_;
};

// The faults of the main window; `furniture`: also the controls over what the map writes at
// fixed places (a panel an entry opens lies over the map, its gauge and lines included).
std::vector<std::string> FaultsOfMainWindow(const std::string& where, bool furniture = false) {
    TLayoutCheck check(where);
    const QRect client(0, 0, Celvo->ClientWidth(), Celvo->ClientHeight());
    check.Container(*Celvo, client, "");
    if (furniture) check.Furniture(*Celvo, client);
    return check.Faults();
}

// The calendar draws its day names and days itself, in columns of its own: each must hold its
// text whole (a cut name shows as "nie…").
std::vector<std::string> CalendarFaults(const std::string& where) {
    std::vector<std::string> faults;
    auto* calendar = dynamic_cast<vcl::TMonthCalendar*>(Named(*Celvo, "MonthCalendar1"));
    auto* view = calendar ? calendar->Widget()->findChild<QTableView*>() : nullptr;
    if (!view) return {where + ": no calendar grid"};
    const QFontMetrics fm(view->font());
    // The style's margin at either side of a cell's text: a text wider than the rest is elided.
    const int margins = 2 * (view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1);
    for (int row = 0; row < view->model()->rowCount(); ++row)
        for (int col = 0; col < view->model()->columnCount(); ++col) {
            const QString text = view->model()->index(row, col).data(Qt::DisplayRole).toString();
            if (!text.isEmpty() && fm.horizontalAdvance(text) + margins > view->columnWidth(col))
                faults.push_back(where + ": the calendar's \"" + text.toStdString() + "\" needs " +
                                 std::to_string(fm.horizontalAdvance(text) + margins) + " pixels, its column has " +
                                 std::to_string(view->columnWidth(col)));
        }
    return faults;
}

std::string Joined(const std::vector<std::string>& lines, size_t most = 4000) {
    std::string s;
    for (size_t i = 0; i < lines.size() && i < most; ++i) s += lines[i] + "\n";
    if (lines.size() > most) s += "... and " + std::to_string(lines.size() - most) + " more\n";
    return s;
}

class FitWindow : public ShippedFolderWindow, public ::testing::WithParamInterface<TScreen> {
protected:
    void SetUp() override {
        CopyShippedFolder();
        const TScreen s = GetParam();
        const fs::path screens = folder.path() / "screens.json";
        std::ofstream(screens) << R"({"screens": [{"name": "monitor", "x": 0, "y": 0, "width": )" << s.Width
                               << R"(, "height": )" << s.Height
                               << R"(, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})";
        const char* previous = std::getenv("QT_QPA_PLATFORM");
        previousPlatform = previous ? std::optional<std::string>(previous) : std::nullopt;
        ::setenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + screens.string()).c_str(), 1);
        StartMainWindow();
        // Entries that open a web page or a file hand it to this opener, which only records:
        // nothing outside the test is started.
        vcl::SetOpener(&opener);
        // The start-up tips and the asteroid notice are closed as a user closes them.
        for (const char* notice : {"Panel23", "Panel250", "Panel351"}) controls::SetVisible(notice, false);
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
    // A window with a window manager's frame: title bar and borders off the screen.
    static void Framed(const TScreen& s) {
        Celvo->SetWindowState(vcl::wsNormal);
        Settle();
        const int w = s.Width - 8, h = s.Height - 32;
        Celvo->SetBounds(0, 0, w + Celvo->Width() - Celvo->ClientWidth(), h + Celvo->Height() - Celvo->ClientHeight());
        Settle();
    }
    static void Maximised() {
        Celvo->SetWindowState(vcl::wsMaximized);
        Settle();
    }
    // The map redrawn as the timers would, so the captions and the panels the redraw shows
    // are the user's.
    static void Redraw() {
        Celvo->Button1Click();
        Settle();
    }
    // The read-outs the redraw paints at fixed places of the map (a value after "=" or with a
    // degree sign: the centre's azimuth, the gauges' altitudes) that lie under a shown control
    // of the window or over another painted text. The labels of stars and constellations move
    // with the sky and may crowd each other or pass under a panel.
    static std::vector<std::string> PaintedTextFaults(const std::string& where) {
        std::vector<vcl::TDrawnText> drawn;
        vcl::RecordDrawnTexts(&drawn);
        Celvo->Button1Click();
        vcl::RecordDrawnTexts(nullptr);
        Settle();
        std::vector<std::string> faults;
        const QRect client(0, 0, Celvo->ClientWidth(), Celvo->ClientHeight());
        std::vector<std::pair<std::string, QRect>> texts;
        for (const vcl::TDrawnText& t : drawn) {
            std::string text = t.Text;
            while (!text.empty() && text.back() == ' ') text.pop_back();
            while (!text.empty() && text.front() == ' ') text.erase(0, 1);
            const QRect cell(t.Cell.Left, t.Cell.Top, t.Cell.Width(), t.Cell.Height());
            if (text.empty() || !t.Seen || !client.contains(cell)) continue;
            texts.emplace_back(text, cell);
        }
        auto readOut = [](const std::string& text) {
            return text.find('=') != std::string::npos || text.find("°") != std::string::npos;
        };
        for (const auto& [text, cell] : texts)
            for (const vcl::TControl* c : Celvo->Controls()) {
                if (!readOut(text)) break;
                if (!c->Visible() || Intended(c->Name, "map") || Beyond(c->Name)) continue;
                if (BoxOf(*c).intersects(cell.adjusted(1, 1, -1, -1)))
                    faults.push_back(where + ": \"" + text + "\" " + Describe(cell) + " lies under " + NameOf(*c) +
                                     " " + Describe(BoxOf(*c)));
            }
        for (size_t i = 0; i < texts.size(); ++i)
            for (size_t j = i + 1; j < texts.size(); ++j)
                if ((readOut(texts[i].first) || readOut(texts[j].first)) &&
                    texts[i].second.adjusted(1, 1, -1, -1).intersects(texts[j].second.adjusted(1, 1, -1, -1)))
                    faults.push_back(where + ": \"" + texts[i].first + "\" " + Describe(texts[i].second) + " and \"" +
                                     texts[j].first + "\" " + Describe(texts[j].second) + " are painted over each other");
        return faults;
    }

    // The faults of the main window alone, with the calendar its clock panel opens, and with
    // each panel an entry of FUNKCJE or MENU opens (a window an entry opens modally is
    // closed at once: those are windows of their own).
    void CheckEverything(const std::string& where, std::vector<std::string>& faults) {
        auto add = [&](const std::vector<std::string>& found) { faults.insert(faults.end(), found.begin(), found.end()); };
        Redraw();
        add(FaultsOfMainWindow(where, true));
        add(PaintedTextFaults(where + ", painted on the map"));
        // The Julian day's read-out is written by the redraw, after the command bar is laid
        // out (at start it is still empty then): the second "kol-4" at the bar's right end
        // must keep clear of what the redraw writes there.
        Celvo->SetControlText("Label27", "");
        Celvo->OnResize();
        Redraw();
        if (controls::IsVisible("Label181")) {
            EXPECT_FALSE(BoxOf(*Find("Label181")).intersects(BoxOf(*Find("Label27"))))
                << where << ": the right-hand \"kol-4\" " << Describe(BoxOf(*Find("Label181")))
                << " over the Julian day " << Describe(BoxOf(*Find("Label27")));
        }
        {
            // A GoTo target below the horizon: the view looks at the horizon above it, with the
            // target's altitude beside a downward arrow.
            const auto view = std::pair{ViewAltitude, ViewAzimuth};
            ViewAltitude = 0;
            skymap::BelowHorizonTarget.Active = 1;
            skymap::BelowHorizonTarget.Altitude = -36;
            skymap::BelowHorizonTarget.ViewAzimuth = ViewAzimuth;
            add(PaintedTextFaults(where + ", a target below the horizon"));
            skymap::BelowHorizonTarget.Active = 0;
            std::tie(ViewAltitude, ViewAzimuth) = view;
            Redraw();
        }
        controls::SetVisible("Panel388", true);  // the calendar, as its square opens it
        Redraw();
        add(FaultsOfMainWindow(where + ", calendar open", true));
        add(CalendarFaults(where + ", calendar open"));
        controls::SetVisible("Panel388", false);
        {
            // A body kept at the centre: the anchor line says so below the clock panel (below
            // the navigation panel when that is open), and is gone once the tracking ends.
            TrackTarget = 1;
            Redraw();
            EXPECT_TRUE(controls::IsVisible("Panel319")) << where << ": tracking on without its anchor line";
            add(FaultsOfMainWindow(where + ", tracking on", true));
            Celvo->Panel300Click();  // the extra function tiles beside the left column
            Redraw();
            add(FaultsOfMainWindow(where + ", tracking on, extra tiles shown", true));
            {
                // A tracked body below the horizon: the notice of a centre under the horizon
                // stands in the clock's row beside the anchor line pushed right by the tiles.
                const auto view = std::pair{ViewAltitude, ViewAzimuth};
                ViewAltitude = 0;
                skymap::BelowHorizonTarget.Active = 1;
                skymap::BelowHorizonTarget.Altitude = -20;
                skymap::BelowHorizonTarget.ViewAzimuth = ViewAzimuth;
                Redraw();
                EXPECT_TRUE(controls::IsVisible("Panel119")) << where;
                EXPECT_TRUE(controls::IsVisible("Panel319")) << where;
                add(FaultsOfMainWindow(where + ", tracking on, extra tiles shown, centre under the horizon", true));
                skymap::BelowHorizonTarget.Active = 0;
                std::tie(ViewAltitude, ViewAzimuth) = view;
            }
            Celvo->Panel300Click();
            Redraw();
            RunCommand("Panel282Click");  // the navigation panel
            Redraw();
            EXPECT_TRUE(controls::IsVisible("Panel319")) << where;
            add(FaultsOfMainWindow(where + ", tracking on, navigation panel open", true));
            RunCommand("Panel282Click");
            // The date bar slid out over the clock's corner and the column: the anchor line and
            // the calendar stand beside it, not under it, and FUNKCJE's extra tiles shown after
            // it stay behind it (a press on the bar reaches the bar).
            RunCommand("Panel143Click");
            Redraw();
            const QRect bar = BoxOf(*Find("Panel118"));
            ASSERT_GE(bar.left(), 0) << where << ": the date bar did not slide out";
            auto clearOfBar = [&](const char* name, const std::string& state) {
                EXPECT_FALSE(BoxOf(*Find(name)).intersects(bar))
                    << where << ", " << state << ": " << name << " " << Describe(BoxOf(*Find(name)))
                    << " under the date bar " << Describe(bar);
            };
            EXPECT_TRUE(controls::IsVisible("Panel319")) << where;
            clearOfBar("Panel319", "date bar out");
            controls::SetVisible("Panel388", true);
            Redraw();
            clearOfBar("Panel319", "date bar out, calendar open");
            clearOfBar("Panel388", "date bar out, calendar open");
            add(CalendarFaults(where + ", date bar out, calendar open"));
            controls::SetVisible("Panel388", false);
            Celvo->Panel300Click();
            Redraw();
            int tilesUnderBar = 0;
            for (const char* tile : ExtraFunctionTiles) {
                const vcl::TControl* t = Find(tile);
                if (!t || !t->Visible() || !BoxOf(*t).intersects(bar)) continue;
                ++tilesUnderBar;
                EXPECT_GT(StackIndex(Find("Panel118")->Widget()), StackIndex(t->Widget()))
                    << where << ": the extra tile " << tile << " shown after the date bar lies over it";
            }
            EXPECT_GT(tilesUnderBar, 0) << where << ": no extra tile beside the column meets the date bar";
            clearOfBar("Panel319", "date bar out, extra tiles shown");
            Celvo->Panel300Click();
            RunCommand("Panel143Click");
            Redraw();
            TrackTarget = 0;
            Redraw();
            EXPECT_FALSE(controls::IsVisible("Panel319")) << where << ": the anchor line without tracking";
        }
        controls::SetVisible("Panel7", true);  // the big clock, as its label switches it on
        Celvo->SetControlText("Panel7", "23:59:58");
        add(FaultsOfMainWindow(where + ", big clock on", true));
        Celvo->Panel372Click();  // the big clock moved up to the top edge, over the top bar
        EXPECT_EQ(Find("Panel7")->Top(), 0) << where;
        EXPECT_GT(StackIndex(Find("Panel7")->Widget()), StackIndex(Find("Panel140")->Widget()))
            << where << ": the big clock at the top lies behind the top bar";
        // The GoTo panel opened at the right edge below the top bar comes in front of it.
        controls::SetVisible("Panel317", true);
        EXPECT_GT(StackIndex(Find("Panel317")->Widget()), StackIndex(Find("Panel7")->Widget()))
            << where << ": the big clock at the top covers the GoTo panel opened after it";
        controls::SetVisible("Panel317", false);
        add(FaultsOfMainWindow(where + ", big clock at the top", true));
        Celvo->Panel372Click();
        // A bigger clock saved in the settings panel still stands whole at the right edge.
        controls::SetText("Edit26", "60");
        RunCommand("Panel2Click");
        controls::SetVisible("Panel7", true);
        add(FaultsOfMainWindow(where + ", big clock of size 60", true));
        controls::SetText("Edit26", "40");
        RunCommand("Panel2Click");
        controls::SetVisible("Panel7", false);
        Celvo->Panel300Click();  // the extra function tiles beside the left column
        add(FaultsOfMainWindow(where + ", extra tiles shown", true));
        Celvo->Panel300Click();
        // The icon bar slid in by its "Graphs" tile, and the information panel (info-1): both
        // stand on the command bar, whose right end they would otherwise cover.
        const QRect commandBar = BoxOf(*Find("Panel1"));
        Celvo->Panel276Click();
        Redraw();
        EXPECT_FALSE(BoxOf(*Find("Panel275")).intersects(commandBar)) << where << ": the icon bar covers the command bar";
        add(FaultsOfMainWindow(where + ", icon bar in view", true));
        Celvo->Panel275Click();
        RunCommand("Label65Click");
        Settle();
        EXPECT_TRUE(controls::IsVisible("Panel126")) << where;
        EXPECT_FALSE(BoxOf(*Find("Panel126")).intersects(commandBar))
            << where << ": the information panel covers the command bar";
        // Made taller or lower by its icons, it still stands on the command bar.
        Celvo->Image356Click();
        Settle();
        EXPECT_FALSE(BoxOf(*Find("Panel126")).intersects(commandBar))
            << where << ": the information panel made taller covers the command bar";
        Celvo->Image74Click();
        Settle();
        EXPECT_FALSE(BoxOf(*Find("Panel126")).intersects(commandBar))
            << where << ": the information panel made lower covers the command bar";
        add(FaultsOfMainWindow(where + ", information panel open"));
        // With the object-layer panel open at the bottom right, the information panel opened
        // (as a right click on the map opens it) stands clear of it, and the height icons keep
        // it clear and its title row whole.
        RunCommand("Panel130Click");
        RunCommand("Image235Click");
        Settle();
        ASSERT_TRUE(controls::IsVisible("Panel113")) << where;
        RunCommand("Label65Click");
        Settle();
        EXPECT_FALSE(BoxOf(*Find("Panel126")).intersects(BoxOf(*Find("Panel113"))))
            << where << ": the information panel opened covers the object-layer panel";
        for (const bool taller : {true, false}) {
            if (taller) Celvo->Image356Click();
            else Celvo->Image74Click();
            Settle();
            const std::string how = where + ", information panel made " + (taller ? "taller" : "lower");
            const QRect info = BoxOf(*Find("Panel126"));
            EXPECT_FALSE(info.intersects(BoxOf(*Find("Panel113")))) << how << ": it covers the object-layer panel";
            for (const char* title : {"Panel130", "Panel361", "Image356", "Image74"}) {
                const vcl::TControl* c = Find(title);
                EXPECT_TRUE(c->Left() >= 0 && c->Left() + c->Width() <= info.width())
                    << how << ": its " << title << " at " << c->Left() << " beyond its width " << info.width();
            }
            add(FaultsOfMainWindow(how + " beside the object-layer panel"));
        }
        RunCommand("Image235Click");
        RunCommand("Panel130Click");
        Settle();
        // The typed date form, opened by the navigation panel's date, ends above the command bar.
        Celvo->Label217Click();
        Settle();
        EXPECT_TRUE(controls::IsVisible("Panel64")) << where;
        EXPECT_FALSE(BoxOf(*Find("Panel64")).intersects(commandBar))
            << where << ": the typed date form reaches under the command bar";
        add(FaultsOfMainWindow(where + ", typed date form open"));
        // Its "dopisz do listy" shows, and the user date list it opens stands beside it.
        EXPECT_TRUE(controls::IsVisible("Panel84")) << where << ": the typed date form without its list button";
        Celvo->Panel84Click();
        Settle();
        EXPECT_TRUE(controls::IsVisible("Panel85")) << where;
        EXPECT_TRUE(controls::IsVisible("Panel64")) << where;
        add(FaultsOfMainWindow(where + ", typed date added to the user date list"));
        controls::SetVisible("Panel85", false);
        controls::SetVisible("Panel64", false);
        if (DisplayMode == 2) {  // the colour editor, by day only
            Celvo->Panel281Click();
            Settle();
            EXPECT_TRUE(controls::IsVisible("Panel117")) << where;
            add(FaultsOfMainWindow(where + ", colour editor open"));
            controls::SetVisible("Panel117", false);
        }
        Celvo->Panel277Click();  // the centre's coordinates slide in beside their tile
        Redraw();
        EXPECT_GE(Find("Panel116")->Left(), 0) << where;
        add(FaultsOfMainWindow(where + ", coordinates shown", true));
        const int coordinatesLeft = Find("Panel116")->Left();
        // FUNKCJE's extra tiles opened while the coordinates show, and the coordinates opened
        // while the tiles show: neither covers the other; closed, the tiles give the place back.
        Celvo->Panel300Click();
        Redraw();
        add(FaultsOfMainWindow(where + ", coordinates shown, then extra tiles", true));
        Celvo->Panel300Click();
        Redraw();
        EXPECT_EQ(Find("Panel116")->Left(), coordinatesLeft) << where;
        Celvo->Panel277Click();
        Celvo->Panel300Click();
        Celvo->Panel277Click();
        Redraw();
        add(FaultsOfMainWindow(where + ", extra tiles shown, then coordinates", true));
        Celvo->Panel277Click();
        Celvo->Panel300Click();
        // The texts and panels the keys and the bars open: the program help (F1), the key list
        // (F7), the command bar's help, the notes, the navigation panel.
        const struct {
            const char* Name;
            const char* Shows;
            std::function<void()> Open;
        } openers[] = {
            {"program help", "Panel375", [] { controls::SetVisible("Panel375", true); }},
            {"key list", "Memo10", [] { Celvo->Button62Click(); }},
            {"command bar's help", "Memo4", [] { RunCommand("Label73Click"); }},
            {"notes", "Memo1", [] { RunCommand("Label42Click"); }},
            {"navigation panel", "Panel274", [] { Celvo->Panel282Click(); }},
            {"news", "Panel386", [] { controls::SetVisible("Panel386", true); }},
            {"Moon data", "Panel245",
             [this] {
                 auto* opener = dynamic_cast<vcl::TShape*>(Find("Shape60"));
                 ASSERT_NE(opener, nullptr);
                 opener->OnMouseDown(vcl::mbLeft, {}, 0, 0);
             }},
            {"text search", "Panel340", [] { Celvo->Panel397Click(); }},
            {"film panel", "Panel428", [] { controls::SetVisible("Panel428", true); }},
        };
        for (const auto& o : openers) {
            o.Open();
            Redraw();
            EXPECT_TRUE(controls::IsVisible(o.Shows)) << o.Name;
            add(FaultsOfMainWindow(where + ", " + o.Name + " open"));
            controls::SetVisible(o.Shows, false);
        }
        {
            // The navigation panel's "Film": the film panel opens beside it, its rows in sight,
            // also when the navigation panel is opened again while the film panel shows.
            Celvo->Panel282Click();
            Celvo->Panel427Click();
            Redraw();
            EXPECT_TRUE(controls::IsVisible("Panel428")) << where;
            add(FaultsOfMainWindow(where + ", navigation panel and its film panel open"));
            Celvo->Panel282Click();
            controls::SetVisible("Panel428", false);
            Celvo->OnResize();
            controls::SetVisible("Panel428", true);
            Celvo->Panel282Click();
            Redraw();
            EXPECT_TRUE(controls::IsVisible("Panel274")) << where;
            add(FaultsOfMainWindow(where + ", film panel open, then the navigation panel"));
            Celvo->Panel282Click();
            controls::SetVisible("Panel428", false);
        }
        {
            // A rise or set jump left the centre under the horizon; the navigation panel's
            // "Centrum" opens the centred object's jumps: the notice and the jumps both show
            // whole, also once the map is redrawn.
            const auto view = ViewAltitude;
            ViewAltitude = -20;
            Redraw();
            ASSERT_TRUE(controls::IsVisible("Panel119")) << where;
            RunCommand("Panel425Click");
            Settle();
            ASSERT_TRUE(controls::IsVisible("Panel426")) << where;
            add(FaultsOfMainWindow(where + ", centre under the horizon, the object's jumps open"));
            Redraw();
            add(FaultsOfMainWindow(where + ", centre under the horizon, the object's jumps open, redrawn"));
            controls::SetVisible("Panel426", false);
            ViewAltitude = view;
            Redraw();
        }
        // The site editor on the settings panel: its help and the file text stand in front of the
        // panel's other controls, and the save caption in front of the help.
        controls::SetVisible("Panel10", true);
        Celvo->Panel212Click();
        Redraw();
        for (const char* editor : {"Memo13", "Memo8", "Label337"}) EXPECT_TRUE(controls::IsVisible(editor)) << where;
        for (const char* settings : {"Panel411", "Panel456", "Panel457", "Panel342", "Panel91"}) {
            EXPECT_GT(StackIndex(Find("Memo13")->Widget()), StackIndex(Find(settings)->Widget())) << where << " " << settings;
            EXPECT_GT(StackIndex(Find("Memo8")->Widget()), StackIndex(Find(settings)->Widget())) << where << " " << settings;
        }
        EXPECT_GT(StackIndex(Find("Label337")->Widget()), StackIndex(Find("Memo13")->Widget())) << where;
        EXPECT_TRUE(BoxOf(*Find("Label337")).intersects(BoxOf(*Find("Memo13")))) << where;
        for (const char* editor : {"Memo13", "Memo8", "Label337", "Panel10"}) controls::SetVisible(editor, false);
        // GoTo's search panels, each opened from the open GoTo panel: beside it, none over it.
        // With the centre under the horizon, the notice saying so keeps clear of the panel
        // opened over it, and of the panel open when a redraw shows it.
        const auto altitude = ViewAltitude;
        for (const bool under : {false, true}) {
            ViewAltitude = under ? -20 : altitude;
            Redraw();
            ASSERT_EQ(controls::IsVisible("Panel119"), under) << where;
            const std::string notice = under ? ", centre under the horizon" : "";
            for (const char* search : {"Image139", "Image140", "Image141", "Image142", "Image143", "Image145",
                                       "Image148", "Image321", "Image326", "Image327"}) {
                RunCommand("GoToByKey");
                ASSERT_TRUE(controls::IsVisible("Panel317")) << where;
                Find(search)->OnClick();
                Settle();
                add(FaultsOfMainWindow(where + notice + ", GoTo and its " + search));
                if (under) {
                    Redraw();
                    add(FaultsOfMainWindow(where + notice + ", GoTo and its " + search + ", redrawn"));
                }
                for (const char* panel : {"Panel317", "Panel324", "Panel325", "Panel327", "Panel329", "Panel330",
                                          "Panel331", "Panel332", "Panel376", "Panel377", "Panel378", "Memo17"})
                    controls::SetVisible(panel, false);
            }
        }
        // A redraw that shows the notice while the ephemeris panel is open (its data step
        // moves the instant) leaves the panel in front: the notice is not something opened.
        ViewAltitude = altitude;
        Redraw();
        ASSERT_FALSE(controls::IsVisible("Panel119")) << where;
        RunCommand("Panel298Click");
        Settle();
        ASSERT_TRUE(controls::IsVisible("Panel308")) << where;
        ViewAltitude = -20;
        Redraw();
        ASSERT_TRUE(controls::IsVisible("Panel119")) << where;
        EXPECT_GT(StackIndex(Find("Panel308")->Widget()), StackIndex(Find("Panel119")->Widget()))
            << where << ": the notice of a centre under the horizon came in front of the ephemeris panel";
        controls::SetVisible("Panel308", false);
        ViewAltitude = altitude;
        Redraw();
        for (const char* menu : {"Panel318", "Panel339"}) {
            auto* panel = dynamic_cast<vcl::TWinControl*>(Find(menu));
            ASSERT_NE(panel, nullptr);
            std::vector<vcl::TControl*> entries;
            for (vcl::TControl* c : panel->Controls())
                if (dynamic_cast<vcl::TImage*>(c) && c->OnClick && !kEntriesLeftOut.count(c->Name)) entries.push_back(c);
            ASSERT_FALSE(entries.empty()) << menu;
            for (vcl::TControl* entry : entries) {
                const std::set<const vcl::TControl*> before = ShownControls();
                panel->Show();
                add(FaultsOfMainWindow(where + ", " + menu + " open", true));
                CloseModalWindows closer;
                entry->OnClick();
                Settle();
                Redraw();
                add(FaultsOfMainWindow(where + ", " + menu + " " + entry->Name));
                // Back to the window as it was: what the entry opened is closed.
                for (vcl::TControl* c : Celvo->Controls())
                    if (c->Visible() && !before.count(c)) c->Hide();
                for (const vcl::TControl* c : before) const_cast<vcl::TControl*>(c)->Show();
                if (NightVisObjMode == 1) Celvo->Panel121Click();
            }
        }
    }

    static std::set<const vcl::TControl*> ShownControls() {
        std::set<const vcl::TControl*> shown;
        for (const vcl::TControl* c : Celvo->Controls())
            if (c->Visible()) shown.insert(c);
        return shown;
    }

    std::optional<std::string> previousPlatform;
    vcl::RecordingOpener opener;
};

// Night to day and back as the user switches: the top bar's "Night/Day", answered "TAK"
// by night, the night-mode note closed by day.
void SwitchNightDay() {
    const bool night = DisplayMode != 2;
    Celvo->Panel444Click();
    if (night) Celvo->Label178Click();
    else controls::SetVisible("Memo25", false);
}

// Captions set, modes switched: Polish and English, night and day.
template <typename F>
void InEveryLanguageAndMode(F check) {
    for (int language = 0; language < 2; ++language) {
        for (int mode = 0; mode < 2; ++mode) {
            const std::string where = std::string(UiLanguage == "english" ? "English" : "Polish") + ", " +
                                      (DisplayMode == 2 ? "day" : "night");
            check(where);
            SwitchNightDay();
        }
        Celvo->Label221Click();  // the language
    }
}

TEST_P(FitWindow, NoControlCoversAnotherAndEveryCaptionFits) {
    const TScreen s = GetParam();
    std::vector<std::string> faults;
    for (bool maximised : {false, true}) {
        if (maximised) Maximised();
        else Framed(s);
        const std::string size = std::to_string(Celvo->ClientWidth()) + "x" + std::to_string(Celvo->ClientHeight()) +
                                 (maximised ? " maximised" : " framed");
        InEveryLanguageAndMode([&](const std::string& where) { CheckEverything(size + ", " + where, faults); });
    }
    EXPECT_TRUE(faults.empty()) << faults.size() << " faults\n" << Joined(faults);
}

// The controls of the two bars at the sizes people use, in both languages and modes: the
// command bar's second row shows whole; on the top bar every picture shows at 1920 pixels,
// and where a narrower bar leaves one out, a control that runs the same command shows (its
// tile, or for the sky mode the command bar's switch). The chart generator's picture is
// hidden by night, as the switch to night hides it.
TEST_P(FitWindow, EveryControlOfTheBarsShowsOrAControlWithItsCommandDoes) {
    const TScreen s = GetParam();
    const struct {
        const char* Picture;
        std::vector<const char*> Twins;  // controls that run the same command
    } pictures[] = {
        {"Image85", {"Panel455"}},  {"Image241", {"Panel454"}}, {"Image136", {"Panel451"}},
        {"Image242", {"Panel439"}}, {"Image49", {"Panel442", "Label67"}},
        {"Image99", {"Panel449", "Panel450", "Label324"}}, {"Image89", {"Panel447"}},
        {"Image61", {"Panel446"}},  {"Image71", {"Panel445"}},  {"Image88", {"Panel444"}},
        {"Image137", {"Panel443"}}, {"Image318", {"Panel448"}}, {"Image59", {"Panel441"}},
        {"Image337", {"Panel440"}}, {"Image260", {"Panel452"}},
    };
    const char* const secondRow[] = {"Label67",  "Label102", "Label66",  "Label51",  "Label52",  "Label48",
                                     "Label64",  "Label238", "Label192", "Label237", "Label142", "Label191",
                                     "Label190", "Label186", "Label163", "Image8",   "Image9",   "Image39",
                                     "Image40",  "Label134", "Label324", "Shape53"};
    std::vector<std::string> faults;
    for (bool maximised : {false, true}) {
        if (maximised) Maximised();
        else Framed(s);
        const std::string size = std::to_string(Celvo->ClientWidth()) + "x" + std::to_string(Celvo->ClientHeight()) +
                                 (maximised ? " maximised" : " framed");
        InEveryLanguageAndMode([&](const std::string& mode) {
            Redraw();
            const std::string where = size + ", " + mode + ": ";
            auto shown = [](const char* name) {
                const vcl::TControl* c = Named(*Celvo, name);
                return c && c->Visible() && c->Parent()->Visible();
            };
            for (const char* name : secondRow)
                if (!shown(name)) faults.push_back(where + name + " of the command bar is not shown");
            if (!shown("Shape95")) faults.push_back(where + "the deep stars' lamp Shape95 is not shown");
            for (const auto& p : pictures) {
                if (std::string_view(p.Picture) == "Image318" && DisplayMode != 2) {
                    if (shown(p.Picture)) faults.push_back(where + "Image318 shown by night");
                    continue;
                }
                if (shown(p.Picture)) continue;
                if (s.Width >= 1920) faults.push_back(where + p.Picture + " is left out at " + std::to_string(s.Width));
                if (std::none_of(p.Twins.begin(), p.Twins.end(), shown))
                    faults.push_back(where + p.Picture + " is left out and no control with its command shows");
            }
        });
    }
    EXPECT_TRUE(faults.empty()) << faults.size() << " faults\n" << Joined(faults);
}

// The Sun and Moon altitude gauge stands at the left edge (x0 = 10 where the window is tall
// enough, right of the column of tiles on a low one, never under a tile) and keeps that place
// while the navigation panel (with the anchor line below it), the coordinates or the extra
// tiles are open and used, and after they close.
TEST_P(FitWindow, TheAltitudeGaugeKeepsItsPlaceBesideTheNavigationPanel) {
    Maximised();
    Redraw();
    const auto gauge = [] {
        for (const skymap::TMapFurniture& f : skymap::MapFurniture())
            if (f.Name == "altitude gauge") return QRect(f.Left, f.Top, f.Width, f.Height);
        return QRect();
    };
    const QRect place = gauge();
    ASSERT_FALSE(place.isEmpty());
    if (GetParam().Height >= 1080) { EXPECT_EQ(place.left(), 10); }
    for (const vcl::TControl* c : Celvo->Controls())
        if (c->Visible()) { EXPECT_FALSE(BoxOf(*c).intersects(place)) << c->Name << " over the gauge"; }
    RunCommand("Panel282Click");  // the navigation panel
    ASSERT_TRUE(controls::IsVisible("Panel274"));
    Redraw();
    EXPECT_EQ(gauge(), place) << "the navigation panel opened";
    Find("Image291")->OnClick();  // its "+1h"
    Redraw();
    EXPECT_EQ(gauge().left(), place.left()) << "an hour stepped on the navigation panel";
    // The Sun's next transit keeps the Sun at the centre: the anchor line that says so stands
    // below the navigation panel, beside the column, and leaves the gauge where it is too.
    Find("Image295")->OnClick();
    Redraw();
    EXPECT_TRUE(controls::IsVisible("Panel319"));
    EXPECT_EQ(gauge().left(), place.left()) << "the Sun's transit reached on the navigation panel";
    RunCommand("Panel282Click");
    ASSERT_FALSE(controls::IsVisible("Panel274"));
    Redraw();
    EXPECT_EQ(gauge().left(), place.left()) << "the navigation panel closed";
    // Nor does the centre's coordinates panel its tile slides in, nor FUNKCJE's extra tiles:
    // opened by the user, they may lie over the gauge, which stays where it was.
    Celvo->Panel277Click();
    Redraw();
    ASSERT_GE(Find("Panel116")->Left(), 0);
    EXPECT_EQ(gauge(), place) << "the coordinates shown";
    Celvo->Panel300Click();
    Redraw();
    EXPECT_EQ(gauge(), place) << "the coordinates and the extra tiles shown";
    Celvo->Panel277Click();
    Redraw();
    EXPECT_EQ(gauge(), place) << "the extra tiles shown";
    Celvo->Panel300Click();
    Redraw();
    EXPECT_EQ(gauge(), place) << "both closed";
}

// Every picture of the main window's buttons, tiles and launchers is shown at its own size,
// neither shrunk into a smaller control (a bar squeezed to a line, words too small to read)
// nor cut by it: the office's notebook tile and diary tile, the Starlink and ISS panels' sites, the
// favourite views' savers of the settings, the sky photograph's button and all the others.
// Only the pictures meant to fill a place of their own are drawn to its size.
TEST_P(FitWindow, ThePicturesOfTheTilesAreShownAtTheirOwnSize) {
    Maximised();
    for (const char* name : {"Image335", "Image332", "Image406", "Image341", "Image66", "Image87", "Image90", "Image409"}) {
        auto* image = dynamic_cast<vcl::TImage*>(Find(name));
        ASSERT_NE(image, nullptr) << name;
        EXPECT_FALSE(image->Picture.Bitmap().Empty()) << name;
    }
    std::vector<std::string> faults;
    std::function<void(const vcl::TWinControl&)> walk = [&](const vcl::TWinControl& parent) {
        for (vcl::TControl* c : parent.Controls()) {
            if (auto* w = dynamic_cast<vcl::TWinControl*>(c)) walk(*w);
            auto* image = dynamic_cast<vcl::TImage*>(c);
            if (!image || image->Picture.Bitmap().Empty()) continue;
            const int w = image->Picture.Bitmap().Width(), h = image->Picture.Bitmap().Height();
            if (w > image->Width() || h > image->Height())
                faults.push_back(image->Name + ": a picture of " + std::to_string(w) + "x" + std::to_string(h) +
                                 " in " + std::to_string(image->Width()) + "x" + std::to_string(image->Height()) +
                                 (image->Stretch() || image->Proportional() ? ", shrunk" : ", cut"));
        }
    };
    walk(*Celvo);
    EXPECT_TRUE(faults.empty()) << Joined(faults);
}

// The notebook window's content (centred on the window as it is laid out): its controls keep
// to their panels, none across another's border, and their captions fit.
TEST_P(FitWindow, TheNotebookWindowKeepsItsControlsInTheirPanels) {
    ASSERT_NE(Notatnik, nullptr);
    vcl::TPanel& content = *Notatnik->Panel1;
    TLayoutCheck check("the notebook window");
    check.Container(content, QRect(0, 0, content.Width(), content.Height()), "Panel1/");
    EXPECT_TRUE(check.Faults().empty()) << Joined(check.Faults());
}

// "H" on a fresh program folder, the window maximised: the shipped place (1280 x 800 at 40,
// 40) is fitted to the screen, so that the window and its command bar stay on it.
TEST_P(FitWindow, TheStoredPlaceIsFittedToTheScreen) {
    const TScreen s = GetParam();
    Maximised();
    ASSERT_EQ(vcl::ReadAllLines("./celvo2.txt"), (std::vector<std::string>{"1280", "800", "40", "40"}));
    RunCommand("Image85Click");
    Settle();
    ASSERT_EQ(Celvo->WindowState(), vcl::wsNormal);
    EXPECT_GE(Celvo->Left(), 0);
    EXPECT_GE(Celvo->Top(), 0);
    EXPECT_LE(Celvo->Left() + Celvo->Width(), s.Width);
    EXPECT_LE(Celvo->Top() + Celvo->Height(), s.Height);
    const vcl::TControl* bar = Find("Panel1");
    ASSERT_TRUE(bar && bar->Visible());
    EXPECT_LE(bar->Top() + bar->Height(), Celvo->ClientHeight());
    EXPECT_EQ(std::min(s.Height, 800), Celvo->Height()) << Celvo->Left() << "," << Celvo->Top() << " " << Celvo->Width() << "x" << Celvo->Height() << " client " << Celvo->ClientWidth() << "x" << Celvo->ClientHeight();
}

// The check sees what it is for: a panel planted over the command bar, and a label planted
// half outside the top bar, are each reported; the window as it stands is not.
TEST_P(FitWindow, APlantedOverlapAndAControlBeyondItsPanelAreReported) {
    Maximised();
    Redraw();
    ASSERT_TRUE(FaultsOfMainWindow("as it stands").empty()) << Joined(FaultsOfMainWindow("as it stands"));
    vcl::TControl* bar = Find("Panel1");
    ASSERT_TRUE(bar && bar->Visible());
    auto* planted = new vcl::TPanel(Celvo);
    planted->Name = "PlantedPanel";
    planted->SetBounds(bar->Left() + 40, bar->Top() - 10, 200, 30);
    planted->Show();
    auto* top = dynamic_cast<vcl::TWinControl*>(Find("Panel140"));
    ASSERT_NE(top, nullptr);
    auto* beyond = new vcl::TLabel(top);
    beyond->Name = "PlantedLabel";
    beyond->SetAutoSize(false);
    beyond->SetCaption("planted");
    beyond->SetBounds(10, top->Height() - 6, 40, 18);
    beyond->Show();
    const std::vector<std::string> faults = FaultsOfMainWindow("planted");
    auto reported = [&](const std::string& a, const std::string& b) {
        return std::any_of(faults.begin(), faults.end(), [&](const std::string& f) {
            return f.find(a) != std::string::npos && f.find(b) != std::string::npos;
        });
    };
    EXPECT_TRUE(reported("PlantedPanel", "Panel1")) << Joined(faults);
    EXPECT_TRUE(reported("PlantedLabel", "reaches beyond")) << Joined(faults);
    delete beyond;
    delete planted;
}

// The occultation overview takes the occultation window's place and size, as far as the
// screen holds them: that window a little larger than the screen (its frame added to a size
// that already held one), the overview still fits the screen.
TEST_P(FitWindow, TheOccultationOverviewFitsTheScreen) {
    const TScreen s = GetParam();
    Maximised();
    ASSERT_TRUE(Efemerydy && PrzegZak);
    Efemerydy->SetBounds(0, 0, s.Width + 2, s.Height + 25);
    // An occultation of the list, as the occultation window shows it when one is clicked.
    Efemerydy->Label11->SetCaption("2025 05 07  23 30 00  D  Aldebaran  0.9        45+   88       120  05N 123  45");
    PrzegZak->Show();
    Settle();
    PrzegZak->FormActivate();
    Settle();
    EXPECT_GE(PrzegZak->Left(), 0);
    EXPECT_GE(PrzegZak->Top(), 0);
    EXPECT_LE(PrzegZak->Left() + PrzegZak->Width(), s.Width);
    EXPECT_LE(PrzegZak->Top() + PrzegZak->Height(), s.Height);
    PrzegZak->Hide();
}

// The key help shows each line of its help file on one line of the memo, by day with the
// memo's scroll bar and by night without: a line that wraps leaves a word or two alone on
// the next line.
TEST_P(FitWindow, TheHelpMemoShowsEachLineOfItsFileWhole) {
    std::vector<std::string> faults;
    for (bool maximised : {false, true}) {
        if (maximised) Maximised();
        else Framed(GetParam());
        InEveryLanguageAndMode([&](const std::string& mode) {
            const std::string where = std::to_string(Celvo->ClientWidth()) + "x" +
                                      std::to_string(Celvo->ClientHeight()) + ", " + mode;
            controls::SetVisible("Memo4", true);
            Settle();
            auto* edit = Find("Memo4")->Widget()->findChild<QPlainTextEdit*>();
            if (!edit) edit = qobject_cast<QPlainTextEdit*>(Find("Memo4")->Widget());
            ASSERT_TRUE(edit) << where;
            QTextDocument* document = edit->document();
            ASSERT_GT(document->blockCount(), 20) << where;
            for (QTextBlock b = document->begin(); b.isValid(); b = b.next()) {
                document->documentLayout()->blockBoundingRect(b);  // the block laid out
                if (b.layout() && b.layout()->lineCount() > 1)
                    faults.push_back(where + (edit->verticalScrollBar()->isVisible() ? ", scroll bar" : "") +
                                     ": \"" + b.text().toStdString() + "\" takes " +
                                     std::to_string(b.layout()->lineCount()) + " lines in " +
                                     std::to_string(edit->viewport()->width()) + " pixels");
            }
            controls::SetVisible("Memo4", false);
        });
    }
    EXPECT_TRUE(faults.empty()) << faults.size() << " faults\n" << Joined(faults);
}

INSTANTIATE_TEST_SUITE_P(Screens, FitWindow,
                         ::testing::Values(TScreen{1280, 800}, TScreen{1366, 768}, TScreen{1920, 1080}),
                         [](const ::testing::TestParamInfo<TScreen>& i) {
                             return std::to_string(i.param.Width) + "x" + std::to_string(i.param.Height);
                         });

}  // namespace
