// The fuzz targets of the readers outside the start-up: the chart generator's files, the
// user's files, the decoders the map's layers run at drawing time, and the reference texts
// and tables. Each target runs the program's own reader and then what the program does with
// the lines it read (the handlers, the decoders of each line, the layer over a sky view).
#include "tests/fuzz/fuzz_readers.h"

#include <array>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "appearance/model/appearance_part.h"
#include "state/columns.h"
#include "state/colour_files.h"
#include "state/display_mode.h"
#include "appearance/model/favourites.h"
#include "appearance/model/language.h"
#include "chart/model/chart_globals.h"
#include "chart/model/dso_label_editor.h"
#include "chart/model/dso_labels.h"
#include "chart/model/first_layers.h"
#include "chart/model/generator.h"
#include "chart/model/layer_files.h"
#include "chart/model/map_settings.h"
#include "chart/model/projection.h"
#include "chart/model/parameter_sets.h"
#include "chart/model/star_labels.h"
#include "chart/model/star_layers.h"
#include "core/celvo_astro.h"
#include "core/time_globals.h"
#include "core/transforms.h"
#include "core/window_globals.h"
#include "events/model/ephemeris.h"
#include "events/model/event_lists.h"
#include "state/catalogue_files.h"
#include "objects/model/notes.h"
#include "objects/model/reference_lists.h"
#include "office/model/card_files.h"
#include "office/model/card_tables.h"
#include "office/model/notebooks.h"
#include "planners/model/monthly_moon.h"
#include "planners/model/saturn_moon_table.h"
#include "skymap/model/catalogue_stars.h"
#include "skymap/model/constellations.h"
#include "skymap/model/deepsky.h"
#include "skymap/model/display_flags.h"
#include "skymap/model/grids.h"
#include "skymap/model/user_objects.h"
#include "skymap/model/view.h"
#include "state/control_lines.h"
#include "state/control_visibility.h"
#include "state/display_switches.h"
#include "state/main_window_state.h"
#include "state/startup_files.h"
#include "state/view_settings.h"
#include "state/text_catalogues.h"
#include "state/theme.h"
#include "state/user_list.h"
#include "timectl/model/diary.h"
#include "timectl/model/diary_commands.h"
#include "vcl/runtime/codepage.h"
#include "vcl/runtime/errors.h"
#include "vcl/runtime/paths.h"
#include "vcl/runtime/textfile.h"

using fuzz::TTarget;

