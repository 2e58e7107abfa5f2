// The settings panel: its opening and closing, its save and the five small files it writes.
#include <algorithm>

#include "core/celvo_astro.h"
#include "core/window_globals.h"
#include "state/control_values.h"
#include "state/control_visibility.h"
#include "state/controls.h"
#include "state/display_switches.h"
#include "state/minor_bodies.h"
#include "state/startup_files.h"
#include "state/view_settings.h"
#include "shell/model/settings_file.h"
#include "shell/model/startup_loader.h"
#include "shell/settings/model/settings_commands.h"
#include "vcl/runtime/errors.h"
#include "vcl/runtime/numtext.h"
#include "vcl/runtime/textfile.h"
#include "core/commands.h"

namespace settings {

const char* const LanguageFile = "./jezyk.txt";
const char* const TipsFile = "./tips.txt";
const char* const FovCirclesFile = "./pole_minuty.txt";

void WriteFovCircles(const int32_t (&arcmin)[4]) {
    vcl::WriteAllLines(FovCirclesFile, {vcl::IntToStr(arcmin[1]), vcl::IntToStr(arcmin[2]), vcl::IntToStr(arcmin[3]),
                                        "Trzy pola widzenia w minutach kątowych"});
}

void WriteLanguageFile(const std::string& word) { vcl::WriteAllLines(LanguageFile, {word}); }

void WriteTipsFile(bool tipsAtStart) { vcl::WriteAllLines(TipsFile, {tipsAtStart ? "1" : "0"}); }

TClockBox BigClockBox(int fontSize) { return {6 * fontSize, 2 * fontSize}; }

}  // namespace settings

namespace {

using controls::C;


}  // namespace

void TCelvoSettingsCommands::Label20Click() {
    controls::SetVisible("Label258", false);  // "Zapisane"
    if (!controls::IsVisible("Panel10")) {
        controls::SetVisible("Panel10", true);
        controls::SetVisible("Panel3", false);
        return;
    }
    controls::SetVisible("Panel10", false);
    ShowStoredSettings();
}

void TCelvoSettingsCommands::ShowStoredSettings() {
    TControls& c = C();
    c.SetText("Edit2", vcl::IntToStr(FovCircleArcmin[1]));
    c.SetText("Edit1", vcl::IntToStr(FovCircleArcmin[2]));
    c.SetText("Edit83", vcl::IntToStr(FovCircleArcmin[3]));
    SiteCommands()->ShowObserverEdits();
    c.SetText("Edit10", vcl::NumberInLanguage(vcl::FloatToStr(StarSizeMax), UiLanguage == "english"));
    c.SetText("Edit11", vcl::NumberInLanguage(vcl::FloatToStr(StarSizeMin), UiLanguage == "english"));
    c.SetText("Edit17", vcl::IntToStr(InfoBoxSize));
    c.SetText("Edit26", vcl::IntToStr(ClockFontSize));
    c.SetText("Edit55", vcl::IntToStr(AsteroidLimit));
    c.SetText("Edit54", AsteroidFilePath);
    c.SetText("Edit41", vcl::IntToStr(BaseViewAltitude));
    c.SetText("Edit42", vcl::IntToStr(BaseViewScale));
    c.SetChecked("CheckBox80", EdgeContactEnabled == 1);
    // The names follow the fields shown again: a place typed and not saved no longer
    // renames the site.
    SiteCommands()->NameTypedPlace();
}

void TCelvoSettingsCommands::Panel2Click() {
    TControls& c = C();
    // The limits panel's "max dmag" is written back with the decimal sign of the language, as
    // the typed coordinates are made convertible (the site's reading does those).
    c.SetText("Edit92", vcl::NumberInLanguage(c.GetText("Edit92"), UiLanguage == "english"));

    // Every field first, in the order the save takes them; nothing is stored yet.
    settings::TPanelValues v;
    v.AsteroidLimit = IntField("Ilość planetoid", "Number of asteroids", "Edit55");
    v.FovCircles[3] = IntField("Pole widz nr 3", "Field of view 3", "Edit83");
    v.FovCircles[2] = IntField("Pole widz. nr 2", "Field of view 2", "Edit1");
    v.FovCircles[1] = IntField("Pole widz. nr 1", "Field of view 1", "Edit2");
    TSiteSettingsFields& site = *SiteCommands();
    const TSiteSettings siteValues = site.ReadSiteSettings();
    v.StarSizeMax = FloatField("Gwiazdy duże", "Large stars", "Edit10");
    v.StarSizeMin = FloatField("Gwiazdy małe", "Small stars", "Edit11");
    v.InfoBoxSize = std::max(IntField("Pole informacji", "Information Field", "Edit17"), 15);
    v.ClockFontSize = IntField("Wielkość zegara", "Clock size", "Edit26");
    // While typed, the base view's fields set their globals only once they hold a number;
    // the save refuses either field when it does not.
    const int32_t baseScale = IntField("Wielkość bazy", "Base view size", "Edit42");
    const int32_t baseAltitude = IntField("Wysokość bazy", "Base view altitude", "Edit41");
    v.AsteroidFilePath = c.GetText("Edit54");
    v.EdgeContact = c.IsChecked("CheckBox80") ? 1 : 0;
    v.TipsAtStart = c.IsChecked("CheckBox28");
    v.ConstellationLanguage = ConstellationLanguage;  // the word, not Label515's caption in English

    // Then stored, in the save's order.
    c.SetVisible("Panel112", false);
    AsteroidLimit = v.AsteroidLimit;
    BaseViewScale = baseScale;
    BaseViewAltitude = baseAltitude;
    site.StoreSiteSettings(siteValues);  // "./prefazy.txt", "./PRIVATE/horuser.txt", the observer
    EdgeContactEnabled = v.EdgeContact;
    settings::WriteLanguageFile(v.ConstellationLanguage);
    settings::WriteTipsFile(v.TipsAtStart);
    for (int k = 1; k <= 3; ++k) FovCircleArcmin[k] = v.FovCircles[k];
    AsteroidFilePath = v.AsteroidFilePath;
    StarSizeMax = v.StarSizeMax;
    StarSizeMin = v.StarSizeMin;
    InfoBoxSize = v.InfoBoxSize;
    c.SetText("Edit17", vcl::IntToStr(InfoBoxSize));
    ClockFontSize = v.ClockFontSize;
    SizeBigClock(ClockFontSize);
    settings::WriteFovCircles(FovCircleArcmin);
    c.SetVisible("Panel10", false);
    RedrawSkyMap();
    // What the button says it saved is in the settings file at once, not only at the exit.
    shell::WriteSettingsFile();
}
