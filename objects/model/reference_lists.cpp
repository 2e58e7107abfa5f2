// The reference lists, the dictionary and the text search over the descriptions.
#include "objects/model/reference_lists.h"

#include "state/minor_bodies.h"
#include "state/text_catalogues.h"
#include "vcl/runtime/errors.h"
#include "vcl/runtime/numtext.h"
#include "vcl/runtime/paths.h"
#include "vcl/runtime/textfile.h"

namespace objects {

namespace {

std::string_view Columns(std::string_view line, size_t from, size_t count) {
    if (line.size() < from) return {};
    return line.substr(from - 1, count);
}

std::string UpperToLower(std::string_view text) {
    std::string s(text);
    for (char& ch : s)
        if (ch >= 'A' && ch <= 'Z') ch = static_cast<char>(ch - 'A' + 'a');
    return s;
}

}  // namespace

std::string LowerAZ(std::string_view text) { return UpperToLower(text); }

std::optional<std::string> LastNamedLine(const std::vector<std::string>& lines, std::string_view name) {
    const std::string_view key = name.substr(0, std::min<size_t>(20, name.size()));
    std::optional<std::string> found;
    for (const std::string& line : lines)
        if (Columns(line, 24, 20) == key && key.size() == 20) found = line;
    return found;
}

catalogue::TRaDec ReferencePosition(std::string_view line) {
    const long double hours = vcl::StrToInt(Columns(line, 10, 2));
    const long double minutes = vcl::StrToInt(Columns(line, 13, 2));
    const long double tenths = vcl::StrToInt(Columns(line, 15, 1));
    const long double degrees = vcl::StrToInt(Columns(line, 17, 2));
    const long double arcMinutes = vcl::StrToInt(Columns(line, 20, 2));
    catalogue::TRaDec p;
    p.RaHours = hours + minutes / 60 + tenths / 600;
    if (p.RaHours > 24) p.RaHours -= 24;
    p.DecDegrees = degrees + arcMinutes / 60;
    if (Columns(line, 16, 1) == "-") p.DecDegrees = -p.DecDegrees;
    return p;
}

std::string DictionaryLine(const std::string& line) {
    const size_t mark = line.find('#');
    if (mark == std::string::npos) return line;
    std::string head = line.substr(0, mark), text = line.substr(mark + 1);
    while (!head.empty() && head.back() == ' ') head.pop_back();
    const size_t from = text.find_first_not_of(' ');
    text = from == std::string::npos ? "" : text.substr(from);
    return head + " - " + text;
}

std::vector<std::string> DictionaryEntries(const std::vector<std::string>& lines, std::string_view start) {
    const std::string rule(83, '-');
    std::vector<std::string> memo = {rule, "Słownik astronomiczny Velmory (opracowanie własne programu)", rule, ""};
    for (const std::string& line : lines)
        if (std::string_view(line).substr(0, start.size()) == start) memo.push_back(DictionaryLine(line));
    return memo;
}

namespace {

// One search: the output, the hit counter and the end once the limit is passed.
class TSearch {
public:
    TSearch(const TTextSearchRequest& r, std::vector<std::string>& out)
        : request_(r), out_(out), phrase_(LowerAZ(r.Phrase)) {}

    struct TRow {
        std::string Prefix;
        bool Counted = true;
        bool LowerListed = false;   // the line folded before the comparison and listed so
        size_t FromColumn = 1;      // what follows the prefix: the line from this column
        bool EmptyAfter = false;    // an empty line after each listed line
        std::string Before{};       // a line added before each listed line
    };

    // Returns false when the search has ended (the limit passed).
    bool File(const std::string& name, const TRow& row, bool required) {
        const std::vector<std::string>* lines = nullptr;
        std::vector<std::string> privateLines;
        if (required) {
            lines = &catalogue::CachedLines(name);
        } else {
            if (!vcl::FileExists(name)) return true;
            privateLines = vcl::LoadTextLines(vcl::ResolveName(name));
            lines = &privateLines;
        }
        bool listed = false;
        for (const std::string& line : *lines) {
            const std::string folded = LowerAZ(line);
            if (folded.find(phrase_) == std::string::npos) continue;
            listed = true;
            if (!row.Before.empty()) out_.push_back(row.Before);
            const std::string& shown = row.LowerListed ? folded : line;
            out_.push_back(row.Prefix + (row.FromColumn > 1 ? std::string(Columns(shown, row.FromColumn, std::string::npos))
                                                            : shown));
            if (row.EmptyAfter) out_.push_back("");
            if (row.Counted && ++hits_ > TextSearchHitLimit) return false;
        }
        if (listed && row.Before.empty()) out_.push_back("   ");
        return true;
    }

    bool Asteroids() {
        bool listed = false;
        const std::string prefix = request_.English ? " Asteroid: " : " Planetoida: ";
        for (int k = 1; k <= AsteroidNameCount; ++k) {
            const std::string& name = AsteroidNames[k];
            if (name.empty() || LowerAZ(name).find(phrase_) == std::string::npos) continue;
            listed = true;
            out_.push_back(prefix + name);
            if (++hits_ > TextSearchHitLimit) return false;
        }
        if (listed) out_.push_back("   ");
        return true;
    }

