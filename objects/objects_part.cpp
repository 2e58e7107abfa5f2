/*
 * Builds the controls of the GoTo and search part of the main window and ties them to the handlers
 * of the base class TCelvoObjectCommands. The constructor runs the Create methods once, in an
 * order where a panel exists before something is placed on it. They work through small helpers
 * that make one control with its place, colours and click handler, and tables of names and
 * member-function pointers drive the repeated rows. Panels start hidden, and named controls are
 * gathered in controls_, which ObjectControls hands out. Language is a later, two-step matter:
 * TakeSearchIconPictures keeps the pictures after a load, then ShowSearchIconCaptions restores
 * them and writes the captions.
 */
#include "objects/objects_part.h"

#include <algorithm>

#include <QImage>

#include "objects/panel_style.h"
#include "vcl/gui/true_colours.h"

namespace {

using namespace objects_style;

// Where the GoTo panel and its sub-panels stand as made (the window's layout puts the GoTo
// panel at the right edge and the sub-panels beside it, on its left).
// Wide enough for "ALWAYS IN THE" beside the centre switch with a margin to the edge.
constexpr int kIconLeft = 300, kPanelTop = 40, kIconWidth = 272;
// The sub-panels start 4 pixels past the icon panel: 300 + 272 + 4 = 576. Memo17 is placed from
// the same two values, so widening either panel moves it too.
constexpr int kSubLeft = kIconLeft + kIconWidth + 4, kSubWidth = 360;

// The colours of the button pictures: the light ink of their captions, their dark ground and
// their dim frame (blue, green, red from the lowest byte up).
constexpr vcl::TColor kPictureCaptionInk = 0xE6E6FF;
constexpr vcl::TColor kPictureGround = 0x020206;
constexpr vcl::TColor kPictureFrame = 0x101046;

// A picture button drawn until the project's own picture is loaded over it (or for good, where
// no picture file covers it), in the pictures' own colours in any display mode (the window
// shows it through the mode), so that it looks like its neighbours.
void DrawButton(vcl::TCanvas& c, int width, int height, const std::string& caption) {
    // Must stay a named local: the true colours are wanted until the function returns, and a
    // temporary would end before the first line is drawn.
    vcl::TTrueColoursWhile keep(c);
    c.Brush.SetColor(kPictureGround);
    c.FillRect(vcl::Bounds(0, 0, width, height));
    c.Pen.SetColor(kPictureFrame);
    c.Pen.SetWidth(1);
    // With a clear brush Rectangle draws just its frame, and TextOut leaves the ground showing
    // between the letters.
    c.Brush.SetStyle(vcl::bsClear);
    c.Rectangle(0, 0, width, height);
    c.Font.SetName("Arial");
    c.Font.SetSize(8);
    c.Font.SetStyle(vcl::fsBold);
    c.Font.SetColor(kPictureCaptionInk);
    // The font has to be set before this line, since the caption is measured with it. A caption 60
    // wide on a button 146 wide starts at 43; one wider than the button gets a negative start and
    // loses both ends.
    c.TextOut((width - c.TextWidth(caption)) / 2, (height - c.TextHeight(caption)) / 2, caption);
}

}  // namespace

// Every panel made here takes the same place and width and differs in height alone, so two shown
// together would cover each other. It starts hidden; the caller adds the click handler and the
// contents.
vcl::TPanel* TCelvoObjects::SubPanel(const std::string& name, int height) {
    auto* panel = Make<vcl::TPanel>(&form_, name, kSubLeft, kPanelTop, kSubWidth, height);
    panel->SetColor(kPanelColour);
    panel->Font.SetColor(kTextColour);
    panel->Hide();
    return panel;
}

// Differs from SubPanel in that the caller chooses the place and size and hands over the click
// handler at once.
vcl::TPanel* TCelvoObjects::FloatingPanel(const std::string& name, int left, int top, int width, int height,
                                          std::function<void()> click) {
    auto* panel = Make<vcl::TPanel>(&form_, name, left, top, width, height);
    panel->SetColor(kPanelColour);
    panel->Font.SetColor(kTextColour);
    panel->OnClick = std::move(click);
    panel->Hide();
    return panel;
}

// Makes the label directly instead of through Make, because it gets a position but no size, and
// because an unnamed label must stay out of controls_. A caller that needs a fixed size sets it
// afterwards, as the body markers do.
vcl::TLabel* TCelvoObjects::Text(vcl::TWinControl* parent, const std::string& name, const std::string& caption,
                                 int left, int top, std::function<void()> click) {
    auto* label = new vcl::TLabel(parent);
    label->Name = name;
    label->SetCaption(caption);
    label->SetLeft(left);
    label->SetTop(top);
    label->SetTransparent(true);
    label->Font.SetColor(kTextColour);
    // The test comes before the move, while click still holds its target. A label without a
    // handler keeps the ordinary cursor, so the hand marks the labels that react.
    if (click) {
        label->SetCursor(vcl::crHandPoint);
        label->OnClick = std::move(click);
    }
    // Captions that nothing looks up are made with an empty name and are left out, so the entries
    // of ObjectControls can be told apart by name.
    if (!name.empty()) controls_.push_back(label);
    return label;
}

