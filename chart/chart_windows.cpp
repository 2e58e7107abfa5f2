/*
 * Builds the map generator's window and keeps its controls and Settings in step. The constructor
 * creates the controls under their names, BindFields looks them up by those names and hooks them
 * to the settings fields, and ShowSettings fills them from Settings. Commands and edits then pass
 * through Handle, which shows the settings again after the action, also when it throws, while
 * showing_ keeps that refill from counting as user edits. A drawing runs inside its button's own
 * event: the other controls are disabled, and ChartProgress lets events through so that the same
 * button can stop it.
 */
#include "chart/chart_windows.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

#include "chart/chart_controls.h"
#include "core/window_globals.h"
#include "chart/model/print_colours.h"
#include "chart/model/map_settings.h"
#include "chart/model/page_layout.h"
#include "state/colour_editor.h"
#include "state/colour_editor_panel.h"
#include "vcl/gui/colour_digits.h"
#include "vcl/runtime/numtext.h"

// Null until the windows are made; ShowLabelEditor tests EDYT and DSO before it opens one.
TMapa* Mapa = nullptr;
TEDYT* EDYT = nullptr;
TDSO* DSO = nullptr;

namespace {

constexpr int RowStep = 20;
constexpr int SpinHeight = 20;

// The name set here is what Control later searches for, so a control a field or handler needs must
// get exactly the field's name. The concrete type is returned so the caller can go on setting it
// up.
template <class T>
T* Put(T* control, const std::string& name, int left, int top, int width, int height) {
    control->Name = name;
    control->SetBounds(left, top, width, height);
    return control;
}

// A name missing from the field table gives an empty caption, so a control outside the table shows
// no text unless its caller supplies one.
std::string FieldCaption(const std::string& name) {
    const chart::TMapField* f = chart::FindField(name);
    return f ? f->caption : "";
}

vcl::TCheckBox* Check(vcl::TWinControl* parent, const std::string& name, int left, int top, int width = 190) {
    auto* box = Put(new vcl::TCheckBox(parent), name, left, top, width, 18);
    box->SetCaption(FieldCaption(name));
    return box;
}

// A spin edit with the range, step and form value of its field.
vcl::TSpinEdit* Spin(vcl::TWinControl* parent, const std::string& name, int left, int top, int width = 52) {
    auto* spin = Put(new vcl::TSpinEdit(parent), name, left, top, width, SpinHeight);
    // A name without a field leaves the spin with its own default range, step and value.
    if (const chart::TMapField* f = chart::FindField(name)) {
        // The range goes in before the value, so that the value is held against the field's own
        // limits and not the spin's defaults.
        spin->SetMinValue(f->min);
        spin->SetMaxValue(f->max);
        spin->SetIncrement(f->step);
        spin->SetValue(f->form);
    }
    return spin;
}

vcl::TLabel* Text(vcl::TWinControl* parent, const std::string& caption, int left, int top,
                  const std::string& name = "") {
    return chart::CaptionLabel(parent, caption, left, top, name);
}

// A spin with its caption on the left.
vcl::TSpinEdit* CaptionedSpin(vcl::TWinControl* parent, const std::string& name, int left, int top, int spinLeft,
                              const std::string& caption = "") {
    // The caption sits two pixels lower than the spin, to stand level with the digits inside its
    // border.
    Text(parent, caption.empty() ? FieldCaption(name) : caption, left, top + 2);
    return Spin(parent, name, spinLeft, top);
}

vcl::TGroupBox* Group(vcl::TWinControl* parent, const std::string& caption, int left, int top, int width,
                      int height) {
    auto* g = Put(new vcl::TGroupBox(parent), "", left, top, width, height);
    g->SetCaption(caption);
    return g;
}

// A choice: its two radio buttons in a group of their own.
void Choice(vcl::TWinControl* parent, const std::string& first, const std::string& firstCaption,
            const std::string& second, const std::string& secondCaption, int left, int top, int width, int height,
            const std::string& caption, int secondLeft) {
    // Radio buttons exclude one another within one parent, so several choices on a panel would
    // switch each other off without a group each.
    vcl::TGroupBox* g = Group(parent, caption, left, top, width, height);
    // The widths follow from secondLeft: with 100 in a group 206 wide, the first button runs from
    // 8 to 96 and the second from 100 to 200.
    auto* a = Put(new vcl::TRadioButton(g), first, 8, 18, secondLeft - 12, 18);
    a->SetCaption(firstCaption);
    // One of the two has to be on from the start; ShowSettings then picks the one that Settings
    // holds.
    a->SetChecked(true);
    auto* b = Put(new vcl::TRadioButton(g), second, secondLeft, 18, width - secondLeft - 6, 18);
    b->SetCaption(secondCaption);
}

vcl::TButton* Button(vcl::TWinControl* parent, const std::string& name, const std::string& caption, int left,
                     int top, int width, int height = 24) {
    auto* b = Put(new vcl::TButton(parent), name, left, top, width, height);
    b->SetCaption(caption);
    return b;
}

// Every main panel starts at the left edge; the constructor moves the second and third to their
// places.
vcl::TPanel* MainPanel(vcl::TWinControl* parent, const std::string& name, int width) {
    auto* p = Put(new vcl::TPanel(parent), name, 0, 0, width, 489);
    p->SetCaption("");
    return p;
}

}  // namespace

