#include "office/model/card_files.h"

#include <algorithm>
#include <climits>

#include "core/window_globals.h"
#include "office/model/notebooks.h"
#include "vcl/runtime/errors.h"
#include "vcl/runtime/numtext.h"
#include "vcl/runtime/paths.h"
#include "vcl/runtime/textfile.h"

namespace office {

TCardData CardData;
std::string CardTitles[CardFileCount + 1];
int CardItemCount = 0;

const char* const CardTitlesFile = "./PRIVATE/tytuly.txt";
const char* const CardPrintFile = "./PRIVATE/plansza.txt";
const char* const CardHelpFile = "./QMX_Kartoteka_INFO.txt";
const char* const CardHelpFileEnglish = "./QMX_Kartoteka_INFO_eng.txt";

TCardSlots& TCardData::operator[](size_t cardFile) {
    std::unique_ptr<TCardSlots>& slots = files_.at(cardFile);
    if (!slots) slots = std::make_unique<TCardSlots>();
    return *slots;
}

std::string CardFileName(int cardFile) { return "./PRIVATE/kartoteka" + std::to_string(cardFile) + ".txt"; }
std::string BoardFileName(int cardFile) { return "./PRIVATE/plankart" + std::to_string(cardFile) + ".txt"; }

namespace {

bool English() { return UiLanguage == "english"; }

// A number line: any whole number is read, then held within lo .. hi as the spin edits do.
int HeldNumber(const std::vector<std::string>& lines, size_t line, const std::string& name, int lo, int hi) {
    const int32_t v = vcl::FileInt(lines[line - 1], name, static_cast<long>(line), INT32_MIN, INT32_MAX);
    return std::clamp<int32_t>(v, lo, hi);
}

}  // namespace

TCardFile ParseCardFile(const std::vector<std::string>& lines, const std::string& name) {
    auto damaged = [&](const std::string& polish, const std::string& english) {
        return vcl::EInOutError((English() ? "The card file " + name + " is damaged and was not loaded: " + english
                                           : "Kartoteka " + name + " jest uszkodzona i nie została wczytana: " + polish));
    };
    if (lines.size() < static_cast<size_t>(CardHeaderLines))
        throw damaged("ma " + std::to_string(lines.size()) + " wierszy, a sam nagłówek zajmuje 21",
                      "it has " + std::to_string(lines.size()) + " lines, its header alone takes 21");
    TCardFile file;
    file.Title = lines[0];
    file.Layout.FieldCount = HeldNumber(lines, 2, name, CardMinFieldCount, CardMaxFieldCount);
    for (int f = 0; f < CardFields; ++f) {
        file.Layout.Widths[f] = HeldNumber(lines, static_cast<size_t>(3 + f), name, CardMinWidth, CardMaxWidth);
        file.Layout.Descriptions[f] = lines[static_cast<size_t>(11 + f)];
    }
    const int n = vcl::FileInt(lines[20], name, CardHeaderLines, 0, CardItemCapacity);
    const size_t needed = CardHeaderLines + static_cast<size_t>(CardFields) * static_cast<size_t>(n);
    if (lines.size() < needed)
        throw damaged("ma " + std::to_string(lines.size()) + " wierszy, a jej " + std::to_string(n) +
                          " elementów (wiersz 21) potrzebuje " + std::to_string(needed),
                      "it has " + std::to_string(lines.size()) + " lines, but its " + std::to_string(n) +
                          " items (line 21) need " + std::to_string(needed));
    file.Items.resize(static_cast<size_t>(n));
    for (size_t k = 0; k < file.Items.size(); ++k)
        for (size_t f = 0; f < CardFields; ++f) file.Items[k][f] = lines[CardHeaderLines + CardFields * k + f];
    return file;
}

std::vector<std::string> CardFileLines(const TCardFile& file) {
    std::vector<std::string> lines;
    lines.reserve(CardHeaderLines + CardFields * file.Items.size());
    lines.push_back(file.Title);
    lines.push_back(std::to_string(file.Layout.FieldCount));
    for (int w : file.Layout.Widths) lines.push_back(std::to_string(w));
    for (const std::string& d : file.Layout.Descriptions) lines.push_back(d);
    lines.push_back(std::to_string(file.Items.size()));
    for (const TCardItem& item : file.Items) lines.insert(lines.end(), item.begin(), item.end());
    return lines;
}

TCardFile ReadCardFile(int cardFile) {
    const std::string name = CardFileName(cardFile);
    return ParseCardFile(vcl::LoadTextLines(vcl::ResolveName(name)), name);
}

void WriteCardFile(int cardFile, const TCardFile& file) {
    vcl::SaveTextLinesWhole(vcl::ResolveName(CardFileName(cardFile)), CardFileLines(file));
}

std::vector<std::string> ReadCardTitles() {
    std::vector<std::string> lines = vcl::LoadTextLines(vcl::ResolveName(CardTitlesFile));
    lines.resize(CardFileCount);
    return lines;
}

void WriteCardTitles() {
    vcl::SaveTextLinesWhole(vcl::ResolveName(CardTitlesFile),
                            std::vector<std::string>(CardTitles + 1, CardTitles + CardFileCount + 1));
}

size_t CharacterCount(const std::string& text) {
    return static_cast<size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

std::string FitToCharacters(const std::string& text, size_t count) {
    std::string cut = FirstCharacters(text, count);
    return cut + std::string(count - CharacterCount(cut), ' ');
}

}  // namespace office
