// The observing planner windows: the occultation list and review, Saturn's moons, the
// 24-hour altitude chart, the yearly grid and the annual visibility diagram. They are
// created at start and shown modally from the main window.
#pragma once
#include <atomic>
#include <functional>
#include <optional>
#include <vector>

#include "core/annual_handoff.h"
#include "core/rise_set_scan.h"
#include "planners/model/annual_visibility.h"
#include "planners/model/saturn_view.h"
#include "vcl/gui/forms.h"
#include "vcl/gui/stdctrls.h"

// Lunar occultation predictions (unit efemer): the site's prediction file as it stands, or
// the events that pass the magnitude limit, the Moon azimuth window and the Sun test from
// today on or for the whole year; the observation form of one night; the user's own azimuth
// window in "./azymuty_occ.txt". The main window's " Q-efe" opens it modally once the
// prediction file exists, and keeps the magnitude limit Edit2 with its settings.
// The prediction file the occultation window reads for the site's own file name `path`
// ("./OCCULT/" + key + ".txt" or "_45.txt") at the displayed year. When the site has no file
// for that year and the program can make one, it is made first, off the GUI thread, the main
// window's notice Panel213 showing how far it has come; a click on the notice stops it
// (`cancelled`, empty result), as does a second request while one file is being made. A file
// that could not be made is returned all the same: it is missing, and the notice names it.
std::string PrepareOccultationFile(const std::string& path, bool& cancelled);

class TEfemerydy : public vcl::TForm {
public:
    TEfemerydy();
    // The opener marks each showing: the window is laid out and its files read once per
    // showing, not again when it becomes active after an error box or the review window
    // (which would drop what the user typed).
    void MarkShowing() { openingPending_ = true; }
    void FormActivate();
    void RadioButton1Click();  // the prediction file unfiltered
    void RadioButton3Click();  // the filtered events from today
    void RadioButton2Click();  // the filtered events of the whole file
    void Button2Click();       // the observation form "./formularz.txt"
    void Button1Click();       // closes the window
    void ListBox1Click();      // Label11 := the clicked line
    void ListBox1DblClick();   // the review of the clicked event
    void Panel12Click();       // all azimuths
    void Panel13Click();       // save own azimuths
    void Panel14Click();       // load own azimuths
    void CheckBox2Click();
    void Label14Click();
    void Label13Click();
    void Button9Click();       // the column description shown or hidden
    void Memo2Click();
    // The filter: "./occmodyf.txt" from the prediction file and the settings of Edit2, Edit5,
    // Edit6 and CheckBox1, all checked before any file is touched.
    void Modyf();
    // Today's key from the computer clock: "2025 05 07 ".
    std::string Teraz() const;
    // The chosen night (the activation's year, Edit3, Edit4) into DayJD at noon UT; false,
    // with "Błąd" beside the fields, for a month or day out of range.
    bool julek();

    // The prediction file read (the one the main window's opener admitted or made).
    std::string SourcePath;
    bool FromGivenDay = false;  // the list shows the events from today
    int FormYear = 0;           // the year of the displayed instant at activation
    bool YearCovered = true;    // a prediction file covers FormYear (else the lists show a notice)
    long double DayJD = 0;      // noon UT of the form's night

