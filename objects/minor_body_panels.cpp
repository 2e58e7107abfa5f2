// The asteroid search Panel324, the comet search Panel325 and the comet entry Panel307 with
// their controls, bound to the handlers of objects/model.
#include "objects/objects_part.h"

#include <algorithm>

#include "core/window_globals.h"
#include "vcl/runtime/numtext.h"

namespace {

// A TColor holds blue, green and red from the high byte to the low one, so this is full red with a
// little green and blue.
constexpr vcl::TColor kErrorColour = 0x4040FF;

}  // namespace

// Lays out two ways to one asteroid. A number typed in Edit53 is checked by Edit53Change, which
// puts the name or an error in Label387; a name typed in Edit56 fills ListBox15 with matches, and
// a click there feeds the number back into Edit53. Handlers find these controls by name, so the
// names must stay as they are.
void TCelvoObjects::CreateAsteroidPanel() {
    Panel324 = SubPanel("Panel324", 330);
    Panel324->OnClick = [this] { Panel324Click(); };
    Picture(Panel324, "Image226", "x", Panel324->Width() - 22, 4, 16, 16, [this] { Image226Click(); });
    Label387 = Text(Panel324, "Label387", "Asteroida", 10, 8);
    Label387->Font.SetStyle(vcl::fsBold);
    Text(Panel324, "Label390", "Max = 0", 10, 32);
    Edit53 = Field(Panel324, "Edit53", "1", 10, 52, 90);
    // Set after the field has its "1", since Edit53Change writes to Label394, which is made only
    // further down.
    Edit53->OnChange = [this] { Edit53Change(); };
    Picture(Panel324, "Image192", "GoTo", 106, 52, 36, 22, [this] { Image192Click(); });
    Hidden(Panel324, "Panel249", [this] { Panel249Click(); });
    Text(Panel324, "Label394", "", 152, 56);
    Text(Panel324, "Label403", "Nazwa asteroidy", 10, 86);
    Edit56 = Field(Panel324, "Edit56", "", 10, 106, 220);
    Edit56->OnChange = [this] { Edit56Change(); };
    Edit56->OnClick = [this] { Edit56Click(); };
    ListBox15 = List(Panel324, "ListBox15", 10, 134, Panel324->Width() - 20, 186, [this] { ListBox15Click(); });
    ListBox15->Font.SetName("Courier New");
    // Edit56Click brings the list up; until then Edit56Change may already fill it unseen.
    ListBox15->Hide();
}

void TCelvoObjects::CreateCometPanel() {
    // Wide enough for the list's 53 columns in a fixed-width font.
    Panel325 = SubPanel("Panel325", 360);
    // The width has to be final before the close picture is placed: Width() - 22 then gives 418,
    // which leaves six pixels to the right of the 16-pixel cross.
    Panel325->SetWidth(440);
    Panel325->OnClick = [this] { Panel325Click(); };
    Picture(Panel325, "Image220", "x", Panel325->Width() - 22, 4, 16, 16, [this] { Image220Click(); });
    Text(Panel325, "Label423", "Kometa", 10, 8)->Font.SetStyle(vcl::fsBold);
    Text(Panel325, "Label424", "No.", 200, 8);
    Text(Panel325, "Label422", "", 230, 8);
    // The field takes a whole list line, from which Panel283Click reads the comet's number; hence
    // the fixed-width font and nearly the full width.
    Edit68 = Field(Panel325, "Edit68", "", 10, 30, 376);
    Edit68->Font.SetName("Courier New");
    Edit68->OnClick = [this] { Edit68Click(); };
    Picture(Panel325, "Image194", "GoTo", 392, 30, 40, 22, [this] { Image194Click(); });
    Hidden(Panel325, "Panel283", [this] { Panel283Click(); });
    ListBox18 = List(Panel325, "ListBox18", 10, 58, 420, 292, [this] { ListBox18Click(); });
    ListBox18->Font.SetName("Courier New");
    // Sorting makes a row's position differ from the comet's place in the file, so the handlers
    // take the number from the text of the line and not from the row index.
    ListBox18->SetSorted(true);
    // The magnitudes before the names with the decimal sign of the language.
    ListBox18->ShownText = [](const std::string& line) {
        // Only the first nine characters go through the number conversion, so points in a name
        // stay untouched. The second std::min matters for short lines: substr(9) on a line of five
        // characters would throw, while substr(5) gives an empty rest. UiLanguage is read at each
        // call, so a language switch needs no new handler.
        return vcl::NumberInLanguage(line.substr(0, std::min<size_t>(line.size(), 9)), UiLanguage == "english") +
               line.substr(std::min<size_t>(line.size(), 9));
    };
    ListBox18->OnMouseDown = [this](vcl::TMouseButton, vcl::TShiftState, int, int) { ListBox18MouseDown(); };
    ListBox18->OnMouseMove = [this](vcl::TShiftState, int, int) { ListBox18MouseMove(); };
    ListBox18->OnMouseLeave = [this] { ListBox18MouseLeave(); };
}

