#include "timectl/timectl_part.h"

#include <algorithm>

#include "core/time_globals.h"
#include "core/window_globals.h"
#include "state/control_bounds.h"
#include "state/control_visibility.h"
#include "state/main_window_state.h"
#include "timectl/model/time_rules.h"
#include "vcl/runtime/numtext.h"
#include "core/commands.h"
#include "timectl/model/time_procedures.h"

namespace {

// Colours of the time control's panels (0x00BBGGRR): a dark night-blue ground, light text.
constexpr vcl::TColor kPanelColour = 0x3A2410;
constexpr vcl::TColor kTileColour = 0x6A4424;
constexpr vcl::TColor kTileEdge = 0xB08A5A;
constexpr vcl::TColor kTextColour = 0xE8E8E8;
constexpr vcl::TColor kValueColour = 0x80E0FF;
constexpr vcl::TColor kErrorColour = 0x3030FF;
constexpr vcl::TColor kDigitColour = 0x2020C0;  // the red of the digit pictures, seen by day and by night
// By night a tile is a dark red plate under a red rim: its glyph, in the night text, reads on
// it (the day's blue plate, taken into the night red at its brightness, would leave the glyph
// faint on a plate nearly as bright).
constexpr vcl::TColor kNightTileColour = 0x000020;
constexpr vcl::TColor kNightTileEdge = 0x000080;

constexpr int kTile = 30;      // icon width
constexpr int kTileHigh = 22;  // icon height

// One icon of the time controls: a framed tile with its glyph in the middle.
void DrawTile(vcl::TCanvas& c, int width, int height, const std::string& glyph) {
    const bool night = vcl::DisplayPalette().Night;
    c.Brush.SetStyle(vcl::bsSolid);
    c.Brush.SetColor(kPanelColour);
    c.FillRect(vcl::Bounds(0, 0, width, height));
    c.Pen.SetColor(night ? kNightTileEdge : kTileEdge);
    c.Brush.SetColor(night ? kNightTileColour : kTileColour);
    c.RoundRect(0, 0, width, height, 6, 6);
    c.Brush.SetStyle(vcl::bsClear);
    c.Font.SetName("Arial");
    c.Font.SetSize(8);
    c.Font.SetStyle(vcl::fsBold);
    c.Font.SetColor(vcl::clWhite);
    c.TextOut((width - c.TextWidth(glyph)) / 2, (height - c.TextHeight(glyph)) / 2, glyph);
}

// The clock glyph of the "now" icons.
void DrawClockTile(vcl::TCanvas& c, int width, int height) {
    DrawTile(c, width, height, "");
    const int cx = width / 2, cy = height / 2, r = std::min(width, height) / 2 - 3;
    c.Pen.SetColor(vcl::clWhite);
    c.Pen.SetWidth(2);
    c.Brush.SetStyle(vcl::bsClear);
    c.Ellipse(cx - r, cy - r, cx + r + 1, cy + r + 1);
    c.MoveTo(cx, cy);
    c.LineTo(cx, cy - r + 3);
    c.MoveTo(cx, cy);
    c.LineTo(cx + r - 3, cy);
    c.Pen.SetWidth(1);
}

// The navigation picture Image395 (89 x 134): zoom out and in above, then three rows of
// three commands, the regions its mouse press tells apart.
void DrawNavigator(vcl::TCanvas& c) {
    c.Brush.SetColor(kTileColour);
    c.FillRect(vcl::Bounds(0, 0, 89, 134));
    c.Pen.SetColor(kTileEdge);
    c.MoveTo(45, 0);
    c.LineTo(45, 45);
    for (int y : {45, 76, 106}) {
        c.MoveTo(0, y);
        c.LineTo(89, y);
    }
    for (int x : {30, 60}) {
        c.MoveTo(x, 46);
        c.LineTo(x, 134);
    }
    c.Brush.SetStyle(vcl::bsClear);
    c.Font.SetName("Arial");
    c.Font.SetStyle(vcl::fsBold);
    c.Font.SetColor(vcl::clWhite);
    c.Font.SetSize(16);
    c.TextOut((45 - c.TextWidth("-")) / 2, (45 - c.TextHeight("-")) / 2, "-");
    c.TextOut(45 + (44 - c.TextWidth("+")) / 2, (45 - c.TextHeight("+")) / 2, "+");
    c.Font.SetSize(9);
    static const char* const glyphs[3][3] = {{"N", "^", "S"}, {"<", "B", ">"}, {"W", "v", "E"}};
    static const int rowTop[3] = {46, 76, 106};
    static const int rowHigh[3] = {30, 30, 28};
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            const std::string g = glyphs[row][col];
            const int x = col * 30 + (29 - c.TextWidth(g)) / 2;
            const int y = rowTop[row] + (rowHigh[row] - c.TextHeight(g)) / 2;
            c.TextOut(x, y, g);
        }
}

// The compass picture Image2 (201 x 195) with its eight points.
void DrawCompass(vcl::TCanvas& c) {
    c.Brush.SetStyle(vcl::bsSolid);
    c.Brush.SetColor(kPanelColour);
    c.FillRect(vcl::Bounds(0, 0, 201, 195));
    c.Pen.SetColor(kTileEdge);
    c.Brush.SetStyle(vcl::bsClear);
    c.Ellipse(28, 24, 178, 174);
    c.Font.SetName("Arial");
    c.Font.SetSize(10);
    c.Font.SetStyle(vcl::fsBold);
    c.Font.SetColor(vcl::clWhite);
    static const struct { int x, y; const char* text; } points[] = {
        {103, 29, "N"}, {103, 169, "S"}, {172, 99, "W"}, {33, 98, "E"},
        {154, 148, "SW"}, {151, 47, "NW"}, {52, 47, "NE"}, {53, 147, "SE"}};
    for (const auto& p : points) c.TextOut(p.x - c.TextWidth(p.text) / 2, p.y - c.TextHeight(p.text) / 2, p.text);
}

}  // namespace

template <class T>
T* TCelvoTime::Make(vcl::TWinControl* parent, const std::string& name, int left, int top, int width, int height) {
    T* control = vcl::MakeControl<T>(parent, name, left, top, width, height);
    controls_.push_back(control);
    return control;
}

vcl::TPanel* TCelvoTime::Button(vcl::TWinControl* parent, const std::string& name, const std::string& caption,
                                int left, int top, int width, int height, std::function<void()> click) {
    auto* panel = Make<vcl::TPanel>(parent, name, left, top, width, height);
    panel->SetCaption(caption);
    panel->SetColor(kTileColour);
    panel->Font.SetColor(kTextColour);
    panel->SetCursor(vcl::crHandPoint);
    if (click) panel->OnClick = std::move(click);
    return panel;
}

vcl::TLabel* TCelvoTime::Text(vcl::TWinControl* parent, const std::string& name, const std::string& caption,
                              int left, int top) {
    auto* label = new vcl::TLabel(parent);
    label->Name = name;
    label->SetCaption(caption);
    label->SetLeft(left);
    label->SetTop(top);
    label->SetTransparent(true);
    label->Font.SetColor(kTextColour);
    controls_.push_back(label);
    return label;
}

void TCelvoTime::Paint(vcl::TImage* image, std::function<void(vcl::TCanvas&)> paint) {
    paint(image->Canvas());
    for (TPainted& p : painted_)
        if (p.Image == image) {
            p.Paint = std::move(paint);
            return;
        }
    painted_.push_back({image, std::move(paint)});
}

void TCelvoTime::PaintTimePictures() {
    for (const TPainted& p : painted_)
        if (!p.FromFile) p.Paint(p.Image->Canvas());
}

void TCelvoTime::TakeTimePictures(const std::function<bool(const std::string&)>& shownFromFile) {
    for (TPainted& p : painted_)
        if (shownFromFile(p.Image->Name)) p.FromFile = true;
}

// A closing cross on a tile smaller than the others (18 x 16), drawn at that size: cut from a
// full tile, its cross would sit in the corner, half off.
void TCelvoTime::SmallCloseTile(vcl::TImage* image, int left, int top) {
    image->SetBounds(left, top, 18, 16);
    image->Picture.Bitmap().SetSize(18, 16);
    Paint(image, [](vcl::TCanvas& c) { DrawTile(c, 18, 16, "x"); });
}