// The button is painted at once, so it can be used before a picture file is loaded over it, or
// without one. The caption is part of the pixels: changing the word later means drawing the button
// again.
vcl::TImage* TCelvoObjects::Picture(vcl::TWinControl* parent, const std::string& name, const std::string& caption,
                                    int left, int top, int width, int height, std::function<void()> click) {
    auto* image = Make<vcl::TImage>(parent, name, left, top, width, height);
    // The bitmap gets the control's size first, because DrawButton lays out its frame and caption
    // for exactly this width and height.
    image->Picture.Bitmap().SetSize(width, height);
    DrawButton(image->Canvas(), width, height, caption);
    image->SetCursor(vcl::crHandPoint);
    image->OnClick = std::move(click);
    return image;
}

// Keeps a named entry whose click handler other code can run although the user does not see it. As
// it stays out of sight here, place and size do not matter, and several of them share the corner
// of one panel.
vcl::TPanel* TCelvoObjects::Hidden(vcl::TWinControl* parent, const std::string& name, std::function<void()> click) {
    auto* panel = Make<vcl::TPanel>(parent, name, 0, 0, 30, 20);
    panel->SetCaption("<--");
    panel->OnClick = std::move(click);
    panel->Hide();
    return panel;
}

// The text is set while the edit has no OnChange yet; callers attach that handler to the returned
// edit. The initial text therefore does not run a change handler while the rest of the panel is
// still being made.
vcl::TEdit* TCelvoObjects::Field(vcl::TWinControl* parent, const std::string& name, const std::string& text, int left,
                                 int top, int width) {
    auto* edit = Make<vcl::TEdit>(parent, name, left, top, width, 22);
    edit->SetText(text);
    edit->SetColor(kFieldColour);
    edit->Font.SetColor(kTextColour);
    return edit;
}

// The list starts without items; this part supplies its frame and handler, not its contents. Its
// pointer should also be entered in ListBoxItemIndex if the handlers are to ask for its selection
// by name.
vcl::TListBox* TCelvoObjects::List(vcl::TWinControl* parent, const std::string& name, int left, int top, int width,
                                   int height, std::function<void()> click) {
    auto* list = Make<vcl::TListBox>(parent, name, left, top, width, height);
    list->SetColor(kFieldColour);
    list->Font.SetColor(kTextColour);
    list->OnClick = std::move(click);
    return list;
}

// The window must already be constructed, since the first call places a panel on it. The order of
// the calls matters: CreateTextSearchPanel puts a hidden entry on Panel3, so CreateSearchPanel has
// to run before it.
TCelvoObjects::TCelvoObjects(vcl::TForm& window) : form_(window) {
    CreateIconPanel();
    CreateCataloguePanel();
    CreateBayerPanel();
    CreateConstellationPanel();
    CreateNamePanel();
    CreatePulsarPanel();
    CreateAsteroidPanel();
    CreateCometPanel();
    CreateCometEntryPanel();
    CreateReferencePanels();
    CreateSearchPanel();
    CreateInformationPanel();
    CreateEditorAndPictures();
    CreateTextSearchPanel();
    CreateVariableStarLists();
    CreateLightCurvePanel();
    CreateCalculatorPanel();
    CreateUserListPanels();
}

// Lets the handlers ask for a selection by control name without holding the list box. The result
// is -1 for a name not found here, the value a VCL list also gives when nothing is selected, so a
// caller cannot tell the two apart.
int TCelvoObjects::ListBoxItemIndex(std::string_view listBox) {
    // The lists are named one by one, so a new list box stays unknown to this lookup until it is
    // added. Pointers still null, for lists not made yet, are passed over by the test below.
    for (vcl::TListBox* l : {ListBox1, ListBox2, ListBox3, ListBox4, ListBox5, ListBox8, ListBox9, ListBox15, ListBox18,
                             ListBox34, ListBox35, ListBox36, ListBox26, ListBox27, ListBox28, ListBox30, ListBox31,
                             ListBox32, ListBox11, ListBox12})
        if (l && l->Name == listBox) return l->ItemIndex();
    return -1;
}

