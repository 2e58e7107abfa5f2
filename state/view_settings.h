// The view settings of the settings file "./vm.cfg": scale, projection, orientation, grids and
// crosses, fonts and the map's clip rectangle.
#pragma once
#include <cstdint>
#include <string>

extern long double CrossFieldHours;
extern long double MapScale;          // pixels per 90 degrees of zenith distance, whole
extern int32_t UpsideDownMap;
extern int32_t BaseViewAltitude;
extern int32_t BaseViewScale;

// The visible map rectangle of the on-map tests (pixels).
struct TMapClipRect {
    int32_t Top = 0, Left = 0, Width = 0, Height = 0;
};

extern TMapClipRect MapClipRect;
extern int32_t FovCrossHair;
extern int32_t HorizonMode;
extern std::string SpareSettingText;
extern int32_t InfoBoxSize;
extern int32_t CylindricalProjection;
extern int32_t CrossMode;
extern int32_t KeepTargetCentred;
extern int32_t ClockFontSize;
extern std::string MapFontNames[5];   // 1 constellation names, 2 star names, 3 objects, 4 horizon
extern int32_t SpareOverlayFlag;
extern int32_t WheelNotchDivider;
extern int32_t GridMode;
extern int32_t AlwaysNightSky;
// 1 only while the print-colour switch draws its one map: the sky is painted as night, as by
// AlwaysNightSky, while the real-sky switch and note go on showing the user's setting.
extern int32_t PrintNightSky;
// The caption of the sky-mode switch Label324: the mode it offers (the other one) in the
// language ("english" or "polski"; empty for any other word).
std::string SkyModeSwitchCaption(int32_t alwaysNightSky, const std::string& language);
extern int32_t EdgeContactEnabled;
