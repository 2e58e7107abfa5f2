// The settings file "./vm.cfg": 115 lines, one value per line in a fixed order, no keys.
// Read by the start-up loader, written only by the exit command "KONIEC". The reader and
// the writer share one table of lines, so they always agree on the order.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "shell/model/shell_globals.h"

namespace shell {

constexpr int SettingsLineCount = 115;
extern const char* const SettingsFile;  // "./vm.cfg"

// The 115 lines the exit command writes, from the globals and the controls.
std::vector<std::string> SettingsFileLines();
// Applies one line as the reader does (line numbers 1..115); a bad number raises the
// conversion error and leaves the line unapplied.
void ApplySettingsLine(int number, const std::string& text);
// The reading step of the start-up loader: every line in order, each applied at once, then
// the closing steps (the horizon number caption, CheckBox80, the star-information memo).
// A missing file raises the input/output error; a bad number ends the reading at its line
// (the lines before it stay applied).
void ReadSettingsFile();
// Writes "./vm.cfg" through the safe rewrite: a failure leaves the old file whole.
void WriteSettingsFile();

// The exit command "KONIEC", in its order: "./vm.cfg"; the main window closed
// (`closeWindow`); the window geometry "./celvo2.txt" (width, height, top, left); the active
// colour file. Every file goes through the safe rewrite, so a failure leaves that file whole
// and raises the input/output error; the steps after a failed one do not run (a failed
// "./vm.cfg" leaves the window open and writes nothing else).
void ExitCommand(const std::function<void()>& closeWindow, const std::function<TWindowGeometry()>& geometry);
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
