#include "office/model/notebooks.h"

#include "core/window_globals.h"
#include "state/colours.h"
#include "state/control_checks.h"
#include "state/control_lines.h"
#include "state/control_text.h"
#include "state/control_values.h"
#include "state/control_visibility.h"
#include "state/controls.h"
#include "state/display_mode.h"
#include "state/theme.h"
#include "vcl/runtime/errors.h"
#include "vcl/runtime/paths.h"
#include "vcl/runtime/platform.h"
#include "vcl/runtime/textfile.h"

namespace office {

std::string NotebookTitles[NotebookCount + 1];
std::string NotebookPath;
const char* const NotebookTitlesFile = "./PRIVATE/zeszyty.txt";
const char* const NotebookPrintFile = "./PRIVATE/Notes.txt";

std::string NotebookFile(int notebook) { return "./PRIVATE/zesz" + std::to_string(notebook) + ".txt"; }

std::string FirstCharacters(const std::string& text, size_t count) {
    size_t characters = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) continue;  // inside a character
        if (characters++ == count) return text.substr(0, i);
    }
    return text;
}

bool NotebookCaption(int notebook, std::string& caption) {
    const std::string& title = NotebookTitles[notebook];
    if (UiLanguage == "polski") caption = "Notes - zeszyt nr " + std::to_string(notebook) + " - " + title;
    else if (UiLanguage == "english") caption = "Notepad - no " + std::to_string(notebook) + " - " + title;
    else return false;
    return true;
}

namespace {

const std::string kWindow = "Notatnik.";
std::string Radio(int notebook) { return kWindow + "RadioButton" + std::to_string(notebook); }

// Captions and hints of the window by language: control, Polish, English.
struct TText {
    const char* control;
    const char* polish;
    const char* english;
};
const TText kCaptions[] = {{"Button1", "Zamknij", "Close"},
                           {"Button3", "Drukuj", "Print"},
                           {"Button4", "Zapisz zmiany", "Save changes"},
                           {"CheckBox1", "blokada", "blockade"}};
const TText kHints[] = {
    {"Button1", "  Zapisz i Wyjdź  ", "  Save end Exit  "},
    {"Button3", "  Drukuje zeszyt w Notatniku Windows  ", "  Print by Windows Notepad  "},
    {"Button4", "  Zapisz zmiany w tekście i tytule zeszytu  ", "  Save changes of the text and the title  "},
    {"SpinEdit1", " Ustaw numer zeszytu  ", " Set the Notepad  "},
    {"Edit1", "  Edytuj tytuł zeszytu  ", "  Edit a title of this Notepad  "},
    {"Panel4", "Wybierz zeszyt", "Choose a notebook"}};

// The titles file, line k the title of notebook k; a missing file is twenty empty titles
// (the first save writes it).
void ReadTitles() {
    std::vector<std::string> lines;
    if (vcl::FileExists(NotebookTitlesFile)) lines = vcl::LoadTextLines(vcl::ResolveName(NotebookTitlesFile));
    for (int k = 1; k <= NotebookCount; ++k)
        NotebookTitles[k] = static_cast<size_t>(k) <= lines.size() ? lines[static_cast<size_t>(k - 1)] : std::string();
}

}  // namespace

void TNotebookCommands::FormActivate() {
    TControls& c = Controls();
    PlaceWindow();
    for (const char* control : {"Notatnik", "Notatnik.Label1", "Notatnik.Panel2", "Notatnik.Panel4"})
        c.SetColour(control, static_cast<uint32_t>(ColourTable[104]));
    // By night the window's grounds all take the night panel's: the text, the title and the
    // number take black, so that where to type stands apart from the window.
    const bool day = DisplayMode == 2;
    for (const char* control : {"Notatnik.Edit1", "Notatnik.SpinEdit1"})
        c.SetColour(control, day ? static_cast<uint32_t>(ColourTable[105]) : 0x000000u);
    c.SetFontColour("Notatnik.Label1", static_cast<uint32_t>(ColourTable[180]));
    // The text black, as long as the memo's colour leaves it readable (the night colours are dark).
    const auto panel = day ? static_cast<uint32_t>(ThemePanelColour) : 0x000000u;
    const uint32_t brightness = (panel & 0xFF) + ((panel >> 8) & 0xFF) + ((panel >> 16) & 0xFF);
    c.SetColour("Notatnik.Memo1", panel);
    c.SetFontColour("Notatnik.Memo1", brightness >= 3 * 0x80 ? 0x000000u : 0xFFFFFFu);
    const bool polish = UiLanguage == "polski", english = UiLanguage == "english";
    if (polish || english) {
        for (const TText& t : kCaptions) c.SetText(kWindow + t.control, polish ? t.polish : t.english);
        for (const TText& t : kHints) c.SetHint(kWindow + t.control, polish ? t.polish : t.english);
    }
    c.SetChecked("Notatnik.CheckBox1", true);
    CheckBox1Click();

    // Nothing is shown until the titles are read: a save before then writes nothing.
    shown_ = 0;
    ReadTitles();
    for (int k = 1; k <= NotebookCount; ++k) c.SetText(Radio(k), FirstCharacters(NotebookTitles[k], NotebookCaptionLength));
    SelectNotebook(1);
}