// The order matters: the builders put controls on the three main panels, the prompt needs Panel7,
// and BindFields must come after the builders since it looks the controls up by name.
TMapa::TMapa() {
    SetCaption("Velmora - GENERATOR MAP");
    Font.SetName("Tahoma");
    Font.SetSize(8);
    SetClientWidth(1280);
    SetClientHeight(740);
    SetColor(0xAAAAAA);
    Panel1 = MainPanel(this, "Panel1", 400);
    Panel3 = MainPanel(this, "Panel3", 430);
    Panel7 = MainPanel(this, "Panel7", 420);
    // The panels stand side by side: 400 is the width of Panel1, and 830 is 400 plus the 430 of
    // Panel3.
    Panel3->SetLeft(400);
    Panel7->SetLeft(830);
    BuildLayersPanel();
    BuildCentrePanel();
    BuildPagePanel();
    BuildLimitsPanel();
    BuildLabelOptions();
    BuildPrompt();

    // Created after the panels, so that it lies over them when it is shown.
    Memo1 = Put(new vcl::TMemo(this), "Memo1", 320, 140, 641, 457);
    Memo1->Font.SetName("Tahoma");
    Memo1->SetReadOnly(true);
    Memo1->SetWordWrap(false);
    Memo1->Lines.Assign(chart::InformationLines());
    Memo1->SetVisible(false);
    Memo1->OnClick = [this] { Handle([this] { Memo1Click(); }); };

    // Binding comes before the first fill, and showing_ mutes the new handlers during it, so the
    // form values the spins were built with are replaced without being written to Settings.
    BindFields();
    ShowSettings();
    OnActivate = [this] { Handle([this] { FormActivate(); }); };
}

// Callers that cast the result pass over a null, since a dynamic_cast of null gives null. Those
// that call straight through it rely on the control having been built under that name.
vcl::TControl* TMapa::Control(const std::string& name) const { return vcl::FindControl(*this, name); }

void TMapa::BuildLayersPanel() {
    vcl::TPanel* p = Panel1;
    struct TRow {
        const char* box;
        const char* right;  // a second box, or the font spin beside the first
        bool rightIsSpin;
    };
    // Twenty rows of 20 pixels from 6 end at 406, which puts the two spins at 408 and the text
    // links at 436. One more row would move the links to 456, into the buttons at 458.
    const TRow rows[] = {
        {"CheckBox1", nullptr, false},         {"CheckBox17", nullptr, false},
        {"CheckBox9", "SpinEdit18", true},     {"CheckBox2", "SpinEdit13", true},
        {"CheckBox3", "SpinEdit15", true},     {"CheckBox4", "SpinEdit1", true},
        {"CheckBox16", nullptr, false},        {"CheckBox7", "SpinEdit17", true},
        {"CheckBox5", nullptr, false},         {"CheckBox10", nullptr, false},
        {"CheckBox11", "CheckBox21", false},   {"CheckBox12", nullptr, false},
        {"CheckBox8", "CheckBox13", false},    {"CheckBox31", "SpinEdit54", true},
        {"CheckBox33", nullptr, false},        {"CheckBox38", "SpinEdit39", true},
        {"CheckBox46", "CheckBox45", false},   {"CheckBox47", "CheckBox50", false},
        {"CheckBox19", "CheckBox24", false},   {"CheckBox39", "CheckBox40", false},
    };
    int y = 6;
    for (const TRow& r : rows) {
        Check(p, r.box, 10, y);
        // With a font spin the right column gets the word for font and the spin; with a second box
        // it gets that box alone, and with a null name it stays empty.
        if (r.right && r.rightIsSpin) {
            Text(p, "czcionka", 220, y + 2);
            Spin(p, r.right, 280, y - 1);
        } else if (r.right) {
            Check(p, r.right, 220, y, 170);
        }
        y += RowStep;
    }
    CaptionedSpin(p, "SpinEdit23", 10, y + 2, 60);
    CaptionedSpin(p, "SpinEdit25", 140, y + 2, 190);
    y += RowStep + 10;
    Text(p, "Opisy obiektów", 10, y, "Label115")->OnClick = [this] { Handle([this] { Label115Click(); }); };
    auto* l11 = Text(p, "Konstelacje", 130, y, "Label11");
    l11->SetHint("  Zmień położenie nazw konstelacji  ");
    l11->SetShowHint(true);
    l11->OnClick = [this] { Handle([this] { Label11Click(); }); };
    Text(p, "INFORMACJE", 240, y, "Label119")->OnClick = [this] {
        // The text is loaded again at each click, so it follows the language in force then; the
        // constructor's filling knows nothing of a later change.
        Memo1->Lines.Assign(chart::InformationLines(UiLanguage == "english"));
        Handle([this] { Label119Click(); });
    };
    // These labels are found by the names given just above, so this loop has to stay below their
    // creation.
    for (const char* name : {"Label115", "Label11", "Label119"}) {
        Control(name)->SetCursor(vcl::crHandPoint);
        Control(name)->Font.SetStyle(vcl::fsBold);
    }

    Button53 = Button(p, "Button53", "Kolory  i  ograniczenia", 10, 458, 185, 26);
    Button53->OnClick = [this] { Handle([this] { Button53Click(); }); };
    Button33 = Button(p, "Button33", "Powrót do VM", 205, 458, 185, 26);
    Button33->SetHint("  Wyjdź z generatora map bez zapisywania ustawień  ");
    Button33->SetShowHint(true);
    Button33->OnClick = [this] { Handle([this] { Button33Click(); }); };

    // The font panel: its three names change only through the settings files.
    auto* fonts = Put(new vcl::TPanel(p), "Panel5", 10, 460, 380, 24);
    fonts->SetCaption("");
    Text(fonts, "Arial", 6, 4, "Label76");
    Text(fonts, "Courier New", 120, 4, "Label77");
    Text(fonts, "Tahoma", 240, 4, "Label78");
    // The panel shares the place of the two buttons at 458 and would cover them if it were shown.
    fonts->SetVisible(false);
    // Values the settings keep and no step reads (their controls are hidden).
    int x = 0;
    // Hidden does not mean without effect: SpinEdit20 is the font size that DrawBodies and
    // DrawMinorBodies read.
    for (const char* name : {"SpinEdit20", "SpinEdit46", "SpinEdit2", "SpinEdit3", "SpinEdit5", "SpinEdit4",
                             "SpinEdit14", "SpinEdit7", "SpinEdit8", "SpinEdit10", "SpinEdit9", "SpinEdit59",
                             "SpinEdit60", "SpinEdit43", "SpinEdit49"}) {
        // They are 52 wide but only 20 apart; the overlap does not matter while they stay hidden.
        Spin(p, name, x, 470)->SetVisible(false);
        x += 20;
    }
    Check(p, "CheckBox34", 10, 470)->SetVisible(false);
}

