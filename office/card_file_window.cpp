// The card file window's controls and their handlers.
#include "vcl/gui/controls.h"
#include "office/office_windows.h"

namespace {

using namespace office::cardlayout;

// The colour keeps red in its lowest byte, so 0x000080 is a dark red, not a dark blue.
constexpr vcl::TColor kCardMaroon = 0x000080;

// The height is fixed at 25 for the whole window. The button is returned so that a caller can keep
// it, restyle it or hide it at once, as the hidden procedures below do.
vcl::TButton* MakeButton(vcl::TWinControl* parent, const std::string& name, const char* caption, int left, int top,
                         int width, vcl::TNotifyEvent click) {
    auto* b = vcl::MakeControl<vcl::TButton>(parent, name, left, top, width, 25);
    b->SetCaption(caption);
    b->SetCursor(vcl::crHandPoint);
    b->OnClick = std::move(click);
    return b;
}

// 10 by 15 is only a starting size: a label that sizes itself follows its caption. The heading
// turns that off to get a fixed width.
vcl::TLabel* MakeLabel(vcl::TWinControl* parent, const std::string& name, const char* caption, int left, int top) {
    auto* l = vcl::MakeControl<vcl::TLabel>(parent, name, left, top, 10, 15);
    l->SetCaption(caption);
    return l;
}

// The limits are set before the value, so the start value is judged against the right range.
// Callers attach OnChange only after this returns, so setting the start value runs no handler.
vcl::TSpinEdit* MakeSpin(vcl::TWinControl* parent, const std::string& name, int left, int top, int width, int lo,
                         int hi, int value) {
    auto* s = vcl::MakeControl<vcl::TSpinEdit>(parent, name, left, top, width, 22);
    s->SetMinValue(lo);
    s->SetMaxValue(hi);
    s->SetValue(value);
    s->SetCursor(vcl::crHandPoint);
    return s;
}

}  // namespace

