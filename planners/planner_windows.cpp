#include "planners/planner_windows.h"

#include <QObject>
#include <QWidget>

#include <cmath>
#include <vector>

#include "core/commands.h"
#include "core/celvo_astro.h"
#include "core/clock.h"
#include "core/horizontal.h"
#include "core/sky_context.h"
#include "core/time_globals.h"
#include "core/window_globals.h"
#include "planners/model/altitude_chart.h"
#include "planners/model/year_grid.h"
#include "planners/planner_controls.h"
#include "state/display_mode.h"
#include "state/control_text.h"
#include "state/sites.h"
#include "state/tracking.h"
#include "state/theme.h"

#include <functional>
#include <string>

#include "state/theme.h"
#include "state/now_request.h"

TEfemerydy* Efemerydy = nullptr;
TPrzegZak* PrzegZak = nullptr;
TSaturn* Saturn = nullptr;
TWidok* Widok = nullptr;
TRoczna* Roczna = nullptr;
TAnnular* Annular = nullptr;

namespace {

vcl::TLabel* SaturnLabel(TSaturn* w, const char* name, const char* caption, int left, int top, int pixels,
                         bool bold, const char* font = "Tahoma") {
    return planners::PlannerLabel(w, name, caption, left, top, pixels, bold, font);
}

vcl::TPanel* SaturnPanel(TSaturn* w, const char* name, const char* caption, int width, int height, int pixels,
                         std::function<void()> click) {
    return planners::PlannerPanel(w, name, caption, 0, 0, width, height, pixels, std::move(click));
}

vcl::TShape* SaturnShape(TSaturn* w, const char* name, vcl::TShapeType type) {
    auto* s = new vcl::TShape(w);
    s->Name = name;
    s->SetShape(type);
    s->SetBounds(0, 0, 0, 0);
    return s;
}

// A planner picture's sheet in the theme's colours: the whole bitmap framed, a rule under
// the header at y = top and one over the foot at y = bottom; pen and font in the text colour.
void FramedSheet(vcl::TBitmap& bitmap, const char* font, int top, int bottom) {
    const int W = bitmap.Width(), H = bitmap.Height();
    vcl::TCanvas& c = bitmap.Canvas();
    c.Brush.SetColor(static_cast<vcl::TColor>(ThemeBackColour));
    c.Brush.SetStyle(vcl::bsSolid);
    c.Pen.SetColor(static_cast<vcl::TColor>(ThemeTextColour));
    c.Pen.SetStyle(vcl::psSolid);
    c.Pen.SetWidth(1);
    c.Font.SetColor(static_cast<vcl::TColor>(ThemeTextColour));
    c.Font.SetName(font);
    c.Rectangle(0, 0, W, H);
    c.MoveTo(0, top);
    c.LineTo(W, top);
    c.MoveTo(0, bottom);
    c.LineTo(W, bottom);
}

saturnview::TBox BoxOf(const vcl::TControl* c) { return {c->Left(), c->Top(), c->Width(), c->Height()}; }

}  // namespace

