// What the small start-up files hold (fields of view, tips, wheel, menu offset, camera frame,
// window geometry, start-up choices, time steps, links), the side memo's file and the displayed
// date text.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

// The file the side memo Memo1 shows and its double click saves back ("" for none).
extern std::string SideMemoFile;

// Year, month and day of the displayed instant, one blank apart ("2024 03 05"), as the last
// redraw wrote them (the news of the day reads it).
extern std::string DisplayedDateText;

// The occultation prediction file of a site: "./OCCULT/" + key + ".txt", or + "_45.txt" for
// the predictions to 2045. Empty when the key could lead out of that folder: an empty key,
// or one holding "/", "\\" or "..". Blanks and Polish letters are kept.
std::string OccultationPredictionFile(const std::string& siteKey, bool to2045);

extern int32_t FovCircleArcmin[4];      // 1..3, "./pole_minuty.txt"
extern int32_t TipsAtStart;             // "./tips.txt"
extern double WheelZoomFactor;          // "./prefazy.txt" line 2 / 100

struct TMenuOffset {
    int32_t X = 0, Y = 0;
};

extern TMenuOffset MenuPanelOffset;     // "./corvax.txt"
extern std::string ConstellationLanguage;  // last line of "./jezyk.txt"

// The camera frame of "./ccd_cfg.txt".
struct TCcdFrame {
    double FocalLength = 0;  // mm
    std::string ChipName;
    double ChipWidth = 0;    // mm
    double ChipHeight = 0;   // mm
    double FrameWidth = 0;   // arc minutes
    double FrameHeight = 0;  // arc minutes
    int32_t Angle = 0;       // 0 or 90 degrees
};

extern TCcdFrame CcdFrame;

// Which list an editor memo of the main window holds (the news panel's Memo31: "rocznice"
// or "aktu"; the camera panel's Memo30: "ccd" or "focus"); empty before.
extern std::string MemoFileTag;

// The window geometry of "./celvo2.txt" and the nine start-up choices of "./startmax.txt".
struct TWindowGeometry {
    int32_t Width = 0, Height = 0, Top = 0, Left = 0;
};

extern TWindowGeometry SavedWindowGeometry;  // as last read from "./celvo2.txt"
extern int32_t HdValues[4];                  // "./hd.txt"
extern int32_t StartMaxFlags[10];            // 1..9, each 0 or 1

// The animation steps (days) with their captions.
constexpr int TimeStepCount = 20;

extern double TimeStepTable[TimeStepCount + 1];
extern std::string TimeStepCaptions[TimeStepCount + 1];
extern int32_t TimeStepIndex;

// Link set 1 of "./links1.txt" and the office links of "./links.txt".
constexpr int LinkCount = 24;

constexpr int OfficeLinkCount = 10;
extern std::string LinkUrls[LinkCount + 1];          // 1..24
extern std::string PanelLinkUrls[OfficeLinkCount];  // 0..9

// The tips shown so far (1-based, as many as the tip files hold).
extern std::vector<int32_t> TipShownPol;

extern std::vector<int32_t> TipShownEng;
