#include "events/model/event_commands.h"

#include <exception>

#include "core/calendar.h"
#include "core/celvo_astro.h"
#include "core/clock.h"
#include "core/galilean.h"
#include "core/galilean_phenomena.h"
#include "core/time_globals.h"
#include "core/window_globals.h"
#include "core/commands.h"
#include "state/columns.h"
#include "state/control_bounds.h"
#include "state/control_lines.h"
#include "state/control_text.h"
#include "state/control_visibility.h"
#include "state/main_window_state.h"
#include "state/startup_files.h"
#include "state/tracking.h"
#include "state/text_catalogues.h"
#include "state/now_request.h"
#include "vcl/runtime/errors.h"
#include "vcl/runtime/numtext.h"
#include "vcl/runtime/paths.h"
#include "vcl/runtime/textfile.h"

namespace {

bool English() { return UiLanguage == "english"; }
void Caption(const std::string& control, const char* polish, const char* english) {
    if (UiLanguage == "english") controls::SetText(control, english);
    else if (UiLanguage == "polski") controls::SetText(control, polish);
}

// The captions of the turn and label switches for the view shown.
void JupiterCaptions() {
    if (JupiterUpsideDown == 1) Caption("Panel42", "ustaw OBRAZ ODWRÓCONY", "set UPSIDE-DOWN VIEW");
    else Caption("Panel42", "ustaw OBRAZ PROSTY", "set NORMAL VIEW");
    Caption("Panel44", "OPISY", "DESCRIPTION");
}

const char* const kJupiterDots[4] = {"Shape4", "Shape5", "Shape6", "Shape7"};
const char* const kJupiterLabels[4] = {"Label116", "Label117", "Label118", "Label119"};

}  // namespace

void SetDisplayedInstantUT(double jdUT) {
    NowRequestOff();
    Astro()->ShowInstant(jdUT);
}

// --- Jupiter's moons ---------------------------------------------------------------------------

void TCelvoEventCommands::Label115Click() {
    RunCommand("Button72Click");  // the function menu's extra tiles closed
    controls::SetVisible("Panel41", true);
    // The layout places the dots with the size it sets, so one run gives the whole picture.
    Button28Click();
}

void TCelvoEventCommands::Button28Click() {
    Astro()->Button19Click();
    const int y = static_cast<int>(WorkDateTime.Year), mo = static_cast<int>(WorkDateTime.Month),
              d = static_cast<int>(WorkDateTime.Day);
    const bool english = English();
    controls::SetText("Label120", events::UtCaption(y, mo, d, static_cast<int>(WorkDateTime.Hour),
                                              static_cast<int>(WorkDateTime.Minute),
                                              static_cast<int>(WorkDateTime.Second)));
    controls::SetText("Label135", events::GrsCaption(GrsTransitLines, y, mo, d, english));

    // Every caption in the language in force, also when the language was switched while the
    // panel showed.
    JupiterCaptions();
    Caption("Panel47", "TERAZ", "NOW");
    Caption("Label114", "KSIĘŻYCE JOWISZA", "JUPITER SATELLITES");
    // Poland's summer and winter time: a note of the Polish display alone.
    Caption("Label121", "Czas letni = UT + 2h         Czas zimowy = UT + 1h",
            "Summer time = UT + 2h         Winter time = UT + 1h");
    controls::SetVisible("Label121", !english);
    Caption("Label123", "I - Io    II - Europa    III - Ganimedes    IV - Callisto",
            "I - Io    II - Europa    III - Ganymede    IV - Callisto");
    Caption("Label124", "Obraz prosty - ruch z lewej na prawo = tranzyty",
            "Normal view + move from left to right = transits");
    Caption("Label125", "Obraz prosty - ruch z prawej na lewo = zaćmienia i przejścia za Jowiszem",
            "Normal view + move from right to left = eclipse and passes behind Jupiter");

    // The year's phenomena. A file that cannot be read or is too long is refused with its
    // error after the picture is drawn. A year of the program's span that ships no file has
    // its file made (once, then kept) while the panel is shown; while it is made the window
    // goes on, and a step of the instant meanwhile lays the panel out again for the new
    // instant. A layout of the hidden panel (the altitude chart follows the instant) only
    // reads a file made before.
    std::exception_ptr refused;
    const std::string file = events::PhenomenaFileName(y);
    if (vcl::FileExists(file)) {
        try {
            JupiterPhenomenonLines = events::ReadPhenomena(file, english);
            JupiterPhenomenonYear = y;
        } catch (const vcl::EInOutError&) {
            JupiterPhenomenonLines.clear();
            JupiterPhenomenonYear = 0;
            refused = std::current_exception();
        }
    } else if (y >= galilean::FirstPhenomenaYear && y <= galilean::LastPhenomenaYear) {
        const double shown = CurrentJD;
        const std::vector<std::string>& made = MadePhenomena(y, controls::IsVisible("Panel41"));
        if (CurrentJD != shown) {
            Button28Click();
            return;
        }
        if (MadePhenomenaYear == y) {
            JupiterPhenomenonLines = events::ConvertPhenomena(made, english);
            JupiterPhenomenonYear = y;
        }
    }
    const std::vector<std::string> memo = events::DayPhenomena(JupiterPhenomenonLines, y, mo, d, english);
    controls::SetLines("Memo6", memo);
    TControlBox box = controls::GetBounds("Memo6");
    box.Height = 20 * static_cast<int>(memo.size() - 2) + 38;
    controls::SetBounds("Memo6", box);

    licz_polozenieClick();
    if (refused) std::rethrow_exception(refused);
}

