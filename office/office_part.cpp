/*
 * Builds the office and links panels on the main window and ties their clicks to the handlers
 * inherited from TCelvoOfficeCommands or to commands run by name. The constructor creates both
 * panels hidden. BindOffice comes later, once the panels of the other parts exist, because it
 * finds them by name; TakeOfficePictures likewise needs the tile pictures loaded first. The
 * headers and the close icon are drawn in code and can be painted again at any time.
 */
#include "office/office_part.h"
#include "core/commands.h"

#include "office/model/link_sets.h"
#include "vcl/gui/controls.h"
#include "office/office_windows.h"
#include "state/startup_files.h"

namespace {

constexpr vcl::TColor kOfficeColour = 0x404040;
constexpr vcl::TColor kHeaderTop = 0x5A2A10;     // deep blue, 0xBBGGRR
constexpr vcl::TColor kHeaderBottom = 0xB07840;  // lighter blue

// Mixes two colours channel by channel: step 0 gives a, step equal to steps gives b. steps must
// not be zero.
vcl::TColor Blend(vcl::TColor a, vcl::TColor b, int step, int steps) {
    auto channel = [&](int shift) {
        const int ca = (static_cast<int>(a) >> shift) & 0xFF, cb = (static_cast<int>(b) >> shift) & 0xFF;
        // Multiplied before the division, since step / steps alone would be 0 in whole numbers.
        // Blue from 0x5A (90) to 0xB0 (176) at step 16 of 32 gives 90 + 86 * 16 / 32 = 133. The
        // signed difference also lets a channel fall.
        return (ca + (cb - ca) * step / steps) << shift;
    };
    return static_cast<vcl::TColor>(channel(0) | channel(8) | channel(16));
}

// The header picture: a band of evening sky with a few stars.
void DrawHeader(vcl::TImage& image) {
    vcl::TCanvas& c = image.Canvas();
    const int w = image.Width(), h = image.Height();
    // One line per row covers the whole picture, so painting again leaves nothing of the old one.
    // The last row stops just short of kHeaderBottom, as y never reaches h.
    for (int y = 0; y < h; ++y) {
        c.Pen.SetColor(Blend(kHeaderTop, kHeaderBottom, y, h));
        c.MoveTo(0, y);
        c.LineTo(w, y);
    }
    c.Pen.SetColor(vcl::clWhite);
    c.Brush.SetColor(vcl::clWhite);
    // The places come from fixed arithmetic, not from chance, so each repaint puts the stars where
    // they were. In a 700 by 79 picture star 1 lies at x = 210 % 700 = 210, y = 70 % 71 = 70 and
    // is 3 pixels wide. The remainder by h - 8 keeps stars off the bottom edge and needs a picture
    // higher than 8 pixels.
    for (int i = 0; i < 40; ++i) {
        const int x = (i * 173 + 37) % w, y = (i * 59 + 11) % (h - 8);
        c.Ellipse(x, y, x + 2 + i % 2, y + 2 + i % 2);
    }
}

// The close icon: a white cross on red.
void DrawClose(vcl::TImage& image) {
    vcl::TCanvas& c = image.Canvas();
    const int w = image.Width(), h = image.Height();
    // Pen and brush share the colour, so the rectangle shows no outline.
    c.Brush.SetColor(0x2020B0);
    c.Pen.SetColor(0x2020B0);
    c.Rectangle(0, 0, w, h);
    c.Pen.SetColor(vcl::clWhite);
    c.Pen.SetWidth(2);
    // In the 23 by 19 icon the strokes run from (7, 5) to (16, 14) and from (16, 5) to (7, 14), a
    // square cross of 9 pixels a side.
    c.MoveTo(7, 5);
    c.LineTo(w - 7, h - 5);
    c.MoveTo(w - 7, 5);
    c.LineTo(7, h - 5);
}

}  // namespace

// Only a reference to the window is kept, so the window must outlive this object. The click
// handlers capture this, so the object must in turn stay alive, at the same address, as long as
// its controls can be clicked.
TCelvoOffice::TCelvoOffice(vcl::TForm& window) : form_(window) {
    CreateOfficePanel();
    CreateLinksPanel();
}

