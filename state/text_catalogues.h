// Catalogues kept in memory as the lines of their files (bright stars, declination-zone
// stars, comets, meteor showers, Great Red Spot transits, hints, tips), with the star
// lines parsed once beside them, and the few tables parsed at load time (constellation
// boundaries, sky-picture frames, eclipse spans). Line tables are 1-based: entry 0 is an
// unused empty line, so `Lines[k]` is line k of the file and the count is size() - 1.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "state/catalogue_lines.h"

struct TCometElements;

constexpr int BrightStarCapacity = 10000;
constexpr int StarZoneCount = 30;
constexpr int StarZoneCapacity = 15000;
constexpr int StarZoneCapacity12 = 200000;
constexpr int MiraCapacity = 400;
constexpr int MeteorShowerCapacity = 150;
constexpr int CometCapacity = 1000;
constexpr int GrsTransitCapacity = 500;
constexpr int HintCapacity = 400;
constexpr int TipCapacity = 111;
constexpr int AsterismCaptionCapacity = 30;
constexpr int ConstellationCount = 88;
constexpr int BoundaryOutlineCapacity = 89;
constexpr int BoundaryPointCapacity = 1550;
constexpr int SkyPhotoCapacity = 100;
constexpr int LunarTotalEclipseCapacity = 200;
constexpr int SolarTotalEclipseCapacity = 500;
constexpr int LunarPartialEclipseCapacity = 300;
constexpr int SolarPartialEclipseCapacity = 500;

// Bright stars: [0] the Polish set "./cat_mis_65.txt", [1] the English set
// "./cat_mis_65_eng.txt". One count serves both: the English file's line count.
extern TLineTable BrightStarLines[2];
extern std::vector<TStarRecord> BrightStars[2];  // parsed, 1-based like the lines
extern int32_t BrightStarCount;

// Declination zones 1..30, northernmost first: the "_mod_99" set and the "_mod_12" set.
extern std::string StarZoneFileNames[StarZoneCount + 1];
extern std::string StarZoneFileNames12[StarZoneCount + 1];
extern TLineBlock StarZoneLines[StarZoneCount + 1];
extern std::vector<TStarRecord> StarZones[StarZoneCount + 1];
extern int32_t StarZoneLineCount[StarZoneCount + 1];
extern TLineBlock StarZoneLines12[StarZoneCount + 1];
extern std::vector<TStarRecord> StarZones12[StarZoneCount + 1];
extern int32_t StarZoneLineCount12[StarZoneCount + 1];
// Whether the "_mod_12" set holds what it should: it is read the first time a map or chart
// asks for it (shell::NeedFaintStarZones), not at the start, as most sessions never show it.
// Code that fills the set itself sets this.
extern bool FaintStarZonesLoaded;

extern TLineTable MiraLines;
extern int32_t MiraCount;
// The minima of Algol and of beta Lyrae as "./algol.txt" and "./sheliak.txt" hold them
// (loaded with the lists; the lists themselves show the part from the displayed date on).
extern std::vector<std::string> AlgolMinimumLines;
extern std::vector<std::string> SheliakMinimumLines;
extern TLineTable MeteorShowerLines;
extern int32_t MeteorShowerCount;
extern TLineTable CometLines;
extern int32_t CometCount;
// The comets of CometLines read into records, [k] for line k (1..CometCount); read again
// only when the lines change.
const std::vector<TCometElements>& CometElements();
// A number that changes whenever CometElements() reads the lines again.
uint64_t CometElementsGeneration();
extern TLineTable GrsTransitLines;
extern int32_t GrsTransitCount;
extern TLineTable HintTable;
extern TLineTable TipLinesPol;
extern int32_t TipCountPol;
extern TLineTable TipLinesEng;
extern int32_t TipCountEng;
extern TLineTable AsterismCaptions;
extern std::string ConstellationAbbrevs[ConstellationCount + 1];

