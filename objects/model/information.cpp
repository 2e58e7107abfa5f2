#include "objects/model/information.h"

#include <cstdlib>
#include <limits>

#include "state/columns.h"

namespace objects {

namespace {

struct THeader {
    const char* Language;  // nullptr: both
    const char* Word;      // compared from column 2
    const char* Line;
};

// In the order they are tested; a kind with two entries (Palomar) gets both.
const THeader Headers[] = {
    {"polski", "Gwiazda",
     " Gwiazda:  alfa   JD=2000.0   delta  jasność   mag   mi-al   mi-de widmo   HIP    HD      DM     SAO  Flam Bayer Konst Nazwa"},
    {"english", "Star",
     " Star:     alpha  JD=2000.0   delta    magnitudo     mi-al   mi-de spectr  HIP    HD      DM     SAO  Flam Bayer Const Name"},
    {"polski", "Messier", " Messier  nr    NGC nr    TYP    alfa     delta   mag      rozm 1   rozm 2   kąt Nazwa"},
    {"english", "Messier", " Messier  no.   NGC no.   TYPE   alpha    delta   mag      diam 1   diam 2 angle Name"},
    {"polski", "NGC", " NGC  nr   TYP    alfa     delta   mag      rozm 1   rozm 2   kąt Nazwa"},
    {"english", "NGC", " NGC  no.  TYPE   alpha    delta   mag      diam 1   diam 2 angle Name"},
    {"polski", "IC", " IC  nr    TYP    alfa     delta   mag      rozm 1   rozm 2   kąt Nazwa"},
    {"english", "IC", " IC  no.   TYPE   alpha    delta   mag       diam 1   diam 2 angle Name"},
    {nullptr, "Caldwell", "               nr             TYP    alfa     delta   mag       rozm 1   rozm 2  kąt Nazwa"},
    {"polski", "Palomar", " Gromada kulista            alfa            delta         konstelacja        roz min.k. mag "},
    {"polski", "Palomar", "                                                    konst alfa     delta   jas         roz min.k."},
    {"english", "Palomar", " Globular cluster           alpha            delta        constellation       diam `    mag "},
    {"english", "Palomar", "                                                    const alpha     delta   jas        roz min.k."},
    {"polski", "Collind", "                                       konst               alfa           delta    roz min.k.   komentarz"},
    {"english", "Collind", "                                       const               alfa           delta    diam`  description"},
    {"polski", "Melotte",
     "                                                 typ             konstelacja      alfa       delta        roz min.k.   komentarz"},
    {"english", "Melotte",
     "                                                 type            constellation    alpha      delta       diam`  description"},
    {"polski", "Herschel", "                               typ    komentarz"},
    {"english", "Herschel", "                               type   description"},
    {"polski", "Gromada gal", "                     typ    alfa    delta nazwa                     rozm`      komentarz"},
    {"english", "Galaxy clu", "                     type   alpha  delta  name                       diam  "},
    {"polski", "Podwójna",
     "                           alfa      delta numer   skład. separacja stara/nowa jasnosc dwóch składników        widmo  "},
    {"english", "Double",
     "                           alpha     delta  no.            separation old/new  brightness 1/2            spectrum  "},
    {"polski", "Zmienna", "          nazwa      alfa      delta   typ         jasn. max     jans. min     okres w dobach "},
    {"english", "Variable", "          name       alpha     delta   type        bright. max   bright. min   in days "},
    {"polski", "Carbon", " Czerwona gw. nazwa        alfa         delta     zmienność   widmo   "},
    {"english", "Carbon", " Red Star     name         alpha         delta    variability spectrum   "},
    {"polski", "Pulsar", "        alfa           delta         oznaczenie                 okres pulsowania"},
    {"english", "Pulsar", "        alpha          delta         designation                period"},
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
    for (const THeader& h : Headers) {
        if (h.Language ? language != h.Language : (language != "polski" && language != "english")) continue;
        if (!KindIs(line, h.Word)) continue;
        memo.emplace_back(h.Line);
        memo.push_back(InformationRule());
    }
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
