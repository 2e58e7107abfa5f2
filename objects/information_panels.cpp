// The objects' part: the object information panel Panel126 along the bottom of the map with
// its memo and buttons, the user-list hand-over panel Panel127, the description editor
// Panel38 with its opening button Panel40, and the photograph and sky-picture panels.
#include "objects/objects_part.h"

#include "objects/panel_style.h"

namespace {

using namespace objects_style;
// The memos, the list box and the edit field below all take their background from this one name.
constexpr vcl::TColor kMemoColour = kFieldColour;

// A small arrow drawn on the height icons.
void DrawArrow(vcl::TCanvas& c, int size, bool up) {
    // The tile background goes down first with the brush, which then turns white for the arrow;
    // filling last would wipe the arrow out.
    c.Brush.SetColor(kTileColour);
    c.FillRect(vcl::Bounds(0, 0, size, size));
    c.Brush.SetColor(vcl::clWhite);
    c.Pen.SetColor(vcl::clWhite);
    // For size 16 this gives m = 8 and t = 4: the upward arrow has its tip at (8, 4) and its base
    // from (4, 12) to (12, 12), the downward one its base at height 4 and its tip at (8, 12).
    const int m = size / 2, t = size / 4;
    const std::vector<vcl::TPoint> arrow =
        up ? std::vector<vcl::TPoint>{{m, t}, {size - t, size - t}, {t, size - t}}
           : std::vector<vcl::TPoint>{{t, t}, {size - t, t}, {m, size - t}};
    c.Polygon(arrow);
}

}  // namespace

// Makes a flat panel that serves as a push button. The panel is created with `parent`, entered in
// controls_ and returned, so that a caller can hide it at once or keep the pointer, as is done for
// Panel40 and Panel364. The handlers passed in capture the part, which must therefore outlive the
// panels' clicks.
vcl::TPanel* TCelvoObjects::Button(vcl::TWinControl* parent, const std::string& name, const std::string& caption,
                                   int left, int top, int width, int height, std::function<void()> click) {
    auto* panel = new vcl::TPanel(parent);
    panel->Name = name;
    panel->SetBounds(left, top, width, height);
    panel->SetCaption(caption);
    panel->SetColor(kTileColour);
    panel->Font.SetColor(kTextColour);
    panel->SetCursor(vcl::crHandPoint);
    panel->OnClick = std::move(click);
    controls_.push_back(panel);
    return panel;
}

