// The office windows: the card files and the notebooks.
#pragma once
#include <array>

#include "office/model/card_window.h"
#include "office/model/notebooks.h"
#include "vcl/gui/forms.h"
#include "vcl/gui/stdctrls.h"

// The card file window: one item of the card file shown in the nine item edits (their
// descriptions above, the widths and board marks beside them), the card file chooser and
// the layout on the right, the commands on the bottom bar; the board, the help text and the
// hint list over them when asked for. Its handlers are those of office::TCardFileCommands.
class TKartot : public vcl::TForm, public office::TCardFileCommands {
public:
    TKartot();

    // Field f at [f - 1]: item edits Edit1..9, descriptions Label1..9, widths SpinEdit1..9,
    // board marks CheckBox4..12, captions "1." .. "9." Label10..18, description edits Edit11..19.
    std::array<vcl::TEdit*, office::CardFields> ItemEdits{}, DescriptionEdits{};
    std::array<vcl::TLabel*, office::CardFields> Descriptions{}, FieldLabels{};
    std::array<vcl::TSpinEdit*, office::CardFields> Widths{};
    std::array<vcl::TCheckBox*, office::CardFields> Marks{};
    std::array<vcl::TRadioButton*, office::CardFileCount> RadioButtons{};  // card file k at [k - 1]
    vcl::TGroupBox* GroupBox1 = nullptr;
    vcl::TPanel *Panel1 = nullptr, *Panel2 = nullptr, *Panel3 = nullptr, *Panel4 = nullptr;
    vcl::TLabel *Label19 = nullptr, *Label20 = nullptr, *Label24 = nullptr;
    vcl::TEdit *Edit10 = nullptr, *Edit20 = nullptr;
    vcl::TSpinEdit *SpinEdit10 = nullptr, *SpinEdit11 = nullptr, *SpinEdit12 = nullptr, *SpinEdit13 = nullptr,
                   *SpinEdit15 = nullptr, *SpinEdit16 = nullptr;
    vcl::TCheckBox *CheckBox1 = nullptr, *CheckBox2 = nullptr, *CheckBox14 = nullptr;
    vcl::TMemo *Memo1 = nullptr, *Memo2 = nullptr;
    vcl::TListBox* ListBox2 = nullptr;
    vcl::TButton *Button1 = nullptr, *Button2 = nullptr, *Button3 = nullptr, *Button8 = nullptr, *Button19 = nullptr,
                 *Button20 = nullptr, *Button23 = nullptr, *Button25 = nullptr, *Button29 = nullptr,
                 *Button30 = nullptr, *Button31 = nullptr, *Button32 = nullptr, *Button38 = nullptr,
                 *Button39 = nullptr;

protected:
    void PlaceWindow() override;
    void SetWindowCaption(const std::string& caption) override { SetCaption(caption); }
    void CloseWindow() override { Close(); }
    TControlBox ClientArea() override { return {0, 0, ClientWidth(), ClientHeight()}; }
    void SetFieldSelectorsMaximum(int fieldCount) override;
    int SelectedRow() override { return ListBox2->ItemIndex(); }
};

// The notebook window: the text of one of twenty notebooks in Memo1, the chooser on the
// right (radio buttons, number, title), save, print and close. Its handlers are those of
// office::TNotebookCommands.
class TNotatnik : public vcl::TForm, public office::TNotebookCommands {
public:
    TNotatnik();
    // The opener marks each showing: the window's opening runs once per showing, not again
    // when the window is active again after an error box over it (a failed print), which
    // would take the user back to notebook 1 and lock the print again.
    void MarkShowing() { openingPending_ = true; }

    vcl::TPanel *Panel1 = nullptr, *Panel2 = nullptr, *Panel3 = nullptr, *Panel4 = nullptr;
    vcl::TLabel* Label1 = nullptr;
    vcl::TMemo* Memo1 = nullptr;
    std::array<vcl::TRadioButton*, office::NotebookCount> RadioButtons{};  // notebook k at [k - 1]
    vcl::TSpinEdit* SpinEdit1 = nullptr;
    vcl::TEdit* Edit1 = nullptr;
    vcl::TButton *Button1 = nullptr, *Button3 = nullptr, *Button4 = nullptr;
    vcl::TCheckBox* CheckBox1 = nullptr;

protected:
    void SetWindowCaption(const std::string& caption) override { SetCaption(caption); }
    void PlaceWindow() override;
    void CloseWindow() override { Close(); }

private:
    void CentreContent();
    bool openingPending_ = true;
};

// Lays `window` over the main window, maximised as the main window is (the window manager then
// fits its own frame to the screen, which the window's bounds cannot know before it is shown).
void CoverMainWindow(vcl::TForm& window);

extern TKartot* Kartot;
extern TNotatnik* Notatnik;