// Spins and boxes are only created and placed here, without handlers of their own: BindFields
// gives them theirs. Labels and buttons that run a command get their handler on the spot.
void TMapa::BuildCentrePanel() {
    vcl::TPanel* p = Panel3;
    vcl::TGroupBox* centre = Group(p, "Środek mapy", 6, 4, 418, 72);
    Text(centre, "alfa", 8, 22);
    Spin(centre, "SpinEdit32", 45, 20);
    Text(centre, "godz.", 100, 22);
    Spin(centre, "SpinEdit35", 135, 20);
    Text(centre, "min", 190, 22);
    Text(centre, "delta", 8, 46);
    Spin(centre, "SpinEdit34", 45, 44);
    Text(centre, "stop", 100, 46);
    Spin(centre, "SpinEdit36", 135, 44);
    Text(centre, "min", 190, 46);
    Choice(centre, "RadioButton3", "N", "RadioButton4", "S", 250, 14, 150, 46, "Półkula", 70);

    vcl::TGroupBox* range = Group(p, "Zakres", 6, 80, 210, 46);
    Spin(range, "SpinEdit33", 8, 18);
    Text(range, "godz", 64, 20);
    Spin(range, "SpinEdit37", 100, 18);
    Text(range, "min", 156, 20);
    Text(p, "Zasięg gwiazdowy", 226, 84);
    Spin(p, "SpinEdit22", 226, 102, 60);
    Label7 = Text(p, "do 6,0 mag", 296, 104, "Label7");

    int i = 0;
    for (const chart::TBodyLabel& b : chart::BodyLabels()) {
        const std::string name = b.label;
        // Five labels go in a row: index 7 falls in column 2 of row 1, at left 10 + 2 * 82 = 174
        // and top 156.
        auto* l = Text(p, b.caption, 10 + (i % 5) * 82, 136 + (i / 5) * 20, name);
        l->SetCursor(vcl::crHandPoint);
        l->Font.SetStyle(vcl::fsBold);
        // The name is captured by value, because the click comes long after the loop's variables
        // are gone.
        l->OnClick = [this, name] { Handle([this, name] { CentreOnBodyLabel(name); }); };
        ++i;
    }
    Text(p, "Obiekt", 10, 178, "Label21")->SetVisible(false);

    Choice(p, "RadioButton9", "stożkowe", "RadioButton10", "walcowe", 6, 180, 206, 42, "  odwzorowanie   ", 100);
    Choice(p, "RadioButton5", "nazwa", "RadioButton6", "skrót", 218, 180, 206, 42, "  nazwa / skrót   ", 100);

    vcl::TGroupBox* minor = Group(p, "  komety i planetoidy  ", 6, 226, 206, 86);
    vcl::TGroupBox* planets = Group(p, "  planety  ", 218, 226, 206, 86);
    const char* minorSpins[] = {"SpinEdit24", "SpinEdit27", "SpinEdit26"};
    const char* planetSpins[] = {"SpinEdit28", "SpinEdit30", "SpinEdit29"};
    for (int k = 0; k < 3; ++k) {
        // The three rows of both groups stand at 16, 38 and 60, so the minor bodies' spins and the
        // planets' line up across the panel.
        CaptionedSpin(minor, minorSpins[k], 8, 16 + k * 22, 120);
        CaptionedSpin(planets, planetSpins[k], 8, 16 + k * 22, 120);
    }
    vcl::TGroupBox* track = Group(p, "  efemeryda na mapie  ", 6, 316, 418, 44);
    CaptionedSpin(track, "SpinEdit31", 8, 16, 60);
    CaptionedSpin(track, "SpinEdit44", 140, 16, 156);
    CaptionedSpin(track, "SpinEdit45", 240, 16, 256);
    CaptionedSpin(track, "SpinEdit68", 318, 16, 360);
    Check(p, "CheckBox15", 10, 368, 200);
    Check(p, "CheckBox22", 220, 368, 200);
    Check(p, "CheckBox14", 10, 390, 200);
    auto* b41 = Button(p, "Button41", "centruj efemerydę", 220, 388, 150);
    b41->SetHint("  Ustaw policzoną efemerydę na środku mapy  ");
    b41->SetShowHint(true);
    b41->OnClick = [this] { Handle([this] { Button41Click(); }); };
    Text(p, "Najpierw policz efemerydę: FUNKCJE -> Efemerydy", 10, 420, "Label35");
    // The object of the last GoTo: its cross and its label's offset.
    Check(p, "CheckBox48", 10, 446, 140);
    Check(p, "CheckBox49", 220, 446, 140);
    const std::pair<const char*, const char*> offsets[] = {
        {"SpinEdit66", "  Ustaw przesunięcie opisu obiektu w poziomie    "},
        {"SpinEdit67", "  Ustaw przesunięcie opisu obiektu w pionie  "}};
    for (int k = 0; k < 2; ++k) {
        // The two offset spins land at 150 and 360, each to the right of the box on its side of
        // the panel.
        vcl::TSpinEdit* spin = Spin(p, offsets[k].first, 150 + 210 * k, 444, 60);
        spin->SetHint(offsets[k].second);
        spin->SetShowHint(true);
    }
    Button(p, "Button5", "Ustawianie centrum ekranu VM na środku mapy", 10, 466, 410, 22)->OnClick = [this] {
        Handle([this] { Button5Click(); });
    };
}

