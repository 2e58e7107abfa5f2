#include "chart/label_editor_windows.h"

#include "chart/chart_controls.h"
#include "chart/chart_windows.h"

namespace {

using vcl::MakeControl;

vcl::TLabel* Text(vcl::TWinControl* parent, const std::string& name, const std::string& caption, int left, int top) {
    return chart::CaptionLabel(parent, caption, left, top, name);
}

vcl::TButton* EditorButton(vcl::TWinControl* parent, const std::string& name, const std::string& caption, int left, int top,
                     int width, int height = 26) {
    auto* b = MakeControl<vcl::TButton>(parent, name, left, top, width, height);
    b->SetCaption(caption);
    return b;
}

void GiveHint(vcl::TControl* c, const std::string& hint) {
    c->SetHint(hint);
    c->SetShowHint(true);
}

vcl::TListBox* List(vcl::TWinControl* parent, const std::string& name, int left, int top, int width, int height,
                    bool sorted) {
    auto* list = MakeControl<vcl::TListBox>(parent, name, left, top, width, height);
    list->SetSorted(sorted);
    list->Font.SetName("Courier New");
    return list;
}

vcl::TSpinEdit* Spin(vcl::TWinControl* parent, const std::string& name, int left, int top, int min, int max, int step,
                     int value) {
    auto* spin = MakeControl<vcl::TSpinEdit>(parent, name, left, top, 52, 22);
    spin->SetMinValue(min);
    spin->SetMaxValue(max);
    spin->SetIncrement(step);
    spin->SetValue(value);
    return spin;
}

// The entry a user picked in a list, if any.
std::optional<std::string> Picked(const vcl::TListBox* list) {
    if (list->ItemIndex() < 0) return std::nullopt;
    return list->Items[list->ItemIndex()];
}

// An offset panel: its caption, the vertical and horizontal spins and "G", "D", "L", "P".
template <class Editor>
vcl::TPanel* OffsetPanel(vcl::TWinControl* parent, Editor& editor, const std::string& name, const std::string& caption,
                         int left, int top, const std::string& vertical, const std::string& horizontal, int limit,
                         int firstButton) {
    auto* p = MakeControl<vcl::TPanel>(parent, name, left, top, 186, 96);
    p->SetCaption("");
    Text(p, "", caption, 8, 4)->Font.SetStyle(vcl::fsBold);
    Text(p, "", "pion", 8, 28);
    Text(p, "", "poziom", 90, 28);
    auto* v = Spin(p, vertical, 34, 24, -limit, limit, 2, 0);
    auto* h = Spin(p, horizontal, 130, 24, -limit, limit, 2, 0);
    v->SetWidth(50);
    h->SetWidth(50);
    GiveHint(v, "  Ustaw pionowe położenie  ");
    GiveHint(h, "  Ustaw poziome położenie  ");
    const char* captions[4] = {"G", "D", "L", "P"};
    for (int k = 0; k < 4; ++k) {
        const int number = firstButton + k;
        EditorButton(p, "Button" + std::to_string(number), captions[k], 8 + k * 44, 58, 38, 28)->OnClick = [&editor, number] {
            editor.OffsetButtonClick(number);
        };
    }
    return p;
}

// The editor's window events: its activation loads once per showing (the generator's
// folder and file name known by then), closing it marks the next showing.
template <class Editor>
void BindEditor(vcl::TForm& form, Editor& editor) {
    editor.CloseWindow = [&form] { form.Close(); };
    form.OnActivate = [&editor] {
        if (!editor.Generator && Mapa) editor.Generator = &Mapa->Settings;
        editor.FormActivate();
    };
    form.OnCloseQuery = [&editor] {
        editor.MarkShowing();
        return true;
    };
}

}  // namespace

