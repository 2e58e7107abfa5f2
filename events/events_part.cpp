#include "events/events_part.h"

#include "core/celvo_astro.h"
#include "core/window_globals.h"
#include "state/display_mode.h"
#include "state/control_text.h"
#include "state/control_visibility.h"
#include "state/sites.h"
#include "state/ephemeris_tracks.h"
#include "core/commands.h"
#include "vcl/runtime/numtext.h"

#include <QEventLoop>
#include <QTimer>

#include <algorithm>
#include <array>
#include <cmath>
#include <exception>
#include <thread>
#include <tuple>

namespace {

constexpr vcl::TColor kPanelColour = 0x201810;
constexpr vcl::TColor kTextColour = 0x00C0FF;
constexpr vcl::TColor kTileColour = 0x604020;
constexpr vcl::TColor kFieldColour = 0x000000;
constexpr vcl::TColor kMoonColour = 0xFFFFFF;
constexpr vcl::TColor kJupiterColour = 0x5AA0D8;  // ochre
// The search progress label by day and by night.
constexpr vcl::TColor kProgressDayGround = 0x602000;   // dark blue
constexpr vcl::TColor kProgressDayText = 0xFFFFFF;
constexpr vcl::TColor kProgressNightGround = 0x000000;
constexpr vcl::TColor kProgressNightText = 0x0000FF;   // red

}  // namespace

vcl::TLabel* TCelvoEvents::Text(vcl::TWinControl* parent, const std::string& name, const std::string& caption,
                                int left, int top) {
    auto* label = new vcl::TLabel(parent);
    label->Name = name;
    label->SetCaption(caption);
    label->SetLeft(left);
    label->SetTop(top);
    label->SetTransparent(true);
    label->Font.SetColor(kTextColour);
    return label;
}

vcl::TPanel* TCelvoEvents::Button(vcl::TWinControl* parent, const std::string& name, const std::string& caption,
                                  int left, int top, int width, std::function<void()> click) {
    auto* panel = new vcl::TPanel(parent);
    panel->Name = name;
    panel->SetCaption(caption);
    panel->SetBounds(left, top, width, 24);
    panel->SetColor(kTileColour);
    panel->Font.SetColor(vcl::clWhite);
    panel->SetCursor(vcl::crHandPoint);
    panel->OnClick = std::move(click);
    return panel;
}

vcl::TListBox* TCelvoEvents::List(vcl::TWinControl* parent, const std::string& name, int left, int top, int width,
                                  int height, std::function<void()> dblClick) {
    auto* list = new vcl::TListBox(parent);
    list->Name = name;
    list->SetBounds(left, top, width, height);
    list->SetColor(kFieldColour);
    list->Font.SetColor(kTextColour);
    list->Font.SetName("Courier New");
    list->OnDblClick = std::move(dblClick);
    return list;
}

TCelvoEvents::TCelvoEvents(vcl::TForm& window) : form_(window) {
    CreateJupiterPanel();
    CreatePhasePanel();
    CreateEclipsePanel();
    CreateEphemerisPanel();
    CreateRiseSetPanels();
    CreateLunarConjunctionPanel();
    CreatePlanetaryConjunctionPanel();
    CreateLandmarkPanel();
}

int TCelvoEvents::SelectedRow(std::string_view listBox) {
    for (vcl::TListBox* l : {ListBox19, ListBox14, ListBox16, ListBox17})
        if (l && l->Name == listBox) return l->ItemIndex();
    return -1;
}

