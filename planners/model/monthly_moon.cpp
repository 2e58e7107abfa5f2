#include "planners/model/monthly_moon.h"

#include <algorithm>
#include <cmath>
#include <atomic>
#include <thread>

#include "core/body_dispatcher.h"
#include "core/calendar.h"
#include "core/fitted_positions.h"
#include "core/horizontal.h"
#include "core/sky_context.h"
#include "core/sky_frame.h"
#include "core/time_globals.h"
#include "planners/model/annual_tables.h"
#include "state/columns.h"
#include "vcl/runtime/numtext.h"

namespace planners {

namespace {

constexpr uint32_t clMonthNavy = 0x800000, clMonthBlue = 0xFF0000, clMonthSkyBlue = 0xF0CAA6, clMonthYellow = 0x00FFFF,
                   clMedGray = 0xA4A0A0, clWhite = 0xFFFFFF, SundayColour = 0x8888;

bool EdgeColumn(int c) { return c == 1 || c == 2 || c == 47 || c == 48; }

// A value rounded to `decimals` places in the general format with the decimal comma (the
// decimal point in English).
std::string Rounded(long double v, int decimals, bool english = false) {
    const long double scale = decimals == 0 ? 1.0L : std::pow(10.0L, decimals);
    return vcl::DecimalsInLanguage(vcl::FloatToStr(static_cast<long double>(vcl::Round(v * scale)) / scale), english);
}

// The Moon (topocentric) and the Sun seen from the frame's site at its instant: their
// altitudes with refraction, the Moon's azimuth, and the Moon's elongation from the Sun in
// the ecliptic of date, as pure functions of the frame (any thread).
TMoonAndSun MoonAndSunIn(const sky::TSkyFrame& frame, const sky::TPositionSource& source) {
    TMoonAndSun v;
    const sky::TRaDec moon = MoonStepAt(frame, source);
    const TObjectAltAz moonAltAz = ObjectAltAz(frame, moon.RaHours, moon.DecDegrees);
    v.MoonAltitude = moonAltAz.Altitude;
    v.MoonAzimuth = moonAltAz.Azimuth;
    double moonLongitude = 0, moonLatitude = 0;
    frame.EclipticOfDate(sky::UnitFromRaDec(moon.RaHours, moon.DecDegrees), moonLongitude, moonLatitude);
    const TSeriesStep sun = SeriesStepAt(0, frame.Instant().UT, source);
    v.SunAltitude = ObjectAltAz(frame, sun.RaHours, sun.DecDegrees).Altitude;
    double sunLongitude = 0, sunLatitude = 0;
    frame.EclipticOfDate(sky::UnitFromRaDec(static_cast<double>(sun.RaHours), static_cast<double>(sun.DecDegrees)),
                         sunLongitude, sunLatitude);
    v.Elongation = FoldElongation(moonLongitude, sunLongitude);
    return v;
}

// One cell from its instant.
TMonthlyCell CellAt(double jd, const sky::TSite& site, const sky::TPositionSource& source) {
    const sky::TSkyFrame frame(sky::TInstant::FromUT(jd), site);
    const TMoonAndSun v = MoonAndSunIn(frame, source);
    TMonthlyCell cell;
    cell.MoonAltitude = static_cast<double>(v.MoonAltitude);
    cell.SunAltitude = static_cast<double>(v.SunAltitude);
    cell.Elongation = static_cast<double>(v.Elongation);
    return cell;
}

}  // namespace

TCellInstant CellInstant(int year, int month, const TCellTime& t) {
    TCellInstant at;
    const long double local = CalendarJulianDay(year, month, t.Day, t.Hour, t.Minute, 0);
    at.JD = static_cast<double>(local - (TimeZoneHours + SummerTime) / 24.0L);
    at.Weekday = WeekdayOfDayNumber(CalendarJulianDay(year, month, t.Day, 0, 0, 0) + 0.5L);
    return at;
}

TCellTime MonthlyCellTime(int day, int column) {
    const int halfHours = column - 1 + 24;  // from midnight of day d
    TCellTime t;
    t.Day = day + halfHours / 48;
    t.Hour = (halfHours % 48) / 2;
    t.Minute = halfHours % 2 == 1 ? 30 : 0;
    return t;
}

std::optional<TMonthlyPick> MonthlyCellAt(int x, int y) {
    if (y >= 465 || x >= 720 || x < 0 || y < 0) return std::nullopt;
    TMonthlyPick p;
    p.Day = static_cast<int>(vcl::Round(y / 15.0L + 0.5L));
    p.Hour = (x / 15) / 2.0L + 12.0L;
    if (p.Hour >= 24) {
        p.Day += 1;
        p.Hour -= 24;
    }
    return p;
}

long double FoldElongation(long double moonLongitude, long double sunLongitude) {
    long double e = moonLongitude - sunLongitude;
    for (int k = 0; k < 2 && e <= -360; ++k) e += 360;
    for (int k = 0; k < 2 && e >= 360; ++k) e -= 360;
    if (std::fabs(e) > 180) e = e > 0 ? e - 360 : e + 360;
    return static_cast<long double>(vcl::Round(e * 100)) / 100;
}

std::string PhaseName(long double e, bool english) {
    auto say = [english](const char* polish, const char* inEnglish) { return std::string(english ? inEnglish : polish); };
    if (e <= -170 || e >= 170) return say("Pełnia", "Full Moon");
    if (e > -10 && e < 10) return say("Nów", "New Moon");
    if (e >= 10 && e < 45) return say("Po nowiu", "After New Moon");
    if (e >= 45 && e < 80) return say("Przed I kwadrą", "Before First Quarter");
    if (e >= 80 && e < 100) return say("I kwadra", "First Quarter");
    if (e >= 100 && e < 135) return say("Po I kwadrze", "After First Quarter");
    if (e >= 135) return say("Przed pełnią", "Before Full Moon");
    if (e < -135) return say("Po pełni", "After Full Moon");
    if (e < -100) return say("Przed ost. kwadrą", "Before Last Quarter");
    if (e < -80) return say("Ostatnia kwadra", "Last Quarter");
    if (e < -45) return say("Po ost. kwadrze", "After Last Quarter");
    return say("Przed nowiem", "Before New Moon");  // -45 <= e <= -10 (-10 itself lies between the two open ranges)
}

std::string PhasePictureName(long double e) {
    const long double a = std::fabs(e);
    const long double step = a < 27.5L ? 5 : 10;
    int n = static_cast<int>(std::floor(a / step + 0.5L) * step);
    n = std::min(n, 180);
    const char* side = (e >= 0 || n == 0 || n == 180) ? "p" : "m";
    return std::string("faza\\ks_elo_") + side + "_" + (n < 10 ? "0" : "") + std::to_string(n) + ".jpg";
}

std::string WeekdayName(int weekday, bool english) {
    static const char* const names[7] = {"PONIEDZIAŁEK", "WTOREK", "ŚRODA", "CZWARTEK",
                                         "PIĄTEK",       "SOBOTA", "NIEDZIELA"};
    static const char* const englishNames[7] = {"MONDAY", "TUESDAY", "WEDNESDAY", "THURSDAY",
                                                "FRIDAY", "SATURDAY", "SUNDAY"};
    if (weekday < 1 || weekday > 7) return {};
    return (english ? englishNames : names)[weekday - 1];
}

TMonthlyCells ComputeMonthlyCells(int year, int month, unsigned threads) {
    // The instants and weekdays as the main window's conversion gives them (zone and summer
    // time).
    std::array<std::array<double, MonthlyColumns>, MonthlyRows> jd{};
    TMonthlyCells cells{};
    for (int d = 1; d <= MonthlyRows; ++d)
        for (int c = 1; c <= MonthlyColumns; ++c) {
            const TCellInstant at = CellInstant(year, month, MonthlyCellTime(d, c));
            jd[static_cast<size_t>(d - 1)][static_cast<size_t>(c - 1)] = at.JD;
            cells[static_cast<size_t>(d - 1)][static_cast<size_t>(c - 1)].Weekday = at.Weekday;
        }
    const sky::TSite site = DisplayedSite();
    // The Sun's and the Moon's places from fits of their series over the month's instants (a
    // day more on either side: terrestrial time and light time), made before the workers start.
    const double first = jd.front().front() - 1, last = jd.back().back() + 1;
    if (threads == 0) threads = std::max(1u, std::thread::hardware_concurrency());
    threads = std::min<unsigned>(threads, MonthlyRows);
    sky::TFittedPositions fit;
    fit.Prepare({BodyEarth, 0}, first, last, sky::TFittedPositions::EclipticPlaces, threads);
    fit.Prepare({sky::BodyMoonNumber}, first, last, 0, threads);
    std::atomic<int> nextRow{0};
    auto work = [&] {
        for (int r = nextRow++; r < MonthlyRows; r = nextRow++)
            for (size_t c = 0; c < MonthlyColumns; ++c) {
                TMonthlyCell& cell = cells[static_cast<size_t>(r)][c];
                const int weekday = cell.Weekday;
                cell = CellAt(jd[static_cast<size_t>(r)][c], site, fit);
                cell.Weekday = weekday;
            }
    };
    std::vector<std::jthread> workers;
    for (unsigned k = 1; k < threads; ++k) workers.emplace_back(work);
    work();
    for (std::jthread& w : workers) w.join();
    return cells;
}

uint32_t MonthlySunColour(const TMonthlyCell& cell, int column) {
    const double a = cell.SunAltitude;
    uint32_t c = 0;
    if (a < -18) c = clMonthNavy;
    if (a >= -18 && a < -6) c = clMonthBlue;
    if (a >= -6) c = clMonthSkyBlue;
    if (a >= -2.2 && a <= 2.2) c = clMonthYellow;
    if (EdgeColumn(column) && cell.Weekday == 7) c = SundayColour;
    return c;
}

std::optional<uint32_t> MonthlyMoonColour(const TMonthlyCell& cell, int column) {
    if (!(cell.MoonAltitude > 0 && cell.SunAltitude <= -6)) return std::nullopt;
    const double e = std::fabs(cell.Elongation);
    uint32_t c = e > 90 ? (e > 165 ? clWhite : clMedGray) : 0xAA5555;
    if (EdgeColumn(column) && cell.Weekday == 7) c = SundayColour;
    return c;
}

TMonthlyMarker MonthlyNowMarker(int clockYear, int clockMonth, int clockDay, int clockHour, int clockHalfHour,
                                int year, int month) {
    TMonthlyMarker m;
    if (clockYear != year || clockMonth != month) return m;
    m.Shown = true;
    m.PY = clockDay * 15 - 11;
    m.PX = (clockHour - 12) * 30;
    if (clockHour < 12) {
        m.PX = (clockHour + 12) * 30;
        m.PY = clockDay * 15 - 26;
    }
    if (clockHalfHour == 30) m.PX += 15;
    return m;
}

std::string MonthPanelCaption(int month, int year, const std::string& language) {
    static const char* const polish[12] = {"Styczeń ", "Luty ",     "Marzec ",   "Kwiecień ",    "Maj ",      "Czerwiec ",
                                           "Lipiec ",  "Sierpień ", "Wrzesień ", "Październik ", "Listopad ", "Grudzień "};
    static const char* const english[12] = {"January ", "February ", "March ",     "April ",   "May ",      "June ",
                                            "July ",    "August ",   "September ", "October ", "November ", "December "};
    if (month < 1 || month > 12) return std::to_string(year);
    return (language == "english" ? english : polish)[month - 1] + std::to_string(year);
}

std::vector<std::string> MonthlyPhaseList(const std::vector<std::string>& table, int year, int month,
                                          const std::string& language, int zoneHours) {
    // The table is in UT; the header gives the site's summer and winter offsets from it
    // ("latem+2h --- zimą+1h" in Poland).
    const auto offset = [](int h) { return (h < 0 ? "-" : "+") + std::to_string(h < 0 ? -h : h) + "h"; };
    std::vector<std::string> list{language == "english"
                                      ? "--- UT --- summer" + offset(zoneHours + 1) + " --- winter" + offset(zoneHours) + " ---"
                                      : "Fazy w UT --- latem" + offset(zoneHours + 1) + " --- zimą" + offset(zoneHours) + " ---"};
    for (const std::string& line : table)
        if (shell::LineInMonth(line, year, month)) list.push_back(line);
    return list;
}

TMoonAndSun MoonAndSunAt(const sky::TSkyContext& sky) { return MoonAndSunIn(sky.Frame, sky::FullSeries()); }

std::string PlanetsAboveHorizon(const std::array<long double, 7>& altitudes, bool english) {
    static const char* const texts[7] = {"MERKURY  ",      "       WENUS  ", "       MARS  ",  "       JOWISZ  ",
                                         "       SATURN  ", "       URAN  ",  "       NEPTUN  "};
    static const char* const englishTexts[7] = {"MERCURY  ",      "       VENUS  ",  "       MARS  ",
                                                "       JUPITER  ", "       SATURN  ", "       URANUS  ",
                                                "       NEPTUNE  "};
    std::string panel;
    for (size_t k = 0; k < 7; ++k)
        if (altitudes[k] >= 0) panel += (english ? englishTexts : texts)[k] + Rounded(altitudes[k], 1, english);
    return panel;
}

TMonthlyCellDetails MonthlyCellDetails(int year, int month, const TMonthlyPick& pick, bool english) {
    TMonthlyCellDetails d;
    const int hour = static_cast<int>(vcl::Trunc(pick.Hour));
    const bool half = pick.Hour != hour;
    d.Panel15 = (english ? "month: " : "miesiąc: ") + std::to_string(month) + (english ? "      day: " : "      dzień: ") +
                std::to_string(pick.Day) + (english ? "      hour " : "      godz. ") + std::to_string(hour) +
                (half ? ":30   " : ":00  ");
    const TCellInstant at = CellInstant(year, month, {pick.Day, hour, half ? 30 : 0});
    d.JD = at.JD;
    d.Weekday = at.Weekday;  // of the local date, in any time zone
    const sky::TSkyContext sky = sky::SkyContextAt(at.JD, DisplayedSite());
    d.Values = MoonAndSunAt(sky);
    d.Picture = PhasePictureName(d.Values.Elongation);
    d.Panel15 += "       " + WeekdayName(d.Weekday, english) + (english ? "        Sun alt. = " : "        Wys. Sł. = ") +
                 Rounded(d.Values.SunAltitude, 1, english);
    d.Panel16 = (english ? " Moon alt. = " : " Wys. Ks. = ") + Rounded(d.Values.MoonAltitude, 0, english) +
                (english ? "      Moon az. = " : "      Azym. Ks. = ") + Rounded(d.Values.MoonAzimuth, 0, english) +
                "      Elong. = " + Rounded(d.Values.Elongation, 0, english) + "   " + "    " +
                PhaseName(d.Values.Elongation, english);

    static const int bodies[7] = {1, 2, 4, 5, 6, 7, 8};
    std::array<long double, 7> altitudes{};
    for (size_t k = 0; k < 7; ++k) {
        const TSeriesStep s = SeriesStepAt(bodies[k], at.JD);
        altitudes[k] = ObjectAltAz(sky.Frame, s.RaHours, s.DecDegrees).Altitude;
    }
    d.Panel25 = PlanetsAboveHorizon(altitudes, english);
    return d;
}

}  // namespace planners
