#include "state/deep_sky.h"

#include <cmath>

#include "state/columns.h"
#include "vcl/runtime/textfile.h"

TCatalogPosition MessierPositions[MessierCapacity + 1];
double MessierMagnitudes[MessierCapacity + 1];
TCatalogPosition PalomarPositions[PalomarCapacity + 1];
TNgcEntry NgcTable[NgcCapacity + 1];
std::string NgcLines[NgcCapacity + 1];
int32_t NgcMaxNumber = 0;
TIcEntry IcTable[IcCapacity + 1];
std::string IcLines[IcCapacity + 1];
int32_t IcMaxNumber = 0;
TClusterEntry CollinderTable[CollinderCapacity + 1];
TClusterEntry HerschelTable[HerschelCapacity + 1];
TClusterEntry MelotteTable[MelotteCapacity + 1];
TCatalogPosition CaldwellPositions[CaldwellCapacity + 1];
TCollinderSize CollinderSizes[ClusterSizeCapacity + 1];
int32_t CollinderCount = 0;
TCollinderSize MelotteSizes[ClusterSizeCapacity + 1];
int32_t MelotteCount = 0;
int32_t HerschelUnmatchedCount = 0;

namespace shell {
namespace {

void CheckIndex(const char* name, long k, long capacity) {
    if (k < 1 || k > capacity) TooLong(name, capacity);
}

long double SignedMagnitude(long double magnitude, char sign) { return sign == '-' ? -magnitude : magnitude; }

void LoadSizes(const char* name, TCollinderSize* table, int32_t& count) {
    long n = 0;
    ForEachLine(name, [&](const std::string& line, long k) {
        CheckIndex(name, k, ClusterSizeCapacity);
        table[k].Number = IntField(Cols(line, 1, 3));
        table[k].SizeArcmin = IntField(Cols(line, 5, 7));
        n = k;
        return true;
    });
    count = static_cast<int32_t>(n);
}

// The entry of an NGC or IC object by number: the first stored line whose number is N.
// Lines are stored at their own number, so only line N can match.
bool FindNgc(int32_t n, TClusterEntry& out) {
    if (n < 1 || n > NgcMaxNumber || n > NgcCapacity || NgcLines[n].empty()) return false;
    out.RaHours = NgcTable[n].RaHours;
    out.DecDegrees = NgcTable[n].DecDegrees;
    out.Size = static_cast<double>(std::nearbyint(NgcTable[n].SizeArcsec));
    return true;
}

bool FindIc(int32_t n, TClusterEntry& out) {
    if (n < 1 || n > IcMaxNumber || n > IcCapacity || IcLines[n].empty()) return false;
    out.RaHours = IcTable[n].RaHours;
    out.DecDegrees = IcTable[n].DecDegrees;
    out.Size = static_cast<double>(std::nearbyint(IcTable[n].SizeArcsec));
    return true;
}

// Columns 5-8 number, 18-31 position and 44-50 size of a SAC line, shared by NGC and IC.
template <typename Entry>
int32_t ReadSacLine(const char* name, const std::string& line, Entry* table, std::string* lines,
                    long capacity) {
    const int32_t n = IntField(Cols(line, 5, 8));
    CheckIndex(name, n, capacity);
    lines[n] = line;
    table[n].RaHours = static_cast<double>(NumField(Cols(line, 18, 19)) + NumField(Cols(line, 21, 24)) / 60);
    table[n].DecDegrees = static_cast<double>(
        SignedMagnitude(NumField(Cols(line, 27, 28)) + NumField(Cols(line, 30, 31)) / 60, Col(line, 26)));
    return n;
}

template <typename Entry>
void ReadSacSize(const std::string& line, Entry& entry) {
    // A missing size (blank columns, or a line that ends before them) is no error.
    const auto size = Cols(line, 44, 48);
    if (IsBlank(size)) return;
    const long double v = NumField(size);
    entry.SizeArcsec = static_cast<double>(Col(line, 50) == 'm' ? v * 60 : v);
}

}  // namespace

void LoadClusterSizes() {
    LoadSizes("./collinder_size.txt", CollinderSizes, CollinderCount);
    LoadSizes("./melotte_size.txt", MelotteSizes, MelotteCount);
}

void LoadMessier() {
    const char* name = "./mess_2000_new.txt";
    ForEachLine(name, [&](const std::string& line, long k) {
        CheckIndex(name, k, MessierCapacity);
        MessierPositions[k].RaHours = static_cast<double>(
            IntField(Cols(line, 24, 25)) + IntField(Cols(line, 27, 28)) / 60.0L + IntField(Cols(line, 30, 30)) / 600.0L);
        MessierPositions[k].DecDegrees = static_cast<double>(
            SignedMagnitude(IntField(Cols(line, 33, 34)) + IntField(Cols(line, 36, 37)) / 60.0L, Col(line, 32)));
        MessierMagnitudes[k] = static_cast<double>(NumField(Cols(line, 40, 43)));
        return true;
    });
}

void LoadPalomar() {
    const char* name = "./palomar.txt";
    ForEachLine(name, [&](const std::string& line, long k) {
        CheckIndex(name, k, PalomarCapacity);
        long double ra = IntField(Cols(line, 6, 7)) + IntField(Cols(line, 10, 11)) / 60.0L +
                         NumField(Cols(line, 14, 17)) / 3600;
        if (ra > 24) ra -= 24;
        const long double dec = SignedMagnitude(IntField(Cols(line, 22, 23)) + IntField(Cols(line, 27, 28)) / 60.0L +
                                           IntField(Cols(line, 31, 32)) / 3600.0L,
                                       Col(line, 21));
        PalomarPositions[k] = {static_cast<double>(ra), static_cast<double>(dec)};
        return true;
    });
}

void LoadNgc() {
    const char* name = "./ngc_2000_sac.txt";
    int32_t last = NgcMaxNumber;
    ForEachLine(name, [&](const std::string& line, long) {
        if (Cols(line, 2, 4) == "---") return false;  // end of the data
        const int32_t n = ReadSacLine(name, line, NgcTable, NgcLines, NgcCapacity);
        NumField(Cols(line, 34, 37));  // the magnitude column must hold a number
        NgcTable[n].Magnitude = 14.0;
        ReadSacSize(line, NgcTable[n]);
        last = n;
        return true;
    });
    NgcMaxNumber = last;
}

void LoadIc() {
    const char* name = "./ic_2000_sac.txt";
    int32_t last = IcMaxNumber;
    ForEachLine(name, [&](const std::string& line, long) {
        const int32_t n = ReadSacLine(name, line, IcTable, IcLines, IcCapacity);
        ReadSacSize(line, IcTable[n]);
        last = n;
        return true;
    });
    IcMaxNumber = last;
}

namespace {

// The columns of a cluster list: the NGC / IC reference and the position.
// Each field starts at its column and is two characters wide (the number four).
struct TClusterColumns {
    size_t id, number;                // "NGC" or "IC" at id, the catalogue number at number
    size_t hours, minutes, seconds;   // right ascension
    size_t sign, degrees, arcmin, arcsec;  // declination
};

// Collinder and Melotte: the line's own position, or that of the NGC or IC object it names.
void LoadClusterList(const char* name, TClusterEntry* table, long capacity, const TClusterColumns& c, long special) {
    ForEachLine(name, [&](const std::string& line, long k) {
        CheckIndex(name, k, capacity);
        TClusterEntry e;
        long double ra = IntField(Cols(line, c.hours, c.hours + 1)) + IntField(Cols(line, c.minutes, c.minutes + 1)) / 60.0L +
                         NumField(Cols(line, c.seconds, c.seconds + 1)) / 3600;
        if (ra >= 24) ra -= 24;
        e.RaHours = static_cast<double>(ra);
        e.DecDegrees = static_cast<double>(SignedMagnitude(IntField(Cols(line, c.degrees, c.degrees + 1)) +
                                                      IntField(Cols(line, c.arcmin, c.arcmin + 1)) / 60.0L +
                                                      IntField(Cols(line, c.arcsec, c.arcsec + 1)) / 3600.0L,
                                                  Col(line, c.sign)));
        e.Size = 4;
        if (Cols(line, c.id, c.id + 2) == "NGC") FindNgc(IntField(Cols(line, c.number, c.number + 3)), e);
        else if (Cols(line, c.id, c.id + 1) == "IC") FindIc(IntField(Cols(line, c.number, c.number + 3)), e);
        if (k == special) e.Size = 150;
        table[k] = e;
        return true;
    });
}

}  // namespace

void LoadCollinder() {
    // Collinder 399 (Brocchi's Cluster) is always drawn large.
    LoadClusterList("./collinder.txt", CollinderTable, CollinderCapacity, {15, 19, 59, 63, 67, 73, 74, 78, 82}, 399);
}

void LoadHerschel() {
    const char* name = "./hershel_saguaroastro_catalogue.txt";
    int32_t unmatched = 0;
    ForEachLine(name, [&](const std::string& line, long k) {
        CheckIndex(name, k, HerschelCapacity);
        TClusterEntry e;
        e.Size = 4;
        if (!FindNgc(IntField(Cols(line, 1, 4)), e)) {
            e = TClusterEntry{};  // no such NGC entry: nothing to draw
            ++unmatched;
        }
        HerschelTable[k] = e;
        return true;
    });
    HerschelUnmatchedCount = unmatched;
}

void LoadMelotte() { LoadClusterList("./melotte.txt", MelotteTable, MelotteCapacity, {5, 9, 71, 74, 77, 81, 82, 85, 89}, 0); }

void LoadCaldwell() {
    const char* name = "./caldwell_new.txt";
    ForEachLine(name, [&](const std::string& line, long) {
        const int32_t n = IntField(Cols(line, 1, 3));
        CheckIndex(name, n, CaldwellCapacity);
        CaldwellPositions[n].RaHours =
            static_cast<double>(NumField(Cols(line, 24, 25)) + NumField(Cols(line, 27, 30)) / 60);
        // The file has the Messier layout, whose sign column is 32; column 35, the blank
        // between degrees and minutes, is honoured too for files that carry the sign there.
        const char sign = Col(line, 32) == '-' ? '-' : Col(line, 35);
        CaldwellPositions[n].DecDegrees = static_cast<double>(
            SignedMagnitude(NumField(Cols(line, 33, 34)) + NumField(Cols(line, 36, 37)) / 60, sign));
        return true;
    });
}

const TDeepSkyCatalogue DeepSkyCatalogues[8] = {
    {"./mess_2000_new.txt", LoadMessier},
    {"./palomar.txt", LoadPalomar},
    {"./ngc_2000_sac.txt", LoadNgc},
    {"./ic_2000_sac.txt", LoadIc},
    {"./collinder.txt", LoadCollinder},
    {"./hershel_saguaroastro_catalogue.txt", LoadHerschel},
    {"./melotte.txt", LoadMelotte},
    {"./caldwell_new.txt", LoadCaldwell},
};

void LoadDeepSkyCatalogues() {
    for (const TDeepSkyCatalogue& c : DeepSkyCatalogues) c.Load();
}

}  // namespace shell