namespace {

// The main window as the parts see it: a plain one, with the list selections the targets set.
class TWindow : public TCelvoAstro, public TCelvoAppearance {
public:
    int ComboBox2ItemIndex() override { return selected; }
    int ListBox33ItemIndex() override { return selected; }
    void ReportMissingPictures(const std::string&) override {}  // a fuzzed file may be missing
    void ReportMissingListFiles(const std::string&) override {}
    int selected = -1;
};
TWindow& Window() {
    static TWindow window;
    return window;
}

// The chart generator and the notebooks without their windows: the loaders are what is
// fuzzed, so drawing, closing, placing and captions do nothing.
class TQuietGenerator : public chart::TMapaCommands {
protected:
    void Button30Click() override {}
    void CloseWindow() override {}
    void ShowLabelEditor(bool) override {}
};

class TQuietNotebooks : public office::TNotebookCommands {
protected:
    void SetWindowCaption(const std::string&) override {}
    void PlaceWindow() override {}
    void CloseWindow() override {}
};

// A view of the sky over a site that sees most of it: a latitude of 90 degrees, the view near
// the zenith at a scale that shows every catalogue layer.
void LookAtTheSky() {
    SetPiConstAndObliquity();
    UiLanguage = "polski";
    ObserverLatitude = 90;
    ObserverLongitude = 21.0122L;
    CurrentJD = 2460542.60416667;
    DeltaT = 69;
    DisplayMode = 1;
    InfoMode = 0;
    InfoBoxSize = 30;
    UpsideDownMap = 0;
    PulsarMinScale = 350;
    ViewAltitude = 89.9L;
    ViewAzimuth = 90.001L;
    MapScale = 1000;
    skymap::SetViewGeometry(1000, 800);
    MapWidth = 1000;
    MapHeight = 800;
    MapClipRect = {0, 0, 1000, 800};
    LimitMagnitudes = TLimitMagnitudes{};
    VariableTypeFilter.clear();
    ShowVariableStars = ShowDoubleStars = 1;
    DoubleStarSeparationMin = 0;
    DoubleStarSeparationMax = 100;
    DoubleStarMaxDeltaMag = 5;
}
const skymap::TPickPoint kCentre{500, 400};

// A chart of the generator's first settings, and a page of it.
const chart::TChartParams& Chart() {
    static const chart::TChartParams params = chart::ChartParameters(chart::TMapSettings());
    return params;
}
const chart::TPageRect kPage{100, 1800, 1700, 150};

const std::vector<std::string>& Lines(const char* file) { return catalogue::CachedLines(file); }

// The index of the line of a constellation in the chart generator's list.
int ListIndexOf(const std::vector<std::string>& list, const std::string& abbreviation) {
    for (size_t i = 0; i < list.size(); ++i)
        if (chart::AbbreviationOfListLine(list[i]) == abbreviation) return static_cast<int>(i);
    return -1;
}

// --- the chart generator -------------------------------------------------------------------

std::vector<TTarget> ChartTargets() {
    // No constellation preset ships: the seed is the one the generator saves.
    std::vector<std::string> preset = TQuietGenerator().Settings.Lines(chart::PresetLayout());
    preset.resize(chart::PresetLineCount);
    preset[chart::PresetAbbreviationLine - 1] = "Ori";
    preset[chart::PresetHemisphereLine - 1] = "N";
    std::string presetText;
    for (const std::string& l : preset) presetText += l + "\r\n";

    return {
        {"chart_settings", {"konf_kwadrat.txt", "ogran_mapa.txt"}, [] {
             TQuietGenerator mapa;
             mapa.MarkShowing();
             mapa.FormActivate();
         }},
        {"chart_parameter_set", {"parametry_1.txt"}, [] { TQuietGenerator().LoadParameterSet(1); }},
        {"chart_constellation_preset", {"gwiazdozbiory/gw_Ori_new.txt"}, [] {
             shell::LoadConstellationAbbrevs();  // the constellations the preset's letters are checked against
             TQuietGenerator mapa;
             ChartConstellationAbbr = "Ori";
             mapa.Button40Click();
         },
         0, 0, {{"gwiazdozbiory/gw_Ori_new.txt", presetText}}},
        {"chart_default_centring", {"gwiazdozbiory/gw_Cyg_ob.txt"}, [] {
             // As the constellation list's choice runs it (Cygnus has no stored preset).
             TQuietGenerator mapa;
             const std::vector<std::string> list = vcl::ReadAllLines("./konstelacje_polski.txt");
             controls::SetLines("Mapa.ComboBox4", list);
             mapa.ComboBox4Change(ListIndexOf(list, "Cyg"));
         }},
        {"dso_labels", {"NGC_Messier_IC_tot.txt"}, [] {
             // The label editor's lists and choices, then the chart's reading of every line.
             chart::TDsoLabelEditor editor;
             editor.MarkShowing();
             editor.FormActivate();
             for (chart::TDsoCatalogue c : {chart::TDsoCatalogue::Messier, chart::TDsoCatalogue::Ngc,
                                            chart::TDsoCatalogue::Ic, chart::TDsoCatalogue::Additional}) {
                 const std::vector<std::string> entries = controls::GetLines(
                     c == chart::TDsoCatalogue::Messier ? "DSO.ListBox1"
                     : c == chart::TDsoCatalogue::Ngc   ? "DSO.ListBox2"
                     : c == chart::TDsoCatalogue::Ic    ? "DSO.ListBox3"
                                                        : "DSO.ListBox4");
                 for (size_t i = 0; i < entries.size() && i < 3; ++i) editor.ListClick(c, entries[i]);
             }
             for (const std::string& line : vcl::ReadAllLines(chart::DsoLabelFile)) {
                 (void)chart::DsoLineFault(line);
                 (void)chart::DsoPreviewRadius(line, 1.5L);
             }
             (void)chart::ReadDsoLabels(chart::DsoLabelFile);
         },
         100},
    };
}

// --- the user's files ----------------------------------------------------------------------

std::vector<TTarget> UserFileTargets() {
    return {
        {"favourites", {"favour_1.cfg"}, [] {
             const std::string file = appearance::FavouriteFile(1);
             appearance::ApplyFavouriteLines(vcl::ReadAllLines(file), file);
         }},
        {"notebooks", {"PRIVATE/zeszyty.txt", "PRIVATE/zesz1.txt"}, [] {
             TQuietNotebooks notebooks;
             notebooks.FormActivate();
         },
         0, 0, {{"PRIVATE/zesz1.txt", "Obserwacje 2026\r\n\r\n12 VIII: Perseidy, 40/h\r\n\tM31 w lornetce 10x50\r\n"}}},
        {"anniversaries_name_days", {"PRIVATE/rocznice.txt", "imieniny.txt"}, [] {
             // The news panel of a day, the anniversary editor, and the news of a few days.
             TCelvoDiary diary;
             DisplayedDateText = "2026 05 12";
             diary.Image337Click();
             diary.Button130Click();
             timectl::TNewsSources sources;
             sources.NameDays = vcl::ReadAllLines(timectl::NameDayFile);
             sources.Anniversaries = timectl::ReadUserFile(timectl::AnniversaryFile);
             for (const char* date : {"2026 01 01", "2026 04 12", "2026 05 12", "2026 12 24", "2026 02 29", "2026 13 45"})
                 for (bool english : {false, true}) (void)timectl::NewsOfDay(sources, date, english);
         },
         0, 0,
         {{"PRIVATE/rocznice.txt",
           "1990 05 12 Urodziny Ani\r\n==== 12 24 Wigilia\r\n1961 04 12 Lot Gagarina\r\n19x9 05 12 rok z bledem\r\n"}}},
        {"horizon_profile", {"horizon.txt"}, [] {
             LookAtTheSky();
             (void)skymap::HorizonProfileSegments(skymap::ReadHorizonProfile());
         }},
        {"telescope", {"teleskop.txt"}, [] {
             Window().Label743Click();
             Window().Panel464Click();
         }},
        {"focal_lengths", {"focus.txt"}, [] {
             // The list into the camera panel, then each length chosen.
             TWindow& w = Window();
             w.Image266Click();
             w.Label554Click();
             const size_t n = controls::GetLines("ComboBox2").size();
             for (size_t i = 0; i < n && i < 8; ++i) {
                 w.selected = static_cast<int>(i);
                 controls::SetEnabled("ComboBox2", true);
                 w.ComboBox2Click();
             }
             w.selected = -1;
         }},
        {"ephemeris_settings", {"efem.cfg"}, [] {
             const events::TEphemerisSettings s = events::ReadEphemerisSettings("./efem.cfg");
             (void)events::StartJulianDay(s.Start);
         }},
        {"print_colours", {"colours_to_print.txt"}, [] { LoadPrintSet(); }},
        {"default_colours", {"colours_default.txt"}, [] { LoadDefaultColours(); }},
    };
}

// --- the map layers' decoders --------------------------------------------------------------

const char* const kUserListSeed =
    " Messier: M13   NGC 6205\r\n NGC 6543  PLNNB\r\n Star   :  5,919529\r\n Zmienna: R And\r\n"
    " Obiekt:  18,500000000  33,25000000  Moja mgławica\r\n Object:   1,000000000 -15,50000000  Mine\r\n"
    " Asteroid:   (4) Vesta\r\n Kometa:  1\r\n Podwójna: 1\r\n Asteryzm: 1\r\n IC   434\r\n";

std::vector<TTarget> LayerTargets() {
    return {
        {"user_object_layer", {"user_list.txt"}, [] {
             LookAtTheSky();
             const std::vector<std::string> lines = vcl::ReadAllLines("./user_list.txt");
             (void)skymap::ComputeUserObjectLayer(lines);
             for (const std::string& line : lines) {
                 (void)userlist::GoToKind(line);
                 for (userlist::TKind k : userlist::LayerKinds(line)) {
                     (void)userlist::TargetTitleOf(k, line);
                     (void)userlist::LayerLabelOf(k, line);
                 }
             }
         },
         0, 0, {{"user_list.txt", kUserListSeed}}},
        {"constellation_figures", {"konst_linie2.txt"}, [] {
             LookAtTheSky();
             (void)skymap::ComputeFigures();
             for (const std::string& line : Lines("./konst_linie2.txt"))
                 if (!skymap::IsFigureStart(line)) (void)chart::FigurePoint(line);
         },
         300},
        {"constellation_names", {"konst_opisy.txt", "konstelacje_polski.txt"}, [] {
             LookAtTheSky();
             (void)skymap::ComputeConstellationNames(1, "./konstelacje_polski.txt");
         }},
        {"dark_nebulae", {"sac_ciemne_mgl.txt"}, [] {
             LookAtTheSky();
             (void)skymap::ComputeDarkNebulaLayer(kCentre);
         },
         300},
        {"pulsars", {"pulsary.txt"}, [] {
             LookAtTheSky();
             (void)skymap::ComputePulsars();
             for (const std::string& line : Lines("./pulsary.txt")) {
                 (void)catalogue::PulsarPosition(line);
                 (void)catalogue::PulsarName(line);
             }
         }},
        {"carbon_stars", {"carbon.txt"}, [] {
             LookAtTheSky();
             (void)skymap::ComputeCarbonStars(kCentre);
         }},
        {"sao_stars", {"sao_mod.txt"}, [] {
             for (const std::string& line : Lines("./sao_mod.txt")) {
                 (void)catalogue::SaoNumber(line);
                 (void)catalogue::SaoPosition(line);
                 (void)catalogue::SaoMagnitudeText(line);
             }
         },
         300},
        {"double_stars", {"gw_podwojne.txt"}, [] { (void)chart::ReadDoubleStarKeys(chart::DoubleStarKeyFileName); },
         300},
        {"double_star_catalogue", {"gw_podw_struve.txt"}, [] {
             // The map's layer and decoder, and the chart's.
             LookAtTheSky();
             (void)skymap::ComputeDoubleStars(kCentre);
             for (const std::string& line : Lines("./gw_podw_struve.txt")) {
                 (void)skymap::DecodeDoubleStarLine(line);
                 (void)chart::ParseDoubleStarLine(line);
             }
             (void)chart::DoubleStarLayer(Chart(), kPage, "./gw_podw_struve.txt", {10, 0, 1000, 100});
         },
         150},
        {"big_asterisms", {"asterisms_big_pol.txt", "asterisms_big_eng.txt"}, [] {
             // The map's layer and the chart's, in both languages.
             LookAtTheSky();
             for (const char* language : {"polski", "english"}) {
                 (void)skymap::ComputeBigAsterisms(language);
                 (void)chart::BigAsterismLayer(Chart(), kPage, chart::ReadBigAsterisms(chart::BigAsterismFile(language)));
             }
         }},
        {"variable_stars", {"gw_zmienne_ssw.txt"}, [] {
             LookAtTheSky();
             VariableTypeFilter = "EA";
             (void)skymap::ComputeVariableStars(kCentre);
             VariableTypeFilter.clear();
             (void)skymap::ComputeVariableStars(kCentre);
             for (const std::string& line : Lines("./gw_zmienne_ssw.txt")) {
                 (void)catalogue::VariableLineKey(line);
                 (void)catalogue::VariablePosition(line);
                 (void)chart::ParseVariableStarLine(line);
             }
         },
         300},
    };
}

// --- reference texts and tables ------------------------------------------------------------

// Columns a..b of a line as a whole number, `otherwise` when they are not one.
int NumberOr(const std::string& line, size_t a, size_t b, int otherwise) {
    try {
        return shell::LineNumber(line, a, b);
    } catch (const vcl::EConvertError&) {
        return otherwise;
    }
}

// Every block a line's first characters lead to, and the description editor's split of the
// file at that key.
void ReadBlocks(const char* file, const objects::TBlockStyle& style) {
    const std::vector<std::string>& lines = objects::NoteFileLines(file);
    for (size_t i = 0; i < lines.size() && i < 12; ++i) {
        const std::string key = lines[i].substr(0, 9);
        (void)objects::NoteBlocks(file, key, style);
        if (i % 4 == 0) {
            const objects::TEditedRecord r = objects::SplitForEditing(lines, objects::EditorKey(key));
            (void)objects::JoinEdited(r.Rest, r.Record);
        }
    }
}

// A card file's board as the card window saves it (the shipped card files hold no items).
std::string BoardSeed() {
    office::TCardLayout layout;
    layout.Descriptions = {"Nazwa", "Miasto", "Telefon"};
    const std::vector<office::TCardItem> items = {
        {"Klub Astronomiczny", "Gdańsk", "58 000 00 00"},
        {"Obserwatorium", "Toruń", "56 000 00 00"},
        {"Jan Kowalski", "Kraków", "12 345 67 89"},
    };
    std::array<bool, office::CardFields> marks{};
    marks.fill(true);
    std::string text;
    for (const std::string& line : office::BoardTable(items, layout, marks)) text += vcl::Utf8ToCp1250(line) + "\r\n";
    return text;
}

std::vector<TTarget> ReferenceTargets() {
    return {
        {"descriptions_notes",
         {"ngc_opisy_pol.txt", "ic_opisy_pol.txt", "messier_notes.txt", "sg_ngc_notes.txt", "sg_ic_notes.txt",
          "palomar_opis.txt"},
         [] {
             objects::ForgetNoteFiles();
             for (const char* f : {"./ngc_opisy_pol.txt", "./ic_opisy_pol.txt", "./sg_ngc_notes.txt",
                                   "./sg_ic_notes.txt", "./palomar_opis.txt"})
                 ReadBlocks(f, objects::StarBlocks);
             ReadBlocks("./messier_notes.txt", objects::MessierBlocks);
         },
         200},
        {"abbreviation_lists",
         {"skroty1.txt", "skroty2.txt", "skroty3.txt", "skroty4.txt", "gw_zmienne_typy1.txt", "gw_zmienne_typy2.txt",
          "greckie.txt"},
         [] { Window().Button4Click(); }},
        {"dictionary", {"astro_slownik.txt"}, [] {
             appearance::ApplyLanguageLists(false);
             for (const char* start : {"", "a", "Ga", "z"})
                 (void)objects::DictionaryEntries(Lines(objects::DictionaryFile), start);
         }},
        {"jupiter_phenomena", {"galsat_2026.txt"}, [] {
             for (bool english : {false, true}) {
                 const std::vector<std::string> lines = events::ReadPhenomena(events::PhenomenaFileName(2026), english);
                 // The days of the first and the last line (the file is a slice of the year).
                 if (lines.empty()) continue;
                 for (const std::string* line : {&lines.front(), &lines.back()})
                     (void)events::DayPhenomena(lines, 2026, NumberOr(*line, 6, 7, 1), NumberOr(*line, 9, 10, 1),
                                                english);
             }
         },
         300},
        {"saturn_moon_table", {"sat_satel_2026.txt"}, [] {
             (void)ReadSaturnMoonFile(SaturnMoonFileName(2026));
             LoadSaturnMoonTableOfYear(2026);
         },
         150},
        {"eclipse_lists", {"solecl_xx_xxi_cent.txt", "lunecl_xx_xxi_cent.txt"}, [] {
             for (const char* f : {"./solecl_xx_xxi_cent.txt", "./lunecl_xx_xxi_cent.txt"}) {
                 const std::vector<std::string> lines = vcl::ReadAllLines(f);
                 for (int year : {1901, 1960, 2026, 2100}) (void)events::EclipseWindow(lines, year);
                 for (const std::string& line : lines) (void)events::TableInstantJD(events::EclipseLineInstant(line));
             }
         }},
        {"text_search", {"caldwell.txt", "PRIVATE/plankart1.txt"}, [] {
             // The Polish search over every file (the Caldwell list among them, which only it
             // reads) and the search of the private files (the card files' boards).
             std::vector<std::string> out;
             objects::RunTextSearch({"smok", false, false, false, false}, out);
             objects::RunTextSearch({"a", false, false, true, false}, out);
         },
         0, 0, {{"PRIVATE/plankart1.txt", BoardSeed()}}, [](const std::filesystem::path& folder) {
             // The other files the search reads, in their first lines: the time goes to these.
             // The constellations' abbreviations, which name the constellation files searched,
             // as the start-up reads them.
             for (const auto& e : std::filesystem::recursive_directory_iterator(folder))
                 if (e.is_regular_file() && e.path().extension() == ".txt" && e.file_size() > 4096 &&
                     e.path().filename() != "konstelacje.txt")
                     fuzz::KeepFirstLines(e.path(), 30);
             shell::LoadConstellationAbbrevs();
         }},
        {"occultation_texts", {"occ_opis.txt", "occ_opis_eng.txt"}, [] {
             for (const char* f : {"./occ_opis.txt", "./occ_opis_eng.txt"}) (void)vcl::LoadTextLines(vcl::ResolveName(f));
         }},
        {"moon_phase_tables", {"fazy_VM_pol.txt", "fazy_VM_eng.txt"}, [] {
             for (const char* f : {"./fazy_VM_pol.txt", "./fazy_VM_eng.txt"}) {
                 const std::vector<std::string> table = vcl::ReadAllLines(f);
                 for (const std::string& line : table) (void)events::TableInstantJD(events::PhaseLineInstant(line));
                 // The months of the table's first year (the whole table is a slice of it).
                 const int year = table.empty() ? 2026 : shell::LineNumber(table.front(), 1, 4);
                 for (int m = 1; m <= 12; ++m) {
                     (void)events::PhaseList(table, {year, m});
                     (void)planners::MonthlyPhaseList(table, year, m, f[10] == 'e' ? "english" : "polski", 1);
                 }
             }
         },
         300},
    };
}

}  // namespace

std::vector<TTarget> ReaderTargets() {
    std::vector<TTarget> all;
    for (auto group : {ChartTargets, UserFileTargets, LayerTargets, ReferenceTargets})
        for (TTarget& t : group()) all.push_back(std::move(t));
    return all;
}

std::string ReadDataFile(const std::string& name) {
    const char* data = std::getenv("VELMORA_FUZZ_DATA");
    std::ifstream in(std::filesystem::path(data ? data : VELMORA_FUZZ_DEFAULT_DATA) / name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void PrepareReaderFolder(const std::filesystem::path&) {
    SetAstro(&Window());
    LookAtTheSky();
}
