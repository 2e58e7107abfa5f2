// The user's own files in a run: a file that was never read in this run is never written over
// (a start-up that stopped before it), a missing one may be made, a file whose bytes would
// not change is not written again, a file far beyond what the lists hold is refused whole,
// and the folder's lock keeps a second program from writing (two processes).
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "tests/runtime/temp_folder.h"
#include "vcl/runtime/errors.h"
#include "vcl/runtime/folder_lock.h"
#include "vcl/runtime/loaded_files.h"
#include "vcl/runtime/paths.h"
#include "vcl/runtime/textfile.h"

namespace fs = std::filesystem;

namespace user_files_test {

std::string MessageOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const std::exception& e) {
        return e.what();
    }
    return "";
}

class UserFiles : public ::testing::Test {
protected:
    void SetUp() override { vcl::ForgetLoaded(); }
    void TearDown() override {
        vcl::ForgetLoaded();
        vcl::SetFolderReadOnly(false);
    }
    TempProgramFolder folder;
};

TEST_F(UserFiles, AUserFileNotReadInThisRunIsNeverWrittenOver) {
    // Every way of writing a whole file, for user files of the folder and its PRIVATE folder.
    const std::vector<std::pair<const char*, std::function<void(const std::string&)>>> writers = {
        {"WriteAllLines", [](const std::string& n) { vcl::WriteAllLines(n, {}); }},
        {"SaveTextLines", [](const std::string& n) { vcl::SaveTextLines(vcl::ResolveName(n), {}); }},
        {"SaveTextLinesWhole", [](const std::string& n) { vcl::SaveTextLinesWhole(vcl::ResolveName(n), {"ż"}); }},
        {"TextFile", [](const std::string& n) {
             vcl::TextFile f;
             f.Assign(n);
             f.Rewrite();
             f.WriteLn("x");
             f.Close();
         }},
    };
    for (const char* name : {"user_list.txt", "PRIVATE/memo.txt", "PRIVATE/kartoteka3.txt", "hor_07.txt",
                             "lista_dat.txt", "vm.cfg", "NGC_Messier_IC_tot.txt"}) {
        for (const auto& [how, write] : writers) {
            SCOPED_TRACE(std::string(name) + " by " + how);
            vcl::ForgetLoaded();
            folder.Put(name, "M 31\r\nM 42\r\n");
            const std::string message = MessageOf([&] { write(std::string("./") + name); });
            EXPECT_NE(message.find("Not saved: "), std::string::npos) << message;
            EXPECT_NE(message.find(fs::path(name).filename().string()), std::string::npos) << message;
            EXPECT_EQ(folder.Get(name), "M 31\r\nM 42\r\n");
            EXPECT_FALSE(vcl::MaySave(std::string("./") + name));
            // Read whole: its contents are known and the save goes ahead.
            vcl::ReadAllLines(std::string("./") + name);
            EXPECT_TRUE(vcl::MaySave(std::string("./") + name));
            EXPECT_EQ(MessageOf([&] { write(std::string("./") + name); }), "");
            EXPECT_NE(folder.Get(name), "M 31\r\nM 42\r\n");
        }
    }
    // Missing: made. Appended to: what it held stays. A file the program makes for printing
    // or showing (no user file) is written whether it was read or not.
    vcl::ForgetLoaded();
    fs::remove(folder.path() / "user_list.txt");
    EXPECT_EQ(MessageOf([] { vcl::WriteAllLines("./user_list.txt", {"M 1"}); }), "");
    EXPECT_EQ(MessageOf([] { vcl::WriteAllLines("./user_list.txt", {"M 2"}); }), "");  // written: known
    folder.Put("lista_dat.txt", "2024 01 01  00:00:00 a\r\n");
    vcl::ForgetLoaded();
    EXPECT_EQ(MessageOf([] { vcl::AppendLines("./lista_dat.txt", {"2024 01 02  00:00:00 b"}); }), "");
    EXPECT_EQ(folder.Get("lista_dat.txt"), "2024 01 01  00:00:00 a\r\n2024 01 02  00:00:00 b\r\n");
    for (const char* made : {"roboczy.txt", "ephemeris.txt", "PRIVATE/Notes.txt", "PRIVATE/plansza.txt", "PRIVATE/plankart1.txt",
                             "PRIVATE/PLANKART8.txt", "favour_2.cfg",
                             "conjunctions.txt", "gwiazdozbiory/gw_Ori_new.txt"}) {
        folder.Put(made, "old\r\n");
        EXPECT_EQ(MessageOf([made] { vcl::WriteAllLines(std::string("./") + made, {"new"}); }), "") << made;
        EXPECT_EQ(folder.Get(made), "new\r\n") << made;
    }
}

