#include "state/site_files.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>

#include "state/controls.h"
#include "core/clock.h"
#include "core/time_globals.h"
#include "core/view_centre.h"
#include "core/window_globals.h"
#include "vcl/runtime/codepage.h"
#include "vcl/runtime/errors.h"
#include "vcl/runtime/loaded_files.h"
#include "vcl/runtime/numtext.h"
#include "vcl/runtime/paths.h"
#include "vcl/runtime/textfile.h"


const char* const SiteListFile = "./sites.txt";
const char* const SiteSlotsFile = "./PRIVATE/horuser.txt";
const char* const PassSiteLocationPage = "https://www.heavens-above.com/SelectLocation.aspx";
namespace {

// A coordinate out of range, in the language in force.
std::string RangeMessage(bool longitude, const std::string& value) {
    if (UiLanguage == "english")
        return (longitude ? "Longitude: " : "Latitude: ") + value +
               (longitude ? " is beyond 180 degrees" : " is beyond 90 degrees");
    return (longitude ? "Długość geograficzna: " : "Szerokość geograficzna: ") + value +
           (longitude ? " wykracza poza 180 stopni" : " wykracza poza 90 stopni");
}

constexpr int HeaderLines = 9;
int editedHorizonNumber = 0;  // the number of the file the site editor opened

// Line k (1-based) of a file read whole; past the end an empty line, as ReadLn gives.
const std::string& LineAt(const std::vector<std::string>& lines, size_t k) {
    static const std::string empty;
    return k >= 1 && k <= lines.size() ? lines[k - 1] : empty;
}

// A coordinate line of a site file: points become commas, a leading "-" turns into the
// second side letter.
void SplitCoordinate(const std::string& line, char positive, char negative, std::string& text,
                     std::string& side) {
    text = line;
    std::replace(text.begin(), text.end(), '.', ',');
    if (!text.empty() && text[0] == '-') {
        text.erase(0, 1);
        side = std::string(1, negative);
    } else {
        side = std::string(1, positive);
    }
}

void CheckSlot(int slot) {
    if (slot < 1 || slot > SiteSlotCount)
        throw vcl::EListError("Site slot index out of bounds (" + std::to_string(slot) + ")");
}

std::vector<std::string> ProfileOf(const std::vector<std::string>& lines) {
    std::vector<std::string> profile;
    for (size_t k = HeaderLines + 1; k <= lines.size(); ++k) {
        if (lines[k - 1].empty()) {
            const auto& flat = DefaultHorizonProfile();
            profile.insert(profile.end(), flat.begin(), flat.end());
            break;
        }
        profile.push_back(lines[k - 1]);
    }
    return profile;
}

TSitePanelTexts TextsOf(int number, const std::vector<std::string>& lines) {
    TSitePanelTexts t;
    t.HorizonNumber = std::to_string(number);
    t.Description = LineAt(lines, 1);
    t.SiteName = LineAt(lines, 2);
    SplitCoordinate(LineAt(lines, 3), 'E', 'W', t.Longitude, t.LongitudeSide);
    SplitCoordinate(LineAt(lines, 4), 'N', 'S', t.Latitude, t.LatitudeSide);
    t.TimeZone = LineAt(lines, 5);
    // The user edits these files by hand: a bad azimuth is named with its file and line.
    t.HomeAzimuth = static_cast<double>(
        vcl::ReadAtFileLine(SiteFileName(number), 6, [&] { return vcl::StrToFloat(LineAt(lines, 6)); }));
    t.ShortName = LineAt(lines, 7);
    t.PassLink = LineAt(lines, 8);
    t.IssLink = LineAt(lines, 9);
    t.Horizon = ProfileOf(lines);
    return t;
}

void WriteSiteRecords(const std::vector<TSiteRecord>& records) {
    std::vector<std::string> lines;
    lines.reserve(records.size() * 5);
    for (const auto& r : records) {
        lines.push_back(r.SiteName);
        lines.push_back(r.ShortName);
        lines.push_back(r.TimeZone);
        lines.push_back(r.Longitude);
        lines.push_back(r.Latitude);
    }
    vcl::WriteAllLines(SiteListFile, lines);
}

void ShowSiteRecordNames() {
    SiteChoiceItems.clear();
    for (int k = 1; k <= SiteRecordCount; ++k) SiteChoiceItems.push_back(SiteRecords[k].SiteName);
    SiteChoiceShowsRecords = true;
}

}  // namespace

