// The chart generator opened from the main window: its controls show the loaded settings and
// follow the user's changes; opening and closing it leaves the main window's language, centre,
// cross field and double-star limit as they were; an error box or a nested window closing
// keeps the changes made in it.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QPixmap>
#include <QWidget>

#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "appearance/model/language.h"
#include "chart/chart_windows.h"
#include "chart/label_editor_windows.h"
#include "chart/model/chart_globals.h"
#include "chart/model/dso_label_editor.h"
#include "chart/model/first_layers.h"
#include "chart/model/layer_files.h"
#include "chart/model/projection.h"
#include "core/window_globals.h"
#include "shell/celvo.h"
#include "state/control_text.h"
#include "state/display_switches.h"
#include "state/view_settings.h"
#include "tests/shell/start_window.h"
#include "tests/shell_model/fixture.h"
#include "vcl/runtime/platform.h"
#include "vcl/runtime/textfile.h"
#include "vcl/runtime/night_palette.h"
#include "vcl/gui/forms.h"
#include "state/colour_editor.h"
#include "state/colours.h"

namespace {

class GeneratorWindow : public StartedWindows {
protected:
    void SetUp() override {
        fixture::ResetModel();
        fixture::WriteCompleteFolder(folder);
        const std::filesystem::path data = std::filesystem::path(VELMORA_SOURCE_DIR) / "data";
        for (const char* name : {"konst_linie2.txt", "konst_opisy.txt", "asterisms_big_pol.txt", "asterisms_big_eng.txt",
                                 "sac_ciemne_mgl.txt", "konstelacje_polski.txt", "konstelacje.txt", "horizon.txt", "asteryzmy_pol.txt",
                                 "asteryzmy_eng.txt", "colours_to_print.txt", "konf_kwadrat.txt", "ogran_mapa.txt",
                                 "opisy_gwiazd_tot.txt", "gw_podwojne.txt", "gw_podw_struve.txt", "gw_zmienne_ssw.txt",
                                 "key_pol.txt", "key_eng.txt"})
            std::filesystem::copy_file(data / name, folder.path() / name,
                                       std::filesystem::copy_options::overwrite_existing);
    }
    void SetLanguage(const std::string& language) {
        auto lines = vcl::ReadAllLines("./vm.cfg");
        lines[68] = language;
        vcl::WriteAllLines("./vm.cfg", lines);
    }
    void Start() { StartMainWindowAt({2024, 3, 2, 21, 30, 0, 0}); }
    // Picks a constellation in the list as the user does.
    void Choose(const std::string& abbr) {
        for (int k = 0; k < Mapa->ComboBox4->Items.Count(); ++k)
            if (Mapa->ComboBox4->Items[k].substr(38, 3) == abbr) {
                Mapa->ComboBox4->SetItemIndex(k);
                Mapa->ComboBox4->OnChange();
                return;
            }
        ADD_FAILURE() << abbr;
    }
    // Opens the generator from the main window's "Map" panel; `script` runs inside it and the
    // generator is closed after it.
    void OpenGenerator(const std::function<void()>& script) {
        vcl::TTimer scripted(Mapa);
        scripted.SetInterval(10);
        scripted.OnTimer = [&] {
            scripted.SetEnabled(false);
            shown = Mapa->Visible();
            script();
            Mapa->Close();
        };
        scripted.SetEnabled(true);
        Celvo->Panel448Click();
    }
    template <class T>
    T* Get(const char* name) {
        return dynamic_cast<T*>(Mapa->Control(name));
    }
    TempProgramFolder folder;
    bool shown = false;
};

TEST_F(GeneratorWindow, ControlsShowTheLoadedSettingsAndFollowTheUser) {
    Start();
    auto konf = vcl::ReadAllLines("./konf_kwadrat.txt");
    konf[30] = "100";  // star range
    konf[63] = "0";    // range 0 h 0 min
    konf[64] = "0";
    konf[17] = "1";    // "symetrycznie"
    vcl::WriteAllLines("./konf_kwadrat.txt", konf);
    OpenGenerator([&] {
        EXPECT_EQ(Mapa->Caption(), "Velmora - GENERATOR MAP");
        EXPECT_EQ(Get<vcl::TSpinEdit>("SpinEdit22")->Value(), 100);
        EXPECT_EQ(Mapa->Label7->Caption(), "do 10 mag");
        EXPECT_EQ(Get<vcl::TSpinEdit>("SpinEdit33")->Value(), 0);
        EXPECT_EQ(Get<vcl::TSpinEdit>("SpinEdit37")->Value(), 10);
        EXPECT_TRUE(Get<vcl::TCheckBox>("CheckBox25")->Checked());
        EXPECT_EQ(Mapa->Shape37->BoundsRect(), vcl::Bounds(232, 110, 85, 85));
        EXPECT_EQ(Mapa->ComboBox4->Items.Count(), 88);
        EXPECT_FALSE(Mapa->Panel2->Visible());
        EXPECT_TRUE(Get<vcl::TLabel>("Label35")->Visible());  // no ephemeris computed
        EXPECT_FALSE(Get<vcl::TButton>("Button41")->Enabled());
        // The user's changes (a check box set from code runs its handler as the user's click):
        // "poziome" moves the preview, a range step up carries.
        Get<vcl::TRadioButton>("RadioButton2")->SetChecked(true);
        EXPECT_EQ(MapPageRect, (chart::TPageRect{100, 1800, 1600, 200}));
        EXPECT_EQ(Mapa->Shape37->BoundsRect(), vcl::Bounds(229, 112, 90, 80));
        // The title block above the page on the preview: grey while it stays on the chart, red
        // once the page starts at the chart's top.
        EXPECT_TRUE(Mapa->Shape38->Visible());
        EXPECT_EQ(Mapa->Shape38->BoundsRect(), vcl::Bounds(229, 108, 90, 4));
        EXPECT_EQ(Mapa->Shape38->Brush.Color(), vcl::TColor{0x808080});
        Get<vcl::TSpinEdit>("SpinEdit50")->SetValue(0);
        Get<vcl::TCheckBox>("CheckBox25")->SetChecked(false);
        EXPECT_EQ(MapPageRect.Top, 0);
        EXPECT_TRUE(Mapa->Shape38->Visible());
        EXPECT_EQ(Mapa->Shape38->Brush.Color(), vcl::TColor{0x0000E0});
        Get<vcl::TCheckBox>("CheckBox25")->SetChecked(true);
        EXPECT_EQ(Mapa->Shape38->Brush.Color(), vcl::TColor{0x808080});
        Get<vcl::TSpinEdit>("SpinEdit37")->SetValue(50);
        Get<vcl::TSpinEdit>("SpinEdit37")->Step(1);
        EXPECT_EQ(Get<vcl::TSpinEdit>("SpinEdit33")->Value(), 1);
        EXPECT_EQ(Get<vcl::TSpinEdit>("SpinEdit37")->Value(), 0);
        Get<vcl::TCheckBox>("CheckBox5")->SetChecked(true);  // "NGC, IC" checks "Mess NGC IC"
        EXPECT_TRUE(Get<vcl::TCheckBox>("CheckBox7")->Checked());
        Get<vcl::TCheckBox>("CheckBox27")->SetChecked(false);  // "blokada zapisu" off
        EXPECT_TRUE(Get<vcl::TButton>("Button62")->Enabled());
        Get<vcl::TCheckBox>("CheckBox26")->SetChecked(true);
        EXPECT_EQ(Get<vcl::TSpinEdit>("SpinEdit52")->Increment(), 5);
        // Centring on Saturn names the chart after it.
        Get<vcl::TLabel>("Label60")->Click();
        EXPECT_EQ(Get<vcl::TEdit>("Edit1")->Text(), "SATURN");
        EXPECT_TRUE(Get<vcl::TRadioButton>("RadioButton10")->Checked());
        // Panels: the label options and the information memo.
        Get<vcl::TLabel>("Label115")->Click();
        EXPECT_TRUE(Mapa->Panel18->Visible());
        Get<vcl::TLabel>("Label117")->Click();
        EXPECT_FALSE(Mapa->Panel18->Visible());
        Get<vcl::TLabel>("Label119")->Click();
        EXPECT_TRUE(Mapa->Memo1->Visible());
        EXPECT_EQ(Mapa->Memo1->Lines.Count(), 24);
        // It names this desktop's file manager, not another system's.
        for (int i = 0; i < Mapa->Memo1->Lines.Count(); ++i)
            EXPECT_EQ(Mapa->Memo1->Lines[i].find("Windows"), std::string::npos) << Mapa->Memo1->Lines[i];
        Mapa->Memo1->Click();
        EXPECT_FALSE(Mapa->Memo1->Visible());
        // The save writes what the controls show.
        Mapa->Button23->Click();
    });
    EXPECT_TRUE(shown);
    EXPECT_TRUE(errors.entries.empty()) << FirstError();
    const auto saved = vcl::ReadAllLines("./konf_kwadrat.txt");
    EXPECT_EQ(saved[63], "1");  // range hours
    EXPECT_EQ(saved[64], "0");
    EXPECT_EQ(saved[8], "1");   // "NGC, IC"
    EXPECT_EQ(saved[89], "0");  // "walcowe"
}

TEST_F(GeneratorWindow, TheMainWindowKeepsItsLanguageCentreCrossFieldAndLimit) {
    SetLanguage("english");
    Start();
    ASSERT_EQ(UiLanguage, "english");
    CentreRA = 4.25L;
    CentreDec = -30;
    CrossFieldHours = 0.5L;
    LimitMagnitudes.DoubleStars = 9.5;
    controls::SetText("Label450", "9,5");
    OpenGenerator([&] {
        EXPECT_EQ(Get<vcl::TSpinEdit>("SpinEdit63")->Value(), 10);  // shown rounded
        EXPECT_EQ(LimitMagnitudes.DoubleStars, 9.5);
        // A chart moves the centre and the cross field to its own.
        CentreRA = 12;
        CentreDec = 60;
        CrossFieldHours = 3;
    });
    EXPECT_EQ(UiLanguage, "english");
    EXPECT_EQ(CentreRA, 4.25L);
    EXPECT_EQ(CentreDec, -30);
    EXPECT_EQ(CrossFieldHours, 0.5L);
    EXPECT_EQ(LimitMagnitudes.DoubleStars, 9.5);
    EXPECT_EQ(controls::GetText("Label450"), "9,5");
    Celvo->Label2->Click();  // "KONIEC"
    const auto cfg = vcl::ReadAllLines("./vm.cfg");
    EXPECT_EQ(cfg[68], "english");
    EXPECT_EQ(cfg[2], "0,5");

    // A change the user makes goes back to the main window.
    Celvo->Show();
    OpenGenerator([&] { Get<vcl::TSpinEdit>("SpinEdit63")->SetValue(12); });
    EXPECT_EQ(LimitMagnitudes.DoubleStars, 12.0);
    EXPECT_EQ(controls::GetText("Label450"), "12");
}

TEST_F(GeneratorWindow, ChangesSurviveAnErrorBoxAndANestedWindow) {
    Start();
    OpenGenerator([&] {
        Get<vcl::TSpinEdit>("SpinEdit48")->SetValue(300);
        Get<vcl::TCheckBox>("CheckBox1")->SetChecked(false);
        ColourTable[130] = 7;
        app->ShowException("EInOutError", "File not found");  // the box closes: the window is active again
        vcl::TTimer close(EDYT);
        close.SetInterval(10);
        close.OnTimer = [&] {
            close.SetEnabled(false);
            EDYT->Close();
        };
        close.SetEnabled(true);
        EDYT->ShowModal();  // a label editor closing activates the generator again
        EXPECT_EQ(Get<vcl::TSpinEdit>("SpinEdit48")->Value(), 300);
        EXPECT_FALSE(Get<vcl::TCheckBox>("CheckBox1")->Checked());
        EXPECT_EQ(ColourTable[130], 7);
    });
    // The next showing starts from the files again.
    OpenGenerator([&] {
        EXPECT_EQ(Get<vcl::TSpinEdit>("SpinEdit48")->Value(), 100);
        EXPECT_TRUE(Get<vcl::TCheckBox>("CheckBox1")->Checked());
    });
}

TEST_F(GeneratorWindow, StoredOptionsOfTheMainSettingsAreTheRealControls) {
    auto cfg = vcl::ReadAllLines("./vm.cfg");
    cfg[97] = "1";  // "Automatyczny dobór parametrów mapy"
    cfg[98] = "0";
    vcl::WriteAllLines("./vm.cfg", cfg);
    Start();
    EXPECT_TRUE(Get<vcl::TCheckBox>("CheckBox35")->Checked());
    EXPECT_TRUE(Mapa->Settings.Checked("CheckBox35"));
    OpenGenerator([&] { Get<vcl::TCheckBox>("CheckBox44")->SetChecked(true); });
    Celvo->Label2->Click();
    cfg = vcl::ReadAllLines("./vm.cfg");
    EXPECT_EQ(cfg[97], "1");
    EXPECT_EQ(cfg[98], "1");
}

TEST_F(GeneratorWindow, DrawCommandWritesTheChartAndAsksBeforeOverwriting) {
    std::filesystem::create_directory(folder.path() / "BMP");
    Start();
    vcl::RecordingOpener opener;  // after the application, which installs the desktop's
    vcl::SetOpener(&opener);
    OpenGenerator([&] {
        EXPECT_FALSE(Mapa->Settings.Enabled("Button48"));
        Mapa->Button64->Click();  // "Rysuj mapę"
        EXPECT_TRUE(std::filesystem::exists(folder.path() / "BMP" / "mapa_nieba.bmp"));
        EXPECT_EQ(opener.calls.size(), 1u);
        EXPECT_TRUE(Get<vcl::TButton>("Button48")->Enabled());
        EXPECT_TRUE(Get<vcl::TButton>("Button57")->Enabled());
        EXPECT_TRUE(Get<vcl::TButton>("Button48")->Visible());
        EXPECT_TRUE(Get<vcl::TButton>("Button57")->Visible());
        Mapa->Button64->Click();  // the chart is there now: the prompt
        EXPECT_TRUE(Mapa->Panel21->Visible());
        Get<vcl::TButton>("Button66")->Click();  // "NIE"
        EXPECT_FALSE(Mapa->Panel21->Visible());
        EXPECT_EQ(opener.calls.size(), 1u);
        Mapa->Button64->Click();
        Get<vcl::TEdit>("Edit1")->SetText("inna_mapa");  // a new name hides the prompt
        EXPECT_FALSE(Mapa->Panel21->Visible());
        Get<vcl::TEdit>("Edit1")->SetText("mapa_nieba");
        Mapa->Button64->Click();
        Get<vcl::TButton>("Button65")->Click();  // "TAK"
        EXPECT_FALSE(Mapa->Panel21->Visible());
        EXPECT_EQ(opener.calls.size(), 2u);
    });
    vcl::SetOpener(nullptr);
    EXPECT_TRUE(errors.entries.empty()) << FirstError();
    ASSERT_EQ(opener.calls.size(), 2u);
    EXPECT_EQ(opener.calls[1].target, "./BMP\\mapa_nieba.bmp");
}

// The deep-sky label editor sizes its symbols by the range of the last chart drawn, also when
// the generator was closed (the main window takes back its own cross field) and opened again
// without drawing: IC 6 (1,2' by 1,1') and M31 (177,8' by 69,7') at 1 / (50 x range) pixels per
// second, the warning beyond 90 pixels.
TEST_F(GeneratorWindow, DeepSkyEditorAfterAReturnSizesByTheLastChartDrawn) {
    std::filesystem::create_directory(folder.path() / "BMP");
    vcl::WriteAllLines(
        "./NGC_Messier_IC_tot.txt",
        {"NGC  224  GALXY  00 42,7 +41 16   3,4      177,8 m  69,7 m    35 Mess 031                           +00+00",
         "          GALXY  00 18,9 -03 17  14,6        1,2 m   1,1 m   146          IC     6                  +00+00"});
    Start();
    vcl::RecordingOpener opener;
    vcl::SetOpener(&opener);
    const struct {
        int hours, minutes;
        int ic6, m31;
        bool m31TooLarge;
    } cases[] = {
        {3, 0, 5, 71, false},
        {2, 30, 5, 85, false},
        {1, 0, 5, 213, true},
        {0, 10, 9, chart::MaxPreviewRadius, true},  // 72" x 0,12 = 8,64
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.hours) + " h " + std::to_string(c.minutes) + " min");
        OpenGenerator([&] {
            Get<vcl::TSpinEdit>("SpinEdit33")->SetValue(c.hours);
            Get<vcl::TSpinEdit>("SpinEdit37")->SetValue(c.minutes);
            Get<vcl::TEdit>("Edit1")->SetText("zakres_" + std::to_string(c.hours) + "_" + std::to_string(c.minutes));
            Mapa->Button64->Click();  // "Rysuj mapę"
            Mapa->Button33->Click();  // "Powrót do VM"
        });
        // The main window's own field is back.
        EXPECT_EQ(CrossFieldHours, 0);
        struct TSeen {
            int ic6Width = -1, m31Width = -1;
            bool ic6Warning = true, m31Warning = false;
        } seen;
        OpenGenerator([&] {
            EXPECT_TRUE(Get<vcl::TButton>("Button57")->Enabled());
            vcl::TTimer scripted(DSO);
            scripted.SetInterval(10);
            scripted.OnTimer = [&] {
                scripted.SetEnabled(false);
                auto* warning = dynamic_cast<vcl::TLabel*>(vcl::FindControl(*DSO, "Label13"));
                DSO->ListBox3->UserSelected(DSO->ListBox3->Items.IndexOf("   6"));
                seen.ic6Width = DSO->Shape1->Width();
                seen.ic6Warning = warning->Visible();
                DSO->ListBox1->UserSelected(DSO->ListBox1->Items.IndexOf("031"));
                seen.m31Width = DSO->Shape1->Width();
                seen.m31Warning = warning->Visible();
                DSO->Close();
            };
            scripted.SetEnabled(true);
            Get<vcl::TButton>("Button57")->Click();  // "Edytor położenia opisów mgławic"
        });
        EXPECT_EQ(seen.ic6Width, 2 * c.ic6);
        EXPECT_FALSE(seen.ic6Warning);
        EXPECT_EQ(seen.m31Width, 2 * c.m31);
        EXPECT_EQ(seen.m31Warning, c.m31TooLarge);
    }
    vcl::SetOpener(nullptr);
    EXPECT_TRUE(errors.entries.empty()) << FirstError();
    EXPECT_EQ(opener.calls.size(), std::size(cases));
}