TEST_F(UserFiles, AFileWhoseBytesWouldNotChangeIsNotWrittenAgain) {
    folder.Put("iss.txt", "");
    folder.Put("vm.cfg", "1\r\n2\r\n");
    vcl::ReadAllLines("./vm.cfg");
    const auto inodeOf = [this](const char* n) {
        struct stat st {};
        ::stat((folder.path() / n).c_str(), &st);
        return st.st_ino;
    };
    const ino_t iss = inodeOf("iss.txt"), cfg = inodeOf("vm.cfg");
    const long before = vcl::FilesWrittenForTests();
    vcl::WriteAllLines("./iss.txt", {});
    vcl::WriteAllLines("./vm.cfg", {"1", "2"});
    EXPECT_EQ(vcl::FilesWrittenForTests(), before);
    EXPECT_EQ(inodeOf("iss.txt"), iss);  // a rename would have given a new file
    EXPECT_EQ(inodeOf("vm.cfg"), cfg);
    vcl::WriteAllLines("./vm.cfg", {"1", "3"});
    EXPECT_EQ(vcl::FilesWrittenForTests(), before + 1);
    EXPECT_EQ(folder.Get("vm.cfg"), "1\r\n3\r\n");
}

TEST_F(UserFiles, AUserFileFarBeyondWhatTheListsHoldIsRefusedAndKept) {
    const std::string line = "2024 03 05  07:04:09 meteors, a line of a long list of dates\r\n";
    std::string big;
    while (big.size() <= vcl::UserFileSizeLimit) big += line;
    for (const char* name : {"lista_dat.txt", "PRIVATE/memo.txt", "user_list.txt"}) {
        SCOPED_TRACE(name);
        folder.Put(name, big);
        const std::string n = std::string("./") + name;
        const std::string message = MessageOf([&n] { vcl::ReadAllLines(n); });
        EXPECT_NE(message.find(n), std::string::npos) << message;
        EXPECT_NE(message.find("10 MB"), std::string::npos) << message;
        // Not read, so never written: neither over nor appended to.
        EXPECT_NE(MessageOf([&n] { vcl::WriteAllLines(n, {}); }), "");
        EXPECT_NE(MessageOf([&n] { vcl::AppendLines(n, {"x"}); }), "");
        EXPECT_EQ(fs::file_size(folder.path() / name), big.size());
    }
    // A shipped catalogue of the same size is no user file: read as before.
    folder.Put("sao_mod.txt", big);
    EXPECT_EQ(MessageOf([] { vcl::ReadAllLines("./sao_mod.txt"); }), "");
}

TEST_F(UserFiles, AReadOnlyProgramWritesNothing) {
    folder.Put("vm.cfg", "1\r\n");
    vcl::ReadAllLines("./vm.cfg");
    vcl::SetFolderReadOnly(true);
    EXPECT_NE(MessageOf([] { vcl::WriteAllLines("./vm.cfg", {"2"}); }).find("another copy of the program"),
              std::string::npos);
    EXPECT_NE(MessageOf([] { vcl::WriteAllLines("./new.txt", {"2"}); }), "");
    EXPECT_NE(MessageOf([] { vcl::AppendLines("./vm.cfg", {"2"}); }), "");
    folder.Put(".vm.cfg.tmp999999_0", "left by a killed write");
    EXPECT_EQ(vcl::RemoveStaleTemporaries(), 0);
    EXPECT_EQ(folder.Get("vm.cfg"), "1\r\n");
    EXPECT_FALSE(fs::exists(folder.path() / "new.txt"));
}

// A child process that takes the folder's lock, says so through a pipe and waits until the
// parent closes its end (or is killed).
struct LockHolder {
    pid_t pid = -1;
    int release = -1;
    explicit LockHolder(const fs::path& folder) {
        int ready[2], hold[2];
        EXPECT_EQ(::pipe(ready), 0);
        EXPECT_EQ(::pipe(hold), 0);
        pid = ::fork();
        if (pid == 0) {
            ::close(ready[0]);
            ::close(hold[1]);
            const char answer = vcl::TakeFolderLock(folder).Held ? 'y' : 'n';
            if (::write(ready[1], &answer, 1) != 1) ::_exit(2);
            char c;
            while (::read(hold[0], &c, 1) > 0) {
            }
            ::_exit(0);
        }
        ::close(ready[1]);
        ::close(hold[0]);
        char answer = 0;
        EXPECT_EQ(::read(ready[0], &answer, 1), 1);
        EXPECT_EQ(answer, 'y');
        ::close(ready[0]);
        release = hold[1];
    }
    void Kill() {
        ::kill(pid, SIGKILL);
        Wait();
    }
    void Wait() {
        if (release >= 0) ::close(release);
        release = -1;
        if (pid > 0) ::waitpid(pid, nullptr, 0);
        pid = -1;
    }
    ~LockHolder() { Wait(); }
};

