// The controls of the observing-site commands on Qt: the site-choice panel (Panel207 with
// its list ListBox13, "Dodaj", "Usuń" and "ZAMKNIJ") and the site editor (Memo8 with the
// file text, Memo13 with its help, Label337). They are bound to the commands of
// TCelvoAppearance. While they exist they answer for their names in Controls(), and pass
// every other name on to the controls that were in force before them.
#pragma once
#include <map>
#include <string>

#include "shell/model/control_store.h"
#include "vcl/gui/stdctrls.h"

class TCelvoAppearance;

class TSiteControls : public TControls {
public:
    // `window` holds the site-choice panel; `settings` (the settings panel) the editor.
    TSiteControls(vcl::TWinControl* window, vcl::TWinControl* settings, TCelvoAppearance& commands);
    ~TSiteControls() override;

    vcl::TPanel* Panel207 = nullptr;   // "Wybór miejsca obserwacji"
    vcl::TListBox* ListBox13 = nullptr;
    vcl::TPanel* Panel209 = nullptr;   // "Dodaj"
    vcl::TPanel* Panel208 = nullptr;   // "Usuń"
    vcl::TLabel* Label329 = nullptr;   // "ZAMKNIJ"
    vcl::TMemo* Memo8 = nullptr;       // the site file being edited
    vcl::TMemo* Memo13 = nullptr;      // the editor's help
    vcl::TLabel* Label337 = nullptr;   // "Dwukliknij, aby zapisać"

    // Places the editor memos as "Edycja" wants them.
    void PlaceEditor();

    // TControls: the names above, the rest passed on.
    void SetText(const std::string& name, const std::string& text) override;
    std::string GetText(const std::string& name) override;
    void SetLines(const std::string& name, const std::vector<std::string>& lines) override;
    std::vector<std::string> GetLines(const std::string& name) override;
    void SetChecked(const std::string& name, bool checked) override { next_->SetChecked(name, checked); }
    bool IsChecked(const std::string& name) override { return next_->IsChecked(name); }
    void SetVisible(const std::string& name, bool visible) override;
    bool IsVisible(const std::string& name) override;
    void SetEnabled(const std::string& name, bool enabled) override;
    void SetValue(const std::string& name, int32_t value) override { next_->SetValue(name, value); }
    int32_t GetValue(const std::string& name) override { return next_->GetValue(name); }
    void SetColour(const std::string& name, uint32_t colour) override;
    void SetFontColour(const std::string& name, uint32_t colour) override;
    void SetPicture(const std::string& name, const std::string& file) override { next_->SetPicture(name, file); }

private:
    vcl::TControl* Find(const std::string& name) const;
    std::map<std::string, vcl::TControl*> named_;
    TControls* next_;
};
