#include "appearance/model/button_pictures.h"
#include "state/pictures.h"

#include <set>

namespace appearance {

namespace {

// The controls that show the file of their own number: "Image" + n gets "im_" + n + ".jpg".
const int kByNumber[] = {71,  61,  89,  86,  91,  53,  113, 168, 203, 88,  137, 204, 171, 135, 235, 244, 55,
                         56,  214, 58,  136, 242, 241, 85,  84,  49,  229, 230, 231, 233, 10,  12,  11,  13,
                         104, 22,  72,  23,  24,  73,  25,  36,  51,  101, 34,  37,  33,  32,  31,  105, 60,
                         14,  15,  16,  19,  17,  18,  92,  115, 62,  83,  174, 81,  169, 172, 173, 156, 154,
                         160, 161, 162, 164, 170, 234, 165, 166, 167, 95,  155, 238, 159, 157, 163, 177, 239,
                         41,  42,  43,  44,  45,  46,  47,  48,  82,  54,  252, 253, 254, 200, 247};

// The other controls, by the file they share.
struct TShared {
    const char* file;
    std::vector<int> images;
};
const TShared kSharedPictures[] = {
    {"im_71.jpg", {66}},
    {"im_61.jpg", {87}},
    {"im_89.jpg", {90}},
    {"im_91.jpg", {332, 406}},
    {"im_137.jpg", {317}},
    {"im_259.jpg", {274}},
    {"im_278.jpg", {337}},
    {"im_271.jpg", {318}},
    {"im_171.jpg", {349}},
    {"im_280.jpg", {341}},
    {"im_55.jpg", {185, 187, 127, 129, 131, 133, 179, 181, 183, 189, 236}},
    {"im_56.jpg", {186, 188, 128, 130, 132, 134, 180, 182, 184, 190, 237}},
    {"im_214.jpg", {228, 215, 218, 251, 219, 217, 222, 223, 220, 221, 224, 225, 227, 255, 245, 226, 256, 257, 265,
                    267, 275}},
    {"im_279.jpg", {59}},
    {"im_230.jpg", {302}},
    {"im_231.jpg", {310}},
    {"im_10.jpg", {141}},
    {"im_12.jpg", {142}},
    {"im_11.jpg", {143}},
    {"im_72.jpg", {326}},
    {"im_24.jpg", {150}},
    {"im_25.jpg", {148}},
    {"im_29.jpg", {28}},
    {"im_28.jpg", {29}},
    {"im_14.jpg", {144}},
    {"im_15.jpg", {145}},
    {"im_260.jpg", {277}},
    {"im_16.jpg", {146}},
    {"im_19.jpg", {149}},
    {"im_17.jpg", {147}},
    {"im_115.jpg", {139}},
    {"im_62.jpg", {140}},
    {"im_95.jpg", {335}},
    {"im_275.jpg", {158}},
    {"im_250.jpg", {264}},
    {"im_282.png", {403}},
    {"im_277.jpg", {336}},
    {"im_82.jpg", {273}},
    {"im_54.jpg", {272}},
    {"im_272.jpg", {321, 320}},
    {"im_274.jpg", {330}},
    {"im_273.jpg", {327}},
    {"upside-down.jpg", {260}},
    {"im_256.jpg", {261}},
    {"im_257.jpg", {262}},
    {"sunR.jpg", {294}},
    {"sunT.jpg", {295}},
    {"sunSet.jpg", {296}},
    {"moonR.jpg", {297}},
    {"moonTransit.jpg", {298}},
    {"moonSet.jpg", {299}},
    {"im_265.jpg", {287}},
    {"im_266.jpg", {288}},
    {"im_269.jpg", {289}},
    {"im_268.jpg", {290}},
    {"im_267.jpg", {291}},
    {"im_264.jpg", {292}},
    {"im_270.jpg", {293}},
    {"minus_t.jpg", {315}},
    {"plus_t.jpg", {316}},
    {"0h.jpg", {314}},
    {"0UT.jpg", {313}},
    {"N.jpg", {308}},
    {"S.jpg", {309}},
    {"W.jpg", {311}},
    {"E.jpg", {312}},
    {"plus.jpg", {306}},
    {"minus.jpg", {307}},
    {"baza.jpg", {304}},
    {"w_lewo.jpg", {300}},
    {"w_prawo.jpg", {301}},
    {"w_gore.jpg", {303, 356, 342, 345, 347, 350, 351, 352}},
    {"w_dol.jpg", {305, 74, 344, 346, 348, 353, 354, 355}},
    {"im_258.jpg", {266}},
    {"im_276.jpg", {334}},
    {"im_200.jpg", {199, 198, 197, 196, 195, 282, 283, 246, 193, 201, 192, 151, 194, 243, 202}},
    {"im_261.jpg", {280, 284}},
    {"im_262.jpg", {281, 285}},
    {"im_263.jpg", {286}},
};

std::string InFolder(const std::string& file) { return ButtonPictureFolder + file; }
std::string Image(int n) { return "Image" + std::to_string(n); }
std::string ByNumber(int n) { return InFolder("im_" + std::to_string(n) + ".jpg"); }

std::vector<TPictureRow> MakeRows() {
    std::vector<TPictureRow> rows;
    for (int n : kByNumber) rows.push_back({Image(n), ByNumber(n)});
    // The annual-visibility window shows some of the same pictures.
    for (int n = 41; n <= 48; ++n) rows.push_back({"Annular." + Image(n), ByNumber(n)});
    rows.push_back({"Annular.Image1", ByNumber(115)});
    rows.push_back({"Annular.Image160", ByNumber(160)});
    rows.push_back({"Annular.Image62", ByNumber(155)});
    for (const TShared& s : kSharedPictures)
        for (int n : s.images) rows.push_back({Image(n), InFolder(s.file)});
    // The command bar's icons, whose pictures are the program's own: the date fields from the
    // clock, the map drawn again, Jupiter's moons and Saturn.
    for (int n : {8, 9, 39, 40}) rows.push_back({Image(n), ByNumber(n)});
    // The decorative strip lies in the program folder itself.
    rows.push_back({"Image67", "./szlaczek_1000_75.png"});
    return rows;
}

}  // namespace

const std::vector<TPictureRow>& ButtonPictureRows() {
    static const std::vector<TPictureRow> rows = MakeRows();
    return rows;
}

std::string SkyModePicture(int32_t alwaysNightSky) {
    return InFolder(alwaysNightSky == 1 ? "im_99.jpg" : "im_99a.jpg");
}

std::vector<std::string> DistinctFiles(const std::vector<TPictureRow>& rows) {
    std::vector<std::string> files;
    std::set<std::string> seen;
    for (const TPictureRow& r : rows)
        if (seen.insert(r.file).second) files.push_back(r.file);
    return files;
}

namespace {

// The button pictures by file, at the size of the controls that show them (the smallest
// where controls of several sizes share one; the window centres a picture in a larger one).
struct TSized {
    const char* file;
    int width, height;
};
const TSized kButtonFiles[] = {
    {"im_71.jpg", 30, 22},
    {"im_61.jpg", 30, 22},
    {"im_89.jpg", 30, 22},
    {"im_86.jpg", 30, 22},
    {"im_91.jpg", 90, 22},
    {"im_53.jpg", 30, 22},
    {"im_113.jpg", 50, 22},
    {"im_168.jpg", 200, 24},
    {"im_203.jpg", 30, 22},
    {"im_88.jpg", 30, 22},
    {"im_137.jpg", 30, 22},
    {"im_204.jpg", 200, 24},
    {"im_171.jpg", 80, 22},
    {"im_135.jpg", 200, 24},
    {"im_235.jpg", 200, 24},
    {"im_244.jpg", 30, 22},
    {"im_55.jpg", 16, 16},
    {"im_56.jpg", 16, 16},
    {"im_214.jpg", 16, 16},
    {"im_58.jpg", 30, 22},
    {"im_136.jpg", 30, 22},
    {"im_242.jpg", 48, 22},
    {"im_241.jpg", 30, 22},
    {"im_85.jpg", 30, 22},
    {"im_84.jpg", 30, 22},
    {"im_49.jpg", 30, 22},
    {"im_229.jpg", 30, 22},
    {"im_230.jpg", 30, 22},
    {"im_231.jpg", 30, 22},
    {"im_233.jpg", 30, 22},
    {"im_10.jpg", 146, 16},
    {"im_12.jpg", 146, 16},
    {"im_11.jpg", 146, 16},
    {"im_13.jpg", 146, 16},
    {"im_104.jpg", 146, 16},
    {"im_22.jpg", 146, 16},
    {"im_72.jpg", 146, 16},
    {"im_23.jpg", 146, 16},
    {"im_24.jpg", 146, 16},
    {"im_73.jpg", 146, 16},
    {"im_25.jpg", 146, 16},
    {"im_36.jpg", 146, 16},
    {"im_51.jpg", 146, 16},
    {"im_101.jpg", 146, 16},
    {"im_34.jpg", 146, 16},
    {"im_37.jpg", 146, 16},
    {"im_33.jpg", 146, 16},
    {"im_32.jpg", 146, 16},
    {"im_31.jpg", 146, 16},
    {"im_105.jpg", 146, 16},
    {"im_60.jpg", 146, 16},
    {"im_14.jpg", 146, 16},
    {"im_15.jpg", 146, 16},
    {"im_16.jpg", 146, 16},
    {"im_19.jpg", 146, 16},
    {"im_17.jpg", 146, 16},
    {"im_18.jpg", 146, 16},
    {"im_92.jpg", 146, 16},
    {"im_115.jpg", 146, 16},
    {"im_62.jpg", 146, 16},
    {"im_83.jpg", 146, 16},
    {"im_174.jpg", 30, 22},
    {"im_81.jpg", 146, 16},
    {"im_169.jpg", 200, 24},
    {"im_172.jpg", 200, 24},
    {"im_173.jpg", 200, 24},
    {"im_156.jpg", 200, 24},
    {"im_154.jpg", 200, 24},
    {"im_160.jpg", 200, 24},
    {"im_161.jpg", 200, 24},
    {"im_162.jpg", 200, 24},
    {"im_164.jpg", 200, 24},
    {"im_170.jpg", 200, 24},
    {"im_234.jpg", 200, 24},
    {"im_165.jpg", 200, 24},
    {"im_166.jpg", 200, 24},
    {"im_167.jpg", 200, 24},
    {"im_95.jpg", 200, 24},
    {"im_155.jpg", 200, 24},
    {"im_238.jpg", 200, 24},
    {"im_159.jpg", 200, 24},
    {"im_157.jpg", 200, 24},
    {"im_163.jpg", 200, 24},
    {"im_177.jpg", 200, 24},
    {"im_239.jpg", 200, 24},
    {"im_41.jpg", 25, 24},
    {"im_42.jpg", 25, 24},
    {"im_43.jpg", 25, 24},
    {"im_44.jpg", 25, 24},
    {"im_45.jpg", 25, 24},
    {"im_46.jpg", 25, 24},
    {"im_47.jpg", 25, 24},
    {"im_48.jpg", 25, 24},
    {"im_82.jpg", 30, 22},
    {"im_54.jpg", 30, 22},
    {"im_252.jpg", 200, 24},
    {"im_253.jpg", 200, 24},
    {"im_254.jpg", 200, 24},
    {"im_200.jpg", 30, 22},
    {"im_247.jpg", 16, 16},
    {"im_259.jpg", 30, 22},
    {"im_278.jpg", 30, 22},
    {"im_271.jpg", 30, 22},
    {"im_280.jpg", 30, 22},
    {"im_279.jpg", 30, 22},
    {"im_29.jpg", 146, 16},
    {"im_28.jpg", 146, 16},
    {"im_260.jpg", 30, 22},
    {"im_275.jpg", 200, 24},
    {"im_250.jpg", 146, 16},
    {"im_282.png", 200, 24},
    {"im_277.jpg", 30, 22},
    {"im_272.jpg", 146, 16},
    {"im_274.jpg", 146, 16},
    {"im_273.jpg", 146, 16},
    {"upside-down.jpg", 30, 22},
    {"im_256.jpg", 200, 24},
    {"im_257.jpg", 200, 24},
    {"sunR.jpg", 30, 22},
    {"sunT.jpg", 30, 22},
    {"sunSet.jpg", 30, 22},
    {"moonR.jpg", 30, 22},
    {"moonTransit.jpg", 30, 22},
    {"moonSet.jpg", 30, 22},
    {"im_265.jpg", 30, 22},
    {"im_266.jpg", 30, 22},
    {"im_269.jpg", 30, 22},
    {"im_268.jpg", 30, 22},
    {"im_267.jpg", 30, 22},
    {"im_264.jpg", 30, 22},
    {"im_270.jpg", 30, 22},
    {"minus_t.jpg", 30, 22},
    {"plus_t.jpg", 30, 22},
    {"0h.jpg", 30, 22},
    {"0UT.jpg", 30, 22},
    {"N.jpg", 30, 22},
    {"S.jpg", 30, 22},
    {"W.jpg", 30, 22},
    {"E.jpg", 30, 22},
    {"plus.jpg", 30, 22},
    {"minus.jpg", 30, 22},
    {"baza.jpg", 30, 22},
    {"w_lewo.jpg", 30, 22},
    {"w_prawo.jpg", 30, 22},
    {"w_gore.jpg", 22, 20},
    {"w_dol.jpg", 22, 20},
    {"im_258.jpg", 200, 24},
    {"im_276.jpg", 30, 22},
    {"im_261.jpg", 146, 16},
    {"im_262.jpg", 146, 16},
    {"im_263.jpg", 146, 16},
    {"im_8.jpg", 24, 18},
    {"im_9.jpg", 24, 18},
    {"im_39.jpg", 24, 18},
    {"im_40.jpg", 24, 18},
};

const std::vector<TCaptionedPicture> kCaptioned = {
    {"im_10.jpg", "Gwiazdozbiory", "Constellations"},
    {"im_11.jpg", "Nazwy gwiazd", "Star names"},
    {"im_104.jpg", "Jasności gwiazd", "Star magnitudes"},
    {"im_22.jpg", "Asteryzmy duże", "Large asterisms"},
    {"im_72.jpg", "Asteryzmy", "Asterisms"},
    {"im_273.jpg", "Słownik", "Dictionary"},
    {"im_23.jpg", "Podwójne", "Doubles"},
    {"im_24.jpg", "Zmienne", "Variables"},
    {"im_73.jpg", "Gwiazdy węglowe", "Carbon stars"},
    {"im_25.jpg", "Pulsary", "Pulsars"},
    {"im_36.jpg", "Horyzont", "Horizon"},
    {"im_51.jpg", "Linie konst.", "Const. lines"},
    {"im_101.jpg", "Granice konst.", "Const. boundaries"},
    {"im_34.jpg", "Obiekty użytkownika", "User objects"},
    {"im_37.jpg", "Ekliptyka", "Ecliptic"},
    {"im_33.jpg", "Pola widzenia", "Fields of view"},
    {"im_32.jpg", "Krzyż", "Cross"},
    {"im_31.jpg", "Odległość", "Distance"},
    {"im_105.jpg", "Zdjęcia nieba", "Sky pictures"},
    {"im_18.jpg", "Ciemne mgławice", "Dark nebulae"},
    {"im_92.jpg", "Planety", "Planets"},
    {"im_115.jpg", "Planetoidy", "Asteroids"},
    {"im_62.jpg", "Komety", "Comets"},
    {"im_83.jpg", "Śledzenie", "Tracking"},
    {"im_81.jpg", "Wysokość Słońca", "Sun altitude"},
    {"im_29.jpg", "Siatka", "Grid"},
    {"im_28.jpg", "Siatka horyzontalna", "Horizontal grid"},
    {"im_250.jpg", "Roje meteorów", "Meteor showers"},
    {"im_272.jpg", "Gromady galaktyk", "Galaxy clusters"},
    {"im_274.jpg", "Flara satelity", "Satellite flare"},
};

const TCaptionedPicture* Captioned(const std::string& file) {
    const std::string prefix = ButtonPictureFolder;
    if (file.compare(0, prefix.size(), prefix) != 0) return nullptr;
    const std::string name = file.substr(prefix.size());
    for (const TCaptionedPicture& c : kCaptioned)
        if (name == c.file) return &c;
    return nullptr;
}

std::vector<TPictureFile> MakePictureFiles() {
    std::vector<TPictureFile> files;
    for (const TSized& f : kButtonFiles) files.push_back({InFolder(f.file), f.width, f.height});
    // The English pictures of the captioned ones.
    for (const TSized& f : kButtonFiles)
        if (Captioned(InFolder(f.file))) files.push_back({PictureInLanguage(InFolder(f.file), true), f.width, f.height});
    // The sky-mode switch and the picture it shows before the loader runs, at the size of
    // the top bar's picture.
    files.push_back({InFolder("im_99.jpg"), 30, 22});
    files.push_back({InFolder("im_99a.jpg"), 30, 22});
    files.push_back({"./unreal_sky.jpg", 30, 22});
    // The navigation picture by night and by day.
    files.push_back({InFolder("navi_noc.png"), 89, 134});
    files.push_back({InFolder("navi_day.png"), 89, 134});
    // The wheels of the date setter and its two buttons in either language.
    for (int d = 0; d <= 9; ++d) files.push_back({"./vm_buttons/cyfry/cyf_" + std::to_string(d) + ".png", 30, 60});
    for (const char* b : {"teraz.png", "now.png", "ustaw.png", "set.png"})
        files.push_back({std::string("./vm_buttons/cyfry/") + b, 70, 25});
    // The GoTo panel's heading, the decorative strip and the photograph button.
    files.push_back({"./goto_pol.jpg", 260, 36});
    files.push_back({"./goto_eng.jpg", 260, 36});
    files.push_back({"./szlaczek_1000_75.png", 1000, 75});
    files.push_back({"./mini_foto.jpg", 40, 30});
    return files;
}

}  // namespace

const std::vector<TCaptionedPicture>& CaptionedPictures() { return kCaptioned; }

std::string PictureInLanguage(const std::string& file, bool english) {
    if (!english || !Captioned(file)) return file;
    return std::string(ButtonPictureFolder) + "eng/" + file.substr(std::string(ButtonPictureFolder).size());
}

std::vector<TPictureRow> CaptionedRows(const std::vector<TPictureRow>& rows, bool english) {
    std::vector<TPictureRow> out;
    for (const TPictureRow& r : rows)
        if (Captioned(r.file)) out.push_back({r.control, PictureInLanguage(r.file, english)});
    return out;
}

const std::vector<TPictureFile>& ProjectPictures() {
    static const std::vector<TPictureFile> files = MakePictureFiles();
    return files;
}

}  // namespace appearance
