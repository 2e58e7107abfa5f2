// Deterministic mutation fuzzing of the file loaders. Each target is one loader with the data
// files it reads; the seeds are the shipped files of data/. Every execution writes one of the
// target's files changed by a few stacked mutations (bytes flipped or set, lines cut, doubled,
// swapped or replaced by extreme numbers, line ends removed, the file cut short or emptied)
// and runs the loader. The runtime's three file errors are the expected answer to a damaged
// file; anything else thrown is a finding, and a crash or a sanitizer report ends the run.
//
//   velmora_fuzz <data folder> [--seconds S] [--only NAME] [--list] [--seed N]
//
// S is the time per target (default 10). The exit status is 1 when something was found.
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <unistd.h>
#include <vector>

#include "appearance/model/colours.h"
#include "appearance/model/sites.h"
#include "chart/model/star_label_editor.h"
#include "core/clock.h"
#include "core/minor_body_places.h"
#include "office/model/card_window.h"
#include "office/model/link_sets.h"
#include "state/control_store.h"
#include "state/deep_sky.h"
#include "state/globals.h"
#include "shell/model/settings_file.h"
#include "shell/model/startup_files.h"
#include "state/text_catalogues.h"
#include "shell/model/startup_loader.h"
#include "vcl/runtime/errors.h"
#include "vcl/runtime/loaded_files.h"
#include "vcl/runtime/paths.h"

namespace fs = std::filesystem;

