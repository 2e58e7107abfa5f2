#include "state/minor_bodies.h"

#include "core/orbit_files.h"

std::string AsteroidFilePath = "./MPCORBcr.dat";
int32_t AsteroidFileLoaded = 0;
int32_t AsteroidCount = 0;
int32_t MinorBodyIndex = 0;
std::string AsteroidNames[AsteroidNameCount + 11];
std::vector<TMinorBodyElements> MinorBodyElements(1);
orbits::TAsteroidNumberIndex AsteroidNumberIndex;

int32_t AsteroidRecordOfNumber(int32_t number) { return AsteroidNumberIndex.RecordOf(number); }

TMinorBodyPosition AsteroidPosition;
TMinorBodyPosition CometPosition;
std::string CurrentAsteroidName;
std::string MinorBodyNameText;
int32_t CometParseErrors = 0;
int32_t CometPositioned = 0;
TSphericalVector SunGeoVector;
TSphericalVector EarthHelioVector;
