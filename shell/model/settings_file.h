// The settings file "./vm.cfg": 115 lines, one value per line in a fixed order, no keys.
// Read by the start-up loader, written by the exit command "KONIEC" and by the settings
// panel's save. The reader and
// the writer share one table of lines, so they always agree on the order.
#pragma once
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "state/startup_files.h"

namespace shell {

constexpr int SettingsLineCount = 115;
extern const char* const SettingsFile;  // "./vm.cfg"

// The language line (69) of the settings file in `folder`, read alone and applied nowhere:
// "polski" or "english", as a box shown before the settings are read needs it. Empty when the
// file cannot be read or holds no such line.
std::string SettingsFileLanguage(const std::filesystem::path& folder);

// The 115 lines the exit command writes, from the globals and the controls.
std::vector<std::string> SettingsFileLines();
// Applies one line as the reader does (line numbers 1..115); a bad number, or one outside
// what its line can hold, raises the conversion error naming the file and the line, and
// leaves the line unapplied.
void ApplySettingsLine(int number, const std::string& text);

// The reading step of the start-up loader: the whole file read, every line checked, then
// every line applied in order and the closing steps (the horizon number caption,
// CheckBox80). A missing file raises the input/output error; a bad line raises the
// conversion error and nothing of the file is applied.
void ReadSettingsValues();
// The star-information memo of the language the settings name.
void LoadStarInfoMemo();
void ReadSettingsFile();  // both
// Writes "./vm.cfg" through the safe rewrite: a failure leaves the old file whole. Refused,
// the file kept, when "./vm.cfg" or "./prefazy.txt" (line 71) was not read in this run, and
// after a start-up that stopped.
void WriteSettingsFile();

// What the exit command leaves to the main window: to close, and what to say first.
struct TExitOutcome {
    // False when a file the exit tried to write could not be written: the window stays open
    // (the user can free the file and exit again, or close the window without saving).
    bool Close = true;
    // The files not saved and why, one a line (empty: everything was saved).
    std::string Message;
};

// The exit command "KONIEC", in its order: "./vm.cfg"; the window geometry "./celvo2.txt"
// (width, height, top, left); the active colour file; then the text of the side memo when it
// is still shown (the notes). Each file is written only from values read in this run, through
// the safe rewrite; one that fails is left whole and named with the system's reason, the
// others are still written, and the window is asked to stay open. After a start-up that
// stopped, and in a folder another copy of the program holds, the settings files are not
// written: the outcome says why and the window closes once that is said.
TExitOutcome ExitCommand(const std::function<TWindowGeometry()>& geometry);
void WriteWindowGeometry(const TWindowGeometry& g);
// "./celvo2.txt" read: width, height, top, left. A missing file raises the input/output
// error, a line that is not a whole number the conversion error.
TWindowGeometry ReadWindowGeometry();

// The sky-mode switch of line 105: the caption of Label324 and the picture of Image99.
void ShowSkyModeSwitch();
// The caption alone: it offers the other mode, in the interface language (with neither
// language word it stays).
void ShowSkyModeCaption();

}  // namespace shell