void TMapa::BuildPagePanel() {
    vcl::TPanel* p = Panel7;
    Choice(p, "RadioButton1", "pionowe", "RadioButton2", "poziome", 6, 4, 206, 42, "  położenie   ", 100);
    CaptionedSpin(p, "SpinEdit48", 10, 54, 110);
    CaptionedSpin(p, "SpinEdit50", 10, 78, 110);
    Check(p, "CheckBox25", 10, 102, 150);
    Shape36 = Put(new vcl::TShape(p), "Shape36", chart::PreviewFrame.Left, chart::PreviewFrame.Top,
                  chart::PreviewFrame.Width, chart::PreviewFrame.Height);
    Shape36->Brush.SetColor(vcl::clWhite);
    // The bounds of this shape and the next are placeholders; ShowSettings computes them from the
    // page and the title block whenever it runs.
    Shape37 = Put(new vcl::TShape(p), "Shape37", 0, 0, 10, 10);
    Shape37->Brush.SetColor(0xC0C0C0);
    Shape38 = Put(new vcl::TShape(p), "Shape38", 0, 0, 10, 4);
    Shape38->SetShowHint(true);

    Button64 = Button(p, "Button64", "Rysuj mapę", 224, 8, 186, 40);
    Button64->Font.SetStyle(vcl::fsBold);
    Button64->Font.SetSize(11);
    Button64->SetHint("  Poczekaj cierpliwie na wydruk mapy  ");
    Button64->SetShowHint(true);
    Button64->OnClick = [this] {
        // During a drawing the click only leaves a request that ChartProgress picks up. It stays
        // outside Handle, whose ShowSettings would set the enabled state of several buttons and so
        // undo the lock of Button30Click.
        if (drawing_) {
            stopAsked_ = true;
            return;
        }
        Handle([this] { Button64Click(); });
    };
    // The label editors' buttons, enabled by the first chart drawn.
    auto* b48 = Button(p, "Button48", "Edytor położenia opisów gwiazd", 224, 52, 186, 22);
    b48->OnClick = [this] { Handle([this] { Button48Click(); }); };
    auto* b57 = Button(p, "Button57", "Edytor położenia opisów mgławic", 224, 76, 186, 22);
    b57->OnClick = [this] { Handle([this] { Button57Click(); }); };

    Text(p, "Tytuł mapy", 10, 128);
    Put(new vcl::TEdit(p), "Edit2", 10, 144, 205, 22);
    Text(p, "Nazwa pliku mapy", 10, 170);
    Put(new vcl::TEdit(p), "Edit1", 10, 186, 205, 22);
    Text(p, "Folder plików z mapami", 10, 212);
    Put(new vcl::TEdit(p), "Edit3", 10, 228, 205, 22);
    Button23 = Button(p, "Button23", "Zapisz parametry mapy", 224, 226, 186, 26);
    Button23->SetHint("  Zachowaj ostatnio ustawione parametry mapy  ");
    Button23->SetShowHint(true);
    Button23->OnClick = [this] { Handle([this] { Button23Click(); }); };

    vcl::TGroupBox* manual = Group(p, "  Ustawienie ręczne map  ", 6, 256, 206, 112);
    CaptionedSpin(manual, "SpinEdit51", 8, 18, 110);
    CaptionedSpin(manual, "SpinEdit52", 8, 42, 110);
    Check(manual, "CheckBox26", 8, 64, 190);
    auto* b25 = Button(manual, "Button25", "ustaw na środek mapy", 8, 84, 190, 22);
    b25->SetHint("  ustaw te współrzędne na środku mapy  ");
    b25->SetShowHint(true);
    b25->OnClick = [this] { Handle([this] { Button25Click(); }); };
    vcl::TGroupBox* sets = Group(p, "  Wczytanie i zapis  ", 218, 256, 196, 112);
    Check(sets, "CheckBox27", 8, 18, 170);
    for (int n = 1; n <= 3; ++n) {
        const int x = 8 + (n - 1) * 46;
        // Set n loads through button 57 + n and saves through 60 + n: for n = 2 these are Button59
        // and Button62, both at left 54. ShowSettings names the three save buttons too, so the
        // numbering must stay the same in both places.
        auto* load = Button(sets, "Button" + std::to_string(57 + n), std::to_string(n), x, 40, 40, 26);
        load->SetHint("  Wczytaj zapisane parametry mapy  ");
        load->SetShowHint(true);
        load->OnClick = [this, n] { Handle([this, n] { LoadParameterSet(n); }); };
        auto* save = Button(sets, "Button" + std::to_string(60 + n), std::to_string(n), x, 76, 40, 26);
        save->SetHint("  Zapisz aktualne parametry mapy  ");
        save->SetShowHint(true);
        // Disabled only as a start; from the first ShowSettings on, the state comes from
        // Settings.Enabled.
        save->SetEnabled(false);
        save->OnClick = [this, n] { Handle([this, n] { SaveParameterSet(n); }); };
    }
    Text(sets, "wczytaj", 146, 46);
    Text(sets, "zapisz", 146, 82);
    vcl::TGroupBox* constellations = Group(p, "  Gwiazdozbiory  ", 6, 372, 408, 66);
    ComboBox4 = Put(new vcl::TComboBox(constellations), "ComboBox4", 8, 16, 290, 22);
    // A pure drop-down list takes no typed text, so the handler can work with the item's index
    // alone.
    ComboBox4->SetStyle(vcl::csDropDownList);
    ComboBox4->SetDropDownCount(30);
    ComboBox4->OnChange = [this] { Handle([this] { ComboBox4Change(ComboBox4->ItemIndex()); }); };
    Check(constellations, "CheckBox30", 310, 18, 90);
    auto* b35 = Button(constellations, "Button35", "Zapisz ustawienia mapy dla tego gwiazdozbioru", 8, 40, 300, 22);
    b35->SetHint("  Zapisz ustawienia dla tego gwiazdozbioru  ");
    b35->SetShowHint(true);
    b35->SetEnabled(false);
    b35->OnClick = [this] { Handle([this] { Button35Click(); }); };
    // The list's two steps as hidden buttons: the preset, and the default centring.
    auto* b40 = Button(constellations, "Button40", "Button40", 310, 40, 90, 22);
    b40->OnClick = [this] { Handle([this] { Button40Click(); }); };
    // Both hidden buttons share one place, which is possible only because neither is shown.
    b40->SetVisible(false);
    auto* b50 = Button(constellations, "Button50", "ustaw gwiazdozbiór", 310, 40, 90, 22);
    b50->OnClick = [this] { Handle([this] { Button50Click(); }); };
    b50->SetVisible(false);
    Check(p, "CheckBox35", 10, 440, 400);
    Check(p, "CheckBox44", 10, 456, 400);
    Check(p, "CheckBox42", 10, 472, 400);
}

