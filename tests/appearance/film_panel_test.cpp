// The film panel's commands on the controls by name: recording on and off, one frame, the
// caption preview, folding, the stored settings and the free caption text; and the map
// saved as one picture and opened.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "appearance/model/film_settings.h"
#include "core/window_globals.h"
#include "shell/model/startup_file_readers.h"
#include "skymap/model/redraw_state.h"
#include "state/control_bounds.h"
#include "state/control_checks.h"
#include "state/control_lines.h"
#include "state/control_looks.h"
#include "state/control_store.h"
#include "state/control_text.h"
#include "state/control_visibility.h"
#include "state/controls.h"
#include "state/main_window_state.h"
#include "tests/appearance/fake_window.h"
#include "tests/runtime/temp_folder.h"
#include "vcl/runtime/errors.h"
#include "vcl/runtime/platform.h"
#include "vcl/runtime/textfile.h"

namespace {

using appearance::TFilmSettings;

// Film settings that differ from the defaults in each field, so a field lost on the way to the
// file or to the controls shows up as a difference. The values also probe the edges: an empty
// caption, a negative position, Polish letters, a folder with two levels. Read as a signed 32-bit
// number, 0xFF00000F is -16777201, so the caption colour also tests the minus sign in the file.
TFilmSettings Changed() {
    TFilmSettings s;
    s.Captions[0] = {"Kometa Tsuchinshan-ATLAS", 30, 12, 40};
    s.Captions[1] = {"12 października 2024, Warszawa", 18, -5, 90};
    s.Captions[2] = {"", 9, 700, 1000};
    s.BoardColour = 0x102030;
    s.CaptionColour = 0xFF00000F;  // a colour of the system palette, stored as a negative number
    s.Font = "DejaVu Sans";
    s.Stem = "kometa";
    s.LastFrame = "0";
    s.Folder = "film\\pazdziernik\\";
    return s;
}

// Fixture for the film commands on the control store, with no real window behind them.
// FilmRecording, EndOfRedrawReset, FilmPreviewRequest and AnimationOn are globals that outlive a
// test, so they are zeroed both before and after each one.
class FilmPanel : public ::testing::Test {
protected:
    void SetUp() override {
        ControlStore().Clear();
        UiLanguage = "polski";
        FilmRecording = 0;
        EndOfRedrawReset = 0;
        FilmPreviewRequest = 0;
        AnimationOn = 0;
        // The defaults go into the controls after the store is cleared. The commands take the
        // frame number, folder and font from there, so tests can count on "10", "film\" and
        // "Verdana".
        appearance::ShowFilmSettings(Controls(), appearance::FilmSettingsDefaults());
        // 357 is the full height of the panel. Folding brings it to 107 and unfolding must find
        // 357 again, so the bounds have to be set before any command runs.
        controls::SetBounds("Panel428", {0, 0, 445, 357});
        controls::SetVisible("Panel428", true);
        controls::SetVisible("Panel274", true);
    }
    void TearDown() override {
        FilmRecording = 0;
        EndOfRedrawReset = 0;
        FilmPreviewRequest = 0;
        AnimationOn = 0;
    }
    std::string Text(const char* c) { return controls::GetText(c); }
    int Height() { return controls::GetBounds("Panel428").Height; }
    TempProgramFolder folder;
    FakeAppearanceWindow window;
};

// Works on lines of text alone and needs no fixture. The literal list fixes the order of the 18
// lines: three captions, three sizes, six positions, the board and caption colours in decimal,
// then font, stem, last frame and folder. A stored file is read by position, so a changed order
// would put values in the wrong fields.
TEST(FilmSettings, TheFileKeepsEveryFieldAndStartsWithTheDefaults) {
    EXPECT_EQ(appearance::FilmSettingsLines(appearance::FilmSettingsDefaults()),
              (std::vector<std::string>{"KOMETA   C/2012 S1 ISON", "Nocna widoczność w dniu 24 grudnia 2013", " ", "24",
                                        "16", "14", "300", "290", "330", "170", "245", "310", "6303760", "6348799",
                                        "Verdana", "test", "10", "film\\"}));
    const TFilmSettings s = Changed();
    EXPECT_EQ(appearance::ParseFilmSettings(appearance::FilmSettingsLines(s)), s);

    // Every number line is checked; a short file fails at its first missing number.
    const struct {
        // Counted from 1, as lines of the file are; the loop takes off one to index the vector.
        // The cases cover a size, two positions and both colours, with a word, an empty line, a
        // fraction and a number too large for 32 bits.
        int line;
        const char* text;
    } bad[] = {{4, "duży"}, {8, ""}, {12, "3,5"}, {13, "zielony"}, {14, "99999999999"}};
    for (const auto& b : bad) {
        // A fresh copy for each case, so that just one line is bad at a time and the error can
        // come from nothing else.
        std::vector<std::string> lines = appearance::FilmSettingsLines(s);
        lines[static_cast<size_t>(b.line - 1)] = b.text;
        try {
            appearance::ParseFilmSettings(lines);
            ADD_FAILURE() << b.line;
        } catch (const vcl::EConvertError& e) {
            EXPECT_NE(std::string(e.what()).find("napisy.txt"), std::string::npos) << e.what();
        }
    }
    std::vector<std::string> shortFile = appearance::FilmSettingsLines(s);
    shortFile.resize(12);
    EXPECT_THROW(appearance::ParseFilmSettings(shortFile), vcl::EConvertError);
}

TEST_F(FilmPanel, TheClosingCommandStoresWhatTheNextStartReads) {
    appearance::ShowFilmSettings(Controls(), Changed());
    window.Button137Click();
    EXPECT_FALSE(controls::IsVisible("Panel428"));
    EXPECT_EQ(window.redraws, 1);
    EXPECT_EQ(vcl::ReadAllLines("./napisy.txt"), appearance::FilmSettingsLines(Changed()));

    // Emptying the store makes sure that the values compared below come out of napisy.txt and are
    // not those left by ShowFilmSettings.
    ControlStore().Clear();
    shell::ReadFilmCaptions();
    EXPECT_EQ(appearance::FilmSettingsFromControls(Controls()), Changed());
    // The negative number in the file must come back as the same 32 bits, and the colour must
    // reach the label's font as well as the settings.
    EXPECT_EQ(ControlStore().FontColour["Label657"], 0xFF00000Fu);

    // A bad file changes none of the fields.
    folder.Put("napisy.txt", "a\r\nb\r\nc\r\n24\r\nxx\r\n");
    // The fifth line, "xx", is the second size. The three captions and the first size before it
    // are good, so a reader that filled the controls while still parsing would leave "a", "b" and
    // "c" in them.
    EXPECT_THROW(shell::ReadFilmCaptions(), vcl::EConvertError);
    EXPECT_EQ(appearance::FilmSettingsFromControls(Controls()), Changed());
}

// One button both starts and stops, and FilmRecording tells which. The animation goes on and off
// with it, since each step of the animation gives the film a frame.
TEST_F(FilmPanel, RecordingStartsWithTheAnimationAndStopsWithIt) {
    window.Button136Click();
    EXPECT_EQ(FilmRecording, 1);
    EXPECT_EQ(AnimationOn, 1);
    // Timer 10 runs the animation steps, and the other three are held while it does. The
    // comparison is with the whole map, so switching a further timer would fail it too.
    EXPECT_EQ(window.timers, (std::map<int, bool>{{2, false}, {4, false}, {8, false}, {10, true}}));
    EXPECT_FALSE(controls::IsVisible("Panel274"));
    EXPECT_EQ(Height(), 107);
    EXPECT_EQ(Text("Panel432"), "Rozwiń");
    // Colours are in the VCL order, blue-green-red from the high byte down: 0x0000FF is red while
    // recording, and 0x00FF00 below is green for the pause.
    EXPECT_EQ(controls::GetColour("Shape98"), 0x0000FFu);
    EXPECT_EQ(Text("Button136"), "STOP");
    EXPECT_EQ(Text("Label658"), "Trwa nagrywanie");
    EXPECT_EQ(Text("Label490"), "Wyłącz animację");
    EXPECT_TRUE(std::filesystem::is_directory(folder.path() / "film"));  // made for the first frame
    EXPECT_EQ(window.redraws, 0);  // the animation's steps draw the frames

    window.Button136Click();
    EXPECT_EQ(FilmRecording, 0);
    EXPECT_EQ(AnimationOn, 0);
    // Timers 4 and 8 run again after the stop, while timer 2 stays off.
    EXPECT_EQ(window.timers, (std::map<int, bool>{{2, false}, {4, true}, {8, true}, {10, false}}));
    EXPECT_EQ(Height(), 357);
    EXPECT_EQ(Text("Panel432"), "Zwiń");
    EXPECT_EQ(controls::GetColour("Shape98"), 0x00FF00u);
    EXPECT_EQ(Text("Button136"), "START");
    EXPECT_EQ(Text("Label658"), "Trwa pauza");
    EXPECT_EQ(Text("Label490"), "Włącz animację");
}

// The fold switch and the recording notice speak the language in force.
TEST_F(FilmPanel, TheRecordingCaptionsFollowTheLanguage) {
    // Each row takes two presses, a start and a stop, so the next row begins with recording off
    // again. Only UiLanguage is set and no language command is run: the words must be chosen at
    // the moment of the press.
    const struct {
        const char *language, *folded, *recording, *unfolded, *paused;
    } rows[] = {{"polski", "Rozwiń", "Trwa nagrywanie", "Zwiń", "Trwa pauza"},
                {"english", "Unfold", "Recording", "Fold", "Paused"}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.language);
        UiLanguage = row.language;
        window.Button136Click();
        EXPECT_EQ(Text("Panel432"), row.folded);
        EXPECT_EQ(Text("Label658"), row.recording);
        window.Button136Click();
        EXPECT_EQ(Text("Panel432"), row.unfolded);
        EXPECT_EQ(Text("Label658"), row.paused);
    }
}