vcl::TImage* TCelvoTime::Icon(vcl::TWinControl* parent, const std::string& name, const std::string& glyph, int left,
                              int top, std::function<void()> click) {
    auto* image = Make<vcl::TImage>(parent, name, left, top, kTile, kTileHigh);
    image->Picture.Bitmap().SetSize(kTile, kTileHigh);
    if (glyph == "clock") Paint(image, [](vcl::TCanvas& c) { DrawClockTile(c, kTile, kTileHigh); });
    else Paint(image, [glyph](vcl::TCanvas& c) { DrawTile(c, kTile, kTileHigh, glyph); });
    image->SetCursor(vcl::crHandPoint);
    if (click) image->OnClick = std::move(click);
    return image;
}

int TCelvoTime::IconRow(vcl::TWinControl* parent, std::span<const TIconSpec> icons, int left, int top, int step) {
    for (const TIconSpec& icon : icons) {
        auto click = icon.Click;
        Icon(parent, icon.Name, icon.Glyph, left, top, [this, click] { (this->*click)(); });
        left += step;
    }
    return left;
}

int TCelvoTime::ZoomIcons(vcl::TWinControl* parent, const char* const names[4], int left, int top) {
    const TIconSpec zooms[4] = {{names[0], "/3", &TCelvoTimeControl::Image229Click},
                                {names[1], "-", &TCelvoTimeControl::Image230Click},
                                {names[2], "+", &TCelvoTimeControl::Image231Click},
                                {names[3], "x3", &TCelvoTimeControl::Image233Click}};
    return IconRow(parent, zooms, left, top, kTile + 2);
}

TCelvoTime::TCelvoTime(vcl::TForm& window) : form_(window) {
    CreateTypedDateForm();
    CreateStepPanel();
    CreateTimePanel();
    CreateAnchorPanel();
    CreateNavigationPanel();
    CreateQuestionPanel();
    CreateClockPanel();
    CreateDateBar();
    CreateDigitSetter();
    CreateDatePicker();
    CreateCalendar();
    CreateCountdown();
    CreateUserDateList();
    CreateDiary();
    CreatePassPanels();
    CreateStopwatchPanel();
    BindHints();
}

// The typed-date form: six edits with their "+1"/"-1" buttons, "USTAW" and the error label.
void TCelvoTime::CreateTypedDateForm() {
    Panel64 = Make<vcl::TPanel>(&form_, "Panel64", 10, 0, 330, 134);
    Panel64->SetColor(kPanelColour);
    Panel64->Font.SetColor(kTextColour);
    Panel64->OnClick = [this] { Panel64Click(); };
    Label152 = Text(Panel64, "Label152", "Data                    Czas lokalny", 8, 2);
    Label153 = Text(Panel64, "Label153", "Zawsze czas aktualny", 174, 2);
    Panel78 = Button(Panel64, "Panel78", "NIE", 288, 1, 36, 15, [this] { Panel78Click(); });

    static const char* const heads[6] = {"YYYY", "MM", "DD", "hh", "min", "sec"};
    static const char* const edits[6] = {"Edit27", "Edit28", "Edit29", "Edit30", "Edit31", "Edit32"};
    static const char* const texts[6] = {"2011", "10", "27", "18", "14", "0"};
    // Buttons of each column: up above the edit, down below it.
    static const int upButton[6] = {65, 68, 70, 72, 74, 76};
    static const int downButton[6] = {66, 67, 69, 71, 73, 75};
    vcl::TEdit** editFields[6] = {&Edit27, &Edit28, &Edit29, &Edit30, &Edit31, &Edit32};
    void (TCelvoTimeControl::*changes[6])() = {
        &TCelvoTimeControl::Edit27Change, &TCelvoTimeControl::Edit28Change, &TCelvoTimeControl::Edit29Change,
        &TCelvoTimeControl::Edit30Change, &TCelvoTimeControl::Edit31Change, &TCelvoTimeControl::Edit32Change};
    void (TCelvoTimeControl::*fieldClicks[12])() = {
        &TCelvoTimeControl::Panel65Click, &TCelvoTimeControl::Panel66Click, &TCelvoTimeControl::Panel67Click,
        &TCelvoTimeControl::Panel68Click, &TCelvoTimeControl::Panel69Click, &TCelvoTimeControl::Panel70Click,
        &TCelvoTimeControl::Panel71Click, &TCelvoTimeControl::Panel72Click, &TCelvoTimeControl::Panel73Click,
        &TCelvoTimeControl::Panel74Click, &TCelvoTimeControl::Panel75Click, &TCelvoTimeControl::Panel76Click};
    for (int i = 0; i < 6; ++i) {
        const int x = 8 + i * 52;
        LabelHeads[i] = Text(Panel64, "Label" + std::to_string(154 + i), heads[i], x + 4, 18);
        for (int k : {upButton[i], downButton[i]}) {
            const bool up = k == upButton[i];
            auto click = fieldClicks[k - 65];
            FieldButtons[k - 65] = Button(Panel64, "Panel" + std::to_string(k), up ? "+1" : "-1", x, up ? 32 : 70, 46,
                                          14, [this, click] { (this->*click)(); });
        }
        vcl::TEdit* edit = Make<vcl::TEdit>(Panel64, edits[i], x, 48, 46, 20);
        edit->Font.SetColor(vcl::clBlack);
        edit->SetText(texts[i]);
        auto change = changes[i];
        edit->OnChange = [this, change] { (this->*change)(); };
        *editFields[i] = edit;
    }
    Panel77 = Button(Panel64, "Panel77", "USTAW", 8, 88, 98, 20, [this] { Panel77Click(); });
    Panel77->Font.SetStyle(vcl::fsBold);
    Label161 = Text(Panel64, "Label161", "BŁĄD", 112, 91);
    Label161->Font.SetColor(kErrorColour);
    Label161->Font.SetStyle(vcl::fsBold);
    Label161->Hide();
    Panel79 = Button(Panel64, "Panel79", "0", 164, 88, 46, 14, [this] { Panel79Click(); });
    Panel80 = Button(Panel64, "Panel80", "0", 216, 88, 46, 14, [this] { Panel80Click(); });
    Panel81 = Button(Panel64, "Panel81", "0", 268, 88, 46, 14, [this] { Panel81Click(); });
    // Below "USTAW": the typed date joins the user date list.
    Panel84 = Button(Panel64, "Panel84", "dopisz do listy", 8, 112, 98, 16, [this] { Panel84Click(); });
    Panel110 = Button(Panel64, "Panel110", "Move", 268, 114, 46, 14, [this] { Panel110Click(); });
    Panel64->Hide();
}

// The step panel: forward and back by a named step, the step choices and "Teraz".
void TCelvoTime::CreateStepPanel() {
    Panel92 = Make<vcl::TPanel>(&form_, "Panel92", 10, 100, 240, 68);
    Panel92->SetColor(kPanelColour);
    Panel92->OnClick = [this] { Panel92Click(); };
    Label183 = Text(Panel92, "Label183", "max.", 8, 6);
    Panel94 = Button(Panel92, "Panel94", "<", 70, 4, 24, 16, [this] { Panel94Click(); });
    Panel93 = Button(Panel92, "Panel93", ">", 98, 4, 24, 16, [this] { Panel93Click(); });
    static const char* const captions[6] = {"1 min", "10  min", "1  h", "4 h", "1 d", "7 d"};
    void (TCelvoTimeControl::*choices[6])() = {
        &TCelvoTimeControl::Panel96Click, &TCelvoTimeControl::Panel97Click, &TCelvoTimeControl::Panel98Click,
        &TCelvoTimeControl::Panel99Click, &TCelvoTimeControl::Panel100Click, &TCelvoTimeControl::Panel101Click};
    for (int i = 0; i < 6; ++i) {
        auto choice = choices[i];
        StepChoices[i] = Button(Panel92, "Panel" + std::to_string(96 + i), captions[i], 8 + i * 38, 26, 36, 16,
                                [this, choice] { (this->*choice)(); });
    }
    Panel102 = Button(Panel92, "Panel102", "Teraz", 8, 46, 60, 16, [this] { Panel102Click(); });
    Panel104 = Button(Panel92, "Panel104", "Move", 176, 46, 56, 16, [this] { Panel104Click(); });
    Panel92->Hide();
}

