// The card file window Kartot without Qt. The handlers keep the names of the controls that
// run them and work on the window's controls by name ("Kartot.Edit1"); the window
// (office/office_windows.h) derives from TCardFileCommands, creates the controls and fills
// in the hooks that only it can do. The window shows one item of the card file at a time in
// the nine item edits; the layout (field count, widths, descriptions) and the title are
// edited in place; the bottom bar holds the item, sort, field, board and find commands.
//
// What the user keeps here is never lost or mixed up:
//   - a card file is read whole before the window takes it; a damaged one is reported by
//     name and line and not loaded, and the window stays on the card file it showed (its
//     number stays the current one), so a later save never writes one card file's data into
//     another's file, nor a half-read card file back;
//   - item edits live in memory until a save: choosing another card file, "Zamknij" and the
//     close box save (titles file, then the card file); a save that fails leaves the old
//     file whole and the window open; what is typed into the empty slot of a card file
//     without items makes that slot its first item;
//   - the board file always holds the whole table (the search text only decides what the
//     board shows), and the print copy stays inside "./PRIVATE/";
//   - no command pushes a value out of an item: adding past 1,200 items and inserting a
//     field while field 9 holds data are refused with a message.
//
// A change made from code to a control runs its handler on the real window; the handlers
// ignore those (the code does what the handler would), so the window and the plain control
// store of the tests behave alike.
#pragma once
#include <array>
#include <span>
#include <string>

#include "office/model/card_files.h"
#include "state/control_box.h"

namespace office {

// The window's fixed layout (client pixels), shared by the window and the cover panels.
namespace cardlayout {
constexpr int RowTop(int field) { return 44 + 47 * (field - 1); }  // field rows of the item area
constexpr int RowsBottom = RowTop(CardFields + 1);
constexpr int ItemAreaWidth = 648;
constexpr int ItemEditLeft = 104;
constexpr int WidthColumnLeft = 4, WidthColumnWidth = 50;
constexpr int DescriptionLeft = 660, DescriptionWidth = 356, DescriptionTop = 176;
constexpr int DescriptionRowTop(int field) { return 244 + 25 * (field - 1); }
constexpr int BarTop = 487;
}  // namespace cardlayout

class TCardFileCommands {
public:
    virtual ~TCardFileCommands() = default;

    // Each showing: place, texts of the language, colours, locks, titles, the current card
    // file loaded. An activation that follows the error box inside the same showing keeps
    // what the window shows.
    void FormActivate();

    // --- storage --------------------------------------------------------------------------
    void Button5Click();  // load card file CurrentCardFile into the window
    void Button6Click();  // save the card file shown
    void Button1Click();  // "Zamknij": titles file, card file, close
    bool CloseQuery();    // the close box: saves as "Zamknij" does; an error keeps the window open

    // --- card file, items, layout -----------------------------------------------------------
    void RadioButtonClick(int cardFile);  // RadioButton1Click .. RadioButton8Click
    void SpinEdit11Change();              // item number
    void ItemEditChange(int field);       // Edit1Change .. Edit9Change
    void Edit10Change();                  // title
    void DescriptionEditChange(int field);  // Edit11Change .. Edit19Change
    void WidthChange(int field);          // SpinEdit1Change .. SpinEdit9Change
    void SpinEdit10Change();              // field count
    void CheckBox1Click();                // "Opisy szerokości pól"
    void Button3Click();                  // "Dodaj"
    void Button38Click();                 // "Klonuj"
    void Button2Click();                  // "Usuń ten element" (locked by CheckBox2)
    void Button26Click();                 // "kon"
    void Button27Click();                 // "pocz", also "Pocz" (Button28)
    void Button36Click();                 // "+10"
    void Button37Click();                 // "-10"
    void CheckBox2Click();                // "blokada" of the bottom bar

    // --- sorting ----------------------------------------------------------------------------
    void Button23Click();         // "Sortuj wg dwóch pól": the "S" button of field SpinEdit15
    void SortButtonClick(int field);  // Button9Click .. Button17Click (hidden "S"): sort, save, load
    void Button18Click();         // the sort itself: CardSortField, then SpinEdit16
    void SpinEdit15Change();

    // --- field operations ---------------------------------------------------------------------
    void SpinEdit12Change();
    void SpinEdit13Change();
    void Button30Click();  // "Zamień pola"
    void Button32Click();  // "Wstaw pole za ->" (locked)
    void Button31Click();  // "Usuń pole" (locked)
    void Button7Click();   // "Dopasuj szerokość pól"
    void Button24Click();  // "Usuń zbędne spacje"

    // --- the board ------------------------------------------------------------------------------
    void Button8Click();    // "PLANSZA"
    void Button19Click();   // "Zgaś planszę"
    void Memo1DblClick() { Button19Click(); }
    void Button20Click();   // "Drukuj" (locked by CheckBox14)
    void CheckBox14Click();

    // --- look-up aids ----------------------------------------------------------------------------
    void Button25Click();          // "Wyszukaj"
    void HintLabelClick(int field);  // Label10Click .. Label18Click
    void Label47Click();           // the hint list of CardHintField
    void ListBox2DblClick();
    void Button29Click();          // "Zgaś podpowiedź"
    void Button39Click();          // "INFO"
    void Memo2DblClick();

    // The card file shown (0: none could be loaded in this showing) and the item shown.
    int Shown() const { return shown_; }
    int ItemShown() const { return item_; }
    const TCardLayout& Layout() const { return layout_; }
    int HintField() const { return hintField_; }
    int SortField() const { return sortField_; }

protected:
    // The main window's place and size (the card window covers it).
    virtual void PlaceWindow() = 0;
    virtual void SetWindowCaption(const std::string& caption) = 0;
    virtual void CloseWindow() = 0;
    // The inner size of the window.
    virtual TControlBox ClientArea() { return {0, 0, 1024, 600}; }
    // The upper bound of the four field selectors (SpinEdit12, 13, 15, 16).
    virtual void SetFieldSelectorsMaximum(int fieldCount) = 0;
    // The line selected in the hint list (-1: none).
    virtual int SelectedRow() { return -1; }

private:
    std::span<TCardItem> Items();
    void Load(int cardFile);
    void Apply(int cardFile, const TCardFile& file);
    void Save();
    void SaveAndClose();
    void Reload();  // save and load the card file shown
    void ShowSelection(int cardFile);
    void ShowItem(int item);
    void ShowCount();
    void ShowWidth(int field);
    void FieldCountChanged();
    void Covers();
    void LayoutControls(bool shown);
    void SelectorsChanged(bool hints);
    void ApplyLock();
    void AddItem();
    void FinishFieldChange();
    void FitWidths();
    void SetLanguageTexts();
    std::string HelpFile() const;
    [[noreturn]] void Refuse(const std::string& polish, const std::string& english);

    int shown_ = 0;
    int item_ = 1;
    TCardLayout layout_;
    int hintField_ = 1;  // CardHintField
    int sortField_ = 1;  // CardSortField
    bool open_ = false;  // activated in this showing
    int updating_ = 0;   // changes made from code: the handlers leave them
    std::string helpLoaded_;  // the help file the help memo holds
};

}  // namespace office