// While the chart is drawn the draw button shows the share done and the settings wait; a click
// on the button (delivered with the window's events between two layers) stops the drawing:
// nothing is written or opened, the button and the settings come back, and the next click
// draws the chart.
TEST_F(GeneratorWindow, TheDrawButtonShowsTheShareAndAClickOnItStopsTheDrawing) {
    std::filesystem::create_directory(folder.path() / "BMP");
    Start();
    vcl::RecordingOpener opener;
    vcl::SetOpener(&opener);
    OpenGenerator([&] {
        const std::string caption = Mapa->Button64->Caption();
        std::string during;
        bool settingsWaited = false;
        QMetaObject::invokeMethod(
            qApp,
            [&] {
                during = Mapa->Button64->Caption();
                settingsWaited = !Get<vcl::TEdit>("Edit1")->Enabled() && !Get<vcl::TButton>("Button23")->Enabled();
                Mapa->Button64->Click();
            },
            Qt::QueuedConnection);
        Mapa->Button64->Click();  // "Rysuj mapę"
        EXPECT_EQ(during.rfind("Przerwij (", 0), 0u) << during;
        EXPECT_EQ(during.substr(during.size() - 2), "%)") << during;
        EXPECT_TRUE(settingsWaited);
        EXPECT_FALSE(std::filesystem::exists(folder.path() / "BMP" / "mapa_nieba.bmp"));
        EXPECT_TRUE(opener.calls.empty());
        EXPECT_EQ(Mapa->Button64->Caption(), caption);
        EXPECT_TRUE(Get<vcl::TEdit>("Edit1")->Enabled());
        EXPECT_TRUE(Get<vcl::TButton>("Button23")->Enabled());
        Mapa->Button64->Click();
        EXPECT_TRUE(std::filesystem::exists(folder.path() / "BMP" / "mapa_nieba.bmp"));
        EXPECT_EQ(opener.calls.size(), 1u);
    });
    vcl::SetOpener(nullptr);
    EXPECT_TRUE(errors.entries.empty()) << FirstError();
}

