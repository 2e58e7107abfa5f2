// The chart generator window and its two label editors. The editors are opened only from
// the generator; their contents come later.
#pragma once
#include "vcl/gui/forms.h"

class TMapa : public vcl::TForm {  // chart generator (unit mapka)
public:
    TMapa();
};
class TEDYT : public vcl::TForm {  // star label editor (unit edycja_pas)
public:
    TEDYT();
};
class TDSO : public vcl::TForm {  // deep-sky label editor (unit DSO_pas)
public:
    TDSO();
};

extern TMapa* Mapa;
extern TEDYT* EDYT;
extern TDSO* DSO;
