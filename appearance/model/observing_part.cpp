// The favourite views and the telescope calculator of the main window.
#include <array>
#include <string>

#include "appearance/model/appearance_part.h"
#include "appearance/model/favourites.h"
#include "appearance/model/telescope.h"
#include "core/celvo_astro.h"
#include "core/window_globals.h"
#include "state/controls.h"
#include "state/display_switches.h"
#include "state/startup_files.h"
#include "vcl/runtime/errors.h"
#include "vcl/runtime/numtext.h"
#include "vcl/runtime/platform.h"
#include "vcl/runtime/textfile.h"
#include "core/commands.h"

using namespace appearance;

// FavouriteLines takes no arguments and works from the program's state, so the edits and the grid
// flag must be stored before it is called. An exception on the way leaves Label258 hidden, so it
// doesn't report a save that failed.
void TCelvoAppearance::SaveFavourite(int number) {
    TControls& c = Controls();
    c.SetVisible("Label258", false);  // "Zapisane" speaks for this save only
    const TFavouriteEdits edits = ReadFavouriteEdits();
    ApplyFavouriteEdits(edits);
    EquatorialGridFlag = c.IsChecked("CheckBox1") ? 1 : 0;
    vcl::WriteAllLines(FavouriteFile(number), FavouriteLines());
    c.SetVisible("Label258", true);  // "Zapisane"
}

void TCelvoAppearance::LoadFavourite(int number) {
    const std::string file = FavouriteFile(number);
    // A copy taken before the file is applied, because applying it can change UiLanguage and the
    // old value is needed for the comparison.
    const std::string language = UiLanguage;
    ApplyFavouriteLines(vcl::ReadAllLines(file), file);
    // A view saved in the other language brings it whole: help, key list, the information
    // panel's legend and the panels shown, as the language label does.
    if (UiLanguage != language)
        ShowLanguageInForce();
    else
        Button49Click();
    // Comes last, so the map is drawn from the loaded view, after the language or Button49Click
    // step.
    RedrawSkyMap();
}

// The order is shared by the file, RunChangeHandler and ParseTelescopeInputs: diameter, focal
// length, then focal length and field for each of three eyepieces. The last pair is Edit125 then
// Edit124, so sorting the names would swap two inputs.
const char* const TCelvoAppearance::TelescopeEdits[8] = {"Edit115", "Edit116", "Edit117", "Edit118",
                                                         "Edit120", "Edit121", "Edit125", "Edit124"};
// Seven results for the telescope itself, then from index 7 a magnification and a field for each
// eyepiece. ResultTexts and the index arithmetic in HideTelescopeResults depend on this order.
const char* const TCelvoAppearance::TelescopeLabels[13] = {"Label744", "Label739", "Label740", "Label741", "Label736",
                                                           "Label737", "Label738", "Label723", "Label724", "Label726",
                                                           "Label725", "Label729", "Label730"};

namespace {

// The edit change handler of input i, in the file's order.
void RunChangeHandler(TCelvoAppearance& part, int i) {
    // The cases must follow TelescopeEdits; a new input needs an entry in both.
    switch (i) {
        case 0: return part.Edit115Change();
        case 1: return part.Edit116Change();
        case 2: return part.Edit117Change();
        case 3: return part.Edit118Change();
        case 4: return part.Edit120Change();
        case 5: return part.Edit121Change();
        case 6: return part.Edit125Change();
        case 7: return part.Edit124Change();
        default: return;
    }
}

// Indexed by circle number 1 to 3, so entry 0 only fills the place. The edits are not in numeric
// order: circle 1 is Edit2 and circle 2 is Edit1.
const char* const CircleEdits[4] = {"", "Edit2", "Edit1", "Edit83"};

// The thirteen result texts in the order of TelescopeLabels.
std::array<std::string, 13> ResultTexts(const TTelescopeResults& r) {
    // Position i is written to TelescopeLabels[i], so swapping two entries would put a value under
    // the wrong label.
    return {r.FocalRatio,
            r.MinMagnification,
            r.MaxMagnification,
            r.LimitingMagnitude,
            r.Resolution,
            r.MirrorDepth,
            r.SphereAccuracy,
            r.EyepieceMagnification[0],
            r.EyepieceField[0],
            r.EyepieceMagnification[1],
            r.EyepieceField[1],
            r.EyepieceMagnification[2],
            r.EyepieceField[2]};
}

// The eight inputs as the edits hold them.
TTelescopeTexts TypedInputs(TControls& c) {
    // Raw text with no checks, so the caller can still tell which kind of fault the typing has.
    TTelescopeTexts texts;
    for (int i = 0; i < TelescopeInputCount; ++i)
        texts[static_cast<size_t>(i)] = c.GetText(TCelvoAppearance::TelescopeEdits[i]);
    return texts;
}

}  // namespace

