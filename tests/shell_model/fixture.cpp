#include "tests/shell_model/fixture.h"

#include <filesystem>

#include "appearance/model/button_pictures.h"
#include "state/colour_files.h"
#include "state/control_text.h"
#include "state/display_mode.h"
#include "state/site_files.h"
#include "core/time_globals.h"
#include "core/window_globals.h"
#include "state/control_store.h"
#include "state/edited_memos.h"
#include "state/display_switches.h"
#include "state/main_window_state.h"
#include "state/minor_bodies.h"
#include "state/view_settings.h"
#include "state/text_catalogues.h"
#include "vcl/runtime/codepage.h"
#include "vcl/runtime/errors.h"
#include "vcl/runtime/numtext.h"
#include "core/celvo_astro.h"
#include "core/commands.h"
#include "core/orbit_files.h"

namespace fixture {

// Overwrites the line from a column counted from 1, first padding with blanks when it is too
// short: At("abc", 5, "x") gives "abc x". What lies behind the new text is kept, and an empty text
// within the line changes nothing. Columns are bytes here, while a Polish letter takes two bytes
// until Lines encodes it, so such a text has to be placed last or the later columns shift.
std::string At(std::string line, size_t col, const std::string& text) {
    if (line.size() < col - 1 + text.size()) line.resize(col - 1 + text.size(), ' ');
    line.replace(col - 1, text.size(), text);
    return line;
}

// Ends every line, the last one included, with CR LF and converts the whole from UTF-8 to
// Windows-1250. An empty list gives an empty file. The result is already encoded, so it may be
// joined to other results but not passed through here again.
std::string Lines(const std::vector<std::string>& lines) {
    std::string s;
    for (const auto& l : lines) s += l + "\r\n";
    return vcl::Utf8ToCp1250(s);
}

// The settings have no keys, only positions: setting n is element n - 1, and a line added or
// dropped shifts all that follow. The time zone 2 and the summer-time switch belong with the clock
// set in FolderTest::SetUp, where 18:30 + 2 + 1 hours makes 21:30.
std::vector<std::string> SettingsLines() {
    std::vector<std::string> l = {
        "5,5", "-20,25", "0", "1", "1", "0", "1",                // 1-7
        "-33,925", "18,4232", "2", "1", "1", "spare", "8", "1",  // 8-15: a southern site
        "1", "0", "0", "1", "0",                                 // 16-20
        "31", "Ori", "434", "7000", "Bet",                       // 21-25 search edits
        "1", "1", "1", "0", "15", "1,4", "6,5", "0", "0",        // 26-34
        "1", "1", "1", "1", "0", "1", "1",                       // 35-41 deep-sky types
        "11,5", "1", "2", "0", "1", "0", "0", "0", "0", "0",     // 42-51
        "40", "6,5", "KAPSZTAD", "Kapsztad", "1", "1322", "35,123456789", "90,001",  // 52-59
        "S", "E", "Arial", "Arial", "Verdana", "Arial",          // 60-65
        "1", "30", "1000", "polski", "12", "180",                // 66-71
        "Kapsztad - horyzont płaski", "1", "1", "1", "0", "0", "1", "0", "4000", "1",  // 72-81
        "12", "11", "10", "8", "9", "10", "12,5", "14", "13", "11", "9", "2,5",  // 82-93 limits
        "0", "1", "3,5", "3", "1", "0",                          // 94-99
        "0", "1", "0", "0", "1", "0", "0"};                      // 100-106
    // Nine zeros bring the list from 106 to its full 115 lines.
    for (int i = 107; i <= 115; ++i) l.push_back("0");
    return l;
}

namespace {

// Returns text already encoded by Lines, ready to be joined to other blocks. A count of 0 gives an
// empty text; a negative one would turn into a huge size in the cast.
std::string Repeat(const std::string& line, int n) {
    std::vector<std::string> v(static_cast<size_t>(n), line);
    return Lines(v);
}

// A star line: right ascension (1-12), declination (14-25), magnitude in thousandths (27-31).
std::string Star(const std::string& ra, const std::string& dec, const std::string& mag, char spectral,
                 size_t spectralCol, const std::string& name = "") {
    std::string l = At("", 1, ra);
    l = At(l, 14, dec);
    l = At(l, 27, mag);
    // The spectral letter has a column of its own in each catalogue: 49 in the bright-star files,
    // 41 in the star zones.
    l = At(l, spectralCol, std::string(1, spectral));
    // Without a name the line ends at the spectral letter, so a zone line is 41 characters long
    // and has no column 99 at all.
    if (!name.empty()) l = At(l, 99, name);
    return l;
}

// Composes a line of the NGC and IC files. The texts are placed as given, so the caller pads them
// to their field: " 434" fills the four columns of the number, "   85" the five of the size. With
// the unit m that size stands for 85 * 60 = 5100 arc seconds.
std::string Sac(const std::string& label, const std::string& num, const std::string& type, const std::string& h,
                const std::string& m, char sign, const std::string& d, const std::string& dm, const std::string& mag,
                const std::string& size, char unit) {
    std::string l = At("", 1, label);
    l = At(l, 5, num);
    l = At(l, 11, type);
    l = At(l, 18, h);
    l = At(l, 21, m);
    l = At(l, 26, std::string(1, sign));
    l = At(l, 27, d);
    l = At(l, 30, dm);
    l = At(l, 34, mag);
    l = At(l, 44, size);
    return At(l, 50, std::string(1, unit));
}

}  // namespace

// Writes a small but coherent set of files: several refer to entries of others, so a changed
// number may need changing elsewhere too. IC 434, for example, stands in the IC file and is
// referred to in the Melotte one.
void WriteCompleteFolder(const TempProgramFolder& f) {
    // Pictures: the shipped ones, which the window's button loader decodes.
    for (const appearance::TPictureFile& p : appearance::ProjectPictures()) {
        // Drops the leading "./" so that the rest can be joined to both the source folder and the
        // temporary one.
        const std::string rel = p.file.substr(2);
        // Copying a file does not create its folder, so the parents are made first; folders that
        // already exist are no error.
        std::filesystem::create_directories((f.path() / rel).parent_path());
        std::filesystem::copy_file(std::filesystem::path(VELMORA_SOURCE_DIR) / "data" / rel, f.path() / rel,
                                   std::filesystem::copy_options::overwrite_existing);
    }
    f.Put("PRIVATE/memo.txt", Lines({"2024-03-01  Obserwacja M42", "2024-03-02  ALARM teleskop"}));
    // The first line still has the hyphen behind its date, for the news step to replace; the
    // second is shorter than a date and has to pass unchanged.
    f.Put("aktu.txt", Lines({"2024-03-01-Nowa kometa", "krótko"}));
    f.Put("efemer_help_pol.txt", Lines({"Efemerydy - pomoc"}));
    f.Put("efemer_help_eng.txt", Lines({"Ephemerides - help"}));
    // The first slot has one step, followed by 20 * 4 = 80 value lines. The other four have a step
    // count of 0 and no values, so their headers follow each other directly. A changed step count
    // needs a matching number of value lines, or the reader takes values for the next header.
    f.Put("efemerydy_5.txt", Repeat("", 0) + Lines({"Mars", "1", "1", "5"}) +
                                 Repeat("2460000,5", 20 * 4) +
                                 Lines({"pusty", "0", "1", "1", "pusty", "0", "1", "1", "pusty", "0", "1", "1",
                                        "pusty", "0", "1", "1"}));
    f.Put("PRIVATE/horuser.txt", Lines({"1", "Warszawa", "2", "Kraków", "3", "Gdańsk", "4", "Poznań", "5",
                                        "Wrocław", "6", "Łódź", "6", "320"}));
    {
        std::vector<std::string> k;
        // 88 lines is as many as the table takes, since 89 are refused. The abbreviation stands in
        // column 39; only the first line differs, which makes a shift by one visible.
        for (int i = 1; i <= 88; ++i) k.push_back(At("Nazwa", 39, i == 1 ? "And" : "Ori"));
        f.Put("konstelacje.txt", Lines(k));
    }
    // The search lists the theme step fills.
    f.Put("greckie.txt", Lines({"Alp", "Bet", "Mu "}));
    for (const char* name : {"skroty1.txt", "skroty2.txt", "skroty3.txt", "skroty4.txt"})
        f.Put(name, Lines({"And", "Ori"}));
    f.Put("gw_zmienne_typy1.txt", Lines({"EA", "M"}));
    f.Put("gw_zmienne_typy2.txt", Lines({"SRB"}));
    f.Put("home_key.txt", Repeat("1", 20));
    f.Put("w_key.txt", Lines({"0", "1", "0", "0", "0", "0", "0", "0", "0", "0", "1", "0", "0", "0", "0", "0", "0",
                              "0", "0", "0"}));
    f.Put("iridium.txt", Lines({"Iridium 1"}));
    f.Put("link_net.txt", Lines({"https://example.org/passes"}));
    f.Put("iss.txt", Lines({"ISS pass pasted last time"}));
    f.Put("link_net2.txt", Lines({""}));
    f.Put("konstelacje_languages.txt", Lines({"polski", "english", "latin"}));
    f.Put("ccd.txt", Lines({"Canon 600D  22,3 x 14,9"}));
    // Nothing is put at column 26, so the line ends at column 25 and the last field reads as
    // empty.
    f.Put("IMAGE/s_opis.txt", Lines({At(At(At(At(At("s0001", 7, "05 35"), 13, "-05 23"), 20, "030"), 24, "01"), 26, "")}));
    f.Put("collinder_size.txt", Lines({"  1  90", "399  60"}));
    f.Put("melotte_size.txt", Lines({" 22 110"}));
    f.Put("net_link.txt", Lines({"a", "b", "c"}));
    f.Put("czasyjd.txt", Lines({"2460395,541666667", "2460609,541666667", "2460759,541666667", "2460973,541666667"}));
    {
        std::vector<std::string> l;
        for (int i = 1; i <= 24; ++i) {
            l.push_back("Link " + std::to_string(i));
            l.push_back("https://example.org/" + std::to_string(i));
        }
        f.Put("links1.txt", Lines(l));
    }
    f.Put("ccd_cfg.txt", Lines({"1000", "Canon 600D", "22,3", "14,9"}));
    f.Put("meteory.txt", Lines({"Perseidy"}));
    f.Put("corvax.txt", Lines({"10", "-20"}));
    f.Put("tips.txt", Lines({"1"}));
    // The second value is the wheel's percentage: 110 lies within the spin edit's limit of 130 and
    // gives a factor of 1.1.
    f.Put("prefazy.txt", Lines({"180", "110"}));
    f.Put("tips_pol.txt", Lines({"Porada 1", "Porada 2"}));
    f.Put("tips_eng.txt", Lines({"Tip 1"}));
    f.Put("hd.txt", Lines({"1280", "800", "1280", "800"}));
    f.Put("celvo2.txt", Lines({"1200", "760", "20", "30"}));
    f.Put("startmax.txt", Lines({"0", "0", "1", "0", "0", "0", "0", "0", "0"}));
    for (const char* v : {"algol.txt", "sheliak.txt", "mirydy.txt", "cefeidy.txt", "var_ecl.txt"})
        f.Put(v, Lines({std::string("lista ") + v}));
    f.Put("jezyk.txt", Lines({"polski"}));
    // Magnitudes are in thousandths and may be negative: -1460 is -1.46 and 01970 is 1.97.
    f.Put("cat_mis_65.txt", Lines({Star("  6,75247703", " -16,7161158", "-1460", 'A', 49, "Syriusz"),
                                   Star("  2,53030102", "  89,2641094", "01970", 'F', 49, "Gwiazda Polarna"),
                                   Star("  5,91952924", "   7,4070642", "00500", 'M', 49, "Betelgeza")}));
    // One star fewer than in the Polish file. The star count comes from this file, so it is 2 and
    // the third Polish star lies beyond it.
    f.Put("cat_mis_65_eng.txt", Lines({Star("  6,75247703", " -16,7161158", "-1460", 'A', 49, "Sirius"),
                                       Star("  2,53030102", "  89,2641094", "01970", 'F', 49, "Polaris")}));
    f.Put("hor_edit_pol.txt", Lines({"Edycja horyzontu"}));
    {
        std::vector<std::string> l;
        // Ten pairs of caption and address make 20 lines; the loader refuses 21.
        for (int i = 1; i <= 10; ++i) {
            l.push_back("Office " + std::to_string(i));
            l.push_back("https://example.org/o" + std::to_string(i));
        }
        f.Put("links.txt", Lines(l));
    }
    // The fields are found by column, so the runs of blanks in this line are part of the data.
    f.Put("Soft00Cmt.txt", Lines({"    CJ95O010  1997 03 29.6330  0.916057  0.995166  130.4161  282.8769   89.2127  20240101  -2.0  4.0  C/1995 O1 (Hale-Bopp)"}));
    f.Put("iglica.txt", Lines({"12,5", "183,2"}));
    f.Put("conjunctions.txt", Lines({"koniunkcja"}));
    f.Put("lunecl_tot_JD.txt", Lines({"2460384,5", "2460384,6"}));
    f.Put("solecl_total.txt", Lines({"2460409,2", "2460409,3", "Całkowite zaćmienie Słońca 2024-04-08"}));
    f.Put("lunecl_partial_JD.txt", Lines({"2460569,6", "2460569,7"}));
    f.Put("solecl_partial.txt", Lines({"2460409,25"}));
    // The file's number is part of the first line, which lets a test tell which site was loaded.
    for (int i = 1; i <= SiteFileCount; ++i)
        f.Put(SiteFileName(i).substr(2), Lines({"Miejsce " + std::to_string(i), "Miejsce", "21,0", "52,2", "1",
                                                "180", "MIEJSCE", "", ""}));
    // Two outlines, of two points and of one. Both closing separators are needed: without them the
    // loader ends in a conversion error.
    f.Put("vm_gran_kon_2000.txt", Lines({" --", "1,5", "10", "2,5", "20", " --", "3", "-30", " --", " --"}));
    f.Put("user_list.txt", Lines({" Messier 31"}));
    f.Put("planetary_conjunction.txt", Lines({"Wenus - Jowisz"}));
    f.Put("lista_dat.txt", Lines({"2030 01 01  00:00:00  Nowy rok"}));
    f.Put("WCP2.txt", Lines({"2460000,1"}));
    f.Put("hinty_pol.txt", Lines({"podpowiedź 1"}));
    f.Put("hinty_eng.txt", Lines({"hint 1"}));
    f.Put("gromady_galaktyk.txt", Lines({At("", 24, "Gromada w Warkoczu")}));
    f.Put("gromady_galaktyk_eng.txt", Lines({At("", 24, "Coma Cluster")}));
    f.Put("gw_zmienne_ssw.txt", Lines({"Z Peg      000007   +255311  M         V        7,3    13,6          334,8"}));
    f.Put("gw_podw_struve.txt",
          Lines({"BU 860          00 00,0  +38 52 00000+3852 2015 108     6,6                6,61               B9"}));
    f.Put("astro_slownik.txt", Lines({"Zenit#Punkt nad glowa obserwatora."}));
    f.Put("asteryzmy_pol.txt", Lines({At("", 24, "Wóz")}));
    f.Put("asteryzmy_eng.txt", Lines({At("", 24, "Big Dipper")}));
    // All zone files exist, but only zone 13 holds stars: two in the first set and three in the
    // second, so the number loaded tells which set was read.
    for (int k = 1; k <= StarZoneCount; ++k) {
        const std::string line = Star("  5,91952924", "   7,4070642", "09500", 'K', 41);
        f.Put(StarZoneFileNames[k].substr(2), k == 13 ? Lines({line, line}) : "");
        f.Put(StarZoneFileNames12[k].substr(2), k == 13 ? Lines({line, line, line}) : "");
    }
    f.Put("help.txt", Lines({"Pomoc"}));
    f.Put("help_eng.txt", Lines({"Help"}));
    f.Put("pomoc_vm_pol.txt", Lines({"Pomoc programu"}));
    f.Put("pomoc_vm_eng.txt", Lines({"Program help"}));
    f.Put("vm.cfg", Lines(SettingsLines()));
    f.Put("star_info.txt", Lines({"Informacje o gwiazdach"}));
    f.Put("star_info_eng.txt", Lines({"Star information"}));
    f.Put("avo_pol.txt", Lines({"Roczna widocznosc obiektu"}));
    f.Put("avo_eng.txt", Lines({"Annual visibility of an object"}));
    {
        std::vector<std::string> c;
        for (int i = 1; i <= 200; ++i) c.push_back(std::to_string(i * 1000));
        f.Put("colours.txt", Lines(c));
    }
    f.Put("pamiec.txt", Lines({"125"}));
    f.Put("pole_minuty.txt", Lines({"30", "60", "120", "Trzy pola widzenia w minutach kątowych"}));
    // Deep sky.
    f.Put("mess_2000_new.txt", Lines({At(At(At(At(At(At(At("M 1", 24, "05"), 27, "34"), 30, "5"), 32, "+"), 33, "22"),
                                               36, "01"), 40, " 8,4"),
                                      At(At(At(At(At(At(At("M 2", 24, "21"), 27, "33"), 30, "5"), 32, "-"), 33, "00"),
                                               36, "49"), 40, " 6,5")}));
    f.Put("palomar.txt", Lines({At(At(At(At(At(At(At("Pal1", 6, "24"), 10, "00"), 14, "0,00"), 21, "+"), 22, "79"),
                                         27, "34"), 31, "52")}));
    // NGC 7000 has a blank size, which loads as 0. NGC 8000 stands behind the end marker and must
    // not be loaded, so 7000 stays the highest number.
    f.Put("ngc_2000_sac.txt", Lines({Sac("NGC", "1976", "BRTNB", "05", "35,4", '-', "05", "27", " 4,0", "   85", 'm'),
                                     Sac("NGC", "2632", "OPNCL", "08", "40,1", '+', "19", "59", " 3,1", "   95", 's'),
                                     Sac("NGC", "7000", "BRTNB", "20", "58,8", '+', "44", "20", " 4,0", "     ", 'm'),
                                     " ---", Sac("NGC", "8000", "GALXY", "01", "00,0", '+', "01", "00", " 9,0", "   10", 'm')}));
    f.Put("ic_2000_sac.txt", Lines({Sac("IC", " 434", "BRTNB", "05", "41,0", '-', "02", "24", " 7,3", "   60", 'm')}));
    {
        // Builds a Collinder line with an optional reference to another catalogue in column 15 and
        // a position of its own from column 59. The line for NGC 2632 says 01 hours where the NGC
        // file says 08, so a test can see which of the two positions was taken.
        auto col = [](const std::string& id, const std::string& h) {
            std::string l = At("Cr", 1, "");
            if (!id.empty()) l = At(l, 15, id);
            l = At(l, 59, h);
            l = At(l, 63, "00");
            l = At(l, 67, "00");
            l = At(l, 73, "+");
            l = At(l, 74, "10");
            l = At(l, 78, "00");
            return At(l, 82, "00");
        };
        // The second line has the hour 24, the upper edge of right ascension. The loop then fills
        // up to 399 lines, the highest number that the size file mentions.
        std::vector<std::string> lines = {col("NGC 2632", "01"), col("", "24")};
        for (int i = 3; i <= 399; ++i) lines.push_back(col("", "03"));
        f.Put("collinder.txt", Lines(lines));
    }
    // NGC 1976 is in the file above, while 9999 is not and also lies beyond the table, where even
    // 9000 is refused.
    f.Put("hershel_saguaroastro_catalogue.txt", Lines({"1976", "9999"}));
    {
        // This line refers to IC 434 but gives 24 hours, unlike the 05 of the IC file; the next
        // one has no reference and only its own position.
        std::string l = At("Mel ", 5, "IC   434");
        l = At(l, 71, "24");
        l = At(l, 74, "00");
        l = At(l, 77, "00");
        l = At(l, 81, "-");
        l = At(l, 82, "05");
        l = At(l, 85, "00");
        l = At(l, 89, "00");
        std::string own = At(At(At(At(At(At(At("Mel  ", 71, "03"), 74, "47"), 77, "00"), 81, "+"), 82, "24"), 85, "07"),
                             89, "00");
        f.Put("melotte.txt", Lines({l, own}));
    }
    // A northern declination has a blank in the sign column here, where the other catalogues write
    // a plus.
    f.Put("caldwell_new.txt", Lines({At(At(At(At(At(At("  1", 24, "00"), 27, "44,3"), 32, " "), 33, "85"), 36, "20"), 40, " 8,1"),
                                     At(At(At(At(At(At(" 80", 24, "13"), 27, "26,8"), 32, "-"), 33, "47"), 36, "29"), 40, " 3,7")}));
}

void FolderTest::SetUp() {
    SetAstro(&astro);
    ResetModel();
    WriteCompleteFolder(folder);
    // The computer clock as universal time: 21:30 local at the settings' site (zone +2 with
    // its summer-time switch on).
    clock.time = {2024, 3, 2, 18, 30, 0, 0};
    vcl::SetClock(&clock);
}

// The clock and the astro object are members of the test, so the global pointers to them are
// cleared before they are destroyed.
void FolderTest::TearDown() {
    vcl::SetClock(nullptr);
    SetAstro(nullptr);
    ResetModel();
}

// Puts the globals back to one known state. It runs before a test as well as after it, so a test
// does not depend on how the previous one ended. A global that tests change and that is not reset
// here or in the functions called carries over into the next test.
void ResetModel() {
    shell::ResetStartup();
    ControlStore().Clear();
    SetControls(nullptr);
    // The memos of the next windows start empty: none holds a text loaded from its file.
    ForgetSavedMemos();
    ResetStartUpColours();
    UiLanguage.clear();
    ObserverLatitude = 52.2297L;
    ObserverLongitude = 21.0122L;
    TimeZoneHours = 1;
    SummerTime = 0;
    AlwaysNow = 0;
    AsteroidFileLoaded = 0;
    AsteroidCount = 0;
    // The list keeps one blank element while the asteroid count is 0, as index 0 holds no body.
    MinorBodyElements.assign(1, TMinorBodyElements{});
    DisplayMode = 1;
    CylindricalProjection = 0;
    ShowStarsTo12 = 0;
    MapScale = 1000;
}

}  // namespace fixture

