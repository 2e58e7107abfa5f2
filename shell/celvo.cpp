#include "shell/celvo.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>
#include <unordered_map>

#include <unistd.h>

#include "appearance/colour_controls.h"
#include "appearance/font_controls.h"
#include "appearance/mode_controls.h"
#include "appearance/language_controls.h"
#include "appearance/camera_controls.h"
#include "appearance/film_controls.h"
#include "appearance/observing_controls.h"
#include "appearance/site_controls.h"
#include "appearance/model/button_pictures.h"
#include "appearance/model/language.h"
#include "appearance/model/registered_commands.h"
#include "appearance/model/theme_table.h"
#include "appearance/theme_controls.h"
#include "chart/chart_windows.h"
#include "chart/model/chart_globals.h"
#include "events/model/conjunctions.h"
#include "events/model/event_lists.h"
#include "events/registered_commands.h"
#include "objects/model/registered_commands.h"
#include "objects/model/variable_stars.h"
#include "office/office_windows.h"
#include "planners/planner_windows.h"
#include "skymap/model/display_flags.h"
#include "skymap/model/moon_layer.h"
#include "skymap/model/planets.h"
#include "skymap/window_controls.h"
#include "shell/settings/model/registered_commands.h"
#include "skymap/model/registered_commands.h"
#include "core/commands.h"
#include "timectl/model/registered_commands.h"
#include "shell/interaction/model/interaction_globals.h"
#include "shell/interaction/model/registered_commands.h"
#include "core/time_globals.h"
#include "state/control_lines.h"
#include "state/control_store.h"
#include "state/control_text.h"
#include "shell/model/settings_file.h"
#include "vcl/runtime/loaded_files.h"
#include "vcl/runtime/paths.h"
#include "state/control_visibility.h"
#include "state/controls.h"
#include "state/edited_memos.h"
#include "state/minor_bodies.h"
#include "state/startup_files.h"
#include "state/tracking.h"
#include "state/view_settings.h"
#include "state/theme.h"
#include "core/window_globals.h"
#include "shell/model/window_layout.h"
#include "shell/model/startup_file_readers.h"
#include "vcl/gui/questions.h"
#include "vcl/runtime/errors.h"
#include "vcl/runtime/numtext.h"
#include "state/main_window_state.h"

TCelvo* Celvo = nullptr;

void TCelvo::PointerOnMap(int32_t& x, int32_t& y) {
    x = MouseX;
    y = MouseY;
}

namespace {

constexpr vcl::TColor kBarColour = 0x202020;
constexpr vcl::TColor kCommandColour = 0x00C0FF;

}  // namespace

namespace {
// The window whose handlers the command registry holds.
const TCelvo* commandsOwner = nullptr;
}  // namespace

TCelvo::TCelvo()
    : TCelvoSkyMap(static_cast<vcl::TForm&>(*this)), TCelvoTime(static_cast<vcl::TForm&>(*this)),
      TCelvoEvents(static_cast<vcl::TForm&>(*this)),
      TCelvoOffice(static_cast<vcl::TForm&>(*this)), TCelvoObjects(static_cast<vcl::TForm&>(*this)), TCelvoInteraction(static_cast<vcl::TForm&>(*this), *this),
      TCelvoSettings(static_cast<vcl::TForm&>(*this), *this) {
    Name = "Celvo";
    SetAstro(this);
    RegisterCommands();
    SetCaption("Velmora");
    SetColor(vcl::clBlack);
    // The start window has the place the start-up will give it already.
    if (!ShownAtStart())
        SetBounds(shell::kOwnWindowPlace.Left, shell::kOwnWindowPlace.Top, shell::kOwnWindowPlace.Width,
                  shell::kOwnWindowPlace.Height);
    for (int i = 1; i <= 12; ++i) {
        Timer[i] = new vcl::TTimer(this);
        Timer[i]->Name = "Timer" + std::to_string(i);
        Timer[i]->SetEnabled(false);
    }

    CreateShellControls();
    controls_ = std::make_unique<TWindowControls>(*this);
    SetControls(controls_.get());
    sites_ = std::make_unique<TSiteControls>(this, Panel10, *this);
    Panel7->OnClick = [this] { Panel7Click(); };            // the big clock off, with a redraw
    colours_ = std::make_unique<TColourControls>(this, *this);
    fonts_ = std::make_unique<TFontControls>(this, Panel10, *this);
    modes_ = std::make_unique<TModeControls>(this, Panel1, *this);
    PlaceCommandLabels(Panel1);
    language_ = std::make_unique<TLanguageControls>(this, Panel10, *this);
    observing_ = std::make_unique<TObservingControls>(this, Panel10, *this);
    camera_ = std::make_unique<TCameraControls>(this, *this);
    film_ = std::make_unique<TFilmControls>(this, *this);

    OnCreate = [this] { FormCreate(); };
    OnActivate = [this] { FormActivate(); };
    OnCloseQuery = [this] { return CloseQuery(); };
    OnResize = [this] {
        FormResize();
        FitCommandBar();
        modes_->Place(ClientWidth(), ClientHeight());
    };
    BindWindow(Timer);  // the timers with their ticks, the hover hints
    BindSettings();     // the other parts' controls the settings handlers serve
    BindReadOuts();     // the map's read-out panels the objects part closes
    BindOffice();       // the picture and message panels the office panel closes

    // A place typed into the coordinate fields is named for what it is (the site's names
    // while the fields hold the site's coordinates, "własna pozycja" once they differ); the
    // start-up fills the fields and the names from the settings as they were saved.
    auto nameTypedPlace = [this] {
        if (StartupLoaderRan) NameTypedPlace();
    };
    for (vcl::TEdit* field : {sites_->Edit7, sites_->Edit6, sites_->Edit9, sites_->Edit34}) {
        field->OnChange = [previous = field->OnChange, nameTypedPlace] {
            if (previous) previous();
            nameTypedPlace();
        };
    }
    sites_->Panel90->OnClick = [this, nameTypedPlace] {
        Panel90Click();
        nameTypedPlace();
    };
    sites_->Panel91->OnClick = [this, nameTypedPlace] {
        Panel91Click();
        nameTypedPlace();
    };
}

