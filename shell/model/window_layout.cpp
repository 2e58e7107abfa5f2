#include "shell/model/window_layout.h"

#include <algorithm>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "state/control_box.h"
#include "state/main_window_state.h"
#include "state/view_settings.h"
#include "state/display_mode.h"
#include "vcl/runtime/numtext.h"
#include "state/controls.h"

namespace layout {
namespace {

int Half(int v) { return static_cast<int>(vcl::Round(v / 2.0)); }

// One pass of placements: every control's box is read once, the rules work on the copies
// (a rule sees what earlier rules of the pass did), and the boxes that changed are written
// back at the end.
class TPass {
public:
    TPass(TControls& c, const TClientArea& a) : CW(a.Width), CH(a.Height), OW(a.OuterWidth), OH(a.OuterHeight), c_(c) {}

    TControlBox& Box(std::string_view name) {
        auto [it, fresh] = boxes_.try_emplace(name);
        if (fresh) {
            it->second.Now = it->second.Was = c_.GetBounds(std::string(name));
            order_.push_back(name);
        }
        return it->second.Now;
    }
    int L(std::string_view n) { return Box(n).Left; }
    int T(std::string_view n) { return Box(n).Top; }
    int W(std::string_view n) { return Box(n).Width; }
    int H(std::string_view n) { return Box(n).Height; }
    int R(std::string_view n) { return Box(n).Right(); }
    int B(std::string_view n) { return Box(n).Bottom(); }
    bool Visible(std::string_view n) { return c_.IsVisible(std::string(n)); }
    TControls& Controls() { return c_; }

    void Flush() {
        for (std::string_view name : order_) {
            const TEntry& e = boxes_[name];
            if (!(e.Now == e.Was)) c_.SetBounds(std::string(name), e.Now);
        }
        boxes_.clear();
        order_.clear();
    }

