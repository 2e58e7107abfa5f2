/*
 * Writes an event's instant as a line of local civil time and cuts the date fields back out of
 * such a line. Both directions rely on one layout, a 17-letter heading and 20 characters of date,
 * so a change of spacing in one needs the same change in the other. The fields stay text and are
 * not checked as numbers.
 */
#include "events/model/rise_set_texts.h"

#include <algorithm>

#include "core/calendar.h"
#include "core/clock.h"
#include "core/time_globals.h"
#include "vcl/runtime/numtext.h"

namespace events {

namespace {

// Drops the fraction instead of rounding: 7.9 gives 07.
std::string RiseSetTwo(double v) {
    const int n = static_cast<int>(v);
    return (n < 10 ? "0" : "") + vcl::IntToStr(n);
}

}  // namespace

std::string RiseSetCaption(TRiseSetText kind, double jdUT, bool english) {
    if (jdUT == 0) return "         --------------------";
    static const char* const polish[] = {"Następny wschód: ", "Następny zachód: ", "Nast. górowanie: "};
    static const char* const englishHeads[] = {"      Next rise: ", "       Next set: ", "   Next transit: "};
    const int k = static_cast<int>(kind);
    const double local = jdUT + (TimeZoneHours + SummerTimeAt(jdUT)) / 24.0;
    const TWorkDateTime d = DateTimeOfJulianDay(local);
    return std::string(english ? englishHeads[k] : polish[k]) + vcl::IntToStr(static_cast<int>(d.Year)) + " " +
           RiseSetTwo(d.Month) + " " + RiseSetTwo(d.Day) + "  " + RiseSetTwo(d.Hour) + " " + RiseSetTwo(d.Minute) + " " + RiseSetTwo(d.Second);
}

TCaptionDate CaptionDate(const std::string& caption) {
    // Characters are counted as the caption's letters: the Polish headings hold letters of
    // two bytes, so the date begins after the 17th letter, not the 17th byte.
    size_t at = 0;
    for (int letters = 0; letters < 17 && at < caption.size(); ++letters) {
        const unsigned char c = static_cast<unsigned char>(caption[at]);
        // The lead byte gives the UTF-8 length: the Polish rise heading is 17 letters in 19 bytes.
        at += c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    }
    const std::string piece = at < caption.size() ? caption.substr(at, 20) : std::string();
    auto cut = [&piece](size_t from, size_t to) {
        // Positions count from 1, both ends included. The dashes of an event not found leave 12
        // characters here, so cut(13, 14) is empty while the year reads as four dashes.
        if (piece.size() < from) return std::string();
        return piece.substr(from - 1, std::min(piece.size(), to) - (from - 1));
    };
    TCaptionDate d;
    d.Field[0] = cut(1, 4);
    d.Field[1] = cut(6, 7);
    d.Field[2] = cut(9, 10);
    d.Field[3] = cut(13, 14);
    d.Field[4] = cut(16, 17);
    d.Field[5] = cut(19, 20);
    return d;
}

}  // namespace events
