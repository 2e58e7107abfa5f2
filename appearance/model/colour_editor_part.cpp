// The main window's colour editor handlers (declared with the other appearance handlers).
#include "appearance/model/appearance_part.h"
#include "state/colour_editor.h"
#include "state/colour_editor_panel.h"
#include "state/colours.h"
#include "core/celvo_astro.h"
#include "state/controls.h"
#include "core/commands.h"

using colours::TColourEditor;

void TCelvoAppearance::ShowMapSwatches() {
    TColourEditor editor;
    for (const colours::TColourStoreRow& row : colours::MainColourRows())
        if (colours::IsMapSwatchEntry(row.Entry)) editor.PaintSwatch(row);
}

void TCelvoAppearance::ShowAllSwatches() {
    TColourEditor editor;
    for (const colours::TColourStoreRow& row : colours::MainColourRows()) editor.PaintSwatch(row);
    TControls& c = Controls();
    for (const colours::TColourTile& tile : colours::OfficeMenuTiles)
        c.SetColour(tile.Control, static_cast<uint32_t>(ColourTable[tile.Entry]));
    for (const char* tile : colours::OfficeMenuShadedTiles)
        c.SetColour(tile, colours::ShadedOfficeColour(ColourTable[109]));
}

void TCelvoAppearance::ColourSwatchClick(const std::string& swatch) {
    if (const int entry = colours::EntryOfSwatch(swatch)) TColourEditor().Select(entry);
}

void TCelvoAppearance::ColourStoreClick(const std::string& label) {
    if (const colours::TColourStoreRow* row = colours::StoreRowOfLabel(label)) TColourEditor().Store(*row);
}

void TCelvoAppearance::PaletteClick(const std::string& panel) { TColourEditor().PickPalette(panel); }

void TCelvoAppearance::DigitUpClick(int digit) { TColourEditor().StepUp(digit); }

void TCelvoAppearance::DigitDownClick(int digit) { TColourEditor().StepDown(digit); }

void TCelvoAppearance::Button55Click() { TColourEditor().Compose(); }

void TCelvoAppearance::Button56Click() { TColourEditor().Decompose(); }

void TCelvoAppearance::Panel160Click() { TColourEditor().SetLowDigits('F'); }

void TCelvoAppearance::Panel161Click() { TColourEditor().SetLowDigits('0'); }

void TCelvoAppearance::Panel201Click() {
    Button4Click();
    RedrawSkyMap();
}

void TCelvoAppearance::Panel159Click() {
    TControls& c = Controls();
    c.SetVisible("Panel117", false);
    // The film panel's caption takes the clock's colour and its board the pulsars', as the
    // swatches show them.
    const uint32_t clock = c.GetColour("Panel373");
    c.SetFontColour("Label657", clock);
    c.SetFontColour("Panel429", clock);
    c.SetColour("Panel429", c.GetColour("Panel174"));
    RedrawSkyMap();
}

void TCelvoAppearance::Button37Click() { RedrawSkyMap(); }
void TCelvoAppearance::Button38Click() { RedrawSkyMap(); }
void TCelvoAppearance::Button39Click() { RedrawSkyMap(); }