TEST_F(GeneratorWindow, ConstellationListLoadsThePresetOrTheDefaultCentring) {
    const std::filesystem::path data = std::filesystem::path(VELMORA_SOURCE_DIR) / "data";
    std::filesystem::create_directory(folder.path() / "gwiazdozbiory");
    for (const char* abbr : {"Crv", "Cas"})
        std::filesystem::copy_file(data / "gwiazdozbiory" / ("gw_" + std::string(abbr) + "_ob.txt"),
                                   folder.path() / "gwiazdozbiory" / ("gw_" + std::string(abbr) + "_ob.txt"));
    Start();
    OpenGenerator([&] {
        Choose("Crv");  // no preset: the default centring, southern
        EXPECT_EQ(Get<vcl::TEdit>("Edit1")->Text(), "gwiazdozbior_crv");
        EXPECT_EQ(Get<vcl::TEdit>("Edit2")->Text(), "Kruk");
        EXPECT_TRUE(Get<vcl::TRadioButton>("RadioButton4")->Checked());
        EXPECT_TRUE(Get<vcl::TRadioButton>("RadioButton10")->Checked());
        EXPECT_EQ(Get<vcl::TSpinEdit>("SpinEdit32")->Value(), 12);
        EXPECT_GT(Get<vcl::TSpinEdit>("SpinEdit34")->Value(), 10);
        EXPECT_TRUE(Get<vcl::TCheckBox>("CheckBox25")->Checked());
        // The preset is saved only with its lock open, which the save closes again.
        auto* save = Get<vcl::TButton>("Button35");
        EXPECT_FALSE(save->Enabled());
        Get<vcl::TCheckBox>("CheckBox30")->SetChecked(false);
        ASSERT_TRUE(save->Enabled());
        Get<vcl::TSpinEdit>("SpinEdit48")->SetValue(300);
        Get<vcl::TEdit>("Edit2")->SetText("Kruk i Puchar");
        save->Click();
        EXPECT_TRUE(Get<vcl::TCheckBox>("CheckBox30")->Checked());
        EXPECT_FALSE(save->Enabled());
        Choose("Cas");  // default centring: northern and conic
        EXPECT_TRUE(Get<vcl::TRadioButton>("RadioButton3")->Checked());
        EXPECT_TRUE(Get<vcl::TRadioButton>("RadioButton9")->Checked());
        EXPECT_EQ(Get<vcl::TSpinEdit>("SpinEdit48")->Value(), 0);
        Choose("Crv");  // the preset now
        EXPECT_EQ(Get<vcl::TEdit>("Edit2")->Text(), "Kruk i Puchar");
        EXPECT_EQ(Get<vcl::TSpinEdit>("SpinEdit48")->Value(), 300);
        EXPECT_TRUE(Get<vcl::TRadioButton>("RadioButton4")->Checked());
        // The parameter sets: saved with their lock open, loaded back.
        Get<vcl::TCheckBox>("CheckBox27")->SetChecked(false);
        Get<vcl::TSpinEdit>("SpinEdit22")->SetValue(90);
        Get<vcl::TButton>("Button62")->Click();
        EXPECT_FALSE(Get<vcl::TButton>("Button62")->Enabled());
        Get<vcl::TSpinEdit>("SpinEdit22")->SetValue(70);
        Get<vcl::TButton>("Button59")->Click();
        EXPECT_EQ(Get<vcl::TSpinEdit>("SpinEdit22")->Value(), 90);
        EXPECT_EQ(Mapa->Label7->Caption(), "do 9 mag");
    });
    EXPECT_TRUE(errors.entries.empty()) << FirstError();
    EXPECT_EQ(vcl::ReadAllLines("./gwiazdozbiory/gw_Crv_new.txt").size(), 121u);
    EXPECT_EQ(vcl::ReadAllLines("./parametry_2.txt").size(), 114u);
}