    bool Run() {
        const bool pol = !request_.English;
        if (request_.DictionaryOnly) {
            if (pol) File(DictionaryFile, {"Słownik: ", true, false, 1, true, {}}, true);
            return true;
        }
        if (!request_.PrivateOnly && !Astronomical(pol)) return false;
        Private();
        return true;
    }

private:
    bool Astronomical(bool pol) {
        const bool eng = !pol;
        const TRow plain{};
        if (pol && !File("./konstelacje.txt", {" Konstelacja:  "}, true)) return false;
        if (pol && !File(catalogue::PolishStarFile, {" Gwiazda "}, true)) return false;
        if (eng && !File(catalogue::EnglishStarFile, {" Star: "}, true)) return false;
        if (!Asteroids()) return false;
        if (pol && !File("./mess_2000_new.txt", {" Messier - opisy: "}, true)) return false;
        if (pol && !File("./messier_notes.txt", {" Messier: "}, true)) return false;
        if (pol && !File(DictionaryFile, {"Słownik: ", true, false, 1, true, {}}, true)) return false;
        if (eng && !File("./ngc_2000_sac.txt", plain, true)) return false;
        if (pol && !File("./ngc_opisy_pol.txt", plain, true)) return false;
        if (pol && !File("./ic_opisy_pol.txt", plain, true)) return false;
        if (eng && request_.ObservingNotes) {
            if (!File("./sg_ngc_notes.txt", plain, true)) return false;
            if (!File("./sg_ic_notes.txt", plain, true)) return false;
        }
        if (!File(pol ? AsterismFilePol : AsterismFileEng, {pol ? " Asteryzm:   " : " Asterism:   "}, true)) return false;
        if (!File(pol ? GalaxyClusterFilePol : GalaxyClusterFileEng, {"", true, false, 61, false, {}}, true))
            return false;
        const char* caldwellHeader = "=========================  CALDWELL  ==========================";
        if (pol) {
            out_.push_back(caldwellHeader);
            if (!File("./caldwell.txt", {" Caldwell "}, true)) return false;
        } else {
            out_.push_back(caldwellHeader);
            if (!File("./caldwell_new.txt", {" Caldwell "}, true)) return false;
        }
        if (pol) {
            out_.push_back("=======================  GWIAZDOZBIORY  ========================");
            for (int i = 1; i <= ConstellationCount; ++i) {
                const std::string& abbrev = ConstellationAbbrevs[i];
                TRow row;
                row.Before = "       -------- Gwiazdozbiór :  " + abbrev + "  ---------";
                if (!File("./gwiazdozbiory/gw_" + abbrev + ".txt", row, true)) return false;
            }
            out_.push_back("   ");
        }
        return true;
    }

    // A section's header line: the Polish line as it stands, in English the section's English
    // name between the same rules.
    std::string Header(const char* polishLine, const char* english) const {
        if (!request_.English) return polishLine;
        return std::string("=========================    ") + english + "    =========================";
    }

    void Private() {
        out_.push_back(Header("========================    KARTOTEKI    =========================", "CARD FILES"));
        for (int n = 1; n <= 8; ++n)
            File("./PRIVATE/plankart" + std::to_string(n) + ".txt", {"kart=" + std::to_string(n) + " elem=", false, true},
                 false);
        out_.push_back("   ");
        out_.push_back(Header("=========================      LINKI      ==========================", "LINKS"));
        for (int n = 1; n <= 10; ++n)
            File("./links" + std::to_string(n) + ".txt", {"links" + std::to_string(n) + "  ", false, true}, false);
        out_.push_back("=========================      MEMO      =========================");
        File("./PRIVATE/memo.txt", {"", false, true}, false);
        out_.push_back(Header("=========================      IMIENINY      =========================", "NAME DAYS"));
        File("./Imieniny.txt", {"", false, true}, false);
        out_.push_back(Header("=========================    ROCZNICE    =========================", "ANNIVERSARIES"));
        if (!File("./PRIVATE/rocznice.txt", {"", true, false}, false)) return;
        out_.push_back(Header("=========================      AKTU      =========================", "NEWS"));
        File("./aktu.txt", {"", false, true}, false);
        out_.push_back("=========================      NOTES      =========================");
        for (int n = 1; n <= 20; ++n) {
            const std::string nn = (n < 10 ? "0" : "") + std::to_string(n);
            File("./PRIVATE/zesz" + std::to_string(n) + ".txt", {"zesz_" + nn + "  ", false, true}, false);
        }
        out_.push_back("   ");
    }

    const TTextSearchRequest& request_;
    std::vector<std::string>& out_;
    std::string phrase_;
    int hits_ = 0;
};

}  // namespace

void RunTextSearch(const TTextSearchRequest& request, std::vector<std::string>& out) {
    out.push_back(request.English ? " FINDING THE PHRASE IN THE DESCRIPTION TEXTS "
                                  : " ODNAJDYWANIE SZUKANEJ FRAZY W TEKSTACH OPISÓW ");
    out.push_back(" ----------------------------------------------------------------------------- ");
    TSearch(request, out).Run();
}

}  // namespace objects
