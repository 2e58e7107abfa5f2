// The annual visibility window: its controls, the activation, the object choice, the table
// computations and the panels. The computations and the state live in
// planners/model/annual_visibility.h; here they are shown.
#include <QEventLoop>
#include <QMetaObject>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <atomic>
#include <exception>
#include <thread>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "core/celvo_astro.h"
#include "core/clock.h"
#include "core/time_globals.h"
#include "core/transforms.h"
#include "core/window_globals.h"
#include "planners/model/annual_diagram.h"
#include "planners/model/monthly_moon.h"
#include "planners/planner_windows.h"
#include "state/display_mode.h"
#include "state/control_text.h"
#include "state/main_window_state.h"
#include "state/minor_bodies.h"
#include "state/sites.h"
#include "state/theme.h"
#include "vcl/runtime/errors.h"
#include "vcl/gui/questions.h"
#include "vcl/runtime/numtext.h"
#include "vcl/runtime/paths.h"
#include "vcl/runtime/platform.h"
#include "vcl/runtime/textfile.h"

namespace {

bool Polish() { return UiLanguage == "polski"; }
bool English() { return UiLanguage == "english"; }
bool DayDisplay() { return DisplayMode == 2; }

vcl::TPanel* MakePanel(vcl::TWinControl* parent, const char* name, int left, int top, int width, int height) {
    auto* p = new vcl::TPanel(parent);
    p->Name = name;
    p->SetBounds(left, top, width, height);
    p->SetCaption("");
    return p;
}

// A panel that acts as a button.
vcl::TPanel* PushPanel(vcl::TWinControl* parent, const char* name, int left, int top, int width, int height,
                       std::function<void()> click) {
    vcl::TPanel* p = MakePanel(parent, name, left, top, width, height);
    p->Font.SetStyle(vcl::fsBold);
    p->Font.SetHeight(13);
    p->SetCursor(vcl::crHandPoint);
    p->OnClick = std::move(click);
    return p;
}

vcl::TLabel* MakeLabel(vcl::TWinControl* parent, const char* name, int left, int top, const char* caption = "") {
    auto* l = new vcl::TLabel(parent);
    l->Name = name;
    l->SetLeft(left);
    l->SetTop(top);
    l->SetTransparent(true);
    l->SetCaption(caption);
    return l;
}

vcl::TImage* MakeImage(vcl::TWinControl* parent, const std::string& name, int left, int top, int width, int height) {
    auto* i = new vcl::TImage(parent);
    i->Name = name;
    i->SetBounds(left, top, width, height);
    i->SetCursor(vcl::crHandPoint);
    return i;
}

vcl::TEdit* MakeEdit(vcl::TWinControl* parent, const char* name, int left, int top, int width) {
    auto* e = new vcl::TEdit(parent);
    e->Name = name;
    e->SetBounds(left, top, width, 21);
    return e;
}

// The legend's swatches (Shape1 .. Shape8) in their order on the panel, with their texts.
struct TLegendRow {
    int Shape;
    vcl::TColor Colour;
    const char* Polish;
    const char* English;
};
constexpr TLegendRow kLegend[8] = {
    {1, vcl::clYellow, "wsch. zach. Słońca", "Sunrise, sunset"},
    {2, vcl::clSkyBlue, "dzień", "Bright day"},
    {3, vcl::clBlue, "św. zm. cyw. nawig.", "Civ. naut. dawn"},
    {4, vcl::clNavy, "czarna noc astron.", "Black astron. night"},
    {7, vcl::clWhite, "Księżyc blisko pełni", "Near Full Moon"},
    {5, vcl::clMedGray, "Księżyc - duża faza", "Moon - big phase"},
    {6, 0xAA5555, "Księżyc - mała faza", "Moon - little phase"},
    {8, 0x008888, "Niedziela", "Sunday"},
};

// The Moon, comet and asteroid pictures the main window gives are menu strips with the symbol
// at their left end: the left part, the size of the control, is kept.
void KeepSymbol(vcl::TImage* image) {
    const vcl::TBitmap& strip = image->Picture.Bitmap();
    if (strip.Empty() || strip.Width() <= image->Width()) return;
    vcl::TBitmap symbol(image->Width(), std::min(strip.Height(), image->Height()));
    symbol.Canvas().Draw(0, 0, strip);
    image->Picture.Assign(symbol);
}

}  // namespace

