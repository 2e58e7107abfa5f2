/*
 * Works out the ecliptic line and the meteor-shower radiants of the sky map as pixel values, ready
 * to paint. The text lines of the showers are decoded in file order, because a line can inherit
 * months from the one before it, and the records are kept between calls. For a given date each
 * record is then turned into day numbers, tested for activity, projected through the sky frame and
 * given its random streaks. The decoded records and the random generator live in function statics
 * shared by all calls.
 */
#include "skymap/model/meteors.h"

#include <cmath>
#include <cstdlib>

#include "core/calendar.h"
#include "core/celvo_astro.h"
#include "core/horizontal.h"
#include "core/time_globals.h"
#include "core/window_globals.h"
#include "state/columns.h"
#include "state/text_catalogues.h"
#include "skymap/model/planets.h"
#include "vcl/runtime/errors.h"
#include "vcl/runtime/numtext.h"

namespace skymap {

using shell::Col;
using shell::Cols;
using shell::IntField;
using shell::NumField;

// --- the ecliptic ---------------------------------------------------------------------

TEclipticLine ComputeEcliptic() { return ComputeEcliptic(DisplayedSkyFrame()); }

TEclipticLine ComputeEcliptic(const sky::TSkyFrame& frame) {
    TEclipticLine line;
    const TProjection projection = TProjection::Current();
    TMapPoint previous{};
    // k counts thirds of a degree, so 1080 is longitude 360 and closes the circle on the point of
    // k = 0. The first pass draws nothing and only supplies `previous`.
    for (int k = 0; k <= 1080; ++k) {
        const TPlacedPoint placed = PlaceOnMap(frame, projection, frame.FromEclipticOfDate(k / 3.0, 0.0));
        const TMapPoint p = placed.P;
        if (k >= 1 && InsideMargin(previous, LineMargin) && InsideMargin(p, LineMargin)) {
            const bool up = placed.Altitude > 0;
            // Neighbouring points that land 800 pixels or more apart on either axis are not
            // joined, which would otherwise put a long stray stroke across the map. Only the newer
            // end must be above the horizon, so a rising piece starts slightly below it.
            if (std::abs(p.X - previous.X) < 800 && std::abs(p.Y - previous.Y) < 800 && up)
                line.Segments.push_back({previous, p, 1});
            // Every 30 degrees; longitude 0 is marked as 360 (k = 1080).
            if (up && k % 90 == 0) line.Marks.push_back(p);
        }
        // Updated even when nothing was drawn, so that a segment always joins direct neighbours
        // and never bridges a gap.
        previous = p;
    }
    return line;
}

// --- meteor showers -------------------------------------------------------------------

int32_t MonthOfWord(std::string_view word) {
    static const char* const months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    // The match is exact, including case; 0 tells DecodeShowerLine to keep the month it already
    // has.
    for (int m = 0; m < 12; ++m)
        if (word == months[m]) return m + 1;
    return 0;
}

int32_t DayNumber(int32_t month, int32_t day, int32_t year) {
    // Indexed by month, with slot 0 for an unknown one. 1 March is 1 + 59 = 60 in 2023 and 61 in
    // 2024.
    static const int32_t before[] = {0, 0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
    const int32_t m = month >= 1 && month <= 12 ? month : 0;
    const int32_t leap = year % 4 == 0 ? 1 : 0;
    return day + before[m] + (m >= 3 ? leap : 0);
}

TShowerRecord DecodeShowerLine(std::string_view line, const TShowerDates& previous) {
    TShowerRecord r;
    // Starting from the previous dates is what carries a month over: the lambda below overwrites a
    // field only when its word is a known month. The months are read before the conversions that
    // can throw, so they reach the next line even when this one has a bad number.
    r.Dates = previous;
    auto month = [&](size_t a, int32_t& field) {
        const int32_t m = MonthOfWord(Cols(line, a, a + 2));
        if (m != 0) field = m;
    };
    month(58, r.Dates.FirstMonth);
    month(65, r.Dates.LastMonth);
    month(74, r.Dates.MaxMonth);
    // A column beyond the end of the line counts as marked.
    r.Mark1 = Col(line, 100) != ' ';
    r.Mark2 = Col(line, 101) != ' ';
    try {
        // The first conversion that fails ends the block: the fields after it keep the values they
        // had, and Error marks the record as unusable. Right ascension joins hours and minutes, so
        // 3 h 12 min becomes 3.2.
        r.Dates.FirstDay = IntField(Cols(line, 55, 56));
        r.Dates.LastDay = IntField(Cols(line, 62, 63));
        r.Dates.MaxDay = IntField(Cols(line, 71, 72));
        r.RaHours = NumField(Cols(line, 80, 81)) + NumField(Cols(line, 83, 84)) / 60.0L;
        r.DecDegrees = NumField(Cols(line, 88, 90));
    } catch (const vcl::EConvertError& e) {
        r.Error = e.what();
    }
    return r;
}

TShowerActivity ShowerActivity(const TShowerDates& dates, int32_t today, int32_t year) {
    const int32_t first = DayNumber(dates.FirstMonth, dates.FirstDay, year);
    const int32_t last = DayNumber(dates.LastMonth, dates.LastDay, year);
    const int32_t maximum = DayNumber(dates.MaxMonth, dates.MaxDay, year);
    TShowerActivity a;
    // First after last means a period over New Year. From 28 December (362 in a common year) to 12
    // January (12), day 5 is active because 5 <= 12, and day 364 because 364 >= 362.
    if (first <= last) {
        a.Active = first <= today && today <= last;
        a.NearMaximum = maximum - 1 <= today && today <= maximum + 1;
        return a;
    }
    // Over the year's end: from the first day to the 31st of December and from the 1st of
    // January to the last day; the day before or after the maximum may lie in the other year.
    a.Active = today >= first || today <= last;
    const int32_t yearLength = DayNumber(12, 31, year);
    int32_t apart = std::abs(today - maximum);
    // The shorter way round the year counts. With the maximum on day 1 and today 365 of 365, the
    // distance 364 becomes 1, which is near the maximum.
    if (yearLength - apart < apart) apart = yearLength - apart;
    a.NearMaximum = apart <= 1;
    return a;
}

int32_t ShowerStrength(const TShowerRecord& shower, bool nearMaximum) {
    return 1 + (shower.Mark1 ? 5 : 0) + (shower.Mark2 ? 2 : 0) + (nearMaximum ? 4 : 0);
}

std::vector<TSegment> MeteorStreaks(TMapPoint p, int32_t count, std::minstd_rand& random) {
    std::vector<TSegment> streaks;
    const long double pi = PiConst;
    for (int32_t i = 0; i < count; ++i) {
        // Each streak takes three numbers from the generator in this order: direction, inner
        // distance, length. Changing the order or the number of draws changes the pictures a fixed
        // seed gives.
        const long double a = static_cast<long double>(random() % 360) * pi / 180.0L;
        const long double r1 = 40 + static_cast<long double>(random() % 100);
        // Measured from the radiant, the outer end lies between 90 and 388 pixels away.
        const long double r2 = r1 + 50 + static_cast<long double>(random() % 200);
        const long double c = std::cos(a), s = std::sin(a);
        streaks.push_back({{p.X + static_cast<int32_t>(vcl::Round(c * r1)), p.Y + static_cast<int32_t>(vcl::Round(s * r1))},
                           {p.X + static_cast<int32_t>(vcl::Round(c * r2)), p.Y + static_cast<int32_t>(vcl::Round(s * r2))},
                           2});
    }
    return streaks;
}

std::string ShowerInfoText(std::string_view line, bool english) {
    // The English text joins two column ranges, the name from 1-26 and the data from 55 on; the
    // Polish text is one unbroken run starting at column 27.
    if (english)
        return " Meteor shower: " + std::string(Cols(line, 1, 26)) + "  " + std::string(Cols(line, 55, 104));
    return " Rój meteorów: " + std::string(Cols(line, 27, 101));
}

TShowerDate DisplayedShowerDate() {
    // The UT calendar date of the displayed instant, through the clock's conversion; what
    // WorkDateTime held before is left as it was.
    const TWorkDateTime kept = WorkDateTime;
    Astro()->Button19Click();
    TShowerDate date;
    date.Month = static_cast<int32_t>(WorkDateTime.Month);
    date.Day = static_cast<int32_t>(WorkDateTime.Day);
    date.Year = LocalDateTime.Year;
    // Restored only after month and day have been copied out, since the conversion above delivers
    // its result in this global.
    WorkDateTime = kept;
    return date;
}

TShowerDate ShowerDateAt(double jdUT) {
    const TWorkDateTime ut = DateTimeOfJulianDay(jdUT);
    // Hours become a fraction of a day: zone 1 plus summer time 1 adds 2/24. At 23:30 UT on 31
    // December in zone 1 the result is month 12, day 31 with the following year, which matters
    // only to the leap rule.
    const TWorkDateTime local = DateTimeOfJulianDay(jdUT + static_cast<double>((TimeZoneHours + SummerTime) / 24.0L));
    TShowerDate date;
    date.Month = static_cast<int32_t>(ut.Month);
    date.Day = static_cast<int32_t>(ut.Day);
    date.Year = local.Year;
    return date;
}

namespace {

std::minstd_rand& StreakRandom() {
    // Built on first use, so seeding before any shower has been drawn also works: the generator is
    // created and then reseeded.
    static std::minstd_rand random(std::random_device{}());
    return random;
}

}  // namespace

void SeedMeteorStreaks(uint32_t seed) { StreakRandom().seed(seed); }

std::vector<TRadiantItem> ComputeMeteorShowers(const TPickPoint& pick, const TShowerDate& date) {
    return ComputeMeteorShowers(DisplayedSkyFrame(), pick, date);
}

std::vector<TRadiantItem> ComputeMeteorShowers(const sky::TSkyFrame& frame, const TPickPoint& pick,
                                               const TShowerDate& date) {
    // The decoded lines, decoded again only when the loaded lines change.
    static TLineTable decodedFrom;
    static std::vector<TShowerRecord> records;
    std::minstd_rand& random = StreakRandom();
    // Element 0 is not a shower, hence the minus one. An empty table gives -1 and the loop below
    // does not run.
    const int32_t count = std::min<int32_t>(MeteorShowerCount, static_cast<int32_t>(MeteorShowerLines.size()) - 1);
    if (decodedFrom != MeteorShowerLines) {
        // A blank record fills slot 0, which keeps records[n] in step with line n of the table.
        records.assign(1, TShowerRecord{});
        TShowerDates previous;
        for (size_t n = 1; n < MeteorShowerLines.size(); ++n) {
            records.push_back(DecodeShowerLine(MeteorShowerLines[n], previous));
            previous = records.back().Dates;
            // A line that does not read names the file and the line, as the other layers do.
            if (!records.back().Error.empty())
                records.back().Error += vcl::FileLineText("./meteory.txt", static_cast<long>(n));
        }
        decodedFrom = MeteorShowerLines;
    }

    std::vector<TRadiantItem> items;
    const int32_t today = DayNumber(date.Month, date.Day, date.Year);
    const bool english = UiLanguage == "english";
    for (int32_t n = 1; n <= count; ++n) {
        const TShowerRecord& r = records[n];
        // Checked before the activity, so an unreadable line stops the layer on every date, not
        // just while its shower is active.
        if (!r.Error.empty()) throw vcl::EConvertError(r.Error);
        const TShowerActivity activity = ShowerActivity(r.Dates, today, date.Year);
        if (!activity.Active) continue;
        long double altitude = 0;
        const TMapPoint p = ProjectSkyPoint(frame, r.RaHours, r.DecDegrees, altitude);
        if (!(altitude > 0)) continue;
        if (ListingInfo()) AddInfo(pick, p, ShowerInfoText(MeteorShowerLines[n], english));
        TRadiantItem item;
        item.P = p;
        item.Strength = ShowerStrength(r, activity.NearMaximum);
        // Streaks are drawn from the shared generator only for showers that got this far, so those
        // of a later shower depend on how many came before it.
        item.Streaks = MeteorStreaks(p, item.Strength, random);
        items.push_back(std::move(item));
    }
    return items;
}

}  // namespace skymap
