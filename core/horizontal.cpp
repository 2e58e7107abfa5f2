// Sidereal time, hour angle, altitude and azimuth with refraction. Every conversion
// between degrees, hours and radians goes through PiConst.
#include "core/horizontal.h"

#include <array>
#include <atomic>
#include <cmath>
#include <vector>

#include "core/celvo_astro.h"
#include "core/fitted_positions.h"
#include "core/time_globals.h"
#include "vcl/runtime/numtext.h"

long double ObjectRA = 0;
long double ObjectDec = 0;
long double ObjectAltitude = 0;
long double ObjectAzimuth = 0;

long double MidnightJD = 0;
long double MidnightCenturies = 0;
long double SiderealTime0h = 0;
long double HourAngleHours = 0;
long double HourAngle = 0;
long double ZenithDistance = 0;
long double Refraction = 0;

// Greenwich mean sidereal time at 0h UT of the date of CurrentJD.
void TCelvoAstro::Button7Click() { SetMidnightSiderealTime(CurrentJD); }

void SetMidnightSiderealTime(long double jdUT) {
    MidnightJD = vcl::Int(jdUT + 0.5L) - 0.5L;
    const long double T = (MidnightJD - 2451545.0L) / 36525.0L;
    MidnightCenturies = T;
    long double S = 6.6973745583L + 2400.051337L * T + 0.093104L * T * T / 3600.0L;
    S = S - (6.2e-6L / 3600.0L) * T * T * T;
    S = S + 24.0L;
    if (std::isfinite(S)) {
        // Whole turns off. The remainder is exact, as subtracting 24 one turn at a time is
        // at these magnitudes, so this is the same value in one step.
        S = std::fmod(S, 24.0L);
        if (S < 0.0L) S = S + 24.0L;
        if (S >= 24.0L) S = S - 24.0L;
    }
    SiderealTime0h = S;
}

sky::TSite DisplayedSite() {
    return {static_cast<double>(ObserverLatitude), static_cast<double>(ObserverLongitude), 0.0};
}

namespace {

// The positions of the displayed sky. While the displayed instant moves in small steps (the
// time animation, the clock, a step key) a body's places come from the fitted positions: a
// segment of the fit, made once on the pool's threads, serves every instant the display
// passes within it for the price of a short recurrence, and it keeps within 1e-7" of the
// series (the Moon 2e-5"). An instant far from the one shown before (a typed date, a jump of
// years) takes the series themselves, which cost less than fitting a segment used once.
class TDisplayedPositions final : public sky::TPositionSource {
public:
    // The displayed instant (terrestrial time) is now `tt`.
    void Show(double tt) {
        const double step = std::fabs(tt - shown_);
        shown_ = tt;
        std::vector<int> fitted;
        for (int body = 1; body <= sky::BodyMoonNumber; ++body) {
            fitted_[static_cast<size_t>(body)] =
                step * StepsPerSegment <= sky::TFittedPositions::SegmentDaysOf(body);
            if (fitted_[static_cast<size_t>(body)]) fitted.push_back(body);
        }
        // The segments this instant reads (with the light time and the Earth's velocity
        // around it), made together on every thread rather than one after another here.
        if (!fitted.empty())
            fits_.Fill(fitted, tt - 1, tt + 1,
                       sky::TFittedPositions::EclipticPlaces | sky::TFittedPositions::J2000Places);
    }

    sky::TVec3 Heliocentric(int body, double jdTT) const override {
        if (body >= 1 && body < sky::BodyMoonNumber && fitted_[static_cast<size_t>(body)])
            return fits_.Heliocentric(body, jdTT);
        return sky::HeliocentricJ2000(body, jdTT);
    }
    sky::TVec3 MoonKm(double jdTT) const override {
        return fitted_[sky::BodyMoonNumber] ? fits_.MoonKm(jdTT) : sky::MoonGeocentricJ2000Km(jdTT);
    }

private:
    // A body is fitted while a segment of its fit lasts at least this many steps.
    static constexpr double StepsPerSegment = 16;
    sky::TFittedPositions fits_;
    double shown_ = std::nan("");
    std::array<bool, sky::BodyMoonNumber + 1> fitted_{};
};

TDisplayedPositions& DisplayedPositions() {
    static TDisplayedPositions positions;
    return positions;
}

}  // namespace

namespace {
std::atomic<uint64_t> displayedSkyReads{0};
}  // namespace

uint64_t DisplayedSkyReads() { return displayedSkyReads.load(std::memory_order_relaxed); }

const sky::TSkyFrame& DisplayedSkyFrame() {
    displayedSkyReads.fetch_add(1, std::memory_order_relaxed);
    static double jd = std::nan("");
    static sky::TSite site;
    static sky::TSkyFrame frame;
    const sky::TSite now = DisplayedSite();
    if (!(CurrentJD == jd) || now.Latitude != site.Latitude || now.Longitude != site.Longitude ||
        now.Height != site.Height) {
        jd = CurrentJD;
        site = now;
        frame = sky::TSkyFrame(sky::TInstant::FromUT(CurrentJD), site);
    }
    return frame;
}