TCelvo::~TCelvo() {
    for (int i = 1; i <= 12; ++i) Timer[i]->SetEnabled(false);
    sites_.reset();
    if (&::Controls() == controls_.get()) SetControls(nullptr);
    SetAstro(nullptr);
    if (commandsOwner == this) {
        cmd::CommandRegistry().Clear();
        commandsOwner = nullptr;
    }
    if (Celvo == this) Celvo = nullptr;
}

namespace {
layout::TClientArea ClientArea(const vcl::TForm& w) { return {w.ClientWidth(), w.ClientHeight(), w.Width(), w.Height()}; }
}  // namespace

void TCelvo::RegisterCommands() {
    cmd::TCommandRegistry& registry = cmd::CommandRegistry();
    registry.Clear();  // the commands of a window made before this one
    commandsOwner = this;
    RegisterAppearanceCommands(*this, registry);
    RegisterSettingsCommands(*this, registry);
    RegisterSkyMapCommands(*this, registry);
    RegisterTimeCommands(*this, registry);
    RegisterObjectCommands(*this, registry);
    RegisterEventCommands(*this, registry);
    RegisterInteractionCommands(*this, registry);
    registry.Register("Label2Click", [this] { Label2Click(); });
    registry.Register("Label87Click", [this] { Label87Click(); });
    // The shared procedures that the start-up runs by name.
    registry.Register("Button2Click", [this] { TCelvoAstro::Button2Click(); });
    registry.Register("Button70Click", [this] { TCelvoAstro::Button70Click(); });
    // The window's services that the parts ask for by name.
    registry.Register("PlaceSiteEditor", [this] { PlaceSiteEditor(); });
    registry.Register("RealignIconBar", [this] { RealignIconBar(); });
    registry.Register("TakeIconPictures", [this] { PicturesLoaded(); });
    registry.Register("TakeSearchIconPictures", [this] { TakeSearchIconPictures(); });
    registry.Register("RestoreWindowCursor", [this] { SetMapCursor(false); });
    registry.Register("SwitchStayOnTop", [this] { SwitchStayOnTop(); });
    registry.Register("ShowOccultationWindow", [this] { ShowOccultationWindow(); });
    registry.Register("LiftTimePanel", [this] { LiftTimePanel(); });
    registry.Register("PlaceTypedDateForm", [this] { PlaceTypedDateForm(); });
    registry.Register("PlaceUserDateList", [this] { PlaceUserDateList(); });
    registry.Register("PlaceFilmPanel", [this] {
        if (!controls_) return;
        TWindowControls::TIndexScope index(*controls_);
        layout::PlaceFilmPanel(*controls_, ClientArea(*this));
    });
    registry.Register("LayOutInformationPanel", [this] {
        if (!controls_) return;
        TWindowControls::TIndexScope index(*controls_);
        layout::PlaceInformationPanel(*controls_, ClientArea(*this));
    });
    // Moved up to the window's top edge, the big clock stands just in front of the top bar
    // (behind it, half of it would be hidden); the panels opened over the map stay in front of it.
    registry.Register("PlaceBigClock", [this] {
        Panel7->SetTop(BigClockTop);
        if (Panel140) Panel7->StackJustAbove(*Panel140);
    });
    registry.Register("ShowCardFileWindow", [this] { ShowCardFileWindow(); });
    registry.Register("ShowNotebookWindow", [this] { ShowNotebookWindow(); });
    registry.Register("DropStayOnTop", [this] { DropStayOnTop(); });
    // The run ends without saving the settings.
    registry.Register("CloseMainWindow", [this] { Close(); });
    // The captions and keys of the command table, once every command is registered.
    DescribeKeysAndMenus(registry);
}

