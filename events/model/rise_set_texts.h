// The texts of the rise, set and transit scan and the date they carry.
#pragma once
#include <string>

namespace events {

enum class TRiseSetText { Rise, Set, Transit };

// "Następny wschód: 2024 03 05  21 07 33": the 17-character heading of the kind and language,
// then the event's local civil date and time (the zone and the summer time in force at the
// event itself). An event not found (Julian day 0) gives nine blanks and twenty dashes.
std::string RiseSetCaption(TRiseSetText kind, double jdUT, bool english);

// Characters 18 to 37 of a caption cut into year, month, day, hour, minute and second
// (positions 1-4, 6-7, 9-10, 13-14, 16-17, 19-20 of that piece), as typed-date fields.
struct TCaptionDate {
    std::string Field[6];
};
TCaptionDate CaptionDate(const std::string& caption);

}  // namespace events
