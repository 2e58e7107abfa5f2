// Writes the lunar occultation prediction files "OCCULT/<short name>.txt" of the program
// folder's sites from the program's Moon and its bright-star catalogue (the same code the
// program runs when a site's file is missing).
//
//   velmora_make_occultations [--out DIR] [--check] [--sites N,N,...] [--years FIRST-LAST] [--list]
//
// Reads DIR/cat_mis_65.txt and the site files DIR/hor_NN.txt (default DIR data/) and writes
// DIR/OCCULT/<key>.txt for every site of the list over the years 2026 to 2036, or the years
// given (for checks over other spans; the shipped files are 2026-2036) (the free
// slots, at latitude and longitude 0, are left to the program). --sites takes site numbers; --check compares with the files there and exits 1
// when one differs or is missing; --list prints each site's number of events and bytes.
// Reruns write the same bytes.
#include <chrono>
#include <cstdio>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "planners/model/occultation_predictions.h"
#include "tools/common/generated_file.h"
#include "vcl/runtime/errors.h"
#include "vcl/runtime/paths.h"
#include "vcl/runtime/textfile.h"

namespace {

int Usage() {
    std::cerr << "usage: velmora_make_occultations [--out DIR] [--check] [--sites N,N,...] [--years FIRST-LAST] [--list]\n";
    return 2;
}

std::string Trimmed(std::string s) {
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.pop_back();
    const size_t f = s.find_first_not_of(" \t");
    return f == std::string::npos ? std::string() : s.substr(f);
}

double Number(std::string s) {
    for (char& c : s)
        if (c == ',') c = '.';
    return std::stod(s);
}

}  // namespace

int main(int argc, char** argv) {
    std::string out = "data";
    bool check = false, list = false;
    std::vector<int> sites;
    for (int n = 1; n <= 99; ++n) sites.push_back(n);
    bool chosen = false;
    int FirstYear = 2026, LastYear = 2036;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--out" && i + 1 < argc) out = argv[++i];
        else if (a == "--years" && i + 1 < argc) {
            char rest = 0;
            if (std::sscanf(argv[++i], "%d-%d%c", &FirstYear, &LastYear, &rest) != 2 || FirstYear < 2000 ||
                LastYear > 2099 || LastYear < FirstYear)
                return Usage();
        }
        else if (a == "--check") check = true;
        else if (a == "--list") list = true;
        else if (a == "--sites" && i + 1 < argc) {
            sites.clear();
            chosen = true;
            std::stringstream ss(argv[++i]);
            std::string n;
            while (std::getline(ss, n, ',')) {
                if (n.empty() || n.find_first_not_of("0123456789") != std::string::npos) return Usage();
                sites.push_back(std::stoi(n));
            }
        } else return Usage();
    }
    try {
        const auto start = std::chrono::steady_clock::now();
        vcl::SetProgramFolder(out);
        const std::vector<occult::TPredictionStar> stars = occult::PredictionStars(vcl::ReadAllLines("./cat_mis_65.txt"));
        const double firstUT = occult::JulianDayOfDate(FirstYear, 1, 1);
        const double lastUT = occult::JulianDayOfDate(LastYear + 1, 1, 1);
        const occult::TLunarTrack track(firstUT - 1, lastUT + 1);
        const std::vector<occult::TApproach> approaches = occult::GeocentricApproaches(track, stars);
        if (list)
            std::cout << stars.size() << " stars, " << approaches.size() << " approaches, "
                      << std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() << " s\n";
        int differences = 0, files = 0;
        size_t total = 0;
        for (int number : sites) {
            char name[32];
            std::snprintf(name, sizeof name, "./hor_%02d.txt", number);
            const std::vector<std::string> siteLines = vcl::ReadAllLines(name);
            if (siteLines.size() < 7) throw vcl::EInOutError(std::string(name) + ": not a site file");
            occult::TPredictionSite site;
            site.Name = Trimmed(siteLines[1]);
            site.Longitude = Number(Trimmed(siteLines[2]));
            site.Latitude = Number(Trimmed(siteLines[3]));
            site.Key = Trimmed(siteLines[6]);
            if (!chosen && site.Longitude == 0 && site.Latitude == 0) continue;
            const auto events = occult::SiteEvents(site, track, stars, approaches, firstUT, lastUT);
            std::string bytes;
            for (const std::string& line : occult::PredictionFileLines(site, stars, events, FirstYear, LastYear))
                bytes += line + "\r\n";
            total += bytes.size();
            ++files;
            if (list)
                std::cout << site.Key << ": " << events.size() << " events, " << bytes.size() << " bytes, "
                          << std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() << " s\n";
            const tools::TGeneratedFile r = tools::WriteOrCheckGenerated(out + "/OCCULT/" + site.Key + ".txt", bytes, check);
            if (r == tools::TGeneratedFile::WriteFailed) return 1;
            if (r == tools::TGeneratedFile::Differs) ++differences;
        }
        if (list) std::cout << "total " << total << " bytes\n";
        if (check) {
            if (differences) return 1;
            std::cout << "occultation prediction files current (" << files << " sites)\n";
        }
    } catch (const std::exception& e) {
        std::cerr << e.what() << "\n";
        return 1;
    }
    return 0;
}
