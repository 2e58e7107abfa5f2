#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include <sys/stat.h>

#include "tests/runtime/temp_folder.h"
#include "vcl/runtime/byte_block.h"
#include "vcl/runtime/codepage.h"
#include "vcl/runtime/errors.h"
#include "vcl/runtime/numtext.h"
#include "vcl/runtime/paths.h"
#include "vcl/runtime/platform.h"
#include "vcl/runtime/textfile.h"

using namespace vcl;

TEST(CodePage, PolishLettersRoundTrip) {
    struct Case { std::string utf8; std::string cp1250; };
    const Case cases[] = {
        {"ąćęłńóśźż", "\xB9\xE6\xEA\xB3\xF1\xF3\x9C\x9F\xBF"},
        {"ĄĆĘŁŃÓŚŹŻ", "\xA5\xC6\xCA\xA3\xD1\xD3\x8C\x8F\xAF"},
        {"BŁĄD", "B\xA3\xA5" "D"},
        {"Zażółć gęślą jaźń", "Za\xBF\xF3\xB3\xE6 g\xEA\x9Cl\xB9 ja\x9F\xF1"},
        {"23°26′", "23\xB0" "26?"},  // a character outside the code page becomes '?'
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Utf8ToCp1250(c.utf8), c.cp1250) << c.utf8;
        if (c.utf8.find("′") == std::string::npos) {
            EXPECT_EQ(Cp1250ToUtf8(c.cp1250), c.utf8);
        }
    }
}

// Well-formed UTF-8 is told from Windows-1250 text: the Polish lines of the files above are
// not UTF-8, nor are truncated, overlong or surrogate forms.
TEST(CodePage, TellsUtf8FromWindows1250) {
    const struct {
        std::string bytes;
        bool utf8;
    } cases[] = {
        {"plain", true},
        {"Za\xC5\xBC\xC3\xB3\xC5\x82\xC4\x87", true},
        {"\xE2\x80\xB2 \xF0\x9F\x94\xAD", true},
        {"Za\xBF\xF3\xB3\xE6 g\xEA\x9Cl\xB9 ja\x9F\xF1", false},
        {"\xA5\xC6\xCA\xA3\xD1\xD3\x8C\x8F\xAF", false},
        {"B\xA3\xA5" "D", false},
        {"\xC5", false},              // cut short
        {"\xC0\xAF", false},          // overlong
        {"\xED\xA0\x80", false},      // a surrogate
        {"\xF4\x90\x80\x80", false},  // past U+10FFFF
    };
    for (const auto& c : cases) EXPECT_EQ(IsUtf8(c.bytes), c.utf8) << c.bytes;
}

TEST(TextFileTest, ReadsLinesPastTheEndAndBothLineEnds) {
    TempProgramFolder folder;
    folder.Put("a.txt", "one\r\ntwo\nthr\xEA" "e\r\n\r\nlast");
    TextFile f;
    AssignFile(f, "./a.txt");
    Reset(f);
    std::vector<std::string> got;
    while (!Eof(f)) got.push_back(f.ReadLn());
    EXPECT_EQ(got, (std::vector<std::string>{"one", "two", "thręe", "", "last"}));
    EXPECT_TRUE(Eof(f));
    EXPECT_EQ(f.ReadLn(), "");  // past the end: empty lines
    EXPECT_EQ(f.ReadLn(), "");
    CloseFile(f);
}

TEST(TextFileTest, ReadsLargeAndEmptyFilesWhole) {
    TempProgramFolder folder;
    std::string big;
    for (int i = 0; i < 100000; ++i) big += "line " + std::to_string(i) + "\r\n";
    folder.Put("big.txt", big);
    folder.Put("empty.txt", "");
    const std::vector<std::string> lines = ReadAllLines("./big.txt");
    ASSERT_EQ(lines.size(), 100000u);
    EXPECT_EQ(lines.front(), "line 0");
    EXPECT_EQ(lines.back(), "line 99999");
    EXPECT_TRUE(ReadAllLines("./empty.txt").empty());
}

