// The main window as the appearance commands see it: counts redraws, settings saves and
// stay-on-top drops, reports of missing files, records the timers and the font dialog's answer, and chooses the
// selected line of the site, language, chip and focal-length lists.
#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "appearance/model/appearance_part.h"
#include "core/celvo_astro.h"
#include "tests/runtime/recorded_commands.h"
#include "state/control_visibility.h"
#include "vcl/runtime/errors.h"

class FakeAppearanceWindow : public TCelvoAstro, public TCelvoAppearance {
public:
    FakeAppearanceWindow() {
        SetAstro(this);
        commands_.Add("Panel2Click", [this] {
            ++saves;
            if (!refusedField.empty()) throw vcl::EConvertError(refusedField + ": '' nie jest poprawną liczbą");
        });
        commands_.Add("DropStayOnTop", [this] { ++dropped; });
        // The MENU panel's background, the interaction part's: the panel hidden, a redraw.
        commands_.Add("Panel339Click", [this] {
            controls::SetVisible("Panel339", false);
            Redraw();
        });
    }
    ~FakeAppearanceWindow() override { SetAstro(nullptr); }
    void Redrawn() {
        ++redraws;
        if (onRedraw) onRedraw();
    }
    void ReportMissingPictures(const std::string& message) override { reports.push_back(message); }
    void ReportMissingListFiles(const std::string& message) override { reports.push_back(message); }
    int ListBox13ItemIndex() override { return selected; }
    int ListBox29ItemIndex() override { return selected; }
    int ListBox33ItemIndex() override { return selected; }
    int ComboBox2ItemIndex() override { return selected; }
    void SetTimerEnabled(int timer, bool enabled) override { timers[timer] = enabled; }
    bool ExecuteFontDialog(std::string& font) override {
        dialogShowed = font;
        if (!dialogAnswer.empty()) font = dialogAnswer;
        return !dialogAnswer.empty();
    }
    int redraws = 0, dropped = 0, saves = 0, selected = -1;
    std::string refusedField;         // a field the settings save refuses (none: it saves)
    std::vector<std::string> reports;  // the missing-file messages
    std::function<void()> onRedraw;   // runs inside each redraw
    std::map<int, bool> timers;       // the last switch of each timer
    std::string dialogShowed;         // the font the dialog opened with
    std::string dialogAnswer;         // the font chosen; empty: the dialog cancelled

private:
    // The settings panel's save and the window's services, which the part runs by name.
    std::vector<std::string> services_;
    TRecordedCommands commands_{services_,
                                {{"PlaceSiteEditor", "site editor placed"},
                                 {"RealignIconBar", "icon bar realigned"},
                                 {"TakeIconPictures", "icon pictures taken"}}};
    TRedrawCommand redraw_{[this] { Redrawn(); }};  // the map's redraw, by name
};
