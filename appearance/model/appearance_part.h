// The main window's commands of colours, display mode and observing sites, without Qt: the
// load, save and switch commands of the colour sets with the colour editor's refresh, the
// display-mode cycle and the theme step, the language and tip steps the start-up runs, and
// the site commands of the settings panel and the site-choice panel. They work on the
// window's controls by name through Controls() (the plain store without a window), keep the
// handlers' names of the main window, and leave to the window what only a window can do
// (the hooks below). The main window derives from it.
#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "appearance/model/site_settings.h"
#include "state/pictures.h"
#include "state/site_files.h"

class TControls;
struct TSitePanelTexts;

class TCelvoAppearance : public TSiteSettingsFields {
public:
    virtual ~TCelvoAppearance() = default;

    // --- display mode, theme, language (the start-up runs each) ---
    // The display-mode cycle: night (1) and day (2) in turn, the theme colours, the icon
    // bar's width, the notices and strips that cover what would glare by night, the pictures
    // and functions offered only by day, the scroll bars of the information and help memos,
    // then the theme step, and the icon bar realigned for its new width.
    virtual void Label4Click();
    // The theme step: the window's own ground as ThemeBackColour stands on entry, the panel
    // colours of both modes from the colour table, the theme colours of the current mode,
    // then every control of the theme table its night or day value, the seven lists filled
    // from their files on the way, the day pictures, and the navigation picture. A missing
    // or unreadable list file leaves its list empty and the step goes on; the files are
    // named to the user once, in one message (again only when the set of missing files has
    // changed, so the three runs of the start-up do not repeat it).
    virtual void Button4Click();
    // The request to change the mode ("kol-4", the key "4"): by night the window goes black
    // and the warning Panel89 asks first; by day the mode turns to night at once and the
    // night-mode note shows, without a redraw.
    virtual void Label180Click();
    // "TAK" (and Enter): the warning closes, the day mode, the calendar and office buttons
    // back, and the periodic redraw timer on, which redraws in day colours.
    virtual void Label178Click();
    // "NIE" (and Esc): the warning closes and the map is redrawn; the mode stays night.
    void Label179Click();
    // The list files the last theme step could not read.
    const std::vector<std::string>& MissingListFiles() const { return missingListFiles_; }
    void Button79Click() {}  // empty; the start-up and the language switch call it
    // The button pictures: every control of the loader's table its picture (each file read
    // once), the sky-mode picture Image99 by AlwaysNightSky, then the theme step; the
    // button-style panel closes. A missing or unreadable file leaves its controls as they
    // were and the loader goes on; the failed files are reported once at the end.
    void Button80Click();
    // The apply step of UiLanguage: the hint table, the captions, key hints and menu entries,
    // BodyNames and DistanceText, the help memos Memo4 and Memo29, the constellation-name
    // file and the language's lists. In Polish the hint file comes first; in English the help
    // files come first and the hint file after the first rows (key hints, menu entries,
    // colour editor ...). With another word no caption is set and the lists are the Polish
    // ones. Neither redraws nor touches Label221.
    virtual void Button49Click();
    // The language toggle (F4, Label227, Image86, Label221): the language in force flips,
    // Label221 shows it, the help, key-help and star-information memos reload, the apply step
    // runs, then the settings panel's save.
    virtual void Label221Click();
    void ShowLanguageInForce();
    // The key help (F7): Memo10 reloaded for the language, shown or hidden, the map redrawn.
    virtual void Button62Click();
    // The next tip, drawn among the tips not yet shown in this cycle, into the tips memo Memo15
    // with its number; the step after the last tip of a cycle changes nothing and starts anew.
    void Button81Click();
    // The constellation-name languages: Label515 (and Label516) show the list ListBox29; a
    // click on it takes the selected word (if any) for the names file, hides the list and
    // rewrites "./jezyk.txt" with the word, which Label515 shows in the interface language.
    // The map is not redrawn.
    void Label515Click();
    void Label516Click() { Label515Click(); }
    void ListBox29Click();

