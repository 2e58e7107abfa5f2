// The two label editors the chart generator opens: TEDYT places the labels of the bright
// stars, TDSO those of the deep-sky objects. Their controls carry the names the handlers
// use; the handlers themselves are chart::TStarLabelEditor and chart::TDsoLabelEditor.
#pragma once
#include "chart/model/dso_label_editor.h"
#include "chart/model/star_label_editor.h"
#include "vcl/gui/forms.h"
#include "vcl/gui/stdctrls.h"

class TEDYT : public vcl::TForm {  // star label editor (unit edycja_pas)
public:
    TEDYT();
    chart::TStarLabelEditor Editor;

    vcl::TListBox* ListBox1 = nullptr;  // constellations
    vcl::TListBox* ListBox2 = nullptr;  // Bayer letters
    vcl::TListBox* ListBox3 = nullptr;  // index digits
    vcl::TListBox* ListBox4 = nullptr;  // Flamsteed numbers
    vcl::TListBox* ListBox5 = nullptr;  // proper names
    vcl::TPanel* Panel4 = nullptr;      // the preview
    vcl::TPanel* Panel5 = nullptr;      // its cover
    vcl::TShape* Shape1 = nullptr;      // the star dot
    vcl::TLabel* Label17 = nullptr;     // name
    vcl::TLabel* Label18 = nullptr;     // index digit
    vcl::TLabel* Label19 = nullptr;     // Flamsteed number
    vcl::TLabel* Label20 = nullptr;     // Greek letter
    vcl::TButton* Button1 = nullptr;
    vcl::TButton* Button2 = nullptr;
    vcl::TButton* Button21 = nullptr;
};

class TDSO : public vcl::TForm {  // deep-sky label editor (unit DSO_pas)
public:
    TDSO();
    chart::TDsoLabelEditor Editor;

    vcl::TPanel* Panel1 = nullptr;  // everything but the memo
    vcl::TListBox* ListBox1 = nullptr;
    vcl::TListBox* ListBox2 = nullptr;
    vcl::TListBox* ListBox3 = nullptr;
    vcl::TListBox* ListBox4 = nullptr;
    vcl::TPanel* Panel4 = nullptr;  // the preview
    vcl::TPanel* Panel5 = nullptr;  // its cover
    vcl::TShape* Shape1 = nullptr;
    vcl::TLabel* Label19 = nullptr;
    vcl::TMemo* Memo2 = nullptr;
    vcl::TButton* Button1 = nullptr;
    vcl::TButton* Button2 = nullptr;
};