TAnnular::TAnnular() {
    SetCaption("Widoczność roczna");
    SetBorderStyle(vcl::bsNone);
    SetClientWidth(960);
    SetClientHeight(576);
    SetColor(vcl::clBlack);
    Font.SetName("Tahoma");
    Font.SetHeight(11);
    SetShowHint(true);

    // --- the diagram area: the picture at the bottom, its controls over it (the control
    // panel covers them all) ---
    DiagramImage = new vcl::TImage(this);
    DiagramImage->Name = "DiagramImage";
    DiagramImage->SetBounds(0, 0, 960, 576);
    // The picture covers the window's surface: a press on it is a press on the diagram.
    DiagramImage->OnMouseDown = [this](vcl::TMouseButton, vcl::TShiftState, int x, int y) { FormMouseDown(x, y); };
    OnMouseDown = [this](vcl::TMouseButton, vcl::TShiftState, int x, int y) { FormMouseDown(x, y); };
    for (int k = 0; k < 7; ++k) {
        const std::string name = "Panel" + std::to_string(7 + k);
        Swatch[k] = MakePanel(this, name.c_str(), 100 * (k + 1), 576 - 38, 50, 14);
        Swatch[k]->SetBevelOuter(vcl::bvNone);
        Swatch[k]->SetColourSample(true);  // by night too, the colour of the dots it names
        Swatch[k]->Hide();
    }
    const int diagramTops[11] = {493, 514, 51, 94, 8, 198, 227, 469, 0, 436, 539};
    for (int k = 0; k < 11; ++k) {
        const std::string name = "Panel" + std::to_string(15 + k);
        vcl::TPanel* p = MakePanel(this, name.c_str(), 752, diagramTops[k], 201, 41);
        p->Hide();
        DiagramPanel[k] = p;
    }
    for (int k : {0, 1, 10}) {  // Panel15, Panel16, Panel25: the cell details
        // (the first ends where the second begins)
        DiagramPanel[k]->SetBounds(0, diagramTops[k], 595, k == 0 ? diagramTops[1] - diagramTops[0] : 25);
        DiagramPanel[k]->SetColor(vcl::clNavy);
        DiagramPanel[k]->Font.SetColor(vcl::clYellow);
        DiagramPanel[k]->SetAlignment(vcl::taLeftJustify);
    }
    Panel20 = DiagramPanel[5];
    Panel20->SetHeight(21);
    Panel20->SetCaption("Mapa dla wybranej daty");
    Panel20->SetCursor(vcl::crHandPoint);
    Panel20->OnClick = [this] { Panel20Click(); };
    Panel21 = DiagramPanel[6];
    Panel21->SetHeight(201);
    Panel21->SetColor(0x333333);
    for (int k = 0; k < 8; ++k) {
        const TLegendRow& r = kLegend[k];
        auto* s = new vcl::TShape(Panel21);
        s->Name = "Shape" + std::to_string(r.Shape);
        s->SetBounds(10, 10 + 23 * k, 18, 16);
        s->Brush.SetColor(r.Colour);
        LegendShape[r.Shape - 1] = s;
        const std::string label = "Label" + std::to_string(8 + r.Shape);
        LegendLabel[r.Shape - 1] = MakeLabel(Panel21, label.c_str(), 38, 11 + 23 * k, r.Polish);
        LegendLabel[r.Shape - 1]->Font.SetColor(vcl::clWhite);
    }
    {
        vcl::TPanel* axis = DiagramPanel[7];  // Panel22: the hour axis
        axis->SetBounds(-1, 469, 722, 18);
        axis->SetColor(vcl::clMaroon);
        axis->SetAlignment(vcl::taLeftJustify);
        axis->SetCaption("");
        // Each hour at the left edge of its column of half-hour cells (15 pixels from 12h on;
        // the panel starts a pixel left of the grid), whatever the font's letters measure.
        const struct {
            const char* Name;
            const char* Text;
            int Cell;
        } hours[5] = {{"Label584", "12h", 0}, {"Label585", "18h", 12}, {"Label586", "0h", 24},
                      {"Label587", "6h", 36}, {"Label588", "11h", 46}};
        // White on the maroon axes (11:1).
        for (const auto& h : hours) {
            HourAxisLabel.push_back(MakeLabel(axis, h.Name, 15 * h.Cell + 1, 2, h.Text));
            HourAxisLabel.back()->Font.SetColor(vcl::clWhite);
        }
        vcl::TPanel* days = DiagramPanel[8];  // Panel23: the day axis
        days->SetBounds(724, 0, 21, 465);
        days->SetColor(vcl::clMaroon);
        const int tops[6] = {44, 119, 197, 271, 346, 419};
        for (int k = 0; k < 6; ++k) {
            const std::string name = "Label" + std::to_string(17 + k);
            MakeLabel(days, name.c_str(), 2, tops[k], std::to_string(5 * (k + 1)).c_str())->Font.SetColor(vcl::clWhite);
        }
    }
    Panel24 = DiagramPanel[9];
    Panel24->SetHeight(21);
    Panel24->SetCursor(vcl::crHandPoint);
    Panel24->OnClick = [this] { Panel24Click(); };
    // Over the legend: a picture lies below the window's panels, so it is the legend's own.
    Image2 = MakeImage(Panel21, "Image2", 0, 0, 201, 201);
    Image2->SetHint("  Kliknij i zobacz opis kolorów  ");
    Image2->OnClick = [this] { Image2Click(); };
    SpinEdit2 = new vcl::TSpinEdit(this);
    SpinEdit2->Name = "SpinEdit2";
    SpinEdit2->SetBounds(832, 150, 60, 24);
    SpinEdit2->SetMinValue(0);
    SpinEdit2->SetMaxValue(13);
    SpinEdit2->SetValue(1);
    SpinEdit2->Hide();
    SpinEdit2->OnChange = [this] { SpinEdit2Change(); };
    RadioButton1 = new vcl::TRadioButton(this);
    RadioButton1->Name = "RadioButton1";
    RadioButton1->SetBounds(755, 463, 90, 17);
    RadioButton1->SetCaption("Legenda");
    RadioButton1->SetChecked(true);
    RadioButton2 = new vcl::TRadioButton(this);
    RadioButton2->Name = "RadioButton2";
    RadioButton2->SetBounds(848, 463, 105, 17);
    RadioButton2->SetCaption("Księżyc - faza");
    ListBox1 = new vcl::TListBox(this);
    ListBox1->Name = "ListBox1";
    ListBox1->SetBounds(602, 489, 262, 86);  // right of the cell-detail strips (0 .. 595)
    ListBox2 = new vcl::TListBox(this);
    ListBox2->Name = "ListBox2";
    ListBox2->SetBounds(752, 227, 201, 201);
    ListBox3 = new vcl::TListBox(this);
    ListBox3->Name = "ListBox3";
    ListBox3->SetBounds(752, 227, 201, 201);
    for (vcl::TControl* c : std::initializer_list<vcl::TControl*>{RadioButton1, RadioButton2, ListBox1, ListBox2, ListBox3})
        c->Hide();
    Panel3 = PushPanel(this, "Panel3", 960 - 90, 576 - 40, 71, 30, [this] { Panel3Click(); });
    Panel3->SetCaption("Powrót");

    // --- the control panel ---
    Panel2 = MakePanel(this, "Panel2", 0, 0, 960, 576);
    Panel2->SetBevelOuter(vcl::bvNone);
    Memo1 = new vcl::TMemo(Panel2);
    Memo1->Name = "Memo1";
    Memo1->SetBounds(24, 29, 658, 516);
    Memo1->Font.SetName("Courier New");
    Memo1->Font.SetHeight(13);
    Memo1->SetWordWrap(false);
    Memo1->SetScrollBars(vcl::ssVertical);
    Memo1->OnDblClick = [this] { Memo1DblClick(); };
    // Typing into the memo makes its text the help text again (the notice is replaced).
    Memo1->OnChange = [this] {
        if (Memo1->Focused()) memoShows_ = TMemoShows::Help;
    };
    Edit1 = MakeEdit(Panel2, "Edit1", 681, 13, 258);
    Label3 = MakeLabel(Panel2, "Label3", 738, 43, "Nazwa obiektu w tytule mapy");
    Label1 = MakeLabel(Panel2, "Label1", 711, 73, "alpha  = ");
    Label2 = MakeLabel(Panel2, "Label2", 711, 92, "delta  = ");
    for (vcl::TLabel* l : {Label1, Label2}) {
        l->Font.SetName("Courier New");
        l->Font.SetStyle(vcl::fsBold);
        l->Font.SetHeight(13);
    }
    Panel4 = PushPanel(Panel2, "Panel4", 688, 129, 208, 32, [this] { Button2Click(); });
    Panel14 = PushPanel(Panel2, "Panel14", 688, 167, 208, 32, [this] { Panel14Click(); });
    Panel14->SetCaption("Policz Księżyc");
    Panel5 = PushPanel(Panel2, "Panel5", 688, 205, 208, 32, [this] { Button3Click(); });
    Panel26 = PushPanel(Panel2, "Panel26", 688, 253, 208, 31, [this] { Panel26Click(); });
    const int planetKinds[8] = {1, 2, 4, 5, 6, 7, 8, 9};
    for (int k = 0; k < 8; ++k) {
        PlanetImage[k] = MakeImage(Panel2, "Image" + std::to_string(41 + k), 915, 42 + 30 * k, 25, 24);
        const int kind = planetKinds[k];
        PlanetImage[k]->OnClick = [this, kind] { PlanetClick(kind); };
    }
    Image160 = MakeImage(Panel2, "Image160", 915, 282, 25, 24);
    Image160->OnClick = [this] { Image160Click(); };
    Label4 = MakeLabel(Panel2, "Label4", 722, 308);
    Label5 = MakeLabel(Panel2, "Label5", 722, 346);
    Label6 = MakeLabel(Panel2, "Label6", 722, 378);
    const int labelPixels[3] = {27, 21, 21};
    vcl::TLabel* big[3] = {Label4, Label5, Label6};
    for (int k = 0; k < 3; ++k) {
        big[k]->Font.SetName("Arial");
        big[k]->Font.SetStyle(vcl::fsBold);
        big[k]->Font.SetHeight(labelPixels[k]);
    }
    Label583 = MakeLabel(Panel2, "Label583", 722, 428, "Aby zmienić obiekt -> GoTo");
    Panel6 = PushPanel(Panel2, "Panel6", 688, 453, 176, 43, [this] { Button4Click(); });
    Panel6->Font.SetHeight(12);
    // The asteroid number beside the asteroid picture: where the comet picture stands over it,
    // it could not be seen.
    Label7 = MakeLabel(Panel2, "Label7", 920, 510);
    Label7->Font.SetName("Arial");
    Label7->Font.SetStyle(vcl::fsBold);
    Image62 = MakeImage(Panel2, "Image62", 891, 444, 25, 24);
    Image62->SetHint("  Kometa o numerze z pola poniżej  ");
    Image62->OnClick = [this] { Image62Click(); };
    Edit3 = MakeEdit(Panel2, "Edit3", 891, 474, 55);
    Edit3->SetText("1");
    Image1 = MakeImage(Panel2, "Image1", 890, 506, 25, 24);
    Image1->SetHint("  Planetoida o numerze z pola poniżej  ");
    Image1->OnClick = [this] { Image1Click(); };
    Edit2 = MakeEdit(Panel2, "Edit2", 890, 536, 55);
    // A record number has at most the digits of the records kept; its label beside the
    // picture shows that many whole.
    Edit2->SetMaxLength(static_cast<int>(std::to_string(AsteroidCapacity).size()));
    Edit2->SetText("12");
    Edit2->OnChange = [this] { Edit2Change(); };
    Panel1 = PushPanel(Panel2, "Panel1", 688, 576 - 40, 176, 40, [this] { Panel1Click(); });
    Panel1->SetCaption("Zamknij");
    // The diagram's month and the monthly mode: kept on the panel, outside its visible area.
    SpinEdit1 = new vcl::TSpinEdit(Panel2);
    SpinEdit1->Name = "SpinEdit1";
    SpinEdit1->SetBounds(1000, 0, 50, 24);
    SpinEdit1->SetMinValue(1);
    SpinEdit1->SetMaxValue(12);
    SpinEdit1->SetValue(1);
    CheckBox1 = new vcl::TCheckBox(Panel2);
    CheckBox1->Name = "CheckBox1";
    CheckBox1->SetBounds(1000, 30, 50, 17);

    OnActivate = [this] { FormActivate(); };
    SetAnnualVisibilityWindow(this);
}