    // --- map fonts and button styles ---
    // The three styles of the button-style panel Panel343 load the one picture set.
    void Image248Click() { Button80Click(); }
    void Image249Click() { Button80Click(); }  // also the settings panel's Image258
    void Image250Click() { Button80Click(); }
    void Panel343Click();  // the style panel's background: hides it, redraws
    void Label53Click();   // "Fonty" (and the settings panel's Image53): opens or closes Panel112, redraws
    void Panel112Click();  // the fonts panel's background: hides it, redraws
    void Label193Click();  // the fonts panel's title: shows the small shape Shape60
    // A font label asks the font dialog for the font of its MapFontNames entry, by day only.
    void Label194Click() { ChooseMapFont(1); }
    void Label195Click() { ChooseMapFont(2); }
    void Label196Click() { ChooseMapFont(3); }
    void Label197Click() { ChooseMapFont(4); }
    // A font name typed into an edit becomes its entry, in either mode, without a redraw.
    void Edit36Change() { TakeTypedMapFont(1); }
    void Edit37Change() { TakeTypedMapFont(2); }
    void Edit38Change() { TakeTypedMapFont(3); }
    void Edit39Change() { TakeTypedMapFont(4); }
    // The edits of the four font entries, entry 1 to 4.
    static const char* const FontEdits[5];
    // The font the dialog holds: "Tahoma" at first, then the last font it returned.
    const std::string& FontDialogFont() const { return fontDialogFont_; }
    // The picture files the last run of the loader could not show, each once.
    const std::vector<std::string>& MissingPictures() const { return missingPictures_; }

    // --- colour editor ---
    // Opens or closes the colour editor Panel117 and refreshes it: entry 1 selected, the
    // title Label268 naming the set the table holds; closing it redraws the map.
    virtual void Label279Click();
    // The colour-editor picture of the settings panel: closes the settings, office and
    // functions panels, then opens the editor.
    void Image171Click();
    // The editor's own controls (colour_editor_part.cpp): a swatch selects its entry, a
    // store label stores the working colour into its entry, a palette panel puts its colour
    // into entry 99; the digit buttons step digit 0..5; "F" and "0" set the low digits.
    void Panel158Click() { ColourSwatchClick("Panel158"); }  // selects entry 1
    void ColourSwatchClick(const std::string& swatch);
    void ColourStoreClick(const std::string& label);
    void PaletteClick(const std::string& panel);
    void DigitUpClick(int digit);
    void DigitDownClick(int digit);
    void Button55Click();  // compose (hidden)
    void Button56Click();  // decompose the selected entry (hidden)
    void Panel160Click();  // "F"
    void Panel161Click();  // "0"
    void Panel201Click();  // "Odśwież": the theme step, redraw
    void Panel159Click();  // "EXIT" (hidden): closes the editor, colours the film panel, redraws
    void Image256Click() { Panel159Click(); }
    void Panel117Click() {}
    // Hidden push buttons of the window outside the editor: two do nothing, three redraw.
    void Button46Click() {}
    void Button48Click() {}
    void Button37Click();
    void Button38Click();
    void Button39Click();

    // --- colour sets (each load or save ends with the colour editor refreshed and shown) ---
    void Panel217Click();  // "Kolory użytkownika": first screen set
    void Panel353Click();  // "Wczytaj kolory #2": second screen set
    void Panel215Click();  // "Kolory do wydruku": print set
    void Panel216Click();  // "Kolory startowe": defaults into entries 1..100
    void Panel219Click();  // "Zapisz": first screen set
    void Panel354Click();  // "Zapisz #2": second screen set (100 lines)
    void Panel218Click();  // "Zapisz": print set
    void Button75Click();  // back to the first screen set, redraw
    void Image232Click();  // the print-colour switch (F8, MENU picture, chart openers)
    // A press on the map (unless CheckBox81 is checked): over an always-night sky it leaves
    // the print set for the first screen set. Returns true when it did.
    bool MapPressLeavesPrintColours();