// A byte block keeps its bytes through growth (its own bytes appended included), a copy
// is a block of its own, and giving back the room keeps the bytes.
TEST(ByteBlock, KeepsItsBytesWhileItGrowsIsCopiedAndShrinks) {
    TByteBlock block;
    EXPECT_TRUE(block.empty());
    std::string expected;
    for (int i = 0; i < 2000; ++i) {
        const std::string piece = std::to_string(i) + ";";
        block.append(piece);
        expected += piece;
    }
    EXPECT_EQ(block.view(), expected);
    block.append(block.view().substr(0, 10));  // its own bytes, while the block grows
    expected += expected.substr(0, 10);
    EXPECT_EQ(block.view(), expected);

    TByteBlock copy = block;
    block.resize(5);
    block.append("x");
    EXPECT_EQ(block.view(), expected.substr(0, 5) + "x");
    EXPECT_EQ(copy.view(), expected);
    copy.shrink_to_fit();
    EXPECT_EQ(copy.view(), expected);

    TByteBlock moved = std::move(copy);
    EXPECT_EQ(moved.view(), expected);
    EXPECT_TRUE(copy.empty());  // a block moved from is left empty
    moved.resize(0);
    moved.shrink_to_fit();
    EXPECT_TRUE(moved.empty());
}

TEST(TextFileTest, WritesCrLfInCp1250) {
    TempProgramFolder folder;
    TextFile f;
    AssignFile(f, "./out.txt");
    Rewrite(f);
    WriteLn(f, "Łódź");
    WriteLn(f, "2,5");
    CloseFile(f);
    EXPECT_EQ(folder.Get("out.txt"), "\xA3\xF3" "d\x9F\r\n2,5\r\n");
    Append(f);
    WriteLn(f, "x");
    CloseFile(f);
    EXPECT_EQ(folder.Get("out.txt"), "\xA3\xF3" "d\x9F\r\n2,5\r\nx\r\n");
}

TEST(TextFileTest, MissingFilesRaiseInOutError) {
    TempProgramFolder folder;
    TextFile f;
    AssignFile(f, "./missing.txt");
    EXPECT_THROW(Reset(f), EInOutError);
    EXPECT_THROW(Append(f), EInOutError);
    EXPECT_THROW(ReadAllLines("./missing.txt"), EInOutError);
    AssignFile(f, "./NOFOLDER/x.txt");
    EXPECT_THROW(Rewrite(f), EInOutError);
}

TEST(Paths, NamesResolveInsideTheProgramFolder) {
    TempProgramFolder folder;
    folder.Put("Soft00Cmt.txt", "c");
    folder.Put("PRIVATE/memo.txt", "m");
    struct Case { const char* name; const char* rel; };
    const Case cases[] = {
        {"./soft00cmt.txt", "Soft00Cmt.txt"},
        {"SOFT00CMT.TXT", "Soft00Cmt.txt"},
        {".\\PRIVATE\\memo.txt", "PRIVATE/memo.txt"},
        {"./private/MEMO.txt", "PRIVATE/memo.txt"},
        {"./new/file.txt", "new/file.txt"},  // not existing: taken as written
    };
    for (const auto& c : cases) EXPECT_EQ(ResolveName(c.name), folder.path() / c.rel) << c.name;
    EXPECT_TRUE(FileExists("./SOFT00cmt.TXT"));
    EXPECT_FALSE(FileExists("./nothing.txt"));
}

TEST(Paths, NamesThatLeaveTheFolderAreRefused) {
    TempProgramFolder folder;
    std::filesystem::create_symlink("/etc", folder.path() / "out");
    for (const char* name : {"../x.txt", "./a/../../x.txt", "/etc/passwd", "..\\x.txt", "C:\\x.txt", "", "./out/passwd"})
        EXPECT_THROW(ResolveName(name), EInOutError) << name;
    TextFile f;
    AssignFile(f, "../../etc/passwd");
    EXPECT_THROW(Reset(f), EInOutError);
    EXPECT_FALSE(FileExists("../../etc/passwd"));
}

