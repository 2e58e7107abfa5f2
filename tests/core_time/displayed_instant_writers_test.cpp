// The displayed instant has one writer: the clock. CurrentJD is assigned only by the apply
// step's Julian day (core/calendar.cpp, Button11Click) and the clock's entry (core/clock.cpp,
// ShowInstant), besides its definition; what moves the displayed instant elsewhere hands the
// new instant to ShowInstant, which brings the local time, the summer time, the labels and
// the redraw along. A scan, a table or a chart makes sky contexts for its own instants, and
// no function keeps the instant to put it back afterwards. The program's sources are read as
// text (comments, string literals and preprocessor lines left out). The finders read nothing
// of the displayed sky, and only the clock and the time control apply a local time.
#include <gtest/gtest.h>

#include <algorithm>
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

std::string WithoutCommentsAndStrings(const std::string& text);

// Preprocessor lines blanked (the line count kept).
std::string WithoutPreprocessorLines(const std::string& code) {
    std::istringstream in(code);
    std::string out, line;
    while (std::getline(in, line)) {
        const size_t first = line.find_first_not_of(" \t");
        if (first == std::string::npos || line[first] != '#') out += line;
        out += '\n';
    }
    return out;
}

// The program's sources, comments, strings and preprocessor lines left out, by path from
// the source folder.
std::map<std::string, std::string> ProgramCode() {
    std::map<std::string, std::string> code;
    const fs::path root = VELMORA_SOURCE_DIR;
    for (const char* folder : kProgramFolders) {
        if (!fs::exists(root / folder)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
            const std::string ext = entry.path().extension().string();
            if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
            std::ifstream in(entry.path(), std::ios::binary);
            std::stringstream text;
            text << in.rdbuf();
            code[fs::relative(entry.path(), root).generic_string()] =
                WithoutPreprocessorLines(WithoutCommentsAndStrings(text.str()));
        }
    }
    return code;
}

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
    for (const auto& [file, text] : ProgramCode()) {
        std::istringstream code(text);
        std::string line;
        while (std::getline(code, line))
            if (std::regex_search(line, pattern)) found[file].push_back(line);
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

// An assignment, a compound assignment, an increment, or a mutable reference or pointer
// taken to it.
const std::regex kWritesCurrentJD(
    R"(\bCurrentJD\s*([-+*/]?=[^=]|\+\+|--)|(\+\+|--)\s*CurrentJD\b|(^|[^&])&\s*CurrentJD\b|\bswap\s*\(\s*CurrentJD\b)");
// A reference bound to it, and the same bound const (which reads only).
const std::regex kReferenceToCurrentJD(R"(&\s*\w+\s*[={]\s*CurrentJD\b)");
const std::regex kConstReferenceToCurrentJD(R"(\bconst\s+[\w:<>]+\s*&\s*\w+\s*[={]\s*CurrentJD\b)");

bool WritesCurrentJD(const std::string& line) {
    return std::regex_search(line, kWritesCurrentJD) ||
           (std::regex_search(line, kReferenceToCurrentJD) && !std::regex_search(line, kConstReferenceToCurrentJD));
}

// The name of the function each line of a source lies in ("" at file level): the last head
// of a definition that starts a line outside every block but namespaces.
std::vector<std::string> EnclosingFunctions(const std::string& code) {
    const std::regex head(R"(^[A-Za-z_][\w:<>,*& ]*?\b((?:\w+::)*\w+)\s*\()");
    const std::regex namespaceHead(R"(\bnamespace\b)");
    std::vector<std::string> names;
    std::istringstream in(code);
    std::string line, current;
    std::vector<bool> blocks;  // per open brace: true for a namespace's
    while (std::getline(in, line)) {
        const bool outside = std::count(blocks.begin(), blocks.end(), false) == 0;
        std::smatch m;
        if (outside && std::regex_search(line, m, head)) current = m[1].str();
        if (outside && std::regex_search(line, namespaceHead)) current.clear();
        names.push_back(current);
        for (char c : line) {
            if (c == '{') blocks.push_back(outside && std::regex_search(line, namespaceHead));
            else if (c == '}' && !blocks.empty()) blocks.pop_back();
        }
    }
    return names;
}

// Every write of CurrentJD outside the clock's own functions, as "file, function: line". The
// clock's are the apply step's Julian day and ShowInstant; the definition has no function.
std::string WritesOutsideTheClock(const std::map<std::string, std::string>& code) {
    const std::set<std::pair<std::string, std::string>> clock = {{"core/calendar.cpp", "TCelvoAstro::Button11Click"},
                                                                 {"core/clock.cpp", "TCelvoAstro::ShowInstant"},
                                                                 {"core/time_globals.cpp", ""}};
    std::string found;
    for (const auto& [file, text] : code) {
        const std::vector<std::string> functions = EnclosingFunctions(text);
        std::istringstream in(text);
        std::string line;
        for (size_t n = 0; std::getline(in, line); ++n)
            if (WritesCurrentJD(line) && !clock.count({file, functions[n]}))
                found += file + ", " + functions[n] + ": " + line + "\n";
    }
    return found;
}

TEST(DisplayedInstant, IsWrittenOnlyByTheClock) {
    const std::map<std::string, std::string> code = ProgramCode();
    EXPECT_EQ(WritesOutsideTheClock(code), "") << "the displayed instant moved outside the clock's entry";
    // The check sees the writers it allows (the paths, the functions and the pattern are right).
    std::set<std::string> writers;
    for (const auto& [file, text] : code) {
        const std::vector<std::string> functions = EnclosingFunctions(text);
        std::istringstream in(text);
        std::string line;
        for (size_t n = 0; std::getline(in, line); ++n)
            if (WritesCurrentJD(line)) writers.insert(file + " " + functions[n]);
    }
    EXPECT_EQ(writers, (std::set<std::string>{"core/calendar.cpp TCelvoAstro::Button11Click",
                                              "core/clock.cpp TCelvoAstro::ShowInstant", "core/time_globals.cpp "}));
}

TEST(DisplayedInstant, TheWriterCheckCatchesAPlantedMove) {
    const struct {
        const char* File;
        const char* Code;
        bool Caught;
    } cases[] = {
        // A bare assignment kept as a helper, in the clock's own file or elsewhere.
        {"core/clock.cpp", "void ShowInstant(double jdUT) { CurrentJD = jdUT; }", true},
        {"planners/model/saturn_view.cpp", "void TSaturnCommands::Step(double days) {\n    CurrentJD += days;\n}", true},
        {"events/model/event_commands.cpp", "void F() {\n    if (ok)\n        ++CurrentJD;\n}", true},
        {"skymap/model/night_visibility.cpp", "void F() { double& jd = CurrentJD; jd = 1; }", true},
        {"skymap/model/night_visibility.cpp", "void F() { double* jd = &CurrentJD; *jd = 1; }", true},
        {"core/annual_handoff.cpp", "void F() { std::swap(CurrentJD, kept); }", true},
        {"core/clock.cpp",
         "void TCelvoAstro::ShowInstant(double jdUT) {\n    CurrentJD = jdUT;\n}\nnamespace {\n"
         "void Bare(double jd) { CurrentJD = jd; }\n}",
         true},
        // Reading it, comparing with it and handing a new instant to the clock move nothing.
        {"timectl/model/time_control.cpp", "void F(double d) { Astro()->ShowInstant(CurrentJD + d); }", false},
        {"events/model/rise_set_commands.cpp", "bool F(double jd) { return CurrentJD == jd || CurrentJD >= jd; }", false},
        {"events/model/rise_set_commands.cpp", "void F() { const double& jd = CurrentJD; Show(jd + 1); }", false},
        {"core/clock.cpp", "void TCelvoAstro::ShowInstant(double jdUT) {\n    CurrentJD = jdUT;\n}", false},
    };
    for (const auto& c : cases) {
        std::map<std::string, std::string> code = {{c.File, WithoutCommentsAndStrings(c.Code)}};
        EXPECT_EQ(!WritesOutsideTheClock(code).empty(), c.Caught) << c.File << ": " << c.Code;
    }
    // Planted in the program's own sources, the move is found and named.
    std::map<std::string, std::string> code = ProgramCode();
    code["planners/model/saturn_view.cpp"] += "\nvoid Nudge(double days) {\n    CurrentJD = CurrentJD + days;\n}\n";
    EXPECT_EQ(WritesOutsideTheClock(code), "planners/model/saturn_view.cpp, Nudge:     CurrentJD = CurrentJD + days;\n");
}

// The finders (conjunctions and close approaches, rise and set, the Moon phase and eclipse
// lists, Jupiter's phenomena, the occultation lists and predictions) and the Saturn moon
// table are functions of the instant and the site they are handed: their sources read
// nothing of the displayed sky. The commands that run them read the displayed instant and
// site once and pass them on.
const char* const kFinderSources[] = {
    "events/model/conjunctions.h",   "events/model/conjunctions.cpp",   "core/rise_set_scan.h",
    "core/rise_set_scan.cpp",        "events/model/event_lists.h",      "events/model/event_lists.cpp",
    "core/galilean_phenomena.h",     "core/galilean_phenomena.cpp",     "planners/model/occultations.h",
    "planners/model/occultations.cpp", "planners/model/occultation_predictions.h",
    "planners/model/occultation_predictions.cpp", "planners/model/saturn_moon_table.h",
    "planners/model/saturn_moon_table.cpp"};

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
                                           "timectl/model/date_setting.cpp", "timectl/model/time_control.cpp",
                                           "timectl/model/time_procedures.h", "timectl/model/time_procedures.cpp"};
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
    EXPECT_TRUE(Files(found).count("skymap/model/view_aim.cpp"));
}

