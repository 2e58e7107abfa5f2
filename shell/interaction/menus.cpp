// The containers of the main window's commands: the top bar, the MENU and FUNKCJE panels, the
// icon bar at the right edge, the function tiles at the left edge, and the panels they open
// that no other part makes (object information, thanks, the notices).
#include <algorithm>
#include <map>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/commands.h"
#include "appearance/model/button_pictures.h"
#include "core/celvo_astro.h"
#include "core/window_globals.h"
#include "shell/interaction/colours.h"
#include "vcl/gui/forms.h"
#include "shell/interaction/interaction_part.h"
#include "state/main_window_state.h"
#include "state/pictures.h"

using namespace interaction_look;

namespace {
constexpr int kIconWidth = 200;
constexpr int kIconHeight = 24;
constexpr int kIconStep = 27;
}  // namespace

vcl::TImage* TCelvoInteraction::MenuIcon(vcl::TWinControl* parent, const std::string& name, const char* polish,
                                         const char* english, int left, int top, std::function<void()> click) {
    // An entry closes its menu before it runs: the menu would otherwise stay over what the
    // entry opens (an entry that opens another menu shows that one itself).
    auto run = [parent, click = std::move(click)] {
        parent->Hide();
        if (click) click();
    };
    vcl::TImage* image = Icon(parent, name, polish, left, top, kIconWidth, kIconHeight, run);
    icons_.push_back({image, polish, english});
    return image;
}

void TCelvoInteraction::RepaintIcons() {
    // A canvas paints in the display mode in force, so an icon painted by night keeps the
    // night's reds after a switch to day: the icons are painted again when the mode changes
    // as well as the language.
    const std::string look = (UiLanguage == "english" ? "english" : "polski") +
                             std::string(vcl::DisplayPalette().Night ? " night" : " day");
    if (look == iconLook_) return;
    iconLook_ = look;
    const std::string language = UiLanguage == "english" ? "english" : "polski";
    for (const TMenuIcon& icon : icons_) {
        const char* caption = language == "english" ? icon.English : icon.Polish;
        if (!icon.Picture) {
            DrawIcon(icon.Image->Canvas(), icon.Image->Width(), icon.Image->Height(), caption);
            continue;
        }
        icon.Image->Picture.Assign(*icon.Picture);
        DrawCaptionBesideSymbol(icon.Image->Canvas(), icon.Image->Height(), caption);
    }
}

void TCelvoInteraction::TakeIconPictures(const std::vector<std::string>& missingPictures) {
    std::map<std::string, std::string> fileOf;
    for (const TPictureRow& r : appearance::ButtonPictureRows()) fileOf[r.control] = r.file;
    for (TMenuIcon& icon : icons_) {
        const auto file = fileOf.find(icon.Image->Name);
        if (file == fileOf.end()) continue;
        // A picture that did not load left the icon as it was.
        if (std::count(missingPictures.begin(), missingPictures.end(), file->second)) continue;
        icon.Picture = std::make_shared<vcl::TBitmap>();
        icon.Picture->Assign(icon.Image->Picture.Bitmap());
    }
    iconLook_.clear();
    RepaintIcons();
}