TEST_F(GeneratorWindow, ReturnSavesTheSettingsOnlyWithTheAutoSave) {
    Start();
    const std::string before = vcl::ReadAllLines("./konf_kwadrat.txt")[30];
    OpenGenerator([&] {
        Get<vcl::TSpinEdit>("SpinEdit22")->SetValue(120);
        Mapa->Button33->Click();  // "Powrót do VM"
    });
    EXPECT_EQ(vcl::ReadAllLines("./konf_kwadrat.txt")[30], before);
    OpenGenerator([&] {
        Get<vcl::TSpinEdit>("SpinEdit22")->SetValue(120);
        Get<vcl::TCheckBox>("CheckBox44")->SetChecked(true);
        Mapa->Button33->Click();
    });
    EXPECT_TRUE(errors.entries.empty()) << FirstError();
    EXPECT_EQ(vcl::ReadAllLines("./konf_kwadrat.txt")[30], "120");
}

// Every number the charts are drawn with has its spin edit in the window; the limits panel's
// column holds the double stars' and the supernova remnants' limits below the file's fifteen.
TEST_F(GeneratorWindow, EveryLimitHasItsSpinEditInTheWindowWithinItsPanel) {
    Start();
    OpenGenerator([&] {
        for (const chart::TMapField& f : chart::MapFields()) {
            if (f.kind == chart::TFieldKind::Integer) {
                EXPECT_NE(Get<vcl::TSpinEdit>(f.control), nullptr) << f.control;
            }
        }
        Mapa->Button53->Click();  // "Kolory  i  ograniczenia"
        for (const char* name : {"SpinEdit63", "SpinEdit16"}) {
            SCOPED_TRACE(name);
            vcl::TSpinEdit* spin = Get<vcl::TSpinEdit>(name);
            ASSERT_NE(spin, nullptr);
            EXPECT_EQ(spin->Parent(), Mapa->Panel2);
            EXPECT_TRUE(spin->Visible());
            EXPECT_LE(spin->Top() + spin->Height(), Mapa->Panel2->Height());
        }
        // A limit set there is the one the next chart reads.
        Get<vcl::TSpinEdit>("SpinEdit16")->SetValue(12);
        EXPECT_EQ(Mapa->Settings.Value("SpinEdit16"), 12);
    });
    EXPECT_TRUE(shown);
    EXPECT_TRUE(errors.entries.empty()) << FirstError();
}

