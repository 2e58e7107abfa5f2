// The star label editor without Qt: the columns of the star label file it reads and writes,
// the match of a line against the chosen star, the save of a line with new offsets, the
// preview geometry, and the window's handlers on the controls named "EDYT.…".
//
// Star label file "./opisy_gwiazd_tot.txt", one star a line (columns from 1): Flamsteed
// number 85-87, Bayer abbreviation 89-91, its index digit 93, constellation 95-97, proper name
// 99-120 (blank in 99: none), then the offsets of the Bayer label 121-123 (vertical) and
// 124-126 (horizontal), of the name 131-133 and 134-136, of the Flamsteed number 141-143 and
// 144-146, blanks between them. Other columns, also those after 146, pass through every save.
#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "chart/model/map_settings.h"
#include "chart/model/star_labels.h"
#include "state/control_box.h"

namespace chart {

inline constexpr const char* StarLabelWorkFile = "./sao_roboczy.txt";
inline constexpr const char* StarEditorSizesFile = "./edyt.txt";
inline constexpr const char* GreekLettersFile = "./greckie.txt";
inline constexpr const char* EditorConstellationFile = "./konstelacje_polski.txt";

std::string_view StarFlamsteed(std::string_view line);      // 85-87
std::string_view StarBayer(std::string_view line);          // 89-91
std::string_view StarDigit(std::string_view line);          // 93
std::string_view StarConstellation(std::string_view line);  // 95-97
std::string_view StarName(std::string_view line);           // 99-120

struct TStarOffsets {
    int BayerV = 0, BayerH = 0, NameV = 0, NameH = 0, FlamsteedV = 0, FlamsteedH = 0;
    bool operator==(const TStarOffsets&) const = default;
};
// Reads the six offsets of a line in their order into `offsets`. A missing or malformed
// field raises the conversion error; the fields before it are already in `offsets`.
void ReadStarOffsets(std::string_view line, TStarOffsets& offsets);

// The chosen star as the editor's labels hold it.
struct TStarKey {
    std::string Constellation;  // three letters
    std::string Bayer = "   ";  // three characters
    std::string Digit = " ";    // one character, a blank for none
    std::string Name;           // the proper name as shown, without trailing blanks
    std::string Flamsteed = "   ";
};
// A line of the chosen star: digit, constellation, Bayer abbreviation, the first
// `nameChars` characters of the name (both blank-padded) and the Flamsteed number agree.
bool StarLineMatches(std::string_view line, const TStarKey& key, size_t nameChars);
// The line with new offsets: its first 120 characters (padded with blanks when shorter),
// the six offsets with four blanks between the pairs, then whatever it held after column 146.
std::string SavedStarLine(std::string_view line, const TStarOffsets& offsets);

// The label file's lines; a file longer than StarLabelArray holds is refused with the
// input/output error naming it. Publishes them in StarLabelArray and StarLabelCount.
void LoadStarLabelArray(const std::string& file = StarLabelFileName);

// Preview places in the preview panel's pixels (the star's centre at 165, 113).
struct TPreviewPlace {
    int Left = 0, Top = 0;
    bool operator==(const TPreviewPlace&) const = default;
};
struct TStarPreview {
    TPreviewPlace Name, Glyph, Digit, Flamsteed;
    TControlBox Dot;
};
TStarPreview StarPreview(const TStarOffsets& offsets, int bayerFontSize, int dotSize);

class TStarLabelEditor {
public:
    // The generator whose folder and file name "MAPA - STARA" opens.
    const TMapSettings* Generator = nullptr;
    // Closes the window ("Zapisz i Wyjdź").
    std::function<void()> CloseWindow;

    // Each showing loads once: its first activation; later ones (after an error box) keep
    // what the user chose. The window marks a showing when it closes.
    void MarkShowing() { loadPending_ = true; }
    void FormActivate();
    void ListBox1Click(const std::string& constellation);
    // `earlier`: how many entries of the same letter stand before the chosen one in the list;
    // the chosen entry is the star of that many lines later in the file with the letter.
    void ListBox2Click(const std::string& bayer, int earlier = 0);
    void ListBox3Click(const std::string& digit);
    void ListBox4Click(const std::string& flamsteed);
    void ListBox5Click(const std::string& name);
    // "G", "D", "L", "P": Button13-16 of the Bayer panel, Button9-12 of the name panel,
    // Button17-20 of the Flamsteed panel (vertical -1, +1, horizontal -1, +1).
    void OffsetButtonClick(int button);
    void SpinEdit1Change();   // any of the six offsets: the preview
    void SpinEdit7Change();   // name font size
    void SpinEdit8Change();   // Bayer letter and digit font size
    void SpinEdit9Change();   // Flamsteed font size
    void SpinEdit10Change();  // star dot
    void Button1Click();      // "Zapisz zmiany opisów tej gwiazdy"
    void Button2Click();      // "  Zapisz i Wyjdź  "
    void Button21Click();     // "MAPA - STARA"

    const TStarKey& Key() const { return key_; }
    bool SaveEnabled() const { return saveEnabled_; }

private:
    TStarOffsets SpinOffsets();
    void ShowOffsets(const TStarOffsets& offsets);
    void EnableSave(bool on);
    void ShowGlyph();
    void ShowRaw(std::string_view line);
    void ShowName(const std::string& name);
    void ShowFlamsteed(const std::string& flamsteed);
    void ShowDigit(const std::string& digit);
    void FollowStar();
    void Button3Click();
    void Button4Click();
    void Button5Click();
    void Button6Click();
    void FindByField(bool byName, const std::string& entry);  // Button22Click, Button23Click

    TStarKey key_;
    TStarOffsets stored_;  // the offsets the chosen star's line holds
    bool saveEnabled_ = false;
    bool loadPending_ = true;
};

}  // namespace chart
