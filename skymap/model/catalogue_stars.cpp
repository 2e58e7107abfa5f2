#include "skymap/model/catalogue_stars.h"

#include "core/horizontal.h"

#include <cmath>
#include <memory>

#include "core/window_globals.h"
#include "state/catalogue_files.h"
#include "state/columns.h"
#include "state/display_switches.h"
#include "skymap/model/deepsky.h"
#include "skymap/model/display_flags.h"
#include "skymap/model/planets.h"
#include "vcl/runtime/errors.h"
#include "vcl/runtime/numtext.h"
#include "state/text_catalogues.h"

namespace skymap {

using shell::Col;
using shell::Cols;
using shell::IntField;
using shell::IsBlank;
using shell::NumField;

namespace {

int32_t Rounded(long double x) { return static_cast<int32_t>(vcl::Round(x)); }

long double FoldedHours(long double h) { return catalogue::FoldHours(h); }

// A decoded file: one record per line with the J2000 unit vector of its place, decoded again
// when the file's lines are read anew. `Extra` tells a change of anything else the decoding
// depends on.
template <typename Record>
struct TDecodedFile {
    std::shared_ptr<const TFileLines> Lines;
    std::vector<Record> Records;
    std::vector<sky::TVec3> Units;
};

template <typename Record, typename Decode>
const TDecodedFile<Record>& Decoded(TDecodedFile<Record>& cache, const std::string& name, Decode decode,
                                    bool extraChanged = false) {
    auto lines = CachedFileLines(name);
    if (!cache.Lines || cache.Lines->Version != lines->Version || extraChanged) {
        cache.Records.clear();
        cache.Units.clear();
        for (const std::string& line : lines->Lines) {
            cache.Records.push_back(decode(line));
            const Record& r = cache.Records.back();
            cache.Units.push_back(
                sky::UnitFromRaDec(static_cast<double>(r.RaHours), static_cast<double>(r.DecDegrees)));
        }
        cache.Lines = std::move(lines);
    }
    return cache;
}

// The drawing test of the cluster, variable and double layers: above the horizon (altitude 0
// included) and on the bitmap, edges included.
bool OnBitmap(TMapPoint p, long double altitude) {
    return altitude >= 0 && 0 <= p.X && p.X <= MapWidth && 0 <= p.Y && p.Y <= MapHeight;
}

// The pulsar and carbon-star test: above the horizon and inside MapClipRect.
bool InClip(TMapPoint p, long double altitude) { return altitude >= 0 && InsideClipRect(p); }

// The common walk of a layer: each record in file order (raising a line's conversion error
// when it comes to it), the layer's own filters (`keep`), the quick test before placing,
// the placement and the layer's drawing test; `make` fills the mark of a placed object and
// adds its information lines.
template <typename Record, typename Keep, typename Make>
std::vector<TMarkItem> PlaceRecords(const sky::TSkyFrame& frame, const TDecodedFile<Record>& file, Keep keep,
                                    bool (*drawable)(TMapPoint, long double), Make make) {
    const TCataloguePreTest pre(frame);
    std::vector<TMarkItem> items;
    for (size_t i = 0; i < file.Records.size(); ++i) {
        const Record& r = file.Records[i];
        if (!r.Error.empty()) throw vcl::EConvertError(r.Error);
        const std::string& line = file.Lines->Lines[i];
        if (!keep(r, line) || pre.Skip(file.Units[i])) continue;
        long double altitude = 0;
        const TMapPoint p = ProjectSkyPoint(frame, r.RaHours, r.DecDegrees, file.Units[i], altitude);
        if (!drawable(p, altitude)) continue;
        TMarkItem item;
        item.P = p;
        make(r, line, item);
        items.push_back(std::move(item));
    }
    return items;
}

constexpr auto KeepAll = [](const auto&, const std::string&) { return true; };

}  // namespace

// --- galaxy clusters ------------------------------------------------------------------------

TGalaxyCluster DecodeGalaxyClusterLine(std::string_view line) {
    TGalaxyCluster c;
    try {
        c.RaHours = FoldedHours(NumField(Cols(line, 10, 11)) + NumField(Cols(line, 13, 14)) / 60.0L +
                                NumField(Cols(line, 15, 15)) / 600.0L);
        c.DecDegrees = NumField(Cols(line, 17, 18)) + NumField(Cols(line, 20, 21)) / 60.0L;
        if (Col(line, 16) == '-') c.DecDegrees = -c.DecDegrees;
        c.Name = std::string(Cols(line, 24, 49));
        c.SizeArcmin = NumField(Cols(line, 51, 53));
    } catch (const vcl::EConvertError& e) {
        c.Error = e.what();
    }
    return c;
}

int32_t GalaxyClusterRadius(long double sizeArcmin) {
    const int32_t r = Rounded(sizeArcmin * 0.5L * PixelsPerArcmin);
    return r < 10 ? 10 : r;
}

std::vector<TMapPoint> Octagon(TMapPoint p, int32_t r) {
    const int32_t x = p.X, y = p.Y, d = Rounded(r * 0.7L);
    return {{x - r, y}, {x - d, y - d}, {x, y - r}, {x + d, y - d}, {x + r, y},
            {x + d, y + d}, {x, y + r}, {x - d, y + d}, {x - r, y}};
}

std::vector<TMarkItem> ComputeGalaxyClusters(const TPickPoint& pick) {
    return ComputeGalaxyClusters(DisplayedSkyFrame(), pick);
}

std::vector<TMarkItem> ComputeGalaxyClusters(const sky::TSkyFrame& frame, const TPickPoint& pick) {
    if (!CatalogueScaleShown()) return {};
    const bool english = UiLanguage == "english";
    static TDecodedFile<TGalaxyCluster> cache[2];
    const auto& file = Decoded(cache[english ? 1 : 0],
                               english ? "./gromady_galaktyk_eng.txt" : "./gromady_galaktyk.txt",
                               DecodeGalaxyClusterLine);
    const std::string caption = english ? " Galaxy cluster:   " : " Gromada galaktyk: ";
    return PlaceRecords(frame, file, KeepAll, OnBitmap,
                        [&](const TGalaxyCluster& c, const std::string& line, TMarkItem& item) {
                            if (ListingInfo()) AddInfo(pick, item.P, caption + line);
                            const int32_t r = GalaxyClusterRadius(c.SizeArcmin);
                            item.Outline = Octagon(item.P, r);
                            item.Labels.push_back({{item.P.X - 40, item.P.Y - r - 19}, c.Name});
                        });
}

// --- variable stars -------------------------------------------------------------------------

long double VariableMagnitude(std::string_view line) {
    std::string_view field = Cols(line, 49, 54);
    for (size_t k = 6; k >= 2; --k)
        if (Col(field, k) == ' ' || Col(field, k) == ':') field = Cols(field, 1, k - 1);
    return NumField(field);
}

bool VariableTypeShown(std::string_view line, std::string_view filter) {
    if (filter.empty()) return true;
    return Cols(line, 30, 30 + filter.size() - 1) == filter;
}

std::string MiraExtraText(std::string_view star, const TLineTable& miras, int32_t miraCount) {
    std::string extra;
    const int32_t count = std::min<int32_t>(miraCount, static_cast<int32_t>(miras.size()) - 1);
    for (int32_t j = 1; j <= count; ++j) {
        const std::string_view mira = miras[j];
        if (Cols(mira, 1, 7) == Cols(star, 1, 7)) {
            extra = std::string(Cols(mira, 47, 64));
            continue;
        }
        const std::string designation(Cols(mira, 2, 3) != "  " ? Cols(mira, 1, 3) : Cols(mira, 1, 2));
        const std::string name = designation + std::string(Cols(mira, 5, 7)) + "   ";
        if (Cols(name, 1, 6) == Cols(star, 1, 6)) extra = std::string(Cols(mira, 47, 64));
    }
    return extra;
}

std::vector<TMapPoint> VariableTriangle(TMapPoint p) {
    // Half-width Round(12 x 0.833), base Round(12 x 0.5) below the centre.
    return {{p.X, p.Y - 12}, {p.X - 10, p.Y + 6}, {p.X + 10, p.Y + 6}, {p.X, p.Y - 12}};
}

namespace {

struct TVariableStar {
    long double RaHours = 0, DecDegrees = 0, Magnitude = 0;
    std::string Text;  // the line cut to 85 characters, then the Mira text
    std::string Error;
};

}  // namespace

std::vector<TSegment> FoundStarRing(TMapPoint p) {
    // A ring of 16 strokes, 2 pixels wide, 18 pixels round the star, with four ticks
    // pointing at it from outside.
    constexpr int kSides = 16, kRadius = 18;
    std::vector<TSegment> ring;
    auto at = [&](int k, int r) {
        const double a = 2 * 3.14159265358979323846 * k / kSides;
        return TMapPoint{p.X + static_cast<int32_t>(std::lround(r * std::cos(a))),
                         p.Y + static_cast<int32_t>(std::lround(r * std::sin(a)))};
    };
    for (int k = 0; k < kSides; ++k) ring.push_back({at(k, kRadius), at(k + 1, kRadius), 2});
    for (int k = 0; k < kSides; k += kSides / 4) ring.push_back({at(k, kRadius + 10), at(k, kRadius + 3), 2});
    return ring;
}

std::vector<TMarkItem> ComputeVariableStars(const TPickPoint& pick) {
    return ComputeVariableStars(DisplayedSkyFrame(), pick);
}

std::vector<TMarkItem> ComputeVariableStars(const sky::TSkyFrame& frame, const TPickPoint& pick) {
    if (!CatalogueScaleShown()) return {};
    // The Mira texts are part of the decoding: a changed Mira list decodes the file again.
    static TLineTable miraCopy;
    static int32_t miraCountCopy = -1;
    const bool miraChanged = miraCountCopy != MiraCount || miraCopy != MiraLines;
    if (miraChanged) {
        miraCopy = MiraLines;
        miraCountCopy = MiraCount;
    }
    auto decode = [](const std::string& line) {
        TVariableStar s;
        try {
            const catalogue::TRaDec place = catalogue::VariablePosition(line);
            s.RaHours = place.RaHours;
            s.DecDegrees = place.DecDegrees;
            s.Magnitude = VariableMagnitude(line);
        } catch (const vcl::EConvertError& e) {
            s.Error = e.what();
        }
        s.Text = std::string(Cols(line, 1, 85));
        if (Cols(line, 30, 31) == "M ") s.Text += MiraExtraText(line, miraCopy, miraCountCopy);
        return s;
    };
    static TDecodedFile<TVariableStar> cache;
    const auto& file = Decoded(cache, "./gw_zmienne_ssw.txt", decode, miraChanged);

    const std::string caption = UiLanguage == "english" ? " Variable:" : " Zmienna: ";
    auto keep = [](const TVariableStar& s, const std::string& line) {
        return s.Magnitude <= LimitMagnitudes.VariableStars && VariableTypeShown(line, VariableTypeFilter);
    };
    return PlaceRecords(
        frame, file, keep, OnBitmap, [&](const TVariableStar& s, const std::string& line, TMarkItem& item) {
            if (ListingInfo()) AddInfo(pick, item.P, caption + s.Text);
            item.Outline = VariableTriangle(item.P);
            const bool found =
                !FoundVariableStarKey.empty() && catalogue::VariableLineKey(line) == FoundVariableStarKey;
            if (ShowVariableStars == 2 || found)
                item.Labels.push_back({{item.P.X + 8, item.P.Y - 6}, "  " + std::string(Cols(line, 1, 10))});
            if (found) item.Strokes = FoundStarRing(item.P);
        });
}

// --- double stars ---------------------------------------------------------------------------

TDoubleStar DecodeDoubleStarLine(std::string_view line) {
    TDoubleStar d;
    try {
        d.RaHours = FoldedHours(IntField(Cols(line, 17, 18)) + NumField(Cols(line, 20, 23)) / 60.0L);
        d.DecDegrees = IntField(Cols(line, 27, 28)) + IntField(Cols(line, 30, 31)) / 60.0L;
        if (Col(line, 26) == '-') d.DecDegrees = -d.DecDegrees;
        const std::string_view first = Cols(line, 55, 59), second = Cols(line, 62, 66);
        const std::string_view used = IsBlank(second) ? first : second;
        d.Separation = NumField(used);
        const std::string_view magA = Cols(line, 74, 79), magB = Cols(line, 88, 92);
        d.MagA = IsBlank(magA) ? 120.0L : NumField(magA);
        d.MagB = IsBlank(magB) ? 220.0L : NumField(magB);
        d.Label = std::string(used) + "\" " + std::string(magA) + "m " + std::string(magB) + "m";
    } catch (const vcl::EConvertError& e) {
        d.Error = e.what();
    }
    return d;
}

bool DoubleStarShown(const TDoubleStar& star) {
    return WithinWrittenBound(star.MagA, LimitMagnitudes.DoubleStars) &&
           WithinWrittenBounds(star.Separation, DoubleStarSeparationMin, DoubleStarSeparationMax) &&
           WithinWrittenBound(std::fabs(star.MagB - star.MagA), DoubleStarMaxDeltaMag);
}

std::vector<TSegment> DoubleStarStrokes(TMapPoint p) {
    const int32_t x = p.X, y = p.Y;
    return {{{x - 10, y - 10}, {x - 5, y - 5}, 1},
            {{x + 10, y - 10}, {x + 5, y - 5}, 1},
            {{x + 10, y + 10}, {x + 5, y + 5}, 1},
            {{x - 10, y + 10}, {x - 5, y + 5}, 1}};
}

std::vector<TMarkItem> ComputeDoubleStars(const TPickPoint& pick) {
    return ComputeDoubleStars(DisplayedSkyFrame(), pick);
}

std::vector<TMarkItem> ComputeDoubleStars(const sky::TSkyFrame& frame, const TPickPoint& pick) {
    if (!CatalogueScaleShown()) return {};
    static TDecodedFile<TDoubleStar> cache;
    const auto& file = Decoded(cache, "./gw_podw_struve.txt", DecodeDoubleStarLine);
    const std::string caption = UiLanguage == "english" ? " Double:   " : " Podwójna: ";
    auto keep = [](const TDoubleStar& d, const std::string&) { return DoubleStarShown(d); };
    return PlaceRecords(frame, file, keep, OnBitmap,
                        [&](const TDoubleStar& d, const std::string& line, TMarkItem& item) {
                            if (ListingInfo()) AddInfo(pick, item.P, caption + line);
                            item.Strokes = DoubleStarStrokes(item.P);
                            if (ShowDoubleStars == 2)
                                item.Labels.push_back({{item.P.X + 8, item.P.Y - 6}, "  " + CatalogueTextInLanguage(d.Label)});
                        });
}

// --- pulsars and carbon stars ---------------------------------------------------------------

std::vector<TSegment> PulsarSpokes(TMapPoint p) {
    const int32_t dx = Rounded(11 * 0.866L), dy = Rounded(11 * 0.5L);
    return {{p, {p.X, p.Y - 11}, 2}, {p, {p.X - dx, p.Y + dy}, 2}, {p, {p.X + dx, p.Y + dy}, 2}};
}

namespace {

struct TPulsar {
    long double RaHours = 0, DecDegrees = 0;
    std::string Error;
};

}  // namespace

std::vector<TMarkItem> ComputePulsars() { return ComputePulsars(DisplayedSkyFrame()); }

std::vector<TMarkItem> ComputePulsars(const sky::TSkyFrame& frame) {
    if (!CatalogueScaleShown()) return {};
    auto decode = [](const std::string& line) {
        TPulsar s;
        try {
            const catalogue::TRaDec place = catalogue::PulsarPosition(line);
            s.RaHours = place.RaHours;
            s.DecDegrees = place.DecDegrees;
        } catch (const vcl::EConvertError& e) {
            s.Error = e.what();
        }
        return s;
    };
    static TDecodedFile<TPulsar> cache;
    const auto& file = Decoded(cache, "./pulsary.txt", decode);
    // Always measured from the last information click, never from the window centre.
    const TPickPoint pick{InfoClick.X, InfoClick.Y};
    return PlaceRecords(frame, file, KeepAll, InClip, [&](const TPulsar&, const std::string& line, TMarkItem& item) {
        if (ListingInfo()) AddInfo(pick, item.P, " Pulsar " + line);
        item.Strokes = PulsarSpokes(item.P);
        item.Labels.push_back({{item.P.X - 38, item.P.Y - 25}, "PSR " + std::string(Cols(line, 44, 54))});
    });
}

TCarbonStar DecodeCarbonStarLine(std::string_view line) {
    TCarbonStar c;
    try {
        c.RaHours = FoldedHours(NumField(Cols(line, 14, 15)) + NumField(Cols(line, 17, 18)) / 60.0L +
                                NumField(Cols(line, 20, 23)) / 3600.0L);
        c.DecDegrees = NumField(Cols(line, 27, 28)) + NumField(Cols(line, 30, 31)) / 60.0L +
                       NumField(Cols(line, 33, 34)) / 3600.0L;
        if (Col(line, 26) == '-') c.DecDegrees = -c.DecDegrees;
        c.Magnitude = NumField(Cols(line, 37, 39));
    } catch (const vcl::EConvertError& e) {
        c.Error = e.what();
    }
    return c;
}

std::vector<TMapPoint> CarbonPentagon(TMapPoint p) {
    const long double x = p.X, y = p.Y;
    return {{p.X, p.Y - 8},
            {Rounded(x - 8 * 0.951L), Rounded(y - 8 * 0.309L)},
            {Rounded(x - 8 * 0.588L), Rounded(y + 8 * 0.809L)},
            {Rounded(x + 8 * 0.588L), Rounded(y + 8 * 0.809L)},
            {Rounded(x + 8 * 0.951L), Rounded(y - 8 * 0.309L)},
            {p.X, p.Y - 8}};
}

std::vector<TMarkItem> ComputeCarbonStars(const TPickPoint& pick) {
    return ComputeCarbonStars(DisplayedSkyFrame(), pick);
}

std::vector<TMarkItem> ComputeCarbonStars(const sky::TSkyFrame& frame, const TPickPoint& pick) {
    if (!CatalogueScaleShown()) return {};
    static TDecodedFile<TCarbonStar> cache;
    const auto& file = Decoded(cache, "./carbon.txt", DecodeCarbonStarLine);
    auto keep = [](const TCarbonStar& c, const std::string&) { return c.Magnitude <= LimitMagnitudes.CarbonStars; };
    return PlaceRecords(frame, file, keep, InClip, [&](const TCarbonStar&, const std::string& line, TMarkItem& item) {
        if (ListingInfo()) AddInfo(pick, item.P, " Carbon Star: " + line);
        item.Outline = CarbonPentagon(item.P);
        item.Labels.push_back({{item.P.X - 38, item.P.Y - 20}, "Carbon Star " + std::string(Cols(line, 1, 12))});
    });
}

}  // namespace skymap
