// The button loader's table against the list of controls and files it must fill, the
// shipped pictures against their sizes, the loader's run over a program folder (also with
// a picture deleted), the map-font commands and the fonts and button-style panels.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "appearance/model/appearance_part.h"
#include "appearance/model/button_pictures.h"
#include "state/colours.h"
#include "state/control_text.h"
#include "state/control_visibility.h"
#include "state/display_mode.h"
#include "state/theme.h"
#include "core/celvo_astro.h"
#include "core/window_globals.h"
#include "state/control_store.h"
#include "state/view_settings.h"
#include "tests/runtime/temp_folder.h"
#include "tests/runtime/recorded_commands.h"

namespace button_pictures_test {

using appearance::ButtonPictureRows;
using appearance::ProjectPictures;

const std::string Folder = "./vm_buttons/group_01/";

// Turns the table's rows into a map for lookup by control. emplace refuses a key that is already
// there, so a control listed twice fails the test here instead of one row silently hiding the
// other.
std::map<std::string, std::string> FileOfControl() {
    std::map<std::string, std::string> m;
    for (const auto& r : ButtonPictureRows()) {
        EXPECT_TRUE(m.emplace(r.control, r.file).second) << r.control << " twice";
    }
    return m;
}

TEST(ButtonPictureTable, EveryControlGetsItsFile) {
    const auto file = FileOfControl();
    // 256 controls of the main window and 11 of the annual-visibility window, Image99 apart.
    EXPECT_EQ(file.size(), 267u);
    // The hundred that show the file of their own number.
    const int byNumber[] = {71,  61,  89,  86,  91,  53,  113, 168, 203, 88,  137, 204, 171, 135, 235, 244, 55,
                            56,  214, 58,  136, 242, 241, 85,  84,  49,  229, 230, 231, 233, 10,  12,  11,  13,
                            104, 22,  72,  23,  24,  73,  25,  36,  51,  101, 34,  37,  33,  32,  31,  105, 60,
                            14,  15,  16,  19,  17,  18,  92,  115, 62,  83,  174, 81,  169, 172, 173, 156, 154,
                            160, 161, 162, 164, 170, 234, 165, 166, 167, 95,  155, 238, 159, 157, 163, 177, 239,
                            41,  42,  43,  44,  45,  46,  47,  48,  82,  54,  252, 253, 254, 200, 247};
    EXPECT_EQ(std::size(byNumber), 100u);
    for (int n : byNumber) {
        const std::string name = "Image" + std::to_string(n);
        // ASSERT stops the test on a missing control, because at() below would throw. For 71 the
        // pair checked is Image71 and ./vm_buttons/group_01/im_71.jpg.
        ASSERT_TRUE(file.count(name)) << name;
        EXPECT_EQ(file.at(name), Folder + "im_" + std::to_string(n) + ".jpg") << name;
    }
    // Shared files, the swapped grids, the annual window, the strip from the program folder.
    const std::pair<const char*, std::string> cases[] = {
        {"Image28", Folder + "im_29.jpg"},       {"Image29", Folder + "im_28.jpg"},
        {"Image185", Folder + "im_55.jpg"},      {"Image237", Folder + "im_56.jpg"},
        {"Image228", Folder + "im_214.jpg"},     {"Image275", Folder + "im_214.jpg"},
        {"Image342", Folder + "w_gore.jpg"},     {"Image356", Folder + "w_gore.jpg"},
        {"Image74", Folder + "w_dol.jpg"},       {"Image355", Folder + "w_dol.jpg"},
        {"Image66", Folder + "im_71.jpg"},       {"Image403", Folder + "im_282.png"},
        {"Image321", Folder + "im_272.jpg"},     {"Image320", Folder + "im_272.jpg"},
        {"Image260", Folder + "upside-down.jpg"}, {"Image299", Folder + "moonSet.jpg"},
        {"Image202", Folder + "im_200.jpg"},     {"Image286", Folder + "im_263.jpg"},
        // the site list's picture on the settings panel and on both satellite pass panels
        {"Image332", Folder + "im_91.jpg"},      {"Image406", Folder + "im_91.jpg"},
        {"Annular.Image41", Folder + "im_41.jpg"}, {"Annular.Image48", Folder + "im_48.jpg"},
        {"Annular.Image1", Folder + "im_115.jpg"}, {"Annular.Image160", Folder + "im_160.jpg"},
        {"Annular.Image62", Folder + "im_155.jpg"}, {"Image67", "./szlaczek_1000_75.png"},
        // the command bar's icons
        {"Image8", Folder + "im_8.jpg"},         {"Image9", Folder + "im_9.jpg"},
        {"Image39", Folder + "im_39.jpg"},       {"Image40", Folder + "im_40.jpg"},
    };
    for (const auto& [control, expected] : cases) {
        ASSERT_TRUE(file.count(control)) << control;
        EXPECT_EQ(file.at(control), expected) << control;
    }
    // How many controls share the most shared files.
    std::map<std::string, int> uses;
    for (const auto& [control, f] : file) ++uses[f];
    EXPECT_EQ(uses[Folder + "im_214.jpg"], 22);  // Image214 and the 21 close pictures
    EXPECT_EQ(uses[Folder + "im_200.jpg"], 16);
    EXPECT_EQ(uses[Folder + "im_55.jpg"], 12);
    EXPECT_EQ(uses[Folder + "w_gore.jpg"], 8);
    // Image99 stays out of the table because its picture depends on a setting: SkyModePicture
    // gives im_99.jpg for 1 and im_99a.jpg for 0, and the 7 shows another value being treated like
    // 0.
    EXPECT_FALSE(file.count("Image99"));
    EXPECT_EQ(appearance::SkyModePicture(1), Folder + "im_99.jpg");
    EXPECT_EQ(appearance::SkyModePicture(0), Folder + "im_99a.jpg");
    EXPECT_EQ(appearance::SkyModePicture(7), Folder + "im_99a.jpg");
    // 155 files of the picture folder and the strip.
    EXPECT_EQ(appearance::DistinctFiles(ButtonPictureRows()).size(), 156u);
}

// The width and height a PNG or JPEG file declares, read from its header.
std::optional<std::pair<int, int>> DeclaredSize(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    const std::string b((std::istreambuf_iterator<char>(in)), {});
    // char may be signed, and then a byte of 0xFF would widen to a huge value; going through
    // unsigned char first keeps it at 255 for the marker comparisons.
    auto u8 = [&](size_t i) { return static_cast<unsigned>(static_cast<unsigned char>(b[i])); };
    // Both formats store these numbers high byte first: the bytes 0x03 0xE8 give 3 * 256 + 232 =
    // 1000.
    auto be16 = [&](size_t i) { return static_cast<int>(u8(i) << 8 | u8(i + 1)); };
    // In a PNG the header chunk comes first, with a four-byte width at offset 16 and a four-byte
    // height at 20. Only the low two bytes of each are read, which is enough up to 65535 pixels.
    if (b.size() > 24 && b.compare(1, 3, "PNG") == 0) return std::pair{be16(18), be16(22)};
    if (b.size() < 4 || u8(0) != 0xFF || u8(1) != 0xD8) return std::nullopt;
    // Walks the JPEG segments, starting after the two-byte start marker. The bound on i + 9 keeps
    // the last byte read in a pass, at i + 8, inside the string.
    for (size_t i = 2; i + 9 < b.size();) {
        if (u8(i) != 0xFF) return std::nullopt;
        const unsigned marker = u8(i + 1);
        // C0 to CF are the frame headers, except C4, C8 and CC, which mark other segments. After
        // the marker come two bytes of length and one of precision, then the height at i + 5 and
        // the width at i + 7, so the two are swapped to return the width first.
        if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC)
            return std::pair{be16(i + 7), be16(i + 5)};
        // The stored length counts its own two bytes but not the marker's, hence the 2: a segment
        // of length 16 moves i on by 18. The step is at least 2, so even a zero length cannot hold
        // the loop in place.
        i += 2 + static_cast<size_t>(be16(i + 2));
    }
    return std::nullopt;
}

