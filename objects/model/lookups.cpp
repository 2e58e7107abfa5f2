// The star, pulsar and constellation look-ups of the GoTo panel: the Bayer and proper-name
// searches with the name list, the pulsar list and GoTo, the constellation lists with the
// description memo, and the constellation-centre GoTo.
#include <algorithm>

#include "core/celvo_astro.h"
#include "core/moon_sun_altitude.h"
#include "core/window_globals.h"
#include "state/catalogue_files.h"
#include "objects/model/objects_commands.h"
#include "state/columns.h"
#include "state/control_lines.h"
#include "state/control_text.h"
#include "state/control_visibility.h"
#include "state/display_switches.h"
#include "state/main_window_state.h"
#include "state/tracking.h"
#include "state/text_catalogues.h"
#include "vcl/runtime/errors.h"
#include "vcl/runtime/paths.h"
#include "vcl/runtime/textfile.h"
#include "core/commands.h"

namespace objects {

namespace {
bool IsConstellation(std::string_view abbreviation) {
    return std::find(ConstellationAbbrevs + 1, ConstellationAbbrevs + ConstellationCount + 1, abbreviation) !=
           ConstellationAbbrevs + ConstellationCount + 1;
}
}  // namespace

std::string DescriptionFile(std::string_view abbreviation) {
    return IsConstellation(abbreviation) ? "./gwiazdozbiory/gw_" + std::string(abbreviation) + ".txt" : std::string();
}

std::string CentreFile(std::string_view abbreviation) {
    return IsConstellation(abbreviation) ? "./gw_" + std::string(abbreviation) + "_ob.txt" : std::string();
}

}  // namespace objects

namespace {

void HideLookups(std::initializer_list<const char*> controls) {
    for (const char* c : controls) controls::SetVisible(c, false);
}

void LookupTrackingOff() {
    TrackTarget = 0;
    controls::SetText("Panel120", "0");
    TrackTargetName.clear();
}

const char* NameFile() {
    return UiLanguage == "english" ? catalogue::EnglishStarFile : catalogue::PolishStarFile;
}

// The results of a name search: into the information memo, saved as the scratch list
// "./rob2.txt", and shown by the list box.
void ShowResults(const char* listBox, const std::vector<std::string>& names) {
    controls::SetLines("Memo3", names);
    vcl::WriteAllLines("./rob2.txt", names);
    controls::SetLines(listBox, vcl::ReadAllLines("./rob2.txt"));
}

std::string LookupTrimRight(std::string s) {
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}

}  // namespace

std::string TCelvoObjectCommands::SelectedItem(const char* listBox) {
    const int i = ListBoxItemIndex(listBox);
    const std::vector<std::string> items = controls::GetLines(listBox);
    if (i < 0 || i >= static_cast<int>(items.size())) return {};
    return items[static_cast<size_t>(i)];
}

// --- star by Bayer letter -------------------------------------------------------------------

void TCelvoObjectCommands::Panel9Click() {
    LookupTrackingOff();
    const std::string letter = controls::GetText("Edit13"), constellation = controls::GetText("Edit4");
    TargetTitle = letter + " " + constellation;
    controls::SetVisible("Panel3", false);
    BayerMode = 1;
    // The Polish file whatever the language: the letters and abbreviations are the same.
    for (const std::string& line : catalogue::CachedLines(catalogue::PolishStarFile)) {
        if (catalogue::BrightStarBayer(line) != letter || catalogue::BrightStarConstellation(line) != constellation)
            continue;
        const catalogue::TRaDec p = catalogue::BrightStarPosition(line);
        GoToObject(p.RaHours, p.DecDegrees);
    }
    HideLookups({"Panel317", "Panel327", "Panel329", "Panel330", "Panel331", "Panel332"});
    RedrawSkyMap();
}

void TCelvoObjectCommands::ListBox1Click() {
    if (ListBoxItemIndex("ListBox1") < 0) return;
    controls::SetText("Edit13", SelectedItem("ListBox1"));
}

void TCelvoObjectCommands::Edit4Change() {
    const std::string text = controls::GetText("Edit4");
    controls::SetText("Edit84", text);
    controls::SetText("Edit85", text);
}

void TCelvoObjectCommands::Edit84Change() {
    const std::string text = controls::GetText("Edit84");
    controls::SetText("Edit4", text);
    controls::SetText("Edit85", text);
}

void TCelvoObjectCommands::Panel5Click() {
    controls::SetVisible("Memo17", false);
    LookupTrackingOff();
    // Only the 88 constellations have a centre file; anything else ends here as a missing
    // file does.
    const std::string name = objects::CentreFile(controls::GetText("Edit84"));
    if (name.empty() || !vcl::FileExists(name)) {
        // The view stays; the map is drawn again so that the tracking line goes with the
        // tracking just ended, as the other searches do.
        RedrawSkyMap();
        return;
    }
    const std::vector<std::string> lines = vcl::ReadAllLines(name);
    auto line = [&](size_t k) { return k <= lines.size() ? lines[k - 1] : std::string(); };
    long double dec = shell::NumField(line(5));
    if (line(4) == "S") dec = -dec;
    const long double ra = shell::NumField(line(6));
    GoToObject(ra, dec);
    HideLookups({"Panel317", "Panel327", "Panel329", "Panel330", "Panel331", "Panel332"});
    RedrawSkyMap();
}

