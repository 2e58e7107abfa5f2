#include "objects/model/information.h"

#include <cstdlib>
#include <limits>

#include "state/columns.h"
#include "state/map_layers.h"

namespace objects {

namespace {

struct THeader {
    const char* Language;  // nullptr: both
    const char* Word;      // compared from column 2
    const char* Line;
};

// The kinds that are no map layer's (a map layer's rows give their own headers).
const THeader Headers[] = {
    {"polski", "Gwiazda",
     " Gwiazda:  alfa   JD=2000.0   delta  jasność   mag   mi-al   mi-de widmo   HIP    HD      DM     SAO  Flam Bayer Konst Nazwa"},
    {"english", "Star",
     " Star:     alpha  JD=2000.0   delta    magnitudo     mi-al   mi-de spectr  HIP    HD      DM     SAO  Flam Bayer Const Name"},
    {"polski", "Rój me", "               nazwa roju                  aktywmość     maksimum   alfa   delta  ZHR"},
    {"english", "Meteor", "                name                        activity        maximum  alpha   delta  ZHR"},
};

// The characters of the line from column 2 on begin with the word (a column is a
// character: the Polish letters count once).
bool KindIs(std::string_view line, std::string_view word) {
    if (line.empty()) return false;
    const std::string_view rest = line.substr(1);
    return rest.substr(0, word.size()) == word;
}

}  // namespace

std::string InformationRule() { return std::string(127, '-'); }

std::vector<std::string> InformationTable(std::string_view line, std::string_view language) {
    while (!line.empty() && line.back() == ' ') line.remove_suffix(1);
    std::vector<std::string> memo;
    // A line begins with the word of one kind at most; a kind with two headers (Palomar)
    // gets both, in order.
    const auto header = [&](const char* headerLanguage, const char* word, const char* headerLine) {
        if (headerLanguage ? language != headerLanguage : (language != "polski" && language != "english")) return;
        if (!KindIs(line, word)) return;
        memo.emplace_back(headerLine);
        memo.push_back(InformationRule());
    };
    for (const THeader& h : Headers) header(h.Language, h.Word, h.Line);
    for (const TMapLayer& row : MapLayers())
        for (const TMapLayer::TInfoHeader& h : row.InfoHeaders) header(h.Language, h.Word, h.Line);
    memo.emplace_back(line);
    return memo;
}

std::string NearestListedLine(const std::vector<std::string>& listed, int32_t x, int32_t y) {
    std::string nearest;
    long long best = std::numeric_limits<long long>::max();
    for (const std::string& entry : listed) {
        long double px = 0, py = 0;
        if (!shell::TryNumField(shell::Cols(entry, 1, 4), px) || !shell::TryNumField(shell::Cols(entry, 7, 10), py))
            continue;
        const long long dx = static_cast<long long>(px) - x, dy = static_cast<long long>(py) - y;
        const long long d = dx * dx + dy * dy;
        if (d < best) {
            best = d;
            nearest = std::string(shell::Cols(entry, 13, entry.size()));
        }
    }
    return nearest;
}

int32_t SteppedPanelHeight(int32_t height, bool taller) {
    const int32_t h = height + (taller ? 15 : -15);
    return h < 100 ? 100 : h > 600 ? 600 : h;
}

}  // namespace objects
