// The main window. It carries the shared astronomical procedures (TCelvoAstro) and one
// part per subsystem with that subsystem's controls and handlers by their names: colours
// and sites (TCelvoAppearance), the sky map and its redraw (TCelvoSkyMap), the time
// controls (TCelvoTime), the eclipse lists (TCelvoEvents), the minor bodies
// (TCelvoObjects), the mouse, keys, timers, menus and hint line (TCelvoInteraction), and the
// settings panel with the small controls around it (TCelvoSettings).
// It runs the start-up loader when it is first activated and saves the settings only
// through the exit command "KONIEC"; its close box ends the program without saving them.
#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "appearance/model/appearance_part.h"
#include "state/display_mode.h"
#include "core/celvo_astro.h"
#include "core/window_globals.h"
#include "events/events_part.h"
#include "objects/objects_part.h"
#include "office/office_part.h"
#include "shell/interaction/interaction_part.h"
#include "shell/model/startup_loader.h"
#include "shell/settings/settings_part.h"
#include "skymap/skymap_part.h"
#include "timectl/timectl_part.h"
#include "vcl/gui/forms.h"
#include "vcl/gui/stdctrls.h"

class TSiteControls;
class TColourControls;
class TFontControls;
class TModeControls;
class TLanguageControls;
class TObservingControls;
class TCameraControls;
class TFilmControls;
class TWindowControls;

