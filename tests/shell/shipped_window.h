// The main window started on a copy of the shipped program folder, with the computer clock
// fixed at 2024-03-02 21:30 UT and its error box recorded.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/gui/events.h"
#include "tests/runtime/temp_folder.h"
#include "tests/shell/start_window.h"
#include "tests/shell_model/fixture.h"

class ShippedFolderWindow : public StartedWindows {
protected:
    // The shipped folder copied; a test may change its files before starting the window.
    void CopyShippedFolder() {
        fixture::ResetModel();
        std::filesystem::copy(std::filesystem::path(VELMORA_SOURCE_DIR) / "data", folder.path(),
                              std::filesystem::copy_options::recursive |
                                  std::filesystem::copy_options::overwrite_existing);
    }
    // The windows created, the main window shown and its start-up run through both redraws.
    void StartMainWindow() { StartMainWindowAt({2024, 3, 2, 21, 30, 0, 0}); }
    // A control of the main window by its name (a test failure when there is none), and a
    // click in its middle.
    vcl::TControl* Find(std::string_view name) {
        vcl::TControl* c = Named(*Celvo, name);
        EXPECT_NE(c, nullptr) << name;
        return c;
    }
    void ClickOn(std::string_view name) {
        vcl::TControl* c = Find(name);
        ASSERT_NE(c, nullptr);
        guitest::Click(c->Widget(), QPoint(c->Width() / 2, c->Height() / 2));
    }

    TempProgramFolder folder;
};
