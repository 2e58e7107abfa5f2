/*
 * Keeps a list of text lines in items_ and reports changes to a derived class through hooks.
 * Public calls that read or change the lines run Fetch first, so that the owner can bring items_
 * up to date before an index is checked or a line is used. Changes then report Shifted for one
 * line inserted or removed, or Reset for a whole replacement, and end with Changed.
 */
#include "vcl/gui/strings.h"

#include <algorithm>

#include "vcl/runtime/errors.h"
#include "vcl/runtime/paths.h"
#include "vcl/runtime/textfile.h"

namespace vcl {

std::vector<std::string> SplitText(std::string_view text) { return SplitLines(text); }

void TStrings::Check(int index) const {
    if (index < 0 || index >= static_cast<int>(items_.size()))
        throw EListError("List index out of bounds (" + std::to_string(index) + ")");
}

int TStrings::Count() const {
    Fetch();
    return static_cast<int>(items_.size());
}

const std::string& TStrings::operator[](int index) const {
    Fetch();
    Check(index);
    return items_[static_cast<size_t>(index)];
}

void TStrings::SetStrings(int index, std::string_view text) {
    Fetch();
    Check(index);
    items_[static_cast<size_t>(index)] = std::string(text);
    Changed();
}

int TStrings::Add(std::string_view text) {
    Fetch();
    size_t pos = items_.size();
    if (sorted_) {
        // The binary search needs items_ in CompareText order. A line equal to existing ones goes
        // after them: adding "b" to "a", "b", "c" gives position 2.
        pos = static_cast<size_t>(
            std::upper_bound(items_.begin(), items_.end(), text,
                             [](std::string_view t, const std::string& item) { return CompareText(t, item) < 0; }) -
            items_.begin());
    }
    items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(pos), std::string(text));
    // Comes before Changed, so an owner that tracks an index has moved it by the time it hears of
    // the change.
    Shifted(static_cast<int>(pos), +1);
    Changed();
    return static_cast<int>(pos);
}

void TStrings::Insert(int index, std::string_view text) {
    Fetch();
    // Unlike Check, this accepts an index equal to the count, which appends: with three lines, 3
    // is valid and 4 throws.
    if (index < 0 || index > static_cast<int>(items_.size()))
        throw EListError("List index out of bounds (" + std::to_string(index) + ")");
    items_.insert(items_.begin() + index, std::string(text));
    Shifted(index, +1);
    Changed();
}

void TStrings::Delete(int index) {
    Fetch();
    Check(index);
    items_.erase(items_.begin() + index);
    Shifted(index, -1);
    Changed();
}

void TStrings::Clear() {
    Fetch();
    items_.clear();
    Reset();
    Changed();
}

int TStrings::IndexOf(std::string_view text) const {
    Fetch();
    for (size_t i = 0; i < items_.size(); ++i)
        if (CompareText(items_[i], text) == 0) return static_cast<int>(i);
    return -1;
}

std::string TStrings::Text() const {
    Fetch();
    std::string out;
    // The last line gets its CR LF too; an empty list gives an empty string.
    for (const auto& line : items_) {
        out += line;
        out += "\r\n";
    }
    return out;
}

void TStrings::SetText(std::string_view text) { Assign(SplitText(text)); }

void TStrings::Assign(const std::vector<std::string>& lines) {
    Fetch();
    items_ = lines;
    if (sorted_) SortItems();
    Reset();
    Changed();
}

const std::vector<std::string>& TStrings::Lines() const {
    Fetch();
    return items_;
}

void TStrings::LoadFromFile(std::string_view name) {
    // The file is read before Assign starts, so an exception while loading leaves the lines
    // unchanged.
    Assign(LoadTextLines(ResolveName(name)));
}

void TStrings::SaveToFile(std::string_view name) const {
    Fetch();
    SaveTextLines(ResolveName(name), items_);
}

void TStrings::SetSorted(bool sorted) {
    if (sorted_ == sorted) return;
    sorted_ = sorted;
    // Turning sorting off keeps the present order and notifies nobody.
    if (sorted_) {
        Fetch();
        SortItems();
        Reset();
        Changed();
    }
}

void TStrings::SortItems() {
    // Stable, so lines that compare equal keep their order, as Add does.
    std::stable_sort(items_.begin(), items_.end(),
                     [](const std::string& a, const std::string& b) { return CompareText(a, b) < 0; });
}

}  // namespace vcl
