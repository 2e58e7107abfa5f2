// The office on the started program: the office panel's tiles and closing, the links panel,
// the hover hints in English, the close rules of the picture and message panels, and the
// notebook window as the user drives it (radio buttons, number, close box).
#include <gtest/gtest.h>

#include <QAbstractScrollArea>
#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QWindow>
#include <functional>
#include <set>

#include "core/window_globals.h"
#include "office/office_windows.h"
#include "shell/celvo.h"
#include "state/control_text.h"
#include "state/control_visibility.h"
#include "state/display_mode.h"
#include "state/main_window_state.h"
#include "state/startup_files.h"
#include "tests/shell/shipped_window.h"
#include "vcl/gui/stdctrls.h"
#include "vcl/runtime/codepage.h"
#include "vcl/runtime/numtext.h"
#include "vcl/runtime/night_palette.h"
#include "vcl/runtime/paths.h"
#include "vcl/runtime/textfile.h"

namespace {

class OfficeWindow : public ShippedFolderWindow {
protected:
    void SetUp() override {
        CopyShippedFolder();
        StartMainWindow();
        vcl::SetOpener(&opener);  // after the application installed the desktop's
    }
    void TearDown() override {
        vcl::SetOpener(nullptr);
        ShippedFolderWindow::TearDown();
    }
    vcl::RecordingOpener opener;
    vcl::TControl* Find(const char* name) {
        vcl::TControl* c = Named(*Celvo, name);
        EXPECT_NE(c, nullptr) << name;
        return c;
    }
    void Click(const char* name) {
        if (vcl::TControl* c = Find(name); c && c->OnClick) c->OnClick();
    }
    bool Shown(const char* name) { return Find(name) && Find(name)->Visible(); }
    // Shows an office window by a click on `control`; `script` runs inside its modal loop and
    // closes it.
    void InModalWindow(vcl::TForm* window, const char* control, std::function<void()> script) {
        vcl::TTimer scripted(window);
        scripted.SetInterval(10);
        scripted.OnTimer = [&] {
            scripted.SetEnabled(false);
            script();
        };
        scripted.SetEnabled(true);
        Click(control);
    }
    void InNotebookWindow(const char* control, std::function<void()> script) {
        InModalWindow(Notatnik, control, std::move(script));
    }
    void InCardFileWindow(std::function<void()> script) { InModalWindow(Kartot, "Panel395", std::move(script)); }
    std::vector<std::string> CardFileLines(int k) {
        return vcl::LoadTextLines(vcl::ResolveName("./PRIVATE/kartoteka" + std::to_string(k) + ".txt"));
    }
};

TEST_F(OfficeWindow, TheTilesOpenTheirPanelsAndTheCloseIconLeavesTheMap) {
    Celvo->Image59Click();
    ASSERT_TRUE(Shown("Panel394"));
    const int redraws = Celvo->RedrawCount;
    for (const char* linki : {"Panel401", "Image375", "Label630", "Image274"}) {
        SCOPED_TRACE(linki);
        Click(linki);
        EXPECT_TRUE(Shown("Panel359"));
        Click(linki);
        EXPECT_FALSE(Shown("Panel359"));
    }
    Click("Image244");  // "Wyszukiwarka"
    Click("Label626");
    EXPECT_TRUE(Shown("Panel340"));
    EXPECT_EQ(Celvo->RedrawCount, redraws);
    EXPECT_EQ(Find("Label626")->Parent(), Find("Panel397"));
    EXPECT_EQ(static_cast<vcl::TLabel*>(Find("Label629"))->Caption(), "BIURO - pomoc podręczna");

    for (const char* terminarz : {"Panel399", "Label628", "Image341"}) {
        Find("Panel412")->Hide();
        Click(terminarz);
        EXPECT_TRUE(Shown("Panel412")) << terminarz;
    }
    EXPECT_EQ(Celvo->RedrawCount, redraws);

    Click("Image397");  // the close icon
    EXPECT_FALSE(Shown("Panel394"));
    EXPECT_FALSE(Shown("Panel406"));
    EXPECT_EQ(Celvo->RedrawCount, redraws);
    Celvo->Image59Click();
    Click("Panel394");  // the panel's background
    EXPECT_FALSE(Shown("Panel394"));
    EXPECT_EQ(Celvo->RedrawCount, redraws + 1);
    EXPECT_TRUE(errors.entries.empty()) << FirstError();
}

TEST_F(OfficeWindow, TheLinksPanelLoadsSetsAndGoesBackToSetOneAfterTheNotebooks) {
    Celvo->Image59Click();
    Click("Panel401");
    Click("Button126");  // set 7
    EXPECT_EQ(LinkSetNumber, 7);
    EXPECT_EQ(static_cast<vcl::TButton*>(Find("Button126"))->Font.Size(), 14);
    EXPECT_EQ(static_cast<vcl::TButton*>(Find("Button120"))->Font.Size(), 10);
    EXPECT_EQ(static_cast<vcl::TLabel*>(Find("Label642"))->Caption(), "LINKI - zestaw nr 7");
    // The language switched while the set is shown names the set in English, and back.
    Celvo->Label221Click();
    EXPECT_EQ(static_cast<vcl::TLabel*>(Find("Label642"))->Caption(), "HYPERLINKS no. 7");
    Celvo->Label221Click();
    EXPECT_EQ(static_cast<vcl::TLabel*>(Find("Label642"))->Caption(), "LINKI - zestaw nr 7");
    EXPECT_FALSE(static_cast<vcl::TButton*>(Find("Button85"))->Caption().empty());
    Click("Button85");
    ASSERT_EQ(opener.calls.size(), 1u);
    EXPECT_EQ(opener.calls.back().target, LinkUrls[1]);

    InNotebookWindow("Image335", [] {
        EXPECT_TRUE(Notatnik->Visible());
        Notatnik->Button1Click();
    });
    EXPECT_FALSE(Notatnik->Visible());
    EXPECT_TRUE(Shown("Panel394"));  // the office panel stays behind the window
    EXPECT_EQ(LinkSetNumber, 1);
    EXPECT_EQ(static_cast<vcl::TButton*>(Find("Button120"))->Font.Size(), 14);
    EXPECT_EQ(static_cast<vcl::TLabel*>(Find("Label642"))->Caption(), "LINKI - zestaw nr 1");
    Click("Panel359");
    EXPECT_FALSE(Shown("Panel359"));
    EXPECT_TRUE(errors.entries.empty()) << FirstError();
}

TEST_F(OfficeWindow, ALinkCaptionWiderThanItsButtonShowsItsStartAndAnEllipsis) {
    const std::string wide = "PTMA - Polskie Towarzystwo Miłośników Astronomii, oddział w Krakowie";
    std::string set = vcl::Utf8ToCp1250("IAU\r\nhttps://www.iau.org/\r\n" + wide + "\r\nhttps://www.ptma.pl/\r\n");
    for (int k = 3; k <= 24; ++k) set += "\r\n\r\n";
    folder.Put("links4.txt", set);
    Celvo->Image59Click();
    Click("Panel401");
    Click("Button123");  // set 4
    const struct {
        const char* button;
        std::string caption;
        bool cut;
    } cases[] = {{"Button85", "IAU", false}, {"Button86", wide, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        const auto* b = static_cast<vcl::TButton*>(Find(c.button));
        EXPECT_EQ(b->Caption(), c.caption);  // kept whole
        const std::string shown = b->ShownCaption();
        EXPECT_LE(QFontMetrics(b->Font.ToQFont()).horizontalAdvance(QString::fromStdString(shown)), b->Width());
        if (!c.cut) {
            EXPECT_EQ(shown, c.caption);
            continue;
        }
        const std::string ellipsis = "…";
        ASSERT_GT(shown.size(), ellipsis.size());
        EXPECT_EQ(shown.substr(shown.size() - ellipsis.size()), ellipsis) << shown;
        EXPECT_EQ(c.caption.rfind(shown.substr(0, shown.size() - ellipsis.size()), 0), 0u) << shown;
    }
    Click("Button86");
    ASSERT_EQ(opener.calls.size(), 1u);
    EXPECT_EQ(opener.calls.back().target, "https://www.ptma.pl/");
    EXPECT_TRUE(errors.entries.empty()) << FirstError();
}

TEST_F(OfficeWindow, HoverHintsFollowTheLanguageAndTheCaptionsStayPolish) {
    UiLanguage = "english";
    Celvo->Image59Click();
    const struct {
        const char* control;
        const char* hint;
    } hints[] = {{"Image334", "Cardfile - addresses, telephones ..."},
                 {"Image335", "Turn ON 20 notepads"},
                 {"Image244", "Find text"},
                 {"Image274", "Go to web pages"},
                 {"Image397", "Close this panel"},
                 {"Image275", "Save changes and close this panel"},
                 {"Button127", "Set links no 8"}};
    for (const auto& h : hints) {
        SCOPED_TRACE(h.control);
        vcl::TControl* c = Find(h.control);
        ASSERT_TRUE(c && c->OnMouseMove);
        c->OnMouseMove(0, 1, 1);
        EXPECT_EQ(controls::GetText("Label349"), h.hint);
        EXPECT_TRUE(controls::IsVisible("Label349"));
        ASSERT_TRUE(c->OnMouseLeave);
        c->OnMouseLeave();
        EXPECT_FALSE(controls::IsVisible("Label349"));
    }
    EXPECT_EQ(static_cast<vcl::TLabel*>(Find("Label625"))->Caption(), "Notatnik");
    // The notebook window's own hints speak it too, the notebook chooser's among them.
    InNotebookWindow("Image335", [] {
        EXPECT_EQ(Notatnik->Panel4->Hint(), "Choose a notebook");
        EXPECT_EQ(Notatnik->Edit1->Hint(), "  Edit a title of this Notepad  ");
        Notatnik->Button1Click();
    });
    EXPECT_TRUE(errors.entries.empty()) << FirstError();
}

TEST_F(OfficeWindow, ThePictureAndMessagePanelsCloseByTheirRules) {
    int redraws = Celvo->RedrawCount;
    Find("Panel365")->Show();
    Click("Panel365");  // the sky picture's background: the redraw shows its button again
    EXPECT_FALSE(Shown("Panel365"));
    EXPECT_EQ(Celvo->RedrawCount, ++redraws);
    Find("Panel365")->Show();
    Click("Image279");  // the picture
    EXPECT_FALSE(Shown("Panel365"));
    EXPECT_EQ(Celvo->RedrawCount, ++redraws);
    for (const char* control : {"Panel360", "Image278", "Label574"}) {
        Find("Panel360")->Show();
        Click(control);
        EXPECT_FALSE(Shown("Panel360")) << control;
        EXPECT_EQ(Celvo->RedrawCount, ++redraws) << control;
    }
    for (const char* panel : {"Panel351", "Panel391", "Panel392"}) {
        Find(panel)->Show();
        Click(panel);
        EXPECT_TRUE(Shown(panel)) << panel;
        EXPECT_EQ(Celvo->RedrawCount, ++redraws) << panel;
    }
}

// An error box over the notebook window (a print the machine cannot make) gives the window
// back as it was: the notebook chosen, the lock as the user left it.
TEST_F(OfficeWindow, AnErrorBoxOverTheNotebookWindowLeavesItsNotebookAndLock) {
    InNotebookWindow("Panel396", [&] {
        Notatnik->RadioButtons[4]->SetChecked(true);  // as a click on notebook 5
        Notatnik->CheckBox1->SetChecked(false);
        Notatnik->CheckBox1Click();
        vcl::Application->ShowException("EInOutError", "no print command");
        EXPECT_EQ(Notatnik->SpinEdit1->Value(), 5);
        EXPECT_FALSE(Notatnik->CheckBox1->Checked());
        EXPECT_TRUE(Notatnik->Button3->Enabled());
        Notatnik->Button1Click();
    });
    EXPECT_EQ(errors.entries.size(), 1u);
}

TEST_F(OfficeWindow, TheNotebookWindowKeepsOneNotebookSelectedAndSavesAtItsCloseBox) {
    folder.Put("PRIVATE/zesz5.txt", vcl::Utf8ToCp1250("piąty zeszyt\r\n"));
    InNotebookWindow("Panel396", [&] {
        ASSERT_TRUE(Notatnik->CheckBox1->Checked());
        EXPECT_FALSE(Notatnik->Button3->Enabled());
        EXPECT_EQ(Notatnik->Caption(), "Notes - zeszyt nr 1 - Zeszyt 1");
        EXPECT_EQ(Notatnik->RadioButtons[0]->Caption(), "Zeszyt 1");
        EXPECT_EQ(Notatnik->Panel4->Hint(), "Wybierz zeszyt");
        Notatnik->Memo1->SetText("pierwsza notatka");
        Notatnik->RadioButtons[4]->SetChecked(true);  // as a click on notebook 5
        EXPECT_EQ(Notatnik->Memo1->Lines.Lines(), std::vector<std::string>{"piąty zeszyt"});
        EXPECT_EQ(Notatnik->SpinEdit1->Value(), 5);
        EXPECT_EQ(Notatnik->Label1->Caption(), "Notes - zeszyt nr 5 - Zeszyt 5");
        Notatnik->SpinEdit1->SetValue(12);
        EXPECT_TRUE(Notatnik->RadioButtons[11]->Checked());
        EXPECT_FALSE(Notatnik->RadioButtons[4]->Checked());
        EXPECT_EQ(Notatnik->Edit1->Text(), "Zeszyt 12");
        Notatnik->Edit1->SetText("Obserwacje Marsa");
        Notatnik->CloseRequested();  // the close box
    });
    EXPECT_FALSE(Notatnik->Visible());
    EXPECT_EQ(folder.Get("PRIVATE/zesz1.txt"), "pierwsza notatka\r\n");
    EXPECT_EQ(office::NotebookTitles[12], "Obserwacje Marsa");
    EXPECT_NE(folder.Get("PRIVATE/zeszyty.txt").find("Obserwacje Marsa\r\n"), std::string::npos);
    EXPECT_TRUE(errors.entries.empty()) << FirstError();
}

// Typing into the number box: a number from 1 to 20 selects its notebook as it is typed; an
// emptied box, a number out of range or anything else selects nothing and leaves the text as
// typed (an emptied box read as notebook 1, with "1" written back under the cursor, made a
// typed "12" into "112" and so notebook 20).
TEST_F(OfficeWindow, TheNumberBoxSelectsOnlyANotebookNumberAsTyped) {
    InNotebookWindow("Panel396", [&] {
        QLineEdit* box = Notatnik->SpinEdit1->Widget()->findChild<QLineEdit*>();
        ASSERT_NE(box, nullptr);
        Notatnik->RadioButtons[6]->SetChecked(true);  // as a click on notebook 7
        ASSERT_EQ(Notatnik->SpinEdit1->Value(), 7);
        const struct {
            const char* typed;  // typed after the box was emptied, one character at a time
            const char* shown;  // the box's text afterwards (it takes digits only)
            int notebook;       // the notebook selected afterwards
        } cases[] = {{"", "", 7},      {"12", "12", 12}, {"0", "0", 12},  {"25", "25", 2},  // "2" on the way
                     {"x", "", 2},     {"3", "3", 3},    {"20", "20", 20}, {"21", "21", 2}};
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string("typed \"") + c.typed + "\"");
            box->selectAll();
            box->del();
            for (const char* k = c.typed; *k; ++k) box->insert(QString(QChar(*k)));
            QApplication::processEvents();
            EXPECT_EQ(box->text().toStdString(), c.shown);
            EXPECT_TRUE(Notatnik->RadioButtons[static_cast<size_t>(c.notebook - 1)]->Checked());
            EXPECT_EQ(Notatnik->Caption(), "Notes - zeszyt nr " + std::to_string(c.notebook) + " - Zeszyt " +
                                                std::to_string(c.notebook));
        }
        Notatnik->Button1Click();
    });
    EXPECT_TRUE(errors.entries.empty()) << FirstError();
}

