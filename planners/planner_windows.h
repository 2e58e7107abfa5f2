// The observing planner windows: the occultation list and review, Saturn's moons, the
// 24-hour altitude chart, the yearly grid and the annual visibility diagram. They are
// created at start and shown modally from the main window.
#pragma once
#include "core/annual_handoff.h"
#include "core/rise_set_scan.h"
#include "planners/model/annual_visibility.h"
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
class TRoczna : public vcl::TForm {  // yearly visibility grid (unit rocznik)
public:
    TRoczna();
};
// Annual visibility window (unit AVO). The main window opens it modally through
// TCelvo.Button59Click and afterwards takes the instant it hands back through HandBackFlag
// and HandBackJD, or restores its own. Its control panel Panel2 covers the window: the help
// text, the object choice (the map centre by default, a planet, Pluto, the Moon, an asteroid
// or a comet by number), the computation of the missing tables of the site and year
// (planners/model/annual_visibility.h) and the panels that show the diagrams behind it.
// "Zamknij", "Powrót" and closing by the frame hand nothing back.
class TAnnular : public vcl::TForm, public TAnnualVisibilityWindow {
public:
    TAnnular();
    ~TAnnular() override;
    // TAnnualVisibilityWindow: shown modally with nothing handed back yet.
    void ShowModal() override;

    void FormActivate();  // once per opening
    // Object choice.
    void PlanetClick(int kind);  // Image41 .. Image48: 1, 2, 4 .. 9
    void Image160Click();        // the Moon
    void Image1Click();          // the asteroid of Edit2
    void Image62Click();         // the comet of Edit3
    void Edit2Change();
    // Panels and edits.
    void Panel1Click();   // "Zamknij": nothing handed back, close
    void Panel3Click();   // "Powrót": back to the control panel, nothing handed back
    void Panel20Click();  // "Mapa dla wybranej daty": the instant CurrentJD handed back, close
    void Panel24Click();  // summer or winter time of the main window, then the diagram again
    void Panel26Click();  // the monthly Moon diagram
    void SpinEdit2Change();
    void Image2Click();
    void Memo1DblClick();  // saves the help text (only while the memo shows it)
    // The tables and the cache check.
    void Button2Click();   // the Sun table (Panel4)
    void Button3Click();   // the chosen body's table (Panel5; the Moon's for the Moon)
    void Panel14Click();   // the Moon table
    void Button5Click();   // the cache check: panels and help text
    void Button4Click();   // shows the diagram area (Panel6)
    int TableDays = planners::VisibilityDays;  // day indices a computation covers (tests take fewer)
    // The diagram's drawing. It is not built yet: it only counts the drawings asked for.
    void Button1Click();
    int DrawCount = 0;
    // Without the asteroid file the asteroid choice is hidden.
    void HideAsteroidControls();

    vcl::TPanel* Panel2 = nullptr;   // the control panel over the diagram area
    vcl::TMemo* Memo1 = nullptr;     // help text, or a computation's notice
    vcl::TEdit* Edit1 = nullptr;     // the object's name in the diagram's title
    vcl::TEdit* Edit2 = nullptr;     // asteroid number
    vcl::TEdit* Edit3 = nullptr;     // comet number
    vcl::TLabel* Label1 = nullptr;   // "alpha  = " of the map centre
    vcl::TLabel* Label2 = nullptr;   // "delta  = "
    vcl::TLabel* Label3 = nullptr;
    vcl::TLabel* Label4 = nullptr;   // the year
    vcl::TLabel* Label5 = nullptr;   // the site
    vcl::TLabel* Label6 = nullptr;   // the site key
    vcl::TLabel* Label7 = nullptr;   // the asteroid number
    vcl::TLabel* Label583 = nullptr;
    vcl::TPanel* Panel4 = nullptr;   // compute the Sun
    vcl::TPanel* Panel14 = nullptr;  // compute the Moon
    vcl::TPanel* Panel5 = nullptr;   // compute the body
    vcl::TPanel* Panel26 = nullptr;  // monthly Moon diagram
    vcl::TPanel* Panel6 = nullptr;   // show the annual diagram
    vcl::TPanel* Panel1 = nullptr;   // "Zamknij"
    vcl::TPanel* Panel3 = nullptr;   // "Powrót"
    vcl::TImage* PlanetImage[8] = {};  // Image41 .. Image48
    vcl::TImage* Image160 = nullptr;   // the Moon
    vcl::TImage* Image62 = nullptr;    // comet choice
    vcl::TImage* Image1 = nullptr;     // asteroid choice
    vcl::TSpinEdit* SpinEdit1 = nullptr;  // the diagram's month
    vcl::TCheckBox* CheckBox1 = nullptr;  // monthly mode
    vcl::TSpinEdit* SpinEdit2 = nullptr;  // the month of the monthly diagram, 0 .. 13
    vcl::TPanel* DiagramPanel[11] = {};   // Panel15 .. Panel25
    // Of those: "Mapa dla wybranej daty", the legend, summer or winter time.
    vcl::TPanel* Panel20 = nullptr;
    vcl::TPanel* Panel21 = nullptr;
    vcl::TPanel* Panel24 = nullptr;
    vcl::TShape* LegendShape[8] = {};     // Shape1 .. Shape8
    vcl::TLabel* LegendLabel[8] = {};     // Label9 .. Label16
    vcl::TImage* Image2 = nullptr;        // the Moon's phase over the legend
    vcl::TRadioButton* RadioButton1 = nullptr;
    vcl::TRadioButton* RadioButton2 = nullptr;
    vcl::TListBox* ListBox1 = nullptr;
    vcl::TListBox* ListBox2 = nullptr;
    vcl::TListBox* ListBox3 = nullptr;

private:
    enum class TMemoShows { Help, Notice };
    void LoadHelp();
    void Compute(planners::TAnnualTable table, vcl::TPanel* panel);
    void Refuse(const std::string& notice);
    // A choice taken: its name in Edit1, the centre's coordinates hidden, the cache check;
    // a refused one raises its notice.
    void ApplyChoice(const planners::TObjectChoice& choice);
    TMemoShows memoShows_ = TMemoShows::Help;
    int checkedYear_ = 0;     // AnnualYear of the last cache check
    bool activated_ = false;  // the activation of this opening has run
};

extern TEfemerydy* Efemerydy;
extern TPrzegZak* PrzegZak;
extern TSaturn* Saturn;
extern TWidok* Widok;
extern TRoczna* Roczna;
extern TAnnular* Annular;