std::string SiteFileName(int number) {
    return "./hor_" + std::string(number < 10 ? "0" : "") + std::to_string(number) + ".txt";
}

std::vector<std::string> ReadSiteDescriptions(std::vector<int>* missing) {
    std::vector<std::string> items;
    items.reserve(SiteFileCount);
    for (int n = 1; n <= SiteFileCount; ++n) {
        try {
            vcl::TextFile f;
            f.Assign(SiteFileName(n));
            f.Reset();
            items.push_back(f.ReadLn());
            f.Close();
        } catch (const vcl::EInOutError&) {
            items.emplace_back();
            if (missing) missing->push_back(n);
        }
    }
    return items;
}

void FillSiteChoiceFromSiteFiles(std::vector<int>* missing) {
    SiteChoiceItems = ReadSiteDescriptions(missing);
    SiteChoiceShowsRecords = false;
}

TSitePanelTexts ReadSiteFile(int number) { return TextsOf(number, vcl::ReadAllLines(SiteFileName(number))); }

TObservingSite DisplayedObservingSite() {
    TObservingSite s;
    s.Number = DisplayedSiteNumber;
    s.Name = SiteTitle;
    s.ShortName = SiteFileKey;
    s.Description = SiteDescription;
    s.Longitude = ObserverLongitude;
    s.Latitude = ObserverLatitude;
    s.TimeZone = TimeZoneHours;
    s.SummerTime = SummerTime;
    s.HomeAzimuth = SiteHomeAzimuth;
    s.Horizon = DisplayedHorizon;
    return s;
}

void ApplySite(const TObservingSite& site) {
    if (site.Horizon) vcl::WriteAllLines(HorizonProfileFile, *site.Horizon);
    DisplayedSiteNumber = site.Number;
    CurrentHorizonNumber = site.Number;
    SiteTitle = site.Name;
    SiteFileKey = site.ShortName;
    SiteDescription = site.Description;
    SiteHomeAzimuth = site.HomeAzimuth;
    if (site.Horizon) DisplayedHorizon = site.Horizon;
    ApplyObserver({site.TimeZone, site.SummerTime, site.Longitude, site.Latitude});
}

TObservingSite SiteOfFile(const TSitePanelTexts& t, int32_t summerTime) {
    const TObserver o = ObserverFromTexts(
        {t.TimeZone, vcl::IntToStr(summerTime), t.Longitude, t.LongitudeSide, t.Latitude, t.LatitudeSide});
    TObservingSite s;
    s.Number = vcl::StrToInt(t.HorizonNumber);
    s.Name = t.SiteName;
    s.ShortName = t.ShortName;
    s.Description = t.Description;
    s.Longitude = o.Longitude;
    s.Latitude = o.Latitude;
    s.TimeZone = o.TimeZone;
    s.SummerTime = o.SummerTime;
    s.HomeAzimuth = t.HomeAzimuth;
    s.Horizon = t.Horizon;
    return s;
}

TSitePanelTexts StepSite(int step) {
    CurrentHorizonNumber = std::clamp(CurrentHorizonNumber + step, 1, SiteFileCount);
    return ReadSiteFile(CurrentHorizonNumber);
}

TSitePanelTexts SetSiteFromSlot(int slot) {
    CheckSlot(slot);
    const int32_t number = SiteSlotHorizon[slot];
    if (number < 1 || number > SiteFileCount)
        throw vcl::EListError("Site slot " + std::to_string(slot) + " holds no site file (" +
                              std::to_string(number) + ")");
    CurrentHorizonNumber = number;
    return ReadSiteFile(CurrentHorizonNumber);
}

void RememberSiteInSlot(int slot) {
    CheckSlot(slot);
    SiteSlotHorizon[slot] = CurrentHorizonNumber;
}

