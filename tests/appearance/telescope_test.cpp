// The telescope calculator: its arithmetic and roundings on known mirrors, the inputs it
// refuses, and the panel's commands on the controls by name.
#include <gtest/gtest.h>

#include <string>

#include "appearance/model/telescope.h"
#include "core/window_globals.h"
#include "state/control_store.h"
#include "state/control_text.h"
#include "state/control_visibility.h"
#include "state/startup_files.h"
#include "tests/appearance/fake_window.h"
#include "tests/runtime/temp_folder.h"
#include "vcl/runtime/errors.h"
#include "vcl/runtime/platform.h"
#include "vcl/runtime/textfile.h"

namespace {

using namespace appearance;

// Turns eight typed texts into inputs for ComputeTelescope, in the order diameter D, focal length
// F, then focal length and field of view for eyepieces 1, 2 and 3. The texts are expected to be
// valid.
TTelescopeInputs Inputs(const TTelescopeTexts& texts) {
    auto in = ParseTelescopeInputs(texts);
    // This check does not stop the test, so the return below must cope with an empty optional: it
    // falls back to value-initialised inputs instead of reading a value that is not there.
    EXPECT_TRUE(in.has_value());
    return in.value_or(TTelescopeInputs{});
}

// Worked numbers for D = 150 and F = 1200: F / D = 8, D / 6 = 25, 2 D = 300, and a = 1.137 *
// 1200^3 / 150^4 = 3.88, shown as 3,9. An eyepiece magnifies F / f times, and its true field in
// arc minutes is its own field * 60 / magnification: 50 * 60 / 60 = 50, 52 * 60 / 120 = 26, 60 *
// 60 / 200 = 18.
TEST(Telescope, AReflectorOf150By1200) {
    const TTelescopeResults r = ComputeTelescope(Inputs({"150", "1200", "20", "50", "10", "52", "6", "60"}));
    EXPECT_EQ(r.FocalRatio, "Światłosiła = 1/8");
    EXPECT_EQ(r.MinMagnification, "Minimalne powiększenie = 25x");
    EXPECT_EQ(r.LimitingMagnitude, "Zasięg gwiazdowy = 12,7 mag");
    EXPECT_EQ(r.MaxMagnification, "Maksymalne powiększenie = 300x");
    EXPECT_EQ(r.Resolution, "Rozdzielczość = 0,92\"");
    EXPECT_EQ(r.MirrorDepth, "Wgłębienie zwierciadła = 1,17 mm");
    EXPECT_EQ(r.SphereAccuracy, "Dokładność dla sfery = 1/3,9 lambda");
    EXPECT_EQ(r.EyepieceMagnification[0], "Powiększenie = 60x");
    EXPECT_EQ(r.EyepieceField[0], "Pole widzenia = 50`");
    EXPECT_EQ(r.TrueFieldArcmin[0], 50);
    EXPECT_EQ(r.EyepieceMagnification[1], "Powiększenie = 120x");
    EXPECT_EQ(r.TrueFieldArcmin[1], 26);
    EXPECT_EQ(r.EyepieceMagnification[2], "Powiększenie = 200x");
    EXPECT_EQ(r.TrueFieldArcmin[2], 18);
}

// In English the results are worded in English with decimal points.
TEST(Telescope, TheResultsInEnglish) {
    // The inputs are those of the Polish test, so only the wording and the decimal separator may
    // differ. The second argument selects English; left out, as above, it gives Polish.
    const TTelescopeResults r = ComputeTelescope(Inputs({"150", "1200", "20", "50", "10", "52", "6", "60"}), true);
    EXPECT_EQ(r.FocalRatio, "Focal ratio = 1/8");
    EXPECT_EQ(r.MinMagnification, "Minimum magnification = 25x");
    EXPECT_EQ(r.LimitingMagnitude, "Limiting magnitude = 12.7 mag");
    EXPECT_EQ(r.Resolution, "Resolution = 0.92\"");
    EXPECT_EQ(r.MirrorDepth, "Mirror depth = 1.17 mm");
    EXPECT_EQ(r.SphereAccuracy, "Accuracy for a sphere = 1/3.9 lambda");
    EXPECT_EQ(r.EyepieceMagnification[0], "Magnification = 60x");
    EXPECT_EQ(r.EyepieceField[0], "Field of view = 50`");
}

TEST(Telescope, AFastMirrorHasNoSphereAccuracyAndWholeNumbersRoundHalvesToEven) {
    // a = 1.137 * 800^3 / 200^4 = 0.36: no sphere is good enough.
    TTelescopeResults r = ComputeTelescope(Inputs({"200", "800", "25", "50", "10", "50", "5", "50"}));
    // Below the usable accuracy the label keeps its heading and gets dashes in place of a ratio.
    EXPECT_EQ(r.SphereAccuracy, "Dokładność dla sfery = ---------------");
    EXPECT_EQ(r.FocalRatio, "Światłosiła = 1/4");
    // D / 6 = 32.5 and 2 D = 410 ... halves of whole numbers go to the even neighbour,
    // while decimals round halves up: F / D = 1012.5 / 135 = 7.5 exactly -> 7,5.
    r = ComputeTelescope(Inputs({"195", "1200", "24", "50", "10", "50", "5", "50"}));
    EXPECT_EQ(r.MinMagnification, "Minimalne powiększenie = 32x");  // 32.5 -> 32
    // The focal length is typed with a decimal comma, which the parser has to accept for the ratio
    // to come out as exactly 7.5.
    r = ComputeTelescope(Inputs({"135", "1012,5", "25", "50", "10", "50", "5", "50"}));
    EXPECT_EQ(r.FocalRatio, "Światłosiła = 1/7,5");
    // 0.125 and 2.25 are exact in binary, so both are true ties. Rounding halves to even would
    // give 0.12 and 2.2 here, which tells the two roundings apart.
    EXPECT_EQ(RoundHalfUp(0.125L, 2), 0.13L);
    EXPECT_EQ(RoundHalfUp(2.25L, 1), 2.3L);
}

TEST(Telescope, EveryInputMustBeANumberAboveZero) {
    const TTelescopeTexts good = {"150", "1200", "20", "50", "10", "52", "6", "60"};
    EXPECT_TRUE(ParseTelescopeInputs(good).has_value());
    // One input is spoilt at a time while the other seven stay good, so a refusal can only come
    // from input i. "nan" needs its own case because every ordered comparison with it is false, so
    // a test for "not above 0" written as x <= 0 would let it through.
    for (size_t i = 0; i < good.size(); ++i)
        for (const char* bad : {"0", "-5", "", "abc", "1,2,3", "nan", "inf"}) {
            TTelescopeTexts t = good;
            t[i] = bad;
            EXPECT_FALSE(ParseTelescopeInputs(t).has_value()) << "input " << i << " '" << bad << "'";
        }
}

// Drives the panel through the window's event handlers and looks at the results in the control
// store and the globals. The folder is declared before the window, so it exists when the window is
// built and is destroyed after it.
class TelescopePanel : public ::testing::Test {
protected:
    void SetUp() override {
        // Control texts and visibility are shared by all tests in the run, so whatever an earlier
        // test left there is dropped first.
        ControlStore().Clear();
        // One input per line, in the same order as the texts given to ParseTelescopeInputs.
        folder.Put("teleskop.txt", "150\r\n1200\r\n20\r\n50\r\n10\r\n52\r\n6\r\n60\r\n");
        // The circles are numbered from 1. 7 is none of the fields these inputs give (50, 26, 18),
        // so a circle that was written to can be told from one left alone.
        for (int k = 1; k <= 3; ++k) FovCircleArcmin[k] = 7;
    }
    bool Shown(const char* c) { return controls::IsVisible(c); }
    TempProgramFolder folder;
    FakeAppearanceWindow window;
};

TEST_F(TelescopePanel, OpenComputeSaveAndReopen) {
    window.Label743Click();
    EXPECT_TRUE(Shown("Panel463"));
    EXPECT_FALSE(Shown("Label745"));
    // Edit124 takes the last line of the file, so the whole file was read into the edits.
    EXPECT_EQ(controls::GetText("Edit124"), "60");
    window.Panel464Click();
    for (const char* label : TCelvoAppearance::TelescopeLabels) EXPECT_TRUE(Shown(label)) << label;
    EXPECT_TRUE(Shown("Panel465"));
    EXPECT_EQ(controls::GetText("Label744"), "Światłosiła = 1/8");
    EXPECT_EQ(controls::GetText("Label730"), "Pole widzenia = 18`");
    // A computation also hands the true fields to the circles, and to their edits Edit2, Edit1 and
    // Edit83 for eyepieces 1, 2 and 3.
    EXPECT_EQ(FovCircleArcmin[1], 50);
    EXPECT_EQ(controls::GetText("Edit2"), "50");
    EXPECT_EQ(controls::GetText("Edit1"), "26");
    EXPECT_EQ(controls::GetText("Edit83"), "18");

    controls::SetText("Edit117", "25");
    window.Edit117Change();
    // The results are computed again before Panel465 is used, since a changed input can hide that
    // panel, as the next test shows.
    window.Panel464Click();
    window.Panel465Click();
    EXPECT_FALSE(Shown("Panel463"));
    // Closing with Panel465 writes all eight inputs back in file order, here with only the third
    // one changed.
    EXPECT_EQ(vcl::ReadAllLines("./teleskop.txt"),
              (std::vector<std::string>{"150", "1200", "25", "50", "10", "52", "6", "60"}));
    window.Label743Click();
    EXPECT_EQ(controls::GetText("Edit117"), "25");
}

TEST_F(TelescopePanel, AChangedInputHidesOnlyTheResultsThatDependOnIt) {
    window.Label743Click();
    window.Panel464Click();
    window.Edit121Change();  // eyepiece 2's field
    for (const char* label : TCelvoAppearance::TelescopeLabels) {
        const bool eyepiece2 = std::string(label) == "Label726" || std::string(label) == "Label725";
        // Checks both directions at once: the two labels of eyepiece 2 must be gone and each other
        // label must still be shown.
        EXPECT_EQ(Shown(label), !eyepiece2) << label;
    }
    // With part of the results out of date, saving through Panel465 is no longer offered, while
    // the hint Label745 stays hidden for this edit.
    EXPECT_FALSE(Shown("Panel465"));
    EXPECT_FALSE(Shown("Label745"));
    window.Edit125Change();  // eyepiece 3's focal length also shows the hint
    EXPECT_FALSE(Shown("Label729"));
    EXPECT_TRUE(Shown("Label745"));
    window.Edit115Change();  // the diameter: every result
    for (const char* label : TCelvoAppearance::TelescopeLabels) EXPECT_FALSE(Shown(label)) << label;
}

// The red line names what is wrong: a number that is not above 0 is no fault of the digits.
TEST_F(TelescopePanel, ABadInputShowsTheHintAndChangesNothing) {
    // Both hint arrays are indexed by the language flag: 0 is Polish, 1 is English.
    const char* const digits[2] = {"Wstawiaj tylko cyfry.    Separatorem dziesiętnym jest przecinek lub kropka.",
                                   "Digits only.    The decimal separator is a full stop or a comma."};
    const char* const positive[2] = {"Średnica, ogniskowe i pola widzenia muszą być większe od 0.",
                                     "Diameter, focal lengths and fields of view must be greater than 0."};
    // The hint depends on why a text is refused: "0,0" reads as a number but is not above 0, while
    // "1.2.3" is no number at all. The last case ends in the letter O, not a zero.
    const struct {
        const char* edit;
        const char* text;
        const char* const* hint;
    } cases[] = {
        {"Edit115", "0", positive},  {"Edit117", "0", positive}, {"Edit116", "-5", positive},
        {"Edit120", "0,0", positive}, {"Edit120", "1.2.3", digits}, {"Edit115", "15O", digits},
    };
    for (const bool english : {false, true}) {
        UiLanguage = english ? "english" : "polski";
        window.Label743Click();
        window.Panel464Click();
        // Taken after a good computation in the current language, to show later that a refused one
        // leaves the old result text in place.
        const std::string ratio = controls::GetText("Label744");
        for (const auto& c : cases) {
            // Reopening reloads the good inputs from teleskop.txt, which this test never saves
            // over, so the bad text of the previous case does not carry into this one.
            window.Label743Click();
            window.Panel464Click();
            // The good computation just above has set the circle and Edit2 to 50. Both are moved
            // to 7 so that a write by the refused computation would be seen.
            FovCircleArcmin[1] = 7;
            controls::SetText("Edit2", "7");
            controls::SetText(c.edit, c.text);
            window.Panel464Click();
            EXPECT_TRUE(Shown("Label745")) << c.edit;
            EXPECT_EQ(controls::GetText("Label745"), c.hint[english]) << c.edit << " '" << c.text << "'";
            EXPECT_EQ(FovCircleArcmin[1], 7) << c.edit;
            EXPECT_EQ(controls::GetText("Edit2"), "7") << c.edit;
            EXPECT_EQ(controls::GetText("Label744"), ratio) << c.edit;
            // The bad text stays in its edit for the user to correct.
            EXPECT_EQ(controls::GetText(c.edit), c.text) << c.edit;
        }
        // A changed input brings back the line on how to type, whatever it said before.
        window.Edit125Change();
        EXPECT_EQ(controls::GetText("Label745"), digits[english]);
    }
    UiLanguage = "polski";
}

// Results computed in one language read in the other after the switch, on the closed panel
// and on its next opening; the circles keep what the computation gave them.
TEST_F(TelescopePanel, TheResultsFollowTheLanguage) {
    const struct {
        const char* label;
        const char* polish;
        const char* english;
    } results[] = {
        {"Label744", "Światłosiła = 1/8", "Focal ratio = 1/8"},
        {"Label739", "Minimalne powiększenie = 25x", "Minimum magnification = 25x"},
        {"Label741", "Zasięg gwiazdowy = 12,7 mag", "Limiting magnitude = 12.7 mag"},
        {"Label738", "Dokładność dla sfery = 1/3,9 lambda", "Accuracy for a sphere = 1/3.9 lambda"},
        {"Label723", "Powiększenie = 60x", "Magnification = 60x"},
        {"Label730", "Pole widzenia = 18`", "Field of view = 18`"},
    };
    // The texts the language switch loads.
    for (const char* f : {"help.txt", "key_pol.txt", "star_info.txt", "pomoc_vm_pol.txt", "help_eng.txt", "key_eng.txt",
                          "star_info_eng.txt", "pomoc_vm_eng.txt", "hinty_pol.txt", "hinty_eng.txt",
                          "gromady_galaktyk.txt", "gromady_galaktyk_eng.txt", "asteryzmy_pol.txt", "asteryzmy_eng.txt",
                          "astro_slownik.txt"})
        folder.Put(f, "-\r\n");
    const std::string saved = UiLanguage;
    // The caption of Label221 and UiLanguage are set to the same language, so that the first click
    // below switches to English.
    controls::SetText("Label221", "polski");
    UiLanguage = "polski";
    window.Label743Click();
    window.Panel464Click();
    window.Panel465Click();  // saved and closed
    // 33 differs from the computed 50, so rewording the results by way of a full computation that
    // also sets the circles would be caught at the end.
    FovCircleArcmin[1] = 33;  // the circle set by hand since
    for (const bool english : {true, false}) {
        SCOPED_TRACE(english ? "to English" : "back to Polish");
        window.Label221Click();
        ASSERT_EQ(UiLanguage, english ? "english" : "polski");
        // Read while the panel is still closed, so the switch itself has to reword the labels and
        // not only the next opening.
        for (const auto& r : results) EXPECT_EQ(controls::GetText(r.label), english ? r.english : r.polish) << r.label;
        window.Label743Click();
        for (const auto& r : results) {
            EXPECT_TRUE(Shown(r.label)) << r.label;
            EXPECT_EQ(controls::GetText(r.label), english ? r.english : r.polish) << r.label;
        }
        // Closes the panel again so that the second switch also meets it closed.
        window.Panel465Click();
    }
    EXPECT_EQ(FovCircleArcmin[1], 33);

    // Results an input hid stay hidden; when the inputs no longer read, none is left shown.
    window.Label743Click();
    // 40 is a valid field, so the inputs still parse. Label726 may stay hidden only because the
    // edit hid it, while Label744 is reworded as usual.
    controls::SetText("Edit121", "40");
    window.Edit121Change();
    window.Label221Click();
    EXPECT_FALSE(Shown("Label726"));
    EXPECT_EQ(controls::GetText("Label744"), "Focal ratio = 1/8");
    // With an input that does not parse there is nothing to word the results from, so the switch
    // has to hide even those that were still shown.
    controls::SetText("Edit120", "x");
    window.Edit120Change();
    window.Label221Click();
    for (const char* label : TCelvoAppearance::TelescopeLabels) EXPECT_FALSE(Shown(label)) << label;
    UiLanguage = saved;
}

TEST_F(TelescopePanel, AMissingFileLeavesThePanelHidden) {
    std::filesystem::remove(folder.path() / "teleskop.txt");
    // The error reaches the caller before the panel is made visible, so no panel with empty edits
    // appears.
    EXPECT_THROW(window.Label743Click(), vcl::EInOutError);
    EXPECT_FALSE(Shown("Panel463"));
}

// "Sami robimy teleskop zwierciadlany": the guide of the interface language goes to the
// shell's opener; a guide missing from the program folder is an error naming it.
TEST_F(TelescopePanel, TheGuideOpensInTheInterfaceLanguage) {
    // The opener below only records calls, so the guides need to exist but not to be readable
    // documents.
    folder.Put(TelescopeGuideFile, "%PDF-1.4\n");
    folder.Put(TelescopeGuideEnglishFile, "%PDF-1.4\n");
    vcl::RecordingOpener opener;
    // The opener is a local object known to the runtime by its address, so it is taken out again
    // at the end of the test.
    vcl::SetOpener(&opener);
    const std::string saved = UiLanguage;
    const struct {
        const char* language;
        const char* guide;
    } cases[] = {{"polski", "sami_budujemy_teleskop_zwierciadlany.pdf"},
                 {"english", "sami_budujemy_teleskop_zwierciadlany_eng.pdf"}};
    for (const auto& c : cases) {
        UiLanguage = c.language;
        opener.calls.clear();
        window.Panel467Click();
        ASSERT_EQ(opener.calls.size(), 1u) << c.language;
        EXPECT_EQ(opener.calls[0].verb, "open");
        EXPECT_EQ(opener.calls[0].target, c.guide);
    }
    // UiLanguage is still "english" from the last case, so removing this one guide is enough for
    // the next click to miss it.
    std::filesystem::remove(folder.path() / TelescopeGuideEnglishFile);
    opener.calls.clear();
    // Caught by hand because the message matters too: it has to name the missing guide.
    try {
        window.Panel467Click();
        ADD_FAILURE() << "a missing guide opened";
    } catch (const vcl::EInOutError& e) {
        EXPECT_NE(std::string(e.what()).find("sami_budujemy_teleskop_zwierciadlany_eng.pdf"), std::string::npos)
            << e.what();
    }
    // The missing guide is noticed before anything is handed to the opener.
    EXPECT_TRUE(opener.calls.empty());
    UiLanguage = saved;
    vcl::SetOpener(nullptr);
}

}  // namespace