bool TCelvoEvents::RunSearch(const std::string& label, const std::atomic<double>& progress,
                             const std::function<void(const std::atomic<bool>& cancel)>& search) {
    if (searching_) return false;
    if (label == "JupiterPhenomenaProgress" && progressLabels_.find(label) == progressLabels_.end() && Panel41) {
        // The progress of a year's phenomena being made, under the phenomena list, made when
        // first needed.
        progressLabels_[label] = Text(Panel41, label, "", Memo6->Left(), Memo6->Top() + Memo6->Height() + 6);
    } else if (label == "JupiterPhenomenaProgress" && Memo6) {
        progressLabels_[label]->SetBounds(Memo6->Left(), Memo6->Top() + Memo6->Height() + 6,
                                          progressLabels_[label]->Width(), progressLabels_[label]->Height());
    }
    const auto found = progressLabels_.find(label);
    vcl::TLabel* shown = found != progressLabels_.end() ? found->second : nullptr;
    searching_ = true;
    // The search runs on a thread of its own; the window's events go on here, and the label
    // shows how far the search has come until it is done. Closing the window or the search's
    // panel meanwhile cancels the search: the thread stops at its next sample and nothing of
    // it is kept.
    std::atomic<bool> done{false}, cancel{false};
    std::exception_ptr failure;
    std::jthread worker([&] {
        try {
            search(cancel);
        } catch (...) {
            failure = std::current_exception();
        }
        done = true;
    });
    auto closed = [&] { return !form_.Visible() || (shown && shown->Parent() && !shown->Parent()->Visible()); };
    auto show = [&] {
        const int percent = static_cast<int>(std::lround(100 * std::clamp(progress.load(), 0.0, 1.0)));
        controls::SetText(label, (UiLanguage == "english" ? "Computing... " : "Obliczanie... ") +
                                      std::to_string(percent) + "%");
    };
    if (shown) {
        // Light on a dark ground of its own, red on black by night: readable on the panel in
        // either display.
        const bool day = DisplayMode == 2;
        shown->SetTransparent(false);
        shown->SetColor(day ? kProgressDayGround : kProgressNightGround);
        shown->Font.SetColor(day ? kProgressDayText : kProgressNightText);
    }
    show();
    controls::SetVisible(label, true);
    // The window's events are handled at least once during every search, however soon it
    // ends: what was waiting for them (a click on the close box, say) comes while the label
    // shows, as it would during a long search.
    QEventLoop loop;
    bool finished = false;
    auto look = [&] {
        if (closed()) cancel = true;
        show();
        if (done) {
            finished = true;
            loop.quit();
        }
    };
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, look);
    poll.start(50);
    QTimer::singleShot(0, &loop, look);
    loop.exec();
    // The loop also ends when the application quits (the main window closed): the search
    // is then cancelled too.
    if (!finished) cancel = true;
    poll.stop();
    worker.join();
    controls::SetVisible(label, false);
    searching_ = false;
    if (cancel) return false;
    if (failure) std::rethrow_exception(failure);
    return true;
}

