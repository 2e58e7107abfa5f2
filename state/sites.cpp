#include "state/sites.h"

int32_t CurrentHorizonNumber = 1;
int32_t DisplayedSiteNumber = 1;
double SiteHomeAzimuth = 0;
std::string HorizonFileName;
std::string SiteTitle;
std::string SiteFileKey;
std::string SiteDescription;
std::optional<std::vector<std::string>> DisplayedHorizon;
std::array<int32_t, SiteSlotCount + 1> SiteSlotHorizon{};
TSiteRecord SiteRecords[SiteRecordCapacity + 1];
int32_t SiteRecordCount = 0;
std::vector<std::string> SiteChoiceItems;
bool SiteChoiceShowsRecords = false;

const char* const HorizonProfileFile = "./horizon.txt";

const std::vector<std::string>& DefaultHorizonProfile() {
    static const std::vector<std::string> flat = {"-180 00", "-090 00", "+000 00", "+090 00",
                                                  "+180 00"};
    return flat;
}

