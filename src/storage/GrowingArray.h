#pragma once
// A resizable array of plain values that grows in place with realloc. Large blocks of text
// that grow all day (the history, the calculation log) then never exist twice: a growing
// std::string or std::vector copies itself into a new block and frees the old one, and the
// freed blocks stay resident as holes in the heap. Past the allocator's threshold realloc
// remaps the pages instead of copying them, and the reserve it adds is not resident until it
// is written.

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <new>
#include <type_traits>
#include <utility>

template <typename T> class TGrowingArray {
    static_assert(std::is_trivially_copyable_v<T>, "the values are moved as bytes");

public:
    TGrowingArray() = default;
    TGrowingArray(const TGrowingArray& other) : TGrowingArray(other.data_, other.size_) {}
    TGrowingArray(TGrowingArray&& other) noexcept
        : data_(std::exchange(other.data_, nullptr)), size_(std::exchange(other.size_, 0)),
          capacity_(std::exchange(other.capacity_, 0)) {}
    TGrowingArray& operator=(TGrowingArray other) noexcept {
        std::swap(data_, other.data_);
        std::swap(size_, other.size_);
        std::swap(capacity_, other.capacity_);
        return *this;
    }
    ~TGrowingArray() { std::free(data_); }

    std::size_t Size() const { return size_; }
    bool Empty() const { return size_ == 0; }
    const T* Data() const { return data_; }
    T* begin() { return data_; }
    T* end() { return data_ + size_; }
    const T& operator[](std::size_t index) const { return data_[index]; }
    const T& Back() const { return data_[size_ - 1]; }

    void PushBack(T value) { Splice(size_, 0, &value, 1); }

    // Replaces the `removed` values from `position` on with `count` values from `values`.
    // `values` may lie in the array itself.
    void Splice(std::size_t position, std::size_t removed, const T* values, std::size_t count) {
        const std::less<const T*> before;
        if (count > 0 && !before(values, data_) && before(values, data_ + size_)) {
            const TGrowingArray copy(values, count);
            Splice(position, removed, copy.data_, count);
            return;
        }
        T* gap = OpenGap(position, removed, count);
        if (count > 0) {
            std::memcpy(gap, values, count * sizeof(T));
        }
    }

    // Inserts `count` copies of `value` at `position`.
    void InsertCopies(std::size_t position, std::size_t count, T value) {
        T* gap = OpenGap(position, 0, count);
        for (std::size_t i = 0; i < count; ++i) {
            gap[i] = value;
        }
    }

    // Empties the array and gives its memory back.
    void Clear() {
        std::free(std::exchange(data_, nullptr));
        size_ = 0;
        capacity_ = 0;
    }

private:
    TGrowingArray(const T* values, std::size_t count) { Splice(0, 0, values, count); }

    // Removes `removed` values at `position` and leaves room for `count` values there.
    T* OpenGap(std::size_t position, std::size_t removed, std::size_t count) {
        const std::size_t tail = size_ - position - removed;
        const std::size_t size = size_ - removed + count;
        if (size > capacity_) {
            Grow(size);
        }
        if (tail > 0 && removed != count) {
            std::memmove(data_ + position + count, data_ + position + removed, tail * sizeof(T));
        }
        size_ = size;
        return data_ + position;
    }

    void Grow(std::size_t needed) {
        const std::size_t capacity = std::max(needed, capacity_ * 2);
        void* grown = std::realloc(data_, capacity * sizeof(T));
        if (grown == nullptr) {
            throw std::bad_alloc();
        }
        data_ = static_cast<T*>(grown);
        capacity_ = capacity;
    }

    T* data_ = nullptr;
    std::size_t size_ = 0;
    std::size_t capacity_ = 0;
};
