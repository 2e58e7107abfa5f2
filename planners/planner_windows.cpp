#include "planners/planner_windows.h"

#include <cmath>
#include <vector>

#include "core/celvo_astro.h"
#include "core/horizontal.h"
#include "core/time_globals.h"
#include "core/window_globals.h"
#include "planners/model/altitude_chart.h"
#include "state/colours.h"
#include "state/control_store.h"
#include "state/sites.h"
#include "state/theme.h"

TEfemerydy* Efemerydy = nullptr;
TPrzegZak* PrzegZak = nullptr;
TSaturn* Saturn = nullptr;
TWidok* Widok = nullptr;
TRoczna* Roczna = nullptr;
TAnnular* Annular = nullptr;

TEfemerydy::TEfemerydy() { SetCaption("Zakrycia gwiazd przez Księżyc"); }
TPrzegZak::TPrzegZak() { SetCaption("Przegląd zakryć"); }
TSaturn::TSaturn() {
    SetCaption("Saturn");
    // The close panel; the main window captions it in its language and colours it.
    Panel138 = new vcl::TPanel(this);
    Panel138->Name = "Panel138";
    Panel138->SetCaption("Zamknij");
    Panel138->SetBounds(468, 196, 83, 33);
    Panel138->Font.SetName("Tahoma");
    Panel138->Font.SetSize(10);
    Panel138->Font.SetStyle(vcl::fsBold);
    Panel138->SetCursor(vcl::crHandPoint);
    Panel138->OnClick = [this] { Panel138Click(); };
}

void TSaturn::Panel138Click() { Close(); }
TWidok::TWidok() {
    SetCaption("Wysokość nad horyzontem");
    SetBorderStyle(vcl::bsNone);
    SetClientWidth(815);
    SetClientHeight(423);
    SetColor(vcl::clBlack);
    Image1 = new vcl::TImage(this);
    Image1->Name = "Image1";
    Image1->SetBounds(0, 0, 815, 423);
    // The picture covers the window: a press on it is the window's pick.
    Image1->OnMouseDown = [this](vcl::TMouseButton, vcl::TShiftState, int x, int y) { FormMouseDown(x, y); };
    Panel1 = new vcl::TPanel(this);
    Panel1->Name = "Panel1";
    Panel1->SetBounds(688, 376, 71, 30);
    Panel1->SetCaption("ZAMKNIJ");
    Panel1->SetBevelOuter(vcl::bvNone);
    Panel1->SetColor(vcl::clMaroon);
    Panel1->Font.SetName("Tahoma");
    Panel1->Font.SetHeight(13);
    Panel1->Font.SetStyle(vcl::fsBold);
    Panel1->Font.SetColor(vcl::clBlack);
    Panel1->SetCursor(vcl::crHandPoint);
    Panel1->OnClick = [this] { Panel1Click(); };
    OnActivate = [this] { FormActivate(); };
    OnMouseDown = [this](vcl::TMouseButton, vcl::TShiftState, int x, int y) { FormMouseDown(x, y); };
    SetAltitudeChartWindow(this);
}

TWidok::~TWidok() {
    if (AltitudeChartWindow() == this) SetAltitudeChartWindow(nullptr);
}

void TWidok::FormActivate() {
    if (vcl::Application != nullptr && vcl::Application->MainForm() != nullptr &&
        vcl::Application->MainForm() != this) {
        const vcl::TForm* main = vcl::Application->MainForm();
        int a = planners::RoundEven((main->ClientWidth() - Width()) / 2.0);
        if (a < 0) a = planners::RoundEven((main->Width() - Width()) / 2.0);
        SetLeft(main->Left() + a);
        SetTop(planners::RoundEven((main->Height() - Height() - 24) / 2.0) + main->Top() + 24);
    }
    SetColor(static_cast<vcl::TColor>(ThemeBackColour));
    Panel1->SetColor(0x002244);
    Panel1->Font.SetColor(0x1166AA);
    SetFormStyle(vcl::fsStayOnTop);
    Panel1->SetLeft(ClientWidth() - Panel1->Width() - 10);
    Panel1->SetTop(ClientHeight() - Panel1->Height() - 15);
    // The first drawing's map redraw may change the day colours; the second uses them.
    const long double saved = CurrentJD;
    Button1Click();
    CurrentJD = saved;
    Button1Click();
    CurrentJD = saved;
}

void TWidok::Panel1Click() { Close(); }

void TWidok::FormMouseDown(int x, int y) {
    const planners::TChartGeometry g = planners::ChartGeometry(ClientWidth(), ClientHeight());
    planners::TChartGeometry last = g;
    last.Span = ChartSpan;
    last.HorizonRow = ChartHorizonRow;
    if (ChartSpan == 0) return;  // nothing drawn yet
    if (!planners::PickChartTime(last, ChartStartJD, x, y)) return;
    Close();
}

