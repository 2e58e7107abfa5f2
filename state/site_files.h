// Observing sites: the 99 site-and-horizon files, the active horizon profile, the six
// remembered site slots and the user's site list.
//
// Site file "./hor_NN.txt" (NN 01..99), one value per line:
//   1 description (settings panel, site-choice list, key of imported satellite passes)
//   2 site name            3 longitude (deg, "-" west; "." or ",")
//   4 latitude ("-" south)  5 time zone (whole hours east)
//   6 main viewing azimuth (deg)  7 short name for file names ("WARSZAWA")
//   8 satellite-pass page link    9 ISS pass page link (either may be empty)
//   10.. the horizon profile, lines as in "./horizon.txt", up to the first empty line.
// "./horizon.txt": one point per line, "sAAA HH": sign, azimuth 000..180, blank, altitude.
// "./sites.txt": records of five lines (name, short name, zone, longitude, latitude),
// sorted by name. "./PRIVATE/horuser.txt": fourteen lines (six slot numbers each followed
// by its caption, then the two sizes of the object information field).
#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "state/sites.h"
#include "vcl/runtime/errors.h"


// What choosing a site shows in the settings panel and the two satellite-pass panels.
struct TSitePanelTexts {
    std::string HorizonNumber;  // Panel122: the file number, no leading zero
    std::string Description;    // Label226, Label602, Label705
    std::string SiteName;       // Edit34 (-> SiteTitle)
    std::string Longitude;      // Edit7: unsigned, decimal comma
    std::string LongitudeSide;  // Panel91: "E" or "W"
    std::string Latitude;       // Edit6
    std::string LatitudeSide;   // Panel90: "N" or "S"
    std::string TimeZone;       // Edit9
    std::string ShortName;      // Edit35 (-> SiteFileKey)
    std::string PassLink;       // Edit96; Button118 enabled when not empty
    std::string IssLink;        // Edit114; Button143 enabled when not empty
    double HomeAzimuth = 0;     // line 6
    // The profile as "./horizon.txt" takes it (the flat horizon when the profile starts or
    // ends with an empty line, no lines when the file ends after its header).
    std::vector<std::string> Horizon;
};

// The contents of "./PRIVATE/horuser.txt".
struct TSiteSlots {
    std::array<int32_t, SiteSlotCount + 1> Horizon{};      // entries 1..6
    std::array<std::string, SiteSlotCount + 1> Caption{};  // entries 1..6
    int32_t InfoFieldSize = 0;    // SpinEdit18
    int32_t InfoFieldHeight = 0;  // SpinEdit19
};


extern const char* const SiteListFile;        // "./sites.txt"
extern const char* const SiteSlotsFile;       // "./PRIVATE/horuser.txt"
// The location page of the satellite-pass prediction site (the query is added to it).
extern const char* const PassSiteLocationPage;

// "./hor_07.txt" for 7.
std::string SiteFileName(int number);
// The description (line 1) of every site file 01..99, in file order. A missing or unreadable
// file gives an empty description in its place, so one missing file never stops start-up and
// the list positions keep matching the file numbers. `missing`, when given, receives the
// numbers of the files that could not be read.
std::vector<std::string> ReadSiteDescriptions(std::vector<int>* missing = nullptr);
// Start-up and after an editor save: SiteChoiceItems := ReadSiteDescriptions().
void FillSiteChoiceFromSiteFiles(std::vector<int>* missing = nullptr);

// The texts of a loaded site into the settings panel and the two satellite-pass panels
// (Panel122, Label226, Label602, Label705, Edit34, Edit7/Panel91, Edit6/Panel90, Edit9,
// Edit35, Edit96/Button118, Edit114/Button143).
void ShowSiteTexts(const TSitePanelTexts& t);
// The site's satellite-pass page links into Edit96 and Edit114, each link button enabled when
// its edit holds a link. A link the site file leaves empty keeps the edit as it is.
void ShowSitePassLinks(const TSitePanelTexts& t);
// Reads site file `number` whole and turns it into panel texts and its profile, without
// changing anything. Missing file: vcl::EInOutError; line 6 not a number: vcl::EConvertError.
TSitePanelTexts ReadSiteFile(int number);

