// The film panel in the main window on a copy of the shipped program folder: one frame, a
// recording of three animation steps through "START - n" and "STOP", a blank board, the
// caption preview, a folder that cannot take the frames, and the map saved and opened as
// one picture.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "appearance/film_controls.h"
#include "core/horizontal.h"
#include "core/rise_set_scan.h"
#include "core/window_globals.h"
#include "core/time_globals.h"
#include "shell/celvo.h"
#include "core/commands.h"
#include "state/control_visibility.h"
#include "state/tracking.h"
#include "tests/gui/events.h"
#include "tests/shell/shipped_window.h"
#include "vcl/gui/forms.h"
#include "vcl/gui/graphics.h"
#include "vcl/runtime/paths.h"
#include "vcl/runtime/platform.h"

namespace {

namespace fs = std::filesystem;

class FilmWindow : public ShippedFolderWindow {
protected:
    void SetUp() override {
        CopyShippedFolder();
        StartMainWindow();
        film = Celvo->Film();
    }
    // "Film" on the time panel.
    void Open() {
        controls::SetVisible("Panel274", true);
        ClickOn("Panel427");
        ASSERT_TRUE(film->Panel428->Visible());
    }
    void Type(vcl::TEdit* edit, const std::string& text) { edit->SetText(text); }
    bool Frame(const char* name) { return fs::exists(folder.path() / "film" / name); }
    TFilmControls* film = nullptr;
};

TEST_F(FilmWindow, OneFrameThenThreeRecordedThroughTheControls) {
    Open();
    EXPECT_EQ(film->Edit105->Text(), "10");  // the defaults the start-up wrote
    ClickOn("Button139");
    EXPECT_TRUE(Frame("test_011.bmp"));
    EXPECT_EQ(film->Edit105->Text(), "11");
    EXPECT_FALSE(film->Panel428->Visible());
    EXPECT_EQ(FilmRecording, 0);
    EXPECT_TRUE(film->Edit107->Enabled());  // a title sequence can change its caption
    EXPECT_TRUE(Celvo->KeyPreview());       // the map's keys work again

    Open();
    const double step = static_cast<double>(CurrentJD);
    ClickOn("Button136");
    EXPECT_EQ(film->Button136->Caption(), "STOP");
    EXPECT_EQ(film->Label658->Caption(), "Trwa nagrywanie");
    EXPECT_EQ(film->Shape98->Brush.Color(), 0x0000FF);
    EXPECT_EQ(film->Panel428->Height(), 107);
    EXPECT_TRUE(Celvo->Timer[10]->Enabled());
    EXPECT_FALSE(Celvo->Timer[8]->Enabled());
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(Celvo->Timer[10]->Fire());
    EXPECT_GT(static_cast<double>(CurrentJD), step);
    ClickOn("Button136");
    for (const char* name : {"test_012.bmp", "test_013.bmp", "test_014.bmp"}) EXPECT_TRUE(Frame(name)) << name;
    EXPECT_FALSE(Frame("test_015.bmp"));
    EXPECT_EQ(film->Edit105->Text(), "14");
    EXPECT_EQ(film->Button136->Caption(), "START");
    EXPECT_EQ(film->Label658->Caption(), "Trwa pauza");
    EXPECT_EQ(film->Shape98->Brush.Color(), 0x00FF00);
    EXPECT_EQ(film->Panel428->Height(), 357);
    EXPECT_FALSE(Celvo->Timer[10]->Enabled());
    EXPECT_TRUE(errors.entries.empty()) << FirstError();
}

TEST_F(FilmWindow, ABlankBoardIsAPlainFrameAndThePreviewWritesNone) {
    Open();
    ClickOn("CheckBox78");
    ASSERT_TRUE(film->CheckBox78->Checked());
    ASSERT_FALSE(film->CheckBox79->Checked());
    ClickOn("Button139");
    vcl::TBitmap frame;
    frame.LoadFromFile("./film/test_011.bmp");
    EXPECT_EQ(frame.Width(), Celvo->ClientWidth());
    for (int x = 0; x < frame.Width(); x += 37)
        for (int y = 0; y < frame.Height(); y += 29) ASSERT_EQ(frame.Canvas().Pixel(x, y), 6303760) << x << " " << y;

    Open();
    Type(film->Edit107, "Kometa");
    ClickOn("Button138");
    EXPECT_TRUE(film->CheckBox79->Checked());
    EXPECT_FALSE(Frame("test_012.bmp"));
    EXPECT_EQ(film->Edit105->Text(), "11");
    EXPECT_EQ(FilmRecording, 0);
    EXPECT_TRUE(errors.entries.empty()) << FirstError();
}

TEST_F(FilmWindow, AFolderThatCannotTakeAFrameStopsTheRecordingWithOneError) {
    folder.Put("plik", "x");
    Open();
    ClickOn("Button136");
    ASSERT_TRUE(Celvo->Timer[10]->Fire());
    EXPECT_TRUE(Frame("test_011.bmp"));
    Type(film->Edit106, "plik\\");  // the fields stay open while recording
    EXPECT_TRUE(Celvo->Timer[10]->Fire());
    ASSERT_EQ(errors.entries.size(), 1u);
    // Told whole in the language in force, the system's reason too.
    EXPECT_EQ(vcl::ShownMessage(FirstError()),
              "Nie można utworzyć folderu klatek filmu: ./plik\\test_012.bmp (część ścieżki nie jest folderem)");
    EXPECT_EQ(FilmRecording, 0);
    EXPECT_FALSE(Celvo->Timer[10]->Enabled());  // no further steps, no further errors
    EXPECT_EQ(film->Button136->Caption(), "START");
    EXPECT_EQ(film->Edit105->Text(), "11");
}

// "Następne górowanie obiektu" on the film panel moves the instant to the next transit of
// the object at the map centre, the jump of the rise and set panel run by its name, and
// keeps the centre on the object.
TEST_F(FilmWindow, TheNextTransitLabelJumpsToTheCentresTransit) {
    Open();
    TrackTarget = 0;
    CentreRA = 14;
    CentreDec = 20;
    const double from = static_cast<double>(CurrentJD);
    const sky::TRiseSetTimes expected = sky::NextRiseSet({-1, sky::UnitFromRaDec(14, 20)}, DisplayedSite(), from, 1.0);
    ASSERT_GT(expected.Transit, from);
    ASSERT_FALSE(controls::IsVisible("Panel426"));
    ClickOn("Label654");
    EXPECT_NEAR(static_cast<double>(CurrentJD), expected.Transit, 1.5 / 86400);
    EXPECT_NEAR(static_cast<double>(CentreRA), 14, 1e-9);
    EXPECT_NEAR(static_cast<double>(CentreDec), 20, 1e-9);
    EXPECT_TRUE(cmd::CommandRegistry().Unregistered().empty());
    EXPECT_TRUE(errors.entries.empty()) << FirstError();
}

TEST_F(FilmWindow, TheSavedMapIsTheFileTheCommandsOpen) {
    vcl::RecordingOpener opener;
    vcl::SetOpener(&opener);
    controls::SetVisible("Panel339", true);  // the MENU panel
    ClickOn("Image157");
    Celvo->Image106Click();  // "BMP editing" opens the same file
    vcl::SetOpener(nullptr);
    ASSERT_EQ(opener.calls.size(), 2u);
    for (const auto& call : opener.calls) {
        EXPECT_EQ(call.verb, "open");
        EXPECT_EQ(vcl::ResolveName(call.target), folder.path() / "mapa.bmp");
    }
    vcl::TBitmap map;
    map.LoadFromFile(opener.calls[0].target);
    EXPECT_EQ(map.Width(), Celvo->ClientWidth());
    EXPECT_TRUE(errors.entries.empty()) << FirstError();
}

}  // namespace
