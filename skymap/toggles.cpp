// The object-layer panel "OBIEKTY NA MAPIE": an icon for every display switch with its lamp
// beside it, the Messier caption edit, "Move" and the close icon. The map layers' icons come
// from their rows of the table of map layers, each in its place among the others.
#include <algorithm>
#include <string>
#include <vector>

#include "skymap/skymap_part.h"
#include "core/window_globals.h"
#include "state/map_layers.h"

namespace {

struct TIcon {
    const char* Image;
    const char* Caption;
    const char* Lamp;
    void (TSkyMapCommands::*Click)();
};

// The icons of the switches that are no map layer's, in their order on the panel.
const TIcon Icons[] = {
    {"Image60", "12 mag", "Shape11", &TSkyMapCommands::Image60Click},
    {"Image12", "Bayer", "Shape38", &TSkyMapCommands::Image12Click},
    {"Image13", "Flamsteed", "Shape39", &TSkyMapCommands::Image13Click},
    {"Image104", "Jasności gwiazd", "Shape35", &TSkyMapCommands::Image104Click},
    {"Image10", "Gwiazdozbiory", "Shape36", &TSkyMapCommands::Image10Click},
    {"Image51", "Linie konst.", "Shape44", &TSkyMapCommands::Image51Click},
    {"Image101", "Granice konst.", "Shape9", &TSkyMapCommands::Image101Click},
    {"Image22", "Asteryzmy duże", "Shape48", &TSkyMapCommands::Image22Click},
    {"Image92", "Planety", "Shape8", &TSkyMapCommands::Image92Click},
    {"Image37", "Ekliptyka", "Shape43", &TSkyMapCommands::Image37Click},
    {"Image264", "Roje meteorów", "Shape90", &TSkyMapCommands::Image264Click},
    {"Image28", "Siatka", "Shape41", &TSkyMapCommands::Image28Click},
    {"Image29", "Siatka horyzontalna", "Shape42", &TSkyMapCommands::Image29Click},
    {"Image36", "Horyzont", "Shape45", &TSkyMapCommands::Image36Click},
    {"Image32", "Krzyż", "Shape99", &TSkyMapCommands::Image32Click},
    {"Image33", "Pola widzenia", "Shape92", &TSkyMapCommands::Image33Click},
    {"Image31", "Odległość", "Shape22", &TSkyMapCommands::Image31Click},
    {"Image105", "Zdjęcia nieba", "Shape57", &TSkyMapCommands::Image105Click},
    {"Image83", "Śledzenie", "Shape54", &TSkyMapCommands::Image83Click},
    {"Image34", "Obiekty użytkownika", "Shape40", &TSkyMapCommands::Image34Click},
    {"Image330", "Flara satelity", "Shape97", &TSkyMapCommands::Image330Click},
    {"Image81", "Wysokość Słońca", "Shape51", &TSkyMapCommands::Image81Click},
    {"Image57", "Rezerwa", "Shape10", &TSkyMapCommands::Image57Click},
};

constexpr int RowHeight = 18;
constexpr int ColumnWidth = 170;
constexpr int Top = 26;

// An icon of the panel: one of the list above, or a map layer's row (switched by its icon's
// command).
struct TPlacedIcon {
    TIcon Icon;
    const TMapLayer* Layer = nullptr;
};

// Every icon in its place: the layers' rows at their slots, the others in their order around
// them, rows without a slot last.
std::vector<TPlacedIcon> PanelIcons() {
    std::vector<const TMapLayer*> slotted, unslotted;
    for (const TMapLayer& row : MapLayers())
        if (row.Icon) (row.IconSlot >= 0 ? slotted : unslotted).push_back(&row);
    std::vector<TPlacedIcon> placed;
    size_t next = 0;
    const size_t total = std::size(Icons) + slotted.size();
    for (size_t slot = 0; slot < total; ++slot) {
        const TMapLayer* layer = nullptr;
        for (const TMapLayer* row : slotted)
            if (static_cast<size_t>(row->IconSlot) == slot) layer = row;
        if (!layer && next < std::size(Icons)) {
            placed.push_back({Icons[next++]});
            continue;
        }
        if (layer) placed.push_back({{layer->Icon, layer->IconCaption, layer->Lamp, nullptr}, layer});
    }
    // A slot past the end, or two rows naming one slot, leaves a row over: after the others.
    for (const TMapLayer* row : slotted)
        if (std::none_of(placed.begin(), placed.end(), [row](const TPlacedIcon& p) { return p.Layer == row; }))
            unslotted.push_back(row);
    while (next < std::size(Icons)) placed.push_back({Icons[next++]});
    for (const TMapLayer* row : unslotted) placed.push_back({{row->Icon, row->IconCaption, row->Lamp, nullptr}, row});
    return placed;
}

// The icons' captions in English, by their Polish captions.
const std::pair<const char*, const char*> EnglishCaptions[] = {
    {"Jasności gwiazd", "Star magnitudes"},   {"Gwiazdozbiory", "Constellations"},
    {"Linie konst.", "Const. lines"},          {"Granice konst.", "Const. boundaries"},
    {"Asteryzmy duże", "Large asterisms"},     {"Planety", "Planets"},
    {"Ekliptyka", "Ecliptic"},                 {"Roje meteorów", "Meteor showers"},
    {"Siatka", "Grid"},                        {"Siatka horyzontalna", "Horizontal grid"},
    {"Horyzont", "Horizon"},                   {"Krzyż", "Cross"},
    {"Pola widzenia", "Fields of view"},       {"Odległość", "Distance"},
    {"Zdjęcia nieba", "Sky pictures"},         {"Śledzenie", "Tracking"},
    {"Obiekty użytkownika", "User objects"},   {"Flara satelity", "Satellite flare"},
    {"Wysokość Słońca", "Sun altitude"},       {"Rezerwa", "Spare"},
    {"Pulsary", "Pulsars"},                    {"Gwiazdy węglowe", "Carbon stars"},
    {"Ciemne mgławice", "Dark nebulae"},       {"Asteryzmy", "Asterisms"},
    {"Gromady galaktyk", "Galaxy clusters"},   {"Zmienne", "Variables"},
    {"Podwójne", "Doubles"},                   {"Planetoidy", "Asteroids"},
    {"Komety", "Comets"},                      {"Nazwy gwiazd", "Star names"},
    {"Lista obiektów użytk.", "User object list"},
};

const char* CaptionIn(const char* polish, bool english) {
    if (english)
        for (const auto& [p, e] : EnglishCaptions)
            if (std::string_view(p) == polish) return e;
    return polish;
}

// The icon's picture: dark, with its caption written on it.
void PaintIcon(vcl::TImage& image, const char* caption) {
    vcl::TCanvas& c = image.Canvas();
    c.Brush.SetColor(0x101010);
    c.Brush.SetStyle(vcl::bsSolid);
    c.Pen.SetStyle(vcl::psClear);
    c.Rectangle(0, 0, image.Width() + 1, image.Height() + 1);
    c.Pen.SetStyle(vcl::psSolid);
    c.Font.SetName("Arial");
    c.Font.SetSize(8);
    c.Font.SetColor(0x4080C0);
    c.Brush.SetStyle(vcl::bsClear);
    c.TextOut(4, 1, caption);
}

// An icon: a small dark picture with its caption written on it.
vcl::TImage* MakeIcon(vcl::TWinControl* parent, const TIcon& icon, int left, int top) {
    auto* image = new vcl::TImage(parent);
    image->Name = icon.Image;
    image->SetBounds(left, top, ColumnWidth - 24, RowHeight - 2);
    PaintIcon(*image, CaptionIn(icon.Caption, UiLanguage == "english"));
    return image;
}

}  // namespace