void TCelvoObjects::CreateIconPanel() {
    Panel317 = Make<vcl::TPanel>(&form_, "Panel317", kIconLeft, kPanelTop, kIconWidth, 400);
    Panel317->SetColor(kPanelColour);
    Panel317->Font.SetColor(kTextColour);
    Panel317->OnClick = [this] { Panel317Click(); };
    Panel317->Hide();
    Text(Panel317, "", "PANEL GoTo", 8, 4);
    // The close picture is 16 wide and starts 22 from the right edge, at 250, which leaves a
    // margin of 6. The sub-panels use the same offset, apart from the one for star names.
    Picture(Panel317, "Image217", "x", kIconWidth - 22, 4, 16, 16, [this] { Image217Click(); });

    // Click is a pointer to a member of the base class, so a table row can name its handler; the
    // lambda made from it supplies the object.
    struct TIcon {
        const char* Name;
        const char* Caption;
        void (TCelvoObjectCommands::*Click)();
    };
    // Each with its caption in English (the pictures' captions are plural: "Planetoidy").
    const struct {
        TIcon Icon;
        const char* English;
    } searches[] = {
        {{"Image139", "Planetoida", &TCelvoObjectCommands::Image139Click}, "Asteroids"},
        {{"Image140", "Kometa", &TCelvoObjectCommands::Image140Click}, "Comets"},
        {{"Image141", "Konstelacja", &TCelvoObjectCommands::Image141Click}, "Constellations"},
        {{"Image142", "Gwiazda - Bayer", &TCelvoObjectCommands::Image142Click}, "Bayer"},
        {{"Image143", "Gwiazda - nazwa", &TCelvoObjectCommands::Image143Click}, "Star names"},
        {{"Image144", "Messier", &TCelvoObjectCommands::Image144Click}, "Messier"},
        {{"Image145", "NGC", &TCelvoObjectCommands::Image145Click}, "NGC"},
        {{"Image146", "IC", &TCelvoObjectCommands::Image146Click}, "IC"},
        {{"Image147", "Caldwell", &TCelvoObjectCommands::Image147Click}, "Caldwell"},
        {{"Image148", "Pulsar", &TCelvoObjectCommands::Image148Click}, "Pulsars"},
        {{"Image149", "Palomar", &TCelvoObjectCommands::Image149Click}, "Palomar"},
        {{"Image150", "Gwiazda zmienna", &TCelvoObjectCommands::Image150Click}, "Variable stars"},
        {{"Image284", "Collinder", &TCelvoObjectCommands::Image284Click}, "Collinder"},
        {{"Image285", "Melotte", &TCelvoObjectCommands::Image285Click}, "Melotte"},
        {{"Image401", "SAO", &TCelvoObjectCommands::Image401Click}, "SAO"},
        {{"Image321", "Gromady galaktyk", &TCelvoObjectCommands::Image321Click}, "Galaxy clusters"},
        {{"Image326", "Asteryzmy", &TCelvoObjectCommands::Image326Click}, "Asterisms"},
        {{"Image327", "Słownik", &TCelvoObjectCommands::Image327Click}, "Dictionary"},
    };
    // The eighteen icons are 16 high and 19 apart, so the last stands at 26 + 17 * 19 = 349 and
    // ends at 365, inside the panel's 400. Two more would not fit.
    int top = 26;
    for (const auto& search : searches) {
        // The pointer is copied so that the lambda holds its value. The table is a local of this
        // method, and a reference into it would dangle by the time the icon is clicked.
        auto click = search.Icon.Click;
        vcl::TImage* image =
            Picture(Panel317, search.Icon.Name, search.Icon.Caption, 8, top, 146, 16, [this, click] { (this->*click)(); });
        // The captions are string literals, so the bare pointers stay valid after the table is
        // gone. The two null bitmaps mean that no picture has been taken and no caption shown yet.
        searchIcons_.push_back({image, search.Icon.Caption, search.English, nullptr, nullptr});
        top += 19;
    }

    const TIcon bodies[] = {
        {"Image41", "Me", &TCelvoObjectCommands::Image41Click}, {"Image42", "We", &TCelvoObjectCommands::Image42Click},
        {"Image43", "Ma", &TCelvoObjectCommands::Image43Click}, {"Image44", "Jo", &TCelvoObjectCommands::Image44Click},
        {"Image45", "Sa", &TCelvoObjectCommands::Image45Click}, {"Image46", "Ur", &TCelvoObjectCommands::Image46Click},
        {"Image47", "Ne", &TCelvoObjectCommands::Image47Click}, {"Image48", "Pl", &TCelvoObjectCommands::Image48Click},
        {"Image54", "Sł", &TCelvoObjectCommands::Image54Click}, {"Image82", "Ks", &TCelvoObjectCommands::Image82Click},
    };
    // Beside each body its "*", which the redraw shows while the body is above the horizon.
    const char* const markers[] = {"Label228", "Label236", "Label230", "Label231", "Label232",
                                   "Label233", "Label234", "Label235", "Label240", "Label248"};
    // Bodies and markers are paired by index, and the marker names do not run in number order.
    // This check catches a missing entry but not two swapped ones, which would put a marker beside
    // the wrong body.
    static_assert(std::size(markers) == std::size(bodies));
    for (size_t i = 0; i < std::size(bodies); ++i) {
        auto click = bodies[i].Click;
        // The Sun's and the Moon's pictures are wider and lower than the planets'.
        const bool wide = std::string_view(bodies[i].Name) == "Image82" || std::string_view(bodies[i].Name) == "Image54";
        // Two columns 40 apart and five rows 30 apart, filled row by row. Body 7 (Image48) falls
        // in column 1 of row 3, so it stands at left 208, top 116.
        const int left = 168 + static_cast<int>(i % 2) * 40, top = 26 + static_cast<int>(i / 2) * 30;
        const int width = wide ? 30 : 25;
        Picture(Panel317, bodies[i].Name, bodies[i].Caption, left, top, width, wide ? 22 : 24,
                [this, click] { (this->*click)(); });
        // The marker follows the picture's own width. For Image54, in the left column and 30 wide,
        // it starts at 199 and with its width of 9 ends at 208, just where the right column
        // begins.
        vcl::TLabel* marker = Text(Panel317, markers[i], "*", left + width + 1, top + 4);
        // Automatic sizing is switched off before the bounds are set, so that the label keeps the
        // narrow width the column gap allows.
        marker->SetAutoSize(false);
        marker->SetBounds(left + width + 1, top + 4, 9, 16);
        marker->Font.SetStyle(vcl::fsBold);
        marker->Hide();
    }

    // Stands below the body pictures, the last of which ends at 146 + 22 = 168. Its caption runs
    // over two small unnamed labels to its right, which have no click handler, so just the panel
    // itself works the switch.
    Panel120 = Make<vcl::TPanel>(Panel317, "Panel120", 168, 190, 24, 20);
    Panel120->SetCaption("0");
    Panel120->SetColor(kTileColour);
    Panel120->Font.SetColor(vcl::clWhite);
    Panel120->SetCursor(vcl::crHandPoint);
    Panel120->OnClick = [this] { Panel120Click(); };
    auto* always = Text(Panel317, "", "ZAWSZE NA", 196, 188);
    always->Font.SetSize(7);
    auto* centre = Text(Panel317, "", "ŚRODKU", 196, 200);
    centre->Font.SetSize(7);
}

