// The key helps are generated from the command table: the shipped files are the generator's
// output, so a row whose key or help text changed without regenerating them fails here.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/data/catalogue_reader.h"
#include "tools/key_help/key_help.h"
#include "vcl/gui/types.h"
#include "vcl/runtime/codepage.h"

using namespace catalogue_test;

namespace {

using TRows = std::vector<TCelvoInteractionCommands::TCommandRow>;

std::string Shipped(const char* name) {
    std::ifstream in(DataPath(name), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TCelvoInteractionCommands::TCommandRow& RowOf(TRows& rows, uint16_t key) {
    for (TCelvoInteractionCommands::TCommandRow& row : rows)
        if (row.Key == key) return row;
    throw std::out_of_range("no row binds the key");
}

}  // namespace

TEST(KeyHelp, TheShippedFilesAreTheGeneratorsOutput) {
    const TRows& rows = TCelvoInteractionCommands::CommandRows();
    EXPECT_EQ(key_help::KeyHelpFile(rows, true), Shipped("key_pol.txt"))
        << "run velmora_key_help (tools/key_help) to regenerate data/key_pol.txt";
    EXPECT_EQ(key_help::KeyHelpFile(rows, false), Shipped("key_eng.txt"))
        << "run velmora_key_help (tools/key_help) to regenerate data/key_eng.txt";
}

// A row's new help text or key reaches the file; the file shipped before no longer matches.
TEST(KeyHelp, ARowsTextAndKeyDecideItsLine) {
    TRows rows = TCelvoInteractionCommands::CommandRows();
    RowOf(rows, 'Q').HelpEnglish = "the base view";
    const std::string english = key_help::KeyHelpFile(rows, false);
    EXPECT_NE(english, Shipped("key_eng.txt"));
    EXPECT_NE(english.find("\r\n Q                    the base view\r\n"), std::string::npos);

    // A key moved to the first free function key from F10 on stands right after the bound
    // function key before it, in the Polish column of its own file.
    const auto bound = [&rows](int key) {
        for (const auto& row : rows)
            if (row.Key == key) return true;
        return false;
    };
    int free = 0;
    for (int key = vcl::VK_F10; key <= vcl::VK_F12 && free == 0; ++key)
        if (!bound(key)) free = key;
    ASSERT_NE(free, 0) << "F10 to F12 all taken: move this case to a free key";
    int before = free - 1;
    while (before > vcl::VK_F1 && !bound(before)) --before;
    const auto name = [](int key) { return "\r\n F" + std::to_string(key - vcl::VK_F1 + 1) + " "; };
    RowOf(rows, 'Q').Key = static_cast<uint16_t>(free);
    const std::string polish = vcl::Cp1250ToUtf8(key_help::KeyHelpFile(rows, true));
    EXPECT_EQ(polish.find("\r\n Q "), std::string::npos);
    const size_t previous = polish.find(name(before)), moved = polish.find(name(free));
    ASSERT_NE(moved, std::string::npos);
    EXPECT_LT(previous, moved);
    EXPECT_EQ(polish.find("\r\n", previous + 2), moved);
    const size_t end = polish.find("\r\n", moved + 2);
    EXPECT_NE(polish.substr(moved, end - moved).find("widok bazowy"), std::string::npos);
}

// A bound key the help cannot name or describe stops the generator, naming the row.
TEST(KeyHelp, ABoundKeyWithoutHelpOrNameIsRefused) {
    const auto refusal = [](const TRows& rows, bool polish) -> std::string {
        try {
            key_help::KeyHelpFile(rows, polish);
        } catch (const std::logic_error& e) {
            return e.what();
        }
        return "";
    };
    TRows rows = TCelvoInteractionCommands::CommandRows();
    RowOf(rows, 'Q').HelpPolish = nullptr;
    EXPECT_NE(refusal(rows, true).find("BaseViewAnchorOff"), std::string::npos);
    EXPECT_EQ(refusal(rows, false), "");  // the English text is there

    rows = TCelvoInteractionCommands::CommandRows();
    RowOf(rows, 'Q').Key = vcl::VK_OEM_4;  // a bracket key: no name in the help
    EXPECT_NE(refusal(rows, false).find("BaseViewAnchorOff"), std::string::npos);

    rows = TCelvoInteractionCommands::CommandRows();
    RowOf(rows, 'Q').HelpEnglish = "base view \xE2\x86\x92 anchor off";  // an arrow Windows-1250 has not
    EXPECT_NE(refusal(rows, false).find("BaseViewAnchorOff"), std::string::npos);
}
