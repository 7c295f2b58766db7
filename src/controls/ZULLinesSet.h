#pragma once
// A small set of enumeration values, one bit per value, as the decoration and label controls
// keep their border and corner choices.

#include <cstdint>
#include <initializer_list>

template <typename E> class ZULLinesSet {
public:
    constexpr ZULLinesSet() = default;
    constexpr ZULLinesSet(std::initializer_list<E> values) {
        for (E v : values) {
            bits_ |= Bit(v);
        }
    }

    constexpr bool Contains(E v) const { return (bits_ & Bit(v)) != 0; }
    constexpr bool Empty() const { return bits_ == 0; }
    constexpr std::uint32_t Bits() const { return bits_; }
    constexpr ZULLinesSet& operator+=(E v) {
        bits_ |= Bit(v);
        return *this;
    }
    constexpr ZULLinesSet& operator-=(E v) {
        bits_ &= ~Bit(v);
        return *this;
    }
    friend constexpr bool operator==(ZULLinesSet a, ZULLinesSet b) { return a.bits_ == b.bits_; }

private:
    static constexpr std::uint32_t Bit(E v) { return std::uint32_t{1} << static_cast<int>(v); }
    std::uint32_t bits_ = 0;
};
