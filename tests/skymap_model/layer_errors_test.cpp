// A layer that cannot draw says so once: not at every redraw, again only when its error
// changes or after it has drawn in between; the other layers draw all the same.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

#include "skymap/model/deepsky.h"
#include "skymap/model/layer_errors.h"
#include "tests/runtime/temp_folder.h"
#include "vcl/runtime/errors.h"
#include "vcl/runtime/numtext.h"

namespace {

TEST(LayerErrors, AMissingFileIsReportedOnceUntilItChanges) {
    TempProgramFolder folder;
    skymap::TLayerErrors errors;
    int drawn = 0;
    auto reported = [&errors]() -> std::string {
        try {
            errors.ThrowNew();
        } catch (const std::exception& e) {
            return e.what();
        }
        return "";
    };
    auto redraw = [&] {
        errors.Run("lines", [] { skymap::CachedFileLines("./konst_linie2.txt"); });
        errors.Run("stars", [&] { ++drawn; });
        return reported();
    };
    const std::string first = redraw();
    EXPECT_NE(first.find("./konst_linie2.txt"), std::string::npos) << first;
    for (int tick = 0; tick < 10; ++tick) EXPECT_EQ(redraw(), "");  // ten animation ticks
    EXPECT_EQ(drawn, 11);
    // The file comes back: drawn, nothing to say; it goes again: said again.
    folder.Put("konst_linie2.txt", "K\r\n");
    EXPECT_EQ(redraw(), "");
    std::filesystem::remove(folder.path() / "konst_linie2.txt");
    EXPECT_EQ(redraw(), first);
    // Another error of the same layer is news, raised as the kind of error it is.
    EXPECT_FALSE(errors.Run("lines", [] { vcl::Round(1e300L); }));
    EXPECT_THROW(errors.ThrowNew(), vcl::EConvertError);
    // Errors that are not of a file or a value are not swallowed.
    EXPECT_THROW(errors.Run("x", [] { throw std::logic_error("bug"); }), std::logic_error);
}

TEST(LayerFiles, AFileIsReadAgainWhenItChangesAndNeverThroughALinkOut) {
    TempProgramFolder folder;
    folder.Put("pulsary.txt", "ab\r\n");
    const auto first = skymap::CachedFileLines("./pulsary.txt");
    EXPECT_EQ(skymap::CachedFileLines("./pulsary.txt")->Version, first->Version);  // kept
    // Rewritten in place with the same size: new lines.
    folder.Put("pulsary.txt", "cd\r\n");
    std::filesystem::last_write_time(folder.path() / "pulsary.txt",
                                     std::filesystem::last_write_time(folder.path() / "pulsary.txt") + std::chrono::seconds(2));
    const auto second = skymap::CachedFileLines("./pulsary.txt");
    EXPECT_NE(second->Version, first->Version);
    EXPECT_EQ(second->Lines, std::vector<std::string>{"cd"});
    // Replaced by a link to a file outside the folder: refused, not read.
    TempProgramFolder outside;
    outside.Put("elsewhere.txt", "ef\r\n");
    std::filesystem::remove(folder.path() / "pulsary.txt");
    std::filesystem::create_symlink(outside.path() / "elsewhere.txt", folder.path() / "pulsary.txt");
    vcl::SetProgramFolder(folder.path());
    EXPECT_THROW(skymap::CachedFileLines("./pulsary.txt"), vcl::EInOutError);
}

}  // namespace
