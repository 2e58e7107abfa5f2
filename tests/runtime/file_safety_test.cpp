// The writes of the runtime never lose a user's file: appends that end an open last line and
// fail whole, links out of the program folder, write-protected files, the reason of a failed
// write, temporaries left by a killed write, bytes that round-trip and characters that cannot
// be stored, and numbers read from files that are checked for their range.
#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <filesystem>
#include <functional>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "tests/runtime/temp_folder.h"
#include "vcl/runtime/codepage.h"
#include "vcl/runtime/errors.h"
#include "vcl/runtime/numtext.h"
#include "vcl/runtime/paths.h"
#include "vcl/runtime/textfile.h"

namespace fs = std::filesystem;
using namespace vcl;

namespace {

std::string MessageOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const std::exception& e) {
        return e.what();
    }
    return "";
}

// Every way of appending: the runtime's append and the file variable's.
void AppendBoth(const std::string& name, const std::vector<std::string>& lines, bool byFileVariable) {
    if (!byFileVariable) return AppendLines(name, lines);
    TextFile f;
    f.Assign(name);
    f.Append();
    for (const auto& l : lines) f.WriteLn(l);
    f.Close();
}

TEST(SafeAppend, EndsAnOpenLastLineFirst) {
    TempProgramFolder folder;
    for (bool byFileVariable : {false, true}) {
        SCOPED_TRACE(byFileVariable ? "TextFile" : "AppendLines");
        folder.Put("sites.txt", "Krak\xF3w\r\nKR\r\n1\r\n19,9\r\n50,1");  // no line end after the last line
        AppendBoth("./sites.txt", {"Gda\xC5\x84sk", "GD"}, byFileVariable);
        EXPECT_EQ(folder.Get("sites.txt"), "Krak\xF3w\r\nKR\r\n1\r\n19,9\r\n50,1\r\nGda\xF1sk\r\nGD\r\n");
        // An empty file and one that ends properly get nothing extra.
        folder.Put("lista_dat.txt", "");
        AppendBoth("./lista_dat.txt", {"a"}, byFileVariable);
        AppendBoth("./lista_dat.txt", {"b"}, byFileVariable);
        EXPECT_EQ(folder.Get("lista_dat.txt"), "a\r\nb\r\n");
    }
    EXPECT_THROW(AppendLines("./missing.txt", {"x"}), EInOutError);
    EXPECT_FALSE(fs::exists(folder.path() / "missing.txt"));
}

TEST(SafeAppend, AWriteThatFailsPartWayLeavesTheFileAsItWas) {
    TempProgramFolder folder;
    const std::string list = std::string(3000, 'x') + "\r\n";
    folder.Put("sites.txt", list);
    // A real size limit: the new file cannot grow past 3 kB.
    signal(SIGXFSZ, SIG_IGN);
    rlimit old{};
    getrlimit(RLIMIT_FSIZE, &old);
    rlimit small = old;
    small.rlim_cur = 3050;
    setrlimit(RLIMIT_FSIZE, &small);
    std::string message;
    for (bool byFileVariable : {false, true})
        message = MessageOf([&] { AppendBoth("./sites.txt", {std::string(100, 'y')}, byFileVariable); });
    setrlimit(RLIMIT_FSIZE, &old);
    signal(SIGXFSZ, SIG_DFL);
    EXPECT_NE(message.find("./sites.txt"), std::string::npos) << message;
    EXPECT_NE(message.find(std::strerror(EFBIG)), std::string::npos) << message;
    EXPECT_EQ(folder.Get("sites.txt"), list);
    // A full disk, likewise; and nothing left behind.
    SetWriteFaultForTests(ENOSPC);
    message = MessageOf([] { AppendLines("./sites.txt", {"y"}); });
    SetWriteFaultForTests(0);
    EXPECT_EQ(message, "Cannot write file: ./sites.txt (no space left on the disk)");
    EXPECT_EQ(folder.Get("sites.txt"), list);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), 1);
}

// A write the system refuses is worded with the reason in the program's words (which the
// error box shows in the language in force); a reason the program has no words for is the
// system's own.
TEST(SafeAppend, TheSystemsReasonIsNamedInTheProgramsWords) {
    TempProgramFolder folder;
    const struct {
        int error;
        const char* reason;
    } rows[] = {
        {EACCES, "permission denied"},
        {EROFS, "the file system is read-only"},
        {ENOSPC, "no space left on the disk"},
        {EDQUOT, "the disk quota is used up"},
        {EISDIR, "it is a directory"},
        {ENOENT, "no such file or folder"},
        {EIO, "input/output error of the disk"},
        {EFBIG, std::strerror(EFBIG)},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.reason);
        SetWriteFaultForTests(row.error);
        const std::string message = MessageOf([] { WriteAllLines("./notes.txt", {"b"}); });
        SetWriteFaultForTests(0);
        EXPECT_EQ(message, "Cannot write file: ./notes.txt (" + std::string(row.reason) + ")");
    }
    EXPECT_TRUE(fs::is_empty(folder.path()));
}

