// The star layer: the bright-star catalogue with its labels, then at large scales the stars
// of the declination zones around the centre (the in-memory set, or the fainter set).
#include <cmath>

#include "state/colours.h"
#include "state/display_mode.h"
#include "state/theme.h"
#include "core/celvo_astro.h"
#include "core/horizontal.h"
#include "core/window_globals.h"
#include "state/columns.h"
#include "state/display_switches.h"
#include "state/main_window_state.h"
#include "state/view_settings.h"
#include "state/text_catalogues.h"
#include "vcl/runtime/errors.h"
#include "vcl/runtime/numtext.h"
#include "skymap/model/redraw_state.h"
#include "skymap/model/star_cull.h"
#include "skymap/model/stars.h"
#include "skymap/model/view.h"
#include "skymap/layer_paint.h"
#include "skymap/skymap_part.h"
#include "state/map_layers.h"

namespace {

constexpr std::string_view NoLine;
const TStarRecord NoStar;
// The place of a missing catalogue line: right ascension 0, declination 0, as its record.
const std::array<float, 3> NoUnit = {1, 0, 0};

// The magnitude of a catalogue star; a field that is not a number raises the conversion
// error as reading the text would.
double MagnitudeOf(std::string_view line, const TStarRecord& star) {
    // A record marked Valid already carries its magnitude, so the text is read only for the
    // others; the drawing passes call this for each star before deciding whether to take it.
    if (star.Valid) return star.Magnitude;
    // Columns 27 to 31 hold thousandths of a magnitude: a field of 2000 gives 2.
    return static_cast<double>(shell::NumField(shell::Cols(line, 27, 31)) / 1000);
}

// For a star that did not parse whole: its position fields, converted to raise the error.
void CheckPosition(std::string_view line, const TStarRecord& star) {
    if (star.Valid) return;
    // The converted values are thrown away; the two calls matter only for the error they raise,
    // the first bad field being the one reported.
    shell::NumField(shell::Cols(line, 1, 12));
    shell::NumField(shell::Cols(line, 14, 25));
}

// The star's place on the map from its unit vector (one matrix product in the frame), or
// false when it is below the horizon or off the map.
bool PlaceStar(const std::array<float, 3>& unit, const sky::TSkyFrame& frame, const skymap::TProjection& projection,
               TMapPoint& p) {
    const skymap::TPlacedPoint placed = skymap::PlaceOnMap(frame, projection, {unit[0], unit[1], unit[2]});
    // An altitude of exactly 0 still counts as up. Below the horizon p is left as it was, so
    // callers must use it only after a true result.
    if (placed.Altitude < 0) return false;
    p = placed.P;
    // Both edges belong to the map: with a MapWidth of 800, X 0 and X 800 pass and 801 does not.
    return p.X >= 0 && p.X <= MapWidth && p.Y >= 0 && p.Y <= MapHeight;
}

const std::string& MapFont(int which) {
    // Static because the function returns a reference, which has to outlive the call.
    static const std::string fallback = "Arial";
    return MapFontNames[which].empty() ? fallback : MapFontNames[which];
}

// The table entry counts only in display mode 2; in the other modes the argument is ignored and
// labels take the theme's text colour.
int32_t LabelColour(int dayEntry) { return DisplayMode == 2 ? ColourTable[dayEntry] : ThemeTextColour; }

// Pen and brush get the same colour so that rim and filling match, and both stay changed for the
// caller. A radius of 3 at (100, 50) gives the box 97 to 103 by 47 to 53.
void Disc(vcl::TCanvas& canvas, int x, int y, int r, int32_t colour) {
    canvas.Pen.SetColor(colour);
    canvas.Brush.SetColor(colour);
    canvas.Ellipse(x - r, y - r, x + r, y + r);
}

}  // namespace