TEDYT::TEDYT() {
    SetCaption("Velmora - edytor położenia opisów gwiazd na mapach");
    SetBorderStyle(vcl::bsDialog);
    SetClientWidth(994);
    SetClientHeight(631);
    SetColor(0x80AFDF);
    Font.SetName("Tahoma");
    Font.SetSize(8);
    auto& e = Editor;

    auto* title = Text(this, "Label3", "Velmora", 10, 8);
    title->SetTransparent(false);
    title->Font.SetStyle(vcl::fsBold);
    Text(this, "", "Gwiazdozbiór", 10, 28);
    ListBox1 = List(this, "ListBox1", 10, 44, 60, 560, false);
    GiveHint(ListBox1, "  Wybierz konstelację  ");
    Text(this, "", "Bayer", 80, 28);
    ListBox2 = List(this, "ListBox2", 80, 44, 60, 457, true);
    GiveHint(ListBox2, "  Wybierz oznaczenie Bayera  ");
    Text(this, "", "cyfra", 150, 28);
    ListBox3 = List(this, "ListBox3", 150, 44, 36, 100, true);
    GiveHint(ListBox3, "  wybierz cyfrę  ");
    ListBox3->SetVisible(false);
    Text(this, "", "Flamsteed", 196, 28);
    ListBox4 = List(this, "ListBox4", 196, 44, 56, 457, true);
    Text(this, "", "Nazwa własna", 262, 28);
    ListBox5 = List(this, "ListBox5", 262, 44, 180, 560, true);
    ListBox1->OnClick = [this] { if (auto s = Picked(ListBox1)) Editor.ListBox1Click(*s); };
    ListBox2->OnClick = [this] {
        if (auto s = Picked(ListBox2)) {
            // The same letter twice in the list: each entry stands for its own star.
            int earlier = 0;
            for (int k = 0; k < ListBox2->ItemIndex(); ++k) earlier += ListBox2->Items[k] == *s;
            Editor.ListBox2Click(*s, earlier);
        }
    };
    ListBox3->OnClick = [this] { if (auto s = Picked(ListBox3)) Editor.ListBox3Click(*s); };
    ListBox4->OnClick = [this] { if (auto s = Picked(ListBox4)) Editor.ListBox4Click(*s); };
    ListBox5->OnClick = [this] { if (auto s = Picked(ListBox5)) Editor.ListBox5Click(*s); };

    OffsetPanel(this, e, "Panel2", "Oznaczenie Bayera", 448, 44, "SpinEdit1", "SpinEdit2", 98, 13);
    OffsetPanel(this, e, "Panel1", "Nazwa własna", 448, 148, "SpinEdit3", "SpinEdit4", 98, 9);
    OffsetPanel(this, e, "Panel3", "Flamsteed", 448, 252, "SpinEdit5", "SpinEdit6", 98, 17);
    // Shown once a constellation is chosen.
    for (const char* name : {"Panel1", "Panel2", "Panel3"}) vcl::FindControl(*this, name)->SetVisible(false);
    for (int k = 1; k <= 6; ++k)
        dynamic_cast<vcl::TSpinEdit*>(vcl::FindControl(*this, "SpinEdit" + std::to_string(k)))->OnChange = [this] {
            Editor.SpinEdit1Change();
        };

    Panel4 = MakeControl<vcl::TPanel>(this, "Panel4", 640, 44, 345, 208);
    Panel4->SetCaption("");
    Panel4->SetColor(vcl::clWhite);
    Shape1 = MakeControl<vcl::TShape>(Panel4, "Shape1", 159, 107, 12, 12);
    Shape1->SetShape(vcl::stCircle);
    Shape1->Brush.SetColor(vcl::clBlack);
    Label17 = Text(Panel4, "Label17", "", 165, 113);
    Label20 = Text(Panel4, "Label20", "", 165, 113);
    Label20->Font.SetName("Symbol");
    Label18 = Text(Panel4, "Label18", "", 174, 113);
    Label19 = Text(Panel4, "Label19", "", 165, 113);
    Panel5 = MakeControl<vcl::TPanel>(this, "Panel5", 640, 44, 345, 208);
    Panel5->SetCaption("");
    Panel5->SetColor(vcl::clSkyBlue);

    const char* sizeCaptions[3] = {"nazwa własna ", "ozn. Bayera", "ozn. Flamsteeda "};
    for (int k = 0; k < 3; ++k) {
        Text(this, "", sizeCaptions[k], 640, 268 + k * 28);
        Spin(this, "SpinEdit" + std::to_string(7 + k), 740, 264 + k * 28, 6, 44, 1, 12);
    }
    MakeControl<vcl::TShape>(this, "Shape2", 646, 352, 12, 12)->SetShape(vcl::stCircle);
    Spin(this, "SpinEdit10", 740, 348, 6, 44, 1, 12);
    const auto spin = [this](const char* name) {
        return dynamic_cast<vcl::TSpinEdit*>(vcl::FindControl(*this, name));
    };
    spin("SpinEdit7")->OnChange = [this] { Editor.SpinEdit7Change(); };
    spin("SpinEdit8")->OnChange = [this] { Editor.SpinEdit8Change(); };
    spin("SpinEdit9")->OnChange = [this] { Editor.SpinEdit9Change(); };
    spin("SpinEdit10")->OnChange = [this] { Editor.SpinEdit10Change(); };

    // The chosen star.
    const struct {
        const char* name;
        const char* caption;
        int left, top;
    } chosen[] = {{"Label2", "", 820, 268},           {"Label5", "", 860, 268}, {"Label6", "", 880, 268},
                  {"Label1", "", 820, 292},           {"Label16", "Flamsteed =", 820, 316},
                  {"Label15", "", 900, 316}};
    for (const auto& c : chosen) {
        auto* l = Text(this, c.name, c.caption, c.left, c.top);
        l->SetTransparent(false);
        l->Font.SetStyle(vcl::fsBold);
        l->Font.SetSize(10);
    }
    dynamic_cast<vcl::TLabel*>(vcl::FindControl(*this, "Label5"))->Font.SetName("Symbol");
    auto* cover = MakeControl<vcl::TMemo>(this, "Memo2", 814, 262, 172, 76);
    cover->SetReadOnly(true);
    cover->SetColor(0x80AFDF);

    // The chosen line as it stands: columns 1-49 and 85-161.
    for (const auto& [name, top] : {std::pair{"Label11", 392}, std::pair{"Label12", 412}}) {
        auto* raw = Text(this, name, "", 454, top);
        raw->Font.SetName("Courier New");
        raw->Font.SetStyle(vcl::fsBold);
    }

    Button1 = EditorButton(this, "Button1", "Zapisz zmiany opisów tej gwiazdy", 454, 450, 260, 30);
    Button1->SetEnabled(false);
    Button1->OnClick = [this] { Editor.Button1Click(); };
    Button2 = EditorButton(this, "Button2", "  Zapisz i Wyjdź  ", 724, 450, 130, 30);
    Button2->OnClick = [this] { Editor.Button2Click(); };
    Button21 = EditorButton(this, "Button21", "MAPA - STARA", 864, 450, 120, 30);
    GiveHint(Button21, "  Pokaż ostatnio wygenerowaną mapę  ");
    Button21->OnClick = [this] { Editor.Button21Click(); };

    BindEditor(*this, e);
    // The star's dot is black on the white preview page; by night the page is dark, and the
    // dot shows in the night text's red as the preview's labels do.
    OnActivate = [this, activate = OnActivate] {
        Shape1->Brush.SetColor(vcl::ShownInk(vcl::clBlack));
        if (activate) activate();
    };
}