TEST_F(GeneratorWindow, PrintColourChosenInThePanelFillsTheNextChart) {
    std::filesystem::create_directory(folder.path() / "BMP");
    Start();
    vcl::RecordingOpener opener;
    vcl::SetOpener(&opener);
    constexpr vcl::TColor Chosen = 0x00FE01;
    std::vector<chart::TSmallAsterismMark> marks;
    vcl::TColor hollow = 0, filled = 0, fill = 0;
    OpenGenerator([&] {
        Mapa->Button53->Click();  // "Kolory  i  ograniczenia"
        EXPECT_TRUE(Mapa->Panel2->Visible());
        EXPECT_EQ(EditedColourSlot, 120);
        // Entry 160 (small asterism fill): green from the palette, its low digit one down (the
        // fourth digit's down button), red's low digit one up.
        Get<vcl::TPanel>("Panel232")->Click();
        EXPECT_EQ(Get<vcl::TEdit>("Edit50")->Text(), "$00FF00");
        Get<vcl::TPanel>("Panel154")->Click();
        EXPECT_EQ(Get<vcl::TLabel>("Label272")->Caption(), "E");
        Get<vcl::TPanel>("Panel150")->Click();
        EXPECT_EQ(Get<vcl::TEdit>("Edit50")->Text(), "$00FE01");
        Get<vcl::TLabel>("Label89")->Click();
        EXPECT_EQ(ColourTable[160], static_cast<int32_t>(Chosen));
        EXPECT_EQ(Get<vcl::TShape>("Shape48")->Brush.Color(), Chosen);
        Get<vcl::TShape>("Shape44")->OnMouseDown(vcl::mbLeft, {}, 2, 2);  // a fill swatch pressed
        EXPECT_EQ(EditedColourSlot, 156);
        Mapa->Button53->Click();
        EXPECT_FALSE(Mapa->Panel2->Visible());
        // Only the small asterisms, round "Gromada E.T." (1 h 19 min, +58 17').
        for (const chart::TMapField& f : chart::MapFields())
            if (f.kind == chart::TFieldKind::Flag && std::string(f.control).rfind("CheckBox", 0) == 0 &&
                Mapa->Settings.Checked(f.control))
                if (auto* box = Get<vcl::TCheckBox>(f.control)) box->SetChecked(false);
        Get<vcl::TCheckBox>("CheckBox38")->SetChecked(true);
        Get<vcl::TSpinEdit>("SpinEdit32")->SetValue(1);
        Get<vcl::TSpinEdit>("SpinEdit35")->SetValue(19);
        Get<vcl::TSpinEdit>("SpinEdit34")->SetValue(58);
        Get<vcl::TSpinEdit>("SpinEdit33")->SetValue(1);
        Get<vcl::TRadioButton>("RadioButton10")->SetChecked(true);
        Mapa->Settings.Button1Click();
        marks = chart::SmallAsterismLayer(chart::ChartParameters(Mapa->Settings), MapPageRect,
                                          chart::ReadSmallAsterisms("./asteryzmy_pol.txt"),
                                          Mapa->Settings.Value("SpinEdit12"));
        ASSERT_FALSE(marks.empty());
        vcl::TBitmap chartFile;
        const auto centre = [&] {
            chartFile.LoadFromFile("./BMP/mapa_nieba.bmp");
            return chartFile.Canvas().Pixel(marks[0].P.X, marks[0].P.Y);
        };
        Mapa->Button64->Click();  // "Kolorowe wypełnienia" cleared: hollow
        hollow = centre();
        Get<vcl::TCheckBox>("CheckBox39")->SetChecked(true);
        Mapa->Button64->Click();
        Get<vcl::TButton>("Button65")->Click();
        filled = centre();
        fill = Chosen;
    });
    vcl::SetOpener(nullptr);
    EXPECT_TRUE(errors.entries.empty()) << FirstError();
    EXPECT_EQ(hollow, vcl::clWhite);
    EXPECT_EQ(filled, fill);
}