TEST(WritePaths, ALinkOutOfTheFolderIsRefusedForWritesAsForReads) {
    TempProgramFolder folder;
    TempProgramFolder outside;  // a second folder, outside the first one
    vcl::SetProgramFolder(folder.path());
    outside.Put("memo.txt", "outside\r\n");
    fs::create_directory_symlink(outside.path(), folder.path() / "PRIVATE");
    for (const char* name : {"./PRIVATE/horuser.txt", "./PRIVATE/memo.txt", "PRIVATE\\new.txt"}) {
        SCOPED_TRACE(name);
        EXPECT_THROW(WriteAllLines(name, {"x"}), EInOutError);
        EXPECT_THROW(AppendLines(name, {"x"}), EInOutError);
        TextFile f;
        f.Assign(name);
        EXPECT_THROW({ f.Rewrite(); f.WriteLn("x"); f.Close(); }, EInOutError);
    }
    EXPECT_THROW(SaveTextLines(outside.path() / "memo.txt", {"x"}), EInOutError);
    EXPECT_THROW(ReadAllLines("./PRIVATE/memo.txt"), EInOutError);
    EXPECT_EQ(outside.Get("memo.txt"), "outside\r\n");
    EXPECT_EQ(std::distance(fs::directory_iterator(outside.path()), fs::directory_iterator()), 1);
    // A link that stays inside the folder is fine.
    fs::create_directory(folder.path() / "real");
    fs::create_directory_symlink(folder.path() / "real", folder.path() / "inner");
    WriteAllLines("./inner/a.txt", {"a"});
    EXPECT_EQ(folder.Get("real/a.txt"), "a\r\n");
}

TEST(WriteProtection, AReadOnlyFileIsNotReplacedAndANewFileKeepsTheMode) {
    TempProgramFolder folder;
    folder.Put("vm.cfg", "1\r\n");
    fs::permissions(folder.path() / "vm.cfg", fs::perms::owner_read | fs::perms::group_read);
    const std::string message = MessageOf([] { WriteAllLines("./vm.cfg", {"2"}); });
    EXPECT_NE(message.find("./vm.cfg"), std::string::npos);
    EXPECT_NE(message.find("write-protected"), std::string::npos) << message;
    EXPECT_EQ(folder.Get("vm.cfg"), "1\r\n");
    EXPECT_EQ(fs::status(folder.path() / "vm.cfg").permissions(), fs::perms::owner_read | fs::perms::group_read);
    // A writable file keeps its own mode through the rewrite and the append.
    folder.Put("colours.txt", "1\r\n");
    fs::permissions(folder.path() / "colours.txt", fs::perms::owner_read | fs::perms::owner_write);
    ReadAllLines("./colours.txt");  // read in this run: its contents are known
    WriteAllLines("./colours.txt", {"2"});
    AppendLines("./colours.txt", {"3"});
    EXPECT_EQ(folder.Get("colours.txt"), "2\r\n3\r\n");
    EXPECT_EQ(fs::status(folder.path() / "colours.txt").permissions(),
              fs::perms::owner_read | fs::perms::owner_write);
}

TEST(StaleTemporaries, OnlyThoseOfProcessesNoLongerRunningAreRemoved) {
    TempProgramFolder folder;
    // A process number that is free: a child that has ended.
    const pid_t ended = fork();
    if (ended == 0) _exit(0);
    waitpid(ended, nullptr, 0);
    const std::string dead = std::to_string(ended), alive = std::to_string(getpid());
    folder.Put(".vm.cfg.tmp" + dead + "_0", "half");
    folder.Put("PRIVATE/.horuser.txt.tmp" + dead + "_12", "half");
    folder.Put(".colours.txt.tmp" + alive + "_3", "in use");  // this program's own, being written
    folder.Put(".notes.tmp", "user");                          // not one of ours
    folder.Put("vm.cfg.tmp" + dead + "_0", "user");
    EXPECT_EQ(RemoveStaleTemporaries(), 2);
    EXPECT_FALSE(fs::exists(folder.path() / (".vm.cfg.tmp" + dead + "_0")));
    EXPECT_FALSE(fs::exists(folder.path() / "PRIVATE" / (".horuser.txt.tmp" + dead + "_12")));
    EXPECT_TRUE(fs::exists(folder.path() / (".colours.txt.tmp" + alive + "_3")));
    EXPECT_TRUE(fs::exists(folder.path() / ".notes.tmp"));
    EXPECT_TRUE(fs::exists(folder.path() / ("vm.cfg.tmp" + dead + "_0")));
}

