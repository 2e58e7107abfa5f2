// The ten sets of web links of the links panel Panel359: set N lives in "./links" + N +
// ".txt", 48 lines, the caption and then the address of each of the 24 links. The captions
// go onto the link buttons, the addresses into LinkUrls; LinkSetNumber names the set shown.
#pragma once
#include <array>
#include <string>

#include "state/startup_files.h"

namespace office {

constexpr int LinkSetCount = 10;

// The link buttons, link k at [k - 1]: the left column Button85 .. Button96 from the top,
// the right column Button114 down to Button103 from the top.
extern const std::array<const char*, LinkCount> LinkButtons;
// The set buttons Button120 .. Button129, set n at [n - 1].
extern const std::array<const char*, LinkSetCount> SetButtons;

std::string LinkSetFile(int set);      // "./links7.txt"
std::string LinkSetFileName(int set);  // "links7.txt", as the editor gets it

struct TLinkSet {
    std::array<std::string, LinkCount> Captions, Urls;  // link k at [k - 1]
};

// The first 48 lines of the set's file; a short file gives empty captions and addresses.
// A missing file raises EInOutError.
TLinkSet ReadLinkSet(int set);

// The title of the links panel for a set in the interface language; false (title left
// as it is) for a language other than "polski" and "english".
bool LinkSetTitle(int set, std::string& title);

// Shows set n (1 .. 10) on the panel: the file is read first, and only once it has been read
// do LinkSetNumber, the stand-out set button, the title Label642, the captions and LinkUrls
// change. A set that cannot be read changes nothing (the error goes on to the caller).
// Another n does nothing.
void LoadLinkSet(int set);

}  // namespace office
