#include "shell/settings/settings_part.h"

#include <functional>
#include <string>

#include "core/commands.h"
#include "vcl/gui/control_kit.h"
#include "shell/interaction/model/interaction_commands.h"
#include "skymap/window_controls.h"
#include "state/startup_files.h"

using vcl::FieldColour;
using vcl::PanelColour;
using vcl::TextColour;

namespace {

constexpr int RightLabel = 584;   // the right column of the settings panel
constexpr int RightField = 756;
constexpr int RowStep = 20;

// The captions of the preset rows, in the order of the preset files.
const char* const PresetCaptions[20] = {
    "Nazwy gwiazd",          "Oznaczenia Bayera",          "Numeracja Flamsteeda",   "Nazwy konstelacji - pełne",
    "Współrzędne horyzontalne", "Współrzędne równikowe",   "Ekliptyka",              "Linie gwiazdozbiorów",
    "Granice konstelacji",   "Małe asteryzmy",             "Obiekty Messiera",       "Katalog NGC   10 mag",
    "Katalog IC       10 mag", "Katalog Caldwella   10 mag", "Gwiazdy podwójne   2.0\"", "Gwiazdy zmienne   5 mag",
    "Planetoidy      11 mag", "Komety   11 mag",            "Planety, Słońce i Księżyc", "Wysokość Słońca i Księżyca"};

vcl::TSpinEdit* MakeSpin(vcl::TWinControl* parent, const char* name, int left, int top, int min, int max, int step,
                         int value, std::function<void()> change) {
    auto* s = new vcl::TSpinEdit(parent);
    s->Name = name;
    s->SetBounds(left, top, 84, 20);
    s->SetMinValue(min);
    s->SetMaxValue(max);
    s->SetIncrement(step);
    s->SetValue(value);
    s->SetColor(FieldColour);
    s->Font.SetColor(TextColour);
    s->OnChange = std::move(change);
    return s;
}

vcl::TCheckBox* MakeCheck(vcl::TWinControl* parent, const std::string& name, const std::string& caption, int left,
                          int top, int width) {
    auto* b = new vcl::TCheckBox(parent);
    b->Name = name;
    b->SetCaption(caption);
    b->SetBounds(left, top, width, 20);
    b->Font.SetColor(TextColour);
    return b;
}

vcl::TButton* MakeButton(vcl::TWinControl* parent, const char* name, const char* caption, int left, int top,
                         int width, std::function<void()> click) {
    auto* b = new vcl::TButton(parent);
    b->Name = name;
    b->SetCaption(caption);
    b->SetBounds(left, top, width, 26);
    b->Font.SetColor(vcl::clBlack);
    b->OnClick = std::move(click);
    return b;
}

void HideAll(std::initializer_list<vcl::TControl*> controls) {
    for (vcl::TControl* c : controls) c->Hide();
}

}  // namespace

TCelvoSettings::TCelvoSettings(vcl::TForm& window, TSiteSettingsFields& sites)
    : TCelvoSettingsCommands(sites), window_(window) {
    CreateSettingsPanel();
    CreateStartPanel();
    CreateKeyPresetPanels();
    CreateTipsPanel();
    CreateAlarmNotice();

    // The big clock: hidden until its command shows it; a click on it switches it off.
    Panel7 = MakePanel(&window_, "Panel7", "", window_.ClientWidth() - 240, 34, 240, 80, [this] { Memo2Click(); });
    Panel7->Hide();
    SizeBigClock(40);

    // The star sizes lie outside the settings panel's area, hidden until the Julian-day
    // label shows them.
    auto* label43 = MakeLabel(&window_, "Label43", "Gwiazdy duże", 880, 120, 110, 18);
    auto* label44 = MakeLabel(&window_, "Label44", "Gwiazdy małe", 880, 144, 110, 18);
    Edit10 = MakeEdit(&window_, "Edit10", 994, 118, 60);
    Edit11 = MakeEdit(&window_, "Edit11", 994, 142, 60);
    HideAll({label43, label44, Edit10, Edit11});
}

