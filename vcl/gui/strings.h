// A list of text lines: the items of list and combo boxes and the lines of memos.
//
//   - Lines are UTF-8 without line ends. An index outside 0 .. Count()-1 raises EListError.
//   - A sorted list (a sorted list box) keeps its lines in ascending case-insensitive
//     order (Polish letters after their base letter: a < ą < b); Add puts a line at its
//     sorted place, after equal lines. Insert puts it where asked.
//   - IndexOf compares without regard to case and gives -1 when the line is absent.
//   - LoadFromFile reads a whole file of the program folder (a UTF-8 or UTF-16 byte-order
//     mark is recognised, otherwise Windows-1250); a missing or unreadable file raises
//     EInOutError and leaves the list as it was. SaveToFile writes Windows-1250 with CR LF,
//     safely (a failure leaves the old file whole).
//   - Text() is every line followed by CR LF; SetText splits at CR LF, LF or CR.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "vcl/runtime/collation.h"

namespace vcl {

// Lines of a text split at CR LF, LF or CR; a line end at the very end adds no line.
std::vector<std::string> SplitText(std::string_view text);

class TStrings {
public:
    TStrings() = default;
    virtual ~TStrings() = default;
    TStrings(const TStrings&) = delete;
    TStrings& operator=(const TStrings&) = delete;

    int Count() const;
    const std::string& operator[](int index) const;
    const std::string& Strings(int index) const { return (*this)[index]; }
    void SetStrings(int index, std::string_view text);

    int Add(std::string_view text);
    void Insert(int index, std::string_view text);
    void Delete(int index);
    void Clear();
    int IndexOf(std::string_view text) const;

    std::string Text() const;
    void SetText(std::string_view text);

    void LoadFromFile(std::string_view name);
    void SaveToFile(std::string_view name) const;

    void Assign(const TStrings& other) { Assign(other.Lines()); }
    void Assign(const std::vector<std::string>& lines);
    const std::vector<std::string>& Lines() const;

    bool Sorted() const { return sorted_; }
    void SetSorted(bool sorted);

protected:
    // Called after every change made by code (the owner shows it).
    virtual void Changed() {}
    // Called before reading, so the owner can take in what the user typed.
    virtual void Fetch() const {}
    // Index bookkeeping for the owner's selection: a line inserted at `index` (+1) or
    // removed from it (-1); Reset for a whole new content.
    virtual void Shifted(int /*index*/, int /*delta*/) {}
    virtual void Reset() {}

    mutable std::vector<std::string> items_;

private:
    void Check(int index) const;
    void SortItems();
    bool sorted_ = false;
};

}  // namespace vcl
