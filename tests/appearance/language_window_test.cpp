// The language switch in the main window on a copy of the shipped program folder: F4 turns
// the captions of the main window and of the Saturn window to English and back, and F7 shows
// the key help of the language in force.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCursor>
#include <string>

#include "appearance/language_controls.h"
#include "core/window_globals.h"
#include "planners/planner_windows.h"
#include "shell/celvo.h"
#include "state/control_lines.h"
#include "state/control_text.h"
#include "state/control_visibility.h"
#include "state/startup_files.h"
#include "tests/gui/events.h"
#include "tests/shell/shipped_window.h"
#include "vcl/gui/types.h"

namespace {

class LanguageWindow : public ShippedFolderWindow {
protected:
    void SetUp() override {
        CopyShippedFolder();
        StartMainWindow();
    }
    void Press(uint16_t key) {
        uint16_t k = key;
        Celvo->FormKeyDown(k, {});
    }
    std::string Text(const char* control) { return controls::GetText(control); }
};

TEST_F(LanguageWindow, F4SwitchesTheCaptionsOfTheMainAndSaturnWindowsAndBack) {
    ASSERT_EQ(UiLanguage, "polski");
    const struct {
        const char* control;
        const char* polish;
        const char* english;
    } sample[] = {
        {"Panel2", "ZAPISZ i ZAMKNIJ", "SAVE & CLOSE"},
        {"CheckBox28", "Porady", "Tips"},
        {"Label222", "Wersja językowa", "         Language"},
        {"Label542", "Następna porada", "Next tip"},
        {"Label193", "USTAWIENIA FONTÓW", "FONT SETTING"},
        {"Label327", "Wybór miejsca obserwacji", "Select localization"},
        {"Label654", "Następne górowanie obiektu", "Next transit of the object"},
        // the top bar's tiles
        {"Panel448", "Mapa", "Map"},
        {"Panel444", "Noc/Dzień", "Night/Day"},
        {"Panel442", "Czyść", "Clear"},
        {"Panel449", ">Niebo nocne", ">Unreal Sky"},
        {"Panel450", ">Niebo realne", ">Real Sky"},
        {"Panel276", "Wykresy", "Graphs"},
        {"Panel452", "Odwróć", "Reverse"},
        // the colour editor's swatch captions
        {"Label610", "Biuro", "Office"},
        {"Label647", "Mapy", "Charts"},
        // the constellation-name language, which "./jezyk.txt" keeps as the word "polski"
        {"Label515", "polski", "Polish"},
    };
    for (const auto& s : sample) EXPECT_EQ(Text(s.control), s.polish) << s.control;
    EXPECT_EQ(Saturn->Panel138->Caption(), "Zamknij");
    // The pointer rests over a control with a hint while the language is switched: the hint
    // line takes the new language at once.
    Celvo->ShowHintOf("Image356");
    EXPECT_EQ(Text("Label349"), "Podnieś Panel Informacji");

    Press(vcl::VK_F4);
    ASSERT_TRUE(FirstError().empty()) << FirstError();
    EXPECT_EQ(UiLanguage, "english");
    EXPECT_EQ(Text("Label221"), "english");
    for (const auto& s : sample) EXPECT_EQ(Text(s.control), s.english) << s.control;
    EXPECT_EQ(Saturn->Panel138->Caption(), "Close");
    EXPECT_EQ(Text("Label349"), "Move up INFO");
    EXPECT_EQ(BodyNames[1], "Mercury");
    EXPECT_FALSE(Celvo->Panel10->Visible());  // the settings save closes the panel
    // The save keeps the stored words; the list of languages names them in English.
    EXPECT_EQ(folder.Get("jezyk.txt"), "polski\r\n");
    EXPECT_EQ(ConstellationLanguage, "polski");
    EXPECT_EQ(controls::GetLines("ListBox29"), (std::vector<std::string>{"Polish", "English", "Latin"}));

    Press(vcl::VK_F4);
    EXPECT_EQ(UiLanguage, "polski");
    for (const auto& s : sample) EXPECT_EQ(Text(s.control), s.polish) << s.control;
    EXPECT_EQ(Saturn->Panel138->Caption(), "Zamknij");
    EXPECT_EQ(Text("Label349"), "Podnieś Panel Informacji");
    EXPECT_EQ(controls::GetLines("ListBox29"), (std::vector<std::string>{"polski", "english", "latin"}));
    EXPECT_TRUE(FirstError().empty()) << FirstError();
}

// The information panel's title names its mode; F4 with the panel open words it again.
TEST_F(LanguageWindow, F4RewordsTheInformationPanelTitleOfEachMode) {
    const struct {
        const char *polish, *english;
    } titles[] = {
        {"INFORMACJE O OBIEKTACH", "OBJECT INFORMATION"},
        {"INFORMACJE ciagłe - jeden obiekt", "INFORMATION continuous - one object"},
        {"INFORMACJE - kilka obiektów - kliknij prawym", "INFORMATION - several objects - right click"},
    };
    for (const auto& t : titles) {
        ASSERT_EQ(UiLanguage, "polski");
        controls::SetText("Panel434", t.polish);
        Press(vcl::VK_F4);
        EXPECT_EQ(Text("Panel434"), t.english);
        Press(vcl::VK_F4);
        EXPECT_EQ(Text("Panel434"), t.polish);
    }
    EXPECT_TRUE(FirstError().empty()) << FirstError();
}

// The pointer rests over a control while F4 switches the language: the hint line shows that
// control's hint in the new language, whichever part writes it (the time panel writes the
// animation switch's itself, the hint table MENU's tile's).
TEST_F(LanguageWindow, F4WritesTheHintUnderThePointerInTheNewLanguage) {
    Celvo->Panel282Click();  // the time panel, with the animation switch
    const struct {
        const char* control;
        const char* polish;
        const char* english;
    } rows[] = {
        {"Label490", "Animacja z krokiem pod plusem i minusem", "Animation with step chosen below + -  "},
        {"Panel439", "Lista podstawowych funkcji programu", "MENU - list of basic functions"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.control);
        vcl::TControl* control = Find(r.control);
        ASSERT_NE(control, nullptr);
        ASSERT_TRUE(control->Widget()->isVisible());
        QApplication::processEvents();
        QWidget* window = Celvo->Widget();
        const QPoint centre = control->Widget()->rect().center();
        QCursor::setPos(control->Widget()->mapToGlobal(centre));
        QApplication::processEvents();
        ASSERT_EQ(window->childAt(window->mapFromGlobal(QCursor::pos())), control->Widget());
        guitest::Mouse(control->Widget(), QEvent::MouseMove, centre, Qt::NoButton);
        ASSERT_EQ(Text("Label349"), r.polish);
        for (bool english : {true, false}) {
            Press(vcl::VK_F4);
            EXPECT_TRUE(controls::IsVisible("Label349"));
            EXPECT_EQ(Text("Label349"), english ? r.english : r.polish);
        }
    }
    EXPECT_TRUE(FirstError().empty()) << FirstError();
}

TEST_F(LanguageWindow, F7ShowsTheKeyHelpOfTheLanguage) {
    vcl::TMemo* memo = Celvo->Language()->Memo10;
    ASSERT_FALSE(memo->Visible());
    Press(vcl::VK_F7);
    EXPECT_TRUE(memo->Visible());
    EXPECT_EQ(memo->Lines.Strings(0), "KLAWISZE PROGRAMU VELMORA");
    EXPECT_GE(memo->Lines.Count(), 60);
    EXPECT_EQ(memo->ScrollBars(), vcl::ssVertical);
    Press(vcl::VK_F7);
    EXPECT_FALSE(memo->Visible());
    Press(vcl::VK_F4);
    Press(vcl::VK_F7);
    EXPECT_TRUE(memo->Visible());
    EXPECT_EQ(memo->Lines.Strings(0), "KEYS OF VELMORA");
}

}  // namespace