TEST_F(UserFiles, OneProgramHoldsTheFolderAndALockLeftByAKilledOneIsTakenOver) {
    vcl::ReleaseFolderLock();
    {
        LockHolder other(folder.path());
        const vcl::TFolderLockResult second = vcl::TakeFolderLock(folder.path());
        EXPECT_FALSE(second.Held);
        EXPECT_EQ(second.OtherPid, other.pid);
        EXPECT_EQ(second.Error, "");
        // Killed: the system drops its lock; the lock file stays, naming the dead program.
        other.Kill();
        ASSERT_TRUE(fs::exists(folder.path() / vcl::FolderLockName));
        const vcl::TFolderLockResult after = vcl::TakeFolderLock(folder.path());
        EXPECT_TRUE(after.Held);
        EXPECT_EQ(folder.Get(vcl::FolderLockName), std::to_string(::getpid()) + "\n");
    }
    // Held here: another process that opens the lock file on its own (as a second program
    // does) cannot take it, and can once this one lets go.
    const auto otherCanTake = [this] {
        const pid_t child = ::fork();
        if (child == 0) {
            const int fd = ::open((folder.path() / vcl::FolderLockName).c_str(), O_RDWR | O_CLOEXEC);
            ::_exit(fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) == 0 ? 0 : 1);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    };
    EXPECT_FALSE(otherCanTake());
    vcl::ReleaseFolderLock();
    EXPECT_TRUE(otherCanTake());
}

// A user who may only read the folder cannot take its lock: the owner's program takes it while
// that user's program runs. (Needs a second user: run as root, the other program is nobody's.)
TEST_F(UserFiles, AUserWhoMayOnlyReadTheFolderCannotHoldItsLock) {
    const passwd* nobody = ::geteuid() == 0 ? ::getpwnam("nobody") : nullptr;
    if (!nobody) GTEST_SKIP() << "needs root to run a second user (nobody)";
    vcl::ReleaseFolderLock();
    // The folder and its lock file as the owner leaves them: readable by all, written by the owner.
    ASSERT_TRUE(vcl::TakeFolderLock(folder.path()).Held);
    vcl::ReleaseFolderLock();
    ::chmod(folder.path().c_str(), 0755);
    const uid_t uid = nobody->pw_uid;
    int ready[2], hold[2];
    ASSERT_EQ(::pipe(ready), 0);
    ASSERT_EQ(::pipe(hold), 0);
    const pid_t reader = ::fork();
    if (reader == 0) {
        ::close(ready[0]);
        ::close(hold[1]);
        if (::setgid(uid) != 0 || ::setuid(uid) != 0) ::_exit(2);
        const vcl::TFolderLockResult r = vcl::TakeFolderLock(folder.path());
        const char answer = r.Held ? 'y' : r.Obstacle == vcl::TLockObstacle::OtherUser ? 'o' : 'n';
        if (::write(ready[1], &answer, 1) != 1) ::_exit(2);
        char c;
        while (::read(hold[0], &c, 1) > 0) {
        }
        ::_exit(0);
    }
    ::close(ready[1]);
    ::close(hold[0]);
    char answer = 0;
    EXPECT_EQ(::read(ready[0], &answer, 1), 1);
    ::close(ready[0]);
    // Told the lock is another user's file, and the owner takes it while that program runs.
    EXPECT_EQ(answer, 'o');
    const vcl::TFolderLockResult owner = vcl::TakeFolderLock(folder.path());
    EXPECT_TRUE(owner.Held);
    ::close(hold[1]);
    ::waitpid(reader, nullptr, 0);
    vcl::ReleaseFolderLock();
}