// Keeping the displayed instant to put it back later: within one function, a value taken
// from CurrentJD or from the instant of the displayed frame or context (called directly or
// kept under a name in the function) into a local, a member or a global, that is then
// handed back to the clock (ShowInstant) or written to CurrentJD. The
// functions of a source are its outermost blocks that are not a namespace, a class or a
// similar scope; the code is read as ProgramCode leaves it.
std::vector<std::string> SavesAndRestores(const std::string& code) {
    const std::regex container(
        R"(^\s*((public|private|protected)\s*:\s*)?(template\s*<[^{]*>\s*)?(namespace|class|struct|union|enum|extern)\b[^()]*$)");
    const std::string displayed = R"(Displayed(?:SkyFrame|SkyContext)\s*\(\s*\))";
    const std::regex alias(R"((\w+)\s*=\s*)" + displayed + R"(\s*;)");
    std::vector<std::string> found;
    // Per open brace: true for a container; a function's body is open while any is false.
    std::vector<bool> scopes;
    size_t head = 0, bodyStart = 0;
    int line = 1, bodyLine = 1;
    const auto inBody = [&scopes] { return std::find(scopes.begin(), scopes.end(), false) != scopes.end(); };
    for (size_t i = 0; i < code.size(); ++i) {
        const char c = code[i];
        if (c == '\n') ++line;
        if (c == '{') {
            const bool outer = !inBody();
            const bool isContainer = outer && std::regex_search(code.substr(head, i - head), container);
            if (outer && !isContainer) bodyStart = i, bodyLine = line;
            scopes.push_back(isContainer);
            head = i + 1;
        } else if (c == '}' && !scopes.empty()) {
            const bool closesBody = !scopes.back();
            scopes.pop_back();
            head = i + 1;
            if (!closesBody || inBody()) continue;
            // A function's body has closed: its saves, and a restore after each.
            const std::string body = code.substr(bodyStart, i + 1 - bodyStart);
            std::string frames = displayed;
            for (auto a = std::sregex_iterator(body.begin(), body.end(), alias); a != std::sregex_iterator(); ++a)
                frames += "|\\b" + (*a)[1].str() + "\\b";
            const std::regex save(R"(([A-Za-z_]\w*(?:(?:\.|->)\w+)*)\s*=\s*(?:static_cast\s*<[^>;]*>\s*\(\s*)?)"
                                  R"((?:CurrentJD|(?:)" + frames + R"()(?:\.Frame)?\.Instant\s*\(\s*\)\.UT)\s*\)?\s*;)");
            for (auto m = std::sregex_iterator(body.begin(), body.end(), save); m != std::sregex_iterator(); ++m) {
                std::string name = (*m)[1].str();
                for (size_t k = 0; (k = name.find('.', k)) != std::string::npos; k += 2) name.insert(k, "\\");
                const std::regex restore(R"(\bShowInstant\s*\([^;]*\b)" + name +
                                         R"(\b|\bCurrentJD\s*=(?!=)[^;]*\b)" + name + R"(\b)");
                const std::string after = body.substr(static_cast<size_t>(m->position(0) + m->length(0)));
                if (std::regex_search(after, restore))
                    found.push_back("line " + std::to_string(bodyLine) + ": " + (*m)[1].str());
            }
        } else if (c == ';') {
            head = i + 1;
        }
    }
    return found;
}