// The picture, the caption and the icon lie on the tile and take the clicks that fall on them, so
// each gets its own copy of entry; without it parts of the tile would not respond. The picture is
// made first, so that the caption and the icon lie over it.
vcl::TPanel* TCelvoOffice::Tile(const std::string& name, const std::string& caption, int left, int top,
                                const char* picture, const char* label, const char* icon, int iconLeft,
                                int iconWidth, std::function<void()> entry) {
    auto* tile = vcl::MakeControl<vcl::TPanel>(Panel394, name, left, top, 185, 78);
    tile->SetBevelOuter(vcl::bvNone);
    tile->SetCursor(vcl::crHandPoint);
    tile->OnClick = entry;
    auto* back = vcl::MakeControl<vcl::TImage>(tile, picture, 30, 0, 185, 78);
    back->SetCursor(vcl::crHandPoint);
    back->OnClick = entry;
    auto* text = vcl::MakeControl<vcl::TLabel>(tile, label, 12, 8, 170, 22);
    text->SetCaption(caption);
    text->SetTransparent(true);
    text->Font.SetName("Tahoma");
    text->Font.SetHeight(16);
    text->Font.SetStyle(vcl::fsBold);
    text->Font.SetColor(vcl::clWhite);
    text->SetCursor(vcl::crHandPoint);
    text->OnClick = entry;
    auto* picture24 = vcl::MakeControl<vcl::TImage>(tile, icon, iconLeft, 40, iconWidth, 24);
    picture24->SetCursor(vcl::crHandPoint);
    picture24->OnClick = entry;
    return tile;
}

void TCelvoOffice::TakeOfficePictures() {
    // The notes picture is a bar with room for a menu's caption beside its symbol (the square
    // at its left end): the tile shows the symbol, as the other tiles show theirs, not the
    // whole bar shrunk to a thin line.
    auto* icon = dynamic_cast<vcl::TImage*>(vcl::FindControl(*Panel396, "Image335"));
    // Without the control or a loaded picture there is nothing to crop.
    if (!icon || icon->Picture.Bitmap().Empty()) return;
    vcl::TBitmap& picture = icon->Picture.Bitmap();
    // Cuts the width down to the height, so a 120 by 24 bar becomes 24 by 24. A picture already
    // square or upright is left alone, which makes a second call harmless.
    if (picture.Width() > picture.Height()) picture.SetSize(picture.Height(), picture.Height());
}

void TCelvoOffice::PaintOfficePictures() {
    DrawHeader(*Image390);
    DrawClose(*Image397);
    DrawHeader(*Image398);
}

