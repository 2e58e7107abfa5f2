// The observing planner windows: the occultation list and review, Saturn's moons, the
// 24-hour altitude chart, the yearly grid and the annual visibility diagram. They are
// created at start and shown modally from the main window.
#pragma once
#include "core/annual_handoff.h"
#include "core/rise_set_scan.h"
#include "planners/model/saturn_view.h"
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
// Saturn's moons and rings (unit saturnik): the picture is made of shapes and labels that
// the redraw moves, resizes and restacks; the handlers are TSaturnCommands.
class TSaturn : public vcl::TForm, public TSaturnCommands {
public:
    TSaturn();
    void Panel138Click();  // closes the window; nothing is saved

    vcl::TLabel* Label114 = nullptr;  // title
    vcl::TLabel* Label120 = nullptr;  // date line (UT)
    vcl::TLabel* Label121 = nullptr;  // summer-time note (Polish only)
    vcl::TLabel* Label122 = nullptr;  // winter-time note (Polish only)
    vcl::TLabel* Label124 = nullptr;  // transit note
    vcl::TLabel* Label125 = nullptr;  // eclipse note
    vcl::TShape* Shape10 = nullptr;   // the ring
    vcl::TShape* Shape1 = nullptr;    // the disc
    vcl::TShape* MoonShape[8] = {};   // Shape2 .. Shape9
    vcl::TLabel* MoonName[8] = {};    // Label8 .. Label15
    vcl::TPanel* Panel52 = nullptr;   // - 1 m
    vcl::TPanel* Panel46 = nullptr;   // - 10 m
    vcl::TPanel* Panel45 = nullptr;   // - 1 h
    vcl::TPanel* Panel47 = nullptr;   // now
    vcl::TPanel* Panel49 = nullptr;   // + 1 h
    vcl::TPanel* Panel48 = nullptr;   // + 10 m
    vcl::TPanel* Panel53 = nullptr;   // + 1 m
    vcl::TPanel* Panel50 = nullptr;   // "+"
    vcl::TPanel* Panel51 = nullptr;   // "-"
    vcl::TPanel* Panel3 = nullptr;    // turn the picture
    vcl::TPanel* Panel138 = nullptr;  // "Zamknij" / "Close"
    vcl::TPanel* Panel238 = nullptr;  // "N"
    vcl::TPanel* Panel239 = nullptr;  // "S"

protected:
    void ActivateWindow(const saturnview::TTexts& texts) override;
    int32_t WindowWidth() const override { return Width(); }
    int32_t WindowHeight() const override { return Height(); }
    saturnview::TBox NorthMarker() const override;
    saturnview::TBox SouthMarker() const override;
    void PlaceMarkers(const saturnview::TBox& north, const saturnview::TBox& south) override;
    void SetTurnCaption(const std::string& caption) override;
    void ShowPicture(const saturnview::TPicture& picture, const std::string& dateLine) override;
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
// Yearly visibility grid (unit rocznik): days of the year across, hours of the day down.
// Created at start and kept; nothing in the program shows it. Its Mercury button sweeps the
// year and draws the empty grid with its title, saved as "./mapa1.bmp".
class TRoczna : public vcl::TForm {
public:
    TRoczna();

    void FormActivate();  // places and colours the window; draws nothing
    void Panel1Click();   // "OK": closes
    void Image41Click();  // Mercury: the sweep of the year, then the grid
    // Draws the grid onto the window and saves it as "./mapa1.bmp". An error while saving
    // leaves the window as it was.
    void Button1Click();
    // The Mercury button's work over the first `days` days of the year (the button: 365).
    void MercuryGrid(int days);

    vcl::TImage* PlanetButton[8] = {};  // Image41 .. Image48: Mercury .. Pluto
    vcl::TButton* Button1 = nullptr;    // hidden; the draw procedure
    vcl::TPanel* Panel1 = nullptr;      // "OK"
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