void TCelvoSkyMap::CreateObjectPanel() {
    const std::vector<TPlacedIcon> icons = PanelIcons();
    const int Rows = static_cast<int>(icons.size() + 1) / 2;
    Panel113 = new vcl::TPanel(&window_);
    Panel113->Name = "Panel113";
    Panel113->SetBounds(8, 40, 2 * ColumnWidth + 12, Top + Rows * RowHeight + 36);
    Panel113->SetColor(0x080808);
    Panel113->Font.SetColor(0x3366AA);
    Panel113->OnClick = [this] { Panel113Click(); };

    auto* title = new vcl::TLabel(Panel113);
    title->Name = "Label113Title";
    title->SetCaption("OBIEKTY NA MAPIE");
    title->SetBounds(8, 5, 200, 16);

    auto* close = new vcl::TImage(Panel113);
    close->Name = "Image215";
    close->SetBounds(Panel113->Width() - 22, 4, 16, 16);
    vcl::TCanvas& cc = close->Canvas();
    cc.Brush.SetColor(0x101010);
    cc.Rectangle(0, 0, 16, 16);
    cc.Pen.SetColor(0x4080C0);
    cc.MoveTo(3, 3);
    cc.LineTo(13, 13);
    cc.MoveTo(12, 3);
    cc.LineTo(2, 13);
    close->OnClick = [this] { Image215Click(); };

    // The exit icon: leaves the program, saving the settings, as "KONIEC" does.
    auto* exit = new vcl::TImage(Panel113);
    exit->Name = "Image50";
    exit->SetBounds(Panel113->Width() - 106, 4, 22, 16);
    vcl::TCanvas& ec = exit->Canvas();
    ec.Brush.SetColor(0x101010);
    ec.Rectangle(0, 0, 22, 16);
    ec.Pen.SetColor(0x4080C0);
    ec.Rectangle(4, 3, 13, 13);  // a door
    ec.MoveTo(10, 8);            // and the way out
    ec.LineTo(20, 8);
    ec.MoveTo(17, 5);
    ec.LineTo(20, 8);
    ec.LineTo(16, 12);
    exit->SetCursor(vcl::crHandPoint);
    exit->OnClick = [] { RunCommand("Label2Click"); };

    // The Moon data panel's opener: a small ellipse, hidden until the fonts panel's title
    // shows it.
    auto* moon = new vcl::TShape(Panel113);
    moon->Name = "Shape60";
    moon->SetShape(vcl::stEllipse);
    moon->SetBounds(Panel113->Width() - 126, 6, 12, 12);
    moon->Brush.SetColor(0x000060);
    moon->SetCursor(vcl::crHandPoint);
    moon->OnMouseDown = [this](vcl::TMouseButton, vcl::TShiftState, int, int) { Shape60MouseDown(); };
    moon->Hide();

    auto* move = new vcl::TPanel(Panel113);
    move->Name = "Panel114";
    move->SetCaption("Move");
    move->SetBounds(Panel113->Width() - 80, 4, 52, 17);
    move->SetColor(0x181818);
    move->OnClick = [this] { Panel114Click(); };

    int k = 0;
    for (const TPlacedIcon& placed : icons) {
        const TIcon& icon = placed.Icon;
        const int left = 6 + (k / Rows) * ColumnWidth, top = Top + (k % Rows) * RowHeight;
        if (icon.Lamp) {
            auto* lamp = new vcl::TShape(Panel113);
            lamp->Name = icon.Lamp;
            lamp->SetShape(vcl::stCircle);
            lamp->SetBounds(left, top + 3, 10, 10);
            lamp->Brush.SetColor(0x000040);
            lamp->Pen.SetColor(0x202020);
        }
        vcl::TImage* image = MakeIcon(Panel113, icon, left + 16, top);
        if (placed.Layer) {
            image->OnClick = [this, command = std::string(icon.Image)] { LayerCommand(command); };
        } else {
            const auto click = icon.Click;
            image->OnClick = [this, click] { (this->*click)(); };
        }
        ++k;
    }

    auto* messierTitle = new vcl::TLabel(Panel113);
    messierTitle->Name = "Label113Messier";
    messierTitle->SetCaption("Messier do mag.");
    messierTitle->SetBounds(8, Top + Rows * RowHeight + 8, 100, 16);
    Edit40 = new vcl::TEdit(Panel113);
    Edit40->Name = "Edit40";
    Edit40->SetBounds(112, Top + Rows * RowHeight + 5, 50, 20);
    Edit40->OnChange = [this] { Edit40Change(); };
    // The user object list.
    const TIcon list{"Image35", "Lista obiektów użytk.", nullptr, nullptr};
    vcl::TImage* listIcon = MakeIcon(Panel113, list, 180, Top + Rows * RowHeight + 6);
    listIcon->SetCursor(vcl::crHandPoint);
    listIcon->OnClick = [this] { Image35Click(); };
    Panel113->Hide();
    PaintObjectPanelCaptions(UiLanguage == "english");
}


void TCelvoSkyMap::PaintObjectPanelCaptions(bool english) {
    if (!Panel113) return;
    // (The icons show the program folder's pictures once they are loaded; until then, or
    // without them, their captions are painted in the language of the start.)
    if (auto* move = dynamic_cast<vcl::TPanel*>(vcl::FindControl(*Panel113, "Panel114")))
        move->SetCaption(english ? "Move" : "Przesuń");
    if (auto* title = dynamic_cast<vcl::TLabel*>(vcl::FindControl(*Panel113, "Label113Title")))
        title->SetCaption(english ? "OBJECTS ON THE MAP" : "OBIEKTY NA MAPIE");
    if (auto* messier = dynamic_cast<vcl::TLabel*>(vcl::FindControl(*Panel113, "Label113Messier")))
        messier->SetCaption(english ? "Messier to mag." : "Messier do mag.");
    // The icons no picture file covers keep their painted captions: in the language too.
    for (const auto& [name, caption] : {std::pair{"Image57", "Rezerwa"}, std::pair{"Image35", "Lista obiektów użytk."}})
        if (auto* icon = dynamic_cast<vcl::TImage*>(vcl::FindControl(*Panel113, name))) PaintIcon(*icon, CaptionIn(caption, english));
}