TSaturn::TSaturn() {
    SetCaption(" Księżyce Saturna");
    SetBorderStyle(vcl::bsSizeToolWin);
    SetClientWidth(640);
    SetClientHeight(480);

    // The picture, in its stacking order from the bottom: the ring, the disc, each moon
    // followed by its name.
    Shape10 = SaturnShape(this, "Shape10", vcl::stEllipse);
    Shape10->Brush.SetStyle(vcl::bsClear);
    Shape10->Pen.SetWidth(2);
    Shape1 = SaturnShape(this, "Shape1", vcl::stCircle);
    Shape1->Pen.SetStyle(vcl::psClear);
    for (int j = 0; j < 8; ++j) {
        const std::string shape = "Shape" + std::to_string(j + 2), label = "Label" + std::to_string(j + 8);
        MoonShape[j] = SaturnShape(this, shape.c_str(), vcl::stCircle);
        MoonShape[j]->Pen.SetStyle(vcl::psClear);
        MoonName[j] = SaturnLabel(this, label.c_str(), saturnview::MoonLabel[j], 0, 0, 11, false, "MS Sans Serif");
    }
    Label114 = SaturnLabel(this, "Label114", "KSIĘŻYCE  SATURNA", 24, 12, 21, true);
    Label120 = SaturnLabel(this, "Label120", "", 24, 43, 16, true);
    Label121 = SaturnLabel(this, "Label121", "Czas letni = UT + 2h", 24, 68, 11, false);
    Label122 = SaturnLabel(this, "Label122", "Czas zimowy = UT + 1h", 24, 87, 11, false);
    Label124 = SaturnLabel(this, "Label124", "Obraz prosty - ruch z lewej na prawo = tranzyty", 24, 106, 11, false);
    Label125 = SaturnLabel(this, "Label125",
                           "Obraz prosty - ruch z prawej na lewo = zaćmienia i przejścia za Saturnem", 24, 125, 11, false);

    Panel52 = SaturnPanel(this, "Panel52", "- 1 m", 75, 41, 16, [this] { Panel52Click(); });
    Panel46 = SaturnPanel(this, "Panel46", "- 10 m", 75, 41, 16, [this] { Panel46Click(); });
    Panel45 = SaturnPanel(this, "Panel45", "- 1 h", 75, 41, 16, [this] { Panel45Click(); });
    Panel47 = SaturnPanel(this, "Panel47", "Teraz", 75, 41, 16, [this] { Panel47Click(); });
    Panel49 = SaturnPanel(this, "Panel49", "+ 1 h", 75, 41, 16, [this] { Panel49Click(); });
    Panel48 = SaturnPanel(this, "Panel48", "+ 10 m", 75, 41, 16, [this] { Panel48Click(); });
    Panel53 = SaturnPanel(this, "Panel53", "+ 1 m", 75, 41, 16, [this] { Panel53Click(); });
    Panel50 = SaturnPanel(this, "Panel50", "+", 75, 41, 24, [this] { Panel50Click(); });
    Panel51 = SaturnPanel(this, "Panel51", "-", 75, 41, 37, [this] { Panel51Click(); });
    Panel3 = SaturnPanel(this, "Panel3", "OBRAZ ODWRÓCONY", 245, 41, 16, [this] { Panel3Click(); });
    Panel3->SetLeft(236);
    Panel3->SetTop(364);
    // The close panel; the main window captions it in its language, colours and places it.
    Panel138 = SaturnPanel(this, "Panel138", "Zamknij", 83, 33, 13, [this] { Panel138Click(); });
    Panel138->SetBounds(468, 196, 83, 33);
    Panel238 = SaturnPanel(this, "Panel238", "N", 130, 41, 24, {});
    Panel239 = SaturnPanel(this, "Panel239", "S", 130, 41, 24, {});

    OnActivate = [this] { FormActivate(); };
    OnMouseWheelUp = [this](vcl::TShiftState, int, int) { FormMouseWheelUp(); };
    OnMouseWheelDown = [this](vcl::TShiftState, int, int) { FormMouseWheelDown(); };
}

void TSaturn::ActivateWindow(const saturnview::TTexts& texts) {
    // The main window's place, size and state.
    const vcl::TForm* main = vcl::Application ? vcl::Application->MainForm() : nullptr;
    int mainClientHeight = ClientHeight();
    if (main && main != this) {
        SetWindowState(vcl::wsNormal);
        SetBounds(main->Left(), main->Top(), main->Width(), main->Height());
        if (main->WindowState() == vcl::wsMaximized) SetWindowState(vcl::wsMaximized);
        mainClientHeight = main->ClientHeight();
    }

    Label114->SetCaption(texts.Title);
    Label121->SetVisible(texts.TimeNotesShown);
    Label122->SetVisible(texts.TimeNotesShown);
    Label124->SetCaption(texts.Note124);
    Label125->SetCaption(texts.Note125);
    for (int j = 0; j < 8; ++j) MoonName[j]->SetCaption(texts.MoonNames[j]);
    SetCaption(texts.WindowTitle);
    Panel3->SetCaption(texts.TurnCaption);
    Panel47->SetCaption(texts.NowCaption);

    const auto text = static_cast<vcl::TColor>(ThemeTextColour), back = static_cast<vcl::TColor>(ThemeBackColour),
               dim = static_cast<vcl::TColor>(ThemeDimColour);
    SetColor(back);
    for (vcl::TPanel* p : {Panel52, Panel46, Panel45, Panel47, Panel49, Panel48, Panel53, Panel50, Panel51, Panel3,
                           Panel238, Panel239}) {
        p->SetColor(back);
        p->Font.SetColor(text);
    }
    Shape1->Brush.SetColor(dim);
    Shape10->Pen.SetColor(dim);
    for (int j = 0; j < 8; ++j) {
        MoonShape[j]->Brush.SetColor(text);
        MoonName[j]->Font.SetColor(text);
    }
    for (vcl::TLabel* l : {Label114, Label120, Label121, Label122, Label124, Label125}) l->Font.SetColor(text);

    // The time steps in one row along the bottom, the zoom and the turn above them.
    const int rowTop = mainClientHeight - 30 - Panel45->Height();
    int left = 10;
    for (vcl::TPanel* p : {Panel52, Panel46, Panel45, Panel47, Panel49, Panel48, Panel53}) {
        p->SetLeft(left);
        p->SetTop(rowTop);
        left += p->Width() + 10;
    }
    const int zoomTop = rowTop - Panel50->Height();
    Panel50->SetLeft(10);
    Panel50->SetTop(zoomTop);
    Panel51->SetLeft(Panel51->Width() + 20);
    Panel51->SetTop(zoomTop);
    Panel3->SetTop(zoomTop);
}