    vcl::TPanel* Panel2 = nullptr;   // the content
    vcl::TLabel* Label7 = nullptr;   // title
    vcl::TLabel* Label8 = nullptr;   // site and date
    vcl::TLabel* Label12 = nullptr;  // (site key)
    vcl::TLabel* Label1 = nullptr;   // column header of the filtered list
    vcl::TLabel* Label11 = nullptr;  // the clicked line (hidden)
    vcl::TListBox* ListBox1 = nullptr;
    vcl::TMemo* Memo2 = nullptr;     // column description
    vcl::TPanel* Panel3 = nullptr;   // night cover of the list's right end
    vcl::TPanel* Panel4 = nullptr;   // command panel
    vcl::TPanel* Panel54 = nullptr;  // curtain of the first activation
    vcl::TPanel* Panel5 = nullptr;   // "Plik oryginalny"
    vcl::TPanel* Panel6 = nullptr;   // "Od danego dnia"
    vcl::TPanel* Panel9 = nullptr;   // "Formularz"
    vcl::TPanel* Panel10 = nullptr;  // "Powrót"
    vcl::TPanel* Panel12 = nullptr;  // "Wszystkie azymuty"
    vcl::TPanel* Panel13 = nullptr;  // "Zapisz własne azymuty"
    vcl::TPanel* Panel14 = nullptr;  // "Wczytaj własne azymuty"
    vcl::TLabel* Label6 = nullptr;   // "Ograniczenie jasności"
    vcl::TEdit* Edit2 = nullptr;     // magnitude limit
    vcl::TLabel* Label16 = nullptr;  // "mag"
    vcl::TLabel* Label3 = nullptr;   // "mies."
    vcl::TEdit* Edit3 = nullptr;     // form month
    vcl::TLabel* Label2 = nullptr;   // "dzień"
    vcl::TEdit* Edit4 = nullptr;     // form day
    vcl::TLabel* Label17 = nullptr;  // "Błąd" beside the form's month and day
    vcl::TEdit* Edit5 = nullptr;     // azimuth from
    vcl::TEdit* Edit6 = nullptr;     // azimuth to
    vcl::TLabel* Label5 = nullptr;   // azimuth caption
    vcl::TCheckBox* CheckBox1 = nullptr;  // Sun test
    vcl::TLabel* Label13 = nullptr;
    vcl::TCheckBox* CheckBox2 = nullptr;  // saving own azimuths disabled
    vcl::TLabel* Label14 = nullptr;
    vcl::TLabel* Label15 = nullptr;  // "Dwukliknij na wybrane zjawisko"
    // Under the command panel.
    vcl::TButton* FormButton = nullptr;   // "Formularz obserwacyjny"
    vcl::TButton* Button9 = nullptr;      // "opis kolumn efemerydy"
    vcl::TButton* WholeYearButton = nullptr;  // "centralne"
    vcl::TLabel* YearLabel = nullptr;     // hidden
    vcl::TEdit* Edit1 = nullptr;          // the file name (hidden)
    vcl::TPanel* GrazingPanel = nullptr;  // hidden panels captioned at activation
    vcl::TPanel* WholeYearPanel = nullptr;
    vcl::TPanel* DescriptionPanel = nullptr;

private:
    void ShowList(const std::vector<std::string>& lines);
    void ReadOwnAzimuths();
    bool openingPending_ = false;
};
// The review of one occultation (unit widzak): date, time and magnitude, the Moon's disc
// with its phase and the star's limb point, or the eclipsed disc with the star placed from
// the zenith; "Ustaw ten czas" sets the event's instant on the map centred on the Moon.
// The diagram is drawn into Image1, so it stays over later repaints.
class TPrzegZak : public vcl::TForm {
public:
    TPrzegZak();
    void FormActivate();
    void Button2Click();  // the drawing
    void Panel3Click();   // "Ustaw ten czas"
    void Button1Click();  // closes

    std::string EventLine;  // the clicked line (ComboBox1)
    vcl::TImage* Image1 = nullptr;
    vcl::TLabel* Label7 = nullptr;   // site key
    vcl::TLabel* Label4 = nullptr;   // date
    vcl::TLabel* Label5 = nullptr;   // time, UT
    vcl::TLabel* Label6 = nullptr;   // magnitude
    vcl::TLabel* Label8 = nullptr;   // cusp angle or the eclipse texts
    vcl::TLabel* Label2 = nullptr;   // eclipse caption
    vcl::TLabel* Label9 = nullptr;   // "Z"
    vcl::TPanel* Panel3 = nullptr;   // "Ustaw ten czas"
    vcl::TPanel* Panel2 = nullptr;   // "Zamknij"
    vcl::TPanel* Panel1 = nullptr;
    vcl::TShape* Shape1 = nullptr;   // eclipsed disc
    vcl::TShape* Shape2 = nullptr;   // star during an eclipse
    vcl::TShape* Shape3 = nullptr;   // zenith mark

private:
    // The occultation window's size as far as the screen holds it: the labels, the shapes and
    // the drawing all take their centre from it.
    void ShownSize(int& width, int& height) const;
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
    void QueueWheelRedraw() override;
};
// 24-hour altitude chart (unit wykres). The scan of the map centre shows it modally after
// filling its event labels, handing it the frame of the instant and site it scanned from;
// every activation draws the chart of that frame's UT day (the centre, the Sun and the Moon
// over coloured sky bands) into Image1. A press in the chart picks a half-hour of that day
// and a view altitude, applies them and sets ChartTimePicked; the close panel leaves
// without a pick. Drawing reads the displayed instant nowhere and moves it never.
class TWidok : public vcl::TForm, public TAltitudeChartWindow {
public:
    TWidok();
    ~TWidok() override;
    void ShowModal(const sky::TSkyFrame& sky) override {
        sky_ = sky;
        vcl::TForm::ShowModal();
        sky_.reset();
    }

