// The small files the start-up loader reads (and the three it writes and the one it
// empties): user data, link sets, site names, camera data, film captions, time tables and
// window choices, each into its globals and controls. Every file must exist unless said
// otherwise: a missing one raises the input/output error, a bad number the conversion error.
// The start-up writes nothing it needs: a write it cannot make (a read-only folder) is left out.
#pragma once
#include <string>

#include "state/startup_files.h"

namespace shell {

void EmptyIssFile();               // step 3: "iss.txt" truncated to length zero
void WriteFilmCaptionDefaults();   // step 5: "./napisy_film.txt", "./napisy.txt" when missing
void ReadFilmCaptions();           // step 6: "./napisy.txt", 18 lines
void LoadDiary();                  // step 7: "./PRIVATE/memo.txt" into ListBox38 (saved back), Memo24
void ShowDiary();                  // the same where a missing diary is an empty one (nothing written)
void LoadDiaryEditor();            // "./PRIVATE/memo.txt" into Memo24 unless it holds unsaved changes
void ColourOfficeTiles();          // step 66: the office panel and its tiles from ColourTable
void NormaliseNews();              // step 8: "./aktu.txt"
void LoadEphemerisTracks();        // step 10: "./efemerydy_5.txt"
void LoadSiteSlots();              // step 11: "./PRIVATE/horuser.txt"
void LoadKeyPresets();             // step 13: "./home_key.txt", "./w_key.txt"
void LoadSatellitePassFiles();     // step 14: iridium, link_net, iss, link_net2
void LoadChooserLists();           // step 15: "./konstelacje_languages.txt", "./ccd.txt"
void LoadNetLinks();               // step 18: "./net_link.txt"
void LoadCcdConfig();              // step 21: "./ccd_cfg.txt"
void LoadMenuOffset();             // step 23: "./corvax.txt"
void LoadTipsFlag();               // step 23: "./tips.txt"
void LoadWheelAndHomeAzimuth();    // step 23: "./prefazy.txt"
void LoadWindowSizes();            // step 23: "./hd.txt", "./celvo2.txt" (the two below)
void LoadHdSizes();                // "./hd.txt" into HdValues, Edit102, Edit103
void LoadSavedWindowGeometry();    // "./celvo2.txt" into SavedWindowGeometry
void LoadStartChoices();           // step 23: "./startmax.txt" into StartMaxFlags
void ApplyStartModeChoices();      // step 23: lines 1-3 of "./startmax.txt" (display mode, office)
// Whether the start-up will show the night mode, as far as "./startmax.txt" tells it now (read
// here, nothing set): for the windows' colours before they are made. The start-up decides.
bool StartsByNight();
void LoadConstellationLanguage();  // step 25: "./jezyk.txt"
void BuildTimeStepTable();         // step 27
void LoadOfficeLinks();            // step 28: "./links.txt"
void LoadLandmarkAndConjunctions();  // step 30: "./iglica.txt", "./conjunctions.txt"
void LoadSiteTitles();             // step 32: first lines of "./hor_01.txt" .. "./hor_99.txt"
void LoadUserList();               // step 35: "./user_list.txt"
void LoadDateLists();              // step 37: "./planetary_conjunction.txt", "./lista_dat.txt"
void LoadStopwatchMemory();        // step 57: "./pamiec.txt"
void LoadFovCircles();             // step 57: "./pole_minuty.txt"
void ShowTodaysAlarm();            // step 69: "./PRIVATE/memo.txt" against TodayText

// Window sizes and places read from a file lie within +-kWindowSizeLimit; the window gets
// them fitted to the screen: no larger than it (at least kSmallestWindow unless the screen is
// smaller) and wholly on it.
constexpr int kWindowSizeLimit = 1000000;
constexpr int kSmallestWindow = 200;
TWindowGeometry FitToScreen(const TWindowGeometry& g, int screenWidth, int screenHeight);

// The main window's own place and size, where no start choice places it.
constexpr TWindowGeometry kOwnWindowPlace{1280, 800, 40, 40};

// Where the start-up puts the main window: maximised (line 4 of the start choices), at the
// saved place and size (line 5) or at the HD size in the top left corner (line 6, which also
// takes the maximised state away); else, not maximised, at its own place and size. A place is
// fitted to the screen's work area, so that a window of its own size on a screen no larger
// (start choices missing or damaged) keeps its frame and its edges on the screen. The one rule
// for the window shown at once and for the start-up's own choices.
struct TStartWindowPlace {
    bool Maximised = false;
    bool Placed = false;  // Bounds hold the place and size
    TWindowGeometry Bounds;
};
TStartWindowPlace StartWindowPlace(const int32_t (&flags)[10], const TWindowGeometry& saved, const int32_t (&hd)[4],
                                   int screenWidth, int screenHeight);
// The same from the files as the start-up will read them ("./startmax.txt", "./celvo2.txt",
// "./hd.txt"; read here, nothing set). What cannot be read keeps its value as it stands.
TStartWindowPlace StartWindowPlaceInFiles(int screenWidth, int screenHeight);

}  // namespace shell
