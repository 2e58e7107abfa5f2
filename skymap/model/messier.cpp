#include "skymap/model/messier.h"

#include "core/horizontal.h"
#include "core/window_globals.h"
#include "state/columns.h"
#include "state/display_switches.h"
#include "vcl/runtime/errors.h"
#include "vcl/runtime/numtext.h"

namespace skymap {

using shell::Col;
using shell::Cols;
using shell::IsBlank;
using shell::NumField;

TDsoRecord DecodeMessierLine(std::string_view line) {
    TDsoRecord r;
    try {
        r.Class = DsoClassOfCode(Cols(line, 17, 21), true);
        r.RaHours = NumField(Cols(line, 24, 25)) + NumField(Cols(line, 27, 28)) / 60.0L +
                    NumField(Cols(line, 30, 30)) / 600.0L;
        if (r.RaHours > 24) r.RaHours = r.RaHours - 24;
        r.DecDegrees = NumField(Cols(line, 33, 34)) + NumField(Cols(line, 36, 37)) / 60.0L;
        if (Col(line, 32) == '-') r.DecDegrees = -r.DecDegrees;
        r.Magnitude = NumField(Cols(line, 40, 43));
        r.Major = SizeArcsec(Cols(line, 50, 54), Col(line, 56));
        r.Minor = SizeArcsec(Cols(line, 58, 62), Col(line, 64));
        const auto pa = Cols(line, 68, 70);
        if (!IsBlank(pa)) r.PositionAngle = NumField(pa);
        r.Label = std::string(Cols(line, 1, 3));
    } catch (const vcl::EConvertError& e) {
        r.Error = e.what();
    }
    return r;
}

namespace {

// The decoded lines of a catalogue file, decoded again only when the file changes. A line
// that does not read names the file and the line, as the start-up's loader of the same file does.
const std::vector<TDsoRecord>& Decoded(const char* file, const TFileLines& lines, uint64_t& version,
                                       std::vector<TDsoRecord>& records) {
    if (version != lines.Version) {
        records.clear();
        for (const auto& line : lines.Lines) {
            records.push_back(DecodeMessierLine(line));
            if (!records.back().Error.empty())
                records.back().Error += vcl::FileLineText(file, static_cast<long>(records.size()));
        }
        version = lines.Version;
    }
    return records;
}

TDsoItem Placed(const TDsoRecord& r, TMapPoint p) {
    TDsoItem item;
    item.P = p;
    item.Class = r.Class;
    item.R = SymbolHalfSize(r.Major);
    if (r.Class == DsoGalaxy)
        item.Pixels = GalaxyEllipsePixels(p.X, p.Y, item.R, SymbolHalfSize(r.Minor), r.PositionAngle, 0.002L);
    return item;
}

// Below the symbol: galaxies at 0.7 r, other classes at r.
int32_t LabelDrop(const TDsoItem& item) {
    return item.Class == DsoGalaxy ? static_cast<int32_t>(vcl::Round(0.7L * item.R)) : item.R;
}

}  // namespace

std::vector<TDsoItem> ComputeMessierLayer(const TPickPoint& pick) {
    return ComputeMessierLayer(DisplayedSkyFrame(), pick);
}

std::vector<TDsoItem> ComputeMessierLayer(const sky::TSkyFrame& frame, const TPickPoint& pick) {
    static uint64_t version = 0;
    static std::vector<TDsoRecord> records;
    const char* file = "./mess_2000_new.txt";
    const auto lines = CachedFileLines(file);
    const auto& decoded = Decoded(file, *lines, version, records);

    std::vector<TDsoItem> items;
    const TCataloguePreTest pre(frame);
    for (size_t i = 0; i < decoded.size(); ++i) {
        const TDsoRecord& r = decoded[i];
        if (!r.Error.empty()) throw vcl::EConvertError(r.Error);
        if (!DsoClassShown(r.Class) || pre.Skip(r.RaHours, r.DecDegrees)) continue;
        const TMapPoint p = PlaceCatalogueObject(frame, r.RaHours, r.DecDegrees);
        if (r.Magnitude > LimitMagnitudes.Messier) continue;
        if (!CatalogueScaleShown() || !(ObjectAltitude >= 0) || !InsideClipRect(p)) continue;
        if (ListingInfo()) AddInfo(pick, p, " Messier: " + lines->Lines[i]);
        TDsoItem item = Placed(r, p);
        item.Labels.push_back({{p.X - 12, p.Y + LabelDrop(item) + 4}, "M" + vcl::IntToStr(static_cast<int64_t>(i + 1))});
        items.push_back(std::move(item));
    }
    return items;
}

std::vector<TDsoItem> ComputeCaldwellLayer(const TPickPoint& pick) {
    return ComputeCaldwellLayer(DisplayedSkyFrame(), pick);
}

std::vector<TDsoItem> ComputeCaldwellLayer(const sky::TSkyFrame& frame, const TPickPoint& pick) {
    static uint64_t version = 0;
    static std::vector<TDsoRecord> records;
    const char* file = "./caldwell_new.txt";
    const auto lines = CachedFileLines(file);
    const auto& decoded = Decoded(file, *lines, version, records);

    std::vector<TDsoItem> items;
    const TCataloguePreTest pre(frame);
    for (size_t i = 0; i < decoded.size(); ++i) {
        const TDsoRecord& r = decoded[i];
        if (!r.Error.empty()) throw vcl::EConvertError(r.Error);
        if (!DsoClassShown(r.Class) || pre.Skip(r.RaHours, r.DecDegrees)) continue;
        const TMapPoint p = PlaceCatalogueObject(frame, r.RaHours, r.DecDegrees);
        if (r.Magnitude > LimitMagnitudes.Caldwell || ObjectAltitude < 0) continue;
        if (!CatalogueScaleShown() || !InsideClipRect(p)) continue;
        if (ListingInfo()) AddInfo(pick, p, " Caldwell nr: " + lines->Lines[i]);
        TDsoItem item = Placed(r, p);
        item.Labels.push_back({{p.X - 26, p.Y + LabelDrop(item) + 4}, "Caldwell " + r.Label});
        if (i + 1 == 41 && r.Class >= 2) {
            if (UiLanguage == "polski") item.Labels.push_back({{p.X - 18, p.Y + item.R + 20}, "Hiady"});
            else if (UiLanguage == "english") item.Labels.push_back({{p.X - 18, p.Y + item.R + 20}, "Hyades"});
        }
        item.Symbol = r.Class != DsoOther;
        items.push_back(std::move(item));
    }
    return items;
}

}  // namespace skymap