// Run after a load of the button pictures and before ShowSearchIconCaptions. The other way round,
// the captions would be written over the previously kept pictures, and a newly loaded one would be
// lost before it was taken.
void TCelvoObjects::TakeSearchIconPictures() {
    for (TSearchIcon& icon : searchIcons_) {
        // An icon still showing what the captions left on it was not loaded again (the
        // language's load reloads only the pictures with words): its picture stays, and the
        // caption written over it never becomes the picture.
        const vcl::TBitmap& now = icon.Image->Picture.Bitmap();
        // On the first run Loaded is null and the present picture is taken as it is. Later, an
        // icon still showing "Asteroids" equals its Shown image and keeps the Polish picture in
        // Loaded, while a freshly loaded one differs and replaces it.
        if (icon.Loaded && icon.Shown && now.Image() == icon.Shown->Image()) continue;
        // The kept picture needs a bitmap of its own, since the captions are painted on the
        // control's canvas.
        icon.Loaded = std::make_shared<vcl::TBitmap>();
        icon.Loaded->Assign(now);
    }
}

// Can be run again for either language, in any order. Each search icon is rebuilt from its kept
// picture or drawn afresh, so captions do not pile up and Polish returns without loading anything.
void TCelvoObjects::ShowSearchIconCaptions(bool english) {
    for (const TPaintedWord& p : paintedWords_)
        DrawButton(p.Image->Canvas(), p.Image->Width(), p.Image->Height(), english ? p.English : p.Polish);
    for (TSearchIcon& icon : searchIcons_) {
        vcl::TImage& image = *icon.Image;
        const int width = image.Width(), height = image.Height();
        // Loaded is null until TakeSearchIconPictures has run, and may hold an empty bitmap; in
        // both cases the whole button is drawn with the word of the language.
        if (!icon.Loaded || icon.Loaded->Empty()) {
            DrawButton(image.Canvas(), width, height, english ? icon.English : icon.Polish);
        } else {
            // The kept picture goes back first in both languages. For Polish that is all; for
            // English it gives WriteCaptionOver an untouched ground to sample and cover.
            image.Picture.Assign(*icon.Loaded);
            if (english) WriteCaptionOver(image, icon.English);
        }
        // Recorded last, with the caption already in place, because TakeSearchIconPictures
        // compares against exactly what was left on the icon to see whether a new picture has been
        // loaded.
        icon.Shown = std::make_shared<vcl::TBitmap>();
        icon.Shown->Assign(image.Picture.Bitmap());
    }
}

// Works on a picture laid out as a square symbol at the left with the caption to its right on a
// plain ground. For an icon of 146 by 16 the covered area runs from 18 to 143 across and from 2 to
// 14 down, which leaves the symbol and the frame alone.
void TCelvoObjects::WriteCaptionOver(vcl::TImage& image, const char* caption) {
    const int width = image.Width(), height = image.Height();
    // The picture's caption, right of its symbol (a square as high as the picture), covered
    // with the picture's own ground and written again in the pictures' caption ink. Written in
    // those colours in any display mode: the window shows the picture through the mode (by
    // night in the night red), so the caption follows the mode as the picture's own does.
    vcl::TCanvas& c = image.Canvas();
    vcl::TTrueColoursWhile keep(c);
    // Read before the fill, as the point lies inside the area to be covered: (142, 8) on a 146 by
    // 16 icon. It has to be plain ground there; a pixel of a letter or frame would colour the
    // whole strip.
    const vcl::TColor ground = c.Pixel(width - 4, height / 2);
    // The style is set explicitly because earlier drawing on this canvas, the end of this method
    // included, may have left the brush clear, and a clear brush would not cover the old caption.
    c.Brush.SetStyle(vcl::bsSolid);
    c.Brush.SetColor(ground);
    c.FillRect(vcl::Rect(height + 2, 2, width - 3, height - 2));
    c.Brush.SetStyle(vcl::bsClear);
    c.Font.SetName("Arial");
    c.Font.SetSize(8);
    c.Font.SetStyle(vcl::fsBold);
    c.Font.SetColor(kPictureCaptionInk);
    // The room is the width of the covered strip, 146 - 3 - 18 = 125. A caption 61 wide is moved
    // in by 32 and starts at 50. One wider than the room starts at 18 and runs out to the right,
    // so it does not cover the symbol.
    const int room = width - 3 - (height + 2);
    c.TextOut(height + 2 + std::max(0, (room - c.TextWidth(caption)) / 2), (height - c.TextHeight(caption)) / 2,
              caption);
}