void TCelvoSettings::CreateSettingsPanel() {
    Panel10 = MakePanel(&window_, "Panel10", "", 3, 3, 850, 452);
    Panel10->Hide();
    MakeLabel(Panel10, "", "SETTINGS - USTAWIENIA", 12, 8, 300, 18);
    Panel2 = MakePanel(Panel10, "Panel2", "ZAPISZ i ZAMKNIJ", 600, 410, 240, 30, [this] { Panel2Click(); });

    Label695 = MakeLabel(Panel10, "Label695", "USTAWIENIA STARTOWE", RightLabel, 36, 170, 18, [this] { Label695Click(); });

    // The fields of the right column: caption, then the field.
    struct TRow {
        const char* caption;
        const char* name;
        vcl::TEdit** edit;
    } const rows[] = {
        {"Pole widz. nr 1 w min. kąt.", "Edit2", &Edit2}, {"Pole widz. nr 2 w min. kąt.", "Edit1", &Edit1},
        {"Pole widz nr 3 w min. kąt.", "Edit83", &Edit83}, {"Wielkość bazy", "Edit42", &Edit42},
        {"Wysokość bazy", "Edit41", &Edit41},              {"Wielkość zegara", "Edit26", &Edit26},
        {"Ilość planetoid", "Edit55", &Edit55},
    };
    int top = 58;
    for (const TRow& r : rows) {
        MakeLabel(Panel10, "", r.caption, RightLabel, top + 2, 170, 18);
        *r.edit = MakeEdit(Panel10, r.name, RightField, top, 84);
        (*r.edit)->SetHeight(RowStep);  // one row each, as the spin edits below
        top += RowStep;
    }
    Edit55->SetText("4000");
    Edit41->OnChange = [this] { Edit41Change(); };
    Edit42->OnChange = [this] { Edit42Change(); };

    // The wheel and the information panel; the two wheel captions run the variable filter.
    MakeLabel(Panel10, "Label646", "Wsp. powiększenia", RightLabel, top + 2, 170, 18, [this] { Label646Click(); });
    SpinEdit6 = MakeSpin(Panel10, "SpinEdit6", RightField, top, 102, 130, 1, 110, [this] { SpinEdit6Change(); });
    top += RowStep;
    MakeLabel(Panel10, "Label594", "Czułość kółka myszy", RightLabel, top + 2, 170, 18, [this] { Label594Click(); });
    SpinEdit5 = MakeSpin(Panel10, "SpinEdit5", RightField, top, 1, 5, 1, 3, [this] { SpinEdit5Change(); });
    top += RowStep;
    MakeLabel(Panel10, "", "Rozmiar info", RightLabel, top + 2, 170, 18);
    SpinEdit18 = MakeSpin(Panel10, "SpinEdit18", RightField, top, 4, 30, 1, 6, {});
    top += RowStep;
    MakeLabel(Panel10, "", "Wys. info", RightLabel, top + 2, 170, 18);
    // A typed height applies at once: the information panel, open or not, takes it.
    SpinEdit19 = MakeSpin(Panel10, "SpinEdit19", RightField, top, 100, 600, 10, 320,
                          [] { RunCommand("LayOutInformationPanel"); });
    top += RowStep;

    // Checked, a press on the map neither centres nor informs; its release only redraws.
    MakeCheck(Panel10, "CheckBox81", "przewlekanie mapy/centrowanie", RightLabel, 8, 256);
    CheckBox80 = MakeCheck(Panel10, "CheckBox80", "Kontakt kursora z krawędziami okna", RightLabel, top, 256);
    top += RowStep;
    CheckBox28 = MakeCheck(Panel10, "CheckBox28", "Porady", RightLabel, top, 90);
    MakeLabel(Panel10, "Label516", "Język nazw konstelacji", RightLabel + 92, top + 2, 150, 18);
    top += RowStep;
    // The occultation window reads the predictions to 2045 while this is checked.
    MakeCheck(Panel10, "CheckBox84", "OCCULT_2045", RightLabel, top, 90)->Font.SetSize(7);
    Label515 = MakeLabel(Panel10, "Label515", "", RightLabel + 92, top, 160, 18);
    MakeLabel(Panel10, "Label83", "SKRÓTY / PEŁNE NAZWY KONST.", RightLabel, top + RowStep, 256, 18,
              [this] { Label83Click(); });
    top += 2 * RowStep;

    // The limiting-magnitude presets of the stars.
    MakeLabel(Panel10, "", "Gwiazdy do mag", RightLabel, top, 100, 18);
    const struct {
        const char* name;
        const char* caption;
        void (TCelvoSettingsCommands::*click)();
    } presets[] = {{"Label98", "  6  ", &TCelvoSettingsCommands::Label98Click},
                   {"Label99", "9", &TCelvoSettingsCommands::Label99Click},
                   {"Label175", "10", &TCelvoSettingsCommands::Label175Click},
                   {"Label138", "12", &TCelvoSettingsCommands::Label138Click},
                   {"Label137", "20", &TCelvoSettingsCommands::Label137Click},
                   {"Label100", "100 ", &TCelvoSettingsCommands::Label100Click}};
    int left = RightLabel + 100;
    for (const auto& p : presets) {
        auto click = p.click;
        MakeLabel(Panel10, p.name, p.caption, left, top, 24, 18, [this, click] { (this->*click)(); });
        left += 26;
    }
    top += RowStep + 2;

    Panel422 = MakePanel(Panel10, "Panel422", "", RightLabel, top, 60, 22, [this] { Panel422Click(); });
    MakeLabel(Panel422, "Label587", "HOME", 12, 2, 40, 18, [this] { Label587Click(); });
    Panel423 = MakePanel(Panel10, "Panel423", "", RightLabel + 66, top, 40, 22, [this] { Panel423Click(); });
    MakeLabel(Panel423, "Label648", "W", 14, 2, 16, 18, [this] { Label648Click(); });
    MakePanel(Panel10, "Panel342", "BUTONY", RightLabel + 112, top, 70, 22, [this] { Panel342Click(); });
    MakePanel(Panel10, "Panel137", "Close", RightLabel + 188, top, 64, 22, [this] { Panel137Click(); });

    // Hidden at design: the information box size and the asteroid file path. The middle
    // column below them is kept for the favourite views, the telescope and the fonts.
    auto* label74 = MakeLabel(Panel10, "Label74", "Pole informacji", 456, 64, 70, 18);
    Edit17 = MakeEdit(Panel10, "Edit17", 528, 62, 46);
    auto* label388 = MakeLabel(Panel10, "Label388", "Ścieżka pliku planetoid", 456, 88, 118, 18);
    Edit54 = MakeEdit(Panel10, "Edit54", 456, 106, 118);
    HideAll({label74, Edit17, label388, Edit54});
}