void TCelvo::CreateShellControls() {
    Panel1 = new vcl::TPanel(this);
    Panel1->Name = "Panel1";
    // Two rows: the commands, and below them the display switches and the commands the first
    // row has no room for.
    Panel1->SetBounds(0, ClientHeight() - 44, ClientWidth(), 44);
    Panel1->SetColor(kBarColour);
    Panel1->Font.SetColor(kCommandColour);
    Label2 = new vcl::TLabel(Panel1);
    Label2->Name = "Label2";
    Label2->SetCaption("KONIEC");
    Label2->SetBounds(8, 4, 60, 16);
    Label2->OnClick = [this] { Label2Click(); };
    Label87 = new vcl::TLabel(Panel1);
    Label87->Name = "Label87";
    Label87->SetBounds(90, 4, 300, 16);
    Label87->OnClick = [this] { Label87Click(); };
    Label20 = new vcl::TLabel(Panel1);
    Label20->Name = "Label20";
    Label20->SetCaption("Ustawienia");
    Label20->SetBounds(400, 4, 90, 16);
    Label20->OnClick = [this] { Label20Click(); };

    // The cover over the window while a long task or a modal window runs.
    Panel54 = new vcl::TPanel(this);
    Panel54->Name = "Panel54";
    Panel54->SetCaption("/");
    Panel54->SetColor(vcl::clBlack);
    Panel54->SetBounds(0, 0, ClientWidth(), ClientHeight());
    Panel54->Hide();

    // Without the asteroid file the program runs without asteroids and says so.
    Panel250 = new vcl::TPanel(this);
    Panel250->Name = "Panel250";
    Panel250->SetBounds(0, 0, 620, 100);
    Panel250->SetColor(0x303030);
    Panel250->Font.SetColor(vcl::clWhite);
    Panel250->Hide();
    Panel250->OnClick = [this] { Panel250Click(); };
    auto* label391 = new vcl::TLabel(Panel250);
    label391->Name = "Label391";
    label391->SetCaption("Przed uruchomieniem programu musisz zainstalować planetoidy.");
    label391->SetBounds(20, 18, 580, 18);
    auto* label392 = new vcl::TLabel(Panel250);
    label392->Name = "Label392";
    label392->SetCaption("Before starting the program you must install the asteroids first.");
    label392->SetBounds(20, 48, 580, 18);
    for (vcl::TLabel* l : {label391, label392}) l->OnClick = [this] { Panel250Click(); };
    auto* label393 = new vcl::TLabel(Panel250);
    label393->Name = "Label393";
    label393->SetCaption("https://minorplanetcenter.net/iau/MPCORB.html");
    label393->SetBounds(20, 72, 580, 16);
    label393->Font.SetColor(0x00C0FF);
    label393->SetCursor(vcl::crHandPoint);
    label393->OnClick = [this] { Label393Click(); };
}

// --- the controls by name ---

void TCelvo::SetControlText(std::string_view control, const std::string& text) {
    if (controls_ && controls_->Find(control)) return controls_->SetText(std::string(control), text);
    TCelvoAstro::SetControlText(control, text);
}

std::string TCelvo::ControlText(std::string_view control) const {
    if (controls_ && controls_->Find(control)) return controls_->GetText(std::string(control));
    return TCelvoAstro::ControlText(control);
}

void TCelvo::SetControlVisible(std::string_view control, bool visible) {
    if (controls_ && controls_->Find(control)) return controls_->SetVisible(std::string(control), visible);
    TCelvoAstro::SetControlVisible(control, visible);
}

bool TCelvo::ControlVisible(std::string_view control) const {
    if (controls_ && controls_->Find(control)) return controls_->IsVisible(std::string(control));
    return TCelvoAstro::ControlVisible(control);
}

void TCelvo::SetControlColour(std::string_view control, uint32_t colour) {
    if (controls_ && controls_->Find(control)) return controls_->SetColour(std::string(control), colour);
    TCelvoAstro::SetControlColour(control, colour);
}

uint32_t TCelvo::ControlColour(std::string_view control) const {
    vcl::TControl* c = controls_ ? controls_->Find(control) : nullptr;
    if (auto* shape = dynamic_cast<vcl::TShape*>(c)) return static_cast<uint32_t>(vcl::ColorToRGB(shape->Brush.Color()));
    if (c) return static_cast<uint32_t>(vcl::ColorToRGB(c->Color()));
    return TCelvoAstro::ControlColour(control);
}

