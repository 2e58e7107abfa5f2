// The objects' part: the user's object list panel Panel106 with its sorted list ListBox11,
// its buttons and the web-page buttons of a line's kind, and the entry panel Panel266 for a
// typed object with the SAO fill-in and the chart label switch.
#include "objects/objects_part.h"
#include "objects/panel_style.h"

#include "core/window_globals.h"
#include "state/user_list.h"

using namespace objects_style;

void TCelvoObjects::CreateUserListPanels() {
    // The list panel (placed and sized by the window layout).
    Panel106 = Make<vcl::TPanel>(&form_, "Panel106", 2, 60, 806, 405);
    Panel106->SetColor(kPanelColour);
    Panel106->Font.SetColor(kTextColour);
    Panel106->OnClick = [this] { Panel106Click(); };
    Panel106->Hide();
    Text(Panel106, "Label189", "LISTA OBIEKTÓW UŻYTKOWNIKA", 10, 6);
    Button(Panel106, "Panel132", "Zamknij", 716, 4, 80, 20, [this] { Panel132Click(); })->Hide();
    ListBox11 = List(Panel106, "ListBox11", 10, 28, 789, 300, [this] { ListBox11Click(); });
    ListBox11->SetSorted(true);
    ListBox11->Font.SetName("Courier New");
    ListBox11->OnDblClick = [this] { ListBox11DblClick(); };
    // The lines as the file keeps them, shown with the decimal sign of the language.
    ListBox11->ShownText = [](const std::string& line) { return userlist::ShownLine(line, UiLanguage == "english"); };

    const int row = 336, row2 = 366;
    auto* hint = Make<vcl::TPanel>(Panel106, "Panel111", 10, row, 200, 24);
    hint->SetCaption("Dwukliknij aby ustawić");
    hint->SetColor(kPanelColour);
    hint->Font.SetColor(kTextColour);
    hint->SetBevelOuter(vcl::bvNone);
    Button(Panel106, "Panel107", "Usuń", 220, row, 90, 24, [this] { Panel107Click(); })->Hide();
    Button(Panel106, "Panel115", "Usuń wszystko", 320, row, 120, 24, [this] { Panel115Click(); });
    Button(Panel106, "Panel265", "Dodaj", 450, row, 90, 24, [this] { Panel265Click(); });
    Button(Panel106, "Panel109", "Zapisz i wyjdź", 650, row, 140, 24, [this] { Panel109Click(); });
    // The buttons of the selected line's kind.
    Button(Panel106, "Panel251", "AAVSO map", 10, row2, 110, 24, [this] { Panel251Click(); })->Hide();
    Button(Panel106, "Panel252", "www Messier", 130, row2, 110, 24, [this] { Panel252Click(); })->Hide();
    Button(Panel106, "Panel253", "www NGC", 250, row2, 110, 24, [this] { Panel253Click(); })->Hide();
    Button(Panel106, "Panel254", "www IC", 370, row2, 110, 24, [this] { Panel254Click(); })->Hide();
    Button(Panel106, "Panel255", "www asteroid", 490, row2, 110, 24, [this] { Panel255Click(); })->Hide();
    Button(Panel106, "Panel258", "Gwiazda do koniunkcji", 610, row2, 180, 24, [this] { Panel258Click(); })->Hide();

    // The entry panel (centred by the window layout).
    Panel266 = Make<vcl::TPanel>(&form_, "Panel266", 200, 120, 560, 330);
    Panel266->SetColor(kPanelColour);
    Panel266->Font.SetColor(kTextColour);
    Panel266->OnClick = [this] { Panel266Click(); };
    Panel266->Hide();
    Text(Panel266, "Label409", "Dodawanie nowych obiektów użytkownika", 10, 6);
    Button(Panel266, "Panel269", "Zamknij", 470, 4, 80, 20, [this] { Panel269Click(); });
    Text(Panel266, "Label266Name", "Nazwa", 10, 36);
    Field(Panel266, "Edit59", "", 130, 32, 300);

    Text(Panel266, "Label266Ra", "Rektascensja  h  m  s", 10, 72);
    Field(Panel266, "Edit60", "0", 200, 68, 40);
    Field(Panel266, "Edit61", "0", 244, 68, 40);
    Field(Panel266, "Edit62", "0,00", 288, 68, 60);
    Text(Panel266, "Label266Dec", "Deklinacja  °  ′  ″", 10, 100);
    Field(Panel266, "Edit63", "0", 200, 96, 40);
    Field(Panel266, "Edit64", "0", 244, 96, 40);
    Field(Panel266, "Edit65", "0,00", 288, 96, 60);
    Button(Panel266, "Panel267", "Dodaj do listy", 370, 82, 150, 24, [this] { Panel267Click(); });

    Text(Panel266, "Label266Decimal", "Rektascensja [h], deklinacja [°]", 10, 144);
    Field(Panel266, "Edit66", "0,0", 200, 164, 120);
    Field(Panel266, "Edit67", "0,0", 200, 192, 120);
    Button(Panel266, "Panel268", "Dodaj do listy", 370, 176, 150, 24, [this] { Panel268Click(); });

    Text(Panel266, "Label266Sao", "SAO", 10, 236);
    Field(Panel266, "Edit112", "19302", 60, 232, 80);
    Picture(Panel266, "Image402", "SAO >>", 146, 232, 60, 22, [this] { Image402Click(); });
    Text(Panel266, "Label266Magnitude", "Jasność", 220, 236);
    Field(Panel266, "Edit113", "0,00", 290, 232, 60);
    auto* label = Make<vcl::TCheckBox>(Panel266, "CheckBox82", 10, 266, 540, 22);
    label->SetCaption("Dodaj jednocześnie do obiektów gwiazdowych na MAPie");
    label->Font.SetColor(kTextColour);
    auto* magnitude = Make<vcl::TCheckBox>(Panel266, "CheckBox83", 10, 292, 540, 22);
    magnitude->SetCaption("Jasność w nazwie obiektu");
    magnitude->Font.SetColor(kTextColour);

    // The information lines offered to the list: a double click adds one; "Zamknij".
    ListBox12->OnDblClick = [this] { ListBox12DblClick(); };
    Button(Panel127, "Panel131", "Zamknij", Panel127->Width() - 90, 2, 80, 20, [this] { Panel131Click(); });
}