void TWidok::Button1Click() {
    using planners::TChartColour;
    const bool polish = UiLanguage == "polski", english = UiLanguage == "english";
    const int W = ClientWidth(), Hw = ClientHeight();
    const planners::TChartGeometry g = planners::ChartGeometry(W, Hw);

    planners::ChartCentreFromView();

    vcl::TBitmap bitmap(W, Hw);
    vcl::TCanvas& c = bitmap.Canvas();
    c.Brush.SetColor(static_cast<vcl::TColor>(ThemeBackColour));
    c.Brush.SetStyle(vcl::bsSolid);
    c.Pen.SetColor(static_cast<vcl::TColor>(ThemeTextColour));
    c.Pen.SetStyle(vcl::psSolid);
    c.Pen.SetWidth(1);
    c.Font.SetColor(static_cast<vcl::TColor>(ThemeTextColour));
    c.Font.SetName("Courier");
    c.Rectangle(0, 0, W, Hw);
    c.MoveTo(0, 30);
    c.LineTo(W, 30);
    c.MoveTo(0, Hw - 60);
    c.LineTo(W, Hw - 60);

    // The scan's event lines.
    const char* suffix = polish ? " czasu lokalnego" : english ? " local time" : "";
    const char* labels[] = {"Label68", "Label70", "Label69"};
    for (int i = 0; i < 3; ++i) c.TextOut(20, Hw - 54 + 17 * i, ::Controls().GetText(labels[i]) + suffix);

    // The header: site, local date and time, the centre.
    auto two = [](int v) { return (v < 10 ? "0" : "") + std::to_string(v); };
    const TLocalDateTime& l = LocalDateTime;
    std::string date = std::to_string(l.Year) + " " + two(l.Month) + " " + two(l.Day) + "  " + std::to_string(l.Hour) +
                       ":" + two(l.Minute) + ":" + two(l.Second);
    if (polish) date += "   czas lokalny";
    if (english) date += "   local time";
    c.Font.SetName("Verdana");
    c.TextOut(20, 8, SiteTitle + "        " + date + "         alpha = " + planners::FormatChartAngle(CentreRA) +
                         "         delta = " + planners::FormatChartAngle(CentreDec));
    c.Font.SetName("Courier");

    // The main window follows the displayed instant; WorkDateTime is its UT date and time.
    Astro()->Redraw();
    Astro()->Button19Click();
    const TWorkDateTime shown = WorkDateTime;

    // The centre's present altitude and azimuth.
    ObjectRA = CentreRA;
    ObjectDec = CentreDec;
    Astro()->Button8Click();
    const double altitude = std::nearbyint(10 * static_cast<double>(ObjectAltitude)) / 10;
    const double azimuth = std::nearbyint(10 * static_cast<double>(ObjectAzimuth)) / 10;
    if (polish || english) {
        c.TextOut(W - 300, Hw - 45, std::string(polish ? "wysokość = " : "altitude = ") + planners::CommaNumber(altitude));
        c.TextOut(W - 300, Hw - 25, std::string(polish ? "  azymut = " : " azimuth = ") + planners::CommaNumber(azimuth));
    }

    ChartSpan = g.Span;
    Panel1->SetCaption(english ? "CLOSE" : "ZAMKNIJ");
    ChartHorizonRow = g.HorizonRow;
    const long double saved = CurrentJD;
    ChartStartJD = std::floor(CurrentJD + 0.5L) - 0.5L;
    const planners::TChartSweeps sweeps = planners::SweepDay(ChartStartJD, CentreRA, CentreDec);
    const bool day = DisplayMode == 2;

    // The sky bands after the Sun's altitude at the end of each six minutes.
    c.Pen.SetWidth(4);
    for (int j = 2; j <= 240; ++j) {
        const int x = planners::StepColumn(W, j - 1);
        c.Pen.SetColor(static_cast<vcl::TColor>(
            planners::ChartColour(static_cast<TChartColour>(planners::BandStep(sweeps.Sun[j])), day, ThemeTextColour)));
        c.MoveTo(x, 32);
        c.LineTo(x, g.HorizonRow - 2);
    }

    // The axis captions, over the bands.
    if (polish || english) {
        c.TextOut(3, planners::RoundEven(g.Span / 2.0) + 14, polish ? "Horyzont" : "Horizon");
        c.TextOut(3, planners::RoundEven(2 * g.Span / 6.0) + 14, polish ? "wys=+30" : "alt=+30");
        c.TextOut(3, planners::RoundEven(g.Span / 6.0) + 14, polish ? "wys=+60" : "alt=+60");
    }

    // The grid, labelled in local clock hours.
    c.Pen.SetWidth(1);
    c.Pen.SetColor(static_cast<vcl::TColor>(ThemeTextColour));
    c.MoveTo(0, g.HorizonRow);
    c.LineTo(W, g.HorizonRow);
    c.Pen.SetColor(static_cast<vcl::TColor>(ThemeDimColour));
    for (int row : {planners::RoundEven(g.Span / 6.0) + 30, planners::RoundEven(2 * g.Span / 6.0) + 30}) {
        c.MoveTo(0, row);
        c.LineTo(W, row);
    }
    for (int i = 1; i <= 24; ++i) {
        const int x = planners::HourColumn(W, i);
        c.MoveTo(x, 30);
        c.LineTo(x, g.HorizonRow);
        if (i < 24) c.TextOut(x - 5, g.HorizonRow + 4, std::to_string(planners::HourLabel(i, TimeZoneHours, SummerTime)));
    }

    // The displayed instant.
    c.Pen.SetWidth(2);
    c.Pen.SetColor(static_cast<vcl::TColor>(planners::ChartColour(TChartColour::Marker, day, ThemeTextColour)));
    const int marker = planners::MarkerColumn(W, shown.Hour, shown.Minute, shown.Second);
    c.MoveTo(marker, 30);
    c.LineTo(marker, g.HorizonRow);

    // The curves.
    auto curve = [&](const std::array<double, 241>& a, TChartColour colour, int width) {
        c.Pen.SetWidth(width);
        c.Pen.SetColor(static_cast<vcl::TColor>(planners::ChartColour(colour, day, ThemeTextColour)));
        std::vector<vcl::TPoint> points;
        for (int j = 1; j <= 240; ++j) points.push_back({planners::StepColumn(W, j), planners::AltitudeRow(g, a[j])});
        c.Polyline(points);
    };
    curve(sweeps.Object, TChartColour::Object, 3);
    curve(sweeps.Sun, TChartColour::Sun, 2);
    curve(sweeps.Moon, TChartColour::Moon, 2);
    (void)saved;

    // The legends.
    if (polish || english) {
        auto legend = [&](int captionY, int lineY, const char* caption, TChartColour text, TChartColour line, int width) {
            c.Font.SetColor(static_cast<vcl::TColor>(planners::ChartColour(text, day, ThemeTextColour)));
            c.TextOut(12, captionY, caption);
            c.Pen.SetWidth(width);
            c.Pen.SetColor(static_cast<vcl::TColor>(planners::ChartColour(line, day, ThemeTextColour)));
            c.MoveTo(80, lineY);
            c.LineTo(300, lineY);
        };
        legend(g.Span + 2, g.Span + 10, polish ? "Słońce" : "Sun", TChartColour::SunText, TChartColour::Sun, 2);
        c.Font.SetColor(static_cast<vcl::TColor>(planners::ChartColour(TChartColour::SunText, day, ThemeTextColour)));
        c.TextOut(350, g.Span + 2, polish ? "(wys=-12, wys=-18)" : "(alt=-12, alt=-18)");
        legend(g.Span - 17, g.Span - 10, polish ? "Księżyc" : "Moon", TChartColour::MoonText, TChartColour::Moon, 2);
        legend(g.Span - 36, g.Span - 30, polish ? "Obiekt" : "Object", TChartColour::ObjectText,
               TChartColour::ObjectLegendLine, 3);
    }
    Image1->Picture.Assign(bitmap);
}