void TCelvoSettings::CreateStartPanel() {
    Panel438 = MakePanel(&window_, "Panel438", "", 260, 60, 440, 396);
    Panel438->Hide();
    MakeLabel(Panel438, "", "USTAWIENIA STARTOWE", 14, 10, 300, 18);
    MakeIcon(Panel438, "Image389", "X", 408, 8, 22, 20, [this] { Image389Click(); });

    struct TChoice {
        int line;
        const char* button;
        const char* label;  // nullptr: no caption label
        const char* caption;
        void (TCelvoSettingsCommands::*click)();
    };
    const struct {
        const char* name;
        int top, height;
        TChoice choices[3];
    } groups[] = {
        {"Panel402", 36, 82,
         {{1, "RadioButton28", "Label632", "BIURO na starcie", &TCelvoSettingsCommands::Label632Click},
          {2, "RadioButton29", "Label631", "VM Tryb Dzienny na starcie", &TCelvoSettingsCommands::Label631Click},
          {3, "RadioButton30", "Label527", "VM Tryb Nocny na starcie", &TCelvoSettingsCommands::Label527Click}}},
        {"Panel403", 126, 120,
         {{4, "RadioButton31", "Label528", "Maksymalizacja okna", &TCelvoSettingsCommands::Label528Click},
          {5, "RadioButton32", nullptr, nullptr, nullptr},
          {6, "RadioButton33", "Label543", "Wielkość okien", &TCelvoSettingsCommands::Label543Click}}},
        {"Panel405", 254, 82,
         {{7, "RadioButton34", "Label635", "Ramka pełna Windows", &TCelvoSettingsCommands::Label635Click},
          {8, "RadioButton35", "Label636", "Ramka ograniczona Windows", &TCelvoSettingsCommands::Label636Click},
          {9, "RadioButton36", "Label637", "Bez ramki Windows", &TCelvoSettingsCommands::Label637Click}}},
    };
    for (const auto& g : groups) {
        vcl::TPanel* group = MakePanel(Panel438, g.name, "", 14, g.top, 412, g.height);
        int top = 6;
        for (const TChoice& c : g.choices) {
            auto* radio = new vcl::TRadioButton(group);
            radio->Name = c.button;
            radio->SetBounds(10, top, 20, 20);
            StartChoice[c.line] = radio;
            if (c.label) {
                auto click = c.click;
                MakeLabel(group, c.label, c.caption, 34, top + 1, 240, 18, [this, click] { (this->*click)(); });
                top += 24;
            } else {
                radio->Hide();  // the last window geometry is chosen at start only by the file
            }
        }
    }
    // The chosen window size with the button that takes the current one.
    vcl::TControl* group = Find("Panel403");
    auto* sizes = static_cast<vcl::TPanel*>(group);
    MakeLabel(sizes, "", "Szer.", 34, 58, 36, 18);
    Edit102 = MakeEdit(sizes, "Edit102", 72, 56, 60);
    MakeLabel(sizes, "", "Wys.", 140, 58, 36, 18);
    Edit103 = MakeEdit(sizes, "Edit103", 178, 56, 60);
    Button133 = MakeButton(sizes, "Button133", "Zachowaj aktualną wielkość okien", 34, 86, 260,
                           [this] { Button133Click(); });

    Panel400 = MakePanel(Panel438, "Panel400", "Ustaw teraz ramkę i okna", 14, 350, 200, 30, [this] { Panel400Click(); });
    Panel404 = MakePanel(Panel438, "Panel404", "Zapisz ustawenia", 226, 350, 200, 30, [this] { Panel404Click(); });
}

