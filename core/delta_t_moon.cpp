#include "core/delta_t_moon.h"

double AlmanacDeltaT(double Year) {
    if (Year > 2013.0) {
        const double u = static_cast<double>((Year - 1800.0L) * 0.01L - 0.1L);
        return static_cast<double>(32.5L * u * u - 15.0L);
    }
    const double c = static_cast<double>(Year - 1902.0L);
    return static_cast<double>((0.00362L * c + 0.319L) * c);
}

double UtToTt(double JD) {
    // The decimal year counted in Julian years from J2000.0.
    const double Y = static_cast<double>((JD - 2451545.0L) / 365.25L + 2000.0L);
    return static_cast<double>(JD + AlmanacDeltaT(Y) / 86400.0L);
}