// Takes over the global registry. It is cleared first because registering a name twice raises an
// error. The handlers hold a pointer to this window, so it must stay alive and in place while they
// are registered, and a second window would remove the commands of the first.
TRecordingWindow::TRecordingWindow() {
    cmd::TCommandRegistry& registry = cmd::CommandRegistry();
    registry.Clear();
    // The handler copies only the pointer to the name, which is enough because string literals
    // last as long as the program.
    for (const char* name : {"Button79Click", "Button72Click", "Button4Click", "Button80Click", "Button49Click",
                             "Button2Click", "Button70Click", "Button81Click"})
        registry.Register(name, [this, name] {
            // The call is noted before the possible failure, so a command that fails still appears
            // in the record.
            calls.push_back(name);
            FailWhenAsked(name);
        });
    registry.Register("Panel242Click", [this] { Panel242Click(); });
    // The display mode has already changed when the error is raised, so a test can see what
    // remains of a half-finished command.
    registry.Register("Label4Click", [this] {
        Label4Click();
        FailWhenAsked("Label4Click");
    });
    registry.Register("Label87Click", [this] { Label87Click(); });
    registry.Register("Label3Click", [this] { Label3Click(); });
}

// Raises the error of a damaged picture when the command named in failing is run. Only the eight
// buttons and Label4Click pass through here; naming another command has no effect.
void TRecordingWindow::FailWhenAsked(const char* name) const {
    if (failing == name)
        throw vcl::EInOutError("Cannot read picture ./vm_buttons/group_01/navi_noc.png: the file is damaged or is not a PNG "
                               "picture");
}