bool TNotebookCommands::Modified() {
    if (shown_ == 0) return false;
    TControls& c = Controls();
    return c.GetLines("Notatnik.Memo1") != savedText_ || c.GetText("Notatnik.Edit1") != NotebookTitles[shown_];
}

void TNotebookCommands::ShowCaption(int notebook) {
    std::string caption;
    if (!NotebookCaption(notebook, caption)) return;
    SetWindowCaption(caption);
    controls::SetText("Notatnik.Label1", caption);
}

// The number and the radio button of a notebook. The real controls run their handlers on
// the change, which come back here while `selecting_` holds them off.
void TNotebookCommands::ShowSelection(int notebook) {
    TControls& c = Controls();
    c.SetValue("Notatnik.SpinEdit1", notebook);
    for (int k = 1; k <= NotebookCount; ++k)
        if (k != notebook) c.SetChecked(Radio(k), false);
    if (notebook >= 1) c.SetChecked(Radio(notebook), true);
}

void TNotebookCommands::Load(int notebook) {
    // A notebook without its file is an empty one; a file that cannot be read is an error.
    const std::string file = NotebookFile(notebook);
    std::vector<std::string> text;
    if (vcl::FileExists(file) || vcl::DirectoryExists(file)) text = vcl::LoadTextLines(vcl::ResolveName(file));
    TControls& c = Controls();
    c.SetLines("Notatnik.Memo1", text);
    savedText_ = c.GetLines("Notatnik.Memo1");
    shown_ = notebook;
    ShowCaption(notebook);
    c.SetText("Notatnik.Edit1", NotebookTitles[notebook]);
}

void TNotebookCommands::SelectNotebook(int notebook) {
    if (selecting_ || notebook < 1 || notebook > NotebookCount) return;
    selecting_ = true;
    try {
        if (notebook != shown_ && Modified()) Save();
        if (notebook != shown_) Load(notebook);
        ShowSelection(notebook);
    } catch (...) {
        // The selection stays on the notebook shown, whatever the user clicked.
        ShowSelection(shown_);
        selecting_ = false;
        throw;
    }
    selecting_ = false;
}

void TNotebookCommands::SpinEdit1Change() { SelectNotebook(controls::GetValue("Notatnik.SpinEdit1")); }

void TNotebookCommands::Save() {
    if (shown_ == 0) return;
    TControls& c = Controls();
    NotebookPath = NotebookFile(shown_);
    const std::vector<std::string> text = c.GetLines("Notatnik.Memo1");
    vcl::SaveTextLinesWhole(vcl::ResolveName(NotebookPath), text);
    savedText_ = text;
    const std::string title = c.GetText("Notatnik.Edit1");
    NotebookTitles[shown_] = title;
    c.SetText(Radio(shown_), FirstCharacters(title, NotebookCaptionLength));
    vcl::SaveTextLinesWhole(vcl::ResolveName(NotebookTitlesFile),
                            std::vector<std::string>(NotebookTitles + 1, NotebookTitles + NotebookCount + 1));
}

void TNotebookCommands::Button4Click() { Save(); }

void TNotebookCommands::Button1Click() {
    Save();
    CloseWindow();
}

bool TNotebookCommands::CloseQuery() {
    if (Modified()) Save();
    return true;
}

void TNotebookCommands::Button3Click() {
    if (controls::IsChecked("Notatnik.CheckBox1")) return;
    vcl::SaveTextLinesWhole(vcl::ResolveName(NotebookPrintFile), controls::GetLines("Notatnik.Memo1"));
    std::string reason;
    if (!vcl::Opener().Open("print", NotebookPrintFile, &reason)) throw vcl::EInOutError(reason);
}

void TNotebookCommands::CheckBox1Click() {
    controls::SetEnabled("Notatnik.Button3", !controls::IsChecked("Notatnik.CheckBox1"));
}

}  // namespace office
