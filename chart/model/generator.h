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
const std::vector<std::string>& InformationLines(bool english = false);

// The ten labels that centre the chart on a body.
struct TBodyLabel {
    const char* label;
    const char* caption;
    int slot;          // PlanetRA/PlanetDec slot 1..8; 0 the Moon, 9 the Sun
    const char* name;  // written into the object label, the title and the file name
    const char* englishName;  // the same in the English display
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
    // A line of the constellation list chosen (its index in the list): the constellation's
    // stored preset when it has one, its default centring otherwise.
    void ComboBox4Change(int itemIndex);

    // The parameter sets "./parametry_1.txt" .. "./parametry_3.txt": load (Button58 ..
    // Button60) and save (Button61 .. Button63, only while "blokada zapisu" is open, which
    // each save closes again). A load reads and checks the whole file first: a missing file
    // or a bad number line changes nothing and the error names the file and line.
    void LoadParameterSet(int n);
    void SaveParameterSet(int n);
    // The constellation chosen in the list: its preset loaded (Button40Click), saved
    // (Button35Click, only while "blokada" is open, which the save closes again), and its
    // default centring from the "_ob" file (Button50Click). Loads change nothing on an error.
    virtual void Button40Click();
    void Button35Click();
    virtual void Button50Click();
    // The centring commands: the typed centre (Button25Click), the main window's view as the
    // generator found it, with the automatic range when chosen (Button5Click), and the box
    // round the checked stored ephemeris tracks (Button41Click).
    void Button25Click();
    void Button5Click();
    void Button41Click();
    // "Powrót do VM": the settings saved first when "Zapisuj automatycznie parametry" is
    // checked, then the window closed.
    void Button33Click();
    // The label editors, shown modally.
    void Button48Click();
    void Button57Click();

    // The print colours and limits panel Panel2 (print_colours.cpp).
    void Button53Click();  // "Kolory  i  ograniczenia": swatches painted, entry 120, shown/hidden
    void Panel15Click();   // the swatch of entry 120
    void PrintSwatchClick(const std::string& swatch);  // a swatch panel or fill shape
    void PrintStoreClick(const std::string& label);    // a store label
    void PrintPaletteClick(const std::string& panel);  // Panel220 .. Panel235
    void PrintDigitUpClick(int digit);                 // Panel145 .. Panel150
    void PrintDigitDownClick(int digit);               // Panel151 .. Panel156
    void Button51Click();   // compose (hidden)
    void Button56Click();   // decompose (hidden)
    void PrintPanel160Click();  // "F"
    void PrintPanel161Click();  // "0"
    // "Zapisz": every colour entry to "./colours_to_print.txt", the fifteen limits to
    // "./ogran_mapa.txt" (each file replaced whole or not at all), the panel hidden.
    void Panel218Click();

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
    virtual void Button30Click() = 0;
    // The window closed (modal result), and a label editor shown modally (false: stars,
    // true: deep-sky objects); the window fills them.
    virtual void CloseWindow() = 0;
    virtual void ShowLabelEditor(bool deepSky) = 0;
    // The window's client area (width, height).
    virtual std::pair<int, int> ClientSize();

private:
    void SettingChanged(std::string_view control);
    void LayOut();
    TSkyPlace BodyPlace(int slot);

    // The chosen constellation's three letters, from the list line the user picked last.
    std::string ChosenConstellation() const;

    std::string constellationLine_;  // the list line the user picked last
    bool loadPending_ = false;
    bool showingDoubleStarLimit_ = false;  // the activation shows the main window's limit
};

}  // namespace chart
