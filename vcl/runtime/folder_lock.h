// One program per program folder. The program holds an flock() lock on ".velmora.lock" in
// its folder for as long as it runs; the system drops the lock when the process ends in any
// way (a crash or kill -9 included), so a lock file left by a program that is gone is simply
// taken over. A second program started on the same folder finds the lock held, learns the
// holder's process number from the file, and works read-only (textfile.h SetFolderReadOnly)
// or not at all.
//
// The lock is only ever taken on a regular file of this user alone (made 0600, and set so before
// it is locked where an earlier build left it open to others), opened for writing, with no
// other name and never through a link: no other user can open it, so none can hold it against
// the owner. A lock file others could open is replaced by a new one once taken (a file another
// user opened while it was open to all locks nothing then). Something else in the lock's place
// (a directory, a link, another user's file, a file with a second name) is reported, never
// taken for the lock being free and never written.
#pragma once
#include <filesystem>
#include <string>
#include <sys/types.h>

namespace vcl {

inline constexpr const char* FolderLockName = ".velmora.lock";

// What stands in the lock's place when it cannot be used.
enum class TLockObstacle {
    None,
    Directory,      // a directory of that name
    Link,           // a symbolic link
    NotAFile,       // some other kind of file (a pipe, a socket, a device)
    OtherUser,      // a file of another user
    NotWritable,    // a file of this user that this user may not write
    HardLink,       // a file of this user with another name too (a hard link)
};

struct TFolderLockResult {
    bool Held = false;     // this process holds the folder now
    pid_t OtherPid = 0;    // when held by another program: its number, as its file gives it (0 unknown)
    TLockObstacle Obstacle = TLockObstacle::None;  // the lock's place is taken by something else
    std::string Error;     // the lock file could not be made, opened or locked (the folder is not writable)
    int ErrorNumber = 0;   // the system's error number of Error
};

// Takes the folder's lock, or says who holds it or what is in its place. Taking it writes this
// process's number into the lock file. Taking it again in the same process gives Held at once.
TFolderLockResult TakeFolderLock(const std::filesystem::path& folder);
// Gives the lock up (the end of the program does the same).
void ReleaseFolderLock();

}  // namespace vcl
