// The user's object list panel Panel106 with its list ListBox11, the kind buttons of a line,
// centring on a line, the entry panel Panel266 for typed objects and the hand-over panel
// Panel127 of the information lines. Every change of the list is saved at once through the
// runtime's safe rewrite (userlist::SaveUserList).
#include <cmath>
#include <filesystem>

#include "core/commands.h"
#include "core/celvo_astro.h"
#include "core/time_globals.h"
#include "core/window_globals.h"
#include "objects/model/objects_commands.h"
#include "objects/model/user_objects.h"
#include "state/display_mode.h"
#include "state/columns.h"
#include "state/control_bounds.h"
#include "state/control_checks.h"
#include "state/control_lines.h"
#include "state/control_text.h"
#include "state/control_visibility.h"
#include "state/display_switches.h"
#include "state/main_window_state.h"
#include "state/minor_bodies.h"
#include "state/tracking.h"
#include "state/user_list.h"
#include "state/now_request.h"
#include "vcl/runtime/errors.h"
#include "vcl/runtime/numtext.h"
#include "vcl/runtime/paths.h"
#include "vcl/runtime/platform.h"
#include "vcl/runtime/textfile.h"

namespace {

constexpr const char* UserListFile = "./user_list.txt";

const char* const KindButtons[] = {"Panel251", "Panel252", "Panel253", "Panel254", "Panel255", "Panel258"};

void HideKindButtons() {
    for (const char* b : KindButtons) controls::SetVisible(b, false);
}

// The list shown anew: it comes back with no line selected, so the buttons that act on the
// selected line ("Usuń" and those of the line's kind) go until a line is chosen again.
void ShowLines(const std::vector<std::string>& lines) {
    controls::SetLines("ListBox11", lines);
    controls::SetVisible("Panel107", false);
    HideKindButtons();
}

bool English() { return UiLanguage == "english"; }

// The list as it stands, the line added at its sorted place in the form the file keeps
// (a line shown in English has decimal points), saved and shown.
void AddToList(const std::string& line) {
    std::vector<std::string> lines = controls::GetLines("ListBox11");
    userlist::InsertSorted(lines, userlist::StoredLine(line, English()));
    userlist::SaveUserList(lines);
    ShowLines(lines);
}

void SaveAndShow(const std::vector<std::string>& lines) {
    userlist::SaveUserList(lines);
    ShowLines(lines);
}

// The main window set to normal, then the page opened; only web addresses are opened.
void OpenPage(const std::string& address) {
    RunCommand("DropStayOnTop");
    std::string resolved, reason;
    if (address.rfind("https://", 0) != 0 && address.rfind("http://", 0) != 0)
        throw vcl::EInOutError("Not a web address: " + address);
    if (!vcl::CheckOpenTarget("open", address, resolved, &reason) || !vcl::Opener().Open("open", resolved, &reason))
        throw vcl::EInOutError(reason.empty() ? "Cannot open " + address : reason);
}

long double EditValue(const char* edit) { return vcl::StrToFloat(controls::GetText(edit)); }

// A number field with the decimal sign of the language: in Polish a typed "." becomes ",",
// in English a "," becomes ".". Both read as the same number.
void DecimalSignIn(const char* edit) {
    controls::SetText(edit, objects::DecimalsOfLanguage(controls::GetText(edit), UiLanguage));
}

bool BeginsWithMinus(const char* edit) {
    const std::string text = controls::GetText(edit);
    return !text.empty() && text.front() == '-';
}

}  // namespace

// The selected line of the list, or nothing.
static bool SelectedLine(int index, std::string& line) {
    const std::vector<std::string> lines = controls::GetLines("ListBox11");
    if (index < 0 || index >= static_cast<int>(lines.size())) return false;
    line = lines[static_cast<size_t>(index)];
    return true;
}

void TCelvoObjectCommands::Label190Click() {
    RunCommand("Button72Click");  // the function menu's extra tiles closed
    controls::SetVisible("Panel107", false);
    TControlBox list = controls::GetBounds("ListBox11");
    list.Width = DisplayMode == 2 ? 772 : 789;
    controls::SetBounds("ListBox11", list);
    const bool shown = !controls::IsVisible("Panel106");
    controls::SetVisible("Panel106", shown);
    if (!shown) RedrawSkyMap();
    HideKindButtons();
}

void TCelvoObjectCommands::ListBox11Click() {
    HideKindButtons();
    std::string line;
    if (!SelectedLine(ListBoxItemIndex("ListBox11"), line)) return;
    controls::SetVisible("Panel107", true);
    const auto at = [&](size_t col, std::string_view word) { return shell::Cols(line, col, col + word.size() - 1) == word; };
    // The web pages only by day.
    if (DisplayMode == 2) {
        controls::SetVisible("Panel251", at(2, "Zmienna") || at(2, "Variable"));
        controls::SetVisible("Panel252", at(2, "Messier"));
        controls::SetVisible("Panel253", at(2, "NGC"));
        controls::SetVisible("Panel254", at(2, "IC"));
        controls::SetVisible("Panel255", at(2, "Asteroid"));
    }
    controls::SetVisible("Panel258", at(2, "Gwiazda") || at(2, "Star"));
}

