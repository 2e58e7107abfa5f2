#include "appearance/film_controls.h"

#include <functional>
#include <string>

#include "vcl/gui/control_kit.h"
#include "appearance/model/appearance_part.h"
#include "core/commands.h"

namespace {

constexpr int PanelWidth = 445;
constexpr vcl::TColor Ink = 0x000000;  // the panel's ground is light

vcl::TLabel* Caption(vcl::TWinControl* parent, const std::string& name, const std::string& text, int left, int top,
                     int width) {
    vcl::TLabel* l = MakeLabel(parent, name, text, left, top, width, 16);
    l->Font.SetColor(Ink);
    return l;
}

vcl::TEdit* Field(vcl::TWinControl* parent, const std::string& name, int left, int top, int width) {
    auto* e = new vcl::TEdit(parent);
    e->Name = name;
    e->SetBounds(left, top, width, 22);
    return e;
}

vcl::TSpinEdit* Spin(vcl::TWinControl* parent, const std::string& name, int left, int top, int width, int lo,
                     int hi) {
    auto* s = new vcl::TSpinEdit(parent);
    s->Name = name;
    s->SetMinValue(lo);
    s->SetMaxValue(hi);
    s->SetBounds(left, top, width, 22);
    return s;
}

vcl::TButton* Command(vcl::TWinControl* parent, const std::string& name, const std::string& caption, int left,
                      int top, int width, std::function<void()> click) {
    auto* b = new vcl::TButton(parent);
    b->Name = name;
    b->SetCaption(caption);
    b->SetBounds(left, top, width, 22);
    b->OnClick = std::move(click);
    return b;
}

vcl::TCheckBox* Check(vcl::TWinControl* parent, const std::string& name, const std::string& caption, int left,
                      int top, int width) {
    auto* b = new vcl::TCheckBox(parent);
    b->Name = name;
    b->SetCaption(caption);
    b->SetBounds(left, top, width, 20);
    b->Font.SetColor(Ink);
    return b;
}

}  // namespace

