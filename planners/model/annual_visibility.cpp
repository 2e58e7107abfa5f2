/*
 * Ties the main window's globals to the annual tables: it turns the chosen object, year and site
 * into cache names, tells which caches are ready, computes tables and loads finished ones for the
 * diagram. The choosing functions record the object, and AnnualCacheCheck derives the names that
 * ComputeTarget hands on. A computation has three stages: preparing copies the globals into a
 * TAnnualJob, running works from that job, and finishing writes the cache (not for the map centre)
 * and sets the main window's position globals. SetAnnualYear has to come first, since names use
 * AnnualYear and grids use BaseJD.
 */
#include "planners/model/annual_visibility.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "core/calendar.h"
#include "core/celvo_astro.h"
#include "core/horizontal.h"
#include "core/moon_report.h"
#include "core/moon_sun_altitude.h"
#include "core/time_globals.h"
#include "core/transforms.h"
#include "core/window_globals.h"
#include "planners/model/altitude_chart.h"
#include "state/main_window_state.h"
#include "state/minor_bodies.h"
#include "state/sites.h"
#include "state/text_catalogues.h"
#include "vcl/runtime/errors.h"
#include "core/orbit_files.h"

// 0 is the map centre, 1, 2 and 4 to 9 a planet or Pluto, 10 an asteroid, 11 a comet, 12 the Moon.
// For 10 and 11 the record itself is in SelectedAsteroid or SelectedComet.
int32_t VisibilityObjectKind = 0;
// Belongs with BaseJD: changing one without the other would store one year's positions under
// another year's file name.
int32_t AnnualYear = 0;
long double BaseJD = 0;
// Local civil time with summer time included, unlike BaseJD, which stays on standard time.
int32_t ClockYear = 0, ClockMonth = 0, ClockDay = 0, ClockHour = 0, ClockMinute = 0, ClockHalfHour = 0,
        ClockHourCopy = 0;
// The same instant as the fields above, but counted from the UTC date and time.
long double ClockJD = 0;

void SetAnnualClock(const vcl::TSystemTime& utc) {
    ClockJD = static_cast<double>(CalendarJulianDay(utc.Year, utc.Month, utc.Day, utc.Hour, utc.Minute, utc.Second));
    // The whole date is shifted, not just the hour, because the day, month or year may change:
    // 23:30 UTC on 31 December in zone 1 without summer time is 0:30 on 1 January of the next
    // year.
    const planners::TCivilTime local = planners::ShiftHours(
        {utc.Year, utc.Month, utc.Day, utc.Hour, utc.Minute, utc.Second}, TimeZoneHours + SummerTime);
    ClockYear = local.Year;
    ClockMonth = local.Month;
    ClockDay = local.Day;
    ClockHour = local.Hour;
    ClockMinute = local.Minute;
    ClockHourCopy = local.Hour;
    // The start of the current half hour: minute 29 gives 0, minute 30 gives 30.
    ClockHalfHour = ClockMinute >= 30 ? 30 : 0;
}

// File names without the folder; an empty one means there is no file to read or write.
// AnnualCacheCheck refreshes the Sun's, the Moon's and the chosen kind's name, so the name of a
// kind not chosen may still carry an earlier year or site.
std::string SunCacheName, MoonCacheName, BodyCacheName, AsteroidCacheName, CometCacheName;
// 1 when the last AnnualCacheCheck found the Moon's cache ready for the current site and year,
// otherwise 0.
int32_t MoonCacheExists = 0;
// Filled by LoadDiagramTables once every file it needs has been read. With the map centre chosen
// the body table keeps what it held before.
planners::TVisibilityTable SunVisibilityTable, BodyVisibilityTable;