    const int CW, CH, OW, OH;

private:
    struct TEntry {
        TControlBox Was, Now;
    };
    TControls& c_;
    std::unordered_map<std::string_view, TEntry> boxes_;
    std::vector<std::string_view> order_;
};

enum class TKind : uint8_t {
    CentreA, CentreB,                                   // the start-up centring rules
    Centred, RightAligned, VerticallyCentred, ListCentred,  // the resize rules
    CentreX,                                            // left only: (CW - W) / 2
    Left, Top, Width, Height,                           // := A, or the value of Fn
    At, Size,                                           // left A, top B; width A, height B
    Show, Hide, Colour,                                 // visibility; colour A (a shape's brush)
    Custom,                                             // a rule with its own arithmetic
};

using TValueFn = int (*)(TPass&);
using TCustomFn = void (*)(TPass&);

struct TRule {
    std::string_view Control;
    TKind Kind;
    int A = 0, B = 0;  // for the centring rules A is the left given when the rule's left is below 0
    TValueFn Value = nullptr;
    TCustomFn Custom = nullptr;
};

TRule Place(std::string_view c, TKind k, int minimumLeft = 0) { return {c, k, minimumLeft}; }
TRule Left(std::string_view c, int v) { return {c, TKind::Left, v}; }
TRule Left(std::string_view c, TValueFn f) { return {c, TKind::Left, 0, 0, f}; }
TRule Top(std::string_view c, int v) { return {c, TKind::Top, v}; }
TRule Top(std::string_view c, TValueFn f) { return {c, TKind::Top, 0, 0, f}; }
TRule Width(std::string_view c, int v) { return {c, TKind::Width, v}; }
TRule Width(std::string_view c, TValueFn f) { return {c, TKind::Width, 0, 0, f}; }
TRule Height(std::string_view c, int v) { return {c, TKind::Height, v}; }
TRule Height(std::string_view c, TValueFn f) { return {c, TKind::Height, 0, 0, f}; }
TRule At(std::string_view c, int left, int top) { return {c, TKind::At, left, top}; }
TRule Size(std::string_view c, int width, int height) { return {c, TKind::Size, width, height}; }
TRule Show(std::string_view c) { return {c, TKind::Show}; }
TRule Hide(std::string_view c) { return {c, TKind::Hide}; }
TRule Colour(std::string_view c, uint32_t colour) { return {c, TKind::Colour, static_cast<int>(colour)}; }
TRule Custom(TCustomFn f) { return {{}, TKind::Custom, 0, 0, nullptr, f}; }

// The row under the top bar (the clock and countdown panels) ends at 66. A panel centred
// below the top bar that would reach into that row, or down into the command bar, goes
// between the row and the command bar when it fits there; a taller one ends just above the
// command bar.
// The right edge the tiles and the big clock stand at: the window's outer width, but never
// beyond the client area (a framed window's outer width takes in its frame, which would cut
// them off).
int RightEdge(TPass& p) { return std::min(p.OW, p.CW); }

// The navigation panel under the top bar, below the date bar where that shows (at the same
// place it would cover the panel's first row).
int NavigationTop(TPass& p) { return p.Visible("Panel282") ? std::max(34, p.B("Panel282") + 2) : 34; }

constexpr int kBelowClockRow = 68;

// The Moon data panel below the time panel, as the design places it, but right of the column
// of tiles at the left edge and above the command bar, either of which would lie over it.
int MoonDataLeft(TPass& p) { return p.Visible("Panel280") && p.L("Panel280") >= 0 ? p.R("Panel280") + 2 : 0; }
int MoonDataTop(TPass& p) {
    const int bar = p.Visible("Panel1") ? p.H("Panel1") : 0;
    return std::max(0, std::min(p.H("Panel118") + 32, p.CH - bar - p.H("Panel245") - 2));
}

void ClearOfTheBars(TPass& p, TControlBox& b) {
    const int bar = p.Visible("Panel1") ? p.H("Panel1") : 0;
    const int lowest = p.CH - bar - 2 - b.Height;
    if (b.Top >= kBelowClockRow && b.Top <= lowest) return;
    // (one centred lower would reach into the command bar: it goes up as far as the row)
    b.Top = lowest >= kBelowClockRow ? std::clamp(b.Top, kBelowClockRow, lowest) : std::max(34, lowest);
}

void Apply(TPass& p, const TRule& r) {
    if (r.Kind == TKind::Custom) return r.Custom(p);
    if (r.Kind == TKind::Show || r.Kind == TKind::Hide)
        return p.Controls().SetVisible(std::string(r.Control), r.Kind == TKind::Show);
    if (r.Kind == TKind::Colour) return p.Controls().SetColour(std::string(r.Control), static_cast<uint32_t>(r.A));

    TControlBox& b = p.Box(r.Control);
    const int value = r.Value ? r.Value(p) : r.A;
    auto centredLeft = [&] {
        const int left = Half(p.CW - b.Width);
        return left < 0 ? r.A : left;
    };
    // The centring rules: top := Round((CH - H - reserve) / 2) + offset.
    auto centre = [&](int reserve, int offset) {
        b.Left = centredLeft();
        b.Top = Half(p.CH - b.Height - reserve) + offset;
    };
    switch (r.Kind) {
        case TKind::CentreA: centre(0, 0); break;
        case TKind::CentreB: centre(24, 32); break;
        case TKind::Centred:
            centre(34, 34);
            ClearOfTheBars(p, b);
            break;
        case TKind::VerticallyCentred: centre(0, 0); break;
        case TKind::ListCentred: centre(26, 34); break;
        case TKind::RightAligned:
            b.Left = std::max(0, p.CW - b.Width);
            b.Top = 34;
            break;
        case TKind::CentreX: b.Left = centredLeft(); break;
        case TKind::Left: b.Left = value; break;
        case TKind::Top: b.Top = value; break;
        case TKind::Width: b.Width = value; break;
        case TKind::Height: b.Height = value; break;
        case TKind::At:
            b.Left = r.A;
            b.Top = r.B;
            break;
        case TKind::Size:
            b.Width = r.A;
            b.Height = r.B;
            break;
        default: break;
    }
}

void Run(TControls& controls, const TClientArea& area, std::span<const TRule> rules) {
    TPass pass(controls, area);
    for (const TRule& r : rules) Apply(pass, r);
    pass.Flush();
}

// --- rules with their own arithmetic ----------------------------------------------------

// The resize layout's centred rule for a box, its left not below 0.
void Centred(TPass& p, TControlBox& b) {
    b.Left = std::max(0, Half(p.CW - b.Width));
    b.Top = Half(p.CH - b.Height - 34) + 34;
    ClearOfTheBars(p, b);
}

// A backdrop larger than the client area.
void Backdrops(TPass& p, std::string_view name) { p.Box(name) = {0, 0, p.CW + 100, p.CH + 100}; }

// The sky picture: 1100 x 800, centred across when narrower than the client area, 10 from
// the top, or 2 below the top bar while the bar shows (it stays in front of the backdrop).
void SkyPicture(TPass& p) {
    TControlBox& b = p.Box("Image279");
    b = {0, 10, 1100, 800};
    if (b.Width < p.CW) b.Left = Half(p.CW - b.Width);
    if (p.Visible("Panel140")) b.Top = std::max(b.Top, p.T("Panel140") + p.H("Panel140") + 2);
}

// The top bar's buttons, chained from its right edge 2 pixels apart; "Real Sky" and
// "Unreal Sky" share one place (one of them shows). The pictures of the tiles, where the
// window carries them, stand left of their tiles (the sky-mode picture left of the real-sky
// pair) and the deep stars' lamp at the chain's left end. The map centre's read-outs stand
// left of the chain and the hint line takes the room left of them; the line keeps room for
// the longest hints (about 440 pixels). Where the bar has not room for all, the pictures
// whose tiles are hidden come first ("Reverse" shows only at scales above 3000, the office's
// "B" only by day), then the read-outs, then the other pictures in the order of
// kPicturePriority: a picture left out runs what its tile, shown, runs.
constexpr int kHintLineRoom = 450;

struct TChainEntry {
    std::string_view Name;
    bool Picture;
    bool SharesPlace = false;  // stands at the place of the next entry ("Real Sky")
};
constexpr TChainEntry kTopBarChain[] = {
    {"Panel453", false}, {"Image84", false},  {"Panel455", false},       {"Image85", true},
    {"Panel454", false}, {"Image241", true},  {"Panel451", false},       {"Image136", true},
    {"Panel439", false}, {"Image242", true},  {"Panel442", false},       {"Image49", true},
    {"Panel450", false, true}, {"Panel449", false}, {"Image99", true},   {"Panel447", false},
    {"Image89", true},   {"Panel446", false}, {"Image61", true},         {"Panel445", false},
    {"Image71", true},   {"Panel444", false}, {"Image88", true},         {"Panel443", false},
    {"Image137", true},  {"Panel448", false}, {"Image318", true},        {"Panel441", false},
    {"Image59", true},   {"Panel440", false}, {"Image337", true},        {"Panel452", false},
    {"Image260", true},  {"Shape95", false},
};
// The other pictures in the order they take the room there is: the favourite views and GoTo
// first, then the others from the right.
constexpr std::string_view kPicturePriority[] = {"Image71",  "Image61",  "Image89", "Image137", "Image85",
                                                 "Image241", "Image136", "Image242", "Image49", "Image99",
                                                 "Image88",  "Image318", "Image59", "Image337", "Image260"};
// The chart generator's picture, which the switch to night hides: by night the layout keeps
// its place but does not show it.
bool HiddenInThisMode(std::string_view picture) { return picture == "Image318" && DisplayMode != 2; }
// The pictures whose tiles are hidden in the display mode or at most scales: "Reverse"
// (shown at scales above 3000 only) and by night the office's "B".
std::vector<std::string_view> PicturesOfHiddenTiles() {
    if (DisplayMode != 2) return {"Image59", "Image260"};
    return {"Image260"};
}

void TopBarChain(TPass& p) {
    auto carried = [&p](std::string_view name) { return p.W(name) > 0; };
    // The chain with the pictures of `shown`; its left end.
    auto chain = [&p, &carried](const std::vector<std::string_view>& shown) {
        int left = p.W("Panel140");
        for (const TChainEntry& e : kTopBarChain) {
            if (!carried(e.Name)) continue;
            if (e.Picture && std::find(shown.begin(), shown.end(), e.Name) == shown.end()) continue;
            TControlBox& b = p.Box(e.Name);
            b.Left = left - 2 - b.Width;
            if (!e.SharesPlace) left = b.Left;
        }
        return left;
    };
    int readOuts = 0;
    for (std::string_view readOut : {"Panel462", "Panel461"})
        if (carried(readOut)) readOuts += p.W(readOut) + 6;
    int room = chain({}) - 12 - kHintLineRoom;
    std::vector<std::string_view> shown;
    auto take = [&](std::string_view picture) {
        if (!carried(picture) || p.W(picture) + 2 > room) return;
        if (std::find(shown.begin(), shown.end(), picture) != shown.end()) return;
        room -= p.W(picture) + 2;
        shown.push_back(picture);
    };
    for (std::string_view picture : PicturesOfHiddenTiles()) take(picture);
    CentreReadOutsFit = room >= readOuts ? 1 : 0;
    if (CentreReadOutsFit == 1) room -= readOuts;
    for (std::string_view picture : kPicturePriority) take(picture);
    int left = chain(shown);
    for (std::string_view picture : kPicturePriority) {
        if (!carried(picture)) continue;
        const bool in = std::find(shown.begin(), shown.end(), picture) != shown.end();
        p.Controls().SetVisible(std::string(picture), in && !HiddenInThisMode(picture));
    }
    // The map centre's coordinates stand left of the chain (on the bar: the row under it
    // belongs to the notices that open there), the hint line left of them; where they do not
    // fit they hide (the navigation panel shows the same values).
    for (std::string_view readOut : {"Panel462", "Panel461"}) {
        if (!carried(readOut)) continue;
        if (CentreReadOutsFit == 0) {
            p.Controls().SetVisible(std::string(readOut), false);
            continue;
        }
        // (shown again where they were hidden for want of room, while their companions show)
        if (p.Controls().IsVisible("Panel140") && p.Controls().IsVisible("Panel282"))
            p.Controls().SetVisible(std::string(readOut), true);
        TControlBox& b = p.Box(readOut);
        b.Left = left - 6 - b.Width;
        b.Top = 3;
        left = b.Left;
    }
    for (std::string_view label : {"Label252", "Label349"}) p.Box(label).Width = std::max(50, left - 12);
}

// The film panel at the window's top-left corner; while the navigation panel, whose "Film"
// opens it, shows there, right of that panel at its top, so that the panel's rows stay in
// sight.
void FilmPanel(TPass& p) {
    TControlBox& b = p.Box("Panel428");
    const bool beside = p.Visible("Panel274");
    b.Left = beside ? p.R("Panel274") + 2 : 0;
    b.Top = beside ? p.T("Panel274") : 0;
}

// The third list beside the second, at the top of whichever of the two first lists shows
// (the second when both do).
void ThirdList(TPass& p) {
    TControlBox& b = p.Box("ListBox32");
    b.Left = p.R("ListBox31") + 32;
    if (p.Visible("ListBox30")) b.Top = p.T("ListBox30");
    if (p.Visible("ListBox31")) b.Top = p.T("ListBox31");
}

void ClockPanelRow(TPass& p) {
    TControlBox& b = p.Box("Panel321");
    b.Top = p.H("Panel273") + 34;
    b.Left = p.R("Panel318");  // where FUNKCJE is before it is right-aligned below
}

// The information panel's title as designed, its legend's strip (three lines) and the least
// room for the object lines (a header, its rule and a line), and for a legend worth showing.
constexpr int kInformationTitleWidth = 380;
constexpr int kInformationLegendHeight = 50, kInformationLinesLeast = 50, kInformationLegendLeast = 16;

// The information panel along the bottom, ending left of the object-layer panel while that
// panel shows (at the bottom right, left of the "Graphs" tile).
void InformationPanel(TPass& p) {
    int height = p.Controls().GetValue("SpinEdit19");
    if (height < 80) height = 200;  // no height set yet: room for the title row and a few lines
    int panelWidth = p.CW - 4;
    if (p.Visible("Panel113")) panelWidth = std::min(panelWidth, p.L("Panel113") - 4);
    const int width = panelWidth + 4;
    // It ends above the command bar, whose commands stay in reach while it is open.
    const int bar = p.Visible("Panel1") ? p.H("Panel1") : 0;
    p.Box("Panel126") = {2, p.CH - bar - 2 - height, width - 4, height};
    p.Box("Panel129").Left = 20;
    p.Box("Panel362").Left = p.W("Panel129") + 25;
    p.Box("Panel363").Left = p.R("Panel362") + 5;
    p.Box("Panel130").Left = width - 25 - p.W("Panel130");
    p.Box("Panel361").Left = p.L("Panel130") - 5 - p.W("Panel361");
    p.Box("Image356").Left = p.L("Panel361") - 20 - p.W("Image356");
    p.Box("Image74").Left = p.L("Image356") - 5 - p.W("Image356");
    // The title centred, between the buttons at the left and the height icons where the
    // panel is narrow (beside the object-layer panel on a small screen).
    const int roomLeft = p.R("Panel363") + 5, roomRight = p.L("Image74") - 5;
    TControlBox& title = p.Box("Panel434");
    title.Width = std::clamp(roomRight - roomLeft, 0, kInformationTitleWidth);
    title.Left = std::clamp(Half(width - title.Width), roomLeft, std::max(roomLeft, roomRight - title.Width));
    // The star lines' legend in its strip under the title row, the object lines below it
    // (at the legend's top they would lie under it). A low panel keeps room for the header,
    // its rule and a line of objects: the legend gives up its strip first, and goes where
    // too little of it would show.
    const int below = height - 38;  // under the title row, above the bottom margin
    const int lines = std::max(kInformationLinesLeast, below - kInformationLegendHeight - 2);
    int legend = std::min(kInformationLegendHeight, below - lines - 2);
    if (legend < kInformationLegendLeast) legend = 0;
    p.Box("Memo19") = {0, 26, width - 12, legend};
    p.Box("Memo3") = {4, legend > 0 ? 26 + legend + 2 : 26, width - 12, legend > 0 ? lines : below};
}

// The keyboard help: 560 wide for its text, and room for the scroll bar it has by day (its
// lines of up to 78 characters then keep their width); 450 high when the client area has
// room, else 150 less than the client height with a scroll bar.
void KeyboardHelp(TPass& p) {
    constexpr int kScrollBarRoom = 16;
    int height = p.CH - 150;
    bool scroll = true;
    if (height >= 450) {
        height = 450;
        scroll = false;
    }
    TControlBox& b = p.Box("Memo4");
    b.Width = 560 + kScrollBarRoom;
    b.Height = height;
    Centred(p, b);
    p.Controls().SetVerticalScrollBar("Memo4", scroll);
}

// The occultation window takes the main window's outer size; its panel is centred on the
// main window's client area.
void OccultationWindow(TPass& p) {
    TControlBox& w = p.Box("Efemerydy");
    w.Width = p.OW;
    w.Height = p.OH;
    TControlBox& b = p.Box("Efemerydy.Panel2");
    b.Left = Half(p.CW - b.Width);
    b.Top = Half(p.CH - b.Height);
}

// The foot of Jupiter's moons' lowest row: 34 pixels above the edge, or just above the command
// bar where that is taller (it stands in front of the panel and would cover the row).
int JupiterFoot(TPass& p) { return std::max(34, p.Visible("Panel1") ? p.H("Panel1") + 2 : 0); }

// Jupiter's moons: the panel over the whole client area, its commands in rows along the
// bottom and its memo at the top right.
void JupiterMoons(TPass& p) {
    p.Box("Panel41") = {0, 0, p.CW, p.CH};
    const int foot = JupiterFoot(p);
    // The stepping row stands 10 pixels above the lowest row (the row's top at CH - 10 - the
    // two heights - 10 would put it over the lowest row).
    const int bottomRow = p.CH - foot - p.H("Panel42") - p.H("Panel45") - 10;
    auto at = [&](std::string_view name, int left, int top) {
        TControlBox& b = p.Box(name);
        b.Left = left;
        b.Top = top;
    };
    at("Panel42", 10, p.CH - foot - p.H("Panel42"));
    at("Panel43", p.CW - 10 - p.W("Panel43"), p.CH - foot - p.H("Panel43"));
    at("Panel44", p.W("Panel42") + 40, p.CH - foot - p.H("Panel44"));
    const int w45 = p.W("Panel45"), w46 = p.W("Panel46"), w47 = p.W("Panel47"), w48 = p.W("Panel48"),
              w51 = p.W("Panel51"), w53 = p.W("Panel53");
    at("Panel52", 10, bottomRow);
    at("Panel46", w53 + 20, bottomRow);
    at("Panel45", w45 + w53 + 30, bottomRow);
    at("Panel47", w45 + w46 + w53 + 40, bottomRow);
    at("Panel49", w45 + w46 + w47 + w53 + 50, bottomRow);
    at("Panel48", w45 + w46 + w47 + w48 + w53 + 60, bottomRow);
    at("Panel53", w45 + w46 + w47 + w48 + w51 + w53 + 70, bottomRow);
    const int upperRow = bottomRow - p.H("Panel50") - 10;
    at("Panel50", 10, upperRow);
    at("Panel51", p.W("Panel50") + 20, upperRow);
    // The phenomena list below the top bar, which covers the panel's first 34 pixels.
    at("Memo6", p.CW - 10 - p.W("Memo6"), 44);
}

// The GoTo panel stands at the right edge below the top bar; its search panels (catalogue
// numbers, Bayer letters, star names, pulsars, constellations, asteroids, comets, galaxy
// clusters, asterisms, the dictionary) stand beside it on its left, so that its pictures and
// the open search panel's fields and list are in reach together. The descriptions and the
// dictionary's entries (Memo17) stand left of the search panels below the row under the top
// bar, as wide as the room right of the column of tiles at the left edge allows (at most
// their 700 pixels).
constexpr std::string_view kGoToSearchPanels[] = {"Panel324", "Panel325", "Panel327", "Panel329", "Panel330",
                                                  "Panel331", "Panel332", "Panel376", "Panel377", "Panel378"};

void GoToSearchPanels(TPass& p) {
    const TControlBox goTo = p.Box("Panel317");
    int searchLeft = goTo.Left;
    for (std::string_view name : kGoToSearchPanels) {
        TControlBox& b = p.Box(name);
        b.Left = std::max(0, goTo.Left - 4 - b.Width);
        b.Top = goTo.Top;
        if (name == "Panel327") searchLeft = b.Left;
    }
    TControlBox& memo = p.Box("Memo17");
    const int tiles = p.R("Panel143") > 0 ? p.R("Panel143") + 4 : 0;
    memo.Left = std::max(tiles, searchLeft - 4 - memo.Width);
    memo.Width = std::max(100, searchLeft - 4 - memo.Left);
    memo.Top = kBelowClockRow;
    const int bar = p.Visible("Panel1") ? p.H("Panel1") : 0;
    memo.Height = std::clamp(p.CH - bar - 2 - kBelowClockRow, 100, memo.Height);
}

// The settings panel centred, its cover on it, the colour panel at its right edge.
void SettingsPanel(TPass& p) {
    TControlBox& settings = p.Box("Panel10");
    Centred(p, settings);
    TControlBox& cover = p.Box("Panel438");
    cover.Left = settings.Left;
    cover.Top = settings.Top;
    TControlBox& colours = p.Box("Panel207");
    colours.Left = settings.Right() - colours.Width;
    colours.Top = Half(p.CH - colours.Height - 34) + 34;
}

// The top of the icon bar at the bottom: on the command bar, at start-up too (the start-up
// groups may run after the window has taken its size).
int IconBarTop(TPass& p) { return p.CH - p.H("Panel275") - (p.Visible("Panel1") ? p.H("Panel1") : 0); }

// The icon bar at the bottom (on the command bar) keeps its side across a change of size: in view it stays
// flush with the window's right edge, out of view it stays beyond the client area (its left
// edge at the client's right edge). Its "Graphs" tile still marks the right edge of the size
// being left.

void IconBar(TPass& p) {
    // In view it ends at most a frame's width past the tile's edge (the tile stands inside
    // the client area, the bar flush with the outer edge).
    constexpr int kFrameAllowance = 32;
    const int top = IconBarTop(p);
    TControlBox& bar = p.Box("Panel275");
    const bool inView = bar.Left < p.R("Panel276") && bar.Right() <= p.R("Panel276") + kFrameAllowance;
    bar.Top = top;
    bar.Left = inView ? p.OW - bar.Width - (p.CW == p.OW ? 0 : 7) : p.CW;
}

// Design sizes of the panels the function tiles are placed from, for controls that do not
// carry them yet (a pass over the plain store, before a window has made them): the caption
// panel in the row under the top bar, the object-marker panel (the column of tiles is centred
// on its height before the start-up lowers it to 170) and the coordinates panel. The main
// window makes all three with their own boxes, which are kept.
void DesignOfTilePanels(TPass& p) {
    const struct {
        std::string_view name;
        TControlBox box;
    } design[] = {{"Panel273", {0, 34, 60, 32}}, {"Panel118", {0, 34, 300, 420}}, {"Panel116", {0, 0, 300, 90}}};
    for (const auto& d : design) {
        TControlBox& b = p.Box(d.name);
        if (b == TControlBox{}) b = d.box;
    }
}

// The cover over the whole client area while a long task or a modal window runs.
void Cover(TPass& p) { p.Box("Panel54") = {0, 0, p.CW, p.CH}; }

// --- the start-up groups ----------------------------------------------------------------

const std::vector<TRule>& StartupGroup(int group) {
    static const std::vector<TRule> none;
    static const std::vector<TRule> groups[14] = {
        {},
        // 1
        {Custom(DesignOfTilePanels), Left("Image125", 0), Height("Panel274", 386), Left("Image276", 0), Top("Panel371", 348),
         Top("Label453", 348), Top("Image214", 361), Top("Image277", 318), Top("Label490", 347), Show("Label460"),
         Show("Label461"), Show("Label582"), Show("Label581"), Show("Label620"), Top("ListBox14", 75), Hide("Label732"), Hide("Label733"), Hide("Label734"),
         Hide("Panel364"), Hide("Panel374"), Hide("Panel392"), Height("Panel140", 32), Top("Image372", 0),
         Top("Image373", 0), Left("Image374", 0), Left("Image375", 0), Left("Image376", 0), Left("Image377", 0),
         Left("Image378", 0), Left("Image379", 0), Left("Image380", 0), Left("Image381", 0), Left("Image382", 0),
         Left("Image383", 0), Left("Image384", 0), Left("Image385", 0),
         Left("Image391", [](TPass& p) { return p.W("Image385"); }),
         Left("Image392", [](TPass& p) { return p.W("Image385") + p.W("Image391"); }), Left("ListBox14", 0),
         At("Label751", 4, 57), Left("Image386", 0), Left("Image387", 0), Left("Image407", 0), Left("Image408", 0), At("Image409", 0, 0),
         At("Memo14", 16, 55), At("Memo30", 10, 5), Size("Memo30", 200, 468), Hide("Memo30"), At("Memo31", 9, 41),
         Size("Memo31", 830, 376), Hide("Memo31")},
        // 2
        {Colour("Panel374", 0x99AAAA), Colour("Panel424", 0x99AA99), Colour("Panel428", 0xEFCFAF),
         At("Panel406", 0, 0), Size("Panel406", 2200, 2500), Colour("Panel406", 0xC0C0C0), Height("Panel428", 357),
         Hide("Panel463"), At("Panel463", 0, 79)},
        // 3
        {At("Panel54", 0, 0), Custom([](TPass& p) { Backdrops(p, "Panel360"); }), Size("Image278", 500, 500),
         Place("Image278", TKind::CentreA), Left("Label574", [](TPass& p) { return p.L("Image278") + 10; }),
         Top("Label574", [](TPass& p) { return p.T("Image278") + 10; }),
         Custom([](TPass& p) { Backdrops(p, "Panel365"); }), Custom(SkyPicture)},
        // 4
        {Top("Image49", 8), Top("Image84", 8), Top("Image85", 8), Top("Image241", 8), Top("Image242", 8),
         Left("Panel140", 0)},
        // 5: the row under the top bar
        {Top("Panel273", 34), Left("Panel273", [](TPass& p) { return p.W("Panel274") + 2; }),
         Left("Panel119", [](TPass& p) { return p.R("Panel273") + 2; }), At("Panel364", 764, 34),
         Left("Panel357", [](TPass& p) { return p.L("Panel119"); }), Top("Panel357", 34), Top("Panel119", 34)},
        // 6
        {Top("Panel274", NavigationTop), Left("Panel274", 0), Top("Panel275", IconBarTop),
         Left("Panel275", [](TPass& p) { return p.CW; }), Left("Panel281", 2), Left("Panel116", 0),
         Top("Panel116", [](TPass& p) { return p.H("Panel118") + 34; }),
         Left("Panel119", [](TPass& p) { return p.R("Panel273") + 2; })},
        // 7
        // (the landmark conjunctions under the clock row, right of the column of tiles, which
        // at the top left corner it would cover)
        {At("Panel260", 96, 68), Hide("Panel260"), At("Panel259", 7, 75), Size("Panel259", 172, 600),
         At("Panel272", 0, 75), Size("Panel272", 173, 600), At("Memo11", 9, 84), Size("Memo11", 980, 348),
         Left("Panel245", MoonDataLeft), Top("Panel245", MoonDataTop), Height("Panel24", 500),
         Height("ListBox14", 425), Colour("Panel221", 0xCCCCCC), Colour("Panel222", 0xAAAAAA),
         Colour("Panel223", 0x888888), Colour("Panel224", 0x666666), Colour("Panel225", 0x444444),
         Colour("Panel226", 0x222222), Colour("Panel228", 0x00FFFF), Colour("Panel229", 0xFF00FF),
         Colour("Panel230", 0xFFFF00), Colour("Panel231", 0xFF0000), Colour("Panel232", 0x00FF00),
         Colour("Panel233", 0x0000FF), Colour("Panel234", 0x888800), Colour("Panel235", 0x008888)},
        // 8
        {Place("Panel103", TKind::CentreB, 2), Hide("Panel117"), Hide("Panel207"), Width("Panel3", 850),
         Place("Panel3", TKind::Centred),  // centred at its new width, as the resize layout centres it
         Width("Panel10", 850), Width("Panel207", 460), Width("ListBox11", 786), Left("Panel108", 769),
         At("Image77", 0, 0), Width("Image77", 850), Top("Panel140", 0),
         Left("Panel118", [](TPass& p) { return -p.W("Panel118") - 40; }), Top("Panel118", 34),
         Top("Panel143", [](TPass& p) { return Half(p.H("Panel118") - p.H("Panel143") + 52); }), Left("Panel143", 2),
         Top("Panel297", [](TPass& p) { return p.T("Panel273") + 2 * p.H("Panel297") + 4; }),
         Top("Panel278", [](TPass& p) { return p.T("Panel143") - p.H("Panel278") - 2; }),
         Top("Panel280", [](TPass& p) { return p.B("Panel273") + 2; }), Left("Panel278", 2), Left("Panel280", 2),
         Left("Panel279", 2), Top("Panel284", [](TPass& p) { return p.T("Panel279"); }),
         Top("Panel285", [](TPass& p) { return p.T("Panel278"); }),
         Top("Panel286", [](TPass& p) { return p.T("Panel143"); }),
         Top("Panel288", [](TPass& p) { return p.T("Panel280"); }),
         // "Occult" in the row under "Lun Eart Con": the countdown's row, which it would
         // share, is the top bar's row, where it would lie over the clock panel's date.
         Top("Panel287", [](TPass& p) { return p.B("Panel288") + 2; })},
        // 9
        {Size("Panel85", 680, 408), Place("Panel85", TKind::CentreB),
         Left("Panel426", [](TPass& p) { return p.R("Panel273") + 2; }), Top("Panel426", 34),
         Place("Memo25", TKind::CentreB), Colour("Shape47", 0x000040), Height("Panel116", 90), Hide("Panel116"),
         Height("Panel119", 150), Hide("Panel119"), Height("Panel118", 170), Colour("Shape23", 0x003399),
         Colour("Shape24", 0x003399), Colour("Shape25", 0x003399), Colour("Shape26", 0x003399),
         Colour("Shape27", 0x003399), Colour("Shape28", 0x003399), Colour("Shape29", 0x003399),
         Colour("Shape30", 0x003399), Colour("Shape31", 0x003399), Colour("Shape32", 0x003399),
         Colour("Shape33", 0x003399), Colour("Shape34", 0x003399), Colour("Shape36", 0x003399),
         Colour("Shape37", 0x003399), Colour("Shape38", 0x003399), Colour("Shape39", 0x003399),
         Colour("Shape40", 0x003399), Colour("Shape55", 0x003399), Colour("Shape56", 0x003399),
         Colour("Shape58", 0x003399), Colour("Shape59", 0x003399), Colour("Shape61", 0x003399),
         Colour("Shape62", 0x003399), Colour("Shape63", 0x003399), Colour("Shape64", 0x003399),
         Colour("Shape65", 0x003399), Colour("Shape66", 0x003399), Colour("Shape67", 0x003399),
         Colour("Shape68", 0x003399), Colour("Shape69", 0x003399), Colour("Shape70", 0x003399)},
        // 10
        {Place("Panel89", TKind::CentreB), Left("Panel92", 10),
         Top("Panel92", [](TPass& p) { return p.CH - p.H("Panel92") - 140; }),
         Left("Panel207", [](TPass& p) { return p.R("Panel10") - p.W("Panel207"); }),
         Top("Panel207", [](TPass& p) { return Half(p.CH - p.H("Panel207") - 24) + 32; }),
         Place("Panel394", TKind::CentreB)},
        // 11
        {Left("Panel64", 10), Top("Panel64", [](TPass& p) { return p.CH - p.H("Panel64") - 150; }),
         Left("Panel139", [](TPass& p) { return RightEdge(p) - p.W("Panel139"); }),
         Left("Panel276", [](TPass& p) { return RightEdge(p) - p.W("Panel276"); })},
        // 12: the F-menu column
        {Left("Panel116", [](TPass& p) { return -p.W("Panel116"); }),
         Top("Panel277", [](TPass& p) { return Half(p.H("Panel116") - p.H("Panel277")) + p.T("Panel116"); }),
         Left("Panel277", 2), Top("Panel281", [](TPass& p) { return p.T("Panel277") - p.H("Panel281") - 2; }),
         Top("Panel300", [](TPass& p) { return p.B("Panel277") + 2; }), Left("Panel300", 2),
         Top("Panel289", [](TPass& p) { return p.T("Panel281"); }),
         Top("Panel290", [](TPass& p) { return p.T("Panel277"); }),
         Top("Panel291", [](TPass& p) { return p.T("Panel300"); }),
         Top("Panel292", [](TPass& p) { return p.B("Panel300") + 2; }),
         Top("Panel293", [](TPass& p) { return p.B("Panel292") + 2; }),
         Top("Panel294", [](TPass& p) { return p.B("Panel293") + 2; }),
         Top("Panel295", [](TPass& p) { return p.B("Panel294") + 2; }),
         Top("Panel296", [](TPass& p) { return p.B("Panel295") + 2; }),
         Top("Panel297", [](TPass& p) { return p.T("Panel273") + 2 * p.H("Panel273") + 4; }),
         Top("Panel298", [](TPass& p) { return p.B("Panel297") + 2; }),
         Top("Panel299", [](TPass& p) { return p.B("Panel298") + 2; }),
         Top("Panel301", [](TPass& p) { return p.B("Panel299") + 2; }),
         Top("Panel303", [](TPass& p) { return p.B("Panel301") + 2; }),
         Top("Panel304", [](TPass& p) { return p.B("Panel303") + 2; }),
         Custom([](TPass& p) {
             const int x = p.W("Panel277") + 4;
             for (const char* tile : ExtraFunctionTiles) p.Box(tile).Left = x;
         }),
         Left("Panel297", 2)},
        // 13
        {Colour("Celvo", 0), Size("Image1", 842, 539), Place("Image1", TKind::CentreB),
         Place("Panel1", TKind::CentreX),
         Custom([](TPass& p) { p.Box("Panel23") = {0, 32, p.CW, p.CH}; }), Colour("Panel23", 0)},
    };
    return group >= 1 && group <= 13 ? groups[group] : none;
}

// --- on resize ----------------------------------------------------------------------------

const std::vector<TRule>& ResizeRules() {
    using K = TKind;
    static const std::vector<TRule> rules = {
        // 1
        Size("Memo10", 850, 460), Top("Panel274", NavigationTop),
        // 2: the top bar over the whole width, its buttons chained from the right
        Width("Panel140", [](TPass& p) { return p.CW + 1; }), Custom(TopBarChain),
        // 3: the big clock at the window's right edge
        Left("Panel7", [](TPass& p) { return RightEdge(p) - p.W("Panel7"); }), Top("Panel7", [](TPass&) { return BigClockTop; }),
        // the tracking indicator under the clock panel, right of the column of tiles
        Left("Panel319", [](TPass& p) { return p.Visible("Panel280") && p.L("Panel280") >= 0 ? p.R("Panel280") + 2 : 0; }),
        Left("Panel245", MoonDataLeft), Top("Panel245", MoonDataTop),
        // 4: the object-layer panel at the bottom right, above the command bar and left of the
        // "Graphs" tile at the window's edge (either would lie over it)
        Left("Panel113", [](TPass& p) {
            // (the tile keeps to the window's edge as the icon bar takes it: the outer width
            // less the frame's margin)
            const int edge = p.OW - (p.CW == p.OW ? 0 : 7);
            return std::min(p.CW, p.Visible("Panel276") ? edge - p.W("Panel276") - 2 : p.CW) - p.W("Panel113");
        }),
        Top("Panel113", [](TPass& p) {
            return p.CH - p.H("Panel113") - 2 - (p.Visible("Panel1") ? p.H("Panel1") : 0);
        }),
        // 5
        Custom([](TPass& p) { Backdrops(p, "Panel365"); }), Custom(SkyPicture),
        // 6
        Place("Panel341", K::Centred), Place("Panel359", K::Centred), Place("Panel351", K::Centred),
        Place("Panel343", K::Centred),
        // the diary's alarm above the start-up tips, both in sight
        Left("Panel416", [](TPass& p) { return Half(p.CW - p.W("Panel416")); }),
        Top("Panel416", [](TPass& p) { return std::max(34, p.T("Panel351") - p.H("Panel416") - 8); }),
        Place("Panel340", K::Centred),
        Place("Panel412", K::Centred), Place("Panel386", K::Centred), Place("Panel350", K::Centred),
        // 7
        Place("Panel317", K::RightAligned), Place("Panel394", K::Centred), Place("Panel316", K::RightAligned),
        // 8
        Place("ListBox26", K::ListCentred), Place("ListBox27", K::ListCentred), Place("ListBox28", K::ListCentred),
        Place("ListBox30", K::ListCentred), Place("ListBox31", K::ListCentred), Custom(ThirdList),
        // 9
        Custom(ClockPanelRow),
        // 10
        Place("Panel320", K::Centred), Place("Panel379", K::VerticallyCentred),
        Place("Panel391", K::VerticallyCentred), Place("Panel417", K::VerticallyCentred),
        Place("Panel458", K::VerticallyCentred),
        // 11
        Left("Panel392", [](TPass& p) { return p.L("Panel273"); }),
        Top("Panel392", [](TPass& p) { return p.B("Panel273") + 2; }),
        // 12
        Place("Panel318", K::RightAligned), At("Image372", 0, 0),
        Place("Panel355", K::RightAligned),
        // 13
        Custom([](TPass& p) { Backdrops(p, "Panel360"); }), Size("Image278", 500, 500),
        Place("Image278", K::VerticallyCentred), Left("Label574", [](TPass& p) { return p.L("Image278") + 10; }),
        Top("Label574", [](TPass& p) { return p.T("Image278") + 10; }),
        // 14
        Place("Panel89", K::Centred), Place("Panel248", K::Centred), Place("Panel257", K::Centred),
        Place("Panel339", K::RightAligned), Place("Panel333", K::Centred), Place("Panel307", K::Centred),
        Place("Panel308", K::Centred), Place("Panel302", K::Centred), Place("Panel112", K::Centred),
        Place("Panel240", K::Centred),
        // 15: the icon bar at the bottom, its tile beside it; the clock panel under the top bar
        Custom(IconBar),
        Top("Panel276", [](TPass& p) { return p.T("Panel275") + Half(p.H("Panel275") - p.H("Panel276")); }),
        At("Panel282", 0, 34),
        // 16
        Place("Panel266", K::Centred), Place("Panel270", K::Centred), Size("Panel85", 680, 408),
        Place("Panel85", K::Centred), Left("Memo7", [](TPass& p) { return p.CW - p.W("Memo7") - 20; }),
        Top("Memo7", 30), Place("Panel210", K::Centred), Place("Panel213", K::Centred), Place("Image1", K::Centred),
        Place("Memo1", K::Centred), Place("Memo10", K::Centred), Size("Panel106", 806, 405),
        Place("Panel106", K::Centred, 2), Place("Panel103", K::Centred, 2), Place("Panel117", K::Centred),
        // 17
        Custom(FilmPanel), Place("Panel121", K::CentreX),
        // (the night-visibility notice just above the command bar)
        Top("Panel121", [](TPass& p) { return p.CH - (p.Visible("Panel1") ? p.H("Panel1") : 0) - p.H("Panel121") - 4; }),
        Left("Panel105", 4), Top("Panel105", [](TPass& p) { return p.CH - 85; }),
        Left("Panel139", [](TPass& p) { return RightEdge(p) - p.W("Panel139"); }),
        Left("Panel276", [](TPass& p) { return RightEdge(p) - p.W("Panel276"); }),
        // 18: the close panels of the Saturn view, here and on the Saturn window
        // (left of "MAPA" of the Jupiter view it shares the row with)
        Left("Panel138", [](TPass& p) { return p.CW - p.W("Panel138") - 20 - p.W("Panel43"); }),
        Top("Panel138", [](TPass& p) { return p.CH - p.H("Panel138") - JupiterFoot(p); }),
        Left("Saturn.Panel138", [](TPass& p) { return p.CW - p.W("Saturn.Panel138") - 20; }),
        Top("Saturn.Panel138", [](TPass& p) { return p.CH - p.H("Saturn.Panel138") - 20; }),
        // 19
        Top("Panel128", 29), Left("Panel128", 983), Height("Panel128", [](TPass& p) { return p.CH - 29; }),
        // 20
        Custom(OccultationWindow),
        // 21: the favourite list
        Size("Panel127", 1000, 250), Width("ListBox12", 990), Left("ListBox12", 10), Top("ListBox12", 30),
        Height("ListBox12", [](TPass& p) { return p.H("Panel127") - 40; }), Place("Panel127", K::Centred),
        // 22: the command-label bar at the bottom (as wide as the client area: the window's
        // own), the stopwatch at the right
        Width("Panel1", [](TPass& p) { return p.CW; }), Top("Panel1", [](TPass& p) { return p.CH - p.H("Panel1"); }),
        Left("Panel14", [](TPass& p) { return p.CW - p.W("Panel14"); }), Top("Panel14", 34),
        Place("Panel12", K::CentreX, 2), Top("Panel12", 30),
        // 23
        Custom(InformationPanel),
        // 24
        Custom(KeyboardHelp),
        // 25
        Width("Memo26", 800), Height("Memo26", [](TPass& p) { return p.CH - 40; }), Place("Memo26", K::Centred),
        // The program help fills the room between the clock row and the command bar, so that
        // its last line scrolls into view above the bar; its text below the title picture.
        At("Image357", 0, 0), Size("Image357", 800, 200), Width("Panel375", 800),
        Height("Panel375", [](TPass& p) { return p.CH - 68 - (p.Visible("Panel1") ? p.H("Panel1") : 0) - 2; }),
        Place("Panel375", K::CentreX), Top("Panel375", 68), Width("Memo29", 800),
        Height("Memo29", [](TPass& p) { return std::max(60, p.H("Panel375") - 200); }), At("Memo29", 0, 200),
        Size("Memo17", 700, 560), Custom(GoToSearchPanels), Place("Panel436", K::Centred), Place("Panel374", K::Centred),
        Place("Panel424", K::Centred),
        // 26
        Place("Panel1", K::CentreX), Place("Panel12", K::CentreX, 2), Top("Panel12", 30),
        // the distance panel at the foot of the map, centred, clear of the top bar and the row
        // under it and of the notice line above the command bar
        Left("Panel11", [](TPass& p) { return Half(p.CW - p.W("Panel11")); }),
        Top("Panel11", [](TPass& p) { return p.CH - p.H("Panel11") - 48 - (p.Visible("Panel1") ? p.H("Panel1") : 0); }),
        // 27: the settings panel
        Custom(SettingsPanel), Place("Panel3", K::Centred), Place("Panel38", K::Centred),
        // 28
        Left("Panel40", [](TPass& p) { return p.CW - p.W("Panel40") - p.W("Panel339") - 2; }), Top("Panel40", 34),
        // 29
        Custom(JupiterMoons),
        // 30 (Image138, "Funkcje programu", keeps its place among the entries of the MENU
        // panel: at 23, 0 it would cover the panel's title and its close box)
        Left("Panel24", 0), Top("Panel24", [](TPass& p) { return p.H("Panel11"); }),
        // the window's own: the cover follows the client area
        Custom(Cover),
    };
    return rules;
}

// The placements inside the loader's steps.
std::span<const TRule> StepRules(int step) {
    static const TRule step4[] = {At("ListBox29", 623, 140)};
    static const TRule step7[] = {At("Memo27", 8, 38), Size("Memo27", 428, 130),  // below the top bar
                                  Custom([](TPass& p) { p.Box("Mapa") = {0, 0, p.CW, p.CH}; }), At("EDYT", 0, 0),
                                  At("DSO", 0, 0)};
    static const TRule step23[] = {At("ListBox29", 623, 136)};
    static const TRule step28[] = {At("Memo13", 11, 85), Size("Memo13", 554, 360)};
    static const TRule step33[] = {Left("ComboBox1", -200)};
    static const TRule step40[] = {Height("Panel14", 357)};
    switch (step) {
        case 4: return step4;
        case 7: return step7;
        case 23: return step23;
        case 28: return step28;
        case 33: return step33;
        case 40: return step40;
        default: return {};
    }
}

}  // namespace

void PlaceStartupGroup(TControls& controls, const TClientArea& area, int group) {
    Run(controls, area, StartupGroup(group));
}

void PlaceAtStartupStep(TControls& controls, const TClientArea& area, int step) {
    Run(controls, area, StepRules(step));
}

bool LayOutOnResize(TControls& controls, const TClientArea& area) {
    Run(controls, area, ResizeRules());
    MapClipRect.Width = area.Width;
    MapClipRect.Height = area.Height;
    KeepTimer8 = 1;
    return !controls.IsVisible("Panel126");
}

void PlaceTopBar(TControls& controls, const TClientArea& area) {
    static const TRule rules[] = {Custom(TopBarChain)};
    Run(controls, area, rules);
}

void PlaceInformationPanel(TControls& controls, const TClientArea& area) {
    static const TRule rules[] = {Custom(InformationPanel)};
    Run(controls, area, rules);
}

void PlaceFilmPanel(TControls& controls, const TClientArea& area) {
    static const TRule rules[] = {Custom(FilmPanel)};
    Run(controls, area, rules);
}

}  // namespace layout