// The time panel: the fixed steps, "now" and its zoom icons.
void TCelvoTime::CreateTimePanel() {
    Panel357 = Make<vcl::TPanel>(&form_, "Panel357", 10, 0, 736, 26);
    Panel357->SetColor(kPanelColour);
    Panel357->OnClick = [this] { Panel357Click(); };
    // The jump labels run the event finders' commands by name.
    static const struct {
        const char* name;
        const char* caption;
        void (TCelvoTimeControl::*click)();
        void (*command)() = nullptr;  // runs the event finders' command by name
    } labels[] = {
        {"Label572", "-7d", &TCelvoTimeControl::Label572Click}, {"Label563", "-1d", &TCelvoTimeControl::Label563Click},
        {"Label564", "-1h", &TCelvoTimeControl::Label564Click}, {"Label565", "-5m", &TCelvoTimeControl::Label565Click},
        {"Label566", "T", &TCelvoTimeControl::Label463Click},   {"Label567", "+5m", &TCelvoTimeControl::Label567Click},
        {"Label568", "+1h", &TCelvoTimeControl::Label568Click}, {"Label569", "+1d", &TCelvoTimeControl::Label569Click},
        {"Label573", "+7d", &TCelvoTimeControl::Label573Click}, {"Label556", "X", &TCelvoTimeControl::Label511Click},
        {"Label557", "W", nullptr, [] { RunCommand("Label557Click"); }},
        {"Label558", "G", nullptr, [] { RunCommand("Label558Click"); }},
        {"Label559", "Z", nullptr, [] { RunCommand("Label559Click"); }},
        {"Label562", "W", nullptr, [] { RunCommand("Label562Click"); }},
        {"Label561", "G", nullptr, [] { RunCommand("Label561Click"); }},
        {"Label560", "Z", nullptr, [] { RunCommand("Label560Click"); }},
        {"Label570", "Sł.", &TCelvoTimeControl::Label570Click}, {"Label571", "Księżyc", &TCelvoTimeControl::Label571Click},
    };
    int x = 8;
    for (const auto& l : labels) {
        vcl::TLabel* label = Text(Panel357, l.name, l.caption, x, 6);
        if (l.command) {
            label->OnClick = l.command;
        } else {
            auto click = l.click;
            label->OnClick = [this, click] { (this->*click)(); };
        }
        x += std::string_view(l.name) == "Label571" ? 60 : 30;  // room for "Księżyc" and " Moon"
    }
    static const char* const zooms[4] = {"Image268", "Image269", "Image270", "Image271"};
    x = ZoomIcons(Panel357, zooms, x, 2);
    Panel358 = Button(Panel357, "Panel358", "^", x, 4, 20, 18, [this] { Panel358Click(); });
    Panel357->Hide();
}

// The anchor panel: anchor off, its close picture and its zoom icons.
void TCelvoTime::CreateAnchorPanel() {
    Panel319 = Make<vcl::TPanel>(&form_, "Panel319", 10, 40, 290, 26);
    Panel319->SetColor(kPanelColour);
    Panel319->OnClick = [this] { Panel319Click(); };
    Icon(Panel319, "Image383", "x", 4, 2, [this] { Image383Click(); });
    static const char* const zooms[4] = {"Image229", "Image230", "Image231", "Image233"};
    const int x = ZoomIcons(Panel319, zooms, 40, 2);
    Label511 = Text(Panel319, "Label511", "Kotwica włączona", x + 6, 6);
    Label511->Font.SetColor(kValueColour);
    Label511->OnClick = [this] { Label511Click(); };
    Panel319->Hide();
}