// A child process running `act` as the user nobody (the test runs as root) and saying what it
// gave through a pipe; asked, it runs `then` and says what that gave. It keeps what it opened
// until it is let go.
struct AsNobody {
    pid_t pid = -1;
    int ask = -1, told = -1;
    char answer = 0;
    AsNobody(const std::function<char()>& act, const std::function<char()>& then = {}) {
        const passwd* nobody = ::getpwnam("nobody");
        int up[2], down[2];
        EXPECT_EQ(::pipe(up), 0);
        EXPECT_EQ(::pipe(down), 0);
        pid = ::fork();
        if (pid == 0) {
            ::close(up[0]);
            ::close(down[1]);
            if (!nobody || ::setgid(nobody->pw_gid) != 0 || ::setuid(nobody->pw_uid) != 0) ::_exit(2);
            char c = act();
            if (::write(up[1], &c, 1) != 1) ::_exit(2);
            while (::read(down[0], &c, 1) > 0) {
                c = then ? then() : '?';
                if (::write(up[1], &c, 1) != 1) ::_exit(2);
            }
            ::_exit(0);
        }
        ::close(up[1]);
        ::close(down[0]);
        told = up[0];
        ask = down[1];
        EXPECT_EQ(::read(told, &answer, 1), 1);
    }
    char Then() {
        char c = 'g';
        EXPECT_EQ(::write(ask, &c, 1), 1);
        EXPECT_EQ(::read(told, &c, 1), 1);
        return c;
    }
    ~AsNobody() {
        ::close(ask);
        ::close(told);
        ::waitpid(pid, nullptr, 0);
    }
};

// The lock file is the owner's alone: made so, and set so where an earlier build left it open
// to others. A lock file that was open to others is replaced once taken, and one held by a
// process that is not the program it names is taken over; one held by the program of this user
// it names is left to it.
TEST_F(UserFiles, TheLockFileIsTheOwnersAlone) {
    vcl::ReleaseFolderLock();
    const fs::path lock = folder.path() / vcl::FolderLockName;
    const auto mode = [&] {
        struct stat info{};
        return ::stat(lock.c_str(), &info) == 0 ? info.st_mode & 07777 : 07777;
    };
    // The number of a process that has ended.
    const pid_t gone = ::fork();
    if (gone == 0) ::_exit(0);
    ::waitpid(gone, nullptr, 0);
    const std::string earlier = std::to_string(gone) + "\n";

    ASSERT_TRUE(vcl::TakeFolderLock(folder.path()).Held);
    EXPECT_EQ(mode(), 0600u);
    vcl::ReleaseFolderLock();
    fs::remove(lock);
    folder.Put(vcl::FolderLockName, earlier);
    ::chmod(lock.c_str(), 0644);
    ASSERT_TRUE(vcl::TakeFolderLock(folder.path()).Held);
    EXPECT_EQ(mode(), 0600u);
    EXPECT_EQ(folder.Get(vcl::FolderLockName), std::to_string(::getpid()) + "\n");
    vcl::ReleaseFolderLock();

    // An earlier build's program of this user, holding a lock file open to others: the one it
    // names, running.
    {
        fs::remove(lock);
        folder.Put(vcl::FolderLockName, earlier);
        ::chmod(lock.c_str(), 0644);
        int ready[2], hold[2];
        ASSERT_EQ(::pipe(ready), 0);
        ASSERT_EQ(::pipe(hold), 0);
        const pid_t older = ::fork();
        if (older == 0) {
            ::close(ready[0]);
            ::close(hold[1]);
            const int fd = ::open(lock.c_str(), O_RDWR | O_CLOEXEC);
            const std::string pid = std::to_string(::getpid()) + "\n";
            const bool taken = fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::ftruncate(fd, 0) == 0 &&
                               ::pwrite(fd, pid.data(), pid.size(), 0) == static_cast<ssize_t>(pid.size());
            if (::write(ready[1], taken ? "y" : "n", 1) != 1) ::_exit(2);
            char c;
            while (::read(hold[0], &c, 1) > 0) {
            }
            ::_exit(0);
        }
        ::close(ready[1]);
        ::close(hold[0]);
        char taken = 0;
        EXPECT_EQ(::read(ready[0], &taken, 1), 1);
        ::close(ready[0]);
        ASSERT_EQ(taken, 'y');
        const vcl::TFolderLockResult r = vcl::TakeFolderLock(folder.path());
        EXPECT_FALSE(r.Held);
        EXPECT_EQ(r.OtherPid, older);
        ::close(hold[1]);
        ::waitpid(older, nullptr, 0);
    }

    // Another user (as root only): cannot open the lock file; one that opened it while it was
    // open to all, and locks it before the owner's program starts or after it ended, holds
    // nothing the owner's program looks at.
    const passwd* nobody = ::geteuid() == 0 ? ::getpwnam("nobody") : nullptr;
    if (!nobody) GTEST_SKIP() << "needs root to run a second user (nobody)";
    ::chmod(folder.path().c_str(), 0755);
    const auto openAndLock = [&lock](int flags, bool lockIt) {
        return [&lock, flags, lockIt] {
            const int fd = ::open(lock.c_str(), flags | O_CLOEXEC);
            if (fd < 0) return 'c';  // cannot open
            return !lockIt || ::flock(fd, LOCK_EX | LOCK_NB) == 0 ? 'y' : 'n';
        };
    };
    ASSERT_TRUE(vcl::TakeFolderLock(folder.path()).Held);
    vcl::ReleaseFolderLock();
    for (int flags : {O_RDONLY, O_RDWR}) {
        AsNobody other(openAndLock(flags, true));
        EXPECT_EQ(other.answer, 'c');
    }
    {
        // Locked by that user at the owner's start.
        fs::remove(lock);
        folder.Put(vcl::FolderLockName, earlier);
        ::chmod(lock.c_str(), 0644);
        AsNobody other(openAndLock(O_RDONLY, true));
        ASSERT_EQ(other.answer, 'y');
        EXPECT_TRUE(vcl::TakeFolderLock(folder.path()).Held);
        EXPECT_EQ(mode(), 0600u);
        EXPECT_EQ(folder.Get(vcl::FolderLockName), std::to_string(::getpid()) + "\n");
        vcl::ReleaseFolderLock();
    }
    {
        // Opened while it was open to all, locked once the owner's program has ended.
        fs::remove(lock);
        folder.Put(vcl::FolderLockName, earlier);
        ::chmod(lock.c_str(), 0644);
        int fd = -1;
        AsNobody other([&] { return (fd = ::open(lock.c_str(), O_RDONLY | O_CLOEXEC)) >= 0 ? 'o' : 'c'; },
                       [&] { return ::flock(fd, LOCK_EX | LOCK_NB) == 0 ? 'y' : 'n'; });
        ASSERT_EQ(other.answer, 'o');
        ASSERT_TRUE(vcl::TakeFolderLock(folder.path()).Held);
        vcl::ReleaseFolderLock();
        EXPECT_EQ(other.Then(), 'y');
        EXPECT_TRUE(vcl::TakeFolderLock(folder.path()).Held);
        vcl::ReleaseFolderLock();
    }
}