// A title longer than the room the title line has ends over the memo's right edge in "…",
// shortened at a whole character, rather than cut through a letter or running on under the
// side panel; so does a radio button's caption wider than its button. The window's caption
// and the titles keep it whole; a short title shows as it is.
TEST_F(OfficeWindow, ALongNotebookTitleEndsInAnEllipsisBesideTheSidePanel) {
    const std::string title = "OBSERWACJE KOMET I PLANETOID W ROKU 2026 ZE ŚLĄSKA";
    const std::string wide = "WWWWWWWWWWWWWWWWWWWWWWŚŚŚŚŚŚŚŚŚŚŚŚ";
    folder.Put("PRIVATE/zeszyty.txt", vcl::Utf8ToCp1250(title + "\r\nZeszyt 2\r\n" + wide + "\r\n"));
    // The shown text ends in "…" after a whole-character start of the text, or is the text.
    const auto expectShown = [](const std::string& shown, const std::string& whole, bool cut) {
        const std::string ellipsis = "…";
        if (!cut) {
            EXPECT_EQ(shown, whole);
            return;
        }
        ASSERT_GT(shown.size(), ellipsis.size());
        EXPECT_EQ(shown.substr(shown.size() - ellipsis.size()), ellipsis) << shown;
        const std::string start = shown.substr(0, shown.size() - ellipsis.size());
        EXPECT_EQ(whole.rfind(start, 0), 0u) << shown;
        ASSERT_LT(start.size(), whole.size());
        EXPECT_NE(static_cast<unsigned char>(whole[start.size()]) & 0xC0, 0x80) << "cut inside a character: " << shown;
    };
    const struct {
        int notebook;
        std::string title;
        bool lineCut, radioCut;
    } cases[] = {{1, title, true, true}, {2, "Zeszyt 2", false, false}, {3, wide, true, true}};
    InNotebookWindow("Panel396", [&] {
        for (const auto& c : cases) {
            SCOPED_TRACE(c.notebook);
            Notatnik->RadioButtons[static_cast<size_t>(c.notebook - 1)]->SetChecked(true);
            const std::string caption = "Notes - zeszyt nr " + std::to_string(c.notebook) + " - " + c.title;
            EXPECT_EQ(Notatnik->Caption(), caption);
            EXPECT_EQ(Notatnik->Label1->Caption(), caption);
            EXPECT_EQ(office::NotebookTitles[c.notebook], c.title);
            const std::vector<std::string> shown = Notatnik->Label1->ShownLines();
            ASSERT_EQ(shown.size(), 1u);
            expectShown(shown[0], caption, c.lineCut);
            EXPECT_LE(QFontMetrics(Notatnik->Label1->Font.ToQFont()).horizontalAdvance(QString::fromStdString(shown[0])),
                      Notatnik->Label1->Width());
            const vcl::TRadioButton* radio = Notatnik->RadioButtons[static_cast<size_t>(c.notebook - 1)];
            EXPECT_EQ(radio->Caption(), office::FirstCharacters(c.title, office::NotebookCaptionLength));
            expectShown(radio->ShownCaption(), radio->Caption(), c.radioCut);
        }
        EXPECT_LE(Notatnik->Label1->Left() + Notatnik->Label1->Width(), Notatnik->Panel2->Left());
        EXPECT_LE(Notatnik->Label1->Left() + Notatnik->Label1->Width(),
                  Notatnik->Memo1->Left() + Notatnik->Memo1->Width());
        Notatnik->CloseRequested();
    });
    EXPECT_TRUE(errors.entries.empty()) << FirstError();
}