void TCelvoEvents::CreateJupiterPanel() {
    // The picture fills the window's client area (the layout keeps Panel41 at its size).
    Panel41 = new vcl::TPanel(&form_);
    Panel41->Name = "Panel41";
    Panel41->SetBounds(0, 0, form_.ClientWidth(), form_.ClientHeight());
    Panel41->SetColor(kFieldColour);
    Panel41->Font.SetColor(kTextColour);
    Panel41->Hide();

    // The texts below the window's top bar, which stays in front of the panel's first rows.
    constexpr int kBelowTopBar = 44;
    Text(Panel41, "Label114", "KSIĘŻYCE  JOWISZA", 16, kBelowTopBar)->Font.SetSize(14);
    Text(Panel41, "Label120", "2011 10 18    20:34:15", 16, kBelowTopBar + 30)->Font.SetSize(12);
    Text(Panel41, "Label121", "Czas letni = UT + 2h         Czas zimowy = UT + 1h", 16, kBelowTopBar + 54);
    Text(Panel41, "Label123", "I - Io    II - Europa    III - Ganimedes    IV - Callisto", 16, kBelowTopBar + 74);
    Text(Panel41, "Label124", "Obraz prosty - ruch z lewej na prawo = tranzyty", 16, kBelowTopBar + 94);
    Text(Panel41, "Label125", "Obraz prosty - ruch z prawej na lewo = zaćmienia i przejścia za Jowiszem", 16,
         kBelowTopBar + 114);
    Text(Panel41, "Label135", "Tranzyty WCP", 16, kBelowTopBar + 138);

    // The day's phenomena beside the picture.
    Memo6 = new vcl::TMemo(Panel41);
    Memo6->Name = "Memo6";
    Memo6->SetBounds(16, 236, 430, 78);
    Memo6->SetReadOnly(true);
    Memo6->SetColor(kFieldColour);
    Memo6->Font.SetColor(kTextColour);
    Memo6->Font.SetName("Courier New");
    Memo6->SetScrollBars(vcl::ssVertical);
    // How far the making of a year's phenomena has come (a year that ships no file); placed
    // under the list when shown.

    Shape3 = new vcl::TShape(Panel41);
    Shape3->Name = "Shape3";
    Shape3->SetShape(vcl::stCircle);
    Shape3->Brush.SetColor(kJupiterColour);
    Shape3->Pen.SetColor(kJupiterColour);
    Shape3->SetBounds(0, 0, 40, 40);
    const char* const names[4] = {"Io", "Eu", "Ga", "Ca"};
    for (int k = 0; k < 4; ++k) {
        MoonDots[k] = new vcl::TShape(Panel41);
        MoonDots[k]->Name = "Shape" + std::to_string(4 + k);
        MoonDots[k]->SetShape(vcl::stCircle);
        MoonDots[k]->Brush.SetColor(kMoonColour);
        MoonDots[k]->Pen.SetColor(kMoonColour);
        MoonDots[k]->SetBounds(0, 0, 5, 5);
        MoonLabels[k] = Text(Panel41, "Label" + std::to_string(116 + k), names[k], 0, 0);
    }
    Panel238 = Button(Panel41, "Panel238", "N", 0, 0, 24, [this] { Panel43Click(); });
    Panel239 = Button(Panel41, "Panel239", "S", 0, 0, 24, [this] { Panel43Click(); });
    for (vcl::TPanel* p : {Panel238, Panel239}) p->SetColor(kFieldColour);

    // The commands lie on the panel itself; the window layout puts them in rows along the
    // bottom edge, the stepping and zoom buttons of one width.
    struct TStep {
        const char* Name;
        const char* Caption;
        int Width;
        void (TCelvoEventCommands::*Click)();
    };
    const TStep steps[] = {
        {"Panel42", "ustaw OBRAZ ODWRÓCONY", 190, &TCelvoEventCommands::Panel42Click},
        {"Panel44", "OPISY", 80, &TCelvoEventCommands::Panel44Click},
        {"Panel45", "- 1 h", 60, &TCelvoEventCommands::Panel45Click},
        {"Panel46", "- 10 m", 60, &TCelvoEventCommands::Panel46Click},
        {"Panel52", "- 1 m", 60, &TCelvoEventCommands::Panel52Click},
        {"Panel47", "Teraz", 60, &TCelvoEventCommands::Panel47Click},
        {"Panel53", "+ 1 m", 60, &TCelvoEventCommands::Panel53Click},
        {"Panel48", "+ 10 m", 60, &TCelvoEventCommands::Panel48Click},
        {"Panel49", "+ 1 h", 60, &TCelvoEventCommands::Panel49Click},
        {"Panel50", "+", 60, &TCelvoEventCommands::Panel50Click},
        {"Panel51", "-", 60, &TCelvoEventCommands::Panel51Click},
        {"Panel43", "MAPA", 70, &TCelvoEventCommands::Panel43Click},
        {"Panel138", "Close", 70, &TCelvoEventCommands::Panel138Click},
    };
    int left = 16;
    for (const TStep& s : steps) {
        Button(Panel41, s.Name, s.Caption, left, 200, s.Width, [this, click = s.Click] { (this->*click)(); });
        left += s.Width + 4;
    }
}

void TCelvoEvents::CreatePhasePanel() {
    Panel302 = new vcl::TPanel(&form_);
    Panel302->Name = "Panel302";
    Panel302->SetBounds(300, 60, 420, 470);
    Panel302->SetColor(kPanelColour);
    Panel302->Font.SetColor(kTextColour);
    Panel302->OnClick = [this] { Panel302Click(); };
    Panel302->Hide();
    Text(Panel302, "Label672", "FAZY KSIĘŻYCA", 12, 8)->Font.SetSize(12);
    Text(Panel302, "Label584", "   UT   ", 200, 12);
    ListBox19 = List(Panel302, "ListBox19", 12, 40, 396, 380, [this] { ListBox19DblClick(); });
    Button(Panel302, "Panel305", "<", 12, 432, 60, [this] { Panel305Click(); });
    Button(Panel302, "Panel306", ">", 80, 432, 60, [this] { Panel306Click(); });
    Button(Panel302, "Image265", "X", 384, 8, 24, [this] { Image265Click(); });
}

void TCelvoEvents::CreateEclipsePanel() {
    Panel240 = new vcl::TPanel(&form_);
    Panel240->Name = "Panel240";
    // The list is 425 high from 75 down (the start-up places it there): the buttons below it.
    Panel240->SetBounds(240, 60, 720, 540);
    Panel240->SetColor(kPanelColour);
    Panel240->Font.SetColor(kTextColour);
    Panel240->Hide();
    Text(Panel240, "Label673", "ZAĆMIENIA SŁOŃCA XX i XXI w", 12, 8)->Font.SetSize(12);
    ListBox14 = List(Panel240, "ListBox14", 12, 40, 696, 430, [this] { ListBox14DblClick(); });
    // The headings of the list's columns, in the list's fixed-pitch font, over its columns.
    vcl::TLabel* headings = Text(Panel240, "Label751", "", 12 + 3, 25);
    headings->Font.SetName("Courier New");
    Button(Panel240, "Panel242", "10y", 12, 506, 80, [this] { Panel242Click(); });
    Button(Panel240, "Panel244", "<", 100, 506, 50, [this] { Panel244Click(); });
    Button(Panel240, "Panel243", ">", 158, 506, 50, [this] { Panel243Click(); });
    Button(Panel240, "Panel241", "Close", 628, 506, 80, [this] { Panel241Click(); });
}