TEST(NumText, ParsesAndFormats) {
    struct Parse { const char* text; long double value; };
    const Parse ok[] = {{"1,5", 1.5L}, {"-0,5", -0.5L}, {" 12 ", 12}, {"2.25", 2.25L}, {"1E3", 1000}, {"1,5E-3", 0.0015L}};
    for (const auto& c : ok) EXPECT_EQ(StrToFloat(c.text), c.value) << c.text;
    for (const char* bad : {"abc", "", " ", "1,2,3", "1-", "--1", "1,5x", ","})
        EXPECT_THROW(StrToFloat(bad), EConvertError) << bad;

    struct Ints { const char* text; int32_t value; };
    const Ints ints[] = {{"$1F", 31}, {"42", 42}, {"-7", -7}, {"$FFFFFFFF", -1}, {" 5", 5}, {"0x10", 16}};
    for (const auto& c : ints) EXPECT_EQ(StrToInt(c.text), c.value) << c.text;
    for (const char* bad : {"abc", "1,5", "", "$", "99999999999", "$G"})
        EXPECT_THROW(StrToInt(bad), EConvertError) << bad;

    struct Fmt { long double value; const char* text; };
    const Fmt fmts[] = {{17.43L, "17,43"}, {0.5L, "0,5"}, {12, "12"}, {-0.5L, "-0,5"}, {0, "0"},
                        {1.0L / 3, "0,333333333333333"}, {2451545.123456789L, "2451545,12345679"},
                        {123456789012345.0L, "123456789012345"}, {1e20L, "1E20"}, {0.0001L, "0,0001"},
                        {0.00001L, "0,00001"}, {0.0000015L, "1,5E-6"}};
    for (const auto& c : fmts) EXPECT_EQ(FloatToStr(c.value), c.text);

    EXPECT_EQ(FixedStr(2451545.0, 14, 5), " 2451545.00000");
    EXPECT_EQ(FixedStr(-3.14159, 8, 2), "   -3.14");
    EXPECT_EQ(FixedStr(7, 1, 0), "7");
    // A value that rounds to zero is written without a sign, in its width.
    EXPECT_EQ(FixedStr(-0.04L, 7, 1), "    0.0");
    EXPECT_EQ(FixedStr(-0.0L, 0, 1), "0.0");
    EXPECT_EQ(FixedStr(-0.4L, 3, 0), "  0");
    EXPECT_EQ(FixedStr(-0.06L, 5, 1), " -0.1");
    EXPECT_EQ(PointsToCommas("1.5"), "1,5");
    // The decimal sign of the language: only a comma between two digits is a decimal comma.
    EXPECT_EQ(DecimalsInLanguage("do 6,5 mag, -0,25", true), "do 6.5 mag, -0.25");
    EXPECT_EQ(DecimalsInLanguage("6,5 mag", false), "6,5 mag");
    EXPECT_EQ(DecimalsInLanguage("A, 1 ,2 ,", true), "A, 1 ,2 ,");
    EXPECT_EQ(DecimalsInLanguage(",5", true), ",5");
    // A spectral class keeps its comma; the numbers beside it do not.
    EXPECT_EQ(DecimalsInLanguage("10,22  C5,5  CH4 SU And 12,5", true), "10.22  C5,5  CH4 SU And 12.5");
    // A number's own text takes the sign of the language whichever it carries.
    EXPECT_EQ(NumberInLanguage("  -30.5 mag", false), "  -30,5 mag");
    EXPECT_EQ(NumberInLanguage("-30,5", true), "-30.5");
    EXPECT_EQ(NumberInLanguage("4,25", false), "4,25");
}