// The colour panel shows each swatch, the preview of the working colour and the palette in the
// colour they hold: by day as they are, by night as the night palette's red of the same
// brightness, so that a light and a dark entry stay apart and neither turns into the ground.
TEST_F(GeneratorWindow, ColourPanelShowsEverySwatchInItsColourByNightAndByDay) {
    Start();
    const auto shown = [](vcl::TControl* c) {
        const QRgb p = c->Widget()->grab().toImage().pixel(c->Width() / 2, c->Height() / 2);
        return static_cast<uint32_t>(qRed(p) | qGreen(p) << 8 | qBlue(p) << 16);
    };
    // Entries of the colour table (0x00BBGGRR) and the swatches that show them: a light grey
    // and a dark grey, neither of them red, and an orange.
    const struct {
        int entry;
        const char* swatch;
        uint32_t colour;
    } rows[] = {
        {120, "Panel15", 0xC0C0C0},
        {121, "Panel158", 0x404040},
        {149, "Panel16", 0x0080FF},
    };
    for (const bool night : {true, false}) {
        SCOPED_TRACE(night ? "night" : "day");
        if (vcl::DisplayPalette().Night != night) {
            Celvo->Panel444Click();
            Celvo->Label178Click();  // "TAK"
        }
        ASSERT_EQ(vcl::DisplayPalette().Night, night);
        const auto expected = [night](uint32_t colour) { return night ? vcl::NightShadeFor(colour) : colour; };
        OpenGenerator([&] {
            for (const auto& r : rows) ColourTable[r.entry] = static_cast<int32_t>(r.colour);
            Mapa->Button53->Click();  // "Kolory  i  ograniczenia": the swatches painted, entry 120 at work
            ASSERT_TRUE(Mapa->Panel2->Visible());
            QCoreApplication::processEvents();
            std::set<uint32_t> seen;
            for (const auto& r : rows) {
                SCOPED_TRACE(r.swatch);
                const uint32_t got = shown(Get<vcl::TPanel>(r.swatch));
                EXPECT_EQ(got, expected(r.colour)) << std::hex << got;
                if (night) EXPECT_TRUE(vcl::InNightPalette(got)) << std::hex << got;
                seen.insert(got);
            }
            EXPECT_EQ(seen.size(), std::size(rows));
            EXPECT_EQ(shown(Get<vcl::TPanel>("Panel157")), expected(0xC0C0C0));  // the working colour
            for (const colours::TPaletteSwatch& p : colours::Palette) {
                SCOPED_TRACE(p.Panel);
                auto* square = Get<vcl::TPanel>(p.Panel);
                ASSERT_NE(square, nullptr);
                const uint32_t colour = static_cast<uint32_t>(square->Color()) & 0xFFFFFF;
                if (p.FromForm) EXPECT_EQ(colour, p.Colour) << std::hex << colour;  // kept by night too
                EXPECT_EQ(shown(square), expected(colour));
            }
            Mapa->Button53->Click();
        });
    }
    EXPECT_TRUE(errors.entries.empty()) << FirstError();
}