void TCelvo::KeepSummerTimeCaption() {
    // The switch flips Edit8 and takes SummerTime from it: prepared with the other value,
    // it keeps the flag, refreshes its caption and redraws.
    SetControlText("Edit8", SummerTime == 1 ? "0" : "1");
    TCelvoTimeControl::Label465Click();
}

void TCelvo::ShowOccultationWindow() {
    if (!Efemerydy) return;
    Efemerydy->MarkShowing();
    Efemerydy->ShowModal();
}

std::string TCelvo::PrepareOccultationFile(const std::string& path, bool& cancelled) {
    return ::PrepareOccultationFile(path, cancelled);
}

void TCelvo::DropStayOnTop() {
    if (FormStyle() == vcl::fsStayOnTop) SetFormStyle(vcl::fsNormal);
}

void TCelvo::SetTimerEnabled(int timer, bool enabled) {
    if (timer >= 1 && timer <= 12 && Timer[timer]) Timer[timer]->SetEnabled(enabled);
}

void TCelvo::SetControlWidth(const char* control, int width) {
    if (vcl::TControl* c = controls_->Find(control)) c->SetWidth(width);
}

void TCelvo::SetMemoScrollBar(const char* memo, bool vertical) {
    if (auto* m = dynamic_cast<vcl::TMemo*>(controls_->Find(memo))) m->SetScrollBars(vertical ? vcl::ssVertical : vcl::ssNone);
}

void TCelvo::RealignIconBar() {
    // Slid in, the icon bar keeps to the right edge for its new width; parked, it stays
    // beyond the edge. Its "Graphs" tab keeps to the edge.
    // The edge as the bars' placing takes it (the frame's width off the outer width).
    const int w = Width(), edge = w - (ClientWidth() == w ? 0 : 7);
    Panel275->SetLeft(Panel275->Left() < w - 9 ? edge - Panel275->Width() : w);
    Panel276->SetLeft(edge - Panel276->Width());
}

namespace {

// Every window the program makes, those that exist.
std::vector<vcl::TForm*> ProgramWindows() {
    std::vector<vcl::TForm*> all{Celvo, Efemerydy, PrzegZak, Saturn, Widok, Roczna, Annular, Mapa, EDYT, DSO, Kartot,
                                 Notatnik};
    std::erase(all, nullptr);
    return all;
}

}  // namespace

void TCelvo::Button4Click() {
    if (!nightReplaced_) nightReplaced_ = std::make_unique<TReplacedColours>();
    if (DisplayMode == 2 && !nightReplaced_->Was.empty()) {
        for (vcl::TForm* f : ProgramWindows()) RestoreReplacedColours(*f, *nightReplaced_);
        nightReplaced_->Was.clear();
    }
    TCelvoAppearance::Button4Click();
    ApplyDisplayPalette();
    // The two icons of the map-objects panel that no picture file covers are painted, and a
    // canvas paints in the mode in force: they are painted again in the new one.
    PaintObjectPanelCaptions(UiLanguage == "english");
    RepaintIcons();
    PaintOfficePictures();
    PaintTimePictures();
    // The mode shows or hides pictures of the top bar: the bar's chain keeps them where they fit.
    if (controls_) {
        TWindowControls::TIndexScope index(*controls_);
        layout::PlaceTopBar(*controls_, ClientArea(*this));
    }
}

namespace {

// The caption a control showed before the English pass changed it: several Polish captions
// share one English text, so the way back restores the control's own.
struct TShownCaption {
    std::string Polish, English;
};
std::unordered_map<const vcl::TControl*, TShownCaption>& CaptionsBeforeEnglish() {
    static std::unordered_map<const vcl::TControl*, TShownCaption> captions;
    return captions;
}

std::string CaptionInLanguage(const vcl::TControl* c, const std::string& caption, bool english) {
    auto& before = CaptionsBeforeEnglish();
    if (english) {
        const std::string t = appearance::PhraseCaption(caption, true);
        if (t != caption) before[c] = {caption, t};
        return t;
    }
    const auto it = before.find(c);
    if (it != before.end() && it->second.English == caption) return it->second.Polish;
    return appearance::PhraseCaption(caption, false);
}

void TranslateCaptions(vcl::TWinControl& parent, bool english) {
    for (vcl::TControl* c : parent.Controls()) {
        if (auto* l = dynamic_cast<vcl::TLabel*>(c)) {
            const std::string t = CaptionInLanguage(c, l->Caption(), english);
            if (t != l->Caption()) l->SetCaption(t);
        } else if (auto* p = dynamic_cast<vcl::TPanel*>(c)) {
            const std::string t = CaptionInLanguage(c, p->Caption(), english);
            if (t != p->Caption()) p->SetCaption(t);
        } else if (auto* g = dynamic_cast<vcl::TGroupBox*>(c)) {
            const std::string t = CaptionInLanguage(c, g->Caption(), english);
            if (t != g->Caption()) g->SetCaption(t);
        } else if (auto* b = dynamic_cast<vcl::TButtonControl*>(c)) {
            const std::string t = CaptionInLanguage(c, b->Caption(), english);
            if (t != b->Caption()) b->SetCaption(t);
        }
        // The hints the windows write where they are made (those read from the hint files
        // are written in the language already).
        if (!c->Hint().empty()) {
            const std::string h = appearance::PhraseCaption(c->Hint(), english);
            if (h != c->Hint()) c->SetHint(h);
        }
        if (auto* w = dynamic_cast<vcl::TWinControl*>(c)) TranslateCaptions(*w, english);
    }
}

}  // namespace