namespace {

struct TTarget {
    const char* name;
    std::vector<const char*> files;  // the files mutated (all present from the seed folder)
    std::function<void()> load;
};

std::vector<TTarget> Targets() {
    using namespace shell;
    return {
        {"settings", {"vm.cfg"}, [] { ReadSettingsValues(); }},
        {"colours", {"colours.txt"}, [] { ReadColourFile(FirstColourFile, ColourTableSize); }},
        {"colours_short", {"colours2.txt"}, [] { ReadColourFile(SecondColourFile, ColourShortSetSize); }},
        {"site_slots", {"PRIVATE/horuser.txt"}, [] { LoadSiteSlots(); }},
        {"site_list", {"sites.txt"}, [] { ReadSiteRecords(); }},
        {"site_file", {"hor_01.txt"}, [] { LoadSiteFile(1); }},
        {"site_titles", {"hor_02.txt", "hor_99.txt"}, [] { LoadSiteTitles(); }},
        {"film_captions", {"napisy.txt"}, [] { ReadFilmCaptions(); }},
        {"diary", {"PRIVATE/memo.txt"}, [] { LoadDiary(); }},
        {"news", {"aktu.txt"}, [] { NormaliseNews(); }},
        {"ephemeris_tracks", {"efemerydy_5.txt"}, [] { LoadEphemerisTracks(); }},
        {"key_presets", {"home_key.txt", "w_key.txt"}, [] { LoadKeyPresets(); }},
        {"pass_files", {"iridium.txt", "link_net.txt", "link_net2.txt"}, [] { LoadSatellitePassFiles(); }},
        {"chooser_lists", {"konstelacje_languages.txt", "ccd.txt"}, [] { LoadChooserLists(); }},
        {"net_links", {"net_link.txt"}, [] { LoadNetLinks(); }},
        {"link_set", {"links1.txt"}, [] { office::LoadLinkSet(1); }},
        {"card_file", {"PRIVATE/kartoteka1.txt", "PRIVATE/tytuly.txt"}, [] {
             CurrentCardFile = 1;
             office::TCardFileCommands().FormActivate();
         }},
        {"ccd_config", {"ccd_cfg.txt"}, [] { LoadCcdConfig(); }},
        {"menu_offset", {"corvax.txt"}, [] { LoadMenuOffset(); }},
        {"tips_flag", {"tips.txt"}, [] { LoadTipsFlag(); }},
        {"wheel_azimuth", {"prefazy.txt"}, [] { LoadWheelAndHomeAzimuth(); }},
        {"window_sizes", {"hd.txt", "celvo2.txt"}, [] { LoadWindowSizes(); }},
        {"start_choices", {"startmax.txt"}, [] { LoadStartChoices(); }},
        {"constellation_language", {"jezyk.txt"}, [] { LoadConstellationLanguage(); }},
        {"office_links", {"links.txt"}, [] { LoadOfficeLinks(); }},
        {"landmark", {"iglica.txt", "conjunctions.txt"}, [] { LoadLandmarkAndConjunctions(); }},
        {"user_list", {"user_list.txt"}, [] { LoadUserList(); }},
        {"date_lists", {"planetary_conjunction.txt", "lista_dat.txt"}, [] { LoadDateLists(); }},
        {"stopwatch", {"pamiec.txt"}, [] { LoadStopwatchMemory(); }},
        {"fov_circles", {"pole_minuty.txt"}, [] { LoadFovCircles(); }},
        {"summer_time", {"czasyjd.txt"}, [] { LoadSummerTimePeriods(); }},
        {"bright_stars", {"cat_mis_65.txt", "cat_mis_65_eng.txt"}, [] { LoadBrightStars(); }},
        {"star_zones", {"sort_ccp70_mod_99.txt", "sort_ccm70_mod_12.txt"}, [] { LoadStarZones(); }},
        {"mira", {"mirydy.txt"}, [] { LoadMiraLines(); }},
        {"meteor_showers", {"meteory.txt"}, [] { LoadMeteorShowers(); }},
        {"comets", {"Soft00Cmt.txt"}, [] {
             // The lines are read, then every comet is placed: the fields and orbits of a
             // damaged line must end in a comet with or without a place, never anything else.
             LoadComets();
             const sky::TObserverState earth{2460000.5, {0.9, -0.4, -0.17}};
             for (const TCometElements& c : CometElements()) (void)sky::CometPlace(c, earth);
         }},
        {"asteroid_orbits", {"MPCORBcr.dat"}, [] {
             shell::LoadAsteroidRecords("./MPCORBcr.dat");
             const sky::TObserverState earth{2460000.5, {0.9, -0.4, -0.17}};
             for (size_t k = 1; k < MinorBodyElements.size() && k < 300; ++k)
                 (void)sky::AsteroidPlace(MinorBodyElements[k], earth);
         }},
        {"grs_transits", {"WCP2.txt"}, [] { LoadGrsTransits(); }},
        {"hints", {"hinty_pol.txt"}, [] { LoadHintTable("polski"); }},
        {"tips", {"tips_pol.txt", "tips_eng.txt"}, [] { LoadTips(); }},
        {"asterism_captions", {"asteryzmy_pol.txt"}, [] { LoadAsterismCaptions(); }},
        {"constellation_abbrevs", {"konstelacje.txt"}, [] { LoadConstellationAbbrevs(); }},
        {"boundaries", {"vm_gran_kon_2000.txt"}, [] { LoadConstellationBoundaries(); }},
        {"sky_photo_frames", {"IMAGE/s_opis.txt"}, [] { LoadSkyPhotoFrames(); }},
        {"eclipse_tables",
         {"lunecl_tot_JD.txt", "solecl_total.txt", "lunecl_partial_JD.txt", "solecl_partial.txt"},
         [] { LoadEclipseTables(); }},
        {"variable_lists", {"algol.txt", "sheliak.txt", "cefeidy.txt", "var_ecl.txt"}, [] { LoadVariableStarLists(); }},
        {"language_lists", {"gromady_galaktyk.txt", "asteryzmy_pol.txt"}, [] { LoadLanguageLists(); }},
        {"help_texts", {"help.txt", "pomoc_vm_pol.txt"}, [] { LoadHelpTexts(); }},
        {"cluster_sizes", {"collinder_size.txt", "melotte_size.txt"}, [] { LoadClusterSizes(); }},
        {"messier", {"mess_2000_new.txt"}, [] { LoadMessier(); }},
        {"palomar", {"palomar.txt"}, [] { LoadPalomar(); }},
        {"ngc", {"ngc_2000_sac.txt"}, [] { LoadNgc(); }},
        {"ic", {"ic_2000_sac.txt"}, [] { LoadIc(); }},
        {"collinder", {"collinder.txt"}, [] { LoadCollinder(); }},
        {"herschel", {"hershel_saguaroastro_catalogue.txt"}, [] { LoadHerschel(); }},
        {"melotte", {"melotte.txt"}, [] { LoadMelotte(); }},
        {"caldwell", {"caldwell_new.txt"}, [] { LoadCaldwell(); }},
        {"star_label_editor", {"edyt.txt", "greckie.txt", "konstelacje_polski.txt", "opisy_gwiazd_tot.txt"}, [] {
             chart::TStarLabelEditor editor;
             editor.FormActivate();
             editor.ListBox1Click("Ori");
             editor.ListBox2Click("Alp");
             editor.ListBox4Click(" 58");
         }},
    };
}

// splitmix64: the same seed gives the same run.
struct TRandom {
    uint64_t state;
    uint64_t Next() {
        uint64_t z = (state += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }
    size_t Below(size_t n) { return n ? static_cast<size_t>(Next() % n) : 0; }
};

const char* const kExtremes[] = {"2147483647", "-2147483648", "2147483648", "9223372036854775807", "1E300",
                                 "-1E300",     "1E-300",      "nan",        "inf",                 "-0",
                                 "$FFFFFFFF",  "$7FFFFFFF",   "",           " ",                   "0",
                                 "99999",      "-1",          "1,5",        "1.5",                 "--1",
                                 "\xC5\x81\xC3\xB3", "\x81\x83\x88\x90\x98"};

// Start and end of line `k` (0-based) of `s`, the end without the line end.
bool LineSpan(const std::string& s, size_t k, size_t& begin, size_t& end) {
    begin = 0;
    for (size_t i = 0; i < k; ++i) {
        const size_t nl = s.find('\n', begin);
        if (nl == std::string::npos) return false;
        begin = nl + 1;
    }
    end = s.find('\n', begin);
    if (end == std::string::npos) end = s.size();
    if (end > begin && s[end - 1] == '\r') --end;
    return begin <= s.size();
}

size_t LineCount(const std::string& s) {
    size_t n = 1;
    for (char c : s) n += c == '\n';
    return n;
}

void MutateOnce(std::string& s, TRandom& r) {
    const size_t lines = LineCount(s);
    size_t b = 0, e = 0;
    switch (r.Below(11)) {
        case 0:  // flip a bit
            if (!s.empty()) s[r.Below(s.size())] ^= static_cast<char>(1u << r.Below(8));
            break;
        case 1: {  // set a byte to one that matters to a parser
            static const char bytes[] = {'\0', '\r', '\n', '-', '+', ',', '.', '9', ' ', '$', 'E', '\xFF', '\x81'};
            if (!s.empty()) s[r.Below(s.size())] = bytes[r.Below(sizeof bytes)];
            break;
        }
        case 2:  // a line replaced by an extreme number
        case 3:
            if (LineSpan(s, r.Below(lines), b, e)) s.replace(b, e - b, kExtremes[r.Below(std::size(kExtremes))]);
            break;
        case 4:  // a field inside a line replaced
            if (LineSpan(s, r.Below(lines), b, e) && e > b) {
                const size_t at = b + r.Below(e - b);
                const size_t len = 1 + r.Below(std::min<size_t>(8, e - at));
                s.replace(at, len, kExtremes[r.Below(std::size(kExtremes))]);
            }
            break;
        case 5:  // a line removed
            if (LineSpan(s, r.Below(lines), b, e)) {
                size_t stop = s.find('\n', e);
                s.erase(b, (stop == std::string::npos ? s.size() : stop + 1) - b);
            }
            break;
        case 6:  // a line doubled
            if (LineSpan(s, r.Below(lines), b, e) && s.size() < (1u << 24)) s.insert(b, s.substr(b, e - b) + "\r\n");
            break;
        case 7:  // cut short, anywhere (also inside a line or a CR LF)
            s.resize(r.Below(s.size() + 1));
            break;
        case 8:  // the line ends taken out of a stretch
            if (!s.empty()) {
                const size_t at = r.Below(s.size());
                for (size_t i = at; i < std::min(s.size(), at + 200); ++i)
                    if (s[i] == '\n' || s[i] == '\r') s[i] = ' ';
            }
            break;
        case 9:  // a very long line
            if (LineSpan(s, r.Below(lines), b, e)) s.insert(b, std::string(1 + r.Below(20000), r.Below(2) ? '9' : 'x'));
            break;
        case 10:  // many lines more (capacities)
            if (s.size() < (1u << 22)) {
                const std::string more = r.Below(2) ? "1\r\n" : s.substr(0, std::min<size_t>(s.size(), 200));
                for (size_t i = 0, n = 1 + r.Below(3000); i < n; ++i) s += more;
            }
            break;
    }
}

std::string ReadFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteFile(const fs::path& p, const std::string& bytes) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out << bytes;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <data folder> [--seconds S] [--only NAME] [--list] [--seed N]\n", argv[0]);
        return 2;
    }
    const fs::path data = argv[1];
    double seconds = 10;
    std::string only;
    uint64_t seed = 1;
    bool list = false;
    for (int i = 2; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--seconds" && i + 1 < argc) seconds = std::atof(argv[++i]);
        else if (a == "--only" && i + 1 < argc) only = argv[++i];
        else if (a == "--seed" && i + 1 < argc) seed = std::strtoull(argv[++i], nullptr, 10);
        else if (a == "--list") list = true;
    }
    const auto targets = Targets();
    if (list) {
        for (const auto& t : targets) std::printf("%s\n", t.name);
        return 0;
    }

