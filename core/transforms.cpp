// Rectangular to spherical, ecliptic <-> equatorial, angular distance and the
// sexagesimal text.
#include "core/transforms.h"

#include <algorithm>
#include <cmath>

#include "core/celvo_astro.h"
#include "core/horizontal.h"
#include "core/time_globals.h"
#include "core/window_globals.h"
#include "vcl/runtime/numtext.h"

long double WspLongitude = 0;
long double WspLatitude = 0;
long double WspDistance = 0;
long double ElEqRA = 0;
long double ElEqDec = 0;

long double EclipticLongitude = 0;
long double EclipticLatitude = 0;
long double EclipticLongitudeIn = 0;
long double EclipticLatitudeIn = 0;

long double AngleToFormat = 0;
std::string AngleText;

namespace {
// Arc sine and arc cosine of an argument that rounding may push just past +-1.
long double SafeAsin(long double x) { return std::asin(std::clamp(x, -1.0L, 1.0L)); }
long double SafeAcos(long double x) { return std::acos(std::clamp(x, -1.0L, 1.0L)); }
}  // namespace

void SetPiConstAndObliquity() {
    EclipticObliquity = (23.0L + 13.0L / 30.0L) * PiConst / 180.0L;
}

// Spherical coordinates of P1 - P2. The vector is scaled down by 1000 and its length
// up again, which keeps the squares in range for any input.
void TCelvoAstro::Wsp(long double& L, long double& B, long double X1, long double Y1, long double Z1,
                      long double X2, long double Y2, long double Z2, long double& R) {
    const long double dx = (X1 - X2) / 1000.0L;
    const long double dy = (Y1 - Y2) / 1000.0L;
    const long double dz = (Z1 - Z2) / 1000.0L;
    L = std::atan2(dy, dx);
    B = std::atan2(dz, std::sqrt(dx * dx + dy * dy));
    R = std::sqrt(dx * dx + dy * dy + dz * dz) * 1000.0L;
}

// Ecliptic longitude and latitude to right ascension (0..2pi) and declination, J2000.
void TCelvoAstro::ElEq2000(long double& RA, long double& Dec, long double L, long double B) {
    const long double e = J2000Obliquity;
    const long double y = std::sin(L) * std::cos(e) - std::tan(B) * std::sin(e);
    const long double x = std::cos(L);
    if (x != 0) {
        RA = std::atan2(y, x);
    } else if (y > 0) {
        RA = PiConst / 2.0L;
    } else if (y < 0) {
        RA = 3.0L * PiConst / 2.0L;
    } else {
        RA = 0;  // a celestial pole: any right ascension
    }
    if (RA < 0) RA = RA + 2.0L * PiConst;
    Dec = SafeAsin(std::sin(B) * std::cos(e) + std::cos(B) * std::sin(e) * std::sin(L));
}

// Angular distance of two directions (right ascension, declination), 0..pi.
void TCelvoAstro::Dis(long double& D, long double A1, long double D1, long double A2, long double D2) {
    D = SafeAcos(std::sin(D1) * std::sin(D2) + std::cos(D1) * std::cos(D2) * std::cos(A1 - A2));
}

// The catalogue place ObjectRA (hours), ObjectDec (degrees) to the ecliptic longitude and
// latitude of date (degrees) at the displayed instant.
void TCelvoAstro::Button54Click() { EclipticOfObjectIn(DisplayedSkyFrame()); }

void EclipticOfObjectIn(const sky::TSkyFrame& frame) {
    CentreDecRad = PiConst * ObjectDec / 180.0L;
    double lambda, beta;
    frame.EclipticOfDate(sky::UnitFromRaDec(static_cast<double>(ObjectRA), static_cast<double>(ObjectDec)), lambda,
                         beta);
    EclipticLongitude = lambda;
    EclipticLatitude = beta;
}

// Ecliptic longitude and latitude of date (EclipticLongitudeIn, EclipticLatitudeIn, degrees)
// at the displayed instant to the catalogue place ObjectRA (hours), ObjectDec (degrees).
void TCelvoAstro::Button3Click() {
    const sky::TRaDec place = sky::RaDecFromVector(DisplayedSkyFrame().FromEclipticOfDate(
        static_cast<double>(EclipticLongitudeIn), static_cast<double>(EclipticLatitudeIn)));
    ObjectRA = place.RaHours;
    ObjectDec = place.DecDegrees;
}

// Sexagesimal text: sign and whole part in four characters, minutes, seconds cut to
// hundredths with the decimal comma: "  12 30 56,25", " -12 30 56,25", "  -0 30 00,00"; an
// angle that reads all zeros has no sign.
void TCelvoAstro::Button6Click() {
    const long double v = AngleToFormat;
    const long double a = std::fabs(v);
    const long double b = vcl::Int(a);
    const long double c = (a - b) * 60.0L;
    const long double d = vcl::Int(c);
    long double e = (c - d) * 60.0L;

    std::string text;
    if (v < 0)
        text = b < 10 ? "  -" : (b < 100 ? " -" : "-");
    else
        text = b < 10 ? "   " : (b < 100 ? "  " : " ");
    text += vcl::IntToStr(vcl::Trunc(b));

    if (d < 10)
        text += " 0" + vcl::IntToStr(vcl::Trunc(d));
    else if (d < 100)
        text += " " + vcl::IntToStr(vcl::Trunc(d));

    e = vcl::Int(e * 100.0L) / 100.0L;
    if (e == 60) e = 59.99L;
    std::string seconds = vcl::FloatToStr(e);
    if (e < 10 && e >= 0) seconds = "0" + seconds;
    if (e == vcl::Int(e)) seconds += ",00";
    seconds += "000000000";
    text += " " + seconds.substr(0, 5);
    AngleText = vcl::WithoutZeroSign(text, static_cast<int>(text.size()));
}