saturnview::TBox TSaturn::NorthMarker() const { return BoxOf(Panel238); }
saturnview::TBox TSaturn::SouthMarker() const { return BoxOf(Panel239); }

void TSaturn::PlaceMarkers(const saturnview::TBox& north, const saturnview::TBox& south) {
    Panel238->SetBounds(north.Left, north.Top, north.Width, north.Height);
    Panel239->SetBounds(south.Left, south.Top, south.Width, south.Height);
}

void TSaturn::SetTurnCaption(const std::string& caption) { Panel3->SetCaption(caption); }

void TSaturn::ShowPicture(const saturnview::TPicture& p, const std::string& dateLine) {
    Label120->SetCaption(dateLine);
    for (int j = 0; j < 8; ++j) {
        vcl::TShape* s = MoonShape[j];
        if (p.Behind[j]) s->SendToBack();
        else s->BringToFront();
        s->SetBounds(p.Moon[j].Left, p.Moon[j].Top, p.Moon[j].Width, p.Moon[j].Height);
        MoonName[j]->SetLeft(p.LabelLeft[j]);
        MoonName[j]->SetTop(p.LabelTop[j]);
        s->SetVisible(p.MoonsShown);
        MoonName[j]->SetVisible(p.MoonsShown);
    }
    Shape10->SetBounds(p.Ring.Left, p.Ring.Top, p.Ring.Width, p.Ring.Height);
    Shape1->SetBounds(p.Disc.Left, p.Disc.Top, p.Disc.Width, p.Disc.Height);
}

// After the wheel events already waiting: a burst of notches ends in one redraw. The call
// goes with the window's widget, so a window closed and freed first drops it.
void TSaturn::QueueWheelRedraw() {
    QMetaObject::invokeMethod(Widget(), [this] { RedrawAfterWheel(); }, Qt::QueuedConnection);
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
    // The chart of the opener's frame, else of the displayed instant and site as they stand.
    const sky::TSkyFrame sky = sky_ ? *sky_ : DisplayedSkyFrame();
    // The map behind the chart first, with the centre the chart plots: in day mode its
    // redraw sets the colours the chart is then drawn in. The chart's own drawing needs no
    // second redraw of the same map.
    planners::ChartCentreFromView(sky);
    RefreshMap();
    Draw(sky, false);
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
    const sky::TSkyFrame sky = DisplayedSkyFrame();
    Draw(sky, true);
}

// The chart shows the instant of its frame and the map behind it the same. A "now" request
// still pending from the typed-date form (its switch leaves the clock to be read by the
// next redraw) would take the map to another instant: the chart withdraws it, as its pick
// does.
void TWidok::RefreshMap() {
    if (AlwaysNow == 1) NowRequestOff();
    RedrawSkyMap();
}

