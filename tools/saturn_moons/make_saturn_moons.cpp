// Writes the yearly tables of Saturn's moons, "sat_satel_<year>.txt", from the satellite
// theory of the core (the same code the program runs when a year's file is missing).
//
//   velmora_make_saturn_moons [--out DIR] [--check] [FIRST [LAST]]
//
// The years FIRST .. LAST (default 2024 .. 2032, the years the program folder ships) within
// 1700 .. 2150. --out writes into DIR (default data/); --check compares with the files there
// and exits 1 when one differs or is missing. Reruns write the same bytes.
#include <iostream>
#include <string>

#include "planners/model/saturn_moon_table.h"
#include "tools/common/generated_file.h"

namespace {

int Usage() {
    std::cerr << "usage: velmora_make_saturn_moons [--out DIR] [--check] [FIRST [LAST]]  (years 1700 .. 2150)\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::string out = "data";
    bool check = false;
    int years[2] = {2024, 2032}, given = 0;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--out" && i + 1 < argc) out = argv[++i];
        else if (a == "--check") check = true;
        else if (given < 2 && !a.empty() && a.find_first_not_of("0123456789") == std::string::npos)
            years[given++] = std::stoi(a);
        else return Usage();
    }
    if (given == 1) years[1] = years[0];
    if (years[0] < SaturnMoonFirstYear || years[1] > SaturnMoonLastYear || years[0] > years[1]) return Usage();
    int differences = 0;
    for (int year = years[0]; year <= years[1]; ++year) {
        const tools::TGeneratedFile r =
            tools::WriteOrCheckGenerated(out + "/sat_satel_" + std::to_string(year) + ".txt", SaturnMoonYearText(year), check);
        if (r == tools::TGeneratedFile::WriteFailed) return 1;
        if (r == tools::TGeneratedFile::Differs) ++differences;
    }
    if (check) {
        if (differences) return 1;
        std::cout << "Saturn moon tables current (" << years[1] - years[0] + 1 << " years)\n";
    }
    return 0;
}
