// The yearly files of the phenomena of Jupiter's four large moons as the program makes them
// on first use (core/galilean_phenomena.h), written into a folder or compared with the
// shipped ones:
//
//   velmora_galsat_years [--check] [--threads N] [--raw DIR] [--out DIR] FIRST [LAST]
//
// Writes DIR/galsat_YYYY.txt (default DIR: the current folder) for the years FIRST to LAST.
// --check compares with the files in DIR instead: for each year it prints the events of
// either file missing from the other and those whose minute differs, and the time the year
// took; exit 1 when a file differs. --raw writes the unrounded instants of the years into
// DIR/galsat.tsv for tools/events/check_ephem.py, as make_galsat.js --raw does.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "core/galilean_phenomena.h"
#include "tools/common/generated_file.h"

namespace {

std::vector<std::string> SplitCrLf(const std::string& text) {
    std::vector<std::string> lines;
    size_t at = 0;
    while (at < text.size()) {
        size_t end = text.find('\n', at);
        if (end == std::string::npos) end = text.size();
        std::string l = text.substr(at, end - at);
        if (!l.empty() && l.back() == '\r') l.pop_back();
        lines.push_back(l);
        at = end + 1;
    }
    return lines;
}

// Minutes of a line's instant from the start of its month's year (only for comparing).
long Minute(const std::string& l) {
    static const std::string months = "JanFebMarAprMayJunJulAugSepOctNovDec";
    const long month = static_cast<long>(months.find(l.substr(20, 3)) / 3);
    return ((month * 31 + std::stol(l.substr(17, 2))) * 24 + std::stol(l.substr(29, 2))) * 60 +
           std::stol(l.substr(32, 2));
}

}  // namespace

int main(int argc, char** argv) {
    bool check = false;
    unsigned threads = 0;
    std::string out = ".", raw;
    std::vector<int> years;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--check") check = true;
        else if (a == "--threads" && i + 1 < argc) threads = static_cast<unsigned>(std::atoi(argv[++i]));
        else if (a == "--out" && i + 1 < argc) out = argv[++i];
        else if (a == "--raw" && i + 1 < argc) raw = argv[++i];
        else years.push_back(std::atoi(argv[i]));
    }
    if (years.empty() || years.size() > 2) {
        std::cerr << "usage: velmora_galsat_years [--check] [--threads N] [--raw DIR] [--out DIR] FIRST [LAST]\n";
        return 2;
    }
    const int first = years[0], last = years.size() > 1 ? years[1] : years[0];
    long events = 0, missing = 0, extra = 0, shifted = 0;
    int differing = 0;
    std::string rawText = "# moon\tcode\tstart\tjd_ut\n";
    for (int year = first; year <= last; ++year) {
        if (!raw.empty()) {
            static const char* const codes[4] = {"Ecl", "Occ", "Tra", "Sha"};
            for (const galilean::TPhenomenon& p : galilean::ScanPhenomena(galilean::YearScanGrid(year), threads)) {
                int y = 0;
                galilean::PhenomenonLine(p, &y);
                if (y != year) continue;
                char row[80];
                std::snprintf(row, sizeof row, "%d\t%s\t%s\t%.7f\n", p.Moon + 1, codes[p.Kind], p.Start ? "sta" : "end",
                              p.UT + 2451545);
                rawText += row;
            }
        }
        const auto start = std::chrono::steady_clock::now();
        const std::vector<std::string> lines = galilean::PhenomenaYearLines(year, threads);
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        std::string text;
        for (const std::string& l : lines) text += l + "\r\n";
        const std::string path = out + "/galsat_" + std::to_string(year) + ".txt";
        if (!check) {
            if (tools::WriteOrCheckGenerated(path, text, false) != tools::TGeneratedFile::Written) return 1;
            std::cout << path << ": " << lines.size() << " lines, " << seconds << " s\n";
            continue;
        }
        std::ifstream f(path, std::ios::binary);
        const std::string old((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
        // Events keyed by moon, kind and phase, in order: the n-th of a key in one file is
        // matched with the n-th in the other when their minutes are within 2 minutes.
        std::map<std::string, std::vector<std::pair<long, std::string>>> mine, theirs;
        for (const std::string& l : lines) mine[l.substr(0, 12)].push_back({Minute(l), l});
        for (const std::string& l : SplitCrLf(old))
            if (l.size() >= 34) theirs[l.substr(0, 12)].push_back({Minute(l), l});
        long yearMissing = 0, yearExtra = 0, yearShifted = 0;
        for (auto& [key, list] : theirs) {
            auto& ours = mine[key];
            size_t i = 0, j = 0;
            while (i < list.size() || j < ours.size()) {
                if (i < list.size() && j < ours.size() && std::labs(list[i].first - ours[j].first) <= 2) {
                    if (list[i].second != ours[j].second) {
                        ++yearShifted;
                        std::cout << "  shipped " << list[i].second << "  made " << ours[j].second << "\n";
                    }
                    ++i;
                    ++j;
                } else if (j >= ours.size() || (i < list.size() && list[i].first < ours[j].first)) {
                    ++yearMissing;
                    std::cout << "  only shipped " << list[i++].second << "\n";
                } else {
                    ++yearExtra;
                    std::cout << "  only made    " << ours[j++].second << "\n";
                }
            }
        }
        for (auto& [key, ours] : mine)
            if (!theirs.count(key))
                for (const auto& e : ours) {
                    ++yearExtra;
                    std::cout << "  only made    " << e.second << "\n";
                }
        const bool same = text == old;
        if (!same) ++differing;
        events += static_cast<long>(lines.size());
        missing += yearMissing;
        extra += yearExtra;
        shifted += yearShifted;
        std::cout << year << ": " << lines.size() << " events, " << yearShifted << " a minute apart, " << yearMissing
                  << " only shipped, " << yearExtra << " only made, " << (same ? "same bytes" : "DIFFERS") << ", "
                  << seconds << " s\n";
    }
    if (!raw.empty() &&
        tools::WriteOrCheckGenerated(raw + "/galsat.tsv", rawText, false) != tools::TGeneratedFile::Written)
        return 1;
    if (check) {
        std::cout << "total: " << events << " events, " << shifted << " a minute apart, " << missing
                  << " only shipped, " << extra << " only made; " << differing << " files differ\n";
        return differing ? 1 : 0;
    }
    return 0;
}
