/*
 * Builds a table of an object's altitude and azimuth on a grid of days and fixed steps, and keeps
 * such tables as text files in one folder for later reading. For each step a sky frame is made for
 * the site, SubjectPlace gives the object's right ascension and declination from fitted series,
 * and these are turned into altitude and azimuth, with the days shared among threads. A stored
 * table counts as usable only with a companion file naming the same site; the companion is removed
 * before the table is rewritten and written back after it. CacheReady is to be asked before
 * ReadVisibilityCache, and a name given to DiscardCache stays refused until a new table is written
 * under it.
 */
#include "planners/model/annual_tables.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <mutex>
#include <set>
#include <thread>

#include "core/apparent_places.h"
#include "core/calendar.h"
#include "core/celvo_astro.h"
#include "core/fitted_positions.h"
#include "core/minor_body_places.h"
#include "core/time_globals.h"
#include "vcl/runtime/errors.h"
#include "vcl/runtime/loaded_files.h"
#include "vcl/runtime/numtext.h"
#include "vcl/runtime/parallel.h"
#include "vcl/runtime/paths.h"
#include "vcl/runtime/textfile.h"
#include "core/orbit_files.h"

namespace planners {

// Noon of 1 January in the zone's standard time, as a UT Julian day. A zone of +2 has its noon at
// 10:00 UT, so 2/24 of a day is taken off; summer time plays no part.
long double AnnualBaseJD(int year, int zoneHours) {
    return CalendarJulianDay(year, 1, 1, 12, 0, 0) - zoneHours / 24.0L;
}

// Reads the year by counting characters, not bytes, so that a Polish month name does not shift it.
// In "01 paź 2024" the seven skipped characters take eight bytes and the year starts at byte 8. A
// label of seven characters or fewer hands StrToInt an empty text.
int YearOfDateLabel(std::string_view label) {
    // Characters 8 .. 11: skip seven characters (a character is a lead byte and its
    // continuation bytes), then take four.
    size_t at = 0;
    // Needs at < label.size() on entry, which both loops test; it then stops at the end of the
    // label at the latest.
    auto nextCharacter = [&] {
        ++at;
        while (at < label.size() && (static_cast<unsigned char>(label[at]) & 0xC0) == 0x80) ++at;
    };
    for (int k = 0; k < 7 && at < label.size(); ++k) nextCharacter();
    const size_t start = at;
    for (int k = 0; k < 4 && at < label.size(); ++k) nextCharacter();
    return vcl::StrToInt(label.substr(std::min(start, label.size()), at - std::min(start, label.size())));
}

// Body 0 is the Sun: its coordinates are not asked for and keep the initial values of TSeriesStep.
// Wsp turns the two places into ecliptic longitude, latitude and distance, and ElEq2000 turns
// those into equatorial angles in radians, from which the hours and degrees follow (pi gives 12
// hours or 180 degrees).
TSeriesStep SeriesStepAt(int body, long double jd, const sky::TPositionSource& source) {
    TSeriesStep s;
    TCelvoAstro* astro = Astro();
    source.Ecliptic(BodyEarth, jd, s.Earth.X, s.Earth.Y, s.Earth.Z);
    if (body != 0) source.Ecliptic(body, jd, s.Body.X, s.Body.Y, s.Body.Z);
    astro->Wsp(s.Longitude, s.Latitude, s.Body.X, s.Body.Y, s.Body.Z, s.Earth.X, s.Earth.Y, s.Earth.Z, s.Distance);
    astro->ElEq2000(s.RA, s.Dec, s.Longitude, s.Latitude);
    s.RaHours = s.RA * 12 / PiConst;
    s.DecDegrees = s.Dec * 180 / PiConst;
    return s;
}

namespace {

// The Earth's place comes through the given source, so a table run can serve it from its fit
// instead of the full series.
sky::TObserverState ObserverAt(const sky::TSkyFrame& frame, const sky::TPositionSource& source) {
    const double tt = frame.Instant().TT;
    return sky::ObserverOf(frame, source.Heliocentric(BodyEarth, tt));
}

}  // namespace

sky::TMinorBodyPlace AsteroidStepAt(const TMinorBodyElements& asteroid, const sky::TSkyFrame& frame,
                                    const sky::TPositionSource& source) {
    return sky::AsteroidPlace(asteroid, ObserverAt(frame, source));
}

sky::TMinorBodyPlace CometStepAt(const TCometElements& comet, const sky::TSkyFrame& frame,
                                 const sky::TPositionSource& source) {
    // Elements with errors are not computed. The caller gets a default-built place and has to look
    // at Positioned before using its numbers.
    if (comet.Errors > 0) return {};
    return sky::CometPlace(comet, ObserverAt(frame, source));
}

sky::TRaDec MoonStepAt(const sky::TSkyFrame& frame, const sky::TPositionSource& source) {
    // The Moon's catalogue place takes the Earth's velocity only to undo the annual aberration
    // that the frame then adds. The frame's own velocity makes the two cancel exactly and spares
    // the three evaluations of the Earth's series per step that the Earth's state costs (the
    // place moves by at most 0.2" against the series' velocity).
    sky::TEarthState earth;
    // Just the time and the velocity of the Earth's state are filled in here. The frame's velocity
    // is a fraction of the speed of light, so it is multiplied by light's AU per day: 0.0001
    // becomes about 0.017 AU per day.
    earth.TT = frame.Instant().TT;
    const sky::TVec3& v = frame.AberrationVelocity();
    earth.Velocity = {v[0] * sky::LightAUPerDay, v[1] * sky::LightAUPerDay, v[2] * sky::LightAUPerDay};
    return sky::RaDecFromVector(sky::ApparentPlace(sky::BodyMoonNumber, frame, earth, source).Astrometric);
}

// The one place where the kinds of subject part ways; the result is in hours and degrees whatever
// the kind. False means that there is no place for this moment, and the two outputs must then not
// be used, though a minor body's branch has written them.
bool SubjectPlace(const TTableSubject& subject, const sky::TSkyFrame& frame, long double& raHours,
                  long double& decDegrees, const sky::TPositionSource& source) {
    switch (subject.Body) {
    case TTableBody::Sun:
    case TTableBody::Planet: {
        // The series step takes the frame's UT, while the minor bodies and the Moon take its TT.
        const TSeriesStep s =
            SeriesStepAt(subject.Body == TTableBody::Sun ? 0 : subject.Planet, frame.Instant().UT, source);
        raHours = s.RaHours;
        decDegrees = s.DecDegrees;
        return true;
    }
    case TTableBody::Asteroid:
    case TTableBody::Comet: {
        const sky::TMinorBodyPlace p = subject.Body == TTableBody::Asteroid ? AsteroidStepAt(subject.Asteroid, frame, source)
                                                                            : CometStepAt(subject.Comet, frame, source);
        raHours = p.RaHours;
        decDegrees = p.DecDegrees;
        return p.Positioned;
    }
    case TTableBody::Moon: {
        const sky::TRaDec m = MoonStepAt(frame, source);
        raHours = m.RaHours;
        decDegrees = m.DecDegrees;
        return true;
    }
    case TTableBody::Fixed:
        raHours = subject.RaHours;
        decDegrees = subject.DecDegrees;
        return true;
    }
    return false;
}

// Cell (day, step) lies at day * VisibilitySteps + step; with 288 steps, day 2 and step 5 give
// cell 581. Both arrays get their full size before the threads start, so workers write separate
// cells without a lock and nothing is reallocated under them. A missing place ends in a
// runtime_error and a stop in EWorkCancelled, so a partly filled table is not returned.
TVisibilityTable ComputeVisibilityTable(const TTableSubject& subject, long double baseJD, int days,
                                        const sky::TSite& site, unsigned threads, const TWork& work) {
    TVisibilityTable t;
    t.Days = days;
    const size_t n = static_cast<size_t>(days) * VisibilitySteps;
    t.Altitude.assign(n, 0.0);
    t.Azimuth.assign(n, 0.0);

    // hardware_concurrency may answer 0 when the count is unknown, hence the floor of one. More
    // threads than days would stand idle: 16 threads for 5 days become 5.
    if (threads == 0) threads = std::max(1u, std::thread::hardware_concurrency());
    threads = std::min<unsigned>(threads, static_cast<unsigned>(std::max(days, 1)));
    // The series are fitted over the table's days (a day more on either side: the Moon's
    // terrestrial time and light time) on the workers' threads, before the steps begin.
    sky::TFittedPositions fit;
    const double first = static_cast<double>(baseJD) - 1, last = static_cast<double>(baseJD) + days + 1;
    if (subject.Body == TTableBody::Sun || subject.Body == TTableBody::Planet)
        fit.Prepare({BodyEarth, subject.Body == TTableBody::Sun ? 0 : subject.Planet}, first, last,
                    sky::TFittedPositions::EclipticPlaces, threads);
    if (subject.Body == TTableBody::Moon) fit.Prepare({sky::BodyMoonNumber}, first, last, 0, threads);
    // An asteroid or a comet: the Earth's place (the observer's) from the fit.
    if (subject.Body == TTableBody::Asteroid || subject.Body == TTableBody::Comet)
        fit.Prepare({BodyEarth}, first, last, sky::TFittedPositions::J2000Places, threads);

    // The fit counts as a twentieth of the work, the days as the rest.
    constexpr double fitShare = 0.05;
    work.Report(fitShare);
    std::atomic<int> nextDay{0};
    int daysDone = 0;
    std::atomic<bool> failed{false}, stopped{false};
    std::mutex errorLock, reportLock;
    std::string error;
    auto worker = [&] {
        // The atomic counter hands each day to one worker. A failure or a stop is looked at
        // between days, so a worker finishes the day it has begun unless its own place is missing.
        for (int i = nextDay++; i < days && !failed; i = nextDay++) {
            if (work.Stopped()) {
                stopped = true;
                return;
            }
            for (int j = 0; j < VisibilitySteps; ++j) {
                const long double jd = VisibilityStepJD(baseJD, i, j);
                const sky::TSkyFrame frame(sky::TInstant::FromUT(static_cast<double>(jd)), site);
                long double ra = 0, dec = 0;
                if (!SubjectPlace(subject, frame, ra, dec, fit)) {
                    std::lock_guard<std::mutex> lock(errorLock);
                    // The first worker to fail sets the flag and writes the message; later ones
                    // leave it alone. The text is read after the joins, when no worker can still
                    // be writing it.
                    if (!failed.exchange(true))
                        error = "Brak pozycji obiektu w dniu juliańskim " + vcl::FloatToStr(jd) + " (dzień " +
                                std::to_string(i) + ", krok " + std::to_string(j) + ")";
                    return;
                }
                const TObjectAltAz h = ObjectAltAz(frame, ra, dec);
                const size_t k = static_cast<size_t>(i) * VisibilitySteps + static_cast<size_t>(j);
                t.Altitude[k] = h.Altitude;
                t.Azimuth[k] = h.Azimuth;
            }
            // Counted and reported under one lock, so that the progress shown never goes back.
            std::lock_guard<std::mutex> lock(reportLock);
            const int done = ++daysDone;
            // With 183 of 366 days done this reports 0.05 + 0.95 * 0.5 = 0.525. The last day
            // reports exactly 1, free of rounding.
            work.Report(done == days ? 1.0 : fitShare + (1 - fitShare) * done / static_cast<double>(days));
        }
    };
    // The calling thread works too, so one thread fewer is started. The list is declared after the
    // data the workers refer to, and a jthread joins when destroyed, so that data outlives them
    // even if the calling thread leaves by an exception.
    std::vector<std::jthread> workers;
    for (unsigned k = 1; k < threads; ++k) workers.emplace_back(worker);
    worker();
    for (std::jthread& w : workers) w.join();
    if (failed) throw std::runtime_error(error);
    // A failure is told before a stop. The stop is asked for once more because it may come after
    // the last day was handed out.
    if (stopped || work.Stopped()) throw EWorkCancelled();
    return t;
}

// --- cache files ----------------------------------------------------------------------------

const char* const CacheFolder = "./AV/";

// Tests a site key that is to become part of a file name. An empty key, a path separator, a
// control character or two dots in a row are refused; a single dot and letters outside ASCII pass.
bool PlainSiteKey(std::string_view key) {
    if (key.empty() || key.find("..") != std::string_view::npos) return false;
    for (char c : key) {
        // Where char is signed, the bytes of a Polish letter are negative and would count as below
        // 0x20 without this conversion.
        const auto u = static_cast<unsigned char>(c);
        if (c == '/' || c == '\\' || u < 0x20 || u == 0x7F) return false;
    }
    return true;
}

// Each run of characters other than ASCII letters and digits becomes one underscore, with none at
// either end: "C/2023 A3" gives "C_2023_A3" and "(433) Eros" gives "433_Eros". A text with no such
// letter or digit gives an empty result.
std::string PlainDesignation(std::string_view designation) {
    std::string out;
    bool gap = false;
    for (char c : designation) {
        const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
        if (!plain) {
            gap = true;
            continue;
        }
        // The underscore waits until the next plain character arrives, which is why a trailing run
        // leaves none.
        if (gap && !out.empty()) out += '_';
        gap = false;
        out += c;
    }
    return out;
}

namespace {

std::string Tail(const std::string& site, int year) { return site + "_" + std::to_string(year) + ".txt"; }

}  // namespace

std::string SunCacheFileName(const std::string& site, int year) { return "sun_" + Tail(site, year); }
std::string MoonCacheFileName(const std::string& site, int year) { return "moon_" + Tail(site, year); }

std::string BodyCacheFileName(int kind, const std::string& site, int year) {
    static const char* const prefixes[10] = {"",      "merc_", "venu_", "", "mars_",
                                             "jupi_", "satu_", "uran_", "nept_", "plut_"};
    // Kinds without a file of their own get an empty name, which CacheReady answers with false and
    // DiscardCache ignores. Kind 4 for site "Krakow" in 2024 gives "mars_Krakow_2024.txt".
    if (kind < 1 || kind > 9 || kind == 3) return {};
    return prefixes[kind] + Tail(site, year);
}

// The designation goes in as it is given; PlainDesignation makes a form fit for a file name.
std::string AsteroidCacheFileName(const std::string& designation, const std::string& site, int year) {
    return "aster_" + designation + "_" + Tail(site, year);
}

std::string CometCacheFileName(const std::string& designation, const std::string& site, int year) {
    return "comet_" + designation + "_" + Tail(site, year);
}

std::string CachePath(const std::string& name) { return CacheFolder + name; }

// The ending .txt is replaced, so "sun_Krakow_2024.txt" has its companion at
// "./AV/sun_Krakow_2024.site". A name without that ending just gets .site added.
std::string CompanionPath(const std::string& name) {
    std::string stem = name;
    if (stem.size() >= 4 && stem.compare(stem.size() - 4, 4, ".txt") == 0) stem.resize(stem.size() - 4);
    return CacheFolder + stem + ".site";
}

// Writing and checking both use these lines, and they are compared as text. A change in their
// order or number format makes the stored tables count as not ready.
std::vector<std::string> CompanionLines(const TCacheSite& site) {
    return {vcl::FloatToStr(site.Latitude), vcl::FloatToStr(site.Longitude), vcl::IntToStr(site.ZoneHours)};
}

namespace {

// Caches found damaged in this run whose companion could not be removed.
std::set<std::string>& DiscardedCaches() {
    static std::set<std::string> names;
    return names;
}

}  // namespace

void DiscardCache(const std::string& name) {
    if (name.empty()) return;
    // Recorded before the removal is tried, so the table stays refused in this run even if its
    // companion cannot be deleted; the error of the removal is therefore not looked at.
    DiscardedCaches().insert(name);
    if (vcl::FolderReadOnly()) return;  // the table is not used again in this run all the same
    std::error_code ec;
    std::filesystem::remove(vcl::ResolveName(CompanionPath(name)), ec);
}

// Looks at the companion and not at the table's numbers, which ReadVisibilityCache checks. A
// different site, zone or number of lines, or a companion that cannot be read, makes the cache not
// ready instead of raising an error.
bool CacheReady(const std::string& name, const TCacheSite& site) {
    if (name.empty() || DiscardedCaches().count(name) > 0) return false;
    try {
        if (!vcl::FileExists(CachePath(name)) || !vcl::FileExists(CompanionPath(name))) return false;
        return vcl::ReadAllLines(CompanionPath(name)) == CompanionLines(site);
    } catch (const std::exception&) {
        return false;
    }
}

// The table must hold Days * VisibilitySteps altitudes and as many azimuths.
void WriteVisibilityCache(const std::string& name, const TVisibilityTable& table, const TCacheSite& site) {
    vcl::RefuseWhenReadOnly(CachePath(name));
    std::error_code ec;
    const std::filesystem::path folder = vcl::ResolveName(CacheFolder);
    std::filesystem::create_directories(folder, ec);
    // The folder itself is tested, not the error code, so one that already exists is accepted; the
    // code just adds its text to the message.
    if (!std::filesystem::is_directory(folder))
        throw vcl::EInOutError(std::string("Nie można utworzyć folderu ") + CacheFolder +
                               (ec ? " (" + ec.message() + ")" : ""));
    const std::filesystem::path companion = vcl::ResolveName(CompanionPath(name));
    // From here until the new companion is written the cache counts as not ready, so an
    // interrupted write leaves no table that passes for complete. If the old companion stays,
    // writing is refused, since it would vouch for a half-written file.
    std::filesystem::remove(companion, ec);
    if (std::filesystem::exists(companion)) throw vcl::EInOutError("Nie można usunąć pliku " + CompanionPath(name));
    vcl::TextFile f;
    f.Assign(CachePath(name));
    f.Rewrite();
    // The numbers of each day are written out on the processors together, then added in order.
    const size_t days = static_cast<size_t>(std::max(table.Days, 0));
    std::vector<std::string> dayText(days);
    // Each day fills its own string, so the tasks share no output. A cell takes two lines, the
    // altitude first, as ReadVisibilityCache expects.
    vcl::RunParallel(days, 0, [&](size_t d) {
        std::string& text = dayText[d];
        for (size_t k = d * VisibilitySteps; k < (d + 1) * VisibilitySteps; ++k) {
            text += vcl::FloatToStr(table.Altitude[k]);
            text += "\r\n";
            text += vcl::FloatToStr(table.Azimuth[k]);
            text += "\r\n";
        }
    });
    for (const std::string& text : dayText) f.Write(text);
    f.Close();
    // Written after the table is closed, as this is what makes the cache ready; the line below
    // then lifts an earlier refusal of the name.
    vcl::WriteAllLines(CompanionPath(name), CompanionLines(site));
    DiscardedCaches().erase(name);
}

TVisibilityTable ReadVisibilityCache(const std::string& name, int days) {
    const std::string path = CachePath(name);
    const std::vector<std::string> lines = vcl::ReadAllLines(path);
    const size_t n = static_cast<size_t>(days) * VisibilitySteps;
    // The count must match exactly, so a cut-off file or one for a year of another length is
    // refused before any number is read. With 288 steps, 366 days need 210816 lines.
    if (lines.size() != 2 * n)
        throw vcl::EInOutError(path + ": " + std::to_string(lines.size()) + " lines, " + std::to_string(2 * n) +
                               " expected");
    TVisibilityTable t;
    t.Days = days;
    t.Altitude.resize(n);
    t.Azimuth.resize(n);
    for (size_t k = 0; k < n; ++k) {
        t.Altitude[k] = static_cast<double>(
            vcl::FileFloat(lines[2 * k], path, static_cast<long>(2 * k + 1), -90.5L, 90.5L));
        t.Azimuth[k] = static_cast<double>(
            vcl::FileFloat(lines[2 * k + 1], path, static_cast<long>(2 * k + 2), -180.0L, 180.0L));
    }
    return t;
}

// Kind 0 is the Sun alone, which needs no second table. For another kind with the Sun's table
// ready and the body's not, Sun is false, Body true and Show false. The Moon's table has its own
// flag and does not hold back Show.
TCachePanels CachePanels(int kind, bool sunReady, bool bodyReady, bool moonReady) {
    TCachePanels p;
    p.Sun = !sunReady;
    p.Body = kind != 0 && !bodyReady;
    p.Show = sunReady && (kind == 0 || bodyReady);
    p.Moon = !moonReady;
    return p;
}

}  // namespace planners