void TCelvoEvents::Hint(vcl::TControl* control, const char* polish, const char* english) {
    control->OnMouseMove = [polish, english](vcl::TShiftState, int, int) {
        controls::SetVisible("Label252", false);
        controls::SetText("Label349", UiLanguage == "english" ? english : polish);
        controls::SetVisible("Label349", true);
    };
    control->OnMouseLeave = [] {
        controls::SetVisible("Label252", true);
        controls::SetVisible("Label349", false);
    };
}

// The ephemeris panel: start, steps, step and label interval, the kind of body, the five
// slots with their names and switches, the drawing options, the table.
void TCelvoEvents::CreateEphemerisPanel() {
    Panel308 = vcl::MakeControl<vcl::TPanel>(&form_, "Panel308", 200, 60, 760, 560);
    Panel308->SetColor(kPanelColour);
    Panel308->Font.SetColor(kTextColour);
    Panel308->OnClick = [this] { Panel308Click(); };
    Panel308->Hide();
    Text(Panel308, "Label666", "EFEMERYDY", 12, 8)->Font.SetSize(12);
    Button(Panel308, "Image257", "X", 724, 8, 24, [this] { Image257Click(); });

    struct TField {
        const char* Label;
        const char* Caption;
        const char* Edit;
        const char* Text;
        int Width;
    };
    const TField fields[] = {{"Label438", "Data startowa  YYYY MM DD   hh:mm UT", "Edit79", "2012 01 22  18:00", 150},
                             {"Label439", "Ilość kroków", "Edit80", "10", 60},
                             {"Label440", "Krok w dobach", "Edit81", "1", 60},
                             {"Label441", "Opis daty co ile krokow", "Edit82", "1", 60}};
    int top = 40;
    for (const TField& f : fields) {
        Text(Panel308, f.Label, f.Caption, 12, top + 3);
        auto* edit = vcl::MakeControl<vcl::TEdit>(Panel308, f.Edit, 250, top, f.Width, 22);
        edit->SetText(f.Text);
        edit->SetColor(kFieldColour);
        edit->Font.SetColor(kTextColour);
        edit->Font.SetName("Courier New");
        top += 28;
    }
    auto* error = Text(Panel308, "Label698", "Błąd", 320, 71);
    error->Font.SetColor(0x0000FF);
    error->Hide();
    auto* zero = Text(Panel308, "Label687", "0h UT", 410, 43);
    zero->SetCursor(vcl::crHandPoint);
    zero->OnClick = [this] { Label687Click(); };
    Button(Panel308, "Panel322", "Teraz", 470, 40, 70, [this] { Panel322Click(); });

    // The kind of body.
    auto* kinds = vcl::MakeControl<vcl::TPanel>(Panel308, "Panel312", 12, 156, 330, 84);
    kinds->SetColor(kPanelColour);
    kinds->Font.SetColor(kTextColour);
    const struct {
        const char* Name;
        const char* Caption;
        void (TCelvoEventCommands::*Click)();
    } kindRadios[] = {{"RadioButton11", "Planeta", &TCelvoEventCommands::RadioButton11Click},
                      {"RadioButton12", "Asteroida", &TCelvoEventCommands::RadioButton12Click},
                      {"RadioButton19", "Kometa", &TCelvoEventCommands::RadioButton19Click}};
    for (int i = 0; i < 3; ++i) {
        auto* r = vcl::MakeControl<vcl::TRadioButton>(kinds, kindRadios[i].Name, 6, 4 + 26 * i, 318, 22);
        r->SetCaption(kindRadios[i].Caption);
        r->Font.SetColor(kTextColour);
        r->OnClick = [this, click = kindRadios[i].Click] { (this->*click)(); };
        if (i == 0) r->SetChecked(true);
    }
    auto* arrowText = Text(Panel308, "Label583", "Aby zmienić obiekt-> ", 350, 160);
    arrowText->SetCursor(vcl::crHandPoint);
    arrowText->OnClick = [this] { Image317Click(); };
    Button(Panel308, "Image317", "->", 510, 156, 30, [this] { Image317Click(); });

    // The five slots: the slot of the next computation, the name, the drawing switch.
    Text(Panel308, "", "1-5", 12, 248);
    for (int k = 1; k <= EphemerisTrackSlots; ++k) {
        const int y = 244 + 26 * k;
        auto* radio = vcl::MakeControl<vcl::TRadioButton>(Panel308, "RadioButton" + std::to_string(22 + k), 12, y, 22, 22);
        radio->OnClick = [this, k] {
            switch (k) {
                case 1: RadioButton23Click(); break;
                case 2: RadioButton24Click(); break;
                case 3: RadioButton25Click(); break;
                case 4: RadioButton26Click(); break;
                default: RadioButton27Click(); break;
            }
        };
        if (k == 1) radio->SetChecked(true);
        Hint(radio, "Wybierz tę efemerydę do nowych obliczeń", "Select this place to the new counting");
        auto* name = vcl::MakeControl<vcl::TEdit>(Panel308, "Edit" + std::to_string(96 + k), 40, y, 250, 22);
        name->SetText("1");
        name->SetColor(kFieldColour);
        name->Font.SetColor(kTextColour);
        auto* box = vcl::MakeControl<vcl::TCheckBox>(Panel308, "CheckBox" + std::to_string(50 + k), 298, y, 22, 22);
        box->OnClick = [] { RedrawSkyMap(); };
        Hint(box, "Włącz pokazywanie efemerydy tego obiektu", "Turn ON ephemeris line of this object");
    }

    // The drawing options and the label format.
    const struct {
        const char* Name;
        const char* Caption;
    } options[] = {{"CheckBox24", "Znaczniki czasu"},
                   {"CheckBox25", "Opis znaczników"},
                   {"CheckBox26", "Linia łącząca"},
                   {"CheckBox27", "Jasność komety/asteroidy"}};
    for (int i = 0; i < 4; ++i) {
        auto* box = vcl::MakeControl<vcl::TCheckBox>(Panel308, options[i].Name, 350, 270 + 26 * i, 220, 22);
        box->SetCaption(options[i].Caption);
        box->Font.SetColor(kTextColour);
        box->SetChecked(true);
        box->OnClick = [] { RedrawSkyMap(); };
    }
    auto* formats = vcl::MakeControl<vcl::TPanel>(Panel308, "Panel315", 580, 266, 168, 84);
    formats->SetColor(kPanelColour);
    formats->Font.SetColor(kTextColour);
    const char* const formatCaptions[] = {"YYYY MM  DD  hh:mm", "25 VII  02:15", "25 VII"};
    for (int i = 0; i < 3; ++i) {
        auto* r = vcl::MakeControl<vcl::TRadioButton>(formats, "RadioButton" + std::to_string(20 + i), 6, 4 + 26 * i, 156, 22);
        r->SetCaption(formatCaptions[i]);
        r->Font.SetColor(kTextColour);
        if (i == 2) r->SetChecked(true);
        r->OnClick = [] { RedrawSkyMap(); };
    }

    // The commands.
    auto* compute = Button(Panel308, "Panel313", "Oblicz", 350, 380, 120, [this] { Panel313Click(); });
    Hint(compute, "Oblicz efemerydę dla powyżej wybranego obiektu", "Calculate ephemeris of above selected object");
    Button(Panel308, "Panel314", "Zachowaj dane", 480, 380, 140, [this] { Panel314Click(); });
    auto* eye = Button(Panel308, "Image174", "oko", 630, 380, 50, [this] { Image174Click(); });
    Hint(eye, "Włącz/wyłącz linię efemeryd", "Turn on/off ephemeris line");
    Shape73 = vcl::MakeControl<vcl::TShape>(Panel308, "Shape73", 690, 384, 16, 16);
    Shape73->SetShape(vcl::stCircle);
    auto* clear = Text(Panel308, "Label696", "Wyczyść OKNO", 12, 412);
    clear->SetCursor(vcl::crHandPoint);
    clear->OnClick = [this] { Label696Click(); };
    auto* info = Text(Panel308, "Label603", "I N F O", 140, 412);
    info->SetCursor(vcl::crHandPoint);
    info->OnClick = [this] { Label603Click(); };
    Text(Panel308, "Label697", "Zatwiedź wklejone współrzedne", 350, 412)->Hide();
    // How far a computation has come, beside the commands while it runs.
    progressLabels_["EphemerisProgress"] = Text(Panel308, "EphemerisProgress", "", 600, 412);
    progressLabels_["EphemerisProgress"]->Hide();

    Memo12 = vcl::MakeControl<vcl::TMemo>(Panel308, "Memo12", 12, 436, 736, 112);
    Memo12->SetReadOnly(true);
    Memo12->SetColor(kFieldColour);
    Memo12->Font.SetColor(kTextColour);
    Memo12->Font.SetName("Courier New");
    Memo12->SetScrollBars(vcl::ssBoth);
}

