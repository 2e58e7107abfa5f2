#include "planners/planner_windows.h"

#include "core/time_globals.h"

TEfemerydy* Efemerydy = nullptr;
TPrzegZak* PrzegZak = nullptr;
TSaturn* Saturn = nullptr;
TWidok* Widok = nullptr;
TRoczna* Roczna = nullptr;
TAnnular* Annular = nullptr;

TEfemerydy::TEfemerydy() { SetCaption("Zakrycia gwiazd przez Księżyc"); }
TPrzegZak::TPrzegZak() { SetCaption("Przegląd zakryć"); }
TSaturn::TSaturn() {
    SetCaption("Saturn");
    // The close panel; the main window captions it in its language and colours it.
    Panel138 = new vcl::TPanel(this);
    Panel138->Name = "Panel138";
    Panel138->SetCaption("Zamknij");
    Panel138->SetBounds(468, 196, 83, 33);
    Panel138->Font.SetName("Tahoma");
    Panel138->Font.SetSize(10);
    Panel138->Font.SetStyle(vcl::fsBold);
    Panel138->SetCursor(vcl::crHandPoint);
    Panel138->OnClick = [this] { Panel138Click(); };
}

void TSaturn::Panel138Click() { Close(); }
TWidok::TWidok() {
    SetCaption("Wysokość nad horyzontem");
    SetAltitudeChartWindow(this);
}

TWidok::~TWidok() {
    if (AltitudeChartWindow() == this) SetAltitudeChartWindow(nullptr);
}
TRoczna::TRoczna() { SetCaption("Widoczność w roku"); }

TAnnular::TAnnular() {
    SetCaption("Widoczność roczna");
    SetClientWidth(960);
    SetClientHeight(576);
    SetColor(vcl::clBlack);

    Panel2 = new vcl::TPanel(this);
    Panel2->Name = "Panel2";
    Panel2->SetBounds(0, 0, 960, 576);
    Panel2->SetColor(0x221100);
    Panel2->Font.SetColor(vcl::clSilver);
    Panel2->SetCaption("Widoczność obiektu w ciągu roku");

    Image1 = new vcl::TImage(Panel2);
    Image1->Name = "Image1";
    Image1->SetBounds(20, 20, 32, 32);
    Edit2 = new vcl::TEdit(Panel2);
    Edit2->Name = "Edit2";
    Edit2->SetBounds(60, 24, 80, 24);
    Edit2->SetText("1");
    Edit3 = new vcl::TEdit(Panel2);
    Edit3->Name = "Edit3";
    Edit3->SetBounds(60, 56, 80, 24);
    Edit3->SetText("1");

    Panel20 = new vcl::TPanel(this);
    Panel20->Name = "Panel20";
    Panel20->SetBounds(740, 470, 200, 30);
    Panel20->SetCaption("Mapa dla wybranej daty");
    Panel20->SetHint("  Wyświetl mapę nieba dla wybranej daty  ");
    Panel20->Hide();
    Panel20->OnClick = [this] { Panel20Click(); };

    Panel1 = new vcl::TPanel(this);
    Panel1->Name = "Panel1";
    Panel1->SetBounds(688, 576 - 40, 176, 40);
    Panel1->SetCaption("Zamknij");
    Panel1->OnClick = [this] { Panel1Click(); };

    SetAnnualVisibilityWindow(this);
}

TAnnular::~TAnnular() {
    if (AnnualVisibilityWindow() == this) SetAnnualVisibilityWindow(nullptr);
}

void TAnnular::ShowModal() {
    HandBackFlag = 0;
    vcl::TForm::ShowModal();
}

void TAnnular::Panel1Click() {
    HandBackFlag = 0;
    Close();
}

void TAnnular::Panel20Click() {
    HandBackJD = CurrentJD;
    HandBackFlag = 1;
    Close();
}

void TAnnular::HideAsteroidControls() {
    Image1->Hide();
    Edit2->Hide();
}
