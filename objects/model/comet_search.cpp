// The comet search panel Panel325 and the comet entry panel Panel307: the comet list, the
// GoTo that tracks the chosen comet, and adding, correcting and editing the lines of the
// comet file "./Soft00Cmt.txt", which every change rewrites safely and reloads.
#include "core/commands.h"
#include "core/celvo_astro.h"
#include "core/clock.h"
#include "core/window_globals.h"
#include "objects/model/minor_body_search.h"
#include "objects/model/objects_commands.h"
#include "state/columns.h"
#include "state/control_lines.h"
#include "state/control_text.h"
#include "state/control_visibility.h"
#include "state/display_switches.h"
#include "state/main_window_state.h"
#include "state/minor_bodies.h"
#include "state/tracking.h"
#include "state/text_catalogues.h"
#include "vcl/runtime/errors.h"
#include "vcl/runtime/numtext.h"
#include "vcl/runtime/platform.h"
#include "vcl/runtime/textfile.h"

namespace {

constexpr const char* CometFile = "./Soft00Cmt.txt";
// The Minor Planet Center's current comet elements in the one-line layout of the comet file.
constexpr const char* CometElementsPage = "https://minorplanetcenter.net/iau/Ephemerides/Comets/Soft00Cmt.txt";

// The entry fields, each with the label that says "Błąd"/"Error" beside it.
struct TEntryField {
    const char* Edit;
    const char* ErrorLabel;
    std::string objects::TCometEntry::*Text;
};
const TEntryField EntryFields[] = {
    {"Edit69", "Label_Edit69Error", &objects::TCometEntry::Name},
    {"Edit70", "Label_Edit70Error", &objects::TCometEntry::Q},
    {"Edit71", "Label_Edit71Error", &objects::TCometEntry::E},
    {"Edit72", "Label_Edit72Error", &objects::TCometEntry::Inclination},
    {"Edit75", "Label_Edit75Error", &objects::TCometEntry::H},
    {"Edit76", "Label_Edit76Error", &objects::TCometEntry::ArgPerihelion},
    {"Edit77", "Label_Edit77Error", &objects::TCometEntry::Node},
    {"Edit78", "Label_Edit78Error", &objects::TCometEntry::Date},
};

void HideEntryNotices() {
    for (const TEntryField& f : EntryFields) controls::SetVisible(f.ErrorLabel, false);
    controls::SetVisible("Label_CometNotice", false);
}

}  // namespace

// --- the comet search -----------------------------------------------------------------------

void TCelvoObjectCommands::Edit68Click() { controls::SetVisible("ListBox18", true); }

void TCelvoObjectCommands::ListBox18Click() {
    if (ListBoxItemIndex("ListBox18") < 0) return;
    const std::string line = SelectedItem("ListBox18");
    controls::SetText("Edit68", line);
    controls::SetText("Label422", std::string(shell::Cols(line, 51, 53)));
}

void TCelvoObjectCommands::Panel283Click() {
    const std::string text = controls::GetText("Edit68");
    if (text.empty()) return;
    // A number outside the file, or a comet that cannot be placed, selects nothing.
    const int32_t comet = objects::CometNumberOfListLine(text, CometCount);
    if (comet == 0) {
        // Said where the number shows, as the asteroid search does, with the list offered.
        controls::SetText("Label422", UiLanguage == "english" ? "Error" : "Błąd");
        controls::SetVisible("ListBox18", true);
        return;
    }
    MinorBodyIndex = comet;
    if (!Button71Click()) return;
    TrackTarget = 1;
    controls::SetText("Panel120", "1");
    TrackTargetName = "kometa";
    // The title goes onto charts, so it names the kind in the language in force.
    TargetTitle = (UiLanguage == "english" ? "comet " : "kometa ") + objects::CometTitleOfListLine(text);
    SelectedComet = comet;
    controls::SetText("Label422", std::string(shell::Cols(text, 51, 53)));
    controls::SetText("Annular.Edit3", controls::GetText("Label422"));
    ShowComets = 1;
    controls::SetVisible("Panel3", false);
    GoToObject(CometPosition.RA, CometPosition.Dec);
    controls::SetVisible("Panel317", false);
    controls::SetVisible("Panel325", false);
    SetTimerEnabled(8, true);
}

void TCelvoObjectCommands::Image220Click() {
    controls::SetVisible("Panel325", false);
    RedrawSkyMap();
}

void TCelvoObjectCommands::Panel325Click() {
    controls::SetVisible("Panel325", false);
    SetTimerEnabled(8, true);
}

// --- the comet entry ------------------------------------------------------------------------