void TWidok::Draw(const sky::TSkyFrame& sky, bool redrawMap) {
    using planners::TChartColour;
    const bool polish = UiLanguage == "polski", english = UiLanguage == "english";
    const int W = ClientWidth(), Hw = ClientHeight();
    const planners::TChartGeometry g = planners::ChartGeometry(W, Hw);

    planners::ChartCentreFromView(sky);
    // The object of the chart: the body whose rise, transit and set the scan listed (the one
    // the map follows), else the map centre.
    const int body = planners::ChartBody(TrackTarget, TrackTargetName);
    long double objectRA = CentreRA, objectDec = CentreDec;
    if (body >= 0) {
        const sky::TRaDec place =
            sky::RaDecFromVector(sky::SkyContextAt(sky.Instant(), sky.Site()).PlaceOf(body).Astrometric);
        objectRA = place.RaHours;
        objectDec = place.DecDegrees;
    }

    vcl::TBitmap bitmap(W, Hw);
    FramedSheet(bitmap, "Courier", 30, Hw - 60);
    vcl::TCanvas& c = bitmap.Canvas();

    // The scan's event lines.
    const char* suffix = polish ? " czasu lokalnego" : english ? " local time" : "";
    const char* labels[] = {"Label68", "Label70", "Label69"};
    for (int i = 0; i < 3; ++i) c.TextOut(20, Hw - 54 + 17 * i, controls::GetText(labels[i]) + suffix);

    // The header: site, local date and time of the chart's instant, the centre.
    const std::string date = planners::ChartHeaderDate(sky.Instant().UT, TimeZoneHours + SummerTime, UiLanguage);
    c.Font.SetName("Verdana");
    c.TextOut(20, 8, SiteTitle + "        " + date + "         alpha = " + planners::FormatChartAngle(objectRA) +
                         "         delta = " + planners::FormatChartAngle(objectDec));
    c.Font.SetName("Courier");

    // The main window follows the displayed instant.
    if (redrawMap) RefreshMap();
    RunCommand("Button28Click");  // the Jupiter-moons panel laid out
    const planners::TCivilTime shown = planners::CivilTimeOf(sky.Instant().UT);

    // The object's altitude and azimuth at the chart's instant; the object's globals keep the
    // place and the result as the altitude-azimuth step leaves them.
    const TObjectAltAz centre = ObjectAltAz(sky, objectRA, objectDec);
    ObjectRA = objectRA;
    ObjectDec = objectDec;
    ObjectAltitude = centre.Altitude;
    ObjectAzimuth = centre.Azimuth;
    if (polish || english) {
        c.TextOut(W - 300, Hw - 45, std::string(polish ? "wysokość = " : "altitude = ") +
                                        planners::TenthsText(static_cast<double>(ObjectAltitude), english));
        c.TextOut(W - 300, Hw - 25, std::string(polish ? "  azymut = " : " azimuth = ") +
                                        planners::TenthsText(static_cast<double>(ObjectAzimuth), english));
    }

    ChartSpan = g.Span;
    Panel1->SetCaption(english ? "CLOSE" : "ZAMKNIJ");
    ChartHorizonRow = g.HorizonRow;
    ChartStartJD = std::floor(sky.Instant().UT + 0.5L) - 0.5L;
    const planners::TChartSweeps sweeps = planners::SweepDay(sky.Site(), ChartStartJD, objectRA, objectDec, body);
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

    // The chart's instant.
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

    // The legends, each caption readable on the chart's ground (darkened by day where its colour
    // is too light on white).
    c.SetReadableTexts(true);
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
        // By night the legend's line is the object's curve as drawn.
        legend(g.Span - 36, g.Span - 30, polish ? "Obiekt" : "Object", TChartColour::ObjectText,
               day ? TChartColour::ObjectLegendLine : TChartColour::Object, 3);
    }
    c.SetReadableTexts(false);
    Image1->Picture.Assign(bitmap);
}

namespace {

// A planet button's picture: the planet's symbol in red on black.
void DrawPlanetSymbol(vcl::TImage* image, const char* symbol) {
    vcl::TBitmap b(27, 27);
    vcl::TCanvas& c = b.Canvas();
    c.Brush.SetColor(vcl::clBlack);
    c.Brush.SetStyle(vcl::bsSolid);
    c.FillRect({0, 0, 27, 27});
    c.Brush.SetStyle(vcl::bsClear);
    c.Font.SetName("DejaVu Sans");
    c.Font.SetHeight(20);
    c.Font.SetColor(vcl::clRed);
    c.TextOut((27 - c.TextWidth(symbol)) / 2, (27 - c.TextHeight(symbol)) / 2, symbol);
    image->Picture.Assign(b);
}

}  // namespace

