#include "vcl/runtime/folder_lock.h"

#include <cerrno>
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

// What the lock's path is when it is not a regular file of this user (None when it is one, or
// when there is nothing there).
TLockObstacle ObstacleOf(const struct stat& info) {
    if (S_ISDIR(info.st_mode)) return TLockObstacle::Directory;
    if (S_ISLNK(info.st_mode)) return TLockObstacle::Link;
    if (!S_ISREG(info.st_mode)) return TLockObstacle::NotAFile;
    if (info.st_uid != ::geteuid()) return TLockObstacle::OtherUser;
    return TLockObstacle::None;
}

}  // namespace

TFolderLockResult TakeFolderLock(const std::filesystem::path& folder) {
    TFolderLockResult r;
    if (heldFd >= 0) {
        r.Held = true;
        return r;
    }
    const std::filesystem::path file = folder / FolderLockName;
    // Read-write only (a lock on a file opened for reading would let anyone who can read the
    // folder hold it), never through a link, and without waiting on a pipe in its place.
    const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0644);
    if (fd < 0) {
        const int error = errno;
        struct stat info{};
        if (::lstat(file.c_str(), &info) == 0) {
            r.Obstacle = ObstacleOf(info);
            if (r.Obstacle == TLockObstacle::None && (error == EACCES || error == EPERM))
                r.Obstacle = TLockObstacle::NotWritable;
        }
        if (r.Obstacle == TLockObstacle::None)
            r.Error = "Cannot open " + file.string() + " (" + std::strerror(error) + ")";
        return r;
    }
    struct stat info{};
    if (::fstat(fd, &info) != 0 || (r.Obstacle = ObstacleOf(info)) != TLockObstacle::None) {
        if (r.Obstacle == TLockObstacle::None) r.Error = "Cannot examine " + file.string() + " (" + std::strerror(errno) + ")";
        ::close(fd);
        return r;
    }
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR) continue;
        r.OtherPid = errno == EWOULDBLOCK ? ReadPid(fd) : 0;
        if (errno != EWOULDBLOCK) r.Error = "Cannot lock " + file.string() + " (" + std::strerror(errno) + ")";
        ::close(fd);
        return r;
    }
    // Ours now, whatever an earlier holder left in it.
    const std::string pid = std::to_string(::getpid()) + "\n";
    if (::ftruncate(fd, 0) == 0 && ::pwrite(fd, pid.data(), pid.size(), 0) == static_cast<ssize_t>(pid.size()))
        ::fsync(fd);
    heldFd = fd;
    r.Held = true;
    return r;
}

void ReleaseFolderLock() {
    if (heldFd < 0) return;
    ::flock(heldFd, LOCK_UN);
    ::close(heldFd);
    heldFd = -1;
}

}  // namespace vcl