void TCelvoOffice::CreateOfficePanel() {
    // The backdrop first, so that the office panel lies on it.
    Panel406 = vcl::MakeControl<vcl::TPanel>(&form_, "Panel406", 0, 0, 2200, 2500);
    Panel406->SetBevelOuter(vcl::bvNone);
    Panel406->SetColor(kOfficeColour);
    Panel406->Hide();

    Panel394 = vcl::MakeControl<vcl::TPanel>(&form_, "Panel394", 0, 0, 485, 320);
    Panel394->SetBevelOuter(vcl::bvNone);
    Panel394->SetColor(kOfficeColour);
    Panel394->OnClick = [this] { Panel394Click(); };
    Panel394->Hide();
    // Wider than the panel on both sides: it runs from -121 to 579, and the panel shows 0 to 485
    // of it.
    Image390 = vcl::MakeControl<vcl::TImage>(Panel394, "Image390", -121, 0, 700, 79);
    DrawHeader(*Image390);
    Label629 = vcl::MakeControl<vcl::TLabel>(Panel394, "Label629", 85, 21, 380, 30);
    Label629->SetCaption("BIURO - pomoc podręczna");
    Label629->SetTransparent(true);
    Label629->Font.SetName("Tahoma");
    Label629->Font.SetHeight(24);
    Label629->Font.SetStyle(vcl::fsBold);
    Label629->Font.SetColor(vcl::clWhite);
    Image397 = vcl::MakeControl<vcl::TImage>(Panel394, "Image397", 445, 291, 23, 19);
    Image397->SetCursor(vcl::crHandPoint);
    Image397->OnClick = [this] { Image397Click(); };
    DrawClose(*Image397);

    // The captions are Polish in both languages.
    Panel395 = Tile("Panel395", "Kartoteki", 44, 100, "Image377", "Label624", "Image334", 64, 63,
                    [this] { Panel395Click(); });
    Panel397 = Tile("Panel397", "Wyszukiwarka", 251, 100, "Image378", "Label626", "Image244", 64, 63,
                    [this] { Panel397Click(); });
    Panel396 = Tile("Panel396", "Notatnik", 44, 200, "Image376", "Label625", "Image335", 64, 63,
                    [this] { Panel396Click(); });
    Panel401 = Tile("Panel401", "Linki", 250, 199, "Image375", "Label630", "Image274", 77, 31,
                    [this] { Panel401Click(); });
    // "Terminarz": the diary, a low tile along the bottom edge.
    Panel399 = vcl::MakeControl<vcl::TPanel>(Panel394, "Panel399", 44, 286, 200, 26);
    // The tiles above end at 200 + 78 = 278, and this one ends at 286 + 26 = 312, inside the
    // panel's height of 320.
    Panel399->SetBevelOuter(vcl::bvNone);
    Panel399->SetCursor(vcl::crHandPoint);
    // The diary's handlers are not members of this class, so they are reached by command name when
    // the click comes. The three names must match the commands exactly.
    Panel399->OnClick = [] { RunCommand("Panel399Click"); };
    auto* label628 = vcl::MakeControl<vcl::TLabel>(Panel399, "Label628", 40, 4, 150, 18);
    label628->SetCaption("Terminarz");
    label628->SetTransparent(true);
    label628->Font.SetName("Tahoma");
    label628->Font.SetHeight(16);
    label628->Font.SetStyle(vcl::fsBold);
    label628->Font.SetColor(vcl::clWhite);
    label628->SetCursor(vcl::crHandPoint);
    label628->OnClick = [] { RunCommand("Label628Click"); };
    auto* image341 = vcl::MakeControl<vcl::TImage>(Panel399, "Image341", 6, 2, 30, 22);
    image341->SetCursor(vcl::crHandPoint);
    image341->OnClick = [] { RunCommand("Image341Click"); };
}

