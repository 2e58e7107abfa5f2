#include "planners/planner_windows.h"

TEfemerydy* Efemerydy = nullptr;
TPrzegZak* PrzegZak = nullptr;
TSaturn* Saturn = nullptr;
TWidok* Widok = nullptr;
TRoczna* Roczna = nullptr;
TAnnular* Annular = nullptr;

TEfemerydy::TEfemerydy() { SetCaption("Zakrycia gwiazd przez Księżyc"); }
TPrzegZak::TPrzegZak() { SetCaption("Przegląd zakryć"); }
TSaturn::TSaturn() { SetCaption("Saturn"); }
TWidok::TWidok() { SetCaption("Wysokość nad horyzontem"); }
TRoczna::TRoczna() { SetCaption("Widoczność w roku"); }

TAnnular::TAnnular() {
    SetCaption("Widoczność roczna");
    SetAnnualVisibilityWindow(this);
}

TAnnular::~TAnnular() {
    if (AnnualVisibilityWindow() == this) SetAnnualVisibilityWindow(nullptr);
}

void TAnnular::ShowModal() {
    HandBackFlag = 0;
    vcl::TForm::ShowModal();
}