// Removes the handlers together with the window, since they would otherwise keep a pointer to a
// destroyed object.
TRecordingWindow::~TRecordingWindow() { cmd::CommandRegistry().Clear(); }

void TRecordingWindow::Panel242Click() {
    calls.push_back("Panel242Click");
    // Flips between 0 and 1, and relies on the value being one of these.
    EclipseTenYearMode = 1 - EclipseTenYearMode;
}

void TRecordingWindow::Label4Click() {
    calls.push_back("Label4Click");
    // Goes round 1, 2, 1: from 2 it reaches 3, which is over the limit and returns to 1.
    DisplayMode = DisplayMode + 1;
    if (DisplayMode > 2) DisplayMode = 1;
}

void TRecordingWindow::Label87Click() {
    calls.push_back("Label87Click");
    CylindricalProjection = 1 - CylindricalProjection;
}

void TRecordingWindow::Label3Click() {
    calls.push_back("Label3Click");
    ShowStarsTo12 = 1 - ShowStarsTo12;
    // The redraw: takes the star limit from its hidden edit and the clock time when asked.
    ++redraws;
    // AlwaysNow is a request for one redraw: the clock time is taken when it is 1, and the last
    // line withdraws it. This needs an astro object set beforehand. If the text of Edit21 is no
    // number, the conversion raises an error after the redraw was counted and with AlwaysNow still
    // standing.
    if (AlwaysNow == 1) Astro()->Button10Click();
    StarMagnitudeLimit = vcl::StrToFloat(controls::GetText("Edit21"));
    AlwaysNow = 0;
}