void TCelvoInteraction::CreateTopBar() {
    Panel140 = new vcl::TPanel(&window_);
    Panel140->Name = "Panel140";
    Panel140->SetBounds(0, 0, window_.ClientWidth() + 1, 28);
    Panel140->SetColor(BarColour);
    Panel140->SetBevelOuter(vcl::bvNone);
    Panel140->OnClick = [this] { Panel140Click(); };
    struct TEntry {
        const char* name;
        const char* caption;
        int width;
        std::function<void()> click;
    };
    const TEntry entries[] = {
        {"Panel453", "X", 24, [this] { RunCommand("Label2Click"); }},
        {"Panel455", "H", 24, [this] { RunCommand("Image85Click"); }},
        {"Panel454", "__", 24, [this] { Panel454Click(); }},
        {"Panel451", "HELP", 44, [this] { RunCommand("Label73Click"); }},
        {"Panel439", "MENU", 48, [this] { Panel439Click(); }},
        {"Panel442", "Clear", 44, [this] { RunCommand("Label67Click"); }},
        {"Panel450", ">Real Sky", 76, [this] { RunCommand("Panel450Click"); }},
        {"Panel449", ">Unreal Sky", 86, [this] { RunCommand("Panel449Click"); }},
        {"Panel447", "f-3", 30, [this] { RunCommand("Image89Click"); }},
        {"Panel446", "f-2", 30, [this] { RunCommand("Image61Click"); }},
        {"Panel445", "f-1", 30, [this] { RunCommand("Image71Click"); }},
        {"Panel444", "Night/Day", 88, [this] { Panel444Click(); }},
        {"Panel443", "GoTo", 42, [this] { Panel443Click(); }},
        {"Panel448", "Map", 38, [this] { Panel448Click(); }},
        {"Panel441", "B", 24, [this] { RunCommand("Image59Click"); }},
        {"Panel440", "A", 24, [this] { RunCommand("Image337Click"); }},
        {"Panel452", "Reverse", 60, [this] { Panel452Click(); }},
    };
    for (const TEntry& e : entries) Tile(Panel140, e.name, e.caption, 0, 3, e.width, 22, e.click);
    // The lamps of the two switches that hold a state, in their tiles' upper right corners:
    // "Reverse" (the map upside down; a press on the lamp turns the map as the tile does)
    // and "Night/Day" (lit in day mode). The redraw colours them.
    for (const auto& [tile, name] : {std::pair{"Panel452", "Shape89"}, std::pair{"Panel444", "Shape52"}}) {
        auto* panel = dynamic_cast<vcl::TWinControl*>(Find(tile));
        auto* lamp = new vcl::TShape(panel);
        lamp->Name = name;
        lamp->SetBounds(panel->Width() - 7, 1, 5, 4);
        lamp->Brush.SetColor(64);
        lamp->Pen.SetColor(0x202020);
    }
    // The mode in force as a picture at the left of the "Night/Day" tile: a red crescent on
    // black by night (Image63), a sun on a day sky by day (Image65); the redraw shows one.
    auto* modeTile = dynamic_cast<vcl::TWinControl*>(Find("Panel444"));
    for (const bool day : {false, true}) {
        auto* picture = new vcl::TImage(modeTile);
        picture->Name = day ? "Image65" : "Image63";
        picture->SetBounds(3, 4, 14, 14);
        picture->Picture.Bitmap().SetSize(14, 14);
        vcl::TCanvas& c = picture->Canvas();
        // Drawn once in its own colours: the window shows a picture through the night palette
        // by night, so the day's sun must not be drawn through it when it is made at night.
        c.SetTrueColours(true);
        c.Brush.SetColor(day ? 0xF0C880 : 0x000000);
        c.FillRect({0, 0, 14, 14});
        c.Pen.SetColor(day ? 0x00B0F0 : 0x0000C0);
        c.Brush.SetColor(day ? 0x00D8FF : 0x0000C0);
        c.Ellipse(2, 2, 12, 12);
        if (!day) {  // the crescent: the disc covered by a black one beside it
            c.Pen.SetColor(0x000000);
            c.Brush.SetColor(0x000000);
            c.Ellipse(5, 1, 14, 11);
        }
        picture->OnClick = [this] { Panel444Click(); };
        picture->SetVisible(!day);
    }
    // Exit with saving; as wide as its picture, which the loader gives it.
    Icon(Panel140, "Image84", "K", 0, 3, 30, 22, [this] { RunCommand("Label2Click"); });
    // The pictures that load the favourite views, each beside its tile.
    Icon(Panel140, "Image71", "1", 0, 3, 30, 22, [this] { RunCommand("Image71Click"); });
    Icon(Panel140, "Image61", "2", 0, 3, 30, 22, [this] { RunCommand("Image61Click"); });
    Icon(Panel140, "Image89", "3", 0, 3, 30, 22, [this] { RunCommand("Image89Click"); });
    // The other tiles' pictures, each beside its tile and running the tile's command (the
    // sky-mode picture beside the pair of real-sky tiles); the layout shows them where the bar
    // has room. The loader gives them their pictures.
    const struct {
        const char* Name;
        const char* Caption;  // until the picture is loaded
        int Width;
        std::function<void()> Click;
    } pictures[] = {
        {"Image85", "H", 30, [this] { RunCommand("Image85Click"); }},
        {"Image241", "__", 30, [this] { Image241Click(); }},
        {"Image136", "?", 30, [this] { RunCommand("Label73Click"); }},
        {"Image242", "MENU", 48, [this] { Image242Click(); }},
        {"Image49", "C", 30, [this] { RunCommand("Label67Click"); }},
        {"Image99", "N", 30, [this] { RunCommand("Label324Click"); }},
        {"Image88", "N/D", 30, [this] { Image88Click(); }},
        {"Image318", "Map", 30, [this] { Image318Click(); }},
        {"Image59", "B", 30, [this] { RunCommand("Image59Click"); }},
        {"Image337", "A", 30, [this] { RunCommand("Image337Click"); }},
        {"Image260", "R", 30, [this] { Image260Click(); }},
    };
    for (const auto& p : pictures) Icon(Panel140, p.Name, p.Caption, 0, 3, p.Width, 22, p.Click);
    // The lamp of the deep stars: lit while they are shown, yellow while the scale allows
    // them (the redraw colours it, as the object panel's "12 mag" lamp); its hover hint says so.
    auto* deepStars = new vcl::TShape(Panel140);
    deepStars->Name = "Shape95";
    deepStars->SetShape(vcl::stCircle);
    deepStars->SetBounds(0, 9, 10, 10);
    deepStars->Brush.SetColor(64);
    deepStars->Pen.SetColor(0x202020);
    // The GoTo picture beside its tile: a click opens the GoTo panel as the tile does, and the
    // pointer over it opens it too (the window's pointer rules, in the bar's coordinates) and
    // shows the picture's hint (the hint binding leaves a control with its own handler alone).
    vcl::TImage* goTo = Icon(Panel140, "Image137", "GoTo", 0, 3, 30, 22, [this] {
        GoToPanelTrigger = "mouse";
        Image137Click();
    });
    goTo->OnMouseMove = [this, goTo](vcl::TShiftState shift, int x, int y) {
        FormMouseMove(shift, goTo->Left() + x, goTo->Top() + y);
        ShowHintOf("Image137");
    };
    goTo->OnMouseLeave = [this] { RestoreStatus(); };
    Find("Panel449")->Hide();  // the real-sky pair shows by day (the redraw chooses)
    Find("Panel450")->Hide();
    CreateCentreReadOuts();
}