namespace planners {

namespace {

// Any other value, an empty one included, selects the Polish texts.
bool English(const std::string& language) { return language == "english"; }

std::string TrimRight(std::string s) {
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}

// The first n characters of a UTF-8 text (a character: a lead byte and its continuation bytes).
std::string FirstCharacters(const std::string& s, size_t n) {
    // A byte offset that moves one whole character per round: for "Paź 2024" and n = 3 it goes 1,
    // 2, 4, so the two bytes of "ź" stay together. A text shorter than n characters comes back
    // whole.
    size_t at = 0;
    for (size_t k = 0; k < n && at < s.size(); ++k) {
        ++at;
        while (at < s.size() && (static_cast<unsigned char>(s[at]) & 0xC0) == 0x80) ++at;
    }
    return s.substr(0, at);
}

// Records count from 1. The vector's size is tested as well as AsteroidCount because callers index
// with n directly: with 5 entries the highest usable record is 4.
bool AsteroidLoaded(int32_t n) {
    return n >= 1 && n <= AsteroidCount && n < static_cast<int32_t>(MinorBodyElements.size());
}
// Entry 0 is not a comet, so a list of 5 entries holds comets 1 to 4.
bool CometLoaded(int32_t n) { return n >= 1 && n < static_cast<int32_t>(CometElements().size()); }

// The name for the kind's cache of the current key and year; empty when there is none.
std::string NameOfKind(int kind) {
    // Kind 3 passes this test, but BodyCacheFileName answers it with an empty name.
    if (kind >= 1 && kind <= 9) return BodyCacheFileName(kind, SiteFileKey, AnnualYear);
    if (kind == 10) {
        // Without a designation the file name could not tell one asteroid from another, so no name
        // is given at all.
        const std::string d = AsteroidDesignation(SelectedAsteroid);
        return d.empty() ? std::string() : AsteroidCacheFileName(d, SiteFileKey, AnnualYear);
    }
    if (kind == 11) {
        const std::string d = CometDesignation(SelectedComet);
        return d.empty() ? std::string() : CometCacheFileName(d, SiteFileKey, AnnualYear);
    }
    return {};
}

}  // namespace

// Call it again when TimeZoneHours changes too, because the noon that starts the grid depends on
// the zone.
void SetAnnualYear(int year) {
    AnnualYear = year;
    BaseJD = AnnualBaseJD(year, TimeZoneHours);
}

// Carries a step of one month over the year's end: 13 becomes 1 of the next year and 0 becomes 12
// of the year before, with BaseJD moved along. The year moves by one however far outside 1 to 12
// the value lies.
int WrapAnnualMonth(int value) {
    if (value >= 13) {
        SetAnnualYear(AnnualYear + 1);
        return 1;
    }
    if (value <= 0) {
        SetAnnualYear(AnnualYear - 1);
        return 12;
    }
    return value;
}

// This is compared with a cache's companion, so a table made before the coordinates or the zone
// were changed no longer counts as ready.
TCacheSite CurrentCacheSite() { return {ObserverLatitude, ObserverLongitude, TimeZoneHours}; }

// An empty result means the key can be used in file names.
std::string SiteKeyNotice(const std::string& language) {
    if (PlainSiteKey(SiteFileKey)) return {};
    if (English(language))
        return "The short name of the site \"" + SiteFileKey +
               "\" cannot be part of a file name (it is empty or holds \"/\", \"\\\", \"..\" or a control "
               "character). Give the site another short name in the settings.";
    return "Krótka nazwa miejsca obserwacji \"" + SiteFileKey +
           "\" nie może być częścią nazwy pliku (jest pusta albo zawiera \"/\", \"\\\", \"..\" lub znak "
           "sterujący). Nadaj miejscu inną krótką nazwę w ustawieniach.";
}

std::string AsteroidDesignation(int32_t record) {
    if (!AsteroidLoaded(record)) return {};
    const TMinorBodyElements& a = MinorBodyElements[static_cast<size_t>(record)];
    std::string d = PlainDesignation(a.Name);
    if (d.empty() && a.Number > 0) d = std::to_string(a.Number);
    return d;
}

std::string CometDesignation(int32_t line) {
    if (!CometLoaded(line)) return {};
    return PlainDesignation(CometElements()[static_cast<size_t>(line)].Name);
}

// Builds the names afresh from the globals, so it has to run after a change of year, site or
// object and before ComputeTarget is asked for a name.
TCacheCheck AnnualCacheCheck() {
    TCacheCheck c;
    SunCacheName.clear();
    MoonCacheName.clear();
    // A key holding "/" would lead out of the cache folder. With all names cleared, ComputeTarget
    // returns an empty text and PrepareAnnualTable refuses to start; the panels keep their initial
    // state, none offered.
    if (!PlainSiteKey(SiteFileKey)) {
        BodyCacheName.clear();
        AsteroidCacheName.clear();
        CometCacheName.clear();
        MoonCacheExists = 0;
        c.KeyRefused = true;
        return c;
    }
    const TCacheSite site = CurrentCacheSite();
    SunCacheName = SunCacheFileName(SiteFileKey, AnnualYear);
    MoonCacheName = MoonCacheFileName(SiteFileKey, AnnualYear);
    const bool sun = CacheReady(SunCacheName, site);
    const bool moon = CacheReady(MoonCacheName, site);
    MoonCacheExists = moon ? 1 : 0;
    const int kind = VisibilityObjectKind;
    if (kind >= 1 && kind <= 9) BodyCacheName = NameOfKind(kind);
    if (kind == 10) AsteroidCacheName = NameOfKind(kind);
    if (kind == 11) CometCacheName = NameOfKind(kind);
    bool body = false;
    if (kind >= 1 && kind <= 9) body = CacheReady(BodyCacheName, site);
    if (kind == 10) body = CacheReady(AsteroidCacheName, site);
    if (kind == 11) body = CacheReady(CometCacheName, site);
    // The Moon as the chosen object uses the same file as the Moon table, so one computation
    // serves both. For kind 0 body stays false, as the map centre has no cache.
    if (kind == 12) body = moon;
    c.Panels = CachePanels(kind, sun, body, moon);
    return c;
}

TObjectChoice ChoosePlanet(int kind) {
    TObjectChoice c;
    // A refused kind returns before any global is touched, so the earlier choice stays in force.
    if (kind < 1 || kind > 9 || kind == 3) return c;
    VisibilityObjectKind = kind;
    BodyCacheName = PlainSiteKey(SiteFileKey) ? NameOfKind(kind) : std::string();
    c.Accepted = true;
    c.Name = BodyNames[kind];
    return c;
}

TObjectChoice ChooseAsteroid(int32_t record, const std::string& language) {
    TObjectChoice c;
    if (!AsteroidLoaded(record)) {
        c.Notice = English(language) ? "There is no asteroid record " + std::to_string(record) + " (records 1 to " +
                                           std::to_string(AsteroidCount) + " are loaded)."
                                     : "Nie ma planetoidy o numerze rekordu " + std::to_string(record) +
                                           " (wczytano rekordy od 1 do " + std::to_string(AsteroidCount) + ").";
        return c;
    }
    // Has to be set before NameOfKind(10) below, which finds the designation through
    // SelectedAsteroid; the other order would name the cache after the asteroid chosen before.
    SelectedAsteroid = record;
    MinorBodyIndex = record;
    VisibilityObjectKind = 10;
    AsteroidCacheName = PlainSiteKey(SiteFileKey) ? NameOfKind(10) : std::string();
    const TMinorBodyElements& a = MinorBodyElements[static_cast<size_t>(record)];
    CurrentAsteroidName = a.Name;
    c.Accepted = true;
    // Trailing blanks are replaced by exactly one: "Ceres   " becomes "Ceres ".
    c.Name = TrimRight(a.Name) + " ";
    return c;
}

TObjectChoice ChooseComet(int32_t line, const std::string& language) {
    TObjectChoice c;
    // Entry 0 is left out of the count. An empty list therefore gives -1, which the notice raises
    // to 0.
    const int32_t count = static_cast<int32_t>(CometElements().size()) - 1;
    if (!CometLoaded(line)) {
        c.Notice = English(language) ? "There is no comet " + std::to_string(line) + " (comets 1 to " +
                                           std::to_string(std::max(count, 0)) + " are loaded)."
                                     : "Nie ma komety o numerze " + std::to_string(line) + " (wczytano komety od 1 do " +
                                           std::to_string(std::max(count, 0)) + ").";
        return c;
    }
    const TCometElements& e = CometElements()[static_cast<size_t>(line)];
    // Tested before any selection is changed, so a comet with unusable elements leaves the
    // previous object chosen.
    if (e.Errors > 0) {
        c.Notice = English(language) ? "The elements of comet " + std::to_string(line) + " do not convert."
                                     : "Elementy orbity komety " + std::to_string(line) + " są błędne.";
        return c;
    }
    // Set before NameOfKind(11), which reads it through CometDesignation.
    SelectedComet = line;
    MinorBodyIndex = line;
    VisibilityObjectKind = 11;
    CometCacheName = PlainSiteKey(SiteFileKey) ? NameOfKind(11) : std::string();
    MinorBodyNameText = e.Name;
    c.Accepted = true;
    // The limit is 49 characters rather than bytes, so an accented letter at the cut is not split;
    // with the closing blank the label has at most 50.
    c.Name = TrimRight(FirstCharacters(e.Name, 49)) + " ";
    return c;
}

namespace {

// A bar of forty cells and the percentage, shown a line below a notice's text; a value
// outside 0 .. 1 is held at its end.
std::string ProgressBarLine(double progress) {
    constexpr int cells = 40;
    const double share = std::clamp(progress, 0.0, 1.0);
    // Rounded down, as is the percentage, so that work still going on does not look finished:
    // 0.999 shows 39 cells and 99%, and only 1 fills all 40.
    const int full = static_cast<int>(std::floor(share * cells));
    return "        [" + std::string(static_cast<size_t>(full), '#') + std::string(static_cast<size_t>(cells - full), '.') +
           "] " + std::to_string(static_cast<int>(std::floor(share * 100))) + "%";
}

}  // namespace

// The notice has 31 lines in either language: 5 empty, 6 of text and 20 empty. A negative progress
// leaves out the bar.
std::vector<std::string> ComputeNotice(TAnnualTable table, const std::string& language, double progress) {
    std::vector<std::string> lines(5, "");
    if (English(language)) {
        lines.push_back("         Wait a moment - CALCULATION LASTS NOW");
        lines.push_back("        ---------------------------------------");
        lines.push_back("");
        lines.push_back("");
        lines.push_back("           Only once a year for each site you have to wait");
        lines.push_back(table == TAnnualTable::Sun    ? "        for the table of positions of the Sun."
                        : table == TAnnualTable::Moon ? "        for the table of positions of the Moon."
                                                      : "        for the positions of this planet/asteroid/comet.");
    } else {
        lines.push_back("         Chwileczkę - OBLICZENIA TRWAJĄ");
        lines.push_back(table == TAnnualTable::Body ? "        ----------------------------------------------------"
                                                    : "        -----------------------------------------------------");
        lines.push_back("");
        lines.push_back("");
        lines.push_back("        Tylko raz w roku trzeba poczekać dla tej miejscowości,");
        lines.push_back(table == TAnnualTable::Sun    ? "        aby policzyć tabelę pozycji Słońca."
                        : table == TAnnualTable::Moon ? "        aby policzyć tabelę pozycji Księżyca."
                                                      : "       aby policzyć pozycje tej planety/asteroidy/komety.");
    }
    // The text ends at index 10, so these lines also make room for the bar at index 12, with index
    // 11 left empty between. Adding or removing a text line means moving that index.
    lines.insert(lines.end(), 20, "");
    if (progress >= 0) lines[12] = ProgressBarLine(progress);
    return lines;
}

// Laid out like ComputeNotice, but without the promise of waiting once a year, since the centre's
// table is not kept in a cache.
std::vector<std::string> CentreNotice(const std::string& language, double progress) {
    std::vector<std::string> lines(5, "");
    if (English(language)) {
        lines.push_back("         Wait a moment - CALCULATION LASTS NOW");
        lines.push_back("        ---------------------------------------");
        lines.push_back("");
        lines.push_back("");
        lines.push_back("        The positions of the object at the map centre");
        lines.push_back("        are computed for the whole year.");
    } else {
        lines.push_back("         Czekaj chwilę - OBLICZENIA TRWAJĄ");
        lines.push_back("        -----------------------------------");
        lines.push_back("");
        lines.push_back("");
        lines.push_back("        Pozycje obiektu ze środka mapy");
        lines.push_back("        są liczone na cały rok.");
    }
    lines.insert(lines.end(), 20, "");
    if (progress >= 0) lines[12] = ProgressBarLine(progress);
    return lines;
}

// Returns the names as the last AnnualCacheCheck or choice left them. A body table for the map
// centre gives an empty name, which means there is nothing to write to.
std::string ComputeTarget(TAnnualTable table) {
    if (table == TAnnualTable::Sun) return SunCacheName;
    if (table == TAnnualTable::Moon) return MoonCacheName;
    const int kind = VisibilityObjectKind;
    if (kind >= 1 && kind <= 9) return BodyCacheName;
    if (kind == 10) return AsteroidCacheName;
    if (kind == 11) return CometCacheName;
    if (kind == 12) return MoonCacheName;
    return {};
}

namespace {

// The subject of a computation; false when the chosen body has none.
bool SubjectOf(TAnnualTable table, TTableSubject& s) {
    const int kind = VisibilityObjectKind;
    if (table == TAnnualTable::Sun) {
        s.Body = TTableBody::Sun;
    } else if (table == TAnnualTable::Moon || kind == 12) {
        // A body table for kind 12 becomes the Moon's, in step with ComputeTarget, which gives it
        // the Moon's file.
        s.Body = TTableBody::Moon;
    } else if (kind >= 1 && kind <= 9 && kind != 3) {
        s.Body = TTableBody::Planet;
        s.Planet = kind;
    } else if (kind == 10 && AsteroidLoaded(SelectedAsteroid)) {
        s.Body = TTableBody::Asteroid;
        // The elements are copied into the subject, so choosing another asteroid during the work
        // does not change what is being computed.
        s.Asteroid = MinorBodyElements[static_cast<size_t>(SelectedAsteroid)];
    } else if (kind == 11 && CometLoaded(SelectedComet)) {
        s.Body = TTableBody::Comet;
        s.Comet = CometElements()[static_cast<size_t>(SelectedComet)];
    } else {
        // Reached by the map centre, by kind 3, and by an asteroid or comet whose record is not in
        // the loaded list.
        return false;
    }
    return true;
}

// The main window's places as the position procedures leave them at `jd` (the displayed
// instant is not moved there).
void LeaveGlobalsAt(const TTableSubject& s, long double jd, const sky::TSite& site) {
    const sky::TSkyFrame frame(sky::TInstant::FromUT(static_cast<double>(jd)), site);
    // Every branch ends by setting ObjectRA and ObjectDec, because the horizontal position after
    // the switch is worked out from them.
    switch (s.Body) {
    case TTableBody::Sun:
    case TTableBody::Planet: {
        const TSeriesStep p = SeriesStepAt(s.Body == TTableBody::Sun ? 0 : s.Planet, jd);
        EarthXYZ = p.Earth;
        // The Sun's case leaves BodyXYZ as it was.
        if (s.Body == TTableBody::Planet) BodyXYZ = p.Body;
        WspLongitude = p.Longitude;
        WspLatitude = p.Latitude;
        WspDistance = p.Distance;
        ElEqRA = p.RA;
        ElEqDec = p.Dec;
        DrawnObjectRA = p.RaHours;
        DrawnObjectDec = p.DecDegrees;
        // The Sun has globals of its own besides the shared ones, and they are set only when it is
        // the subject.
        if (s.Body == TTableBody::Sun) {
            SunEqRA = p.RaHours;
            SunEqDec = p.DecDegrees;
            SunDec = static_cast<double>(p.DecDegrees);
            PlanetDistance[SunSlot] = p.Distance;
        }
        ObjectRA = p.RaHours;
        ObjectDec = p.DecDegrees;
        break;
    }
    case TTableBody::Asteroid:
    case TTableBody::Comet: {
        // The Earth as the minor-body procedures expect it, then the body.
        const TSeriesStep e = SeriesStepAt(0, jd);
        EarthXYZ = e.Earth;
        WspLongitude = e.Longitude;
        WspLatitude = e.Latitude;
        WspDistance = e.Distance;
        EarthHelioVector = {static_cast<double>(e.Longitude), static_cast<double>(e.Latitude),
                            static_cast<double>(e.Distance)};
        const bool asteroid = s.Body == TTableBody::Asteroid;
        MinorBodyIndex = asteroid ? SelectedAsteroid : SelectedComet;
        const sky::TMinorBodyPlace p = asteroid ? AsteroidStepAt(s.Asteroid, frame) : CometStepAt(s.Comet, frame);
        const TMinorBodyPosition position{p.RaHours, p.DecDegrees, p.Magnitude};
        if (asteroid) {
            AsteroidPosition = position;
            CurrentAsteroidName = s.Asteroid.Name;
        } else {
            CometPosition = position;
            CometPositioned = 1;
            MinorBodyNameText = s.Comet.Name;
            BodyXYZ = {p.HeliocentricEcliptic[0], p.HeliocentricEcliptic[1], p.HeliocentricEcliptic[2]};
        }
        ObjectRA = p.RaHours;
        ObjectDec = p.DecDegrees;
        break;
    }
    case TTableBody::Moon: {
        const sky::TRaDec topo = sky::RaDecFromVector(sky::ApparentPlace(sky::BodyMoonNumber, frame).Astrometric);
        MoonTopoPosition = {topo.RaHours, topo.DecDegrees};
        ObjectRA = MoonTopoPosition.RA;
        ObjectDec = MoonTopoPosition.Dec;
        break;
    }
    case TTableBody::Fixed:
        ObjectRA = s.RaHours;
        ObjectDec = s.DecDegrees;
        break;
    }
    // "WysAzy" in the frame of jd.
    const TObjectAltAz h = ObjectAltAz(frame, ObjectRA, ObjectDec);
    Refraction = h.Refraction;
    ObjectAzimuth = h.Azimuth;
    // Refraction is included, as in the tables: a geometric altitude of 10 degrees with 0.1 of
    // refraction is stored as 10.1.
    ObjectAltitude = h.Geometric + h.Refraction;
}

}  // namespace

TAnnualJob PrepareAnnualTable(TAnnualTable table, int days) {
    // The names of the year and site in force, so that a name's year is always its grid's.
    AnnualCacheCheck();
    TAnnualJob job;
    job.Name = ComputeTarget(table);
    // An empty name comes from a refused site key, a body without a designation or a choice
    // without a table. Stopping here spares a long computation whose result could not be stored.
    if (job.Name.empty() || !SubjectOf(table, job.Subject))
        throw vcl::EInOutError(UiLanguage == "english" ? "No table can be computed for the object chosen."
                                                       : "Dla wybranego obiektu nie można policzyć tabeli.");
    // The grid's start is copied, as are the sites below, so that stepping to another year during
    // the work cannot part the table from the file name already fixed.
    job.BaseJD = BaseJD;
    job.Days = days;
    job.Site = DisplayedSite();
    job.CacheSite = CurrentCacheSite();
    return job;
}

// If the work is cancelled or fails, the exception leaves job.Table as it was, and the caller must
// not go on to FinishAnnualTable.
void RunAnnualTable(TAnnualJob& job, unsigned threads, const TWork& work) {
    job.Table = ComputeVisibilityTable(job.Subject, job.BaseJD, job.Days, job.Site, threads, work);
}

void FinishAnnualTable(const TAnnualJob& job) {
    // Written first: if the file cannot be written, the exception leaves the main window's places
    // unchanged.
    WriteVisibilityCache(job.Name, job.Table, job.CacheSite);
    // The globals end at the table's last step; for 366 days that is day 365, step 287, or BaseJD
    // + 365 + 287/288.
    LeaveGlobalsAt(job.Subject, VisibilityStepJD(job.BaseJD, job.Days - 1, VisibilitySteps - 1), job.Site);
}

// All three stages in one blocking call. An exception in an earlier stage skips the later ones, so
// a partly computed table is not written.
void ComputeAnnualTable(TAnnualTable table, unsigned threads, int days) {
    TAnnualJob job = PrepareAnnualTable(table, days);
    RunAnnualTable(job, threads);
    FinishAnnualTable(job);
}

TDiagramTables LoadDiagramTables() {
    TDiagramTables r;
    if (AnnualCacheCheck().KeyRefused) {
        r.Status = TDiagramTables::KeyRefused;
        return r;
    }
    const TCacheSite site = CurrentCacheSite();
    // The diagram needs the Sun's table whatever the object, so this is tested first and reported
    // even when the body's is missing too.
    if (!CacheReady(SunCacheName, site)) {
        r.Status = TDiagramTables::SunMissing;
        r.Name = SunCacheName;
        return r;
    }
    const int kind = VisibilityObjectKind;
    // The map centre has no file: its name stays empty, and both the readiness test and the
    // reading loop pass over it.
    const std::string body = kind == 12 ? MoonCacheName : kind == 0 ? std::string() : NameOfKind(kind);
    if (kind != 0 && !CacheReady(body, site)) {
        r.Status = TDiagramTables::BodyMissing;
        r.Name = body;
        return r;
    }
    TVisibilityTable sun, object;
    // Goes through the names by address, so that comparing with &body tells which of the two
    // tables a file fills while both share one error path.
    for (const std::string* name : std::initializer_list<const std::string*>{&SunCacheName, &body}) {
        if (name->empty()) continue;
        try {
            (name == &body ? object : sun) = ReadVisibilityCache(*name);
        } catch (const std::exception& e) {
            // The check above trusted the companion, yet the contents could not be read; without
            // this the next check would call the same file ready again.
            DiscardCache(*name);
            r.Status = TDiagramTables::Damaged;
            r.Name = *name;
            r.Message = e.what();
            return r;
        }
    }
    // Both files have been read by now. Moving the tables over only here means that a damaged
    // second file leaves the previous pair in place instead of mixing old and new.
    SunVisibilityTable = std::move(sun);
    if (kind != 0) BodyVisibilityTable = std::move(object);
    return r;
}

// The year in the text is the current AnnualYear, not one kept in the result, so ask for the
// notice before the year is changed.
std::string DiagramTablesNotice(const TDiagramTables& t, const std::string& language) {
    const bool english = English(language);
    const std::string file = CachePath(t.Name);
    switch (t.Status) {
    case TDiagramTables::Ready:
        return {};
    case TDiagramTables::KeyRefused:
        return SiteKeyNotice(language);
    case TDiagramTables::SunMissing:
        return english ? "There is no table of the Sun for " + std::to_string(AnnualYear) + " and this site (" + file +
                             "). Compute it first (\"Calculate the Sun\")."
                       : "Brak tabeli pozycji Słońca na rok " + std::to_string(AnnualYear) +
                             " dla tego miejsca (" + file + "). Najpierw ją policz (\"Policz Słońce\").";
    case TDiagramTables::BodyMissing:
        return english ? "There is no table of the object for " + std::to_string(AnnualYear) + " and this site (" +
                             file + "). Compute it first."
                       : "Brak tabeli pozycji obiektu na rok " + std::to_string(AnnualYear) + " dla tego miejsca (" +
                             file + "). Najpierw ją policz.";
    case TDiagramTables::Damaged:
        return english ? "The table " + file + " cannot be read (" + t.Message +
                             "). It was not used; compute it again."
                       : "Tabeli " + file + " nie da się odczytać (" + t.Message +
                             "). Nie została użyta; policz ją ponownie.";
    }
    // Reached only by a status outside the listed ones.
    return {};
}

// Needs no AnnualCacheCheck: the job gets no file name, so the centre's table can be computed even
// when the site key is refused. The centre's place is copied, so moving the map during the work
// has no effect on the table.
TAnnualJob PrepareCentreTable(int days) {
    TAnnualJob job;
    job.Subject.Body = TTableBody::Fixed;
    job.Subject.RaHours = CentreRA;
    job.Subject.DecDegrees = CentreDec;
    job.BaseJD = BaseJD;
    job.Days = days;
    job.Site = DisplayedSite();
    return job;
}

// Sets the globals at the last step as FinishAnnualTable does, but writes no file.
void FinishCentreTable(const TAnnualJob& job) {
    LeaveGlobalsAt(job.Subject, VisibilityStepJD(job.BaseJD, job.Days - 1, VisibilitySteps - 1), job.Site);
}

TVisibilityTable CentreVisibilityTable(unsigned threads, int days) {
    TAnnualJob job = PrepareCentreTable(days);
    RunAnnualTable(job, threads);
    FinishCentreTable(job);
    // Table is a member of job, so a plain return would copy it: for 366 days that is two arrays
    // of 105408 doubles.
    return std::move(job.Table);
}

}  // namespace planners