const std::vector<std::string>& TCelvoEventCommands::MadePhenomena(int year, bool make) {
    if (MadePhenomenaYear == year) return MadePhenomenaLines;
    std::vector<std::string> lines = events::ReadMadePhenomena(year);
    if (lines.empty() && !make) return MadePhenomenaLines;
    if (lines.empty()) {
        std::atomic<double> progress{0.0};
        if (!RunSearch("JupiterPhenomenaProgress", progress, [&](const std::atomic<bool>& cancel) {
                lines = galilean::PhenomenaYearLines(year, 0, &progress, &cancel);
            }) ||
            lines.empty())
            return MadePhenomenaLines;
        try {
            events::WriteMadePhenomena(year, lines);
        } catch (const vcl::EInOutError&) {
            // A read-only folder or a full disk: the list is shown all the same, and made
            // again in a later run.
        }
    }
    MadePhenomenaYear = year;
    MadePhenomenaLines = std::move(lines);
    return MadePhenomenaLines;
}

void TCelvoEventCommands::licz_polozenieClick() {
    Astro()->Ksiezyce_Jowisza();
    const TControlBox area = controls::GetBounds("Panel41");
    const TControlBox north = controls::GetBounds("Panel238"), south = controls::GetBounds("Panel239");
    events::TJupiterPictureInput in;
    for (int k = 0; k < 4; ++k) {
        in.MoonX[k] = static_cast<double>(GalileanMoonX[k + 1]);
        in.MoonY[k] = static_cast<double>(GalileanMoonY[k + 1]);
    }
    in.DiscRadius = static_cast<double>(JupiterDiscRadius);
    in.Zoom = SatelliteZoom;
    in.NorthUp = JupiterUpsideDown == 1;
    in.Width = area.Width;
    in.Height = area.Height;
    in.NorthWidth = north.Width;
    in.NorthHeight = north.Height;
    in.SouthWidth = south.Width;
    in.SouthHeight = south.Height;
    const events::TJupiterPicture p = events::JupiterPicture(in);
    JupiterPictureShown = p;

    controls::SetBounds("Shape3", {p.Disc.Left, p.Disc.Top, p.Disc.Width, p.Disc.Height});
    for (int k = 0; k < 4; ++k) {
        const events::TPixelBox& dot = p.Dots[k];
        controls::SetBounds(kJupiterDots[k], {dot.Left, dot.Top, dot.Width, dot.Height});
        TControlBox label = controls::GetBounds(kJupiterLabels[k]);
        label.Left = p.LabelLeft[k];
        label.Top = p.LabelTop[k];
        controls::SetBounds(kJupiterLabels[k], label);
        controls::SetVisible(kJupiterLabels[k], JupiterLabelsOn == 1);
    }
    controls::SetBounds("Panel238", {p.NorthLeft, p.NorthTop, north.Width, north.Height});
    controls::SetBounds("Panel239", {p.SouthLeft, p.SouthTop, south.Width, south.Height});
}