void TMapa::BuildLimitsPanel() {
    // The parent is the window and not one of the panels, so the limits can lie across all three;
    // being created later puts them on top.
    Panel2 = Put(new vcl::TPanel(this), "Panel2", 190, 0, 900, 489);
    Panel2->SetCaption("");
    Panel2->SetColor(0xAAAAAA);
    Text(Panel2, "OGRANICZENIA", 560, 6)->Font.SetStyle(vcl::fsBold);
    int y = 26;
    // The list decides how many rows there are. The two further spins take y as the loop leaves
    // it, so a longer list moves them down by 24 for each name.
    for (const char* name : chart::LimitsLayout()) {
        CaptionedSpin(Panel2, name, 560, y, 820);
        y += 24;
    }
    // Two limits the file does not hold: the double stars' and the supernova remnants'.
    CaptionedSpin(Panel2, "SpinEdit63", 560, y, 820);
    CaptionedSpin(Panel2, "SpinEdit16", 560, y + 24, 820);
    // The colours fill the same panel to the left of the limits' column at 560, and must be built
    // while Panel2 exists.
    BuildPrintColours();
    Panel2->SetVisible(false);
}

// The print colours: the editor's digit block and palette at their form places, and the
// swatches with their store labels in five groups: labels and planets down the left edge, lines
// below the digits, outlines and fills beside them.
void TMapa::BuildPrintColours() {
    auto* title = Text(Panel2, "K O L O R Y    M A P Y", 10, 6, "Label99");
    title->Font.SetStyle(vcl::fsBold);
    title->Font.SetSize(10);
    // The digit block knows nothing of this window: it reports clicks through these functions, and
    // each goes through Handle so that the settings are shown again afterwards.
    vcl::TColourDigitHandlers h;
    h.Up = [this](int digit) { Handle([this, digit] { PrintDigitUpClick(digit); }); };
    h.Down = [this](int digit) { Handle([this, digit] { PrintDigitDownClick(digit); }); };
    h.F = [this] { Handle([this] { PrintPanel160Click(); }); };
    h.Zero = [this] { Handle([this] { PrintPanel161Click(); }); };
    h.Compose = [this] { Handle([this] { Button51Click(); }); };
    h.Decompose = [this] { Handle([this] { Button56Click(); }); };
    h.Palette = [this](const std::string& panel) { Handle([this, panel] { PrintPaletteClick(panel); }); };
    using colours::TColourEditor;
    vcl::MakeColourDigitBlock(Panel2, h, "Button51",
                              {TColourEditor::DigitLabels, TColourEditor::UpButtons, TColourEditor::DownButtons},
                              colours::Palette);

    struct TColumn {
        int Left, Top;
    };
    // Group k starts in column Columns[k].
    const TColumn columns[] = {{4, 30}, {221, 196}, {392, 196}, {392, 330}, {4, 258}};
    constexpr int pitch = 16;
    const auto& groups = chart::PrintColourGroups();
    for (size_t g = 0; g < groups.size(); ++g) {
        const TColumn at = columns[g];
        Text(Panel2, groups[g].Heading, at.Left, at.Top)->Font.SetStyle(vcl::fsBold);
        int top = at.Top + pitch;
        for (const colours::TColourStoreRow& r : groups[g].Rows) {
            // Copies, as the click handlers keep them after the loop has ended.
            const std::string swatch = r.Swatch, label = r.Label;
            if (chart::IsFillSwatch(swatch)) {
                auto* shape = Put(new vcl::TShape(Panel2), swatch, at.Left, top, 18, 14);
                // A VCL shape publishes the mouse button event and not a click, so fills answer to
                // the press while the panels below use OnClick.
                shape->OnMouseDown = [this, swatch](vcl::TMouseButton, vcl::TShiftState, int, int) {
                    Handle([this, swatch] { PrintSwatchClick(swatch); });
                };
            } else {
                auto* panel = Put(new vcl::TPanel(Panel2), swatch, at.Left, top, 18, 14);
                panel->SetCaption("");
                panel->SetColourSample(true);  // by night too, the colour of its entry
                panel->OnClick = [this, swatch] { Handle([this, swatch] { PrintSwatchClick(swatch); }); };
            }
            // The caption beside a swatch is a control with its own action: the swatch runs
            // PrintSwatchClick, the label PrintStoreClick under the label's name.
            auto* store = Text(Panel2, r.Caption, at.Left + 22, top, label);
            store->SetCursor(vcl::crHandPoint);
            store->OnClick = [this, label] { Handle([this, label] { PrintStoreClick(label); }); };
            top += pitch;
        }
    }
    // A panel serves as the button here, since it can take a background colour of its own.
    auto* save = Put(new vcl::TPanel(Panel2), "Panel218", 221, 424, 150, 30);
    save->SetCaption("Zapisz");
    save->Font.SetStyle(vcl::fsBold);
    save->SetColor(0xD8D8D8);
    save->OnClick = [this] { Handle([this] { Panel218Click(); }); };
}