// The notebook window keeps the size it takes over the main window: a resize from outside
// leaves it as it is, its content is centred in whatever size it has (maximised and restored
// by the window system too), and over a main window smaller than its content it takes the
// content's size, so that the close and print buttons and the title field stay in reach.
TEST_F(OfficeWindow, TheNotebookWindowKeepsItsContentInReachWhateverItsSize) {
    const auto Settle = [] {
        QApplication::sendPostedEvents();
        QApplication::processEvents();
    };
    const auto expectInReach = [] {
        QWidget* window = Notatnik->Widget();
        const QRect client = window->rect();
        for (vcl::TControl* control : std::initializer_list<vcl::TControl*>{Notatnik->Button1, Notatnik->Button3,
                                                                             Notatnik->Edit1, Notatnik->Memo1}) {
            const QWidget* w = control->Widget();
            const QRect shown(w->mapTo(window, QPoint(0, 0)), w->size());
            EXPECT_TRUE(client.contains(shown)) << control->Name << " at " << shown.x() << "," << shown.y() << " "
                                                << shown.width() << "x" << shown.height() << " in " << client.width()
                                                << "x" << client.height();
        }
    };
    const auto expectCentred = [] {
        EXPECT_EQ(Notatnik->Panel1->Left(), static_cast<int>(vcl::Round((Notatnik->ClientWidth() - 1024) / 2.0)));
        EXPECT_EQ(Notatnik->Panel1->Top(),
                  static_cast<int>(vcl::Round((Notatnik->ClientHeight() - 578 - 26) / 2.0)) + 26);
    };
    const struct {
        const char* what;
        std::function<void()> change;
    } cases[] = {
        {"opened", [] {}},
        {"a smaller size asked from outside", [] { Notatnik->Widget()->resize(600, 400); }},
        {"a larger size asked from outside", [] { Notatnik->Widget()->resize(1500, 1000); }},
        {"maximised by the window system", [] { Notatnik->Widget()->windowHandle()->showMaximized(); }},
        {"restored by the window system", [] { Notatnik->Widget()->windowHandle()->showNormal(); }},
    };
    const struct {
        int width, height;
        QSize client;  // the notebook window's, as it opens
    } mains[] = {{1200, 760, QSize(1196, 756)}, {800, 520, QSize(1024, 578 + 26)}};
    for (const auto& m : mains) {
        SCOPED_TRACE("main window " + std::to_string(m.width) + "x" + std::to_string(m.height));
        Celvo->SetWindowState(vcl::wsNormal);
        Celvo->SetBounds(10, 10, m.width, m.height);
        Settle();
        InNotebookWindow("Panel396", [&] {
            Settle();
            EXPECT_EQ(Notatnik->Widget()->size(), m.client);
            for (const auto& c : cases) {
                SCOPED_TRACE(c.what);
                c.change();
                Settle();
                expectCentred();
                if (Notatnik->WindowState() == vcl::wsNormal) {
                    EXPECT_EQ(Notatnik->Widget()->size(), m.client);
                    expectInReach();
                }
            }
            Notatnik->CloseRequested();
        });
    }
    EXPECT_TRUE(errors.entries.empty()) << FirstError();
}