void TCelvoObjectCommands::ListBox11DblClick() {
    std::string line;
    if (!SelectedLine(ListBoxItemIndex("ListBox11"), line)) return;
    NowRequestOff();
    ShowUserObjects = 1;
    TrackTarget = 0;
    const std::optional<userlist::TKind> kind = userlist::GoToKind(line);
    if (!kind) return;
    const userlist::TPosition p = userlist::PositionOf(*kind, line);
    long double ra = p.RaHours, dec = p.DecDegrees;
    switch (p.Source) {
        case userlist::TPosition::TSource::None: return;  // nothing to centre on
        case userlist::TPosition::TSource::Sky: break;
        case userlist::TPosition::TSource::Asteroid:
            MinorBodyIndex = p.Number;
            Button61Click();
            ra = AsteroidPosition.RA;
            dec = AsteroidPosition.Dec;
            break;
        case userlist::TPosition::TSource::Comet:
            MinorBodyIndex = p.Number;
            if (!Button71Click()) return;  // the comet could not be placed
            ra = CometPosition.RA;
            dec = CometPosition.Dec;
            break;
    }
    // The name as the list shows it (the chart writes it).
    TargetTitle = userlist::ShownLine(userlist::TargetTitleOf(*kind, line), English());
    GoToObject(ra, dec);
    controls::SetVisible("Panel106", false);
    const userlist::TLayerSwitch layer = userlist::LayerSwitchOf(*kind);
    if (layer.Flag) *layer.Flag = layer.Value;
    RedrawSkyMap();
}

void TCelvoObjectCommands::Panel107Click() {
    std::vector<std::string> lines = controls::GetLines("ListBox11");
    const int index = ListBoxItemIndex("ListBox11");
    if (index >= 0 && index < static_cast<int>(lines.size())) {
        lines.erase(lines.begin() + index);
        SaveAndShow(lines);
    }
    controls::SetVisible("Panel107", false);
    HideKindButtons();
}

void TCelvoObjectCommands::Panel115Click() { SaveAndShow({}); }

void TCelvoObjectCommands::Panel109Click() {
    userlist::SaveUserList(controls::GetLines("ListBox11"));
    HideKindButtons();
    controls::SetVisible("Panel106", false);
    RedrawSkyMap();
}

void TCelvoObjectCommands::Panel106Click() {
    controls::SetVisible("Panel106", false);
    RedrawSkyMap();
}

// The page of the selected line, if one is selected.
static void OpenPageOfSelected(int index, std::string (*address)(std::string_view line)) {
    std::string line;
    if (SelectedLine(index, line)) OpenPage(address(line));
}

void TCelvoObjectCommands::Panel251Click() {
    OpenPageOfSelected(ListBoxItemIndex("ListBox11"), [](std::string_view l) { return objects::VariableChartAddress(l); });
}
void TCelvoObjectCommands::Panel252Click() {
    OpenPageOfSelected(ListBoxItemIndex("ListBox11"),
                       [](std::string_view l) { return objects::MessierArticleAddress(l, UiLanguage); });
}
void TCelvoObjectCommands::Panel253Click() {
    OpenPageOfSelected(ListBoxItemIndex("ListBox11"),
                       [](std::string_view l) { return objects::NgcIcArticleAddress(l, UiLanguage, false); });
}
void TCelvoObjectCommands::Panel254Click() {
    OpenPageOfSelected(ListBoxItemIndex("ListBox11"),
                       [](std::string_view l) { return objects::NgcIcArticleAddress(l, UiLanguage, true); });
}
void TCelvoObjectCommands::Panel255Click() {
    OpenPageOfSelected(ListBoxItemIndex("ListBox11"),
                       [](std::string_view l) { return objects::AsteroidArticleAddress(l, UiLanguage); });
}

void TCelvoObjectCommands::Panel258Click() {
    std::string line;
    if (!SelectedLine(ListBoxItemIndex("ListBox11"), line)) return;
    // Both read before anything changes: a line that does not convert leaves the star.
    const long double ra = shell::NumField(shell::Cols(line, 11, 22));
    const long double dec = shell::NumField(shell::Cols(line, 24, 35));
    UserConjunctionStarRA = ra;
    UserConjunctionStarDec = dec;
    UserConjunctionStarName = objects::ConjunctionStarName(line);
    controls::SetVisible("Panel106", false);
    controls::SetText("CheckBox19", UserConjunctionStarName);
    RedrawSkyMap();
    controls::SetVisible("Panel257", true);
}