// The map centre's horizontal (Panel461: azimuth, altitude) and equatorial (Panel462: right
// ascension, declination) coordinates on the top bar, left of its buttons: they show with
// the bar, as the navigation panel that carries the same values hides. The redraw writes
// the values; the layout places them.
void TCelvoInteraction::CreateCentreReadOuts() {
    struct TRow {
        const char* Caption;  // name of the caption label ("" for a sign shown in both languages)
        const char* Text;
        const char* Value;
    };
    const struct {
        const char* Name;
        int Width;
        TRow Rows[2];
    } panels[] = {
        {"Panel461", 76, {{"Label712", "Az", "Label709"}, {"Label713", "Wys", "Label711"}}},
        {"Panel462", 104, {{"", "\u03B1", "Label714"}, {"", "\u03B4", "Label715"}}},
    };
    for (const auto& p : panels) {
        auto* panel = new vcl::TPanel(Panel140);
        panel->Name = p.Name;
        panel->SetBounds(0, 3, p.Width, 22);
        panel->SetColor(BarColour);
        panel->SetBevelOuter(vcl::bvNone);
        panel->Font.SetColor(TextColour);
        for (int row = 0; row < 2; ++row) {
            for (const bool value : {false, true}) {
                auto* l = new vcl::TLabel(panel);
                l->Name = value ? p.Rows[row].Value : p.Rows[row].Caption;
                l->SetCaption(value ? "" : p.Rows[row].Text);
                l->SetTransparent(true);
                l->Font.SetName("Courier New");
                l->Font.SetSize(7);
                l->Font.SetColor(TextColour);
                l->SetBounds(value ? 24 : 2, row * 11, value ? p.Width - 26 : 22, 11);
            }
        }
    }
}

