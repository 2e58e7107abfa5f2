// The sky map's controls outside the map: the command labels of the bar Panel1, the view
// centre's coordinate panels Panel116 and Panel119, the angular-distance panel Panel11 and
// the Moon data panel Panel245.
#include <algorithm>
#include <string>
#include <vector>

#include "core/commands.h"
#include "skymap/skymap_part.h"
#include "state/view_settings.h"

namespace {

constexpr vcl::TColor kPanelColour = 0x101010;
constexpr vcl::TColor kTextColour = 0x3399CC;
// The space between two captions of the command bar, in pixels.
constexpr int kCommandGap = 12;

vcl::TLabel* MakeLabel(vcl::TWinControl* parent, const char* name, const std::string& caption, int left,
                       int top, int width) {
    auto* label = new vcl::TLabel(parent);
    label->Name = name;
    label->SetCaption(caption);
    label->SetBounds(left, top, width, 16);
    label->SetTransparent(true);
    return label;
}

vcl::TPanel* MakePanel(vcl::TForm& window, const char* name, int width, int height) {
    auto* panel = new vcl::TPanel(&window);
    panel->Name = name;
    panel->SetBounds(0, 0, width, height);
    panel->SetColor(kPanelColour);
    panel->Font.SetColor(kTextColour);
    panel->Font.SetName("Courier New");
    panel->Font.SetSize(9);
    panel->Hide();
    return panel;
}

// The first row of the command bar: its captions in their order after the colour mode's label,
// each with what a click runs. The Julian day's read-out comes last.
struct TFirstRowEntry {
    const char* Name;
    const char* Caption;
    void (TSkyMapCommands::*Click)();
    void (*Command)() = nullptr;  // runs another part's command by name
};
const TFirstRowEntry kFirstRow[] = {
    {"Label23", "Goto", &TSkyMapCommands::Label23Click},
    {"Label65", "info-1", &TSkyMapCommands::Label65Click},
    {"Label42", "notes]", &TSkyMapCommands::Label42Click},
    {"Label1", "stopeR", nullptr, [] { RunCommand("Label1Click"); }},
    {"Label101", "palOmar", &TSkyMapCommands::Label101Click},
    {"Label45", "WIERZCH", &TSkyMapCommands::Label45Click},
    {"Label73", "POMOC", &TSkyMapCommands::Label73Click},
    {"Label184", "korekta czasu", &TSkyMapCommands::Label184Click},
    {"Label6", " - ", &TSkyMapCommands::Label6Click},
    {"Label7", " + ", &TSkyMapCommands::Label7Click},
    {"Label160", "data5", &TSkyMapCommands::Image8Click},
    {"Label165", "daty-6", nullptr, [] { RunCommand("Label165Click"); }},
    {"Label126", " Q-efe", &TSkyMapCommands::Label126Click},
    {"Label136", "info-3", nullptr, [] { RunCommand("Label136Click"); }},
    {"Label27", "", &TSkyMapCommands::Label27Click},
};

// The space the bar keeps free at its right end.
constexpr int kBarRightMargin = 6;

}  // namespace

void TCelvoSkyMap::PlaceCommandLabels(vcl::TPanel* bar) {
    // Each label sizes itself to its caption in its own font, so its click area is the
    // caption as drawn; the labels follow one another from the colour-mode label "kol-4"
    // with a gap between the captions.
    std::vector<vcl::TLabel*> placed;
    for (const TFirstRowEntry& l : kFirstRow) {
        vcl::TLabel* label = MakeLabel(bar, l.Name, l.Caption, 0, 5, 0);
        label->Font.SetSize(8);
        label->SetAutoSize(true);
        if (l.Click) {
            label->SetCursor(vcl::crHandPoint);
            label->OnClick = [this, click = l.Click] { (static_cast<TSkyMapCommands*>(this)->*click)(); };
        } else if (l.Command) {
            label->SetCursor(vcl::crHandPoint);
            label->OnClick = l.Command;
        }
        placed.push_back(label);
    }
    // The Julian day's read-out is written at every redraw, after the bar is laid out: it
    // keeps the width of the longest it shows (seven digits before the point for 1700-2150,
    // five after), so that what the bar places after it knows where it ends.
    if (vcl::TLabel* jd = placed.back(); jd->Name == "Label27") {
        jd->SetCaption("JD 0000000.00000");
        const int width = jd->Width();
        jd->SetAutoSize(false);
        jd->SetWidth(width);
        jd->SetCaption("");
    }
    // The commands follow the colour mode's label and its day lamp beside it.
    int left = 548;
    if (const vcl::TControl* colourMode = vcl::FindControl(*bar, "Label4")) left = colourMode->Left() + colourMode->Width();
    if (const vcl::TControl* lamp = vcl::FindControl(*bar, "Shape53")) left = std::max(left, lamp->Left() + lamp->Width());
    left += kCommandGap;
    for (vcl::TLabel* label : placed) {
        label->SetLeft(left);
        left += label->Width() + kCommandGap;
    }
    CreateSecondRow(bar);
}