void TCelvo::Button49Click() {
    // The calculator's result, worded again below, and the Mira light curve, open, laid out
    // again, keep their values in the language.
    const std::string calculator = controls::GetText("Label334");
    TCelvoAppearance::Button49Click();
    const bool english = UiLanguage == "english";
    if (UiLanguage == "polski" || english) {
        controls::SetText("Label334", objects::CalculatorResultInLanguage(calculator, english));
        if (controls::IsVisible("Panel341")) ListBox28Click();
    }
    for (vcl::TForm* f : ProgramWindows()) {
        const std::string title = CaptionInLanguage(f, f->Caption(), english);
        if (title != f->Caption()) f->SetCaption(title);
        TranslateCaptions(*f, english);
    }
    if (auto* note = dynamic_cast<vcl::TMemo*>(vcl::FindControl(*this, "Memo25"))) {
        const auto& lines = english ? appearance::NightModeNoteLinesEnglish : appearance::NightModeNoteLines;
        note->Lines.Assign(std::vector<std::string>(std::begin(lines), std::end(lines)));
    }
    // The eclipse list names the kinds in the language too.
    std::vector<std::string> eclipses = controls::GetLines("ListBox14");
    for (std::string& line : eclipses) line = events::EclipseLineInLanguage(line, english);
    if (eclipses != controls::GetLines("ListBox14")) controls::SetLines("ListBox14", eclipses);
    // So does the planetary conjunction list: its planets and the zone of its title.
    std::vector<std::string> pairs = controls::GetLines("ListBox17");
    for (std::string& line : pairs) line = events::PlanetaryLineInLanguage(line, english);
    if (pairs != controls::GetLines("ListBox17")) controls::SetLines("ListBox17", pairs);
    // And the minima lists of Algol and beta Lyrae: their headings.
    for (const char* list : {"ListBox26", "ListBox27"}) {
        std::vector<std::string> minima = controls::GetLines(list);
        for (std::string& line : minima) line = objects::MinimaLineInLanguage(line, english);
        if (minima != controls::GetLines(list)) controls::SetLines(list, minima);
    }
    // The user's object list and the comet list: their decimals with the sign of the language.
    ListBox11->ShowItemsAgain();
    ListBox18->ShowItemsAgain();
    // So do the conjunction lists, the variable-star lists and the camera's chips.
    for (const char* list : {"ListBox16", "ListBox17", "ListBox28", "ListBox30", "ListBox31", "ListBox33"})
        if (auto* box = dynamic_cast<vcl::TListBox*>(vcl::FindControl(*this, list))) box->ShowItemsAgain();
    vcl::SetMessagesInPolish(!english);
    ShowDeltaT();  // its decimal point or comma
    // And the Julian day's beside it, the days to the next user date and the magnitude of the
    // asteroid found.
    for (const char* number : {"Label253", "Label462", "Panel273", "Label688", "Label394"})
        controls::SetText(number, vcl::NumberInLanguage(controls::GetText(number), english));
    RepaintIcons();  // the MENU and FUNKCJE entries, before a menu opens
    ShowSearchIconCaptions(english);
    PaintObjectPanelCaptions(english);
    ShowCommandBarCaptions(english);
    modes_->Place(ClientWidth(), ClientHeight());  // the second "kol-4" for the refitted row
    shell::ShowSkyModeCaption();  // the sky-mode switch offers its mode in the language
}

void TCelvo::PicturesLoaded() {
    TakeIconPictures(MissingPictures());
    std::map<std::string, std::string> fileOf;
    for (const TPictureRow& r : appearance::ButtonPictureRows()) fileOf[r.control] = r.file;
    TakeTimePictures([&](const std::string& control) {
        const auto file = fileOf.find(control);
        // A picture that did not load left the tile as it was painted.
        return file != fileOf.end() && !std::count(MissingPictures().begin(), MissingPictures().end(), file->second);
    });
    TakeOfficePictures();
    TakeSearchIconPictures();
    ShowSearchIconCaptions(UiLanguage == "english");
}