// By night a window's light grounds all become the night panel's: its fields (where text is
// typed) and lists must still stand apart from the window around them, in the night palette.
void ExpectFieldsApartFromTheWindowByNight(QWidget* window, std::initializer_list<vcl::TControl*> fields) {
    if (QWidget* focus = QApplication::focusWidget()) focus->clearFocus();
    const QImage grab = window->grab().toImage();
    const QRgb ground = grab.pixel(grab.width() - 10, 300) & 0xFFFFFF;  // no control there
    for (vcl::TControl* field : fields) {
        SCOPED_TRACE(field->Name);
        const QWidget* w = field->Widget();
        const QRgb shown = grab.pixel(w->mapTo(window, w->rect().center())) & 0xFFFFFF;
        EXPECT_NE(shown, ground);
        EXPECT_TRUE(vcl::IsNightGround(static_cast<uint32_t>(qRed(shown) | qGreen(shown) << 8 | qBlue(shown) << 16)));
    }
}

TEST_F(OfficeWindow, ByNightTheCardFileFieldsAndHintListStandApartFromTheWindow) {
    ASSERT_NE(DisplayMode, 2);
    InCardFileWindow([&] {
        Kartot->CheckBox2->SetChecked(false);
        Kartot->Button3->OnClick();  // "Dodaj"
        Kartot->FieldLabels[0]->OnClick();  // the hint list of field 1
        ASSERT_TRUE(Kartot->ListBox2->Visible());
        ExpectFieldsApartFromTheWindowByNight(Kartot->Widget(), {Kartot->Edit20, Kartot->ItemEdits[1], Kartot->ListBox2});
        Kartot->Button1->OnClick();
    });
    EXPECT_TRUE(errors.entries.empty()) << FirstError();
}

