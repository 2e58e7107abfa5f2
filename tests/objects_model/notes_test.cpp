// Notes, descriptions and pictures of the listed objects: the block lookup and its keys, the
// note procedures, the description editor and its file, the photographs and the sky pictures.
#include <filesystem>
#include <thread>

#include "core/window_globals.h"
#include "objects/model/notes.h"
#include "objects_window.h"
#include "state/control_bounds.h"
#include "state/control_lines.h"
#include "state/control_text.h"
#include "state/control_visibility.h"
#include "state/text_catalogues.h"
#include "vcl/runtime/errors.h"
#include "vcl/runtime/textfile.h"
#include "state/main_window_state.h"

namespace {

// Supplies the fixed client width that the sky-picture test needs to work out where a picture is
// centred.
class TNotesWindow : public TObjectsWindow {
protected:
    // With 1600 here, a picture 800 wide lands at Left = (1600 - 800) / 2 = 400, the value the
    // sky-picture test expects.
    int InformationClientWidth() override { return 1600; }
};

// Base fixture for the note, editor and photograph tests. Note files are forgotten before and
// after each test, so that text read from one temporary folder cannot answer for the same file
// name in the next.
class Notes : public ObjectsTest {
protected:
    void SetUp() override {
        ObjectsTest::SetUp();
        objects::ForgetNoteFiles();
        // The NGC/IC notes add nothing to the memo in mode 1, so the tests start in mode 2 and
        // switch to 1 where that difference matters.
        InfoMode = 2;
        SkyPhotoCount = 0;
    }
    void TearDown() override { objects::ForgetNoteFiles(); }
    std::vector<std::string> Memo() { return controls::GetLines("Memo3"); }
    // The memo less the three title lines.
    std::vector<std::string> Blocks() {
        // Memo() returns a new vector on each call, so one copy is kept and both iterators come
        // from it. The min() makes a memo of fewer than three lines give an empty result rather
        // than an iterator past the end.
        std::vector<std::string> m = Memo();
        return {m.begin() + std::min<size_t>(3, m.size()), m.end()};
    }
    // Constructed after the inherited w, so its SetAstro(this) is the one in force while a test
    // runs. Tests in this fixture must act on n and not on w.
    TNotesWindow n;
};

// Column 1 is blank and the designation starts in column 2. Column 10 holds the suffix letter or a
// blank, which is the only difference between these two lines up to that column.
const std::string Ngc1 = " NGC 0001  GALXY  00 07,3 +27 42   Peg";
const std::string Ngc1A = " NGC 0001A GALXY  00 07,3 +27 42   Peg";

// The keys must match the first characters of a block's heading in the note files, so their
// padding matters: NGC and IC numbers get four digits, Messier three and Palomar two. A blank
// suffix stays in the key as a trailing blank.
TEST(NoteKeys, TheKeysOfTheInformationLines) {
    EXPECT_EQ(objects::NgcKey(Ngc1), "NGC 0001 ");
    EXPECT_EQ(objects::NgcKey(Ngc1A), "NGC 0001A");
    EXPECT_EQ(objects::NgcKey(" NGC 7000"), "NGC 7000 ");  // the line ends before column 10
    EXPECT_EQ(objects::IcKey(" IC   434  BRTNB"), "IC 0434 ");
    // The number is taken without its M and filled with zeros to three digits, however many it
    // had: 31 gives 031, 7 gives 007 and 101 stays as it is.
    EXPECT_EQ(objects::MessierKey(" Messier: M31    NGC  224"), "031");
    EXPECT_EQ(objects::MessierKey(" Messier: M7     NGC 6475"), "007");
    EXPECT_EQ(objects::MessierKey(" Messier: M101   NGC 5457"), "101");
    EXPECT_EQ(objects::PalomarKey(" Palomar  5  magn = 11,8    15h 16m"), "Palomar 05");
    EXPECT_EQ(objects::PalomarKey(" Palomar 12  magn = 12,0"), "Palomar 12");
    // A designation with no digits is an error. It does not turn into number 0000.
    EXPECT_THROW(objects::NgcKey(" NGC       GALXY"), vcl::EConvertError);
}

// The file puts the NGC 0001A block first on purpose: a comparison without the trailing blank of
// "NGC 0001 " would pick it up. Lines between blocks belong to none, and a last block without an
// end line is still complete.
TEST_F(Notes, TheBlankSuffixKeyFindsItsBlockAndTwoBlocksOfOneKeyFollowInOrder) {
    folder.Put("sg_ngc_notes.txt",
               "NGC 0001A the companion\r\n  A note\r\n  *****\r\n"
               "NGC 0001  first\r\n  one\r\n  *****\r\n"
               "between blocks\r\n"
               "NGC 0001  second\r\n  two\r\n"  // the end of the file ends it
               );
    folder.Put("sg_ic_notes.txt", "IC 0434  Horsehead\r\n  dark\r\n  *****\r\n");
    controls::SetLines("Memo3", {Ngc1, " IC   434  BRTNB"});
    n.Button20Click();
    const std::vector<std::string> m = Memo();
    // Three title lines, then five NGC lines (three of the first block, two of the second) and
    // three IC lines, 11 in all.
    ASSERT_EQ(m.size(), 3u + 5 + 3);
    EXPECT_EQ(m[0].size(), 123u);
    EXPECT_EQ(m[0].rfind("       NGC - IC  objects info", 0), 0u);
    // The caption is 15 characters long and ends flush with the title's width of 123, the same
    // width as the rule below it: 7 blanks and 116 dashes.
    EXPECT_EQ(m[0].substr(123 - 15), "Turn-ON  NGC/IC");
    EXPECT_EQ(m[1], std::string(7, ' ') + std::string(116, '-'));
    EXPECT_EQ(Blocks(), (std::vector<std::string>{"NGC 0001  first", "  one", "  *****", "NGC 0001  second", "  two",
                                                   "IC 0434  Horsehead", "  dark", "  *****"}));
    EXPECT_FALSE(controls::IsVisible("Panel129"));

    // In the continuous mode the files are read and nothing is added.
    InfoMode = 1;
    controls::SetLines("Memo3", {"as it was"});
    n.Button20Click();
    EXPECT_EQ(Memo(), (std::vector<std::string>{"as it was"}));
}

// Blocks follow the order of the list, not of the file: M42 is listed first and comes out first,
// though 031 precedes 042 in the file. Unlike the NGC notes, the key line is dropped and the end
// line of hashes is replaced by 71 dashes.
TEST_F(Notes, MessierNotesHideTheirHeaderAndEndInARule) {
    folder.Put("messier_notes.txt", "031\r\n  M 31 - Galaktyka Andromedy\r\n  #####\r\n042\r\n  M 42\r\n  #####\r\n");
    controls::SetLines("Memo3", {" Messier: M42    NGC 1976", " Messier: M31    NGC  224"});
    InfoMode = 1;  // the Messier notes come in every mode
    n.Button21Click();
    const std::vector<std::string> m = Memo();
    EXPECT_EQ(m[0], "                               INFORMACJE O OBIEKTACH MESSIERA - dane katalogu OpenNGC");
    EXPECT_EQ(Blocks(), (std::vector<std::string>{"  M 42", std::string(71, '-'), "  M 31 - Galaktyka Andromedy",
                                                   std::string(71, '-')}));
    // In English the title speaks it and says the notes are Polish.
    UiLanguage = "english";
    controls::SetLines("Memo3", {" Messier: M42    NGC 1976"});
    n.Button21Click();
    EXPECT_EQ(Memo()[0], "                               MESSIER OBJECTS INFORMATION (notes in Polish) - OpenNGC "
                         "catalogue data");
    EXPECT_EQ(Blocks(), (std::vector<std::string>{"  M 42", std::string(71, '-')}));
    UiLanguage = "polski";
}

// Each command puts its notes in place of the list; the next one still finds the listed
// objects, whichever came before it.
TEST_F(Notes, NoteCommandsOneAfterAnotherKeepFindingTheListedObjects) {
    folder.Put("sg_ngc_notes.txt", "NGC 6720  Ring Nebula\r\n  *****\r\n");
    // Empty but present, because Button20 reads the IC notes together with the NGC ones.
    folder.Put("sg_ic_notes.txt", "");
    folder.Put("messier_notes.txt", "057\r\n  M 57 - Mglawica Pierscien\r\n  #####\r\n");
    folder.Put("palomar_opis.txt", "Palomar 05 opis\r\n  *****\r\n");
    // Set once, before the loop, and never restored. From the second step on, a command starts
    // with a memo that holds the previous command's notes, so the listed objects have to be found
    // by some other way than reading the memo.
    controls::SetLines("Memo3", {" Messier: M57    NGC 6720", " NGC 6720  PLNNB  18 53,6 +33 02   Lyr",
                                 " Palomar  5  magn = 11,8    15h 16m"});
    const std::vector<std::string> ngc{"NGC 6720  Ring Nebula", "  *****"};
    const std::vector<std::string> messier{"  M 57 - Mglawica Pierscien", std::string(71, '-')};
    const std::vector<std::string> palomar{"Palomar 05 opis", "  *****"};
    // In the order S, M, S, A, M, A no command follows itself, so each step after the first starts
    // from another command's output.
    const struct {
        const char* key;
        void (TNotesWindow::*command)();
        // Only a reference is held, so the three expected vectors above must be declared before
        // this table and outlive it.
        const std::vector<std::string>& blocks;
    } steps[] = {{"S", &TNotesWindow::Button20Click, ngc},     {"M", &TNotesWindow::Button21Click, messier},
                 {"S", &TNotesWindow::Button20Click, ngc},     {"A", &TNotesWindow::Button24Click, palomar},
                 {"M", &TNotesWindow::Button21Click, messier}, {"A", &TNotesWindow::Button24Click, palomar}};
    for (size_t i = 0; i < std::size(steps); ++i) {
        (n.*steps[i].command)();
        EXPECT_EQ(Blocks(), steps[i].blocks) << "step " << i + 1 << ", key " << steps[i].key;
    }
}

// The temporary folder holds no palomar_opis.txt. The three title lines, the first 101 wide, are
// in the memo before the file is needed, so they remain when the exception leaves the handler.
TEST_F(Notes, AMissingFileEndsTheLookupWithTheTitleKept) {
    controls::SetLines("Memo3", {" Palomar  5  magn = 11,8    15h 16m"});
    EXPECT_THROW(n.Button24Click(), vcl::EInOutError);
    ASSERT_EQ(Memo().size(), 3u);
    EXPECT_EQ(Memo()[0].size(), 101u);
}

TEST_F(Notes, AFileChangedOnDiskIsReadAgain) {
    folder.Put("palomar_opis.txt", "Palomar 05 old\r\n  *****\r\n");
    controls::SetLines("Memo3", {" Palomar  5  magn = 11,8    15h 16m"});
    n.Button24Click();
    EXPECT_EQ(Blocks().front(), "Palomar 05 old");
    // Rewrites the file between two clicks without calling ForgetNoteFiles, so the command itself
    // has to notice the change.
    vcl::WriteAllLines("./palomar_opis.txt", {"Palomar 05 new text", "  *****"});
    controls::SetLines("Memo3", {" Palomar  5  magn = 11,8    15h 16m"});
    n.Button24Click();
    EXPECT_EQ(Blocks().front(), "Palomar 05 new text");
    EXPECT_EQ(Memo()[0].rfind("      INFORMACJE o gr. kulistych kat. Palomar", 0), 0u) << Memo()[0];
    // In English the title speaks it and says the descriptions are Polish.
    UiLanguage = "english";
    // Memo3 is not filled again here: it still holds the Polish output, and the command finds the
    // listed cluster all the same.
    n.Button24Click();
    EXPECT_EQ(Memo()[0].rfind("      INFORMATION on Palomar globular clusters (in Polish)", 0), 0u) << Memo()[0];
    EXPECT_EQ(Memo()[0].size(), 101u);
    EXPECT_EQ(Blocks().front(), "Palomar 05 new text");
    UiLanguage = "polski";
}

// The Polish descriptions carry the Palomar clusters' blocks: a missing file ends them with
// the error naming it.
TEST_F(Notes, ThePolishDescriptionsNameAMissingPalomarFile) {
    // Both files hold just an end line. They exist but carry no record, which leaves the Palomar
    // file as the only one that can fail.
    vcl::WriteAllLines("./ngc_opisy_pol.txt", {std::string(66, '*')});
    vcl::WriteAllLines("./ic_opisy_pol.txt", {std::string(66, '*')});
    std::filesystem::remove(folder.path() / "palomar_opis.txt");
    // Drops what may be remembered of the file removed above, so the click has to go to the disk.
    objects::ForgetNoteFiles();
    controls::SetLines("Memo3", {" Palomar  3  magn = 13,5    10h 05m"});
    // EXPECT_THROW cannot look at the message, hence the explicit try. ADD_FAILURE covers the case
    // where nothing is thrown, which would otherwise pass unnoticed.
    try {
        n.Button25Click();
        ADD_FAILURE() << "no error";
    } catch (const vcl::EInOutError& e) {
        EXPECT_NE(std::string(e.what()).find("palomar_opis.txt"), std::string::npos) << e.what();
    }
}

// The edit button takes the last IC object, not the last object: NGC 1977 stands after IC 434 in
// the list, has no record in the file and changes neither the blocks nor the caption.
TEST_F(Notes, ThePolishDescriptionsNameTheLastIcObjectForTheEditor) {
    vcl::WriteAllLines("./ngc_opisy_pol.txt", {"NGC 1976  - Mgławica w Orionie", "  opis", std::string(66, '*')});
    vcl::WriteAllLines("./ic_opisy_pol.txt", {"IC 0434  - Koński Łeb", std::string(66, '*')});
    // The descriptions also look into the Palomar file and fail without it, so an empty one is
    // provided.
    folder.Put("palomar_opis.txt", "");
    // The button speaks the language in force and opens the same record in either.
    for (const auto& [language, caption] :
         {std::pair{"polski", "EDYCJA: IC 0434 "}, std::pair{"english", "EDIT:   IC 0434 "}}) {
        SCOPED_TRACE(language);
        UiLanguage = language;
        controls::SetLines("Memo3", {" NGC 1976  CL+NB", " IC   434  BRTNB", " NGC 1977  BRTNB"});
        n.Button25Click();
        // "EDYCJA: " and "EDIT:   " are both eight characters long, so the designation starts in
        // the same column in either language.
        EXPECT_EQ(controls::GetText("Panel40"), caption);
        EXPECT_EQ(Memo()[0].size(), 121u);
        EXPECT_EQ(Blocks(), (std::vector<std::string>{"NGC 1976  - Mgławica w Orionie", "  opis", std::string(66, '*'),
                                                       "IC 0434  - Koński Łeb", std::string(66, '*')}));
        n.Panel40Click();
        EXPECT_EQ(controls::GetText("Label110"), "IC 0434 ");
        EXPECT_EQ(n.DescriptionEditFile(), "./ic_opisy_pol.txt");
        // The editor gets the record without its closing line of 66 asterisks.
        EXPECT_EQ(controls::GetLines("Memo5"), std::vector<std::string>{"IC 0434  - Koński Łeb"});
    }
    UiLanguage = "polski";
}

// Starts with three IC records and one NGC record on disk and keeps both files' contents, so a
// test can prove that an action left a file unchanged.
class Editor : public Notes {
protected:
    void SetUp() override {
        Notes::SetUp();
        // The first record ends in a short indented row of asterisks, the others in the full 66.
        // Both forms have to end a record, or loading IC 0342 would run on into IC 0434.
        vcl::WriteAllLines("./ic_opisy_pol.txt",
                           {"IC 0342  - galaktyka", "  stary opis", "  *****",  // asterisks from column 3
                            "IC 0434  - Koński Łeb", "  mgławica ciemna", Stars, "IC 1396  - gromada", Stars});
        vcl::WriteAllLines("./ngc_opisy_pol.txt", {"NGC 0224  - Galaktyka Andromedy", Stars});
        // Taken after the writes above, so it holds the encoded content of the file and not the
        // UTF-8 text of this source.
        original = folder.Get("ic_opisy_pol.txt");
        originalNgc = folder.Get("ngc_opisy_pol.txt");
    }
    // Returns the content saved in SetUp, not what is on the disk now; folder.Get gives the
    // current state.
    std::string File() const { return original; }
    std::string original, originalNgc;
    // Recreates what the descriptions command leaves behind: the caption with the designation
    // after its prefix, and the panels in view. The click then has something to hide and a record
    // to look up.
    void Open(const std::string& designation) {
        controls::SetText("Panel40", "EDYCJA: " + designation);
        controls::SetVisible("Panel40", true);
        controls::SetVisible("Panel126", true);
        n.Panel40Click();
    }
    static inline const std::string Stars = std::string(66, '*');
};

// Saving cuts the old record out of its place and appends the edited one with a new end line. The
// order of the file therefore changes, while the other records keep theirs.
TEST_F(Editor, AnIcRecordIsLoadedAndSavedBackMovedToTheEnd) {
    Open("IC 0342 ");
    EXPECT_EQ(controls::GetText("Label110"), "IC 0342 ");
    EXPECT_TRUE(controls::IsVisible("Panel38"));
    EXPECT_FALSE(controls::IsVisible("Panel126"));
    EXPECT_FALSE(controls::IsVisible("Panel40"));
    EXPECT_EQ(n.DescriptionEditFile(), "./ic_opisy_pol.txt");
    // The record stops at its own end line: the next record is not pulled in.
    EXPECT_EQ(controls::GetLines("Memo5"), (std::vector<std::string>{"IC 0342  - galaktyka", "  stary opis"}));
    EXPECT_EQ(folder.Get("ic_opisy_pol.txt"), File());  // loading writes nothing

    controls::SetLines("Memo5", {"IC 0342  - galaktyka spiralna", "  nowy opis"});
    n.Panel39Click();
    EXPECT_FALSE(controls::IsVisible("Panel38"));
    EXPECT_EQ(vcl::ReadAllLines("./ic_opisy_pol.txt"),
              (std::vector<std::string>{"IC 0434  - Koński Łeb", "  mgławica ciemna", Stars, "IC 1396  - gromada", Stars,
                                        "IC 0342  - galaktyka spiralna", "  nowy opis", Stars}));
    // Edited again: the record is found by its key and replaced, not added a second time.
    Open("IC 0342 ");
    EXPECT_EQ(controls::GetLines("Memo5"), (std::vector<std::string>{"IC 0342  - galaktyka spiralna", "  nowy opis"}));
    controls::SetLines("Memo5", {"IC 0342  - galaktyka spiralna", "  trzeci opis"});
    n.Panel39Click();
    const std::vector<std::string> saved = vcl::ReadAllLines("./ic_opisy_pol.txt");
    EXPECT_EQ(std::count(saved.begin(), saved.end(), "IC 0342  - galaktyka spiralna"), 1);
    // Three lines for IC 0434, two for IC 1396 and three for IC 0342 make 8. A record added a
    // second time would make 11. Index 6 is the second line of the last record.
    EXPECT_EQ(saved.size(), 8u);
    EXPECT_EQ(saved[6], "  trzeci opis");
    EXPECT_EQ(folder.Get("ngc_opisy_pol.txt"), originalNgc);
}

// Covers the two ways of closing the editor without saving, then a save that fails. In all three
// the file must keep its bytes, so it is compared raw and not line by line.
TEST_F(Editor, DiscardingLeavesTheFileByteForByte) {
    Open("IC 0434 ");
    controls::SetLines("Memo5", {"changed"});
    n.Label112Click();
    EXPECT_FALSE(controls::IsVisible("Panel38"));
    EXPECT_EQ(folder.Get("ic_opisy_pol.txt"), File());
    Open("IC 0434 ");
    controls::SetLines("Memo5", {"changed"});
    // Open's click has already hidden this panel. It is shown again so that the check below proves
    // that Panel38Click hides it.
    controls::SetVisible("Panel40", true);
    n.Panel38Click();
    EXPECT_FALSE(controls::IsVisible("Panel38"));
    EXPECT_FALSE(controls::IsVisible("Panel40"));
    EXPECT_EQ(folder.Get("ic_opisy_pol.txt"), File());
    // A text the file's code page cannot hold is refused with the character named (not a
    // line of the whole file), and the file stays as it was.
    Open("IC 0434 ");
    // Windows-1250 has ü but neither ï nor the emoji, so ï is the first character that cannot be
    // written and the one the message must name. The bytes \xC3\xAF expected below are ï in UTF-8.
    controls::SetLines("Memo5", {"IC 0434  - Koński Łeb", "  ünï \xF0\x9F\x98\x80"});
    try {
        n.Panel39Click();
        ADD_FAILURE() << "saved";
    } catch (const vcl::EConvertError& e) {
        EXPECT_STREQ(e.what(),
                     "Cannot write file: ./ic_opisy_pol.txt: the character '\xC3\xAF' has no Windows-1250 code");
    }
    EXPECT_EQ(folder.Get("ic_opisy_pol.txt"), File());
}

// A designation missing from the file opens with a heading made from it: "IC 5000 " followed by "
// - ". Saving that untouched appends the heading and an end line as a record of its own.
TEST_F(Editor, ANewDesignationGetsItsOwnRecord) {
    Open("IC 5000 ");
    EXPECT_EQ(controls::GetLines("Memo5"), (std::vector<std::string>{"IC 5000  - "}));
    n.Panel39Click();
    const std::vector<std::string> saved = vcl::ReadAllLines("./ic_opisy_pol.txt");
    EXPECT_EQ(std::vector<std::string>(saved.end() - 2, saved.end()), (std::vector<std::string>{"IC 5000  - ", Stars}));
}

TEST_F(Editor, MapClicksWhileTheEditorIsOpenLeaveTheSavedFileRight) {
    Open("IC 0434 ");
    // Clicks on the map write the information list into the photographs' scratch.
    controls::SetLines("Memo3", {" NGC 1976  CL+NB", " IC   434  BRTNB"});
    // Stands in for the map click by writing the scratch file directly. The photograph commands
    // that follow must not disturb the record held by the open editor.
    vcl::WriteAllLines("./roboczy.txt", controls::GetLines("Memo3"));
    n.Button98Click();
    n.Button97Click();
    controls::SetLines("Memo5", {"IC 0434  - Koński Łeb", "  poprawiony opis"});
    n.Panel39Click();
    // The untouched IC 0342 record keeps its short end line: only the saved record gets the full
    // 66 asterisks.
    EXPECT_EQ(vcl::ReadAllLines("./ic_opisy_pol.txt"),
              (std::vector<std::string>{"IC 0342  - galaktyka", "  stary opis", "  *****", "IC 1396  - gromada", Stars,
                                        "IC 0434  - Koński Łeb", "  poprawiony opis", Stars}));
}

// M42 and NGC 1977 both have a file, and the one later in the list stays. The IC and Palomar
// objects after them have none and must neither raise an error nor clear the picture.
TEST_F(Notes, TheLastListedObjectWithAPhotographStaysInViewAndAMissingOnePassesSilently) {
    folder.Put("FOTO/m42.jpg", "jpeg");  // only its name is looked at here
    folder.Put("FOTO/ngc1977.jpg", "jpeg");
    controls::SetVisible("Panel126", true);
    controls::SetLines("Memo3", {" Messier: M42    NGC 1976", " NGC 1977  BRTNB", " IC   434  BRTNB", " Palomar  5  magn = 11,8"});
    n.Button97Click();
    EXPECT_TRUE(controls::IsVisible("Panel360"));
    EXPECT_FALSE(controls::IsVisible("Panel126"));
    EXPECT_EQ(ControlStore().Picture["Image278"], "./FOTO/ngc1977.jpg");
    EXPECT_EQ(controls::GetText("Label574"), " NGC 1977");
    EXPECT_EQ(n.redraws, 1);  // the NGC photograph redraws first

    // Nothing with a photograph: nothing shows.
    controls::SetVisible("Panel360", false);
    controls::SetLines("Memo3", {" IC   434  BRTNB"});
    n.Button97Click();
    EXPECT_FALSE(controls::IsVisible("Panel360"));

    // The map click's test shows "F-foto" for a listed photograph, and without a list yet
    // does nothing.
    vcl::WriteAllLines("./roboczy.txt", {" Messier: M42    NGC 1976"});
    // Memo3 still lists only IC 434, which has no photograph, so the panel can appear only if the
    // list comes from roboczy.txt.
    n.Button98Click();
    EXPECT_TRUE(controls::IsVisible("Panel361"));
    // A list with no photograph takes it away again.
    vcl::WriteAllLines("./roboczy.txt", {" IC   434  BRTNB"});
    n.Button98Click();
    EXPECT_FALSE(controls::IsVisible("Panel361"));
    std::filesystem::remove(folder.path() / "roboczy.txt");
    controls::SetVisible("Panel361", false);
    EXPECT_NO_THROW(n.Button98Click());
    EXPECT_FALSE(controls::IsVisible("Panel361"));
}

// A frame is a centre with half extents: right ascension in hours, declination in degrees. The
// difference in hours must be taken round the circle: 23 h 59 min is 1/60 h from 0 h, inside a
// half width of 0.1, while 23.8 h is 0.2 h away and outside. The edge cases use values such as 12
// + 0.5 that binary floating point holds exactly, so rounding cannot decide them.
TEST(SkyFrames, FramesContainTheCentreStrictlyInsideAcrossZeroHours) {
    const struct {
        double ra, dec, halfWidth, halfHeight;
        long double centreRa, centreDec;
        bool inside;
    } cases[] = {
        {0.0, 10.0, 0.1, 2.0, 23.0L + 59.0L / 60, 10.0L, true},  // a frame around 0 h
        {0.0, 10.0, 0.1, 2.0, 1.0L / 60, 10.0L, true},
        {23.95, 10.0, 0.1, 2.0, 0.02L, 10.0L, true},
        {0.0, 10.0, 0.1, 2.0, 23.8L, 10.0L, false},
        {12.0, 10.0, 0.5, 2.0, 12.4L, 11.9L, true},
        {12.0, 10.0, 0.5, 2.0, 12.5L, 10.0L, false},  // on the edge: outside
        {12.0, 10.0, 0.5, 2.0, 12.0L, 12.0L, false},
        {12.0, 10.0, 0.5, 2.0, 0.0L, 10.0L, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(objects::FrameContains(c.ra, c.dec, c.halfWidth, c.halfHeight, c.centreRa, c.centreDec), c.inside)
            << c.ra << " " << c.centreRa << " " << c.centreDec;
}

TEST_F(Notes, OfTwoSkyPicturesHoldingTheCentreTheHigherNumberStaysInView) {
    SkyPhotoCount = 3;
    SkyPhotoFrames[1] = {5.5, -5.0, 0.5, 4.0};
    SkyPhotoFrames[2] = {10.0, 0.0, 0.5, 4.0};
    SkyPhotoFrames[3] = {5.6, -4.0, 0.3, 3.0};
    CentreRA = 5.58L;
    CentreDec = -5.4L;
    controls::SetBounds("Image279", {0, 0, 800, 600});
    n.Panel364Click();
    EXPECT_EQ(SkyPhotoAvailable, 1);
    EXPECT_TRUE(controls::IsVisible("Panel365"));
    EXPECT_EQ(ControlStore().Picture["Image279"], "./IMAGE/s0003.jpg");
    EXPECT_EQ(controls::GetBounds("Image279").Left, 400);  // centred in the 1600-pixel client area
    EXPECT_EQ(controls::GetBounds("Image279").Top, 10);
    // The top bar stays in front of the picture's backdrop: the picture shows below it.
    controls::SetBounds("Panel140", {0, 0, 1601, 28});
    controls::SetVisible("Panel140", true);
    n.Panel364Click();
    // The bar ends at 28, so the picture moves down from 10 to 30, two pixels clear of it.
    EXPECT_EQ(controls::GetBounds("Image279").Top, 30);

    // 20 h is outside all three frames, the nearest of which ends at 10.5 h, so the test must
    // clear the flag that the earlier clicks set.
    CentreRA = 20.0L;
    n.Button99Click();
    EXPECT_EQ(SkyPhotoAvailable, 0);
    EXPECT_FALSE(controls::IsVisible("Panel364"));
}

}  // namespace