void TMapa::ShowLabelEditor(bool deepSky) {
    // The casts give both branches of the condition one common type, which two different window
    // classes do not have by themselves.
    vcl::TForm* editor = deepSky ? static_cast<vcl::TForm*>(DSO) : static_cast<vcl::TForm*>(EDYT);
    // ShowModal returns only when the editor is closed, so the caller goes on after the user has
    // finished with it.
    if (editor) editor->ShowModal();
}

void TMapa::BuildLabelOptions() {
    // Lies at the window's upper left over the main panels and stays hidden until asked for. Its
    // boxes are ordinary fields, bound by name like those on the panels.
    Panel18 = Put(new vcl::TPanel(this), "Panel18", 0, 0, 900, 287);
    Panel18->SetCaption("");
    Panel18->SetColor(0x888888);
    Text(Panel18, "OPISY OBIEKTÓW NA MAPIE", 12, 8)->Font.SetStyle(vcl::fsBold);
    int y = 34;
    for (const char* name : {"CheckBox51", "CheckBox18", "CheckBox37", "CheckBox20", "CheckBox32", "CheckBox23",
                             "CheckBox36", "CheckBox43"}) {
        Check(Panel18, name, 12, y, 300);
        y += 26;
    }
    auto* close = Text(Panel18, "ZAMKNIJ", 12, y + 6, "Label117");
    close->SetCursor(vcl::crHandPoint);
    close->Font.SetStyle(vcl::fsBold);
    close->OnClick = [this] { Handle([this] { Label117Click(); }); };
    Panel18->SetVisible(false);
}