void TCelvoInteraction::CreateMenuPanels() {
    auto container = [this](const char* name, int width, int height) {
        auto* p = new vcl::TPanel(&window_);
        p->Name = name;
        p->SetBounds(0, 34, width, height);
        p->SetColor(PanelColour);
        p->Font.SetColor(TextColour);
        p->Hide();
        p->OnMouseEnter = [this] { RepaintIcons(); };
        return p;
    };
    auto title = [](vcl::TPanel* p, const char* caption) {
        auto* l = new vcl::TLabel(p);
        l->SetCaption(caption);
        l->SetLeft(10);
        l->SetTop(6);
        l->SetTransparent(true);
        l->Font.SetColor(HintColour);
        l->Font.SetStyle(vcl::fsBold);
    };

    // MENU, FUNKCJE and ZMIENNE list the rows of the command table that stand in them.
    struct TEntry {
        std::string name;
        const char* polish;
        const char* english;
        std::function<void()> click;
    };
    auto entriesOf = [this](interaction::TMenu panel) {
        std::vector<TEntry> entries;
        for (const TCommandRow& row : CommandRows()) {
            if (row.Menu != panel) continue;
            std::string control = row.Name;
            control.resize(control.size() - std::string_view("Click").size());
            entries.push_back({control, row.Polish, row.English, [&row] { RunCommand(row.Name); }});
        }
        return entries;
    };
    const std::vector<TEntry> menu = entriesOf(interaction::TMenu::Main);
    const int menuCount = static_cast<int>(std::size(menu));
    Panel339 = container("Panel339", kIconWidth + 20, 34 + menuCount * kIconStep + 8);
    Panel339->OnClick = [this] { Panel339Click(); };
    title(Panel339, "MENU");
    for (int i = 0; i < menuCount; ++i)
        MenuIcon(Panel339, menu[i].name, menu[i].polish, menu[i].english, 10, 30 + i * kIconStep, menu[i].click);
    Icon(Panel339, "Image218", "X", kIconWidth - 14, 4, 24, 20, [this] { Image218Click(); });
    // The functions panel's picture in the title row, beside the close box: FUNKCJE in place
    // of the menu, as its entry "Funkcje programu" does.
    Icon(Panel339, "Image203", "F", kIconWidth - 14 - 4 - 30, 3, 30, 22, [this] { Image203Click(); });

    // FUNKCJE, in two columns
    const std::vector<TEntry> functions = entriesOf(interaction::TMenu::Functions);
    const int functionCount = static_cast<int>(std::size(functions));
    const int rows = (functionCount + 1) / 2;
    Panel318 = container("Panel318", 2 * kIconWidth + 30, 34 + rows * kIconStep + 8);
    Panel318->OnClick = [this] { Panel318Click(); };
    title(Panel318, "FUNKCJE");
    for (int i = 0; i < functionCount; ++i)
        MenuIcon(Panel318, functions[i].name, functions[i].polish, functions[i].english,
                 10 + (i / rows) * (kIconWidth + 10), 30 + (i % rows) * kIconStep, functions[i].click);
    Icon(Panel318, "Image219", "X", 2 * kIconWidth - 4, 4, 24, 20, [this] { Image219Click(); });

    // The variable-star choice that "Gwiazdy zmienne" opens.
    const std::vector<TEntry> variables = entriesOf(interaction::TMenu::Variables);
    const int variableCount = static_cast<int>(std::size(variables));
    Panel350 = container("Panel350", kIconWidth + 20, 34 + variableCount * kIconStep + 8);
    Panel350->OnClick = [this] { RunCommand("Panel350Click"); };
    title(Panel350, "GWIAZDY ZMIENNE");
    for (int i = 0; i < variableCount; ++i)
        MenuIcon(Panel350, variables[i].name, variables[i].polish, variables[i].english, 10, 30 + i * kIconStep,
                 variables[i].click);
    Icon(Panel350, "Image255", "X", kIconWidth - 14, 4, 24, 20, [this] { RunCommand("Image255Click"); });
}