// Goes through the catalogue in order and drops stars step by step: first by magnitude, then by
// the cull, then by the full placement, so that the matrix product is spent only on stars that
// passed the earlier tests.
void TCelvoSkyMap::DrawBrightStars(skymap::TLayerPaint& paint) {
    const sky::TSkyContext& sky = paint.Sky;
    MapCanvas().Pen.SetWidth(1);
    skymap::SetBrightStarBand(MapScale);
    // The one index picks the lines, the records and, in an error message, the file name, so the
    // three have to stay in step.
    const int set = UiLanguage == "english" ? 1 : 0;
    const TLineTable& lines = BrightStarLines[set];
    const std::vector<TStarRecord>& stars = BrightStars[set];
    const sky::TSkyFrame& frame = sky.Frame;
    const skymap::TStarCull cull(frame, MapWidth, MapHeight);
    const auto& units = skymap::StarUnitVectors(stars);
    const skymap::TProjection projection = skymap::TProjection::Current();
    // The layers of the table drawn with each star (the star names), as they stand now.
    std::vector<void (*)(skymap::TLayerPaint&)> withEachStar;
    // The conditions are tested once here instead of at each star. Draw is checked before Switch
    // is followed, and a layer without a Ready test counts as ready.
    for (const TMapLayer& layer : MapLayers())
        if (layer.Stage == TLayerStage::WithEachBrightStar && layer.Draw && *layer.Switch != 0 &&
            (!layer.Ready || layer.Ready()))
            withEachStar.push_back(layer.Draw);
    for (int32_t i = 1; i <= BrightStarCount; ++i) {
        // Entries are counted from 1, so a table of size 9000 ends at index 8999 and star 9000 is
        // absent. Both tables must reach the index, since line and record are used together.
        const bool present = static_cast<size_t>(i) < stars.size() && static_cast<size_t>(i) < lines.size();
        const std::string_view line = present ? std::string_view(lines[i]) : NoLine;
        const TStarRecord& star = present ? stars[i] : NoStar;
        double m = 0;
        try {
            m = MagnitudeOf(line, star);
            // A star outside the band is left before its position is checked, so a damaged
            // position there raises no error.
            if (!skymap::BrightStarTaken(m, MapScale)) continue;
            CheckPosition(line, star);
        } catch (const vcl::EConvertError& e) {
            // A damaged or cut catalogue: the file and the line, as the loaders say it.
            const char* file = set == 1 ? "./cat_mis_65_eng.txt" : "./cat_mis_65.txt";
            // The new error leaves the method: stars already painted stay on the bitmap and the
            // rest of the catalogue is not drawn.
            throw vcl::EConvertError(std::string(e.what()) + vcl::FileLineText(file, i) +
                                     (present ? "" : ": the file ends before this line"));
        }
        const std::array<float, 3>& unit = present ? units[i] : NoUnit;
        if (!cull.MayBeOnMap(unit)) continue;
        TMapPoint p;
        if (!PlaceStar(unit, frame, projection, p)) continue;
        DrawBrightStar(paint, line, star, p, withEachStar);
    }
}

// Paints one star that is already known to lie on the map. The labels and the per-star layers come
// first and the disc last, so the disc stays whole where they overlap.
void TCelvoSkyMap::DrawBrightStar(const skymap::TLayerPaint& layer, std::string_view line, const TStarRecord& star,
                                  TMapPoint p, const std::vector<void (*)(skymap::TLayerPaint&)>& withEachStar) {
    const long double S = MapScale;
    const double m = star.Magnitude;
    const int32_t R = skymap::StarSymbolRadius(m);
    const int32_t colour = skymap::StarColour(star.Spectral, ThemeTextColour, DisplayMode, PrinterColoursActive);
    vcl::TCanvas& canvas = MapCanvas();

    if (BayerMode > 0) {
        const std::string_view abbreviation = shell::Cols(line, 89, 91);
        const skymap::TLabelSpot spot = skymap::BayerLabelSpot(m, S, BayerMode);
        if (!shell::IsBlank(abbreviation) && spot.Drawn) {
            canvas.Font.SetColor(LabelColour(3));
            canvas.Brush.SetColor(ThemeBackColour);
            canvas.Brush.SetStyle(vcl::bsClear);
            // The Symbol font shows Latin letters as Greek ones, so this label cannot use the map
            // fonts.
            canvas.Font.SetName("Symbol");
            canvas.Font.SetSize(skymap::BayerFontSize(S));
            canvas.TextOut(p.X + spot.Dx, p.Y + spot.Dy, skymap::BayerLabelText(abbreviation, shell::Col(line, 93)));
        }
    }
    if (ShowFlamsteed == 1) {
        const skymap::TLabelSpot spot = skymap::FlamsteedLabelSpot(m, S);
        if (spot.Drawn) {
            canvas.Font.SetName(MapFont(3));
            canvas.Font.SetSize(8);
            canvas.Font.SetColor(LabelColour(4));
            canvas.Brush.SetStyle(vcl::bsClear);
            canvas.TextOut(p.X + spot.Dx, p.Y + spot.Dy, shell::Cols(line, 85, 87));
        }
    }
    if (!withEachStar.empty()) {
        const skymap::TPaintedStar painted{line, m, p};
        // A fresh paint is needed because the layers take a changeable one and read the star
        // through its pointer. That pointer is good only during these calls; a layer must not keep
        // it.
        skymap::TLayerPaint paint{layer.Sky, layer.Positions, canvas, {pickX_, pickY_}, &painted};
        for (void (*draw)(skymap::TLayerPaint&) : withEachStar) draw(paint);
    }
    if (InfoMode != 0) {
        // Only the first 128 columns are listed here, while the zone pass passes its text whole.
        const std::string text(shell::Cols(skymap::StarInfoText(line), 1, 128));
        const std::string caption = skymap::StarCaption(UiLanguage);
        ListObject(p.X, p.Y, caption, text, caption, text, NearPick(p.X, p.Y));
    }
    // From scale 5000 on the discs are left to the zone pass, but labels and information lines
    // still come from here. A magnitude equal to the limit gets no disc.
    if (S < 5000 && m < StarBandLimits.Limit) Disc(canvas, p.X, p.Y, R, colour);
}