void TCelvoSettings::CreateKeyPresetPanels() {
    auto make = [this](const char* name, const char* title, int left, bool home, const char* button,
                       std::function<void()> save, std::function<void()> close) {
        vcl::TPanel* p = MakePanel(&window_, name, "", left, 40, 270, 520, std::move(close));
        p->SetAlignment(vcl::taLeftJustify);
        p->Hide();
        MakeLabel(p, "", title, 12, 8, 240, 18);
        for (int k = 0; k < 20; ++k) {
            const interaction::TKeyPresetRow& row = interaction::KeyPresetRows[k];
            MakeCheck(p, home ? row.HomeCheckBox : row.WCheckBox, PresetCaptions[k], 12, 32 + 22 * k, 246);
        }
        MakeButton(p, button, "Zapisz", 12, 480, 100, std::move(save));
        return p;
    };
    Panel374 = make("Panel374", "Klawisz [Home]", 300, true, "Button117", [this] { Button117Click(); },
                    [this] { Panel374Click(); });
    Panel424 = make("Panel424", "Klawisz [W]", 580, false, "Button135", [this] { Button135Click(); },
                    [this] { Panel424Click(); });
    Button117 = static_cast<vcl::TButton*>(Find("Button117"));
    Button135 = static_cast<vcl::TButton*>(Find("Button135"));
}

void TCelvoSettings::CreateTipsPanel() {
    Panel351 = MakePanel(&window_, "Panel351", "", 300, 200, 460, 190, [this] { Panel351->Hide(); });
    Panel351->Hide();
    Memo15 = new vcl::TMemo(Panel351);
    Memo15->Name = "Memo15";
    Memo15->SetBounds(10, 30, 440, 110);
    Memo15->SetReadOnly(true);
    Memo15->SetColor(PanelColour);
    Memo15->Font.SetColor(TextColour);
    MakeLabel(Panel351, "", "Porady", 10, 8, 100, 18);
    MakeIcon(Panel351, "Image263", "X", 428, 6, 22, 20, [this] { Image263Click(); });
    MakeLabel(Panel351, "Label541", "Wyłącz porady w SETTINGS", 10, 146, 200, 18, [this] { Label541Click(); });
    MakeLabel(Panel351, "Label542", "Następna porada", 250, 146, 150, 18, [this] { Label542Click(); });
    MakeLabel(Panel351, "Label749", "Instrukcja 1", 10, 166, 150, 18, [this] { Label749Click(); });
    MakeLabel(Panel351, "Label750", "Instrukcja 2", 250, 166, 150, 18, [this] { Label750Click(); });
}