    // --- observing sites ---
    // A site chosen in the settings panel (NEXT, PREV, the slots, the list, the editor's
    // save) is read whole, shown in the panel's fields and held as the chosen site. Nothing
    // displayed changes until the settings are saved (the site is then applied in one step);
    // closing the panel without saving forgets it.
    // The site the settings panel would apply now: the chosen site (else the displayed one)
    // with the observer, names and description its fields hold.
    TObservingSite EditedSite(const TObserver& observer);
    void Image342Click() { SetSlotSite(1); }
    void Image345Click() { SetSlotSite(2); }
    void Image347Click() { SetSlotSite(3); }
    void Image350Click() { SetSlotSite(4); }
    void Image351Click() { SetSlotSite(5); }
    void Image352Click() { SetSlotSite(6); }
    void Image344Click() { RememberSlotSite(1); }
    void Image346Click() { RememberSlotSite(2); }
    void Image348Click() { RememberSlotSite(3); }
    void Image353Click() { RememberSlotSite(4); }
    void Image354Click() { RememberSlotSite(5); }
    void Image355Click() { RememberSlotSite(6); }
    void Panel124Click() { StepSiteNumber(+1); }  // NEXT
    void Panel125Click() { StepSiteNumber(-1); }  // PREV
    void Label589Click() { StepSiteNumber(+5); }  // +5
    void Label590Click() { StepSiteNumber(-5); }  // -5
    void ListBox13DblClick();  // choose from the site-choice list
    void Panel209Click();      // "Dodaj"
    void Panel208Click();      // "Usuń"
    void Label329Click();      // "ZAMKNIJ" of the site-choice panel
    void Panel207Click() { Label329Click(); }
    void Panel212Click();      // "Edycja": opens the site editor
    void Memo8DblClick();      // the site editor's save (also Label337)
    void Label337Click() { Memo8DblClick(); }
    void Image113Click();      // the location page of the satellite-pass site
    // The site-list picture of the settings panel: the site of the settings panel's fields
    // applied at once, then the site-choice panel shown.
    void Image91Click();

    // --- favourite views ---
    // The save: the settings panel's edits converted (an edit that is not a number raises the
    // conversion error; then nothing is applied and no file written), applied, the grid flag
    // taken from CheckBox1, the file "./favour_N.cfg" rewritten safely, "Zapisane" shown. The
    // map is not redrawn.
    void SaveFavourite(int number);
    // The load: the whole file read and checked, then applied, the language's apply step run
    // and the map redrawn. A missing file raises the input/output error, a bad line the
    // conversion error naming the file and the line; either way nothing changes.
    void LoadFavourite(int number);
    // The favourite views 1, 2 and 3 of the top bar.
    void Image71Click() { LoadFavourite(1); }
    void Image61Click() { LoadFavourite(2); }
    void Image89Click() { LoadFavourite(3); }
    void Image66Click() { SaveFavourite(1); }  // the save pictures of the settings panel
    void Image87Click() { SaveFavourite(2); }
    void Image90Click() { SaveFavourite(3); }
    void Panel411Click() { Image66Click(); }    // "f-1" .. "f-3" of the settings panel
    void Panel456Click() { Image87Click(); }
    void Panel457Click() { Image90Click(); }

    // --- telescope calculator (Panel463) ---
    // "T E L E S K O P": "./teleskop.txt" into the eight inputs, the hint hidden, the panel
    // shown. A missing file raises the input/output error and the panel stays hidden.
    void Label743Click();
    // "Oblicz": every input converted and checked first; one that is not a number above 0
    // shows the hint Label745 and nothing else changes. Otherwise the thirteen results and
    // the save command are shown and the three true fields become the field-of-view circles
    // (FovCircleArcmin and the settings edits Edit2, Edit1, Edit83). No redraw.
    void Panel464Click();
    // "Zapisz i zamknij": the eight inputs into "./teleskop.txt", the panel hidden.
    void Panel465Click();
    // "Sami robimy teleskop zwierciadlany": the guide to making a reflecting telescope, in the
    // interface language (Polish for any word but "english"), opened with the shell's "open"
    // verb. A missing file raises the input/output error naming it.
    void Panel467Click();
    // An input changed: the results that depend on it and the save command hidden.
    void Edit115Change() { HideTelescopeResults(0); }  // D
    void Edit116Change() { HideTelescopeResults(0); }  // F
    void Edit117Change() { HideTelescopeResults(1, true); }  // eyepiece focal lengths
    void Edit120Change() { HideTelescopeResults(2, true); }
    void Edit125Change() { HideTelescopeResults(3, true); }
    void Edit118Change() { HideTelescopeResults(1); }  // eyepiece fields
    void Edit121Change() { HideTelescopeResults(2); }
    void Edit124Change() { HideTelescopeResults(3); }
    // The inputs in the file's order, and the result labels: seven of the mirror, then the
    // magnification and field of eyepieces 1, 2 and 3.
    static const char* const TelescopeEdits[8];
    static const char* const TelescopeLabels[13];

