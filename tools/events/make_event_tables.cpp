// Writes the program folder's event tables computed by the program's own Moon, Sun and
// planets (events/model/event_tables.h):
//
//   fazy_VM_pol.txt, fazy_VM_eng.txt   every principal phase of the Moon, 1700-2150, UT
//   lunecl_xx_xxi_cent.txt             the lunar eclipses of 1901-2100
//   solecl_xx_xxi_cent.txt             the solar eclipses of 1901-2100
//   lunecl_partial_JD.txt              umbral phase of the partial and total lunar eclipses
//   lunecl_tot_JD.txt                  totality of the total lunar eclipses
//   solecl_total.txt                   central phase on the Earth of the central solar eclipses
//   solecl_partial.txt                 greatest eclipse of the partial solar eclipses
//   WCP2.txt                           the Great Red Spot's transits, one UT day a line
//   aktu.txt                           the news of the day, 1700-2150: equinoxes and
//                                      solstices, Moon phases (UT to the minute) and the
//                                      maxima of the showers of meteory.txt (read from DIR)
//
//   velmora_make_event_tables [--out DIR] [--check] [--raw DIR] [--grs-longitude DEG]
//       [--grs-epoch YYYY-MM-DD] [--grs-drift DEG_PER_MONTH] [--grs-from YYYY-MM-DD] [--grs-days N]
//
// --out writes the files into DIR (default data/); --check compares them with the files in
// DIR instead and exits 1 on a difference; --raw also writes the unrounded instants (TT and
// UT Julian days) as tab-separated files into a folder, for the checks against independent
// libraries (tools/events/check_*.js, check_*.py). Files are Windows-1250 with CR LF,
// numbers with the decimal comma.
//
// Columns of the eclipse tables (1-based): year 1-4, month 6-7, day 9-10, UT of greatest
// eclipse hour 13-14, minute 16-17, second 19-20 after the colon at 18, then from 23 the
// kind in Polish and English. Lunar: from 46 the umbral and the penumbral magnitude, the
// durations of the partial and the total phase in minutes. Solar: 43-48 the duration of the
// central phase at the place of greatest eclipse ("mmMssS"; blank exactly for the partial
// eclipses, so column 47 is blank exactly there), then magnitude, gamma, and the place of
// greatest eclipse (latitude N/S, longitude E/W, degrees).
#include <algorithm>
#include <atomic>
#include <cstdarg>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iostream>
#include <iterator>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "core/sky_frame.h"
#include "events/model/event_tables.h"
#include "skymap/model/meteors.h"
#include "vcl/runtime/codepage.h"
#include "tools/common/generated_file.h"

