/*
 * Turns the lines and tables of the deep-sky catalogues into items ready to draw, each with a
 * position, a class, a radius, labels and, for galaxies, outline pixels. A layer decodes its data
 * or takes it from a start-up table, drops objects by a cheap pre-test, projects the rest through
 * the sky frame and keeps those that Placeable accepts. Decoded lines stay in static caches
 * between calls, while sizes and positions follow the current scale and frame. A decoding error is
 * held in its record and raised only when a layer reaches that record. The scale, clip rectangle,
 * limits, type filter and language are globals, so they must be set before a layer is computed.
 */
#include "skymap/model/deepsky.h"

#include <cmath>

#include "series/extended_trig.h"
#include "core/celvo_astro.h"
#include "core/horizontal.h"
#include "core/time_globals.h"
#include "core/window_globals.h"
#include "state/columns.h"
#include "state/deep_sky.h"
#include "state/display_switches.h"
#include "state/main_window_state.h"
#include "state/view_settings.h"
#include "skymap/model/pole.h"
#include "vcl/runtime/errors.h"
#include "vcl/runtime/numtext.h"
#include "vcl/runtime/paths.h"
#include "vcl/runtime/textfile.h"

namespace skymap {

using shell::Col;
using shell::Cols;
using shell::IsBlank;
using shell::NumField;

// --- classes, sizes and symbols ---------------------------------------------------------

int32_t DsoClassOfCode(std::string_view code, bool ic) {
    static const struct {
        const char* code;
        int32_t cls;
    } table[] = {{"GALXY", 1}, {"BRTNB", 4}, {"OPNCL", 3}, {"PLNNB", 5}, {"GLOCL", 2}, {"DRKNB", 6},
                 {"SNREM", 7}, {"CL+NB", 4}, {"G+C+N", 4}, {"GX+DN", 4}, {"GX+GC", 2}, {"SMCOC", 3},
                 {"SMCGC", 2}, {"SMCDN", 6}, {"SMCCN", 4}, {"LMCOC", 3}, {"LMCGC", 2}, {"LMCDN", 6},
                 {"LMCCN", 4}, {"NONEX", 8}};
    // A code that matches no row, a blank one included, keeps this class and so counts as a bright
    // nebula.
    int32_t cls = DsoBrightNebula;
    for (const auto& row : table)
        if (code == row.code) cls = row.cls;
    // The first character is ignored here, so "1STAR" and "3STAR" both match. Such entries become
    // dark nebulae in the IC and "other" in the NGC, and a code shorter than two characters has an
    // empty tail that matches neither word.
    const std::string_view tail = code.size() >= 2 ? code.substr(1) : std::string_view{};
    if (tail == "STAR" || tail == "STER") cls = ic ? DsoDarkNebula : DsoOther;
    return cls;
}

// A switch shows its class only at exactly 1. Any class without a case of its own follows the
// "other" switch.
bool DsoClassShown(int32_t dsoClass) {
    switch (dsoClass) {
        case DsoGalaxy: return DsoTypeFilter.Galaxies == 1;
        case DsoGlobularCluster: return DsoTypeFilter.GlobularClusters == 1;
        case DsoOpenCluster: return DsoTypeFilter.OpenClusters == 1;
        case DsoBrightNebula: return DsoTypeFilter.BrightNebulae == 1;
        case DsoPlanetaryNebula: return DsoTypeFilter.PlanetaryNebulae == 1;
        case DsoDarkNebula: return DsoTypeFilter.DarkNebulae == 1;
        case DsoSupernovaRemnant: return DsoTypeFilter.SupernovaRemnants == 1;
        default: return DsoTypeFilter.Other == 1;
    }
}

// Unit 'm' is converted from arcminutes and 's' is taken as arcseconds, both rounded to a whole
// number: 2.5 with 'm' gives 150. A blank field or any other unit gives 0, which SymbolHalfSize
// later raises to its minimum.
long double SizeArcsec(std::string_view field, char unit) {
    if (IsBlank(field)) return 0;
    if (unit == 'm') return static_cast<long double>(vcl::Round(NumField(field) * 60.0L));
    if (unit == 's') return static_cast<long double>(vcl::Round(NumField(field)));
    return 0;
}

// Dividing by 120 combines 60 arcseconds per arcminute with the halving of the full size. At 2
// pixels per arcminute, 600 arcseconds give 600 * 2 / 120 = 10 pixels. Small and unknown sizes get
// 4, so that the symbol stays visible.
int32_t SymbolHalfSize(long double sizeArcsec) {
    int32_t v = static_cast<int32_t>(vcl::Round(sizeArcsec * PixelsPerArcmin / 120.0L));
    return v < 4 ? 4 : v;
}

// A field that raises EConvertError does not leave this function: the text goes into Error and the
// fields not yet reached keep their defaults. Callers must therefore look at Error before they use
// the record.
TDsoRecord DecodeSacLine(std::string_view line, bool ic) {
    TDsoRecord r;
    try {
        // Column 24 holds tenths of a minute, hence the divisor 600: hours 05, minutes 34 and
        // tenth 5 give 5 + 34/60 + 5/600 = 5.575 hours.
        r.RaHours = NumField(Cols(line, 18, 19)) + NumField(Cols(line, 21, 22)) / 60.0L +
                    NumField(Cols(line, 24, 24)) / 600.0L;
        if (r.RaHours > 24) r.RaHours = r.RaHours - 24;
        r.DecDegrees = NumField(Cols(line, 27, 28)) + NumField(Cols(line, 30, 31)) / 60.0L;
        // The sign is applied after degrees and minutes are added, so that "-" with 00 degrees and
        // 30 minutes gives -0.5 and the sign is not lost on the zero.
        if (Col(line, 26) == '-') r.DecDegrees = -r.DecDegrees;
        const auto mag = Cols(line, 34, 37);
        r.Magnitude = IsBlank(mag) ? (ic ? 14.0L : 19.0L) : NumField(mag);
        r.Class = DsoClassOfCode(Cols(line, 11, 15), ic);
        r.Major = SizeArcsec(Cols(line, 44, 48), Col(line, 50));
        r.Minor = SizeArcsec(Cols(line, 52, 56), Col(line, 58));
        const auto pa = Cols(line, 62, 64);
        if (!IsBlank(pa)) r.PositionAngle = NumField(pa);
        r.Label = std::string(Cols(line, 1, 9));
        // The unit vector is stored with the record so that the pre-test and the projection need
        // not derive it again at each redraw. It must be made after the wrap of the right
        // ascension and the sign of the declination.
        r.Unit = sky::UnitFromRaDec(static_cast<double>(r.RaHours), static_cast<double>(r.DecDegrees));
    } catch (const vcl::EConvertError& e) {
        r.Error = e.what();
    }
    return r;
}

namespace {

// The sines and cosines of the outline's angles 0, 0.01, 0.02 ... up to 2 pi (the angle
// summed step by step as the outline has always been walked), the same for every galaxy;
// made again should the program's pi change (it is set at start).
struct TUnitOffset {
    long double Sin, Cos;
};
// The first call always builds the table, because -1 never equals pi. Steps of 0.01 up to 2 pi
// give about 629 entries. The returned reference points to the shared static table, which is
// refilled in place if PiConst changes.
const std::vector<TUnitOffset>& GalaxyOutlineAngles() {
    static std::vector<TUnitOffset> table;
    static long double madeFor = -1;
    if (madeFor != PiConst) {
        table.clear();
        for (long double a = 0; a <= 2.0L * PiConst; a = a + 0.01L) table.push_back({std::sin(a), std::cos(a)});
        madeFor = PiConst;
    }
    return table;
}

}  // namespace

// Returns the points of an ellipse around (x, y) with half axes w and h, turned so that the
// position angle is counted from the direction of the celestial pole on the screen.
std::vector<TMapPoint> GalaxyEllipsePixels(int32_t x, int32_t y, int32_t w, int32_t h, long double positionAngle,
                                           long double threshold) {
    const long double pi = PiConst;
    // With position angle 0 and the pole straight above, the angle is -270 degrees, whose cosine
    // is 0 and sine 1, so the w axis stands upright and points along the line to the pole.
    long double ang = -(positionAngle + 270.0L) * pi / 180.0L;
    const long double Z = (PoleScreenPoint.Y - y) / 10000.0L;
    const long double A = (PoleScreenPoint.X - x) / 10000.0L;
    const long double L = std::sqrt(Z * Z + A * A);
    // The distance to the pole is in units of 10000 pixels, so a threshold of 0.002 means 20
    // pixels. Within it the direction is fixed at a quarter turn, which also avoids dividing by
    // zero when the object lies on the pole.
    const long double screenAngle = std::fabs(L) <= threshold ? pi / 2.0L : std::asin(A / L);
    // The arcsine covers only half a turn and cannot tell a pole above the object from one below
    // it. The sign of Z decides that: screen Y grows downwards, so Z >= 0 means the pole is level
    // with the object or below it.
    if (Z >= 0) ang = ang - screenAngle;
    else ang = ang + screenAngle;
    if (ang < -2.0L * pi) ang = ang + 2.0L * pi;

    // The first pair is the direction of the w axis, the second that of the h axis a quarter turn
    // further on.
    const TExtendedSinCos a1 = ExtendedSinCos(ang), a2 = ExtendedSinCos(ang + pi / 2.0L);
    const long double c1 = a1.Cos, c2 = a2.Cos, s1 = a1.Sin, s2 = a2.Sin;
    const std::vector<TUnitOffset>& angles = GalaxyOutlineAngles();
    std::vector<TMapPoint> pixels;
    pixels.reserve(angles.size());
    for (const TUnitOffset& t : angles) {
        // Offsets are rounded before the rotation and the rotated sums are rounded again. Leaving
        // out either rounding would move some pixels of the outline. On small ellipses many
        // neighbouring angles fall on the same pixel, so the result contains repeats.
        const long double dx = static_cast<long double>(vcl::Round(t.Sin * w));
        const long double dy = static_cast<long double>(vcl::Round(t.Cos * h));
        pixels.push_back({static_cast<int32_t>(vcl::Round(c1 * dx + c2 * dy) + x),
                          static_cast<int32_t>(vcl::Round(s1 * dx + s2 * dy) + y)});
    }
    return pixels;
}

TSymbolShapes SymbolShapes(const TDsoItem& item) {
    TSymbolShapes s;
    const int32_t X = item.P.X, Y = item.P.Y, r = item.R;
    const TSegment box{{X - r, Y - r}, {X + r, Y + r}, 1};
    switch (item.Class) {
        // A galaxy gets no shapes here because its outline is already in the item's Pixels.
        case DsoGalaxy: break;
        case DsoGlobularCluster:
            s.Ellipses.push_back(box);
            s.Lines.push_back({{X, Y - r}, {X, Y + r}, 1});
            s.Lines.push_back({{X - r, Y}, {X + r, Y}, 1});
            break;
        case DsoOpenCluster:
        case DsoSupernovaRemnant: s.Ellipses.push_back(box); break;
        case DsoBrightNebula:
        case DsoDarkNebula: s.Rectangles.push_back(box); break;
        // A circle with four ticks, each starting on the circle and running 5 pixels outwards
        // whatever the radius.
        case DsoPlanetaryNebula:
            s.Ellipses.push_back(box);
            s.Lines.push_back({{X, Y - r}, {X, Y - r - 5}, 1});
            s.Lines.push_back({{X - r, Y}, {X - r - 5, Y}, 1});
            s.Lines.push_back({{X, Y + r}, {X, Y + r + 5}, 1});
            s.Lines.push_back({{X + r, Y}, {X + r + 5, Y}, 1});
            break;
        // Other objects have a fixed circle of radius 4; the item's own radius is not used.
        default: s.Ellipses.push_back({{X - 4, Y - 4}, {X + 4, Y + 4}, 1}); break;
    }
    return s;
}

// --- placing ----------------------------------------------------------------------------

TMapPoint PlaceCatalogueObject(const sky::TSkyFrame& frame, long double raHours, long double decDegrees) {
    // The altitude is required by the projection but dropped here; Placeable tests the global
    // ObjectAltitude instead.
    long double altitude = 0;
    return ProjectSkyPoint(frame, raHours, decDegrees, altitude);
}

// The vector must belong to the same right ascension and declination as the two numbers, as it
// does in a decoded record.
TMapPoint PlaceCatalogueObject(const sky::TSkyFrame& frame, long double raHours, long double decDegrees,
                               const sky::TVec3& unit) {
    long double altitude = 0;
    return ProjectSkyPoint(frame, raHours, decDegrees, unit, altitude);
}

TMapPoint PlaceCatalogueObject(long double raHours, long double decDegrees) {
    return PlaceCatalogueObject(DisplayedSkyFrame(), raHours, decDegrees);
}

TMapPoint PlaceCatalogueObject(long double raHours, long double decDegrees, const sky::TVec3& unit) {
    return PlaceCatalogueObject(DisplayedSkyFrame(), raHours, decDegrees, unit);
}

bool CatalogueScaleShown() { return MapScale >= PulsarMinScale; }

TCataloguePreTest::TCataloguePreTest() : TCataloguePreTest(DisplayedSkyFrame()) {}

// The culling extent is the larger of the map and the far edge of the clip rectangle, so that
// nothing inside a clip area reaching past the map is dropped. With a map 1000 wide and a clip
// from 200 with width 900, it is 1100.
TCataloguePreTest::TCataloguePreTest(const sky::TSkyFrame& frame)
    : below_(frame),
      cull_(frame, std::max(MapWidth, MapClipRect.Left + MapClipRect.Width),
            std::max(MapHeight, MapClipRect.Top + MapClipRect.Height)) {}

// The scale is checked before the vector is computed, which spares the trigonometry for every
// object while the catalogues are hidden.
bool TCataloguePreTest::Skip(long double raHours, long double decDegrees) const {
    if (!CatalogueScaleShown()) return true;
    return Skip(sky::UnitFromRaDec(static_cast<double>(raHours), static_cast<double>(decDegrees)));
}

// True means the object surely need not be drawn. False only means that it may be visible, so the
// caller still has to project it and ask Placeable.
bool TCataloguePreTest::Skip(const sky::TVec3& unit) const {
    if (!CatalogueScaleShown() || below_.SurelyBelow(unit)) return true;
    if (!cull_.Active()) return false;
    return !cull_.MayBeOnMap({static_cast<float>(unit[0]), static_cast<float>(unit[1]), static_cast<float>(unit[2])});
}

namespace {

// An altitude of exactly 0 still counts as visible. ObjectAltitude is a global, not part of the
// point, so this has to be asked right after the same object was placed and before the next one.
bool Placeable(TMapPoint p) { return ObjectAltitude >= 0 && CatalogueScaleShown() && InsideClipRect(p); }

// A parsed copy of a file's lines, rebuilt only when the file changed. A line that does not
// read names the file and the line.
template <typename Record, typename Decode>
class TParsedLines {
public:
    const std::vector<Record>& Get(const char* file, uint64_t version, const std::vector<std::string>& lines,
                                   Decode decode) {
        // The line count is compared as well as the version, so a non-empty file is parsed on the
        // first call even if its version equals the initial 0. The returned reference holds until
        // a later call rebuilds the records.
        if (version != version_ || records_.size() != lines.size()) {
            records_.clear();
            for (const auto& line : lines) {
                // The record is added before its error is completed, so that the size of the list
                // is the one-based number of the line just read.
                records_.push_back(decode(line));
                if (!records_.back().Error.empty())
                    records_.back().Error += vcl::FileLineText(file, static_cast<long>(records_.size()));
            }
            // Set only after the whole loop, so a rebuild broken off by an exception is repeated
            // on the next call.
            version_ = version;
        }
        return records_;
    }

private:
    uint64_t version_ = 0;
    std::vector<Record> records_;
};

[[noreturn]] void Raise(const std::string& error) { throw vcl::EConvertError(error); }

// A drawn object: the symbol of its class, the radius and the galaxy pixels.
TDsoItem Item(TMapPoint p, int32_t cls, int32_t W, int32_t H, long double pa, long double threshold) {
    TDsoItem item;
    item.P = p;
    item.Class = cls;
    // The radius comes from the major axis for every class; H matters only for the outline of a
    // galaxy.
    item.R = W;
    if (cls == DsoGalaxy) item.Pixels = GalaxyEllipsePixels(p.X, p.Y, W, H, pa, threshold);
    return item;
}

// The NGC and IC layers from the lines kept by the start-up.
std::vector<TDsoItem> SacLayer(const std::string* lines, int32_t maxNumber, int capacity, bool ic, double limit,
                               const sky::TSkyFrame& frame, const TPickPoint& pick) {
    struct TCacheLine {
        std::string Line;
        TDsoRecord Record;
    };
    // One cache for the NGC and one for the IC, indexed by object number with slot 0 unused. The
    // raw text is kept beside the record, and comparing it shows whether a line must be decoded
    // again.
    static std::vector<TCacheLine> cache[2];
    auto& parsed = cache[ic ? 1 : 0];
    const int32_t last = std::min<int32_t>(maxNumber, capacity);
    // A changed number range discards the whole cache. The empty text in a fresh slot differs from
    // any line that gets past the empty check, so that line is decoded on first use.
    if (static_cast<int32_t>(parsed.size()) != last + 1) parsed.assign(last + 1, TCacheLine{});

    std::vector<TDsoItem> items;
    const TCataloguePreTest pre(frame);
    for (int32_t n = 1; n <= last; ++n) {
        const std::string& line = lines[n];
        if (line.empty()) continue;  // no object of that number
        if (parsed[n].Line != line) parsed[n] = {line, DecodeSacLine(line, ic)};
        const TDsoRecord& r = parsed[n].Record;
        // The lines are kept by object number: the error names the file and the object.
        if (!r.Error.empty())
            Raise(r.Error + " (" + (ic ? "./ic_2000_sac.txt, IC " : "./ngc_2000_sac.txt, NGC ") + std::to_string(n) + ")");
        // The magnitude, type and position tests come before the projection because they are
        // cheaper. Errors were raised above them, so an unreadable line stops the layer even when
        // its object would have been hidden.
        if (r.Magnitude > limit || !DsoClassShown(r.Class) || pre.Skip(r.Unit)) continue;
        const int32_t W = SymbolHalfSize(r.Major), H = SymbolHalfSize(r.Minor);
        const TMapPoint p = PlaceCatalogueObject(frame, r.RaHours, r.DecDegrees, r.Unit);
        if (!Placeable(p)) continue;
        if (ListingInfo()) AddInfo(pick, p, " " + line);
        TDsoItem item = Item(p, r.Class, W, H, r.PositionAngle, ic ? 0.004L : 0.002L);
        // The label of a galaxy sits closer to its centre than that of other classes. With W = 20
        // an NGC galaxy uses 16, an IC galaxy 14 and any other object the full 20, plus 15 pixels
        // in each case.
        const int32_t dy = r.Class == DsoGalaxy ? static_cast<int32_t>(vcl::Round((ic ? 0.7L : 0.8L) * W)) : W;
        item.Labels.push_back({{p.X - 28, p.Y - dy - 15}, r.Label});
        items.push_back(std::move(item));
    }
    return items;
}

// Sizes of the Collinder or Melotte size file by catalogue number (the last record wins).
std::vector<int32_t> SizeOverrides(const TCollinderSize* sizes, int32_t count, int capacity) {
    // The index is the catalogue number itself, hence one extra slot, and -1 marks a number
    // without a size of its own. Records with numbers outside 1 to capacity are passed over.
    std::vector<int32_t> out(capacity + 1, -1);
    for (int32_t k = 1; k <= count; ++k)
        if (sizes[k].Number >= 1 && sizes[k].Number <= capacity) out[sizes[k].Number] = sizes[k].SizeArcmin;
    return out;
}

// The Collinder, Melotte and Herschel layers: positions from the start-up tables, labels and
// information from the lines of their text files.
template <typename Labels>
std::vector<TDsoItem> ClusterLayer(const char* file, const TClusterEntry* table, int capacity,
                                   const std::vector<int32_t>* overrides, bool skipEmpty, Labels labels,
                                   const sky::TSkyFrame& frame, const TPickPoint& pick) {
    const auto lines = CachedFileLines(file);
    std::vector<TDsoItem> items;
    const TCataloguePreTest pre(frame);
    const int32_t count = static_cast<int32_t>(lines->Lines.size());
    for (int32_t n = 1; n <= count; ++n) {
        // Table row n belongs to file line n, so a file longer than the table is refused before
        // the row is read.
        if (n > capacity) throw vcl::EListError(std::string("List index out of bounds: ") + file);
        const TClusterEntry& e = table[n];
        // A Herschel line whose NGC object is unknown has an empty entry: nothing to place.
        if (skipEmpty && e.RaHours == 0 && e.DecDegrees == 0 && e.Size == 0) continue;
        long double S = static_cast<long double>(vcl::Round(e.Size));
        // The size file is in arcminutes: 12 becomes 720 arcseconds and replaces the table's size.
        // A listed 0 also replaces it and leads to the smallest symbol.
        if (overrides && (*overrides)[n] >= 0) S = 60.0L * (*overrides)[n];
        if (pre.Skip(e.RaHours, e.DecDegrees)) continue;
        const int32_t W = SymbolHalfSize(S);
        const TMapPoint p = PlaceCatalogueObject(frame, e.RaHours, e.DecDegrees);
        if (!Placeable(p)) continue;
        // The 4, the 0 and the threshold feed only a galaxy outline and have no effect on an open
        // cluster.
        TDsoItem item = Item(p, DsoOpenCluster, W, 4, 0, 0.002L);
        labels(lines->Lines[n - 1], p, W, item, pick);
        items.push_back(std::move(item));
    }
    return items;
}

// Returns the rest of the line from column a. The maximum keeps the end column from falling before
// the start when the line is shorter than a.
std::string From(std::string_view line, size_t a) {
    return std::string(Cols(line, a, std::max<size_t>(a, line.size())));
}

}  // namespace

std::vector<TDsoItem> ComputeNgcLayer(const TPickPoint& pick) { return ComputeNgcLayer(DisplayedSkyFrame(), pick); }

std::vector<TDsoItem> ComputeNgcLayer(const sky::TSkyFrame& frame, const TPickPoint& pick) {
    return SacLayer(NgcLines, NgcMaxNumber, NgcCapacity, false, LimitMagnitudes.Ngc, frame, pick);
}

std::vector<TDsoItem> ComputeIcLayer(const TPickPoint& pick) { return ComputeIcLayer(DisplayedSkyFrame(), pick); }

std::vector<TDsoItem> ComputeIcLayer(const sky::TSkyFrame& frame, const TPickPoint& pick) {
    return SacLayer(IcLines, IcMaxNumber, IcCapacity, true, LimitMagnitudes.Ic, frame, pick);
}

std::vector<TDsoItem> ComputePalomarLayer(const TPickPoint& pick) {
    return ComputePalomarLayer(DisplayedSkyFrame(), pick);
}

std::vector<TDsoItem> ComputePalomarLayer(const sky::TSkyFrame& frame, const TPickPoint& pick) {
    struct TPalomar {
        long double Ra = 0, Dec = 0, Magnitude = 99, Major = 0, Minor = 0;
        std::string Error;
    };
    // A blank magnitude keeps the default 99, which hides the object under any limit below that.
    // The lambda's own type is part of the cache type below.
    auto decode = [](const std::string& line) {
        TPalomar r;
        try {
            r.Ra = NumField(Cols(line, 6, 7)) + NumField(Cols(line, 10, 11)) / 60.0L +
                   NumField(Cols(line, 14, 17)) / 3600.0L;
            if (r.Ra > 24) r.Ra = r.Ra - 24;
            r.Dec = NumField(Cols(line, 22, 23)) + NumField(Cols(line, 27, 28)) / 60.0L +
                    NumField(Cols(line, 31, 32)) / 3600.0L;
            if (Col(line, 21) == '-') r.Dec = -r.Dec;
            const auto mag = Cols(line, 66, 70);
            if (!IsBlank(mag)) r.Magnitude = NumField(mag);
            // The sizes stand after the magnitude (66-70): minor axis 72-74, major 76-78.
            const auto major = Cols(line, 76, 78), minor = Cols(line, 72, 74);
            if (!IsBlank(major)) r.Major = static_cast<long double>(vcl::Round(60.0L * NumField(major)));
            if (!IsBlank(minor)) r.Minor = static_cast<long double>(vcl::Round(60.0L * NumField(minor)));
        } catch (const vcl::EConvertError& e) {
            r.Error = e.what();
        }
        return r;
    };
    static TParsedLines<TPalomar, decltype(decode)> parsed;
    const char* file = "./palomar.txt";
    const auto lines = CachedFileLines(file);
    const auto& records = parsed.Get(file, lines->Version, lines->Lines, decode);

    std::vector<TDsoItem> items;
    const TCataloguePreTest pre(frame);
    for (size_t i = 0; i < records.size(); ++i) {
        const int32_t n = static_cast<int32_t>(i + 1);
        const TPalomar& r = records[i];
        if (!r.Error.empty()) Raise(r.Error);
        if (n > PalomarCapacity) throw vcl::EListError("List index out of bounds: ./palomar.txt");
        // Stored before the filters, so that clusters hidden by magnitude or position also have
        // their place in the table. The capacity check above must come first because it guards
        // this write.
        PalomarPositions[n] = {static_cast<double>(r.Ra), static_cast<double>(r.Dec)};
        if (r.Magnitude > LimitMagnitudes.Palomar || pre.Skip(r.Ra, r.Dec)) continue;
        const int32_t W = SymbolHalfSize(r.Major), H = SymbolHalfSize(r.Minor);
        const TMapPoint p = PlaceCatalogueObject(frame, r.Ra, r.Dec);
        if (!Placeable(p)) continue;
        const std::string& line = lines->Lines[i];
        // The magnitude is shown to one decimal: 7.26 becomes 72.6, then 73, then 7.3.
        if (ListingInfo()) AddInfo(pick, p,
                " Palomar" + std::string(Cols(line, 1, 3)) + "  magn = " +
                    vcl::FloatToStr(static_cast<long double>(vcl::Round(r.Magnitude * 10.0L)) / 10.0L) + "    " +
                    From(line, 4));
        TDsoItem item = Item(p, DsoGlobularCluster, W, H, 0, 0.002L);
        item.Labels.push_back({{p.X - 20, p.Y - W - 15}, "Palomar " + std::string(Cols(line, 1, 3))});
        items.push_back(std::move(item));
    }
    return items;
}

// Takes up to two leading zeros off the three-digit number: "007" gives "Cr 7", "045" gives "Cr
// 45" and "399" stays as it is.
std::string CollinderLabel(std::string_view line) {
    std::string label = "Cr " + std::string(Cols(line, 11, 13));
    if (Cols(line, 11, 12) == "00") label = "Cr " + std::string(Cols(line, 13, 13));
    else if (Col(line, 11) == '0' && Col(line, 12) != '0') label = "Cr " + std::string(Cols(line, 12, 13));
    return label;
}

// The number may be padded with blanks or zeros, and a later test overrides an earlier one. For
// "007" the third test gives "Mel 07" and the last one "Mel 7", so the "00" test has to stay at
// the end.
std::string MelotteLabel(std::string_view line) {
    std::string label = "Mel " + std::string(Cols(line, 1, 3));
    if (Cols(line, 1, 2) == "  ") label = "Mel " + std::string(Cols(line, 3, 3));
    if (Col(line, 1) == ' ' && Col(line, 2) != ' ') label = "Mel " + std::string(Cols(line, 2, 3));
    if (Col(line, 1) == '0' && Col(line, 2) != ' ') label = "Mel " + std::string(Cols(line, 2, 3));
    if (Cols(line, 1, 2) == "00") label = "Mel " + std::string(Cols(line, 3, 3));
    return label;
}

std::vector<TDsoItem> ComputeCollinderLayer(const TPickPoint& pick) {
    return ComputeCollinderLayer(DisplayedSkyFrame(), pick);
}

std::vector<TDsoItem> ComputeCollinderLayer(const sky::TSkyFrame& frame, const TPickPoint& pick) {
    const auto overrides = SizeOverrides(CollinderSizes, CollinderCount, CollinderCapacity);
    return ClusterLayer(
        "./collinder.txt", CollinderTable, CollinderCapacity, &overrides, false,
        [](const std::string& line, TMapPoint p, int32_t W, TDsoItem& item, const TPickPoint& pick) {
            if (ListingInfo())
                AddInfo(pick, p, " Collinder " + std::string(Cols(line, 11, 13)) + "    " + From(line, 15));
            // The label goes to the lower right, at 0.8 of the radius on both axes, close to the
            // circle's edge on the diagonal. For W = 20 it starts 21 pixels right of the centre
            // and 7 below it.
            const int32_t d = static_cast<int32_t>(vcl::Round(0.8L * W));
            item.Labels.push_back({{p.X + d + 5, p.Y + d - 9}, CollinderLabel(line)});
        },
        frame, pick);
}

std::vector<TDsoItem> ComputeMelotteLayer(const TPickPoint& pick) {
    return ComputeMelotteLayer(DisplayedSkyFrame(), pick);
}

std::vector<TDsoItem> ComputeMelotteLayer(const sky::TSkyFrame& frame, const TPickPoint& pick) {
    const auto overrides = SizeOverrides(MelotteSizes, MelotteCount, MelotteCapacity);
    return ClusterLayer(
        "./melotte.txt", MelotteTable, MelotteCapacity, &overrides, false,
        [](const std::string& line, TMapPoint p, int32_t W, TDsoItem& item, const TPickPoint& pick) {
            if (ListingInfo()) {
                const std::string head = " Melotte " + std::string(Cols(line, 1, 3));
                const std::string tail = From(line, 5);
                if (ListingInfo())
                    AddInfo(pick, p, head + "   " + tail, head + (UiLanguage == "english" ? "    " : "   ") + tail);
            }
            const int32_t d = static_cast<int32_t>(vcl::Round(0.8L * W));
            // Placed to the upper right, on the other side of the centre's height from a Collinder
            // label.
            item.Labels.push_back({{p.X + d + 5, p.Y - d - 4}, MelotteLabel(line)});
        },
        frame, pick);
}

std::vector<TDsoItem> ComputeHerschelLayer(const TPickPoint& pick) {
    return ComputeHerschelLayer(DisplayedSkyFrame(), pick);
}

// There is no size file for this list, so the table's sizes stand. Empty entries are skipped;
// otherwise they would be placed at right ascension 0 and declination 0.
std::vector<TDsoItem> ComputeHerschelLayer(const sky::TSkyFrame& frame, const TPickPoint& pick) {
    return ClusterLayer(
        "./hershel_saguaroastro_catalogue.txt", HerschelTable, HerschelCapacity, nullptr, true,
        [](const std::string& line, TMapPoint p, int32_t W, TDsoItem& item, const TPickPoint& pick) {
            if (ListingInfo())
                AddInfo(pick, p,
                        " Herschel " + std::string(Cols(line, 47, 59)) + "NGC " + std::string(Cols(line, 1, 4)) + "  " +
                            std::string(Cols(line, 10, 14)) + "  " + From(line, 62));
            item.Labels.push_back({{p.X + W + 8, p.Y - 6}, std::string(Cols(line, 47, 58))});
        },
        frame, pick);
}

std::vector<TDsoItem> ComputeDarkNebulaLayer(const TPickPoint& pick) {
    return ComputeDarkNebulaLayer(DisplayedSkyFrame(), pick);
}

std::vector<TDsoItem> ComputeDarkNebulaLayer(const sky::TSkyFrame& frame, const TPickPoint& pick) {
    struct TDark {
        long double Ra = 0, Dec = 0, Magnitude = 99, Major = 0, Minor = 0;
        std::string Error;
    };
    auto decode = [](const std::string& line) {
        TDark r;
        try {
            // Here too the last digit is a tenth of a minute, so it is divided by 600, unlike the
            // seconds in the Palomar file.
            r.Ra = NumField(Cols(line, 38, 39)) + NumField(Cols(line, 41, 42)) / 60.0L +
                   NumField(Cols(line, 44, 44)) / 600.0L;
            if (r.Ra > 24) r.Ra = r.Ra - 24;
            r.Dec = NumField(Cols(line, 48, 49)) + NumField(Cols(line, 51, 52)) / 60.0L;
            if (Col(line, 47) == '-') r.Dec = -r.Dec;
            const auto mag = Cols(line, 55, 58);
            if (!IsBlank(mag)) r.Magnitude = NumField(mag);
            const auto major = Cols(line, 67, 69), minor = Cols(line, 72, 74);
            if (!IsBlank(major)) r.Major = static_cast<long double>(vcl::Round(60.0L * NumField(major)));
            if (!IsBlank(minor)) r.Minor = static_cast<long double>(vcl::Round(60.0L * NumField(minor)));
        } catch (const vcl::EConvertError& e) {
            r.Error = e.what();
        }
        return r;
    };
    static TParsedLines<TDark, decltype(decode)> parsed;
    const char* file = "./sac_ciemne_mgl.txt";
    const auto lines = CachedFileLines(file);
    const auto& records = parsed.Get(file, lines->Version, lines->Lines, decode);

    const bool english = UiLanguage == "english";
    const TCataloguePreTest pre(frame);
    std::vector<TDsoItem> items;
    for (size_t i = 0; i < records.size(); ++i) {
        const TDark& r = records[i];
        // Raised before the filters, so one unreadable line stops the layer whatever the magnitude
        // limit is.
        if (!r.Error.empty()) Raise(r.Error);
        if (r.Magnitude > LimitMagnitudes.DarkNebulae || pre.Skip(r.Ra, r.Dec)) continue;
        const int32_t W = SymbolHalfSize(r.Major);
        const TMapPoint p = PlaceCatalogueObject(frame, r.Ra, r.Dec);
        if (!Placeable(p)) continue;
        const std::string& line = lines->Lines[i];
        if (ListingInfo()) AddInfo(pick, p, (english ? " SAC Dark Nebula     " : " SAC ciemna mgławica ") + line);
        TDsoItem item = Item(p, DsoDarkNebula, W, 4, 0, 0.002L);
        item.Labels.push_back(
            {{p.X - 36, p.Y - W - 15}, (english ? "Dark nebula " : "Ciemna mgł. ") + std::string(Cols(line, 1, 11))});
        items.push_back(std::move(item));
    }
    return items;
}

// The number shown is the scale divided by 90, without decimals: a scale of 9000 reads 100.
std::string ZoomIndicatorText(long double scale) { return vcl::FixedStr(scale / 90.0L, 7, 0); }

int32_t ZoomIndicatorWidth(long double scale) {
    // The width works out as the scale divided by 450: 9000 gives 20 pixels, and from 90000 on the
    // bar stays at its full 200. The cap is applied to the 64-bit value, before it is narrowed.
    const int64_t w = vcl::Round(scale / 9.0L * 200.0L / 10000.0L);
    return static_cast<int32_t>(w > 200 ? 200 : w);
}

}  // namespace skymap
