// The observing sites as every part sees them: the active site file and its viewing azimuth,
// the six remembered site slots and the records of the user's site list. The site files are
// read and written by state/site_files.h (the appearance part's site commands, the time part's
// pass lines, the start-up and the settings).
#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

constexpr int SiteFileCount = 99;
constexpr int SiteSlotCount = 6;
constexpr int SiteRecordCapacity = 300;

struct TSiteHeader {
    std::string Description, SiteName, Longitude, Latitude, TimeZone, HomeAzimuth, ShortName,
        PassLink, IssLink;
};

// A record of "./sites.txt", the texts of the settings edits it was taken from.
struct TSiteRecord {
    std::string SiteName;   // Edit34
    std::string ShortName;  // Edit35
    std::string TimeZone;   // Edit9
    std::string Longitude;  // Edit7, unsigned
    std::string Latitude;   // Edit6, unsigned
};

// The observing site as one value: where the observer stands, the zone and summer time kept
// there, its names, the main viewing azimuth and the horizon profile. A site is applied whole,
// in one step (ApplySite, state/site_files.h); until then a chosen site changes nothing shown.
struct TObservingSite {
    int32_t Number = 1;        // the site file it came from, 1..99
    std::string Name;          // SiteTitle
    std::string ShortName;     // SiteFileKey
    std::string Description;   // SiteDescription: the footer and the satellite-pass panels
    long double Longitude = 0; // degrees, west negative
    long double Latitude = 0;  // degrees, south negative
    int32_t TimeZone = 0;      // whole hours east
    int32_t SummerTime = 0;    // where the summer-time table holds, the table's value counts
    double HomeAzimuth = 0;    // degrees
    // Lines as in "./horizon.txt"; nullopt keeps the profile in force.
    std::optional<std::vector<std::string>> Horizon;
};

// The settings panel's site number: the displayed site's, or the site chosen there and not
// yet applied (NEXT, PREV, the slots, the list, the editor). Closing the panel without
// saving brings it back to DisplayedSiteNumber.
extern int32_t CurrentHorizonNumber;  // 1..99
extern int32_t DisplayedSiteNumber;   // 1..99, the site file of the displayed site
extern double SiteHomeAzimuth;        // degrees, line 6 of the active site file
extern std::string HorizonFileName;   // the site file the site editor has open
extern std::string SiteTitle;         // the displayed site's name
extern std::string SiteFileKey;       // the displayed site's short name (keys its files)
extern std::string SiteDescription;   // the displayed site's description (the footer)
// The displayed site's horizon profile, the lines the map draws. Empty (nullopt) until a site
// is applied or the map first needs it, when "./horizon.txt" as the start-up finds it is read.
extern std::optional<std::vector<std::string>> DisplayedHorizon;
extern std::array<int32_t, SiteSlotCount + 1> SiteSlotHorizon;  // slots 1..6
extern TSiteRecord SiteRecords[SiteRecordCapacity + 1];         // records 1..300
extern int32_t SiteRecordCount;
// The site-choice list (ListBox13): the descriptions of the site files 01..99 in file order,
// or, after "Dodaj" / "Usuń", the names of the site list.
extern std::vector<std::string> SiteChoiceItems;
extern bool SiteChoiceShowsRecords;

// The displayed site's horizon profile as a file: read at start, rewritten when a site is
// applied; the map draws DisplayedHorizon, never the file written on the way.
extern const char* const HorizonProfileFile;  // "./horizon.txt"
// The flat horizon: "-180 00", "-090 00", "+000 00", "+090 00", "+180 00".
const std::vector<std::string>& DefaultHorizonProfile();
