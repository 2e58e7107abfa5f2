// Handlers of appearance and language that the start-up calls, with the least behaviour the
// start-up relies on: the display mode and its theme colours, the button pictures, the
// language's captions and lists, and the tip of the day. They move to the appearance part
// when it carries them.
#include "appearance/model/theme.h"
#include "shell/celvo.h"
#include "shell/model/control_store.h"
#include "shell/model/shell_globals.h"
#include "shell/model/text_catalogues.h"

// The next display mode (night, day) and the theme colours of that mode.
void TCelvo::Label4Click() {
    DisplayMode = DisplayMode + 1;
    if (DisplayMode > 2) DisplayMode = 1;
    const bool day = DisplayMode == 2;
    ThemeTextColour = day ? 0x000000 : 0x000099;
    if (!day) ThemeBackColour = 0x000000;  // by day the redraw takes the sky's colour
    ThemeDimColour = day ? 0x999999 : 0x000066;
    ThemeAccentColour = day ? 0x2222FF : 0x000088;
}

// The theme colours on the window's own ground.
void TCelvo::Button4Click() { SetColor(DisplayMode == 2 ? ThemeBackColour : vcl::clBlack); }

void TCelvo::Button79Click() {}

// The button pictures come with the appearance part; the window has none yet.
void TCelvo::Button80Click() {}

// The language: the hint table and the language's lists.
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