void TCelvoObjects::CreateCataloguePanel() {
    Panel332 = SubPanel("Panel332", 392);
    Panel332->OnClick = [this] { Panel332Click(); };
    Picture(Panel332, "Image222", "x", kSubWidth - 22, 4, 16, 16, [this] { Image222Click(); });

    // One row for each catalogue whose objects are found by a number alone. Caption is the visible
    // text, Edit and Text are the field's name and starting number, and Image and Panel name the
    // two controls that run Click.
    struct TRow {
        const char* Label;
        const char* Caption;
        const char* Edit;
        const char* Text;
        const char* Image;
        const char* Panel;
        void (TCelvoObjectCommands::*Click)();
    };
    const TRow rows[] = {
        {"Label_Messier", "Messier", "Edit3", "81", "Image195", "Panel4", &TCelvoObjectCommands::Panel4Click},
        {"Label_IC", "IC", "Edit5", "434", "Image196", "Panel6", &TCelvoObjectCommands::Panel6Click},
        {"Label_NGC", "NGC", "Edit12", "6543", "Image197", "Panel8", &TCelvoObjectCommands::Panel8Click},
        {"Label_Caldwell", "Caldwell", "Edit15", "1", "Image198", "Panel13", &TCelvoObjectCommands::Panel13Click},
        {"Label_Palomar", "Palomar  grom. kul.", "Edit22", "1", "Image199", "Panel33",
         &TCelvoObjectCommands::Panel33Click},
        {"Label_Collinder", "Collinder", "Edit87", "1", "Image282", "Panel366", &TCelvoObjectCommands::Panel366Click},
        {"Label_Melotte", "Melotte", "Edit88", "1", "Image283", "Panel367", &TCelvoObjectCommands::Panel367Click},
    };
    // Matches the rows by index, so both tables must have the same length and order. The loop
    // stores the field of row i through entry i: row 2 is named "Edit12" and has to land in the
    // member Edit12, from which the handlers read the number.
    vcl::TEdit** edits[] = {&Edit3, &Edit5, &Edit12, &Edit15, &Edit22, &Edit87, &Edit88};
    int top = 8;
    for (size_t i = 0; i < std::size(rows); ++i) {
        const TRow& r = rows[i];
        // Copied for the lambdas below, as the rows are gone once the method returns. Enter in the
        // field, the picture and the hidden panel all run this one handler.
        auto click = r.Click;
        Text(Panel332, "", r.Caption, 10, top + 3);
        *edits[i] = Field(Panel332, r.Edit, r.Text, 160, top, 70);
        (*edits[i])->OnReturn = [this, click] { (this->*click)(); };  // Enter goes there as the picture does
        Picture(Panel332, r.Image, "GoTo", 240, top, 30, 22, [this, click] { (this->*click)(); });
        Hidden(Panel332, r.Panel, [this, click] { (this->*click)(); });
        top += 28;
    }

    // The variable star by name and constellation.
    Text(Panel332, "", "Gwiazda zmienna", 10, top + 3);
    // The seven rows above end with top at 8 + 7 * 28 = 204, where this one stands. It has a
    // second field from 234 to 274, so its picture is at 280 instead of 240.
    Edit16 = Field(Panel332, "Edit16", "", 160, top, 70);
    Edit85 = Field(Panel332, "Edit85", "And", 234, top, 40);  // follows Edit4 and Edit84
    // Enter in either field starts the search, since name and constellation are used together.
    for (vcl::TEdit* e : {Edit16, Edit85}) e->OnReturn = [this] { Image200Click(); };
    Picture(Panel332, "Image200", "GoTo", 280, top, 30, 22, [this] { Image200Click(); });
    Hidden(Panel332, "Panel22", [this] { Panel22Click(); });
    top += 28;
    // The star by SAO number.
    Text(Panel332, "", "SAO", 10, top + 3);
    Edit111 = Field(Panel332, "Edit111", "19302", 160, top, 70);
    Edit111->OnReturn = [this] { Image400Click(); };
    Picture(Panel332, "Image400", "GoTo", 240, top, 30, 22, [this] { Image400Click(); });
    top += 34;
    // These entries need no number: the label itself is the control to click, and it carries a
    // name so that it is listed with the others.
    Text(Panel332, "Label72", "Gwiazda Barnarda", 10, top, [this] { Label72Click(); });
    top += 22;
    Text(Panel332, "Label84", "Punkt Barana", 10, top, [this] { Label84Click(); });
    Text(Panel332, "Label85", "Punkt Wagi", 160, top, [this] { Label85Click(); });
}

