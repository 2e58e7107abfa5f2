#include "chart/model/print_colours.h"

#include "state/colour_editor_panel.h"
#include "state/colour_files.h"
#include "state/colours.h"
#include "chart/model/generator.h"
#include "state/control_visibility.h"
#include "vcl/runtime/textfile.h"

namespace chart {

using colours::TColourStoreRow;

const std::vector<TPrintColourGroup>& PrintColourGroups() {
    static const std::vector<TPrintColourGroup> groups = {
        {"Kolory opisów",
         {{120, "Panel15", "Label275", "Nazwy konstelacji"},
          {121, "Panel158", "Label280", "Nazwy własne gwiazd"},
          {122, "Panel162", "Label281", "Oznaczenie Bayera"},
          {123, "Panel163", "Label282", "Oznaczenie Flamsteeda"},
          {124, "Panel164", "Label310", "Opisy planet, Słońca i Księżyca"},
          {125, "Panel165", "Label321", "Asteroidy"},
          {126, "Panel166", "Label586", "Komety"},
          {127, "Panel167", "Label283", "Gwiazdy zmienne"},
          {128, "Panel168", "Label579", "Gwiazdy podwójne"},
          {129, "Panel169", "Label294", "Opisy Messiera"},
          {130, "Panel170", "Label295", "Opisy NGC"},
          {131, "Panel171", "Label100", "Opisy IC + Caldwell"},
          {132, "Panel172", "Label298", "Opisy obiektów dodat."}}},
        {"Kolory linii",
         {{133, "Panel173", "Label289", "Asteryzmy małe"},
          {171, "Panel20", "Label120", "Duże asteryzmy"},
          {144, "Panel180", "Label307", "Granice  konstelacji"},
          {145, "Panel206", "Label285", "Linie gwiazdozbiorów"},
          {146, "Panel205", "Label286", "Współrzędne równikowe"},
          {147, "Panel204", "Label284", "Ekliptyka"},
          {148, "Panel203", "Label468", "Efemeryda 1"},
          {164, "Panel22", "Label129", "Efemeryda 2"},
          {161, "Panel23", "Label128", "Efemeryda 3"},
          {162, "Panel24", "Label127", "Efemeryda 4"},
          {163, "Panel25", "Label126", "Efemeryda 5"},
          {170, "Panel19", "Label118", "Gromady galaktyk"},
          {174, "Panel26", "Label130", "Obiekt i krzyż"}}},
        {"Kolory obwódek",
         {{149, "Panel16", "Label320", "Galaktyki"},
          {150, "Panel323", "Label309", "Gromady kuliste"},
          {151, "Panel191", "Label308", "Gromady otwarte"},
          {152, "Panel190", "Label544", "Mgławice planetarne"},
          {153, "Panel352", "Label290", "Jasne mgławice"},
          {154, "Panel189", "Label350", "Ciemne mgławice"},
          {155, "Panel202", "Label101", "Pozost. po supern."}}},
        {"Kolory wypełnień",
         {{156, "Shape44", "Label86", "Gromady kuliste"},
          {157, "Shape45", "Label85", "Gromady otwarte"},
          {158, "Shape47", "Label88", "Mgławice planetarne"},
          {159, "Shape42", "Label83", "Pozost. po supernowych"},
          {160, "Shape48", "Label89", "Asteryzmy"},
          {173, "Shape1", "Label121", "Iridium/ISS"}}},
        {"Planety",
         {{134, "Panel370", "Label288", "Słońce"},
          {135, "Panel179", "Label68", "Księżyc"},
          {136, "Panel6", "Label81", "Merkury"},
          {137, "Panel4", "Label84", "Wenus"},
          {138, "Panel10", "Label90", "Mars"},
          {139, "Panel9", "Label91", "Jowisz"},
          {140, "Panel12", "Label94", "Saturn"},
          {141, "Panel11", "Label95", "Uran"},
          {142, "Panel13", "Label97", "Neptun"},
          {143, "Panel14", "Label98", "Pluton"}}},
    };
    return groups;
}

const std::vector<TColourStoreRow>& PrintColourRows() {
    static const std::vector<TColourStoreRow> rows = [] {
        std::vector<TColourStoreRow> r;
        for (const TPrintColourGroup& g : PrintColourGroups()) r.insert(r.end(), g.Rows.begin(), g.Rows.end());
        return r;
    }();
    return rows;
}

const TColourStoreRow* PrintRowOfLabel(const std::string& label) {
    for (const TColourStoreRow& r : PrintColourRows())
        if (label == r.Label) return &r;
    return nullptr;
}

const TColourStoreRow* PrintRowOfSwatch(const std::string& swatch) {
    for (const TColourStoreRow& r : PrintColourRows())
        if (swatch == r.Swatch) return &r;
    return nullptr;
}

bool IsFillSwatch(const std::string& swatch) { return swatch.rfind("Shape", 0) == 0; }

// --- the panel's handlers -------------------------------------------------------------------

namespace {

colours::TColourEditor Editor() { return colours::TColourEditor("Mapa."); }

}  // namespace

void TMapaCommands::Button53Click() {
    colours::TColourEditor editor = Editor();
    for (const TColourStoreRow& row : PrintColourRows()) editor.PaintSwatch(row);
    Panel15Click();
    controls::SetVisible("Mapa.Panel2", !controls::IsVisible("Mapa.Panel2"));
}

void TMapaCommands::Panel15Click() { PrintSwatchClick("Panel15"); }

void TMapaCommands::PrintSwatchClick(const std::string& swatch) {
    if (const TColourStoreRow* row = PrintRowOfSwatch(swatch)) Editor().Select(row->Entry);
}

void TMapaCommands::PrintStoreClick(const std::string& label) {
    if (const TColourStoreRow* row = PrintRowOfLabel(label)) Editor().Store(*row);
}

void TMapaCommands::PrintPaletteClick(const std::string& panel) { Editor().PickPalette(panel); }
// Every one of the twelve digit buttons steps its digit (the fourth's down button included).
void TMapaCommands::PrintDigitUpClick(int digit) { Editor().StepUp(digit); }
void TMapaCommands::PrintDigitDownClick(int digit) { Editor().StepDown(digit); }
void TMapaCommands::Button51Click() { Editor().Compose(); }
void TMapaCommands::Button56Click() { Editor().Decompose(); }
void TMapaCommands::PrintPanel160Click() { Editor().SetLowDigits('F'); }
void TMapaCommands::PrintPanel161Click() { Editor().SetLowDigits('0'); }

void TMapaCommands::Panel218Click() {
    WriteColourFile(PrintColourFile, ColourTableSize);
    vcl::WriteAllLines(LimitsFileName, Settings.Lines(LimitsLayout()));
    controls::SetVisible("Mapa.Panel2", false);
}

}  // namespace chart
