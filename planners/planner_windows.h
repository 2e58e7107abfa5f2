// The observing planner windows: the occultation list and review, Saturn's moons, the
// 24-hour altitude chart, the yearly grid and the annual visibility diagram. They are
// created at start and shown modally from the main window; their contents come later.
#pragma once
#include "core/annual_handoff.h"
#include "vcl/gui/forms.h"

class TEfemerydy : public vcl::TForm {  // lunar occultation predictions (unit efemer)
public:
    TEfemerydy();
};
class TPrzegZak : public vcl::TForm {  // occultation review (unit widzak)
public:
    TPrzegZak();
};
class TSaturn : public vcl::TForm {  // Saturn's moons and rings (unit saturnik)
public:
    TSaturn();
};
class TWidok : public vcl::TForm {  // 24-hour altitude chart (unit wykres)
public:
    TWidok();
};
class TRoczna : public vcl::TForm {  // yearly visibility grid (unit rocznik)
public:
    TRoczna();
};
// Annual visibility diagram (unit AVO). It hands an instant back to the main window through
// HandBackFlag and HandBackJD; until the diagram is built, closing it hands nothing back.
class TAnnular : public vcl::TForm, public TAnnualVisibilityWindow {
public:
    TAnnular();
    ~TAnnular() override;
    void ShowModal() override;
};

extern TEfemerydy* Efemerydy;
extern TPrzegZak* PrzegZak;
extern TSaturn* Saturn;
extern TWidok* Widok;
extern TRoczna* Roczna;
extern TAnnular* Annular;
