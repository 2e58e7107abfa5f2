// The annual visibility window's state and the parts of its handlers that need no window:
// the year and the grid, the clock noted at activation, the cache names of the site and year,
// the cache check, the object choice and the three table computations.
//
// The window (planners/planner_windows.h, TAnnular) shows the results in its controls; the
// diagrams read the state below.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "planners/model/annual_tables.h"
#include "vcl/runtime/platform.h"

// 0 the object at the map centre, 1 Mercury, 2 Venus, 4 Mars .. 8 Neptune, 9 Pluto, 10 the
// asteroid SelectedAsteroid, 11 the comet SelectedComet, 12 the Moon.
extern int32_t VisibilityObjectKind;
// The year of the tables and cache names, and the instant of step (0, 0) of every table:
// 12:00 local standard time on 1 January of that year. Set together (SetAnnualYear).
extern int32_t AnnualYear;
extern long double BaseJD;
// The computer clock at activation: local date and hour, minute, the minute floored to 0 or
// 30, the hour again, and the instant as a Julian day (UT).
extern int32_t ClockYear, ClockMonth, ClockDay, ClockHour, ClockMinute, ClockHalfHour, ClockHourCopy;
extern long double ClockJD;
// Sets them from a reading of the computer clock (UT), in the site's zone and the summer time
// setting; the displayed instant and the main window's local date stay.
void SetAnnualClock(const vcl::TSystemTime& utc);
// The cache names (without the folder) of the last cache check or object choice; empty when
// the site key is refused or the chosen body has none.
extern std::string SunCacheName, MoonCacheName, BodyCacheName, AsteroidCacheName, CometCacheName;
extern int32_t MoonCacheExists;  // 1 when the Moon's cache is ready
// The tables the annual diagram draws: the Sun's and the chosen body's, as last loaded from
// their caches (both together, or neither).
extern planners::TVisibilityTable SunVisibilityTable, BodyVisibilityTable;

