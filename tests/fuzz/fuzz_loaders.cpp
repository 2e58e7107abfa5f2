// The fuzzer of the file readers (tools/fuzz.sh runs it; CI runs every target briefly under
// the sanitizers). fuzz_driver.cpp has the engine and its arguments; this file the loaders of
// the start-up and the settings, fuzz_readers.cpp the other readers.
#include <string>
#include <vector>

#include "state/colour_files.h"
#include "state/colours.h"
#include "state/site_files.h"
#include "chart/model/star_label_editor.h"
#include "core/clock.h"
#include "core/minor_body_places.h"
#include "office/model/card_window.h"
#include "office/model/link_sets.h"
#include "state/deep_sky.h"
#include "state/main_window_state.h"
#include "state/minor_bodies.h"
#include "shell/model/settings_file.h"
#include "shell/model/startup_file_readers.h"
#include "state/text_catalogues.h"
#include "shell/model/startup_loader.h"
#include "vcl/runtime/errors.h"
#include "vcl/runtime/loaded_files.h"
#include "vcl/runtime/paths.h"

#include "tests/fuzz/fuzz_driver.h"
#include "tests/fuzz/fuzz_readers.h"
#include "core/orbit_files.h"

using fuzz::TTarget;

namespace {

// The card file without its window: the loader is what is fuzzed, so placing, captions,
// closing and the field selectors do nothing.
class TQuietCardFile : public office::TCardFileCommands {
protected:
    // The base class calls back into its window through these overrides, so FormActivate can run
    // with no form behind it.
    void PlaceWindow() override {}
    void SetWindowCaption(const std::string&) override {}
    // Control comes straight back to the caller, so whatever the loader does after asking for the
    // window to be closed still runs here.
    void CloseWindow() override {}
    void SetFieldSelectorsMaximum(int) override {}
};

// The pointers returned belong to the strings in the two name tables. Those strings must outlive
// the targets and stay unchanged, since the driver keeps the pointers for the whole run.
std::vector<const char*> ZoneFiles() {
    std::vector<const char*> files;
    // The tables are read from 1 up to and including StarZoneCount; slot 0 is left out.
    for (int k = 1; k <= StarZoneCount; ++k) {
        // Each zone adds two neighbouring entries, and an input's first byte picks by position:
        // zone 3 fills positions 4 and 5, so byte 5 replaces StarZoneFileNames12[3]. Changing the
        // order would make saved inputs hit other files.
        files.push_back(StarZoneFileNames[k].c_str());
        files.push_back(StarZoneFileNames12[k].c_str());
    }
    return files;
}

// The loaders the start-up and the settings run. The big catalogues are read in slices of
// their lines.
std::vector<TTarget> LoaderTargets() {
    using namespace shell;
    return {
        {"settings", {"vm.cfg"}, [] { ReadSettingsValues(); }},
        {"colours", {"colours.txt"}, [] { ReadColourFile(FirstColourFile, ColourTableSize); }},
        {"colours_short", {"colours2.txt"}, [] { ReadColourFile(SecondColourFile, ColourShortSetSize); }},
        {"site_slots", {"PRIVATE/horuser.txt"}, [] { LoadSiteSlots(); }},
        {"site_list", {"sites.txt"}, [] { ReadSiteRecords(); }},
        {"site_file", {"hor_01.txt"}, [] { ReadSiteFile(1); }},
        {"site_titles", {"hor_02.txt", "hor_99.txt"}, [] { LoadSiteTitles(); }},
        {"film_captions", {"napisy.txt"}, [] { ReadFilmCaptions(); }},
        {"diary", {"PRIVATE/memo.txt"}, [] { LoadDiary(); }},
        {"news", {"aktu.txt"}, [] { NormaliseNews(); }, 300},
        {"ephemeris_tracks", {"efemerydy_5.txt"}, [] { LoadEphemerisTracks(); }},
        {"key_presets", {"home_key.txt", "w_key.txt"}, [] { LoadKeyPresets(); }},
        {"pass_files", {"iridium.txt", "link_net.txt", "link_net2.txt"}, [] { LoadSatellitePassFiles(); }},
        {"chooser_lists", {"konstelacje_languages.txt", "ccd.txt"}, [] { LoadChooserLists(); }},
        {"net_links", {"net_link.txt"}, [] { LoadNetLinks(); }},
        {"link_set", {"links1.txt"}, [] { office::LoadLinkSet(1); }},
        {"card_file", {"PRIVATE/kartoteka1.txt", "PRIVATE/tytuly.txt"}, [] {
             // FormActivate takes no argument, so the card file is chosen through this global
             // beforehand. It is set at every run and matches the kartoteka1.txt being fuzzed.
             CurrentCardFile = 1;
             // A new object for each input, so no member values are left over from the one before.
             TQuietCardFile().FormActivate();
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
        {"bright_stars", {"cat_mis_65.txt", "cat_mis_65_eng.txt"}, [] { LoadBrightStars(); }, 200},
        {"star_zones", ZoneFiles(), [] {
             // Both loaders run whichever file the input replaced. The other zone files hold at
             // most their first 8 lines, which keeps reading the whole set short.
             LoadStarZones();
             LoadFaintStarZones();
         }, 100},
        {"mira", {"mirydy.txt"}, [] { LoadMiraLines(); }},
        {"meteor_showers", {"meteory.txt"}, [] { LoadMeteorShowers(); }},
        {"comets", {"Soft00Cmt.txt"}, [] {
             // The lines are read, then every comet is placed: the fields and orbits of a
             // damaged line must end in a comet with or without a place, never anything else.
             LoadComets();
             // A constant observer rather than the clock's, so that an input computes the same
             // places whenever it is replayed.
             const sky::TObserverState earth{2460000.5, {0.9, -0.4, -0.17}};
             for (const TCometElements& c : CometElements()) (void)sky::CometPlace(c, earth);
         },
         150},
        {"asteroid_orbits", {"MPCORBcr.dat"}, [] {
             // AsteroidHeaderLines, given as the head below, keeps the file's first lines in front
             // of every input, so that the changes fall on the records.
             shell::LoadAsteroidRecords("./MPCORBcr.dat");
             const sky::TObserverState earth{2460000.5, {0.9, -0.4, -0.17}};
             // Slot 0 is skipped, and an empty table or one with a single slot gives no pass. At
             // most 299 records are placed, which bounds the time when an input holds many short
             // lines.
             for (size_t k = 1; k < MinorBodyElements.size() && k < 300; ++k)
                 (void)sky::AsteroidPlace(MinorBodyElements[k], earth);
         },
         200, AsteroidHeaderLines},
        {"grs_transits", {"WCP2.txt"}, [] { LoadGrsTransits(); }},
        {"hints", {"hinty_pol.txt"}, [] { LoadHintTable("polski"); }},
        {"tips", {"tips_pol.txt", "tips_eng.txt"}, [] { LoadTips(); }},
        {"asterism_captions", {"asteryzmy_pol.txt"}, [] { LoadAsterismCaptions(); }},
        {"constellation_abbrevs", {"konstelacje.txt"}, [] { LoadConstellationAbbrevs(); }},
        {"boundaries", {"vm_gran_kon_2000.txt"}, [] { LoadConstellationBoundaries(); }, 400},
        {"sky_photo_frames", {"IMAGE/s_opis.txt"}, [] { LoadSkyPhotoFrames(); }},
        {"eclipse_tables",
         {"lunecl_tot_JD.txt", "solecl_total.txt", "lunecl_partial_JD.txt", "solecl_partial.txt"},
         [] { LoadEclipseTables(); }},
        {"variable_lists", {"algol.txt", "sheliak.txt", "cefeidy.txt", "var_ecl.txt"}, [] { LoadVariableStarLists(); },
         300},
        {"language_lists", {"gromady_galaktyk.txt", "asteryzmy_pol.txt"}, [] { LoadLanguageLists(); }},
        {"help_texts", {"help.txt", "pomoc_vm_pol.txt"}, [] { LoadHelpTexts(); }},
        {"cluster_sizes", {"collinder_size.txt", "melotte_size.txt"}, [] { LoadClusterSizes(); }},
        {"messier", {"mess_2000_new.txt"}, [] { LoadMessier(); }},
        {"palomar", {"palomar.txt"}, [] { LoadPalomar(); }},
        {"ngc", {"ngc_2000_sac.txt"}, [] { LoadNgc(); }, 200},
        {"ic", {"ic_2000_sac.txt"}, [] { LoadIc(); }, 200},
        {"collinder", {"collinder.txt"}, [] { LoadCollinder(); }},
        {"herschel", {"hershel_saguaroastro_catalogue.txt"}, [] { LoadHerschel(); }},
        {"melotte", {"melotte.txt"}, [] { LoadMelotte(); }},
        {"caldwell", {"caldwell_new.txt"}, [] { LoadCaldwell(); }},
        {"star_label_editor", {"edyt.txt", "greckie.txt", "konstelacje_polski.txt", "opisy_gwiazd_tot.txt"}, [] {
             chart::TStarLabelEditor editor;
             editor.FormActivate();
             // The choices are fixed texts, so a damaged list may no longer hold them and the
             // handlers must cope with that too. They come after FormActivate, which gets the
             // editor ready.
             editor.ListBox1Click("Ori");
             editor.ListBox2Click("Alp");
             editor.ListBox4Click(" 58");
         },
         300},
    };
}

}  // namespace

// The driver keeps the last target whose name matches, so names must be unique across the three
// lists; a repeated one would hide the earlier target. Building the lists already reads seed
// files, which is why the driver sets VELMORA_FUZZ_DATA before it calls this, even for --list.
fuzz::TProgram fuzz::Program() {
    std::vector<TTarget> targets = LoaderTargets();
    for (TTarget& t : ReaderTargets()) targets.push_back(std::move(t));
    // The returned vector lives until the loop ends, so its elements can be moved out.
    for (TTarget& t : PlannerTargets()) targets.push_back(std::move(t));
    // Runs once the folder equals the data folder and is set as the program folder, which
    // WriteFilmCaptionDefaults relies on, being given no path. The chosen target's files are
    // written afterwards and win: for the news target, aktu.txt is cut to 300 lines here and then
    // replaced by its first 8 lines from the data folder.
    return {std::move(targets), [](const std::filesystem::path& folder) {
                // Files the seed folder does not ship but a loader reads.
                if (!std::filesystem::exists(folder / "napisy.txt")) shell::WriteFilmCaptionDefaults();
                // The news (2.6 MB), which the day's news panel reads beside the files it fuzzes,
                // in its first lines: the time goes to the fuzzed files.
                KeepFirstLines(folder / "aktu.txt", 300);
                // Called whichever target is chosen, loaders included, because this preparation
                // belongs to the program and not to a target.
                PrepareReaderFolder(folder);
            }};
}
