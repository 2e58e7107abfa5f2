// Handlers of the main window that belong to later subsystems, with the least behaviour
// the start-up relies on. Each owner replaces its stand-in here by the real handler in
// its own folder: the redraw and the "12 mag" switch (sky map), the display mode, theme,
// button pictures, language and tips (appearance and language), the eclipse list (event
// finders) and the asteroid position (objects).
#include <cstdio>

#include "appearance/model/colours.h"
#include "appearance/model/sites.h"
#include "core/time_globals.h"
#include "core/window_globals.h"
#include "shell/celvo.h"
#include "shell/model/control_store.h"
#include "shell/model/shell_globals.h"
#include "shell/model/text_catalogues.h"
#include "vcl/runtime/numtext.h"

// The redraw (sky map): the "now" request, the star limit from its hidden edit, the timers
// as every redraw leaves them, and for now only the background and the site and instant.
void TCelvo::Button1Click() {
    ++RedrawCount;
    Timer[8]->SetEnabled(true);
    if (AlwaysNow == 1) {
        Button10Click();
        AlwaysNow = 0;
    }
    long double limit = 0;
    if (vcl::TryStrToFloat(ControlText("Edit21"), limit)) StarMagnitudeLimit = limit;
    vcl::TCanvas& c = Canvas();
    const bool day = DisplayMode == 2;
    c.Brush.SetColor(day ? 0x603010 : vcl::clBlack);
    c.FillRect(vcl::Bounds(0, 0, ClientWidth(), ClientHeight()));
    char when[64];
    std::snprintf(when, sizeof when, "%04u-%02u-%02u  %02u:%02u:%02u", LocalDateTime.Year, LocalDateTime.Month,
                  LocalDateTime.Day, LocalDateTime.Hour, LocalDateTime.Minute, LocalDateTime.Second);
    c.Font.SetName("Arial");
    c.Font.SetSize(10);
    c.Font.SetColor(day ? vcl::clWhite : 0x5090C0);
    c.Brush.SetStyle(vcl::bsClear);
    c.TextOut(8, 8, SiteTitle + "   " + when);
    Timer[5]->SetEnabled(false);
    if (KeepTimer8 == 0) Timer[8]->SetEnabled(false);
    KeepTimer8 = 0;
    SuspendPeriodicRedraw = 0;
}

// "12 mag" (sky map display switches).
void TCelvo::Label3Click() {
    ShowStarsTo12 = 1 - ShowStarsTo12;
    SetControlText("Label3", ShowStarsTo12 == 0 ? "10 mag" : "13 mag");
    Button1Click();
}

// Display mode and theme (appearance).
void TCelvo::Label4Click() {
    DisplayMode = DisplayMode + 1;
    if (DisplayMode > 2) DisplayMode = 1;
}

void TCelvo::Button4Click() { SetColor(DisplayMode == 2 ? 0x603010 : vcl::clBlack); }

void TCelvo::Button79Click() {}

void TCelvo::Button80Click() {}

// Language (appearance): the hint table and the language's lists.
void TCelvo::Button49Click() {
    shell::LoadHintTable(UiLanguage);
    shell::LoadLanguageLists();
}

// The next tip of the language not shown yet, into the tips memo.
void TCelvo::Button81Click() {
    const bool english = UiLanguage == "english";
    const TLineTable& tips = english ? TipLinesEng : TipLinesPol;
    std::vector<int32_t>& shown = english ? TipShownEng : TipShownPol;
    shown.resize(tips.size(), 0);
    for (size_t i = 1; i < tips.size(); ++i) {
        if (shown[i] == 0) {
            shown[i] = 1;
            ++TipsShownCount;
            ::Controls().SetLines("Memo15", {tips[i]});
            return;
        }
    }
}

// The eclipse list's ten-year switch (event finders).
void TCelvo::Panel242Click() { EclipseTenYearMode = 1 - EclipseTenYearMode; }

// The asteroid position (objects): the procedure's own value of pi.
void TCelvo::Button61Click() { PiConst = 3.1415926L; }