// Builds the whole window in one pass, and the order counts: a control made later lies over
// earlier ones of the same parent, which the cover panels, memos and hint list rely on. Control
// names are numbered by field, and the number ranges have room for nine fields. A tenth would
// repeat names used elsewhere, such as SpinEdit10 for the field count and Edit10 for the card
// file's name.
TKartot::TKartot() {
    SetCaption("KARTOTEKI");
    SetBounds(40, 40, 1040, 640);
    SetShowHint(true);

    // --- heading and item number -----------------------------------------------------------------
    Label19 = MakeLabel(this, "Label19", "KARTOTEKI", 8, 8);
    Label19->Font.SetStyle(vcl::fsBold);
    Label20 = MakeLabel(this, "Label20", "KARTOTEKA", 110, 4);
    Label20->Font.SetHeight(24);
    Label20->Font.SetStyle(vcl::fsBold);
    Label20->Font.SetColor(kCardMaroon);
    Label24 = MakeLabel(this, "Label24", "", 994, 13);
    // Kept only because its left edge limits the width of the heading.
    const vcl::TLabel* element = MakeLabel(this, "Label23", "Element", 660, 13);
    // The heading keeps to the room before "Element"; a long title ends in "…".
    Label20->SetAutoSize(false);
    // 660 - 8 - 110 = 542 pixels. Automatic sizing has to be off by now, or the caption would set
    // the width again.
    Label20->SetWidth(element->Left() - 8 - Label20->Left());
    Label20->SetEllipsisPosition(vcl::epEndEllipsis);
    // The upper limit here is the capacity of a card file, not the number of items it holds.
    SpinEdit11 = MakeSpin(this, "SpinEdit11", 716, 9, 66, 1, office::CardItemCapacity, 1);
    SpinEdit11->OnChange = [this] { SpinEdit11Change(); };
    MakeButton(this, "Button27", "pocz", 788, 8, 50, [this] { Button27Click(); });
    MakeButton(this, "Button37", "-10", 842, 8, 42, [this] { Button37Click(); });
    MakeButton(this, "Button36", "+10", 888, 8, 42, [this] { Button36Click(); });
    MakeButton(this, "Button26", "kon", 934, 8, 50, [this] { Button26Click(); });

    // --- one row per field: width, board mark, "f.", description over the item edit -------------
    for (int f = 1; f <= office::CardFields; ++f) {
        // Fields count from 1 in names and handlers, but from 0 in the arrays. Field 1 has
        // SpinEdit1, CheckBox4, Label10, Label1 and Edit1, all kept at index 0.
        const auto i = static_cast<size_t>(f - 1);
        const int top = RowTop(f);
        Widths[i] = MakeSpin(this, "SpinEdit" + std::to_string(f), WidthColumnLeft, top + 16, 48, office::CardMinWidth,
                             office::CardMaxWidth, 10);
        // The field number is captured by value, since the loop variable is gone when the event
        // comes. The other handlers made in loops do the same.
        Widths[i]->OnChange = [this, f] { WidthChange(f); };
        Marks[i] = vcl::MakeControl<vcl::TCheckBox>(this, "CheckBox" + std::to_string(f + 3), 58, top + 19, 17, 17);
        Marks[i]->SetChecked(true);
        Marks[i]->SetCursor(vcl::crHandPoint);
        FieldLabels[i] = MakeLabel(this, "Label" + std::to_string(f + 9), "", 80, top + 19);
        FieldLabels[i]->SetCaption(std::to_string(f) + ".");
        FieldLabels[i]->Font.SetStyle(vcl::fsBold);
        FieldLabels[i]->SetCursor(vcl::crHandPoint);
        FieldLabels[i]->OnClick = [this, f] { HintLabelClick(f); };
        Descriptions[i] = MakeLabel(this, "Label" + std::to_string(f), "", ItemEditLeft, top);
        Descriptions[i]->Font.SetColor(kCardMaroon);
        ItemEdits[i] = vcl::MakeControl<vcl::TEdit>(this, "Edit" + std::to_string(f), ItemEditLeft, top + 16, 150, 22);
        ItemEdits[i]->OnChange = [this, f] { ItemEditChange(f); };
    }
    // Made with no height at the lower edge of the rows, so it covers nothing until it is given a
    // height.
    Panel1 = vcl::MakeControl<vcl::TPanel>(this, "Panel1", 0, RowsBottom, ItemAreaWidth, 0);
    // Made after the width spin edits, so it lies over their column from the first row down to
    // RowsBottom. It is not hidden here.
    Panel2 = vcl::MakeControl<vcl::TPanel>(this, "Panel2", WidthColumnLeft, RowTop(1), WidthColumnWidth, RowsBottom - RowTop(1));

    // --- card file choice and layout ---------------------------------------------------------------
    GroupBox1 = vcl::MakeControl<vcl::TGroupBox>(this, "GroupBox1", DescriptionLeft, 38, DescriptionWidth, 118);
    GroupBox1->SetCaption("K A R T O T E K I");
    for (int k = 1; k <= office::CardFileCount; ++k) {
        // The buttons fill columns of four from the top. For k = 6 this gives column 1, row 1, so
        // left 10 + 172 = 182 and top 20 + 25 = 45. The fourth row ends at 95 + 20 = 115, just
        // inside the box's height of 118.
        const int column = (k - 1) / 4, row = (k - 1) % 4;
        auto* radio = vcl::MakeControl<vcl::TRadioButton>(GroupBox1, "RadioButton" + std::to_string(k), 10 + 172 * column,
                                              20 + 25 * row, 165, 20);
        radio->SetEllipsisPosition(vcl::epEndEllipsis);  // a long title ends in "…"
        radio->SetCursor(vcl::crHandPoint);
        radio->OnClick = [this, k] { RadioButtonClick(k); };
        RadioButtons[static_cast<size_t>(k - 1)] = radio;
    }
    // With its top 18 above DescriptionTop and a height of 17, it ends one pixel above Panel3, so
    // it stays in reach while that panel covers the layout controls.
    CheckBox1 = vcl::MakeControl<vcl::TCheckBox>(this, "CheckBox1", DescriptionLeft + 8, DescriptionTop - 18, 220, 17);
    CheckBox1->SetCaption("Opisy szerokości pól");
    CheckBox1->SetCursor(vcl::crHandPoint);
    CheckBox1->OnClick = [this] { CheckBox1Click(); };
    MakeLabel(this, "Label21", "Nazwa kartoteki", DescriptionLeft + 8, DescriptionTop + 6);
    Edit10 = vcl::MakeControl<vcl::TEdit>(this, "Edit10", DescriptionLeft + 130, DescriptionTop + 2, 220, 22);
    Edit10->OnChange = [this] { Edit10Change(); };
    MakeLabel(this, "Label22", "Ilość pól", DescriptionLeft + 8, DescriptionTop + 32);
    SpinEdit10 = MakeSpin(this, "SpinEdit10", DescriptionLeft + 130, DescriptionTop + 28, 50, office::CardMinFieldCount,
                          office::CardMaxFieldCount, office::CardMinFieldCount);
    SpinEdit10->OnChange = [this] { SpinEdit10Change(); };
    MakeLabel(this, "Label34", "Opisy pól", DescriptionLeft + 8, DescriptionRowTop(1) - 17);
    for (int f = 1; f <= office::CardFields; ++f) {
        const int top = DescriptionRowTop(f);
        MakeLabel(this, "Label" + std::to_string(24 + f), "", DescriptionLeft + 8, top + 3)
            ->SetCaption(std::to_string(f) + ".");
        // Field 3, for example, gets Label27 and Edit13 and is kept at index 2. Edit10 before this
        // range and Edit20 after it belong to other controls.
        auto* edit = vcl::MakeControl<vcl::TEdit>(this, "Edit" + std::to_string(10 + f), DescriptionLeft + 30, top, 320, 22);
        edit->OnChange = [this, f] { DescriptionEditChange(f); };
        DescriptionEdits[static_cast<size_t>(f - 1)] = edit;
    }
    // Comes after the name, field count and description edits because it has to lie over them.
    Panel3 = vcl::MakeControl<vcl::TPanel>(this, "Panel3", DescriptionLeft, DescriptionTop, DescriptionWidth,
                               RowsBottom - DescriptionTop);
    for (vcl::TPanel* cover : {Panel1, Panel2, Panel3}) {
        cover->SetBevelOuter(vcl::bvNone);
        cover->SetCaption("");
    }

    // --- the bottom bar ------------------------------------------------------------------------------
    Panel4 = vcl::MakeControl<vcl::TPanel>(this, "Panel4", 0, BarTop, 1032, 120);
    Panel4->SetBevelOuter(vcl::bvNone);
    CheckBox2 = vcl::MakeControl<vcl::TCheckBox>(Panel4, "CheckBox2", 8, 10, 72, 17);
    CheckBox2->SetCaption("blokada");
    // Ticked before OnClick is attached, so setting the start state does not run CheckBox2Click.
    // CheckBox14 is set up in the same order.
    CheckBox2->SetChecked(true);
    CheckBox2->SetCursor(vcl::crHandPoint);
    CheckBox2->OnClick = [this] { CheckBox2Click(); };
    Button2 = MakeButton(Panel4, "Button2", "Usuń ten element", 82, 6, 124, [this] { Button2Click(); });
    Button3 = MakeButton(Panel4, "Button3", "Dodaj", 210, 6, 64, [this] { Button3Click(); });
    Button38 = MakeButton(Panel4, "Button38", "Klonuj", 278, 6, 64, [this] { Button38Click(); });
    Edit20 = vcl::MakeControl<vcl::TEdit>(Panel4, "Edit20", 356, 8, 150, 22);
    Button25 = MakeButton(Panel4, "Button25", "Wyszukaj", 510, 6, 76, [this] { Button25Click(); });
    // Shares its handler with the "pocz" button at the top, so a change to Button27Click affects
    // both.
    MakeButton(Panel4, "Button28", "Pocz", 590, 6, 56, [this] { Button27Click(); });
    Button23 = MakeButton(Panel4, "Button23", "Sortuj wg dwóch pól", 660, 6, 150, [this] { Button23Click(); });
    MakeLabel(Panel4, "Label35", "I", 816, 11);
    SpinEdit15 = MakeSpin(Panel4, "SpinEdit15", 826, 8, 44, 1, office::CardFields, 1);
    SpinEdit15->OnChange = [this] { SpinEdit15Change(); };
    MakeLabel(Panel4, "Label36", "II", 876, 11);
    // Starts at 2 while SpinEdit15 starts at 1, so the sort by two fields begins with two
    // different fields.
    SpinEdit16 = MakeSpin(Panel4, "SpinEdit16", 892, 8, 44, 1, office::CardFields, 2);
    Button39 = MakeButton(Panel4, "Button39", "INFO", 946, 6, 64, [this] { Button39Click(); });

    SpinEdit12 = MakeSpin(Panel4, "SpinEdit12", 8, 38, 44, 1, office::CardFields, 1);
    SpinEdit12->OnChange = [this] { SpinEdit12Change(); };
    SpinEdit13 = MakeSpin(Panel4, "SpinEdit13", 56, 38, 44, 1, office::CardFields, 1);
    SpinEdit13->OnChange = [this] { SpinEdit13Change(); };
    Button30 = MakeButton(Panel4, "Button30", "Zamień pola", 104, 36, 104, [this] { Button30Click(); });
    Button32 = MakeButton(Panel4, "Button32", "Wstaw pole za ->", 212, 36, 150, [this] { Button32Click(); });
    Button31 = MakeButton(Panel4, "Button31", "Usuń pole", 366, 36, 96, [this] { Button31Click(); });
    MakeButton(Panel4, "Button7", "Dopasuj szerokość pól", 466, 36, 190, [this] { Button7Click(); });
    MakeButton(Panel4, "Button24", "Usuń zbędne spacje", 660, 36, 170, [this] { Button24Click(); });
    Button8 = MakeButton(Panel4, "Button8", "PLANSZA", 834, 36, 96, [this] { Button8Click(); });
    Button8->Font.SetStyle(vcl::fsBold);
    Button1 = MakeButton(Panel4, "Button1", "Zamknij", 934, 36, 76, [this] { Button1Click(); });
    Button1->Font.SetStyle(vcl::fsBold);

    Button29 = MakeButton(Panel4, "Button29", "Zgaś podpowiedź", 466, 66, 150, [this] { Button29Click(); });
    Button19 = MakeButton(Panel4, "Button19", "Zgaś planszę", 700, 66, 120, [this] { Button19Click(); });
    CheckBox14 = vcl::MakeControl<vcl::TCheckBox>(Panel4, "CheckBox14", 826, 70, 72, 17);
    CheckBox14->SetCaption("blokada");
    CheckBox14->SetChecked(true);
    CheckBox14->SetCursor(vcl::crHandPoint);
    CheckBox14->OnClick = [this] { CheckBox14Click(); };
    Button20 = MakeButton(Panel4, "Button20", "Drukuj", 900, 66, 80, [this] { Button20Click(); });
    // Disabled as well as hidden: showing the button is not enough to make it usable.
    Button20->SetEnabled(false);
    // The casts give the list one element type; pointers to different control classes would not
    // form a list by themselves.
    for (vcl::TControl* c : {static_cast<vcl::TControl*>(Button29), static_cast<vcl::TControl*>(Button19),
                             static_cast<vcl::TControl*>(CheckBox14), static_cast<vcl::TControl*>(Button20)})
        c->Hide();

    // The hidden procedures: load, save, the sort of each field and the sort itself, the
    // hint list of the field chosen last.
    MakeButton(Panel4, "Button5", "Wczytaj", 0, 0, 60, [this] { Button5Click(); })->Hide();
    // The pointer is not kept here, so code that needs one of these buttons has to find it by name
    // or through Panel4.
    MakeButton(Panel4, "Button6", "Zapisz zmiany", 0, 0, 60, [this] { Button6Click(); })->Hide();
    // The names run on from Button9 for field 1. Nine fields end at Button17, just before
    // Button18, the sort itself.
    for (int f = 1; f <= office::CardFields; ++f)
        MakeButton(Panel4, "Button" + std::to_string(8 + f), "S", 0, 0, 20, [this, f] { SortButtonClick(f); })->Hide();
    MakeButton(Panel4, "Button18", "Sortuj", 0, 0, 60, [this] { Button18Click(); })->Hide();
    auto* label47 = MakeLabel(Panel4, "Label47", "", 0, 0);
    label47->OnClick = [this] { Label47Click(); };
    label47->Hide();

    // --- over the rest when asked for: the board, the help text, the hint list --------------------------
    Memo1 = vcl::MakeControl<vcl::TMemo>(this, "Memo1", 15, 4, 994, 515);
    Memo1->SetReadOnly(true);
    Memo1->SetScrollBars(vcl::ssBoth);
    // Without wrapping, each line of the board stays whole and is reached with the horizontal
    // scroll bar. The fixed-width font keeps its columns in line.
    Memo1->SetWordWrap(false);
    Memo1->Font.SetName("Courier New");
    Memo1->Font.SetSize(9);
    Memo1->OnDblClick = [this] { Memo1DblClick(); };
    Memo1->Hide();
    Memo2 = vcl::MakeControl<vcl::TMemo>(this, "Memo2", 4, 4, 688, 560);
    Memo2->SetReadOnly(true);
    Memo2->SetScrollBars(vcl::ssVertical);
    Memo2->OnDblClick = [this] { Memo2DblClick(); };
    Memo2->Hide();
    ListBox2 = vcl::MakeControl<vcl::TListBox>(this, "ListBox2", 680, 48, 333, 424);
    // As the list sorts itself, a line's index does not tell the order in which the lines were
    // added.
    ListBox2->SetSorted(true);
    ListBox2->OnDblClick = [this] { ListBox2DblClick(); };
    ListBox2->Hide();

    // The window's own events are attached last, when all the controls their handlers may use
    // exist.
    OnActivate = [this] { FormActivate(); };
    // The result decides whether the window may close; false keeps it open.
    OnCloseQuery = [this] { return CloseQuery(); };
}

// The window covers the main window.
void TKartot::PlaceWindow() { CoverMainWindow(*this); }

// Limits the four selectors that name a field: SpinEdit12 and SpinEdit13 for changing fields,
// SpinEdit15 and SpinEdit16 for sorting. With 5 fields each offers 1 to 5. The lower limit stays
// 1, so fieldCount has to be at least 1. Until the first call the limit is CardFields.
void TKartot::SetFieldSelectorsMaximum(int fieldCount) {
    for (vcl::TSpinEdit* selector : {SpinEdit12, SpinEdit13, SpinEdit15, SpinEdit16}) selector->SetMaxValue(fieldCount);
}
