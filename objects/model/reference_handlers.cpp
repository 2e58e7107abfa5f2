// The reference-list panels, the dictionary and the text search panel.
#include "core/celvo_astro.h"
#include "core/window_globals.h"
#include "state/catalogue_files.h"
#include "objects/model/objects_commands.h"
#include "objects/model/reference_lists.h"
#include "state/control_checks.h"
#include "state/control_lines.h"
#include "state/control_text.h"
#include "state/control_visibility.h"
#include "state/display_switches.h"
#include "state/main_window_state.h"
#include "state/tracking.h"
#include "state/view_settings.h"
#include "vcl/runtime/errors.h"
#include "core/commands.h"

namespace {

void RedrawReferences() { RedrawSkyMap(); }

void ReferenceTrackingOff() {
    TrackTarget = 0;
    controls::SetText("Panel120", "0");
    TrackTargetName.clear();
}

}  // namespace

void TCelvoObjectCommands::ListBox34Click() {
    if (ListBoxItemIndex("ListBox34") >= 0) controls::SetText("Edit93", SelectedItem("ListBox34"));
}
void TCelvoObjectCommands::ListBox35Click() {
    if (ListBoxItemIndex("ListBox35") >= 0) controls::SetText("Edit94", SelectedItem("ListBox35"));
}
void TCelvoObjectCommands::ListBox36Click() {
    if (ListBoxItemIndex("ListBox36") >= 0) controls::SetText("Edit95", SelectedItem("ListBox36"));
}

void TCelvoObjectCommands::CentreReferenceLine(const char* edit, const char* english, const char* polish,
                                               int32_t& shown) {
    ReferenceTrackingOff();
    shown = 1;
    const std::string file = UiLanguage == "english" ? english : UiLanguage == "polski" ? polish : "";
    std::optional<std::string> line;
    if (!file.empty()) line = objects::LastNamedLine(catalogue::CachedLines(file), controls::GetText(edit));
    if (!line) throw vcl::EConvertError("'' is not a valid integer value");
    const catalogue::TRaDec p = objects::ReferencePosition(*line);
    GoToObject(p.RaHours, p.DecDegrees);
    for (const char* panel : {"Panel317", "Panel327", "Panel329", "Panel330", "Panel331", "Panel332", "Panel376",
                              "Panel377", "Panel378", "Panel379"})
        controls::SetVisible(panel, false);
    RedrawReferences();
}

void TCelvoObjectCommands::Image322Click() {
    CentreReferenceLine("Edit93", objects::GalaxyClusterFileEng, objects::GalaxyClusterFilePol, ShowGalaxyClusters);
}

void TCelvoObjectCommands::Image324Click() {
    CentreReferenceLine("Edit94", objects::AsterismFileEng, objects::AsterismFilePol, ShowAsterisms);
}

void TCelvoObjectCommands::Image328Click() {
    controls::SetVisible("Memo17", true);
    controls::SetLines("Memo17", {});
    controls::SetLines("Memo17", objects::DictionaryEntries(catalogue::CachedLines(objects::DictionaryFile), controls::GetText("Edit95")));
}

void TCelvoObjectCommands::Image323Click() {
    controls::SetVisible("Panel376", false);
    RedrawReferences();
}

void TCelvoObjectCommands::Image325Click() {
    controls::SetVisible("Panel377", false);
    RedrawReferences();
}

void TCelvoObjectCommands::Image329Click() {
    controls::SetVisible("Panel378", false);
    controls::SetVisible("Memo17", false);
    RedrawReferences();
}

void TCelvoObjectCommands::Panel327Click() {
    controls::SetVisible("Panel327", false);
    controls::SetVisible("Memo17", false);
    RedrawReferences();
}

// --- the text search ---------------------------------------------------------------------------

void TCelvoObjectCommands::Panel34Click() {
    ReferenceTrackingOff();
    TextSearchActive = 1;
    const std::string phrase = controls::GetText("Edit86");
    if (phrase == " " || phrase == "  ") return;
    controls::SetVisible("Panel3", false);
    controls::SetVisible("Panel340", true);
    controls::SetLines("Memo14", {});
    objects::TTextSearchRequest request;
    request.Phrase = phrase;
    request.English = UiLanguage == "english";
    request.DictionaryOnly = controls::IsChecked("CheckBox40");
    request.PrivateOnly = !request.DictionaryOnly && controls::IsChecked("CheckBox56");
    request.ObservingNotes = KeepTargetCentred == 1;
    std::vector<std::string> found;
    try {
        objects::RunTextSearch(request, found);
    } catch (...) {
        controls::SetLines("Memo14", found);
        throw;
    }
    controls::SetLines("Memo14", found);
}

void TCelvoObjectCommands::CheckBox40Click() {
    if (controls::IsChecked("CheckBox40")) controls::SetChecked("CheckBox56", false);
}

void TCelvoObjectCommands::CheckBox56Click() {
    if (controls::IsChecked("CheckBox56")) controls::SetChecked("CheckBox40", false);
}

void TCelvoObjectCommands::Image245Click() {
    controls::SetVisible("Panel340", false);
    RedrawReferences();
}