class TCelvo : public vcl::TForm,
               public TCelvoAstro,
               public TCelvoAppearance,
               public TCelvoSkyMap,
               public TCelvoTime,
               public TCelvoEvents,
               public TCelvoOffice,
               public TCelvoObjects,
               public TCelvoInteraction,
               public TCelvoSettings {
public:
    TCelvo();
    ~TCelvo() override;

    // --- the shell's own handlers ---
    // The parts' commands by name (core/commands.h): each part registers the ones it owns
    // when the window is made; the registry is emptied when the window goes.
    void RegisterCommands();
    void FormCreate();
    void FormActivate();   // the start-up loader (once per run)
    void ReportStartTimes();
    void Label2Click();    // "KONIEC": saves the settings, closes the window (kept open when a file cannot be written)
    bool CloseQuery();     // the close box: the notes memo still open is saved (or the user chooses to end without it)
    void Label87Click();   // flips CylindricalProjection and shows it
    // The layout for the client size the window has now: after every change of its size,
    // and the start-up groups between the loader's steps.
    void FormResize();
    void PlaceStartupGroup(int group);

    // --- handlers that more than one part names: the appearance part's ---
    // The theme of the part, then the display mode's palette over every window: by night
    // nothing outside the night palette; message boxes and pictures in the mode's colours.
    void Button4Click() override;
    // The part's captions for the language, then every window's captions made in the other
    // language turned by the phrase list.
    void Button49Click() override;

    // --- TCelvoAstro: what the shared procedures do to the window ---
    void SetControlText(std::string_view control, const std::string& text) override;
    std::string ControlText(std::string_view control) const override;
    void SetControlVisible(std::string_view control, bool visible) override;
    bool ControlVisible(std::string_view control) const override;
    void SetControlColour(std::string_view control, uint32_t colour) override;
    uint32_t ControlColour(std::string_view control) const override;
    bool DayMode() const override { return DisplayMode == 2; }
    void DropStayOnTop();  // the command "DropStayOnTop"

    // --- the timers are the window's (sky map and time control) ---
    void SetTimerEnabled(int timer, bool enabled) override;

    // --- the occultation window of the sky map's " Q-efe" (its showing is the command
    // "ShowOccultationWindow") ---
    void ShowOccultationWindow();
    std::string PrepareOccultationFile(const std::string& path, bool& cancelled) override;

    // Timers 1..12 of the main window.
    vcl::TTimer* Timer[13] = {};
    vcl::TPanel* Panel1 = nullptr;   // the command-label bar
    vcl::TLabel* Label2 = nullptr;   // "KONIEC"
    vcl::TLabel* Label87 = nullptr;  // the cylindrical projection switch
    vcl::TLabel* Label20 = nullptr;  // "Ustawienia"
    vcl::TPanel* Panel54 = nullptr;  // the cover over the window while a long task or a modal window runs
    vcl::TPanel* Panel250 = nullptr; // the asteroid file notice

    // The appearance part's controls: the observing sites and the colour editor.
    TSiteControls* Sites() const { return sites_.get(); }
    TColourControls* Colours() const { return colours_.get(); }
    TFontControls* Fonts() const { return fonts_.get(); }
    TModeControls* Modes() const { return modes_.get(); }
    TLanguageControls* Language() const { return language_.get(); }
    TObservingControls* Observing() const { return observing_.get(); }
    TCameraControls* Camera() const { return camera_.get(); }
    TFilmControls* Film() const { return film_.get(); }

protected:
    // TCelvoAppearance
    int ListBox13ItemIndex() override;
    int ListBox29ItemIndex() override;
    int ListBox33ItemIndex() override;
    int ComboBox2ItemIndex() override;
    void PlaceSiteEditor();  // the command "PlaceSiteEditor"
    bool ExecuteFontDialog(std::string& font) override;
    void ReportMissingPictures(const std::string& message) override;
    void PicturesLoaded();  // the command "TakeIconPictures": the icon bar and the search icons
    // TCelvoEvents
    void KeepSummerTimeCaption() override;
    // TCelvoSettings
    void ApplyStartWindowChoices() override;
    // TCelvoAppearance: the display-mode cycle's geometry
    void SetControlWidth(const char* control, int width) override;
    void SetMemoScrollBar(const char* memo, bool vertical) override;
    void RealignIconBar();  // the command "RealignIconBar"
    void ReportMissingListFiles(const std::string& message) override { ReportMissingPictures(message); }
    std::unique_ptr<TControls> ThemePassControls() override;
    // TCelvoObjects: the information panel's view of the window
    void PointerOnMap(int32_t& x, int32_t& y) override;
    // TCelvoSkyMap: the tracked asteroid or comet, through the objects part's position steps
    skymap::TBodyPlace PlaceTrackedMinorBody(bool comet) override { return PlaceSelectedMinorBody(comet); }
    // TCelvoSkyMap: a film frame that cannot be written stops the film panel's recording
    void EndFilmRecording() override { StopFilmRecording(); }

private:
    void CreateShellControls();
    void ApplyDisplayPalette();
    std::unique_ptr<TWindowControls> controls_;
    std::unique_ptr<struct TReplacedColours> nightReplaced_;
    bool displayPaletteApplied_ = false;  // the display mode was set (the windows are born with its marks)
    std::unique_ptr<TSiteControls> sites_;
    std::unique_ptr<TColourControls> colours_;
    std::unique_ptr<TFontControls> fonts_;
    std::unique_ptr<TModeControls> modes_;
    std::unique_ptr<TLanguageControls> language_;
    std::unique_ptr<TObservingControls> observing_;
    std::unique_ptr<TCameraControls> camera_;
    std::unique_ptr<TFilmControls> film_;
};

extern TCelvo* Celvo;

// The start-up loader's view of the main window.
class TCelvoStartup : public TStartupWindow {
public:
    explicit TCelvoStartup(TCelvo& w) : w_(w) {}
    int ClientWidth() override { return w_.ClientWidth(); }
    int ClientHeight() override { return w_.ClientHeight(); }
    void LayoutGroup(int group) override;
    void PlaceSecondaryWindows() override;
    void FitEphemerisWindow() override;
    void ApplyStartWindowChoices() override;
    void SetTimerEnabled(int timer, bool enabled) override { w_.SetTimerEnabled(timer, enabled); }
    void SetCaption(const std::string& title) override { w_.SetCaption(title); }
    void SizeBigClock(int fontSize) override { w_.SizeBigClock(fontSize); }
    void ShowAsteroidNotice() override;

private:
    TCelvo& w_;
};

namespace shell {
// Creates the twelve windows in their order (the first is the main window).
// The main window at once, with its loading line in the language of the folder's settings and
// the colours of the mode the start-up will show (vcl::ShowStartWindow); CreateWindows' main
// window then takes it.
void ShowStartWindow(const std::filesystem::path& folder);
void CreateWindows(vcl::TApplication& app);
}