const sky::TEarthState& DisplayedEarthState() {
    const sky::TSkyFrame& frame = DisplayedSkyFrame();
    // The Earth serves every body of one instant.
    static sky::TEarthState earth;
    static double tt = std::nan("");
    if (!(frame.Instant().TT == tt)) {
        tt = frame.Instant().TT;
        DisplayedPositions().Show(tt);
        earth = sky::EarthStateAt(tt, DisplayedPositions());
    }
    return earth;
}

const sky::TPositionSource& DisplayedSkyPositions() {
    (void)DisplayedEarthState();  // the positions follow the displayed instant
    return DisplayedPositions();
}

const sky::TSkyContext& DisplayedSkyContext() {
    const sky::TSkyFrame& frame = DisplayedSkyFrame();
    static sky::TSkyContext context;
    static bool made = false;
    const sky::TSite& site = context.Site();
    if (!made || !(context.Instant().UT == frame.Instant().UT) || site.Latitude != frame.Site().Latitude ||
        site.Longitude != frame.Site().Longitude || site.Height != frame.Site().Height) {
        context.Frame = frame;
        context.Earth = DisplayedEarthState();
        context.Sun = sky::ApparentPlace(sky::BodySunNumber, context.Frame, context.Earth, DisplayedSkyPositions());
        made = true;
    }
    return context;
}

sky::TObserverState DisplayedObserver() { return sky::ObserverOf(DisplayedSkyFrame(), DisplayedEarthState().Position); }

sky::TApparentPlace DisplayedPlaceOf(int body) {
    return sky::ApparentPlace(body, DisplayedSkyFrame(), DisplayedEarthState(), DisplayedSkyPositions());
}

sky::TVec3 CataloguePlaceAt(long double altitude, long double azimuth) {
    return DisplayedSkyFrame().Direction({static_cast<double>(altitude), static_cast<double>(azimuth)}, true);
}

namespace {

// The hour angle (radians) of a frame as the globals keep it, in hours 0..24 and radians.
void StoreHourAngle(double H) {
    HourAngleHours = H * 12.0L / sky::Pi;
    if (HourAngleHours >= 24.0L) HourAngleHours = 0;
    HourAngle = HourAngleHours * PiConst / 12.0L;
}

// What "WysAzy" leaves besides the midnight's sidereal time.
void StoreAltAz(const TObjectAltAz& h) {
    StoreHourAngle(h.HourAngle);
    ZenithDistance = (90.0L - h.Geometric) * PiConst / 180.0L;
    ObjectAzimuth = h.Azimuth;
    Refraction = h.Refraction;
    ObjectAltitude = h.Geometric + h.Refraction;
}

}  // namespace

TObjectAltAz BodyAltAz(const sky::TSkyContext& sky, int body) {
    const sky::TRaDec place = sky::RaDecFromVector(sky.PlaceOf(body).Astrometric);
    return ObjectAltAz(sky.Frame, place.RaHours, place.DecDegrees);
}

TObjectAltAz BodyAltAz(const sky::TSkyContext& sky, int body, const sky::TPositionSource& source) {
    const sky::TRaDec place = sky::RaDecFromVector(sky.PlaceOf(body, source).Astrometric);
    return ObjectAltAz(sky.Frame, place.RaHours, place.DecDegrees);
}

TObjectAltAz ObjectAltAz(const sky::TSkyFrame& frame, long double raHours, long double decDegrees) {
    const sky::TVec3 place = sky::UnitFromRaDec(static_cast<double>(raHours), static_cast<double>(decDegrees));
    TObjectAltAz r;
    r.HourAngle = frame.HourAngle(place);
    if (r.HourAngle * 12.0 / sky::Pi >= 24.0) r.HourAngle = 0;
    const sky::THorizontal h = frame.Horizontal(place, false);
    r.Geometric = h.Altitude;
    r.Azimuth = h.Azimuth;
    // On the meridian the azimuth is exactly 0 or 180.
    if (std::fabs(r.HourAngle) < 1e-6) r.Azimuth = 0;
    else if (std::fabs(r.HourAngle - sky::Pi) < 1e-6) r.Azimuth = 180;
    r.Refraction = sky::RefractionForGeometric(h.Altitude);
    r.Altitude = h.Altitude + r.Refraction;
    return r;
}

// Local hour angle of the catalogue place ObjectRA (hours), ObjectDec (degrees): the frame's
// apparent sidereal time at UT less the right ascension of date.
void TCelvoAstro::Button9Click() {
    Button7Click();
    StoreHourAngle(DisplayedSkyFrame().HourAngle(
        sky::UnitFromRaDec(static_cast<double>(ObjectRA), static_cast<double>(ObjectDec))));
}

// "WysAzy": altitude (with refraction) and azimuth (from the south, west positive) of the
// catalogue place ObjectRA, ObjectDec at the displayed instant and site. The place read is
// left as it was (declination in degrees).
void TCelvoAstro::Button8Click() {
    const TObjectAltAz h = ObjectAltAz(DisplayedSkyFrame(), ObjectRA, ObjectDec);
    Button7Click();
    StoreAltAz(h);
}

void PlaceObjectIn(const sky::TSkyFrame& frame) {
    const TObjectAltAz h = ObjectAltAz(frame, ObjectRA, ObjectDec);
    SetMidnightSiderealTime(frame.Instant().UT);
    StoreAltAz(h);
}
