// The main window's settings part on Qt: the settings panel Panel10 with its fields, spin
// edits, check boxes, presets and openers ("ZAPISZ i ZAMKNIJ" Panel2); the start-up settings
// panel Panel438; the Home and W key preset panels Panel374 and Panel424; the tips panel
// Panel351; the big clock Panel7; the star-size fields Edit10, Edit11 outside the settings
// panel. Every control carries its name, so the Qt-free handlers of
// TCelvoSettingsCommands reach them through Controls().
//
// The main window derives from this class after vcl::TForm, constructs it with itself and its
// appearance part (the site's fields of the panel), and
// once every part has made its controls calls BindSettings(), which binds the controls of
// other parts that these handlers serve (the observer fields, the limits panel's variable
// filter, the notices that close on a click).
#pragma once
#include "shell/settings/model/settings_commands.h"
#include "vcl/gui/forms.h"
#include "vcl/gui/stdctrls.h"
#include "state/startup_files.h"

class TCelvoSettings : public TCelvoSettingsCommands {
public:
    TCelvoSettings(vcl::TForm& window, TSiteSettingsFields& sites);
    TCelvoSettings(const TCelvoSettings&) = delete;
    TCelvoSettings& operator=(const TCelvoSettings&) = delete;

    void BindSettings();
    // The big clock for its font size: that font, 6 · size wide, 2 · size high.
    void SizeBigClock(int fontSize) override;

    vcl::TPanel* Panel10 = nullptr;   // the settings panel
    vcl::TPanel* Panel2 = nullptr;    // "ZAPISZ i ZAMKNIJ"
    vcl::TEdit *Edit2 = nullptr, *Edit1 = nullptr, *Edit83 = nullptr;  // field-of-view circles
    vcl::TEdit *Edit42 = nullptr, *Edit41 = nullptr;                  // base view scale, altitude
    vcl::TEdit *Edit26 = nullptr, *Edit55 = nullptr, *Edit17 = nullptr, *Edit54 = nullptr;
    vcl::TEdit *Edit10 = nullptr, *Edit11 = nullptr;                  // star sizes (outside the panel)
    vcl::TSpinEdit *SpinEdit6 = nullptr, *SpinEdit5 = nullptr, *SpinEdit18 = nullptr, *SpinEdit19 = nullptr;
    vcl::TCheckBox *CheckBox80 = nullptr, *CheckBox28 = nullptr;
    vcl::TLabel* Label515 = nullptr;  // the constellation-language word
    vcl::TLabel* Label695 = nullptr;  // "USTAWIENIA STARTOWE"
    vcl::TPanel *Panel422 = nullptr, *Panel423 = nullptr;  // the preset openers "HOME", "W"

    vcl::TPanel* Panel438 = nullptr;  // start-up settings
    vcl::TRadioButton* StartChoice[10] = {};  // RadioButton28 .. RadioButton36 by file line
    vcl::TEdit *Edit102 = nullptr, *Edit103 = nullptr;
    vcl::TButton* Button133 = nullptr;
    vcl::TPanel *Panel400 = nullptr, *Panel404 = nullptr;

    vcl::TPanel *Panel374 = nullptr, *Panel424 = nullptr;  // Home and W presets
    vcl::TButton *Button117 = nullptr, *Button135 = nullptr;

    vcl::TPanel* Panel351 = nullptr;  // tips
    vcl::TMemo* Memo15 = nullptr;     // the tip
    vcl::TPanel* Panel7 = nullptr;    // the big clock

protected:
    bool WindowMaximised() const override;
    void MaximiseWindow() override;
    void RestoreWindow(const TWindowGeometry& geometry) override;
    void ScreenWorkArea(int& width, int& height) const override;
    TWindowGeometry CurrentGeometry() const override;
    void KeepToRightEdge(std::string_view control) override;

private:
    void CreateSettingsPanel();
    void CreateStartPanel();
    void CreateKeyPresetPanels();
    void CreateTipsPanel();
    void CreateAlarmNotice();
    vcl::TControl* Find(std::string_view name) const;

    vcl::TForm& window_;
};