    // Draws the chart of the frame handed by the opener (the displayed instant's as the
    // activation finds it, when none was handed) after refreshing the map behind it.
    void FormActivate();
    void FormMouseDown(int x, int y);
    void Panel1Click();  // "ZAMKNIJ": closes, nothing picked
    void Button1Click(); // draws the chart of the displayed instant once, the map refreshed

    vcl::TImage* Image1 = nullptr;  // the chart picture
    vcl::TPanel* Panel1 = nullptr;

    // Geometry and start of the day of the last drawing, read by the pick.
    int ChartSpan = 0;
    int ChartHorizonRow = 0;
    long double ChartStartJD = 0;

private:
    // The drawing of the UT day of a frame, with or without the main map's redraw.
    void Draw(const sky::TSkyFrame& sky, bool redrawMap);
    // The main map redrawn at the displayed instant, which the chart's frame holds.
    void RefreshMap();
    std::optional<sky::TSkyFrame> sky_;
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
    void Panel20Click();  // "Mapa dla wybranej daty": the pressed cell's instant handed back, close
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
    // A computation runs behind its notice on the control panel, or the diagram asked for
    // while the window opened is still to follow: a further drawing or table waits for it.
    bool Computing() const { return computeCancel_ != nullptr || heldDraw_ != 0; }
    // Tests: runs on the window's thread when a computation's notice shows and the window's
    // events run, just before its work begins (a stop asked for here stops it before any of it
    // is computed). Must not raise.
    std::function<void()> OnComputationShown;
    int TableDays = planners::VisibilityDays;  // day indices a computation covers (tests take fewer)
    // The diagram: the annual one, or the monthly Moon diagram (the Moon in monthly mode in
    // the day display); saved as "mapa_av.bmp" and kept in DiagramImage.
    void Button1Click();
    int DrawCount = 0;  // drawings asked for (tests)
    // A press on the diagram: the annual pick (handed back, window closed) or a monthly cell's
    // details.
    void FormMouseDown(int x, int y);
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
    std::vector<vcl::TLabel*> HourAxisLabel;  // 12h, 18h, 0h, 6h, 11h on the hour axis Panel22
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
    vcl::TImage* DiagramImage = nullptr;  // the last diagram, over the window's surface
    vcl::TPanel* Swatch[7] = {};          // Panel7 .. Panel13: the annual diagram's legend

private:
    // The two diagrams into the bitmap; false when the annual one could not be drawn (the
    // control panel is back, saying why).
    bool DrawAnnual(vcl::TBitmap& bitmap);
    void DrawMonthly(vcl::TBitmap& bitmap);
    void BackToControlPanel(const std::string& notice);
    enum class TMemoShows { Help, Notice };
    void LoadHelp();
    void Compute(planners::TAnnualTable table, vcl::TPanel* panel);
    // Runs `run` on a worker thread while the window's events go on here, the memo showing
    // `notice` with how far it has come; a double click on the memo, closing the window or
    // quitting the program stops it. Raises what the work raised, EWorkCancelled when it was
    // stopped.
    void RunWithNotice(const std::function<void(const planners::TWork&)>& run,
                       const std::function<std::vector<std::string>(double)>& notice);
    // The map centre's table for the annual diagram, computed with the notice on the control
    // panel (shown for the while). False when it was stopped (the control panel is back).
    bool ComputeCentreTable(planners::TVisibilityTable& table);
    // The diagram held back while the window opened, drawn once its events run (`ticket`
    // names the opening that asked for it; a later drawing makes it void).
    void DrawHeldDiagram(int ticket);
    void Refuse(const std::string& notice);
    // A choice taken: its name in Edit1, the centre's coordinates hidden, the cache check;
    // a refused one raises its notice.
    void ApplyChoice(const planners::TObjectChoice& choice);
    TMemoShows memoShows_ = TMemoShows::Help;
    // Set while a table is computed: a double click on the notice stops it.
    std::atomic<bool>* computeCancel_ = nullptr;
    // While the window opens a drawing is only noted (holdDraws_, drawHeld_); heldDraw_ is the
    // ticket of the one to follow (0: none).
    bool holdDraws_ = false;
    bool drawHeld_ = false;
    int heldDraw_ = 0;
    int drawTickets_ = 0;
    int checkedYear_ = 0;     // AnnualYear of the last cache check
    // The instant of the monthly diagram's cell last pressed in this opening, if any.
    std::optional<double> pickedCellJD_;
    bool annualDrawn_ = false;  // the diagram drawn last is the annual one
    bool activated_ = false;  // the activation of this opening has run
};

extern TEfemerydy* Efemerydy;
extern TPrzegZak* PrzegZak;
extern TSaturn* Saturn;
extern TWidok* Widok;
extern TRoczna* Roczna;
extern TAnnular* Annular;
