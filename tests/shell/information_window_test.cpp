// The object information on the started program: a right click near the Orion Nebula lists
// it, the keys S and M add its notes, and "F-foto" shows a photograph put into "./FOTO/".
#include <gtest/gtest.h>
#include "vcl/runtime/textfile.h"

#include <algorithm>

#include <QImage>
#include <QWidget>
#include <cmath>
#include <filesystem>

#include "core/commands.h"
#include "core/window_globals.h"
#include "objects/model/notes.h"
#include "shell/celvo.h"
#include "state/control_lines.h"
#include "state/control_text.h"
#include "state/control_values.h"
#include "state/display_switches.h"
#include "state/main_window_state.h"
#include "skymap/model/display_flags.h"
#include "skymap/model/view.h"
#include "tests/gui/events.h"
#include "tests/shell/shipped_window.h"

namespace {

bool MemoHas(const std::string& text) {
    for (const std::string& line : controls::GetLines("Memo3"))
        if (line.find(text) != std::string::npos) return true;
    return false;
}

std::string MemoText() {
    std::string memo;
    for (const std::string& line : controls::GetLines("Memo3")) memo += line + "\n";
    return memo;
}

class InformationWindow : public ShippedFolderWindow {
protected:
    void SetUp() override {
        objects::ForgetNoteFiles();
        CopyShippedFolder();
        // A small photograph of M 42 made for the test.
        std::filesystem::create_directories(folder.path() / "FOTO");
        QImage picture(64, 48, QImage::Format_RGB32);
        picture.fill(Qt::darkRed);
        ASSERT_TRUE(picture.save(QString::fromStdString((folder.path() / "FOTO" / "m42.jpg").string()), "JPG"));
        StartMainWindow();
    }
    // M 42 found by its Messier number and put at the centre, the Messier and NGC layers on.
    void CentreOnTheOrionNebula() {
        controls::SetText("Edit3", "42");
        Celvo->Panel4Click();
        ShowMessier = 1;
        ShowNgc = 1;
        Celvo->Button1Click();
    }
    void Key(int qtKey, const QString& text) {
        QWidget* focus = Celvo->Widget()->focusWidget();
        guitest::Key(focus ? focus : Celvo->Widget(), qtKey, Qt::NoModifier, text);
    }
};

TEST_F(InformationWindow, ARightClickNearTheOrionNebulaListsItAndItsNotesAndPhotographFollow) {
    // M 42 at the centre of the map, then a right click on it.
    CentreOnTheOrionNebula();
    controls::SetValue("SpinEdit18", 12);
    guitest::Click(Celvo->Widget(), QPoint(MapCentreX, MapCentreY), Qt::RightButton);
    ASSERT_EQ(InfoMode, 2);
    ASSERT_TRUE(MemoHas("Messier: M 42") || MemoHas("Messier: M42")) << MemoText();
    ASSERT_TRUE(MemoHas("NGC 1976")) << MemoText();
    EXPECT_TRUE(Named(*Celvo, "Panel126")->Visible());

    // The language switched with the list open, and the map drawn again: the same click's list
    // in English, as a right click in English makes it, and back in Polish likewise.
    const std::vector<std::string> polish = controls::GetLines("Memo3");
    Celvo->Label221Click();  // F4
    Celvo->Button1Click();
    const std::vector<std::string> switched = controls::GetLines("Memo3");
    EXPECT_EQ(controls::GetText("Panel434"), "INFORMATION - several objects - right click");
    guitest::Click(Celvo->Widget(), QPoint(MapCentreX, MapCentreY), Qt::RightButton);
    EXPECT_EQ(switched, controls::GetLines("Memo3"));
    EXPECT_NE(switched, polish);
    Celvo->Label221Click();
    Celvo->Button1Click();
    EXPECT_EQ(controls::GetLines("Memo3"), polish);
    EXPECT_EQ(vcl::ReadAllLines("./roboczy.txt"), polish);

    // "S": the NGC notes of the listed objects, the Orion Nebula's among them.
    static_cast<vcl::TForm*>(Celvo)->SetKeyPreview(true);
    Key(Qt::Key_S, "s");
    EXPECT_TRUE(MemoHas("NGC - IC  objects info")) << MemoText();
    EXPECT_TRUE(MemoHas("NGC 1976  Orion Nebula")) << MemoText();
    EXPECT_TRUE(MemoHas("  *****"));

    // The list again, then "M": the Messier notes, the end as a rule.
    guitest::Click(Celvo->Widget(), QPoint(MapCentreX, MapCentreY), Qt::RightButton);
    static_cast<vcl::TForm*>(Celvo)->SetKeyPreview(true);
    Key(Qt::Key_M, "m");
    EXPECT_TRUE(MemoHas("INFORMACJE O OBIEKTACH MESSIERA")) << MemoText();
    EXPECT_TRUE(MemoHas("  M 42 (NGC 1976) - Mgławica w Orionie")) << MemoText();
    EXPECT_TRUE(MemoHas(std::string(71, '-')));

    // The list again: "F-foto" shows the photograph.
    guitest::Click(Celvo->Widget(), QPoint(MapCentreX, MapCentreY), Qt::RightButton);
    vcl::TControl* foto = Named(*Celvo, "Panel361");
    ASSERT_NE(foto, nullptr);
    guitest::Click(foto->Widget(), QPoint(foto->Width() / 2, foto->Height() / 2));
    EXPECT_TRUE(errors.entries.empty()) << FirstError();
    EXPECT_TRUE(Celvo->Panel360->Visible());
    EXPECT_EQ(Celvo->Image278->Picture.Bitmap().Width(), 64);
    EXPECT_EQ(controls::GetText("Label574").rfind(" Messier: M", 0), 0u);
}

// "F-foto" follows the list a right click makes: shown at the first right click on an object
// with a photograph (before any note or description wrote the list), hidden again by a right
// click whose list has none (it stood there offering a photograph of an earlier list).
TEST_F(InformationWindow, ThePhotographButtonFollowsTheListOfTheLastRightClick) {
    CentreOnTheOrionNebula();
    controls::SetValue("SpinEdit18", 12);
    vcl::TControl* foto = Named(*Celvo, "Panel361");
    ASSERT_NE(foto, nullptr);
    ASSERT_FALSE(foto->Visible());
    guitest::Click(Celvo->Widget(), QPoint(MapCentreX, MapCentreY), Qt::RightButton);
    ASSERT_TRUE(MemoHas("M 42") || MemoHas("M42")) << MemoText();
    EXPECT_TRUE(foto->Visible());
    // Far from M 42 with the smallest pick box: a list without a photograph.
    controls::SetValue("SpinEdit18", 1);
    guitest::Click(Celvo->Widget(), QPoint(MapCentreX / 3, MapCentreY / 3), Qt::RightButton);
    ASSERT_FALSE(MemoHas("M 42") || MemoHas("M42")) << MemoText();
    EXPECT_FALSE(foto->Visible());
    EXPECT_TRUE(errors.entries.empty()) << FirstError();
}

// A planet's line ends in the elongation's "º", a character Windows-1250 lacks: the list it
// stands in is written to the work file and read back whole, with no error box, at the right
// click, at a left press on the map (which still centres it), and by the notes' keys.
class PlanetInformation : public InformationWindow {
protected:
    void SetUp() override {
        objects::ForgetNoteFiles();
        CopyShippedFolder();
        StartMainWindowAt({2026, 12, 17, 9, 0, 0, 0});  // 10:00 in Warsaw: Venus in the south-east
    }
};

TEST_F(PlanetInformation, APlanetsLineIsListedAndTheMapStillAnswersItsClicks) {
    Celvo->Image42Click();  // Venus, tracked to the centre
    Celvo->Button1Click();
    controls::SetValue("SpinEdit18", 12);
    guitest::Click(Celvo->Widget(), QPoint(MapCentreX, MapCentreY), Qt::RightButton);
    ASSERT_TRUE(MemoHas("º")) << MemoText();
    EXPECT_TRUE(errors.entries.empty()) << FirstError();
    EXPECT_EQ(vcl::ReadAllLines("./roboczy.txt"), controls::GetLines("Memo3"));
    // "Dodaj obiekt do listy": the list offered whole.
    Celvo->Panel129Click();
    EXPECT_EQ(controls::GetLines("ListBox12"), vcl::ReadAllLines("./roboczy.txt"));
    EXPECT_TRUE(errors.entries.empty()) << FirstError();
    guitest::Click(Celvo->Widget(), QPoint(MapCentreX, MapCentreY), Qt::RightButton);
    static_cast<vcl::TForm*>(Celvo)->SetKeyPreview(true);
    Key(Qt::Key_S, "s");
    EXPECT_TRUE(errors.entries.empty()) << FirstError();
    guitest::Click(Celvo->Widget(), QPoint(MapCentreX, MapCentreY), Qt::RightButton);
    const long double azimuth = ViewAzimuth;
    guitest::Click(Celvo->Widget(), QPoint(MapCentreX / 2, MapCentreY), Qt::LeftButton);
    EXPECT_TRUE(errors.entries.empty()) << FirstError();
    EXPECT_NE(ViewAzimuth, azimuth) << "the left press centres the map";
}

// MENU opened after a right click away from the map centre (its opening redraws the map): its
// description commands act on the object clicked, not on what stands at the centre.
TEST_F(InformationWindow, MenusDescriptionsActOnTheObjectRightClickedAwayFromTheCentre) {
    CentreOnTheOrionNebula();
    // M 42 at the centre; a click 150 pixels to its right centres the view there.
    const sky::THorizontal nebula = skymap::TProjection::Current().ToSky(MapCentreX, MapCentreY);
    guitest::Click(Celvo->Widget(), QPoint(MapCentreX + 150, MapCentreY));
    const TMapPoint at = skymap::TProjection::Current().ToMap(nebula.Altitude, nebula.Azimuth);
    ASSERT_GT(std::abs(at.X - MapCentreX), 100);
    controls::SetValue("SpinEdit18", 12);
    const struct {
        const char* command;
        const char* note;
    } commands[] = {
        {"Image261Click", "  M 42 (NGC 1976) - Mgławica w Orionie"},  // "Opisy po polsku"
        {"Image262Click", "NGC 1976  Orion Nebula"},                  // "Opisy po angielsku"
    };
    for (const auto& c : commands) {
        SCOPED_TRACE(c.command);
        guitest::Click(Celvo->Widget(), QPoint(at.X, at.Y), Qt::RightButton);
        ASSERT_TRUE(MemoHas("NGC 1976")) << MemoText();
        Celvo->Panel439Click();  // MENU
        EXPECT_TRUE(MemoHas("NGC 1976")) << MemoText();
        RunCommand(c.command);
        EXPECT_TRUE(MemoHas(c.note)) << MemoText();
        Celvo->Panel130Click();
    }
    // One description command after another describes the objects listed, whichever came
    // first: the list the right click made is not lost to the texts shown in its place.
    guitest::Click(Celvo->Widget(), QPoint(at.X, at.Y), Qt::RightButton);
    for (const auto& c : {commands[0], commands[0], commands[1], commands[0], commands[1]}) {
        SCOPED_TRACE(std::string("then ") + c.command);
        RunCommand(c.command);
        EXPECT_TRUE(MemoHas(c.note)) << MemoText();
    }
    const std::vector<std::string> listed = vcl::ReadAllLines("./roboczy.txt");
    EXPECT_TRUE(std::any_of(listed.begin(), listed.end(),
                            [](const std::string& l) { return l.find("NGC 1976") != std::string::npos; }));
    Celvo->Panel130Click();
    EXPECT_TRUE(errors.entries.empty()) << FirstError();
}

// A Palomar cluster's description shows once among the Polish descriptions, whether they
// come from MENU or from the cross above the map's centre.
TEST_F(InformationWindow, APalomarClustersDescriptionShowsOnce) {
    controls::SetText("Edit22", "1");
    Celvo->Panel33Click();
    Celvo->Button1Click();
    controls::SetValue("SpinEdit18", 12);
    guitest::Click(Celvo->Widget(), QPoint(MapCentreX, MapCentreY), Qt::RightButton);
    ASSERT_TRUE(MemoHas("Palomar")) << MemoText();
    RunCommand("Image261Click");
    const std::vector<std::string> lines = controls::GetLines("Memo3");
    const auto headers = std::count_if(lines.begin(), lines.end(), [](const std::string& l) {
        return l.rfind("Palomar 01 - ", 0) == 0;
    });
    EXPECT_EQ(headers, 1) << MemoText();
    Celvo->Panel130Click();
    EXPECT_TRUE(errors.entries.empty()) << FirstError();
}

}  // namespace
