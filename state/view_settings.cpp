/*
 * Holds the view settings as plain globals with their starting values, shared by whatever code
 * includes the header. The caption function reads none of them and works from its arguments alone.
 */
#include "state/view_settings.h"

long double CrossFieldHours = 0;
long double MapScale = 1000;
int32_t UpsideDownMap = 0;
int32_t BaseViewAltitude = 30;
int32_t BaseViewScale = 1000;
TMapClipRect MapClipRect;
int32_t FovCrossHair = 0;
int32_t HorizonMode = 0;
std::string SpareSettingText;
int32_t InfoBoxSize = 15;
int32_t CylindricalProjection = 0;
int32_t CrossMode = 0;
int32_t KeepTargetCentred = 0;
int32_t ClockFontSize = 40;
std::string MapFontNames[5];
int32_t SpareOverlayFlag = 0;
int32_t WheelNotchDivider = 3;
int32_t GridMode = 0;
int32_t AlwaysNightSky = 0;
int32_t PrintNightSky = 0;

// Only the value 1 counts as night mode on; 0 or anything else gets the caption that offers to
// turn it on.
std::string SkyModeSwitchCaption(int32_t alwaysNightSky, const std::string& language) {
    if (language == "english") return alwaysNightSky == 1 ? "Turn on real Sky <--" : "Turn on always night mode <--";
    if (language == "polski") return alwaysNightSky == 1 ? "Włącz realizm nieba <--" : "Włącz zawsze tryb nocny <--";
    return {};
}
int32_t EdgeContactEnabled = 0;
