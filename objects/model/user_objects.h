// The user's object list without a window: the line of a typed object, the star label
// record the chart generator reads, the web pages offered for a line and the name of a star
// handed to the lunar conjunction finder. Pure functions on texts; the handlers of the list
// panel (user_list_handlers.cpp) put them on the controls.
#pragma once
#include <string>
#include <string_view>

namespace objects {

// The chart generator's deep-sky label file that typed stars are added to.
inline constexpr const char* StarLabelFile = "NGC_Messier_IC_tot.txt";

// Right ascension in hours, width 12 with 9 decimals; declination in degrees, width 12 with
// 8 decimals; both with the decimal comma.
std::string UserRaField(long double raHours);
std::string UserDecField(long double decDegrees);
// The text of a number field with the decimal sign of the language: Polish turns points into
// commas, English each comma between two digits into a point.
std::string DecimalsOfLanguage(std::string_view text, std::string_view language);
// " Obiekt:  " (Polish) or " Object:  " (English), the two fields, two blanks and the name.
std::string UserObjectLine(std::string_view language, long double raHours, long double decDegrees,
                           std::string_view name);

// The magnitude's four columns of the star label record: one decimal, right-aligned, with a
// decimal comma (" 4,4", "-1,5", "99,9"); empty when the rounded value does not fit them
// (below -9,9 or above 99,9). A text that is not a number raises vcl::EConvertError.
std::string StarLabelMagnitude(std::string_view magnitude);

// The star label record of an object at raHours, decDegrees: "OBGWI", the right ascension
// in hours, minutes and tenths of a minute (cut), the declination's sign, degrees and minutes
// (seconds above 30 round the minute up, 60 minutes carry into the degrees), the magnitude
// as StarLabelMagnitude gives it (one that does not fit, or a text that is not a number,
// raises vcl::EConvertError), the first 18 characters of the name in columns 83-100 and the
// label offsets "-03+00".
std::string StarLabelRecord(long double raHours, long double decDegrees, std::string_view magnitude,
                            std::string_view name);

// Text for an address: every byte but letters, digits and "-._~" as %XX (UTF-8).
std::string PercentEncoded(std::string_view text);

// The web page addresses offered for a line of the list.
std::string VariableChartAddress(std::string_view line);            // "Zmienna" / "Variable"
std::string MessierArticleAddress(std::string_view line, std::string_view language);
std::string NgcIcArticleAddress(std::string_view line, std::string_view language, bool ic);
std::string AsteroidArticleAddress(std::string_view line, std::string_view language);

// The name of a star line for the conjunction finder: Bayer letter, index and constellation,
// or the Flamsteed number, a blank and the constellation when the line has no Bayer letter.
std::string ConjunctionStarName(std::string_view line);

}  // namespace objects