TEST(NumText, FixedPointColumnsReadAsTheLibraryReadsThem) {
    // Numbers of the catalogue columns' form (a sign, digits, one comma or point) against the
    // C library's conversion of the same digits, to the last bit: the edges of the digit
    // counts, values just off halves of the last place, and a spread of random ones.
    std::vector<std::string> texts = {"0", "-0", "+7", "0,1", "-0,1", "1,", ",5", "9999999999999999999",
                                      "999999999999999999,9", "0,000000000000000000000000001",
                                      "123456,789012345678", "-13,4567891", "359,99999999999999999", "00012,50"};
    uint64_t seed = 12345;
    auto next = [&] { return seed = seed * 6364136223846793005ull + 1442695040888963407ull; };
    for (int i = 0; i < 20000; ++i) {
        std::string digits = std::to_string(next() % 100000000000ull);
        const size_t point = next() % (digits.size() + 1);
        std::string t = (next() % 3 == 0 ? "-" : "") + digits.substr(0, point) + (next() % 2 ? "," : ".") + digits.substr(point);
        texts.push_back(t);
    }
    for (const std::string& t : texts) {
        std::string c = t;
        for (char& ch : c)
            if (ch == ',') ch = '.';
        long double got = 0;
        ASSERT_TRUE(TryStrToFloat(t, got)) << t;
        const long double expected = std::strtold(c.c_str(), nullptr);
        EXPECT_EQ(got, expected) << t;
        EXPECT_EQ(std::signbit(got), std::signbit(expected)) << t;
    }
    long double v = 0;
    for (const char* bad : {"-", "+", ",", "1,2,3", "1 2", "--1", "1-"}) EXPECT_FALSE(TryStrToFloat(bad, v)) << bad;
}

TEST(NumText, RoundsHalvesToEven) {
    struct Case { long double x; int64_t round, trunc; };
    const Case cases[] = {{0.5L, 0, 0}, {1.5L, 2, 1}, {2.5L, 2, 2}, {-0.5L, 0, 0}, {-1.5L, -2, -1}, {2.6L, 3, 2}, {-2.6L, -3, -2},
                          {4503599627370495.5L, 4503599627370496, 4503599627370495}, {-1023.5L, -1024, -1023},
                          {5.0e18L, 5000000000000000000, 5000000000000000000}};
    for (const auto& c : cases) {
        EXPECT_EQ(Round(c.x), c.round) << static_cast<double>(c.x);
        EXPECT_EQ(Trunc(c.x), c.trunc) << static_cast<double>(c.x);
    }
    EXPECT_EQ(Int(-2.75L), -2.0L);
    EXPECT_EQ(Frac(-2.75L), -0.75L);
    EXPECT_THROW(Round(1e30L), EConvertError);
    EXPECT_THROW(Round(std::numeric_limits<long double>::quiet_NaN()), EConvertError);
}

TEST(SafeRewrite, FailedWriteLeavesTheOldFileWhole) {
    TempProgramFolder folder;
    folder.Put("vm.cfg", "old1\r\nold2\r\n");
    {
        TextFile f;
        AssignFile(f, "./vm.cfg");
        Rewrite(f);
        WriteLn(f, "new1");
        // an error before CloseFile: the file variable goes away unclosed
    }
    EXPECT_EQ(folder.Get("vm.cfg"), "old1\r\nold2\r\n");
    // A folder that cannot be written: the rewrite fails and the old file stays.
    if (::geteuid() != 0) {
        ::chmod(folder.path().c_str(), 0555);
        EXPECT_THROW(WriteAllLines("./vm.cfg", {"x"}), EInOutError);
        ::chmod(folder.path().c_str(), 0755);
        EXPECT_EQ(folder.Get("vm.cfg"), "old1\r\nold2\r\n");
    }
    // A target that is a folder cannot be replaced: the write reports failure.
    std::filesystem::create_directory(folder.path() / "dir.txt");
    std::filesystem::create_directory(folder.path() / "dir.txt" / "keep");
    EXPECT_THROW(WriteAllLines("./dir.txt", {"x"}), EInOutError);
    EXPECT_TRUE(std::filesystem::is_directory(folder.path() / "dir.txt" / "keep"));
    ReadAllLines("./vm.cfg");  // read in this run: its contents are known
    WriteAllLines("./vm.cfg", {"a", "ą"});
    EXPECT_EQ(folder.Get("vm.cfg"), "a\r\n\xB9\r\n");
    // no temporary files left behind
    int files = 0;
    for (auto& e : std::filesystem::directory_iterator(folder.path())) files += e.is_regular_file();
    EXPECT_EQ(files, 1);
}

