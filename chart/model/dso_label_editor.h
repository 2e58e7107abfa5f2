// The deep-sky label editor without Qt: the columns of the deep-sky label file it reads and
// writes, the keys that find and save an object's line, the preview's symbol size, the check
// of a whole file's text before it replaces the file, and the window's handlers on the
// controls named "DSO.…".
//
// Deep-sky label file "./NGC_Messier_IC_tot.txt", one object a line (columns from 1): "NGC "
// 1-4 and the NGC number 5-8, the type 11-15, right ascension 18-19 h and 21-24 min,
// declination sign 26, degrees 27-28, minutes 30-31, magnitude 34-37, major size 44-48 with
// its unit in 50 ("m" arc minutes, "s" arc seconds), minor size 52-56 with its unit in 58,
// position angle 62-64, "Mess " 66-70 and the Messier number 71-73, "IC  " 75-78 and the IC
// number 79-82, the name 83-100, the label offsets 101-103 (vertical) and 104-106
// (horizontal), the Caldwell designation 108-119. Other columns pass through every save.
#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "chart/model/dso_labels.h"
#include "chart/model/map_settings.h"

namespace chart {

inline constexpr const char* DeepSkyLabelFile = DsoLabelFile;
inline constexpr const char* DeepSkyLabelWorkFile = "./roboczy_DSO.txt";

enum class TDsoCatalogue { Messier, Ngc, Ic, Additional };

// How an entry of a catalogue list finds its line and which columns the save compares.
struct TDsoKey {
    TDsoCatalogue Catalogue = TDsoCatalogue::Messier;
    std::string Entry;        // as the lookup compares it: "031", "   7", "5070", 18 characters
    std::string SaveKey;      // "Mess 031", "NGC    7", "IC  5070", the 18-character name
    size_t SaveFrom = 0;      // first column of the save key
    std::string Designation;  // "Messier 31", "NGC    7", "IC  5070", the name
    std::string Preview;      // "M31", "   7", "IC  5070", the name
};
// The key of an entry: NGC and IC numbers shorter than four characters are right-aligned
// with blanks, a name is padded or cut to 18 characters; a Messier number is taken as it is.
TDsoKey DsoKey(TDsoCatalogue catalogue, std::string_view entry);
bool DsoLineFound(std::string_view line, const TDsoKey& key);    // the lookup
bool DsoLineIsKey(std::string_view line, const TDsoKey& key);    // the save's comparison
// The line with new offsets: its first 100 characters (blank-padded when shorter), the two
// offsets, then everything it held from column 107 on.
std::string SavedDsoLine(std::string_view line, int vertical, int horizontal);

// An object's sizes in arc seconds (4 by 4 when not given).
std::pair<long double, long double> DsoSizesArcsec(std::string_view line);
// The preview radius in pixels on a chart of `rangeHours`: the larger of the two sizes at the
// scale 1 / (50 x rangeHours) pixels per arc second, each at least 5, at most MaxPreviewRadius
// (also for a range of 0 or less).
inline constexpr int MaxPreviewRadius = 1000;
int DsoPreviewRadius(std::string_view line, long double rangeHours);

// The first fault of a line as the chart reads it (ReadDsoLabelLine and both offsets): the
// number fields that must convert and the two offsets, named by their first column. Empty
// when the line is sound; otherwise "kolumna N: ...".
std::string DsoLineFault(std::string_view line);

class TDsoLabelEditor {
public:
    const TMapSettings* Generator = nullptr;  // its folder and file name for "MAPA - STARA"
    std::function<void()> CloseWindow;
    // The window's client area (width, height); the bounds of "DSO" without it.
    std::function<std::pair<int, int>()> ClientSize;

    void MarkShowing() { loadPending_ = true; }
    void FormActivate();
    // A list entry clicked (nullopt: nothing selected), or "Wybierz" under a list taking the
    // edit's text: ListBox1Click .. ListBox4Click, Button3Click .. Button6Click.
    void ListClick(TDsoCatalogue catalogue, const std::optional<std::string>& entry);
    void ChooseClick(TDsoCatalogue catalogue);
    // "G", "D", "L", "P": Button13 .. Button16.
    void OffsetButtonClick(int button);
    void SpinEdit10Change();
    void SpinEdit7Change();
    void Button1Click();  // "Zapisz zmiany opisów tego obiektu"
    void Button2Click();  // "  Zapisz i Wyjdź  "
    void Button21Click();
    void Label14Click();  // the whole file in the memo
    // The memo's lines replace the file when every line reads as the chart reads it;
    // otherwise the conversion error names the line and column, and nothing is written.
    void Memo2DblClick();

    bool Chosen() const { return chosen_; }
    int Radius() const { return radius_; }

private:
    void FillLists();
    void Choose(TDsoCatalogue catalogue, const std::string& entry);
    void PlaceLabel();
    void EnableSave(bool on);
    int Vertical();
    int Horizontal();

    TDsoKey key_;
    bool chosen_ = false;
    bool saveEnabled_ = false;
    int radius_ = 5;
    std::pair<int, int> stored_{0, 0};  // the offsets the chosen object's line holds
    bool loadPending_ = true;
};

}  // namespace chart