TSiteSlots ReadSiteSlots() {
    vcl::TextFile f;
    f.Assign(SiteSlotsFile);
    f.Reset();
    TSiteSlots s;
    auto number = [&f](int32_t lo, int32_t hi) {
        const std::string line = f.ReadLn();
        return vcl::FileInt(line, SiteSlotsFile, f.LineNumber(), lo, hi);
    };
    for (int k = 1; k <= SiteSlotCount; ++k) {
        s.Horizon[k] = number(0, SiteFileCount);  // 0: an empty slot
        s.Caption[k] = f.ReadLn();
    }
    s.InfoFieldSize = number(-1000000, 1000000);
    s.InfoFieldHeight = number(-1000000, 1000000);
    f.Close();
    SiteSlotHorizon = s.Horizon;
    vcl::MarkLoaded(SiteSlotsFile);
    return s;
}

void WriteSiteSlots(const TSiteSlots& slots) {
    vcl::RequireLoaded(SiteSlotsFile, {SiteSlotsFile});
    std::vector<std::string> lines;
    for (int k = 1; k <= SiteSlotCount; ++k) {
        lines.push_back(vcl::IntToStr(slots.Horizon[k]));
        lines.push_back(slots.Caption[k]);
    }
    lines.push_back(vcl::IntToStr(slots.InfoFieldSize));
    lines.push_back(vcl::IntToStr(slots.InfoFieldHeight));
    vcl::WriteAllLines(SiteSlotsFile, lines);
}

std::optional<TSitePanelTexts> ChooseSiteFromList(int index) {
    if (index < 0 || index >= static_cast<int>(SiteChoiceItems.size())) return std::nullopt;
    // A site-list name is not a site-file number: loading file index + 1 would choose
    // some other site.
    if (SiteChoiceShowsRecords) return std::nullopt;
    if (index >= SiteFileCount) return std::nullopt;
    CurrentHorizonNumber = index + 1;
    return ReadSiteFile(CurrentHorizonNumber);
}

bool SiteNameLess(const std::string& a, const std::string& b) {
    const std::string ca = vcl::Utf8ToCp1250(a), cb = vcl::Utf8ToCp1250(b);
    return std::lexicographical_compare(
        ca.begin(), ca.end(), cb.begin(), cb.end(), [](char x, char y) {
            return static_cast<unsigned char>(x) < static_cast<unsigned char>(y);
        });
}

void ReadSiteRecords() {
    vcl::TextFile f;
    f.Assign(SiteListFile);
    f.Reset();
    std::vector<TSiteRecord> records;
    while (!f.Eof()) {
        if (static_cast<int>(records.size()) >= SiteRecordCapacity) {
            f.Close();
            throw vcl::EListError("The site list holds more than " +
                                  std::to_string(SiteRecordCapacity) + " sites");
        }
        TSiteRecord r;
        r.SiteName = f.ReadLn();
        r.ShortName = f.ReadLn();
        r.TimeZone = f.ReadLn();
        r.Longitude = f.ReadLn();
        r.Latitude = f.ReadLn();
        records.push_back(std::move(r));
    }
    f.Close();
    SiteRecordCount = static_cast<int32_t>(records.size());
    for (int k = 1; k <= SiteRecordCount; ++k) SiteRecords[k] = std::move(records[k - 1]);
}

void AddSiteRecord(const TSiteRecord& record) {
    // Check the capacity before anything is written: a list that is full stays as it is.
    ReadSiteRecords();
    if (SiteRecordCount >= SiteRecordCapacity)
        throw vcl::EListError("The site list is full (" + std::to_string(SiteRecordCapacity) +
                              " sites)");
    // A name with a character the list's code page has not is refused before anything is
    // written (it would come back as "?").
    for (const std::string* name : {&record.SiteName, &record.ShortName}) {
        std::string bad;
        if (!vcl::Cp1250CanStore(*name, &bad))
            throw vcl::EConvertError("The name '" + *name + "' cannot be saved: the character '" + bad +
                                     "' has no Windows-1250 code");
    }
    vcl::AppendLines(SiteListFile, {record.SiteName, record.ShortName, record.TimeZone, record.Longitude,
                                    record.Latitude});
    ReadSiteRecords();
    // Exchange sort by name: a later record strictly less than the one at j swaps with it.
    for (int j = 1; j <= SiteRecordCount; ++j)
        for (int k = j + 1; k <= SiteRecordCount; ++k)
            if (SiteNameLess(SiteRecords[k].SiteName, SiteRecords[j].SiteName))
                std::swap(SiteRecords[j], SiteRecords[k]);
    WriteSiteRecords(std::vector<TSiteRecord>(SiteRecords + 1, SiteRecords + 1 + SiteRecordCount));
    ReadSiteRecords();
    ShowSiteRecordNames();
}

