// The variable-star lists, the Mira light-curve panel and the brightness calculator of the
// objects' part. The lists are filled at start-up and opened from the functions menu; the
// window layout places them.
#include "objects/objects_part.h"

#include "objects/panel_style.h"

#include "core/window_globals.h"
#include "vcl/runtime/numtext.h"

namespace {

constexpr vcl::TColor kCurveColour = objects_style::kTextColour;
constexpr vcl::TColor kTodayColour = 0x4040FF;

// The chart of the light curve: one period from x = 40 to 600, the maximum at y = 40 and
// the minimum at y = 440 (the handlers place the shapes in these pixels).
constexpr int kChartLeft = 40, kChartRight = 600, kChartTop = 40, kChartBottom = 440;

}  // namespace

vcl::TControl* TCelvoObjects::FindOnWindow(std::string_view name) {
    std::function<vcl::TControl*(vcl::TWinControl&)> find = [&](vcl::TWinControl& parent) -> vcl::TControl* {
        for (vcl::TControl* c : parent.Controls()) {
            if (c->Name == name) return c;
            if (auto* w = dynamic_cast<vcl::TWinControl*>(c))
                if (vcl::TControl* found = find(*w)) return found;
        }
        return nullptr;
    };
    return find(form_);
}

void TCelvoObjects::BindSearchTitles() {
    for (const char* title : {"Label642", "Label641", "Label611"})
        if (vcl::TControl* c = FindOnWindow(title)) {
            c->SetCursor(vcl::crHandPoint);
            c->OnClick = [this] { Panel34Click(); };
        }
}

void TCelvoObjects::CreateVariableStarLists() {
    struct TList {
        vcl::TListBox** List;
        const char* Name;
        int Width, Height;
        void (TCelvoObjectCommands::*Click)();
        void (TCelvoObjectCommands::*DblClick)();
    };
    const TList lists[] = {
        {&ListBox26, "ListBox26", 350, 450, nullptr, &TCelvoObjectCommands::ListBox26DblClick},
        {&ListBox27, "ListBox27", 350, 450, nullptr, &TCelvoObjectCommands::ListBox27DblClick},
        {&ListBox28, "ListBox28", 650, 450, &TCelvoObjectCommands::ListBox28Click,
         &TCelvoObjectCommands::ListBox28DblClick},
        {&ListBox30, "ListBox30", 524, 338, &TCelvoObjectCommands::ListBox30Click,
         &TCelvoObjectCommands::ListBox30DblClick},
        {&ListBox31, "ListBox31", 586, 450, &TCelvoObjectCommands::ListBox31Click,
         &TCelvoObjectCommands::ListBox31DblClick},
        {&ListBox32, "ListBox32", 200, 338, &TCelvoObjectCommands::ListBox32Click, nullptr},
    };
    for (const TList& l : lists) {
        const auto click = l.Click, dblClick = l.DblClick;
        vcl::TListBox* box = *l.List = List(&form_, l.Name, 100, 60, l.Width, l.Height, nullptr);
        if (click) box->OnClick = [this, click] { (this->*click)(); };
        if (dblClick) box->OnDblClick = [this, dblClick] { (this->*dblClick)(); };
        box->Font.SetName("Courier New");
        box->Hide();
    }
    // The lists' figures with the decimal sign of the language, the lines kept as the files
    // give them (the Mira lines' dates keep their points).
    ListBox28->ShownText = [](const std::string& line) { return vcl::DecimalsInLanguage(line, UiLanguage == "english"); };
    for (vcl::TListBox* box : {ListBox30, ListBox31})
        box->ShownText = [](const std::string& line) { return vcl::NumberInLanguage(line, UiLanguage == "english"); };
}