TEST(CodePageRoundTrip, EveryByteComesBackAndUnstorableTextIsRefused) {
    TempProgramFolder folder;
    // The bytes Windows-1250 leaves undefined, and UTF-8 text read as Windows-1250.
    const std::string undefined = "a\x81\x83\x88\x90\x98z\r\n";
    const std::string utf8 = "\xC5\x81\xC3\xB3\x64\xC5\xBA \xE2\x82\xAC\r\n";  // "Łódź €" in UTF-8
    std::string all;
    for (int b = 0x20; b < 0x100; ++b) all += static_cast<char>(b);
    all += "\r\n";
    // Several lines of text from the code page's upper half, as the news file holds (the
    // last text written, `all`, is the one the checks below the loop expect).
    std::string lines;
    for (int k = 0; k < 300; ++k) lines += "Zdarzenie " + std::to_string(k) + ": \xBF\xF3\xB3\xE6 \x8C\xB9\r\n";
    for (const std::string& bytes : {undefined, utf8, lines, all}) {
        folder.Put("sites.txt", bytes);
        // The lines read are the decoded text's lines, through every way of reading them.
        const std::vector<std::string> decoded = SplitLines(Cp1250ToUtf8(bytes));
        EXPECT_EQ(ReadAllLines("./sites.txt"), decoded);
        EXPECT_EQ(LoadTextLines(folder.path() / "sites.txt"), decoded);
        WriteAllLines("./sites.txt", ReadAllLines("./sites.txt"));
        EXPECT_EQ(folder.Get("sites.txt"), bytes);
        EXPECT_EQ(Utf8ToCp1250(Cp1250ToUtf8(bytes)), bytes);
        // The text read into a block of its own is the same text.
        EXPECT_EQ(ReadDecodedBlock("./sites.txt").view(), Cp1250ToUtf8(bytes));
        EXPECT_EQ(ReadDecodedText("./sites.txt"), Cp1250ToUtf8(bytes));
    }
    // A typed name with a character the code page has not: refused, the file unchanged.
    const std::string message = MessageOf([] { AppendLines("./sites.txt", {"Ok", "Ωmega"}); });
    EXPECT_NE(message.find("Ω"), std::string::npos) << message;
    EXPECT_NE(message.find("./sites.txt, line 2"), std::string::npos) << message;
    EXPECT_EQ(folder.Get("sites.txt"), all);
    EXPECT_THROW(WriteAllLines("./sites.txt", {"日本"}), EConvertError);
    EXPECT_TRUE(Cp1250CanStore("Zażółć gęślą jaźń"));
    EXPECT_FALSE(Cp1250CanStore("Ωmega"));
}

TEST(FileNumbers, RangeCheckedWithTheFileAndTheLine) {
    struct Case {
        const char* text;
        bool good;
        const char* says;
    };
    const Case ints[] = {{"5", true, ""},
                         {"-12", true, ""},
                         {"2147483647", false, "out of range"},
                         {"-2147483648", false, "out of range"},
                         {"99999999999999", false, "out of range"},
                         {"", false, "not a valid integer"},
                         {"1,5", false, "not a valid integer"}};
    for (const Case& c : ints) {
        SCOPED_TRACE(c.text);
        const std::string m = MessageOf([&] { FileInt(c.text, "./vm.cfg", 11, -12, 14); });
        EXPECT_EQ(m.empty(), c.good) << m;
        if (!c.good) {
            EXPECT_NE(m.find(c.says), std::string::npos) << m;
            EXPECT_NE(m.find("(./vm.cfg, line 11)"), std::string::npos) << m;
        }
    }
    const Case floats[] = {{"359,5", true, ""}, {"1E300", false, "out of range"}, {"nan", false, ""},
                           {"inf", false, ""},  {"abc", false, "not a valid"}};
    for (const Case& c : floats) {
        SCOPED_TRACE(c.text);
        const std::string m = MessageOf([&] { FileFloat(c.text, "./vm.cfg", 59, -360, 720); });
        EXPECT_EQ(m.empty(), c.good) << m;
        if (!c.good) {
            EXPECT_NE(m.find(c.says), std::string::npos) << m;
            EXPECT_NE(m.find("(./vm.cfg, line 59)"), std::string::npos) << m;
        }
    }
}

}  // namespace