void TCelvoSkyMap::DrawZoneStars(skymap::TLayerPaint& paint) {
    const sky::TSkyContext& sky = paint.Sky;
    if (ShowStarsTo12 == 1) {
        // Has to come before the loop, which reads the faint zone tables.
        shell::NeedFaintStarZones();
        skymap::SetFaintZoneBand();
        const skymap::TZoneRange zones = skymap::FaintZoneRange(CentreDec);
        for (int z = zones.First; z <= zones.Last; ++z)
            DrawZoneStars(sky.Frame, StarZoneLines12[z], StarZones12[z], StarZoneLineCount12[z], true);
        // The fainter set replaces the in-memory one, and by returning here it is drawn at every
        // scale, without the test for 5000 below.
        return;
    }
    if (MapScale < 5000) return;
    skymap::SetZoneStarBand(MapScale);
    const skymap::TZoneRange zones = skymap::ZoneRange(CentreDec);
    for (int z = zones.First; z <= zones.Last; ++z)
        DrawZoneStars(sky.Frame, StarZoneLines[z], StarZones[z], StarZoneLineCount[z], false);
}

// Draws one zone. Unlike the bright pass it catches nothing, so a conversion error goes to the
// caller without a file and line added.
void TCelvoSkyMap::DrawZoneStars(const sky::TSkyFrame& frame, const TLineBlock& lines,
                                 const std::vector<TStarRecord>& stars, int32_t count, bool faintSet) {
    const long double S = MapScale;
    vcl::TCanvas& canvas = MapCanvas();
    canvas.Font.SetName("Arial");
    canvas.Font.SetSize(10);
    const skymap::TStarCull cull(frame, MapWidth, MapHeight);
    const auto& units = skymap::StarUnitVectors(stars);
    const skymap::TProjection projection = skymap::TProjection::Current();
    // At scale 8000 the faint set gets magnitude labels and the in-memory set none; from 12000 on
    // both do.
    const bool labels = ShowDeepStarLabels == 1 && (faintSet || S >= 12000);
    const std::string caption1 = skymap::StarCaption(UiLanguage);
    const std::string caption2 = skymap::ZoneStarCaption2(UiLanguage);
    const bool english = UiLanguage == "english";
    for (int32_t i = 1; i <= count; ++i) {
        const bool present = static_cast<size_t>(i) < stars.size() && static_cast<size_t>(i) < lines.size();
        const std::string_view line = present ? lines[i] : NoLine;
        const TStarRecord& star = present ? stars[i] : NoStar;
        const double m = MagnitudeOf(line, star);
        // The faint set is not filtered by magnitude, so each of its stars has its position
        // checked, even one that is later culled.
        if (!faintSet && !skymap::ZoneStarTaken(m, S)) continue;
        CheckPosition(line, star);
        const std::array<float, 3>& unit = present ? units[i] : NoUnit;
        if (!cull.MayBeOnMap(unit)) continue;
        const int32_t R = skymap::StarSymbolRadius(m);
        TMapPoint p;
        if (!PlaceStar(unit, frame, projection, p)) continue;
        const int32_t colour = skymap::StarColour(star.Spectral, ThemeTextColour, DisplayMode, PrinterColoursActive);
        if (InfoMode != 0) {
            const std::string text = skymap::StarInfoText(line);
            // Each placed star is passed on, but one of magnitude 6.5 or brighter never carries
            // the near-pick flag from this pass.
            ListObject(p.X, p.Y, caption1, text, caption2, text, m > 6.5 && NearPick(p.X, p.Y));
        }
        if (m < StarBandLimits.Limit) Disc(canvas, p.X, p.Y, R, colour);
        // Does not depend on the disc: a star at or beyond the limit still gets its label. For a
        // star at (200, 100) the text starts at (190, 112).
        if (labels) {
            canvas.Font.SetColor(LabelColour(52));
            canvas.Brush.SetStyle(vcl::bsClear);
            canvas.TextOut(p.X - 10, p.Y + 12, vcl::DecimalsInLanguage(skymap::MagnitudeLabel(m), english));
        }
    }
}
