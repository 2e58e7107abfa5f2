/*
 * Gives the program its clock, sound and opener through replaceable objects, and decides which
 * targets may be opened or printed. Callers reach the current object through an accessor, and a
 * setter swaps it for another or, given null, brings the built-in one back. Both openers defined
 * here put a request through the same check first, which refuses it with a reason or yields the
 * address or resolved path. That check leans on the program folder's name rules for anything that
 * is not a web address.
 */
#include "vcl/runtime/platform.h"

#include <chrono>
#include <cctype>
#include <ctime>
#include <filesystem>
#include <thread>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "vcl/runtime/errors.h"
#include "vcl/runtime/paths.h"

namespace vcl {
namespace {

class SystemClock : public IClock {
public:
    TSystemTime Now() override { return Read(false); }
    TSystemTime UtcNow() override { return Read(true); }

private:
    static TSystemTime Read(bool utc) {
        // A single reading supplies both the calendar fields and the milliseconds, so the two
        // can't fall on different sides of a second's change.
        const auto now = std::chrono::system_clock::now();
        const std::time_t t = std::chrono::system_clock::to_time_t(now);
        std::tm tm{};
        if (utc) gmtime_r(&t, &tm);
        else localtime_r(&t, &tm);
        const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
        TSystemTime st;
        // The C library counts years from 1900 and months from 0: tm_year 124 and tm_mon 0 give
        // 2024 and 1.
        st.Year = static_cast<uint16_t>(tm.tm_year + 1900);
        st.Month = static_cast<uint16_t>(tm.tm_mon + 1);
        st.Day = static_cast<uint16_t>(tm.tm_mday);
        st.Hour = static_cast<uint16_t>(tm.tm_hour);
        st.Minute = static_cast<uint16_t>(tm.tm_min);
        st.Second = static_cast<uint16_t>(tm.tm_sec);
        st.Millisecond = static_cast<uint16_t>(ms);
        return st;
    }
};

// Without a desktop the runtime half only sleeps; the GUI layer installs a sound that beeps.
class PlainSound : public ISound {
public:
    void Beep() override {}
    void Sleep(int ms) override {
        if (ms > 0) std::this_thread::sleep_for(std::chrono::milliseconds(ms));
    }
};

// Without a desktop there is nothing to open with; the GUI layer installs the real opener.
class NoOpener : public IOpener {
public:
    bool Open(const std::string& verb, const std::string& target, std::string* reason) override {
        std::string resolved;
        // The check runs even though nothing will be opened, so a bad target is refused with its
        // own reason, not with the missing opener's.
        if (!CheckOpenTarget(verb, target, resolved, reason)) return false;
        if (reason) *reason = "No desktop opener is available";
        return false;
    }
};

SystemClock gSystemClock;
PlainSound gPlainSound;
NoOpener gNoOpener;
// These pointers are never null: they start at the built-in objects and the setters turn null back
// into them, so the accessors dereference without a test.
IClock* gClock = &gSystemClock;
ISound* gSound = &gPlainSound;
IOpener* gOpener = &gNoOpener;

// Only `s` is lowered, so `prefix` must be given in lower case.
bool StartsWithNoCase(const std::string& s, const char* prefix) {
    for (size_t i = 0; prefix[i]; ++i) {
        if (i >= s.size() || std::tolower(static_cast<unsigned char>(s[i])) != prefix[i]) return false;
    }
    return true;
}

}  // namespace

IClock& Clock() { return *gClock; }

TSystemTime FakeClock::Now() {
    if (localOffsetMinutes == 0) return time;
    using namespace std::chrono;
    const sys_days date = year_month_day{year{time.Year}, month{time.Month}, day{time.Day}};
    // The offset goes in as minutes and may carry into the hour, day, month or year: 23:30 on 31
    // December 2023 with an offset of 60 becomes 00:30 on 1 January 2024.
    const auto local = date + hours{time.Hour} + minutes{time.Minute + localOffsetMinutes} + seconds{time.Second};
    const sys_days localDate = floor<days>(local);
    const year_month_day ymd{localDate};
    const hh_mm_ss<seconds> clock{local - localDate};
    // Starting from a copy keeps the milliseconds, which an offset in whole minutes can't change.
    TSystemTime st = time;
    st.Year = static_cast<uint16_t>(static_cast<int>(ymd.year()));
    st.Month = static_cast<uint16_t>(static_cast<unsigned>(ymd.month()));
    st.Day = static_cast<uint16_t>(static_cast<unsigned>(ymd.day()));
    st.Hour = static_cast<uint16_t>(clock.hours().count());
    st.Minute = static_cast<uint16_t>(clock.minutes().count());
    st.Second = static_cast<uint16_t>(clock.seconds().count());
    return st;
}
ISound& Sound() { return *gSound; }
IOpener& Opener() { return *gOpener; }
// The object isn't owned: it must outlive its use here, or be replaced first.
void SetClock(IClock* clock) { gClock = clock ? clock : &gSystemClock; }
void SetSound(ISound* sound) { gSound = sound ? sound : &gPlainSound; }
void SetOpener(IOpener* opener) { gOpener = opener ? opener : &gNoOpener; }

// `resolved` is written only on success and `reason`, which may be null, only on refusal.
bool CheckOpenTarget(const std::string& verb, const std::string& target, std::string& resolved,
                     std::string* reason) {
    auto refuse = [&](const std::string& why) {
        if (reason) *reason = why;
        return false;
    };
    if (verb != "open" && verb != "print") return refuse("Unknown verb: " + verb);
    const bool web = StartsWithNoCase(target, "http://") || StartsWithNoCase(target, "https://");
    if (web) {
        if (verb != "open") return refuse("Only files can be printed: " + target);
        for (char c : target)
            if (static_cast<unsigned char>(c) < 0x20 || c == ' ') return refuse("Invalid address: " + target);
        resolved = target;
        return true;
    }
    // Web addresses have returned by now, so any other "://" is refused; "file:" and "mailto:" are
    // tested apart because they can come without the slashes. Past this point the target is taken
    // as a file name.
    if (target.find("://") != std::string::npos || StartsWithNoCase(target, "file:") ||
        StartsWithNoCase(target, "mailto:"))
        return refuse("Only http and https addresses can be opened: " + target);
    std::filesystem::path path;
    try {
        path = ResolveName(target);
    } catch (const EInOutError& e) {
        return refuse(e.what());
    }
    if (const std::string why = NotAFileReason(path, target); !why.empty()) return refuse(why);
    if (verb == "print") {
        auto ext = path.extension().string();
        // Lowering the extension lets "MEMO.TXT" be printed like "memo.txt".
        for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (ext != ".txt") return refuse("Only text files can be printed: " + target);
    }
    resolved = path.string();
    return true;
}

bool RecordingOpener::Open(const std::string& verb, const std::string& target, std::string* reason) {
    std::string resolved;
    if (!CheckOpenTarget(verb, target, resolved, reason)) return false;
    // Keeps the target as the caller gave it, not the resolved path; refused requests leave no
    // entry.
    calls.push_back({verb, target});
    return true;
}

void ReleaseFreeMemory() {
#if defined(__GLIBC__)
    // Hands free heap memory back to the system; without glibc the function does nothing.
    malloc_trim(0);
#endif
}

}  // namespace vcl
