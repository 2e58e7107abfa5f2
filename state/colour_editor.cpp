#include "state/colour_editor.h"

#include <algorithm>
#include <string_view>

#include "vcl/runtime/numtext.h"

namespace colours {

namespace {

constexpr std::string_view kDigits = "0123456789ABCDEF";

int32_t Component(long double x) { return static_cast<int32_t>(vcl::Round(vcl::Frac(x) * 256.0L)); }

}  // namespace

TColourComponents DecomposeColour(int32_t value) {
    const long double v = value;
    TColourComponents c;
    c.Red = Component(v / 256.0L);
    c.Green = Component((v - c.Red) / 65536.0L);
    c.Blue = Component((v - c.Red - 256.0L * c.Green) / 16777216.0L);
    // Clamped only now: the later components were computed from the unclamped earlier ones.
    c.Red = std::max(c.Red, 0);
    c.Green = std::max(c.Green, 0);
    c.Blue = std::max(c.Blue, 0);
    return c;
}

std::string ColourDigits(const TColourComponents& c) {
    std::string s;
    for (int32_t part : {c.Blue, c.Green, c.Red}) {
        const int32_t high = part / 16;
        s += kDigits[static_cast<size_t>(high)];
        s += kDigits[static_cast<size_t>(part - 16 * high)];
    }
    return s;
}

std::string DigitUp(const std::string& caption) {
    const size_t k = caption.size() == 1 ? kDigits.find(caption[0]) : std::string_view::npos;
    if (k == std::string_view::npos || k + 1 == kDigits.size()) return caption;
    return std::string(1, kDigits[k + 1]);
}

std::string DigitDown(const std::string& caption) {
    const size_t k = caption.size() == 1 ? kDigits.find(caption[0]) : std::string_view::npos;
    if (k == std::string_view::npos || k == 0) return caption;
    return std::string(1, kDigits[k - 1]);
}

const std::array<TPaletteSwatch, 16> Palette = {{
    {"Panel220", 0xFFFFFF, true},  {"Panel221", 0xCCCCCC, false}, {"Panel222", 0xAAAAAA, false},
    {"Panel223", 0x888888, false}, {"Panel224", 0x666666, false}, {"Panel225", 0x444444, false},
    {"Panel226", 0x222222, false}, {"Panel227", 0x000000, true},  {"Panel228", 0x00FFFF, false},
    {"Panel229", 0xFF00FF, false}, {"Panel230", 0xFFFF00, false}, {"Panel231", 0xFF0000, false},
    {"Panel232", 0x00FF00, false}, {"Panel233", 0x0000FF, false}, {"Panel234", 0x888800, false},
    {"Panel235", 0x008888, false},
}};

const std::vector<TColourStoreRow>& MainColourRows() {
    constexpr bool hidden = true;
    static const std::vector<TColourStoreRow> rows = {
        {1, "Panel158", "Label275", "Nazwy konstelacji"},
        {2, "Panel162", "Label280", "Nazwy własne gwiazd"},
        {3, "Panel163", "Label281", "Oznaczenie Bayera"},
        {4, "Panel164", "Label282", "Oznaczenie Flamsteeda"},
        {5, "Panel165", "Label283", "Gwiazdy zmienne"},
        {6, "Panel166", "Label284", "Gwiazdy podwójne"},
        {7, "Panel167", "Label285", "Linie gwiazdozbiorów"},
        {8, "Panel168", "Label286", "Współrzędne równikowe"},
        {9, "Panel169", "Label287", "Współrzędne horyzontalne"},
        {10, "Panel170", "Label288", "Astryzmy duże"},
        {11, "Panel171", "Label289", "Asteryzmy małe"},
        {12, "Panel172", "Label290", "Carrbon stars"},
        {13, "Panel173", "Label291", "Gromady Palomar"},
        {14, "Panel174", "Label292", "Pulsary"},
        {15, "Panel175", "Label293", "Ciemne mgławice"},
        {16, "Panel176", "Label294", "Obiekty Messiera"},
        {17, "Panel177", "Label295", "Obiekty NGC"},
        {18, "Panel178", "Label296", "Obiekty IC"},
        {19, "Panel179", "Label297", "Obiekty Caldwella"},
        {20, "Panel180", "Label298", "Obiekty użytkownika"},
        {21, "Panel189", "Label307", "Gran.  konstel."},
        {22, "Panel190", "Label308", "Planetoidy"},
        {23, "Panel191", "Label309", "Komety"},
        {24, "Panel192", "Label310", "Opisy planet"},
        {50, "Panel323", "Label468", "Efemeryda"},
        {52, "Panel236", "Label350", "Jasn. gwiazd"},
        {53, "Panel237", "Label351", "Gromady galaktyk"},
        {60, "Panel369", "Label577", "Collinder"},
        {61, "Panel368", "Label578", "Melotte"},
        {62, "Panel370", "Label579", "Hershel"},
        {95, "Panel352", "Label544", "Meteory"},
        {25, "Panel181", "Label299", "Słońce<-18  Ks<0"},
        {116, "Panel459", "Label707", "Słońce<-18  Ks>0"},
        {26, "Panel182", "Label300", "-18<Słońce<-15"},
        {27, "Panel183", "Label301", "-15<Słońce<-12"},
        {28, "Panel184", "Label302", "-12<Słońce<-9"},
        {29, "Panel185", "Label303", "-9<Słońce<-6"},
        {30, "Panel186", "Label304", "-6<Słońce<-3"},
        {31, "Panel187", "Label305", "-3<Słońce<0"},
        {32, "Panel188", "Label306", "+2<Słońce"},
        {33, "Panel193", "Label311", "Gwiazdy"},
        {34, "Panel194", "Label312", "Gwiazdy"},
        {35, "Panel195", "Label313", "Gwiazdy"},
        {36, "Panel196", "Label314", "Gwiazdy"},
        {37, "Panel197", "Label315", "Gwiazdy"},
        {38, "Panel198", "Label316", "Gwiazdy"},
        {39, "Panel199", "Label317", "Gwiazdy"},
        {40, "Panel200", "Label318", "Gwiazdy"},
        {41, "Panel204", "Label320", "Nocna Wid. Ob."},
        {42, "Panel203", "Label319", "Linia horyzontu"},
        {43, "Panel202", "Label321", "Zabudowania"},
        {44, "Panel206", "Label323", "Pole widzenia"},
        {45, "Panel205", "Label322", "Krzyż - Pole Info"},
        {56, "Panel345", "Label531", "Pan_2 N_stary", hidden, hidden},
        {57, "Panel344", "Label530", "Iriduim/ISS"},
        {58, "Panel347", "Label536", "Pan_1 N"},
        {58, "Panel348", "Label534", "Pan_2 N", hidden, hidden},
        {59, "Panel346", "Label532", "Pan_1 D"},
        {59, "Panel349", "Label535", "Pan_2 D", hidden, hidden},
        {59, "Panel349", "Label585", "Kolor tła", hidden},
        {63, "Panel373", "Label586", "Zegar"},
        {101, "Panel380", "Label605", "Kartoteka - jasne"},
        {102, "Panel381", "Label606", "Kartoteka - ciemne"},
        {103, "Panel382", "Label607", "Kartoteka - papier", hidden, hidden},
        {104, "Panel383", "Label608", "Notes"},
        {105, "Panel384", "Label609", "Tła edycyjne"},
        {108, "Panel387", "Label613", "Wyszukaj tekst", false, false, {"Panel397"}},
        {109, "Panel385", "Label610", "Biuro"},
        {110, "Panel408", "Label633", "Linki", false, false, {"Panel401"}},
        {111, "Panel409", "Label639", "Terminarz"},
        {112, "Panel410", "Label640", "Update"},
        {114, "Panel421", "Label647", "Mapy", false, false, {"Mapa.Panel1", "Mapa.Panel3", "Mapa.Panel7"}},
        {180, "Panel435", "Label664", "Font"},
    };
    return rows;
}

const TColourStoreRow* StoreRowOfLabel(const std::string& label) {
    for (const TColourStoreRow& r : MainColourRows())
        if (label == r.Label) return &r;
    return nullptr;
}

int EntryOfSwatch(const std::string& swatch) {
    for (const TColourStoreRow& r : MainColourRows())
        if (swatch == r.Swatch) return r.Entry;
    return 0;
}

bool IsMapSwatchEntry(int entry) {
    return (entry >= 1 && entry <= 45) || entry == 50 || entry == 52 || entry == 53 || entry == 95;
}

const std::array<TColourTile, 9> OfficeMenuTiles = {{{"Panel395", 101},
                                                     {"Panel396", 104},
                                                     {"Panel398", 112},
                                                     {"Panel401", 110},
                                                     {"Panel397", 108},
                                                     {"Panel399", 111},
                                                     {"Panel394", 109},
                                                     {"Panel406", 109},
                                                     {"Panel412", 111}}};

const std::array<const char*, 3> OfficeMenuShadedTiles = {"Panel402", "Panel403", "Panel405"};

uint32_t ShadedOfficeColour(int32_t entry109) { return static_cast<uint32_t>(entry109) - 0x101010u; }

}  // namespace colours
