// A block of bytes of its own from the C heap. Unlike a std::string it can be given its
// size without the new bytes being filled first (a file is read straight into it), and it
// gives back room at its end to the heap instead of copying itself to a smaller buffer.
#pragma once
#include <cstddef>
#include <string_view>

namespace vcl {

class TByteBlock {
public:
    TByteBlock() = default;
    // `size` bytes, not filled: the caller writes them.
    explicit TByteBlock(size_t size);
    TByteBlock(const TByteBlock& other);
    TByteBlock(TByteBlock&& other) noexcept;
    TByteBlock& operator=(const TByteBlock& other);
    TByteBlock& operator=(TByteBlock&& other) noexcept;
    ~TByteBlock();

    char* data() { return data_; }
    const char* data() const { return data_; }
    size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    std::string_view view() const { return {data_, size_}; }

    // A new size; bytes past the old size are not filled. Room grows by half again at least,
    // so appends one after another take amortised constant time.
    void resize(size_t size);
    void append(std::string_view bytes);
    // Gives back the room left over from growing.
    void shrink_to_fit();

private:
    void Reserve(size_t capacity);
    char* data_ = nullptr;
    size_t size_ = 0;
    size_t capacity_ = 0;
};

}  // namespace vcl