// The displayed site as one value (the observer, the names, the azimuth, the profile).
TObservingSite DisplayedObservingSite();
// Applies a site whole, in one step: "./horizon.txt" rewritten with its profile (first, so a
// failed write changes nothing), then the observer, SiteTitle, SiteFileKey, SiteDescription,
// SiteHomeAzimuth, the profile the map draws and the site numbers; where the summer-time
// table holds, the summer time of the displayed instant is the table's. Does not redraw.
void ApplySite(const TObservingSite& site);
// The site a site file describes, its coordinates and zone converted (errors as
// ObserverFromTexts raises them); the summer time is given.
TObservingSite SiteOfFile(const TSitePanelTexts& texts, int32_t summerTime);

// NEXT (+1), PREV (-1), "+5", "-5": CurrentHorizonNumber moves by `step`, kept within 1..99,
// then the file is read. The number moves even when that file fails to load, so stepping can
// pass a missing file. Nothing displayed changes.
TSitePanelTexts StepSite(int step);
// Slot set command: CurrentHorizonNumber := SiteSlotHorizon[slot], then the file is read.
// A slot number outside 1..99 raises vcl::EListError and changes nothing.
TSitePanelTexts SetSiteFromSlot(int slot);
// Slot remember command: SiteSlotHorizon[slot] := CurrentHorizonNumber (the slot's caption
// panel takes the description shown in Label226). A slot outside 1..6 raises vcl::EListError.
void RememberSiteInSlot(int slot);

// "./PRIVATE/horuser.txt": read at start-up (fills SiteSlotHorizon), written by the
// settings save (safely); the write is refused, the file kept, when the file was not read
// in this run (its slots would be saved as zeros).
TSiteSlots ReadSiteSlots();
void WriteSiteSlots(const TSiteSlots& slots);

// Site-choice list double-click on line `index` (0-based, -1 for none). While the list shows
// site-file descriptions it reads site file index + 1 (CurrentHorizonNumber := index + 1);
// while it shows the names of the site list, the line is not a site-file number and nothing
// is read. Returns the texts when a site was read. Nothing displayed changes.
std::optional<TSitePanelTexts> ChooseSiteFromList(int index);
// "Dodaj": appends the record to "./sites.txt", reads the file back, sorts it by name in
// character-code order (Windows-1250: capitals, small letters, then letters with
// diacritics), rewrites it and shows the names. A file that already holds 300 records
// raises vcl::EListError and is left as it was; a name with a character Windows-1250 has
// not raises vcl::EConvertError before anything is written.
void AddSiteRecord(const TSiteRecord& record);
// "Usuń": removes record index + 1 of "./sites.txt" when the list shows the site-list names
// (the positions then are record numbers); with no line selected or while the list shows
// site-file descriptions nothing happens. The file is read before it is rewritten, never
// rewritten from an empty list. Returns true when a record was removed.
bool DeleteSiteRecord(int index);
// Reads "./sites.txt" into SiteRecords / SiteRecordCount.
void ReadSiteRecords();
// Character-code order of two names (Windows-1250 bytes), as the list is sorted.
bool SiteNameLess(const std::string& a, const std::string& b);

// Site editor. "Edycja": HorizonFileName := the site file of `number`; returns its lines.
std::vector<std::string> OpenSiteEditor(int number);
// The editor's save (double-click): the header lines 1..9 are kept as they are, empty ones
// included, and from line 10 on only non-empty lines; the text is written to the file the
// editor opened, that file becomes the chosen site (CurrentHorizonNumber := its number, so
// the number shown always names the file whose texts the panel shows) and the site-choice
// list is refilled. Returns the texts of the saved site, applied like any chosen site when
// the settings are saved; `saved`, when given, gets the lines written.
TSitePanelTexts SaveSiteEditor(const std::vector<std::string>& text,
                               std::vector<std::string>* saved = nullptr);
// The editor's help file for the language: "./hor_edit_pol.txt" or "./hor_edit_eng.txt".
std::string SiteEditorHelpFile(const std::string& language);