void TCelvoObjects::CreateBayerPanel() {
    Panel329 = SubPanel("Panel329", 250);
    Panel329->OnClick = [this] { Panel329Click(); };
    Picture(Panel329, "Image221", "x", kSubWidth - 22, 4, 16, 16, [this] { Image221Click(); });
    Text(Panel329, "Label25", "Konstelacja", 10, 10);
    Edit4 = Field(Panel329, "Edit4", "And", 10, 30, 60);
    // Attached after Field has set "And", so the handler does not run before ListBox1 below
    // exists.
    Edit4->OnChange = [this] { Edit4Change(); };
    Text(Panel329, "Label50", "Bayer", 90, 10);
    Edit13 = Field(Panel329, "Edit13", "Alp", 90, 30, 60);
    Picture(Panel329, "Image202", "GoTo", 160, 30, 30, 22, [this] { Image202Click(); });
    Hidden(Panel329, "Panel9", [this] { Panel9Click(); });
    Hidden(Panel329, "Panel5", [this] { Panel5Click(); });
    ListBox1 = List(Panel329, "ListBox1", 90, 60, 60, 180, [this] { ListBox1Click(); });
}

void TCelvoObjects::CreateConstellationPanel() {
    Panel327 = SubPanel("Panel327", 330);
    Picture(Panel327, "Image225", "x", kSubWidth - 22, 4, 16, 16, [this] { Image225Click(); });
    Text(Panel327, "Label79", "Konstelacje", 10, 8);
    Edit84 = Field(Panel327, "Edit84", "And", 10, 30, 60);
    Edit84->OnChange = [this] { Edit84Change(); };
    Picture(Panel327, "Image151", "GoTo", 80, 30, 30, 22, [this] { Image151Click(); });
    Hidden(Panel327, "Panel328", [this] { Panel328Click(); });
    // Four lists of 56 stand 60 apart, from 10 to 246, and each has its own click handler. A
    // selection in one is not cleared in the others by anything set up here.
    ListBox2 = List(Panel327, "ListBox2", 10, 60, 56, 262, [this] { ListBox2Click(); });
    ListBox3 = List(Panel327, "ListBox3", 70, 60, 56, 262, [this] { ListBox3Click(); });
    ListBox4 = List(Panel327, "ListBox4", 130, 60, 56, 262, [this] { ListBox4Click(); });
    ListBox5 = List(Panel327, "ListBox5", 190, 60, 56, 262, [this] { ListBox5Click(); });
    // The description shown beside the panel.
    Memo17 = Make<vcl::TMemo>(&form_, "Memo17", kSubLeft + kSubWidth + 4, kPanelTop, 330, 330);
    // The memo is a child of the window and not of Panel327, as it lies outside it, at 576 + 360 +
    // 4 = 940. Hiding the panel therefore does not hide the memo; whoever closes one must close
    // the other.
    Memo17->SetColor(kFieldColour);
    Memo17->Font.SetColor(kTextColour);
    Memo17->SetScrollBars(vcl::ssVertical);
    Memo17->OnDblClick = [this] { Memo17DblClick(); };
    Memo17->Hide();
}

void TCelvoObjects::CreateNamePanel() {
    Panel330 = SubPanel("Panel330", 250);
    Panel330->OnClick = [this] { Panel330Click(); };
    // Placed 48 from the right edge, further in than on the other sub-panels, to leave the corner
    // to Panel433, which takes 336 to 358.
    Picture(Panel330, "Image224", "x", kSubWidth - 48, 4, 16, 16, [this] { Image224Click(); });
    Panel433 = Make<vcl::TPanel>(Panel330, "Panel433", kSubWidth - 24, 0, 22, 12);
    Panel433->SetColor(kPanelColour);
    Panel433->OnClick = [this] { Panel433Click(); };
    Text(Panel330, "Label162", "Nazwa gwiazdy", 10, 10);
    Edit33 = Field(Panel330, "Edit33", "A", 10, 30, 180);
    Edit33->OnChange = [this] { Edit33Change(); };
    // Enter runs the handler of the hidden Panel82, while the picture has its own, Image201Click;
    // a change to the search has to hold for both ways in.
    Edit33->OnReturn = [this] { Panel82Click(); };
    Picture(Panel330, "Image201", "GoTo", 200, 30, 30, 22, [this] { Image201Click(); });
    Hidden(Panel330, "Panel82", [this] { Panel82Click(); });
    ListBox9 = List(Panel330, "ListBox9", 10, 56, 180, 186, [this] { ListBox9Click(); });
    ListBox9->OnDblClick = [this] { ListBox9DblClick(); };
    // Hidden separately from its panel, so showing Panel330 does not bring the list up; it has to
    // be shown on its own.
    ListBox9->Hide();
}

