// The event finders' part of the main window: the Jupiter's moons panel Panel41, the Moon
// phase panel Panel302 and the eclipse panel Panel240. The controls carry their names and
// run the handlers of TCelvoEventCommands (events/model); the main window fills in the hooks
// that reach the other parts (the list selection here, the Sun and Moon GoTo, "now").
#pragma once
#include <array>
#include <functional>
#include <map>
#include <string>

#include "events/model/event_commands.h"
#include "vcl/gui/forms.h"
#include "vcl/gui/stdctrls.h"
#include "vcl/gui/controls.h"

class TCelvoEvents : public TCelvoEventCommands {
public:
    explicit TCelvoEvents(vcl::TForm& window);
    TCelvoEvents(const TCelvoEvents&) = delete;
    TCelvoEvents& operator=(const TCelvoEvents&) = delete;

    vcl::TPanel *Panel41 = nullptr, *Panel238 = nullptr, *Panel239 = nullptr;
    vcl::TShape* Shape3 = nullptr;
    vcl::TShape* MoonDots[4] = {};      // Shape4 .. Shape7
    vcl::TLabel* MoonLabels[4] = {};    // Label116 .. Label119
    vcl::TMemo* Memo6 = nullptr;
    vcl::TPanel* Panel302 = nullptr;
    vcl::TListBox* ListBox19 = nullptr;
    vcl::TPanel* Panel240 = nullptr;
    vcl::TListBox* ListBox14 = nullptr;
    // The ephemeris panel.
    vcl::TPanel* Panel308 = nullptr;
    vcl::TMemo* Memo12 = nullptr;
    vcl::TShape* Shape73 = nullptr;
    // The texts of the rise, set and transit scan, and the object jumps.
    vcl::TPanel* Panel24 = nullptr;
    vcl::TPanel* Panel426 = nullptr;
    // The conjunction panels.
    vcl::TPanel *Panel257 = nullptr, *Panel270 = nullptr, *Panel260 = nullptr;
    vcl::TListBox *ListBox16 = nullptr, *ListBox17 = nullptr;

protected:
    int SelectedRow(std::string_view listBox) override;
    bool RunSearch(const std::string& label, const std::atomic<double>& progress,
                   const std::function<void(const std::atomic<bool>& cancel)>& search) override;

private:
    vcl::TLabel* Text(vcl::TWinControl* parent, const std::string& name, const std::string& caption, int left,
                      int top);
    vcl::TPanel* Button(vcl::TWinControl* parent, const std::string& name, const std::string& caption, int left,
                        int top, int width, std::function<void()> click);
    vcl::TLabel* Link(vcl::TWinControl* parent, const std::string& name, const std::string& caption, int left,
                      int top, std::function<void()> click);
    vcl::TListBox* ResultList(vcl::TPanel* panel, const std::string& name, int top,
                              const std::array<const char*, 3>& labels, std::function<void()> dblClick,
                              const std::function<void()>& add);
    vcl::TListBox* List(vcl::TWinControl* parent, const std::string& name, int left, int top, int width, int height,
                        std::function<void()> dblClick);
    void CreateJupiterPanel();
    void CreatePhasePanel();
    void CreateEclipsePanel();
    void CreateEphemerisPanel();
    void CreateRiseSetPanels();
    void CreateLunarConjunctionPanel();
    void CreatePlanetaryConjunctionPanel();
    void CreateLandmarkPanel();
    // Hover hints of the ephemeris panel.
    void Hint(vcl::TControl* control, const char* polish, const char* english);

    vcl::TForm& form_;
    bool searching_ = false;
    // The progress labels of the long searches, by name.
    std::map<std::string, vcl::TLabel*> progressLabels_;
};
