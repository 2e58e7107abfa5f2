/*
 * Turns the boundary corner table and several fixed-column text files into segments and labels in
 * map pixels. Each compute function takes catalogue positions, projects them through a sky frame,
 * drops what is under the horizon or outside its own limits, and returns plain lists; the
 * overloads without a frame use the displayed one. The view globals (map size, scale, view
 * direction) must therefore be set before a call. Parsed figures, name points and boundary vectors
 * are kept between calls and rebuilt when their source changes. A numeric field that does not
 * decode ends the whole call with an EConvertError instead of a partial list.
 */
#include "skymap/model/constellations.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>

#include "core/celvo_astro.h"
#include "core/horizontal.h"
#include "core/window_globals.h"
#include "state/columns.h"
#include "state/control_text.h"
#include "state/main_window_state.h"
#include "state/view_settings.h"
#include "state/text_catalogues.h"
#include "skymap/model/deepsky.h"
#include "vcl/runtime/errors.h"
#include "vcl/runtime/numtext.h"

namespace skymap {

using shell::Col;
using shell::Cols;
using shell::NumField;

namespace {

// The map's edges count as inside, and so does an altitude of exactly 0.
bool Visible(TMapPoint p, long double altitude) {
    return altitude >= 0 && 0 <= p.X && p.X <= MapWidth && 0 <= p.Y && p.Y <= MapHeight;
}

// Tests each axis by itself with a strict limit, so the reach is a square: with limit 800, offsets
// of 799 and 799 pass although the straight distance is about 1130, while 800 on one axis fails.
bool Near(TMapPoint a, TMapPoint b, int32_t limit) {
    return std::abs(a.X - b.X) < limit && std::abs(a.Y - b.Y) < limit;
}

// Counts characters, not bytes, by leaving out UTF-8 continuation bytes (10xxxxxx). "Nić" gives 3
// although it takes 4 bytes.
size_t Utf8Length(std::string_view s) {
    size_t n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

// True when the line holds `text` from character column `column` on.
bool TextAt(std::string_view line, size_t column, std::string_view text) {
    // The column range includes both ends, hence the -1: "Nić" at column 24 is compared with
    // columns 24 to 26. A byte length here would read too far for texts with Polish letters.
    return Cols(line, column, column + Utf8Length(text) - 1) == text;
}

// A line of a parsed file: a figure start, a point, or a line that did not decode.
struct TFigureLine {
    // Lifts the pen: the next point begins a new figure and is not joined to the one before it.
    bool Start = false;
    TFigurePoint Point;
    // The message of the failed conversion, empty for a good line. It is kept because parsing runs
    // once per file version, while the error has to be raised at every computation.
    std::string Error;
};

}  // namespace

// A 'K' in the first column marks the line as a break between figures; ComputeFigures reads
// nothing else from such a line.
bool IsFigureStart(std::string_view line) { return Col(line, 1) == 'K'; }

// Decodes right ascension from columns 2 to 9 and declination from columns 16 to 24. The leading
// digit of each stands apart from the rest of its number and is added as tens. Throws
// EConvertError when a field is no number.
TFigurePoint ParseFigurePoint(std::string_view line) {
    TFigurePoint p;
    p.RaHours = NumField(Cols(line, 3, 9));
    const char tens = Col(line, 2);
    // A blank or absent tens digit means hours below 10: '1' in column 2 with 8.5 in columns 3 to
    // 9 gives 18.5 hours.
    if (tens != ' ' && tens != '\0') p.RaHours = p.RaHours + 10.0L * NumField(Cols(line, 2, 2));
    long double dec = NumField(Cols(line, 18, 24));
    // Column 17 holds either the minus sign of a one-digit declination or the tens digit of a
    // longer one, whose sign then stands in column 16. With "-4" in columns 16 and 17 and 5.5
    // after them, 5.5 becomes 45.5 and then -45.5, so the tens must be added before column 16 is
    // applied.
    const char c17 = Col(line, 17);
    if (c17 == '-') dec = -dec;
    if (c17 >= '1' && c17 <= '8') dec = dec + 10.0L * (c17 - '0');
    if (Col(line, 16) == '-') dec = -dec;
    p.DecDegrees = dec;
    return p;
}

namespace {

// The boundary corners as unit vectors, with the first place of every corner that several
// outlines share, worked out again only when the table changes.
struct TBoundaryCorners {
    // Points, Units and First run in parallel, one entry per corner; Points is kept so that a
    // later call can compare the table with it.
    std::vector<TBoundaryPoint> Points;  // outline after outline
    std::vector<sky::TVec3> Units;
    // Equals the corner's own index at its first appearance. If the corners at 0 and 5 are the
    // same, First[5] is 0.
    std::vector<int32_t> First;  // the first index of the same corner
    // Outlines are numbered from 1 as in the table: outline o covers Start[o] up to but not
    // including Start[o + 1]. Start[0] is a filler, so the size is the number of outlines plus 2.
    std::vector<int32_t> Start;  // the first index of each outline, and the end
};

// Compares the kept copy with the table and rebuilds it on the first difference. The reference
// points to this thread's own copy, whose contents are replaced when a later call on the same
// thread finds the table changed.
const TBoundaryCorners& BoundaryCorners() {
    thread_local TBoundaryCorners kept;
    const int32_t outlines = std::min(BoundaryOutlineCount, BoundaryOutlineCapacity);
    // The sizes are compared before any element is: a matching size makes Start[o + 1] valid, and
    // matching counts make the index into Points valid. The loops stop as soon as same turns
    // false, which keeps those reads in range.
    bool same = static_cast<int32_t>(kept.Start.size()) == std::max(outlines, 0) + 2;
    for (int32_t o = 1; same && o <= outlines; ++o) {
        const int32_t count = std::min(BoundaryPointCount[o], BoundaryPointCapacity);
        same = kept.Start[o + 1] - kept.Start[o] == std::max(count, 0);
        for (int32_t k = 1; same && k <= count; ++k) {
            const TBoundaryPoint& a = kept.Points[static_cast<size_t>(kept.Start[o] + k - 1)];
            const TBoundaryPoint& b = ConstellationBoundaries[o][k];
            same = a.RaHours == b.RaHours && a.DecDegrees == b.DecDegrees;
        }
    }
    if (same) return kept;
    // Start begins with two zeros, the filler and the start of outline 1; each outline then
    // appends its end, which is also the start of the next.
    kept = TBoundaryCorners{};
    kept.Start.assign(2, 0);
    std::map<std::pair<double, double>, int32_t> first;
    for (int32_t o = 1; o <= outlines; ++o) {
        for (int32_t k = 1; k <= std::min(BoundaryPointCount[o], BoundaryPointCapacity); ++k) {
            const TBoundaryPoint& b = ConstellationBoundaries[o][k];
            const int32_t index = static_cast<int32_t>(kept.Points.size());
            kept.Points.push_back(b);
            kept.Units.push_back(sky::UnitFromRaDec(b.RaHours, b.DecDegrees));
            // emplace leaves an existing entry alone, so its result holds the first index whether
            // or not this corner is new. Corners are matched by exact equality of both
            // coordinates.
            kept.First.push_back(first.emplace(std::make_pair(b.RaHours, b.DecDegrees), index).first->second);
        }
        kept.Start.push_back(static_cast<int32_t>(kept.Points.size()));
    }
    return kept;
}

}  // namespace

std::vector<TSegment> ComputeBoundaries() { return ComputeBoundaries(DisplayedSkyFrame()); }

std::vector<TSegment> ComputeBoundaries(const sky::TSkyFrame& frame) {
    std::vector<TSegment> out;
    struct TScreen {
        TMapPoint P;
        long double Altitude;
    };
    // Projects the corners in one pass and joins neighbours within each outline in a second. The
    // last corner is not joined back to the first, so an outline closes only where the table
    // repeats its starting corner.
    const TBoundaryCorners& corners = BoundaryCorners();
    // Every point is projected before any segment is drawn; a corner that outlines share
    // is placed once.
    std::vector<TScreen> screen(corners.Points.size());
    // A point certainly below the horizon or far off the map ends no drawn segment.
    const TLinePreTest mayShow(frame, 2000);
    const TProjection projection = TProjection::Current();
    for (size_t i = 0; i < screen.size(); ++i) {
        const sky::TVec3& u = corners.Units[i];
        if (!mayShow.MayShow(u)) {
            // The altitude of -90 makes the segment test below refuse both segments that would end
            // here, so the placeholder position is not drawn.
            screen[i] = {{}, -90};
            continue;
        }
        const size_t first = static_cast<size_t>(corners.First[i]);
        // The first appearance has a lower index and the same unit vector, so it has passed the
        // same pre-test and is already placed.
        if (first != i) {
            screen[i] = screen[first];
            continue;
        }
        // The turn comes with the segments below; the projection itself is unturned.
        const sky::THorizontal h = frame.Horizontal(u, true);
        screen[i] = {projection.ToMapUnturned(h.Altitude, h.Azimuth), h.Altitude};
    }
    for (size_t o = 1; o + 1 < corners.Start.size(); ++o) {
        const size_t begin = static_cast<size_t>(corners.Start[o]), end = static_cast<size_t>(corners.Start[o + 1]);
        if (begin == end) continue;
        // The turn is applied to copies, since screen holds unturned points.
        TMapPoint previous = screen[begin].P;
        TurnIfUpsideDown(previous);
        int64_t previousAlt = vcl::Round(screen[begin].Altitude);
        for (size_t k = begin + 1; k < end; ++k) {
            TMapPoint p = screen[k].P;
            TurnIfUpsideDown(p);
            // Altitudes are compared in whole degrees and must be above 0: a corner at 0.4 degrees
            // rounds to 0 and ends no segment, one at 0.6 rounds to 1 and may.
            const int64_t alt = vcl::Round(screen[k].Altitude);
            LineMargin = 2000;
            // Both ends must be up, within 2000 pixels of the map and less than 800 pixels apart
            // on each axis. The last condition drops lines between neighbours that the projection
            // has placed far from each other.
            if (previousAlt > 0 && alt > 0 && InsideMargin(previous, 2000) && InsideMargin(p, 2000) &&
                Near(previous, p, 800))
                out.push_back({previous, p, 1});
            previous = p;
            previousAlt = alt;
        }
    }
    return out;
}

std::vector<TSegment> ComputeFigures() { return ComputeFigures(DisplayedSkyFrame()); }

// Joins consecutive points of the figure file, starting afresh at every start line. The lines are
// parsed again only when the cached file's version changes; projection runs on every call because
// it depends on the frame and the view.
std::vector<TSegment> ComputeFigures(const sky::TSkyFrame& frame) {
    // Zero stands for nothing parsed yet, so a file has to carry another version number to be
    // read.
    static uint64_t version = 0;
    static std::vector<TFigureLine> parsed;
    const auto lines = CachedFileLines("./konst_linie2.txt");
    if (version != lines->Version) {
        parsed.clear();
        for (const auto& line : lines->Lines) {
            TFigureLine f;
            if (IsFigureStart(line)) {
                f.Start = true;
            } else {
                try {
                    f.Point = ParseFigurePoint(line);
                } catch (const vcl::EConvertError& e) {
                    // The error is stored, not thrown, so that the parse completes and version is
                    // set; the drawing loop raises it when it reaches the line.
                    f.Error = e.what();
                }
            }
            parsed.push_back(f);
        }
        version = lines->Version;
    }

    // A segment is drawn only towards a point above the horizon and within 1000 pixels of
    // the map: a point is placed exactly when it or the line after it may be such a point.
    const TLinePreTest mayShow(frame, 1000);
    // One entry more than there are lines, so that looking at i + 1 from the last line is valid
    // and reads 0.
    std::vector<char> maybeUp(parsed.size() + 1, 0);
    for (size_t i = 0; i < parsed.size(); ++i)
        maybeUp[i] = !parsed[i].Start && parsed[i].Error.empty() &&
                     mayShow.MayShow(parsed[i].Point.RaHours, parsed[i].Point.DecDegrees);

    std::vector<TSegment> out;
    int counter = 0;
    bool anyPoint = false;
    TMapPoint previous{};
    for (size_t i = 0; i < parsed.size(); ++i) {
        const TFigureLine& f = parsed[i];
        if (f.Start) {
            // The first point after a start brings the counter to 1, and a segment needs 2, so
            // previous left over from the last figure is not used.
            counter = 0;
            continue;
        }
        if (!f.Error.empty()) throw vcl::EConvertError(f.Error);
        ++counter;
        anyPoint = true;
        LineMargin = 1000;
        // The point before a candidate is needed as the segment's beginning, even if it is itself
        // under the horizon. Skipping leaves previous out of date, which is harmless: the next
        // line is then no candidate, and it is projected in its turn if the line after it is one.
        // The counter has to be raised before this skip.
        if (!maybeUp[i] && !maybeUp[i + 1]) continue;
        long double alt = 0;
        const TMapPoint p = ProjectSkyPoint(frame, f.Point.RaHours, f.Point.DecDegrees, alt);
        if (counter >= 2 && alt >= 0 && -1000 <= p.X && p.X <= MapWidth + 1000 && -1000 <= p.Y &&
            p.Y <= MapHeight + 1000 && Near(previous, p, 1600))
            out.push_back({previous, p, 1});
        previous = p;
    }
    // Depends on a point having been read, not on one being drawn, so the view's altitude and
    // azimuth are shown even when every figure is down.
    if (anyPoint) {
        controls::SetText("Label139", vcl::FloatToStr(ViewAltitude));
        controls::SetText("Label140", vcl::FloatToStr(ViewAzimuth));
    }
    return out;
}

// The limit itself belongs to the larger size: 899 gives 10 and 900 gives 14.
int ConstellationNameFontSize(long double scale) { return scale < 900 ? 10 : 14; }

std::vector<TLabel> ComputeConstellationNames(int32_t nameMode, const std::string& namesFile) {
    return ComputeConstellationNames(DisplayedSkyFrame(), nameMode, namesFile);
}

// Places one label for each name point that is up and on the map. Mode 1 replaces the three-letter
// abbreviation by the name from namesFile; any other mode, or an abbreviation the file lacks,
// keeps the abbreviation.
std::vector<TLabel> ComputeConstellationNames(const sky::TSkyFrame& frame, int32_t nameMode,
                                              const std::string& namesFile) {
    struct TNamePoint {
        std::string Abbrev;
        long double Ra = 0, Dec = 0;
        std::string Error;
    };
    static uint64_t version = 0;
    static std::vector<TNamePoint> points;
    const auto lines = CachedFileLines("./konst_opisy.txt");
    if (version != lines->Version) {
        points.clear();
        for (const auto& line : lines->Lines) {
            TNamePoint n;
            n.Abbrev = std::string(Cols(line, 1, 3));
            try {
                n.Ra = NumField(Cols(line, 6, 10));
                n.Dec = NumField(Cols(line, 13, 17));
                // The sign has its own column, so a declination between 0 and -1 degree keeps it.
                if (Col(line, 12) == '-') n.Dec = -n.Dec;
            } catch (const vcl::EConvertError& e) {
                n.Error = e.what();
            }
            points.push_back(n);
        }
        version = lines->Version;
    }

    std::vector<TLabel> out;
    std::shared_ptr<const TFileLines> names;  // read at the first visible label
    for (const TNamePoint& n : points) {
        // Raised before the visibility test, so a bad line stops the call wherever its
        // constellation stands.
        if (!n.Error.empty()) throw vcl::EConvertError(n.Error);
        long double alt = 0;
        const TMapPoint p = ProjectSkyPoint(frame, n.Ra, n.Dec, alt);
        if (!Visible(p, alt)) continue;
        std::string label = n.Abbrev;
        if (nameMode == 1) {
            if (!names) names = CachedFileLines(namesFile);
            // The search runs through the whole file without a break, so the last line with this
            // abbreviation supplies the name.
            for (const auto& line : names->Lines)
                if (Cols(line, 39, 41) == n.Abbrev) label = ConstellationNameText(Cols(line, 18, 37));
        }
        out.push_back({{p.X - 20, p.Y - 8}, label});
    }
    return out;
}

TBigAsterisms ComputeBigAsterisms(const std::string& language) {
    return ComputeBigAsterisms(DisplayedSkyFrame(), language);
}

// Reads the file as a small state machine: a "----" line carries a name from column 6 and opens a
// figure, the lines after it are points, and "====" ends the file. A figure's name can be written
// only once all its points are known, so it goes out at the next "----" or at the end mark. Any
// language but "english" reads the Polish file.
TBigAsterisms ComputeBigAsterisms(const sky::TSkyFrame& frame, const std::string& language) {
    const auto lines =
        CachedFileLines(language == "english" ? "./asterisms_big_eng.txt" : "./asterisms_big_pol.txt");
    TBigAsterisms out;
    bool figure = false;
    std::string name;
    // Smallest zenith distance so far in the figure. It cannot exceed 180, so 200 makes the first
    // point win and replaces the label position left by the figure before.
    long double best = 200;
    TMapPoint labelPoint{};
    long double labelAltitude = 0;
    int counter = 0;
    TMapPoint previous{};
    long double previousAlt = 0;

    auto writeName = [&] {
        // The name hangs on the figure's highest point, so it is written when at least that point
        // is above the horizon.
        if (figure && labelAltitude > 0) out.Labels.push_back({{labelPoint.X - 50, labelPoint.Y - 40}, name});
    };
    auto point = [&](const std::string& line) {
        const long double ra = NumField(Cols(line, 1, 12));
        const long double dec = NumField(Cols(line, 14, 25));
        long double alt = 0;
        const TMapPoint p = ProjectSkyPoint(frame, ra, dec, alt);
        ++counter;
        if (90.0L - alt < best) {
            best = 90.0L - alt;
            labelPoint = p;
            labelAltitude = alt;
        }
        // Both ends must be above the horizon here, and no limit is set on distance from the map
        // or on length.
        if (counter >= 2 && previousAlt > 0 && alt > 0) out.Segments.push_back({previous, p, 2});
        previous = p;
        previousAlt = alt;
    };

    const auto& all = lines->Lines;
    size_t i = 0;
    // Reading past the end of the file gives empty lines, which are no numbers.
    auto next = [&]() -> std::string { return i < all.size() ? all[i++] : std::string(); };
    // The normal way out is the "====" line; that mark has to close the file.
    while (true) {
        const std::string line = next();
        if (Cols(line, 1, 4) == "====") {
            writeName();
            break;
        }
        if (Cols(line, 1, 4) == "----") {
            writeName();
            // The length in bytes is at least the length in characters, so the range reaches the
            // line's end; the lower bound of 6 keeps it valid for a line with no name.
            name = std::string(Cols(line, 6, std::max<size_t>(6, line.size())));
            counter = 0;
            best = 200;
            figure = true;
            // The line after a header is taken as a point at once, without a check for either
            // mark.
            point(next());
            continue;
        }
        point(line);
    }
    return out;
}

// Finds the caption by a text at a fixed column of the catalogue line. Without a matching row, or
// in a language without a table, the name in columns 24 to 50 is used without its trailing spaces.
std::string SmallAsterismCaption(std::string_view line, const std::string& language) {
    struct TRow {
        size_t column;
        const char* text;
        const char* caption;
    };
    static const TRow polish[] = {
        {24, "Wieszak", "WIESZAK"},
        {24, "Kaskada", "KASKADA KEMBLEa"},
        {24, "Gromada", "GROMADA E.T."},
        {24, "Mini", "MINI KASJOPEJA"},
        {24, "Latawiec", "LATAWIEC Z PIERŚCIONKIEM"},
        {24, "Lambda", "LAMBDA-LAMBDA"},
        {24, "Samolot", "SAMOLOT"},
        {24, "Gwiezdne", "GWIEZDNE WROTA"},
        {24, "Kapelusz", "KAPELUSZ NAPOLEONA"},
        {24, "Mały Delfin", "MAŁY DELFIN"},
        {24, "Mały Wieszak", "MAŁY WIESZAK"},
        {24, "Muchomor", "MUCHOMOR-DIAMENT DELFINA"},
        {24, "Latająca", "LATAJĄCA RYBKA"},
        {24, "Szczęki", "SZCZĘKI"},
        {24, "Miecz", "MIECZ ORIONA"},
        {24, "Trójka", "TRÓJKA PAKANA"},
        {24, "Żaglówka", "ŻAGLÓWKA"},
        {24, "Złamany", "ZŁAMANY PIERŚCIONEK"},
        {24, "Pierścionek", "PIERŚCIONEK Z DIAMENTEM"},
        {24, "Liczba", "LICZBA 37"},
        {24, "Kij Hokejowy", "KIJ HOKEJOWY/GOLFOWY"},
        {24, "Kąt Prosty", "KĄT PROSTY"},
        {24, "Koźlęta", "KOŹLĘTA"},
        {24, "Fałszywe", "FAŁSZYWE KOŹLĘTA"},
        {24, "Pas Oriona", "PAS ORIONA"},
        {24, "Choinka", "CHOINKA"},
        {24, "Kusza", "KUSZA"},
        {24, "Nić", "NIĆ DNA"},
        {24, "Szczęśl", "SZCZĘŚLIWA SIÓDEMKA"},
        {24, "Warkocz", "WARKOCZ ALKIONE"},
        {24, "Plemnik", "PLEMNIK"},
        {24, "Odwrócona", "ODWRÓCONA PIĄTKA"},
    };
    // Some rows look further into the name: with "Kemble's Cascade" starting at column 24,
    // "Cascade" stands at 33.
    static const TRow english[] = {
        {24, "Coathanger", "COATHANGER"},
        {33, "Cascade", "KEMBLE's CASCADE"},
        {24, "E.T. Cluster", "E.T. CLUSTER"},
        {24, "Mini Cass", "MINI CASSIOPEIA"},
        {33, "Kite", "KEMBLE's KITE"},
        {24, "Lambda", "LAMBDA-LAMBDA"},
        {24, "The Airplane", "THE AIRPLANE"},
        {24, "Stargate", "STARGATE"},
        {24, "Napoleon", "NAPOLEON's HAT"},
        {24, "Dolphinus", "DOLPHINUS MINOR"},
        {24, "The Mini C", "THE MINI COATHANGER"},
        {24, "Toadstool", "TOADSTOOL-DOLPHIN's DIAMOND"},
        {24, "Flying", "FLYING MINNOW"},
        {24, "Jaws", "JAWS"},
        {24, "Orion", "ORION's SWORD"},
        {24, "Pakan", "PAKAN's 3"},
        {24, "Sailboat", "SAILBOAT"},
        {24, "The Broken", "THE BROKEN ENGAGEMENT RING"},
        {24, "Diamond", "DIAMOND RING"},
        {24, "I see a", "I SEE A \"37\" NUMBER"},
        {24, "Golf Putter", "GOLF PUTTER/HOCKEY STICK"},
        {24, "Right Angle", "RIGHT ANGLE"},
        {24, "Kids", "KIDS"},
        {24, "False Kids", "FALSE KIDS"},
        {32, "Belt", "ORION's BELT"},
        {24, "Christmas", "CHRISTMAS TREE"},
        {24, "Cross", "CROSSBOW"},
        {24, "DNA", "DNA STRAND"},
        {24, "Lucky", "LUCKY 7"},
        {24, "Ally", "ALLY's BRAID"},
        {24, "Sperma", "SPERMATOZOON"},
        {24, "Backward", "BACKWARD 5"},
    };
    std::string caption;
    bool matched = false;
    auto apply = [&](const auto& rows) {
        // The loop goes on after a match, so the last matching row wins and the order of rows
        // matters. "Orion's Belt" from column 24 matches "Orion" (the sword) and then "Belt" at
        // column 32, which replaces it; a break here would caption the belt as the sword.
        for (const TRow& row : rows)
            if (TextAt(line, row.column, row.text)) {
                caption = row.caption;
                matched = true;
            }
    };
    if (language == "polski") apply(polish);
    else if (language == "english") apply(english);
    if (!matched) {
        // No row: the name as it stands in the line.
        std::string name(Cols(line, 24, 50));
        while (!name.empty() && name.back() == ' ') name.pop_back();
        caption = name;
    }
    return caption;
}

std::vector<TSmallAsterism> ComputeSmallAsterisms(const std::string& language, const TPickPoint& pick) {
    return ComputeSmallAsterisms(DisplayedSkyFrame(), language, pick);
}

// Gives a circle and a caption for each small asterism in view. Only "polski" and "english" have a
// file; another language returns an empty list, unlike the big asterisms.
std::vector<TSmallAsterism> ComputeSmallAsterisms(const sky::TSkyFrame& frame, const std::string& language,
                                                  const TPickPoint& pick) {
    std::vector<TSmallAsterism> out;
    const char* file = language == "polski" ? "./asteryzmy_pol.txt" : language == "english" ? "./asteryzmy_eng.txt" : nullptr;
    if (!file) return out;
    const auto lines = CachedFileLines(file);
    const std::string caption = language == "english" ? " Asterism: " : " Asteryzm: ";
    for (const auto& line : lines->Lines) {
        if (Col(line, 63) == '0') continue;
        // Column 15 holds tenths of a minute, hence the 600: 19 h 25.4 min gives 19 + 25/60 +
        // 4/600, about 19.423 hours.
        long double ra = NumField(Cols(line, 10, 11)) + NumField(Cols(line, 13, 14)) / 60.0L +
                         NumField(Cols(line, 15, 15)) / 600.0L;
        if (ra > 24) ra = ra - 24;
        long double dec = NumField(Cols(line, 17, 18)) + NumField(Cols(line, 20, 21)) / 60.0L;
        // Applied after degrees and minutes are summed, so -0° 30' becomes -0.5 and not +0.5.
        if (Col(line, 16) == '-') dec = -dec;
        const std::string text = SmallAsterismCaption(line, language);
        long double alt = 0;
        const TMapPoint p = ProjectSkyPoint(frame, ra, dec, alt);
        // Below PulsarMinScale no asterism passes. The fields are decoded before this test, so a
        // bad number throws even for an object that would not be shown.
        if (!(alt >= 0) || MapScale < PulsarMinScale || !Visible(p, alt)) continue;
        // Stands after the visibility test, so the listing takes in only asterisms that are on the
        // map.
        if (ListingInfo()) AddInfo(pick, p, caption + line);
        const auto sizeField = Cols(line, 51, 53);
        // A blank size counts as 0 and ends up with the smallest circle instead of a conversion
        // error.
        const long double size = shell::IsBlank(sizeField) ? 0 : NumField(sizeField);
        // The field is a diameter, so half of it gives the radius: 60 at 0.5 pixels per arcminute
        // gives 15 pixels, while 20 gives 5 and is raised to 10.
        int32_t r = static_cast<int32_t>(vcl::Round(size * 0.5L * PixelsPerArcmin));
        if (r < 10) r = 10;
        // Subtracting r keeps the caption 19 pixels above the top of the circle whatever its size.
        out.push_back({p, r, {{p.X - 40, p.Y - r - 19}, text}});
    }
    return out;
}

}  // namespace skymap
