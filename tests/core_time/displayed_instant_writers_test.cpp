// The displayed instant has one writer. CurrentJD is assigned only by the apply step's Julian
// day (core/calendar.cpp, Button11Click) and the clock's two entries (core/clock.cpp,
// ShowInstant and MoveDisplayedInstant), besides its definition. What moves the displayed
// instant elsewhere calls MoveDisplayedInstant, from the places listed below; a scan, a table
// or a chart makes sky contexts for its own instants and touches neither. The program's
// sources are read as text (comments and string literals left out). The finders read
// nothing of the displayed sky, and only the clock and the time control apply a local time.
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

// The finders (conjunctions and close approaches, rise and set, the Moon phase and eclipse
// lists, Jupiter's phenomena, the occultation lists and predictions) are functions of the
// instant and the site they are handed: their sources read nothing of the displayed sky. The
// commands that run them read the displayed instant and site once and pass them on.
const char* const kFinderSources[] = {
    "events/model/conjunctions.h",   "events/model/conjunctions.cpp",   "core/rise_set_scan.h",
    "core/rise_set_scan.cpp",        "events/model/event_lists.h",      "events/model/event_lists.cpp",
    "core/galilean_phenomena.h",     "core/galilean_phenomena.cpp",     "planners/model/occultations.h",
    "planners/model/occultations.cpp", "planners/model/occultation_predictions.h",
    "planners/model/occultation_predictions.cpp"};

// The displayed instant, site and view, and the shared procedures that work on them.
const std::regex kDisplayedSky(
    R"(\b(CurrentJD|NowJD|ObserverLatitude|ObserverLongitude|ObserverLongitudeCopy|WorkDateTime|LocalDateTime|SummerTime|DeltaT|CentreRA|CentreDec|Displayed(Site|SkyFrame|SkyContext|EarthState|PlaceOf|Observer))\b|\bAstro\s*\()");

TEST(Finders, ReadNothingOfTheDisplayedSky) {
    const fs::path root = VELMORA_SOURCE_DIR;
    std::string found;
    for (const char* file : kFinderSources) {
        std::ifstream in(root / file, std::ios::binary);
        ASSERT_TRUE(in) << file;
        std::stringstream text;
        text << in.rdbuf();
        std::istringstream code(WithoutCommentsAndStrings(text.str()));
        std::string line;
        while (std::getline(code, line))
            if (std::regex_search(line, kDisplayedSky)) found += std::string(file) + ": " + line + "\n";
    }
    EXPECT_EQ(found, "") << "a finder reads the displayed sky instead of its parameters";
}

TEST(Finders, TheDisplayedSkyPatternSeesWhatItIsFor) {
    const struct {
        const char* Line;
        bool Displayed;
    } cases[] = {{"const double from = CurrentJD;", true},
                 {"site.Latitude = static_cast<double>(ObserverLatitude);", true},
                 {"const int y = WorkDateTime.Year;", true},
                 {"NextRiseSet(t, DisplayedSite(), jd, 1.0);", true},
                 {"Astro()->Redraw();", true},
                 {"const TWorkDateTime local = StandardDateTime(jd, zone);", false},
                 {"TLocalDateTime EventLocalTime(std::string_view date);", false},
                 {"SummerTimeAt(jd)", false},
                 {"const sky::TSkyContext sky = sky::SkyContextAt(jd, site);", false}};
    for (const auto& c : cases) EXPECT_EQ(std::regex_search(c.Line, kDisplayedSky), c.Displayed) << c.Line;
}

// The apply step's Julian day (Button11Click) turns a local time into the displayed instant:
// only the clock and the time control run it. The finders' and the planners' commands use
// neither it nor the altitude-azimuth step (Button8Click) to compute: they make frames and
// contexts of their own instants (ObjectAltAz, BodyAltAz, SkyContextAt) and hand an instant
// to show to the clock (ShowInstant, ShowLocalDateTime).
TEST(DisplayedInstant, IsAppliedOnlyByTheClockAndTheTimeControl) {
    const auto found = Matches(std::regex(R"(\bButton11Click\s*\()"));
    const std::set<std::string> allowed = {"core/celvo_astro.h", "core/calendar.cpp", "core/clock.cpp",
                                           "timectl/model/date_setting.cpp", "timectl/model/time_control.cpp"};
    EXPECT_EQ(Listed(found, allowed), "") << "the apply step run outside the clock and the time control";
    EXPECT_TRUE(Files(found).count("core/clock.cpp"));
}

TEST(Finders, UseNoSharedProcedureAsACalculator) {
    const auto found = Matches(std::regex(R"(\bButton(8|11|53)Click\s*\()"));
    std::string text;
    for (const auto& [file, lines] : found)
        if (file.rfind("events/", 0) == 0 || file.rfind("planners/", 0) == 0)
            for (const std::string& line : lines) text += file + ": " + line + "\n";
    EXPECT_EQ(text, "") << "a finder or a planner computes through the displayed instant's procedures";
    // The pattern sees the callers it is for.
    EXPECT_TRUE(Files(found).count("skymap/model/tracking.cpp"));
}

}  // namespace
