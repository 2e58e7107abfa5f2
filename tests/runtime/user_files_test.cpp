// The user's own files in a run: a file that was never read in this run is never written over
// (a start-up that stopped before it), a missing one may be made, a file whose bytes would
// not change is not written again, a file far beyond what the lists hold is refused whole,
// and the folder's lock keeps a second program from writing (two processes).
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <fcntl.h>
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

}  // namespace user_files_test