// Something else in the lock's place is reported for what it is and never taken for a free
// lock; the lock file is never reached through a link.
TEST_F(UserFiles, WhatStandsInTheLocksPlaceIsReported) {
    vcl::ReleaseFolderLock();
    const fs::path lock = folder.path() / vcl::FolderLockName;
    folder.Put("target.txt", "keep");
    const struct {
        const char* name;
        std::function<bool()> make;
        vcl::TLockObstacle obstacle;
    } rows[] = {
        {"directory", [&] { return fs::create_directory(lock); }, vcl::TLockObstacle::Directory},
        {"link to a file", [&] { fs::create_symlink(folder.path() / "target.txt", lock); return true; },
         vcl::TLockObstacle::Link},
        {"dangling link", [&] { fs::create_symlink(folder.path() / "nowhere", lock); return true; },
         vcl::TLockObstacle::Link},
        {"pipe", [&] { return ::mkfifo(lock.c_str(), 0600) == 0; }, vcl::TLockObstacle::NotAFile},
        {"hard link to a file", [&] { return ::link((folder.path() / "target.txt").c_str(), lock.c_str()) == 0; },
         vcl::TLockObstacle::HardLink},
        {"file of another user", [&] {
             const passwd* nobody = ::geteuid() == 0 ? ::getpwnam("nobody") : nullptr;
             folder.Put(vcl::FolderLockName, "");
             return nobody && ::chown(lock.c_str(), nobody->pw_uid, static_cast<gid_t>(-1)) == 0;
         },
         vcl::TLockObstacle::OtherUser},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        std::error_code ec;
        fs::remove_all(lock, ec);
        if (!row.make()) continue;  // (another user: only as root)
        const vcl::TFolderLockResult r = vcl::TakeFolderLock(folder.path());
        EXPECT_FALSE(r.Held);
        EXPECT_EQ(r.Obstacle, row.obstacle);
        EXPECT_FALSE(fs::exists(folder.path() / "nowhere"));
        EXPECT_EQ(folder.Get("target.txt"), "keep");
        vcl::ReleaseFolderLock();
    }
    fs::remove_all(lock);
}

}  // namespace user_files_test
