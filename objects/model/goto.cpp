// The centring step, the catalogue-number check, the catalogue GoTo family, the variable-star
// and SAO searches, Barnard's star, the equinox points, the bodies and the GoTo icon panel.
#include <algorithm>

#include "core/window_globals.h"
#include "core/celvo_astro.h"
#include "core/horizontal.h"
#include "core/moon_report.h"
#include "core/moon_sun_altitude.h"
#include "core/time_globals.h"
#include "core/window_globals.h"
#include "state/catalogue_files.h"
#include "objects/model/objects_commands.h"
#include "state/columns.h"
#include "state/control_checks.h"
#include "state/control_text.h"
#include "state/control_visibility.h"
#include "state/deep_sky.h"
#include "state/display_switches.h"
#include "state/tracking.h"
#include "state/view_settings.h"
#include "skymap/model/display_flags.h"
#include "skymap/model/planets.h"
#include "skymap/model/view_aim.h"
#include "skymap/model/view.h"
#include "vcl/runtime/numtext.h"
#include "core/commands.h"

std::string ScratchPad;
int32_t CatalogNumberMax = 0;
int32_t CatalogNumberValid = 0;

void GoToObject(long double ra, long double dec) { skymap::AimViewAtPosition(ra, dec); }

namespace objects {

TBodyPlace PlaceSelectedBody(int32_t selectedBody) { return skymap::PlaceNamedBody(BodyNameEntry(selectedBody)); }

int32_t BodyNameEntry(int32_t selectedBody) {
    if (selectedBody == 0) return 10;
    if (selectedBody == 10) return 11;
    if (selectedBody >= 1 && selectedBody <= 9 && selectedBody != 3) return selectedBody;
    return 0;
}

}  // namespace objects

namespace {

void Hide(std::initializer_list<const char*> controls) {
    for (const char* c : controls) controls::SetVisible(c, false);
}

void Redraw() { RedrawSkyMap(); }

// The common start of the catalogue and star commands: tracking off.
void TrackingOff() {
    TrackTarget = 0;
    controls::SetText("Panel120", "0");
    TrackTargetName.clear();
}

// The sub-panels of the GoTo icon panel.
const char* const SubPanels[] = {"Panel324", "Panel325", "Panel327", "Panel329", "Panel330", "Panel331", "Panel332"};
const char* const ReferencePanels[] = {"Panel376", "Panel377", "Panel378", "Panel379"};

TCatalogPosition NgcPosition(int n) { return {NgcTable[n].RaHours, NgcTable[n].DecDegrees}; }
TCatalogPosition IcPosition(int n) { return {IcTable[n].RaHours, IcTable[n].DecDegrees}; }
TCatalogPosition CollinderPosition(int n) { return {CollinderTable[n].RaHours, CollinderTable[n].DecDegrees}; }
TCatalogPosition MelottePosition(int n) { return {MelotteTable[n].RaHours, MelotteTable[n].DecDegrees}; }
TCatalogPosition MessierPosition(int n) { return MessierPositions[n]; }
TCatalogPosition CaldwellPosition(int n) { return CaldwellPositions[n]; }
TCatalogPosition PalomarPosition(int n) { return PalomarPositions[n]; }

}  // namespace

struct TCelvoObjectCommands::TCatalogueGoTo {
    const char* Edit;
    const char* TitlePrefix;
    int32_t* Toggle;
    int32_t Maximum;
    TCatalogPosition (*Position)(int n);
};

void TCelvoObjectCommands::Button16Click() {
    CatalogNumberValid = 1;
    for (char c : ScratchPad)
        if (c < '0' || c > '9') CatalogNumberValid = 0;
    if (CatalogNumberValid != 1) return;
    const int32_t n = vcl::StrToInt(ScratchPad);  // empty: the conversion error
    if (n < 1 || n > CatalogNumberMax) CatalogNumberValid = 0;
}

void TCelvoObjectCommands::CatalogueGoTo(const TCatalogueGoTo& c) {
    TrackingOff();
    const std::string text = controls::GetText(c.Edit);
    TargetTitle = c.TitlePrefix + text;
    *c.Toggle = 1;
    controls::SetVisible("Panel3", false);
    ScratchPad = text;
    CatalogNumberMax = c.Maximum;
    Button16Click();
    if (CatalogNumberValid == 1) {
        const TCatalogPosition p = c.Position(vcl::StrToInt(text));
        GoToObject(p.RaHours, p.DecDegrees);
    } else {
        controls::SetText(c.Edit, "1");
    }
    Hide({"Panel332", "Panel317"});
    Redraw();
}

