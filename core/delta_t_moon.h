// Delta T (terrestrial minus universal time) from a decimal year, and universal to
// terrestrial time, for the Moon report: the program's one delta T (core/sky_frame.h).
#pragma once

// TT - UT in seconds for a decimal year.
double AlmanacDeltaT(double Year);

// The Julian day in universal time turned into the same instant in terrestrial time.
double UtToTt(double JD);
