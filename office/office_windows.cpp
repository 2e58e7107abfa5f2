#include "office/office_windows.h"

#include <algorithm>

#include "vcl/gui/controls.h"
#include "vcl/runtime/numtext.h"

TKartot* Kartot = nullptr;
TNotatnik* Notatnik = nullptr;

namespace {

constexpr int kLayoutWidth = 1024, kLayoutHeight = 578;
constexpr vcl::TColor kMaroon = 0x000080;

}  // namespace

TNotatnik::TNotatnik() {
    SetCaption("Notatnik");
    SetBorderStyle(vcl::bsDialog);
    SetBounds(40, 40, kLayoutWidth + 20, kLayoutHeight + 60);
    Panel1 = vcl::MakeControl<vcl::TPanel>(this, "Panel1", 0, 0, kLayoutWidth, kLayoutHeight);
    Panel1->SetBevelOuter(vcl::bvNone);
    Label1 = vcl::MakeControl<vcl::TLabel>(Panel1, "Label1", 116, 5, 560, 26);
    Label1->Font.SetName("Verdana");
    Label1->Font.SetHeight(21);
    Memo1 = vcl::MakeControl<vcl::TMemo>(Panel1, "Memo1", 20, 36, 661, kLayoutHeight - 100);
    // The title line ends over the memo's right edge: a long title ends there in "…" instead
    // of running on under the side panel (the window's caption and the title field hold it whole).
    Label1->SetAutoSize(false);
    Label1->SetWidth(Memo1->Left() + Memo1->Width() - Label1->Left());
    Label1->SetEllipsisPosition(vcl::epEndEllipsis);
    Memo1->SetScrollBars(vcl::ssVertical);
    Memo1->SetWordWrap(true);
    Memo1->SetText("Memo1");
    Memo1->Font.SetName("Courier New");
    Memo1->Font.SetSize(10);

    Panel2 = vcl::MakeControl<vcl::TPanel>(Panel1, "Panel2", 691, 20, 233, 497);
    Panel2->SetBevelOuter(vcl::bvNone);
    Panel4 = vcl::MakeControl<vcl::TPanel>(Panel2, "Panel4", 8, 4, 217, 349);
    Panel4->SetBevelOuter(vcl::bvNone);
    Panel4->SetHint("Wybierz zeszyt");
    Panel4->SetShowHint(true);
    // Notebook 1 at the bottom, notebook 20 at the top, each with its number beside it.
    static const int numberLabels[office::NotebookCount] = {3,  4,  5,  6,  7,  8,  9,  10, 11, 12,
                                                            13, 14, 23, 24, 25, 26, 27, 28, 29, 30};
    for (int k = 1; k <= office::NotebookCount; ++k) {
        const int top = 320 - 16 * (k - 1);
        auto* radio = vcl::MakeControl<vcl::TRadioButton>(Panel4, "RadioButton" + std::to_string(k), 24, top, 185, 16);
        radio->SetCaption(k < 10 ? "0" + std::to_string(k) : std::to_string(k));
        radio->SetEllipsisPosition(vcl::epEndEllipsis);  // a title wider than the button ends in "…"
        radio->SetCursor(vcl::crHandPoint);
        radio->OnClick = [this, k] { SelectNotebook(k); };
        RadioButtons[static_cast<size_t>(k - 1)] = radio;
        auto* number = vcl::MakeControl<vcl::TLabel>(Panel4, "Label" + std::to_string(numberLabels[k - 1]), 4, top + 2, 18, 12);
        number->SetCaption(std::to_string(k));
        number->Font.SetColor(kMaroon);
        number->Font.SetHeight(8);
    }
    SpinEdit1 = vcl::MakeControl<vcl::TSpinEdit>(Panel2, "SpinEdit1", 8, 360, 41, 22);
    SpinEdit1->SetMinValue(1);
    SpinEdit1->SetMaxValue(office::NotebookCount);
    SpinEdit1->SetValue(1);
    SpinEdit1->Font.SetColor(kMaroon);
    SpinEdit1->SetCursor(vcl::crHandPoint);
    // The box selects the notebook whose number it holds as typed; an emptied box, a number out
    // of range or other text selects nothing (read as the box's bounds, an emptied box selected
    // notebook 1 and wrote "1" back under the cursor, so a typed "12" became 112, notebook 20).
    SpinEdit1->OnChange = [this] {
        int32_t typed = 0;
        if (!vcl::TryStrToInt(SpinEdit1->Text(), typed) || typed < 1 || typed > office::NotebookCount) return;
        SpinEdit1Change();
    };
    Edit1 = vcl::MakeControl<vcl::TEdit>(Panel2, "Edit1", 56, 360, 169, 21);
    Edit1->SetCursor(vcl::crHandPoint);
    Panel3 = vcl::MakeControl<vcl::TPanel>(Panel2, "Panel3", 44, 400, 153, 57);
    Panel3->SetColor(vcl::clBlue);
    Button4 = vcl::MakeControl<vcl::TButton>(Panel3, "Button4", 16, 15, 121, 30);
    Button4->SetCaption("Zapisz zmiany");
    Button4->SetCursor(vcl::crHandPoint);
    Button4->OnClick = [this] { Button4Click(); };
    CheckBox1 = vcl::MakeControl<vcl::TCheckBox>(Panel2, "CheckBox1", 40, 472, 68, 17);
    CheckBox1->SetCaption("blokada");
    CheckBox1->SetChecked(true);
    CheckBox1->SetCursor(vcl::crHandPoint);
    CheckBox1->OnClick = [this] { CheckBox1Click(); };
    Button3 = vcl::MakeControl<vcl::TButton>(Panel2, "Button3", 114, 468, 83, 25);
    Button3->SetCaption("Drukuj");
    Button3->SetEnabled(false);
    Button3->SetCursor(vcl::crHandPoint);
    Button3->OnClick = [this] { Button3Click(); };
    // Below the notebook column, against its right edge (not across its border).
    Button1 = vcl::MakeControl<vcl::TButton>(Panel1, "Button1", Panel2->Left() + Panel2->Width() - 76,
                                             Panel2->Top() + Panel2->Height() + 8, 76, 26);
    Button1->SetCaption("Zamknij");
    Button1->Font.SetStyle(vcl::fsBold);
    Button1->SetCursor(vcl::crHandPoint);
    Button1->OnClick = [this] { Button1Click(); };
    SetShowHint(true);

    OnActivate = [this] {
        if (!openingPending_) return;
        openingPending_ = false;
        FormActivate();
    };
    OnCloseQuery = [this] { return CloseQuery(); };
    // The window maximised or restored after it was placed: the content is centred anew.
    OnResize = [this] { CentreContent(); };
}

