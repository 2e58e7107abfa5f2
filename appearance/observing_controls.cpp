#include "appearance/observing_controls.h"

#include "vcl/gui/control_kit.h"
#include "appearance/model/appearance_part.h"
#include "appearance/model/telescope.h"

TObservingControls::TObservingControls(vcl::TForm* window, vcl::TPanel* settings, TCelvoAppearance& commands) {
    TCelvoAppearance* c = &commands;

    // The calculator: its texts are Polish in both languages.
    Panel463 = MakePanel(window, "Panel463", "", 0, 79, 600, 456);
    MakeLabel(Panel463, "", "KALKULATOR TELESKOPU ZWIERCIADLANEGO", 14, 8, 400, 18);
    auto input = [this, c](int index, const char* name, int left, int top, void (TCelvoAppearance::*change)()) {
        vcl::TEdit* e = MakeEdit(Panel463, name, left, top, 80);
        e->OnChange = [c, change] { (c->*change)(); };
        Inputs[index] = e;
    };
    MakeLabel(Panel463, "", "Średnica zwierciadła w mm", 14, 36, 200, 18);
    input(0, "Edit115", 14, 56, &TCelvoAppearance::Edit115Change);
    MakeLabel(Panel463, "", "Ogniskowa w mm", 224, 36, 200, 18);
    input(1, "Edit116", 224, 56, &TCelvoAppearance::Edit116Change);

    // The mirror's results.
    const char* const mirror[] = {"Label744", "Label739", "Label740", "Label741", "Label736", "Label737", "Label738"};
    for (int i = 0; i < 7; ++i) MakeLabel(Panel463, mirror[i], "", 14, 88 + 20 * i, 400, 18)->Hide();

    // The three eyepieces side by side: focal length, apparent field, then the magnification
    // and the true field.
    const struct {
        const char *title, *focal, *field, *magnification, *trueField;
        void (TCelvoAppearance::*focalChange)();
        void (TCelvoAppearance::*fieldChange)();
    } eyepieces[] = {
        {"OKULAR 1", "Edit117", "Edit118", "Label723", "Label724", &TCelvoAppearance::Edit117Change,
         &TCelvoAppearance::Edit118Change},
        {"OKULAR 2", "Edit120", "Edit121", "Label726", "Label725", &TCelvoAppearance::Edit120Change,
         &TCelvoAppearance::Edit121Change},
        {"OKULAR 3", "Edit125", "Edit124", "Label729", "Label730", &TCelvoAppearance::Edit125Change,
         &TCelvoAppearance::Edit124Change},
    };
    for (int k = 0; k < 3; ++k) {
        const auto& e = eyepieces[k];
        const int left = 14 + 195 * k;
        MakeLabel(Panel463, "", e.title, left, 236, 180, 18);
        MakeLabel(Panel463, "", "Ogniskowa mm", left, 256, 90, 18);
        input(2 + 2 * k, e.focal, left, 276, e.focalChange);
        MakeLabel(Panel463, "", "Pole widzenia st", left + 92, 256, 100, 18);
        input(3 + 2 * k, e.field, left + 92, 276, e.fieldChange);
        MakeLabel(Panel463, e.magnification, "", left, 304, 180, 18)->Hide();
        MakeLabel(Panel463, e.trueField, "", left, 324, 180, 18)->Hide();
    }

    Label745 = MakeLabel(Panel463, "Label745", appearance::TelescopeDigitsHint[0], 14, 352, 570, 18);
    Label745->Font.SetColor(0x0000C0);  // dark red
    Label745->Font.SetStyle(vcl::fsBold);
    Label745->Hide();
    Panel464 = MakePanel(Panel463, "Panel464", "Oblicz", 14, 380, 180, 28, [c] { c->Panel464Click(); });
    Panel465 = MakePanel(Panel463, "Panel465", "Zapisz i zamknij", 406, 380, 180, 28, [c] { c->Panel465Click(); });
    Panel465->Hide();
    Panel467 = MakePanel(Panel463, "Panel467", "Sami robimy teleskop zwierciadlany", 14, 418, 572, 28,
                         [c] { c->Panel467Click(); });
    Panel463->Hide();

    if (!settings) return;
    // The favourite views' savers in the middle column, their caption on two lines so that it
    // stays left of the right column (at 584). Each saver's picture (the favourite's star of
    // the top bar) is shown at its own size, 30 x 22, its "f-1" .. "f-3" under it: side by side
    // the three pairs would reach into the right column.
    MakeLabel(settings, "", "Zapisz aktualne\nustawienia do:", 456, 60, 120, 34);
    const struct {
        const char *image, *panel, *caption;
        void (TCelvoAppearance::*save)();
    } savers[] = {{"Image66", "Panel411", "f-1", &TCelvoAppearance::Image66Click},
                  {"Image87", "Panel456", "f-2", &TCelvoAppearance::Image87Click},
                  {"Image90", "Panel457", "f-3", &TCelvoAppearance::Image90Click}};
    for (int k = 0; k < 3; ++k) {
        const auto save = savers[k].save;
        const int left = 456 + 42 * k;
        MakeIcon(settings, savers[k].image, "↓", left, 96, 30, 22, [c, save] { (c->*save)(); });
        MakePanel(settings, savers[k].panel, savers[k].caption, left, 120, 30, 20, [c, save] { (c->*save)(); });
    }
    // "Zapisane" after a save takes the caption's place, its ground covering the caption.
    Label258 = MakeLabel(settings, "Label258", "Zapisane", 456, 60, 120, 34);
    Label258->SetAutoSize(false);
    Label258->SetBounds(456, 60, 120, 34);
    Label258->Hide();
    Label743 = MakeLabel(settings, "Label743", "T E L E S K O P", 456, 192, 120, 18, [c] { c->Label743Click(); });
}