void TCelvoObjects::CreatePulsarPanel() {
    Panel331 = SubPanel("Panel331", 250);
    Panel331->OnClick = [this] { Panel331Click(); };
    Picture(Panel331, "Image223", "x", kSubWidth - 22, 4, 16, 16, [this] { Image223Click(); });
    Text(Panel331, "Label109", "Pulsar", 10, 10);
    Edit24 = Field(Panel331, "Edit24", "J", 10, 30, 140);
    // Like the other search fields, this one gets its handler after the initial text is in place
    // and before its list is made, which is harmless as the text does not change in between.
    Edit24->OnChange = [this] { Edit24Change(); };
    Picture(Panel331, "Image193", "GoTo", 160, 30, 30, 22, [this] { Image193Click(); });
    Hidden(Panel331, "Panel36", [this] { Panel36Click(); });
    ListBox8 = List(Panel331, "ListBox8", 10, 56, 140, 186, [this] { ListBox8Click(); });
}

void TCelvoObjects::CreateSearchPanel() {
    // Stands at the icon panel's own place rather than beside it, and is wider, so it would
    // overlap both that panel and the sub-panels.
    Panel3 = Make<vcl::TPanel>(&form_, "Panel3", kIconLeft, kPanelTop, 420, 300);
    Panel3->SetColor(kPanelColour);
    Panel3->Font.SetColor(kTextColour);
    Panel3->OnClick = [this] { Panel3Click(); };
    Panel3->Hide();
    auto* image77 = Make<vcl::TImage>(Panel3, "Image77", 10, 10, 400, 240);
    // The picture covers most of the panel and takes the clicks that fall on it, so it gets the
    // panel's handler too.
    image77->OnClick = [this] { Panel3Click(); };
    auto* close = Make<vcl::TPanel>(Panel3, "Panel136", 320, 262, 90, 26);
    close->SetCaption("Close");
    close->SetColor(kTileColour);
    close->Font.SetColor(vcl::clWhite);
    close->OnClick = [this] { Panel136Click(); };
    // The body entries and the notes switch, hidden: the GoTo icons and the settings reach them.
    struct TBody {
        const char* Panel;
        const char* Label;
        const char* Caption;
        void (TCelvoObjectCommands::*Click)();
    };
    // The nine entries share a form: a hidden panel with a label on it, both running the same
    // handler because a click on the label does not reach the panel. The label is not hidden
    // itself and appears with its panel.
    const TBody bodies[] = {
        {"Panel55", "Label143", "Merkury", &TCelvoObjectCommands::Panel55Click},
        {"Panel56", "Label144", "Wenus", &TCelvoObjectCommands::Panel56Click},
        {"Panel57", "Label145", "Mars", &TCelvoObjectCommands::Panel57Click},
        {"Panel58", "Label146", "Jowisz", &TCelvoObjectCommands::Panel58Click},
        {"Panel59", "Label147", "Saturn", &TCelvoObjectCommands::Panel59Click},
        {"Panel60", "Label148", "Uran", &TCelvoObjectCommands::Panel60Click},
        {"Panel61", "Label149", "Neptun", &TCelvoObjectCommands::Panel61Click},
        {"Panel62", "Label150", "Pluton", &TCelvoObjectCommands::Panel62Click},
        {"Panel63", "Label151", "Słońce", &TCelvoObjectCommands::Panel63Click},
    };
    int top = 10;
    for (const TBody& b : bodies) {
        auto click = b.Click;
        auto* panel = Make<vcl::TPanel>(Panel3, b.Panel, 10, top, 100, 20);
        panel->OnClick = [this, click] { (this->*click)(); };
        panel->Hide();
        auto* label = Text(panel, b.Label, b.Caption, 4, 2, [this, click] { (this->*click)(); });
        (void)label;
        top += 22;
    }
    // The Moon has a label alone, placed directly on Panel3 at 10 + 9 * 22 = 208, so it needs a
    // Hide of its own.
    auto* moon = Text(Panel3, "Label223", "Księżyc", 10, top, [this] { Label223Click(); });
    moon->Hide();
    Panel35 = Make<vcl::TPanel>(Panel3, "Panel35", 120, 10, 40, 20);
    Panel35->SetCaption("NIE");
    Panel35->OnClick = [this] { Panel35Click(); };
    Panel35->Hide();
}