    // --- camera frame panel (Panel355) ---
    // Opens the panel: the focal-length list ComboBox2 from "./focus.txt", the angle and
    // focal-length captions in the language in force, the functions panel hidden. A missing
    // list raises the input/output error and the panel stays closed.
    void Image266Click();
    // "Odblokuj wybór CCD i F": the chip list, the focal-length list and SpinEdit4 enabled.
    void Panel356Click();
    // The selected chip line into CcdFrame, Label549 and the two frame lines; the lists locked
    // again, the map redrawn while the frame is shown. A line whose number columns are not
    // numbers raises the conversion error and changes nothing; no selection changes nothing.
    void ListBox33Click();
    // The selected focal length (a whole number, else the conversion error) into SpinEdit4,
    // brought into 10..6000; the lists locked; the frame follows through SpinEdit4Change.
    void ComboBox2Click();
    // Typing into the focal-length box ended: only a pick from its list chooses, so the box
    // shows the focal length in force again (a typed number stood there as if chosen).
    void ComboBox2EditDone();
    // SpinEdit4's value as the focal length: the frame, its lines, ComboBox2's text and
    // Label550; the map redrawn while the frame is shown. The focal length already set
    // recomputes nothing.
    void SpinEdit4Change();
    // "Kąt obrotu": the frame turned by 90 degrees, the caption, a redraw.
    void Label546Click();
    // "Włącz wyświetlanie matrycy": a redraw (the map draws the frame while it is checked).
    void CheckBox29Click();
    // The list editor Memo30: the chip list ("ccd") or the focal lengths ("focus") loaded whole
    // and shown; a double click saves the list it holds, hides the memo and reloads that list
    // into its control. With any other tag the memo is only hidden.
    void Label555Click() { EditCameraList("ccd"); }
    void Label554Click() { EditCameraList("focus"); }
    void Memo30DblClick();
    // Stores the choice in "./ccd_cfg.txt", closes the panel, redraws. (Esc closes it without
    // storing: the choice then lasts for the run.)
    void Image267Click();

    // --- film panel (Panel428) ---
    // "START - n": with no recording on, checks the number of the last frame (Edit105) and
    // makes the frame folder when it is missing (an error raised here starts nothing), then
    // records: the time panel hidden, the film panel folded, the periodic, stopwatch and tip
    // timers stopped, the indicator red "Trwa nagrywanie", the caption "STOP", and the
    // animation on, each of its steps giving one redraw and so one frame. While recording it
    // stops (StopFilmRecording).
    void Button136Click();
    // The recording ended: the periodic and tip timers on again, the animation off, the panel
    // unfolded, the indicator green "Trwa pauza", the caption "START". The redraw calls it too
    // when a frame cannot be written.
    void StopFilmRecording();
    // "START - 1": the same checks, then one redraw that writes one frame and ends the
    // recording; the panel is hidden and the map redrawn once more. The panel's fields stay
    // usable for the next frame.
    void Button139Click();
    // "Pokaż napisy": the captions switched on, the panel folded or unfolded (Panel432Click),
    // the time panel hidden and the map redrawn with the captions painted on it; no frame is
    // written and the frame number stays.
    void Button138Click();
    // "Zapisz dane i zamknij panel": the eighteen settings into "./napisy.txt" (through the
    // safe rewrite: a failed write keeps the old file and the panel open), the panel hidden,
    // a redraw.
    void Button137Click();
    // "Zwiń" / "Rozwiń" (and a click on the panel's ground): the panel 107 or 357 high, its
    // caption to match, a redraw.
    void Panel432Click();
    void Panel428Click() { Panel432Click(); }
    // "Font": the font dialog holding Edit110's font; an accepted font's name into Edit110.
    void Panel430Click();
    // "Kolor planszy jak pulsar": the colour editor, whose "EXIT" colours the board and the
    // captions.
    void Panel429Click() { Image171Click(); }
    // "Inne napisy": Memo27 with "./napisy_film.txt" (when the file exists) shown, or hidden
    // when it shows; a double click on it saves it whole and hides it.
    void Panel431Click();
    void Memo27DblClick();
    // Saves the map as "./mapa.bmp" through a redraw, hides the functions panel and the
    // notice Panel248, drops the stay-on-top and opens the file the redraw wrote.
    void Image157Click();

    // --- the settings panel's observer fields ---
    // The site of the fields (EditedSite) applied. A coordinate out of range shows "BŁĄD" in
    // its field; then, as for a text that is not a number, the error is raised and the site
    // stays as it was.
    void ApplyObserverEdits();
    // The site name field and the site's description (footer, horizon chooser) for the place
    // the coordinate fields now hold (NameOfTypedPlace against the active site file); run when
    // a coordinate, a hemisphere or the zone changes. Nothing changes when the site file
    // cannot be read.
    void NameTypedPlace() override;
    // The site's part of the settings save in its two halves (site_settings.h). Reading
    // raises an error as ApplyObserverEdits raises it.
    TSiteSettings ReadSiteSettings() override;
    void StoreSiteSettings(const TSiteSettings& settings) override;
    // Both halves: nothing is written or changed unless every field converts.
    void SaveSiteSettings() { StoreSiteSettings(ReadSiteSettings()); }
    // The settings panel closed without saving: the chosen site forgotten, the site number,
    // names and fields refilled from the displayed site.
    void ShowObserverEdits() override;
    // The site chosen in the settings panel and not yet applied, if any.
    const std::optional<TSitePanelTexts>& ChosenSite() const { return chosenSite_; }