TEST(MemoFiles, RecogniseByteOrderMarks) {
    TempProgramFolder folder;
    folder.Put("u8.txt", "\xEF\xBB\xBFż\r\nb");
    folder.Put("u16.txt", std::string("\xFF\xFE\x7C\x01\x0D\x00\x0A\x00\x62\x00", 10));
    folder.Put("u16be.txt", std::string("\xFE\xFF\x01\x7C", 4));
    folder.Put("ansi.txt", "\xBF\nb");
    EXPECT_EQ(LoadTextLines(folder.path() / "u8.txt"), (std::vector<std::string>{"ż", "b"}));
    EXPECT_EQ(LoadTextLines(folder.path() / "u16.txt"), (std::vector<std::string>{"ż", "b"}));
    EXPECT_EQ(LoadTextLines(folder.path() / "u16be.txt"), (std::vector<std::string>{"ż"}));
    EXPECT_EQ(LoadTextLines(folder.path() / "ansi.txt"), (std::vector<std::string>{"ż", "b"}));
}

// A work file of shown lines keeps Windows-1250 while every line fits it; a line with a
// character outside it ("º" of a planet's elongation) makes the file UTF-8 after a mark,
// which ReadAllLines and TextFile read back unchanged.
TEST(MemoFiles, WorkLinesAreWrittenWholeAndReadBack) {
    TempProgramFolder folder;
    const std::vector<std::string> polish = {"Łódź", "2,5"};
    WriteAnyLines("./work.txt", polish);
    EXPECT_EQ(folder.Get("work.txt"), "\xA3\xF3" "d\x9F\r\n2,5\r\n");
    const std::vector<std::string> cases[] = {
        {" Wenus   elong. = -45,61º", "Łódź"}, {"º"}, {"ż", "", "x€→y"}};
    for (const auto& lines : cases) {
        WriteAnyLines("./work.txt", lines);
        EXPECT_EQ(folder.Get("work.txt").substr(0, 3), "\xEF\xBB\xBF");
        EXPECT_EQ(ReadAllLines("./work.txt"), lines);
        TextFile f;
        AssignFile(f, "./work.txt");
        Reset(f);
        std::vector<std::string> read;
        while (!Eof(f)) read.push_back(f.ReadLn());
        CloseFile(f);
        EXPECT_EQ(read, lines);
    }
    // The strict writer still refuses such a line and leaves the file as it was.
    const std::string before = folder.Get("work.txt");
    EXPECT_THROW(WriteAllLines("./work.txt", {"º"}), EConvertError);
    EXPECT_EQ(folder.Get("work.txt"), before);
}

TEST(Platform, OpenerAcceptsWebAndProgramFilesOnly) {
    TempProgramFolder folder;
    folder.Put("ephemeris.txt", "x");
    folder.Put("mapa.bmp", "x");
    RecordingOpener opener;
    SetOpener(&opener);
    struct Case { const char* verb; const char* target; bool ok; };
    const Case cases[] = {
        {"open", "https://example.org/a?b=c", true}, {"open", "HTTP://example.org", true},
        {"open", "./mapa.bmp", true}, {"print", "./ephemeris.txt", true},
        {"print", "./mapa.bmp", false}, {"print", "https://example.org", false},
        {"open", "file:///etc/passwd", false}, {"open", "javascript:alert(1)", false},
        {"open", "../../etc/passwd", false}, {"open", "./missing.txt", false},
        {"run", "./mapa.bmp", false}, {"open", "https://a b", false},
    };
    for (const auto& c : cases) {
        std::string why;
        EXPECT_EQ(Opener().Open(c.verb, c.target, &why), c.ok) << c.verb << " " << c.target << " " << why;
    }
    EXPECT_EQ(opener.calls.size(), 4u);
    SetOpener(nullptr);

    FakeClock clock;
    clock.time.Year = 2024;
    SetClock(&clock);
    EXPECT_EQ(Clock().Now().Year, 2024);
    SetClock(nullptr);
    EXPECT_GE(Clock().Now().Year, 2024);
}