TEST_F(FilmPanel, ABadNumberOrFolderStartsNoRecording) {
    // A plain file under this name makes it impossible to create a folder "plik" for the third
    // case.
    folder.Put("plik", "x");
    // A frame number that is a word, a negative one, a folder whose name a file already has, and a
    // folder that leads out of the program folder.
    const struct {
        const char *number, *folder;
    } cases[] = {{"dziesięć", "film\\"}, {"-3", "film\\"}, {"10", "plik\\"}, {"10", "..\\film\\"}};
    for (const auto& k : cases) {
        controls::SetText("Edit105", k.number);
        controls::SetText("Edit106", k.folder);
        // Recording and the single frame must both refuse before they change anything. An empty
        // timers map means that no timer was touched, and the unchanged height that the panel was
        // not folded first.
        EXPECT_ANY_THROW(window.Button136Click()) << k.number << " " << k.folder;
        EXPECT_ANY_THROW(window.Button139Click()) << k.number << " " << k.folder;
        EXPECT_EQ(FilmRecording, 0);
        EXPECT_EQ(EndOfRedrawReset, 0);
        EXPECT_TRUE(window.timers.empty());
        EXPECT_EQ(window.redraws, 0);
        EXPECT_EQ(Height(), 357);
    }
}

TEST_F(FilmPanel, OneFrameIsOneRedrawThatEndsTheRecordingAndTheFieldsStayUsable) {
    std::vector<std::pair<int32_t, int32_t>> atRedraw;  // FilmRecording, EndOfRedrawReset
    // The fake window draws nothing, so the hook stands in for the real redraw and clears both
    // flags once it has seen the request. It notes them first, as they were when the redraw began.
    window.onRedraw = [&] {
        atRedraw.emplace_back(FilmRecording, EndOfRedrawReset);
        if (EndOfRedrawReset == 1) FilmRecording = EndOfRedrawReset = 0;  // as the redraw does
    };
    // The animation is running beforehand, to show that taking one frame stops it.
    AnimationOn = 1;
    window.Button139Click();
    // The first redraw makes the frame with both flags on; the second finds them cleared and draws
    // the map without recording.
    EXPECT_EQ(atRedraw, (std::vector<std::pair<int32_t, int32_t>>{{1, 1}, {0, 0}}));
    EXPECT_EQ(AnimationOn, 0);
    EXPECT_FALSE(controls::IsVisible("Panel428"));
    EXPECT_FALSE(controls::IsVisible("Panel274"));
    for (const char* edit : {"Edit104", "Edit105", "Edit106", "Edit107", "Edit108", "Edit109", "Edit110"})
        EXPECT_EQ(ControlStore().Enabled.count(edit), 0u) << edit;  // never disabled
}