TEST_F(OfficeWindow, ByNightTheNotebooksTextAndFieldsStandApartFromTheWindow) {
    ASSERT_NE(DisplayMode, 2);
    InNotebookWindow("Panel396", [&] {
        ExpectFieldsApartFromTheWindowByNight(Notatnik->Widget(), {Notatnik->Memo1, Notatnik->Edit1, Notatnik->SpinEdit1});
        Notatnik->CloseRequested();
    });
    EXPECT_TRUE(errors.entries.empty()) << FirstError();
}

TEST_F(OfficeWindow, TheCardFileWindowOpensLockedKeepsItemsAndSavesAtItsCloseBox) {
    std::vector<std::string> names = {"GroupBox1", "Memo1", "Memo2", "ListBox2", "Label47"};
    for (int k = 1; k <= 20; ++k) names.push_back("Edit" + std::to_string(k));
    for (int k : {1, 2, 3, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 23, 24, 25, 26, 27, 28, 29, 30,
                  31, 32, 36, 37, 38, 39})
        names.push_back("Button" + std::to_string(k));
    for (int k = 1; k <= 34; ++k) names.push_back("Label" + std::to_string(k));
    for (int k = 1; k <= 16; ++k)
        if (k != 14) names.push_back("SpinEdit" + std::to_string(k));
    for (int k = 1; k <= 14; ++k)
        if (k != 3 && k != 13) names.push_back("CheckBox" + std::to_string(k));
    for (int k = 1; k <= 8; ++k) names.push_back("RadioButton" + std::to_string(k));
    for (int k = 1; k <= 4; ++k) names.push_back("Panel" + std::to_string(k));
    for (const std::string& name : names) EXPECT_NE(vcl::FindControl(*Kartot, name), nullptr) << name;

    InCardFileWindow([&] {
        EXPECT_TRUE(Kartot->Visible());
        EXPECT_EQ(Kartot->Caption(), "KARTOTEKI");
        EXPECT_EQ(Kartot->Label20->Caption(), "Adresy");
        EXPECT_TRUE(Kartot->RadioButtons[0]->Checked());
        EXPECT_EQ(Kartot->RadioButtons[1]->Caption(), "Telefony");
        EXPECT_TRUE(Kartot->CheckBox2->Checked());
        EXPECT_FALSE(Kartot->Button2->Enabled());
        EXPECT_FALSE(Kartot->CheckBox1->Checked());
        EXPECT_TRUE(Kartot->Panel2->Visible());
        EXPECT_TRUE(Kartot->Panel3->Visible());
        EXPECT_FALSE(Kartot->Memo2->Visible());
        EXPECT_FALSE(Kartot->Button19->Visible());
        EXPECT_EQ(Kartot->Panel4->Top(), 487);
        EXPECT_EQ(Kartot->Panel4->Width(), Kartot->ClientWidth() + 8);
        EXPECT_EQ(Kartot->ItemEdits[0]->Width(), 15 * 14);  // "Nazwisko i imię", width 14

        Kartot->Button3->OnClick();  // "Dodaj"
        Kartot->ItemEdits[0]->SetText("Kowalski");
        Kartot->ItemEdits[3]->SetText("Toruń");
        // The hint list of field 1 fills the next item's field from a double click.
        Kartot->Button3->OnClick();
        Kartot->FieldLabels[0]->OnClick();
        ASSERT_TRUE(Kartot->ListBox2->Visible());
        auto* list = static_cast<QListWidget*>(Kartot->ListBox2->Widget());
        Kartot->ListBox2->Flush();
        ASSERT_EQ(list->count(), 2);  // the new item's empty value and "Kowalski"
        list->setCurrentRow(1);
        guitest::DoubleClick(list->viewport(), list->visualItemRect(list->item(1)).center());
        EXPECT_EQ(Kartot->ItemEdits[0]->Text(), "Kowalski");
        EXPECT_FALSE(Kartot->ListBox2->Visible());
        Kartot->CheckBox2->SetChecked(false);
        Kartot->Button2->OnClick();  // the copy goes again
        EXPECT_EQ(Kartot->SpinEdit11->Value(), 1);
        Kartot->CheckBox1->SetChecked(true);  // the layout shown
        EXPECT_FALSE(Kartot->Panel2->Visible());
        Kartot->SpinEdit10->SetValue(4);
        EXPECT_TRUE(Kartot->Panel1->Visible());
        EXPECT_EQ(Kartot->Panel1->Top(), office::cardlayout::RowTop(5));
        EXPECT_EQ(Kartot->SpinEdit13->MaxValue(), 4);

        Kartot->Button8->OnClick();  // "PLANSZA"
        ASSERT_TRUE(Kartot->Memo1->Visible());
        EXPECT_EQ(Kartot->Memo1->Lines.Lines().at(2).substr(0, 12), "001 Kowalski");
        EXPECT_FALSE(Kartot->GroupBox1->Visible());
        EXPECT_TRUE(Kartot->Button19->Visible());
        guitest::DoubleClick(static_cast<QAbstractScrollArea*>(Kartot->Memo1->Widget())->viewport(), QPoint(40, 40));
        EXPECT_FALSE(Kartot->Memo1->Visible());
        EXPECT_TRUE(Kartot->GroupBox1->Visible());

        Kartot->RadioButtons[1]->SetChecked(true);  // as a click on "Telefony"
        EXPECT_EQ(Kartot->Label20->Caption(), "Telefony");
        Kartot->Button3->OnClick();
        Kartot->ItemEdits[1]->SetText("555 123 456");
        Kartot->CloseRequested();  // the close box
    });
    EXPECT_FALSE(Kartot->Visible());
    const auto adresy = CardFileLines(1);
    ASSERT_EQ(adresy.size(), 30u);
    EXPECT_EQ(adresy[1], "4");
    EXPECT_EQ(adresy[21], "Kowalski");
    EXPECT_EQ(adresy[24], "Toruń");
    EXPECT_EQ(CardFileLines(2).at(22), "555 123 456");
    EXPECT_EQ(vcl::ReadAllLines("./PRIVATE/plankart1.txt").at(2).substr(0, 12), "001 Kowalski");

    InCardFileWindow([&] {  // card file 1 again, as saved
        EXPECT_EQ(Kartot->Label20->Caption(), "Adresy");
        EXPECT_EQ(Kartot->ItemEdits[0]->Text(), "Kowalski");
        // A long title: the heading keeps to its room before "Element" and the item number,
        // and it and the card file's radio button end in "…".
        const std::string title = "Adresy znajomych astronomów z kół miłośników nieba w całej Polsce";
        Kartot->Edit10->SetText(title);
        EXPECT_EQ(Kartot->Label20->Caption(), "KARTOTEKA - " + title);
        const auto box = [](const vcl::TControl* c) { return QRect(c->Left(), c->Top(), c->Width(), c->Height()); };
        for (const char* neighbour : {"Label23", "SpinEdit11"}) {
            const vcl::TControl* c = vcl::FindControl(*Kartot, neighbour);
            ASSERT_NE(c, nullptr);
            EXPECT_FALSE(box(Kartot->Label20).intersects(box(c))) << neighbour;
        }
        const std::vector<std::string> shown = Kartot->Label20->ShownLines();
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_TRUE(shown[0].ends_with("\u2026")) << shown[0];
        EXPECT_EQ(Kartot->RadioButtons[0]->Caption(), title);
        EXPECT_TRUE(Kartot->RadioButtons[0]->ShownCaption().ends_with("\u2026")) << Kartot->RadioButtons[0]->ShownCaption();
        Kartot->Button1->OnClick();
    });
    EXPECT_FALSE(Kartot->Visible());
    EXPECT_TRUE(errors.entries.empty()) << FirstError();
}