bool DeleteSiteRecord(int index) {
    if (index < 0 || !SiteChoiceShowsRecords) return false;
    // Rewrite from the file as it is now, never from a list that was not read.
    ReadSiteRecords();
    if (index >= SiteRecordCount) return false;
    std::vector<TSiteRecord> kept;
    for (int k = 1; k <= SiteRecordCount; ++k)
        if (k != index + 1) kept.push_back(SiteRecords[k]);
    WriteSiteRecords(kept);
    ReadSiteRecords();
    ShowSiteRecordNames();
    return true;
}

std::vector<std::string> OpenSiteEditor(int number) {
    const std::string name = SiteFileName(number);
    auto lines = vcl::LoadTextLines(vcl::ResolveName(name));
    HorizonFileName = name;
    editedHorizonNumber = number;
    return lines;
}

TSitePanelTexts SaveSiteEditor(const std::vector<std::string>& text,
                               std::vector<std::string>* saved) {
    if (HorizonFileName.empty() || editedHorizonNumber < 1)
        throw vcl::EInOutError("No site file open in the editor");
    std::vector<std::string> lines;
    for (size_t k = 1; k <= text.size(); ++k)
        if (k <= HeaderLines || !text[k - 1].empty()) lines.push_back(text[k - 1]);
    vcl::SaveTextLines(vcl::ResolveName(HorizonFileName), lines);
    // The saved file becomes the chosen site, whatever number was stepped to meanwhile.
    TSitePanelTexts t = ReadSiteFile(editedHorizonNumber);
    CurrentHorizonNumber = editedHorizonNumber;
    FillSiteChoiceFromSiteFiles();
    if (saved) *saved = std::move(lines);
    return t;
}

std::string SiteEditorHelpFile(const std::string& language) {
    return language == "english" ? "./hor_edit_eng.txt" : "./hor_edit_pol.txt";
}

namespace {

// Converts one field; an error names the field's caption in the language in force (the
// number's own words are the layer's, shown in the language in force by the error box).
template <typename Convert>
auto Field(const char* polish, const char* english, Convert convert) {
    try {
        return convert();
    } catch (const vcl::EConvertError& e) {
        throw vcl::EConvertError(std::string(UiLanguage == "english" ? english : polish) + ": " + e.what());
    }
}

}  // namespace

TObserver ObserverFromTexts(const TObserverTexts& t) {
    TObserver o;
    o.TimeZone = Field("Strefa czasowa", "Time zone", [&] { return vcl::StrToInt(t.TimeZone); });
    o.SummerTime = Field("Czas letni", "Summer time", [&] { return vcl::StrToInt(t.SummerTime); });
    auto number = [](std::string text) {
        TypedMinusSignsAsHyphens(text);
        return vcl::StrToFloat(text);
    };
    long double longitude = Field("Długość geograficzna", "Longitude", [&] { return number(t.Longitude); });
    long double latitude = Field("Szerokość geograficzna", "Latitude", [&] { return number(t.Latitude); });
    // A negative number is on the second side whatever the switch says: its sign is kept.
    const bool west = longitude < 0 || t.LongitudeSide == "W", south = latitude < 0 || t.LatitudeSide == "S";
    longitude = longitude < 0 ? -longitude : longitude;
    latitude = latitude < 0 ? -latitude : latitude;
    if (longitude > 180)
        throw ECoordinateRange(RangeMessage(true, t.Longitude), "Edit7");
    if (latitude > 90)
        throw ECoordinateRange(RangeMessage(false, t.Latitude), "Edit6");
    if (west) longitude = -longitude;
    if (latitude == 0) latitude = 0.01L;  // keeps the observer off the exact equator
    if (south) latitude = -latitude;
    o.Longitude = longitude;
    o.Latitude = latitude;
    return o;
}