// Opens the calculator with the saved inputs. The panel is made visible last, once its fields and
// results are up to date.
void TCelvoAppearance::Label743Click() {
    TControls& c = Controls();
    std::vector<std::string> lines = vcl::ReadAllLines(TelescopeFile);
    lines.resize(TelescopeInputCount);  // a short file leaves its last inputs empty
    for (int i = 0; i < TelescopeInputCount; ++i) {
        // An input that already holds the saved text is skipped along with its change handler, so
        // results that still fit it stay on show.
        if (c.GetText(TelescopeEdits[i]) == lines[static_cast<size_t>(i)]) continue;
        c.SetText(TelescopeEdits[i], lines[static_cast<size_t>(i)]);
        RunChangeHandler(*this, i);
    }
    // Hidden after the loop, so a hint that a handler put up while the fields were being filled
    // doesn't remain.
    c.SetVisible("Label745", false);
    TelescopeResultsInLanguage();
    c.SetVisible("Panel463", true);
}

void TCelvoAppearance::TelescopeResultsInLanguage() {
    TControls& c = Controls();
    bool anyShown = false;
    // With no result on show there is nothing to reword, and the inputs aren't even parsed.
    for (const char* label : TelescopeLabels) anyShown = anyShown || c.IsVisible(label);
    if (!anyShown) return;
    // The results shown stand for the inputs as they are (a changed input hid its own), so
    // they are worded again from them; the circles and the file are left as they are.
    const auto inputs = ParseTelescopeInputs(TypedInputs(c));
    if (!inputs) {
        // Inputs that no longer convert can't be reworded, so the results go rather than stay in
        // the previous language.
        HideTelescopeResults(0);
        return;
    }
    const std::array<std::string, 13> values = ResultTexts(ComputeTelescope(*inputs, UiLanguage == "english"));
    for (int i = 0; i < 13; ++i)
        if (c.IsVisible(TelescopeLabels[i])) c.SetText(TelescopeLabels[i], values[static_cast<size_t>(i)]);
}

// Computes from the typed inputs. A fault stops it before anything is stored, so the circles and
// the earlier result texts stay as they were and only the message appears.
void TCelvoAppearance::Panel464Click() {
    TControls& c = Controls();
    const TTelescopeTexts texts = TypedInputs(c);
    const auto inputs = ParseTelescopeInputs(texts);
    if (!inputs) {
        c.SetText("Label745", TelescopeInputsFault(texts, UiLanguage == "english"));
        c.SetVisible("Label745", true);
        return;
    }
    c.SetVisible("Label745", false);
    const TTelescopeResults r = ComputeTelescope(*inputs, UiLanguage == "english");
    const std::array<std::string, 13> values = ResultTexts(r);
    for (int k = 1; k <= 3; ++k) {
        // Circles count from 1 and eyepieces from 0, so circle 1 takes the field of eyepiece 0.
        // The edit is filled from the stored value, which keeps the two equal.
        FovCircleArcmin[k] = r.TrueFieldArcmin[k - 1];
        c.SetText(CircleEdits[k], vcl::IntToStr(FovCircleArcmin[k]));
    }
    for (int i = 0; i < 13; ++i) {
        c.SetText(TelescopeLabels[i], values[static_cast<size_t>(i)]);
        c.SetVisible(TelescopeLabels[i], true);
    }
    // Shown only after a successful computation and hidden again by HideTelescopeResults, so
    // saving is offered while the results match the inputs.
    c.SetVisible("Panel465", true);
}

// Saves the inputs as typed, one per line in the order Label743Click reads them. The panel closes
// after the write, so a write that throws leaves it open with the inputs in place.
void TCelvoAppearance::Panel465Click() {
    TControls& c = Controls();
    std::vector<std::string> lines;
    for (const char* edit : TelescopeEdits) lines.push_back(c.GetText(edit));
    vcl::WriteAllLines(TelescopeFile, lines);
    c.SetVisible("Panel463", false);
}

void TCelvoAppearance::Panel467Click() {
    std::string reason;
    const char* guide = UiLanguage == "english" ? TelescopeGuideEnglishFile : TelescopeGuideFile;
    // A failed open is raised as an error carrying the opener's own reason.
    if (!vcl::Opener().Open("open", guide, &reason)) throw vcl::EInOutError(reason);
}

// Takes 0 for every result or 1 to 3 for one eyepiece's pair. Eyepiece 2 gives indexes 9 and 10,
// Label726 and Label725. Panel465 is hidden in either case, as the set is no longer complete.
void TCelvoAppearance::HideTelescopeResults(int eyepiece, bool showHint) {
    TControls& c = Controls();
    if (eyepiece == 0) {
        for (const char* label : TelescopeLabels) c.SetVisible(label, false);
    } else {
        c.SetVisible(TelescopeLabels[7 + 2 * (eyepiece - 1)], false);
        c.SetVisible(TelescopeLabels[8 + 2 * (eyepiece - 1)], false);
    }
    if (showHint) {
        // The comparison serves as the index: false picks the Polish text at 0, true the English
        // one at 1.
        c.SetText("Label745", TelescopeDigitsHint[UiLanguage == "english"]);  // how to type it
        c.SetVisible("Label745", true);
    }
    c.SetVisible("Panel465", false);
}