namespace {

// The second row of the command bar: its captions and icons in their order, each with what a
// click runs. The captions carry their key letters as capitals, as the first row's do.
struct TRowEntry {
    enum TKind { Caption, Icon, SkyMode } Kind;
    const char* Name;
    const char* Polish;
    const char* English;
    void (TSkyMapCommands::*Click)();
    void (*Command)();  // another part's command, run by name
};
using K = TRowEntry::TKind;
const TRowEntry kSecondRow[] = {
    {K::Caption, "Label67", "0-usuń", "0-clear", &TSkyMapCommands::Label67Click, nullptr},
    {K::Caption, "Label102", "#ciemne", "#dark", nullptr, nullptr},  // does nothing
    {K::Caption, "Label66", "Esc-menu", "Esc-menu", &TSkyMapCommands::Label66Click, nullptr},
    {K::Caption, "Label51", "naZwa", "names-Z", &TSkyMapCommands::Label51Click, nullptr},
    {K::Caption, "Label52", "Flam", "Flam", &TSkyMapCommands::Label52Click, nullptr},
    {K::Caption, "Label48", "Ic", "Ic", &TSkyMapCommands::Label48Click, nullptr},
    {K::Caption, "Label64", "Caldwell", "Caldwell", &TSkyMapCommands::Label64Click, nullptr},
    {K::Caption, "Label238", "Carbon stars", "Carbon stars", &TSkyMapCommands::Label238Click, nullptr},
    {K::Caption, "Label192", "linie konst.", "const. lines", &TSkyMapCommands::Label192Click, nullptr},
    {K::Caption, "Label237", "Asteryzmy duze", "large asterisms", &TSkyMapCommands::Label237Click, nullptr},
    {K::Caption, "Label142", "Planety", "Planets", &TSkyMapCommands::Label142Click, nullptr},
    {K::Caption, "Label191", "User objects", "User objects", &TSkyMapCommands::Label191Click, nullptr},
    {K::Caption, "Label190", "User list", "User list", nullptr, [] { RunCommand("Label190Click"); }},
    {K::Caption, "Label186", "Domki", "Skyline", &TSkyMapCommands::Label186Click, nullptr},
    {K::Caption, "Label163", "odL", "dist-L", &TSkyMapCommands::Label163Click, nullptr},
    {K::Icon, "Image8", nullptr, nullptr, &TSkyMapCommands::Image8Click, nullptr},  // as "data5"
    {K::Icon, "Image9", nullptr, nullptr, &TSkyMapCommands::Image9Click, nullptr},  // as "korekta czasu"
    {K::Icon, "Image39", nullptr, nullptr, nullptr, [] { RunCommand("Label115Click"); }},              // Jupiter's moons
    {K::Icon, "Image40", nullptr, nullptr, nullptr, [] { RunCommand("Label134Click"); }},              // the Saturn window
    {K::Caption, "Label134", "Saturn", "Saturn", nullptr, [] { RunCommand("Label134Click"); }},
    {K::SkyMode, "Label324", nullptr, nullptr, nullptr, [] { RunCommand("Label324Click"); }},
};
constexpr int kSecondRowTop = 24;
constexpr int kIconWidth = 24, kIconHeight = 18;

}  // namespace

