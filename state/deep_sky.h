// The deep-sky catalogues held as position arrays, indexed by catalogue number or by line
// number (1-based; entry 0 is never used). They are filled by the start-up loader and read
// by the GoTo commands, the user object list, the chart generator and the cluster layers.
#pragma once
#include <cstdint>
#include <string>

struct TCatalogPosition {
    double RaHours = 0;     // right ascension, hours
    double DecDegrees = 0;  // declination, degrees
};

struct TNgcEntry {
    double RaHours = 0;
    double DecDegrees = 0;
    double Magnitude = 0;
    double SizeArcsec = 0;  // major size, arc seconds
};

struct TIcEntry {
    double RaHours = 0;
    double DecDegrees = 0;
    double SizeArcsec = 0;
};

struct TClusterEntry {
    double RaHours = 0;
    double DecDegrees = 0;
    double Size = 0;  // symbol size: 4, the rounded size of the matching NGC/IC entry, or 150
};

struct TCollinderSize {
    int32_t Number = 0;      // catalogue number
    int32_t SizeArcmin = 0;  // arc minutes
};

constexpr int MessierCapacity = 110;
constexpr int PalomarCapacity = 15;
constexpr int NgcCapacity = 8300;
constexpr int IcCapacity = 5800;
constexpr int CollinderCapacity = 500;
constexpr int HerschelCapacity = 500;
constexpr int MelotteCapacity = 250;
constexpr int CaldwellCapacity = 110;
constexpr int ClusterSizeCapacity = 500;

extern TCatalogPosition MessierPositions[MessierCapacity + 1];
extern double MessierMagnitudes[MessierCapacity + 1];
extern TCatalogPosition PalomarPositions[PalomarCapacity + 1];
extern TNgcEntry NgcTable[NgcCapacity + 1];
extern std::string NgcLines[NgcCapacity + 1];
extern int32_t NgcMaxNumber;
extern TIcEntry IcTable[IcCapacity + 1];
extern std::string IcLines[IcCapacity + 1];
extern int32_t IcMaxNumber;
extern TClusterEntry CollinderTable[CollinderCapacity + 1];
extern TClusterEntry HerschelTable[HerschelCapacity + 1];
extern TClusterEntry MelotteTable[MelotteCapacity + 1];
extern TCatalogPosition CaldwellPositions[CaldwellCapacity + 1];
extern TCollinderSize CollinderSizes[ClusterSizeCapacity + 1];
extern int32_t CollinderCount;
extern TCollinderSize MelotteSizes[ClusterSizeCapacity + 1];
extern int32_t MelotteCount;
// Herschel 400 lines whose NGC number has no entry: stored as a zero entry (Size 0) and
// counted here, instead of repeating the previous object's position.
extern int32_t HerschelUnmatchedCount;

namespace shell {

// "./collinder_size.txt" and "./melotte_size.txt" (start-up step 17).
void LoadClusterSizes();
// The eight catalogues in their fixed order: Messier, Palomar, NGC, IC, Collinder,
// Herschel 400, Melotte, Caldwell (NGC and IC first: the cluster tables copy from them),
// each with the file its loader reads. The start-up reads each on its own, so that a
// damaged or missing one leaves the others' layers drawn.
struct TDeepSkyCatalogue {
    const char* File;
    void (*Load)();
};
extern const TDeepSkyCatalogue DeepSkyCatalogues[8];
void LoadDeepSkyCatalogues();  // all eight in order; the first error ends it

void LoadMessier();
void LoadPalomar();
void LoadNgc();
void LoadIc();
void LoadCollinder();
void LoadHerschel();
void LoadMelotte();
void LoadCaldwell();

}  // namespace shell