void TCelvoInteraction::CreateIconBar() {
    struct TEntry {
        const char* name;
        const char* polish;   // the short word of the icon in either language
        const char* english;
        std::function<void()> click;
    };
    const TEntry icons[] = {
        {"Image94", "Zakr", "Occ", [this] { Image94Click(); }},
        {"Image21", "GoTo", "GoTo", [this] { Image21Click(); }},
        {"Image52", "Dzięk", "Thx", [this] { Image52Click(); }},
        {"Image3", "?", "?", [this] { Image3Click(); }},
        {"Image38", "Kol", "Col", [this] { Image38Click(); }},
        {"Image7", "i", "i", nullptr},
        {"Image93", "Zm", "Var", [this] { Image93Click(); }},
        {"Image30", "24h", "24h", [this] { Image30Click(); }},
        {"Image107", "ZaćS", "Sol", [this] { RunCommand("Image107Click"); }},
        {"Image108", "ZaćK", "Lun", [this] { RunCommand("Image108Click"); }},
        {"Image70", "NWO", "NVO", [this] { RunCommand("Image70Click"); }},
        {"Image100", "RW", "AV", [this] { Image100Click(); }},
        {"Image117", "Ziem", "Land", [this] { Image117Click(); }},
        {"Image118", "Pl-Pl", "Pl-Pl", [this] { Image118Click(); }},
        {"Image116", "Księż", "Moon", [this] { RunCommand("Image116Click"); }},
        {"Image20", "Ust", "Set", [this] { Image20Click(); }},
        {"Image114", "www", "www", [this] { Image114Click(); }},
        {"Image106", "BMP", "BMP", [this] { Image106Click(); }},
    };
    const int count = static_cast<int>(std::size(icons));
    Panel275 = new vcl::TPanel(&window_);
    Panel275->Name = "Panel275";
    const int rows = (count + 1) / 2;
    // Two columns of icons, and a strip at the right where the "Graphs" tile lies while the
    // bar is in view (the layout centres the tile on the bar at the window's edge).
    Panel275->SetBounds(window_.Width(), 0, 2 * 42 + 6 + 60, 6 + rows * 28 + 12);
    Panel275->SetColor(PanelColour);
    Panel275->OnClick = [this] { Panel275Click(); };
    for (int i = 0; i < count; ++i)
        icons_.push_back({Icon(Panel275, icons[i].name, icons[i].polish, 4 + (i / rows) * 42, 4 + (i % rows) * 28, 38,
                               24, icons[i].click),
                          icons[i].polish, icons[i].english, nullptr});
    // The lamp of the thanks panel.
    auto* lamp = new vcl::TShape(Panel275);
    lamp->Name = "Shape47";
    lamp->SetBounds(39, 6 + rows * 28, 12, 8);
    lamp->Brush.SetColor(64);
    // The lamp of the "Night Vis Obj" mode, under its icon's column.
    auto* nightVisibility = new vcl::TShape(Panel275);
    nightVisibility->Name = "Shape50";
    nightVisibility->SetBounds(59, 6 + rows * 28, 12, 8);
    nightVisibility->Brush.SetColor(64);

    Panel276 = Tile(&window_, "Panel276", "Graphs", 0, 0, 56, 20, [this] { Panel276Click(); });
}