// The navigation panel. Rolled up (249 pixels) it shows the instant, the time steps, the
// animation step, the view commands and the centre's altitude and azimuth; rolled down
// (386 pixels) also the centre's right ascension and declination and a second row of icons.
void TCelvoTime::CreateNavigationPanel() {
    Panel274 = Make<vcl::TPanel>(&form_, "Panel274", 2, 30, 332, 249);
    Panel274->SetColor(kPanelColour);
    Panel274->Font.SetColor(kTextColour);
    Panel274->OnClick = [this] { Panel274Click(); };

    Label690 = Text(Panel274, "Label690", "PANEL NAWIGACJI", 8, 2);
    Label690->Font.SetStyle(vcl::fsBold);
    Label40 = Text(Panel274, "Label40", "02:15:18", 8, 16);
    Label40->Font.SetSize(14);
    Label40->Font.SetStyle(vcl::fsBold);
    Label40->Font.SetColor(kValueColour);
    Label40->OnClick = [this] { Label40Click(); };
    Label251 = Text(Panel274, "Label251", "", 104, 22);
    Label217 = Text(Panel274, "Label217", "19 Nov", 138, 22);
    Label217->OnClick = [this] { Label217Click(); };
    Label218 = Text(Panel274, "Label218", "2011", 190, 22);
    Label218->OnClick = [this] { Label218Click(); };
    for (vcl::TLabel* l : {Label251, Label217, Label218}) l->Font.SetColor(kValueColour);
    Label465 = Text(Panel274, "Label465", "Czas zimowy", 8, 42);
    Label465->OnClick = [this] { Label465Click(); };
    Label462 = Text(Panel274, "Label462", "JD=", 104, 42);

    // Time steps: -1 d, -1 h, -5 min, now, +5 min, +1 h, +1 d.
    static const TIconSpec steps[] = {
        {"Image287", "-1d", &TCelvoTimeControl::Image287Click}, {"Image288", "-1h", &TCelvoTimeControl::Image288Click},
        {"Image289", "-5m", &TCelvoTimeControl::Image289Click}, {"Image293", "clock", &TCelvoTimeControl::Image293Click},
        {"Image290", "+5m", &TCelvoTimeControl::Image290Click}, {"Image291", "+1h", &TCelvoTimeControl::Image291Click},
        {"Image292", "+1d", &TCelvoTimeControl::Image292Click}};
    IconRow(Panel274, steps, 8, 60, 32);
    // The animation step: back, its caption, forward, smaller, larger.
    Icon(Panel274, "Image315", "<", 8, 88, [this] { Image315Click(); });
    Label466 = Text(Panel274, "Label466", timectl::SelectedTimeStepCaption(), 46, 92);
    Label466->Font.SetColor(kValueColour);
    Icon(Panel274, "Image316", ">", 104, 88, [this] { Image316Click(); });
    Icon(Panel274, "Image302", "-", 150, 88, [this] { Image302Click(); });
    Icon(Panel274, "Image310", "+", 182, 88, [this] { Image310Click(); });
    // The view: turn, raise, lower, base view, zoom; then the four directions.
    static const TIconSpec views[] = {
        {"Image300", "<<", &TCelvoTimeControl::Image300Click}, {"Image301", ">>", &TCelvoTimeControl::Image301Click},
        {"Image303", "^", &TCelvoTimeControl::Image303Click},  {"Image305", "v", &TCelvoTimeControl::Image305Click},
        {"Image304", "B", &TCelvoTimeControl::Image304Click},  {"Image306", "+", &TCelvoTimeControl::Image306Click},
        {"Image307", "-", &TCelvoTimeControl::Image307Click},  {"Image308", "N", &TCelvoTimeControl::Image308Click},
        {"Image309", "S", &TCelvoTimeControl::Image309Click},  {"Image311", "W", &TCelvoTimeControl::Image311Click},
        {"Image312", "E", &TCelvoTimeControl::Image312Click}};
    IconRow(Panel274, std::span(views).first(7), 8, 116, 32);
    IconRow(Panel274, std::span(views).subspan(7), 8, 144, 32);
    Label463 = Text(Panel274, "Label463", "Teraz", 140, 148);
    Label463->OnClick = [this] { Label463Click(); };
    // The lamp of the information cross: shown by the redraw while a click at the map centre
    // opens the object descriptions; the window's pictures give it its cross.
    auto* crossLamp = Make<vcl::TImage>(Panel274, "Image58", 204, 146, 30, 22);
    crossLamp->SetStretch(true);
    crossLamp->Hide();
    Label464 = Text(Panel274, "Label464", "Dodaj do listy", 140, 172);
    Label464->OnClick = [this] {
        Label464Click();
        Panel391->BringToFront();
    };

    // Right column: the navigation picture, the centre's altitude and azimuth.
    Image395 = Make<vcl::TImage>(Panel274, "Image395", 236, 18, 89, 134);
    Image395->Picture.Bitmap().SetSize(89, 134);
    DrawNavigator(Image395->Canvas());
    Image395->SetCursor(vcl::crHandPoint);
    Image395->OnMouseDown = [this](vcl::TMouseButton, vcl::TShiftState, int x, int y) { Image395MouseDown(x, y); };
    Label619 = Text(Panel274, "Label619", "Alt", 236, 158);
    Label458 = Text(Panel274, "Label458", "", 262, 158);
    Label580 = Text(Panel274, "Label580", "Az", 236, 176);
    Label459 = Text(Panel274, "Label459", "", 262, 176);
    for (vcl::TLabel* l : {Label458, Label459}) l->Font.SetColor(kValueColour);

    // Shown only while the panel is rolled down: the centre's equatorial coordinates.
    Label582 = Text(Panel274, "Label582", "a  ", 8, 206);
    Label460 = Text(Panel274, "Label460", "", 24, 206);
    Label581 = Text(Panel274, "Label581", "d", 120, 206);
    Label461 = Text(Panel274, "Label461", "", 136, 206);
    Label620 = Text(Panel274, "Label620", "J 2000.0", 236, 206);
    for (vcl::TLabel* l : {Label582, Label460, Label581, Label461, Label620}) l->Hide();
    for (vcl::TLabel* l : {Label460, Label461}) l->Font.SetColor(kValueColour);
    // Below the rolled-up height: the view with tracking kept, the second zoom and now.
    static const TIconSpec more[] = {
        {"Image4", "B", &TCelvoTimeControl::Image4Click},   {"Image5", "<<", &TCelvoTimeControl::Image5Click},
        {"Image6", ">>", &TCelvoTimeControl::Image6Click},  {"Image26", "+", &TCelvoTimeControl::Image26Click},
        {"Image27", "-", &TCelvoTimeControl::Image27Click}, {"Image97", "clock", &TCelvoTimeControl::Image97Click}};
    IconRow(Panel274, more, 8, 254, 32);
    // The jumps to the next rise, transit and set of the Sun and the Moon.
    static const TIconSpec jumps[] = {
        {"Image294", "W", &TCelvoTimeControl::Image294Click}, {"Image295", "G", &TCelvoTimeControl::Image295Click},
        {"Image296", "Z", &TCelvoTimeControl::Image296Click}, {"Image297", "Wk", &TCelvoTimeControl::Image297Click},
        {"Image298", "Gk", &TCelvoTimeControl::Image298Click}, {"Image299", "Zk", &TCelvoTimeControl::Image299Click}};
    const int afterJumps = IconRow(Panel274, jumps, 8, 282, 32);
    // Then 0h UT and local 0h of the displayed date, and ten minutes back and forward.
    static const TIconSpec zeroHours[] = {
        {"Image313", "0UT", &TCelvoTimeControl::Image313Click}, {"Image314", "0h", &TCelvoTimeControl::Image314Click},
        {"Image96", "-10", &TCelvoTimeControl::Image96Click},   {"Image98", "+10", &TCelvoTimeControl::Image98Click}};
    IconRow(Panel274, zeroHours, afterJumps, 282, 32);

    // The bottom strip: roll, animation switch, close, the small switches and the scale.
    Image277 = Icon(Panel274, "Image277", "v", 8, 199, [this] { Image277Click(); });
    Label490 = Text(Panel274, "Label490", AnimationOn == 1 ? "Wyłącz animację" : "Włącz animację", 44, 203);
    Label490->Font.SetColor(kValueColour);
    Label490->OnClick = [this] { Label490Click(); };
    Image214 = Icon(Panel274, "Image214", "x", 300, 202, [this] { Image214Click(); });
    // The map scale: a bar whose width follows the scale, with the pixels per degree beside it.
    Panel371 = Make<vcl::TPanel>(Panel274, "Panel371", 140, 229, 120, 10);
    Panel371->SetColor(kValueColour);
    Panel371->SetBevelOuter(vcl::bvNone);
    Label453 = Text(Panel274, "Label453", "", 264, 231);
    // The object's jumps, the film panel, the calendar and the big clock's place, in a row
    // under the jump icons (the rolled-up panel leaves them out with the other rows).
    Panel425 = Button(Panel274, "Panel425", "Object", 44, 322, 60, 18, [] { RunCommand("Panel425Click"); });
    Panel427 = Button(Panel274, "Panel427", "Film", 108, 322, 60, 18, [this] { Panel427Click(); });
    Panel389 = Button(Panel274, "Panel389", "Kal", 172, 322, 60, 18, [this] { ToggleCalendar(); });
    Panel372 = Button(Panel274, "Panel372", "Zeg", 236, 322, 60, 18, [this] { Panel372Click(); });

    // The compass lies below the panel's visible height.
    Image2 = Make<vcl::TImage>(Panel274, "Image2", 66, 390, 201, 195);
    Image2->Picture.Bitmap().SetSize(201, 195);
    Paint(Image2, DrawCompass);
    Image2->OnMouseDown = [this](vcl::TMouseButton, vcl::TShiftState, int x, int y) { Image2MouseDown(x, y); };
    Panel274->Hide();
}

// The question of "Dodaj do listy": "T A K" adds the displayed instant to the user dates,
// "N I E" only closes it; both redraw.
void TCelvoTime::CreateQuestionPanel() {
    Panel391 = Make<vcl::TPanel>(&form_, "Panel391", 340, 220, 460, 84);
    Panel391->SetColor(kPanelColour);
    Panel391->Font.SetColor(kTextColour);
    const bool english = UiLanguage == "english";
    Label616 = Text(Panel391, "Label616",
                    english ? "Do you really want to add this date to user dates list?"
                            : "Czy na pewno chcesz dodać tę datę do listy dat użytkownika?",
                    14, 12);
    Label617 = Text(Panel391, "Label617", english ? "Y E S" : "T A K", 120, 48);
    Label618 = Text(Panel391, "Label618", english ? "N O" : "N I E", 300, 48);
    for (vcl::TLabel* l : {Label617, Label618}) {
        l->Font.SetColor(kValueColour);
        l->Font.SetStyle(vcl::fsBold);
        l->SetCursor(vcl::crHandPoint);
    }
    Label617->OnClick = [this] { Label617Click(); };
    Label618->OnClick = [] { timectl::procedures::Label618Click(); };
    Panel391->Hide();
}

// The clock panel on the top bar (250 by 32 pixels): the displayed time and date, which the
// redraw writes; a click opens or closes the navigation panel, its small square the
// monthly calendar.
void TCelvoTime::CreateClockPanel() {
    Panel282 = Make<vcl::TPanel>(&form_, "Panel282", 344, 1, 250, 32);
    Panel282->SetColor(kPanelColour);
    Panel282->SetCursor(vcl::crHandPoint);
    Panel282->OnClick = [this] { Panel282Click(); };
    Label494 = Text(Panel282, "Label494", "00:00:00", 10, 6);
    Label494->Font.SetSize(12);
    Label494->Font.SetStyle(vcl::fsBold);
    Label494->OnClick = [this] { Label494Click(); };
    Label495 = Text(Panel282, "Label495", "", 100, 9);
    Label495->OnClick = [this] { Label495Click(); };
    for (vcl::TLabel* l : {Label494, Label495}) l->Font.SetColor(kValueColour);
    Panel390 = Button(Panel282, "Panel390", "", 228, 9, 14, 14, [this] { ToggleCalendar(); });
    Panel282->OnMouseMove = [this](vcl::TShiftState, int, int) { Panel282MouseMove(); };
    Panel282->OnMouseLeave = [this] { HideHint(); };
    for (vcl::TLabel* l : {Label494, Label495}) {
        l->OnMouseMove = [this](vcl::TShiftState, int, int) { Label495MouseMove(); };
        l->OnMouseLeave = [this] { HideHint(); };
    }
}