struct TBoundaryPoint {
    double RaHours = 0;
    double DecDegrees = 0;
};
// Outlines 1..89 (outline 0 only holds points that come before the first separator).
extern TBoundaryPoint ConstellationBoundaries[BoundaryOutlineCapacity + 1][BoundaryPointCapacity + 1];
extern int32_t BoundaryPointCount[BoundaryOutlineCapacity + 1];
extern int32_t BoundaryOutlineCount;

struct TSkyPhotoFrame {
    double CentreRA = 0;    // hours
    double CentreDec = 0;   // degrees
    double HalfWidth = 0;   // hours
    double HalfHeight = 0;  // degrees
};
extern TSkyPhotoFrame SkyPhotoFrames[SkyPhotoCapacity + 1];
extern int32_t SkyPhotoCount;
// 1 while some frame holds the map centre (the sky-picture test of every redraw).
extern int32_t SkyPhotoAvailable;

struct TEclipseSpan {
    long double BeginJD = 0;
    long double EndJD = 0;
};
extern TEclipseSpan LunarTotalEclipses[LunarTotalEclipseCapacity + 1];
extern int32_t LunarTotalEclipseCount;
extern TEclipseSpan SolarTotalEclipses[SolarTotalEclipseCapacity + 1];
extern std::string EclipseTexts[SolarTotalEclipseCapacity + 1];
extern int32_t SolarTotalEclipseCount;
extern TEclipseSpan LunarPartialEclipses[LunarPartialEclipseCapacity + 1];
extern int32_t LunarPartialEclipseCount;
extern long double SolarPartialEclipses[SolarPartialEclipseCapacity + 1];
extern int32_t SolarPartialEclipseCount;

namespace shell {

// Reads a whole file into a 1-based line table, refusing more than `capacity` lines.
TLineTable ReadLineTable(const std::string& name, long capacity);
// The same into one buffer.
TLineBlock ReadLineBlock(const std::string& name, long capacity);
// Parses the star fields of a line (spectral letter from `spectralColumn`).
TStarRecord ParseStarLine(std::string_view line, int spectralColumn);

void LoadBrightStars();           // step 26
void LoadStarZones();             // step 43: the thirty zone files of the "_mod_99" set
void LoadFaintStarZones();        // the thirty of the "_mod_12" set
// Reads the "_mod_12" set unless it is loaded; a file that cannot be read raises its error
// (and the next call tries again).
void NeedFaintStarZones();
void LoadMiraLines();             // step 26
void LoadMeteorShowers();         // step 22
void LoadComets();                // step 29
void LoadGrsTransits();           // step 38
// "./hinty_pol.txt" or "./hinty_eng.txt" over entries 1..n of HintTable (n its line count).
void LoadHintTable(const std::string& language);
void LoadTips();                  // step 23
void LoadAsterismCaptions();      // step 61
void LoadConstellationAbbrevs();  // step 12
void LoadConstellationBoundaries();  // step 34
void LoadSkyPhotoFrames();        // step 16
void LoadEclipseTables();         // step 31

// A memo or list box loaded whole from a file (byte-order marks recognised).
void LoadControl(const std::string& control, const std::string& file);
// Columns a..b of every line of a file, as a list box shows them.
void LoadColumnList(const std::string& control, const std::string& file, size_t a, size_t b);

// Lists and memos loaded whole by their control.
void LoadVariableStarLists();     // step 24: ListBox26 .. ListBox31
// Steps 9, 41 and 45: the texts that follow `UiLanguage` (nothing while it is neither
// "polski" nor "english"): the ephemeris help Memo12, the galaxy-cluster and asterism
// lists ListBox34 and ListBox35, and the help memos Memo4 and Memo29.
void LoadEphemerisHelp();         // step 9
void LoadLanguageLists();         // step 41
void LoadHelpTexts();             // step 45
void LoadHelpTextsWithFallback(); // step 51: the Polish help first, then English over it
void LoadHorizonEditHelp();       // step 28: Memo13

}  // namespace shell
