// The table of 200 display colours and the four colour files it is loaded from and saved to.
//
// Colours are 32-bit values 0x00BBGGRR (red in the low byte). A value with a non-zero high
// byte is kept as it is: it is written as a negative decimal and loads back unchanged.
// The files hold one decimal integer per line, entry 1 first; a reader also accepts
// "$" + hexadecimal digits and ignores lines past the count it reads.
//
//   "./colours.txt"          first screen set, 200 lines
//   "./colours2.txt"         second screen set: loaded as entries 1..100, saved by its button
//                            as 100 lines and at exit as 200
//   "./colours_to_print.txt" print set (charts use entries 120..174), 200 lines
//   "./colours_default.txt"  default colours, loaded as entries 1..100, never written
//
// Every load reads the whole count into a scratch table first: a missing file or a line that
// is not a number raises the runtime's error and leaves the table AND the set flags exactly
// as they were, so the table never holds colours of one set while the flags name another
// (a later exit would otherwise write them into the wrong file). Every save goes through
// the runtime's safe rewrite: a failed write leaves the old file whole.
#pragma once
#include <cstdint>
#include <string>

extern const char* const FirstColourFile;    // "./colours.txt"
extern const char* const SecondColourFile;   // "./colours2.txt"
extern const char* const PrintColourFile;    // "./colours_to_print.txt"
extern const char* const DefaultColourFile;  // "./colours_default.txt"

// --- file format ---------------------------------------------------------------------------
// Reads `count` lines of `name` into entries 1..count (the rest of the table untouched).
// Missing file: vcl::EInOutError. A line that is not an integer, or a file with fewer than
// `count` lines: vcl::EConvertError. On any error the table is left unchanged.
void ReadColourFile(const std::string& name, int count);
// Writes entries 1..count, one decimal per line, safely (temporary file renamed over).
// Refused (vcl::EInOutError, the file kept) while the table holds no set read whole in this
// run: a start-up that could not read "./colours.txt" leaves zeros, never to be saved.
void WriteColourFile(const std::string& name, int count);

// --- the colour-set operations of the main window (state changes of the table) ------------
// Start-up: PrinterColoursActive := 0, EditedColourSlot := 1, ColourSet := 1 and
// "./colours.txt" (200) into the table. Only the first call does this; the main window is
// activated again whenever a modal window closes, and those later activations keep the
// table, its unsaved edits and the loaded set as they are. Returns true when it loaded.
bool LoadStartUpColours();
void ResetStartUpColours();  // the next LoadStartUpColours loads again (tests, restart)

void LoadFirstScreenSet();    // "Kolory użytkownika": (0, 1), "./colours.txt" 200
void LoadSecondScreenSet();   // "Wczytaj kolory #2": (0, 2), "./colours2.txt" 1..100
void LoadPrintSet();          // "Kolory do wydruku": (1, kept), "./colours_to_print.txt" 200
void LoadDefaultColours();    // "Kolory startowe": (0, kept), "./colours_default.txt" 1..100
void SaveFirstScreenSet();    // "Zapisz": ColourSet := 1, 200 lines to "./colours.txt"
void SaveSecondScreenSet();   // "Zapisz #2": ColourSet := 2, 100 lines to "./colours2.txt"
void SavePrintSet();          // "Zapisz" (print): 200 lines to "./colours_to_print.txt"
void BackToScreenColours();   // hidden Button75: (0, 1), "./colours.txt" 200
// The print-colour switch (F8, the MENU picture, the chart generator's openers): loads the
// print set when it is not active (returns true), otherwise goes back to the first screen
// set (returns false).
bool SwitchPrintColours();
// A press on the map while the print set is shown over an always-night sky leaves the print
// set. It goes back to the first screen set properly (as BackToScreenColours), so the print
// colours are never written into a screen file by the exit. Returns true when it changed the
// table (the caller redraws).
bool LeavePrintColoursOnMapPress(int32_t alwaysNightSky);

// The exit command: the file the active set is saved into, and the save (200 lines).
std::string ActiveColourFile();
void SaveColoursAtExit();
