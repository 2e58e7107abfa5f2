// The observing sites as every part sees them: the active site file and its viewing azimuth,
// the six remembered site slots and the records of the user's site list. The site files are
// read and written by state/site_files.h (the appearance part's site commands, the time part's
// pass lines, the start-up and the settings).
#pragma once
#include <array>
#include <cstdint>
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

extern int32_t CurrentHorizonNumber;  // 1..99, the active site file
extern double SiteHomeAzimuth;        // degrees, line 6 of the active site file
extern std::string HorizonFileName;   // the site file the site editor has open
extern std::string SiteTitle;         // follows the site-name edit (Edit34)
extern std::string SiteFileKey;       // follows the short-name edit (Edit35)
extern std::array<int32_t, SiteSlotCount + 1> SiteSlotHorizon;  // slots 1..6
extern TSiteRecord SiteRecords[SiteRecordCapacity + 1];         // records 1..300
extern int32_t SiteRecordCount;
// The site-choice list (ListBox13): the descriptions of the site files 01..99 in file order,
// or, after "Dodaj" / "Usuń", the names of the site list.
extern std::vector<std::string> SiteChoiceItems;
extern bool SiteChoiceShowsRecords;

// The active site's horizon profile, which the site switch rewrites and the map draws.
extern const char* const HorizonProfileFile;  // "./horizon.txt"
// The flat horizon: "-180 00", "-090 00", "+000 00", "+090 00", "+180 00".
const std::vector<std::string>& DefaultHorizonProfile();
