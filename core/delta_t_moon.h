// The Moon's own time scale: delta T (terrestrial minus universal time) from a decimal
// year, and universal to terrestrial time. Separate from the displayed instant's DeltaT.
#pragma once

// TT - UT in seconds for a decimal year; two polynomials split at the year 2013.
double AlmanacDeltaT(double Year);

// The Julian day in universal time turned into the same instant in terrestrial time.
double UtToTt(double JD);