// Builds Panel126 and Panel127 with their contents and leaves both hidden; showing them is up to
// the command handlers. Each panel is made before its children because it is passed to them as
// parent, and the children's coordinates count from its corner.
void TCelvoObjects::CreateInformationPanel() {
    Panel126 = new vcl::TPanel(&form_);
    Panel126->Name = "Panel126";
    Panel126->SetBounds(2, 400, 900, 320);
    Panel126->SetColor(kPanelColour);
    Panel126->Font.SetColor(kTextColour);
    Panel126->OnDblClick = [this] { Panel126DblClick(); };
    Panel126->Hide();
    controls_.push_back(Panel126);

    auto* title = new vcl::TPanel(Panel126);
    title->Name = "Panel434";
    title->SetBounds(0, 2, 380, 20);
    title->SetColor(kPanelColour);
    title->Font.SetColor(kTextColour);
    title->SetBevelOuter(vcl::bvNone);
    title->SetCaption("INFORMACJE O OBIEKTACH");
    controls_.push_back(title);
    Button(Panel126, "Panel129", "Dodaj obiekt do listy", 20, 2, 160, 20, [this] { Panel129Click(); });
    Button(Panel126, "Panel362", "M", 185, 2, 30, 20, [this] { Panel362Click(); });
    Button(Panel126, "Panel363", "S", 220, 2, 30, 20, [this] { Panel363Click(); });
    Button(Panel126, "Panel361", "F-foto", 700, 2, 60, 20, [this] { Panel361Click(); })->Hide();  // a photograph shows it
    Button(Panel126, "Panel130", "Zamknij", 800, 2, 80, 20, [this] { Panel130Click(); });
    // One row for each height icon: its name, the direction of its arrow and its handler as a
    // member pointer, so that the loop below can set both up alike.
    const struct {
        const char* name;
        bool up;
        void (TCelvoObjectCommands::*click)();
    } icons[] = {{"Image356", true, &TCelvoObjectCommands::Image356Click},
                 {"Image74", false, &TCelvoObjectCommands::Image74Click}};
    for (const auto& icon : icons) {
        auto* image = new vcl::TImage(Panel126);
        image->Name = icon.name;
        // Both icons get the same rectangle, so only one of them can be seen whole at a time.
        image->SetBounds(600, 2, 22, 20);  // the size of the arrow pictures the loader gives it
        // The bitmap gets its size before it is drawn on, and the 16 must agree with the size
        // handed to DrawArrow, or the arrow would be cut off or leave part of the bitmap unfilled.
        image->Picture.Bitmap().SetSize(16, 16);
        DrawArrow(image->Canvas(), 16, icon.up);
        image->SetCursor(vcl::crHandPoint);
        // The member pointer is copied because `icon` refers into a local array that is gone when
        // the function returns, long before a click.
        auto click = icon.click;
        image->OnClick = [this, click] { (this->*click)(); };
        controls_.push_back(image);
    }
    // The legend of the star lines (the start-up and the language switch load it) in a strip
    // under the title row, the object lines below it.
    Memo19 = new vcl::TMemo(Panel126);
    Memo19->Name = "Memo19";
    // The strip ends at 26 + 50 = 76, two pixels above Memo3 at 78; a higher strip needs Memo3
    // moved down and shortened too.
    Memo19->SetBounds(0, 26, 880, 50);
    Memo19->SetReadOnly(true);
    Memo19->SetWordWrap(true);
    Memo19->SetScrollBars(vcl::ssNone);  // its three lines fit
    Memo19->Font.SetName("Arial");
    Memo19->Font.SetSize(7);
    Memo19->SetColor(kMemoColour);
    Memo19->Font.SetColor(kTextColour);
    controls_.push_back(Memo19);
    Memo3 = new vcl::TMemo(Panel126);
    Memo3->Name = "Memo3";
    Memo3->SetBounds(4, 78, 880, 230);
    Memo3->SetReadOnly(true);
    Memo3->SetScrollBars(vcl::ssVertical);
    // Without wrapping and with a fixed-width font, each entry stays on one line and its columns
    // stand under each other.
    Memo3->SetWordWrap(false);
    Memo3->Font.SetName("Courier New");
    Memo3->SetColor(kMemoColour);
    Memo3->Font.SetColor(kTextColour);
    Memo3->Lines.SetText("Lista INFO");
    Memo3->OnDblClick = [this] { Memo3DblClick(); };
    controls_.push_back(Memo3);

    // The lines offered to the user's object list.
    Panel127 = new vcl::TPanel(&form_);
    Panel127->Name = "Panel127";
    // The same rectangle as Panel126, so the hand-over panel takes the place of the information
    // panel on the map.
    Panel127->SetBounds(2, 400, 900, 320);
    Panel127->SetColor(kPanelColour);
    Panel127->Font.SetColor(kTextColour);
    Panel127->OnDblClick = [this] { Panel127DblClick(); };
    Panel127->Hide();
    controls_.push_back(Panel127);
    Text(Panel127, "", "DODAJ DO OBIEKTÓW UŻYTKOWNIKA - (dwukliknij na obiekt)", 8, 4);
    ListBox12 = new vcl::TListBox(Panel127);
    ListBox12->Name = "ListBox12";
    ListBox12->SetBounds(4, 24, 890, 290);
    ListBox12->Font.SetName("Courier New");
    ListBox12->SetColor(kMemoColour);
    ListBox12->Font.SetColor(kTextColour);
    controls_.push_back(ListBox12);
}

