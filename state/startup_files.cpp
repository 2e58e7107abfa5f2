#include "state/startup_files.h"

std::string SideMemoFile;
std::string DisplayedDateText;
int32_t FovCircleArcmin[4] = {0, 0, 0, 0};
int32_t TipsAtStart = 0;
double WheelZoomFactor = 1.1;
TMenuOffset MenuPanelOffset;
std::string ConstellationLanguage;
std::string MemoFileTag;
TCcdFrame CcdFrame;
TWindowGeometry SavedWindowGeometry;
int32_t HdValues[4] = {0, 0, 0, 0};
int32_t StartMaxFlags[10] = {};
double TimeStepTable[TimeStepCount + 1];
std::string TimeStepCaptions[TimeStepCount + 1];
int32_t TimeStepIndex = 7;
std::string LinkUrls[LinkCount + 1];
std::string PanelLinkUrls[OfficeLinkCount];
std::vector<int32_t> TipShownPol;
std::vector<int32_t> TipShownEng;

std::string OccultationPredictionFile(const std::string& siteKey, bool to2045) {
    if (siteKey.empty() || siteKey.find_first_of("/\\") != std::string::npos ||
        siteKey.find("..") != std::string::npos)
        return {};
    return "./OCCULT/" + siteKey + (to2045 ? "_45.txt" : ".txt");
}