void TCelvoSkyMap::CreateSecondRow(vcl::TPanel* bar) {
    for (const TRowEntry& e : kSecondRow) {
        vcl::TControl* control = nullptr;
        if (e.Kind == K::Icon) {
            auto* image = new vcl::TImage(bar);
            image->Name = e.Name;
            image->SetBounds(0, kSecondRowTop - 1, kIconWidth, kIconHeight);
            // Until the loader gives it its picture: a dark tile.
            image->Picture.Bitmap().SetSize(kIconWidth, kIconHeight);
            image->Canvas().Brush.SetColor(0x101010);
            image->Canvas().FillRect(vcl::Bounds(0, 0, kIconWidth, kIconHeight));
            control = image;
        } else {
            auto* label = MakeLabel(bar, e.Name, "", 0, kSecondRowTop + 1, 0);
            label->Font.SetSize(8);
            label->SetAutoSize(true);
            // As wide as its longest caption in either language.
            std::vector<std::string> captions;
            if (e.Kind == K::Caption) captions = {e.Polish, e.English};
            else
                for (const char* language : {"polski", "english"})
                    for (int32_t mode : {0, 1}) captions.push_back(SkyModeSwitchCaption(mode, language));
            int width = 0;
            for (const std::string& caption : captions) {
                label->SetCaption(caption);
                width = std::max(width, label->Width());
            }
            label->SetAutoSize(false);
            label->SetWidth(width);
            label->SetCaption(e.Kind == K::Caption ? e.Polish : SkyModeSwitchCaption(AlwaysNightSky, "polski"));
            control = label;
        }
        if (e.Click) {
            control->SetCursor(vcl::crHandPoint);
            control->OnClick = [this, click = e.Click] { (static_cast<TSkyMapCommands*>(this)->*click)(); };
        } else if (e.Command) {
            control->SetCursor(vcl::crHandPoint);
            control->OnClick = e.Command;
        }
    }
    FitCommandBar();
}

void TCelvoSkyMap::FitCommandBar() {
    const auto* panel = dynamic_cast<const vcl::TWinControl*>(FindMapControl("Panel1"));
    if (!panel) return;
    // The first row: the commands keep their places; from the first that does not end
    // within the bar on, they give way (the F keys and the menus still reach them) until the
    // bar is wide enough again. The second "kol-4" at the bar's right end gives way to those
    // that show (TModeControls::Place).
    bool room = true;
    for (const TFirstRowEntry& e : kFirstRow) {
        vcl::TControl* c = vcl::FindControl(*panel, e.Name);
        if (!c) continue;
        room = room && c->Left() + c->Width() <= panel->Width();
        c->SetVisible(room);
    }
    // The second row: each entry that fits after those before it, clear of the bar's end.
    const int right = panel->Width() - kBarRightMargin;
    int left = 8;
    for (const TRowEntry& e : kSecondRow) {
        vcl::TControl* c = vcl::FindControl(*panel, e.Name);
        if (!c) continue;
        const bool fits = left + c->Width() <= right;
        c->SetVisible(fits);
        if (!fits) continue;
        c->SetLeft(left);
        left += c->Width() + (e.Kind == K::Icon ? 4 : kCommandGap);
    }
}

void TCelvoSkyMap::ShowCommandBarCaptions(bool english) {
    const auto* bar = dynamic_cast<const vcl::TWinControl*>(FindMapControl("Panel1"));
    if (!bar) return;
    for (const TRowEntry& e : kSecondRow)
        if (e.Kind == K::Caption)
            if (auto* label = dynamic_cast<vcl::TLabel*>(vcl::FindControl(*bar, e.Name)))
                label->SetCaption(english ? e.English : e.Polish);
    // The first row's captions, translated with the window's, take their new widths.
    FitCommandBar();
}

