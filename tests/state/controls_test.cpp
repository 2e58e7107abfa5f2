// The free functions on the controls in force: each reaches the controls installed with
// SetControls (not the plain store) as the method of the same name, with its arguments, and
// hands back what that method gives; the plain store again once the window's controls go.
// The program calls them qualified only: a bare SetText inside a window class would be the
// class's own member.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
#include <string>
#include <vector>

#include "state/control_bounds.h"
#include "state/control_checks.h"
#include "state/control_lines.h"
#include "state/control_looks.h"
#include "state/control_store.h"
#include "state/control_text.h"
#include "state/control_values.h"
#include "core/window_globals.h"
#include "state/control_visibility.h"
#include "state/pictures.h"

namespace {

// Writes down every call; each getter answers from the control's name, so that an answer
// shows which control was asked.
class TRecordingControls : public TControls {
public:
    // Entries stand in call order. Of the methods that return something, SetPictures is the one
    // that writes here; the plain getters stay silent, so a test can compare the whole list
    // without allowing for reads.
    std::vector<std::string> Calls;

    void SetText(const std::string& n, const std::string& t) override { Log("SetText " + n + " " + t); }
    std::string GetText(const std::string& n) override { return "text of " + n; }
    // Logs the number of lines and the first one. An empty list ends after the count, as in
    // "SetLines Memo1 0", because front() on an empty vector is undefined.
    void SetLines(const std::string& n, const std::vector<std::string>& l) override {
        Log("SetLines " + n + " " + std::to_string(l.size()) + (l.empty() ? "" : " " + l.front()));
    }
    // The empty last line is deliberate: a forwarder that dropped blank lines would return one
    // entry instead of two and fail the comparison.
    std::vector<std::string> GetLines(const std::string& n) override { return {"line of " + n, ""}; }
    void SetChecked(const std::string& n, bool c) override { Log("SetChecked " + n + " " + Bool(c)); }
    bool IsChecked(const std::string& n) override { return n == "CheckBox1"; }
    void SetVisible(const std::string& n, bool v) override { Log("SetVisible " + n + " " + Bool(v)); }
    bool IsVisible(const std::string& n) override { return n == "Panel3"; }
    void SetEnabled(const std::string& n, bool e) override { Log("SetEnabled " + n + " " + Bool(e)); }
    void SetValue(const std::string& n, int32_t v) override { Log("SetValue " + n + " " + std::to_string(v)); }
    // The length is cast to a signed type before the multiplication; as a size_t, the product with
    // -100 would wrap to a huge positive number. "SpinEdit19" has 10 characters and gives -1000.
    int32_t GetValue(const std::string& n) override { return static_cast<int32_t>(n.size()) * -100; }
    void SetColour(const std::string& n, uint32_t c) override { Log("SetColour " + n + " " + std::to_string(c)); }
    // The base differs from the one in GetFontColour, so a call forwarded to the wrong colour
    // getter shows at once: "Shape1" has 6 characters and gives 0x10006 here but 0x20006 there.
    uint32_t GetColour(const std::string& n) override { return 0x10000u + static_cast<uint32_t>(n.size()); }
    void SetFontColour(const std::string& n, uint32_t c) override {
        Log("SetFontColour " + n + " " + std::to_string(c));
    }
    uint32_t GetFontColour(const std::string& n) override { return 0x20000u + static_cast<uint32_t>(n.size()); }
    void SetFontSize(const std::string& n, int p) override { Log("SetFontSize " + n + " " + std::to_string(p)); }
    void SetHint(const std::string& n, const std::string& h) override { Log("SetHint " + n + " " + h); }
    void SetPicture(const std::string& n, const std::string& f) override { Log("SetPicture " + n + " " + f); }
    // Both logs and answers. The fixed result does not depend on the rows, so seeing it at the
    // caller proves that the return value was handed through.
    std::vector<std::string> SetPictures(const std::vector<TPictureRow>& rows) override {
        Log("SetPictures " + std::to_string(rows.size()));
        return {"failed.png"};
    }
    // Only Edit3 has a box of its own, with four different numbers, so that a move which swaps or
    // loses a coordinate is visible in the SetBounds entry that follows.
    TControlBox GetBounds(const std::string& n) override {
        return n == "Edit3" ? TControlBox{10, 20, 30, 40} : TControlBox{};
    }
    void SetBounds(const std::string& n, const TControlBox& b) override {
        Log("SetBounds " + n + " " + std::to_string(b.Left) + "," + std::to_string(b.Top) + "," +
            std::to_string(b.Width) + "," + std::to_string(b.Height));
    }
    void SetVerticalScrollBar(const std::string& n, bool on) override {
        Log("SetVerticalScrollBar " + n + " " + Bool(on));
    }
    void ShowLineAtTop(const std::string& n, int line) override {
        Log("ShowLineAtTop " + n + " " + std::to_string(line));
    }

private:
    // Words instead of the 1 and 0 that std::to_string would give, so a logged flag cannot be
    // taken for a number.
    static std::string Bool(bool b) { return b ? "true" : "false"; }
    void Log(const std::string& call) { Calls.push_back(call); }
};

class ControlCalls : public ::testing::Test {
protected:
    // The plain store is shared by the whole test program, so it is emptied before the recorder
    // goes in; otherwise entries left by an earlier test would break the checks that nothing
    // reached it.
    void SetUp() override {
        ControlStore().Clear();
        SetControls(&installed);
    }
    // The recorder is a member of the fixture and dies with it, so the pointer to it must be
    // withdrawn here. This also drops any other controls that a test body installed in its place.
    void TearDown() override {
        SetControls(nullptr);
        ControlStore().Clear();
    }
    TRecordingControls installed;
};

TEST_F(ControlCalls, EachSetterReachesTheInstalledControlsAsItsMethod) {
    // One free-function call and the complete log it must leave, so an extra call fails a case
    // just as a missing one does.
    struct TCase {
        std::function<void()> Call;
        std::vector<std::string> Logged;
    };
    // Some arguments are chosen to expose changes on the way. 0x00FF8040 is logged in decimal as
    // 255*65536 + 128*256 + 64 = 16744512, and the hint " Sortuj " keeps its outer blanks, hence
    // the two spaces after Button23. The moves read the box of Edit3 first: SetLeft with 5 turns
    // 10,20,30,40 into 5,20,30,40.
    const TCase cases[] = {
        {[] { controls::SetText("Edit3", "12.5"); }, {"SetText Edit3 12.5"}},
        {[] { controls::SetLines("ListBox13", {"Mars", "Venus"}); }, {"SetLines ListBox13 2 Mars"}},
        {[] { controls::SetLines("Memo1", {}); }, {"SetLines Memo1 0"}},
        {[] { controls::SetChecked("CheckBox1", true); }, {"SetChecked CheckBox1 true"}},
        {[] { controls::SetChecked("RadioButton2", false); }, {"SetChecked RadioButton2 false"}},
        {[] { controls::SetVisible("Panel3", false); }, {"SetVisible Panel3 false"}},
        {[] { controls::SetEnabled("Button2", false); }, {"SetEnabled Button2 false"}},
        {[] { controls::SetValue("SpinEdit19", -7); }, {"SetValue SpinEdit19 -7"}},
        {[] { controls::SetColour("Panel138", 0x00FF8040u); }, {"SetColour Panel138 16744512"}},
        {[] { controls::SetFontColour("Label5", 255u); }, {"SetFontColour Label5 255"}},
        {[] { controls::SetFontSize("Button121", 14); }, {"SetFontSize Button121 14"}},
        {[] { controls::SetHint("Button23", " Sortuj "); }, {"SetHint Button23  Sortuj "}},
        {[] { controls::SetPicture("Image77", "./goto_pol.jpg"); }, {"SetPicture Image77 ./goto_pol.jpg"}},
        {[] { controls::SetVerticalScrollBar("Memo4", true); }, {"SetVerticalScrollBar Memo4 true"}},
        {[] { controls::ShowLineAtTop("Memo29", 13); }, {"ShowLineAtTop Memo29 13"}},
        {[] { controls::SetBounds("Celvo", {1, 2, 3, 4}); }, {"SetBounds Celvo 1,2,3,4"}},
        // The moves keep the size and the other coordinate the installed controls report.
        {[] { controls::SetLeft("Edit3", 5); }, {"SetBounds Edit3 5,20,30,40"}},
        {[] { controls::SetTop("Edit3", 6); }, {"SetBounds Edit3 10,6,30,40"}},
        {[] { controls::SetPosition("Edit3", 7, 8); }, {"SetBounds Edit3 7,8,30,40"}},
    };
    for (const TCase& c : cases) {
        // All cases share one recorder, so the entries of the previous case must go before the
        // next call.
        installed.Calls.clear();
        c.Call();
        EXPECT_EQ(installed.Calls, c.Logged);
    }
    // Nothing went to the plain store.
    EXPECT_TRUE(ControlStore().Lines.empty());
    EXPECT_TRUE(ControlStore().Checked.empty());
    EXPECT_TRUE(ControlStore().Bounds.empty());
    EXPECT_TRUE(ControlStore().Picture.empty());
}

// The expected values follow from the answer rules of TRecordingControls: a name with the special
// answer is paired with one without it, and the numbers carry the length of the name.
TEST_F(ControlCalls, EachGetterAnswersFromTheInstalledControls) {
    EXPECT_EQ(controls::GetText("Edit21"), "text of Edit21");
    EXPECT_EQ(controls::GetLines("ComboBox2"), (std::vector<std::string>{"line of ComboBox2", ""}));
    EXPECT_TRUE(controls::IsChecked("CheckBox1"));
    EXPECT_FALSE(controls::IsChecked("CheckBox2"));
    EXPECT_TRUE(controls::IsVisible("Panel3"));
    EXPECT_FALSE(controls::IsVisible("Panel10"));
    EXPECT_EQ(controls::GetValue("SpinEdit19"), -1000);
    EXPECT_EQ(controls::GetColour("Shape1"), 0x10006u);
    EXPECT_EQ(controls::GetFontColour("Label12"), 0x20007u);
    EXPECT_EQ(controls::GetBounds("Edit3"), (TControlBox{10, 20, 30, 40}));
    // Both rows name the same file, yet the log below must say 2: the rows are passed on as they
    // are, not merged by picture.
    EXPECT_EQ(controls::SetPictures({{"Image1", "a.png"}, {"Image2", "a.png"}}),
              std::vector<std::string>{"failed.png"});
    EXPECT_EQ(installed.Calls, std::vector<std::string>{"SetPictures 2"});
}

TEST_F(ControlCalls, TheEditReadersReadTheInstalledControls) {
    // Overrides the text getter alone: Edit17 holds a number and any other field holds "x", which
    // cannot be read as one.
    class TEdits : public TRecordingControls {
    public:
        std::string GetText(const std::string& n) override { return n == "Edit17" ? "42" : "x"; }
    } edits;
    // Takes the place of the recorder that SetUp installed; the readers must follow whichever
    // controls were set last.
    SetControls(&edits);
    EXPECT_EQ(IntField("Pole informacji", "Information Field", "Edit17"), 42);
    // The throw is asserted here; the loop below looks only at the wording of the error.
    EXPECT_THROW(IntField("Pole informacji", "Information Field", "Edit2"), std::exception);
    // The error names the field in the language in force.
    const std::string language = UiLanguage;
    for (const auto& [word, named] : {std::pair{"polski", "Pole informacji: "}, {"english", "Information Field: "}}) {
        UiLanguage = word;
        try {
            IntField("Pole informacji", "Information Field", "Edit2");
        } catch (const std::exception& e) {
            // rfind with start position 0 can match only at the very beginning, so this is a
            // prefix test: the message must open with the field's name and a colon, and the rest
            // is left open.
            EXPECT_EQ(std::string(e.what()).rfind(named, 0), 0u) << e.what();
        }
    }
    UiLanguage = language;
}

TEST_F(ControlCalls, WithoutTheWindowsControlsTheCallsGoToThePlainStore) {
    SetControls(nullptr);
    controls::SetLines("ListBox13", {"Mars"});
    controls::SetValue("SpinEdit19", 3);
    // Edit3 has no box in the cleared store, so the move finds a zero size and the result is
    // 7,8,0,0.
    controls::SetPosition("Edit3", 7, 8);
    EXPECT_EQ(ControlStore().Lines["ListBox13"], std::vector<std::string>{"Mars"});
    EXPECT_EQ(controls::GetValue("SpinEdit19"), 3);
    EXPECT_EQ(ControlStore().Bounds["Edit3"], (TControlBox{7, 8, 0, 0}));
    EXPECT_TRUE(installed.Calls.empty());
}

// A bare call inside a window class would be the class's member of the same name, silently:
// no source brings the free functions in unqualified.
TEST(ControlCallsInSources, NoSourceBringsTheFreeFunctionsInUnqualified) {
    namespace fs = std::filesystem;
    const fs::path root = VELMORA_SOURCE_DIR;
    // Matches a using-directive for the namespace or a using-declaration of one of its names, with
    // or without a leading "::". The lookahead exempts exactly "using controls::C;", so "using
    // controls::SetText;" is caught. This line is scanned too but does not match itself, since a
    // backslash rather than white space follows "using".
    const std::regex unqualified(R"(\busing\s+namespace\s+(::)?controls\b|\busing\s+(::)?controls::(?!C\s*;)\w+)");
    // Gathers each hit as path, line number and text, so that one failing run lists them all.
    std::string found;
    size_t files = 0;
    for (const char* folder : {"vcl", "core", "state", "appearance", "chart", "events", "objects", "office",
                               "planners", "skymap", "timectl", "shell", "tests", "bench"}) {
        // The directory iterator throws on a folder that does not exist, so such a folder is
        // passed over.
        if (!fs::exists(root / folder)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
            const std::string ext = entry.path().extension().string();
            if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
            ++files;
            std::ifstream in(entry.path(), std::ios::binary);
            std::string line;
            // Line numbers start at 1 as in an editor. The plain search for "controls", which both
            // forms of the pattern contain, spares most lines the much slower regular expression.
            for (int n = 1; std::getline(in, line); ++n)
                if (line.find("controls") != std::string::npos && std::regex_search(line, unqualified))
                    found += fs::relative(entry.path(), root).generic_string() + ":" + std::to_string(n) + ": " + line + "\n";
        }
    }
    EXPECT_EQ(found, "");
    // With a wrong root the loop would read nothing and the check above would pass for no reason;
    // the minimum count rules that out.
    EXPECT_GT(files, 500u);  // the scan saw the program
}

}  // namespace
