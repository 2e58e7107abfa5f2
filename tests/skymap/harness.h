// A bare window carrying the sky map part, as the main window does, with recorded timers,
// and helpers that put small star catalogues into the data model.
#pragma once
#include <cmath>
#include <string>
#include <vector>

#include "core/transforms.h"
#include "state/text_catalogues.h"
#include "skymap/skymap_part.h"
#include "vcl/runtime/numtext.h"

class MapWindow : public vcl::TForm, public TCelvoSkyMap {
public:
    explicit MapWindow(int width = 1000, int height = 700) : TCelvoSkyMap(static_cast<vcl::TForm&>(*this)) {
        SetClientWidth(width);
        SetClientHeight(height);
    }
    void SetTimerEnabled(int timer, bool enabled) override { timerOn[timer] = enabled; }
    bool timerOn[13] = {};
};

// One catalogue star as a line of the bright-star or zone files.
struct FixtureStar {
    double ra, dec, mag;
    char spectral = 'A';
    std::string flamsteed, bayer, name;
    char superscript = ' ';
};

inline FixtureStar ZoneStar(double ra, double dec, double mag, char spectral) {
    FixtureStar s{ra, dec, mag, spectral, "", "", "", ' '};
    return s;
}

inline std::string Pad(std::string s, size_t width) {
    while (s.size() < width) s += ' ';
    return s.substr(0, width);
}

inline std::string Fixed(double v, int decimals, size_t width) {
    std::string s = vcl::PointsToCommas(vcl::FixedStr(v, 1, decimals));
    while (s.size() < width) s = ' ' + s;
    return s;
}

inline std::string Thousandths(double mag) {
    const long v = std::lround(mag * 1000);
    std::string digits = std::to_string(std::labs(v));
    while (digits.size() < (v < 0 ? 4u : 5u)) digits = '0' + digits;
    return (v < 0 ? "-" : "") + digits;
}

// Columns: 1-12 RA, 14-25 Dec, 27-31 magnitude; spectral letter at 49 (bright) or 41 (zone);
// bright lines also carry Flamsteed 85-87, Bayer 89-91 and the name 99-116.
inline std::string BrightLine(const FixtureStar& s) {
    std::string line = Pad(vcl::PointsToCommas(vcl::FixedStr(s.ra, 1, 7)), 12) + ' ' +
                       Pad(vcl::PointsToCommas(vcl::FixedStr(s.dec, 1, 6)), 12) + ' ' + Thousandths(s.mag);
    line = Pad(line, 48) + s.spectral;
    line = Pad(line, 84) + Pad(s.flamsteed, 3) + ' ' + Pad(s.bayer, 3) + ' ' + s.superscript + "     " + Pad(s.name, 18);
    return line;
}

inline std::string ZoneLine(const FixtureStar& s) {
    std::string line = Pad(vcl::PointsToCommas(vcl::FixedStr(s.ra, 1, 7)), 12) + ' ' +
                       Pad(vcl::PointsToCommas(vcl::FixedStr(s.dec, 1, 6)), 12) + ' ' + Thousandths(s.mag);
    return Pad(line, 40) + s.spectral + "  HD 12345";
}

inline void SetBrightStars(const std::vector<FixtureStar>& stars) {
    for (int set = 0; set < 2; ++set) {
        BrightStarLines[set] = TLineTable(1);
        BrightStars[set] = std::vector<TStarRecord>(1);
        for (const auto& s : stars) {
            BrightStarLines[set].push_back(BrightLine(s));
            BrightStars[set].push_back(shell::ParseStarLine(BrightStarLines[set].back(), 49));
        }
    }
    BrightStarCount = static_cast<int32_t>(stars.size());
}

inline void ClearZones() {
    for (int z = 1; z <= StarZoneCount; ++z) {
        StarZoneLines[z] = TLineBlock();
        StarZones[z] = std::vector<TStarRecord>(1);
        StarZoneLineCount[z] = 0;
        StarZoneLines12[z] = TLineBlock();
        StarZones12[z] = std::vector<TStarRecord>(1);
        StarZoneLineCount12[z] = 0;
    }
    FaintStarZonesLoaded = true;  // the faint set is what the test puts in it
}

inline void AddZoneStar(int zone, const FixtureStar& s, bool faintSet) {
    TLineBlock& lines = faintSet ? StarZoneLines12[zone] : StarZoneLines[zone];
    std::vector<TStarRecord>& stars = faintSet ? StarZones12[zone] : StarZones[zone];
    lines.push_back(ZoneLine(s));
    stars.push_back(shell::ParseStarLine(lines.back(), 41));
    (faintSet ? StarZoneLineCount12 : StarZoneLineCount)[zone] = static_cast<int32_t>(stars.size() - 1);
}
