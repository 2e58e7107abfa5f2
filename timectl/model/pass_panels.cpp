// The Starlink and ISS paste panels: the handlers of TCelvoTimeControl.
#include <algorithm>
#include <string>
#include <vector>

#include "core/time_globals.h"
#include "core/user_dates.h"
#include "core/window_globals.h"
#include "state/control_text.h"
#include "state/controls.h"
#include "timectl/model/satellite_passes.h"
#include "timectl/model/time_control.h"
#include "vcl/runtime/errors.h"
#include "vcl/runtime/platform.h"
#include "vcl/runtime/textfile.h"
#include "core/commands.h"

namespace {

struct TPassPanel {
    timectl::TPassTable Table;
    const char* Panel;
    const char* PasteMemo;
    const char* ResultMemo;
    const char* LinkEdit;
    const char* SiteLabel;
    const char* TableFile;
    const char* LinkFile;
};

const TPassPanel kStarlink = {timectl::TPassTable::Starlink, "Panel379", "Memo20", "Memo22", "Edit96",
                              "Label602", "./iridium.txt", "./link_net.txt"};
const TPassPanel kIss = {timectl::TPassTable::Iss, "Panel458", "Memo32", "Memo34", "Edit114",
                         "Label705", "./iss.txt", "./link_net2.txt"};

bool PassEnglish() { return UiLanguage == "english"; }

void ImportPanel(const TPassPanel& p) {
    TControls& c = Controls();
    c.SetLines(p.ResultMemo, {});
    vcl::WriteAllLines(p.TableFile, c.GetLines(p.PasteMemo));
    const std::vector<std::string> rows = vcl::ReadAllLines(p.TableFile);
    const timectl::TPassDate shown{static_cast<int32_t>(WorkDateTime.Year), static_cast<int32_t>(WorkDateTime.Month),
                                   static_cast<int32_t>(WorkDateTime.Day)};
    timectl::TPassImport result = timectl::ImportPassRows(p.Table, rows, shown, c.GetText(p.SiteLabel));
    if (!result.Skipped.empty()) {
        result.Memo.push_back(PassEnglish() ? "Rows skipped (no date and time):" : "Pominięte wiersze (bez daty i czasu):");
        result.Memo.insert(result.Memo.end(), result.Skipped.begin(), result.Skipped.end());
    }
    c.SetLines(p.ResultMemo, result.Memo);
    c.SetLines("ListBox10", vcl::ReadAllLines(UserDateFile));
    c.SetVisible(p.Panel, false);
    c.SetLines(p.PasteMemo, {});
    vcl::WriteAllLines(p.TableFile, {});
    vcl::WriteAllLines(p.LinkFile, {c.GetText(p.LinkEdit)});
    // The panel with its result is gone: the rows not taken are named in a message, never
    // dropped in silence. A row without a digit is a heading of the table, not a pass.
    std::vector<std::string> skipped;
    for (const std::string& row : result.Skipped)
        if (std::any_of(row.begin(), row.end(), [](char ch) { return ch >= '0' && ch <= '9'; })) skipped.push_back(row);
    result.Skipped = skipped;
    if (!result.Skipped.empty()) {
        constexpr size_t shownRows = 20;
        std::string text = PassEnglish() ? "Rows not taken (no date and time):" : "Pominięte wiersze (bez daty i czasu):";
        for (size_t k = 0; k < result.Skipped.size() && k < shownRows; ++k) text += "\n" + result.Skipped[k];
        if (result.Skipped.size() > shownRows)
            text += (PassEnglish() ? "\n... and " : "\n... i ") + std::to_string(result.Skipped.size() - shownRows) +
                    (PassEnglish() ? " more" : " więcej");
        throw vcl::EConvertError(text);
    }
}

void SavePanel(const TPassPanel& p) {
    TControls& c = Controls();
    vcl::WriteAllLines(p.TableFile, c.GetLines(p.PasteMemo));
    vcl::WriteAllLines(p.LinkFile, {c.GetText(p.LinkEdit)});
    c.SetVisible(p.Panel, false);
    RedrawSkyMap();
}

void OpenLink(const TPassPanel& p) {
    const std::string link = controls::GetText(p.LinkEdit);
    if (!timectl::IsWebLink(link))
        throw vcl::EInOutError((PassEnglish() ? "Only an http:// or https:// address can be opened: "
                                          : "Otworzyć można tylko adres http:// lub https://: ") +
                               link);
    std::string reason;
    if (!vcl::Opener().Open("open", link, &reason)) throw vcl::EInOutError(reason);
}

}  // namespace

void TCelvoTimeControl::Button119Click() { ImportPanel(kStarlink); }
void TCelvoTimeControl::Button144Click() { ImportPanel(kIss); }
void TCelvoTimeControl::Image331Click() { SavePanel(kStarlink); }
void TCelvoTimeControl::Image405Click() { SavePanel(kIss); }
void TCelvoTimeControl::Button118Click() { OpenLink(kStarlink); }
void TCelvoTimeControl::Button143Click() { OpenLink(kIss); }