void ApplyObserver(const TObserver& o) {
    TimeZoneHours = o.TimeZone;
    SummerTime = o.SummerTime;
    ObserverLongitude = o.Longitude;
    ObserverLatitude = o.Latitude;
    // Where the summer-time table holds, it gives the displayed instant's value at once: a
    // site applied never keeps the previous site's value until the next "now".
    SummerTime = SummerTimeAt(static_cast<double>(CurrentJD));
    // The view keeps its altitude and azimuth above the new horizon: the centre's right
    // ascension and declination are those of the new site's sky.
    sky::RecomputeViewCentre(sky::StepPoleGuard);
}

void ApplyObserverTexts(const TObserverTexts& t) { ApplyObserver(ObserverFromTexts(t)); }

TObserverTexts ObserverTexts() {
    TObserverTexts t;
    t.TimeZone = vcl::IntToStr(TimeZoneHours);
    t.SummerTime = vcl::IntToStr(SummerTime);
    t.Longitude = vcl::FloatToStr(ObserverLongitude < 0 ? -ObserverLongitude : ObserverLongitude);
    t.LongitudeSide = ObserverLongitude < 0 ? "W" : "E";
    t.Latitude = vcl::FloatToStr(ObserverLatitude < 0 ? -ObserverLatitude : ObserverLatitude);
    t.LatitudeSide = ObserverLatitude < 0 ? "S" : "N";
    return t;
}

void TypedMinusSignsAsHyphens(std::string& text) {
    static constexpr std::string_view minuses[] = {
        "\u2212", "\u2010", "\u2011", "\u2012", "\u2013", "\u2014", "\u2015", "\uFE63", "\uFF0D"};
    for (std::string_view minus : minuses)
        for (size_t at = text.find(minus); at != std::string::npos; at = text.find(minus, at + 1))
            text.replace(at, minus.size(), "-");
}

void NormaliseCoordinateText(std::string& text) {
    TypedMinusSignsAsHyphens(text);
    std::string out;
    for (char c : text) {
        if (c == '.') c = ',';
        if ((c >= '0' && c <= '9') || c == ',' || c == '-' || c == '+') out += c;
    }
    text = out;
}

void TakeCoordinateSign(std::string& text, std::string& side, char positive, char negative) {
    TypedMinusSignsAsHyphens(text);
    size_t at = 0;
    while (at < text.size() && (text[at] == ' ' || text[at] == '\t')) ++at;
    if (at == text.size() || (text[at] != '-' && text[at] != '+')) return;
    side = std::string(1, text[at] == '-' ? negative : positive);
    text.erase(0, at + 1);
}

void WriteHomeAzimuthFile(double homeAzimuth, int32_t wheelZoomPercent) {
    vcl::RequireLoaded("./prefazy.txt", {"./prefazy.txt"});
    vcl::WriteAllLines("./prefazy.txt", {vcl::FloatToStr(homeAzimuth), vcl::IntToStr(wheelZoomPercent)});
}

std::string LocationPageAddress(std::string& longitudeText, const std::string& longitudeSide,
                                std::string& latitudeText, const std::string& latitudeSide) {
    NormaliseCoordinateText(longitudeText);
    NormaliseCoordinateText(latitudeText);
    long double latitude = vcl::StrToFloat(latitudeText);
    if (latitudeSide == "S" && latitude > 0) latitude = -latitude;
    long double longitude = vcl::StrToFloat(longitudeText);
    if (longitudeSide == "W" && longitude > 0) longitude = -longitude;
    if (longitude > 180 || longitude < -180)
        throw ECoordinateRange(RangeMessage(true, longitudeText), "Edit7");
    if (latitude > 90 || latitude < -90)
        throw ECoordinateRange(RangeMessage(false, latitudeText), "Edit6");
    auto withPoint = [](long double x) {
        std::string s = vcl::FloatToStr(x);
        std::replace(s.begin(), s.end(), ',', '.');
        return s;
    };
    return std::string(PassSiteLocationPage) + "?lat=" + withPoint(latitude) +
           "&lng=" + withPoint(longitude) + "&loc=Unspecified&alt=0&tz=CET";
}