TRoczna::TRoczna() { SetCaption("Widoczność w roku"); }

TAnnular::TAnnular() {
    SetCaption("Widoczność roczna");
    SetClientWidth(960);
    SetClientHeight(576);
    SetColor(vcl::clBlack);

    Panel2 = new vcl::TPanel(this);
    Panel2->Name = "Panel2";
    Panel2->SetBounds(0, 0, 960, 576);
    Panel2->SetColor(0x221100);
    Panel2->Font.SetColor(vcl::clSilver);
    Panel2->SetCaption("Widoczność obiektu w ciągu roku");

    Image1 = new vcl::TImage(Panel2);
    Image1->Name = "Image1";
    Image1->SetBounds(20, 20, 32, 32);
    Edit2 = new vcl::TEdit(Panel2);
    Edit2->Name = "Edit2";
    Edit2->SetBounds(60, 24, 80, 24);
    Edit2->SetText("1");
    Edit3 = new vcl::TEdit(Panel2);
    Edit3->Name = "Edit3";
    Edit3->SetBounds(60, 56, 80, 24);
    Edit3->SetText("1");

    Panel20 = new vcl::TPanel(this);
    Panel20->Name = "Panel20";
    Panel20->SetBounds(740, 470, 200, 30);
    Panel20->SetCaption("Mapa dla wybranej daty");
    Panel20->SetHint("  Wyświetl mapę nieba dla wybranej daty  ");
    Panel20->Hide();
    Panel20->OnClick = [this] { Panel20Click(); };

    Panel1 = new vcl::TPanel(this);
    Panel1->Name = "Panel1";
    Panel1->SetBounds(688, 576 - 40, 176, 40);
    Panel1->SetCaption("Zamknij");
    Panel1->OnClick = [this] { Panel1Click(); };

    SetAnnualVisibilityWindow(this);
}

TAnnular::~TAnnular() {
    if (AnnualVisibilityWindow() == this) SetAnnualVisibilityWindow(nullptr);
}

void TAnnular::ShowModal() {
    HandBackFlag = 0;
    vcl::TForm::ShowModal();
}

void TAnnular::Panel1Click() {
    HandBackFlag = 0;
    Close();
}

void TAnnular::Panel20Click() {
    HandBackJD = CurrentJD;
    HandBackFlag = 1;
    Close();
}

void TAnnular::HideAsteroidControls() {
    Image1->Hide();
    Edit2->Hide();
}