TAnnular::~TAnnular() {
    if (AnnualVisibilityWindow() == this) SetAnnualVisibilityWindow(nullptr);
}

void TAnnular::ShowModal() {
    HandBackFlag = 0;
    activated_ = false;
    vcl::TForm::ShowModal();
    activated_ = false;
}

void TAnnular::FormActivate() {
    pickedCellJD_.reset();
    // Once per opening: the window becomes active again when an error box closes, and that
    // must not undo the user's choice.
    if (activated_) return;
    annualDrawn_ = false;  // nothing drawn yet in this opening
    activated_ = true;
    // 1. Size and place: centred on the main window.
    SetFormStyle(vcl::fsNormal);
    SetClientWidth(960);
    SetClientHeight(576);
    if (const vcl::TForm* main = vcl::Application ? vcl::Application->MainForm() : nullptr; main && main != this) {
        SetLeft(static_cast<int>(vcl::Round((main->Width() - 960) / 2.0L)) + main->Left());
        SetTop(static_cast<int>(vcl::Round((main->Height() - 576) / 2.0L)) + main->Top());
    }
    Panel3->SetBounds(Width() - 90, Height() - 40, 71, 30);
    Panel1->SetBounds(688, Height() - 40, 176, 40);
    Panel2->SetBounds(0, 0, 960, 576);

    for (vcl::TImage* i : {Image160, Image62, Image1}) KeepSymbol(i);

    // 2. The object at the map centre, the site, the asteroid.
    Edit1->SetText("");
    Edit2->SetText(vcl::IntToStr(SelectedAsteroid));
    VisibilityObjectKind = 0;
    Label1->Show();
    Label2->Show();
    ListBox2->Hide();
    ListBox2->SetTop(227);
    ListBox2->SetLeft(752);
    Label5->SetCaption(SiteTitle);
    Label6->SetCaption(SiteFileKey);
    Label7->SetCaption(vcl::IntToStr(SelectedAsteroid));
    for (vcl::TPanel* p : DiagramPanel) p->Hide();
    SpinEdit2->Hide();

    // 3. Texts of the diagram area by language.
    if (Polish()) {
        Panel24->SetCaption(SummerTime == 1 ? "Ustawiłeś czas letni" : "Ustawiłeś czas zimowy");
        Panel24->SetHint("  Kliknij w ten panel, aby zmienić czas  ");
        DiagramPanel[4]->SetCaption("Miesiąc z Księżycem");
        SpinEdit2->SetHint("  Ustaw inny miesiąc  ");
        Label583->SetCaption("Aby zmienić obiekt -> GoTo");
    } else if (English()) {
        Panel24->SetCaption(SummerTime == 1 ? "Summer time is set" : "Winter time is set");
        Panel24->SetHint("  Click here to change the time  ");
        DiagramPanel[4]->SetCaption("Moon in the Month");
        SpinEdit2->SetHint("  Select another month  ");
        Label583->SetCaption("To change object -> GoTo");
    }

    // 4. The legend's colours.
    LegendShape[7]->Brush.SetColor(0x008888);
    LegendShape[5]->Brush.SetColor(0xAA5555);
    Panel21->SetColor(0x333333);
    Panel20->SetColor(0x554433);
    for (vcl::TControl* c : std::initializer_list<vcl::TControl*>{ListBox1, ListBox2, RadioButton1, RadioButton2})
        c->Hide();

    // 5. The monthly Moon diagram only in the day display.
    const bool day = DayDisplay();
    SpinEdit1->SetVisible(day);
    CheckBox1->SetVisible(day);
    Panel26->SetVisible(day);
    if (!day) CheckBox1->SetChecked(false);

    // 6. The year of the tables from the main window's date label; the grid of the same year.
    planners::SetAnnualYear(planners::YearOfDateLabel(controls::GetText("Label495")));

    // 7. The help text.
    Memo1->SetScrollBars(vcl::ssNone);
    LoadHelp();

    // 8. Colours, night first, then the day display's.
    // By night the night text on the night grounds: the fields black on the dark panel colour
    // (as the themed fields are), the buttons on the dark red of the main window's tiles
    // (4.8:1); the browns they had read at 2:1 or less.
    const auto nightText = static_cast<vcl::TColor>(ThemeTextColour);
    constexpr vcl::TColor NightField = 0x000000, NightButton = 0x000028;
    for (vcl::TEdit* e : {Edit1, Edit2, Edit3}) {
        e->SetColor(NightField);
        e->Font.SetColor(nightText);
    }
    for (vcl::TPanel* p : {Panel4, Panel14, Panel5, Panel6, Panel26, Panel1}) {
        p->SetColor(NightButton);
        p->Font.SetColor(nightText);
    }
    for (vcl::TLabel* l : {Label1, Label2, Label3, Label4, Label5, Label6, Label7, Label583}) l->Font.SetColor(nightText);
    Memo1->SetColor(static_cast<vcl::TColor>(ThemeBackColour));
    Memo1->Font.SetColor(static_cast<vcl::TColor>(ThemeTextColour));
    ListBox1->SetColor(vcl::clSkyBlue);
    ListBox2->SetColor(vcl::clSkyBlue);
    SetColor(static_cast<vcl::TColor>(ThemeBackColour));
    Panel2->SetColor(static_cast<vcl::TColor>(NightPanelColour));
    if (day) {
        Panel2->SetColor(0x885522);
        Memo1->SetColor(0x885522);
        SetColor(0x885522);
        Memo1->Font.SetColor(vcl::clWhite);
        // White on the amber buttons (4.9:1; the dark blue read at 3.1:1), "Policz Księżyc"
        // with them (it kept its night colours, dark red on dark red), and a light amber for
        // the labels on the blue ground (5.4:1; the darker one read at 2.7:1).
        for (vcl::TPanel* p : {Panel4, Panel14, Panel5, Panel6, Panel26, Panel1}) {
            p->SetColor(0x006699);
            p->Font.SetColor(vcl::clWhite);
        }
        for (vcl::TLabel* l : {Label1, Label2, Label3, Label4, Label5, Label6, Label7, Label583})
            l->Font.SetColor(0x80D2FF);
        for (vcl::TEdit* e : {Edit1, Edit2, Edit3}) {
            e->SetColor(0xEE9933);
            e->Font.SetColor(vcl::clBlack);
        }
    }

    // 9. The year and the map centre.
    Label4->SetCaption(vcl::IntToStr(AnnualYear));
    AngleToFormat = CentreDec;
    Astro()->Button6Click();
    const bool english = UiLanguage == "english";
    Label2->SetCaption("delta  = " + vcl::DecimalsInLanguage(AngleText, english));
    AngleToFormat = CentreRA;
    Astro()->Button6Click();
    Label1->SetCaption("alpha  = " + vcl::DecimalsInLanguage(AngleText, english));
    Panel5->Hide();
    // The title the map centre's diagram takes, shown at every opening: the drawing gives an
    // empty name field the same text, and it did so only when the opening drew.
    Edit1->SetText(Label1->Caption() + "   " + Label2->Caption());

    // 11. The computer clock, as local time of the site.
    SetAnnualClock(vcl::Clock().UtcNow());

    // 12. The monthly diagram's month: a change draws the diagram behind the control panel.
    // Not here: the map centre's diagram takes a while, and the window would only appear once
    // it is done. It follows as soon as the window shows and runs its events, behind its
    // notice like any other computation.
    holdDraws_ = true;
    drawHeld_ = false;
    try {
        SpinEdit2->SetValue(ClockMonth);
    } catch (...) {
        holdDraws_ = false;
        throw;
    }
    holdDraws_ = false;
    if (drawHeld_) {
        const int ticket = heldDraw_ = ++drawTickets_;
        QMetaObject::invokeMethod(Widget(), [this, ticket] { DrawHeldDiagram(ticket); }, Qt::QueuedConnection);
    }

    // 13. Captions by language.
    if (Polish()) {
        Label3->SetCaption("Nazwa obiektu w tytule mapy");
        Panel4->SetCaption("Policz Słońce");
        Panel5->SetCaption("Licz plan/aster/kom");
        Panel6->SetCaption("Pokaż roczną widoczność");
        Panel1->SetCaption("Zamknij");
        Panel3->SetCaption("Powrót");
        Panel20->SetCaption("Mapa dla wybranej daty");
        Panel20->SetHint("  Wyświetl mapę nieba dla wybranej daty  ");
        Panel26->SetCaption("Miesięczny diagram Księżyca");
        Panel26->SetHint("  Czarne noce bezksiężycowe w miesiącu  ");
    } else if (English()) {
        Panel26->SetCaption("Lunar month in diagram");
        Panel26->SetHint("  Lunar night position during one month  ");
        Label3->SetCaption("Name of Object");
        Panel4->SetCaption("Calculate the Sun");
        Panel5->SetCaption("Calc. planet/aster/com");
        Panel6->SetCaption("Display annular visib.");
        Panel1->SetCaption("Close");
        Panel3->SetCaption("Return");
        Panel20->SetCaption("Sky map with this date");
        Panel20->SetHint("  Display a sky map with choosen date and time  ");
    }
    for (const TLegendRow& r : kLegend)
        if (Polish() || English()) LegendLabel[r.Shape - 1]->SetCaption(English() ? r.English : r.Polish);

    // 14. The cache check, and the control panel.
    Button5Click();
    Panel2->Show();
}