// Ties together the list of project pictures, the files under data and the loader's table. A
// listed picture must appear once and exist at its declared size, and the list must cover whatever
// the table or the sky mode asks for.
TEST(ButtonPictureTable, EveryShippedPictureExistsAtItsSize) {
    const std::filesystem::path data = std::filesystem::path(VELMORA_SOURCE_DIR) / "data";
    std::set<std::string> listed;
    for (const auto& f : ProjectPictures()) {
        ASSERT_TRUE(listed.insert(f.file).second) << f.file << " twice";
        const auto size = DeclaredSize(data / f.file.substr(2));
        ASSERT_TRUE(size) << f.file << " missing or not a PNG/JPEG";
        EXPECT_EQ(*size, std::pair(f.width, f.height)) << f.file;
    }
    for (const std::string& f : appearance::DistinctFiles(ButtonPictureRows())) EXPECT_TRUE(listed.count(f)) << f;
    EXPECT_TRUE(listed.count(appearance::SkyModePicture(0)));
    EXPECT_TRUE(listed.count(appearance::SkyModePicture(1)));
    EXPECT_EQ(ProjectPictures().size(), 208u);
}

// The generator's check mode on the shipped pictures. The generator is built with the
// program (tools/buttons, Qt): in a build without Qt there is neither generator nor test.
#ifdef VELMORA_DRAW_BUTTONS
TEST(ButtonPictureTable, GeneratorCheckPasses) {
    const std::filesystem::path tool = VELMORA_DRAW_BUTTONS;
    ASSERT_TRUE(std::filesystem::exists(tool))
        << tool << " is missing: build the target velmora_draw_buttons (tools/buttons, needs Qt6 Gui)";
    const std::string report = testing::TempDir() + "velmora_draw_buttons_check.txt";
    const std::string command = tool.string() + " --check " +
                                (std::filesystem::path(VELMORA_SOURCE_DIR) / "data").string() + " >" + report + " 2>&1";
    const int status = std::system(command.c_str());
    std::ifstream in(report);
    const std::string output((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::filesystem::remove(report);
    EXPECT_EQ(status, 0) << output;
}
#endif

// The window as the commands see it: redraws counted, the font dialog and the error box
// answered by the test.
class FakeWindow : public TCelvoAstro, public TCelvoAppearance {
public:
    // The fake hands itself to SetAstro for its lifetime only; the destructor passes nullptr so
    // that no pointer to a destroyed window stays behind.
    FakeWindow() { SetAstro(this); }
    ~FakeWindow() override { SetAstro(nullptr); }
    void Redrawn() { ++redraws; }
    // font is both input and output: it arrives with the font the dialog would open with, which is
    // recorded before anything else, and is overwritten only on acceptance. An empty answer plays
    // the cancel, so a new window cancels by default.
    bool ExecuteFontDialog(std::string& font) override {
        opened.push_back(font);
        if (answer.empty()) return false;  // cancelled
        font = answer;
        return true;
    }
    void ReportMissingPictures(const std::string& message) override { reports.push_back(message); }
    void ReportMissingListFiles(const std::string&) override {}  // only the pictures' report is checked here
    int redraws = 0;
    std::string answer;
    std::vector<std::string> opened, reports;

private:
    // Declared last, so it is destroyed first, before the counter that its callback changes.
    TRedrawCommand redraw_{[this] { Redrawn(); }};  // the map's redraw, by name
};

// Each test starts from an empty control store and a temporary program folder in which the listed
// pictures exist. The store, the colours and the font names are globals that outlive a test, so
// SetUp resets them.
class Loader : public ::testing::Test {
protected:
    void SetUp() override {
        ControlStore().Clear();
        for (const auto& f : ProjectPictures()) folder.Put(f.file.substr(2), "picture");
        AlwaysNightSky = 0;
        DisplayMode = 1;
        // Each entry holds its own index, so a colour taken from the table tells which entry it
        // came from; the tests rely on this when they expect 59.
        for (int i = 1; i <= 200; ++i) ColourTable[i] = i;
        for (auto& name : MapFontNames) name.clear();
    }
    TempProgramFolder folder;
    FakeWindow window;
};

// Opens Panel343 beforehand so that its closing can be seen, then runs the loader twice. The
// second run, with AlwaysNightSky off, must replace the Image99 of the first, which shows that the
// setting is read at each run.
TEST_F(Loader, FillsEveryControlRunsTheThemeAndClosesTheStylePanel) {
    ControlStore().SetVisible("Panel343", true);
    AlwaysNightSky = 1;
    window.Button80Click();
    for (const auto& r : ButtonPictureRows()) EXPECT_EQ(ControlStore().Picture[r.control], r.file) << r.control;
    EXPECT_EQ(ControlStore().Picture["Image99"], Folder + "im_99.jpg");
    EXPECT_EQ(DayPanelColour, 59);  // the theme step ran
    EXPECT_FALSE(controls::IsVisible("Panel343"));
    EXPECT_TRUE(window.reports.empty());
    AlwaysNightSky = 0;
    window.Button80Click();
    EXPECT_EQ(ControlStore().Picture["Image99"], Folder + "im_99a.jpg");
}

TEST_F(Loader, AMissingPictureLeavesItsControlsAndIsReportedOnce) {
    std::filesystem::remove(folder.path() / "vm_buttons/group_01/im_214.jpg");
    std::filesystem::remove(folder.path() / "szlaczek_1000_75.png");
    // Image215 shares the deleted im_214.jpg. An earlier picture is put there to tell a control
    // left alone from one that was cleared.
    ControlStore().SetPicture("Image215", "earlier.png");
    ControlStore().SetVisible("Panel343", true);
    window.Button80Click();
    EXPECT_EQ(ControlStore().Picture["Image215"], "earlier.png");
    EXPECT_FALSE(ControlStore().Picture.count("Image275"));
    EXPECT_FALSE(ControlStore().Picture.count("Image67"));
    // Everything after them loaded, and the loader went on to its end.
    EXPECT_EQ(ControlStore().Picture["Image203"], Folder + "im_203.jpg");
    EXPECT_EQ(ControlStore().Picture["Image355"], Folder + "w_dol.jpg");
    EXPECT_EQ(ControlStore().Picture["Image99"], Folder + "im_99a.jpg");
    EXPECT_EQ(DayPanelColour, 59);
    EXPECT_FALSE(controls::IsVisible("Panel343"));
    // im_214.jpg serves 22 controls but is listed once, and comparing vectors also fixes the order
    // of the two names.
    EXPECT_EQ(window.MissingPictures(),
              (std::vector<std::string>{Folder + "im_214.jpg", "./szlaczek_1000_75.png"}));
    ASSERT_EQ(window.reports.size(), 1u);
    EXPECT_NE(window.reports[0].find("im_214.jpg"), std::string::npos);
    EXPECT_NE(window.reports[0].find("szlaczek_1000_75.png"), std::string::npos);
}

TEST_F(Loader, TheThreeStylesLoadTheSameSet) {
    std::map<std::string, std::string> first;
    for (void (TCelvoAppearance::*style)() :
         {&TCelvoAppearance::Image248Click, &TCelvoAppearance::Image249Click, &TCelvoAppearance::Image250Click}) {
        // Emptied before each style; otherwise a control that a later style failed to fill would
        // still show the previous style's picture.
        ControlStore().Picture.clear();
        ControlStore().SetVisible("Panel343", true);
        (window.*style)();
        EXPECT_FALSE(controls::IsVisible("Panel343"));
        if (first.empty()) first = ControlStore().Picture;
        EXPECT_EQ(ControlStore().Picture, first);
    }
    EXPECT_EQ(first.size(), 269u);  // 268 of the loader's rows and the theme step's navigation picture
}

TEST_F(Loader, FontLabelsActOnlyByDayWhileTheEditsAlwaysTakeTheirText) {
    window.answer = "DejaVu Sans";
    window.Label194Click();  // by night: nothing
    EXPECT_TRUE(window.opened.empty());
    EXPECT_EQ(MapFontNames[1], "");
    EXPECT_EQ(controls::GetText("Edit36"), "");
    const char* edits[] = {"Edit36", "Edit37", "Edit38", "Edit39"};
    // The two arrays run in step: entry i pairs an edit with its handler, and that handler writes
    // MapFontNames[i + 1], so Edit36 goes to slot 1 and Edit39 to slot 4.
    void (TCelvoAppearance::*changes[])() = {&TCelvoAppearance::Edit36Change, &TCelvoAppearance::Edit37Change,
                                             &TCelvoAppearance::Edit38Change, &TCelvoAppearance::Edit39Change};
    for (int mode : {1, 2})
        for (int i = 0; i < 4; ++i) {
            DisplayMode = mode;
            // The numbers run from 10 to 13 and then from 20 to 23, so a name left over from an
            // earlier pass cannot satisfy the check.
            const std::string typed = "Typed " + std::to_string(mode * 10 + i);
            controls::SetText(edits[i], typed);
            (window.*changes[i])();
            EXPECT_EQ(MapFontNames[i + 1], typed);
        }
    EXPECT_EQ(window.redraws, 0);
}

// The labels share one dialog, whose font survives between clicks. A cancel is therefore not
// without effect: the clicked label's font slot and edit take whatever the dialog held.
TEST_F(Loader, TheDialogKeepsItsLastFontAndACancelStillCopiesIt) {
    DisplayMode = 2;
    EXPECT_EQ(window.FontDialogFont(), "Tahoma");
    window.Label195Click();  // cancelled: the font the dialog held
    EXPECT_EQ(window.opened.back(), "Tahoma");
    EXPECT_EQ(controls::GetText("Edit37"), "Tahoma");
    EXPECT_EQ(MapFontNames[2], "Tahoma");
    window.answer = "Liberation Serif";
    window.Label197Click();  // accepted
    EXPECT_EQ(MapFontNames[4], "Liberation Serif");
    EXPECT_EQ(controls::GetText("Edit39"), "Liberation Serif");
    window.answer.clear();
    window.Label194Click();  // another label, cancelled: opens with and copies the last font
    EXPECT_EQ(window.opened.back(), "Liberation Serif");
    EXPECT_EQ(MapFontNames[1], "Liberation Serif");
    EXPECT_EQ(MapFontNames[2], "Tahoma");
    EXPECT_EQ(window.redraws, 0);
}

TEST_F(Loader, PanelsOpenAndCloseWithRedraws) {
    window.Label53Click();
    EXPECT_TRUE(controls::IsVisible("Panel112"));
    window.Label53Click();
    EXPECT_FALSE(controls::IsVisible("Panel112"));
    window.Label53Click();
    window.Panel112Click();
    EXPECT_FALSE(controls::IsVisible("Panel112"));
    controls::SetVisible("Panel343", true);
    window.Panel343Click();
    EXPECT_FALSE(controls::IsVisible("Panel343"));
    // Three clicks on Label53, one on Panel112 and one on Panel343 give the five; the direct
    // SetVisible call adds none. Label193 comes after the count, so its redraws are not checked.
    EXPECT_EQ(window.redraws, 5);
    window.Label193Click();
    EXPECT_TRUE(controls::IsVisible("Shape60"));
}

}  // namespace button_pictures_test