void TCelvo::ApplyDisplayPalette() {
    displayPaletteApplied_ = true;
    const bool night = DisplayMode != 2;
    // The signs of the map centre's read-outs ("α", "δ": no caption of their own) take the
    // colour the theme gave the values beside them.
    if (auto* value = dynamic_cast<vcl::TLabel*>(vcl::FindControl(*this, "Label714")))
        for (const char* name : {"Panel461", "Panel462"})
            if (auto* panel = dynamic_cast<vcl::TWinControl*>(vcl::FindControl(*this, name)))
                for (vcl::TControl* c : panel->Controls())
                    if (auto* sign = dynamic_cast<vcl::TLabel*>(c); sign && sign->Name.empty())
                        sign->Font.SetColor(value->Font.Color());
    if (night)
        for (vcl::TForm* f : ProgramWindows()) KeepToNightPalette(*f, *nightReplaced_);
    vcl::SetDisplayPalette({night, static_cast<vcl::TColor>(night ? appearance::kNightText : 0x000000),
                            static_cast<vcl::TColor>(night ? 0x000000 : ThemeBackColour)});
}

std::unique_ptr<TControls> TCelvo::ThemePassControls() {
    return std::make_unique<TIndexedControls>(*this, ::Controls());
}

int TCelvo::ListBox13ItemIndex() { return sites_->ListBox13->ItemIndex(); }

int TCelvo::ListBox33ItemIndex() { return camera_->ListBox33->ItemIndex(); }
int TCelvo::ComboBox2ItemIndex() { return camera_->ComboBox2->ItemIndex(); }

int TCelvo::ListBox29ItemIndex() { return language_->ListBox29 ? language_->ListBox29->ItemIndex() : -1; }

void TCelvo::PlaceSiteEditor() { sites_->PlaceEditor(); }

bool TCelvo::ExecuteFontDialog(std::string& font) { return fonts_->ExecuteFontDialog(font); }

void TCelvo::ReportMissingPictures(const std::string& message) {
    if (vcl::Application) vcl::Application->ShowException("EInOutError", message);
}
void TCelvo::ApplyStartWindowChoices() { TCelvoStartup(*this).ApplyStartWindowChoices(); }

// --- the shell's handlers ---

void TCelvo::FormCreate() {
    TCelvoStartup startup(*this);
    shell::FormCreate(startup);
}

void TCelvo::FormActivate() {
    TCelvoStartup startup(*this);
    // The loader runs once; each return from a modal window shows card file 1 and link set 1
    // again.
    bool ran = false;
    try {
        ran = shell::FormActivate(startup);
    } catch (...) {
        // Stopped before it set the display mode: the widgets show the style's marks again, not
        // those of the mode they were made for.
        if (!displayPaletteApplied_) vcl::PrepareDisplayMarks(false, vcl::clBlack);
        // The message and the window's words speak the language of the settings, also when
        // the start-up stopped before it read them (the language the settings file names, as
        // the loading line did) or before it set the interface's words for them.
        const std::string language = vcl::IsLoaded(shell::SettingsFile)
                                         ? UiLanguage
                                         : shell::SettingsFileLanguage(vcl::ProgramFolder());
        UiLanguage = language == "english" ? "english" : "polski";
        try {
            Button49Click();
        } catch (...) {
            // a text of the language that cannot be read: the stop's message comes first
        }
        vcl::SetMessagesInPolish(language != "english");
        vcl::HideStartLine();
        throw;
    }
    if (ran) {
        // The sky is drawn: the loading line gives way to it.
        vcl::HideStartLine();
        ReportStartTimes();
    }
    if (!ran && vcl::Application && vcl::Application->ActivatingAfterModal()) OfficeReactivated();
}

