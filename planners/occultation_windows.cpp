// The occultation window TEfemerydy and the review window TPrzegZak.
#include <QEventLoop>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <exception>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "core/commands.h"
#include "core/calendar.h"
#include "core/celvo_astro.h"
#include "core/clock.h"
#include "core/horizontal.h"
#include "core/time_globals.h"
#include "core/window_globals.h"
#include "planners/model/occultation_predictions.h"
#include "planners/model/occultations.h"
#include "planners/planner_controls.h"
#include "planners/planner_windows.h"
#include "state/control_box.h"
#include "state/control_checks.h"
#include "state/display_mode.h"
#include "vcl/runtime/night_palette.h"
#include "vcl/runtime/numtext.h"
#include "state/control_text.h"
#include "state/control_visibility.h"
#include "state/controls.h"
#include "state/startup_files.h"
#include "state/sites.h"
#include "state/now_request.h"
#include "vcl/runtime/errors.h"
#include "vcl/runtime/numtext.h"
#include "vcl/runtime/paths.h"
#include "vcl/runtime/platform.h"
#include "vcl/runtime/textfile.h"

namespace {

// Both occultation windows are black: their captions light.
constexpr vcl::TColor kLightText = 0xE8E8E8;

vcl::TLabel* MakeLabel(vcl::TWinControl* parent, const char* name, const char* caption, int left, int top,
                       int pixels = 13, const char* font = "Tahoma") {
    vcl::TLabel* label = planners::PlannerLabel(parent, name, caption, left, top, pixels, false, font);
    label->Font.SetColor(kLightText);
    return label;
}

vcl::TPanel* MakePanel(vcl::TWinControl* parent, const char* name, const char* caption, int left, int top, int width,
                       int height, std::function<void()> click = {}) {
    return planners::PlannerPanel(parent, name, caption, left, top, width, height, 13, std::move(click));
}

vcl::TEdit* MakeEdit(vcl::TWinControl* parent, const char* name, const char* text, int left, int top, int width) {
    auto* e = new vcl::TEdit(parent);
    e->Name = name;
    e->SetBounds(left, top, width, 21);
    e->SetText(text);
    return e;
}

vcl::TButton* MakeButton(vcl::TWinControl* parent, const char* name, const char* caption, int left, int top,
                         int width, std::function<void()> click) {
    auto* b = new vcl::TButton(parent);
    b->Name = name;
    b->SetCaption(caption);
    b->SetBounds(left, top, width, 25);
    b->Font.SetColor(vcl::clBlack);  // on the button face, whatever the window's text colour
    b->OnClick = std::move(click);
    return b;
}

int RoundHalf(int v) { return static_cast<int>(vcl::Round(v / 2.0L)); }

const char* const PolishMonths[12] = {"stycznia", "lutego",   "marca",     "kwietnia",    "maja",     "czerwca",
                                      "lipca",    "sierpnia", "września", "października", "listopada", "grudnia"};
const char* const EnglishMonths[12] = {"January", "February", "March",     "April",   "May",      "June",
                                       "July",    "August",   "September", "October", "November", "December"};

// The active site as the predictions take it: the displayed site (its height included)
// with its names.
occult::TPredictionSite ActivePredictionSite() {
    const sky::TSite shown = DisplayedSite();
    occult::TPredictionSite site;
    site.Key = SiteFileKey;
    site.Name = SiteTitle;
    site.Latitude = shown.Latitude;
    site.Longitude = shown.Longitude;
    site.Height = shown.Height;
    return site;
}

int DisplayedYear() { return static_cast<int>(WorkDateTime.Year); }

}  // namespace

std::string PrepareOccultationFile(const std::string& path, bool& cancelled) {
    cancelled = false;
    const occult::TPredictionSite site = ActivePredictionSite();
    const int year = DisplayedYear();
    const occult::TPredictionChoice choice = occult::ChoosePredictionFile(path, site, year);
    if (!choice.Make) return choice.Path;
    // The map stays live while the file is made: a second request meanwhile is let go.
    static bool making = false;
    if (making) {
        cancelled = true;
        return {};
    }
    making = true;
    struct TDone {
        bool& Flag;
        ~TDone() { Flag = false; }
    } makingDone{making};

    // The notice of a missing file tells meanwhile which file is being made and how far it
    // has come; a click on it hides it, which stops the making.
    TControls& c = ::Controls();
    const bool english = UiLanguage == "english";
    const std::string title = c.GetText("Label338"), closing = c.GetText("Label346");
    static const char* const steps[] = {"Label339", "Label340", "Label341", "Label342",
                                        "Label343", "Label344", "Label345"};
    for (const char* l : steps) c.SetVisible(l, false);
    c.SetText("Label347", choice.Path);
    c.SetText("Label346", english ? "Click to stop." : "Kliknij, aby przerwać.");
    std::atomic<double> progress{0};
    std::atomic<bool> cancel{false}, done{false};
    auto show = [&] {
        const int percent = static_cast<int>(std::lround(100 * std::clamp(progress.load(), 0.0, 1.0)));
        c.SetText("Label338", (english ? "Computing the occultation predictions for this site, year "
                                       : "Liczenie przewidywań zakryć dla tego miejsca, rok ") +
                                  std::to_string(year) + ": " + std::to_string(percent) + "%");
    };
    show();
    c.SetVisible("Panel213", true);
    std::jthread worker([&] {
        try {
            occult::MakeYearFile(choice, site, year, progress, cancel);
        } catch (...) {
            // No file: the notice then names the one that could not be made.
        }
        done = true;
    });
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (!c.IsVisible("Panel213")) cancel = true;
        show();
        if (done) loop.quit();
    });
    poll.start(50);
    if (!done) loop.exec();
    // The loop also ends when the application quits: the making is stopped then too.
    if (!done) cancel = true;
    poll.stop();
    worker.join();
    // Stopped by the user even if the file was done meanwhile: the window is not opened.
    const bool stopped = cancel.load() || !c.IsVisible("Panel213");
    c.SetText("Label338", title);
    c.SetText("Label346", closing);
    for (const char* l : steps) c.SetVisible(l, true);
    c.SetVisible("Panel213", false);
    if (stopped) {
        cancelled = true;
        return {};
    }
    return choice.Path;
}

