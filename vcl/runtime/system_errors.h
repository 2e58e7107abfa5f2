// The system's error numbers a file read or write meets most, with a text in each of the
// program's two languages. The file layer words its errors with the English text (the
// system's own text for a number not here); the error box shows the Polish one while Polish
// is in force.
#pragma once
#include <span>
#include <string>

namespace vcl {

struct TSystemErrorText {
    int Error;
    const char* English;
    const char* Polish;
};
std::span<const TSystemErrorText> SystemErrorTexts();

// The text of `error` in the language asked for; the system's own text (strerror) for a
// number the table has not.
std::string SystemErrorText(int error, bool polish = false);

}  // namespace vcl