// The calendar opens on the month of the displayed date, with that day chosen, and stands
// where the redraw places it: below the navigation panel when that is shown (opened at its
// old place it would lie under that panel).
void TCelvoTime::ToggleCalendar() {
    Panel389Click();
    if (!Panel388->Visible()) return;
    timectl::procedures::Button64Click();  // the displayed local date and time: "2024 06 15  10:05:07"
    const std::string shown = LineBuffer;
    int32_t year = 0, month = 0, day = 0;
    if (shown.size() >= 10 && vcl::TryStrToInt(shown.substr(0, 4), year) && vcl::TryStrToInt(shown.substr(5, 2), month) &&
        vcl::TryStrToInt(shown.substr(8, 2), day) && year > 0 && month >= 1 && month <= 12 && day >= 1 && day <= 31)
        MonthCalendar1->SetDate(year, month, day);
    Panel388->BringToFront();
    RedrawSkyMap();
}

// The monthly calendar (opened by the navigation panel's Panel389) and the diary day view.
void TCelvoTime::CreateCalendar() {
    // Wide enough for the longest short day name ("niedz.") in each of the calendar's columns.
    Panel388 = Make<vcl::TPanel>(&form_, "Panel388", 344, 34, 316, 211);
    Panel388->SetColor(kPanelColour);
    Panel388->Font.SetColor(kTextColour);
    Panel388->OnClick = [this] { Panel388Click(); };
    Image384 = Make<vcl::TImage>(Panel388, "Image384", 0, 0, 316, 211);  // the background
    Image384->OnClick = [this] { Image384Click(); };
    const bool english = UiLanguage == "english";
    Label689 = Text(Panel388, "Label689", english ? "CALENDAR" : "KALENDARZ", 8, 3);
    Label689->Font.SetStyle(vcl::fsBold);
    Label614 = Text(Panel388, "Label614", english ? "Doubleclick to set new date" : "Dwukliknij, aby ustawić datę", 90,
                    3);
    Image393 = Icon(Panel388, "Image393", "x", 296, 1, [this] { Image393Click(); });
    SmallCloseTile(Image393, 296, 1);
    MonthCalendar1 = Make<vcl::TMonthCalendar>(Panel388, "MonthCalendar1", 0, 22, 315, 160);
    // Its days stand on the calendar's own white ground, not on the panel: the panel's light
    // caption colour would be pale grey on white there.
    MonthCalendar1->Font.SetColor(vcl::clBlack);
    MonthCalendar1->OnClick = [this] {
        MonthCalendar1Click(MonthCalendar1->Year(), MonthCalendar1->Month(), MonthCalendar1->Day());
    };
    MonthCalendar1->OnDblClick = [this] {
        MonthCalendar1DblClick(MonthCalendar1->Year(), MonthCalendar1->Month(), MonthCalendar1->Day());
    };
    CheckBox57 = Make<vcl::TCheckBox>(Panel388, "CheckBox57", 8, 188, 160, 18);
    CheckBox57->SetCaption("Włącz terminarz");
    Image338 = Make<vcl::TImage>(Panel388, "Image338", 240, 188, 20, 20);  // never shown
    Image338->OnClick = [this] {
        Image338Click(MonthCalendar1->Year(), MonthCalendar1->Month(), MonthCalendar1->Day());
    };
    Image338->Hide();
    Panel388->Hide();

    Panel392 = Make<vcl::TPanel>(&form_, "Panel392", 620, 34, 420, 260);
    Panel392->SetColor(kPanelColour);
    Panel392->Font.SetColor(kTextColour);
    Label621 = Text(Panel392, "Label621", "TERMINARZ", 8, 4);
    Label621->Font.SetStyle(vcl::fsBold);
    Image340 = Icon(Panel392, "Image340", "x", 398, 2, [this] { Image340Click(); });
    SmallCloseTile(Image340, 398, 2);
    Memo23 = Make<vcl::TMemo>(Panel392, "Memo23", 6, 24, 408, 200);
    Memo23->Font.SetName("Courier New");
    Memo23->SetScrollBars(vcl::ssVertical);
    Button132 = Make<vcl::TButton>(Panel392, "Button132", 6, 230, 120, 24);
    Button132->SetCaption(english ? "Save changes" : "Zapisz zmiany");
    Button132->OnClick = [this] { Button132Click(); };
    Panel392->Hide();
}

// The whole-diary editor (the office menu's "Terminarz"), the news panel with the
// anniversary editor, and the question asked before unsaved changes are left.
void TCelvoTime::CreateDiary() {
    const bool english = UiLanguage == "english";
    Panel412 = Make<vcl::TPanel>(&form_, "Panel412", 200, 80, 760, 520);
    Panel412->SetColor(kPanelColour);
    Panel412->Font.SetColor(kTextColour);
    Label641 = Text(Panel412, "Label641", english ? "DIARY" : "TERMINARZ", 10, 6);
    Label641->Font.SetStyle(vcl::fsBold);
    Image343 = Icon(Panel412, "Image343", "x", 736, 2, [this] { Image343Click(); });
    SmallCloseTile(Image343, 736, 2);
    Memo24 = Make<vcl::TMemo>(Panel412, "Memo24", 8, 28, 744, 446);
    Memo24->Font.SetName("Courier New");
    Memo24->SetScrollBars(vcl::ssBoth);
    Memo24->OnDblClick = [this] { Memo24DblClick(); };
    Button134 = Make<vcl::TButton>(Panel412, "Button134", 8, 484, 220, 26);
    Button134->SetCaption(english ? "Save changes and close" : "Zapisz zmiany i zamknij");
    Button134->OnClick = [this] { Button134Click(); };
    Panel412->Hide();

    Panel386 = Make<vcl::TPanel>(&form_, "Panel386", 200, 80, 848, 460);
    Panel386->SetColor(kPanelColour);
    Panel386->Font.SetColor(kTextColour);
    Panel386->OnClick = [this] { Panel386Click(); };
    Label611 = Text(Panel386, "Label611", "AKTUALNOŚCI", 10, 10);
    Label611->Font.SetStyle(vcl::fsBold);
    Label611->Font.SetSize(11);
    Image339 = Icon(Panel386, "Image339", "x", 824, 4, [this] { Image339Click(); });
    SmallCloseTile(Image339, 824, 4);
    ListBox37 = Make<vcl::TListBox>(Panel386, "ListBox37", 9, 41, 830, 376);
    ListBox37->Font.SetName("Courier New");
    Memo31 = Make<vcl::TMemo>(Panel386, "Memo31", 9, 41, 830, 376);
    Memo31->Font.SetName("Courier New");
    Memo31->SetScrollBars(vcl::ssVertical);
    Memo31->SetHint("  Dwukliknij w tekst, aby zapisać  ");
    Memo31->OnDblClick = [this] { Memo31DblClick(); };
    Memo31->Hide();
    Button130 = Make<vcl::TButton>(Panel386, "Button130", 9, 424, 180, 26);
    Button130->SetCaption(english ? "Edit private dates" : "Edytuj ROCZNICE");
    Button130->OnClick = [this] { Button130Click(); };
    Panel386->Hide();
    // The push buttons keep the system's light face: dark captions on it.
    for (vcl::TButton* b : {Button132, Button134, Button130}) b->Font.SetColor(vcl::clBlack);

    // In the style of the question Panel391: over every panel while it is shown.
    PanelSaveQuestion = Make<vcl::TPanel>(&form_, "PanelSaveQuestion", 420, 300, 320, 84);
    PanelSaveQuestion->SetColor(kPanelColour);
    PanelSaveQuestion->Font.SetColor(kTextColour);
    LabelSaveQuestion = Text(PanelSaveQuestion, "LabelSaveQuestion", english ? "Save changes?" : "Zapisać zmiany?", 14, 12);
    LabelSaveQuestion->Font.SetStyle(vcl::fsBold);
    LabelSaveYes = Text(PanelSaveQuestion, "LabelSaveYes", english ? "YES" : "TAK", 30, 50);
    LabelSaveNo = Text(PanelSaveQuestion, "LabelSaveNo", english ? "NO" : "NIE", 130, 50);
    LabelSaveCancel = Text(PanelSaveQuestion, "LabelSaveCancel", english ? "Cancel" : "Anuluj", 230, 50);
    for (vcl::TLabel* l : {LabelSaveYes, LabelSaveNo, LabelSaveCancel}) {
        l->Font.SetColor(kValueColour);
        l->Font.SetStyle(vcl::fsBold);
        l->SetCursor(vcl::crHandPoint);
    }
    LabelSaveYes->OnClick = [this] { SaveQuestionYes(); };
    LabelSaveNo->OnClick = [this] { SaveQuestionNo(); };
    LabelSaveCancel->OnClick = [this] { SaveQuestionCancel(); };
    PanelSaveQuestion->Hide();
}