TDSO::TDSO() {
    SetCaption("Edycja położenia opisów obiektów mgławicowych");
    SetClientWidth(1040);
    SetClientHeight(640);
    SetColor(0xA0C8D8);
    Font.SetName("Tahoma");
    Font.SetSize(8);
    auto& e = Editor;
    using chart::TDsoCatalogue;

    Panel1 = MakeControl<vcl::TPanel>(this, "Panel1", 0, 0, 1033, 625);
    Panel1->SetCaption("");
    vcl::TPanel* p = Panel1;
    const struct {
        const char* caption;
        TDsoCatalogue catalogue;
        int left, width;
    } lists[4] = {{"Messier", TDsoCatalogue::Messier, 10, 70},
                  {"NGC", TDsoCatalogue::Ngc, 90, 70},
                  {"IC", TDsoCatalogue::Ic, 170, 70},
                  {"Dodatkowy", TDsoCatalogue::Additional, 250, 160}};
    vcl::TListBox** boxes[4] = {&ListBox1, &ListBox2, &ListBox3, &ListBox4};
    for (int k = 0; k < 4; ++k) {
        const auto& l = lists[k];
        Text(p, "", l.caption, l.left, 10)->Font.SetStyle(vcl::fsBold);
        vcl::TListBox* box = List(p, "ListBox" + std::to_string(k + 1), l.left, 28, l.width, 500, true);
        *boxes[k] = box;
        MakeControl<vcl::TEdit>(p, "Edit" + std::to_string(k + 1), l.left, 536, l.width, 22);
        auto* choose = EditorButton(p, "Button" + std::to_string(k + 3), "Wybierz", l.left, 564, l.width, 26);
        choose->SetEnabled(false);
        const TDsoCatalogue catalogue = l.catalogue;
        box->OnClick = [this, box, catalogue] { Editor.ListClick(catalogue, Picked(box)); };
        choose->OnClick = [this, catalogue] { Editor.ChooseClick(catalogue); };
    }

    auto* designation = Text(p, "Label1", "", 430, 28);
    designation->Font.SetStyle(vcl::fsBold);
    designation->Font.SetSize(12);
    auto* columns = Text(p, "Label2", "", 430, 56);
    columns->Font.SetName("Courier New");

    Panel4 = MakeControl<vcl::TPanel>(p, "Panel4", 430, 84, 345, 208);
    Panel4->SetCaption("");
    Panel4->SetColor(vcl::clWhite);
    Shape1 = MakeControl<vcl::TShape>(Panel4, "Shape1", 160, 107, 10, 10);
    Shape1->SetShape(vcl::stCircle);
    Shape1->Pen.SetColor(vcl::clNavy);
    Shape1->Pen.SetWidth(3);
    Shape1->Brush.SetStyle(vcl::bsClear);
    Label19 = Text(Panel4, "Label19", "", 153, 126);
    Label19->Font.SetName("Arial");
    Label19->Font.SetColor(vcl::clNavy);
    Label19->Font.SetSize(12);
    Panel5 = MakeControl<vcl::TPanel>(p, "Panel5", 430, 84, 345, 208);
    Panel5->SetCaption("");
    Panel5->SetColor(vcl::clSkyBlue);

    auto* warning = Text(p, "Label13", "Za duże powiększenie - zmień zakres mapy", 430, 298);
    warning->Font.SetStyle(vcl::fsBold);
    warning->Font.SetColor(0x0050DF);
    warning->SetVisible(false);

    vcl::TPanel* offsets = OffsetPanel(p, e, "Panel2", "Obiekt  mgławicowy", 790, 84, "SpinEdit1", "SpinEdit2", 99, 13);
    offsets->SetVisible(false);

    MakeControl<vcl::TShape>(p, "Shape2", 436, 330, 12, 12)->SetShape(vcl::stCircle);
    auto* extra = Spin(p, "SpinEdit10", 460, 326, 3, 44, 1, 5);
    extra->OnChange = [this] { Editor.SpinEdit10Change(); };
    Text(p, "", "wielkość opisu", 530, 330);
    auto* font = Spin(p, "SpinEdit7", 620, 326, 6, 44, 1, 12);
    font->OnChange = [this] { Editor.SpinEdit7Change(); };

    Button1 = EditorButton(p, "Button1", "Zapisz zmiany opisów tego obiektu", 430, 370, 240, 30);
    Button1->SetEnabled(false);
    Button1->OnClick = [this] { Editor.Button1Click(); };
    Button2 = EditorButton(p, "Button2", "  Zapisz i Wyjdź  ", 680, 370, 130, 30);
    Button2->OnClick = [this] { Editor.Button2Click(); };
    auto* last = EditorButton(p, "Button21", "MAPA - STARA", 820, 370, 120, 30);
    GiveHint(last, "  Pokaż ostatnio wygenerowaną mapę  ");
    last->OnClick = [this] { Editor.Button21Click(); };
    auto* whole = Text(p, "Label14", "EDYCJA PLIKU Z MGŁAWICAMI I OBIEKTAMI DODATKOWYMI", 430, 420);
    whole->Font.SetStyle(vcl::fsBold);
    whole->SetCursor(vcl::crHandPoint);
    whole->OnClick = [this] { Editor.Label14Click(); };

    Memo2 = MakeControl<vcl::TMemo>(this, "Memo2", 0, 0, 1033, 625);
    Memo2->Font.SetName("Courier New");
    Memo2->SetScrollBars(vcl::ssVertical);
    Memo2->SetWordWrap(false);
    GiveHint(Memo2, "  Dwukliknij w tekst, aby zapisać zamiany i zakończyć edycję  ");
    Memo2->SetVisible(false);
    Memo2->OnDblClick = [this] { Editor.Memo2DblClick(); };

    e.ClientSize = [this] { return std::pair{ClientWidth(), ClientHeight()}; };
    BindEditor(*this, e);
}
