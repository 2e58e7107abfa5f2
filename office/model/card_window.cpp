#include "office/model/card_window.h"

#include <algorithm>
#include <exception>

#include "core/window_globals.h"
#include "office/model/card_tables.h"
#include "state/colours.h"
#include "state/control_checks.h"
#include "state/control_looks.h"
#include "state/control_text.h"
#include "state/control_values.h"
#include "state/control_visibility.h"
#include "state/controls.h"
#include "state/display_mode.h"
#include "state/main_window_state.h"
#include "vcl/runtime/errors.h"
#include "vcl/runtime/paths.h"
#include "vcl/runtime/platform.h"
#include "vcl/runtime/textfile.h"

namespace office {

namespace {

using namespace cardlayout;

const std::string kCardWindow = "Kartot.";
std::string Name(const char* control) { return kCardWindow + control; }
std::string Name(const char* kind, int k) { return kCardWindow + kind + std::to_string(k); }

bool CardEnglish() { return UiLanguage == "english"; }

// Changes made from code while one lives: the handlers of the controls leave them.
class TUpdating {
public:
    explicit TUpdating(int& depth) : depth_(depth) { ++depth_; }
    ~TUpdating() { --depth_; }
    TUpdating(const TUpdating&) = delete;
    TUpdating& operator=(const TUpdating&) = delete;

private:
    int& depth_;
};

// Captions and hints by language: control, Polish, English.
struct TCardText {
    const char* control;
    const char* polish;
    const char* english;
};
const TCardText kCardCaptions[] = {
    {"Label19", "KARTOTEKI", "CARDFILES"},
    {"GroupBox1", "K A R T O T E K I", "C A R D F I L E S"},
    {"Label21", "Nazwa kartoteki", "Name of cardfile"},
    {"Label22", "Ilość pól", "Number of fields"},
    {"Label23", "Element", "Item"},
    {"Label34", "Opisy pól", "field descriptions"},
    {"Button8", "PLANSZA", "THE BOARD"},
    {"Button20", "Drukuj", "Print"},
    {"Button26", "kon", "end"},
    {"Button27", "pocz", "begin"},
    {"Button29", "Zgaś podpowiedź", "Close prompt"},
    {"Button19", "Zgaś planszę", "Close the board"},
    {"Button2", "Usuń ten element", "Delete this item"},
    {"Button32", "Wstaw pole za ->", "Insert field behind ->"},
    {"Button31", "Usuń pole", "Delete field"},
    {"Button30", "Zamień pola", "Replace field"},
    {"Button23", "Sortuj wg dwóch pól", "Sort by two fields"},
    {"Button25", "Wyszukaj", "Find"},
    {"Button28", "Pocz", "Begin"},
    {"Button7", "Dopasuj szerokość pól", "Adjust the width of the fields"},
    {"Button24", "Usuń zbędne spacje", "Remove redundant spaces"},
    {"Button1", "Zamknij", "Close"},
    {"Button38", "Klonuj", "Clone"},
    {"Button3", "Dodaj", "Add "},
    {"CheckBox1", "Opisy szerokości pól", "Field descriptions"},
    {"CheckBox2", "blokada", "blockade"},
    {"CheckBox14", "blokada", "blockade"},
};
const TCardText kCardHints[] = {
    {"Button25", "  Wpisz w pole powyżej jakiś tekst i odszukaj go w kartotece  ",
     "Enter a text above and find it in cardfile"},
    {"Button28", "  Ustaw sprawdzanie na początek listy elementów  ", "Set searching to the begining of the list"},
    {"Button3", "  Dodaj pusty element  ", "Add an empty item"},
    {"Button24", "  Naciśnij kilka razy  ", "press this button a few times"},
    {"Button8", "  Wyświetla zestawienie elementów  ", "Displays a cardfile with chosen fields  "},
};
constexpr const char* kMarkHint[] = {"  Pokaż na planszy i na wydruku to pole  ",
                                     "  Set this field on a board and to print  "};
constexpr const char* kFieldLabelHint[] = {"  Kliknij, aby zobaczyć podpowiedź  ", "  Click here to see a hint  "};

// The list and board hints, in Polish and in English.
const TCardText kFixedHints[] = {
    {"Button26", " Ustaw na koniec  ", "  Go to the end  "},
    {"Button27", "  Ustaw na początek listy  ", "  Go to the beginning of the list  "},
    {"Button36", "  przesuń o 10 elementów  ", "  move by 10 items  "},
    {"Button37", "  przesuń o 10 elementów  ", "  move by 10 items  "},
    {"ListBox2", "  Wybierz podpowiedź  ", "  Choose a hint  "},
    {"Memo1", "  Kliknij, aby zgasić PLANSZĘ  ", "  Click to close the BOARD  "},
    {"Memo2", "  Kliknij aby zgasić  ", "  Click to close  "},
};

void SortHint(int field) {
    controls::SetHint(Name("Button23"), (UiLanguage == "english" ? " Sort by the field number : " : " Sortuj wg. pola o numerze : ") +
                                            std::to_string(field) + "  ");
}

}  // namespace

std::span<TCardItem> TCardFileCommands::Items() {
    return std::span<TCardItem>(CardData[static_cast<size_t>(shown_)]).subspan(1, static_cast<size_t>(CardItemCount));
}

void TCardFileCommands::Refuse(const std::string& polish, const std::string& english) {
    throw vcl::EListError(CardEnglish() ? english : polish);
}

// --- activation, load, save, close ------------------------------------------------------------

void TCardFileCommands::SetLanguageTexts() {
    const bool polish = UiLanguage == "polski", english = UiLanguage == "english";
    TControls& c = Controls();
    for (const TCardText& t : kFixedHints) c.SetHint(Name(t.control), english ? t.english : t.polish);
    for (int f = 1; f <= CardFields; ++f)
        c.SetHint(Name("Button", 8 + f), english ? "  Sort by this field  " : "  Sortuj według tego pola  ");
    if (!polish && !english) return;
    SetWindowCaption(polish ? "KARTOTEKI" : "CARDFILES");
    for (const TCardText& t : kCardCaptions) c.SetText(Name(t.control), polish ? t.polish : t.english);
    for (const TCardText& t : kCardHints) c.SetHint(Name(t.control), polish ? t.polish : t.english);
    for (int f = 1; f <= CardFields; ++f) {
        c.SetHint(Name("CheckBox", f + 3), kMarkHint[english]);
        c.SetHint(Name("Label", f + 9), kFieldLabelHint[english]);
    }
}

void TCardFileCommands::FormActivate() {
    // The error box gives the window back to itself: what it shows stays as it is.
    if (open_) return;
    open_ = true;
    TUpdating updating(updating_);
    TControls& c = Controls();
    PlaceWindow();
    const TControlBox client = ClientArea();
    c.SetBounds(Name("Panel4"), {0, BarTop, client.Width + 8, client.Height + 8 - BarTop});
    SetLanguageTexts();
    const auto colour = [](int entry) { return static_cast<uint32_t>(ColourTable[entry]); };
    for (const char* control : {"GroupBox1", "Panel1", "Panel2", "Panel3", "Label19"}) c.SetColour(Name(control), colour(101));
    c.SetColour("Kartot", colour(101));
    for (const char* control : {"Panel4", "CheckBox2"}) c.SetColour(Name(control), colour(102));
    // By night the window's light grounds all take the night panel's ground: the fields, the
    // board and the hint list take black, so that where to type and what the list covers show.
    const uint32_t field = DisplayMode == 2 ? colour(105) : 0x000000;
    for (int k = 1; k <= 20; ++k) c.SetColour(Name("Edit", k), field);
    for (int k = 1; k <= 16; ++k) c.SetColour(Name("SpinEdit", k), field);
    for (const char* control : {"Memo1", "Memo2", "ListBox2"}) c.SetColour(Name(control), field);

    c.SetVisible(Name("Memo2"), false);
    c.SetChecked(Name("CheckBox14"), true);
    c.SetEnabled(Name("Button20"), false);
    for (const char* control : {"Button19", "Button29", "Button20", "CheckBox14"}) c.SetVisible(Name(control), false);
    c.SetChecked(Name("CheckBox2"), true);
    ApplyLock();

    // Nothing is shown until a card file is loaded: until then no save writes anything, and
    // the window shows no card (a count of 0, no title, no field descriptions, the field rows
    // covered), so that nothing typed there is taken for a card file that failed to load.
    shown_ = 0;
    CardItemCount = 0;
    for (int f = 1; f <= CardFields; ++f) c.SetText(Name("Edit", f), "");
    c.SetText(Name("Label20"), "KARTOTEKA");
    {
        TUpdating updating(updating_);
        layout_ = TCardLayout{};
        layout_.FieldCount = 0;
        c.SetText(Name("Edit10"), "");
        for (int f = 1; f <= CardFields; ++f) {
            c.SetText(Name("Label", f), "");
            c.SetText(Name("Edit", 10 + f), "");
        }
        c.SetChecked(Name("CheckBox1"), false);
        Covers();
        ShowCount();
    }
    std::string titlesError;
    try {
        const std::vector<std::string> titles = ReadCardTitles();
        for (int k = 1; k <= CardFileCount; ++k) CardTitles[k] = titles[static_cast<size_t>(k - 1)];
    } catch (const vcl::EInOutError& e) {
        titlesError = e.what();
    }
    for (int k = 1; k <= CardFileCount; ++k) c.SetText(Name("RadioButton", k), CardTitles[k]);
    ShowSelection(0);
    if (CurrentCardFile < 1 || CurrentCardFile > CardFileCount) CurrentCardFile = 1;
    Load(CurrentCardFile);
    ShowSelection(shown_);
    if (!titlesError.empty()) throw vcl::EInOutError(titlesError);
}

void TCardFileCommands::Load(int cardFile) {
    const TCardFile file = ReadCardFile(cardFile);  // whole, or an error and nothing changes
    Apply(cardFile, file);
}

void TCardFileCommands::Apply(int cardFile, const TCardFile& file) {
    TUpdating updating(updating_);
    TControls& c = Controls();
    CurrentCardFile = cardFile;
    shown_ = cardFile;
    CardTitles[cardFile] = file.Title;
    c.SetText(Name("RadioButton", cardFile), file.Title);
    c.SetText(Name("Edit10"), file.Title);
    c.SetText(Name("Label20"), file.Title);

    layout_ = file.Layout;
    c.SetValue(Name("SpinEdit10"), layout_.FieldCount);
    FieldCountChanged();
    for (int f = 1; f <= CardFields; ++f) {
        c.SetValue(Name("SpinEdit", f), layout_.Widths[static_cast<size_t>(f - 1)]);
        ShowWidth(f);
        const std::string& description = layout_.Descriptions[static_cast<size_t>(f - 1)];
        c.SetText(Name("Label", f), description);
        c.SetText(Name("Edit", 10 + f), description);
    }
    CardItemCount = static_cast<int>(file.Items.size());
    std::copy(file.Items.begin(), file.Items.end(), CardData[static_cast<size_t>(cardFile)].begin() + 1);
    ShowItem(1);
    ShowCount();

    // The state after a load: layout covered, both field selectors at the field count,
    // every board mark set.
    c.SetChecked(Name("CheckBox1"), false);
    LayoutControls(false);
    c.SetValue(Name("SpinEdit12"), layout_.FieldCount);
    c.SetValue(Name("SpinEdit13"), layout_.FieldCount);
    SelectorsChanged(true);
    for (int f = 1; f <= CardFields; ++f) c.SetChecked(Name("CheckBox", f + 3), true);
}

void TCardFileCommands::Save() {
    if (shown_ == 0) return;
    const std::span<TCardItem> items = Items();
    WriteCardFile(shown_, TCardFile{CardTitles[shown_], layout_, std::vector<TCardItem>(items.begin(), items.end())});
}

void TCardFileCommands::Reload() {
    Save();
    Load(shown_);
}

void TCardFileCommands::Button5Click() { Load(CurrentCardFile); }

void TCardFileCommands::Button6Click() { Save(); }

// The titles file, then the card file; each is tried, the first error is raised and the
// window stays open.
void TCardFileCommands::SaveAndClose() {
    std::exception_ptr error;
    try {
        WriteCardTitles();
    } catch (...) {
        error = std::current_exception();
    }
    try {
        Save();
    } catch (...) {
        if (!error) error = std::current_exception();
    }
    if (error) std::rethrow_exception(error);
    open_ = false;
}

void TCardFileCommands::Button1Click() {
    SaveAndClose();
    CloseWindow();
}

bool TCardFileCommands::CloseQuery() {
    SaveAndClose();
    return true;
}

// --- card file choice, items ---------------------------------------------------------------------

void TCardFileCommands::ShowSelection(int cardFile) {
    TUpdating updating(updating_);
    TControls& c = Controls();
    for (int k = 1; k <= CardFileCount; ++k)
        if (k != cardFile) c.SetChecked(Name("RadioButton", k), false);
    if (cardFile >= 1) c.SetChecked(Name("RadioButton", cardFile), true);
}

void TCardFileCommands::RadioButtonClick(int cardFile) {
    if (updating_ || cardFile < 1 || cardFile > CardFileCount || cardFile == shown_) return;
    try {
        Save();
        Load(cardFile);
    } catch (...) {
        // The window stays on the card file it showed, whatever the user clicked.
        ShowSelection(shown_);
        throw;
    }
    ShowSelection(cardFile);
}

void TCardFileCommands::ShowItem(int item) {
    if (shown_ == 0) return;
    TUpdating updating(updating_);
    item = std::clamp(item, 1, CardItemCapacity);
    if (item > CardItemCount) item = std::max(CardItemCount, 1);
    item_ = item;
    TControls& c = Controls();
    c.SetValue(Name("SpinEdit11"), item);
    const TCardItem& values = CardData[static_cast<size_t>(shown_)][static_cast<size_t>(item)];
    for (int f = 1; f <= CardFields; ++f) c.SetText(Name("Edit", f), values[static_cast<size_t>(f - 1)]);
}

void TCardFileCommands::ShowCount() {
    if (UiLanguage == "polski") controls::SetText(Name("Label24"), "Ilość elementów : " + std::to_string(CardItemCount));
    else if (UiLanguage == "english") controls::SetText(Name("Label24"), "Number of items : " + std::to_string(CardItemCount));
}

void TCardFileCommands::SpinEdit11Change() {
    if (updating_) return;
    ShowItem(controls::GetValue(Name("SpinEdit11")));
}

void TCardFileCommands::Button26Click() { ShowItem(CardItemCount); }
void TCardFileCommands::Button27Click() { ShowItem(1); }
void TCardFileCommands::Button36Click() { ShowItem(std::min(item_ + 10, CardItemCapacity)); }
void TCardFileCommands::Button37Click() { ShowItem(std::max(item_ - 10, 1)); }

void TCardFileCommands::ItemEditChange(int field) {
    if (updating_ || shown_ == 0 || field < 1 || field > CardFields) return;
    TControls& c = Controls();
    CardData[static_cast<size_t>(shown_)][static_cast<size_t>(item_)][static_cast<size_t>(field - 1)] =
        c.GetText(Name("Edit", field));
    // Typed into the empty slot of a card file without items: the slot becomes its first item,
    // which every save then keeps.
    if (CardItemCount == 0) {
        CardItemCount = 1;
        ShowCount();
    }
    if (field == 1) c.SetVisible(Name("ListBox2"), false);
}

void TCardFileCommands::Edit10Change() {
    if (updating_ || shown_ == 0) return;
    TUpdating updating(updating_);
    TControls& c = Controls();
    const std::string title = c.GetText(Name("Edit10"));
    CardTitles[shown_] = title;
    c.SetText(Name("RadioButton", shown_), title);
    c.SetText(Name("Label20"), "KARTOTEKA - " + title);
}

void TCardFileCommands::DescriptionEditChange(int field) {
    if (updating_ || shown_ == 0 || field < 1 || field > CardFields) return;
    TControls& c = Controls();
    const std::string text = c.GetText(Name("Edit", 10 + field));
    layout_.Descriptions[static_cast<size_t>(field - 1)] = text;
    c.SetText(Name("Label", field), text);
}

void TCardFileCommands::ShowWidth(int field) {
    TControls& c = Controls();
    TControlBox box = c.GetBounds(Name("Edit", field));
    box.Width = 15 * layout_.Widths[static_cast<size_t>(field - 1)];
    c.SetBounds(Name("Edit", field), box);
}

void TCardFileCommands::WidthChange(int field) {
    if (updating_ || shown_ == 0 || field < 1 || field > CardFields) return;
    layout_.Widths[static_cast<size_t>(field - 1)] =
        std::clamp(controls::GetValue(Name("SpinEdit", field)), CardMinWidth, CardMaxWidth);
    ShowWidth(field);
}

void TCardFileCommands::SpinEdit10Change() {
    if (updating_ || shown_ == 0) return;
    TUpdating updating(updating_);
    layout_.FieldCount = std::clamp(controls::GetValue(Name("SpinEdit10")), CardMinFieldCount, CardMaxFieldCount);
    FieldCountChanged();
}

// The field selectors follow the field count and start at 1; the rows of the fields above
// it are covered. The values of those fields stay.
void TCardFileCommands::FieldCountChanged() {
    TUpdating updating(updating_);
    TControls& c = Controls();
    const int count = layout_.FieldCount;
    SetFieldSelectorsMaximum(count);
    for (const char* selector : {"SpinEdit12", "SpinEdit13", "SpinEdit15"}) c.SetValue(Name(selector), 1);
    if (c.GetValue(Name("SpinEdit16")) > count) c.SetValue(Name("SpinEdit16"), count);
    SelectorsChanged(true);
    SortHint(1);
    Covers();
}

void TCardFileCommands::Covers() {
    TControls& c = Controls();
    const bool layoutShown = c.IsChecked(Name("CheckBox1"));
    const int count = layout_.FieldCount;
    const bool allFields = count >= CardFields;
    c.SetVisible(Name("Panel1"), !allFields);
    if (!allFields) c.SetBounds(Name("Panel1"), {0, RowTop(count + 1), ItemAreaWidth, RowsBottom - RowTop(count + 1)});
    c.SetVisible(Name("Panel2"), !layoutShown);
    if (!layoutShown) {
        c.SetVisible(Name("Panel3"), true);
        c.SetBounds(Name("Panel3"), {DescriptionLeft, DescriptionTop, DescriptionWidth, RowsBottom - DescriptionTop});
    } else {
        c.SetVisible(Name("Panel3"), !allFields);
        if (!allFields)
            c.SetBounds(Name("Panel3"), {DescriptionLeft, DescriptionRowTop(count + 1), DescriptionWidth,
                                         RowsBottom - DescriptionRowTop(count + 1)});
    }
}

void TCardFileCommands::LayoutControls(bool shown) {
    if (shown) FieldCountChanged();
    else Covers();
}

void TCardFileCommands::CheckBox1Click() {
    if (updating_) return;
    TUpdating updating(updating_);
    LayoutControls(controls::IsChecked(Name("CheckBox1")));
}

void TCardFileCommands::AddItem() {
    if (CardItemCount >= CardItemCapacity)
        Refuse("Kartoteka ma już " + std::to_string(CardItemCapacity) + " elementów, więcej nie pomieści.",
               "The card file holds " + std::to_string(CardItemCapacity) + " items already; it cannot hold more.");
    ++CardItemCount;
    CardData[static_cast<size_t>(shown_)][static_cast<size_t>(CardItemCount)].fill(std::string());
    ShowCount();
    ShowItem(CardItemCount);
}

void TCardFileCommands::Button3Click() {
    if (shown_ == 0) return;
    AddItem();
}

void TCardFileCommands::Button38Click() {
    if (shown_ == 0) return;
    TControls& c = Controls();
    TCardItem texts;
    for (int f = 1; f <= CardFields; ++f) texts[static_cast<size_t>(f - 1)] = c.GetText(Name("Edit", f));
    AddItem();
    TUpdating updating(updating_);
    CardData[static_cast<size_t>(shown_)][static_cast<size_t>(CardItemCount)] = texts;
    for (int f = 1; f <= CardFields; ++f) c.SetText(Name("Edit", f), texts[static_cast<size_t>(f - 1)]);
}

void TCardFileCommands::Button2Click() {
    TControls& c = Controls();
    if (shown_ == 0 || c.IsChecked(Name("CheckBox2"))) return;
    {
        TUpdating updating(updating_);
        c.SetChecked(Name("CheckBox2"), true);
        ApplyLock();
    }
    // The only item stays, and so does the empty slot of a card file without items.
    if (CardItemCount <= 1) return;
    TCardSlots& slots = CardData[static_cast<size_t>(shown_)];
    std::move(slots.begin() + item_ + 1, slots.begin() + CardItemCount + 1, slots.begin() + item_);
    --CardItemCount;
    Reload();
}

void TCardFileCommands::ApplyLock() {
    TControls& c = Controls();
    const bool free = !c.IsChecked(Name("CheckBox2"));
    for (const char* button : {"Button2", "Button32", "Button31"}) c.SetEnabled(Name(button), free);
}

void TCardFileCommands::CheckBox2Click() {
    if (updating_) return;
    ApplyLock();
}

// --- sorting -------------------------------------------------------------------------------------

void TCardFileCommands::Button23Click() {
    const int field = controls::GetValue(Name("SpinEdit15"));
    if (field >= 1 && field <= CardFields) SortButtonClick(field);
}

void TCardFileCommands::SortButtonClick(int field) {
    if (shown_ == 0 || field < 1 || field > CardFields) return;
    sortField_ = field;
    Button18Click();
    Reload();
}

void TCardFileCommands::Button18Click() {
    if (shown_ == 0) return;
    const int secondary = std::clamp(controls::GetValue(Name("SpinEdit16")), 1, CardFields);
    SortCardItems(Items(), sortField_, secondary);
}

void TCardFileCommands::SpinEdit15Change() {
    if (updating_) return;
    SortHint(controls::GetValue(Name("SpinEdit15")));
}

// --- field operations ------------------------------------------------------------------------------

// The swap is possible between two different fields; the first selector never exceeds the
// second.
void TCardFileCommands::SelectorsChanged(bool hints) {
    TUpdating updating(updating_);
    TControls& c = Controls();
    int first = c.GetValue(Name("SpinEdit12"));
    const int second = c.GetValue(Name("SpinEdit13"));
    if (second < first) c.SetValue(Name("SpinEdit12"), first = second);
    c.SetEnabled(Name("Button30"), first != second);
    if (!hints) return;
    const bool english = UiLanguage == "english";
    c.SetHint(Name("Button32"), (english ? " Insert a field behind the field number " : " Wstaw pole za polem o numerze ") +
                                    std::to_string(second) + "  ");
    c.SetHint(Name("Button31"), (english ? " Delete the field number " : " Usuń pole o numerze ") + std::to_string(second) + "  ");
}

void TCardFileCommands::SpinEdit12Change() {
    if (updating_) return;
    SelectorsChanged(false);
}

void TCardFileCommands::SpinEdit13Change() {
    if (updating_) return;
    SelectorsChanged(true);
}

void TCardFileCommands::FitWidths() {
    TUpdating updating(updating_);
    FitCardWidths(Items(), layout_);
    for (int f = 1; f <= CardFields; ++f) {
        controls::SetValue(Name("SpinEdit", f), layout_.Widths[static_cast<size_t>(f - 1)]);
        ShowWidth(f);
    }
}

// After a field moved: saved, loaded, the layout shown with the widths fitted (which reach
// the file at the next save).
void TCardFileCommands::FinishFieldChange() {
    Reload();
    TUpdating updating(updating_);
    controls::SetChecked(Name("CheckBox1"), true);
    LayoutControls(true);
    FitWidths();
    FieldCountChanged();
}

void TCardFileCommands::Button30Click() {
    if (shown_ == 0) return;
    TControls& c = Controls();
    const int a = std::clamp(c.GetValue(Name("SpinEdit12")), 1, layout_.FieldCount);
    const int b = std::clamp(c.GetValue(Name("SpinEdit13")), 1, layout_.FieldCount);
    if (a == b) return;
    SwapCardFields(Items(), layout_, a, b);
    FinishFieldChange();
}

void TCardFileCommands::Button32Click() {
    TControls& c = Controls();
    if (shown_ == 0 || c.IsChecked(Name("CheckBox2"))) return;
    const int after = c.GetValue(Name("SpinEdit13"));
    const std::span<TCardItem> items = Items();
    switch (InsertCardField(items, layout_, after)) {
    case TFieldInsert::AfterLastField:
        return;
    case TFieldInsert::WouldDropValues: {
        const auto full = std::find_if(items.begin(), items.end(), [](const TCardItem& i) { return !i.back().empty(); });
        const std::string item = std::to_string(full - items.begin() + 1);
        Refuse("Pola nie wstawiono: element nr " + item +
                   " ma wartość w polu 9, która by przepadła. Najpierw przenieś ją albo usuń pole 9.",
               "No field was inserted: item " + item +
                   " holds a value in field 9, which would be lost. Move it or delete field 9 first.");
    }
    case TFieldInsert::Inserted:
        FinishFieldChange();
    }
}

void TCardFileCommands::Button31Click() {
    TControls& c = Controls();
    if (shown_ == 0 || c.IsChecked(Name("CheckBox2"))) return;
    DeleteCardField(Items(), layout_, std::clamp(c.GetValue(Name("SpinEdit13")), 1, layout_.FieldCount));
    FinishFieldChange();
}

void TCardFileCommands::Button7Click() {
    if (shown_ == 0) return;
    FitWidths();
}

void TCardFileCommands::Button24Click() {
    if (shown_ == 0) return;
    HalveCardBlanks(Items());
    Reload();
}

// --- the board -------------------------------------------------------------------------------------

namespace {
// The controls in the strip the board leaves at the window's left edge.
constexpr const char* kBesideTheBoard[] = {"Label19", "CheckBox2", "SpinEdit12"};
}  // namespace

void TCardFileCommands::Button8Click() {
    if (shown_ == 0) return;
    TUpdating updating(updating_);
    TControls& c = Controls();
    for (const char* control : {"Button29", "GroupBox1", "Button3", "Button8"}) c.SetVisible(Name(control), false);
    // The board leaves a narrow strip of the window at its left: what stands there (the
    // window's caption, the bar's lock box and first field selector, the width fields under
    // their cover) is put away while the board shows.
    for (const char* control : kBesideTheBoard) c.SetVisible(Name(control), false);
    c.SetVisible(Name("Panel2"), true);
    const TControlBox client = ClientArea();
    const TControlBox memo{15, 4, client.Width - 30, client.Height - 85};
    c.SetBounds(Name("Memo1"), memo);
    c.SetVisible(Name("Memo1"), true);
    // The board's own commands stay in sight below it, on the bottom bar.
    const int top = std::max(memo.Bottom() + 4 - BarTop, 62);
    for (const char* control : {"Button19", "CheckBox14", "Button20"}) {
        c.SetTop(Name(control), top + (control[0] == 'C' ? 4 : 0));
        c.SetVisible(Name(control), true);
    }
    std::array<bool, CardFields> marks{};
    for (int f = 1; f <= CardFields; ++f) marks[static_cast<size_t>(f - 1)] = c.IsChecked(Name("CheckBox", f + 3));
    const std::vector<std::string> table = BoardTable(Items(), layout_, marks);
    c.SetLines(Name("Memo1"), BoardView(table, c.GetText(Name("Edit20"))));
    // The board file is the whole table whatever is shown: the text search reads it.
    vcl::SaveTextLinesWhole(vcl::ResolveName(BoardFileName(shown_)), table);
}

void TCardFileCommands::Button19Click() {
    TControls& c = Controls();
    for (const char* control : {"Button19", "Button20", "CheckBox14", "Memo1", "Button29"}) c.SetVisible(Name(control), false);
    for (const char* control : {"GroupBox1", "Button3", "Button8"}) c.SetVisible(Name(control), true);
    for (const char* control : kBesideTheBoard) c.SetVisible(Name(control), true);
    Covers();
}

void TCardFileCommands::Button20Click() {
    TControls& c = Controls();
    if (c.IsChecked(Name("CheckBox14"))) return;
    vcl::SaveTextLinesWhole(vcl::ResolveName(CardPrintFile), c.GetLines(Name("Memo1")));
    {
        TUpdating updating(updating_);
        c.SetChecked(Name("CheckBox14"), true);
        c.SetEnabled(Name("Button20"), false);
    }
    std::string reason;
    if (!vcl::Opener().Open("print", CardPrintFile, &reason)) throw vcl::EInOutError(reason);
}

void TCardFileCommands::CheckBox14Click() {
    if (updating_) return;
    controls::SetEnabled(Name("Button20"), !controls::IsChecked(Name("CheckBox14")));
}

// --- look-up aids ------------------------------------------------------------------------------------

void TCardFileCommands::Button25Click() {
    if (shown_ == 0) return;
    const int found = FindCardItem(Items(), layout_.FieldCount, item_, controls::GetText(Name("Edit20")));
    if (found > 0) ShowItem(found);
}

void TCardFileCommands::HintLabelClick(int field) {
    if (field < 1 || field > CardFields) return;
    hintField_ = field;
    Label47Click();
}

void TCardFileCommands::Label47Click() {
    if (shown_ == 0) return;
    TControls& c = Controls();
    c.SetVisible(Name("Button29"), true);
    c.SetLines(Name("ListBox2"), CardHints(Items(), hintField_));
    c.SetBounds(Name("ListBox2"), {680, 48, 333, 424});
    c.SetVisible(Name("ListBox2"), true);
}

void TCardFileCommands::ListBox2DblClick() {
    TControls& c = Controls();
    const std::vector<std::string> hints = c.GetLines(Name("ListBox2"));
    const int row = SelectedRow();
    if (row < 0 || static_cast<size_t>(row) >= hints.size() || shown_ == 0) return;
    const std::string& value = hints[static_cast<size_t>(row)];
    {
        TUpdating updating(updating_);
        c.SetText(Name("Edit", hintField_), value);
    }
    CardData[static_cast<size_t>(shown_)][static_cast<size_t>(item_)][static_cast<size_t>(hintField_ - 1)] = value;
    c.SetVisible(Name("ListBox2"), false);
}

void TCardFileCommands::Button29Click() {
    controls::SetVisible(Name("ListBox2"), false);
    controls::SetVisible(Name("Button29"), false);
}

std::string TCardFileCommands::HelpFile() const {
    if (UiLanguage == "polski") return CardHelpFile;
    if (UiLanguage == "english") return CardHelpFileEnglish;
    return {};
}

void TCardFileCommands::Button39Click() {
    TControls& c = Controls();
    c.SetBounds(Name("Memo2"), {4, 4, 688, ClientArea().Height - 20});
    c.SetVisible(Name("Memo2"), !c.IsVisible(Name("Memo2")));
    const std::string file = HelpFile();
    if (file.empty()) return;
    helpLoaded_.clear();
    c.SetLines(Name("Memo2"), vcl::LoadTextLines(vcl::ResolveName(file)));
    helpLoaded_ = file;
}

void TCardFileCommands::Memo2DblClick() {
    TControls& c = Controls();
    // Only the text of the help file read in this language goes back to it.
    if (!helpLoaded_.empty() && helpLoaded_ == HelpFile())
        vcl::SaveTextLinesWhole(vcl::ResolveName(helpLoaded_), c.GetLines(Name("Memo2")));
    c.SetVisible(Name("Memo2"), false);
}

}  // namespace office
