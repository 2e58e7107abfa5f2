#include "office/office_windows.h"

TKartot* Kartot = nullptr;
TNotatnik* Notatnik = nullptr;

TKartot::TKartot() { SetCaption("Kartoteka"); }
TNotatnik::TNotatnik() { SetCaption("Notatnik"); }