// The galaxy-cluster, asterism and dictionary panels: an edit with its go picture, the list
// below and the close picture at the bottom left.
void TCelvoObjects::CreateReferencePanels() {
    // Panel, Edit and List are the addresses of the members to fill, so one loop can make the
    // three panels and still leave each control in its own member.
    struct TReference {
        vcl::TPanel** Panel;
        const char* Name;
        const char* Title;
        vcl::TEdit** Edit;
        const char* EditName;
        const char* Initial;
        vcl::TListBox** List;
        const char* ListName;
        const char* Go;
        const char* Close;
        void (TCelvoObjectCommands::*ListClick)();
        void (TCelvoObjectCommands::*GoClick)();
        void (TCelvoObjectCommands::*CloseClick)();
        void (TCelvoObjectCommands::*PanelClick)();
    };
    const TReference panels[] = {
        {&Panel376, "Panel376", "GROMADY GALAKTYK", &Edit93, "Edit93", "Triplet Lwa               ", &ListBox34,
         "ListBox34", "Image322", "Image323", &TCelvoObjectCommands::ListBox34Click,
         &TCelvoObjectCommands::Image322Click, &TCelvoObjectCommands::Image323Click,
         &TCelvoObjectCommands::Panel327Click},
        {&Panel377, "Panel377", "ASTERYZMY", &Edit94, "Edit94", "Wieszak                    ", &ListBox35,
         "ListBox35", "Image324", "Image325", &TCelvoObjectCommands::ListBox35Click,
         &TCelvoObjectCommands::Image324Click, &TCelvoObjectCommands::Image325Click,
         &TCelvoObjectCommands::Panel327Click},
        {&Panel378, "Panel378", "SŁOWNIK", &Edit95, "Edit95", "ZENIT ", &ListBox36, "ListBox36", "Image328",
         "Image329", &TCelvoObjectCommands::ListBox36Click, &TCelvoObjectCommands::Image328Click,
         &TCelvoObjectCommands::Image329Click, &TCelvoObjectCommands::Panel378Click},
    };
    for (const TReference& r : panels) {
        // The member is set here, through its address, before anything is placed on the panel.
        vcl::TPanel* panel = *r.Panel = SubPanel(r.Name, 330);
        const auto panelClick = r.PanelClick;
        panel->OnClick = [this, panelClick] { (this->*panelClick)(); };
        Text(panel, "", r.Title, 8, 4);
        vcl::TEdit* edit = *r.Edit = Field(panel, r.EditName, r.Initial, 8, 24, kSubWidth - 60);
        // A fixed-pitch font, here and in the list, keeps texts padded with spaces, as the initial
        // ones are, in even columns.
        edit->Font.SetName("Courier New");
        // The same handler serves the constellation field Edit84, so a change made to it for one
        // of these edits affects the others.
        edit->OnChange = [this] { Edit84Change(); };
        // Copied out of the row, which does not outlive this method, so that the lambdas keep the
        // handlers themselves.
        const auto go = r.GoClick, list = r.ListClick, close = r.CloseClick;
        vcl::TImage* goPicture = Picture(panel, r.Go, "Idź", kSubWidth - 48, 24, 40, 22, [this, go] { (this->*go)(); });
        // Entered so that ShowSearchIconCaptions can draw the button again in the other language.
        // The close picture's "x" is the same in both and is not entered.
        paintedWords_.push_back({goPicture, "Idź", "GoTo"});
        vcl::TListBox* box = *r.List = List(panel, r.ListName, 8, 52, kSubWidth - 16, 240, [this, list] {
            (this->*list)();
        });
        box->Font.SetName("Courier New");
        Picture(panel, r.Close, "x", 8, 302, 22, 22, [this, close] { (this->*close)(); });
    }
}

// The text search panel: the phrase, the two choices, the results memo, the close picture.
void TCelvoObjects::CreateTextSearchPanel() {
    Panel340 = FloatingPanel("Panel340", kSubLeft, kPanelTop, 700, 560, [this] { Panel340Click(); });
    Text(Panel340, "Label514", "WYSZUKAJ TEKST", 8, 6, [this] { Panel34Click(); });
    // The title, this picture and the hidden Panel34 all run Panel34Click, so the search starts
    // the same way from each.
    Picture(Panel340, "Image243", "Szukaj", 620, 26, 70, 22, [this] { Panel34Click(); });
    Text(Panel340, "Label612", "Wprowadź ciąg znaków", 8, 30);
    Edit86 = Field(Panel340, "Edit86", "", 160, 26, 450);
    // The two choices under the results memo, which the start-up sets just below the phrase.
    CheckBox40 = Make<vcl::TCheckBox>(Panel340, "CheckBox40", 40, 502, 200, 20);
    CheckBox40->SetCaption("Tylko astro-słownik");
    CheckBox40->OnClick = [this] { CheckBox40Click(); };
    CheckBox56 = Make<vcl::TCheckBox>(Panel340, "CheckBox56", 260, 502, 260, 20);
    CheckBox56->SetCaption("Tylko Kartoteka i Notesy");
    CheckBox56->OnClick = [this] { CheckBox56Click(); };
    Memo14 = Make<vcl::TMemo>(Panel340, "Memo14", 8, 80, 684, 440);
    Memo14->SetColor(kFieldColour);
    Memo14->Font.SetColor(kTextColour);
    Memo14->SetScrollBars(vcl::ssVertical);
    Picture(Panel340, "Image245", "x", 8, 530, 22, 22, [this] { Image245Click(); });
    // This entry is placed on Panel3 and not on Panel340, which is why Panel3 has to be made
    // before this method runs.
    Hidden(Panel3, "Panel34", [this] { Panel34Click(); });
}
