#include "chart/chart_windows.h"

TMapa* Mapa = nullptr;
TEDYT* EDYT = nullptr;
TDSO* DSO = nullptr;

TMapa::TMapa() { SetCaption("Generator map"); }
TEDYT::TEDYT() { SetCaption("Opisy gwiazd"); }
TDSO::TDSO() { SetCaption("Opisy obiektów"); }
