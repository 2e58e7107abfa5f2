#include "events/events_part.h"

namespace {

constexpr vcl::TColor kPanelColour = 0x201810;
constexpr vcl::TColor kTextColour = 0x00C0FF;
constexpr vcl::TColor kTileColour = 0x604020;
constexpr vcl::TColor kFieldColour = 0x000000;
constexpr vcl::TColor kMoonColour = 0xFFFFFF;
constexpr vcl::TColor kJupiterColour = 0x5AA0D8;  // ochre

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
}

int TCelvoEvents::SelectedRow(std::string_view listBox) {
    for (vcl::TListBox* l : {ListBox19, ListBox14})
        if (l && l->Name == listBox) return l->ItemIndex();
    return -1;
}

void TCelvoEvents::CreateJupiterPanel() {
    // The picture fills the window's client area (the layout keeps Panel41 at its size).
    Panel41 = new vcl::TPanel(&form_);
    Panel41->Name = "Panel41";
    Panel41->SetBounds(0, 0, form_.ClientWidth(), form_.ClientHeight());
    Panel41->SetColor(kFieldColour);
    Panel41->Font.SetColor(kTextColour);
    Panel41->Hide();

    Text(Panel41, "Label114", "KSIĘŻYCE  JOWISZA", 16, 10)->Font.SetSize(14);
    Text(Panel41, "Label120", "2011 10 18    20:34:15", 16, 40)->Font.SetSize(12);
    Text(Panel41, "Label121", "Czas letni = UT + 2h         Czas zimowy = UT + 1h", 16, 64);
    Text(Panel41, "Label123", "I - Io    II - Europa    III - Ganimedes    IV - Callisto", 16, 84);
    Text(Panel41, "Label124", "Obraz prosty - ruch z lewej na prawo = tranzyty", 16, 104);
    Text(Panel41, "Label125", "Obraz prosty - ruch z prawej na lewo = zaćmienia i przejścia za Jowiszem", 16, 124);
    Text(Panel41, "Label135", "Tranzyty WCP", 16, 148);

    // The day's phenomena beside the picture.
    Memo6 = new vcl::TMemo(Panel41);
    Memo6->Name = "Memo6";
    Memo6->SetBounds(16, 236, 430, 78);
    Memo6->SetReadOnly(true);
    Memo6->SetColor(kFieldColour);
    Memo6->Font.SetColor(kTextColour);
    Memo6->Font.SetName("Courier New");
    Memo6->SetScrollBars(vcl::ssVertical);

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
    Panel240->SetBounds(240, 60, 720, 520);
    Panel240->SetColor(kPanelColour);
    Panel240->Font.SetColor(kTextColour);
    Panel240->Hide();
    Text(Panel240, "Label673", "ZAĆMIENIA SŁOŃCA XX i XXI w", 12, 8)->Font.SetSize(12);
    ListBox14 = List(Panel240, "ListBox14", 12, 40, 696, 430, [this] { ListBox14DblClick(); });
    Button(Panel240, "Panel242", "10y", 12, 482, 80, [this] { Panel242Click(); });
    Button(Panel240, "Panel244", "<", 100, 482, 50, [this] { Panel244Click(); });
    Button(Panel240, "Panel243", ">", 158, 482, 50, [this] { Panel243Click(); });
    Button(Panel240, "Panel241", "Close", 628, 482, 80, [this] { Panel241Click(); });
}
