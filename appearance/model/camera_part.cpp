// The camera panel of the main window: choosing the chip and the focal length, turning the
// frame, editing the two list files and storing the choice.
#include "appearance/model/appearance_part.h"
#include "appearance/model/camera_frame.h"
#include "core/celvo_astro.h"
#include "core/window_globals.h"
#include "state/control_checks.h"
#include "state/control_lines.h"
#include "state/control_text.h"
#include "state/control_values.h"
#include "state/control_visibility.h"
#include "state/controls.h"
#include "state/startup_files.h"
#include "vcl/runtime/errors.h"
#include "vcl/runtime/numtext.h"
#include "vcl/runtime/textfile.h"
#include "core/commands.h"

using namespace appearance;

namespace {

const char* const ChipListFile = "./ccd.txt";
const char* const FocalListFile = "./focus.txt";
const char* const ChoiceFile = "./ccd_cfg.txt";

void LockLists() {
    controls::SetEnabled("ComboBox2", false);
    controls::SetEnabled("ListBox33", false);
}

void RedrawWhileShown() {
    if (controls::IsChecked("CheckBox29")) RedrawSkyMap();
}

// The line `index` of a list control, or nothing when none is selected.
const std::string* SelectedLine(const std::vector<std::string>& lines, int index) {
    if (index < 0 || static_cast<size_t>(index) >= lines.size()) return nullptr;
    return &lines[static_cast<size_t>(index)];
}

}  // namespace

void TCelvoAppearance::ShowFrameLines() {
    const bool english = UiLanguage == "english";
    controls::SetText("Label547", vcl::DecimalsInLanguage(CcdFrameLine(CcdFrame.ChipWidth, CcdFrame.FrameWidth), english));
    controls::SetText("Label548", vcl::DecimalsInLanguage(CcdFrameLine(CcdFrame.ChipHeight, CcdFrame.FrameHeight), english));
}

void TCelvoAppearance::ShowCameraCaptions() {
    controls::SetText("Label546", AngleCaption(CcdFrame.Angle, UiLanguage));
    controls::SetText("Label550", FocalLengthCaption(CcdFrame.FocalLength, UiLanguage));
    ShowFrameLines();
}

void TCelvoAppearance::Image266Click() {
    TControls& c = Controls();
    c.SetLines("ComboBox2", vcl::ReadAllLines(FocalListFile));
    ShowCameraCaptions();
    c.SetVisible("Panel318", false);
    c.SetVisible("Panel355", true);
}

void TCelvoAppearance::Panel356Click() {
    TControls& c = Controls();
    c.SetEnabled("ComboBox2", true);
    c.SetEnabled("ListBox33", true);
    c.SetEnabled("SpinEdit4", true);
}

void TCelvoAppearance::ListBox33Click() {
    const std::vector<std::string> lines = controls::GetLines("ListBox33");
    const std::string* line = SelectedLine(lines, ListBox33ItemIndex());
    if (!line) return;
    // The whole line is read before anything changes: a bad one leaves the chip as it was.
    const std::optional<TChip> chip = ParseChipLine(*line);
    if (!chip) throw vcl::EConvertError("'" + *line + "' is not a valid chip line");
    SetChip(CcdFrame, *chip);
    controls::SetText("Label549", CcdFrame.ChipName);
    ShowFrameLines();
    LockLists();
    RedrawWhileShown();
}

void TCelvoAppearance::ComboBox2Click() {
    const std::vector<std::string> lines = controls::GetLines("ComboBox2");
    const std::string* line = SelectedLine(lines, ComboBox2ItemIndex());
    if (!line) return;
    int32_t mm = 0;
    try {
        mm = static_cast<int32_t>(ClampFocalLength(vcl::StrToInt(*line)));
    } catch (const vcl::EConvertError&) {
        // The box goes back to the focal length in force, not the line that failed.
        controls::SetText("ComboBox2", vcl::FloatToStr(CcdFrame.FocalLength));
        throw;
    }
    const bool changed = controls::GetValue("SpinEdit4") != mm;
    controls::SetValue("SpinEdit4", mm);
    LockLists();
    controls::SetEnabled("SpinEdit4", false);
    if (changed) SpinEdit4Change();
}

void TCelvoAppearance::ComboBox2EditDone() { controls::SetText("ComboBox2", vcl::FloatToStr(CcdFrame.FocalLength)); }

void TCelvoAppearance::SpinEdit4Change() {
    TControls& c = Controls();
    if (!SetFocalLength(CcdFrame, c.GetValue("SpinEdit4"))) return;
    ShowFrameLines();
    c.SetText("ComboBox2", vcl::FloatToStr(CcdFrame.FocalLength));
    c.SetEnabled("SpinEdit4", false);
    c.SetText("Label550", FocalLengthCaption(CcdFrame.FocalLength, UiLanguage));
    RedrawWhileShown();
}

void TCelvoAppearance::Label546Click() {
    TurnFrame(CcdFrame);
    controls::SetText("Label546", AngleCaption(CcdFrame.Angle, UiLanguage));
    RedrawSkyMap();
}

void TCelvoAppearance::CheckBox29Click() { RedrawSkyMap(); }

void TCelvoAppearance::EditCameraList(const char* tag) {
    const std::vector<std::string> lines =
        vcl::ReadAllLines(std::string(tag) == "ccd" ? ChipListFile : FocalListFile);
    MemoFileTag = tag;
    controls::SetLines("Memo30", lines);
    controls::SetVisible("Memo30", true);
}

void TCelvoAppearance::Memo30DblClick() {
    TControls& c = Controls();
    const char* file = MemoFileTag == "ccd" ? ChipListFile : MemoFileTag == "focus" ? FocalListFile : nullptr;
    if (file) vcl::WriteAllLines(file, c.GetLines("Memo30"));
    c.SetVisible("Memo30", false);
    if (!file) return;
    c.SetLines(MemoFileTag == "ccd" ? "ListBox33" : "ComboBox2", vcl::ReadAllLines(file));
}

void TCelvoAppearance::Image267Click() {
    vcl::WriteAllLines(ChoiceFile, CcdConfigLines(CcdFrame));
    controls::SetVisible("Panel355", false);
    RedrawSkyMap();
}
