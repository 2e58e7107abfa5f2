// The observing planner windows: the occultation list and review, Saturn's moons, the
// 24-hour altitude chart, the yearly grid and the annual visibility diagram. They are
// created at start and shown modally from the main window; their contents come later.
#pragma once
#include "core/annual_handoff.h"
#include "core/rise_set_scan.h"
#include "vcl/gui/forms.h"
#include "vcl/gui/stdctrls.h"

class TEfemerydy : public vcl::TForm {  // lunar occultation predictions (unit efemer)
public:
    TEfemerydy();
};
class TPrzegZak : public vcl::TForm {  // occultation review (unit widzak)
public:
    TPrzegZak();
};
class TSaturn : public vcl::TForm {  // Saturn's moons and rings (unit saturnik)
public:
    TSaturn();
    void Panel138Click();  // closes the window; nothing is saved
    vcl::TPanel* Panel138 = nullptr;  // "Zamknij" / "Close"
};
// 24-hour altitude chart (unit wykres). The scan of the map centre shows it modally after
// filling its event labels; every activation draws the chart of the displayed instant's UT
// day (the centre, the Sun and the Moon over coloured sky bands) into Image1. A press in
// the chart picks a half-hour of that day and a view altitude, applies them and sets
// ChartTimePicked; the close panel leaves without a pick.
class TWidok : public vcl::TForm, public TAltitudeChartWindow {
public:
    TWidok();
    ~TWidok() override;
    void ShowModal() override { vcl::TForm::ShowModal(); }

    void FormActivate();
    void FormMouseDown(int x, int y);
    void Panel1Click();  // "ZAMKNIJ": closes, nothing picked
    void Button1Click(); // draws the chart once; leaves CurrentJD at the end of the day

    vcl::TImage* Image1 = nullptr;  // the chart picture
    vcl::TPanel* Panel1 = nullptr;

    // Geometry and start of the day of the last drawing, read by the pick.
    int ChartSpan = 0;
    int ChartHorizonRow = 0;
    long double ChartStartJD = 0;
};
class TRoczna : public vcl::TForm {  // yearly visibility grid (unit rocznik)
public:
    TRoczna();
};
// Annual visibility diagram (unit AVO). The main window opens it modally through
// TCelvo.Button59Click and afterwards takes the instant it hands back through HandBackFlag
// and HandBackJD, or restores its own. Until the diagram is built the window offers its
// two answers: "Mapa dla wybranej daty" hands the displayed instant back, "Zamknij" hands
// nothing back, and closing it by its frame hands nothing back either.
class TAnnular : public vcl::TForm, public TAnnualVisibilityWindow {
public:
    TAnnular();
    ~TAnnular() override;
    // TAnnualVisibilityWindow: shown modally with nothing handed back yet.
    void ShowModal() override;

    void Panel1Click();   // "Zamknij": nothing handed back, close
    void Panel20Click();  // "Mapa dla wybranej daty": the instant CurrentJD handed back, close
    // Without the asteroid file the asteroid choice is hidden.
    void HideAsteroidControls();

    vcl::TPanel* Panel2 = nullptr;   // the control panel over the diagram area
    vcl::TPanel* Panel1 = nullptr;   // "Zamknij"
    vcl::TPanel* Panel20 = nullptr;  // "Mapa dla wybranej daty"
    vcl::TImage* Image1 = nullptr;   // asteroid choice
    vcl::TEdit* Edit2 = nullptr;     // asteroid number
    vcl::TEdit* Edit3 = nullptr;     // comet number
};

extern TEfemerydy* Efemerydy;
extern TPrzegZak* PrzegZak;
extern TSaturn* Saturn;
extern TWidok* Widok;
extern TRoczna* Roczna;
extern TAnnular* Annular;