// The Starlink and ISS paste panels: the pasted table, the result of its import, the page
// link with its button, the insert button, the save and sites pictures and the site.
void TCelvoTime::CreatePassPanels() {
    const bool english = UiLanguage == "english";
    struct TNames {
        const char *Panel, *Title, *Help1, *Help2, *Paste, *Result, *Link, *LinkButton, *Insert, *Save, *Sites, *Site;
        const char *Caption, *CaptionEn, *LinkFile;
        void (TCelvoTimeControl::*InsertClick)();
        void (TCelvoTimeControl::*LinkClick)();
        void (TCelvoTimeControl::*SaveClick)();
        void (TCelvoTimeControl::*SitesClick)();
    };
    static const TNames panels[2] = {
        {"Panel379", "Label599", "Label600", "Label601", "Memo20", "Memo22", "Edit96", "Button118", "Button119",
         "Image331", "Image332", "Label602", "Przeloty satelitów Starlink", "Starlink satellite passes",
         "link_net.txt", &TCelvoTimeControl::Button119Click, &TCelvoTimeControl::Button118Click,
         &TCelvoTimeControl::Image331Click, &TCelvoTimeControl::Image332Click},
        {"Panel458", "Label702", "Label703", "Label704", "Memo32", "Memo34", "Edit114", "Button143", "Button144",
         "Image405", "Image406", "Label705", "Przeloty ISS", "ISS passes", "link_net2.txt",
         &TCelvoTimeControl::Button144Click, &TCelvoTimeControl::Button143Click, &TCelvoTimeControl::Image405Click,
         &TCelvoTimeControl::Image406Click},
    };
    for (const TNames& n : panels) {
        auto* panel = Make<vcl::TPanel>(&form_, n.Panel, 240, 90, 660, 470);
        panel->SetColor(kPanelColour);
        panel->Font.SetColor(kTextColour);
        vcl::TLabel* title = Text(panel, n.Title, english ? n.CaptionEn : n.Caption, 10, 6);
        title->Font.SetStyle(vcl::fsBold);
        Text(panel, n.Help1,
             english ? "Open the site's page with the button below, copy its table of passes and paste it here."
                     : "Otwórz stronę przycisku poniżej, skopiuj jej tabelę przelotów i wklej ją tutaj.",
             10, 28);
        Text(panel, n.Help2,
             std::string(english ? "The page link is kept in " : "Link do strony jest zapisany w pliku ") + n.LinkFile +
                 (english ? " and in the observing site's file." : " i w pliku miejsca obserwacji."),
             10, 46);
        auto* paste = Make<vcl::TMemo>(panel, n.Paste, 10, 68, 640, 180);
        paste->Font.SetName("Courier New");
        paste->SetScrollBars(vcl::ssBoth);
        auto* result = Make<vcl::TMemo>(panel, n.Result, 10, 256, 640, 130);
        result->Font.SetName("Courier New");
        result->SetScrollBars(vcl::ssBoth);
        Make<vcl::TEdit>(panel, n.Link, 10, 396, 440, 24);
        auto* link = Make<vcl::TButton>(panel, n.LinkButton, 456, 396, 90, 24);
        link->SetCaption(english ? "Open page" : "Otwórz stronę");
        link->Font.SetColor(vcl::clBlack);
        link->OnClick = [this, click = n.LinkClick] { (this->*click)(); };
        auto* insert = Make<vcl::TButton>(panel, n.Insert, 552, 396, 98, 24);
        insert->SetCaption(english ? "Insert dates" : "Wstaw daty");
        insert->Font.SetColor(vcl::clBlack);
        insert->OnClick = [this, click = n.InsertClick] { (this->*click)(); };
        vcl::TImage* save = Icon(panel, n.Save, "x", 10, 430, [this, click = n.SaveClick] { (this->*click)(); });
        save->SetHint(english ? "Save and close" : "Zapisz i zamknij");
        // The sites' picture is the settings panel's list of sites, 90 by 22: shown whole.
        vcl::TImage* sites = Icon(panel, n.Sites, "+", 60, 430, [this, click = n.SitesClick] { (this->*click)(); });
        sites->SetWidth(90);
        sites->SetHint(english ? "Cities coordinations" : "Wprowadzone współrzędne miast");
        Text(panel, n.Site, "", 160, 436);
        panel->Hide();
    }
}

// The countdown to the next user date, on the top bar beside the clock panel.
void TCelvoTime::CreateCountdown() {
    Panel273 = Make<vcl::TPanel>(&form_, "Panel273", 596, 1, 110, 32);
    Panel273->SetColor(kPanelColour);
    Panel273->Font.SetColor(kValueColour);
    Panel273->SetCursor(vcl::crHandPoint);
    Image387 = Make<vcl::TImage>(Panel273, "Image387", 0, 0, 110, 32);  // the background
    // The panel's caption and its label hold the same number: by night the caption shows it,
    // by day the label (the theme shows it then), opaque across the panel's middle band so
    // that the caption under it does not show the number a second time, offset.
    Label688 = Text(Panel273, "Label688", "", 0, 6);
    Label688->Font.SetColor(kValueColour);
    Label688->Font.SetStyle(vcl::fsBold);
    Label688->SetAutoSize(false);
    Label688->SetTransparent(false);
    Label688->SetAlignment(vcl::taCenter);
    Label688->SetBounds(0, 6, 110, 20);
    Panel273->OnClick = [this] { Panel273Click(); };
    Image387->OnClick = [this] { Image387Click(); };
    Label688->OnClick = [this] { Label688Click(); };
    for (vcl::TControl* c : std::initializer_list<vcl::TControl*>{Panel273, Image387, Label688})
        c->OnMouseMove = [this](vcl::TShiftState, int, int) { Panel273MouseMove(); };
    Panel273->OnMouseLeave = [this] { Panel273MouseLeave(); };
    Image387->OnMouseLeave = [this] { Image387MouseLeave(); };
    Label688->OnMouseLeave = [this] { HideHint(); };
}

// The user date list.
void TCelvoTime::CreateUserDateList() {
    Panel85 = Make<vcl::TPanel>(&form_, "Panel85", 300, 150, 680, 408);
    Panel85->SetColor(kPanelColour);
    Panel85->Font.SetColor(kTextColour);
    Panel85->OnClick = [this] { Panel85Click(); };
    Label668 = Text(Panel85, "Label668", "LISTA DAT UŻYTKOWNIKA", 10, 6);
    Label668->Font.SetStyle(vcl::fsBold);
    Label164 = Text(Panel85, "Label164", "Dwukliknij na wybraną datę", 260, 6);
    ListBox10 = Make<vcl::TListBox>(Panel85, "ListBox10", 10, 28, 660, 300);
    ListBox10->Font.SetName("Courier New");
    ListBox10->OnDblClick = [this] { ListBox10DblClick(); };
    Panel86 = Button(Panel85, "Panel86", "Usuń", 10, 336, 80, 24, [this] { Panel86Click(); });
    Panel134 = Button(Panel85, "Panel134", "Edytuj", 96, 336, 80, 24, [this] { Panel134Click(); });
    Edit43 = Make<vcl::TEdit>(Panel85, "Edit43", 182, 336, 380, 24);
    Panel135 = Button(Panel85, "Panel135", "OK", 568, 336, 40, 24, [this] { Panel135Click(); });
    Edit43->Hide();
    Panel135->Hide();
    Panel247 = Button(Panel85, "Panel247", "Od dzisiaj", 10, 372, 100, 24, [this] { Panel247Click(); });
    Label385 = Text(Panel85, "Label385", "Wszystkie daty", 124, 376);
    Label385->OnClick = [this] { Label385Click(); };
    Label615 = Text(Panel85, "Label615", "Edytuj plik z datami", 250, 376);
    Label615->OnClick = [this] { Label615Click(); };
    for (vcl::TLabel* l : {Label385, Label615}) {
        l->SetCursor(vcl::crHandPoint);
        l->Font.SetColor(kValueColour);
    }
    Panel133 = Button(Panel85, "Panel133", "Zamknij", 590, 372, 80, 24, [this] { Panel133Click(); });
    // By night a dark strip covers the list's scroll bar, which the theme cannot colour.
    Panel87 = Make<vcl::TPanel>(Panel85, "Panel87", ListBox10->Left() + ListBox10->Width() - 18, ListBox10->Top(), 18,
                                ListBox10->Height());
    Panel87->SetColor(0x000015);
    Panel87->OnClick = [this] { Panel87Click(); };
    Panel87->Hide();
    Panel85->Hide();
}