// Every caption of the chart windows (the generator with its panels and the two label
// editors, the panels shown or not) and their hints, by window and control, with the
// windows' titles.
std::map<std::string, std::string> ChartCaptions() {
    std::map<std::string, std::string> out;
    std::function<void(const vcl::TWinControl&, const std::string&)> walk = [&](const vcl::TWinControl& parent,
                                                                              const std::string& window) {
        for (vcl::TControl* c : parent.Controls()) {
            if (auto* w = dynamic_cast<vcl::TWinControl*>(c)) walk(*w, window);
            if (!c->Visible()) continue;  // hidden itself: a step button or a holder of data
            const auto hintFirst = c->Hint().find_first_not_of(' ');
            if (hintFirst != std::string::npos)
                out[window + "." + c->Name + " (hint)@" + std::to_string(reinterpret_cast<uintptr_t>(c))] =
                    c->Hint().substr(hintFirst, c->Hint().find_last_not_of(' ') - hintFirst + 1);
            std::string text;
            if (auto* l = dynamic_cast<vcl::TLabel*>(c)) text = l->Caption();
            else if (auto* p = dynamic_cast<vcl::TPanel*>(c)) text = p->Caption();
            else if (auto* g = dynamic_cast<vcl::TGroupBox*>(c)) text = g->Caption();
            else if (auto* b = dynamic_cast<vcl::TButtonControl*>(c)) text = b->Caption();
            const auto first = text.find_first_not_of(" \n");
            if (first != std::string::npos)
                out[window + "." + c->Name + "@" + std::to_string(reinterpret_cast<uintptr_t>(c))] =
                    text.substr(first, text.find_last_not_of(" \n") - first + 1);
        }
    };
    for (const auto& [name, form] : {std::pair<std::string, vcl::TForm*>{"Mapa", Mapa}, {"EDYT", EDYT}, {"DSO", DSO}}) {
        EXPECT_NE(form, nullptr) << name;
        if (!form) continue;
        out[name + ".(title)"] = form->Caption();
        walk(*form, name);
    }
    return out;
}

bool HasPolishLetter(const std::string& s) {
    for (const char* letter : {"ą", "ć", "ę", "ł", "ń", "ó", "ś", "ź", "ż", "Ą", "Ć", "Ę", "Ł", "Ń", "Ó", "Ś", "Ź", "Ż"})
        if (s.find(letter) != std::string::npos) return true;
    return false;
}