TRoczna::TRoczna() {
    SetCaption("Widoczność w roku");
    SetBorderStyle(vcl::bsNone);
    SetClientWidth(722);
    SetClientHeight(525);
    SetColor(vcl::clBlack);
    Font.SetName("Tahoma");
    Font.SetHeight(11);

    static const int lefts[8] = {24, 60, 98, 132, 172, 209, 248, 288};
    static const char* symbols[8] = {"\u263F", "\u2640", "\u2642", "\u2643", "\u2644", "\u2645", "\u2646", "\u2647"};
    for (int k = 0; k < 8; ++k) {
        auto* image = new vcl::TImage(this);
        image->Name = "Image" + std::to_string(41 + k);
        image->SetBounds(lefts[k], 12, 27, 27);
        image->SetCursor(vcl::crHandPoint);
        DrawPlanetSymbol(image, symbols[k]);
        PlanetButton[k] = image;
    }
    PlanetButton[0]->OnClick = [this] { Image41Click(); };

    Button1 = new vcl::TButton(this);
    Button1->Name = "Button1";
    Button1->SetBounds(568, 8, 75, 25);
    Button1->SetVisible(false);
    Button1->OnClick = [this] { Button1Click(); };

    Panel1 = new vcl::TPanel(this);
    Panel1->Name = "Panel1";
    Panel1->SetBounds(664, 8, 50, 17);
    Panel1->SetBevelOuter(vcl::bvNone);
    Panel1->SetCaption("OK");
    Panel1->Font.SetName("Tahoma");
    Panel1->Font.SetHeight(21);
    Panel1->Font.SetStyle(vcl::fsBold);
    Panel1->Font.SetColor(vcl::clMaroon);
    Panel1->SetCursor(vcl::crHandPoint);
    Panel1->OnClick = [this] { Panel1Click(); };

    OnActivate = [this] { FormActivate(); };
}

void TRoczna::FormActivate() {
    SetClientWidth(722);
    SetClientHeight(545);
    if (vcl::Application != nullptr && vcl::Application->MainForm() != nullptr &&
        vcl::Application->MainForm() != this) {
        const vcl::TForm* main = vcl::Application->MainForm();
        SetLeft(planners::RoundEven((main->ClientWidth() - Width()) / 2.0));
        SetTop(planners::RoundEven((main->ClientHeight() - Height()) / 2.0));
    }
    SetColor(static_cast<vcl::TColor>(ThemeBackColour));
    Panel1->SetColor(static_cast<vcl::TColor>(ThemeBackColour));
    Panel1->Font.SetColor(static_cast<vcl::TColor>(ThemeTextColour));
    SetFormStyle(vcl::fsStayOnTop);
    Panel1->SetLeft(Width() - Panel1->Width() - 10);
    Panel1->SetTop(15);
}

void TRoczna::Panel1Click() { Close(); }

void TRoczna::Image41Click() { MercuryGrid(planners::YearGridDays); }

void TRoczna::MercuryGrid(int days) {
    planners::SweepMercuryYear(days);
    Button1Click();
}

void TRoczna::Button1Click() {
    const int W = ClientWidth(), H = ClientHeight();
    vcl::TBitmap bitmap(W, H);
    // Saved as drawn in any display mode; the window shows it as every picture (by night in the
    // night palette).
    bitmap.Canvas().SetTrueColours(true);
    FramedSheet(bitmap, "Arial", 45, H - 20);
    vcl::TCanvas& c = bitmap.Canvas();

    if (YearGridPlanet == 1) YearGridTitle = planners::MercuryGridTitle(LocalDateTime.Year);
    c.Font.SetSize(20);
    c.TextOut(260, 8, YearGridTitle);

    for (int day : planners::YearGridMonthEnds) {
        const int x = planners::YearGridMonthColumn(W, day);
        c.MoveTo(x, 45);
        c.LineTo(x, H - 20);
    }
    for (int i = 1; i <= 23; ++i) {
        const int y = planners::YearGridHourRow(H, i);
        c.MoveTo(0, y);
        c.LineTo(W, y);
    }

    bitmap.SaveToFile("./mapa1.bmp");
    Canvas().Draw(0, 0, bitmap);
}