// Comet `comet` of the file (its number, its place, its fields as the file holds them).
void TCelvoObjectCommands::ShowCometOfFile(int32_t comet) {
    MinorBodyIndex = comet;
    controls::SetText("Label436", "No. " + vcl::IntToStr(comet));
    if (comet < 1 || comet > CometCount || comet >= static_cast<int32_t>(CometLines.size())) return;
    Button71Click();
    const objects::TCometEntry entry =
        objects::CometEntryOfLine(CometLines[static_cast<size_t>(comet)], MinorBodyNameText);
    for (const TEntryField& f : EntryFields) controls::SetText(f.Edit, entry.*f.Text);
}

void TCelvoObjectCommands::ShowCometFile(const std::vector<std::string>& lines) {
    controls::SetLines("Memo11", lines);
    controls::SetVisible("Memo11", true);
    controls::SetVisible("Label435", true);
}

// The line of the fields; false, with "Błąd"/"Error" beside every field that is wrong.
bool TCelvoObjectCommands::CometLineFromFields(std::string& line) {
    HideEntryNotices();
    objects::TCometEntry entry;
    for (const TEntryField& f : EntryFields) entry.*f.Text = controls::GetText(f.Edit);
    const objects::TCometLine built = objects::BuildCometLine(entry, NowDateKey);
    for (const std::string& bad : built.BadFields)
        for (const TEntryField& f : EntryFields)
            if (bad == f.Edit) {
                controls::SetText(f.ErrorLabel, UiLanguage == "english" ? "Error" : "Błąd");
                controls::SetVisible(f.ErrorLabel, true);
            }
    line = built.Line;
    return built.BadFields.empty();
}

// The comet file replaced safely (a failed write leaves it whole) and read again.
void TCelvoObjectCommands::RewriteCometFile(const std::vector<std::string>& lines) {
    vcl::WriteAllLines(CometFile, lines);
    shell::LoadComets();
}

// A file of more comets than the list can number is refused, with the notice.
bool TCelvoObjectCommands::CometFileFull(size_t lines) {
    if (lines <= static_cast<size_t>(objects::CometFileMaximum)) return false;
    controls::SetText("Label_CometNotice", UiLanguage == "english"
                                         ? "The comet file holds 999 comets: no more can be added"
                                         : "Plik komet ma już 999 komet: nie można dodać następnej");
    controls::SetVisible("Label_CometNotice", true);
    return true;
}

// The entry fields on the selected comet, the file memo put away.
void TCelvoObjectCommands::OpenCometEntry() {
    HideEntryNotices();
    ShowCometOfFile(SelectedComet);
    controls::SetVisible("Memo11", false);
    controls::SetVisible("Label435", false);
}

void TCelvoObjectCommands::Image155Click() {
    OpenCometEntry();
    controls::SetVisible("Panel307", true);
}

void TCelvoObjectCommands::Panel299Click() {
    OpenCometEntry();
    RunCommand("Button72Click");  // the function menu's extra tiles closed
    RedrawSkyMap();
    controls::SetVisible("Panel307", true);
}

void TCelvoObjectCommands::Panel309Click() {
    std::string line;
    if (!CometLineFromFields(line)) return;
    std::vector<std::string> lines = vcl::ReadAllLines(CometFile);
    if (CometFileFull(lines.size() + 1)) return;
    lines.push_back(line);
    RewriteCometFile(lines);
    SelectedComet = CometCount;
    ShowCometOfFile(CometCount);
    ShowCometFile(lines);
}

void TCelvoObjectCommands::Panel311Click() {
    std::string line;
    if (!CometLineFromFields(line)) return;
    // The file as it is now, with the selected comet's line replaced; a selection beyond its
    // lines leaves it as it is.
    std::vector<std::string> lines = vcl::ReadAllLines(CometFile);
    if (SelectedComet >= 1 && static_cast<size_t>(SelectedComet) <= lines.size()) {
        lines[static_cast<size_t>(SelectedComet) - 1] = line;
        RewriteCometFile(lines);
    }
    ShowCometFile(lines);
}

void TCelvoObjectCommands::Panel310Click() { ShowCometFile(vcl::ReadAllLines(CometFile)); }

void TCelvoObjectCommands::Memo11DblClick() {
    HideEntryNotices();
    // Empty lines go; every other line is kept, a comet that does not read back is only left
    // out of the list.
    const std::vector<std::string> lines = objects::CometFileOfMemo(controls::GetLines("Memo11"));
    if (CometFileFull(lines.size())) return;
    RewriteCometFile(lines);
    SelectedComet = CometCount;
    ShowCometOfFile(CometCount);
    controls::SetVisible("Memo11", false);
    controls::SetVisible("Label435", false);
}

void TCelvoObjectCommands::Label706Click() {
    std::string reason;
    if (!vcl::Opener().Open("open", CometElementsPage, &reason)) throw vcl::EInOutError(reason);
}

void TCelvoObjectCommands::Image333Click() {
    controls::SetVisible("Panel307", false);
    Image140Click();
}

void TCelvoObjectCommands::Label437Click() {
    controls::SetVisible("Panel307", false);
    RedrawSkyMap();
}