// The observer fields of the settings panel, as texts.
struct TObserverTexts {
    std::string TimeZone;       // Edit9: whole hours
    std::string SummerTime;     // Edit8: 0 or 1
    std::string Longitude;      // Edit7: unsigned degrees
    std::string LongitudeSide;  // Panel91: "E" or "W"
    std::string Latitude;       // Edit6: unsigned degrees
    std::string LatitudeSide;   // Panel90: "N" or "S"
};
// The file key of a place typed into the coordinate fields, in Polish and in English.
inline constexpr const char* OwnPositionShortName = "WLASNA";
inline constexpr const char* OwnPositionShortNameEnglish = "OWN";
// The names of the place the settings fields hold. While the fields hold the active site
// file's coordinates and zone, the site's own names; once they differ, "własna pozycja" (in
// English "own position"), or the name the user has typed over it, for both the site name
// and the description the footer shows: a name never claims a site the coordinates no
// longer are. A field that is not a number counts as differing.
struct TTypedPlaceName {
    bool OwnPosition = false;  // the name field is then the user's to change
    std::string SiteName, Description;
    // The short name that keys the place's files (the occultation predictions): the site's,
    // or for a typed place one that names no site.
    std::string ShortName;
};
TTypedPlaceName NameOfTypedPlace(const TObserverTexts& typed, const TSitePanelTexts& site,
                                 const std::string& currentName, const std::string& language);
// The displayed site (SiteTitle, SiteDescription, SiteFileKey) named in `language` where it
// carries the generic name of a typed place; a name the user gave it stays.
void NameDisplayedOwnPositionIn(const std::string& language);

// The observer the texts describe, converted and checked, nothing set yet.
struct TObserver {
    int32_t TimeZone = 0;
    int32_t SummerTime = 0;
    long double Longitude = 0;  // degrees, west negative
    long double Latitude = 0;   // degrees, south negative
};
// A longitude beyond 180 degrees or a latitude beyond 90 degrees: the field that holds it.
class ECoordinateRange : public vcl::EConvertError {
public:
    ECoordinateRange(const std::string& what, const char* edit) : vcl::EConvertError(what), Edit(edit) {}
    const char* Edit;  // "Edit7" (longitude) or "Edit6" (latitude)
};
// Converts the texts: the size of the longitude, negative for "W" or a negative number; the
// size of the latitude, exactly 0 made 0.01, negative for "S" or a negative number. A text
// that is not a number raises vcl::EConvertError naming its field; a coordinate out of range
// raises ECoordinateRange.
TObserver ObserverFromTexts(const TObserverTexts& texts);
// TimeZoneHours, SummerTime, ObserverLongitude (ObserverLongitudeCopy reads the same) and
// ObserverLatitude; then, where the summer-time table holds for the new site, SummerTime is
// the table's for the displayed instant (the typed value counts elsewhere).
void ApplyObserver(const TObserver& observer);
// Both steps: every text is converted and checked before anything is set, so an error leaves
// the observer as it was, never half of one site and half of another.
void ApplyObserverTexts(const TObserverTexts& texts);
// The texts that show the observer as it is (the settings panel's fields refilled).
TObserverTexts ObserverTexts();
// The minus signs a coordinate may be typed or pasted with (the minus sign U+2212, the dashes
// U+2010 to U+2015, the small and full-width hyphen-minus) become "-", in place: each is a
// minus, never a character to drop.
void TypedMinusSignsAsHyphens(std::string& text);
// A typed coordinate made convertible, in place: every "." becomes ",", every minus sign "-",
// then every character but the digits, "," and the signs is dropped (a letter or a degree
// sign goes; a sign stays, so that one the conversion cannot take is refused rather than lost).
void NormaliseCoordinateText(std::string& text);
// A sign typed before a coordinate (after blanks) moves to its side switch: "-" (or another
// minus sign) sets the second side (`negative`: "S" or "W"), "+" the first; the text keeps the
// rest.
void TakeCoordinateSign(std::string& text, std::string& side, char positive, char negative);
// "./prefazy.txt": the main viewing azimuth of the site (decimal comma) and the zoom factor
// of the wheel in per cent, written safely; refused, like the slots, when it was not read.
void WriteHomeAzimuthFile(double homeAzimuth, int32_t wheelZoomPercent);

// Location page: normalises the coordinate edit texts in place (points become commas, every
// character but digits, commas and signs is dropped) and returns the page address of the
// typed coordinates (negative for "S" / "W" or a negative number) for the opener. The displayed site is not touched.
// An empty edit raises vcl::EConvertError, a coordinate out of range ECoordinateRange.
std::string LocationPageAddress(std::string& longitudeText, const std::string& longitudeSide,
                                std::string& latitudeText, const std::string& latitudeSide);
