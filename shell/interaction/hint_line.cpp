// The hint line of the top bar and the hover hints of the window's controls.
#include "shell/interaction/colours.h"
#include "shell/interaction/interaction_part.h"

using namespace interaction_look;

void TCelvoInteraction::CreateHintLine() {
    Label252 = new vcl::TLabel(Panel140);
    Label252->Name = "Label252";
    Label252->SetAutoSize(false);
    Label252->SetBounds(8, 6, 400, 16);
    Label252->SetTransparent(true);
    Label252->Font.SetColor(TextColour);
    Label252->SetCaption("Velmora");
    Label349 = new vcl::TLabel(Panel140);
    Label349->Name = "Label349";
    Label349->SetAutoSize(false);
    Label349->SetBounds(8, 6, 400, 16);
    Label349->SetTransparent(true);
    Label349->Font.SetColor(HintColour);
    Label349->Hide();
}

// Each control with a hint shows it while the pointer moves over it and gives the line back
// to the status text when the pointer leaves (but for the few whose hint stays). Controls
// that already show hints of their own part keep them.
void TCelvoInteraction::BindHints() {
    for (const std::string& name : interaction::HintedControls()) {
        vcl::TControl* control = Find(name);
        if (!control || control->OnMouseMove) continue;
        if (name == "Panel364" || name == "Image409")
            control->OnMouseMove = [this](vcl::TShiftState, int x, int) { Panel364MouseMove(x); };
        else
            control->OnMouseMove = [this, name](vcl::TShiftState, int, int) { ShowHintOf(name); };
        if (!interaction::KeepsHintOnLeave(name) && !control->OnMouseLeave)
            control->OnMouseLeave = [this] { RestoreStatus(); };
    }
}