// Panel24 with the scan's texts (the redraw hides it), and Panel426 with the jumps of the
// object at the map centre.
void TCelvoEvents::CreateRiseSetPanels() {
    Panel24 = vcl::MakeControl<vcl::TPanel>(&form_, "Panel24", 0, 34, 420, 110);
    Panel24->SetColor(kPanelColour);
    Panel24->Font.SetColor(kTextColour);
    Panel24->OnClick = [this] { Panel24Click(); };
    Panel24->Hide();
    Text(Panel24, "Label71", "Następny wschód i zachód: ", 8, 6);
    Text(Panel24, "Label68", "Następny wschód: ", 8, 28)->Font.SetName("Courier New");
    Text(Panel24, "Label69", "Następny zachód: ", 8, 50)->Font.SetName("Courier New");
    Text(Panel24, "Label70", "Nast. górowanie: ", 8, 72)->Font.SetName("Courier New");

    Panel426 = vcl::MakeControl<vcl::TPanel>(&form_, "Panel426", 360, 34, 420, 88);
    Panel426->SetColor(kPanelColour);
    Panel426->Font.SetColor(kTextColour);
    Panel426->OnClick = [this] { Panel426Click(); };
    Panel426->Hide();
    const struct {
        const char* Name;
        void (TCelvoEventCommands::*Click)();
    } jumps[] = {{"Label650", &TCelvoEventCommands::Label650Click},
                 {"Label651", &TCelvoEventCommands::Label651Click},
                 {"Label652", &TCelvoEventCommands::Label652Click}};
    for (int i = 0; i < 3; ++i) {
        auto* l = Text(Panel426, jumps[i].Name, "", 8, 8 + 24 * i);
        l->Font.SetName("Courier New");
        l->SetCursor(vcl::crHandPoint);
        l->OnClick = [this, click = jumps[i].Click] { (this->*click)(); };
    }
}

