// The folders are layers and every quoted include of the program points downwards: vcl/ at
// the bottom, then series/, core/, state/, the features, and shell/ on top. A feature never
// includes another feature except the pairs named below (and in the README), and the Qt-free
// libraries (core/, series/, state/, vcl/runtime/ and every model/ folder) include no Qt.
// The program's sources are read as text.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;

const std::vector<std::string> kFeatures = {"appearance", "chart",  "events", "objects",
                                            "office",     "planners", "skymap", "timectl"};

// The rank of a top folder: an include may go to the same rank or a lower one (features
// share one rank and are checked pair by pair).
int Rank(const std::string& folder) {
    static const std::map<std::string, int> ranks = {
        {"vcl", 0}, {"series", 1}, {"core", 2}, {"state", 3}, {"shell", 5}};
    const auto it = ranks.find(folder);
    if (it != ranks.end()) return it->second;
    for (const std::string& f : kFeatures)
        if (f == folder) return 4;
    return -1;  // not a folder of the program (a system or third-party header)
}

struct TInclude {
    std::string File;    // path from the source folder
    std::string Target;  // the quoted path
};

// Every quoted include of the program's .h and .cpp files, and every angle-bracket include
// of a Qt header (kept with its target written "<Q...>").
std::vector<TInclude> Includes() {
    std::vector<TInclude> found;
    const fs::path root = VELMORA_SOURCE_DIR;
    const std::regex quoted(R"re(^\s*#\s*include\s*"([^"]+)")re");
    const std::regex qt(R"re(^\s*#\s*include\s*<(Q[A-Za-z]*(/[^>]*)?)>)re");
    for (const char* folder : {"vcl", "series", "core", "state", "appearance", "chart", "events", "objects",
                               "office", "planners", "skymap", "timectl", "shell"}) {
        if (!fs::exists(root / folder)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
            const std::string ext = entry.path().extension().string();
            if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
            std::ifstream in(entry.path(), std::ios::binary);
            const std::string file = fs::relative(entry.path(), root).generic_string();
            std::string line;
            std::smatch m;
            while (std::getline(in, line)) {
                if (std::regex_search(line, m, quoted)) found.push_back({file, m[1]});
                else if (std::regex_search(line, m, qt)) found.push_back({file, "<" + m[1].str() + ">"});
            }
        }
    }
    return found;
}

std::string Top(const std::string& path) { return path.substr(0, path.find('/')); }

bool QtFree(const std::string& file) {
    const std::string top = Top(file);
    return top == "core" || top == "series" || top == "state" || file.rfind("vcl/runtime/", 0) == 0 ||
           file.find("/model/") != std::string::npos;
}

// The program's files that bring in Qt: those that include a Qt header, and those that
// include such a file.
std::set<std::string> QtBearing(const std::vector<TInclude>& includes) {
    std::set<std::string> bearing;
    for (bool grew = true; grew;) {
        grew = false;
        for (const TInclude& inc : includes)
            if (!bearing.count(inc.File) && (inc.Target.front() == '<' || bearing.count(inc.Target)))
                grew = bearing.insert(inc.File).second || grew;
    }
    return bearing;
}

TEST(Layering, IncludesPointDownwardsAndFeaturesMeetOnlyWhereNamed) {
    // The feature pairs left, one direction each (the README says why).
    const std::set<std::pair<std::string, std::string>> allowedPairs = {
        {"objects", "skymap"}};

    const std::vector<TInclude> includes = Includes();
    const std::set<std::string> qtBearing = QtBearing(includes);
    std::string upwards, betweenFeatures, qtInQtFree;
    std::set<std::pair<std::string, std::string>> pairsSeen;
    size_t quotedInProgram = 0;
    for (const TInclude& inc : includes) {
        const std::string from = Top(inc.File);
        if (QtFree(inc.File) && (inc.Target.front() == '<' || qtBearing.count(inc.Target)))
            qtInQtFree += inc.File + " -> " + inc.Target + "\n";
        const std::string to = Top(inc.Target);
        if (inc.Target.front() == '<' || Rank(to) < 0) continue;
        ++quotedInProgram;
        if (from == to) continue;
        if (Rank(to) > Rank(from)) upwards += inc.File + " -> " + inc.Target + "\n";
        else if (Rank(to) == 4 && Rank(from) == 4) {
            pairsSeen.insert({from, to});
            if (!allowedPairs.count({from, to})) betweenFeatures += inc.File + " -> " + inc.Target + "\n";
        }
    }
    EXPECT_EQ(upwards, "") << "an include points upwards";
    EXPECT_EQ(betweenFeatures, "") << "a feature includes another feature outside the named pairs";
    EXPECT_EQ(qtInQtFree, "") << "a Qt-free library includes Qt";
    // The scan sees the program (the paths and the patterns are right): its includes, the
    // GUI layer's Qt, and the one pair the objects part keeps.
    EXPECT_GT(quotedInProgram, 1000u);
    EXPECT_TRUE(qtBearing.count("vcl/gui/detail.h"));
    EXPECT_TRUE(pairsSeen.count({"objects", "skymap"}));
    // A pair in one direction only: the sky map never includes the objects part.
    EXPECT_FALSE(pairsSeen.count({"skymap", "objects"}));
}

}  // namespace
