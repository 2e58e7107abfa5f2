// The fuzz targets of the planners' and the event lists' own files: the occultation prediction
// files (the choice between a site's file and a year file made by the program, the years a file
// states, the check of a made year file, the filter into the program's list), the stars of the
// predictions, the occultation window's azimuths, the Jupiter phenomena files the program makes
// and the annual visibility caches.
#include <string>
#include <vector>

#include "core/galilean_phenomena.h"
#include "events/model/event_lists.h"
#include "planners/model/annual_tables.h"
#include "planners/model/occultation_predictions.h"
#include "planners/model/occultations.h"
#include "tests/fuzz/fuzz_readers.h"
#include "vcl/runtime/numtext.h"
#include "vcl/runtime/textfile.h"

using fuzz::TTarget;

namespace {

// A site with a shipped prediction file, at the place its file gives.
occult::TPredictionSite Gdansk() {
    occult::TPredictionSite site;
    site.Key = "GDANSK";
    site.Name = "GDANSK";
    site.Latitude = 54 + 21 / 60.0 + 7 / 3600.0;
    site.Longitude = 18 + 38 / 60.0 + 48 / 3600.0;
    return site;
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& l : lines) text += l + "\r\n";
    return text;
}

// A year file as the program makes it, of the shipped file's events of that year.
std::string MadeYearFileSeed(int year) {
    const std::vector<std::string> shipped = vcl::SplitLines(ReadDataFile("OCCULT/GDANSK.txt"));
    std::vector<std::string> lines = occult::YearFileLines(Gdansk(), {}, {}, year);
    const std::string yy = std::to_string(year % 100);
    for (size_t i = 4; i < shipped.size(); ++i)
        if (shipped[i].compare(0, 2, yy) == 0) lines.push_back(shipped[i]);
    if (lines.size() >= 3) lines[2] = std::to_string(lines.size() - 4) + " events";
    return Joined(lines);
}

const char* const kVisibilitySite = "Gdansk";
constexpr int kVisibilityYear = 2026, kVisibilityDays = 2;

// A cache of two days as the program writes it: altitude and azimuth of each step.
std::string VisibilityCacheSeed() {
    std::vector<std::string> lines;
    for (int k = 0; k < kVisibilityDays * planners::VisibilitySteps; ++k) {
        lines.push_back(vcl::FloatToStr(-60.0L + k * 0.2L));
        lines.push_back(vcl::FloatToStr(-179.5L + k * 0.6L));
    }
    return Joined(lines);
}

planners::TCacheSite VisibilitySite() { return {54.35L, 18.65L, 1}; }

std::string CacheFile(const char* ext) {
    std::string name = planners::CachePath(planners::SunCacheFileName(kVisibilitySite, kVisibilityYear));
    if (std::string(ext) == ".site") name = planners::CompanionPath(planners::SunCacheFileName(kVisibilitySite, kVisibilityYear));
    return name.substr(2);  // without "./"
}

}  // namespace

std::vector<TTarget> PlannerTargets() {
    static const std::string cache = CacheFile(".txt"), companion = CacheFile(".site");
    return {
        {"occultation_predictions", {"OCCULT/GDANSK.txt", "OCCULT/GDANSK_2026.txt"}, [] {
             const occult::TPredictionSite site = Gdansk();
             for (int year : {2026, 2031, 2040}) {
                 const occult::TPredictionChoice choice = occult::ChoosePredictionFile("./OCCULT/GDANSK.txt", site, year);
                 if (choice.Path.empty() || choice.Make) continue;
                 const std::vector<std::string> lines = vcl::ReadAllLines(choice.Path);
                 if (!lines.empty()) (void)occult::StatedYears(lines.front());
                 (void)occult::IsWholeYearFile(lines, site, year);
                 occult::WriteFilteredList(choice.Path, {6.5L, 20, 350, year == 2031});
                 (void)occult::EventsFrom(vcl::ReadAllLines(occult::FilteredListFile), occult::DayKey(year, 6, 1));
             }
         },
         200, 4, {{"OCCULT/GDANSK_2026.txt", MadeYearFileSeed(2026)}}},
        {"prediction_stars", {"cat_mis_65.txt"}, [] {
             const std::vector<occult::TPredictionStar> stars =
                 occult::PredictionStars(vcl::ReadAllLines(occult::PredictionCatalogueFile));
             for (size_t i = 0; i < stars.size() && i < 20; ++i) (void)occult::StarDirection(stars[i], 2461000.5);
         },
         200},
        {"occultation_azimuths", {"azymuty_occ.txt"}, [] {
             // As the occultation window reads its azimuth fields and the filter takes them.
             static const std::vector<std::string> predictions = [] {
                 std::vector<std::string> lines = vcl::ReadAllLines("./OCCULT/GDANSK.txt");
                 lines.resize(std::min<size_t>(lines.size(), 300));
                 return lines;
             }();
             const std::vector<std::string> lines = vcl::ReadAllLines(occult::OwnAzimuthsFile);
             auto line = [&](size_t i) { return i < lines.size() ? lines[i] : std::string(); };
             const occult::TFilterSettings settings = occult::ReadFilterSettings("6,5", line(0), line(1), line(2) == "1");
             (void)occult::FilterPredictions(predictions, settings);
         }},
        {"jupiter_made_phenomena", {"GALSAT/galsat_2026.txt"}, [] {
             const std::vector<std::string> lines = events::ReadMadePhenomena(2026);
             (void)galilean::IsCompletePhenomenaYear(vcl::ReadDecodedText(events::MadePhenomenaFileName(2026)), 2026);
             for (bool english : {false, true}) {
                 const std::vector<std::string> converted = events::ConvertPhenomena(lines, english);
                 (void)events::DayPhenomena(converted, 2026, 3, 14, english);
             }
         },
         0, 0, {{"GALSAT/galsat_2026.txt", ReadDataFile("galsat_2026.txt")}}},
        {"visibility_cache", {cache.c_str(), companion.c_str()}, [] {
             const std::string name = planners::SunCacheFileName(kVisibilitySite, kVisibilityYear);
             (void)planners::CacheReady(name, VisibilitySite());
             (void)planners::ReadVisibilityCache(name, kVisibilityDays);
         },
         0, 0, {{cache, VisibilityCacheSeed()}, {companion, Joined(planners::CompanionLines(VisibilitySite()))}}},
    };
}
