/*
 * Turns one line of the object list into a position, a title or a label by cutting fixed character
 * columns and reading the cuts as numbers or text. The position readers build on each other:
 * columns to number, whole and minutes to one value, then the sign, then a TPosition. Minor bodies
 * give a checked table index instead of coordinates. Nothing is kept between calls.
 */
#include "state/user_list_kind.h"

#include "core/orbit_files.h"
#include "state/minor_bodies.h"
#include "state/text_catalogues.h"
#include "vcl/runtime/numtext.h"

namespace userlist {

namespace {

// Characters of a UTF-8 text.
size_t KindTextChars(std::string_view s) {
    size_t n = 0;
    // UTF-8 continuation bytes (10xxxxxx) are skipped, so "º", two bytes long, counts as one
    // column.
    for (char c : s)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
    return n;
}

std::string_view ColumnsOf(std::string_view line, TColumns c) { return shell::Cols(line, c.First, c.Last); }

}  // namespace

// The catalogues write the decimal comma; a line taken from an information list shown in
// English has the decimal point.
long double DecimalAt(std::string_view line, TColumns field) {
    // Points become commas first, so "12.5" and "12,5" read alike.
    return shell::NumField(vcl::PointsToCommas(ColumnsOf(line, field)));
}

long double SexagesimalAt(std::string_view line, const TSexagesimal& f) {
    // The whole field must carry no sign, since the minutes are added to it: 5 and 30 give 5.5,
    // and SkyAt negates the finished sum to -5.5.
    long double v = DecimalAt(line, f.Whole) + DecimalAt(line, f.Minutes) / 60.0L;
    if (f.Rest.First != 0) v += DecimalAt(line, f.Rest) / f.Divisor;
    return v;
}

long double SignedBy(std::string_view line, size_t signColumn, long double value) {
    return shell::Col(line, signColumn) == '-' ? -value : value;
}

TPosition SkyPosition(long double raHours, long double decDegrees) {
    TPosition p;
    p.Source = TPosition::TSource::Sky;
    p.RaHours = raHours;
    p.DecDegrees = decDegrees;
    return p;
}

TPosition SkyAt(std::string_view line, const TSexagesimal& ra, size_t decSign, const TSexagesimal& dec) {
    return SkyPosition(SexagesimalAt(line, ra), SignedBy(line, decSign, SexagesimalAt(line, dec)));
}

std::optional<int32_t> AsteroidNumberOf(std::string_view line) {
    const std::string_view tail = shell::Cols(line, 16, 21);
    const size_t close = tail.rfind(')');
    if (close == std::string_view::npos) return std::nullopt;
    // rfind gives a byte offset, the columns count characters, hence the conversion. With ")" in
    // column 18, two characters precede it in the tail and columns 15-17 are read.
    return shell::IntField(shell::Cols(line, 15, 15 + KindTextChars(tail.substr(0, close))));
}

TPosition AsteroidAt(std::string_view line) {
    TPosition p;
    const std::optional<int32_t> n = AsteroidNumberOf(line);
    // Both limits are needed before the number may index MinorBodyElements; record 0 is refused.
    if (!n || *n < 1 || *n > AsteroidCount || *n >= static_cast<int32_t>(MinorBodyElements.size())) return p;
    p.Source = TPosition::TSource::Asteroid;
    p.Number = *n;
    return p;
}

TPosition CometAt(std::string_view line, TColumns number) {
    TPosition p;
    int32_t n = 0;
    // Lines kept with the number in the given columns read as they did; the comet layer's own
    // lines carry it after "nr ".
    try {
        n = shell::IntField(ColumnsOf(line, number));
    } catch (const vcl::EConvertError&) {
        // Reached only when the columns hold no number; one that reads but is out of range does
        // not fall back here.
        const size_t at = line.rfind("nr ");
        if (at == std::string_view::npos) throw;
        std::string_view rest = line.substr(at + 3);
        while (!rest.empty() && rest.back() == ' ') rest.remove_suffix(1);
        n = shell::IntField(rest);
    }
    if (n < 1 || n >= static_cast<int32_t>(CometElements().size())) return p;
    p.Source = TPosition::TSource::Comet;
    p.Number = n;
    return p;
}

std::string TitleText(const TListedKind& kind, std::string_view line, const std::string& kept) {
    if (kind.Title.First == 0) return kept;
    return std::string(ColumnsOf(line, kind.Title));
}

std::string LabelText(const TListedKind& kind, std::string_view line) {
    std::string s;
    bool first = true;
    for (const TLabelPart& part : kind.Label) {
        // A flag, not s.empty(), decides this: an empty first part is still followed by the next
        // joint.
        if (!first) s += part.Joint;
        s += ColumnsOf(line, part.Columns);
        first = false;
    }
    return s;
}

bool HoldsWord(const std::vector<TWord>& words, std::string_view line) {
    for (const TWord& w : words) {
        const std::string_view text = w.Text;
        if (shell::Cols(line, w.Column, w.Column + KindTextChars(text) - 1) == text) return true;
    }
    return false;
}

}  // namespace userlist