// --- TEfemerydy ------------------------------------------------------------------------

TEfemerydy::TEfemerydy() {
    SetCaption("Efemerydy");
    SetBorderStyle(vcl::bsSizeToolWin);
    SetClientWidth(900);
    SetClientHeight(600);
    SetColor(vcl::clBlack);

    Label7 = MakeLabel(this, "Label7", "Efemeryda zakryć gwiazd przez Księżyc", 10, 10, 19);
    Label7->Font.SetStyle(vcl::fsBold);
    Panel2 = MakePanel(this, "Panel2", "", 0, 40, 874, 529);
    Panel2->SetColor(vcl::clBlack);
    Label8 = MakeLabel(Panel2, "Label8", "WARSZAWA", 232, 4, 16);
    Label8->Font.SetStyle(vcl::fsBold);
    Label12 = MakeLabel(Panel2, "Label12", "WARSZAWA", 240, 28);
    Label1 = MakeLabel(Panel2, "Label1", "", 28, 44, 13, "Courier New");
    Label1->Hide();
    Label11 = MakeLabel(Panel2, "Label11", "", 0, 0);
    Label11->Hide();
    ListBox1 = new vcl::TListBox(Panel2);
    ListBox1->Name = "ListBox1";
    ListBox1->SetBounds(25, 66, 849, 252);
    ListBox1->Font.SetName("Courier New");
    ListBox1->Font.SetHeight(13);
    ListBox1->OnClick = [this] { ListBox1Click(); };
    ListBox1->OnDblClick = [this] { ListBox1DblClick(); };
    // The predictions' figures with the decimal sign of the language, the lines kept as read.
    ListBox1->ShownText = [](const std::string& line) { return vcl::NumberInLanguage(line, UiLanguage == "english"); };
    Memo2 = new vcl::TMemo(Panel2);
    Memo2->Name = "Memo2";
    Memo2->SetBounds(88, 66, 769, 159);
    Memo2->SetScrollBars(vcl::ssVertical);
    Memo2->SetReadOnly(true);
    Memo2->Hide();
    Memo2->OnClick = [this] { Memo2Click(); };
    Memo2->OnDblClick = [this] { Memo2Click(); };
    Panel3 = MakePanel(Panel2, "Panel3", "", 815, 47, 59, 283);
    Panel3->SetColor(vcl::clBlack);

    // Under the command panel: the push buttons of the list modes, the form and the
    // column description, and the hidden file name field and panels.
    auto* yearly = new vcl::TGroupBox(Panel2);
    yearly->Name = "GroupBox1";
    yearly->SetCaption("  Efemerydy roczne  ");
    yearly->Font.SetColor(kLightText);
    yearly->SetBounds(10, 330, 200, 90);
    MakeButton(yearly, "Button3", "plik oryginalny", 10, 20, 170, [this] { RadioButton1Click(); });
    MakeButton(yearly, "Button4", "od danego dnia", 10, 50, 170, [this] { RadioButton3Click(); });
    auto* limited = new vcl::TGroupBox(Panel2);
    limited->Name = "GroupBox2";
    limited->SetCaption("  Ograniczenie jasności  ");
    limited->Font.SetColor(kLightText);
    limited->SetBounds(220, 330, 200, 90);
    WholeYearButton = MakeButton(limited, "Button5", "centralne", 10, 50, 170, [this] { RadioButton2Click(); });
    FormButton = MakeButton(Panel2, "Button2", "Formularz obserwacyjny", 440, 340, 180, [this] { Button2Click(); });
    Button9 = MakeButton(Panel2, "Button9", "opis kolumn efemerydy", 440, 400, 180, [this] { Button9Click(); });
    Edit1 = MakeEdit(Panel2, "Edit1", "", 640, 340, 200);
    Edit1->Hide();
    GrazingPanel = MakePanel(Panel2, "Panel7", "Zakrycia brzegowe", 640, 370, 150, 25);
    YearLabel = MakeLabel(Panel2, "Label10", "rok", 640, 460);
    for (vcl::TControl* c : {static_cast<vcl::TControl*>(GrazingPanel), static_cast<vcl::TControl*>(YearLabel)})
        c->Hide();

    // The command panel.
    Panel4 = MakePanel(Panel2, "Panel4", "", 0, 328, 774, 212);
    Panel4->SetColor(vcl::clBlack);
    Panel5 = MakePanel(Panel4, "Panel5", "Plik oryginalny", 39, 27, 185, 25, [this] { RadioButton1Click(); });
    Panel6 = MakePanel(Panel4, "Panel6", "Zakrycia od danego dnia", 39, 74, 185, 25, [this] { RadioButton3Click(); });
    Label6 = MakeLabel(Panel4, "Label6", "Ograniczenie jasności", 302, 12);
    Edit2 = MakeEdit(Panel4, "Edit2", "6,5", 317, 42, 55);
    Label16 = MakeLabel(Panel4, "Label16", "mag", 378, 43);
    Label3 = MakeLabel(Panel4, "Label3", "mies.", 638, 24);
    Edit3 = MakeEdit(Panel4, "Edit3", "1", 645, 46, 40);
    Label2 = MakeLabel(Panel4, "Label2", "dzień", 693, 24);
    Edit4 = MakeEdit(Panel4, "Edit4", "1", 700, 46, 40);
    for (vcl::TEdit* e : {Edit1, Edit2, Edit3, Edit4}) {
        e->SetColor(vcl::clBlack);
        e->Font.SetColor(vcl::clWhite);
    }
    // Above the month's and day's captions, centred over both fields: the error is the
    // date's as a whole.
    Label17 = MakeLabel(Panel4, "Label17", "Błąd", Edit3->Left(), 4);
    Label17->SetAutoSize(false);
    Label17->SetAlignment(vcl::taCenter);
    Label17->SetBounds(Edit3->Left(), 4, Edit4->Left() + Edit4->Width() - Edit3->Left(), Label3->Top() - 4);
    Label17->Font.SetColor(vcl::clRed);
    Label17->Hide();
    // The whole-year filtered list and the column description, whose push buttons lie under
    // this panel, answer here too.
    WholeYearPanel = MakePanel(Panel4, "Panel8", "Cały rok - ograniczone", 440, 20, 185, 25, [this] { RadioButton2Click(); });
    DescriptionPanel = MakePanel(Panel4, "Panel11", "Opis kolumn", 440, 50, 185, 25, [this] { Button9Click(); });
    Panel9 = MakePanel(Panel4, "Panel9", "Formularz", 638, 75, 110, 30, [this] { Button2Click(); });
    Panel10 = MakePanel(Panel4, "Panel10", "MAPA", 653, 120, 90, 30, [this] { Button1Click(); });
    Edit5 = MakeEdit(Panel4, "Edit5", "20", 277, 87, 60);
    Edit6 = MakeEdit(Panel4, "Edit6", "350", 358, 87, 60);
    for (vcl::TEdit* e : {Edit5, Edit6}) {
        e->SetColor(vcl::clWhite);
        e->Font.SetColor(vcl::clBlack);
    }
    Label5 = MakeLabel(Panel4, "Label5", "Az 1                       Az 2", 272, 118);
    CheckBox1 = new vcl::TCheckBox(Panel4);
    CheckBox1->Name = "CheckBox1";
    CheckBox1->SetBounds(429, 87, 20, 20);
    Label13 = MakeLabel(Panel4, "Label13", "OWys Słonca", 455, 90);
    Label13->SetCursor(vcl::crHandPoint);
    Label13->OnClick = [this] { Label13Click(); };
    Panel13 = MakePanel(Panel4, "Panel13", "RESET", 17, 137, 150, 28, [this] { Panel13Click(); });
    Panel14 = MakePanel(Panel4, "Panel14", "RESET", 177, 138, 170, 28, [this] { Panel14Click(); });
    Panel12 = MakePanel(Panel4, "Panel12", "RESET", 358, 138, 150, 28, [this] { Panel12Click(); });
    for (vcl::TPanel* p : {Panel12, Panel13, Panel14}) {
        p->SetColor(vcl::clSilver);
        p->Font.SetColor(vcl::clBlack);
    }
    CheckBox2 = new vcl::TCheckBox(Panel4);
    CheckBox2->Name = "CheckBox2";
    CheckBox2->SetBounds(90, 171, 20, 20);
    CheckBox2->SetChecked(true);
    CheckBox2->OnClick = [this] { CheckBox2Click(); };
    Label14 = MakeLabel(Panel4, "Label14", "OWys Słonca", 111, 171);
    Label14->SetCursor(vcl::crHandPoint);
    Label14->OnClick = [this] { Label14Click(); };
    Label15 = MakeLabel(Panel4, "Label15", "Ograniczenie jasności", 525, 171);
    Label15->Font.SetStyle(vcl::fsUnderline);

    // The curtain over the window until the first activation has laid it out.
    Panel54 = MakePanel(this, "Panel54", "", 0, 0, 1280, 1000);
    Panel54->SetColor(vcl::clBlack);

    OnActivate = [this] {
        if (!openingPending_) return;
        openingPending_ = false;
        FormActivate();
    };
}

