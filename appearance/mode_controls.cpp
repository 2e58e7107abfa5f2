#include "appearance/mode_controls.h"

#include <algorithm>
#include <string>

#include "vcl/gui/control_kit.h"
#include "appearance/model/appearance_part.h"
#include "appearance/model/theme_table.h"

using namespace appearance;

namespace {

// The warning's picture: a dim crescent on the left, an arrow, a bright rayed sun on the
// right, in the dark reds the night mode allows.
void DrawWarningPicture(vcl::TImage* image) {
    const int w = image->Width(), h = image->Height();
    image->Picture.Bitmap().SetSize(w, h);
    vcl::TCanvas& c = image->Canvas();
    c.Brush.SetColor(0x000000);
    c.Pen.SetColor(0x000000);
    c.Rectangle(0, 0, w, h);
    const int cy = h / 2, r = h / 2 - 8;
    // Crescent: a disc with a black disc over its right part.
    c.Pen.SetColor(0x000066);
    c.Brush.SetColor(0x000066);
    c.Ellipse(8, cy - r, 8 + 2 * r, cy + r);
    c.Pen.SetColor(0x000000);
    c.Brush.SetColor(0x000000);
    c.Ellipse(8 + r / 2, cy - r - 2, 8 + 2 * r + r / 2, cy + r - 2);
    // Arrow.
    c.Pen.SetColor(0x000099);
    c.Pen.SetWidth(2);
    const int ax1 = 16 + 2 * r, ax2 = w - 24 - 2 * r;
    c.MoveTo(ax1, cy);
    c.LineTo(ax2, cy);
    c.MoveTo(ax2 - 6, cy - 6);
    c.LineTo(ax2, cy);
    c.LineTo(ax2 - 6, cy + 6);
    // Sun with rays.
    const int sx = w - 12 - r;
    c.Pen.SetColor(0x2222CC);
    for (int k = 0; k < 8; ++k) {
        static const int dx[8] = {0, 7, 10, 7, 0, -7, -10, -7}, dy[8] = {-10, -7, 0, 7, 10, 7, 0, -7};
        c.MoveTo(sx + dx[k] * (r - 2) / 10, cy + dy[k] * (r - 2) / 10);
        c.LineTo(sx + dx[k] * (r + 6) / 10, cy + dy[k] * (r + 6) / 10);
    }
    c.Pen.SetWidth(1);
    c.Brush.SetColor(0x2222CC);
    c.Ellipse(sx - r / 2, cy - r / 2, sx + r / 2, cy + r / 2);
}

}  // namespace

TModeControls::TModeControls(vcl::TForm* window, vcl::TPanel* commandBar, TCelvoAppearance& commands)
    : commandBar_(commandBar) {
    TCelvoAppearance* m = &commands;
    Panel89 = MakePanel(window, "Panel89", "", 0, 0, 420, 250);
    Label174 = MakeLabel(Panel89, "Label174", "UWAGA", 24, 16, 372, 24);
    Label174->Font.SetSize(14);
    Label174->Font.SetStyle(vcl::fsBold);
    Label176 = MakeLabel(Panel89, "Label176", "Monitor zaświeci na biało!", 24, 48, 372, 20);
    Label176->Font.SetSize(11);
    Label177 = MakeLabel(Panel89, "Label177", "Czy włączyć tryb dzienny?", 24, 74, 372, 20);
    Label177->Font.SetSize(11);
    Image178 = new vcl::TImage(Panel89);
    Image178->Name = "Image178";
    Image178->SetBounds(110, 104, 200, 64);
    DrawWarningPicture(Image178);
    Label178 = MakeLabel(Panel89, "Label178", "TAK", 90, 180, 80, 24, [m] { m->Label178Click(); });
    Label179 = MakeLabel(Panel89, "Label179", "NIE", 250, 180, 80, 24, [m] { m->Label179Click(); });
    for (vcl::TLabel* answer : {Label178, Label179}) {
        answer->Font.SetSize(14);
        answer->Font.SetStyle(vcl::fsBold);
        answer->SetAutoSize(false);
        answer->SetWidth(80);
        answer->SetAlignment(vcl::taCenter);
    }
    Label512 = MakeLabel(Panel89, "Label512", "Enter", 90, 210, 80, 18, [m] { m->Label178Click(); });
    Label513 = MakeLabel(Panel89, "Label513", "Esc", 250, 210, 80, 18, [m] { m->Label179Click(); });
    for (vcl::TLabel* key : {Label512, Label513}) {
        key->SetAutoSize(false);
        key->SetWidth(80);
        key->SetAlignment(vcl::taCenter);
    }
    Panel89->Hide();

    // "kol-4" twice on the command bar: beside the commands and at the bar's right end.
    auto request = [&](const char* name, int left) {
        auto* label = dynamic_cast<vcl::TLabel*>(vcl::FindControl(*window, name));
        if (!label) label = MakeLabel(commandBar, name, "kol-4", left, 4, 44, 16);
        label->SetCursor(vcl::crHandPoint);
        label->OnClick = [m] { m->Label180Click(); };
        return label;
    };
    Label4 = request("Label4", 500);
    Label181 = request("Label181", commandBar->Width() - 50);
    // The day mode's lamp beside the first "kol-4" (the redraw lights it by day, as the
    // "Night/Day" tile's): the label as wide as its caption, the lamp after it.
    Label4->SetAutoSize(true);
    if (!vcl::FindControl(*window, "Shape53")) {
        Shape53 = new vcl::TShape(commandBar);
        Shape53->Name = "Shape53";
        Shape53->SetShape(vcl::stCircle);
        Shape53->SetBounds(Label4->Left() + Label4->Width() + 4, Label4->Top() + 4, 8, 8);
        Shape53->Brush.SetColor(0x000040);
        Shape53->Pen.SetColor(0x202020);
    }

    // The night-mode note: its lines, in a fixed-pitch font so that the leading blanks
    // centre them as written.
    if (auto* note = dynamic_cast<vcl::TMemo*>(vcl::FindControl(*window, "Memo25"))) {
        std::vector<std::string> lines(std::begin(NightModeNoteLines), std::end(NightModeNoteLines));
        note->Lines.Assign(lines);
        note->SetColor(0x000014);  // it shows only by night: dark red on black
        note->Font.SetColor(appearance::kNightText);
        note->Font.SetName("Courier New");
        note->Font.SetSize(9);
        note->SetWidth(640);
        note->SetHeight(200);
    }
    Panel89->BringToFront();
}

void TModeControls::Place(int clientWidth, int clientHeight) {
    Panel89->SetLeft((clientWidth - Panel89->Width()) / 2);
    Panel89->SetTop((clientHeight - Panel89->Height()) / 2);
    // The second "kol-4" at the bar's right end, where the bar's commands leave it room; on a
    // bar too narrow for both it gives way (the first "kol-4" runs the same command). Every
    // command of its row starting before its right end counts, also one starting inside it.
    Label181->SetLeft(commandBar_->Width() - Label181->Width() - 6);
    int commandsEnd = 0;
    for (const vcl::TControl* c : commandBar_->Controls()) {
        const bool sameRow = c->Top() < Label181->Top() + Label181->Height() && Label181->Top() < c->Top() + c->Height();
        if (c != Label181 && c->Visible() && sameRow && c->Left() < Label181->Left() + Label181->Width())
            commandsEnd = std::max(commandsEnd, c->Left() + c->Width());
    }
    Label181->SetVisible(commandsEnd + 4 <= Label181->Left());
}
