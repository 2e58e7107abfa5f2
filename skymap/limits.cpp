// The limits panel "OGRANICZENIA": the limiting magnitudes with their arrows, the double-star
// filter, the variable-type filter, the deep-sky type switches and "ZAPISZ USTAWIENIA".
#include "skymap/model/limits.h"
#include "skymap/skymap_part.h"

namespace {

const struct {
    const char* Panel;
    const char* Title;
} TypeSwitches[] = {{"Panel25", "Galaktyki"},       {"Panel26", "Gromady kuliste"},
                    {"Panel27", "Gromady otwarte"}, {"Panel28", "Jasne mgławice"},
                    {"Panel29", "Pozostałości po SN"}, {"Panel30", "Ciemne mgławice"},
                    {"Panel31", "Mgławice planetarne"}, {"Panel32", "Pozostałe"}};

vcl::TLabel* Caption(vcl::TWinControl* parent, const std::string& name, const std::string& text, int left, int top) {
    auto* label = new vcl::TLabel(parent);
    label->Name = name;
    label->SetCaption(text);
    label->SetBounds(left, top, 120, 16);
    return label;
}

vcl::TImage* Arrow(vcl::TWinControl* parent, const char* name, bool increase, int left, int top) {
    auto* image = new vcl::TImage(parent);
    image->Name = name;
    image->SetBounds(left, top, 16, 16);
    vcl::TCanvas& c = image->Canvas();
    c.Brush.SetColor(0x101010);
    c.Rectangle(0, 0, 16, 16);
    c.Brush.SetColor(0x4080C0);
    c.Pen.SetColor(0x4080C0);
    if (increase) c.Polygon({{4, 3}, {12, 8}, {4, 13}});
    else c.Polygon({{12, 3}, {4, 8}, {12, 13}});
    return image;
}

vcl::TEdit* Field(vcl::TWinControl* parent, const char* name, const char* text, int left, int top, int width) {
    auto* edit = new vcl::TEdit(parent);
    edit->Name = name;
    edit->SetText(text);
    edit->SetBounds(left, top, width, 20);
    return edit;
}

}  // namespace

void TCelvoSkyMap::CreateLimitsPanel() {
    Panel316 = new vcl::TPanel(&window_);
    Panel316->Name = "Panel316";
    Panel316->SetBounds(360, 40, 482, 330);  // room for the double stars' title at 200
    Panel316->SetColor(0x080808);
    Panel316->Font.SetColor(0x3366AA);
    Caption(Panel316, "Label316Title", "OGRANICZENIA", 8, 4);
    Caption(Panel316, "Label316Limits", "Jasności graniczne", 8, 24);

    int row = 0;
    for (const TMapLayer* r : skymap::LimitRows()) {
        const int top = 44 + row * 20;
        Caption(Panel316, std::string("Label316Row") + std::to_string(row), r->LimitTitle, 8, top);
        const std::string decrease = r->LimitDecrease, increase = r->LimitIncrease;
        Arrow(Panel316, r->LimitDecrease, false, 110, top)->OnClick = [this, decrease] { LimitArrowClick(decrease); };
        auto* value = Caption(Panel316, r->LimitLabel, "10", 132, top);
        value->SetWidth(30);
        Arrow(Panel316, r->LimitIncrease, true, 164, top)->OnClick = [this, increase] { LimitArrowClick(increase); };
        ++row;
    }

    const int x = 200;
    Caption(Panel316, "Label316Doubles", "Gwiazdy podwójne (przecinek jako separator dziesiętny)", x, 24)->SetWidth(260);
    Caption(Panel316, "Label316Min", "min.", x, 46);
    Field(Panel316, "Edit18", "1,4", x + 40, 44, 50);
    Caption(Panel316, "Label316Max", "max.", x + 100, 46);
    Field(Panel316, "Edit19", "6,5", x + 140, 44, 50);
    Caption(Panel316, "Label316Dmag", "max dmag", x, 70);
    Field(Panel316, "Edit92", "3,5", x + 60, 68, 50);

    Caption(Panel316, "Label316Types", "Typ zmienności", x, 96);
    Edit20 = Field(Panel316, "Edit20", "", x + 100, 94, 80);
    Edit20->OnChange = [this] { Edit20Change(); };
    // The two lists of variable types, each wide enough for its longest type (five or six
    // letters) beside its vertical scroll bar, and as tall as the room above the type
    // switches allows: a few entries at a time.
    const int listWidth = 64, listTop = 116, listHeight = 62, typesTop = listTop + listHeight + 4;
    ListBox6 = new vcl::TListBox(Panel316);
    ListBox6->Name = "ListBox6";
    ListBox6->SetBounds(x, listTop, listWidth, listHeight);
    ListBox6->OnClick = [this] { ListBox6Click(); };
    ListBox7 = new vcl::TListBox(Panel316);
    ListBox7->Name = "ListBox7";
    ListBox7->SetBounds(x + listWidth + 2, listTop, listWidth, listHeight);
    ListBox7->OnClick = [this] { ListBox7Click(); };
    // The filter command's two captions, right of the lists (the English one reaches within a
    // few pixels of the panel's edge); the main window binds their clicks.
    const int commandLeft = x + 2 * listWidth + 8;
    Caption(Panel316, "Label81", "pusto  =  wszystkie", commandLeft, listTop);
    Caption(Panel316, "Label82", "POKAŻ TE ZMIENNE", commandLeft, listTop + 18);

    int k = 0;
    for (const auto& t : TypeSwitches) {
        const int top = typesTop + k * 18;
        Caption(Panel316, std::string("Label316Type") + std::to_string(k), t.Title, x, top);
        auto* panel = new vcl::TPanel(Panel316);
        panel->Name = t.Panel;
        panel->SetCaption("TAK");
        panel->SetBounds(x + 130, top - 1, 40, 17);
        panel->SetColor(0x181818);
        const std::string name = t.Panel;
        panel->OnClick = [this, name] { DsoTypePanelClick(name); };
        ++k;
    }

    auto* save = new vcl::TPanel(Panel316);
    save->Name = "Panel393";
    save->SetCaption("ZAPISZ USTAWIENIA");
    save->SetBounds(8, 300, 180, 22);
    save->SetColor(0x181818);
    save->OnClick = [this] { Panel393Click(); };
    // The close picture in the title row: takes the double-star fields and closes the panel,
    // as "ZAPISZ USTAWIENIA" does (the loader gives it its picture).
    auto* close = new vcl::TImage(Panel316);
    close->Name = "Image228";
    close->SetBounds(Panel316->Width() - 22, 4, 16, 16);
    close->Picture.Bitmap().SetSize(16, 16);
    vcl::TCanvas& cc = close->Canvas();
    cc.Brush.SetColor(0x101010);
    cc.FillRect(vcl::Bounds(0, 0, 16, 16));
    cc.Pen.SetColor(0x4080C0);
    cc.MoveTo(3, 3);
    cc.LineTo(13, 13);
    cc.MoveTo(12, 3);
    cc.LineTo(2, 13);
    close->SetCursor(vcl::crHandPoint);
    close->OnClick = [this] { Image228Click(); };
    Panel316->Hide();
}

void TCelvoSkyMap::ListBox6Click() {
    if (ListBox6->ItemIndex() >= 0) VariableTypePicked(ListBox6->Items[ListBox6->ItemIndex()]);
}

void TCelvoSkyMap::ListBox7Click() {
    if (ListBox7->ItemIndex() >= 0) VariableTypePicked(ListBox7->Items[ListBox7->ItemIndex()]);
}