// The picture and the map step together: the instant to its fraction of a second, in the
// summer time of the new instant.
void TCelvoEventCommands::StepJupiter(double days) {
    TCelvoAstro::TInstantShown exact;
    exact.WholeSecond = false;
    Astro()->ShowInstant(SteppedJulianDay(CurrentJD, days), exact);
    Button28Click();
}

void TCelvoEventCommands::Button29Click() { StepJupiter(1.0 / 24); }
void TCelvoEventCommands::Button30Click() { StepJupiter(-1.0 / 24); }
void TCelvoEventCommands::Button31Click() { StepJupiter(1.0 / 144); }
void TCelvoEventCommands::Button32Click() { StepJupiter(-1.0 / 144); }
void TCelvoEventCommands::Panel53Click() { StepJupiter(1.0 / 1440); }
void TCelvoEventCommands::Panel52Click() { StepJupiter(-1.0 / 1440); }

void TCelvoEventCommands::Panel47Click() {
    RunCommand("Panel144Click");  // "now" of the date bar
    Label115Click();
}

void TCelvoEventCommands::Panel50Click() {
    SatelliteZoom *= WheelZoomFactor;
    Button28Click();
}

void TCelvoEventCommands::Panel51Click() {
    SatelliteZoom /= WheelZoomFactor;
    Button28Click();
}

void TCelvoEventCommands::Panel42Click() {
    JupiterUpsideDown = 1 - JupiterUpsideDown;
    JupiterCaptions();
    Button28Click();
}

void TCelvoEventCommands::Panel44Click() {
    JupiterLabelsOn = 1 - JupiterLabelsOn;
    Button28Click();
}

void TCelvoEventCommands::Panel43Click() {
    controls::SetVisible("Panel41", false);
    RedrawSkyMap();
}

// --- Moon phases ---------------------------------------------------------------------------------

void TCelvoEventCommands::Panel284Click() {
    RunCommand("Button72Click");  // the function menu's extra tiles closed
    RedrawSkyMap();
    if (controls::IsVisible("Panel302")) {
        controls::SetVisible("Panel302", false);
        RedrawSkyMap();
    } else {
        controls::SetVisible("Panel302", true);
    }
    PhaseMonth = {shell::LineNumber(controls::GetText("Label202"), 1, 4),
                  shell::LineNumber(controls::GetText("Label203"), 1, 2)};
    BuildPhaseList();
}

void TCelvoEventCommands::BuildPhaseList() {
    controls::SetLines("ListBox19", {});
    if (UiLanguage != "polski" && UiLanguage != "english") return;
    const std::vector<std::string> table = vcl::ReadAllLines(English() ? "./fazy_VM_eng.txt" : "./fazy_VM_pol.txt");
    controls::SetLines("ListBox19", events::PhaseList(table, PhaseMonth));
}

void TCelvoEventCommands::Panel305Click() {
    PhaseMonth = events::MonthBefore(PhaseMonth);
    BuildPhaseList();
}

void TCelvoEventCommands::Panel306Click() {
    PhaseMonth = events::MonthAfter(PhaseMonth);
    BuildPhaseList();
}

bool TCelvoEventCommands::SelectedLine(std::string_view listBox, std::string& line) {
    const int row = SelectedRow(listBox);
    const std::vector<std::string> lines = controls::GetLines(std::string(listBox));
    if (row < 0 || row >= static_cast<int>(lines.size())) return false;
    line = lines[static_cast<size_t>(row)];
    return true;
}

void TCelvoEventCommands::ListBox19DblClick() {
    std::string line;
    if (!SelectedLine("ListBox19", line)) return;
    const events::TTableInstant t = events::PhaseLineInstant(line);
    SetDisplayedInstantUT(events::TableInstantJD(t));
    controls::SetVisible("Panel302", false);
    controls::SetVisible("Panel273", true);
    RunCommand("Image82Click");  // the Moon GoTo with tracking
}

void TCelvoEventCommands::Image265Click() {
    controls::SetVisible("Panel302", false);
    RedrawSkyMap();
}

// --- eclipses --------------------------------------------------------------------------------------