// Builds the editor, the two picture panels and the two buttons that belong with them, everything
// hidden at first. The panels and both buttons sit directly on the form, so each can be shown or
// hidden without the others.
void TCelvoObjects::CreateEditorAndPictures() {
    // The description editor.
    Panel38 = new vcl::TPanel(&form_);
    Panel38->Name = "Panel38";
    Panel38->SetBounds(100, 60, 760, 520);
    Panel38->SetColor(kPanelColour);
    Panel38->Font.SetColor(kTextColour);
    Panel38->OnClick = [this] { Panel38Click(); };
    Panel38->Hide();
    controls_.push_back(Panel38);
    Text(Panel38, "", "EDYCJA PLIKÓW OPISOWYCH", 10, 8);
    Edit25 = new vcl::TEdit(Panel38);
    Edit25->Name = "Edit25";
    Edit25->SetBounds(240, 4, 120, 22);
    Edit25->SetText("NGC 0001");
    Edit25->SetColor(kMemoColour);
    Edit25->Font.SetColor(kTextColour);
    Edit25->SetReadOnly(true);  // the designation comes from the looked-up object
    // Assigned after the starting text is set, so that this first change cannot run Edit25Change
    // while Memo5 and Panel40 do not exist yet.
    Edit25->OnChange = [this] { Edit25Change(); };
    controls_.push_back(Edit25);
    Text(Panel38, "Label110", "NGC 0001", 380, 8);
    Memo5 = new vcl::TMemo(Panel38);
    Memo5->Name = "Memo5";
    Memo5->SetBounds(10, 32, 740, 440);
    Memo5->SetScrollBars(vcl::ssBoth);
    // With wrapping off, the line breaks seen while editing are those of the text itself; long
    // lines are reached with the horizontal scroll bar.
    Memo5->SetWordWrap(false);
    Memo5->Font.SetName("Courier New");
    Memo5->SetColor(kMemoColour);
    Memo5->Font.SetColor(kTextColour);
    controls_.push_back(Memo5);
    Button(Panel38, "Panel39", "Akceptuję poprawki - zapisz do pliku", 10, 482, 300, 26, [this] { Panel39Click(); });
    // A plain label with a click handler serves as the way out without saving, beside the button
    // that saves.
    Text(Panel38, "Label112", "Porzuć poprawki  -  wyjdź bez zapisu", 440, 488, [this] { Label112Click(); });
    // The button's parent is the form and not Panel38, because a child of the hidden editor could
    // not be seen while the editor is closed.
    Panel40 = Button(&form_, "Panel40", "EDYTUJ:  NGC 0058", 600, 34, 160, 24, [this] { Panel40Click(); });
    Panel40->Hide();

    // The photograph of a listed object. Both picture panels close through the office's
    // handlers, which the main window binds.
    Panel360 = new vcl::TPanel(&form_);
    Panel360->Name = "Panel360";
    Panel360->SetBounds(0, 0, 800, 600);
    Panel360->SetColor(vcl::clBlack);
    Panel360->Hide();
    controls_.push_back(Panel360);
    Image278 = new vcl::TImage(Panel360);
    Image278->Name = "Image278";
    Image278->SetBounds(50, 40, 500, 500);
    // Together with Stretch and Center this fits a picture of any size into the 500 by 500 square
    // without distorting it: one of 1000 by 800 is drawn 500 by 400, with 50 pixels free above and
    // below.
    Image278->SetProportional(true);
    Image278->SetStretch(true);
    Image278->SetCenter(true);
    controls_.push_back(Image278);
    auto* label574 = new vcl::TLabel(Panel360);
    label574->Name = "Label574";
    label574->SetLeft(50);
    label574->SetTop(10);
    label574->Font.SetColor(vcl::clWhite);
    label574->Font.SetName("Courier New");
    label574->Font.SetSize(14);
    label574->SetTransparent(true);
    controls_.push_back(label574);

    // The sky pictures that hold the map centre, and their button.
    Panel365 = new vcl::TPanel(&form_);
    Panel365->Name = "Panel365";
    Panel365->SetBounds(0, 0, 800, 600);
    Panel365->SetColor(vcl::clBlack);
    Panel365->Hide();
    controls_.push_back(Panel365);
    Image279 = new vcl::TImage(Panel365);
    Image279->Name = "Image279";
    Image279->SetBounds(50, 10, 1100, 800);
    // The control takes the size of the picture loaded into it, so the 1100 by 800 above holds
    // only until then; these pictures are shown unscaled, unlike the one in Image278.
    Image279->SetAutoSize(true);
    controls_.push_back(Image279);
    // Placed four pixels right of Panel40, which ends at 600 + 160 = 760, so both buttons can be
    // shown side by side.
    Panel364 = Button(&form_, "Panel364", "", 764, 34, 44, 34, [this] { Panel364Click(); });
    Panel364->Hide();
    auto* image409 = new vcl::TImage(Panel364);
    image409->Name = "Image409";
    // The image leaves a two-pixel rim of the button free. A click on the picture reaches
    // Image409Click and one on the rim Panel364Click, so both handlers are needed.
    image409->SetBounds(2, 2, 40, 30);
    image409->SetStretch(true);
    image409->SetCursor(vcl::crHandPoint);
    image409->OnClick = [this] { Image409Click(); };
    controls_.push_back(image409);
}

// Attaches handlers to controls that are looked up by name on the window instead of being created
// here. It has to run after those controls exist: a name that is not found is passed over without
// any message, and its clicks then do nothing. A handler already set for the same event is
// replaced.
void TCelvoObjects::BindReadOuts() {
    // The outer lambda may capture by reference because it is used only within this function; the
    // inner one stays with the control, so it takes `this` and the member pointer by value.
    auto click = [&](const char* name, void (TCelvoObjectCommands::*handler)()) {
        if (vcl::TControl* c = FindOnWindow(name)) c->OnClick = [this, handler] { (this->*handler)(); };
    };
    auto doubleClick = [&](const char* name, void (TCelvoObjectCommands::*handler)()) {
        if (vcl::TControl* c = FindOnWindow(name)) c->OnDblClick = [this, handler] { (this->*handler)(); };
    };
    doubleClick("Panel375", &TCelvoObjectCommands::Panel375DblClick);
    doubleClick("Image357", &TCelvoObjectCommands::Image357DblClick);
    doubleClick("Memo29", &TCelvoObjectCommands::Memo29DblClick);
    click("Label622", &TCelvoObjectCommands::Label622Click);
    click("Panel116", &TCelvoObjectCommands::Panel116Click);
    // These eight controls act as one click area, all of them running Panel11Click.
    for (const char* name : {"Panel11", "Label19", "Label18", "Label28", "Label29", "Label166", "Label168", "Label46"})
        click(name, &TCelvoObjectCommands::Panel11Click);
    BindSearchTitles();
}
