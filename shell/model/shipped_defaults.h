// The settings file and the colour file as the program ships them (data/vm.cfg and
// data/colours.txt, built in), byte for byte.
#pragma once
#include <string_view>

namespace shell {

std::string_view ShippedSettings();
std::string_view ShippedColours();

}  // namespace shell
