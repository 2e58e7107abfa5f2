// The chart generator window's handlers without Qt: its activation (colours, layout, the
// constellation list, the settings and limits files), the settings save, the centring on a
// body, the label-options and information panels, the constellation list and the
// double-star limit it shares with the main window. Values live in `Settings`; the window's
// other controls (panels, colours, places, lists) are reached by name through Controls()
// with the window's prefix "Mapa.".
#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "chart/model/map_settings.h"

namespace chart {

extern const char* const SettingsFileName;  // "./konf_kwadrat.txt"
extern const char* const LimitsFileName;    // "./ogran_mapa.txt"

// The lines of the information memo Memo1.
const std::vector<std::string>& InformationLines();

// The ten labels that centre the chart on a body.
struct TBodyLabel {
    const char* label;
    const char* caption;
    int slot;          // PlanetRA/PlanetDec slot 1..8; 0 the Moon, 9 the Sun
    const char* name;  // written into the object label, the title and the file name
};
const std::vector<TBodyLabel>& BodyLabels();

// Places of the window's panels for a client area and the panels' sizes.
struct TGeneratorLayout {
    int PanelsTop = 0;                           // Panel1, Panel3, Panel7
    int Panel1Left = 0, Panel3Left = 0, Panel7Left = 0;
    int Panel2Left = 0;                          // Panel2's top is PanelsTop
    int MemoLeft = 0, MemoTop = 0;               // Memo1
};
TGeneratorLayout GeneratorLayout(int clientWidth, int clientHeight, int panel1Width, int panel3Width,
                                 int panel7Width, int panel2Width, int memoWidth, int memoHeight);

struct TSkyPlace {
    long double RA = 0;   // hours
    long double Dec = 0;  // degrees
};

class TMapaCommands {
public:
    TMapaCommands();
    virtual ~TMapaCommands() = default;
    TMapaCommands(const TMapaCommands&) = delete;
    TMapaCommands& operator=(const TMapaCommands&) = delete;

    TMapSettings Settings;

    // The openers mark each showing: its first activation loads, the later ones (after the
    // error box or a label editor closes) leave the window as it is.
    void MarkShowing() { loadPending_ = true; }
    void FormActivate();
    void Button23Click();  // "Zapisz parametry mapy": "./konf_kwadrat.txt"

    void CentreOnBodyLabel(std::string_view label);  // Label54 .. Label62, Label3
    void Label115Click();  // "Opisy obiektów": the label-options panel on and off
    void Label117Click();  // "ZAMKNIJ" on that panel
    void Label119Click();  // "INFORMACJE"
    void Memo1Click();
    void Label11Click();   // "Konstelacje": the constellation-name position file
    // A line of the constellation list chosen (its index in the list).
    void ComboBox4Change(int itemIndex);

    // "Rysuj mapę": draws at once, or first asks through the prompt Panel21 when a chart of
    // that name exists (whatever the case of its name). A blank name, or one leading out of
    // the program folder, raises the input/output error and nothing is drawn.
    void Button64Click();
    void Button65Click();  // "TAK": the prompt hidden, the chart drawn over the old one
    void Button66Click();  // "NIE": the prompt hidden

    // Where the Sun stands as the main map's last redraw placed it; the main window installs
    // it. Without it the Sun's slot of the planet positions serves.
    std::function<TSkyPlace()> SunPosition;

protected:
    // The renderer: draws the chart of the settings and saves it; the window fills it.
    virtual void Button30Click() {}
    // The preset of the chosen constellation and its default centring; the parameter-set
    // part of the window fills them.
    virtual void Button40Click() {}
    virtual void Button50Click() {}
    // The window's client area (width, height).
    virtual std::pair<int, int> ClientSize();

private:
    void SettingChanged(std::string_view control);
    void LayOut();
    TSkyPlace BodyPlace(int slot);

    bool loadPending_ = false;
    bool showingDoubleStarLimit_ = false;  // the activation shows the main window's limit
};

}  // namespace chart
