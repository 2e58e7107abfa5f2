// The main window started on a copy of the shipped program folder, at a fixed clock time
// (2024-03-02 21:30 local), with its error box recorded.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "shell/celvo.h"
#include "tests/runtime/temp_folder.h"
#include "tests/shell_model/fixture.h"
#include "vcl/runtime/platform.h"

class ShippedFolderWindow : public ::testing::Test {
protected:
    // The shipped folder copied; a test may change its files before starting the window.
    void CopyShippedFolder() {
        fixture::ResetModel();
        std::filesystem::copy(std::filesystem::path(VELMORA_SOURCE_DIR) / "data", folder.path(),
                              std::filesystem::copy_options::recursive |
                                  std::filesystem::copy_options::overwrite_existing);
    }
    // The windows created, the main window shown and its start-up run to the first redraw.
    void StartMainWindow() {
        clock.time = {2024, 3, 2, 21, 30, 0, 0};
        vcl::SetClock(&clock);
        static int argc = 1;
        static char name[] = "velmora";
        static char* argv[] = {name, nullptr};
        app = std::make_unique<vcl::TApplication>(argc, argv);
        app->SetErrorBox(&errors);
        shell::CreateWindows(*app);
        Celvo->Show();
        ASSERT_TRUE(Celvo->Timer[5]->Fire());
        ASSERT_TRUE(errors.entries.empty()) << errors.entries[0].message;
    }
    void TearDown() override {
        app.reset();
        vcl::SetClock(nullptr);
        fixture::ResetModel();
    }
    std::string FirstError() const { return errors.entries.empty() ? "" : errors.entries[0].message; }

    TempProgramFolder folder;
    vcl::FakeClock clock;
    vcl::RecordingErrorBox errors;
    std::unique_ptr<vcl::TApplication> app;
};