// --- help text and notices -------------------------------------------------------------------

void TAnnular::LoadHelp() {
    Memo1->Clear();
    const char* file = Polish() ? "avo_pol.txt" : English() ? "avo_eng.txt" : nullptr;
    if (!file) return;
    Memo1->Lines.Assign(vcl::LoadTextLines(vcl::ResolveName(file)));
    memoShows_ = TMemoShows::Help;
}

namespace {

// A notice in lines of at most `width` characters, broken between words (the memo does not
// wrap: the help it shows keeps its own lines).
std::vector<std::string> NoticeLines(const std::string& notice, size_t width) {
    const auto length = [](const std::string& s) {
        return static_cast<size_t>(std::count_if(s.begin(), s.end(), [](char c) { return (c & 0xC0) != 0x80; }));
    };
    std::vector<std::string> lines;
    std::string line;
    size_t from = 0;
    while (from < notice.size()) {
        size_t end = notice.find(' ', from);
        if (end == std::string::npos) end = notice.size();
        const std::string word = notice.substr(from, end - from);
        from = end + 1;
        if (word.empty()) continue;
        if (!line.empty() && length(line) + 1 + length(word) > width) {
            lines.push_back(line);
            line.clear();
        }
        line += (line.empty() ? "" : " ") + word;
    }
    if (!line.empty()) lines.push_back(line);
    return lines;
}

}  // namespace

void TAnnular::Refuse(const std::string& notice) {
    Memo1->Clear();
    std::vector<std::string> lines = {"", "", "", ""};
    for (const std::string& line : NoticeLines(notice, 72)) lines.push_back("  " + line);
    Memo1->Lines.Assign(lines);
    memoShows_ = TMemoShows::Notice;
}