int32_t TCelvoTime::UserDateIndex() const { return ListBox10 ? ListBox10->ItemIndex() : -1; }

// Moving the mouse over a control with a hint shows it in the top bar; leaving restores it.
void TCelvoTime::BindHints() {
    for (vcl::TControl* control : controls_) {
        if (!timectl::HasHint(control->Name)) continue;
        const std::string name = control->Name;
        control->OnMouseMove = [this, name](vcl::TShiftState, int, int) { ShowHint(name); };
        control->OnMouseLeave = [this] { HideHint(); };
    }
}

void TCelvoTime::Image277Click() {
    const timectl::TNavigationRoll roll = timectl::NavigationRollFor(Panel274->Height());
    Panel274->SetHeight(roll.PanelHeight);
    Panel371->SetTop(roll.Panel371Top);
    Label453->SetTop(roll.Label453Top);
    Image214->SetTop(roll.Image214Top);
    Image277->SetTop(roll.Image277Top);
    Label490->SetTop(roll.Label490Top);
    for (vcl::TLabel* l : {Label460, Label461, Label581, Label582, Label620}) l->SetVisible(roll.Unrolled);
}

void TCelvoTime::LiftTimePanel() { Panel357->SetTop(form_.ClientHeight() - 42); }

void TCelvoTime::BringControlToFront(std::string_view control) {
    for (vcl::TControl* c : controls_)
        if (c->Name == control) return c->BringToFront();
}

void TCelvoTime::PlaceTypedDateForm() {
    Panel64->SetLeft(10);
    // 150 pixels above the window's foot, and where the command bar is taller than the room
    // that leaves below the form, just above the bar (which stands in front of it).
    int top = form_.ClientHeight() - 150;
    if (controls::IsVisible("Panel1")) top = std::min(top, controls::GetBounds("Panel1").Top - 2 - Panel64->Height());
    Panel64->SetTop(std::max(0, top));
    Panel64->BringToFront();  // over the function tiles at the left edge
}

void TCelvoTime::PlaceUserDateList() {
    if (!Panel64->Visible() || !Panel85->Visible()) return;
    const int formLeft = Panel64->Left(), formTop = Panel64->Top();
    const int formRight = formLeft + Panel64->Width(), formBottom = formTop + Panel64->Height();
    const int left = Panel85->Left(), top = Panel85->Top(), width = Panel85->Width(), height = Panel85->Height();
    if (left >= formRight || formLeft >= left + width || top >= formBottom || formTop >= top + height) return;
    if (formRight + 2 + width <= form_.ClientWidth()) Panel85->SetLeft(formRight + 2);
    else if (formTop - 2 - height >= 34) Panel85->SetTop(formTop - 2 - height);  // below the top bar
}

// The date bar: the six fields of the displayed instant in large digits, a click spot above
// each digit to step it up and one below to step it down, midnight, 0h UT, now, the
// animation, the user dates and the live mode. It is built at its designed height; the
// start-up layout gives it its 170 pixels and hides it to the left of the window.
void TCelvoTime::CreateDateBar() {
    Panel118 = Make<vcl::TPanel>(&form_, "Panel118", -362, 34, 322, 420);
    Panel118->SetColor(kPanelColour);
    Panel118->Font.SetColor(kTextColour);
    Panel118->OnClick = [this] { Panel118Click(); };
    static const int fieldLeft[6] = {18, 88, 126, 192, 232, 270};
    static const char* const fieldText[6] = {"2011", "11", "21", "13", "00", "00"};
    for (int i = 0; i < 6; ++i) {
        vcl::TLabel* l = Text(Panel118, "Label" + std::to_string(202 + i), fieldText[i], fieldLeft[i], 21);
        l->Font.SetName("Courier New");
        l->Font.SetHeight(27);
        l->Font.SetStyle(vcl::fsBold);
        l->Font.SetColor(kValueColour);
        BarFields[i] = l;
    }
    for (int i = 0; i < timectl::DateBarSpotCount; ++i) {
        const timectl::TDateBarSpot& spot = timectl::DateBarSpots[i];
        auto* shape = Make<vcl::TShape>(Panel118, spot.Name, spot.Left, spot.Top, 10, 16);
        shape->Pen.SetStyle(vcl::psClear);
        shape->Brush.SetColor(0x003399);
        shape->SetCursor(vcl::crCross);
        const std::string name = spot.Name;
        shape->OnMouseDown = [this, name](vcl::TMouseButton, vcl::TShiftState, int, int) { StepDateBar(name); };
        BarSpots[i] = shape;
    }
    Label254 = Text(Panel118, "Label254", " delta T = ", 8, 72);
    Label253 = Text(Panel118, "Label253", "JD(UT) = ", 150, 72);
    Panel141 = Button(Panel118, "Panel141", "00:00:00", 8, 92, 70, 20, [this] { Panel141Click(); });
    Panel142 = Button(Panel118, "Panel142", "0h UT", 84, 92, 60, 20, [this] { Panel142Click(); });
    Panel144 = Button(Panel118, "Panel144", "TERAZ", 150, 92, 60, 20, [this] { Panel144Click(); });
    Label353 = Text(Panel118, "Label353", "Włącz animację", 220, 95);
    Label353->OnClick = [this] { Label353Click(); };
    Label255 = Text(Panel118, "Label255", "Daty użytkownika", 8, 122);
    Label255->OnClick = [this] { Label255Click(); };
    Label256 = Text(Panel118, "Label256", "Dodaj do listy dat", 150, 122);
    Label256->OnClick = [this] { Label256Click(); };
    Label348 = Text(Panel118, "Label348", "Tryb na żywo", 8, 146);
    Label348->OnClick = [this] { Label348Click(); };
    Panel214 = Button(Panel118, "Panel214", "NIE", 100, 144, 40, 18, [this] { Panel214Click(); });
    for (vcl::TLabel* l : {Label353, Label255, Label256, Label348}) {
        l->Font.SetColor(kValueColour);
        l->SetCursor(vcl::crHandPoint);
    }
}

// The digit date setter: fourteen digit pictures in two rows (the date above, the time
// below), the dashes and colons between their groups, now, midnight, set and close.
void TCelvoTime::CreateDigitSetter() {
    Panel436 = Make<vcl::TPanel>(&form_, "Panel436", 200, 120, 480, 330);
    Panel436->SetColor(kPanelColour);
    Panel436->Font.SetColor(kTextColour);
    Label669 = Text(Panel436, "Label669", "USTAW DATĘ i GODZINĘ", 20, 14);
    Label669->Font.SetSize(14);
    Label669->Font.SetStyle(vcl::fsBold);
    Label670 = Text(Panel436, "Label670", "1700-2150", 20, 44);
    Label670->Font.SetColor(kValueColour);
    Label442 = Text(Panel436, "Label442", "BŁĄD DATY - POPRAW", 20, 96);
    Label442->Font.SetColor(kErrorColour);
    Label442->Font.SetStyle(vcl::fsBold);
    Label442->Hide();
    Image363 = Icon(Panel436, "Image363", "x", 440, 8, [this] { Image363Click(); });

    // Lefts of the fourteen digits: the date row from 81, the time row from 117.
    static const int digitLeft[timectl::DateDigitCount] = {81,  117, 153, 189, 243, 279, 333,
                                                           369, 117, 153, 207, 243, 297, 333};
    for (int i = 0; i < timectl::DateDigitCount; ++i) {
        auto* image = Make<vcl::TImage>(Panel436, timectl::DateDigitImages[i], digitLeft[i], i < 8 ? 131 : 211, 30, 60);
        image->SetCursor(vcl::crHandPoint);
        const std::string name = timectl::DateDigitImages[i];
        image->OnMouseDown = [this, name](vcl::TMouseButton, vcl::TShiftState, int, int y) { DigitMouseDown(name, y); };
        Digits[i] = image;
    }
    auto mark = [this](const char* name, int left, int top, int width, int height) {
        auto* shape = Make<vcl::TShape>(Panel436, name, left, top, width, height);
        shape->Pen.SetStyle(vcl::psClear);
        shape->Brush.SetColor(kDigitColour);
    };
    mark("Shape100", 223, 159, 16, 4);
    mark("Shape101", 313, 159, 16, 4);
    mark("Shape102", 192, 229, 6, 6);
    mark("Shape103", 192, 247, 6, 6);
    mark("Shape104", 282, 229, 6, 6);
    mark("Shape105", 282, 247, 6, 6);

    auto button = [this](const char* name, int left, std::function<void()> click) {
        auto* image = Make<vcl::TImage>(Panel436, name, left, 290, 70, 25);
        image->SetCursor(vcl::crHandPoint);
        image->OnClick = std::move(click);
        return image;
    };
    Image364 = button("Image364", 60, [this] { Image364Click(); });
    Image366 = button("Image366", 205, [this] { Image366Click(); });
    Image366->Picture.Bitmap().SetSize(70, 25);
    Paint(Image366, [](vcl::TCanvas& c) { DrawTile(c, 70, 25, "00:00:00"); });
    Image365 = button("Image365", 350, [this] { Image365Click(); });
    Panel436->Hide();
}