void TEfemerydy::ReadOwnAzimuths() {
    const std::vector<std::string> lines = vcl::ReadAllLines(occult::OwnAzimuthsFile);
    auto line = [&](size_t i) { return i < lines.size() ? lines[i] : std::string(); };
    Edit5->SetText(line(0));
    Edit6->SetText(line(1));
    CheckBox1->SetChecked(line(2) == "1");
}

void TEfemerydy::FormActivate() {
    // The user's own azimuth window missing or unreadable: the window is laid out whole with
    // the azimuths it holds (the design's or the last read), and the error, naming the file,
    // is raised once the window stands, not halfway through with its design captions left.
    std::exception_ptr azimuthsError;
    try {
        try {
            ReadOwnAzimuths();
        } catch (const vcl::EInOutError&) {
            azimuthsError = std::current_exception();
        }
        CheckBox2->SetChecked(true);
        CheckBox2Click();
        Label15->Hide();
        Label1->Hide();  // the list starts unfiltered, without the filtered list's header

        // The main window's place and size; the content centred in its client area.
        const vcl::TForm* main = vcl::Application ? vcl::Application->MainForm() : nullptr;
        SetWindowState(vcl::wsNormal);
        int clientWidth = ClientWidth(), clientHeight = ClientHeight(), mainWidth = Width();
        if (main && main != this) {
            SetBounds(main->Left(), main->Top(), main->Width(), main->Height());
            clientWidth = main->ClientWidth();
            clientHeight = main->ClientHeight();
            mainWidth = main->Width();
        }
        Panel2->SetLeft(RoundHalf(clientWidth - Panel2->Width()));
        Panel2->SetTop(RoundHalf(clientHeight - Panel2->Height()));
        Panel54->SetBounds(0, 0, std::max(1280, ClientWidth()), std::max(1000, ClientHeight()));
        CheckBox1->Show();

        const bool polish = UiLanguage == "polski", english = UiLanguage == "english";
        if (polish || english) {
            const struct {
                vcl::TControl* Control;
                const char* Polish;
                const char* English;
            } captions[] = {
                {Label6, "Ograniczenie jasności", "Limited magnitude"},
                {Label5, "Azymut L          Azymut P", "Azimuth L        Azimuth R"},
                {Label13, "Wys. Słońca <  -10 st.", "H Sun <  -10 deg."},
                {Label3, "mies.", "month"},
                {Label2, "dzień", "day"},
                {YearLabel, "rok", "year"},
                {WholeYearPanel, "Cały rok - ograniczone", "Whole year - limited"},
                {Panel9, "Formularz", "Form"},
                {Panel10, "Powrót", "Return"},
                {GrazingPanel, "Brzegowe", "Grazing"},
                {Panel5, "Plik oryginalny", "Original file"},
                {Panel6, "Od danego dnia", "From today"},
                {DescriptionPanel, "Opis kolumn", "Column description"},
                {Label7, "Efemeryda zakryć gwiazd przez Księżyc", "  LUNAR OCCULTATIONS"},
                {Panel12, "Wszystkie azymuty", "All azimuths"},
                {Panel13, "Zapisz własne azymuty", "Save My own"},
                {Panel14, "Wczytaj własne azymuty", "Load My own azim"},
                {Label14, "Zapis azymutów wyłączony", "Saving azimuths off"},
                {Label15, "Dwukliknij na wybrane zjawisko", "Doubleclick on phenomena"},
            };
            for (const auto& c : captions) {
                const char* text = polish ? c.Polish : c.English;
                if (auto* l = dynamic_cast<vcl::TLabel*>(c.Control)) l->SetCaption(text);
                if (auto* p = dynamic_cast<vcl::TPanel*>(c.Control)) p->SetCaption(text);
            }
            Label1->SetCaption("YYYY MM DD  hh mm ss  Ph  STAR  Sp  mag      Ilum Elon Sun  Moon   CA  PA  VA");
            Label17->SetCaption(polish ? "Błąd" : "Error");
            SetCaption(polish ? "Efemerydy" : "Ephemerides");
        }

        // Black background, white text; the list mode from today in yellow. (The fields are
        // black from the start: by night the display mode sets them apart from the black.)
        for (vcl::TControl* c : std::initializer_list<vcl::TControl*>{
                 Panel2, Panel3, Panel4, Panel5, Panel6, Panel9, Panel10, GrazingPanel, WholeYearPanel,
                 DescriptionPanel, Memo2, ListBox1})
            c->SetColor(vcl::clBlack);
        for (vcl::TControl* c : std::initializer_list<vcl::TControl*>{
                 Label1, Label2, Label3, Label5, Label6, Label7, Label8, Label12, Label13, Label14, Label15, Label16,
                 YearLabel, Panel2, Panel5, Panel9, Panel10, GrazingPanel, WholeYearPanel, DescriptionPanel, Edit2,
                 Edit3, Edit4, Memo2, ListBox1})
            c->Font.SetColor(vcl::clWhite);
        Panel6->Font.SetColor(vcl::clYellow);
        Panel4->SetLeft(0);
        Panel4->SetTop(328);
        Panel13->Hide();

        if (polish) Memo2->Lines.Assign(vcl::LoadTextLines(vcl::ResolveName("./occ_opis.txt")));
        if (english) Memo2->Lines.Assign(vcl::LoadTextLines(vcl::ResolveName("./occ_opis_eng.txt")));
        Panel3->SetVisible(DisplayMode == 1);
        Label7->SetLeft(RoundHalf(mainWidth - Label7->Width()) - 30);
        Label7->SetTop(Panel2->Top() - 30);

        // The file the main window's opener admitted (or made) for the site and year.
        SourcePath = OccultationPredictionFile(SiteFileKey, controls::IsChecked("CheckBox84"));
        YearCovered = true;
        if (!SourcePath.empty()) {
            const occult::TPredictionChoice choice =
                occult::ChoosePredictionFile(SourcePath, ActivePredictionSite(), DisplayedYear());
            SourcePath = choice.Path;
            YearCovered = choice.Covers;
        }
        if (SourcePath.empty()) throw vcl::EInOutError("No prediction file for the site key \"" + SiteFileKey + "\"");
        Edit1->SetText(SourcePath);
        const int month = static_cast<int>(WorkDateTime.Month), day = static_cast<int>(WorkDateTime.Day);
        FormYear = static_cast<int>(WorkDateTime.Year);
        std::string monthName;
        if (month >= 1 && month <= 12) monthName = polish ? PolishMonths[month - 1] : EnglishMonths[month - 1];
        const std::string date = std::to_string(day) + " " + monthName + " " + std::to_string(FormYear);
        Label8->SetCaption(SiteTitle + "   " + date);
        Label12->SetCaption("(" + SiteFileKey + ")");
        ShowList(vcl::ReadAllLines(SourcePath));
        Edit3->SetText(std::to_string(month));
        Edit4->SetText(std::to_string(day));
        Label17->Hide();
        Panel54->Hide();
        FromGivenDay = false;
        if (azimuthsError) std::rethrow_exception(azimuthsError);
    } catch (...) {
        // Whatever stopped the activation, the curtain never stays over the window.
        Panel54->Hide();
        throw;
    }
}