void TAnnular::Memo1DblClick() {
    if (computeCancel_) {
        *computeCancel_ = true;
        return;
    }
    // Only the help text is kept: a notice shown in its place never replaces it.
    if (memoShows_ != TMemoShows::Help) return;
    const char* file = Polish() ? "avo_pol.txt" : English() ? "avo_eng.txt" : nullptr;
    if (!file) return;
    // The shipped help text changes only when the memo differs from it and the user says so.
    const std::filesystem::path path = vcl::ResolveName(file);
    const std::vector<std::string> lines = Memo1->Lines.Lines();
    if (vcl::FileExists(file) && vcl::LoadTextLines(path) == lines) return;
    const std::string question =
        English() ? std::string("Save the text shown as the help text of this window (") + file +
                        ")? The help text shipped with the program is replaced."
                  : std::string("Zapisać widoczny tekst jako tekst pomocy tego okna (") + file +
                        ")? Tekst pomocy dostarczony z programem zostanie zastąpiony.";
    if (!vcl::AskYesNo(Caption(), question, English())) return;
    vcl::SaveTextLinesWhole(path, lines);
}

// --- the cache check and the computations ------------------------------------------------------

void TAnnular::Button5Click() {
    const planners::TCacheCheck c = planners::AnnualCacheCheck();
    checkedYear_ = AnnualYear;
    Panel4->SetVisible(c.Panels.Sun);
    Panel5->SetVisible(c.Panels.Body);
    Panel6->SetVisible(c.Panels.Show);
    Panel14->SetVisible(c.Panels.Moon);
    if (c.KeyRefused) Refuse(planners::SiteKeyNotice(UiLanguage));
    else LoadHelp();
}

void TAnnular::RunWithNotice(const std::function<void(const planners::TWork&)>& run,
                             const std::function<std::vector<std::string>(double)>& notice) {
    auto show = [&](double progress) {
        std::vector<std::string> lines = notice(progress);
        lines[14] = English() ? "        Double-click here to stop." : "        Kliknij tu dwukrotnie, aby przerwać.";
        Memo1->Lines.Assign(lines);
        Memo1->Flush();
        Memo1->Repaint();
    };
    Memo1->Clear();
    show(0);
    memoShows_ = TMemoShows::Notice;
    Panel2->Repaint();
    std::atomic<double> progress{0};
    std::atomic<bool> cancel{false}, done{false};
    std::exception_ptr failure;
    computeCancel_ = &cancel;
    QEventLoop loop;
    auto closed = [this] { return !Visible() || ModalResult() != vcl::mrNone; };
    // The work begins once the window's events run with the notice shown: what was already
    // waiting (a double click, the close box) is honoured before anything is computed.
    std::jthread worker;
    auto begin = [&] {
        if (OnComputationShown) OnComputationShown();
        if (closed()) cancel = true;
        worker = std::jthread([&] {
            try {
                run({&progress, &cancel});
            } catch (...) {
                failure = std::current_exception();
            }
            done = true;
            // The loop ends as soon as the work does, not at the next look at its progress.
            QMetaObject::invokeMethod(&loop, [&loop] { loop.quit(); }, Qt::QueuedConnection);
        });
    };
    QMetaObject::invokeMethod(&loop, begin, Qt::QueuedConnection);
    QTimer poll;
    double shown = 0;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (closed()) cancel = true;
        const double now = progress.load();
        if (now >= shown + 0.01) {
            shown = now;
            show(now);
        }
        if (done) loop.quit();
    });
    poll.start(50);
    // The loop also ends at once when the program quits: the work is then stopped (or never
    // begun).
    loop.exec();
    if (!done) cancel = true;
    poll.stop();
    if (worker.joinable()) worker.join();
    else cancel = true;
    computeCancel_ = nullptr;
    if (cancel && !failure) failure = std::make_exception_ptr(planners::EWorkCancelled());
    if (failure) std::rethrow_exception(failure);
}

void TAnnular::Compute(planners::TAnnualTable table, vcl::TPanel* panel) {
    if (computeCancel_) return;  // one table at a time
    // The target and subject are taken (and refused) before anything changes on the window.
    planners::TAnnualJob job;
    try {
        job = planners::PrepareAnnualTable(table, TableDays);
    } catch (...) {
        Button5Click();
        throw;
    }
    Panel2->SetCursor(vcl::crHourGlass);
    panel->Hide();
    // The table is computed on a thread of its own while the notice shows how far it has
    // come; nothing of a stopped table is kept.
    std::exception_ptr failure;
    try {
        RunWithNotice([&](const planners::TWork& work) { planners::RunAnnualTable(job, 0, work); },
                      [&](double progress) { return planners::ComputeNotice(table, UiLanguage, progress); });
        planners::FinishAnnualTable(job);
    } catch (...) {
        failure = std::current_exception();
    }
    Panel2->SetCursor(vcl::crDefault);
    if (failure) {
        // The panels as the caches now stand (the failed table's offered again) and the help
        // text back; the error box says what went wrong, a stopped table says nothing.
        try {
            Button5Click();
        } catch (...) {
            panel->Show();
        }
        try {
            std::rethrow_exception(failure);
        } catch (const planners::EWorkCancelled&) {
            return;
        }
    }
    Button5Click();
}

bool TAnnular::ComputeCentreTable(planners::TVisibilityTable& table) {
    if (computeCancel_) return false;  // one computation at a time
    planners::TAnnualJob job = planners::PrepareCentreTable();
    // The notice stands on the control panel, which is shown for the while and then left as
    // it was, its memo with it.
    const bool panelShown = Panel2->Visible();
    const std::vector<std::string> memoLines = Memo1->Lines.Lines();
    const TMemoShows memoShows = memoShows_;
    Panel2->Show();
    Panel2->SetCursor(vcl::crHourGlass);
    auto restore = [&] {
        Panel2->SetCursor(vcl::crDefault);
        Memo1->Lines.Assign(memoLines);
        memoShows_ = memoShows;
        Panel2->SetVisible(panelShown);
    };
    try {
        RunWithNotice([&](const planners::TWork& work) { planners::RunAnnualTable(job, 0, work); },
                      [&](double progress) { return planners::CentreNotice(UiLanguage, progress); });
    } catch (const planners::EWorkCancelled&) {
        Panel2->SetCursor(vcl::crDefault);
        BackToControlPanel("");
        return false;
    } catch (...) {
        restore();
        throw;
    }
    restore();
    planners::FinishCentreTable(job);
    table = std::move(job.Table);
    return true;
}

void TAnnular::Button2Click() { Compute(planners::TAnnualTable::Sun, Panel4); }
void TAnnular::Button3Click() { Compute(planners::TAnnualTable::Body, Panel5); }
void TAnnular::Panel14Click() { Compute(planners::TAnnualTable::Moon, Panel14); }

// --- the object choice -------------------------------------------------------------------------

void TAnnular::PlanetClick(int kind) { ApplyChoice(planners::ChoosePlanet(kind)); }

void TAnnular::Image160Click() {
    VisibilityObjectKind = 12;
    if (MoonCacheExists == 1) {
        if (Polish()) Edit1->SetText("Księżyc");
        if (English()) Edit1->SetText("Moon");
    }
    Button5Click();
}

void TAnnular::ApplyChoice(const planners::TObjectChoice& c) {
    if (!c.Accepted) throw vcl::EConvertError(c.Notice);
    Edit1->SetText(c.Name);
    Label1->Hide();
    Label2->Hide();
    Button5Click();
}

void TAnnular::Image1Click() { ApplyChoice(planners::ChooseAsteroid(vcl::StrToInt(Edit2->Text()), UiLanguage)); }
void TAnnular::Image62Click() { ApplyChoice(planners::ChooseComet(vcl::StrToInt(Edit3->Text()), UiLanguage)); }