void TCelvoObjects::CreateLightCurvePanel() {
    Panel341 = FloatingPanel("Panel341", 100, 60, 700, 500, [this] { Panel341Click(); });
    Text(Panel341, "Label517", "", 10, 8);
    Picture(Panel341, "Image246", "GoTo", 605, 5, 30, 22, [this] { Image246Click(); });
    Picture(Panel341, "Image247", "x", 670, 6, 22, 20, [this] { Image247Click(); });

    auto shape = [&](const char* name, vcl::TShapeType kind, int left, int top, int width, int height,
                     vcl::TColor colour, bool filled) {
        auto* s = new vcl::TShape(Panel341);
        s->Name = name;
        s->SetBounds(left, top, width, height);
        if (*name) controls_.push_back(s);
        s->SetShape(kind);
        s->Pen.SetColor(colour);
        s->Brush.SetColor(colour);
        if (!filled) s->Brush.SetStyle(vcl::bsClear);
        s->OnClick = [this] { Panel341Click(); };
        return s;
    };
    // The frame of one period: maximum at the top, minimum at the bottom.
    shape("", vcl::stRectangle, kChartLeft, kChartTop, kChartRight - kChartLeft + 1, kChartBottom - kChartTop + 1,
          0x606060, false);
    // Today: the phase line across the period, the brightness line and the marker where they meet.
    shape("Shape77", vcl::stRectangle, kChartLeft, kChartTop, 1, kChartBottom - kChartTop, kTodayColour, true);
    shape("Shape78", vcl::stRectangle, kChartLeft, kChartTop, kChartRight - kChartLeft, 1, kTodayColour, true);
    // The minimum and the points of the falling and rising branches.
    shape("Shape81", vcl::stCircle, kChartLeft, kChartBottom - 8, 16, 16, kCurveColour, true);
    for (const char* name : {"Shape82", "Shape83", "Shape84", "Shape85", "Shape86", "Shape87"})
        shape(name, vcl::stCircle, kChartLeft, kChartTop, 10, 10, kCurveColour, true);
    shape("Shape88", vcl::stEllipse, kChartLeft - 6, kChartTop - 8, 12, 16, kTodayColour, false);

    Text(Panel341, "Label521", "", kChartRight + 10, kChartTop - 6);   // maximum magnitude
    Text(Panel341, "Label522", "", kChartRight + 10, kChartBottom - 6);  // minimum magnitude
    Text(Panel341, "Label519", "", kChartLeft - 20, kChartBottom + 12);  // the last maximum
    Text(Panel341, "Label520", "", kChartRight - 40, kChartBottom + 12); // the next maximum
    Text(Panel341, "Label526", "", kChartLeft, kChartBottom + 30);       // the minimum
    for (const char* name : {"Label518", "Label523", "Label524", "Label525"}) {
        vcl::TLabel* today = Text(Panel341, name, "", kChartLeft, kChartTop);
        today->Font.SetColor(vcl::clWhite);
    }
    for (vcl::TControl* c : Panel341->Controls())
        if (auto* label = dynamic_cast<vcl::TLabel*>(c); label && !label->OnClick)
            label->OnClick = [this] { Panel341Click(); };
}

void TCelvoObjects::CreateCalculatorPanel() {
    Panel210 = FloatingPanel("Panel210", 100, 60, 330, 150, [this] { Panel210Click(); });
    Text(Panel210, "Label674", "KALKULATOR GWIAZD ZMIENNYCH", 10, 8);
    Picture(Panel210, "Image240", "x", 300, 6, 22, 20, [this] { Image240Click(); });
    // a, m, n, b from left to right under their captions.
    Text(Panel210, "", "jasn.  a", 10, 34);
    Edit51 = Field(Panel210, "Edit51", "+0,00", 10, 52, 70);
    Text(Panel210, "", "m", 96, 34);
    SpinEdit12 = Make<vcl::TSpinEdit>(Panel210, "SpinEdit12", 96, 52, 50, 22);
    Text(Panel210, "", "n", 160, 34);
    SpinEdit13 = Make<vcl::TSpinEdit>(Panel210, "SpinEdit13", 160, 52, 50, 22);
    for (vcl::TSpinEdit* spin : {SpinEdit12, SpinEdit13}) {
        spin->SetMinValue(1);
        spin->SetMaxValue(9);
        spin->SetColor(objects_style::kFieldColour);
        spin->Font.SetColor(objects_style::kTextColour);
    }
    SpinEdit12->SetValue(2);
    SpinEdit13->SetValue(3);
    SpinEdit12->OnChange = [this] { SpinEdit12Change(); };
    SpinEdit13->OnChange = [this] { SpinEdit13Change(); };
    Text(Panel210, "", "jasn. b", 226, 34);
    Edit52 = Field(Panel210, "Edit52", "+2,00", 226, 52, 70);
    auto* button57 = Make<vcl::TButton>(Panel210, "Button57", 10, 86, 60, 24);
    button57->SetCaption("licz");
    button57->OnClick = [this] { Button57Click(); };
    auto* panel211 = Make<vcl::TPanel>(Panel210, "Panel211", 226, 86, 90, 24);
    panel211->SetCaption("OBLICZ");
    panel211->SetColor(objects_style::kTileColour);
    panel211->Font.SetColor(vcl::clWhite);
    panel211->SetCursor(vcl::crHandPoint);
    panel211->OnClick = [this] { Button57Click(); };
    Label334 = Text(Panel210, "Label334", "Jasność =", 10, 122);
}