void TCelvoObjectCommands::Panel4Click() { CatalogueGoTo({"Edit3", "Messier M", &ShowMessier, 110, MessierPosition}); }
void TCelvoObjectCommands::Panel6Click() { CatalogueGoTo({"Edit5", "IC ", &ShowIc, 5386, IcPosition}); }
void TCelvoObjectCommands::Panel8Click() { CatalogueGoTo({"Edit12", "NGC ", &ShowNgc, 7840, NgcPosition}); }
void TCelvoObjectCommands::Panel13Click() {
    CatalogueGoTo({"Edit15", "Caldwell ", &ShowCaldwell, 109, CaldwellPosition});
}
void TCelvoObjectCommands::Panel33Click() { CatalogueGoTo({"Edit22", "Palomar", &ShowPalomar, 15, PalomarPosition}); }
void TCelvoObjectCommands::Panel366Click() {
    CatalogueGoTo({"Edit87", "Collinder ", &ShowCollinder, 471, CollinderPosition});
}
void TCelvoObjectCommands::Panel367Click() {
    CatalogueGoTo({"Edit88", "Melotte ", &ShowMelotte, 245, MelottePosition});
}

void TCelvoObjectCommands::Label72Click() {
    TrackingOff();
    GoToObject(17.963287778L, 4.72894417L);
    Hide({"Panel3", "Panel332", "Panel317"});
    Redraw();
}

void TCelvoObjectCommands::Label84Click() {
    TrackingOff();
    GoToObject(0.0L, 0.0L);
    controls::SetVisible("Panel3", false);
    Redraw();
}

void TCelvoObjectCommands::Label85Click() {
    TrackingOff();
    GoToObject(12.0L, 0.0L);
    controls::SetVisible("Panel3", false);
    Redraw();
}

void TCelvoObjectCommands::Panel22Click() {
    TrackingOff();
    TargetTitle = controls::GetText("Edit16") + " " + controls::GetText("Edit85");
    controls::SetVisible("Panel3", false);
    controls::SetText("Edit16", catalogue::UpperAZ(controls::GetText("Edit16")));
    const std::string key = catalogue::VariableStarKey(controls::GetText("Edit16"), controls::GetText("Edit85"));
    FoundVariableStarKey.clear();
    for (const std::string& line : catalogue::CachedLines("./gw_zmienne_ssw.txt")) {
        if (catalogue::VariableLineKey(line) != key) continue;
        const catalogue::TRaDec p = catalogue::VariablePosition(line);
        GoToObject(p.RaHours, p.DecDegrees);
        FoundVariableStarKey = key;
    }
    // The layer of every type shows the found star marked and named among the symbols of
    // the others; their names stay as the user had them (all names at once would bury the
    // star under hundreds of labels).
    VariableTypeFilter.clear();
    if (ShowVariableStars == 0) ShowVariableStars = 1;
    Hide({"Panel332", "Panel317"});
    Redraw();
}

namespace {
// The SAO search of the number typed in `edit`: tracking off, then every line of that number
// in turn to `found`, then the panels hidden, the centre cross on and a redraw. A number
// beyond the catalogue ends it at the first line, before anything is hidden or redrawn.
template <typename F>
void SearchSao(const char* edit, bool title, F found) {
    TrackingOff();
    controls::SetVisible("Panel3", false);
    const std::string text = controls::GetText(edit);
    for (const std::string& line : catalogue::CachedLines("./sao_mod.txt")) {
        const int32_t n = vcl::StrToInt(text);
        if (title) TargetTitle = "SAO " + text;
        if (n > catalogue::SaoNumberMax) return;
        if (catalogue::SaoNumber(line) == n) found(line, text);
    }
    Hide({"Panel332", "Panel317"});
    CrossMode = 2;
    Redraw();
}
}  // namespace

void TCelvoObjectCommands::Image400Click() {
    SearchSao("Edit111", true, [](const std::string& line, const std::string&) {
        const catalogue::TRaDec p = catalogue::SaoPosition(line);
        GoToObject(p.RaHours, p.DecDegrees);
    });
}

void TCelvoObjectCommands::Image402Click() {
    SearchSao("Edit112", false, [](const std::string& line, const std::string& text) {
        const catalogue::TRaDec p = catalogue::SaoPosition(line);
        // The numbers with the decimal sign of the language (the catalogue writes commas).
        const auto shown = [](std::string_view text) { return vcl::DecimalsInLanguage(text, UiLanguage == "english"); };
        controls::SetText("Edit66", shown(vcl::FloatToStr(p.RaHours)));
        controls::SetText("Edit67", shown(vcl::FloatToStr(p.DecDegrees)));
        controls::SetText("Edit60", std::string(shell::Cols(line, 38, 39)));
        controls::SetText("Edit61", std::string(shell::Cols(line, 40, 41)));
        controls::SetText("Edit62", shown(shell::Cols(line, 42, 47)));
        // The degrees carry the declination's sign, as a typed place does: the entry
        // adds from these fields, and a southern star must not land in the north.
        controls::SetText("Edit63", (p.DecDegrees < 0 ? "-" : "") + std::string(shell::Cols(line, 50, 51)));
        controls::SetText("Edit64", std::string(shell::Cols(line, 52, 53)));
        controls::SetText("Edit65", shown(shell::Cols(line, 54, 58)));
        const std::string magnitude = shown(catalogue::SaoMagnitudeText(line));
        controls::SetText("Edit113", magnitude);
        controls::SetText("Edit59", controls::IsChecked("CheckBox83") ? "SAO " + text + " " + magnitude + " mag" : "SAO " + text);
    });
}

