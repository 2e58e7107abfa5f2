// The main window started with each start-up file missing in turn: whatever the start-up
// could not read, the exit "KONIEC" damages no other file. Every other file ends either as
// it was or exactly as a run with the complete folder leaves it (the exit's own files,
// written from values that were all read). A layer whose file is missing says so once.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>

#include "shell/celvo.h"
#include "state/globals.h"
#include "tests/shell_model/fixture.h"
#include "vcl/runtime/errors.h"
#include "vcl/runtime/platform.h"

namespace fs = std::filesystem;

namespace {

using TFiles = std::map<std::string, std::string>;  // name in the folder -> bytes

TFiles Snapshot(const fs::path& root) {
    TFiles files;
    for (const auto& e : fs::recursive_directory_iterator(root)) {
        if (!e.is_regular_file()) continue;
        std::ifstream in(e.path(), std::ios::binary);
        files[fs::relative(e.path(), root).generic_string()] = std::string(std::istreambuf_iterator<char>(in), {});
    }
    return files;
}

class MissingFiles : public ::testing::Test {
protected:
    void SetUp() override {
        clock.time = {2024, 3, 2, 21, 30, 0, 0};
        vcl::SetClock(&clock);
    }
    void TearDown() override { vcl::SetClock(nullptr); }

    void FreshFolder() {
        fixture::WriteCompleteFolder(folder);
        const fs::path data = fs::path(VELMORA_SOURCE_DIR) / "data";
        for (const char* name : {"konst_linie2.txt", "konst_opisy.txt", "asterisms_big_pol.txt",
                                 "asterisms_big_eng.txt", "sac_ciemne_mgl.txt", "konstelacje_polski.txt",
                                 "horizon.txt", "asteryzmy_pol.txt", "asteryzmy_eng.txt"})
            fs::copy_file(data / name, folder.path() / name, fs::copy_options::overwrite_existing);
    }
    // Starts the twelve windows, shows the main window (the start-up), lets the second redraw
    // come, then runs `use` and the exit command. Returns the errors shown.
    std::vector<std::string> Run(const std::function<void()>& use = {}) {
        fixture::ResetModel();
        vcl::RecordingErrorBox errors;
        std::vector<std::string> messages;
        {
            static int argc = 1;
            static char name[] = "velmora";
            static char* argv[] = {name, nullptr};
            vcl::TApplication app(argc, argv);
            app.SetErrorBox(&errors);
            shell::CreateWindows(app);
            Celvo->Show();
            Celvo->Timer[5]->Fire();
            if (use) use();
            try {
                Celvo->Label2->Click();  // "KONIEC"
            } catch (const vcl::EInOutError& e) {
                messages.push_back(e.what());
            }
            EXPECT_FALSE(Celvo->Visible());  // the window closes whatever could not be saved
        }
        fixture::ResetModel();
        for (const auto& e : errors.entries) messages.push_back(e.message);
        return messages;
    }

    vcl::FakeClock clock;
    TempProgramFolder folder;
};

TEST_F(MissingFiles, TheExitDamagesNoOtherFile) {
    FreshFolder();
    const TFiles original = Snapshot(folder.path());
    ASSERT_TRUE(Run().empty());
    const TFiles complete = Snapshot(folder.path());  // what a good run leaves
    FreshFolder();
    ASSERT_NE(complete.at("vm.cfg"), original.at("vm.cfg"));

    int refused = 0;
    std::set<std::string> families;
    for (const auto& [missing, bytes] : original) {
        // One file of each numbered family ("hor_01.txt" .. "hor_99.txt", the star zones):
        // they are read by one loader each.
        std::string family = missing;
        for (char& c : family)
            if (c >= '0' && c <= '9') c = '#';
        if (!families.insert(family).second) continue;
        SCOPED_TRACE(missing);
        fs::remove(folder.path() / missing);
        const auto messages = Run();
        // A file the run needed and could not read is named (a file of the other language
        // is not read at all).
        std::string all;
        for (const auto& m : messages) all += m + "\n";
        if (!all.empty()) EXPECT_NE(all.find(fs::path(missing).filename().string()), std::string::npos) << all;
        if (all.find("Not saved") != std::string::npos) ++refused;
        const TFiles after = Snapshot(folder.path());
        for (const auto& [name, before] : original) {
            if (name == missing) continue;
            auto it = after.find(name);
            ASSERT_NE(it, after.end()) << name << " was removed";
            EXPECT_TRUE(it->second == before || it->second == complete.at(name))
                << name << " was damaged with " << missing << " missing";
        }
        // The folder as it was for the next run: what this run changed, put back.
        for (const auto& [name, bytes] : original) {
            auto it = after.find(name);
            if (it == after.end() || it->second != bytes) folder.Put(name, bytes);
        }
        for (const auto& [name, bytes] : after)
            if (!original.count(name)) fs::remove(folder.path() / name);
    }
    EXPECT_GT(refused, 0);  // some runs had files they could not save
}

TEST_F(MissingFiles, ALayerWithoutItsFileSaysSoOnce) {
    FreshFolder();
    fs::remove(folder.path() / "konst_linie2.txt");
    std::vector<std::string> messages;
    const auto shown = Run([&messages] {
        ShowConstellationLines = 1;
        for (int tick = 0; tick < 10; ++tick) {  // ten redraws, as the animation makes them
            try {
                Celvo->Button1Click();
            } catch (const vcl::EInOutError& e) {
                messages.push_back(e.what());
            }
        }
    });
    messages.insert(messages.end(), shown.begin(), shown.end());
    int aboutLines = 0;
    for (const auto& m : messages) aboutLines += m.find("konst_linie2.txt") != std::string::npos;
    EXPECT_EQ(aboutLines, 1);
}

}  // namespace