void TAnnular::Edit2Change() {
    Label7->SetCaption(Edit2->Text());
    // While typing, a number of a loaded asteroid becomes the choice's number; anything else
    // waits for the choice, which says what is wrong.
    int32_t n = 0;
    if (vcl::TryStrToInt(Edit2->Text(), n) && !planners::AsteroidDesignation(n).empty()) {
        SelectedAsteroid = n;
        MinorBodyIndex = n;
    }
}

void TAnnular::HideAsteroidControls() {
    Image1->Hide();
    Edit2->Hide();
    Label7->Hide();
}

// --- panels --------------------------------------------------------------------------------

void TAnnular::Panel1Click() {
    HandBackFlag = 0;
    Close();
}

void TAnnular::Panel3Click() {
    for (vcl::TPanel* p : DiagramPanel) p->Hide();
    SpinEdit2->Hide();
    Panel2->SetColor(static_cast<vcl::TColor>(DayDisplay() ? 0x885522 : NightPanelColour));
    for (vcl::TControl* c : std::initializer_list<vcl::TControl*>{ListBox1, ListBox2, RadioButton1, RadioButton2})
        c->Hide();
    CheckBox1->SetChecked(false);
    HandBackFlag = 0;
    // The month spin may have moved the year: the panels then offer that year's tables.
    if (AnnualYear != checkedYear_) {
        Label4->SetCaption(vcl::IntToStr(AnnualYear));
        Button5Click();
    }
    Panel2->Show();
}

void TAnnular::Panel20Click() {
    HandBackJD = pickedCellJD_ ? *pickedCellJD_ : CurrentJD;
    HandBackFlag = 1;
    Close();
}

void TAnnular::Panel24Click() {
    // The main window's summer or winter time switch.
    if (const vcl::TForm* main = vcl::Application ? vcl::Application->MainForm() : nullptr)
        if (vcl::TControl* c = vcl::FindControl(*main, "Label465")) c->Click();
    if (Polish()) Panel24->SetCaption(SummerTime == 1 ? "Ustawiłeś czas letni" : "Ustawiłeś czas zimowy");
    if (English()) Panel24->SetCaption(SummerTime == 1 ? "Summer time is set" : "Winter time is set");
    Button1Click();
}

void TAnnular::Panel26Click() {
    CheckBox1->SetChecked(true);
    if (MoonCacheExists == 1) {
        if (Polish()) Edit1->SetText("Księżyc");
        if (English()) Edit1->SetText("Moon");
    }
    VisibilityObjectKind = 12;
    Panel2->Hide();
    Button1Click();
}

void TAnnular::SpinEdit2Change() {
    // A month being typed over (the field emptied, or a letter typed) waits for a number: read
    // as the lowest value, it would step the diagram a year back at each key.
    int32_t typed = 0;
    if (!vcl::TryStrToInt(SpinEdit2->Text(), typed)) return;
    int month = SpinEdit2->Value();
    if (month == 13 || month == 0) {
        month = planners::WrapAnnualMonth(month);
        SpinEdit2->SetValue(month);  // runs this handler again
    }
    SpinEdit1->SetValue(month);
    Button1Click();
}

void TAnnular::Image2Click() { Image2->Hide(); }

void TAnnular::Button4Click() {
    if (computeCancel_) return;  // a table is being computed: its notice stays
    Panel2->Hide();
    Button1Click();
}

void TAnnular::DrawHeldDiagram(int ticket) {
    // Void when a later drawing came first, or when the window was closed before its events
    // ran.
    if (ticket != heldDraw_) return;
    heldDraw_ = 0;
    if (!Visible() || ModalResult() != vcl::mrNone) return;
    // Called from the event loop, not from a control's handler: an error goes to the error
    // box here, as a handler's would. Then, as the activation did after drawing, the cache
    // check and the control panel with its help text (a diagram that could not be drawn says
    // nothing here).
    auto report = [](const char* kind, const char* message) {
        if (vcl::Application) vcl::Application->ShowException(kind, message);
    };
    try {
        Button1Click();
        if (!Visible() || ModalResult() != vcl::mrNone) return;
        Button5Click();
        Panel2->Show();
    } catch (const vcl::EInOutError& e) {
        report("EInOutError", e.what());
    } catch (const vcl::EConvertError& e) {
        report("EConvertError", e.what());
    } catch (const vcl::EListError& e) {
        report("EListError", e.what());
    } catch (const std::exception& e) {
        report("Exception", e.what());
    } catch (...) {
        report("Exception", "Unknown error");
    }
}

// --- the diagrams ------------------------------------------------------------------------------

void TAnnular::BackToControlPanel(const std::string& notice) {
    Panel3Click();
    Button5Click();
    if (!notice.empty()) Refuse(notice);
}

void TAnnular::Button1Click() {
    // One computation at a time: while a table is computed (its notice on the control panel)
    // nothing else is drawn.
    if (computeCancel_) return;
    if (holdDraws_) {
        drawHeld_ = true;
        return;
    }
    heldDraw_ = 0;  // this drawing replaces one held back at the opening
    ++DrawCount;
    const int W = ClientWidth(), H = ClientHeight();
    const int kind = VisibilityObjectKind;
    // 1 - 3. The cell details' picture and texts, the Moon's name, the summer-time panel.
    Image2->Hide();
    ListBox2->Hide();
    if (kind == 12) {
        if (Polish()) Edit1->SetText("Księżyc");
        if (English()) Edit1->SetText("Moon");
    }
    DiagramPanel[10]->SetCaption("");
    if (Polish()) {
        Panel24->SetCaption(SummerTime == 1 ? "Ustawiłeś czas letni" : "Ustawiłeś czas zimowy");
        Panel24->SetHint("  Aby zmienić czas kliknij na ten panel  ");
    } else if (English()) {
        Panel24->SetCaption(SummerTime == 1 ? "Summer time is set" : "Winter time is set");
        Panel24->SetHint("  Click on this panel to change this time  ");
    }
    // 4. The monthly diagram's panels, only for the Moon in monthly mode.
    const bool monthlyPanels = CheckBox1->Checked() && kind == 12;
    for (vcl::TPanel* p : DiagramPanel) p->SetVisible(monthlyPanels);
    SpinEdit2->SetVisible(monthlyPanels);
    Panel20->Hide();
    // 5. The map centre's coordinates as its name.
    if (Edit1->Text().empty() && kind == 0) Edit1->SetText(planners::CentreTitleName(Label1->Caption(), Label2->Caption()));
    // 6.
    WorkDateTime.Year = AnnualYear;
    if (Polish()) DiagramPanel[0]->SetCaption("Kliknij w kwadracik na wykresie, aby uzyskać szczegółowe informacje");
    if (English()) DiagramPanel[0]->SetCaption("Click on the diagram squares ");
    DiagramPanel[1]->SetCaption("");
    // 7. The bitmap.
    vcl::TBitmap bitmap(W, H);
    // Saved as drawn in any display mode; the window shows it as every picture (by night in the
    // night palette).
    bitmap.Canvas().SetTrueColours(true);
    vcl::TCanvas& c = bitmap.Canvas();
    c.Brush.SetColor(static_cast<vcl::TColor>(planners::AnnualDiagramInks(DayDisplay()).Ground));
    c.Brush.SetStyle(vcl::bsSolid);
    c.Pen.SetColor(static_cast<vcl::TColor>(ThemeTextColour));
    c.Font.SetColor(static_cast<vcl::TColor>(ThemeTextColour));
    c.Pen.SetWidth(1);
    c.Font.SetName("Courier");
    c.FillRect(vcl::TRect{0, 0, W, H});
    c.Pen.SetStyle(vcl::psClear);
    // 8 - 9.
    Panel2->SetColor(static_cast<vcl::TColor>(DayDisplay() ? 0x885522 : NightPanelColour));
    for (vcl::TControl* ctl : std::initializer_list<vcl::TControl*>{ListBox1, ListBox2, RadioButton1, RadioButton2})
        ctl->Hide();
    // 10.
    const bool monthly = kind == 12 && CheckBox1->Checked() && DayDisplay();
    annualDrawn_ = !monthly;
    if (monthly) {
        DrawMonthly(bitmap);
    } else if (!DrawAnnual(bitmap)) {
        return;
    }
    // Saved, then kept on the window (it survives being covered).
    bitmap.SaveToFile("./mapa_av.bmp");
    DiagramImage->Picture.Assign(bitmap);
}