TEST_F(FilmPanel, ThePreviewAsksForTheCaptionsOnlyAndFoldingTwiceRestoresThePanel) {
    controls::SetVisible("Memo27", true);
    std::vector<std::pair<int32_t, int32_t>> atRedraw;  // FilmRecording, FilmPreviewRequest
    window.onRedraw = [&] { atRedraw.emplace_back(FilmRecording, FilmPreviewRequest); };
    window.Button138Click();
    EXPECT_TRUE(controls::IsChecked("CheckBox79"));
    EXPECT_FALSE(controls::IsVisible("Memo27"));
    EXPECT_FALSE(controls::IsVisible("Panel274"));
    EXPECT_EQ(Height(), 107);  // folded, as the fold switch does
    // Two redraws, and only the second asks for the captions. FilmRecording is 0 in both, so no
    // frame is written and the number in Edit105 stays at 10.
    EXPECT_EQ(atRedraw, (std::vector<std::pair<int32_t, int32_t>>{{0, 0}, {0, 1}}));
    EXPECT_EQ(Text("Edit105"), "10");

    window.Panel432Click();
    EXPECT_EQ(Height(), 357);
    EXPECT_EQ(Text("Panel432"), "Zwiń");
    window.Panel428Click();
    window.Panel428Click();
    EXPECT_EQ(Height(), 357);
    EXPECT_EQ(Text("Panel432"), "Zwiń");
}

