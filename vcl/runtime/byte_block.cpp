#include "vcl/runtime/byte_block.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>
#include <utility>

namespace vcl {

TByteBlock::TByteBlock(size_t size) {
    Reserve(size);
    size_ = size;
}

TByteBlock::TByteBlock(const TByteBlock& other) {
    Reserve(other.size_);
    if (other.size_) std::memcpy(data_, other.data_, other.size_);
    size_ = other.size_;
}

TByteBlock::TByteBlock(TByteBlock&& other) noexcept
    : data_(std::exchange(other.data_, nullptr)),
      size_(std::exchange(other.size_, 0)),
      capacity_(std::exchange(other.capacity_, 0)) {}

TByteBlock& TByteBlock::operator=(const TByteBlock& other) {
    if (this != &other) *this = TByteBlock(other);
    return *this;
}

TByteBlock& TByteBlock::operator=(TByteBlock&& other) noexcept {
    if (this != &other) {
        std::free(data_);
        data_ = std::exchange(other.data_, nullptr);
        size_ = std::exchange(other.size_, 0);
        capacity_ = std::exchange(other.capacity_, 0);
    }
    return *this;
}

TByteBlock::~TByteBlock() { std::free(data_); }

void TByteBlock::Reserve(size_t capacity) {
    if (capacity <= capacity_) return;
    // realloc grows a large block in place where it can, and at worst copies only the bytes
    // in use once.
    void* grown = std::realloc(data_, capacity);
    if (!grown) throw std::bad_alloc();
    data_ = static_cast<char*>(grown);
    capacity_ = capacity;
}

void TByteBlock::resize(size_t size) {
    if (size > capacity_) Reserve(std::max(size, capacity_ + capacity_ / 2));
    size_ = size;
}

void TByteBlock::append(std::string_view bytes) {
    if (bytes.empty()) return;
    // Bytes of this block itself stay valid while it grows.
    const bool own = data_ && bytes.data() >= data_ && bytes.data() < data_ + size_;
    const size_t from = own ? static_cast<size_t>(bytes.data() - data_) : 0;
    const size_t at = size_;
    resize(size_ + bytes.size());
    std::memcpy(data_ + at, own ? data_ + from : bytes.data(), bytes.size());
}

void TByteBlock::shrink_to_fit() {
    if (capacity_ == size_) return;
    if (size_ == 0) {
        std::free(data_);
        data_ = nullptr;
        capacity_ = 0;
        return;
    }
    // The C library shrinks a block without copying it: its end goes back to the heap.
    if (void* smaller = std::realloc(data_, size_)) {
        data_ = static_cast<char*>(smaller);
        capacity_ = size_;
    }
}

}  // namespace vcl
