// The three error kinds that end the current user action. The application's
// event boundary catches them and shows the standard error box; the program runs on.
#pragma once
#include <stdexcept>
#include <string>

namespace vcl {

// A missing, short or unreadable file, or a file name that would leave the program folder.
class EInOutError : public std::runtime_error {
public:
    explicit EInOutError(const std::string& what) : std::runtime_error(what) {}
};

// A text that is not a number.
class EConvertError : public std::runtime_error {
public:
    explicit EConvertError(const std::string& what) : std::runtime_error(what) {}
};

// An index outside a list, or a list filled past its capacity.
class EListError : public std::runtime_error {
public:
    explicit EListError(const std::string& what) : std::runtime_error(what) {}
};

}  // namespace vcl