// While the board shows, the narrow strips beside it show the window's ground alone: no
// caption letter, lock box or field selector of what the board stands over peeps out there,
// with the layout's width fields shown too. When the board goes, they are back.
TEST_F(OfficeWindow, TheCardFileBoardLeavesNothingOfTheWindowBesideIt) {
    Celvo->Label180Click();
    Celvo->Label178Click();  // the office opens by day
    ASSERT_EQ(DisplayMode, 2);
    InCardFileWindow([&] {
        Kartot->Button3->OnClick();  // "Dodaj"
        Kartot->ItemEdits[0]->SetText("Kowalski");
        Kartot->CheckBox1->SetChecked(true);  // the layout shown: the width fields at the left edge
        ASSERT_TRUE(Kartot->Widths[0]->Visible());
        const std::vector<vcl::TControl*> beside = {Kartot->Label19, Kartot->CheckBox2, Kartot->SpinEdit12};
        Kartot->Button8->OnClick();  // "PLANSZA"
        ASSERT_TRUE(Kartot->Memo1->Visible());
        QApplication::processEvents();
        if (QWidget* focus = QApplication::focusWidget()) focus->clearFocus();
        const QImage grab = Kartot->Widget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QRect board(Kartot->Memo1->Widget()->mapTo(Kartot->Widget(), QPoint(0, 0)), Kartot->Memo1->Widget()->size());
        const int barTop = Kartot->Panel4->Top();
        ASSERT_GT(board.left(), 0);
        ASSERT_LT(board.top(), barTop);
        ASSERT_GT(board.bottom(), barTop);
        // The strips left and right of the board, each in two bands: above the bottom bar the
        // window's ground, on it the bar's.
        const struct {
            const char* Where;
            QRect Band;
        } bands[] = {
            {"left, above the bar", QRect(QPoint(0, board.top()), QPoint(board.left() - 1, barTop - 1))},
            {"left, on the bar", QRect(QPoint(0, barTop), QPoint(board.left() - 1, board.bottom()))},
            {"right, above the bar", QRect(QPoint(board.right() + 1, board.top()), QPoint(grab.width() - 1, barTop - 1))},
            {"right, on the bar", QRect(QPoint(board.right() + 1, barTop), QPoint(grab.width() - 1, board.bottom()))},
        };
        for (const auto& b : bands) {
            SCOPED_TRACE(b.Where);
            const QRect band = b.Band.intersected(grab.rect());
            if (band.isEmpty()) continue;
            std::set<QRgb> colours;
            for (int y = band.top(); y <= band.bottom(); ++y)
                for (int x = band.left(); x <= band.right(); ++x) colours.insert(grab.pixel(x, y) & 0xFFFFFF);
            EXPECT_EQ(colours.size(), 1u);
        }
        Kartot->Button19->OnClick();  // "Zgaś planszę"
        EXPECT_FALSE(Kartot->Memo1->Visible());
        for (vcl::TControl* c : beside) EXPECT_TRUE(c->Visible()) << c->Name;
        EXPECT_TRUE(Kartot->Widths[0]->Visible());
        EXPECT_FALSE(Kartot->Panel2->Visible());  // the layout still shown
        Kartot->Button1->OnClick();
    });
    EXPECT_TRUE(errors.entries.empty()) << FirstError();
}

TEST_F(OfficeWindow, TheCardFileWindowSpeaksEnglishAndShowsItsHelp) {
    UiLanguage = "english";
    InCardFileWindow([&] {
        EXPECT_EQ(Kartot->Caption(), "CARDFILES");
        EXPECT_EQ(Kartot->Button2->Caption(), "Delete this item");
        EXPECT_EQ(Kartot->GroupBox1->Caption(), "C A R D F I L E S");
        EXPECT_EQ(Kartot->Label24->Caption(), "Number of items : 0");
        Kartot->Button39->OnClick();  // "INFO"
        ASSERT_TRUE(Kartot->Memo2->Visible());
        EXPECT_EQ(Kartot->Memo2->Lines.Lines().at(0), "CARDFILES - help");
        Kartot->Button39->OnClick();
        EXPECT_FALSE(Kartot->Memo2->Visible());
        Kartot->Button1->OnClick();
    });
    EXPECT_FALSE(Kartot->Visible());
    EXPECT_TRUE(errors.entries.empty()) << FirstError();
}

}  // namespace