void TMapa::BuildPrompt() {
    // Being a child of Panel7, the prompt is placed relative to that panel and is among the
    // controls that Button30Click disables while a chart is drawn.
    Panel21 = Put(new vcl::TPanel(Panel7), "Panel21", 7, 92, 322, 202);
    Panel21->SetCaption("");
    Text(Panel21, "U W A G A ", 120, 14)->Font.SetStyle(vcl::fsBold);
    Text(Panel21, "Plik o takiej nazwie w tym folderze już istnieje.", 16, 50);
    Text(Panel21, "Czy chcesz nadpisać na ten plik nową mapę?", 16, 74);
    Button(Panel21, "Button65", "TAK", 60, 130, 80)->OnClick = [this] { Handle([this] { Button65Click(); }); };
    Button(Panel21, "Button66", "NIE", 180, 130, 80)->OnClick = [this] { Handle([this] { Button66Click(); }); };
    Panel21->SetVisible(false);
}

// Each field is matched to its control by name, and the control's class decides which event writes
// which kind of value. A name with no control, or one of another class such as a label, is passed
// over.
void TMapa::BindFields() {
    for (const chart::TMapField& f : chart::MapFields()) {
        // A choice has two controls, its own and the other; an empty second name is skipped.
        for (const char* raw : {f.control, f.other}) {
            if (!*raw) continue;
            const std::string name = raw;
            vcl::TControl* c = Control(name);
            if (auto* box = dynamic_cast<vcl::TCheckBox*>(c)) {
                box->OnClick = [this, box, name] {
                    // Without the test on showing_, a refill by ShowSettings would fire this
                    // handler, write the value back and start another refill through Handle.
                    if (!showing_) Handle([this, box, name] { Settings.SetChecked(name, box->Checked()); });
                };
            } else if (auto* radio = dynamic_cast<vcl::TRadioButton*>(c)) {
                radio->OnClick = [this, radio, name] {
                    // Switching a choice can fire both buttons; only the one that is now on
                    // writes, so the button going off does not set its own side.
                    if (!showing_ && radio->Checked()) Handle([this, name] { Settings.SetChecked(name, true); });
                };
            } else if (auto* spin = dynamic_cast<vcl::TSpinEdit*>(c)) {
                spin->OnChange = [this, spin, name] {
                    if (!showing_) Handle([this, spin, name] { Settings.SetValue(name, spin->Value()); });
                };
            } else if (auto* edit = dynamic_cast<vcl::TEdit*>(c)) {
                edit->OnChange = [this, edit, name] {
                    if (!showing_) Handle([this, edit, name] { Settings.SetText(name, edit->Text()); });
                };
            }
        }
    }
    // A click on the star range or a page spin runs its handler even without a change.
    Control("SpinEdit22")->OnClick = [this] { Handle([this] { Settings.SpinEdit22Click(); }); };
    for (const char* name : {"SpinEdit48", "SpinEdit50"})
        Control(name)->OnClick = [this] { Handle([this] { Settings.Button1Click(); }); };
}

void TMapa::Button30Click() {
    // ChartProgress lets events run in the middle of a drawing, so this method can be entered
    // again before it has returned; a second drawing is refused.
    if (drawing_) return;
    drawing_ = true;
    // Cleared at each start, or a stop left from the drawing before would end this one at its
    // first step.
    stopAsked_ = false;
    // Kept because ChartProgress replaces it with the percentage.
    const std::string caption = Button64->Caption();
    // Everything but the button waits: the settings stay as the drawing read them.
    std::vector<std::pair<vcl::TControl*, bool>> waiting;
    // Only the panels' direct children are listed: disabling a group covers what is inside it, and
    // the panels themselves stay enabled so that Button64 can still be clicked. The former state
    // goes with each control, so one that was disabled before stays so afterwards.
    for (vcl::TWinControl* panel : {Panel1, Panel3, Panel7})
        for (vcl::TControl* c : panel->Controls())
            if (c != Button64) waiting.emplace_back(c, c->Enabled());
    for (auto& [c, enabled] : waiting) c->SetEnabled(false);
    auto restore = [&] {
        // This puts back the states from before the drawing. Buttons the drawing has enabled in
        // Settings, such as Button48, get their new state from the ShowSettings that Handle runs
        // next.
        for (auto& [c, enabled] : waiting) c->SetEnabled(enabled);
        Button64->SetCaption(caption);
        drawing_ = false;
    };
    try {
        // The base class swallows a stop, so a stopped drawing returns here normally; only real
        // errors reach the catch below.
        chart::TChartCommands::Button30Click();
    } catch (...) {
        // Without this a failed drawing would leave the controls disabled and drawing_ set, and no
        // further chart could be started.
        restore();
        throw;
    }
    restore();
}

bool TMapa::ChartProgress(double fraction) {
    // The share is held within 0 to 1 and rounded: after the first of 22 steps 4.5454 becomes 5,
    // after the eleventh it is 50.
    const int percent = static_cast<int>(std::lround(100 * std::clamp(fraction, 0.0, 1.0)));
    Button64->SetCaption((UiLanguage == "english" ? "Stop (" : "Przerwij (") + std::to_string(percent) + "%)");
    // Painted at once, since the drawing is about to take the thread again.
    Button64->Repaint();
    // The window's events meanwhile: a click on the button, or the window closed, stops it.
    QCoreApplication::processEvents();
    if (!Visible()) stopAsked_ = true;
    // The answer goes back to TChartRenderer::Draw, which throws EChartStopped on false. A click
    // therefore takes effect at the end of the step in progress, not within it.
    return !stopAsked_;
}