namespace {

vcl::TCheckBox* Box(vcl::TWinControl* parent, const std::string& name, const std::string& caption, int left, int top,
                    int width) {
    auto* box = vcl::MakeControl<vcl::TCheckBox>(parent, name, left, top, width, 22);
    box->SetCaption(caption);
    box->Font.SetColor(kTextColour);
    return box;
}

vcl::TRadioButton* Radio(vcl::TWinControl* parent, const std::string& name, const std::string& caption, int left,
                         int top, int width, bool checked, std::function<void()> click) {
    auto* radio = vcl::MakeControl<vcl::TRadioButton>(parent, name, left, top, width, 22);
    radio->SetCaption(caption);
    radio->Font.SetColor(kTextColour);
    radio->SetChecked(checked);
    radio->OnClick = std::move(click);
    return radio;
}

vcl::TPanel* Group(vcl::TWinControl* parent, const std::string& name, int left, int top, int width, int height) {
    auto* group = vcl::MakeControl<vcl::TPanel>(parent, name, left, top, width, height);
    group->SetColor(kPanelColour);
    group->Font.SetColor(kTextColour);
    return group;
}

// A hidden panel of the conjunction finders in the panels' colours, closed by a click on it.
vcl::TPanel* HiddenPanel(vcl::TWinControl* parent, const std::string& name, int left, int top, int width, int height,
                         std::function<void()> click) {
    auto* panel = Group(parent, name, left, top, width, height);
    panel->OnClick = std::move(click);
    panel->Hide();
    return panel;
}

vcl::TSpinEdit* Spin(vcl::TWinControl* parent, const std::string& name, int left, int top, int lo, int hi, int value) {
    auto* spin = vcl::MakeControl<vcl::TSpinEdit>(parent, name, left, top, 70, 24);
    spin->SetMinValue(lo);
    spin->SetMaxValue(hi);
    spin->SetValue(value);
    return spin;
}

}  // namespace

vcl::TLabel* TCelvoEvents::Link(vcl::TWinControl* parent, const std::string& name, const std::string& caption,
                                int left, int top, std::function<void()> click) {
    auto* label = Text(parent, name, caption, left, top);
    label->SetCursor(vcl::crHandPoint);
    label->OnClick = std::move(click);
    return label;
}