    // The slot caption panels, slot 1 to 6.
    static const char* const SlotPanels[7];

protected:
    // --- hooks the window fills in ---
    // The colour editor's swatches of the map entries repainted from the table.
    virtual void ShowMapSwatches();
    // Every swatch of the colour editor and the office menu's panels repainted.
    void ShowAllSwatches();
    // The selected line of the site-choice list, -1 for none.
    virtual int ListBox13ItemIndex() { return -1; }
    // The selected line of the constellation-language list, -1 for none.
    virtual int ListBox29ItemIndex() { return -1; }
    // The selected line of the camera panel's chip list and focal-length list, -1 for none.
    virtual int ListBox33ItemIndex() { return -1; }
    virtual int ComboBox2ItemIndex() { return -1; }
    // Shows the font dialog modally holding `font`; on return `font` is the dialog's font and
    // the result tells whether the user accepted it. Without a window nothing is shown.
    virtual bool ExecuteFontDialog(std::string& font) {
        (void)font;
        return false;
    }
    // Tells the user which picture files could not be shown (one message for all).
    virtual void ReportMissingPictures(const std::string& message) = 0;
    // The display-mode cycle's geometry: a control's width (the icon bar Panel275, the object
    // list ListBox12), the vertical scroll bar of a memo on or off, and the icon bar Panel275
    // with its "Graphs" tab Panel276 realigned to the window's right edge for their widths
    // (the window's command "RealignIconBar").
    virtual void SetControlWidth(const char* control, int width) {
        (void)control;
        (void)width;
    }
    virtual void SetMemoScrollBar(const char* memo, bool vertical) {
        (void)memo;
        (void)vertical;
    }
    // Switches one of the window's timers (1..12) on or off.
    virtual void SetTimerEnabled(int timer, bool enabled) {
        (void)timer;
        (void)enabled;
    }
    // The controls one theme pass works on: a look-up made for the pass, or nullptr for
    // Controls() itself.
    virtual std::unique_ptr<TControls> ThemePassControls();
    // Tells the user which list files could not be read (one message for all).
    virtual void ReportMissingListFiles(const std::string& message) = 0;

private:
    // eyepiece 0: every result; 1..3: that eyepiece's two labels (and the hint when its focal
    // length changed). The save command always.
    void HideTelescopeResults(int eyepiece, bool showHint = false);
    // The telescope results still shown, worded again in the language in force from the
    // inputs as they are typed; when those no longer read as numbers, every result hidden.
    void TelescopeResultsInLanguage();
    void EditCameraList(const char* tag);
    void FoldFilmPanel(bool folded);
    void SetFilmAnimation(bool on);
    void BeginFilmRecording();
    void ShowFrameLines();
    // The camera panel's angle, focal length and frame lines, in the language in force.
    void ShowCameraCaptions();
    void ChooseMapFont(int entry);
    void TakeTypedMapFont(int entry);
    std::string fontDialogFont_ = "Tahoma";
    std::vector<std::string> missingPictures_;
    bool picturesLoaded_ = false;  // the button loader ran: the captioned pictures follow the language
    // Sets the rows' pictures in the language in force (a missing English picture falls back to
    // the Polish one); returns the files that could not be read.
    std::vector<std::string> SetPicturesInLanguage(const std::vector<TPictureRow>& rows);
    std::vector<std::string> missingListFiles_;
    std::vector<std::string> reportedListFiles_;
    void ApplyThemeTable();
    void LoadThemeLists(TControls& c);
    void SetColourTitle(const char* polish, const char* english);
    void SetColourTitleByState();
    void ColourFileWork(const char* polish, const char* english, void (*work)());
    void AfterColourFileWork();
    void SetSlotSite(int slot);
    void RememberSlotSite(int slot);
    void StepSiteNumber(int step);
    void ShowSite(const TSitePanelTexts& texts);
    std::optional<TSitePanelTexts> chosenSite_;
    template <typename Load>
    bool ChangeSite(Load load);
};