namespace planners {

// AnnualYear := year and BaseJD := its 12:00 local standard time on 1 January (TimeZoneHours).
void SetAnnualYear(int year);
// The month spin edit's value 0 .. 13: 13 is January of the next year, 0 December of the
// previous one (the year and the grid follow); returns the month 1 .. 12.
int WrapAnnualMonth(int value);

// The observer of the caches: ObserverLatitude, ObserverLongitude, TimeZoneHours.
TCacheSite CurrentCacheSite();

// The site key's refusal, in the language: empty when SiteFileKey is a plain name.
std::string SiteKeyNotice(const std::string& language);

// The designation a cache of asteroid record n or comet line n is named after; empty when
// the record or the line is not loaded.
std::string AsteroidDesignation(int32_t record);
std::string CometDesignation(int32_t line);

// The cache check: SunCacheName, MoonCacheName and the name of the kind (BodyCacheName,
// AsteroidCacheName or CometCacheName) from SiteFileKey and AnnualYear, MoonCacheExists, and
// the panels to offer. With a refused site key no name is built, nothing is read and no panel
// is offered.
struct TCacheCheck {
    bool KeyRefused = false;
    TCachePanels Panels;
};
TCacheCheck AnnualCacheCheck();

// The object choice. Accepted false: nothing changed, Notice says why (in the language).
struct TObjectChoice {
    bool Accepted = false;
    std::string Name;    // the object's name for Edit1
    std::string Notice;
};
// kind 1, 2, 4 .. 9: VisibilityObjectKind, BodyCacheName; the name from BodyNames.
TObjectChoice ChoosePlanet(int kind);
// The asteroid of record n (1 .. AsteroidCount): SelectedAsteroid, MinorBodyIndex,
// AsteroidCacheName, kind 10; the name from its record, trailing blanks removed, plus a blank.
TObjectChoice ChooseAsteroid(int32_t record, const std::string& language);
// The comet of line n of the comet file: SelectedComet, MinorBodyIndex, CometCacheName, kind
// 11; the name is the first 49 characters of its 50-character name field, trailing blanks
// removed, plus a blank. A line whose fields do not convert is refused too.
TObjectChoice ChooseComet(int32_t line, const std::string& language);

// The three computations: the Sun into the Sun cache, the chosen body (the Moon included) into
// its cache, the Moon into the Moon cache.
enum class TAnnualTable { Sun, Body, Moon };
// The notice shown in the memo while a table is computed; with `progress` (0 .. 1) it also
// shows how far the computation has come, as a bar and a percentage.
std::vector<std::string> ComputeNotice(TAnnualTable table, const std::string& language, double progress = -1);
// The cache name a computation writes (as the last cache check built it); empty when there is none
// (a refused site key, the map centre chosen, an unknown asteroid or comet).
std::string ComputeTarget(TAnnualTable table);
// Runs the cache check (the names of the key, year and kind in force) and computes the table
// of AnnualYear for the site into its cache (the folder made when it is
// missing) and leaves the main window's globals as the last step's position procedures leave
// them (CurrentJD at day index 365, 11:55). `days` below 366 computes only the first days
// (the same code, for tests). Raises an error, and writes nothing, when there is no target or
// a step has no position; file errors raise EInOutError.
void ComputeAnnualTable(TAnnualTable table, unsigned threads = 0, int days = VisibilityDays);

// The same in three steps, so that the long middle one can run on a worker thread while the
// window's events go on: PrepareAnnualTable reads the main window's globals (the cache check
// is run, and the same errors are raised as above), RunAnnualTable touches no global and
// computes the table (`work` follows it; EWorkCancelled when it is cancelled), and
// FinishAnnualTable writes the cache and leaves the globals as above.
struct TAnnualJob {
    std::string Name;
    TTableSubject Subject;
    long double BaseJD = 0;
    int Days = VisibilityDays;
    sky::TSite Site;
    TCacheSite CacheSite;
    TVisibilityTable Table;
};
TAnnualJob PrepareAnnualTable(TAnnualTable table, int days = VisibilityDays);
void RunAnnualTable(TAnnualJob& job, unsigned threads = 0, const TWork& work = {});
void FinishAnnualTable(const TAnnualJob& job);

// Loads the annual diagram's tables: the Sun's cache and the chosen body's (none for the map
// centre), by the names of the site key, the year and the kind in force (the cache check is
// run first). The tables are replaced only when both caches belong to this year and site and
// read whole; a cache that does not read is discarded (it counts as missing from then on).
struct TDiagramTables {
    enum TStatus { Ready, KeyRefused, SunMissing, BodyMissing, Damaged } Status = Ready;
    std::string Name;     // the cache concerned
    std::string Message;  // what was wrong with it
};
TDiagramTables LoadDiagramTables();
// Why the diagram was not drawn, in the language.
std::string DiagramTablesNotice(const TDiagramTables& t, const std::string& language);
// The altitude and azimuth of the object at the map centre (CentreRA, CentreDec) for every
// cell of the year, on `threads` workers (0: one per core); leaves CurrentJD, ObjectRA,
// ObjectDec, ObjectAltitude and ObjectAzimuth at the last cell's values.
TVisibilityTable CentreVisibilityTable(unsigned threads = 0, int days = VisibilityDays);
// The same in three steps, as the tables' above: PrepareCentreTable reads the map centre, the
// site and the year (the job has no cache name), RunAnnualTable computes it on a worker
// thread, FinishCentreTable leaves the globals as CentreVisibilityTable leaves them.
TAnnualJob PrepareCentreTable(int days = VisibilityDays);
void FinishCentreTable(const TAnnualJob& job);
// The notice shown in the memo while the map centre's table is computed, with the progress
// (0 .. 1) as a bar and a percentage when it is given, as in ComputeNotice.
std::vector<std::string> CentreNotice(const std::string& language, double progress = -1);

}  // namespace planners
