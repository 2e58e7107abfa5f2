#include "vcl/gui/control_kit.h"

namespace vcl {

namespace {

template <class T>
T* Place(T* control, const std::string& name, int left, int top, int width, int height) {
    control->Name = name;
    control->SetBounds(left, top, width, height);
    return control;
}

// A control that acts as a button: the hand pointer over it, the command on its click.
void Bind(TControl* control, std::function<void()> click) {
    if (!click) return;
    control->SetCursor(crHandPoint);
    control->OnClick = std::move(click);
}

}  // namespace

TPanel* MakePanel(TWinControl* parent, const std::string& name, const std::string& caption, int left, int top,
                  int width, int height, std::function<void()> click) {
    auto* p = Place(new TPanel(parent), name, left, top, width, height);
    p->SetCaption(caption);
    p->SetColor(PanelColour);
    p->Font.SetColor(TextColour);
    Bind(p, std::move(click));
    return p;
}

TLabel* MakeLabel(TWinControl* parent, const std::string& name, const std::string& caption, int left, int top,
                  int width, int height, std::function<void()> click) {
    auto* l = Place(new TLabel(parent), name, left, top, width, height);
    l->SetCaption(caption);
    // Amber on the kit's own dark panels; on the window's panels, light by day, black (the
    // night theme gives every caption the night text).
    l->Font.SetColor(parent && parent->Color() == PanelColour ? TextColour : clBlack);
    Bind(l, std::move(click));
    return l;
}

TEdit* MakeEdit(TWinControl* parent, const std::string& name, int left, int top, int width) {
    auto* e = Place(new TEdit(parent), name, left, top, width, 22);
    e->SetColor(FieldColour);
    e->Font.SetColor(TextColour);
    return e;
}

TImage* MakeIcon(TWinControl* parent, const std::string& name, const std::string& glyph, int left, int top,
                 int width, int height, std::function<void()> click) {
    auto* image = Place(new TImage(parent), name, left, top, width, height);
    image->Picture.Bitmap().SetSize(width, height);
    TCanvas& c = image->Canvas();
    c.Brush.SetColor(0x303030);
    c.Pen.SetColor(0x606060);
    c.Rectangle(0, 0, width, height);
    c.Font.SetName("Arial");
    c.Font.SetSize(8);
    c.Font.SetColor(TextColour);
    c.Brush.SetStyle(bsClear);
    c.TextOut((width - c.TextWidth(glyph)) / 2, (height - c.TextHeight(glyph)) / 2, glyph);
    Bind(image, std::move(click));
    return image;
}

TLabel* MakeBlackLabel(TWinControl* parent, const std::string& name, const std::string& caption, int left, int top,
                       int width, int height, std::function<void()> click) {
    TLabel* l = MakeLabel(parent, name, caption, left, top, width, height, std::move(click));
    l->Font.SetColor(clBlack);
    return l;
}

TPanel* MakeSwatch(TWinControl* parent, const std::string& name, int left, int top, int width, int height,
                   TColor colour, std::function<void()> click) {
    TPanel* p = MakePanel(parent, name, "", left, top, width, height, std::move(click));
    p->SetColor(colour);
    p->SetColourSample(true);
    return p;
}

TPanel* MakeKey(TWinControl* parent, const std::string& name, const std::string& caption, int left, int top,
                int width, int height, std::function<void()> click) {
    TPanel* p = MakePanel(parent, name, caption, left, top, width, height, std::move(click));
    p->SetColor(0xD8D8D8);
    p->Font.SetColor(clBlack);
    p->Font.SetStyle(fsBold);
    return p;
}

}  // namespace vcl
