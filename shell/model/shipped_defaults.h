// The settings file, the colour file and the home azimuth file as the program ships them
// (data/vm.cfg, data/colours.txt and data/prefazy.txt, built in), byte for byte.
#pragma once
#include <string_view>

namespace shell {

std::string_view ShippedSettings();
std::string_view ShippedColours();
std::string_view ShippedHomeAzimuth();  // "./prefazy.txt": the home azimuth and the zoom factor

}  // namespace shell