namespace {
// The generic name of a place typed by its coordinates, in Polish and in English.
const char* const OwnPositionWords[] = {"własna pozycja", "own position"};
}  // namespace

void NameDisplayedOwnPositionIn(const std::string& language) {
    const bool english = language == "english";
    const std::string word = OwnPositionWords[english ? 1 : 0];
    for (std::string* text : {&SiteTitle, &SiteDescription})
        if (*text == OwnPositionWords[0] || *text == OwnPositionWords[1]) *text = word;
    if (SiteFileKey == OwnPositionShortName || SiteFileKey == OwnPositionShortNameEnglish)
        SiteFileKey = english ? OwnPositionShortNameEnglish : OwnPositionShortName;
}

TTypedPlaceName NameOfTypedPlace(const TObserverTexts& typed, const TSitePanelTexts& site,
                                 const std::string& currentName, const std::string& language) {
    auto number = [](std::string text, long double& value) {
        NormaliseCoordinateText(text);
        try {
            value = vcl::StrToFloat(text);
            return true;
        } catch (const vcl::EConvertError&) {
            return false;
        }
    };
    auto same = [&](const std::string& a, const std::string& b) {
        long double x = 0, y = 0;
        return number(a, x) && number(b, y) && std::fabs(x - y) < 1e-6L;
    };
    auto zone = [](const std::string& text) {
        try {
            return std::optional<int32_t>(vcl::StrToInt(text));
        } catch (const vcl::EConvertError&) {
            return std::optional<int32_t>();
        }
    };
    const std::optional<int32_t> typedZone = zone(typed.TimeZone), siteZone = zone(site.TimeZone);
    const bool atSite = same(typed.Longitude, site.Longitude) && typed.LongitudeSide == site.LongitudeSide &&
                        same(typed.Latitude, site.Latitude) && typed.LatitudeSide == site.LatitudeSide &&
                        typedZone && typedZone == siteZone;
    if (atSite) return {false, site.SiteName, site.Description, site.ShortName};
    const char* const* own = OwnPositionWords;
    const bool generic = currentName.empty() || currentName == site.SiteName || currentName == site.Description ||
                         currentName == own[0] || currentName == own[1];
    const std::string name = generic ? own[language == "english" ? 1 : 0] : currentName;
    return {true, name, name, language == "english" ? OwnPositionShortNameEnglish : OwnPositionShortName};
}

void ShowSiteTexts(const TSitePanelTexts& t) {
    TControls& c = Controls();
    c.SetText("Panel122", t.HorizonNumber);
    for (const char* label : {"Label226", "Label602", "Label705"}) c.SetText(label, t.Description);
    c.SetText("Edit34", t.SiteName);
    c.SetText("Edit7", vcl::NumberInLanguage(t.Longitude, UiLanguage == "english"));
    c.SetText("Panel91", t.LongitudeSide);
    c.SetText("Edit6", vcl::NumberInLanguage(t.Latitude, UiLanguage == "english"));
    c.SetText("Panel90", t.LatitudeSide);
    c.SetText("Edit9", t.TimeZone);
    c.SetText("Edit35", t.ShortName);
    ShowSitePassLinks(t);
}

void ShowSitePassLinks(const TSitePanelTexts& t) {
    TControls& c = Controls();
    // A site file without a link leaves the link the user keeps in the edit: the pass panels'
    // insert and save write the edit over the user's link file.
    auto show = [&c](const char* edit, const char* button, const std::string& link) {
        if (!link.empty()) c.SetText(edit, link);
        c.SetEnabled(button, !c.GetText(edit).empty());
    };
    show("Edit96", "Button118", t.PassLink);
    show("Edit114", "Button143", t.IssLink);
}