// Builds the entry form from two tables, one for the fields and one for the buttons. The comet
// commands read and fill the controls by name, so a field added here also needs its row in their
// EntryFields table.
void TCelvoObjects::CreateCometEntryPanel() {
    Panel307 = Make<vcl::TPanel>(&form_, "Panel307", 100, 40, 1000, 650);
    Panel307->SetColor(0x000033);
    Panel307->Font.SetColor(0x00C0FF);
    Panel307->OnClick = [this] { Panel307Click(); };
    Panel307->Hide();
    Text(Panel307, "Label671", "KOMETY - edycja elementów orbit", 10, 6)->Font.SetStyle(vcl::fsBold);
    Text(Panel307, "Label437", "Zamknij", 930, 6, [this] { Label437Click(); });
    Text(Panel307, "Label706", "Dodaj kometę z sieci  MPC format", 10, 32, [this] { Label706Click(); });
    Text(Panel307, "Label604", "Aby wybrać inną kometę kliknij w GoTo", 420, 32);
    Picture(Panel307, "Image333", "GoTo", 680, 28, 40, 22, [this] { Image333Click(); });
    Text(Panel307, "Label436", "No. 1", 10, 58);
    auto* hint = Text(Panel307, "Label435", "Dwukliknij w tekst, aby zapisać zmiany", 200, 58);
    // Hidden together with Memo11 because the hint speaks of double-clicking that text;
    // ShowCometFile brings both up.
    hint->Hide();
    Memo11 = Make<vcl::TMemo>(Panel307, "Memo11", 9, 84, 980, 348);
    Memo11->Font.SetName("Courier New");
    Memo11->SetScrollBars(vcl::ssBoth);
    Memo11->SetWordWrap(false);
    Memo11->OnDblClick = [this] { Memo11DblClick(); };
    Memo11->Hide();

    struct TFieldRow {
        const char* Label;
        const char* Caption;
        const char* Edit;
        int Width;
    };
    const TFieldRow rows[] = {
        {"Label425", "Nazwa komety", "Edit69", 300},  // its error note left of the buttons at 760
        {"Label426", "q - odległość od Słońca w peryhelium j.a.", "Edit70", 120},
        {"Label427", "e - mimośród komety", "Edit71", 120},
        {"Label428", "i - nachylenie komety do płaszczyzny ekliptyki w stopniach", "Edit72", 120},
        {"Label431", "m - max  jasność komety ", "Edit75", 120},
        {"Label432", "argument szerokości  peryhelium", "Edit76", 120},
        {"Label433", "długość węzla wstępującego w stopniach", "Edit77", 120},
        {"Label434", "Data peryhelium  YYYY MM DD.ddddd", "Edit78", 160},
    };
    // The rows start ten pixels under the memo, which ends at 84 + 348 = 432; with steps of 25 the
    // eighth row lies at 617, still inside the panel's 650.
    int top = 442;
    for (const TFieldRow& r : rows) {
        Text(Panel307, r.Label, r.Caption, 10, top + 3);
        vcl::TEdit* edit = Field(Panel307, r.Edit, "0", 420, top, r.Width);
        edit->Font.SetName("Courier New");
        // The name is put together from the field's, "Edit69" giving "Label_Edit69Error", and must
        // match the one CometLineFromFields shows. The note stands six pixels right of its field,
        // at 726 for the 300-pixel name field.
        auto* error = Text(Panel307, std::string("Label_") + r.Edit + "Error", "Błąd", 426 + r.Width, top + 3);
        error->Font.SetColor(kErrorColour);
        error->Hide();
        top += 25;
    }
    // Used when the comet file has no room for another line; it lies below the last button, which
    // ends at 526 + 30 = 556.
    auto* notice = Text(Panel307, "Label_CometNotice", "", 600, 580);
    notice->Font.SetColor(kErrorColour);
    notice->Hide();

    struct TButtonRow {
        const char* Name;
        const char* Caption;
        void (TCelvoObjectCommands::*Click)();
    };
    const TButtonRow buttons[] = {
        {"Panel309", "Dodaj tę kometę", &TCelvoObjectCommands::Panel309Click},
        {"Panel311", "Popraw tę kometę", &TCelvoObjectCommands::Panel311Click},
        {"Panel310", "Edytuj plik z kometami", &TCelvoObjectCommands::Panel310Click},
    };
    top = 446;
    for (const TButtonRow& b : buttons) {
        // Copied out of the row, since the table is local and the handler runs after it is gone.
        auto click = b.Click;
        Button(Panel307, b.Name, b.Caption, 760, top, 220, 30, [this, click] { (this->*click)(); });
        top += 40;
    }
}