// The diary's alarm for today, shown at start with the words of its line; a click on it
// closes it. The layout centres it.
void TCelvoSettings::CreateAlarmNotice() {
    vcl::TPanel* alarm = MakePanel(&window_, "Panel416", "ALARM", 300, 300, 760, 56, {});
    alarm->Font.SetSize(14);
    alarm->Font.SetStyle(vcl::fsBold);
    alarm->SetCursor(vcl::crHandPoint);
    alarm->Hide();
}

void TCelvoSettings::BindSettings() {
    auto bind = [this](const char* name, void (TCelvoSettingsCommands::*handler)(), bool doubleClick = false) {
        vcl::TControl* c = Find(name);
        if (!c) return;
        (doubleClick ? c->OnDblClick : c->OnClick) = [this, handler] { (this->*handler)(); };
    };
    // The observer fields of the site part.
    bind("Edit8", &TCelvoSettingsCommands::Edit8Click);
    // The limits panel's variable-star filter.
    bind("Label82", &TCelvoSettingsCommands::Label82Click);
    bind("Label81", &TCelvoSettingsCommands::Label81Click);
    // Notices and memos of other parts that close on a click on themselves.
    bind("Memo10", &TCelvoSettingsCommands::Memo10Click);
    bind("Memo1", &TCelvoSettingsCommands::Memo1DblClick, true);
    bind("Memo4", &TCelvoSettingsCommands::Memo4DblClick, true);
    bind("Memo26", &TCelvoSettingsCommands::Memo26DblClick, true);
    bind("Memo7", &TCelvoSettingsCommands::Memo7Click);
    bind("Panel23", &TCelvoSettingsCommands::Panel23Click);
    bind("Image1", &TCelvoSettingsCommands::Image1Click);
    bind("Panel213", &TCelvoSettingsCommands::Panel213Click);
    bind("Panel416", &TCelvoSettingsCommands::Panel416Click);
}

void TCelvoSettings::SizeBigClock(int fontSize) {
    const settings::TClockBox box = settings::BigClockBox(fontSize);
    Panel7->Font.SetSize(fontSize);
    // The clock stands at the window's right edge: a new size keeps its right side there.
    const int right = Panel7->Left() + Panel7->Width();
    Panel7->SetBounds(right - box.Width, Panel7->Top(), box.Width, box.Height);
}

vcl::TControl* TCelvoSettings::Find(std::string_view name) const { return TWindowControls(window_).Find(name); }

bool TCelvoSettings::WindowMaximised() const { return window_.WindowState() == vcl::wsMaximized; }

void TCelvoSettings::MaximiseWindow() { window_.SetWindowState(vcl::wsMaximized); }

void TCelvoSettings::RestoreWindow(const TWindowGeometry& g) {
    window_.SetWindowState(vcl::wsNormal);
    // The window system puts the window back where it was before it was maximised once the
    // state has changed; a place asked for after that call comes after it. A place that equals
    // the maximised window's would be taken for no change and lose to that: it is asked for
    // in two steps.
    window_.SetBounds(g.Left + 1, g.Top + 1, g.Width - 1, g.Height - 1);
    window_.SetBounds(g.Left, g.Top, g.Width, g.Height);
}

void TCelvoSettings::ScreenWorkArea(int& width, int& height) const { vcl::ScreenWorkArea(width, height); }

TWindowGeometry TCelvoSettings::CurrentGeometry() const {
    return {window_.Width(), window_.Height(), window_.Top(), window_.Left()};
}

void TCelvoSettings::KeepToRightEdge(std::string_view control) {
    // Against the client area's edge: the frame's width would put the control partly out of view.
    if (vcl::TControl* c = Find(control)) c->SetLeft(window_.ClientWidth() - c->Width());
}
