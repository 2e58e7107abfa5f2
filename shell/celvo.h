// The main window. It carries the shared astronomical procedures (TCelvoAstro) and the
// handlers of every subsystem by their names, runs the start-up loader when it is first
// activated and saves the settings only through the exit command "KONIEC".
#pragma once
#include <map>
#include <string>

#include "core/celvo_astro.h"
#include "shell/model/startup_loader.h"
#include "vcl/gui/forms.h"
#include "vcl/gui/stdctrls.h"

class TCelvo : public vcl::TForm, public TCelvoAstro {
public:
    TCelvo();
    ~TCelvo() override;

    // --- the shell's own handlers ---
    void FormCreate();
    void FormActivate();   // the start-up loader (once per run)
    void Label2Click();    // "KONIEC": saves the settings, closes the window
    void Button72Click();  // hides the extras of the function menu
    void Label87Click();   // flips CylindricalProjection and shows it

    // --- handlers of later subsystems, at the least the start-up relies on (celvo_standins.cpp) ---
    void Button1Click();   // the redraw of the sky map
    void Label3Click();    // "12 mag": flips ShowStarsTo12, redraws
    void Label4Click();    // next display mode and its theme
    void Button4Click();   // applies the theme colours
    void Button79Click();  // empty
    void Button80Click();  // button pictures
    void Button49Click();  // captions, hints and lists for UiLanguage
    void Button81Click();  // the next tip
    void Panel242Click();  // the eclipse list's ten-year switch
    void Button61Click();  // asteroid position of MinorBodyIndex

    // The displayed instant's redraw for the core procedures.
    void Redraw() override { Button1Click(); }
    // Captions and visibility of the window's controls by name; names without a control
    // yet keep their values in the stand-in of the shared procedures class.
    void SetControlText(std::string_view control, const std::string& text) override;
    std::string ControlText(std::string_view control) const override;
    void SetControlVisible(std::string_view control, bool visible) override;
    bool ControlVisible(std::string_view control) const override;

    // Timers 1..12 of the main window.
    vcl::TTimer* Timer[13] = {};
    vcl::TPanel* Panel1 = nullptr;   // the command-label bar
    vcl::TLabel* Label2 = nullptr;   // "KONIEC"
    vcl::TPanel* Panel54 = nullptr;  // the wait notice over the window
    vcl::TPanel* Panel250 = nullptr; // the asteroid file notice

    // Number of redraws so far (the window's tests count them).
    int RedrawCount = 0;

private:
    void Register(vcl::TControl* control, const std::string& name);
    std::map<std::string, vcl::TControl*, std::less<>> controls_;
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
    void SetTimerEnabled(int timer, bool enabled) override { w_.Timer[timer]->SetEnabled(enabled); }
    void SetCaption(const std::string& title) override { w_.SetCaption(title); }
    void SizeBigClock(int) override {}
    void ShowAsteroidNotice() override;
    void Button79Click() override { w_.Button79Click(); }
    void Button72Click() override { w_.Button72Click(); }
    void Panel242Click() override { w_.Panel242Click(); }
    void Label4Click() override { w_.Label4Click(); }
    void Button4Click() override { w_.Button4Click(); }
    void Button80Click() override { w_.Button80Click(); }
    void Button49Click() override { w_.Button49Click(); }
    void Label87Click() override { w_.Label87Click(); }
    void Label3Click() override { w_.Label3Click(); }
    void Button2Click() override { w_.Button2Click(); }
    void Button61Click() override { w_.Button61Click(); }
    void Button70Click() override { w_.Button70Click(); }
    void Button81Click() override { w_.Button81Click(); }

private:
    TCelvo& w_;
};

namespace shell {
// Creates the twelve windows in their order (the first is the main window).
void CreateWindows(vcl::TApplication& app);
}