void TEfemerydy::ShowList(const std::vector<std::string>& lines) {
    if (!YearCovered) {
        // No events of another year under this year's heading.
        const bool english = UiLanguage == "english";
        ListBox1->Items.Assign(std::vector<std::string>{
            (english ? "Occultation predictions are made for the years " : "Przewidywania zakryć są liczone dla lat ") +
            std::to_string(occult::FirstMadeYear) + "-" + std::to_string(occult::LastMadeYear) + "."});
        Label11->SetCaption("");
        return;
    }
    ListBox1->Items.Assign(lines);
    Label11->SetCaption("");
}

void TEfemerydy::Modyf() {
    const occult::TFilterSettings settings =
        occult::ReadFilterSettings(Edit2->Text(), Edit5->Text(), Edit6->Text(), CheckBox1->Checked());
    occult::WriteFilteredList(SourcePath, settings);
    Label15->Font.SetColor(vcl::clYellow);
}

std::string TEfemerydy::Teraz() const {
    // Today at the site, whatever the computer's zone.
    const vcl::TSystemTime utc = vcl::Clock().UtcNow();
    const double utcJD =
        static_cast<double>(CalendarJulianDay(utc.Year, utc.Month, utc.Day, utc.Hour, utc.Minute, utc.Second));
    const TWorkDateTime local = DateTimeOfJulianDay(utcJD + (TimeZoneHours + SummerTimeAt(utcJD)) / 24.0);
    return occult::DayKey(static_cast<int>(local.Year), static_cast<int>(local.Month), static_cast<int>(local.Day));
}

