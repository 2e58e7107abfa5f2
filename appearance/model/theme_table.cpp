/*
 * Holds the colours and visibility that controls take by night and by day as data, and turns it
 * into one flat, ordered list of assignments. ThemeRows joins four static row tables;
 * ThemeAssignments expands each row's control list into single controls, gives each a stage and
 * sorts by it. Both lists are built once, on first use, and shared from then on. Colours stay
 * symbolic in them: ThemeValue resolves one assignment at the time of the call against the shared
 * ColourTable, so after a table change the values have to be asked for again. Applying them to the
 * controls is left to the caller.
 */
#include "appearance/model/theme_table.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <span>
#include <stdexcept>

#include "state/colours.h"

namespace appearance {

namespace {

// A row sets exactly one property, so a control that needs both a text and a ground colour appears
// in two rows: Edit40 has a kColour row and a kFont row in kSingle.
constexpr TThemeProperty kFont = TThemeProperty::FontColour;
constexpr TThemeProperty kColour = TThemeProperty::Colour;
constexpr TThemeProperty kBrush = TThemeProperty::Brush;
constexpr TThemeProperty kVisible = TThemeProperty::Visible;
// ThemeValue returns false for this one, which tells the caller to leave the property as it is.
// Rows use it on the night side when only the day mode assigns the property.
constexpr TThemeValue kUnchanged{TThemeValue::Unchanged};
// Shown and hidden resolve to the plain numbers 1 and 0, so they belong in kVisible rows only; in
// a colour row they would be read as the colours 1 and 0.
constexpr TThemeValue kShown{TThemeValue::Shown};
constexpr TThemeValue kHidden{TThemeValue::Hidden};

// The colour's bits travel through the signed Value field and ThemeValue casts them back
// unchanged. Blue is the high byte: C(0xFFAA00) is blue FF, green AA, red 00, a light blue and not
// an orange.
constexpr TThemeValue C(uint32_t colour) { return {TThemeValue::Fixed, static_cast<int32_t>(colour)}; }
// Stores the entry's number, not its colour, because the table may change between two runs of the
// theme. The offset may be negative, as in E(58, -0x000020), which darkens only the red channel by
// 0x20.
constexpr TThemeValue E(int32_t entry, int32_t offset = 0) { return {TThemeValue::Entry, entry, offset}; }
// Ties a colour to another control's colour in the same mode, so changing the row of the named
// control moves the dependent ones along with it. The named control needs a kColour row of its
// own; without one ThemeValue finds no source and returns false.
constexpr TThemeValue ColourOf(const char* control, int32_t offset) {
    // Value stays 0 since ThemeValue reads only Control and Offset for this kind.
    return {TThemeValue::ColourOf, 0, offset, control};
}

// The value pairs that four or more controls share. By day the labels of the command bar
// Panel1 and of a few panels (Panel3, Panel11, Panel14, Panel24, Panel41, Panel64, Panel89,
// Panel92, Panel350) are black, those of most other feature panels take entry 180; most edits
// take the theme background and text colours, most memos and many lists the theme panel
// colour, the feature panels the night and day panel fills (entries 58 and 59).
const TThemeRow kShared[] = {
    {kFont, C(kNightText), C(0x000000),  // 478
     "CheckBox1, CheckBox29, Edit1-13, Edit15-39, Edit41-42, Edit44-49, Edit51-88, Edit92-96, "
     "Edit102-103, Edit111-113, Edit115-118, Edit120-121, Edit124-125, Label1-17, Label20, Label23, "
     "Label27-35, Label41-48, Label51-53, Label60-61, Label64-71, Label73, Label78, Label83-85, "
     "Label87, Label95, Label97-102, Label104-108, Label114-138, Label142-161, Label163, "
     "Label165-166, Label168-171, Label174-179, Label181, Label183-186, Label190-192, Label215, "
     "Label221, Label223-224, Label227, Label388, Label398, Label419, Label512-513, Label539, "
     "Label551-553, ListBox1-11, ListBox13-19, ListBox34-37, Memo1, Memo3-6, Memo8, Memo10-11, "
     "Memo14-15, Memo17, Memo20, Memo24, Memo26, Memo29-32, Panel2, Panel4-9, Panel13, Panel15-22, "
     "Panel25-38, Panel41-53, Panel55-73, Panel75-87, Panel92-110, Panel112, Panel114-116, Panel120, "
     "Panel124-125, Panel132-135, Panel137, Panel208-210, Panel212, Panel238-239, Panel247, Panel249, "
     "Panel251-255, Panel258-259, Panel261-265, Panel267-269, Panel272, Panel283-301, Panel303-306, "
     "Panel342, Panel393, Panel464-465, Panel467, RadioButton3-10, RadioButton13-18, SpinEdit5-6, "
     "SpinEdit12-13, SpinEdit18-19"},
    {kFont, C(kNightText), E(180),  // 272
     "CheckBox24-28, CheckBox40, CheckBox56, Label21-22, Label24-26, Label36-39, Label49-50, "
     "Label62-63, Label72, Label74-77, Label79-82, Label86, Label88-94, Label96, Label103, "
     "Label109-113, Label162, Label164, Label187-189, Label219-220, Label222, Label225, Label228, "
     "Label230-236, Label240, Label248, Label252, Label349, Label385-387, Label389-390, Label394-397, "
     "Label399-418, Label420-424, Label438-441, Label452, Label454-457, Label467, Label476, "
     "Label489-490, Label494-496, Label505, Label507-508, Label511, Label514-516, Label540-542, "
     "Label545-550, Label554-555, Label557-571, Label575-576, Label583-584, Label592-594, "
     "Label599-603, Label611-612, Label615, Label623, Label638, Label641, Label646, Label650-652, "
     "Label662-663, Label665-672, Label674-676, Label687-695, Label698-700, Label702-705, Label709, "
     "Label711-731, Label735-744, Label746-748, Panel39-40, Panel111, Panel129-131, Panel273, "
     "Panel361-364, Panel434"},
    {kColour, C(0x000000), E(105),  // 202
     "Edit1-13, Edit15-39, Edit41, Edit42, Edit44-49, Edit53-68, Edit79-85, Edit87, Edit88, "
     "Edit92-95, Edit97-101, Edit111-113, Edit115-118, Edit120, Edit121, Edit124, Edit125, "
     "ListBox1-9, ListBox14, ListBox34-36, Memo6, Memo15, Panel1, Panel2, Panel4-6, Panel13, "
     "Panel15-21, Panel24-33, Panel35, Panel36, Panel39, Panel42-53, Panel55-63, Panel65-82, "
     "Panel84, Panel90, Panel91, Panel120, Panel124, Panel125, Panel212, Panel238, Panel239, "
     "Panel249, Panel251-255, Panel258, Panel261-264, Panel328, Panel342, Panel464, Panel465, "
     "Panel467, RadioButton3, RadioButton4, SpinEdit5, SpinEdit6, SpinEdit18, SpinEdit19"},
    {kColour, E(58), E(59),  // 60
     "Panel10, Panel37, Panel40, Panel83, Panel85, Panel87, Panel106, Panel111, Panel113, "
     "Panel126-128, Panel140, Panel257, Panel260, Panel270-275, Panel282, Panel308, Panel316-321, "
     "Panel324-327, Panel329-333, Panel339, Panel350, Panel351, Panel355, Panel357, Panel364, "
     "Panel376-379, Panel386, Panel388, Panel391, Panel392, Panel407, Panel426, Panel434, Panel436, "
     "Panel458, Panel461-463"},
    {kColour, C(0x000014), E(105),  // 58
     "ComboBox2, Edit86, ListBox10, ListBox11, ListBox13, ListBox15-19, ListBox26-33, ListBox37, "
     "Memo1-5, Memo8, Memo10, Memo11, Memo14, Memo17, Memo19, Memo20, Memo24, Memo26, Memo29-32, "
     "Panel11, Panel93-102, Panel104, Panel105, Panel110, Panel114, Panel122, Panel208, Panel209, "
     "Panel259, SpinEdit3, SpinEdit4"},
    {kFont, C(kNightText), E(180),  // 38
     "Label40, Label216-218, Label251, Label443-451, Label453, Label458-466, Label477-488, "
     "Label509, Label510"},
    // The day pictures. The anchor line's close tile Image383 is not among them: the line's
    // only close mark, it shows in both modes.
    {kVisible, kHidden, kShown,  // 28
     "Image67, Image78, Image110-112, Image122-125, Image370-375, Image381, Image382, Image384-388, Image391, "
     "Image392, Image398, Image407, Image408, Label688"},
    {kColour, E(58), C(0x444444),  // 20
     "Panel411, Panel439-457"},
    {kFont, C(kNightText), C(0x000000),  // 17
     "Label202-207, Label253-256, Label348, Panel143, Panel277, Panel279-281"},
    {kFont, C(kNightText), E(180),  // 15
     "Label425-437, Label604, Label706"},
    {kFont, C(kNightText), C(0x095B6D),  // 17
     "Label193-197, Label239, Label241, Label242, Label249, Label250, Label267, Label327-329, Panel90, Panel91, "
     "Panel122"},
    {kFont, C(kNightText), C(0x000000),  // 11
     "ComboBox2, ListBox26-33, SpinEdit3, SpinEdit4"},
    {kColour, C(0x000025), C(0xAAAAAA),  // 10
     "Edit69-78"},
    {kColour, E(58, 0x101010), E(59, 0x101010),  // 9
     "Panel109, Panel115, Panel131, Panel132, Panel265, Panel312, Panel313, Panel315, Panel393"},
    {kFont, C(kNightText), C(0x442200),  // 8
     "Label338-345"},
    {kBrush, C(0x000099), C(0x000000),  // 6
     "Shape1, Shape2, Shape4-7"},
    {kColour, C(0x000000), C(0xAAAAAA),  // 6
     "Edit51, Edit52, Edit102, Edit103, Panel305, Panel306"},
    {kFont, C(kNightText), C(0x38718D),  // 6
     "ListBox20-25"},
    {kColour, E(58, 0x001122), C(0x999999),  // 6
     "Panel413-415, Panel418-420"},
    {kFont, C(kNightText), C(0x0B5095),  // 5
     "Label580-582, Label619, Label620"},
    {kColour, E(58), E(59, 0x101010),  // 5
     "Panel129, Panel130, Panel361-363"},
    {kColour, E(58), E(59, 0x202020),  // 5
     "Panel86, Panel133-135, Panel247"},
    {kFont, C(kNightText), C(0x000000),  // 4
     "Label198-201"},
    // (the below-horizon box's own notice, light on its dark ground as the box's other lines)
    {kFont, C(kNightText), C(0xE8E8E8),  // 4
     "Label211-212"},
    {kFont, C(kNightText), C(0x33AAFF),  // 4
     "Label330-333"},
    {kFont, C(kNightText), E(180),  // 4
     "Label257-260"},
    {kColour, C(0x000000), E(180),  // 4
     "Panel241-244"},
    {kColour, C(0x002266), C(0x889900),  // 4
     "Panel141, Panel142, Panel144, Panel214"},
    {kColour, C(0x001144), C(0x2266AA),  // 4
     "Panel334-337"},
};

// The labelled tab buttons: dark by night, each its own colour by day.
const TThemeRow kTabs[] = {
    {kColour, C(kNightTile), C(0x6070F0), "Panel139"},  // "Objects"
    {kColour, C(kNightTile), C(0xEEAA33), "Panel143"},  // " Date >"
    {kColour, C(kNightTile), C(0x33BBCC), "Panel276"},  // "Graphs"
    {kColour, C(kNightTile), C(0x007FFF), "Panel277"},  // "Coords"
    {kColour, C(kNightTile), C(0xB000D0), "Panel278"},  // "Settings"
    {kColour, C(kNightTile), C(0xA0A010), "Panel279"},  // "HELP"
    {kColour, C(kNightTile), C(0x00CFFF), "Panel280"},  // "GOTO"
    {kColour, C(kNightTile), C(0x44FF44), "Panel281"},  // "Colours"
    {kColour, C(kNightTile), C(0xFFAA00), "Panel284"},  // "Moon Phase"
    {kColour, C(kNightTile), C(0x33DDEE), "Panel285"},  // "Solar Eclip."
    {kColour, C(kNightTile), C(0x3366FF), "Panel286"},  // "Lunar Eclip."
    {kColour, C(kNightTile), C(0xFF4488), "Panel287"},  // "Occult"
    {kColour, C(kNightTile), C(0xCC66CC), "Panel288"},  // "Lun Eart Con"
    {kColour, C(kNightTile), C(0xCCFF44), "Panel289"},  // "Planet. conj."
    {kColour, C(kNightTile), C(0xEE9999), "Panel290"},  // "Lunar conj."
    {kColour, C(kNightTile), C(0x88BBBB), "Panel291"},  // "Daily graph"
    {kColour, C(kNightTile), C(0x33FF44), "Panel292"},  // "Annular Vis."
    {kColour, C(kNightTile), C(0x66EEBB), "Panel293"},  // "Night Vis Obj"
    {kColour, C(kNightTile), C(0xBB66EE), "Panel294"},  // "Variable calc"
    {kColour, C(kNightTile), C(0x66EEFF), "Panel295"},  // "Jupiter satel."
    {kColour, C(kNightTile), C(0xEE5599), "Panel296"},  // "Saturn satel."
    {kColour, C(kNightTile), C(0x66CCAA), "Panel297"},  // "USER objects"
    {kColour, C(kNightTile), C(0x6688FF), "Panel298"},  // "Ephemeris"
    {kColour, C(kNightTile), C(0x789ABC), "Panel299"},  // "Add Comet"
    {kColour, C(kNightTile), C(0xFFDD99), "Panel300"},  // "Other"
    {kColour, C(kNightTile), C(0x88FF44), "Panel301"},  // "Thanks"
    {kColour, C(kNightTile), C(0x33FFAA), "Panel303"},  // "BMP editing"
    {kColour, C(kNightTile), C(0xFF33AA), "Panel304"},  // "www VM"
};

// The remaining assignments, one control each. "Panel338" by night takes the settings
// panel's fill (entry 58) but never darker than 0x000014; Panel402, Panel403 and Panel405 are
// a shade darker than the start-up settings panel Panel438.
const TThemeRow kSingle[] = {
    {kColour, C(0x000025), C(0x001144), "Edit40"},
    {kFont, C(kNightText), C(0x00BBBB), "Edit40"},
    {kColour, kUnchanged, E(105), "Edit43"},
    {kFont, kUnchanged, C(0x000000), "Edit43"},
    {kColour, C(0x000000), C(0xFFFFFF), "Label82"},
    {kFont, C(kNightText), C(0x220000), "Label210"},
    {kFont, C(kNightText), C(0x00568B), "Label334"},
    {kFont, C(kNightText), C(0x00568B), "Label335"},
    {kFont, C(kNightText), C(0x00568B), "Label336"},
    {kFont, C(kNightText), C(0x60DFFF), "Label337"},
    {kFont, C(kNightText), C(0x112266), "Label347"},
    {kColour, kUnchanged, C(0x5588DD), "Label515"},
    {kFont, C(kNightText), C(0x60DFFF), "Label587"},
    // (a light blue: the below-horizon box it stands on is dark by day too)
    {kFont, C(kNightText), C(0xFFCC66), "Label622"},
    {kFont, C(kNightText), C(0x60DFFF), "Label648"},
    {kColour, kUnchanged, E(105), "ListBox12"},
    {kFont, kUnchanged, C(0x000000), "ListBox12"},
    {kFont, C(kNightText), C(0x800000), "Memo2"},
    {kColour, C(0x003377), E(105), "Memo7"},
    {kFont, C(kNightText), C(0x331100), "Memo7"},
    {kFont, C(kNightText), C(0x800000), "Memo19"},
    {kColour, C(0x000014), C(0xBB9A38), "Panel3"},
    {kColour, C(0x000000), C(0xEDA067), "Panel7"},
    {kColour, C(kNightTile), C(0xAAAAAA), "Panel14"},
    {kColour, C(0x000000), C(0x111177), "Panel34"},
    {kColour, C(0x001144), E(59), "Panel38"},
    {kColour, C(0x000000), C(0xDB9944), "Panel41"},
    {kColour, E(58), C(0xCC8855), "Panel64"},
    {kColour, E(58), E(58), "Panel89"},
    {kColour, E(58), C(0xCC8855), "Panel92"},
    {kColour, C(0x000014), C(0x000080), "Panel103"},
    {kColour, kUnchanged, E(59, 0x101010), "Panel107"},
    {kColour, C(0x000014), C(0x22CCCC), "Panel108"},
    {kColour, E(58, -0x000020), E(59, -0x000020), "Panel112"},
    {kColour, C(0x000033), C(0x007FFF), "Panel116"},
    {kColour, C(kNightTile), C(0xEEAA33), "Panel118"},
    {kColour, E(58), C(0x111111), "Panel119"},
    {kFont, kUnchanged, C(0x000000), "Panel119"},
    {kColour, C(0x000014), C(0xEFC641), "Panel121"},
    {kFont, C(kNightText), C(0x440000), "Panel121"},
    {kColour, C(0x000014), C(0x2222CC), "Panel136"},
    {kColour, C(0x000014), C(0x777777), "Panel137"},
    {kColour, C(0x000014), C(0x2222CC), "Panel138"},
    {kFont, C(kNightText), C(0x000000), "Panel139"},
    {kColour, E(58, -0x000010), E(59, -0x00002E), "Panel207"},
    {kColour, C(0x000014), E(59), "Panel210"},
    {kColour, C(0x001125), E(59, 0x101010), "Panel211"},
    {kFont, C(kNightText), C(0x000000), "Panel211"},
    {kColour, C(0x000014), C(0x00A050), "Panel213"},
    {kFont, C(kNightText), C(0x000000), "Panel214"},
    {kColour, C(0x000014), C(0xBB9A38), "Panel256"},
    {kColour, C(0x001133), E(59), "Panel266"},
    {kColour, C(0x000000), E(59, 0x202020), "Panel267"},
    {kColour, C(0x000000), E(59, 0x202020), "Panel268"},
    {kColour, C(0x000000), E(59, 0x202020), "Panel269"},
    {kFont, C(kNightText), C(0x000000), "Panel276"},
    {kFont, C(kNightText), C(0x000000), "Panel282"},
    {kColour, C(0x000055), E(59), "Panel302"},
    {kColour, C(0x000033), E(59), "Panel307"},
    {kColour, C(0x000000), C(0x888888), "Panel309"},
    {kFont, C(kNightText), C(0x000000), "Panel309"},
    {kColour, C(0x000000), C(0x888888), "Panel310"},
    {kFont, C(kNightText), C(0x000000), "Panel310"},
    {kColour, C(0x000000), C(0x888888), "Panel311"},
    {kFont, C(kNightText), C(0x000000), "Panel311"},
    {kFont, C(kNightText), C(0x000000), "Panel313"},
    {kColour, {TThemeValue::EntryAtLeast, 58, 0x000014}, C(0x777777), "Panel338"},
    {kColour, E(58), E(108), "Panel340"},
    {kColour, E(58), C(0xC0C0C0), "Panel341"},
    {kColour, kUnchanged, E(59, 0x101010), "Panel356"},
    {kColour, kUnchanged, E(110), "Panel359"},
    {kColour, ColourOf("Panel438", -0x001010), ColourOf("Panel438", -0x101010), "Panel402"},
    {kColour, ColourOf("Panel438", -0x001010), ColourOf("Panel438", -0x101010), "Panel403"},
    {kColour, ColourOf("Panel438", -0x001010), ColourOf("Panel438", -0x101010), "Panel405"},
    {kColour, E(58), E(111), "Panel412"},
    {kColour, C(0x001133), C(0x888888), "Panel438"},
    {kColour, C(0x000014), C(0x2222CC), "Saturn.Panel138"},
    {kColour, C(0x000014), C(0xAAAAAA), "SpinEdit12"},
    {kColour, C(0x000014), C(0xAAAAAA), "SpinEdit13"},
};

// Text colours that would not be readable on their ground: by night the night text, by day a
// colour of the same hue dark or light enough for its ground (4.5:1), or black or near-white
// where the ground is strongly coloured.
const TThemeRow kReadable[] = {
    // amber captions of the conjunction, ephemeris, user-object and tips panels on the day panels
    {kFont, C(kNightText), C(0x005C7A),
     "CheckBox2-23, CheckBox80-84, Edit97-101, Label266Dec, Label266Decimal, Label266Magnitude, "
     "Label266Name, Label266Ra, Label266Sao, Label617, Label618, Label696, Label749, Label750, Panel356, "
     "RadioButton1, RadioButton2, RadioButton11, RadioButton12, RadioButton19-22, SpinEdit1, SpinEdit2"},
    // the map-object switches and the limits panel
    {kFont, C(kNightText), C(0x2A548B),
     "Label113Messier, Label113Title, Label316Dmag, Label316Doubles, Label316Limits, Label316Max, Label316Min, "
     "Label316Row0-11, Label316Title, Label316Type0-7, Label316Types"},
    // captions without names of their own: panel titles, the search, settings, telescope,
    // camera, tips and site panels
    {kFont, C(kNightText), C(0x005C7A),
     "Panel10/captions, Panel127/captions, Panel308/captions, Panel317/captions, "
     "Panel318/captions, Panel332/captions, Panel339/captions, Panel350/captions, Panel351/captions, "
     "Panel355/captions, Panel376/captions, Panel377/captions, Panel378/captions, Panel463/captions"},
    {kFont, C(kNightText), C(0x000000), "Panel207/captions, Panel374/captions, Panel403/captions, Panel424/captions, Panel438/captions"},
    // the Home and W key presets
    {kFont, C(kNightText), C(0x003550), "CheckBox30-39, CheckBox41-50, CheckBox58-77"},
    // black or dark captions on grey, teal, orange and light grounds
    {kFont, C(kNightText), C(0x000000),
     "CheckBox57, Edit114, Label226, Label353, Label527, Label528, Label543, Label556, Label572, Label573, "
     "Label589, Label590, Label614, Label616, Label621, Label624-626, Label628, Label630-632, Label635-637, "
     "Memo22, Memo23, Memo34, Panel141, Panel142, Panel144, Panel335, Panel337, Panel413-415, "
     "Panel418-420"},
    // the Mira light curve's captions on its grey ground by day
    {kFont, C(kNightText), C(0x000000), "Label517-526"},
    // the command bar's captions the first design gives no colour, black as the others there
    {kFont, C(kNightText), C(0x000000), "Label237, Label238, Label324"},
    // light captions on dark grounds: the top bar, the eclipse list's commands, the GoTo
    // coordinates, "Policz Księżyc", the below-horizon box, the occultation windows
    {kFont, C(kNightText), C(0xE8E8E8),
     "Label18, Label19, Label213, Label214, Label673, Label751, Memo9, Panel241-244, Panel246, "
     "Panel358, Panel411, Panel439-457, PrzegZak.Label4-8"},
    // white on the red "Zamknij" buttons, the purple "Ustawienia" tab, the links panel's red
    // header and the annual window's maroon axes (its day and hour labels)
    {kFont, C(kNightText), C(0xFFFFFF),
     "Annular.Label17-22, Annular.Label584-588, Label642, Panel136, Panel138, Panel278, Saturn.Panel138, Widok.Panel1"},
    // the file-name note on the green panel: its dark brown made darker
    {kFont, C(kNightText), C(0x001144), "Label346"},
};

// Derives the stage from the property and the control's name alone, so a new row needs no stage of
// its own. The tests run from the most specific to the catch-all, and the first that matches
// decides.
TThemeStage StageOf(const std::string& control, TThemeProperty property) {
    // Has to come before the name tests: Label688 is among the day pictures, and its name would
    // otherwise put it in the Texts stage.
    if (property == TThemeProperty::Visible) return TThemeStage::DayPictures;
    // Only the start of the name counts. Edit40 and Label113Messier are texts, while SpinEdit12
    // and Annular.Label17 begin differently and fall through to the Panels stage.
    for (const char* kind : {"Label", "CheckBox", "RadioButton", "Edit", "Memo", "Shape"})
        if (control.rfind(kind, 0) == 0) return TThemeStage::Texts;
    // The whole name is compared here, since a prefix test for ListBox1 would also catch ListBox10
    // to ListBox19. ListBox8 and above are not in ThemeLists and go with the panels.
    for (const TThemeList& l : ThemeLists)
        if (control == l.ListBox) return TThemeStage::Lists;
    // Everything left over lands here: panels, the other list boxes, combo boxes, spin edits and
    // controls named with a window prefix.
    return TThemeStage::Panels;
}

// Linear search through the whole expanded pass, used by ThemeValue to follow a ColourOf
// reference. The pointer refers into the static list, which is never changed after it is built, so
// it stays valid after the call.
const TThemeAssignment* FindAssignment(const std::string& control, TThemeProperty property) {
    // The first match in pass order is returned; a second assignment of the same control and
    // property would not be seen here.
    for (const TThemeAssignment& a : ThemeAssignments())
        if (a.Control == control && a.Property == property) return &a;
    // Null means that no row gives this control the property; the caller has to test for it.
    return nullptr;
}

}  // namespace

// These names also steer StageOf: adding or removing a list box here moves its assignments between
// the Lists and Panels stages. Every slot needs a non-null ListBox, because StageOf compares it
// with a std::string, so the array size here and in the header must follow the number of entries.
const TThemeList ThemeLists[7] = {
    {"./greckie.txt", "ListBox1"},          {"./skroty1.txt", "ListBox2"},
    {"./skroty2.txt", "ListBox3"},          {"./skroty3.txt", "ListBox4"},
    {"./skroty4.txt", "ListBox5"},          {"./gw_zmienne_typy1.txt", "ListBox6"},
    {"./gw_zmienne_typy2.txt", "ListBox7"},
};

// Uses the same test as ThemeValue, 2 for day and any other number for night, so the picture and
// the colours agree on the mode even for an unexpected value.
const char* NavigationPicture(int32_t displayMode) {
    return displayMode == 2 ? "./vm_buttons/group_01/navi_day.png" : "./vm_buttons/group_01/navi_noc.png";
}

// The leading spaces place each line within the note, so rewording a line means adjusting its
// indent too. Keep eleven entries: with fewer, the remaining pointers would be null.
const char* const NightModeNoteLines[11] = {
    "  ",
    "                                           TRYB NOCNY",
    "",
    "           Nie wszystkie funkcje mogą być dostępne w tym trybie.",
    "",
    "  Jeśli klikniesz w Górną Belkę lub wciśniesz klawisz [Del] to Górna Belka",
    "                          i inne panele znikną - nie będą oślepiać",
    "",
    "  Aby włączyć je z powrotem kliknij myszą u góry ekranu lub wciśnij [Del].",
    "",
    "                                   Kliknij w ten tekst, aby go zgasić.",
};

// Matches the Polish note index for index, with the heading at 1, the blank lines at 2, 4, 7 and 9
// and the closing hint at 10. The indents differ because the English lines have other lengths.
const char* const NightModeNoteLinesEnglish[11] = {
    "  ",
    "                                           NIGHT MODE",
    "",
    "             Not every function may be available in this mode.",
    "",
    "  Click the Top Bar or press [Del] and the Top Bar and the other panels",
    "                        will disappear, so that they do not dazzle.",
    "",
    "  To bring them back, click at the top of the screen or press [Del].",
    "",
    "                                   Click this text to hide it.",
};

// Gives the rows in the order they are written, shared rows first, then tabs, single controls and
// readable text colours. ThemeAssignments relies on this order within each stage.
const std::vector<TThemeRow>& ThemeRows() {
    // A local static is initialised on the first call only, and the language makes that hold even
    // if several threads arrive at once. Later calls just return the reference.
    static const std::vector<TThemeRow> rows = [] {
        std::vector<TThemeRow> all;
        // The sum of the four table sizes is the exact final count, so the vector does not
        // reallocate while it is filled. A new table has to be added both here and in the loop
        // below; missing from the loop, its rows would never reach the pass.
        all.reserve(std::size(kShared) + std::size(kTabs) + std::size(kSingle) + std::size(kReadable));
        using TTable = std::span<const TThemeRow>;
        // The arrays have different lengths and therefore different types; wrapping each in a span
        // gives the loop one common type without copying the rows.
        for (const TTable table : {TTable(kShared), TTable(kTabs), TTable(kSingle), TTable(kReadable)})
            for (const TThemeRow& row : table) all.push_back(row);
        // Each copied row still points to its control list as a string literal, which lives as
        // long as the program, so the copies need no ownership.
        return all;
    }();
    return rows;
}

// Turns the rows into one assignment per control: a row with "Panel141, Panel142, Panel144,
// Panel214" becomes four entries with the same property and values. References and pointers into
// the result stay good, as the list is const once built.
const std::vector<TThemeAssignment>& ThemeAssignments() {
    // A malformed control name makes ExpandControlNames throw out of this initialiser. The static
    // then counts as not initialised, so the exception reaches the caller and the next call tries
    // the whole build again.
    static const std::vector<TThemeAssignment> pass = [] {
        std::vector<TThemeAssignment> all;
        for (const TThemeRow& row : ThemeRows())
            for (std::string& name : ExpandControlNames(row.Controls))
                all.push_back({name, row.Property, row.Night, row.Day, StageOf(name, row.Property)});
        // Sorts by stage number, so the order of the enumerators in TThemeStage is the order of
        // the pass. The sort must be stable: within a stage, assignments keep the order of the
        // tables.
        std::stable_sort(all.begin(), all.end(),
                         [](const TThemeAssignment& a, const TThemeAssignment& b) { return a.Stage < b.Stage; });
        return all;
    }();
    return pass;
}

// Splits the list at commas, trims blanks, and handles each item as a single name or as a range.
// For "Label5-17, Edit3" it returns thirteen labels and then Edit3, in written order and without
// removing duplicates. An empty list gives an empty result.
std::vector<std::string> ExpandControlNames(const char* list) {
    std::vector<std::string> names;
    const std::string text(list);
    size_t at = 0;
    while (at < text.size()) {
        size_t end = text.find(',', at);
        // The last item has no comma after it and runs to the end of the text.
        if (end == std::string::npos) end = text.size();
        std::string item = text.substr(at, end - at);
        // Steps over the comma. After the last item this is one past the end of the text, which
        // ends the loop.
        at = end + 1;
        while (!item.empty() && item.front() == ' ') item.erase(item.begin());
        while (!item.empty() && item.back() == ' ') item.pop_back();
        // Only the first hyphen separates the ends of a range. A second one stays in the part
        // after it and is rejected there as a non-digit, so "Label1-2-3" throws.
        const size_t dash = item.find('-');
        // Without a hyphen, dash is npos and this takes the whole item, so the single-name branch
        // can check first in place of item.
        const std::string first = item.substr(0, dash);
        // Walks back over the trailing digits to find where the number starts. For
        // "Label316Row0-11" first is "Label316Row0" and digits ends at 11, so the 316 inside the
        // name stays in the prefix.
        size_t digits = first.size();
        while (digits > 0 && std::isdigit(static_cast<unsigned char>(first[digits - 1]))) --digits;
        // A single name must not be empty or all digits, must hold a digit somewhere and must have
        // no inner space. "Label266Dec" and "Panel10/captions" pass; the space test catches a
        // missing comma, as in "Label5 Label6".
        if (dash == std::string::npos) {
            // A single control: any name, with or without a number at its end.
            if (digits == 0 || first.find_first_of("0123456789") == std::string::npos ||
                first.find(' ') != std::string::npos)
                throw std::invalid_argument("control name: " + item);
            // Kept as written, so a number in a single name is not parsed or reformatted.
            names.push_back(item);
            continue;
        }
        // A range needs a number directly before the hyphen. "Edit-3" fails here, and so does
        // "Label5 - 17", where a space stands between the number and the hyphen.
        if (digits == first.size()) throw std::invalid_argument("control name: " + item);
        // The prefix belongs to the whole range and may contain a window name: "PrzegZak.Label4-8"
        // has the prefix "PrzegZak.Label". The part after the hyphen is the bare end number,
        // without the prefix.
        const std::string prefix = first.substr(0, digits), last = item.substr(dash + 1);
        // The empty test is needed because all_of is true for an empty string, and std::stoi would
        // then be given nothing to convert. Taking unsigned char keeps isdigit defined for bytes
        // above 127.
        if (last.empty() || !std::all_of(last.begin(), last.end(), [](unsigned char ch) { return std::isdigit(ch); }))
            throw std::invalid_argument("control range: " + item);
        // Both texts are known to be pure digits by now. A number too large for int makes
        // std::stoi throw std::out_of_range, a different type from the other errors here.
        const int from = std::stoi(first.substr(digits)), to = std::stoi(last);
        // Equal ends are allowed and give one name; only a range that runs backwards is refused,
        // where the loop below would silently add nothing.
        if (to < from) throw std::invalid_argument("control range: " + item);
        // Both ends are included. The numbers are written anew without leading zeros, so the
        // controls of a range must be numbered plainly.
        for (int n = from; n <= to; ++n) names.push_back(prefix + std::to_string(n));
    }
    return names;
}

// Picks the side for the mode and resolves it by its kind. The result goes into value, which is
// written only when the function returns true; on false it keeps what the caller put there, so the
// return value must be tested first.
bool ThemeValue(const TThemeAssignment& a, int32_t displayMode, uint32_t& value) {
    const TThemeValue& v = displayMode == 2 ? a.Day : a.Night;
    switch (v.Kind) {
        case TThemeValue::Fixed:
            value = static_cast<uint32_t>(v.Value);
            return true;
        case TThemeValue::Entry:
            // Unsigned arithmetic keeps negative offsets well defined: 0x303030 with -0x000020
            // gives 0x303010. The channels are not clamped: 0x40F860 plus 0x101010 gives 0x510870,
            // where green has wrapped to 08 and carried one into blue.
            value = static_cast<uint32_t>(ColourTable[v.Value]) + static_cast<uint32_t>(v.Offset);
            return true;
        case TThemeValue::EntryAtLeast:
            // For this kind Offset is the lower limit and is not added. The comparison is on the
            // whole number and not per channel: with a limit of 0x000014, an entry of 0x000010
            // becomes 0x000014, but 0x010000 is larger and stays, although its red is 0.
            value = static_cast<uint32_t>(std::max(ColourTable[v.Value], v.Offset));
            return true;
        case TThemeValue::ColourOf: {
            // Looks up the other control's assignment, not its present colour on screen, so it
            // does not matter which of the two is applied first: Panel402 comes before Panel438 in
            // the table and still gets the right shade.
            const TThemeAssignment* source = FindAssignment(v.Control, TThemeProperty::Colour);
            // The source is resolved in the same mode and may itself be of any kind, even another
            // reference. References must not form a circle, because the recursion has no other
            // end. A source left unchanged in this mode leaves the dependent control unchanged
            // too.
            if (!source || !ThemeValue(*source, displayMode, value)) return false;
            // For Panel402 by night this is 0x001133 - 0x001010 = 0x000123; by day 0x888888 -
            // 0x101010 = 0x787878.
            value += static_cast<uint32_t>(v.Offset);
            return true;
        }
        case TThemeValue::Shown:
            // A visibility shares the output parameter with the colours, so the caller must look
            // at the assignment's Property to know how to read the number.
            value = 1;
            return true;
        case TThemeValue::Hidden:
            value = 0;
            return true;
        case TThemeValue::Unchanged:
            break;
    }
    return false;
}

}  // namespace appearance