void TCelvoObjectCommands::Image221Click() {
    controls::SetVisible("Panel329", false);
    RedrawSkyMap();
}

// --- star by name ---------------------------------------------------------------------------

void TCelvoObjectCommands::Panel82Click() {
    LookupTrackingOff();
    const std::string fragment = controls::GetText("Edit33");
    TargetTitle = fragment;
    StarNameMode = 1;
    controls::SetVisible("Panel3", false);
    for (const std::string& line : catalogue::CachedLines(NameFile())) {
        if (!catalogue::FieldStartsWith(line, 99, fragment, true)) continue;
        const catalogue::TRaDec p = catalogue::BrightStarPosition(line);
        GoToObject(p.RaHours, p.DecDegrees);
    }
    HideLookups({"Panel317", "Panel330"});
    RedrawSkyMap();
}

void TCelvoObjectCommands::Edit33Change() {
    controls::SetVisible("ListBox9", true);
    const std::string fragment = controls::GetText("Edit33");
    std::vector<std::string> names;
    for (const std::string& line : catalogue::CachedLines(NameFile()))
        if (catalogue::FieldStartsWith(line, 99, fragment, true)) {
            // 18 characters of the name, padded where the name is shorter.
            std::string name(shell::Cols(line, 99, 116));
            name.append(18 - std::min<size_t>(18, catalogue::CharCount(name)), ' ');
            names.push_back(std::move(name));
        }
    ShowResults("ListBox9", names);
}

// A name chosen goes into the field, whose list then holds the names beginning with it: the
// list stays, so that the second press of a double-click reaches it.
void TCelvoObjectCommands::ListBox9Click() {
    const std::string item = SelectedItem("ListBox9");
    if (ListBoxItemIndex("ListBox9") >= 0) controls::SetText("Edit33", LookupTrimRight(item));
}

void TCelvoObjectCommands::ListBox9DblClick() {
    ListBox9Click();
    controls::SetVisible("ListBox9", false);
    Panel82Click();
}

void TCelvoObjectCommands::Panel433Click() { F9KeyArmed = 1; }

void TCelvoObjectCommands::Image224Click() {
    controls::SetVisible("Panel330", false);
    RedrawSkyMap();
}

// --- pulsars --------------------------------------------------------------------------------

void TCelvoObjectCommands::Edit24Change() {
    controls::SetVisible("ListBox8", true);
    const std::string fragment = controls::GetText("Edit24");
    std::vector<std::string> names;
    for (const std::string& line : catalogue::CachedLines("./pulsary.txt"))
        if (catalogue::FieldStartsWith(line, 44, fragment, false)) names.emplace_back(shell::Cols(line, 44, 55));
    ShowResults("ListBox8", names);
}

void TCelvoObjectCommands::ListBox8Click() {
    if (ListBoxItemIndex("ListBox8") >= 0) controls::SetText("Edit24", SelectedItem("ListBox8"));
    controls::SetVisible("ListBox8", false);
}

void TCelvoObjectCommands::Panel36Click() {
    LookupTrackingOff();
    ShowPulsars = 1;
    controls::SetVisible("Panel3", false);
    const std::string fragment = controls::GetText("Edit24");
    bool found = false;
    for (const std::string& line : catalogue::CachedLines("./pulsary.txt")) {
        if (!catalogue::FieldStartsWith(line, 44, fragment, false)) continue;
        const catalogue::TRaDec p = catalogue::PulsarPosition(line);
        DrawnObjectRA = p.RaHours;
        DrawnObjectDec = p.DecDegrees;
        found = true;
    }
    // Without a match the view stays, as in the star searches.
    if (found) GoToObject(DrawnObjectRA, DrawnObjectDec);
    HideLookups({"Panel331", "Panel317"});
    RedrawSkyMap();
}

void TCelvoObjectCommands::Image223Click() {
    controls::SetVisible("Panel331", false);
    RedrawSkyMap();
}

// --- constellations -------------------------------------------------------------------------

void TCelvoObjectCommands::ChooseConstellation(const char* listBox) {
    if (ListBoxItemIndex(listBox) < 0) return;
    const std::string item = SelectedItem(listBox);
    controls::SetText("Edit84", item);
    controls::SetText("Edit4", item);
    if (UiLanguage != "polski") return;
    controls::SetVisible("Memo17", true);
    controls::SetLines("Memo17", {});
    descriptionAbbrev_.clear();
    // The memo remembers which constellation it holds; the save goes there and nowhere else.
    const std::string abbreviation = controls::GetText("Edit4");
    const std::string name = objects::DescriptionFile(abbreviation);
    if (name.empty()) return;
    controls::SetLines("Memo17", vcl::LoadTextLines(vcl::ResolveName(name)));
    descriptionAbbrev_ = abbreviation;
}

void TCelvoObjectCommands::Memo17DblClick() {
    if (!descriptionAbbrev_.empty())
        vcl::SaveTextLines(vcl::ResolveName(objects::DescriptionFile(descriptionAbbrev_)), controls::GetLines("Memo17"));
    controls::SetVisible("Memo17", false);
}

void TCelvoObjectCommands::Image225Click() {
    HideLookups({"Panel327", "Memo17"});
    RedrawSkyMap();
}