bool TAnnular::DrawAnnual(vcl::TBitmap& bitmap) {
    const int W = bitmap.Width(), H = bitmap.Height();
    const bool day = DayDisplay();
    const int kind = VisibilityObjectKind;
    // The title as the diagram was asked for: a choice or a name typed while the map centre's
    // table is computed does not go onto that table's diagram.
    const std::string title = planners::AnnualTitle(Edit1->Text(), SiteTitle, AnnualYear);

    // The tables first: a diagram is drawn only from the tables of its own year and site.
    const planners::TDiagramTables tables = planners::LoadDiagramTables();
    if (tables.Status != planners::TDiagramTables::Ready) {
        BackToControlPanel(planners::DiagramTablesNotice(tables, UiLanguage));
        return false;
    }
    planners::TVisibilityTable centre;
    if (kind == 0 && !ComputeCentreTable(centre)) return false;
    const planners::TVisibilityTable& object = kind == 0 ? centre : BodyVisibilityTable;
    const planners::TVisibilityTable& sun = SunVisibilityTable;

    vcl::TCanvas& c = bitmap.Canvas();
    const planners::TDiagramInks inks = planners::AnnualDiagramInks(day);
    // 1. The legend: the swatches under the picture, their texts in it.
    const int top = planners::LegendSwatchTop(H);
    c.Font.SetName("Courier");
    c.Font.SetHeight(planners::DiagramScalePixels);
    c.Font.SetColor(static_cast<vcl::TColor>(inks.Legend));
    c.Brush.SetStyle(vcl::bsClear);
    const auto legend = planners::AnnualLegend(UiLanguage);
    for (size_t k = 0; k < legend.size(); ++k) {
        const planners::TLegendSwatch& l = legend[k];
        Swatch[k]->SetBounds(l.Left, top, 50, 14);
        Swatch[k]->SetColor(static_cast<vcl::TColor>(day ? l.Day : l.Night));
        Swatch[k]->Show();
        c.TextOut(l.AboveX, top - 17, l.Above);
        if (!l.Below.empty()) c.TextOut(l.BelowX, top + 23, l.Below);
    }

    // 4. The Sun's dots, 5 - 6. the object's marks.
    std::vector<int> xs(planners::VisibilityDays), ys(planners::VisibilitySteps);
    for (int S = 0; S < planners::VisibilityDays; ++S) xs[static_cast<size_t>(S)] = planners::AnnualCellX(W, S);
    for (int U = 0; U < planners::VisibilitySteps; ++U) ys[static_cast<size_t>(U)] = planners::AnnualCellY(H, U);
    c.Pen.SetStyle(vcl::psClear);
    auto disc = [&](int S, int U, uint32_t colour) {
        c.Brush.SetColor(static_cast<vcl::TColor>(colour));
        const int x = xs[static_cast<size_t>(S)], y = ys[static_cast<size_t>(U)];
        c.Ellipse(x - 3, y - 3, x + 3, y + 3);
    };
    for (int S = 0; S < planners::VisibilityDays; ++S)
        for (int U = 0; U < planners::VisibilitySteps; ++U) disc(S, U, planners::SunDotColour(sun.AltitudeAt(S, U), day));
    const double window = kind == 0 ? planners::CentreCulminationWindow : planners::CachedCulminationWindow;
    for (int S = 0; S < planners::VisibilityDays; ++S)
        for (int U = 0; U < planners::VisibilitySteps; ++U)
            if (const auto mark = planners::ObjectMarkColour(object.AltitudeAt(S, U), object.AzimuthAt(S, U),
                                                             sun.AltitudeAt(S, U), static_cast<double>(ObserverLatitude),
                                                             window, day))
                disc(S, U, *mark);

    // 7. Month boundaries.
    const vcl::TColor lines = day ? 0x888888 : 0x1122;
    c.Pen.SetColor(lines);
    c.Pen.SetStyle(vcl::psSolid);
    c.Pen.SetWidth(1);
    for (int D : planners::MonthBoundaryDays(AnnualYear)) {
        const int x = planners::AnnualCellX(W, D);
        c.MoveTo(x, 30);
        c.LineTo(x, H - 60);
    }
    // 8. Title.
    c.Brush.SetStyle(vcl::bsClear);
    c.Font.SetName("Arial");
    c.Font.SetSize(14);
    c.Font.SetColor(static_cast<vcl::TColor>(inks.Title));
    c.TextOut(100, 2, title);
    // 9. Noon, midnight and noon; the frame.
    c.Pen.SetWidth(3);
    for (int h : {0, 12, 24}) {
        const int y = planners::AnnualHourY(H, h);
        c.MoveTo(0, y);
        c.LineTo(W, y);
    }
    for (int x : {1, 958}) {
        c.MoveTo(x, H - 60);
        c.LineTo(x, 30);
    }
    // 10. The hour grid and its labels, each on its plate over its line.
    c.Font.SetName("Courier");
    c.Font.SetHeight(planners::DiagramScalePixels);
    c.Font.SetColor(static_cast<vcl::TColor>(inks.Scale));
    for (int h = 1; h <= 23; ++h) {
        const int y = planners::AnnualHourY(H, h);
        c.Pen.SetWidth(h == 6 || h == 18 ? 2 : 1);
        c.MoveTo(0, y);
        c.LineTo(W, y);
    }
    c.Brush.SetColor(static_cast<vcl::TColor>(inks.Plate));
    c.Brush.SetStyle(vcl::bsSolid);
    for (int h = 2; h <= 22; h += 2)
        c.TextOut(3, planners::AnnualHourY(H, h) - planners::DiagramScalePixels / 2, planners::HourLabel(h));
    c.Brush.SetStyle(vcl::bsClear);
    // 11. The present moment: its line under the month labels' plates, its disc over them, so
    // that an hour just after noon on a day under a label still shows.
    const planners::TNowMarker now = planners::AnnualNowMarker(W, H, ClockYear, AnnualYear, ClockJD, BaseJD);
    const planners::TNowMarkerInks marker = planners::AnnualNowMarkerInks(day);
    if (now.Shown) {
        c.Pen.SetStyle(vcl::psSolid);
        if (marker.Edged) {
            c.Pen.SetColor(static_cast<vcl::TColor>(marker.Edge));
            c.Pen.SetWidth(6);
            c.MoveTo(now.X, H - 62);
            c.LineTo(now.X, 32);
        }
        c.Pen.SetColor(static_cast<vcl::TColor>(marker.Line));
        c.Pen.SetWidth(2);
        c.MoveTo(now.X, H - 62);
        c.LineTo(now.X, 32);
    }
    // 12. Month labels, on their plates above the noon line.
    c.Font.SetName("Courier");
    c.Font.SetHeight(planners::DiagramScalePixels);
    c.Font.SetColor(static_cast<vcl::TColor>(inks.Scale));
    c.Brush.SetColor(static_cast<vcl::TColor>(inks.Plate));
    c.Brush.SetStyle(vcl::bsSolid);
    const auto labelXs = planners::MonthLabelXs(W);
    for (int m = 0; m < 12; ++m)
        c.TextOut(labelXs[static_cast<size_t>(m)], H - 63 - planners::DiagramScalePixels,
                  planners::MonthLabel(m + 1, UiLanguage));
    if (now.Shown) {
        c.Brush.SetStyle(vcl::bsSolid);
        if (marker.Edged) {
            c.Pen.SetColor(static_cast<vcl::TColor>(marker.Edge));
            c.Pen.SetWidth(2);
            c.Brush.SetColor(static_cast<vcl::TColor>(marker.Edge));
            c.Ellipse(now.X - 7, now.Y - 7, now.X + 7, now.Y + 7);
        }
        c.Pen.SetColor(static_cast<vcl::TColor>(marker.Line));
        c.Pen.SetWidth(2);
        c.Brush.SetColor(static_cast<vcl::TColor>(marker.Line));
        c.Ellipse(now.X - 5, now.Y - 5, now.X + 5, now.Y + 5);
    }
    c.Brush.SetStyle(vcl::bsClear);
    return true;
}