// The sorted result list of a finder from `top` to near the panel's foot, with the double-click
// instruction, the command that adds a line to the user dates and its "OK" below it.
vcl::TListBox* TCelvoEvents::ResultList(vcl::TPanel* panel, const std::string& name, int top,
                                        const std::array<const char*, 3>& labels, std::function<void()> dblClick,
                                        const std::function<void()>& add) {
    auto* list = List(panel, name, 190, top, 700, 600 - top, std::move(dblClick));
    list->SetSorted(true);
    // The lines as the file keeps them, their figures shown with the decimal sign of the language.
    list->ShownText = [](const std::string& line) { return vcl::NumberInLanguage(line, UiLanguage == "english"); };
    Text(panel, labels[0], "Dwukliknij, aby ustawić tę sytuację", 190, 610);
    Link(panel, labels[1], "Dodaj do listy dat użytkownika", 190, 636, add);
    Link(panel, labels[2], "OK", 440, 636, add)->Hide();
    return list;
}

// The lunar panel: the targets on the left (covered by night), the period, the filters and
// the list on the right.
void TCelvoEvents::CreateLunarConjunctionPanel() {
    Panel257 = HiddenPanel(&form_, "Panel257", 200, 60, 900, 680, [this] { Panel257Click(); });
    Text(Panel257, "Label675", "KONIUNKCJE KSIĘŻYCOWE", 12, 8)->Font.SetSize(12);
    Text(Panel257, "Label401", SiteTitle, 300, 12);
    Link(Panel257, "Label402", "Zamknij", 820, 12, [this] { Label402Click(); });

    struct TTarget {
        const char* Name;
        const char* Caption;
    };
    const TTarget targets[19] = {{"CheckBox20", "Słońce"},   {"CheckBox10", "Alcyone"}, {"CheckBox11", "Aldebaran"},
                                 {"CheckBox14", "Regulus"},  {"CheckBox15", "Spica"},   {"CheckBox12", "M44"},
                                 {"CheckBox13", "Acubens"},  {"CheckBox16", "Dschubba"}, {"CheckBox17", "Antares"},
                                 {"CheckBox18", "Nunki"},    {"CheckBox19", "ksi Sgr "}, {"CheckBox2", "Merkury"},
                                 {"CheckBox3", "Wenus"},     {"CheckBox4", "Mars"},     {"CheckBox5", "Jowisz"},
                                 {"CheckBox6", "Saturn"},    {"CheckBox7", "Uran"},     {"CheckBox8", "Neptun"},
                                 {"CheckBox9", "Pluton"}};
    for (int i = 0; i < 19; ++i) Box(Panel257, targets[i].Name, targets[i].Caption, 12, 78 + 25 * i, 160);
    Button(Panel257, "Button65", "v", 12, 560, 40, [this] { Button65Click(); });
    Button(Panel257, "Button66", "", 58, 560, 40, [this] { Button66Click(); });
    Link(Panel257, "Label400", "Użytkownik ustawia", 12, 592, [this] { Label400Click(); });
    HiddenPanel(Panel257, "Panel259", 7, 75, 172, 600, [this] { Panel259Click(); })->SetCaption("Set Daily Mode");

    Text(Panel257, "Label396", "Rok", 190, 44);
    Spin(Panel257, "SpinEdit1", 230, 40, 1970, 2150, 2010);
    // The panel's only radio buttons: the period.
    Radio(Panel257, "RadioButton1", "Cały rok", 314, 41, 90, false, {});
    Radio(Panel257, "RadioButton2", "Miesiąc", 410, 41, 90, true, {});
    Text(Panel257, "Label397", "Miesiąc", 520, 44);
    Spin(Panel257, "SpinEdit2", 590, 40, 1, 12, 12);
    Box(Panel257, "CheckBox21", "h>0", 190, 72, 70);
    Box(Panel257, "CheckBox22", "hs<0", 265, 72, 70);
    Box(Panel257, "CheckBox23", "dist<120`", 340, 72, 100);
    Button(Panel257, "Button63", "Oblicz", 680, 40, 100, [this] { Button63Click(); });
    progressLabels_["LunarSearchProgress"] = Text(Panel257, "LunarSearchProgress", "", 790, 44);
    progressLabels_["LunarSearchProgress"]->Hide();
    Text(Panel257, "Label395", "Księżycowe koniunkcje w czasie zimowym", 460, 75);
    Text(Panel257, "Label398", "w czasie zimowym", 460, 75)->Hide();

    ListBox16 = ResultList(Panel257, "ListBox16", 100, {"Label399", "Label456", "Label457"},
                           [this] { ListBox16DblClick(); }, [this] { Label456Click(); });
}

