// The film panel of the main window: recording the map as numbered frames, one frame at a
// time or one per animation step, the caption preview, the stored settings, the caption
// font and colours, the free caption text; and saving the map as one picture.
#include "appearance/model/appearance_part.h"
#include "appearance/model/film_settings.h"
#include "core/commands.h"
#include "core/celvo_astro.h"
#include "core/window_globals.h"
#include "state/control_bounds.h"
#include "state/control_text.h"
#include "state/control_visibility.h"
#include "state/film_frames.h"
#include "state/controls.h"
#include "state/main_window_state.h"
#include "vcl/runtime/paths.h"
#include "vcl/runtime/platform.h"
#include "vcl/runtime/textfile.h"

using namespace appearance;

namespace {

constexpr int UnfoldedHeight = 357;
constexpr int FoldedHeight = 107;

// The window's timers the recording switches.
constexpr int StopwatchDisplayTimer = 2;
constexpr int TipTimer = 4;
constexpr int PeriodicRedrawTimer = 8;
constexpr int AnimationTimer = 10;

constexpr uint32_t RecordingColour = 0x0000FF;  // red
constexpr uint32_t PausedColour = 0x00FF00;     // green

const char* const TimePanel = "Panel274";

std::string ByLanguage(const char* polish, const char* english) { return UiLanguage == "english" ? english : polish; }

}  // namespace

void TCelvoAppearance::FoldFilmPanel(bool folded) {
    TControls& c = Controls();
    TControlBox box = c.GetBounds("Panel428");
    box.Height = folded ? FoldedHeight : UnfoldedHeight;
    c.SetBounds("Panel428", box);
    c.SetText("Panel432", folded ? ByLanguage("Rozwiń", "Unfold") : ByLanguage("Zwiń", "Fold"));
}

// The animation and its switch on the time panel agree with the recording.
void TCelvoAppearance::SetFilmAnimation(bool on) {
    AnimationOn = on ? 1 : 0;
    SetTimerEnabled(AnimationTimer, on);
    controls::SetText("Label490", on ? ByLanguage("Wyłącz animację", "Turn off animation")
                                      : ByLanguage("Włącz animację", "Turn on animation"));
}

// The first frame's number and folder are checked before anything changes; then the
// recording is on, the time panel hidden, the film panel folded and the timers that would
// redraw (and so write frames) or pop up the tips stopped.
void TCelvoAppearance::BeginFilmRecording() {
    TControls& c = Controls();
    const int32_t n = film::NextFilmFrame(c.GetText("Edit105"));
    film::MakeFilmFolder(film::FilmFrameName(c.GetText("Edit106"), c.GetText("Edit104"), n));
    FilmRecording = 1;
    c.SetVisible(TimePanel, false);
    FoldFilmPanel(true);
    for (int timer : {PeriodicRedrawTimer, StopwatchDisplayTimer, TipTimer}) SetTimerEnabled(timer, false);
}

void TCelvoAppearance::Button136Click() {
    if (FilmRecording == 1) return StopFilmRecording();
    BeginFilmRecording();
    TControls& c = Controls();
    c.SetColour("Shape98", RecordingColour);
    c.SetText("Button136", "STOP");
    c.SetText("Label658", ByLanguage("Trwa nagrywanie", "Recording"));
    SetFilmAnimation(true);
}

void TCelvoAppearance::StopFilmRecording() {
    TControls& c = Controls();
    SetTimerEnabled(PeriodicRedrawTimer, true);
    SetTimerEnabled(TipTimer, true);
    FilmRecording = 0;
    SetFilmAnimation(false);
    FoldFilmPanel(false);
    c.SetColour("Shape98", PausedColour);
    c.SetText("Button136", "START");
    c.SetText("Label658", ByLanguage("Trwa pauza", "Paused"));
}

void TCelvoAppearance::Button139Click() {
    if (FilmRecording == 1) StopFilmRecording();  // a running recording ends first
    BeginFilmRecording();
    EndOfRedrawReset = 1;
    SetFilmAnimation(false);
    RedrawSkyMap();  // writes the frame and ends the recording
    FilmRecording = 0;
    controls::SetVisible("Panel428", false);
    RedrawSkyMap();
}

void TCelvoAppearance::Button138Click() {
    TControls& c = Controls();
    c.SetVisible("Memo27", false);
    c.SetChecked("CheckBox79", true);
    Panel432Click();
    c.SetVisible(TimePanel, false);
    FilmPreviewRequest = 1;
    RedrawSkyMap();
}

void TCelvoAppearance::Button137Click() {
    TControls& c = Controls();
    vcl::WriteAllLines(FilmSettingsFile, FilmSettingsLines(FilmSettingsFromControls(c)));
    c.SetVisible("Panel428", false);
    RedrawSkyMap();
}

void TCelvoAppearance::Panel432Click() {
    FoldFilmPanel(controls::GetBounds("Panel428").Height == UnfoldedHeight);
    RedrawSkyMap();
}

void TCelvoAppearance::Panel430Click() {
    std::string font = controls::GetText("Edit110");
    if (ExecuteFontDialog(font)) controls::SetText("Edit110", font);
}

void TCelvoAppearance::Panel431Click() {
    TControls& c = Controls();
    if (c.IsVisible("Memo27")) return c.SetVisible("Memo27", false);
    if (vcl::FileExists(FilmFreeTextFile)) c.SetLines("Memo27", vcl::LoadTextLines(vcl::ResolveName(FilmFreeTextFile)));
    c.SetVisible("Memo27", true);
}

void TCelvoAppearance::Memo27DblClick() {
    TControls& c = Controls();
    vcl::SaveTextLinesWhole(vcl::ResolveName(FilmFreeTextFile), c.GetLines("Memo27"));
    c.SetVisible("Memo27", false);
}

void TCelvoAppearance::Image157Click() {
    SaveMapBmp = 1;
    RedrawSkyMap();  // writes the picture; a failed write ends the command here
    controls::SetVisible("Panel318", false);
    controls::SetVisible("Panel248", false);
    RunCommand("DropStayOnTop");
    vcl::Opener().Open("open", MapPictureFile, nullptr);
}