    // A program folder of our own: a copy of the seed folder.
    char tmpl[] = "/tmp/velmora-fuzz-XXXXXX";
    const fs::path folder = ::mkdtemp(tmpl);
    fs::copy(data, folder, fs::copy_options::recursive);
    vcl::SetProgramFolder(folder);
    // Files the seed folder does not ship but a loader reads.
    if (!fs::exists(folder / "napisy.txt")) shell::WriteFilmCaptionDefaults();

    int findings = 0;
    long long total = 0;
    for (const auto& t : targets) {
        if (!only.empty() && only != t.name) continue;
        std::map<std::string, std::string> seeds;
        for (const char* f : t.files) seeds[f] = ReadFile(folder / f);
        TRandom r{seed ^ std::hash<std::string>{}(t.name)};
        long long runs = 0, rejected = 0;
        int found = 0;
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        const char* changed = nullptr;  // the file the last execution changed
        while (std::chrono::steady_clock::now() < end) {
            // One file changed from its seed by one to four mutations; the others as shipped.
            const char* file = t.files[r.Below(t.files.size())];
            if (changed && changed != file) WriteFile(folder / changed, seeds[changed]);
            changed = file;
            std::string bytes = seeds[file];
            for (size_t m = 0, n = 1 + r.Below(4); m < n; ++m) MutateOnce(bytes, r);
            WriteFile(folder / file, bytes);
            ++runs;
            try {
                ControlStore().Clear();
                t.load();
            } catch (const vcl::EInOutError&) {
                ++rejected;
            } catch (const vcl::EConvertError&) {
                ++rejected;
            } catch (const vcl::EListError&) {
                ++rejected;
            } catch (const std::exception& e) {
                if (found++ < 3) {
                    const fs::path keep = fs::path("fuzz-finding-") += std::string(t.name) + "-" + std::to_string(runs);
                    WriteFile(keep, bytes);
                    std::printf("FINDING %s (%s): %s, input kept in %s\n", t.name, file, e.what(), keep.c_str());
                }
            }
        }
        for (const auto& [name, b] : seeds) WriteFile(folder / name, b);
        findings += found;
        total += runs;
        std::printf("%-24s %9lld executions %9lld refused as damaged %3d findings\n", t.name, runs, rejected, found);
        std::fflush(stdout);
    }
    std::printf("total %lld executions, %d findings\n", total, findings);
    std::error_code ec;
    fs::remove_all(folder, ec);
    return findings ? 1 : 0;
}
