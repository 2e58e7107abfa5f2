#include "tools/key_help/key_help.h"

#include <algorithm>
#include <stdexcept>

#include "vcl/gui/types.h"
#include "vcl/runtime/codepage.h"

namespace key_help {

namespace {

struct TNamedKey {
    uint16_t Key;
    const char* Polish;
    const char* English;
};

// The keys with a written name, in the help's order after the function keys.
const TNamedKey kViewKeys[] = {
    {vcl::VK_LEFT, "Strzałka w lewo", "Left arrow"},  {vcl::VK_RIGHT, "Strzałka w prawo", "Right arrow"},
    {vcl::VK_UP, "Strzałka w górę", "Up arrow"},      {vcl::VK_DOWN, "Strzałka w dół", "Down arrow"},
    {vcl::VK_PRIOR, "PageUp", "PageUp"},              {vcl::VK_NEXT, "PageDown", "PageDown"},
    {vcl::VK_HOME, "Home", "Home"},                   {vcl::VK_END, "End", "End"},
    {'W', "W", "W"},                                  {vcl::VK_SPACE, "Spacja", "Space"},
    {vcl::VK_DELETE, "Delete", "Delete"},             {vcl::VK_ESCAPE, "Esc", "Esc"},
    {vcl::VK_RETURN, "Enter", "Enter"},
};
const TNamedKey kWindowsKeys[] = {
    {vcl::VK_LWIN, "lewy Windows", "Left Windows"},
    {vcl::VK_RWIN, "prawy Windows", "Right Windows"},
};

// The mouse's lines, after the keys: the name and the text in Polish, then in English.
struct TMouseLine {
    const char* Polish[2];
    const char* English[2];
};
const TMouseLine kMouseLines[] = {
    {{"Lewy przycisk myszy", "kliknięty punkt na środek mapy"},
     {"Left mouse button", "the clicked point to the middle of the map"}},
    {{"Prawy przycisk myszy", "informacje o obiektach wokół klikniętego miejsca"},
     {"Right mouse button", "information on the objects around the clicked place"}},
    {{"Środkowy przycisk", "MENU"}, {"Middle button", "MENU"}},
    {{"Kółko myszy", "powiększenie mapy"}, {"Mouse wheel", "zoom of the map"}},
};

bool IsFunctionKey(uint16_t key) { return key >= vcl::VK_F1 && key <= vcl::VK_F12; }
bool IsLetterOrDigit(uint16_t key) { return (key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9'); }

// The place of a key in the help: the function keys, the view keys in their list, the letters
// (W is among the view keys), the digits, the Windows keys, and any other key by its code.
int Rank(uint16_t key) {
    if (IsFunctionKey(key)) return key - vcl::VK_F1;
    for (size_t i = 0; i < std::size(kViewKeys); ++i)
        if (kViewKeys[i].Key == key) return 100 + static_cast<int>(i);
    if (key >= 'A' && key <= 'Z') return 200 + key - 'A';
    if (key >= '0' && key <= '9') return 300 + key - '0';
    for (size_t i = 0; i < std::size(kWindowsKeys); ++i)
        if (kWindowsKeys[i].Key == key) return 400 + static_cast<int>(i);
    return 1000 + key;
}

std::string Cp1250(const std::string& utf8, const char* row) {
    std::string first;
    if (!vcl::Cp1250CanStore(utf8, &first))
        throw std::logic_error(std::string("the key help of ") + row + " has \"" + first +
                               "\", which Windows-1250 cannot store");
    return vcl::Utf8ToCp1250(utf8);
}

}  // namespace

std::string KeyName(uint16_t key, bool polish) {
    if (IsFunctionKey(key)) return "F" + std::to_string(key - vcl::VK_F1 + 1);
    for (const TNamedKey& k : kViewKeys)
        if (k.Key == key) return polish ? k.Polish : k.English;
    for (const TNamedKey& k : kWindowsKeys)
        if (k.Key == key) return polish ? k.Polish : k.English;
    if (IsLetterOrDigit(key)) return std::string(1, static_cast<char>(key));
    return {};
}

std::string KeyHelpFile(const std::vector<TCelvoInteractionCommands::TCommandRow>& rows, bool polish) {
    struct TLine {
        int Rank;
        std::string Name, Text;  // Windows-1250
    };
    std::vector<TLine> keys;
    for (const TCelvoInteractionCommands::TCommandRow& row : rows) {
        if (row.Key == 0) continue;
        const std::string name = KeyName(row.Key, polish);
        if (name.empty())
            throw std::logic_error(std::string("the key of ") + row.Name + " has no name in the key help");
        const char* text = polish ? row.HelpPolish : row.HelpEnglish;
        if (!text || !*text)
            throw std::logic_error(std::string(row.Name) + " binds " + name + " but has no key help text in " +
                                   (polish ? "Polish" : "English"));
        keys.push_back({Rank(row.Key), Cp1250(name, row.Name), Cp1250(text, row.Name)});
    }
    std::stable_sort(keys.begin(), keys.end(), [](const TLine& a, const TLine& b) { return a.Rank < b.Rank; });
    for (const TMouseLine& mouse : kMouseLines) {
        const char* const* line = polish ? mouse.Polish : mouse.English;
        keys.push_back({0, Cp1250(line[0], "the mouse"), Cp1250(line[1], "the mouse")});
    }

    // Every text starts in one column, three places after the longest name.
    size_t column = 0;
    for (const TLine& line : keys) column = std::max(column, line.Name.size());
    column += 3;
    std::string file = polish ? "KLAWISZE PROGRAMU VELMORA\r\n\r\n" : "KEYS OF VELMORA\r\n\r\n";
    for (const TLine& line : keys)
        file += " " + line.Name + std::string(column - line.Name.size(), ' ') + line.Text + "\r\n";
    return file;
}

}  // namespace key_help