namespace {

using events::TPhase;

struct TCivil {
    int Year, Month, Day, Hour, Minute, Second;
};

long DayNumber(int y, int m, int d) {  // days from 1970-01-01, Gregorian
    y -= m <= 2;
    const long era = (y >= 0 ? y : y - 399) / 400;
    const long yoe = y - era * 400;
    const long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

double JulianDayOf(int y, int m, int d) { return DayNumber(y, m, d) + 2440587.5; }

// A Julian day (UT) rounded to the given step of seconds, as a civil date and time.
TCivil CivilOf(double jd, long stepSeconds) {
    const double fromEpoch = (jd - 2440587.5) * 86400.0;
    long long s = std::llround(fromEpoch / stepSeconds) * stepSeconds;
    long long days = s >= 0 ? s / 86400 : -((-s + 86399) / 86400);
    long secs = static_cast<long>(s - days * 86400);
    const long z = static_cast<long>(days) + 719468;
    const long era = (z >= 0 ? z : z - 146096) / 146097;
    const long doe = z - era * 146097;
    const long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const long mp = (5 * doy + 2) / 153;
    const int d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    const int m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    const int y = static_cast<int>(yoe + era * 400 + (m <= 2));
    return {y, m, d, static_cast<int>(secs / 3600), static_cast<int>(secs / 60 % 60), static_cast<int>(secs % 60)};
}

std::string Format(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
std::string Format(const char* fmt, ...) {
    char buf[256];
    va_list ap;
    va_start(ap, fmt);
    std::vsnprintf(buf, sizeof buf, fmt, ap);
    va_end(ap);
    return buf;
}

std::string Comma(std::string s) {
    for (char& c : s)
        if (c == '.') c = ',';
    return s;
}

std::string DateTimeText(double jdUT) {
    const TCivil c = CivilOf(jdUT, 1);
    return Format("%04d %02d %02d  %02d:%02d:%02d", c.Year, c.Month, c.Day, c.Hour, c.Minute, c.Second);
}

// Left-justified to a width counted in characters (the files store one byte a character).
std::string Pad(const std::string& utf8, size_t width) {
    size_t chars = 0;
    for (unsigned char ch : utf8) chars += (ch & 0xC0) != 0x80;
    return utf8 + std::string(chars < width ? width - chars : 0, ' ');
}

// Runs f(i) for i in [0, n) on a few threads; the results land by index.
void Parallel(int n, const std::function<void(int)>& f) {
    const unsigned threads = std::max(1u, std::min(8u, std::thread::hardware_concurrency()));
    std::atomic<int> next{0};
    std::vector<std::thread> pool;
    for (unsigned k = 0; k < threads; ++k)
        pool.emplace_back([&] {
            for (int i; (i = next++) < n;) f(i);
        });
    for (auto& t : pool) t.join();
}

struct TFile {
    std::string Name;
    std::string Text;  // UTF-8, lines ending in "\n"
};

struct TRaw {
    std::string Name;
    std::string Text;
};

// --- Moon phases ---

// Every principal phase from lunation k0 on: four instants (TT) a lunation.
struct TPhases {
    int FirstLunation = 0;
    std::vector<double> TT;
    double At(int lunation, TPhase phase) const { return TT[(lunation - FirstLunation) * 4 + static_cast<int>(phase)]; }
};

TPhases ComputePhases() {
    const double from = JulianDayOf(1700, 1, 1), to = JulianDayOf(2151, 1, 1);
    TPhases p;
    p.FirstLunation = events::LunationNear(from) - 1;
    const int n = (events::LunationNear(to) + 1 - p.FirstLunation + 1) * 4;
    p.TT.resize(n);
    Parallel(n, [&](int i) { p.TT[i] = events::MoonPhaseInstant(p.FirstLunation + i / 4, static_cast<TPhase>(i % 4)); });
    return p;
}

void MoonPhases(const TPhases& phases, std::vector<TFile>& files, std::vector<TRaw>& raw) {
    const std::vector<double>& tt = phases.TT;
    const int n = static_cast<int>(tt.size());
    std::vector<double> ut(n);
    for (int i = 0; i < n; ++i) ut[i] = events::UniversalFromTerrestrial(tt[i]);
    static const char* const pol[] = {"Nów", "Pierwsza kwadra", "Pełnia", "Ostatnia kwadra"};
    static const char* const eng[] = {"New Moon", "First Quarter", "Full Moon", "Last Quarter"};
    std::string p, e, r = "# phase\ttt\tut\n";
    for (int i = 0; i < n; ++i) {
        const TCivil c = CivilOf(ut[i], 1);
        if (c.Year < 1700 || c.Year > 2150) continue;
        const std::string stamp = DateTimeText(ut[i]) + "  ";
        p += stamp + pol[i % 4] + "\n";
        e += stamp + eng[i % 4] + "\n";
        r += Format("%d\t%.8f\t%.8f\n", i % 4, tt[i], ut[i]);
    }
    files.push_back({"fazy_VM_pol.txt", p});
    files.push_back({"fazy_VM_eng.txt", e});
    raw.push_back({"phases.tsv", r});
}

// --- Eclipses ---

std::string Jd(double jdUT) { return Comma(Format("%.6f", jdUT)) + "\n"; }

void Eclipses(const TPhases& phases, std::vector<TFile>& files, std::vector<TRaw>& raw) {
    const double from = JulianDayOf(1901, 1, 1), to = JulianDayOf(2101, 1, 1);
    const int k0 = events::LunationNear(from) - 1, k1 = events::LunationNear(to) + 1;
    const int n = k1 - k0 + 1;
    std::vector<std::optional<events::TLunarEclipse>> lunar(n);
    std::vector<std::optional<events::TSolarEclipse>> solar(n);
    Parallel(2 * n, [&](int i) {
        if (i % 2) lunar[i / 2] = events::LunarEclipseAt(phases.At(k0 + i / 2, TPhase::Full));
        else solar[i / 2] = events::SolarEclipseAt(phases.At(k0 + i / 2, TPhase::New));
    });
    auto inRange = [&](double tt) {
        const int y = CivilOf(events::UniversalFromTerrestrial(tt), 1).Year;
        return y >= 1901 && y <= 2100;
    };
    auto ut = [](double tt) { return tt == 0 ? 0.0 : events::UniversalFromTerrestrial(tt); };
    auto minutes = [](double a, double b) {
        return b > a ? Format("%4ld min", std::lround((b - a) * 1440)) : std::string("       -");
    };

    std::string table, partialSpans, totalSpans, rawLunar = "# kind\tpeak_tt\tpeak_ut\tumbral\tpenumbral\tpen_b\tpen_e\tpar_b\tpar_e\ttot_b\ttot_e (ut)\n";
    for (const auto& e : lunar) {
        if (!e || !inRange(e->PeakTT)) continue;
        static const char* const pol[] = {"Półcieniowe", "Częściowe", "Całkowite"};
        static const char* const eng[] = {"Penumbral", "Partial", "Total"};
        const int kind = static_cast<int>(e->Kind);
        table += DateTimeText(ut(e->PeakTT)) + "  " + Pad(pol[kind], 12) + Pad(eng[kind], 10) +
                 Comma(Format("%7.3f  %6.3f", e->UmbralMagnitude, e->PenumbralMagnitude)) + "  " +
                 minutes(e->PartialBegin, e->PartialEnd) + "  " + minutes(e->TotalBegin, e->TotalEnd) + "\n";
        if (e->Kind != events::TLunarKind::Penumbral) partialSpans += Jd(ut(e->PartialBegin)) + Jd(ut(e->PartialEnd));
        if (e->Kind == events::TLunarKind::Total) totalSpans += Jd(ut(e->TotalBegin)) + Jd(ut(e->TotalEnd));
        rawLunar += Format("%s\t%.8f\t%.8f\t%.4f\t%.4f\t%.8f\t%.8f\t%.8f\t%.8f\t%.8f\t%.8f\n", eng[kind], e->PeakTT,
                           ut(e->PeakTT), e->UmbralMagnitude, e->PenumbralMagnitude, ut(e->PenumbralBegin),
                           ut(e->PenumbralEnd), ut(e->PartialBegin), ut(e->PartialEnd), ut(e->TotalBegin),
                           ut(e->TotalEnd));
    }
    files.push_back({"lunecl_xx_xxi_cent.txt", table});
    files.push_back({"lunecl_partial_JD.txt", partialSpans});
    files.push_back({"lunecl_tot_JD.txt", totalSpans});
    raw.push_back({"lunar.tsv", rawLunar});

    table.clear();
    std::string central, partial, rawSolar = "# kind\tpeak_tt\tpeak_ut\tmagnitude\tgamma\tlatitude\tlongitude\tcentral_s\tbegin_ut\tend_ut\n";
    for (const auto& e : solar) {
        if (!e || !inRange(e->PeakTT)) continue;
        static const char* const pol[] = {"Częściowe", "Obrączkowe", "Całkowite", "Hybrydowe"};
        static const char* const eng[] = {"Partial", "Annular", "Total", "Hybrid"};
        const int kind = static_cast<int>(e->Kind);
        // A non-central total or annular eclipse has no central line: it is drawn as partial.
        const bool isCentral = e->Kind != events::TSolarKind::Partial && e->CentralEnd > e->CentralBegin;
        std::string duration(6, ' ');
        if (isCentral) {
            const long s = std::lround(e->CentralSeconds);
            duration = Format("%02ldm%02lds", s / 60, s % 60);
        }
        table += DateTimeText(ut(e->PeakTT)) + "  " + Pad(pol[kind], 11) + Pad(eng[kind], 8) + " " + duration +
                 Comma(Format("  %6.4f  %7.4f  %4.1f%c %5.1f%c", e->Magnitude, e->Gamma, std::fabs(e->Latitude),
                              e->Latitude < 0 ? 'S' : 'N', std::fabs(e->Longitude), e->Longitude < 0 ? 'W' : 'E')) +
                 "\n";
        if (isCentral) central += Jd(ut(e->CentralBegin)) + Jd(ut(e->CentralEnd)) + eng[kind] + "\n";
        else partial += Jd(ut(e->PeakTT));
        rawSolar += Format("%s\t%.8f\t%.8f\t%.5f\t%.5f\t%.4f\t%.4f\t%.1f\t%.8f\t%.8f\n", eng[kind], e->PeakTT,
                           ut(e->PeakTT), e->Magnitude, e->Gamma, e->Latitude, e->Longitude, e->CentralSeconds,
                           ut(e->CentralBegin), ut(e->CentralEnd));
    }
    files.push_back({"solecl_xx_xxi_cent.txt", table});
    files.push_back({"solecl_total.txt", central});
    files.push_back({"solecl_partial.txt", partial});
    raw.push_back({"solar.tsv", rawSolar});
}

// --- Great Red Spot ---

struct TGrsInputs {
    double Longitude = 68.0;        // System II longitude at the epoch, degrees
    std::string Epoch = "2025-01-01";
    double DriftPerMonth = 1.75;    // degrees a month (30.4375 days), growing longitude
    std::string From = "2026-09-01";
    int Days = 500;
};

double ParseDate(const std::string& s) {
    int y, m, d;
    if (std::sscanf(s.c_str(), "%d-%d-%d", &y, &m, &d) != 3) {
        std::cerr << "not a date (YYYY-MM-DD): " << s << "\n";
        std::exit(2);
    }
    return JulianDayOf(y, m, d);
}

void GreatRedSpot(const TGrsInputs& in, std::vector<TFile>& files, std::vector<TRaw>& raw) {
    const double from = ParseDate(in.From), to = from + in.Days;
    const double epoch = ParseDate(in.Epoch), drift = in.DriftPerMonth / 30.4375;
    const std::vector<double> transits = events::SystemIITransits(from - 1, to + 1, in.Longitude, epoch, drift);
    std::map<long, std::vector<std::string>> days;
    std::string r = "# ut\tcml_ii\tspot_longitude\n";
    for (double t : transits) {
        const TCivil c = CivilOf(t, 60);
        const long day = DayNumber(c.Year, c.Month, c.Day);
        if (JulianDayOf(c.Year, c.Month, c.Day) < from || JulianDayOf(c.Year, c.Month, c.Day) >= to) continue;
        days[day].push_back(Format("%02d:%02d", c.Hour, c.Minute));
        r += Format("%.8f\t%.4f\t%.4f\n", t, events::JupiterCentralMeridianII(t), in.Longitude + drift * (t - epoch));
    }
    std::string text;
    for (double jd = from; jd < to; jd += 1) {
        const TCivil c = CivilOf(jd, 1);
        std::string line = Format("%04d %02d %02d", c.Year, c.Month, c.Day);
        for (const std::string& hm : days[DayNumber(c.Year, c.Month, c.Day)]) line += "  " + hm;
        text += line + "\n";
    }
    files.push_back({"WCP2.txt", text});
    raw.push_back({"grs.tsv", r});
}

// --- The news of the day ---

// The text of a file of the program folder, Windows-1250 on disk, as UTF-8 lines.
std::vector<std::string> ReadLines(const std::string& path);

// "./aktu.txt": for the years NewsFirstYear..NewsLastYear the equinoxes and solstices, the
// principal phases of the Moon (UT to the minute) and the maxima of the showers of
// "./meteory.txt", one line per event: the UT date "YYYY MM DD", a blank, the text in Polish
// and English. Events of one day stand in the order of their times, the showers last.
constexpr int NewsFirstYear = 1700, NewsLastYear = 2150;  // every year the program shows

void News(const TPhases& phases, const std::string& folder, std::vector<TFile>& files, std::vector<TRaw>& raw) {
    struct TEvent {
        std::string Date;
        int Minute;  // of the day, UT; 24 * 60 for a shower's maximum
        int Order;
        std::string Text;
    };
    std::vector<TEvent> news;
    std::string r = "# kind(S season, P phase) index tt ut\n";
    auto timed = [&](double tt, char kind, int index, const char* pol, const char* eng) {
        const double ut = events::UniversalFromTerrestrial(tt);
        const TCivil c = CivilOf(ut, 60);
        if (c.Year < NewsFirstYear || c.Year > NewsLastYear) return;
        news.push_back({Format("%04d %02d %02d", c.Year, c.Month, c.Day), c.Hour * 60 + c.Minute, 0,
                        Format("%s %02d:%02d UT / %s", pol, c.Hour, c.Minute, eng)});
        r += Format("%c\t%d\t%.8f\t%.8f\n", kind, index, tt, ut);
    };
    static const char* const seasonPol[] = {"Równonoc wiosenna", "Przesilenie letnie", "Równonoc jesienna",
                                            "Przesilenie zimowe"};
    static const char* const seasonEng[] = {"March equinox", "June solstice", "September equinox",
                                            "December solstice"};
    for (int y = NewsFirstYear; y <= NewsLastYear; ++y)
        for (int s = 0; s < 4; ++s)
            timed(events::SeasonInstant(y, static_cast<events::TSeason>(s)), 'S', s, seasonPol[s], seasonEng[s]);
    static const char* const phasePol[] = {"Nów Księżyca", "Pierwsza kwadra Księżyca", "Pełnia Księżyca",
                                           "Ostatnia kwadra Księżyca"};
    static const char* const phaseEng[] = {"New Moon", "First Quarter", "Full Moon", "Last Quarter"};
    const int first = events::LunationNear(JulianDayOf(NewsFirstYear, 1, 1)) - 1;
    const int last = events::LunationNear(JulianDayOf(NewsLastYear + 1, 1, 1)) + 1;
    for (int k = first; k <= last; ++k)
        for (int ph = 0; ph < 4; ++ph)
            timed(phases.At(k, static_cast<TPhase>(ph)), 'P', ph, phasePol[ph], phaseEng[ph]);

    // Showers: the day of the maximum every year; a shower that stands in two lines (active
    // over the new year) once.
    std::vector<std::string> showers;
    int order = 0;
    skymap::TShowerDates previous;
    for (const std::string& line : ReadLines(folder + "/meteory.txt")) {
        const skymap::TShowerRecord shower = skymap::DecodeShowerLine(line, previous);
        previous = shower.Dates;
        const std::string key = Format("%.26s %02d %02d", line.c_str(), shower.Dates.MaxMonth, shower.Dates.MaxDay);
        if (!shower.Error.empty() || shower.Dates.MaxMonth == 0 ||
            std::find(showers.begin(), showers.end(), key) != showers.end())
            continue;
        showers.push_back(key);
        auto trimmed = [](std::string s) {
            while (!s.empty() && s.back() == ' ') s.pop_back();
            return s;
        };
        const std::string eng = trimmed(line.substr(0, 26));
        // The Polish name stands in 28 characters from column 27 (Polish letters are one each).
        std::string pol = line.substr(26);
        size_t chars = 0, cut = 0;
        for (; cut < pol.size() && chars < 28; ++cut) chars += (static_cast<unsigned char>(pol[cut]) & 0xC0) != 0x80;
        while (cut < pol.size() && (static_cast<unsigned char>(pol[cut]) & 0xC0) == 0x80) ++cut;
        pol = trimmed(pol.substr(0, cut));
        ++order;
        for (int y = NewsFirstYear; y <= NewsLastYear; ++y)
            news.push_back({Format("%04d %02d %02d", y, shower.Dates.MaxMonth, shower.Dates.MaxDay), 24 * 60, order,
                            "Maksimum roju " + pol + " / " + eng + " maximum"});
    }
    std::stable_sort(news.begin(), news.end(), [](const TEvent& a, const TEvent& b) {
        if (a.Date != b.Date) return a.Date < b.Date;
        if (a.Minute != b.Minute) return a.Minute < b.Minute;
        return a.Order < b.Order;
    });
    std::string text;
    for (const TEvent& e : news) text += e.Date + " " + e.Text + "\n";
    files.push_back({"aktu.txt", text});
    raw.push_back({"news.tsv", r});
}

std::vector<std::string> ReadLines(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    if (!f) {
        std::cerr << "cannot read " << path << "\n";
        std::exit(1);
    }
    std::vector<std::string> lines;
    for (std::string line; std::getline(f, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(vcl::Cp1250ToUtf8(line));
    }
    return lines;
}

std::string OnDisk(const std::string& utf8) {
    std::string out;
    std::istringstream in(utf8);
    for (std::string line; std::getline(in, line);) out += vcl::Utf8ToCp1250(line) + "\r\n";
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    std::string out = "data", rawDir;
    bool check = false;
    TGrsInputs grs;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        auto value = [&]() -> std::string {
            if (i + 1 >= argc) {
                std::cerr << a << " wants a value\n";
                std::exit(2);
            }
            return argv[++i];
        };
        if (a == "--out") out = value();
        else if (a == "--check") check = true;
        else if (a == "--raw") rawDir = value();
        else if (a == "--grs-longitude") grs.Longitude = std::atof(value().c_str());
        else if (a == "--grs-epoch") grs.Epoch = value();
        else if (a == "--grs-drift") grs.DriftPerMonth = std::atof(value().c_str());
        else if (a == "--grs-from") grs.From = value();
        else if (a == "--grs-days") grs.Days = std::atoi(value().c_str());
        else {
            std::cerr << "usage: velmora_make_event_tables [--out DIR] [--check] [--raw DIR] [--grs-longitude DEG]"
                         " [--grs-epoch YYYY-MM-DD] [--grs-drift DEG_PER_MONTH] [--grs-from YYYY-MM-DD]"
                         " [--grs-days N]\n";
            return 2;
        }
    }
    std::vector<TFile> files;
    std::vector<TRaw> raw;
    const TPhases phases = ComputePhases();
    MoonPhases(phases, files, raw);
    Eclipses(phases, files, raw);
    GreatRedSpot(grs, files, raw);
    News(phases, out, files, raw);

    int differences = 0;
    for (const TFile& f : files) {
        const tools::TGeneratedFile r = tools::WriteOrCheckGenerated(out + "/" + f.Name, OnDisk(f.Text), check);
        if (r == tools::TGeneratedFile::WriteFailed) return 1;
        if (r == tools::TGeneratedFile::Differs) ++differences;
    }
    for (const TRaw& r : raw) {
        if (rawDir.empty()) break;
        std::ofstream o(rawDir + "/" + r.Name, std::ios::binary);
        o << r.Text;
    }
    if (check) {
        if (differences) return 1;
        std::cout << "event tables current (" << files.size() << " files)\n";
    }
    return 0;
}