// The planetary panel: the two planets on the left (covered by night), the commands and the
// list on the right.
void TCelvoEvents::CreatePlanetaryConjunctionPanel() {
    Panel270 = HiddenPanel(&form_, "Panel270", 200, 60, 900, 680, [this] { Panel270Click(); });
    Text(Panel270, "Label676", "KONIUNKCJE PLANETARNE", 12, 8)->Font.SetSize(12);
    Text(Panel270, "Label419", "Koniunkcje planetarne", 12, 48);
    Link(Panel270, "Label421", "Zamknij", 820, 12, [this] { Label421Click(); });

    // The first planet on the panel itself, the second on its own panel.
    const char* const firstNames[6] = {"Merkury", "Wenus", "Mars", "Jowisz", "Saturn", "Uran"};
    for (int i = 0; i < 6; ++i)
        Radio(Panel270, "RadioButton" + std::to_string(5 + i), firstNames[i], 10, 82 + 27 * i, 150, i == 0,
              [this] { RadioButton5Click(); });
    auto* second = Group(Panel270, "Panel271", 4, 262, 165, 170);
    const char* const secondNames[6] = {"Wenus", "Mars", "Jowisz", "Saturn", "Uran", "Neptun"};
    for (int i = 0; i < 6; ++i)
        Radio(second, "RadioButton" + std::to_string(13 + i), secondNames[i], 6, 4 + 27 * i, 150, i == 0,
              [this] { RadioButton5Click(); });
    HiddenPanel(Panel270, "Panel272", 0, 75, 173, 600, [this] { Panel272Click(); })
        ->SetCaption("Tylko w trybie dziennym");

    Button(Panel270, "Button67", "Policz następną koniunkcję", 190, 44, 230, [this] { Button67Click(); });
    Button(Panel270, "Button68", "Czyść tabelę", 430, 44, 120, [this] { Button68Click(); });
    Button(Panel270, "Button69", "Teraz", 560, 44, 80, [this] { Button69Click(); });
    auto* notice = Text(Panel270, "PlanetaryNoConjunction", "", 650, 48);
    notice->Font.SetColor(0x0000FF);
    notice->Hide();
    progressLabels_["PlanetarySearchProgress"] = Text(Panel270, "PlanetarySearchProgress", "", 650, 48);
    progressLabels_["PlanetarySearchProgress"]->Hide();
    ListBox17 = ResultList(Panel270, "ListBox17", 80, {"Label420", "Label454", "Label455"},
                           [this] { ListBox17DblClick(); }, [this] { Label454Click(); });
}

// The landmark panel: its altitude and azimuth, the body, the search and the step back.
void TCelvoEvents::CreateLandmarkPanel() {
    Panel260 = HiddenPanel(&form_, "Panel260", 0, 34, 330, 190, [this] { Panel260Click(); });
    Text(Panel260, "Label406", "Koniunkcje  z obiektami na widnokręgu", 8, 6);
    Text(Panel260, "Label404", "h=", 8, 36);
    for (auto [name, text, left] : {std::tuple{"Edit57", "1,32", 34}, std::tuple{"Edit58", "-33,4", 160}}) {
        auto* edit = vcl::MakeControl<vcl::TEdit>(Panel260, name, left, 32, 90, 24);
        edit->SetText(text);
        edit->SetColor(kFieldColour);
        edit->Font.SetColor(kTextColour);
    }
    Text(Panel260, "Label405", "az=", 130, 36);
    Radio(Panel260, "RadioButton3", "Księżyc", 12, 69, 90, true, {});
    Radio(Panel260, "RadioButton4", "Słońce", 108, 69, 90, false, {});
    Button(Panel260, "Panel264", "Księżyc", 8, 100, 90, [this] { Panel264Click(); });
    Button(Panel260, "Panel263", "Słońce", 104, 100, 90, [this] { Panel263Click(); });
    Button(Panel260, "Panel261", ">", 8, 132, 60, [this] { Panel261Click(); });
    Button(Panel260, "Panel262", "-1d", 74, 132, 60, [this] { Panel262Click(); });
    Text(Panel260, "Label407", "", 150, 136)->Font.SetName("Courier New");
    Link(Panel260, "Label408", "Zamknij", 260, 164, [this] { Panel260Click(); });
}
