// The main window as the appearance commands see it: counts redraws, settings saves and
// stay-on-top drops, and chooses the selected line of the site, language, chip and
// focal-length lists.
#pragma once
#include "appearance/model/appearance_part.h"
#include "core/celvo_astro.h"

class FakeAppearanceWindow : public TCelvoAstro, public TCelvoAppearance {
public:
    FakeAppearanceWindow() { SetAstro(this); }
    ~FakeAppearanceWindow() override { SetAstro(nullptr); }
    void Redraw() override { ++redraws; }
    void DropStayOnTop() override { ++dropped; }
    int ListBox13ItemIndex() override { return selected; }
    int ListBox29ItemIndex() override { return selected; }
    int ListBox33ItemIndex() override { return selected; }
    int ComboBox2ItemIndex() override { return selected; }
    void SaveSettingsPanel() override { ++saves; }
    int redraws = 0, dropped = 0, saves = 0, selected = -1;
};