TFilmControls::TFilmControls(vcl::TForm* window, TCelvoAppearance& commands) {
    TCelvoAppearance* c = &commands;

    Panel428 = MakePanel(window, "Panel428", "", 0, 0, PanelWidth, 357, [c] { c->Panel428Click(); });
    Panel428->SetColor(15716271);
    Panel428->Font.SetColor(Ink);
    Panel428->SetCursor(vcl::crDefault);

    // The top strip stays in view while the panel is folded; the window's top bar covers
    // the panel's first rows of pixels at the corner.
    Caption(Panel428, "", "Zapis sekwencji plików BMP do utworzenia filmu", 8, 38, 360)->Font.SetStyle(vcl::fsBold);
    Panel432 = MakePanel(Panel428, "Panel432", "Zwiń", 372, 36, 64, 20, [c] { c->Panel432Click(); });
    Button139 = Command(Panel428, "Button139", "START - 1", 8, 60, 96, [c] { c->Button139Click(); });
    Button136 = Command(Panel428, "Button136", "START - n", 110, 60, 96, [c] { c->Button136Click(); });
    Shape98 = new vcl::TShape(Panel428);
    Shape98->Name = "Shape98";
    Shape98->SetShape(vcl::stCircle);
    Shape98->SetBounds(216, 63, 18, 18);
    Shape98->Brush.SetColor(0x00FF00);
    Label658 = Caption(Panel428, "Label658", "", 240, 64, 196);
    Button138 = Command(Panel428, "Button138", "Pokaż napisy", 8, 84, 120, [c] { c->Button138Click(); });
    Button137 = Command(Panel428, "Button137", "Zapisz dane i zamknij panel", 134, 84, 210,
                        [c] { c->Button137Click(); });

    // The frame files.
    Caption(Panel428, "", "nazwa pliku", 8, 112, 150);
    Caption(Panel428, "", "numer klatki", 166, 112, 80);
    Caption(Panel428, "", "folder", 254, 112, 180);
    Edit104 = Field(Panel428, "Edit104", 8, 128, 150);
    Edit105 = Field(Panel428, "Edit105", 166, 128, 80);
    Edit106 = Field(Panel428, "Edit106", 254, 128, 182);

    // The three captions: text, size, x and y; the places wide enough for the widest value
    // they take ("-5000", "10000") beside their arrows.
    constexpr int textWidth = 254, sizeLeft = 266, sizeWidth = 48, xLeft = 318, yLeft = 382, placeWidth = 60;
    Label657 = Caption(Panel428, "Label657", "Napisy na ekranie w kolorze zegara", 8, 154, textWidth);
    Caption(Panel428, "", "Rozmiar", sizeLeft, 154, sizeWidth);
    Caption(Panel428, "", "Lewo", xLeft, 154, placeWidth);
    Caption(Panel428, "", "Góra", yLeft, 154, placeWidth);
    vcl::TEdit** texts[] = {&Edit107, &Edit108, &Edit109};
    vcl::TSpinEdit** sizes[] = {&SpinEdit7, &SpinEdit8, &SpinEdit9};
    vcl::TSpinEdit** xs[] = {&SpinEdit10, &SpinEdit11, &SpinEdit14};
    vcl::TSpinEdit** ys[] = {&SpinEdit15, &SpinEdit16, &SpinEdit17};
    const char* const textNames[] = {"Edit107", "Edit108", "Edit109"};
    const char* const sizeNames[] = {"SpinEdit7", "SpinEdit8", "SpinEdit9"};
    const char* const xNames[] = {"SpinEdit10", "SpinEdit11", "SpinEdit14"};
    const char* const yNames[] = {"SpinEdit15", "SpinEdit16", "SpinEdit17"};
    for (int i = 0; i < 3; ++i) {
        const int top = 172 + 24 * i;
        *texts[i] = Field(Panel428, textNames[i], 8, top, textWidth);
        *sizes[i] = Spin(Panel428, sizeNames[i], sizeLeft, top, sizeWidth, 1, 500);
        *xs[i] = Spin(Panel428, xNames[i], xLeft, top, placeWidth, -5000, 10000);
        *ys[i] = Spin(Panel428, yNames[i], yLeft, top, placeWidth, -5000, 10000);
    }

    Edit110 = Field(Panel428, "Edit110", 8, 248, 200);
    Panel430 = MakePanel(Panel428, "Panel430", "Czcionka", 214, 248, 64, 22, [c] { c->Panel430Click(); });
    CheckBox79 = Check(Panel428, "CheckBox79", "Napisy na ekranie", 8, 276, 170);
    CheckBox78 = Check(Panel428, "CheckBox78", "Pusta plansza", 186, 276, 150);
    Panel429 = MakePanel(Panel428, "Panel429", "Kolor planszy jak pulsar", 8, 302, 220, 26, [c] { c->Panel429Click(); });
    Panel431 = MakePanel(Panel428, "Panel431", "Inne napisy", 236, 302, 120, 26, [c] { c->Panel431Click(); });
    // The jump to the next transit of the object at the map centre, the first frame of a
    // film of it; the rise and set panel's own jump does it.
    Label654 = Caption(Panel428, "Label654", "Następne górowanie obiektu", 8, 334, 240);
    Label654->SetCursor(vcl::crHandPoint);
    Label654->Font.SetStyle(vcl::fsUnderline);
    Label654->OnClick = [] { RunCommand("Label651Click"); };

    // The free caption text lies over the top of the panel while it is shown (the layout
    // places it); a double click stores it.
    Memo27 = new vcl::TMemo(Panel428);
    Memo27->Name = "Memo27";
    // Below the window's top bar, as the panel's title: at the panel's top the bar hid its lines.
    Memo27->SetBounds(8, 38, 428, 130);
    Memo27->SetScrollBars(vcl::ssVertical);
    Memo27->OnDblClick = [c] { c->Memo27DblClick(); };
    Memo27->Hide();

    Panel428->Hide();
}
