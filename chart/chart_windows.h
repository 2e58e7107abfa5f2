// The chart generator window and its two label editors (chart/label_editor_windows.h). The
// editors are opened only from the generator.
#pragma once
#include <string>
#include <vector>

#include "chart/chart_renderer.h"
#include "chart/label_editor_windows.h"
#include "vcl/gui/forms.h"
#include "vcl/gui/stdctrls.h"

// The chart generator: its controls show the settings of chart::TMapaCommands (the values,
// the handlers' effects) and hand every change of the user's back to them.
class TMapa : public vcl::TForm, public chart::TChartCommands {
public:
    TMapa();

    // The main panels: layers and fonts, centre and range and bodies, page and file.
    vcl::TPanel* Panel1 = nullptr;
    vcl::TPanel* Panel3 = nullptr;
    vcl::TPanel* Panel7 = nullptr;
    vcl::TPanel* Panel2 = nullptr;   // print colours and limits (hidden)
    vcl::TPanel* Panel18 = nullptr;  // label options (hidden)
    vcl::TPanel* Panel21 = nullptr;  // overwrite prompt (hidden)
    vcl::TMemo* Memo1 = nullptr;     // information (hidden)
    vcl::TShape* Shape36 = nullptr;  // the chart, 1/20
    vcl::TShape* Shape37 = nullptr;  // the page rectangle on it
    vcl::TShape* Shape38 = nullptr;  // the title block above it: red when it falls off the chart
    vcl::TComboBox* ComboBox4 = nullptr;
    vcl::TLabel* Label7 = nullptr;   // the star range in words
    vcl::TButton* Button23 = nullptr;
    vcl::TButton* Button64 = nullptr;  // "Rysuj mapę"
    vcl::TButton* Button53 = nullptr;  // "Kolory  i  ograniczenia": Panel2 shown and hidden
    vcl::TButton* Button33 = nullptr;  // "Powrót do VM"

    // The control of that name on the window, nullptr when none.
    vcl::TControl* Control(const std::string& name) const;
    // Shows the settings in the controls (the controls' own events do not run meanwhile).
    void ShowSettings();

protected:
    std::pair<int, int> ClientSize() override { return {ClientWidth(), ClientHeight()}; }
    void CloseWindow() override { Close(); }
    void ShowLabelEditor(bool deepSky) override;
    // The drawing: while it runs, "Rysuj mapę" shows how far it has come and a click on it
    // stops it; the rest of the window waits.
    void Button30Click() override;
    bool ChartProgress(double fraction) override;

private:
    void BuildLayersPanel();
    void BuildCentrePanel();
    void BuildPagePanel();
    void BuildLimitsPanel();
    void BuildPrintColours();
    void BuildLabelOptions();
    void BuildPrompt();
    void BindFields();
    // Runs a handler of the window, then shows what it changed.
    void Handle(const std::function<void()>& handler);

    bool showing_ = false;
    bool drawing_ = false, stopAsked_ = false;
};

extern TMapa* Mapa;
extern TEDYT* EDYT;
extern TDSO* DSO;