// --- bodies ---------------------------------------------------------------------------------

void TCelvoObjectCommands::BodyGoTo(int32_t selectedBody) {
    ShowPlanets = 1;
    TrackTargetName = TargetTitle = BodyNames[objects::BodyNameEntry(selectedBody)];
    controls::SetVisible("Panel3", false);
    SelectedBody = selectedBody;
    // The body for the displayed instant, not the place of the last redraw: with the planet
    // layer off that would be another instant's.
    const objects::TBodyPlace p = objects::PlaceSelectedBody(selectedBody);
    GoToObject(p.RaHours, p.DecDegrees);
    Redraw();
}

void TCelvoObjectCommands::TrackBody(void (TCelvoObjectCommands::*body)()) {
    controls::SetVisible("Panel339", false);
    TrackTarget = 1;
    controls::SetVisible("Panel317", false);
    (this->*body)();
}

void TCelvoObjectCommands::Panel55Click() {
    TrackTarget = 1;
    Hide({"Panel317", "Panel339"});
    BodyGoTo(1);
}
void TCelvoObjectCommands::Panel56Click() { BodyGoTo(2); }
void TCelvoObjectCommands::Panel57Click() { BodyGoTo(4); }
void TCelvoObjectCommands::Panel58Click() { BodyGoTo(5); }
void TCelvoObjectCommands::Panel59Click() { BodyGoTo(6); }
void TCelvoObjectCommands::Panel60Click() { BodyGoTo(7); }
void TCelvoObjectCommands::Panel61Click() { BodyGoTo(8); }
void TCelvoObjectCommands::Panel62Click() { BodyGoTo(9); }
void TCelvoObjectCommands::Panel63Click() { BodyGoTo(0); }
void TCelvoObjectCommands::Label223Click() { BodyGoTo(10); }

// --- the GoTo icon panel --------------------------------------------------------------------

void TCelvoObjectCommands::ShowSearchPanel(const char* panel) {
    controls::SetVisible("Panel339", false);
    for (const char* p : SubPanels) controls::SetVisible(p, std::string_view(p) == panel);
    RunCommand("PlaceBelowHorizonNotice");  // the notice of a centre under the horizon stays clear of it
}

void TCelvoObjectCommands::Image139Click() { ShowSearchPanel("Panel324"); }

void TCelvoObjectCommands::Image140Click() {
    ShowSearchPanel("Panel325");
    Redraw();
    controls::SetVisible("ListBox18", true);
    SetTimerEnabled(8, false);
    SetTimerEnabled(11, false);
}

void TCelvoObjectCommands::Image141Click() { ShowSearchPanel("Panel327"); }
void TCelvoObjectCommands::Image142Click() { ShowSearchPanel("Panel329"); }
void TCelvoObjectCommands::Image143Click() { ShowSearchPanel("Panel330"); }
void TCelvoObjectCommands::Image148Click() { ShowSearchPanel("Panel331"); }
void TCelvoObjectCommands::Image145Click() { ShowSearchPanel("Panel332"); }

void TCelvoObjectCommands::Image144Click() {
    ShowSearchPanel("Panel332");
    for (const char* p : ReferencePanels) controls::SetVisible(p, false);
}

namespace {
void ShowReferencePanel(const char* panel) {
    controls::SetVisible("Panel339", false);
    for (const char* p : SubPanels) controls::SetVisible(p, false);
    for (const char* p : ReferencePanels) controls::SetVisible(p, std::string_view(p) == panel);
    RunCommand("PlaceBelowHorizonNotice");
}
}  // namespace

void TCelvoObjectCommands::Image321Click() { ShowReferencePanel("Panel376"); }
void TCelvoObjectCommands::Image326Click() { ShowReferencePanel("Panel377"); }
void TCelvoObjectCommands::Image327Click() { ShowReferencePanel("Panel378"); }

void TCelvoObjectCommands::Image217Click() {
    controls::SetVisible("Panel317", false);
    Redraw();
}

void TCelvoObjectCommands::Panel317Click() {
    controls::SetVisible("Panel317", false);
    for (const char* p : SubPanels) controls::SetVisible(p, false);
    Redraw();
}

void TCelvoObjectCommands::Panel332Click() {
    controls::SetVisible("Panel332", false);
    Redraw();
}

void TCelvoObjectCommands::Panel3Click() {
    controls::SetVisible("Panel3", false);
    Redraw();
}

void TCelvoObjectCommands::Panel120Click() {
    TrackTarget = 1 - TrackTarget;
    controls::SetText("Panel120", vcl::IntToStr(TrackTarget));
}

void TCelvoObjectCommands::Panel35Click() {
    // The switch of the text search's observing notes, line 51 of the settings file.
    KeepTargetCentred = 1 - KeepTargetCentred;
    controls::SetText("Panel35", KeepTargetCentred == 1 ? "TAK" : "NIE");
}