// The common way in for actions. One action may change several settings, so all controls are
// refilled and not only the one touched.
void TMapa::Handle(const std::function<void()>& handler) {
    try {
        handler();
    } catch (...) {
        // Shown before the error goes on, so that an input the settings refused is replaced by the
        // value they still hold.
        ShowSettings();
        throw;
    }
    ShowSettings();
}

void TMapa::ShowSettings() {
    // From here until the last line the changes made to controls are the window's own; the
    // handlers of BindFields see the flag and do not write them back.
    showing_ = true;
    for (const chart::TMapField& f : chart::MapFields()) {
        const std::string name = f.control;
        vcl::TControl* c = Control(name);
        switch (f.kind) {
        case chart::TFieldKind::Flag:
            if (auto* box = dynamic_cast<vcl::TCheckBox*>(c)) box->SetChecked(Settings.Checked(name));
            break;
        case chart::TFieldKind::Integer:
            if (auto* spin = dynamic_cast<vcl::TSpinEdit*>(c)) {
                // A spin that already shows the value is left alone, so an edit in progress is not
                // disturbed by the refill it caused.
                if (spin->Value() != Settings.Value(name)) spin->SetValue(Settings.Value(name));
                // The step is read from Settings each time and not from the field table, as a
                // handler may have changed it.
                spin->SetIncrement(Settings.Increment(name));
            }
            break;
        case chart::TFieldKind::Choice: {
            // If the field's own button is not the chosen one, the other is. Switching that one on
            // clears its partner in the same group, so only one call is needed.
            const std::string selected = Settings.Checked(name) ? name : std::string(f.other);
            if (auto* radio = dynamic_cast<vcl::TRadioButton*>(Control(selected))) radio->SetChecked(true);
            break;
        }
        case chart::TFieldKind::Text:
            // A text field may be shown by a label or by an edit. The edit is rewritten only when
            // its text differs, so the caret stays in place while the user types.
            if (auto* label = dynamic_cast<vcl::TLabel*>(c)) label->SetCaption(Settings.Text(name));
            else if (auto* edit = dynamic_cast<vcl::TEdit*>(c); edit && edit->Text() != Settings.Text(name))
                edit->SetText(Settings.Text(name));
            break;
        }
    }
    std::string range = Settings.StarRangeLabel();  // "do 6,0 mag"
    // Only a leading "do " is exchanged: "do 6,0 mag" becomes "to 6,0 mag", and the decimal mark
    // is left to the call below. A text that starts otherwise passes unchanged.
    if (UiLanguage == "english" && range.rfind("do ", 0) == 0) range = "to " + range.substr(3);
    range = vcl::DecimalsInLanguage(range, UiLanguage == "english");
    Label7->SetCaption(range);
    const chart::TPreviewBox& preview = Settings.Page().Preview;
    Shape37->SetBounds(preview.Left, preview.Top, preview.Width, preview.Height);
    // The title block at the same scale, kept on the frame; red when part of it is cut off.
    const chart::TPageRect& page = Settings.Page().Page;
    const chart::TTitleBlock block = chart::TitleBlock(page, Settings.Text("Edit2"), Settings.Checked("CheckBox24"),
                                                       Settings.Checked("CheckBox42"));
    // The preview is a twentieth of the chart: a block that starts at 240 is drawn 12 pixels below
    // the frame's top. One that starts at -60 would come out at -3 and is held at 0, the frame's
    // edge.
    const int blockTop = std::max(block.Top / 20, 0) + chart::PreviewFrame.Top;
    // The strip reaches from the block's top down to the page, and is at least 3 pixels high so
    // that it can be seen and its hint reached.
    Shape38->SetBounds(preview.Left, blockTop, preview.Width, std::max(preview.Top - blockTop, 3));
    // Hidden when the block starts no higher than the page and fits, as there is then nothing
    // above the page to show.
    Shape38->SetVisible(block.Top < page.Top || !block.Fits);
    Shape38->Brush.SetColor(block.Fits ? 0x808080 : 0x0000E0);
    Shape38->Pen.SetColor(block.Fits ? 0x808080 : 0x0000E0);
    const bool english = UiLanguage == "english";
    Shape38->SetHint(block.Fits ? (english ? "  Title block of the chart  " : "  Tytuł i opisy nad mapą  ")
                                : (english ? "  The title falls off the chart: leave more room above the page  "
                                           : "  Tytuł wypada poza mapę: zostaw więcej miejsca nad stroną  "));
    // These buttons and the box are enabled by the state of the settings, not by the window. The
    // names must exist, since the result of Control is used without a test.
    for (const char* name :
         {"Button61", "Button62", "Button63", "Button35", "Button41", "CheckBox15", "Button48", "Button57"})
        Control(name)->SetEnabled(Settings.Enabled(name));
    // Cleared last, after the final change to a control; from here on the user's edits count
    // again.
    showing_ = false;
}