// The list-box date picker: six lists (year, month, day, hour, minute, second), the preview
// of the chosen date, "Teraz", "Ustaw datę" and close. Nothing opens it.
void TCelvoTime::CreateDatePicker() {
    Panel333 = Make<vcl::TPanel>(&form_, "Panel333", 200, 120, 420, 250);
    Panel333->SetColor(kPanelColour);
    Panel333->Font.SetColor(kTextColour);
    Panel333->OnClick = [this] { Panel333Click(); };
    Label476 = Text(Panel333, "Label476", "WYBÓR DATY", 12, 8);
    Label476->Font.SetStyle(vcl::fsBold);
    Image227 = Icon(Panel333, "Image227", "x", 382, 6, [this] { Image227Click(); });
    struct TList {
        vcl::TListBox** box;
        const char* name;
        int width;
        void (TCelvoTimeControl::*click)(std::string_view);
    };
    const TList lists[6] = {{&ListBox20, "ListBox20", 60, &TCelvoTimeControl::ListBox20Click},
                            {&ListBox21, "ListBox21", 56, &TCelvoTimeControl::ListBox21Click},
                            {&ListBox23, "ListBox23", 50, &TCelvoTimeControl::ListBox23Click},
                            {&ListBox22, "ListBox22", 50, &TCelvoTimeControl::ListBox22Click},
                            {&ListBox24, "ListBox24", 50, &TCelvoTimeControl::ListBox24Click},
                            {&ListBox25, "ListBox25", 50, &TCelvoTimeControl::ListBox25Click}};
    int left = 12;
    for (const TList& l : lists) {
        vcl::TListBox* box = Make<vcl::TListBox>(Panel333, l.name, left, 34, l.width, 150);
        auto click = l.click;
        box->OnClick = [this, box, click] {
            if (box->ItemIndex() >= 0) (this->*click)(box->Items[box->ItemIndex()]);
        };
        *l.box = box;
        left += l.width + 8;
    }
    Label505 = Text(Panel333, "Label505", "YYYY MM DD  hh mm ss", 12, 194);
    Label505->Font.SetColor(kValueColour);
    Panel337 = Button(Panel333, "Panel337", "Teraz", 12, 218, 90, 22, [this] { Panel337Click(); });
    Panel335 = Button(Panel333, "Panel335", "Ustaw datę", 110, 218, 110, 22, [this] { Panel335Click(); });
    Panel333->Hide();
}

// The stopwatch panel (hidden; the layout puts it at the right edge under the top bar): the
// count, the three commands, the steps, the memory, the history and the close command, all
// within the short height. The side memo Memo1 beside it (the layout centres it).
void TCelvoTime::CreateStopwatchPanel() {
    Panel14 = Make<vcl::TPanel>(&form_, "Panel14", 0, 34, 232, 357);
    Panel14->SetColor(kPanelColour);
    Panel14->Font.SetColor(kTextColour);
    Panel14->OnClick = [this] { Panel14Click(); };
    Label130 = Text(Panel14, "Label130", "ASTRO-STOPER", 12, 8);
    Label130->Font.SetStyle(vcl::fsBold);
    Label127 = Text(Panel14, "Label127", "00:00", 12, 30);
    Label127->Font.SetName("Courier New");
    Label127->Font.SetSize(40);
    Label127->Font.SetStyle(vcl::fsBold);
    Label127->Font.SetColor(kValueColour);

    const struct {
        vcl::TLabel** field;
        const char* name;
        const char* caption;
        int left, top;
        void (TCelvoStopwatch::*click)();
    } commands[] = {
        {&Label128, "Label128", "START", 12, 104, &TCelvoStopwatch::Label128Click},
        {&Label131, "Label131", "REWERS", 82, 104, &TCelvoStopwatch::Label131Click},
        {&Label132, "Label132", "STOP", 166, 104, &TCelvoStopwatch::Label132Click},
        {&Label41, "Label41", "HISTORIA", 12, 318, &TCelvoStopwatch::Label41Click},
        {&Label129, "Label129", "ZAMKNIJ", 150, 318, &TCelvoStopwatch::Label129Click},
    };
    for (const auto& c : commands) {
        vcl::TLabel* label = Text(Panel14, c.name, c.caption, c.left, c.top);
        label->Font.SetSize(11);
        label->Font.SetStyle(vcl::fsBold);
        label->SetCursor(vcl::crHandPoint);
        auto click = c.click;
        label->OnClick = [this, click] { (this->*click)(); };
        *c.field = label;
    }
    // The history memo comes up over the map.
    Label41->OnClick = [this] {
        Label41Click();
        Memo1->BringToFront();
    };

    const struct {
        vcl::TPanel** field;
        const char* name;
        const char* caption;
        int left, top, width, height;
        void (TCelvoStopwatch::*click)();
    } panels[] = {
        {&Panel15, "Panel15", "+1 min", 12, 140, 66, 26, &TCelvoStopwatch::Panel15Click},
        {&Panel16, "Panel16", "+10 sek", 84, 140, 66, 26, &TCelvoStopwatch::Panel16Click},
        {&Panel19, "Panel19", "-1 min", 12, 172, 66, 26, &TCelvoStopwatch::Panel19Click},
        {&Panel20, "Panel20", "-10 sek", 84, 172, 66, 26, &TCelvoStopwatch::Panel20Click},
        {&Panel21, "Panel21", "ZERUJ", 156, 140, 64, 58, &TCelvoStopwatch::Panel21Click},
        {&Panel17, "Panel17", "M in", 12, 270, 66, 26, &TCelvoStopwatch::Panel17Click},
        {&Panel18, "Panel18", "M R", 84, 270, 66, 26, &TCelvoStopwatch::Panel18Click},
    };
    for (const auto& p : panels) {
        auto click = p.click;
        *p.field = Button(Panel14, p.name, p.caption, p.left, p.top, p.width, p.height,
                          [this, click] { (this->*click)(); });
    }
    Label133 = Text(Panel14, "Label133", "00:40", 12, 220);
    Label133->Font.SetName("Courier New");
    Label133->Font.SetSize(24);
    Label133->Font.SetStyle(vcl::fsBold);
    Label133->Font.SetColor(kValueColour);
    Panel14->Hide();

    Memo1 = Make<vcl::TMemo>(&form_, "Memo1", 0, 0, 560, 420);
    Memo1->SetScrollBars(vcl::ssVertical);
    Memo1->SetWordWrap(false);
    Memo1->SetColor(kPanelColour);
    Memo1->Font.SetColor(kTextColour);
    Memo1->Font.SetName("Courier New");
    Memo1->Font.SetSize(10);
    Memo1->Hide();
}

void TCelvoTime::Panel14Click() {
    Panel14->SetHeight(timectl::StopwatchPanelHeightAfterClick(Panel14->Height()));
    RedrawSkyMap();
}