TEST(DisplayedInstant, NoFunctionSavesAndRestoresIt) {
    std::string text;
    for (const auto& [file, code] : ProgramCode())
        for (const std::string& f : SavesAndRestores(code)) text += file + ", function from " + f + "\n";
    EXPECT_EQ(text, "") << "a function keeps CurrentJD and puts it back";
}

TEST(DisplayedInstant, TheSaveAndRestorePatternSeesWhatItIsFor) {
    const struct {
        const char* Code;
        bool Flagged;
    } cases[] = {
        {"void F() { const double saved = CurrentJD; Step(); ShowInstant(saved); }", true},
        {"void F() {\n SavedJD = CurrentJD;\n Open();\n if (flag == 0) ShowInstant(static_cast<double>(SavedJD));\n}",
         true},
        {"void F() { Scan.SavedJD = static_cast<long double>(CurrentJD); Astro()->ShowInstant(Scan.SavedJD); }", true},
        {"void F() { const long double saved = CurrentJD; Redraw(); CurrentJD =saved; }", true},
        {"void F() { if (a) { kept = CurrentJD; } Work(); if (b) { Astro()->ShowInstant(kept); } }", true},
        {"namespace { struct S { void F() { const double s = CurrentJD; Draw(); ShowInstant(s); } }; }", true},
        // The instant of the displayed frame or context, called directly or kept under a name.
        {"void F() { const sky::TSkyFrame shown = DisplayedSkyFrame(); Scan.SavedJD = shown.Instant().UT; Chart();\n"
         " if (picked == 0) ShowInstant(static_cast<double>(Scan.SavedJD)); }",
         true},
        {"void F() { kept = DisplayedSkyContext().Frame.Instant().UT; Open(); ShowInstant(kept); }", true},
        // Reading the instant and comparing with it, or moving it by a step, is no restore.
        {"void F() { const double shown = CurrentJD; Layout(); if (CurrentJD != shown) Layout(); }", false},
        {"void F() { const bool same = CurrentJD == saved; ShowInstant(jd); }", false},
        {"void F() { ShowInstant(CurrentJD + days); }", false},
        {"void F() { const double other = CurrentJD; ShowInstant(otherJD); }", false},
        {"void F() { const sky::TSkyFrame shown = DisplayedSkyFrame();\n"
         " const double jd = Next(shown.Site(), shown.Instant().UT); if (jd != 0) ShowInstant(jd); }",
         false},
        {"void F() { const sky::TSkyContext sky = SkyContextAt(jd, site); t = sky.Instant().UT; ShowInstant(t); }",
         false},
        // A value kept by one function and shown by another is not this pattern.
        {"void F() { saved = CurrentJD; }\nvoid G() { ShowInstant(saved); }", false},
        {"namespace a { void F() { saved = CurrentJD; } }\nnamespace b { void G() { ShowInstant(saved); } }", false},
    };
    for (const auto& c : cases) EXPECT_EQ(!SavesAndRestores(c.Code).empty(), c.Flagged) << c.Code;
}

}  // namespace
