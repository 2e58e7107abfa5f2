/*
 * Turns asteroids, comets, stored ephemeris tracks and the night-visibility track into pixels and
 * label texts. For the bodies, a sky context gives the observer, the elements give each place, and
 * a place is kept only if it is bright enough and falls on the visible map. Places are cached per
 * thread and computed in parallel when the observer or the elements change, while global variables
 * and information lines are written afterwards on the calling thread. Comet places are computed
 * separately and then handed to both the list and the layer, so the layer needs places made for
 * the same context.
 */
#include "skymap/model/minor_bodies.h"

#include <algorithm>
#include <cmath>

#include "core/body_dispatcher.h"
#include "core/calendar.h"
#include "core/celvo_astro.h"
#include "core/horizontal.h"
#include "core/time_globals.h"
#include "core/transforms.h"
#include "core/window_globals.h"
#include "state/display_switches.h"
#include "state/ephemeris_tracks.h"
#include "state/main_window_state.h"
#include "state/minor_bodies.h"
#include "state/night_visibility_track.h"
#include "state/view_settings.h"
#include "state/text_catalogues.h"
#include "skymap/model/planets.h"
#include "vcl/runtime/numtext.h"
#include "vcl/runtime/parallel.h"
#include "core/orbit_files.h"

namespace skymap {
namespace {

// The value goes in and the text comes out through globals, so this must stay on the calling
// thread and out of the parallel work. The text is returned as a copy, which lets InfoText call it
// twice in one expression.
std::string Angle(long double value) {
    AngleToFormat = value;
    Astro()->Button6Click();
    return AngleText;
}

// The object-information text of an asteroid or a comet (without X4 and Y4).
std::string InfoText(const std::string& caption, const std::string& name, const std::string& magnitude,
                     const sky::TMinorBodyPlace& p) {
    const bool english = UiLanguage == "english";
    return caption + name + magnitude + (english ? " mag     alpha=" : " mag     alfa =") + Angle(p.RaHours) +
           "    delta=" + Angle(p.DecDegrees);
}

// The Earth of the instant drawn into EarthXYZ and the Sun seen from it into
// EarthHelioVector, as the minor-body loops leave them.
void WriteEarthGlobals(const sky::TSkyContext& sky) {
    const sky::TVec3 e = sky::OrbitEclipticFromEquatorial(sky.Earth.Position);
    EarthXYZ = {e[0], e[1], e[2]};
    // The Sun seen from the Earth is the Earth's vector reversed, given as longitude and latitude
    // in radians and the distance. An Earth at (0, 1, 0) gives longitude -pi/2, latitude 0 and
    // distance 1.
    EarthHelioVector = {std::atan2(-e[1], -e[0]), std::atan2(-e[2], std::hypot(e[0], e[1])), sky::Length(e)};
}

// A body placed on the map, or nothing when it is not drawn: below the horizon, outside the
// map or the map's scale below PulsarMinScale.
bool OnMap(const sky::TSkyFrame& frame, const sky::TMinorBodyPlace& p, TMapPoint& at) {
    const TPlacedPoint placed = PlaceOnMap(frame, TProjection::Current(), p.Astrometric);
    // Written even when the answer is false; callers use the pixel only after a true result.
    at = placed.P;
    return MapScale >= PulsarMinScale && placed.Altitude >= 0 && InsideClipRect(placed.P);
}

// Slot 0 is blank so that the month number is the index.
const char* const RomanMonths[] = {"", "I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX", "X", "XI", "XII"};

// Adds one leading zero below 10, so 5 becomes "05"; meant for whole, non-negative date and time
// parts.
std::string Padded(double v) {
    std::string s = vcl::FloatToStr(v);
    return v < 10 ? "0" + s : s;
}

}  // namespace

std::vector<TMinorBodyItem> ComputeAsteroidLayer(const TPickPoint& pick) {
    return ComputeAsteroidLayer(DisplayedSkyContext(), pick);
}

std::vector<TMinorBodyItem> ComputeAsteroidLayer(const sky::TSkyContext& sky, const TPickPoint& pick) {
    std::vector<TMinorBodyItem> items;
    WriteEarthGlobals(sky);
    MinorBodyLoopParam = 100;
    const sky::TObserverState observer = sky::ObserverOf(sky.Frame, sky.Earth.Position);
    const double limit = LimitMagnitudes.Asteroids;
    // Records count from 1, hence the size minus one. With no elements this is at most -1, and
    // neither loop below runs.
    const int32_t last = std::min<int32_t>(AsteroidLimit, std::min<int32_t>(AsteroidCount, static_cast<int32_t>(MinorBodyElements.size()) - 1));
    const bool english = UiLanguage == "english";
    // The places for the last observer are kept with the elements they came from: the layer
    // asks at every redraw, mostly for the same instant.
    struct TKeptPlace {
        TMinorBodyElements Elements;
        sky::TMinorBodyPlace Place;
        bool Known = false;
    };
    thread_local struct {
        // The NaN time equals nothing, so the first call on a thread always starts with an empty
        // cache.
        sky::TObserverState Observer{std::nan(""), {}};
        std::vector<TKeptPlace> Places;
    } kept;
    // A new instant or site makes every kept place invalid. The test is a negated equality so that
    // a NaN time also counts as different.
    if (!(kept.Observer.TT == observer.TT) || kept.Observer.Position != observer.Position) {
        kept.Places.clear();
        kept.Observer = observer;
    }
    // The table only grows here, one slot longer than `last` because slot 0 is unused. Places
    // already known survive, so raising the asteroid limit computes just the added records.
    if (last >= 1 && kept.Places.size() <= static_cast<size_t>(last)) kept.Places.resize(static_cast<size_t>(last) + 1);
    // The places not kept, on the program's threads: each depends on its elements alone.
    std::vector<int32_t> missing;
    for (int32_t i = 1; i <= last; ++i) {
        const TMinorBodyElements& a = MinorBodyElements[static_cast<size_t>(i)];
        const TKeptPlace& k = kept.Places[static_cast<size_t>(i)];
        // A place is worked out only when it can matter: the body could be brighter than the
        // limit, and nothing is kept for it or its elements have changed since. With a limit of
        // 10, a record whose brightest possible magnitude is 10 or fainter is never solved.
        if (sky::AsteroidBrightestMagnitude(a) < limit && (!k.Known || !(k.Elements == a))) missing.push_back(i);
    }
    // The places by reference: named inside the work, `kept` would be each thread's own.
    std::vector<TKeptPlace>& keptPlaces = kept.Places;
    vcl::RunParallel(missing.size(), 0, [&](size_t m) {
        const size_t i = static_cast<size_t>(missing[m]);
        // Each index occurs once in `missing`, so no two threads write the same slot, and the
        // vector is not resized while they run.
        TKeptPlace& k = keptPlaces[i];
        k.Place = sky::AsteroidPlace(MinorBodyElements[i], observer);
        k.Elements = MinorBodyElements[i];
        k.Known = true;
    });
    // This pass runs in record order on the calling thread, because it writes globals, adds
    // information lines and sets the order of the returned items.
    for (int32_t i = 1; i <= last; ++i) {
        const TMinorBodyElements& a = MinorBodyElements[static_cast<size_t>(i)];
        MinorBodyIndex = i;
        // Never as bright as the limit: nothing of it would be drawn.
        if (sky::AsteroidBrightestMagnitude(a) >= limit) continue;
        TKeptPlace& k = kept.Places[static_cast<size_t>(i)];
        // Normally the parallel pass has filled this slot already; otherwise the place is computed
        // here, so what follows can rely on it.
        if (!k.Known || !(k.Elements == a)) {
            k.Place = sky::AsteroidPlace(a, observer);
            k.Elements = a;
            k.Known = true;
        }
        const sky::TMinorBodyPlace& p = k.Place;
        if (!p.Positioned) continue;
        // Set before the magnitude and map tests, so these globals describe the last asteroid
        // positioned, whether or not it is drawn.
        AsteroidPosition = {p.RaHours, p.DecDegrees, p.Magnitude};
        CurrentAsteroidName = a.Name;
        // The earlier test used the brightest the body can ever be; this one uses its magnitude
        // now. With a limit of 10, a body that can reach 9.2 is solved but left out while it
        // stands at 11.3. A NaN magnitude is dropped too.
        if (!(p.Magnitude < limit)) continue;
        TMapPoint at;
        if (!OnMap(sky.Frame, p, at)) continue;
        const std::string m = vcl::NumberInLanguage(vcl::FixedStr(p.Magnitude, 5, 2), english);
        if (ListingInfo()) AddInfo(pick, at, InfoText(english ? " Asteroid:   " : " Asteroida:  ", a.Name, m, p));
        items.push_back({i, at, "  " + a.Name, "  " + m + " mag"});
    }
    return items;
}

std::vector<sky::TMinorBodyPlace> ComputeCometPlaces() { return ComputeCometPlaces(DisplayedSkyContext()); }

std::vector<sky::TMinorBodyPlace> ComputeCometPlaces(const sky::TSkyContext& sky) {
    const std::vector<TCometElements>& comets = CometElements();
    const sky::TObserverState observer = sky::ObserverOf(sky.Frame, sky.Earth.Position);
    // The places of the last elements and observer are kept: the comet list and the comet
    // layer both ask at every redraw, mostly for the same instant.
    thread_local struct {
        uint64_t Generation = 0;
        sky::TObserverState Observer{std::nan(""), {}};
        std::vector<sky::TMinorBodyPlace> Places;
    } kept;
    const uint64_t generation = CometElementsGeneration();
    // The generation number stands in for comparing the elements themselves; a change in it or in
    // the observer recomputes all comets.
    if (kept.Generation != generation || !(kept.Observer.TT == observer.TT) ||
        kept.Observer.Position != observer.Position) {
        kept.Places.assign(comets.size(), sky::TMinorBodyPlace{});
        // Each comet from its own elements, on the program's threads (the places by reference:
        // named inside the work, `kept` would be each thread's own).
        std::vector<sky::TMinorBodyPlace>& places = kept.Places;
        // The guard also protects the unsigned subtraction, which would wrap to a huge count for
        // an empty list. Slot 0 keeps its default place, so places[k] belongs to comets[k].
        if (comets.size() > 1)
            vcl::RunParallel(comets.size() - 1, 0,
                             [&](size_t k) { places[k + 1] = sky::CometPlace(comets[k + 1], observer); });
        kept.Generation = generation;
        kept.Observer = observer;
    }
    // Callers get their own copy, so nothing they do to it reaches the cache.
    std::vector<sky::TMinorBodyPlace> places = kept.Places;
    // The globals of the last comet computed, as its position step leaves them.
    if (comets.size() > 1) {
        const size_t k = comets.size() - 1;
        // Done on every call, also when the places came from the cache, so that readers of these
        // globals see the same state either way. CometPosition keeps its old value when the last
        // comet has no position.
        MinorBodyIndex = static_cast<int32_t>(k);
        CometParseErrors = comets[k].Errors;
        MinorBodyNameText = comets[k].Name;
        CometPositioned = places[k].Positioned ? 1 : 0;
        if (places[k].Positioned) CometPosition = {places[k].RaHours, places[k].DecDegrees, places[k].Magnitude};
    }
    return places;
}

std::string CometListLine(int32_t number, double magnitude, const std::string& name) {
    // Sign, seven columns of magnitude and two blanks take 10 characters, which leaves 40 for the
    // name. The 80 blanks guarantee that there are 50 characters to cut from, even with an empty
    // name.
    std::string line = (magnitude >= 0 ? "+" : "-") + vcl::FixedStr(std::fabs(magnitude), 7, 2) + "  " + name +
                       std::string(80, ' ');
    // Fifty characters (names are Windows-1250 text, one character may be several bytes).
    size_t bytes = 0, chars = 0;
    // Counts characters but advances by bytes: after each lead byte the UTF-8 continuation bytes
    // (10xxxxxx) are skipped, so the cut never falls inside a letter.
    while (bytes < line.size() && chars < 50) {
        ++bytes;
        while (bytes < line.size() && (static_cast<unsigned char>(line[bytes]) & 0xC0) == 0x80) ++bytes;
        ++chars;
    }
    line.resize(bytes);
    std::string n = vcl::IntToStr(number);
    // Comet 7 ends in "007"; a number of three digits or more is left as it is.
    if (n.size() < 3) n = std::string(3 - n.size(), '0') + n;
    return line + n;
}

std::vector<std::string> CometListLines(const std::vector<sky::TMinorBodyPlace>& places) {
    const std::vector<TCometElements>& comets = CometElements();
    std::vector<std::string> lines;
    // Both sizes bound the loop, since the places were made in an earlier call. The number written
    // is the comet's index, which stays with the line through the sort.
    for (size_t k = 1; k < places.size() && k < comets.size(); ++k)
        if (places[k].Positioned) lines.push_back(CometListLine(static_cast<int32_t>(k), places[k].Magnitude, comets[k].Name));
    // A plain text sort. The fixed-width magnitude makes it work by value within one sign: 5.20
    // has one more leading blank than 12.00 and so comes first. Lines with "+" come before those
    // with "-".
    std::sort(lines.begin(), lines.end());
    return lines;
}

std::vector<TMinorBodyItem> ComputeCometLayer(const std::vector<sky::TMinorBodyPlace>& places, const TPickPoint& pick) {
    return ComputeCometLayer(DisplayedSkyContext(), places, pick);
}

std::vector<TMinorBodyItem> ComputeCometLayer(const sky::TSkyContext& sky,
                                              const std::vector<sky::TMinorBodyPlace>& places, const TPickPoint& pick) {
    const std::vector<TCometElements>& comets = CometElements();
    std::vector<TMinorBodyItem> items;
    WriteEarthGlobals(sky);
    const bool english = UiLanguage == "english";
    for (size_t k = 1; k < places.size() && k < comets.size(); ++k) {
        const sky::TMinorBodyPlace& p = places[k];
        // A comet that is not positioned has no place of its own: it is left out.
        if (!p.Positioned || !(p.Magnitude < LimitMagnitudes.Comets)) continue;
        TMapPoint at;
        if (!OnMap(sky.Frame, p, at)) continue;
        const std::string m = vcl::NumberInLanguage(vcl::FixedStr(p.Magnitude, 5, 2), english);
        if (ListingInfo()) AddInfo(pick, at,
                InfoText(english ? " Comet:   " : " Kometa:  ", comets[k].Name, m, p) + "   nr " +
                    vcl::FixedStr(static_cast<long double>(k), 5, 0));
        items.push_back({static_cast<int32_t>(k), at, "  " + comets[k].Name, "  " + m + " mag"});
    }
    return items;
}

std::string TrackDateText(double jd) {
    // 1/4320 of a day is 20 seconds. Seconds are not printed, so without this an instant falling
    // just short of a full minute would show the minute before: 08:08:50 becomes 08:09:10 and
    // reads 08:09.
    const TWorkDateTime d = DateTimeOfJulianDay(jd + 1.0 / 4320.0);
    return vcl::FloatToStr(d.Year) + "-" + Padded(d.Month) + "-" + Padded(d.Day) + " " + Padded(d.Hour) + ":" +
           Padded(d.Minute) + " UT";
}

TTrackDrawing ComputeTrack(const TEphemerisTrack& track, const TTrackOptions& o, const TTrackPlacer& place) {
    TTrackDrawing out;
    // The points the slot holds: a track computed here has 20 x Steps + 1, one read back from
    // the file 20 x Steps.
    const int32_t points = std::min<int32_t>({20 * track.Steps + 1, track.PointCount,
                                              static_cast<int32_t>(track.Points.size()) - 1});
    // Two nested counters: every 20th point is a mark, and every LabelEvery-th mark is a label.
    // Point 1 is both, so marks fall on points 1, 21, 41 and so on, and with LabelEvery 2 labels
    // fall on 1, 41, 81.
    int32_t sinceMark = 0, marksSinceLabel = 0;
    TMapPoint previous;
    double previousAltitude = 0;
    for (int32_t i = 1; i <= points; ++i) {
        const TEphemerisPoint& pt = track.Points[static_cast<size_t>(i)];
        ++sinceMark;
        const TPlacedPoint placed = place(pt.RaHours, pt.DecDegrees);
        const TMapPoint p = placed.P;
        const double altitude = static_cast<double>(placed.Altitude);
        const bool shown = altitude > 0 && InsideClipRect(p);
        if (i == 1) {
            previous = p;
            previousAltitude = altitude;
        }
        if (o.Line) {
            // Both ends must be above the horizon, so the track breaks where it sets. The map's
            // edge is not tested here, unlike for marks and labels, so a line may run past it.
            // Point 1 is joined to itself.
            if (altitude > 0 && previousAltitude > 0) out.Lines.push_back({p, previous});
            previous = p;
            previousAltitude = altitude;
        }
        if (sinceMark == 20 || i == 1) {
            if (o.Marks && shown) {
                out.Marks.push_back(p);
                out.MarkedPoints.push_back(i);
            }
            // Counted even when the mark is hidden or switched off, so the spacing does not depend
            // on what is visible.
            sinceMark = 0;
            ++marksSinceLabel;
        }
        if (marksSinceLabel == track.LabelEvery || i == 1) {
            marksSinceLabel = 0;
            // The label counter is already reset, so skipping a hidden label does not shift the
            // later ones. Lines and marks of this point are finished by now, which makes the
            // `continue` harmless to them.
            if (!shown || o.Format == 0) continue;
            const TWorkDateTime d = DateTimeOfJulianDay(pt.JD + 1.0 / 4320.0);
            const std::string D = TrackDateText(pt.JD);
            const std::string M = vcl::NumberInLanguage(vcl::FixedStr(pt.Value, 5, 2), UiLanguage == "english");
            const int month = static_cast<int>(d.Month);
            const std::string R = month >= 1 && month <= 12 ? RomanMonths[month] : "";
            const std::string dayRoman = vcl::FloatToStr(d.Day) + " " + R;
            const bool withMagnitude = o.Magnitude && pt.Value < 999;
            std::string text;
            int dy = -6;
            // Format 20 writes the full date, as in "2026-03-05 08:09 UT"; 21 writes day, Roman
            // month and time, as in "5 III 08:09 UT"; any other non-zero format writes only "5
            // III".
            if (o.Format == 20) {
                text = "  " + D + (withMagnitude ? "  " + M + " mag" : "");
                dy = -7;
            } else if (o.Format == 21) {
                const std::string G = o.Magnitude && !(pt.Value > 999) ? M + " mag" : "";
                text = "  " + dayRoman + " " + Padded(d.Hour) + ":" + Padded(d.Minute) + " UT   " + G;
            } else {
                text = "  " + dayRoman + (withMagnitude ? "  " + M + " mag" : "");
            }
            if (o.Labels) {
                out.Labels.push_back({{p.X + 8, p.Y + dy}, text});
                // Filled together with Labels, so entry j of both lists is the same label;
                // MarkedPoints goes with Marks in the same way.
                out.LabelledPoints.push_back(i);
            }
        }
    }
    return out;
}

std::vector<TNightVisibilityMark> ComputeNightVisibilityTrack(int captionWidth, int captionHeight) {
    std::vector<TNightVisibilityMark> marks;
    // Samples are numbered from 1; the clamp keeps a negative or oversized count within the
    // track's capacity.
    const int32_t n = std::clamp<int32_t>(NightVisibilityCount, 0, NightVisibilityCapacity);
    for (int32_t q = 1; q <= n; ++q) {
        const TNightVisibilitySample& s = NightVisibilityTrack[q];
        ProjectAltAz(s.Altitude, s.Azimuth);
        // The projection leaves its result in a global that the next sample overwrites, so it is
        // copied first and the copy is turned.
        TMapPoint p = ProjectedPoint;
        TurnIfUpsideDown(p);
        const long double hour = s.Hour;
        // Minutes are cut, not rounded: 21.09 h gives 0.09 x 60 = 5.4 and reads "21:05". Rounding
        // could produce a minute of 60.
        const long double minutes = vcl::Trunc((hour - vcl::Int(hour)) * 60.0L);
        std::string mm = vcl::FloatToStr(minutes);
        if (minutes < 10) mm = "0" + mm;
        marks.push_back({p, vcl::FloatToStr(vcl::Trunc(hour)) + ":" + mm});
    }
    // Captions kept clear of one another, with a pixel between them.
    struct TBox {
        int Left, Top, Right, Bottom;
    };
    const auto box = [&](const TNightVisibilityMark& m) {
        const int left = m.P.X - NightVisibilityCaptionLeft, top = m.P.Y + NightVisibilityCaptionDown;
        return TBox{left, top, left + captionWidth, top + captionHeight};
    };
    std::vector<TBox> written;
    const auto place = [&](TNightVisibilityMark& m) {
        const TBox b = box(m);
        // The comparisons include equality, so boxes that merely share an edge pixel count as
        // covering each other. A caption that is left out is not recorded and so blocks no later
        // one.
        for (const TBox& w : written)
            if (b.Left <= w.Right && w.Left <= b.Right && b.Top <= w.Bottom && w.Top <= b.Bottom) {
                m.Labelled = false;
                return;
            }
        written.push_back(b);
    };
    if (!marks.empty()) {
        place(marks.front());
        // With a single sample, front and back are the same mark; placing it twice would make it
        // collide with its own box and lose its caption. The last caption can still give way to
        // the first.
        if (marks.size() > 1) place(marks.back());
        for (size_t i = 1; i + 1 < marks.size(); ++i) place(marks[i]);
    }
    return marks;
}

}  // namespace skymap