void CoverMainWindow(vcl::TForm& window) {
    vcl::TForm* main = vcl::Application ? vcl::Application->MainForm() : nullptr;
    if (!main || main == &window) return;
    window.SetWindowState(vcl::wsNormal);
    window.SetBounds(main->Left(), main->Top(), main->Width(), main->Height());
    if (main->WindowState() == vcl::wsMaximized) window.SetWindowState(vcl::wsMaximized);
}

// The window covers the main window; the content keeps its size, centred below a 26-pixel band.
// The user cannot resize the window: over a main window too small for the content it takes the
// content's size (moved onto the screen where it would run off it), so that nothing of the
// content is out of reach.
void TNotatnik::PlaceWindow() {
    CoverMainWindow(*this);
    if (WindowState() == vcl::wsNormal && (ClientWidth() < kLayoutWidth || ClientHeight() < kLayoutHeight + 26)) {
        const int frameWidth = Width() - ClientWidth(), frameHeight = Height() - ClientHeight();
        const int width = std::max(ClientWidth(), kLayoutWidth) + frameWidth;
        const int height = std::max(ClientHeight(), kLayoutHeight + 26) + frameHeight;
        int screenWidth = 0, screenHeight = 0;
        vcl::ScreenWorkArea(screenWidth, screenHeight);
        SetBounds(std::max(0, std::min(Left(), screenWidth - width)), std::max(0, std::min(Top(), screenHeight - height)),
                  width, height);
    }
    CentreContent();
}

void TNotatnik::CentreContent() {
    Panel1->SetLeft(static_cast<int>(vcl::Round((ClientWidth() - kLayoutWidth) / 2.0)));
    Panel1->SetTop(static_cast<int>(vcl::Round((ClientHeight() - kLayoutHeight - 26) / 2.0)) + 26);
}
