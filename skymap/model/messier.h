// The Messier and Caldwell objects on the sky map, and the name of the Hyades, without the
// canvas. Both catalogues share one line layout ("./mess_2000_new.txt", line n is M n;
// "./caldwell_new.txt", line n is Caldwell n):
//   1-3 designation, 17-21 type code ("STAR"/"STER" in 18-21: dark nebula), right ascension
//   24-25 h 27-28 min 30 tenths, "-" in 32 for the south, declination 33-34 deg 36-37 min,
//   magnitude 40-43, major size 50-54 with its unit in 56 ("m" or "s"), minor size 58-62
//   with its unit in 64, position angle 68-70.
// The symbols, sizes and information lines are those of the other deep-sky layers.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "skymap/model/deepsky.h"

namespace skymap {

// Decodes a line; the magnitude must be a number (these files carry no default).
TDsoRecord DecodeMessierLine(std::string_view line);

std::vector<TDsoItem> ComputeMessierLayer(const TPickPoint& pick);
std::vector<TDsoItem> ComputeMessierLayer(const sky::TSkyFrame& frame, const TPickPoint& pick);  // through a frame
// The Caldwell layer, with the Hyades named under Caldwell 41 when it is drawn as a cluster.
std::vector<TDsoItem> ComputeCaldwellLayer(const TPickPoint& pick);
std::vector<TDsoItem> ComputeCaldwellLayer(const sky::TSkyFrame& frame, const TPickPoint& pick);  // through a frame

}  // namespace skymap