void TCelvoInteraction::CreateTiles() {
    struct TEntry {
        const char* name;
        const char* caption;
        std::function<void()> click;
    };
    const TEntry permanent[] = {
        {"Panel143", " Date >", [this] { RunCommand("Panel143Click"); }},   {"Panel277", "Coords", [this] { Panel277Click(); }},
        {"Panel278", "Settings", [this] { Panel278Click(); }},  {"Panel279", "HELP", [this] { Panel279Click(); }},
        {"Panel280", "GOTO", [this] { Panel280Click(); }},      {"Panel281", "Colours", [this] { Panel281Click(); }},
        {"Panel297", "USER objects", [this] { Panel297Click(); }}, {"Panel300", "Other", [this] { Panel300Click(); }},
    };
    for (const TEntry& e : permanent) Tile(&window_, e.name, e.caption, 2, 0, 92, TileStep - 2, e.click);
    // The start-up layout places the column from its neighbours; "HELP" has no rule of its
    // own, so it keeps this place below " Date >".
    Find("Panel279")->SetTop(246);
    const TEntry extras[] = {
        {"Panel284", "Moon Phase", [this] { RunCommand("Panel284Click"); }},
        {"Panel285", "Solar Eclip.", [this] { Panel285Click(); }},
        {"Panel286", "Lunar Eclip.", [this] { Panel286Click(); }},
        {"Panel287", "Occult", [this] { Panel287Click(); }},
        {"Panel288", "Lun Eart Con", [this] { Panel288Click(); }},
        {"Panel289", "Planet. conj.", [this] { Panel289Click(); }},
        {"Panel290", "Lunar conj.", [this] { Panel290Click(); }},
        {"Panel291", "Daily graph", [this] { Panel291Click(); }},
        {"Panel292", "Annular Vis.", [this] { Panel292Click(); }},
        {"Panel293", "Night Vis Obj", [this] { Panel293Click(); }},
        {"Panel294", "Variable calc", [this] { Panel294Click(); }},
        {"Panel295", "Jupiter satel.", [this] { Panel295Click(); }},
        {"Panel296", "Saturn satel.", [this] { Panel296Click(); }},
        {"Panel298", "Ephemeris", [this] { RunCommand("Panel298Click"); }},
        {"Panel299", "Add Comet", [this] { RunCommand("Panel299Click"); }},
        {"Panel301", "Thanks", [this] { Panel301Click(); }},
        {"Panel303", "BMP editing", [this] { Panel303Click(); }},
        {"Panel304", "www VM", [this] { Panel304Click(); }},
    };
    for (const TEntry& e : extras) Tile(&window_, e.name, e.caption, 96, 0, 92, TileStep - 2, e.click)->Hide();
}

void TCelvoInteraction::CreatePanels() {
    // Thanks.
    Panel103 = new vcl::TPanel(&window_);
    Panel103->Name = "Panel103";
    Panel103->SetBounds(0, 0, 460, 200);
    Panel103->SetColor(PanelColour);
    Panel103->Font.SetColor(TextColour);
    Panel103->Hide();
    Panel103->OnClick = [this] { Panel103Click(); };
    auto* memo9 = new vcl::TMemo(Panel103);
    memo9->Name = "Memo9";
    memo9->SetBounds(10, 10, 440, 146);
    memo9->SetReadOnly(true);
    memo9->SetColor(BarColour);
    memo9->Font.SetColor(TextColour);
    // Polish here; the language step writes the text of the language in force.
    memo9->Lines.SetText("Podziękowania dla wszystkich, którzy pomogli w tworzeniu programu:\r\n"
                         "za katalogi, teorie ruchu ciał, testy i uwagi.");
    memo9->OnDblClick = [this] { Memo9DblClick(); };
    Tile(Panel103, "Panel246", "Close", 380, 166, 70, 24, [this] { Panel246Click(); });

    // The notice after a launcher opened a page or a file outside.
    Panel248 = Tile(&window_, "Panel248", "Kliknij tutaj          Click here", 0, 0, 320, 40,
                    [this] { Panel248Click(); });
    Panel248->Hide();

    // The notice of the night mode.
    Memo25 = new vcl::TMemo(&window_);
    Memo25->Name = "Memo25";
    Memo25->SetBounds(0, 0, 420, 90);
    Memo25->SetReadOnly(true);
    Memo25->SetColor(PanelColour);
    Memo25->Font.SetColor(TextColour);
    Memo25->Lines.SetText("Tryb nocny - kliknij, aby zamknąć.\r\nNight mode - click to close.");
    Memo25->Hide();
    Memo25->OnClick = [this] { Memo25Click(); };

    // "MENU" of the object layers at the bottom left.
    Panel105 = Tile(&window_, "Panel105", "MENU", 4, 0, 60, 20, [this] { Panel105Click(); });
}