void TEfemerydy::RadioButton1Click() {
    FormButton->SetEnabled(true);
    Label15->Hide();
    FromGivenDay = false;
    ShowList(vcl::ReadAllLines(SourcePath));
    Label1->Hide();
}

void TEfemerydy::RadioButton3Click() {
    Edit2->SetText(vcl::NumberInLanguage(occult::CleanLimitText(Edit2->Text()), UiLanguage == "english"));
    FormButton->SetEnabled(true);
    Modyf();
    const std::vector<std::string> lines = occult::EventsFrom(vcl::ReadAllLines(occult::FilteredListFile), Teraz());
    vcl::WriteAllLines(occult::FromTodayFile, lines);
    ShowList(lines);
    // The mode changes only with its list: a filter that failed leaves the window showing
    // the list it had, in the mode that list belongs to.
    Label15->Show();
    Label1->Show();
    FromGivenDay = true;
}

void TEfemerydy::RadioButton2Click() {
    FormButton->SetEnabled(true);
    Modyf();
    ShowList(vcl::ReadAllLines(occult::FilteredListFile));
}

bool TEfemerydy::julek() {
    const int month = vcl::StrToInt(Edit3->Text()), day = vcl::StrToInt(Edit4->Text());
    const auto d = occult::FormDay(FormYear, month, day);
    Label17->SetVisible(!d.has_value());
    if (!d) return false;
    DayJD = static_cast<double>(occult::FormJulianDay(d->Year, d->Month, d->Day, 12, 0, 0));
    return true;
}

