// The office windows: the card files and the notebooks. Their contents come later.
#pragma once
#include "vcl/gui/forms.h"

class TKartot : public vcl::TForm {  // card files (unit kartoteka)
public:
    TKartot();
};
class TNotatnik : public vcl::TForm {  // notebooks (unit Notesik)
public:
    TNotatnik();
};

extern TKartot* Kartot;
extern TNotatnik* Notatnik;
