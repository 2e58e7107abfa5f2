// The displayed instant has one writer. CurrentJD is assigned only by the apply step's Julian
// day (core/calendar.cpp, Button11Click) and the clock's two entries (core/clock.cpp,
// ShowInstant and MoveDisplayedInstant), besides its definition. What moves the displayed
// instant elsewhere calls MoveDisplayedInstant, from the places listed below; a scan, a table
// or a chart makes sky contexts for its own instants and touches neither. The program's
// sources are read as text (comments and string literals left out).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The folders of the program (tests, benchmarks and tools are not the program).
const char* const kProgramFolders[] = {"vcl",     "series",  "core",       "state",  "skymap", "timectl",
                                       "objects", "events",  "appearance", "chart",  "planners",
                                       "office",  "shell"};

std::string WithoutCommentsAndStrings(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    enum { Code, Line, Block, Str, Chr } state = Code;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i], next = i + 1 < text.size() ? text[i + 1] : '\0';
        switch (state) {
        case Code:
            if (c == '/' && next == '/') state = Line, ++i;
            else if (c == '/' && next == '*') state = Block, ++i;
            else if (c == '"') state = Str, out += ' ';
            else if (c == '\'') state = Chr, out += ' ';
            else out += c;
            break;
        case Line:
            if (c == '\n') state = Code, out += c;
            break;
        case Block:
            if (c == '*' && next == '/') state = Code, ++i;
            else if (c == '\n') out += c;
            break;
        case Str:
        case Chr:
            if (c == '\\') ++i;
            else if (c == (state == Str ? '"' : '\'')) state = Code;
            else if (c == '\n') out += c;
            break;
        }
    }
    return out;
}

// Every line of the program's sources that matches, by file (path from the source folder).
std::map<std::string, std::vector<std::string>> Matches(const std::regex& pattern) {
    std::map<std::string, std::vector<std::string>> found;
    const fs::path root = VELMORA_SOURCE_DIR;
    for (const char* folder : kProgramFolders) {
        if (!fs::exists(root / folder)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
            const std::string ext = entry.path().extension().string();
            if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
            std::ifstream in(entry.path(), std::ios::binary);
            std::stringstream text;
            text << in.rdbuf();
            std::istringstream code(WithoutCommentsAndStrings(text.str()));
            std::string line;
            while (std::getline(code, line))
                if (std::regex_search(line, pattern))
                    found[fs::relative(entry.path(), root).generic_string()].push_back(line);
        }
    }
    return found;
}

std::string Listed(const std::map<std::string, std::vector<std::string>>& found, const std::set<std::string>& allowed) {
    std::string text;
    for (const auto& [file, lines] : found)
        if (!allowed.count(file))
            for (const std::string& line : lines) text += file + ": " + line + "\n";
    return text;
}

std::set<std::string> Files(const std::map<std::string, std::vector<std::string>>& found) {
    std::set<std::string> files;
    for (const auto& [file, lines] : found) files.insert(file);
    return files;
}

TEST(DisplayedInstant, IsAssignedOnlyByTheApplyStepAndTheClock) {
    // An assignment, a compound assignment, an increment, or a mutable reference or pointer
    // taken to it.
    const std::regex write(
        R"(\bCurrentJD\s*([-+*/]?=[^=]|\+\+|--)|(\+\+|--)\s*CurrentJD\b|(^|[^&])&\s*CurrentJD\b|\bswap\s*\(\s*CurrentJD\b)");
    const std::set<std::string> allowed = {"core/time_globals.cpp", "core/calendar.cpp", "core/clock.cpp"};
    const auto found = Matches(write);
    EXPECT_EQ(Listed(found, allowed), "") << "CurrentJD written outside the apply step and the clock";
    // The check sees the writers it allows (the paths and the pattern are right).
    EXPECT_EQ(Files(found), allowed);
}

TEST(DisplayedInstant, IsMovedOnlyFromThePlacesThatShowAnotherInstant) {
    const std::regex move(R"(\bMoveDisplayedInstant\s*\()");
    // Each moves the displayed instant on purpose: the time control's named steps, the
    // Jupiter-moon and Saturn panels' steps, the jump to the Sun's or the Moon's rise and
    // the instant put back after the scan's chart, the night-visibility mode, the annual
    // window's hand-back, the altitude chart's activation putting back the instant its
    // first redraw's "now" moved.
    const std::set<std::string> allowed = {
        "core/clock.h",           "core/clock.cpp",           "timectl/model/time_control.cpp",
        "events/model/event_commands.cpp", "events/model/rise_set_commands.cpp", "planners/model/saturn_view.cpp",
        "skymap/model/night_visibility.cpp", "core/annual_handoff.cpp", "planners/planner_windows.cpp"};
    const auto found = Matches(move);
    EXPECT_EQ(Listed(found, allowed), "") << "a new place moves the displayed instant";
    EXPECT_TRUE(Files(found).count("core/clock.cpp"));
}

}  // namespace
