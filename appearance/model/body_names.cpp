#include "appearance/model/body_names.h"

std::string BodyNames[12];

namespace appearance {

void SetBodyNames(const std::string& language) {
    static const char* const Polish[12] = {"",       "Merkury", "Wenus",  "Ziemia", "Mars",   "Jowisz",
                                           "Saturn", "Uran",    "Neptun", "Pluton", "Słońce", "Księżyc"};
    static const char* const English[12] = {"",       "Mercury", "Venus",   "Earth", "Mars", "Jupiter",
                                            "Saturn", "Uranus",  "Neptune", "Pluto", "Sun",  "Moon"};
    const char* const* names = language == "polski" ? Polish : language == "english" ? English : nullptr;
    if (!names) return;
    for (int i = 0; i < 12; ++i) BodyNames[i] = names[i];
}

}  // namespace appearance