void TCelvoOffice::CreateLinksPanel() {
    Panel359 = vcl::MakeControl<vcl::TPanel>(&form_, "Panel359", 0, 0, 815, 439);
    Panel359->SetBevelOuter(vcl::bvNone);
    Panel359->SetCursor(vcl::crHandPoint);
    Panel359->SetColor(kOfficeColour);
    Panel359->OnClick = [this] { Panel359Click(); };
    Panel359->Hide();
    Image398 = vcl::MakeControl<vcl::TImage>(Panel359, "Image398", 0, 0, 815, 32);
    DrawHeader(*Image398);
    Image398->OnClick = [] { RunCommand("Image383Click"); };
    Label642 = vcl::MakeControl<vcl::TLabel>(Panel359, "Label642", 290, 3, 400, 26);
    Label642->SetCaption("LINKI - zestaw nr 1");
    Label642->SetTransparent(true);
    Label642->Font.SetName("Verdana");
    Label642->Font.SetHeight(21);
    Label642->Font.SetStyle(vcl::fsBold);
    Label642->Font.SetColor(vcl::clWhite);

    // Gives the panel's buttons their common look and returns the button, so that the caller can
    // change what differs.
    auto button = [this](const std::string& name, const std::string& caption, int left, int top, int width,
                         int height, std::function<void()> click) {
        auto* b = vcl::MakeControl<vcl::TButton>(Panel359, name, left, top, width, height);
        b->SetCaption(caption);
        b->SetCursor(vcl::crHandPoint);
        b->Font.SetName("Calibri");
        b->Font.SetHeight(16);
        b->OnClick = std::move(click);
        return b;
    };
    // Two groups of five, 37 pixels apart. The gap from 215 to 602 holds Button115 and Button116.
    static const int setLeft[10] = {39, 76, 113, 150, 187, 602, 639, 676, 713, 750};
    for (int n = 1; n <= 10; ++n) {
        // office::SetButtons holds the control names, the member SetButtons the controls
        // themselves; both keep set n at n - 1. The handler copies n, as the loop variable is gone
        // by the time of a click.
        vcl::TButton* b = button(office::SetButtons[static_cast<size_t>(n - 1)], std::to_string(n), setLeft[n - 1], 39,
                                 28, 25, [this, n] { LinkSetClick(n); });
        b->Font.SetName("Tahoma");
        // Set 1 starts out larger, in step with the title, which starts with number 1.
        b->Font.SetSize(n == 1 ? 14 : 10);
        b->Font.SetStyle(vcl::fsBold);
        SetButtons[static_cast<size_t>(n - 1)] = b;
    }
    Button115 = button("Button115", "Edycja linków", 243, 39, 145, 23, [this] { Button115Click(); });
    Button116 = button("Button116", "Odśwież", 429, 39, 131, 23, [this] { Button116Click(); });
    // Two columns of twelve, 30 pixels a row: link 12 lies at left 39, top 66 + 30 * 11 = 396, and
    // link 13 starts the right column at left 429, top 66. The captions start empty.
    for (int k = 1; k <= LinkCount; ++k) {
        const bool left = k <= 12;
        LinkButtons[static_cast<size_t>(k - 1)] =
            button(office::LinkButtons[static_cast<size_t>(k - 1)], "", left ? 39 : 429, 66 + 30 * (left ? k - 1 : k - 13),
                   350, 25, [this, k] { LinkClick(k); });
        // A caption wider than its button shows its start and ends in "…".
        LinkButtons[static_cast<size_t>(k - 1)]->SetEllipsisPosition(vcl::epEndEllipsis);
    }
    Image275 = vcl::MakeControl<vcl::TImage>(Panel359, "Image275", 785, 402, 23, 19);
    Image275->SetCursor(vcl::crHandPoint);
    // Image275Click reads Edit89, Edit90 and Edit91 by name, so these fields must exist although
    // they stay hidden.
    Image275->OnClick = [this] { Image275Click(); };

    // The three further addresses of "./net_link.txt" and the link editing panel are never
    // shown; the save-and-close icon writes the addresses back.
    for (const char* name : {"Edit89", "Edit90", "Edit91"}) vcl::MakeControl<vcl::TEdit>(Panel359, name, 0, 0, 10, 10)->Hide();
    Panel320 = vcl::MakeControl<vcl::TPanel>(&form_, "Panel320", 0, 0, 300, 200);
    Panel320->Hide();
    vcl::MakeControl<vcl::TLabel>(Panel320, "Label504", 8, 8, 200, 16)->OnClick = [this] { Label504Click(); };
}

// A control not found is skipped without a message, so a call made before the other parts have
// created their panels would leave those panels without their close clicks. Binding replaces any
// click handler the control had.
void TCelvoOffice::BindOffice() {
    auto click = [this](const char* name, void (TCelvoOfficeCommands::*handler)()) {
        if (vcl::TControl* c = vcl::FindControl(form_, name)) c->OnClick = [this, handler] { (this->*handler)(); };
    };
    click("Panel360", &TCelvoOfficeCommands::Panel360Click);
    click("Image278", &TCelvoOfficeCommands::Image278Click);
    click("Label574", &TCelvoOfficeCommands::Label574Click);
    click("Panel365", &TCelvoOfficeCommands::Panel365Click);
    click("Image279", &TCelvoOfficeCommands::Image279Click);
    // These four share a handler that only redraws; unlike the panels above, it does not hide
    // them.
    for (const char* panel : {"Panel351", "Panel355", "Panel391", "Panel392"})
        click(panel, &TCelvoOfficeCommands::Panel321Click);
    // The diary panel that "Terminarz" opens lies above the office panel.
    if (vcl::TControl* diary = vcl::FindControl(form_, "Panel412")) diary->BringToFront();
}

// Does nothing until the window has been created.
void TCelvoOffice::ShowCardFileWindow() {
    if (Kartot) Kartot->ShowModal();
}

void TCelvoOffice::ShowNotebookWindow() {
    if (Notatnik) {
        // Must come before ShowModal, which returns only once the window has closed.
        Notatnik->MarkShowing();
        Notatnik->ShowModal();
    }
}