namespace {

// Seconds since the epoch, of the wall clock now and of this process's start.
double WallClockNow() {
    timespec t{};
    clock_gettime(CLOCK_REALTIME, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}
double ProcessStartedAt() {
    // The start in clock ticks after the boot: the 22nd field of the process's status line,
    // the 20th after the name's closing parenthesis.
    std::ifstream file("/proc/self/stat");
    std::string stat;
    std::getline(file, stat);
    const size_t name = stat.rfind(')');
    if (name == std::string::npos) return 0;
    std::istringstream fields(stat.substr(name + 1));
    std::string field;
    for (int k = 0; k < 20 && fields >> field; ++k) {}
    const double ticks = std::strtod(field.c_str(), nullptr) / static_cast<double>(sysconf(_SC_CLK_TCK));
    timespec boot{};
    clock_gettime(CLOCK_BOOTTIME, &boot);
    return WallClockNow() - (static_cast<double>(boot.tv_sec) + static_cast<double>(boot.tv_nsec) * 1e-9 - ticks);
}

}  // namespace

void TCelvo::ReportStartTimes() {
    // With VELMORA_START_TIMES set in the environment, the start writes when its window was
    // first painted and when the sky was drawn to the standard error, then the program ends
    // (a measuring aid: bench/startup/first_window.sh).
    if (std::getenv("VELMORA_START_TIMES") == nullptr) return;
    const double sky = WallClockNow(), painted = vcl::StartWindowPaintedAt(), started = ProcessStartedAt();
    std::fprintf(stderr,
                 "start: window painted after %.0f ms, sky drawn after %.0f ms of the process "
                 "(painted at %.6f, sky at %.6f s of the wall clock)\n",
                 painted > 0 ? (painted - started) * 1e3 : -1.0, (sky - started) * 1e3, painted, sky);
    auto* end = new vcl::TTimer(this);
    end->SetInterval(1);
    end->OnTimer = [this, end] {
        end->SetEnabled(false);
        Close();
    };
    end->SetEnabled(true);
}

void TCelvo::Label2Click() {
    const shell::TExitOutcome exit = shell::ExitCommand([this] { return TWindowGeometry{Width(), Height(), Top(), Left()}; });
    if (exit.Message.empty()) return Close();
    // A file that could not be written: the box says which and why, over the window, which
    // stays open.
    if (!exit.Close) throw vcl::EInOutError(exit.Message);
    // Nothing could be saved in this run (a start-up that stopped, a folder another copy holds):
    // said first, then the window closes.
    if (!vcl::Application) return Close();
    vcl::Application->ShowException("EInOutError", exit.Message, [this] { Close(); });
}

bool TCelvo::CloseQuery() {
    // The close box ends the program without saving the settings; the text of the notes memo
    // still open is kept as every way of closing it keeps it. When it cannot be saved the user
    // chooses whether to end without it.
    std::string error;
    if (vcl::CatchFileErrors(SaveSideMemo, error) == vcl::TFileErrorKind::None) return true;
    const bool english = UiLanguage == "english";
    return vcl::AskYesNo("Velmora", vcl::ShownMessage(error) + "\n\n" +
                                        (english ? "End the program without saving this text?"
                                                 : "Zakończyć program bez zapisania tego tekstu?"),
                         english);
}

void TCelvo::FormResize() {
    TWindowControls::TIndexScope index(*controls_);
    const bool redraw = layout::LayOutOnResize(*controls_, ClientArea(*this));
    // The Jupiter-moons view, open, places its picture for its new size.
    if (StartupLoaderRan && controls_->IsVisible("Panel41")) RunCommand("licz_polozenieClick");
    // Before the start-up loader there is nothing to draw (the window gets its first size
    // before its first activation); the loader starts the redraw timers itself.
    if (redraw && StartupLoaderRan) Timer[5]->SetEnabled(true);
}

void TCelvo::PlaceStartupGroup(int group) {
    TWindowControls::TIndexScope index(*controls_);
    layout::PlaceStartupGroup(*controls_, ClientArea(*this), group);
}

void TCelvo::Label87Click() {
    CylindricalProjection = 1 - CylindricalProjection;
    const bool english = UiLanguage == "english";
    if (english)
        SetControlText("Label87", CylindricalProjection == 1 ? "CYLINDRICAL PROJECTION AT THE POLE - NO"
                                                             : "CYLINDRICAL PROJECTION AT THE POLE - YES");
    else
        SetControlText("Label87", CylindricalProjection == 1 ? "ODWZOROWANIE WALCOWE NA BIEGUNIE - NIE"
                                                             : "ODWZOROWANIE WALCOWE NA BIEGUNIE - TAK");
}

// --- the start-up loader's view ---

void TCelvoStartup::LayoutGroup(int group) { w_.PlaceStartupGroup(group); }

void TCelvoStartup::PlaceSecondaryWindows() {
    // Their places come with the loader's step (layout::PlaceAtStartupStep).
    if (EDYT) EDYT->SetWindowState(vcl::wsMaximized);
}

void TCelvoStartup::FitEphemerisWindow() {
    // The occultation window keeps its size (taking its client size as its outer size
    // would shrink it by its frame at every start).
}

void TCelvoStartup::ApplyStartWindowChoices() {
    vcl::TForm* three[] = {&w_, Mapa, DSO};
    auto each = [&](auto f) {
        for (vcl::TForm* form : three)
            if (form) f(*form);
    };
    auto& c = ::Controls();
    if (StartMaxFlags[4]) {
        each([](vcl::TForm& f) { f.SetWindowState(vcl::wsMaximized); });
        c.SetChecked("RadioButton31", true);
    }
    // Saved sizes are fitted to the screen: a size larger than it would only cost memory.
    int screenWidth = 0, screenHeight = 0;
    vcl::ScreenWorkArea(screenWidth, screenHeight);
    const shell::TStartWindowPlace place =
        shell::StartWindowPlace(StartMaxFlags, SavedWindowGeometry, HdValues, screenWidth, screenHeight);
    // The chosen window size takes the window out of the maximised state first: bounds given
    // to a maximised window would be measured with its maximised frame.
    if (place.Placed && !StartMaxFlags[6])
        w_.SetBounds(place.Bounds.Left, place.Bounds.Top, place.Bounds.Width, place.Bounds.Height);
    if (StartMaxFlags[6]) {
        each([](vcl::TForm& f) { f.SetWindowState(vcl::wsNormal); });
        // Leaving the maximised state, the window system puts the window back where it was
        // before it was maximised: the chosen place is asked for after that, in two steps, as
        // the window geometry switch does (a place equal to the maximised window's would be
        // taken for no change).
        if (place.Placed) {
            const auto& g = place.Bounds;
            w_.SetBounds(g.Left + 1, g.Top + 1, g.Width - 1, g.Height - 1);
            w_.SetBounds(g.Left, g.Top, g.Width, g.Height);
        }
        c.SetChecked("RadioButton33", true);
    }
    if (StartMaxFlags[7]) {
        each([](vcl::TForm& f) { f.SetBorderStyle(vcl::bsSizeable); });
        c.SetChecked("RadioButton34", true);
    }
    if (StartMaxFlags[8]) {
        each([](vcl::TForm& f) { f.SetBorderStyle(vcl::bsSizeToolWin); });
        c.SetChecked("RadioButton35", true);
    }
    if (StartMaxFlags[9]) {
        each([](vcl::TForm& f) { f.SetBorderStyle(vcl::bsNone); });
        c.SetChecked("RadioButton36", true);
    }
}

void TCelvoStartup::ShowAsteroidNotice() {
    vcl::TPanel* p = w_.Panel250;
    p->SetLeft(vcl::Round((w_.ClientWidth() - p->Width()) / 2.0));
    p->SetTop(vcl::Round((w_.ClientHeight() - p->Height()) / 2.0));
    controls::SetVisible("Panel250", true);  // in front of what is shown, as every panel that opens
    for (const char* control : {"Image115", "Shape71", "Label387", "Label390", "Edit53", "Image192"})
        controls::SetVisible(control, false);
    // The annual visibility window is created after the main window: it hides its own
    // asteroid controls when it is created (shell::CreateWindows).
}

namespace shell {

void ShowStartWindow(const std::filesystem::path& folder) {
    vcl::TStartWindowLook look;
    look.Caption = "Velmora";
    look.Line = SettingsFileLanguage(folder) == "english" ? "Loading…" : "Wczytywanie…";
    look.Background = vcl::clBlack;
    look.Text = static_cast<vcl::TColor>(StartsByNight() ? appearance::kNightText : 0xC0C0C0);
    // At once where the start-up will put it; else the main window's own place and size.
    int screenWidth = 0, screenHeight = 0;
    vcl::ScreenWorkArea(screenWidth, screenHeight);
    const TStartWindowPlace place = StartWindowPlaceInFiles(screenWidth, screenHeight);
    look.Maximised = place.Maximised;
    const TWindowGeometry bounds = place.Placed ? place.Bounds : kOwnWindowPlace;
    look.Left = bounds.Left;
    look.Top = bounds.Top;
    look.Width = bounds.Width;
    look.Height = bounds.Height;
    vcl::ShowStartWindow(look);
}

void CreateWindows(vcl::TApplication& app) {
    // The windows are born with the marks of focus and selection of the mode the start-up
    // will show: setting that mode then finds no widget left to mark.
    const bool night = StartsByNight();
    vcl::PrepareDisplayMarks(night, static_cast<vcl::TColor>(night ? appearance::kNightText : 0x000000));
    app.CreateForm(Celvo);
    app.CreateForm(Efemerydy)->Name = "Efemerydy";
    app.CreateForm(PrzegZak)->Name = "PrzegZak";
    app.CreateForm(Saturn)->Name = "Saturn";
    app.CreateForm(Widok)->Name = "Widok";
    app.CreateForm(Roczna)->Name = "Roczna";
    app.CreateForm(Annular)->Name = "Annular";
    if (AsteroidFileLoaded == 0) Annular->HideAsteroidControls();
    app.CreateForm(Mapa)->Name = "Mapa";
    Mapa->SunPosition = [] { return chart::TSkyPlace{SunRA, static_cast<long double>(SunDec)}; };
    Mapa->MinorBodies = {[] { return Celvo->Button61Click(); }, [] { return Celvo->Button71Click(); }};
    ChartMainValues = [] {
        return TChartMainValues{SunRA, SunDec, MoonDistanceKm, SavedCentre.RA, SavedCentre.Dec, VariableTypeFilter};
    };
    app.CreateForm(EDYT)->Name = "EDYT";
    app.CreateForm(DSO)->Name = "DSO";
    app.CreateForm(Kartot)->Name = "Kartot";
    app.CreateForm(Notatnik)->Name = "Notatnik";
}

}  // namespace shell
