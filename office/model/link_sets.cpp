#include "office/model/link_sets.h"

#include "core/window_globals.h"
#include "state/controls.h"
#include "vcl/runtime/textfile.h"
#include "state/main_window_state.h"
#include "state/startup_files.h"

namespace office {

const std::array<const char*, LinkCount> LinkButtons = {
    "Button85",  "Button86",  "Button87",  "Button88",  "Button89",  "Button90",  "Button91",  "Button92",
    "Button93",  "Button94",  "Button95",  "Button96",  "Button114", "Button113", "Button112", "Button111",
    "Button110", "Button109", "Button108", "Button107", "Button106", "Button105", "Button104", "Button103"};

const std::array<const char*, LinkSetCount> SetButtons = {"Button120", "Button121", "Button122", "Button123",
                                                          "Button124", "Button125", "Button126", "Button127",
                                                          "Button128", "Button129"};

std::string LinkSetFileName(int set) { return "links" + std::to_string(set) + ".txt"; }
std::string LinkSetFile(int set) { return "./" + LinkSetFileName(set); }

TLinkSet ReadLinkSet(int set) {
    // The sets are edited with the system's editor, which may save them as UTF-8.
    const std::vector<std::string> lines = vcl::ReadEditedLines(LinkSetFile(set));
    auto line = [&lines](size_t k) { return k < lines.size() ? lines[k] : std::string(); };
    TLinkSet s;
    for (size_t k = 0; k < static_cast<size_t>(LinkCount); ++k) {
        s.Captions[k] = line(2 * k);
        s.Urls[k] = line(2 * k + 1);
    }
    return s;
}

bool LinkSetTitle(int set, std::string& title) {
    if (UiLanguage == "polski") title = "LINKI - zestaw nr " + std::to_string(set);
    else if (UiLanguage == "english") title = "HYPERLINKS no. " + std::to_string(set);
    else return false;
    return true;
}

void LoadLinkSet(int set) {
    if (set < 1 || set > LinkSetCount) return;
    const TLinkSet s = ReadLinkSet(set);
    TControls& c = Controls();
    LinkSetNumber = set;
    for (int n = 1; n <= LinkSetCount; ++n) c.SetFontSize(SetButtons[static_cast<size_t>(n - 1)], n == set ? 14 : 10);
    std::string title;
    if (LinkSetTitle(set, title)) c.SetText("Label642", title);
    for (size_t k = 0; k < LinkButtons.size(); ++k) {
        c.SetText(LinkButtons[k], s.Captions[k]);
        LinkUrls[k + 1] = s.Urls[k];
    }
}

}  // namespace office