void TAnnular::DrawMonthly(vcl::TBitmap& bitmap) {
    using planners::MonthlyCellSize;
    const int month = SpinEdit1->Value();
    for (vcl::TPanel* p : Swatch) p->Hide();
    // 1 - 2. The phase list of the month.
    ListBox1->Show();
    RadioButton1->Show();
    RadioButton2->Show();
    ListBox2->Hide();
    ListBox1->Items.Clear();
    if (Polish() || English())
        ListBox1->Items.Assign(planners::MonthlyPhaseList(
            vcl::ReadAllLines(English() ? "./fazy_VM_eng.txt" : "./fazy_VM_pol.txt"), AnnualYear, month, UiLanguage,
            static_cast<int>(TimeZoneHours)));
    // 3. Month and site.
    DiagramPanel[3]->SetCaption(planners::MonthPanelCaption(month, AnnualYear, UiLanguage));
    DiagramPanel[2]->SetCaption(SiteTitle);
    // 4. The grid.
    vcl::TCanvas& c = bitmap.Canvas();
    c.Pen.SetStyle(vcl::psSolid);
    c.Pen.SetColor(0x330011);
    c.Pen.SetWidth(1);
    for (int k = 0; k <= 49; ++k) {
        c.MoveTo(k * 15 - 15, 0);
        c.LineTo(k * 15 - 15, 465);
    }
    for (int k = 0; k <= 32; ++k) {
        c.MoveTo(0, k * 15 - 15);
        c.LineTo(720, k * 15 - 15);
    }
    c.Brush.SetStyle(vcl::bsSolid);
    // 5. The Moon's cache of the year.
    MoonCacheName = planners::PlainSiteKey(SiteFileKey) ? planners::MoonCacheFileName(SiteFileKey, AnnualYear) : "";
    // 6. The cells.
    const planners::TMonthlyCells cells = planners::ComputeMonthlyCells(AnnualYear, month);
    // 7 - 8. The Sun's colours, then the Moon's where it is up in the dark.
    for (int pass = 0; pass < 2; ++pass)
        for (int d = 1; d <= planners::MonthlyRows; ++d)
            for (int col = 1; col <= planners::MonthlyColumns; ++col) {
                const planners::TMonthlyCell& cell = cells[static_cast<size_t>(d - 1)][static_cast<size_t>(col - 1)];
                uint32_t colour = 0;
                if (pass == 0) {
                    colour = planners::MonthlySunColour(cell, col);
                } else if (const auto moon = planners::MonthlyMoonColour(cell, col)) {
                    colour = *moon;
                } else {
                    continue;
                }
                const int px = col * MonthlyCellSize - MonthlyCellSize, py = d * MonthlyCellSize - MonthlyCellSize;
                c.Brush.SetColor(static_cast<vcl::TColor>(colour));
                c.Rectangle(px + 1, py + 1, px + 16, py + 16);
            }
    // 9. The present moment.
    const planners::TMonthlyMarker now =
        planners::MonthlyNowMarker(ClockYear, ClockMonth, ClockDay, ClockHour, ClockHalfHour, AnnualYear, month);
    if (now.Shown) {
        c.Pen.SetColor(vcl::clRed);
        c.Pen.SetWidth(2);
        c.Brush.SetColor(vcl::clRed);
        c.Brush.SetStyle(vcl::bsSolid);
        c.Ellipse(now.PX + 4, now.PY, now.PX + 13, now.PY + 9);
        c.MoveTo(0, now.PY + 4);
        c.LineTo(720, now.PY + 4);
    }
}

void TAnnular::FormMouseDown(int x, int y) {
    // A press is read on the diagram drawn: the monthly switch may be left on from an earlier
    // opening (a hand-back closes the window from the monthly diagram) while the annual
    // diagram shows.
    if (!CheckBox1->Checked() || annualDrawn_) {
        // The annual diagram: the instant under the press, then close (outside the band
        // without a pick).
        if (const auto jd = planners::AnnualPick(ClientWidth(), ClientHeight(), BaseJD, x, y)) {
            HandBackJD = *jd;
            HandBackFlag = 1;
        } else {
            HandBackFlag = 0;
        }
        Close();
        return;
    }
    const auto pick = planners::MonthlyCellAt(x, y);
    if (!pick) return;
    Panel20->Show();
    const planners::TMonthlyCellDetails d = planners::MonthlyCellDetails(AnnualYear, SpinEdit1->Value(), *pick, English());
    pickedCellJD_ = d.JD;
    DiagramPanel[0]->SetCaption(d.Panel15);
    DiagramPanel[1]->SetCaption(d.Panel16);
    DiagramPanel[10]->SetCaption(d.Panel25);
    // The phase picture, wanted or not, last: the panels are complete whatever happens.
    if (RadioButton2->Checked()) {
        Image2->Show();
        ListBox2->Hide();
    } else {
        Image2->Hide();
    }
    Image2->Picture.LoadFromFile(d.Picture);
}
