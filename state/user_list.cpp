#include "state/user_list.h"

#include <algorithm>

#include "state/map_layers.h"
#include "state/tracking.h"
#include "vcl/runtime/collation.h"
#include "vcl/runtime/loaded_files.h"
#include "vcl/runtime/numtext.h"
#include "vcl/runtime/textfile.h"

namespace userlist {
namespace {

// A catalogue star's information line and a typed object keep their place as decimal
// numbers: right ascension in columns 11-22, the declination's sign in 24 and its value in
// 25-35.
TPosition DecimalPlace(std::string_view l) { return SkyPosition(DecimalAt(l, {11, 22}), SignedBy(l, 24, DecimalAt(l, {25, 35}))); }

const TListedKind& StarLines() {
    static const TListedKind kind = [] {
        TListedKind k;
        k.Words = {{2, "Gwiazda"}, {2, "Star"}};
        k.LayerWords = k.Words;
        k.Position = DecimalPlace;
        // The name, the magnitude, the Bayer letter, the Flamsteed number, the constellation.
        k.Label = {{{2, 9}}, {{44, 49}, " mag="}, {{108, 110}}, {{104, 106}}, {{114, 116}}};
        return k;
    }();
    return kind;
}

const TListedKind& TypedLines() {
    static const TListedKind kind = [] {
        TListedKind k;
        k.Words = {{2, "Obiekt"}, {2, "Object"}};
        k.LayerWords = k.Words;
        k.Position = DecimalPlace;
        k.Title = {38, LineEnd};  // the name typed with it
        k.Label = {{{38, 77}}};
        return k;
    }();
    return kind;
}

std::optional<std::vector<std::string>>& SavedLines() {
    static std::optional<std::vector<std::string>> saved;
    return saved;
}

}  // namespace

std::vector<TKind> ListedKinds() {
    std::vector<TKind> kinds;
    for (TMapLayer& row : MapLayers())
        if (!row.UserList.Words.empty()) kinds.push_back({row.Name, &row.UserList, row.Switch});
    kinds.push_back({"Stars", &StarLines(), nullptr});
    kinds.push_back({"Typed objects", &TypedLines(), nullptr});
    return kinds;
}

std::optional<TKind> GoToKind(std::string_view line) {
    for (const TKind& k : ListedKinds())
        if (HoldsWord(k.Reading->Words, line)) return k;
    return std::nullopt;
}

std::vector<TKind> LayerKinds(std::string_view line) {
    std::vector<TKind> kinds;
    for (const TKind& k : ListedKinds())
        if (HoldsWord(k.Reading->LayerWords, line)) kinds.push_back(k);
    return kinds;
}

TPosition PositionOf(const TKind& kind, std::string_view line) {
    return kind.Reading->Position ? kind.Reading->Position(line) : TPosition{};
}

std::string TargetTitleOf(const TKind& kind, std::string_view line) { return TitleText(*kind.Reading, line, TargetTitle); }

std::string LayerLabelOf(const TKind& kind, std::string_view line) { return LabelText(*kind.Reading, line); }

TLayerSwitch LayerSwitchOf(const TKind& kind) {
    if (!kind.Switch || kind.Reading->SwitchValue == 0) return {};
    return {kind.Switch, kind.Reading->SwitchValue};
}

void SaveUserList(const std::vector<std::string>& lines) {
    vcl::WriteAnyLines("./user_list.txt", lines);  // a listed planet line holds "º"
    SavedLines() = lines;
}

bool SaveUserListIfChanged(const std::vector<std::string>& lines) {
    if (SavedLines() && *SavedLines() == lines) return false;
    // A list on disk that this run never read (a start-up that stopped before it) is kept:
    // the save at each redraw would put the empty list over it. The start-up said why.
    if (!vcl::MaySave("./user_list.txt")) return false;
    SaveUserList(lines);
    return true;
}

void NoteUserListOnDisk(const std::vector<std::string>& lines) { SavedLines() = lines; }

void ForgetSavedUserList() { SavedLines().reset(); }

std::string ShownLine(std::string_view line, bool english) { return vcl::DecimalsInLanguage(line, english); }

std::string StoredLine(std::string_view line, bool english) {
    return english ? vcl::SwapDecimalSign(line, '.', ',') : std::string(line);
}

void InsertSorted(std::vector<std::string>& lines, const std::string& line) {
    const auto before = [](const std::string& a, const std::string& b) { return vcl::CompareText(a, b) < 0; };
    std::stable_sort(lines.begin(), lines.end(), before);
    const auto at = std::upper_bound(lines.begin(), lines.end(), line, before);
    lines.insert(at, line);
}

}  // namespace userlist