void TCelvoSkyMap::CreateCentrePanels() {
    Panel116 = MakePanel(window_, "Panel116", 300, 90);
    MakeLabel(Panel116, "Label198", "", 6, 4, 190);
    MakeLabel(Panel116, "Label199", "", 6, 24, 190);
    MakeLabel(Panel116, "Label200", "", 6, 44, 190);
    MakeLabel(Panel116, "Label201", "", 6, 64, 190);
    MakeLabel(Panel116, "Label28", "", 200, 44, 96);
    MakeLabel(Panel116, "Label29", "", 200, 64, 96);
    Panel119 = MakePanel(window_, "Panel119", 300, 150);
    MakeLabel(Panel119, "Label213", "", 6, 4, 280);
    MakeLabel(Panel119, "Label214", "", 6, 24, 280);
    MakeLabel(Panel119, "Label18", "", 6, 54, 290);
    MakeLabel(Panel119, "Label19", "", 6, 74, 290);
    // The notice itself (its captions are set with the language) and the way on: the
    // daily visibility of the centred object, to see when it comes above the horizon.
    vcl::TLabel* under = MakeLabel(Panel119, "Label211", "Obiekt jest pod horyzontem", 6, 98, 290);
    under->Font.SetStyle(vcl::fsBold);
    MakeLabel(Panel119, "Label212", " ", 6, 114, 290);
    vcl::TLabel* daily = MakeLabel(Panel119, "Label622", "Zobacz widoczność dobową", 6, 130, 290);
    daily->SetCursor(vcl::crHandPoint);
    // The angular-distance panel that "odL" opens: the measured distance from the map centre
    // to the last click (Label108), the displayed instant (Label168) and the offer to switch
    // the tool off (Label166). A click on the panel or any of its lines switches it off.
    vcl::TPanel* distance = MakePanel(window_, "Panel11", 380, 78);
    distance->SetCursor(vcl::crHandPoint);
    MakeLabel(distance, "Label46", "Odległość kątowa", 8, 4, 364);
    vcl::TLabel* measured = MakeLabel(distance, "Label108", "", 8, 22, 364);
    measured->Font.SetStyle(vcl::fsBold);
    MakeLabel(distance, "Label168", "", 8, 40, 364);
    MakeLabel(distance, "Label166", "Wyłącz liczenie odległości", 8, 57, 364)->SetCursor(vcl::crHandPoint);
    // The notice of the night-visibility mode (the redraw shows it while the mode is on).
    Panel121 = MakePanel(window_, "Panel121", 360, 28);
    Panel121->SetCaption("Kliknij TU, aby powrócić do mapy");
    Panel121->OnClick = [this] { Panel121Click(); };
}

void TCelvoSkyMap::CreateOccultationNotice() {
    // Shown by " Q-efe" and "Zakrycia" when the site has no prediction file: which file was
    // looked for (Label347) and where such files come from. A click anywhere on it closes it.
    Panel213 = MakePanel(window_, "Panel213", 640, 250);
    Panel213->Font.SetName("Arial");
    const struct {
        const char* Name;
        int Top;
    } rows[] = {{"Label338", 10},  {"Label347", 32},  {"Label339", 62},  {"Label340", 82},  {"Label341", 112},
                {"Label342", 132}, {"Label343", 152}, {"Label344", 172}, {"Label345", 192}, {"Label346", 222}};
    for (const auto& r : rows) {
        vcl::TLabel* label = MakeLabel(Panel213, r.Name, "", 12, r.Top, 610);
        label->SetAutoSize(true);
        label->OnClick = [this] { Panel213->Click(); };
    }
}

void TCelvoSkyMap::CreateMoonPanel() {
    Panel245 = MakePanel(window_, "Panel245", 330, 300);
    Panel245->OnClick = [this] { Panel245Click(); };
    MakeLabel(Panel245, "Label245Title", "Dane Księżyca", 8, 4, 300);
    const struct {
        const char* Title;
        const char* Value;
    } rows[] = {{"JD:", "Label374"},
                {"Data: ", "Label356"},
                {"Czas UT:", "Label360"},
                {"alfa geoc now:", "Label364"},
                {"delta geoc now:", "Label366"},
                {"alfa geoc 2000:", "Label377"},
                {"delta geoc 2000:", "Label378"},
                {"alfa topo 2000:", "Label381"},
                {"delta topo 2000:", "Label382"},
                {"Paralaksa:", "Label368"},
                {"Odl od Ziemi:", "Label370"},
                {"Średnica:", "Label372"}};
    // Each row's labels keep the whole row and their column's width, whatever text they get: a
    // label sized to its text would be only as high as the face's ascent and descent, and the
    // accent of "Średnica", which rises above the ascent of the monospaced face, would be cut.
    constexpr int kRow = 19;
    int top = 26;
    for (const auto& r : rows) {
        const struct {
            const char* Name;
            const char* Caption;
            int Left, Width;
        } cells[] = {{"", r.Title, 8, 140}, {r.Value, "", 150, 176}};
        for (const auto& c : cells) {
            vcl::TLabel* label = MakeLabel(Panel245, c.Name, c.Caption, c.Left, top, c.Width);
            label->SetAutoSize(false);
            label->SetBounds(c.Left, top, c.Width, kRow);
            label->OnClick = [this] { Panel245Click(); };
        }
        top += kRow;
    }
}

void TCelvoSkyMap::SwitchStayOnTop() {
    window_.SetFormStyle(window_.FormStyle() == vcl::fsStayOnTop ? vcl::fsNormal : vcl::fsStayOnTop);
}
