/*
 * Finds when Jupiter's four large moons enter and leave eclipse, occultation, transit and shadow
 * transit, and lists a year of them as fixed-width lines. Indicators turns an instant into a
 * signed number per moon and kind, negative while the phenomenon lasts. YearScanGrid lays out the
 * instants, ScanPhenomena looks for sign changes between neighbours and bisects them, and
 * PhenomenaYearLines formats the events and keeps those of the wanted year. Instants are days from
 * J2000 noon: UT in the scan, terrestrial time in the series. The scan's pieces share a counter,
 * the progress value and the cancel flag, but no results.
 */
#include "core/galilean_phenomena.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>

#include "core/galilean_tables.h"
#include "core/sky_frame.h"
#include "vcl/runtime/parallel.h"

// The operations keep the order of the package's own code, so that the instants found are
// those of the shipped files to the last bits that decide a rounding to the minute.

namespace galilean {

namespace {

constexpr double kGalPi = 3.141592653589793;
constexpr double kTwoPi = 2 * kGalPi;
constexpr double kDaysPerMillennium = 365250;
constexpr double kKmPerAu = 149597870.7;
constexpr double kLightAuPerDay = 173.1446326846693;
constexpr double kEquatorialKm = 71492.0, kPolarKm = 66854.0, kSunKm = 695700.0;
// Scan step of five minutes, 288 to a day. A phenomenon is noticed only if an instant of the grid
// falls inside it.
constexpr double kStepDays = 5.0 / 1440;
// Twelve halvings cut a five-minute bracket to 300 s / 4096, about 0.07 s. Another count would
// shift the midpoints and could tip an event into the neighbouring minute.
constexpr int kHalvings = 12;
constexpr std::int64_t kMsPerDay = 86400000;
constexpr std::int64_t kJ2000Ms = 946728000000;  // 2000-01-01 12:00 UT from 1970-01-01

// The spans the shipped files were scanned in, each from its own first 1 January.
constexpr int kSpans[][2] = {{1990, 2019}, {2020, 2040}, {2041, 2059}};

// Days from 1970-01-01 to a date of the proleptic Gregorian calendar.
std::int64_t DaysFromCivil(std::int64_t y, int m, int d) {
    // Years are counted from March, which puts the leap day at the very end. 2000-01-01 thus
    // belongs to year 1999: era 4, yoe 399, doy 306, doe 146037, and the result is 10957.
    y -= m <= 2;
    // Division cuts towards zero, so negative years are shifted by 399 first to get the floor; yoe
    // then stays within 0 to 399.
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const std::int64_t yoe = y - era * 400;
    const std::int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

struct TCivil {
    std::int64_t Year;
    int Month, Day;
};
// Inverse of DaysFromCivil, with the same March-based years in eras of 146097 days. For 10957 it
// finds doe 146037, yoe 399, doy 306 and mp 10, which is 1 January; the year gains one because
// January and February belong to the next civil year.
TCivil CivilFromDays(std::int64_t z) {
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const std::int64_t doe = z - era * 146097;
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const std::int64_t mp = (5 * doy + 2) / 153;
    const int d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    const int m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    return {yoe + era * 400 + (m <= 2), m, d};
}

// Takes and returns days from J2000; delta T is looked up at the UT instant and turned from
// seconds into days.
double TerrestrialTime(double ut) { return ut + DeltaTSeconds(ut) / 86400; }

double Dot(const TVector& a, const TVector& b) { return a.X * b.X + a.Y * b.Y + a.Z * b.Z; }
TVector Sub(const TVector& a, const TVector& b) { return {a.X - b.X, a.Y - b.Y, a.Z - b.Z}; }
TVector Scale(const TVector& a, double k) { return {a.X * k, a.Y * k, a.Z * k}; }
// Needs a vector of nonzero length, because it divides by that length.
TVector Norm(const TVector& a) { return Scale(a, 1 / std::sqrt(Dot(a, a))); }
TVector Cross(const TVector& a, const TVector& b) {
    return {a.Y * b.Z - a.Z * b.Y, a.Z * b.X - a.X * b.Z, a.X * b.Y - a.Y * b.X};
}
double Length(const TVector& a) { return std::sqrt(a.X * a.X + a.Y * a.Y + a.Z * a.Z); }

// Sums amplitude * cos(phase + frequency * t) for each power of t in turn, so the lists must come
// in rising powers from 0. With clampAngle each power's share is cut below one turn before it is
// added; the total itself may still exceed a turn, which is harmless to the sines and cosines
// taken of it.
double Series(std::span<const TTermList> powers, double t, bool clampAngle) {
    double tpower = 1, coord = 0;
    for (const TTermList& list : powers) {
        double sum = 0;
        for (const TTerm& term : list) sum += term.Amplitude * std::cos(term.Phase + (t * term.Frequency));
        double incr = tpower * sum;
        if (clampAngle) incr = std::fmod(incr, kTwoPi);
        coord += incr;
        tpower *= t;
    }
    return coord;
}

TVector Helio(const TVsopBody& body, double tt) {
    // The series run in Julian millennia, while tt is in days.
    const double t = tt / kDaysPerMillennium;
    const double lon = Series(body.Lon, t, true);
    const double lat = Series(body.Lat, t, false);
    const double rad = Series(body.Rad, t, false);
    const double rCosLat = rad * std::cos(lat);
    const double e0 = rCosLat * std::cos(lon), e1 = rCosLat * std::sin(lon), e2 = rad * std::sin(lat);
    // Ecliptic J2000 to the J2000 equator.
    return {e0 + 0.000000440360 * e1 - 0.000000190919 * e2,
            -0.000000479966 * e0 + 0.917482137087 * e1 - 0.397776982902 * e2,
            0.397776982902 * e1 + 0.917482137087 * e2};
}

// Position of one moon relative to Jupiter on the J2000 equator, in AU. The series give six
// orbital elements: semi-major axis, mean longitude, the pair K, H for eccentricity and
// pericentre, and the pair Q, P for inclination and node.
TVector MoonOffset(const TMoonTheory& m, double tt) {
    const double t = tt + 18262.5;  // days from 1950-01-01 00:00
    double elem[6] = {0, m.Al[0] + (t * m.Al[1]), 0, 0, 0, 0};
    for (const TTerm& a : m.A) elem[0] += a.Amplitude * std::cos(a.Phase + (t * a.Frequency));
    for (const TTerm& l : m.L) elem[1] += l.Amplitude * std::sin(l.Phase + (t * l.Frequency));
    elem[1] = std::fmod(elem[1], kTwoPi);
    // fmod keeps the sign of its argument, so a negative longitude needs one more turn to land in
    // 0 to 2 pi.
    if (elem[1] < 0) elem[1] += kTwoPi;
    for (const TTerm& z : m.Z) {
        const double arg = z.Phase + (t * z.Frequency);
        elem[2] += z.Amplitude * std::cos(arg);
        elem[3] += z.Amplitude * std::sin(arg);
    }
    for (const TTerm& z : m.Zeta) {
        const double arg = z.Phase + (t * z.Frequency);
        elem[4] += z.Amplitude * std::cos(arg);
        elem[5] += z.Amplitude * std::sin(arg);
    }
    // The elements to a position in Jupiter's equatorial frame (Kepler's equation in
    // k = e cos w, h = e sin w).
    const double A = elem[0], AL = elem[1], K = elem[2], H = elem[3], Q = elem[4], P = elem[5];
    double CE, SE, DE;
    // First guess for the eccentric longitude: one substitution of the mean longitude into
    // Kepler's equation. The loop below refines it by Newton steps.
    double EE = AL + K * std::sin(AL) - H * std::cos(AL);
    // Bounds the loop at 100 passes, so that it ends even if the step never drops below 1e-12
    // radians.
    int guard = 0;
    do {
        CE = std::cos(EE);
        SE = std::sin(EE);
        DE = (AL - EE + K * SE - H * CE) / (1.0 - K * CE - H * SE);
        EE += DE;
    } while (std::fabs(DE) >= 1.0e-12 && ++guard < 100);
    // EE moved after the loop last took its sine and cosine, so both are taken afresh for the
    // final value.
    CE = std::cos(EE);
    SE = std::sin(EE);
    const double DLE = H * CE - K * SE;
    const double PHI = std::sqrt(1.0 - K * K - H * H);
    const double PSI = 1.0 / (1.0 + PHI);
    // X1 and Y1 are the place within the orbital plane, measured from Jupiter's centre; the terms
    // in Q and P then tilt that plane into Jupiter's equatorial frame.
    const double X1 = A * (CE - K - PSI * H * DLE);
    const double Y1 = A * (SE - H + PSI * K * DLE);
    const double F2 = 2.0 * std::sqrt(1.0 - Q * Q - P * P);
    const double P2 = 1.0 - 2.0 * P * P;
    const double Q2 = 1.0 - 2.0 * Q * Q;
    const double PQ = 2.0 * P * Q;
    const double x = X1 * P2 + Y1 * PQ, y = X1 * PQ + Y1 * Q2, z = (Q * Y1 - X1 * P) * F2;
    const auto& R = JupiterEquatorToJ2000;
    // The first index of R runs with x, y and z, so the matrix is applied by columns. Swapping the
    // indices would rotate the opposite way.
    return {R[0][0] * x + R[1][0] * y + R[2][0] * z, R[0][1] * x + R[1][1] * y + R[2][1] * z,
            R[0][2] * x + R[1][2] * y + R[2][2] * z};
}

// Jupiter's north pole (IAU), J2000 equator.
TVector Pole(double tt) {
    const double T = tt / 36525;
    const double ra = (268.056595 - 0.006499 * T) * kGalPi / 180, dec = (64.495303 + 0.002413 * T) * kGalPi / 180;
    return {std::cos(dec) * std::cos(ra), std::cos(dec) * std::sin(ra), std::sin(dec)};
}

// Jupiter as seen from the Earth at `ut`, its light time solved: the geocentric vector in AU.
TVector GeoJupiter(double ut) {
    const double tt = TerrestrialTime(ut);
    // The Earth stays at the moment of observation; only Jupiter is moved back by the light time.
    const TVector earth = HelioEarth(tt);
    // Starts with no light time at all. Each pass takes the distance to Jupiter's last place,
    // divides it by the speed of light and looks again at that earlier instant. At 5 AU the delay
    // is 5 / 173.14 = 0.0289 day, about 42 minutes.
    double ltt = tt;
    for (int iter = 0; iter < 10; ++iter) {
        const TVector pos = Sub(HelioJupiter(ltt), earth);
        const double lt = Length(pos) / kLightAuPerDay;
        const double ltt2 = TerrestrialTime(ut - lt);
        // Settled once the instant moves by less than 1e-9 day, under 0.1 ms. After ten passes
        // without that, the latest instant is used as it stands.
        if (std::fabs(ltt2 - ltt) < 1.0e-9) return pos;
        ltt = ltt2;
    }
    return Sub(HelioJupiter(ltt), earth);
}

struct TDiscPlace {
    double Value;  // below 1 inside the disc (or the shadow cone)
    bool Front;    // on the side of the view
};

// A moon's place against Jupiter's disc seen from a direction `view` (unit vector from
// Jupiter); `shrink` is the shadow cone's narrowing per km behind the planet (0: the disc).
TDiscPlace DiscPlace(const TVector& offsetKm, const TVector& view, const TVector& northPole, double shrink) {
    // Distance towards the viewer: positive in front of the planet, negative behind it. What
    // remains in p is the moon's displacement across the line of sight.
    const double along = Dot(offsetKm, view);
    const TVector p = Sub(offsetKm, Scale(view, along));
    // Upright axis of the picture: the pole with its part along the view removed. This needs a
    // view that does not run along the pole, or nothing is left to normalise.
    const TVector up = Norm(Sub(northPole, Scale(view, Dot(northPole, view))));
    const TVector right = Cross(up, view);
    const double sinB = Dot(northPole, view);
    // Apparent polar half-axis of the flattened disc. It is 66854 km with the view in the equator
    // plane (sinB = 0) and would grow to 71492 km seen from over a pole.
    const double b = std::sqrt(kEquatorialKm * kEquatorialKm * sinB * sinB + kPolarKm * kPolarKm * (1 - sinB * sinB));
    // The cone narrows only behind the planet. With Jupiter 5.2 AU from the Sun, shrink is about
    // 1.12e-8 per km, so 1,000,000 km behind it k is about 0.989. With shrink 0 the disc keeps its
    // full size.
    const double k = along < 0 ? 1 - shrink * -along : 1;
    // Both axes are scaled to the outline, so x * x + y * y equals 1 exactly on the edge. The moon
    // counts as a point, its centre.
    const double x = Dot(p, right) / (kEquatorialKm * k), y = Dot(p, up) / (b * k);
    return {x * x + y * y, along > 0};
}

// Negative while the moon is inside (on the given side), positive otherwise.
double Inside(double value, bool side) { return side ? value - 1 : 1 + std::fabs(value); }

// Needs opposite signs at a and b, with fa the value at a. Each step keeps the half whose ends
// still differ in sign. Only the sign is used, so the jump in Inside does no harm.
double Bisect(int moon, int kind, double a, double b, double fa) {
    for (int i = 0; i < kHalvings; ++i) {
        const double c = (a + b) / 2;
        const double fc = Indicators(c)[moon][kind];
        if ((fc < 0) == (fa < 0)) {
            a = c;
            fa = fc;
        } else {
            b = c;
        }
    }
    return (a + b) / 2;
}

// JavaScript's Math.round: the nearest whole number, halves upwards.
double RoundHalfUp(double x) {
    // Compares the fraction instead of adding 0.5 first, since that addition could itself round up
    // a value just below a half. Halves go upwards for negative values too: -2.5 gives -2, where
    // std::round gives -3.
    const double f = std::floor(x);
    return x - f >= 0.5 ? f + 1 : f;
}

// The brackets of grid[first .. last] (last included as the end of the final bracket).
void ScanPiece(std::span<const double> grid, size_t first, size_t last, std::vector<TPhenomenon>& out,
               std::atomic<size_t>& done, size_t total, std::atomic<double>* progress,
               const std::atomic<bool>* cancel) {
    // The instant grid[first] also ends the previous piece. It is computed twice, but its brackets
    // on either side belong to different pieces, so no event is lost or doubled.
    TIndicators prev = Indicators(grid[first]);
    for (size_t i = first + 1; i <= last; ++i) {
        // Cancelling leaves the events found so far in out; the caller must discard them.
        if (cancel && cancel->load(std::memory_order_relaxed)) return;
        const TIndicators cur = Indicators(grid[i]);
        // k is the moon and j the kind. A value that turns negative marks a start, one that leaves
        // the negative range an end.
        for (int k = 0; k < 4; ++k)
            for (int j = 0; j < 4; ++j)
                if ((prev[k][j] < 0) != (cur[k][j] < 0))
                    out.push_back({Bisect(k, j, grid[i - 1], grid[i], prev[k][j]), k, static_cast<EPhenomenon>(j),
                                   cur[k][j] < 0});
        prev = cur;
        // The counter is common to all pieces, and progress is stored at multiples of 512 brackets
        // to keep the threads from contending for it.
        const size_t n = ++done;
        if (progress && n % 512 == 0) progress->store(static_cast<double>(n) / static_cast<double>(total));
    }
}

constexpr const char* kLabels[4] = {"  I", " II", "III", " IV"};
// Indexed by kind, so the order must match the four values Indicators writes for each moon.
constexpr const char* kCodes[4] = {"Ecl", "Occ", "Tra", "Sha"};
constexpr const char* kMonths[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                     "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

}  // namespace

// sky::DeltaTSeconds expects a Julian day, hence the J2000 offset.
double DeltaTSeconds(double ut) { return sky::DeltaTSeconds(ut + 2451545.0); }

TVector HelioEarth(double tt) { return Helio(EarthSeries, tt); }
TVector HelioJupiter(double tt) { return Helio(JupiterSeries, tt); }

std::array<TVector, 4> MoonOffsets(double tt) {
    std::array<TVector, 4> out;
    for (int k = 0; k < 4; ++k) out[k] = MoonOffset(MoonTheories[k], tt);
    return out;
}

// Works with the light that reaches the Earth at ut: Jupiter, its pole and its moons are all taken
// at the earlier instant when that light left the planet. Bisect and ScanPiece rely on the signs
// alone.
TIndicators Indicators(double ut) {
    const TVector geoKm = Scale(GeoJupiter(ut), kKmPerAu);
    const double tau = std::sqrt(Dot(geoKm, geoKm)) / kKmPerAu / kLightAuPerDay;
    const double then = TerrestrialTime(ut - tau);
    const TVector toEarth = Norm(Scale(geoKm, -1));
    const TVector helio = HelioJupiter(then);
    const double sunDistKm = std::sqrt(helio.X * helio.X + helio.Y * helio.Y + helio.Z * helio.Z) * kKmPerAu;
    const TVector toSun = Norm({-helio.X, -helio.Y, -helio.Z});
    // Relative narrowing of the umbra per km behind Jupiter: the Sun's radius less Jupiter's, over
    // their distance, expressed in Jupiter radii.
    const double shrink = (kSunKm - kEquatorialKm) / (kEquatorialKm * sunDistKm);
    const TVector pole = Pole(then);
    const std::array<TVector, 4> moons = MoonOffsets(then);
    TIndicators out;
    for (int k = 0; k < 4; ++k) {
        const TVector off = Scale(moons[k], kKmPerAu);
        const TDiscPlace e = DiscPlace(off, toEarth, pole, 0), s = DiscPlace(off, toSun, pole, shrink);
        // Order of the kinds: behind Jupiter in its shadow, behind the disc seen from the Earth,
        // in front of the disc, and between Jupiter and the Sun with the shadow falling on the
        // planet.
        out[k] = {Inside(s.Value, !s.Front), Inside(e.Value, !e.Front), Inside(e.Value, e.Front),
                  Inside(s.Value, s.Front)};
    }
    return out;
}

// Same light time and axes as Indicators, so that a drawn moon agrees with the listed events. Here
// the offsets stay signed, and Y is divided by the equatorial radius too, not by the flattened
// one.
std::array<TApparentOffset, 4> ApparentOffsets(double ut) {
    const TVector geoKm = Scale(GeoJupiter(ut), kKmPerAu);
    const double tau = std::sqrt(Dot(geoKm, geoKm)) / kKmPerAu / kLightAuPerDay;
    const double then = TerrestrialTime(ut - tau);
    const TVector toEarth = Norm(Scale(geoKm, -1));
    const TVector pole = Pole(then);
    const TVector up = Norm(Sub(pole, Scale(toEarth, Dot(pole, toEarth))));
    const TVector right = Cross(up, toEarth);
    const std::array<TVector, 4> moons = MoonOffsets(then);
    std::array<TApparentOffset, 4> out;
    for (int k = 0; k < 4; ++k) {
        const TVector off = Scale(moons[k], kKmPerAu);
        out[k] = {Dot(off, right) / kEquatorialKm, Dot(off, up) / kEquatorialKm, Dot(off, toEarth) > 0};
    }
    return out;
}

double GeocentricDistanceAU(double ut) { return Length(GeoJupiter(ut)); }

double YearStartUT(int year) {
    // Whole milliseconds keep the difference exact until the single division. For 2000 the result
    // is -0.5, midnight being half a day before J2000 noon.
    const std::int64_t ms = DaysFromCivil(year, 1, 1) * kMsPerDay;
    return static_cast<double>(ms - kJ2000Ms) / static_cast<double>(kMsPerDay);
}

// Returns the scan instants that cover one year, with one at or before its start and, where the
// steps reach it, one at or after its end, so that events at the turn of the year lie inside a
// bracket.
std::vector<double> YearScanGrid(int year) {
    int first = year, last = year;
    bool alone = true;
    for (const auto& span : kSpans)
        if (year >= span[0] && year <= span[1]) {
            first = span[0];
            last = span[1];
            alone = false;
        }
    const double from = YearStartUT(first), to = YearStartUT(last + 1);
    // An instant rounds into the year from half a minute before its 1 January on.
    const double low = YearStartUT(year) - 1.0 / 1440, high = YearStartUT(year + 1);
    // A year scanned alone also takes the step before its 1 January and the one reaching
    // past its end, so that nothing rounding into it is missed.
    const double end = alone ? to + kStepDays : to + 1e-9;
    std::vector<double> grid;
    grid.reserve(static_cast<size_t>((high - low) / kStepDays) + 4);
    if (alone) grid.push_back(from - kStepDays);
    auto take = [&](double t) {
        if (t <= low) {
            // Only the last instant at or before the year's start is kept.
            if (!grid.empty() && grid.back() <= low) grid.back() = t;
            else grid.push_back(t);
        } else if (grid.empty() || grid.back() < high) {
            grid.push_back(t);
        }
    };
    take(from);
    // Steps are added one by one from the start of the span, even for a late year in it. The
    // accumulated rounding is part of the grid; computing t directly, or starting at the year
    // itself, would shift the instants in their last bits.
    for (double t = from + kStepDays; t <= end; t += kStepDays) {
        take(t);
        if (t >= high) break;
    }
    return grid;
}

// The result does not depend on the number of threads: the pieces are fixed by the grid, each
// fills its own list, and the lists are joined in order. After a cancel the list is incomplete
// although progress still ends at 1, so callers must check the flag themselves.
std::vector<TPhenomenon> ScanPhenomena(std::span<const double> grid, unsigned threads, std::atomic<double>* progress,
                                       const std::atomic<bool>* cancel) {
    // One instant makes no bracket, so there is nothing to compare; progress is left as it was.
    if (grid.size() < 2) return {};
    const size_t brackets = grid.size() - 1;
    // Pieces of about 10 days: enough to share among the threads, each found whole.
    const size_t pieceLength = 2880;
    // Rounded up, so that a short last piece is included: 105120 brackets, 365 days, make 37
    // pieces.
    const size_t pieces = (brackets + pieceLength - 1) / pieceLength;
    std::vector<std::vector<TPhenomenon>> found(pieces);
    std::atomic<size_t> done{0};
    vcl::RunParallel(pieces, threads, [&](size_t p) {
        const size_t first = p * pieceLength, last = std::min(brackets, first + pieceLength);
        ScanPiece(grid, first, last, found[p], done, brackets, progress, cancel);
    });
    std::vector<TPhenomenon> all;
    for (const auto& piece : found) all.insert(all.end(), piece.begin(), piece.end());
    // Events of one bracket arrive by moon and kind, not by time. Equal instants are ordered by
    // moon, and the stable sort leaves the rest in the order found.
    std::stable_sort(all.begin(), all.end(), [](const TPhenomenon& a, const TPhenomenon& b) {
        const double d = a.UT - b.UT;
        return d != 0 ? d < 0 : a.Moon < b.Moon;
    });
    if (progress) progress->store(1.0);
    return all;
}

std::string PhenomenonLine(const TPhenomenon& p, int* year) {
    // J2000 falls on a whole minute, so rounding minutes counted from it gives the nearest clock
    // minute. UT -0.5 becomes -720 minutes, day 10957 and minute 0: 1 Jan 2000 0:00.
    const double minutes = RoundHalfUp(p.UT * 1440);
    const std::int64_t ms = static_cast<std::int64_t>(minutes) * 60000 + kJ2000Ms;
    // Floor division: instants before 1970 have negative milliseconds.
    std::int64_t days = ms / kMsPerDay;
    if (ms % kMsPerDay < 0) --days;
    const std::int64_t dayMs = ms - days * kMsPerDay;
    const TCivil c = CivilFromDays(days);
    const int hour = static_cast<int>(dayMs / 3600000), minute = static_cast<int>(dayMs / 60000 % 60);
    if (year) *year = static_cast<int>(c.Year);
    char text[64];
    // Fills 34 characters for a four-digit year; IsCompletePhenomenaYear checks the same columns,
    // so the two must change together.
    std::snprintf(text, sizeof text, "%s  %s %s     %2d %s %04d %2d:%02d", kLabels[p.Moon & 3], kCodes[p.Kind & 3],
                  p.Start ? "sta" : "end", c.Day, kMonths[c.Month - 1], static_cast<int>(c.Year), hour, minute);
    return text;
}

std::vector<std::string> PhenomenaYearLines(int year, unsigned threads, std::atomic<double>* progress,
                                            const std::atomic<bool>* cancel) {
    const std::vector<double> grid = YearScanGrid(year);
    const std::vector<TPhenomenon> found = ScanPhenomena(grid, threads, progress, cancel);
    // Checked after the scan, because a cancelled scan returns a partial list that looks like any
    // other.
    if (cancel && cancel->load()) return {};
    std::vector<std::string> lines;
    lines.reserve(found.size());
    for (const TPhenomenon& p : found) {
        int y = 0;
        std::string line = PhenomenonLine(p, &y);
        // The year is judged after rounding. An event at 23:59:40 on 31 December reads 0:00 on 1
        // January and so belongs to the following year's list.
        if (y == year) lines.push_back(std::move(line));
    }
    return lines;
}

// Accepts a text only if each line has the exact layout of PhenomenonLine, the dates are real days
// of the given year, the times never run backwards, and the list reaches from early January to
// late December.
bool IsCompletePhenomenaYear(std::string_view text, int year) {
    constexpr size_t kLength = 34;
    if (text.size() < 2 || text.substr(text.size() - 2) != "\r\n") return false;
    size_t count = 0;
    long previous = -1;  // minute of the year
    int firstDay = 0, lastMonth = 0, lastDay = 0;
    static const int kMonthDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    size_t at = 0;
    while (at < text.size()) {
        const size_t end = text.find("\r\n", at);
        if (end == std::string_view::npos) return false;
        const std::string_view l = text.substr(at, end - at);
        at = end + 2;
        if (l.size() != kLength) return false;
        // Columns are counted from 1, as in the layout; the lambdas convert them to string
        // positions.
        auto is = [&](size_t col, std::string_view what) { return l.substr(col - 1, what.size()) == what; };
        // Gives -1 for anything but digits, which the range checks on day, hour and minute then
        // refuse. A blank is accepted only in the first column, and only where blankLead allows
        // it.
        auto number = [&](size_t a, size_t b, bool blankLead) {
            int v = 0;
            for (size_t c = a; c <= b; ++c) {
                const char ch = l[c - 1];
                if (ch == ' ' && blankLead && c == a) continue;
                if (ch < '0' || ch > '9') return -1;
                v = v * 10 + (ch - '0');
            }
            return v;
        };
        bool moon = false, code = false;
        for (const char* m : kLabels) moon = moon || is(1, m);
        for (const char* c : kCodes) code = code || is(6, c);
        int month = 0;
        for (int k = 0; k < 12; ++k)
            if (is(21, kMonths[k])) month = k + 1;
        if (!moon || !code || !(is(10, "sta") || is(10, "end")) || !is(4, "  ") || !is(9, " ") ||
            !is(13, "     ") || !is(20, " ") || !is(24, " ") || !is(29, " ") || !is(32, ":") || month == 0)
            return false;
        const int day = number(18, 19, true), y = number(25, 28, false), hour = number(30, 31, true),
                  minute = number(33, 34, false);
        const int monthDays = kMonthDays[month - 1] + (month == 2 && leap ? 1 : 0);
        if (y != year || day < 1 || day > monthDays || hour < 0 || hour > 23 || minute < 0 || minute > 59)
            return false;
        // The blank-led fields carry their leading blank only for one digit.
        if ((l[17] == ' ') != (day < 10) || (l[29] == ' ') != (hour < 10)) return false;
        long dayOfYear = day;
        for (int k = 0; k < month - 1; ++k) dayOfYear += kMonthDays[k] + (k == 1 && leap ? 1 : 0);
        // Serves only for comparing lines, so it does not matter that 1 January 0:00 counts as
        // 1440. Equal minutes are allowed, as two moons can share one.
        const long when = (dayOfYear * 24 + hour) * 60 + minute;
        if (when < previous) return false;
        previous = when;
        // A list that opens in another month gets 99, which fails the final test for a start by 3
        // January.
        if (count == 0) firstDay = month == 1 ? day : 99;
        lastMonth = month;
        lastDay = day;
        ++count;
    }
    // The count is a plausibility range: a list cut short in the middle could still have proper
    // first and last lines.
    return count >= 2000 && count <= 4000 && firstDay <= 3 && lastMonth == 12 && lastDay >= 29;
}

}  // namespace galilean
