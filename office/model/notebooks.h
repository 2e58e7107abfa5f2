// The notebook window Notatnik without Qt: twenty notebooks of free text, notebook k in
// "./PRIVATE/zesz" + k + ".txt", their titles line by line in "./PRIVATE/zeszyty.txt". The
// user picks a notebook by its radio button or its number, edits the text and the title,
// saves, prints. The handlers work on the window's controls by name ("Notatnik.Memo1");
// the window (office/office_windows.h) derives from TNotebookCommands, creates the controls
// and fills in the hooks that only it can do.
//
// What the user wrote is never lost or mixed up: the text, the caption, the title field,
// the number and the radio button always name the same notebook (a notebook that cannot be
// read leaves the selection where it was); an edited notebook is saved before another is
// chosen and when the window closes; titles are kept whole; text that Windows-1250 cannot
// hold is saved as UTF-8; the print copy stays inside "./PRIVATE/".
#pragma once
#include <string>
#include <vector>

namespace office {

constexpr int NotebookCount = 20;
// The radio buttons show the first this many characters of a title.
constexpr size_t NotebookCaptionLength = 28;

extern std::string NotebookTitles[NotebookCount + 1];  // 1 .. 20, each whole
extern std::string NotebookPath;                       // the file the last save wrote

extern const char* const NotebookTitlesFile;  // "./PRIVATE/zeszyty.txt"
extern const char* const NotebookPrintFile;   // "./PRIVATE/Notes.txt"
std::string NotebookFile(int notebook);       // "./PRIVATE/zesz7.txt"

// The first `count` characters (not bytes) of a UTF-8 text.
std::string FirstCharacters(const std::string& text, size_t count);

// The window caption for a notebook in the interface language; false (caption left as it
// is) for a language other than "polski" and "english".
bool NotebookCaption(int notebook, std::string& caption);

class TNotebookCommands {
public:
    virtual ~TNotebookCommands() = default;

    // Each showing: colours, texts of the language, titles read, notebook 1 loaded.
    void FormActivate();
    // RadioButton1Click .. RadioButton20Click, and the spin edit's change.
    void SelectNotebook(int notebook);
    void SpinEdit1Change();
    void Button4Click();     // "Zapisz zmiany"
    void Button1Click();     // "Zamknij": save, then close
    void Button3Click();     // "Drukuj", while "blokada" is clear
    void CheckBox1Click();   // "blokada": print locked or free
    // The window's close box: an edited notebook is saved first. An error keeps the
    // window open with the text in it.
    bool CloseQuery();

    // The notebook shown (0: none, the titles could not be read).
    int Shown() const { return shown_; }
    // Whether the text or the title differs from what was loaded or saved last.
    bool Modified();

protected:
    virtual void SetWindowCaption(const std::string& caption) = 0;
    // Activation's first steps: the main window's place and size, the content centred.
    virtual void PlaceWindow() = 0;
    virtual void CloseWindow() = 0;

private:
    void Save();
    void Load(int notebook);
    void ShowSelection(int notebook);
    void ShowCaption(int notebook);

    int shown_ = 0;
    std::vector<std::string> savedText_;  // the memo as loaded or saved, read back from it
    bool selecting_ = false;
};

}  // namespace office
