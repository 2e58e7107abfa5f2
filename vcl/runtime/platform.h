// The services of the desktop: clock, beep, sleep, the opener. Each is an interface
// with a real implementation and a recording fake for tests.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace vcl {

struct TSystemTime {
    uint16_t Year = 0, Month = 0, Day = 0, Hour = 0, Minute = 0, Second = 0, Millisecond = 0;
};

class IClock {
public:
    virtual ~IClock() = default;
    virtual TSystemTime Now() = 0;     // the computer's local civil time
    virtual TSystemTime UtcNow() = 0;  // the same reading as universal time
};

class ISound {
public:
    virtual ~ISound() = default;
    virtual void Beep() = 0;
    virtual void Sleep(int milliseconds) = 0;
};

class IOpener {
public:
    virtual ~IOpener() = default;
    // verb "open" (a file of the program folder or an http(s) address) or "print" (a text
    // file). Returns false, with a reason, when the target is refused or cannot be opened.
    virtual bool Open(const std::string& verb, const std::string& target, std::string* reason) = 0;
};

// The services in force; the real ones by default. Set* replaces (not owning); nullptr restores.
IClock& Clock();
ISound& Sound();
IOpener& Opener();
void SetClock(IClock* clock);
void SetSound(ISound* sound);
void SetOpener(IOpener* opener);

// Gives the memory the program has freed back to the system (the allocator keeps freed
// pages for reuse otherwise: after the start-up's loading, several megabytes of its read
// buffers and worker threads' pools). Costs a few milliseconds; does nothing where the
// allocator cannot.
void ReleaseFreeMemory();

// Shared rule of every opener: what may be opened at all.
//   "open": http:// or https:// addresses, or an existing file inside the program folder;
//   "print": an existing .txt file inside the program folder.
// On success `resolved` holds the address or the absolute file path.
bool CheckOpenTarget(const std::string& verb, const std::string& target, std::string& resolved,
                     std::string* reason);

// Fakes for tests.
// `time` is the reading as universal time; the computer's local time is that plus
// `localOffsetMinutes` (0 by default: a computer set to UTC).
class FakeClock : public IClock {
public:
    TSystemTime time;
    int localOffsetMinutes = 0;
    TSystemTime Now() override;
    TSystemTime UtcNow() override { return time; }
};

class RecordingSound : public ISound {
public:
    int beeps = 0;
    std::vector<int> sleeps;
    void Beep() override { ++beeps; }
    void Sleep(int ms) override { sleeps.push_back(ms); }
};

class RecordingOpener : public IOpener {
public:
    struct Call { std::string verb, target; };
    std::vector<Call> calls;
    bool Open(const std::string& verb, const std::string& target, std::string* reason) override;
};

}  // namespace vcl