TEST_F(FilmPanel, TheFontAndTheFreeCaptionText) {
    window.Panel430Click();  // cancelled
    // The dialog opens on the font now in the field. No answer has been set yet, which counts as a
    // cancel, and the field must keep its name.
    EXPECT_EQ(window.dialogShowed, "Verdana");
    EXPECT_EQ(Text("Edit110"), "Verdana");
    window.dialogAnswer = "DejaVu Serif";
    window.Panel430Click();
    EXPECT_EQ(Text("Edit110"), "DejaVu Serif");

    // Without the file the memo opens empty; its double click creates the file.
    window.Panel431Click();
    EXPECT_TRUE(controls::IsVisible("Memo27"));
    EXPECT_TRUE(controls::GetLines("Memo27").empty());
    // The sun sign is not in the Windows code page for Polish, so the text comes back whole only
    // if the file is written and read in an encoding that holds both it and the Polish letters.
    controls::SetLines("Memo27", {"Zaćmienie", "8 kwietnia 2024 ☉"});
    window.Memo27DblClick();
    EXPECT_FALSE(controls::IsVisible("Memo27"));
    // With the memo emptied, the text expected after the next click can come only from the saved
    // file.
    controls::SetLines("Memo27", {});
    window.Panel431Click();
    EXPECT_EQ(controls::GetLines("Memo27"), (std::vector<std::string>{"Zaćmienie", "8 kwietnia 2024 ☉"}));
    window.Panel431Click();
    EXPECT_FALSE(controls::IsVisible("Memo27"));
}

TEST_F(FilmPanel, TheMapPictureIsOpenedUnderTheNameItWasSavedUnder) {
    // Takes the open request in place of the system, so no picture viewer starts during the test.
    vcl::RecordingOpener opener;
    vcl::SetOpener(&opener);
    std::vector<int32_t> saveRequested;
    // Plays the redraw's part: it writes the picture when SaveMapBmp asks for it, then clears the
    // request. The two letters are enough because nothing here decodes the file.
    window.onRedraw = [&] {
        saveRequested.push_back(SaveMapBmp);
        if (SaveMapBmp == 1) folder.Put("mapa.bmp", "BM");
        SaveMapBmp = 0;
    };
    controls::SetVisible("Panel318", true);
    controls::SetVisible("Panel248", true);
    window.Image157Click();
    // The opener is a local object and the pointer to it is global. It is taken back before the
    // first ASSERT, which could leave the test early.
    vcl::SetOpener(nullptr);
    EXPECT_EQ(saveRequested, std::vector<int32_t>{1});
    EXPECT_FALSE(controls::IsVisible("Panel318"));
    EXPECT_FALSE(controls::IsVisible("Panel248"));
    EXPECT_EQ(window.dropped, 1);
    ASSERT_EQ(opener.calls.size(), 1u);
    EXPECT_EQ(opener.calls[0].verb, "open");
    EXPECT_EQ(opener.calls[0].target, MapPictureFile);
}

}  // namespace
