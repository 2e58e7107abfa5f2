#include "vcl/runtime/folder_lock.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vcl {
namespace {

int heldFd = -1;

pid_t ReadPid(int fd) {
    char text[32] = {};
    const ssize_t n = ::pread(fd, text, sizeof text - 1, 0);
    if (n <= 0) return 0;
    long pid = 0;
    for (ssize_t i = 0; i < n && text[i] >= '0' && text[i] <= '9'; ++i) pid = pid * 10 + (text[i] - '0');
    return pid > 0 && pid < (1L << 30) ? static_cast<pid_t>(pid) : 0;
}

// The holder's number, written once the lock is held (never before: a file that is not ours
// to take is never cut).
void WritePid(int fd) {
    const std::string pid = std::to_string(::getpid()) + "\n";
    if (::ftruncate(fd, 0) == 0 && ::pwrite(fd, pid.data(), pid.size(), 0) == static_cast<ssize_t>(pid.size()))
        ::fsync(fd);
}

bool SameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

// What the lock's path is when it is not a regular file of this user with that one name (None
// when it is one, or when there is nothing there).
TLockObstacle ObstacleOf(const struct stat& info) {
    if (S_ISDIR(info.st_mode)) return TLockObstacle::Directory;
    if (S_ISLNK(info.st_mode)) return TLockObstacle::Link;
    if (!S_ISREG(info.st_mode)) return TLockObstacle::NotAFile;
    if (info.st_uid != ::geteuid()) return TLockObstacle::OtherUser;
    // (another name of it elsewhere: the lock would write into that file)
    if (info.st_nlink != 1) return TLockObstacle::HardLink;
    return TLockObstacle::None;
}

// A lock file that other users could open (as earlier builds made it): one of them may have
// it open still, and so hold its lock whenever this user's program does not.
bool OpenToOthers(const struct stat& info) { return (info.st_mode & 077) != 0; }

// A process of this user by that number runs.
bool RunsAsThisUser(pid_t pid) { return pid > 0 && ::kill(pid, 0) == 0; }

// Puts a new lock file, of this user alone and already locked and written, in the place of
// `old` (what the path held when it was examined) in one step. Returns its descriptor, or -1
// where the folder takes no new file, the system cannot swap the two, or the place no longer
// held `old` (another program replaced it first: its file is put back).
int ReplaceLockFile(const std::filesystem::path& file, const struct stat& old) {
    // (named as the text files' temporaries are: one left by a killed program is removed)
    const std::filesystem::path temp =
        file.parent_path() / (file.filename().string() + ".tmp" + std::to_string(::getpid()) + "_0");
    ::unlink(temp.c_str());
    const int fd = ::open(temp.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) return -1;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0 ||
        (WritePid(fd), ::renameat2(AT_FDCWD, temp.c_str(), AT_FDCWD, file.c_str(), RENAME_EXCHANGE) != 0)) {
        ::unlink(temp.c_str());
        ::close(fd);
        return -1;
    }
    struct stat out{};
    if (::lstat(temp.c_str(), &out) == 0 && SameFile(out, old)) {
        ::unlink(temp.c_str());
        return fd;
    }
    ::renameat2(AT_FDCWD, temp.c_str(), AT_FDCWD, file.c_str(), RENAME_EXCHANGE);
    ::unlink(temp.c_str());
    ::close(fd);
    return -1;
}

}  // namespace

TFolderLockResult TakeFolderLock(const std::filesystem::path& folder) {
    TFolderLockResult r;
    if (heldFd >= 0) {
        r.Held = true;
        return r;
    }
    const std::filesystem::path file = folder / FolderLockName;
    const auto fail = [&r](const char* what, const std::filesystem::path& f, int error) {
        r.ErrorNumber = error;
        r.Error = what + f.string() + " (" + std::strerror(error) + ")";
    };
    // A few rounds: another program may put a new lock file in the place of the one opened.
    for (int round = 0; round < 4; ++round) {
        // Read-write only, of this user alone, never through a link, and without waiting on a
        // pipe in its place.
        const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0600);
        if (fd < 0) {
            const int error = errno;
            struct stat info{};
            if (::lstat(file.c_str(), &info) == 0) {
                r.Obstacle = ObstacleOf(info);
                if (r.Obstacle == TLockObstacle::None && (error == EACCES || error == EPERM))
                    r.Obstacle = TLockObstacle::NotWritable;
            }
            if (r.Obstacle == TLockObstacle::None) fail("Cannot open ", file, error);
            return r;
        }
        struct stat info{};
        if (::fstat(fd, &info) != 0 || (r.Obstacle = ObstacleOf(info)) != TLockObstacle::None) {
            if (r.Obstacle == TLockObstacle::None) fail("Cannot examine ", file, errno);
            ::close(fd);
            return r;
        }
        // No other user opens it from here on.
        const bool wasOpen = OpenToOthers(info);
        if (wasOpen && ::fchmod(fd, 0600) != 0) {
            fail("Cannot protect ", file, errno);
            ::close(fd);
            return r;
        }
        int locked;
        while ((locked = ::flock(fd, LOCK_EX | LOCK_NB)) != 0 && errno == EINTR) {
        }
        if (locked != 0 && errno != EWOULDBLOCK) {
            fail("Cannot lock ", file, errno);
            ::close(fd);
            return r;
        }
        pid_t holder = 0;
        if (locked != 0) {
            holder = ReadPid(fd);
            // Held by another program of this user. (A file that others could open, held by a
            // process that is not the program it names, may be held by another user: it is
            // replaced below.)
            if (!wasOpen || RunsAsThisUser(holder)) {
                r.OtherPid = holder;
                ::close(fd);
                return r;
            }
        } else {
            WritePid(fd);
        }
        int kept = fd;
        if (wasOpen) {
            // A new file in its place: what another user opened before is no longer the lock.
            const int fresh = ReplaceLockFile(file, info);
            if (fresh >= 0) {
                ::close(fd);
                kept = fresh;
            } else if (locked != 0) {
                r.OtherPid = holder;
                ::close(fd);
                return r;
            }
        }
        // Held, and still the file at the lock's path (not replaced or removed meanwhile).
        struct stat now{}, mine{};
        if (::lstat(file.c_str(), &now) == 0 && ::fstat(kept, &mine) == 0 && SameFile(now, mine)) {
            heldFd = kept;
            r.Held = true;
            return r;
        }
        ::close(kept);
    }
    fail("Cannot lock ", file, EAGAIN);
    return r;
}

void ReleaseFolderLock() {
    if (heldFd < 0) return;
    ::flock(heldFd, LOCK_UN);
    ::close(heldFd);
    heldFd = -1;
}

}  // namespace vcl