void TEfemerydy::Button2Click() {
    Modyf();
    // The chosen night is the form's own instant: the displayed one is not touched.
    if (!julek()) return;
    const std::vector<std::string> form = occult::ObservationForm(
        SiteFileKey, vcl::ReadAllLines(occult::FilteredListFile), static_cast<double>(DayJD), UiLanguage);
    vcl::WriteAllLines(occult::FormFile, form);
    ShowList(form);
}

void TEfemerydy::Button1Click() { Close(); }

void TEfemerydy::ListBox1Click() {
    const int i = ListBox1->ItemIndex();
    if (i >= 0 && i < ListBox1->Count()) Label11->SetCaption(ListBox1->Items[i]);
}

void TEfemerydy::ListBox1DblClick() {
    if (!occult::OpensReview(FromGivenDay, Label11->Caption())) return;
    // A line that does not read as an event is answered with its error before the review
    // opens, rather than by a review drawn half.
    occult::ReviewPicture(Label11->Caption(), 0, 0, UiLanguage);
    Panel2->Hide();
    Label7->Hide();
    if (PrzegZak) PrzegZak->ShowModal();
    Panel2->Show();
    Label7->Show();
}

void TEfemerydy::Panel12Click() {
    Edit5->SetText("0");
    Edit6->SetText("359");
    CheckBox1->SetChecked(false);
}

void TEfemerydy::Panel13Click() {
    vcl::WriteAllLines(occult::OwnAzimuthsFile, {Edit5->Text(), Edit6->Text(), CheckBox1->Checked() ? "1" : "0"});
    CheckBox2->SetChecked(true);
    Panel13->Hide();
}

void TEfemerydy::Panel14Click() { ReadOwnAzimuths(); }

void TEfemerydy::CheckBox2Click() { Panel13->SetVisible(!CheckBox2->Checked()); }

void TEfemerydy::Label14Click() { CheckBox2->SetChecked(!CheckBox2->Checked()); }

void TEfemerydy::Label13Click() { CheckBox1->SetChecked(!CheckBox1->Checked()); }

void TEfemerydy::Button9Click() {
    Memo2->SetVisible(!Memo2->Visible());
    // Shown, the description stands in front of the night's black strip over the list's
    // right end, which would otherwise cover its scroll bar.
    if (Memo2->Visible()) Memo2->BringToFront();
}

void TEfemerydy::Memo2Click() { Memo2->Hide(); }

// --- TPrzegZak -------------------------------------------------------------------------

TPrzegZak::TPrzegZak() {
    SetCaption("Przegląd zakryć");
    SetBorderStyle(vcl::bsSizeToolWin);
    SetClientWidth(900);
    SetClientHeight(700);
    SetColor(vcl::clBlack);
    Image1 = new vcl::TImage(this);
    Image1->Name = "Image1";
    Image1->SetBounds(0, 0, 900, 700);
    Panel1 = MakePanel(this, "Panel1", "", 0, 0, 649, 625);
    Panel1->SetColor(vcl::clNavy);
    Shape1 = new vcl::TShape(this);
    Shape1->Name = "Shape1";
    Shape1->SetShape(vcl::stCircle);
    Shape1->Brush.SetColor(vcl::clRed);
    Shape1->Pen.SetColor(vcl::clRed);
    Shape2 = new vcl::TShape(this);
    Shape2->Name = "Shape2";
    Shape2->SetShape(vcl::stCircle);
    Shape2->SetBounds(0, 0, 14, 14);
    Shape2->Brush.SetColor(vcl::clYellow);
    Shape2->Pen.SetColor(vcl::clYellow);
    Shape3 = new vcl::TShape(this);
    Shape3->Name = "Shape3";
    Shape3->SetBounds(0, 0, 4, 40);
    Shape3->Brush.SetColor(vcl::clWhite);
    for (vcl::TShape* s : {Shape1, Shape2, Shape3}) s->Hide();
    Label9 = MakeLabel(this, "Label9", "Z", 0, 0, 19);
    Label9->Font.SetColor(vcl::clWhite);
    Label9->Hide();

    Label7 = MakeLabel(this, "Label7", "Label7", 0, 0, 19);
    Label7->Font.SetStyle(vcl::fsBold);
    Label4 = MakeLabel(this, "Label4", "Label4", 0, 0, 19);
    Label5 = MakeLabel(this, "Label5", "Label5", 0, 0, 19);
    Label5->Font.SetStyle(vcl::fsBold);
    Label6 = MakeLabel(this, "Label6", "Label6", 0, 0, 19);
    Label8 = MakeLabel(this, "Label8", "Label8", 0, 0, 19);
    Label2 = MakeLabel(this, "Label2", "Minięcie gwiazdy - nie ma zakrycia", 0, 0, 19);
    Label2->Font.SetColor(vcl::clRed);
    Label2->Font.SetStyle(vcl::fsBold);
    Label2->Hide();
    Panel3 = MakePanel(this, "Panel3", "Ustaw czas", 0, 0, 160, 30, [this] { Panel3Click(); });
    Panel3->Font.SetStyle(vcl::fsBold | vcl::fsUnderline);
    Panel3->Font.SetHeight(16);
    Panel2 = MakePanel(this, "Panel2", "Close", 0, 0, 100, 30, [this] { Button1Click(); });
    OnActivate = [this] { FormActivate(); };
}