void TCelvoObjectCommands::Panel265Click() {
    controls::SetVisible("Panel106", false);
    RedrawSkyMap();
    // The number fields as left, perhaps in the other language.
    for (const char* edit : {"Edit62", "Edit65", "Edit66", "Edit67", "Edit113"}) DecimalSignIn(edit);
    controls::SetVisible("Panel266", true);
}

void TCelvoObjectCommands::Panel266Click() {
    controls::SetVisible("Panel266", false);
    RedrawSkyMap();
    controls::SetVisible("Panel106", true);
}

void TCelvoObjectCommands::Panel267Click() {
    DecimalSignIn("Edit65");
    DecimalSignIn("Edit62");
    const long double ra =
        std::fabs(EditValue("Edit60")) + std::fabs(EditValue("Edit61")) / 60 + std::fabs(EditValue("Edit62")) / 3600;
    long double dec =
        std::fabs(EditValue("Edit63")) + std::fabs(EditValue("Edit64")) / 60 + std::fabs(EditValue("Edit65")) / 3600;
    if (BeginsWithMinus("Edit63") || BeginsWithMinus("Edit64") || BeginsWithMinus("Edit65")) dec = -dec;
    controls::SetText("Edit66", objects::DecimalsOfLanguage(vcl::FloatToStr(ra), UiLanguage));
    controls::SetText("Edit67", objects::DecimalsOfLanguage(vcl::FloatToStr(dec), UiLanguage));
    Panel268Click();
}

void TCelvoObjectCommands::Panel268Click() {
    const bool english = English();
    DecimalSignIn("Edit66");
    DecimalSignIn("Edit67");
    const long double ra = EditValue("Edit66");
    const long double dec = EditValue("Edit67");
    // Outside these the line would not read back as typed.
    if (!(ra >= 0 && ra <= 24))
        throw vcl::EConvertError((english ? "Right ascension must lie within 0 .. 24 h: " : "Rektascensja musi leżeć w 0 .. 24 h: ") +
                                 controls::GetText("Edit66"));
    if (!(dec >= -90 && dec <= 90))
        throw vcl::EConvertError((english ? "Declination must lie within -90 .. 90°: " : "Deklinacja musi leżeć w -90 .. 90°: ") +
                                 controls::GetText("Edit67"));
    controls::SetText("Edit66", objects::DecimalsOfLanguage(objects::UserRaField(ra), UiLanguage));
    controls::SetText("Edit67", objects::DecimalsOfLanguage(objects::UserDecField(dec), UiLanguage));
    const std::string name = controls::GetText("Edit59");
    const std::string line = objects::UserObjectLine(UiLanguage, ra, dec, name);
    // The label record is made, and its file found, before anything is written.
    std::string record;
    if (controls::IsChecked("CheckBox82")) {
        // The chart generator reads the magnitude from four columns with one decimal.
        if (objects::StarLabelMagnitude(controls::GetText("Edit113")).empty())
            throw vcl::EConvertError((english ? "Magnitude must lie within -9.9 .. 99.9: "
                                              : "Jasność musi leżeć w -9,9 .. 99,9: ") +
                                     controls::GetText("Edit113"));
        record = objects::StarLabelRecord(ra, dec, controls::GetText("Edit113"), name);
        if (!vcl::FileExists(objects::StarLabelFile))
            throw vcl::EInOutError((english ? "The chart label file is missing: " : "Brak pliku opisów mapy: ") +
                                   std::string(objects::StarLabelFile));
    }
    AddToList(line);
    if (!record.empty()) vcl::AppendLines(objects::StarLabelFile, {record});
    controls::SetVisible("Panel266", false);
    RedrawSkyMap();
    controls::SetVisible("Panel106", true);
}

void TCelvoObjectCommands::ListBox12DblClick() {
    const std::vector<std::string> offered = controls::GetLines("ListBox12");
    const int index = ListBoxItemIndex("ListBox12");
    if (index >= 0 && index < static_cast<int>(offered.size())) {
        // The file as saved last (the list box holds the same unless the file was edited
        // meanwhile); without a file the list box's lines.
        std::vector<std::string> lines =
            vcl::FileExists(UserListFile) ? vcl::LoadTextLines(vcl::ResolveName(UserListFile)) : controls::GetLines("ListBox11");
        controls::SetLines("ListBox11", lines);
        AddToList(offered[static_cast<size_t>(index)]);
    }
    controls::SetVisible("Panel127", false);
    RedrawSkyMap();
}

void TCelvoObjectCommands::Panel131Click() {
    controls::SetVisible("Panel127", false);
    RedrawSkyMap();
}
