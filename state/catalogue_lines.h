// The shapes the catalogues are kept in: the 1-based line tables of their files, the line
// block of the large ones, and the star fields parsed from a star line (the tables
// themselves are in state/text_catalogues.h).
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "vcl/runtime/byte_block.h"

// The fields the star layer reads of a bright-star or zone-star line: right ascension
// (columns 1-12, hours), declination (14-25, degrees), magnitude (27-31, thousandths) and
// the spectral class letter (column 49 of a bright-star line, 41 of a zone line). `Valid`
// is false when one of the three numbers does not convert; the layer then raises the
// conversion error when it comes to that star, as reading the text would.
struct TStarRecord {
    double RaHours = 0;
    double DecDegrees = 0;
    double Magnitude = 0;
    char Spectral = ' ';
    bool Valid = false;
};

using TLineTable = std::vector<std::string>;  // 1-based: [0] is unused

// The lines of a large catalogue held in one buffer: a string of its own for each of a
// million short lines would cost more than the text. 1-based like TLineTable ([0] is an
// empty line); a line is a view into the buffer, valid while the block is unchanged.
class TLineBlock {
public:
    TLineBlock() : ends_{0} {}
    size_t size() const { return ends_.size(); }
    std::string_view operator[](size_t k) const {
        const uint32_t begin = k == 0 ? 0 : ends_[k - 1];
        return {text_.data() + begin, ends_[k] - begin};
    }
    std::string_view back() const { return (*this)[size() - 1]; }
    void push_back(std::string_view line) {
        text_.append(line);
        ends_.push_back(static_cast<uint32_t>(text_.size()));
    }
    // Gives back the room left over from growing.
    void shrink_to_fit();
    // The lines of a whole text (split as text files are read) after those kept, moved
    // together inside the text's own buffer; false, keeping nothing of it, when that would
    // make more than `capacity` lines. A block that holds no text yet takes the text's
    // buffer as its own, without a copy.
    bool AppendText(vcl::TByteBlock text, size_t capacity);
    bool AppendText(std::string_view text, size_t capacity);

private:
    vcl::TByteBlock text_;
    std::vector<uint32_t> ends_;  // ends_[k]: where line k ends in text_
};