void TPrzegZak::ShownSize(int& width, int& height) const {
    const vcl::TForm* owner = Efemerydy ? static_cast<const vcl::TForm*>(Efemerydy) : this;
    int screenWidth = 0, screenHeight = 0;
    vcl::ScreenWorkArea(screenWidth, screenHeight);
    width = std::min(owner->Width(), screenWidth);
    height = std::min(owner->Height(), screenHeight);
}

void TPrzegZak::FormActivate() {
    const vcl::TForm* owner = Efemerydy ? static_cast<vcl::TForm*>(Efemerydy) : this;
    // The occultation window's place and size, as far as the screen holds them: a window
    // larger than the screen would hide its own edge and its "Close" beyond it.
    int screenWidth = 0, screenHeight = 0;
    vcl::ScreenWorkArea(screenWidth, screenHeight);
    int width = 0, height = 0;
    ShownSize(width, height);
    if (owner != this) {
        SetBounds(std::clamp(owner->Left(), 0, screenWidth - width), std::clamp(owner->Top(), 0, screenHeight - height),
                  width, height);
        // A frame not known before the window was shown is taken off the inside.
        if (Width() > screenWidth) SetClientWidth(ClientWidth() - (Width() - screenWidth));
        if (Height() > screenHeight) SetClientHeight(ClientHeight() - (Height() - screenHeight));
    }
    const int cx = RoundHalf(width), cy = RoundHalf(height);
    Panel2->SetLeft(width - 140);
    Panel2->SetTop(height - 100);
    const struct {
        vcl::TControl* Control;
        int Left, Top;
    } places[] = {{Label2, cx - 100, cy + 270}, {Label7, cx - 370, cy - 270}, {Panel3, cx - 385, cy - 80},
                  {Label4, cx - 370, cy - 120}, {Label5, cx - 370, cy - 50},  {Label6, cx - 380, cy + 100},
                  {Label8, cx - 290, cy + 100}, {Shape1, cx - 175, cy - 175}, {Shape3, cx - 2, cy - 215},
                  {Label9, cx + 10, cy - 215}};
    for (const auto& p : places) {
        p.Control->SetLeft(p.Left);
        p.Control->SetTop(p.Top);
    }
    Shape1->SetWidth(350);
    Shape1->SetHeight(350);
    for (vcl::TControl* c : {static_cast<vcl::TControl*>(Shape1), static_cast<vcl::TControl*>(Shape2),
                             static_cast<vcl::TControl*>(Shape3), static_cast<vcl::TControl*>(Label9)})
        c->Hide();
    Image1->SetBounds(0, 0, std::max(ClientWidth(), width), std::max(ClientHeight(), height));

    Label7->SetCaption(SiteFileKey);
    if (Efemerydy) EventLine = Efemerydy->Label11->Caption();
    SetColor(vcl::clBlack);
    if (UiLanguage == "polski") {
        Panel3->SetCaption("Ustaw ten czas");
        Panel2->SetCaption("Zamknij");
        SetCaption("Przegląd zakryć");
    } else if (UiLanguage == "english") {
        Panel3->SetCaption("Set this time");
        Panel2->SetCaption("Close");
        SetCaption("Occultation overview");
    }
    for (vcl::TControl* c : {static_cast<vcl::TControl*>(Label7), static_cast<vcl::TControl*>(Panel2)}) {
        c->SetColor(vcl::clBlack);
        c->Font.SetColor(vcl::clWhite);
    }
    Panel3->SetColor(vcl::clBlack);
    Panel3->Font.SetColor(vcl::clYellow);
    Button2Click();
}

