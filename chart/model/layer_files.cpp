/*
 * Turns fixed-column text files into records, one callback call for each line read. Columns count
 * from 1 and ranges include both ends. The readers with one record a line treat each line alike,
 * while the large-asterism reader carries state between lines to tell headings, points and the end
 * mark apart.
 */
#include "chart/model/layer_files.h"

#include "state/columns.h"

namespace chart {

using shell::Col;
using shell::Cols;
using shell::IntField;
using shell::NumField;

namespace {

bool LineBegins(const std::string& line, const char* mark) { return line.rfind(mark, 0) == 0; }

TSkyPoint BigAsterismPoint(const std::string& line) {
    return {NumField(Cols(line, 1, 12)), NumField(Cols(line, 14, 25))};
}

}  // namespace

std::string BigAsterismFile(const std::string& language) {
    return language == "english" ? "./asterisms_big_eng.txt" : "./asterisms_big_pol.txt";
}

std::vector<TBigAsterism> ReadBigAsterisms(const std::string& file) {
    std::vector<TBigAsterism> figures;
    bool headless = false;    // figures[0] holds points read before any figure's start
    bool firstPoint = false;  // the line after a figure's start is its first point
    // Called when a heading or the end mark follows. The test for a lone headless entry keeps
    // points read before the first heading from being marked as a named figure.
    const auto nameLast = [&] {
        if (!figures.empty() && !(headless && figures.size() == 1)) figures.back().Named = true;
    };
    shell::ForEachLine(file, [&](const std::string& line, long) {
        // The line after a heading skips both mark tests, so it is parsed as a point even when it
        // begins with "====" or "----".
        if (!firstPoint && LineBegins(line, "====")) {
            nameLast();
            return false;
        }
        if (!firstPoint && LineBegins(line, "----")) {
            nameLast();
            figures.push_back({std::string(Cols(line, 6, line.size())), {}, false});
            firstPoint = true;
            return true;
        }
        firstPoint = false;
        if (figures.empty()) {
            figures.push_back({});
            headless = true;
        }
        figures.back().Points.push_back(BigAsterismPoint(line));
        return true;
    });
    return figures;
}

std::vector<TSmallAsterism> ReadSmallAsterisms(const std::string& file) {
    std::vector<TSmallAsterism> out;
    shell::ForEachLine(file, [&](const std::string& line, long) {
        TSmallAsterism a;
        a.Name = std::string(Cols(line, 24, 48));
        // A tenth of a minute is 1/600 of an hour: 5 h, 30 min and 5 tenths give 5 + 0.5 + 0.00833
        // = 5.50833.
        long double ra = IntField(Cols(line, 10, 11)) + NumField(Cols(line, 13, 14)) / 60.0L +
                         IntField(Cols(line, 15, 15)) / 600.0L;
        if (ra > 24) ra -= 24;
        long double dec = IntField(Cols(line, 17, 18)) + IntField(Cols(line, 20, 21)) / 60.0L;
        // The sign is applied after the minutes are added, so 5 degrees 30 minutes south is -5.5,
        // and 0 degrees 30 minutes south keeps its sign.
        if (Col(line, 16) == '-') dec = -dec;
        NumField(Cols(line, 56, 59));  // the magnitude must be a number; it is not used
        a.Place = {ra, dec};
        a.Size = NumField(Cols(line, 51, 53));
        out.push_back(std::move(a));
        return true;
    });
    return out;
}

std::vector<TConstellationLabelPoint> ReadConstellationLabelPoints(const std::string& file) {
    std::vector<TConstellationLabelPoint> out;
    shell::ForEachLine(file, [&](const std::string& line, long) {
        TConstellationLabelPoint p;
        p.Abbreviation = std::string(Cols(line, 1, 3));
        p.Place.RaHours = NumField(Cols(line, 6, 10));
        p.Place.DecDegrees = NumField(Cols(line, 13, 17));
        // The sign has its own column outside the number, so it is applied separately.
        if (Col(line, 12) == '-') p.Place.DecDegrees = -p.Place.DecDegrees;
        out.push_back(std::move(p));
        return true;
    });
    return out;
}

std::map<std::string, std::string> ReadConstellationFullNames(const std::string& file) {
    std::map<std::string, std::string> names;
    shell::ForEachLine(file, [&](const std::string& line, long) {
        names[std::string(Cols(line, 39, 41))] = shell::ConstellationNameText(Cols(line, 18, 37));
        return true;
    });
    return names;
}

}  // namespace chart