namespace {
const char* EclipseFile(int kind) { return kind == 0 ? "./solecl_xx_xxi_cent.txt" : "./lunecl_xx_xxi_cent.txt"; }

// The table's lines with the eclipse kinds in the language in force.
std::vector<std::string> InLanguage(std::vector<std::string> lines) {
    for (std::string& line : lines) line = events::EclipseLineInLanguage(line, UiLanguage == "english");
    return lines;
}
}  // namespace

void TCelvoEventCommands::BuildEclipseList(int kind) {
    if (QuietEclipseList == 0) controls::SetVisible("Panel240", true);
    if (kind == 0) Caption("Label673", "ZAĆMIENIA SŁOŃCA XX i XXI w", "SOLAR ECLIPSES, 20th AND 21st CENTURY");
    else Caption("Label673", "ZAĆMIENIA KSIĘŻYCA XX i XXI w", "LUNAR ECLIPSES, 20th AND 21st CENTURY");
    // (the same pairs are in the caption phrases, for a change of language while it is shown)
    if (kind == 0)
        Caption("Label751", "data        godz.     rodzaj             faza c.  wielk.    gamma  szer.  dług.",
                "date        time      kind               central   magn.    gamma   lat.  long.");
    else
        Caption("Label751", "data        godz.     rodzaj                   cień półcień    częśc.     całk.",
                "date        time      kind                   umbral penumb.   partial     total");
    EclipseKind = kind;
    EclipseWindowYear = static_cast<int>(WorkDateTime.Year);
    controls::SetText("Panel242", EclipseTenYearMode == 1 ? "10y" : "XX-XXI");
    controls::SetLines("ListBox14", {});
    if (EclipseTenYearMode == 0) controls::SetLines("ListBox14", InLanguage(vcl::ReadAllLines(EclipseFile(kind))));
    else ShowEclipseWindow();
}

void TCelvoEventCommands::ShowEclipseWindow() {
    controls::SetLines("ListBox14", {});
    const std::vector<std::string> table = vcl::ReadAllLines(EclipseFile(EclipseKind));
    // The window stays within the table's years: paging on past its ends shows its last page.
    EclipseWindowYear = events::EclipseWindowYearWithin(table, EclipseWindowYear);
    controls::SetLines("ListBox14", InLanguage(events::EclipseWindow(table, EclipseWindowYear)));
}

// Every command that asks for an eclipse list shows it: the start-up's quiet flag (set at
// each activation of the main window) would otherwise leave the FUNKCJE entries and the
// top bar's icons filling a hidden list.
void TCelvoEventCommands::Image107Click() {
    QuietEclipseList = 0;
    BuildEclipseList(0);
}

void TCelvoEventCommands::Image108Click() {
    QuietEclipseList = 0;
    BuildEclipseList(1);
}

void TCelvoEventCommands::Image166Click() { Image107Click(); }
void TCelvoEventCommands::Image167Click() { Image108Click(); }

void TCelvoEventCommands::Panel242Click() {
    EclipseTenYearMode = 1 - EclipseTenYearMode;
    controls::SetVisible("Panel243", EclipseTenYearMode == 1);
    controls::SetVisible("Panel244", EclipseTenYearMode == 1);
    BuildEclipseList(EclipseKind == 1 ? 1 : 0);
}

void TCelvoEventCommands::Panel243Click() {
    EclipseWindowYear += 7;
    ShowEclipseWindow();
}

void TCelvoEventCommands::Panel244Click() {
    EclipseWindowYear -= 7;
    ShowEclipseWindow();
}

void TCelvoEventCommands::ListBox14DblClick() {
    std::string line;
    if (!SelectedLine("ListBox14", line)) return;
    const events::TTableInstant t = events::EclipseLineInstant(line);
    SetDisplayedInstantUT(events::TableInstantJD(t));
    controls::SetVisible("Panel240", false);
    if (EclipseKind == 1) RunCommand("Label223Click");  // the Moon GoTo
    else RunCommand("Panel63Click");                 // the Sun GoTo
    TrackTarget = 1;
    controls::SetText("Panel120", "1");
    RedrawSkyMap();
}

void TCelvoEventCommands::Panel241Click() {
    controls::SetVisible("Panel240", false);
    RedrawSkyMap();
}