void TPrzegZak::Button2Click() {
    Label2->Hide();
    // The same centre as the labels and shapes the activation placed.
    int width = 0, height = 0;
    ShownSize(width, height);
    const int cx = RoundHalf(width), cy = RoundHalf(height);
    const occult::TReviewPicture p = occult::ReviewPicture(EventLine, cx, cy, UiLanguage);
    Panel1->SetTop(std::max(800, Height()));  // out of view also in a tall window

    for (vcl::TLabel* l : {Label4, Label5, Label6, Label8}) {
        l->Show();
        l->SetColor(vcl::clBlack);
        l->Font.SetColor(vcl::clWhite);
    }
    Label5->Font.SetColor(vcl::clYellow);
    Label4->SetCaption(p.Date);
    Label5->SetCaption(p.Time);
    Label6->SetCaption(p.Magnitude);
    Label8->SetCaption(p.Cusp);

    vcl::TBitmap bitmap(Image1->Width(), Image1->Height());
    vcl::TCanvas& c = bitmap.Canvas();
    c.Brush.SetStyle(vcl::bsSolid);
    c.Brush.SetColor(vcl::clBlack);
    c.Pen.SetColor(vcl::clBlack);
    c.Rectangle(0, 0, bitmap.Width(), bitmap.Height());
    const int r = occult::DiscRadius;
    auto circle = [&](int x, int y, int radius, vcl::TColor colour) {
        c.Pen.SetColor(colour);
        c.Brush.SetColor(colour);
        c.Ellipse(x - radius, y - radius, x + radius, y + radius);
    };
    auto axis = [&] {
        c.Brush.SetColor(vcl::clBlack);
        c.Pen.SetColor(vcl::clWhite);
        c.MoveTo(cx, cy + 220);
        c.LineTo(cx, cy - 240);
        c.LineTo(cx - 10, cy - 220);
        c.LineTo(cx + 10, cy - 220);
        c.LineTo(cx, cy - 240);
        c.Font.SetColor(vcl::clWhite);
        c.Font.SetName("Tahoma");
        c.Font.SetHeight(16);
        c.TextOut(cx + 25, cy - 240, p.AxisCaption);
    };

    if (!p.Eclipse) {
        // An eclipse shown before leaves nothing over an ordinary event.
        for (vcl::TControl* s : {static_cast<vcl::TControl*>(Shape1), static_cast<vcl::TControl*>(Shape2),
                                 static_cast<vcl::TControl*>(Shape3), static_cast<vcl::TControl*>(Label9)})
            s->Hide();
        axis();
        Label7->SetColor(vcl::clBlack);
        if (p.DiscDrawn) {
            // By night white and yellow both come out the night's bright red: the lit disc is
            // a dimmer ground there, and the star's mark is drawn over it whole.
            const bool night = vcl::DisplayPalette().Night;
            const vcl::TColor lit = night ? vcl::clGray : vcl::clWhite;
            const vcl::TColor unlit = night ? static_cast<vcl::TColor>(0x303030) : vcl::clGray;
            if (p.MarkerShown && !night) circle(p.Marker.X, p.Marker.Y, 6, vcl::clYellow);
            circle(cx, cy, r, lit);
            c.Pen.SetColor(unlit);
            c.Brush.SetColor(unlit);
            if (p.UnlitLeft) c.Pie(cx - r, cy - r, cx + r, cy + r, cx, cy - r, cx, cy + r);
            else c.Pie(cx - r, cy - r, cx + r, cy + r, cx, cy + r, cx, cy - r);
            const vcl::TColor terminator = p.TerminatorLit ? lit : unlit;
            c.Pen.SetColor(terminator);
            c.Brush.SetColor(terminator);
            c.Ellipse(p.Terminator.Left, p.Terminator.Top, p.Terminator.Right, p.Terminator.Bottom);
            // The Moon's motion, from right to left.
            c.Pen.SetColor(vcl::clWhite);
            c.Brush.SetColor(vcl::clBlack);
            c.MoveTo(cx + 50, cy + 250);
            c.LineTo(cx - 50, cy + 250);
            c.LineTo(cx - 30, cy + 260);
            c.LineTo(cx - 30, cy + 240);
            c.LineTo(cx - 50, cy + 250);
            if (p.MarkerShown && night) circle(p.Marker.X, p.Marker.Y, 6, vcl::clYellow);
        }
    } else {
        for (vcl::TControl* s : {static_cast<vcl::TControl*>(Shape1), static_cast<vcl::TControl*>(Shape2),
                                 static_cast<vcl::TControl*>(Shape3), static_cast<vcl::TControl*>(Label9)})
            s->Show();
        Label2->SetCaption(p.EclipseCaption);
        Label2->Show();
        Shape2->SetLeft(p.EclipseStar.X);
        Shape2->SetTop(p.EclipseStar.Y);
        axis();
        // By night the eclipsed disc is a dark red ground, so that the night's red texts
        // over it and the star's mark on it can be read.
        const vcl::TColor disc = DisplayMode != 2 ? static_cast<vcl::TColor>(vcl::kNightTileColour) : vcl::clRed;
        Shape1->Brush.SetColor(disc);
        Shape1->Pen.SetColor(disc);
        circle(cx, cy, r, disc);
        Shape2->BringToFront();
    }
    Image1->Picture.Assign(bitmap);
}

void TPrzegZak::Panel3Click() {
    // The event's local time is a value made from its texts, which are checked before the
    // main window changes; the clock then shows it as the displayed instant. It is read in the
    // summer time of the event's own date, not in that of the instant shown before.
    const TLocalDateTime ut = occult::EventLocalTime(Label4->Caption(), Label5->Caption(), 0, 0);
    const int32_t summer = SummerTimeAt(static_cast<double>(
        CalendarJulianDay(ut.Year, ut.Month, ut.Day, ut.Hour, ut.Minute, ut.Second)));
    const TLocalDateTime f = occult::EventLocalTime(Label4->Caption(), Label5->Caption(), TimeZoneHours, summer);
    TCelvoAstro& astro = *Astro();
    NowRequestOff();
    SummerTime = summer;
    controls::SetText("Edit8", summer == 1 ? "1" : "0");
    astro.ShowLocalDateTime(f);
    controls::SetVisible("Panel85", false);
    Close();
    if (Efemerydy) Efemerydy->Close();
    RedrawSkyMap();
    RunCommand("Image82Click");  // the Moon GoTo with tracking
}

void TPrzegZak::Button1Click() { Close(); }
