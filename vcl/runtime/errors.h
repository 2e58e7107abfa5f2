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

// Which of the three errors a step raised (None: it went through).
enum class TFileErrorKind { None, InOut, Convert, List };

// Runs `step`. One of the three errors is caught: its kind is returned and its text put in
// `message`; any other exception passes on.
template <typename F>
TFileErrorKind CatchFileErrors(F&& step, std::string& message) {
    try {
        step();
        return TFileErrorKind::None;
    } catch (const EInOutError& e) {
        message = e.what();
        return TFileErrorKind::InOut;
    } catch (const EConvertError& e) {
        message = e.what();
        return TFileErrorKind::Convert;
    } catch (const EListError& e) {
        message = e.what();
        return TFileErrorKind::List;
    }
}

// Raises the error of that kind with that text (an input/output error for None).
[[noreturn]] inline void RaiseFileError(TFileErrorKind kind, const std::string& message) {
    if (kind == TFileErrorKind::Convert) throw EConvertError(message);
    if (kind == TFileErrorKind::List) throw EListError(message);
    throw EInOutError(message);
}

}  // namespace vcl
