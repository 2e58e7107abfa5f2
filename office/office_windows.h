// The office windows: the card files (their contents come later) and the notebooks.
#pragma once
#include <array>

#include "office/model/notebooks.h"
#include "vcl/gui/forms.h"
#include "vcl/gui/stdctrls.h"

class TKartot : public vcl::TForm {  // card files (unit kartoteka)
public:
    TKartot();
};

// The notebook window: the text of one of twenty notebooks in Memo1, the chooser on the
// right (radio buttons, number, title), save, print and close. Its handlers are those of
// office::TNotebookCommands.
class TNotatnik : public vcl::TForm, public office::TNotebookCommands {
public:
    TNotatnik();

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
};

extern TKartot* Kartot;
extern TNotatnik* Notatnik;
