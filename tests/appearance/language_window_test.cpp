// The language switch in the main window on a copy of the shipped program folder: F4 turns
// the captions of the main window and of the Saturn window to English and back, and F7 shows
// the key help of the language in force.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCursor>
#include <QListWidget>
#include <string>

#include "appearance/language_controls.h"
#include "core/window_globals.h"
#include "planners/planner_windows.h"
#include "shell/celvo.h"
#include "state/control_lines.h"
#include "state/control_text.h"
#include "state/control_visibility.h"
#include "state/colours.h"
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

// A planetary conjunction search that found none says so in the language in force, and F4
// rewords the notice; the limits panel's title, a caption of its own, stays its own.
TEST_F(LanguageWindow, F4RewordsTheNoConjunctionNoticeAndLeavesTheLimitsTitle) {
    ASSERT_EQ(UiLanguage, "polski");
    controls::SetText("PlanetaryNoConjunction", "Brak koniunkcji do 2150 r.");
    Press(vcl::VK_F4);
    EXPECT_EQ(Text("PlanetaryNoConjunction"), "No conjunction until 2150");
    EXPECT_EQ(Text("Label316Title"), "LIMITS");
    Press(vcl::VK_F4);
    EXPECT_EQ(Text("PlanetaryNoConjunction"), "Brak koniunkcji do 2150 r.");
    EXPECT_EQ(Text("Label316Title"), "OGRANICZENIA");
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

// The constellation-name language list under the settings panel's word: a click on one of its
// entries takes that language, a click on the list below its entries takes none; either way
// the list closes and "./jezyk.txt" is written anew with the word in force.
TEST_F(LanguageWindow, ConstellationLanguageListClosesOnAClickOnOrOffItsEntries) {
    Press(vcl::VK_F2);  // the settings panel
    ASSERT_TRUE(Celvo->Panel10->Visible());
    vcl::TListBox* list = Celvo->Language()->ListBox29;
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(ConstellationLanguage, "polski");
    constexpr int kBelow = -1;
    const struct {
        int row;  // kBelow: under the last entry
        const char* word;
    } clicks[] = {
        {kBelow, "polski"},  // nothing chosen yet
        {1, "english"},
        {kBelow, "english"},  // the entry chosen before stays marked: a click below still takes none
        {0, "polski"},
    };
    for (const auto& k : clicks) {
        SCOPED_TRACE(std::to_string(k.row) + " " + k.word);
        folder.Put("jezyk.txt", "stale\r\n");
        ClickOn("Label515");
        ASSERT_TRUE(list->Visible());
        QApplication::processEvents();
        auto* widget = qobject_cast<QListWidget*>(list->Widget());
        ASSERT_NE(widget, nullptr);
        ASSERT_EQ(widget->count(), 3);
        const QRect last = widget->visualItemRect(widget->item(widget->count() - 1));
        const QPoint at = k.row == kBelow ? QPoint(last.center().x(), last.bottom() + 10)
                                          : widget->visualItemRect(widget->item(k.row)).center();
        ASSERT_LT(at.y(), widget->viewport()->height());
        ASSERT_EQ(widget->itemAt(at) != nullptr, k.row != kBelow);
        guitest::Click(widget->viewport(), at);
        EXPECT_FALSE(list->Visible());
        EXPECT_EQ(ConstellationLanguage, k.word);
        EXPECT_EQ(Text("Label515"), k.word);
        EXPECT_EQ(folder.Get("jezyk.txt"), std::string(k.word) + "\r\n");
    }
    EXPECT_TRUE(FirstError().empty()) << FirstError();
}

// The colour editor's store labels in both languages: each one names the layer whose entry a
// click on it stores the working colour into. The labels share their names with the chart
// generator's print-colour labels, which name other layers and keep their own captions.
TEST_F(LanguageWindow, EveryColourStoreLabelNamesTheEntryItStoresInBothLanguages) {
    const struct {
        const char* label;
        int entry;
        const char* polish;
        const char* english;
    } rows[] = {
        {"Label275", 1, "Nazwy konstelacji", "Constellation names"},
        {"Label280", 2, "Nazwy własne gwiazd", "Proper names of stars"},
        {"Label281", 3, "Oznaczenie Bayera", "Bayer letters"},
        {"Label282", 4, "Oznaczenie Flamsteeda", "Flamsteed numbers"},
        {"Label283", 5, "Gwiazdy zmienne", "Variable stars"},
        {"Label284", 6, "Gwiazdy podwójne", "Double stars"},
        {"Label285", 7, "Linie gwiazdozbiorów", "Constellation lines"},
        {"Label286", 8, "Współrzędne równikowe", "Equatorial grid"},
        {"Label287", 9, "Współrzędne horyzontalne", "Horizontal grid"},
        {"Label288", 10, "Asteryzmy duże", "Large asterisms"},
        {"Label289", 11, "Asteryzmy małe", "Small asterisms"},
        {"Label290", 12, "Gwiazdy węglowe", "Carbon stars"},
        {"Label291", 13, "Gromady Palomar", "Palomar clusters"},
        {"Label292", 14, "Pulsary", "Pulsars"},
        {"Label293", 15, "Ciemne mgławice", "Dark nebulae"},
        {"Label294", 16, "Obiekty Messiera", "Messier objects"},
        {"Label295", 17, "Obiekty NGC", "NGC objects"},
        {"Label296", 18, "Obiekty IC", "IC objects"},
        {"Label297", 19, "Obiekty Caldwella", "Caldwell objects"},
        {"Label298", 20, "Obiekty użytkownika", "User objects"},
        {"Label307", 21, "Granice konstelacji", "Constellation boundaries"},
        {"Label308", 22, "Planetoidy", "Asteroids"},
        {"Label309", 23, "Komety", "Comets"},
        {"Label310", 24, "Opisy planet", "Planet labels"},
        {"Label299", 25, "Słońce<-18  Ks<0", "Sun<-18  Moon<0"},
        {"Label300", 26, "-18<Słońce<-15", "-18<Sun<-15"},
        {"Label301", 27, "-15<Słońce<-12", "-15<Sun<-12"},
        {"Label302", 28, "-12<Słońce<-9", "-12<Sun<-9"},
        {"Label303", 29, "-9<Słońce<-6", "-9<Sun<-6"},
        {"Label304", 30, "-6<Słońce<-3", "-6<Sun<-3"},
        {"Label305", 31, "-3<Słońce<0", "-3<Sun<0"},
        {"Label306", 32, "+2<Słońce", "+2<Sun"},
        {"Label311", 33, "Gwiazdy", "Stars"},
        {"Label312", 34, "Gwiazdy", "Stars"},
        {"Label313", 35, "Gwiazdy", "Stars"},
        {"Label314", 36, "Gwiazdy", "Stars"},
        {"Label315", 37, "Gwiazdy", "Stars"},
        {"Label316", 38, "Gwiazdy", "Stars"},
        {"Label317", 39, "Gwiazdy", "Stars"},
        {"Label318", 40, "Gwiazdy", "Stars"},
        {"Label320", 41, "Nocna Wid. Ob.", "Night Vis. of Ob."},
        {"Label319", 42, "Linia horyzontu", "Horizon line"},
        {"Label321", 43, "Zabudowania", "Buildings"},
        {"Label323", 44, "Pole widzenia", "Field of view"},
        {"Label322", 45, "Krzyż - Pole Info", "Cross - Info field"},
        {"Label468", 50, "Efemeryda", "Ephemeris"},
        {"Label350", 52, "Jasności gwiazd", "brightness of the stars"},
        {"Label351", 53, "Gromady galaktyk", "Galaxy clusters"},
        {"Label530", 57, "Iriduim/ISS", "Iriduim/ISS"},
        {"Label536", 58, "Pan_1 N", "Pan_1 N"},
        {"Label532", 59, "Pan_1 D", "Pan_1 D"},
        {"Label577", 60, "Collinder", "Collinder"},
        {"Label578", 61, "Melotte", "Melotte"},
        {"Label579", 62, "Hershel", "Hershel"},
        {"Label586", 63, "Zegar", "Clock"},
        {"Label544", 95, "Meteory", "Meteors"},
        {"Label605", 101, "Kartoteka - jasne", "Card file - light"},
        {"Label606", 102, "Kartoteka - ciemne", "Card file - dark"},
        {"Label608", 104, "Notes", "Notepad"},
        {"Label609", 105, "Tła edycyjne", "Paper"},
        {"Label613", 108, "Wyszukaj tekst", "Find the text"},
        {"Label610", 109, "Biuro", "Office"},
        {"Label633", 110, "Linki", "Links"},
        {"Label639", 111, "Terminarz", "Diary"},
        {"Label640", 112, "Update", "Update"},
        {"Label647", 114, "Mapy", "Charts"},
        {"Label707", 116, "Słońce<-18  Ks>0", "Sun<-18  Moon>0"},
        {"Label664", 180, "Czcionka", "Font"},
    };
    // The chart generator's labels of the same names, as its print-colour table names them.
    const struct {
        const char* label;
        const char* polish;
        const char* english;
    } generator[] = {
        {"Mapa.Label284", "Ekliptyka", "Ecliptic"},
        {"Mapa.Label288", "Słońce", "Sun"},
        {"Mapa.Label290", "Jasne mgławice", "Bright nebulae"},
        {"Mapa.Label308", "Gromady otwarte", "Open clusters"},
        {"Mapa.Label309", "Gromady kuliste", "Globular clusters"},
        {"Mapa.Label320", "Galaktyki", "Galaxies"},
        {"Mapa.Label321", "Asteroidy", "Asteroids"},
        {"Mapa.Label544", "Mgławice planetarne", "Planetary nebulae"},
        {"Mapa.Label586", "Komety", "Comets"},
    };
    Celvo->Label279Click();  // the colour editor open
    ASSERT_TRUE(controls::IsVisible("Panel117"));
    bool first = true;
    int32_t stored = 0x010203;  // a new colour at every click
    for (const bool english : {false, true, false}) {  // and back
        SCOPED_TRACE(english ? "english" : "polski");
        if (!first) Press(vcl::VK_F4);
        first = false;
        ASSERT_EQ(UiLanguage, english ? "english" : "polski");
        ASSERT_TRUE(controls::IsVisible("Panel117"));
        for (const auto& r : rows) {
            SCOPED_TRACE(r.label);
            EXPECT_EQ(Text(r.label), english ? r.english : r.polish);
            controls::SetText("Edit50", std::to_string(++stored));
            ClickOn(r.label);
            EXPECT_EQ(ColourTable[r.entry], stored);
        }
        for (const auto& g : generator) EXPECT_EQ(Text(g.label), english ? g.english : g.polish) << g.label;
    }
    EXPECT_TRUE(FirstError().empty()) << FirstError();
}

}  // namespace