// Captions that read the same in both languages, each for its reason.
const struct {
    const char* Caption;
    const char* Reason;
} kSameInBothLanguages[] = {
    {"Velmora", "the program's name"},
    {"Arial", "a font name"},
    {"Courier New", "a font name"},
    {"Tahoma", "a font name"},
    {"Symbol", "a font name"},
    {"N", "north, the same letter"},
    {"S", "south, the same letter"},
    {"X", "an axis"},
    {"Y", "an axis"},
    {"min", "minutes, written alike"},
    {"delta", "a Greek letter's name, written alike"},
    {"Bayer", "an astronomer's name"},
    {"Flamsteed", "an astronomer's name"},
    {"Flamsteed =", "an astronomer's name"},
    {"Messier", "a catalogue's name"},
    {"NGC", "a catalogue's name"},
    {"IC", "a catalogue's name"},
    {"NGC, IC", "catalogue names"},
    {"Iridium", "a satellite's name"},
    {"Iridium/ISS", "satellite names"},
    {"Mars", "a planet's name, written alike"},
    {"Saturn", "a planet's name, written alike"},
    {"B", "a one-letter mark of the colour digits"},
    {"F", "a one-letter mark of the colour digits"},
    {"ISS", "a satellite's name"},
    {"Legend", "the caption table's English for \"Legenda\" (the check box starts in English)"},
    // The offset arrows of the label editors: down and left begin with the same letter in
    // both languages (up and right do not).
    {"D", "an arrow button's letter"},
    {"L", "an arrow button's letter"},
};

bool SameInBothLanguages(const std::string& caption) {
    if (caption.find_first_not_of("0123456789,.%()+- ") == std::string::npos) return true;  // a number or sign
    for (const auto& e : kSameInBothLanguages)
        if (caption == e.Caption) return true;
    return false;
}

// The captions of the English display that are still Polish: Polish letters, a Polish text of
// the caption table, or the caption the Polish display shows, unchanged.
std::vector<std::string> PolishLeft(const std::map<std::string, std::string>& polish,
                                    const std::map<std::string, std::string>& english) {
    std::set<std::string> polishTexts;
    for (const appearance::TPhrase& p : appearance::CaptionPhrases()) polishTexts.insert(p.Polish);
    std::vector<std::string> out;
    for (const auto& [where, text] : english) {
        const auto before = polish.find(where);
        const bool unchanged = before != polish.end() && before->second == text && !SameInBothLanguages(text);
        if (HasPolishLetter(text) || polishTexts.count(text) || unchanged)
            out.push_back(where.substr(0, where.find('@')) + " \"" + text + "\"");
    }
    return out;
}

std::string Listed(const std::vector<std::string>& lines) {
    std::string s;
    for (const std::string& l : lines) s += "\n  " + l;
    return s;
}

TEST_F(GeneratorWindow, EveryChartCaptionIsEnglishInTheEnglishDisplayAndPolishBack) {
    Start();
    ASSERT_EQ(UiLanguage, "polski");
    auto press = [] {
        uint16_t key = vcl::VK_F4;
        Celvo->FormKeyDown(key, {});
    };
    std::map<std::string, std::string> polish, english, back;
    OpenGenerator([&] { polish = ChartCaptions(); });
    EXPECT_EQ(polish["Mapa.(title)"], "Velmora - GENERATOR MAP");
    press();
    ASSERT_EQ(UiLanguage, "english");
    std::vector<std::string> information;
    OpenGenerator([&] {
        english = ChartCaptions();
        Get<vcl::TLabel>("Label119")->Click();  // "INFORMATION"
        information = Mapa->Memo1->Lines.Lines();
    });
    ASSERT_GT(information.size(), 20u);
    for (const std::string& line : information) EXPECT_FALSE(HasPolishLetter(line)) << line;
    const std::vector<std::string> left = PolishLeft(polish, english);
    EXPECT_TRUE(left.empty()) << left.size() << " Polish captions in the English display:" << Listed(left);
    EXPECT_EQ(english["Mapa.(title)"], "Velmora - CHART GENERATOR");
    press();
    ASSERT_EQ(UiLanguage, "polski");
    OpenGenerator([&] { back = ChartCaptions(); });
    for (const auto& [where, text] : polish)
        EXPECT_EQ(back[where], text) << where.substr(0, where.find('@')) << " in the Polish display again";
    EXPECT_TRUE(errors.entries.empty()) << FirstError();
}

TEST_F(GeneratorWindow, StartedInEnglishTheChartWindowsShowNoPolishCaption) {
    SetLanguage("english");
    Start();
    ASSERT_EQ(UiLanguage, "english");
    std::map<std::string, std::string> english;
    OpenGenerator([&] { english = ChartCaptions(); });
    const std::vector<std::string> left = PolishLeft({}, english);
    EXPECT_TRUE(left.empty()) << left.size() << " Polish captions in the English display:" << Listed(left);
    EXPECT_EQ(Mapa->Label7->Caption().substr(0, 3), "to ");
    EXPECT_TRUE(errors.entries.empty()) << FirstError();
}

}  // namespace
