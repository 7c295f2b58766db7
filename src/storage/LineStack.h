#pragma once
// A list of single-byte lines where new lines arrive on top, as in the history and the
// calculation log. The lines lie end to end in one block of text, oldest first, so a line
// costs its characters and one offset: a run of weeks keeps hundreds of thousands of them,
// and a separate string per line would cost more than its text. The text of all lines
// together is limited to 4 GiB; a change that would pass it throws std::length_error.

#include "storage/GrowingArray.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

class TLineStack {
public:
    std::size_t Count() const { return ends_.Size(); }
    bool Empty() const { return ends_.Empty(); }

    // The line at `index`, 0 being the top. Valid until the stack changes.
    std::string_view Line(std::size_t index) const;
    // The characters of the lines above `index` (0 to Count()) together, without separators.
    std::size_t CharactersAbove(std::size_t index) const {
        return index == 0 ? 0 : text_.Size() - Start(Slot(index - 1));
    }

    // Puts a line on top; cheap at any size.
    void PushTop(std::string_view line);
    // Inserts `count` empty lines so that the first of them gets `index`, replaces or
    // removes lines. Work near the top is cheap; further down the text below is moved.
    // Removing every line gives the memory back, as Clear does.
    void InsertEmpty(std::size_t index, std::size_t count);
    void Replace(std::size_t index, std::string_view line);
    void Remove(std::size_t index, std::size_t count);
    void Clear();

    // The characters of all lines, each line followed by `separator`, top first, in one
    // string reserved for its full length.
    std::string Joined(std::string_view separator) const;

private:
    // A line's end as a position in the text: four bytes, as the text is at most 4 GiB.
    using TEnd = std::uint32_t;

    // Throws unless the text may grow from `size` by `added` characters.
    static void CheckGrowth(std::size_t size, std::size_t added);
    // Position in the text of the line stored at `slot`; slot 0 is the oldest line.
    std::size_t Start(std::size_t slot) const { return slot == 0 ? 0 : ends_[slot - 1]; }
    std::size_t Slot(std::size_t index) const { return ends_.Size() - 1 - index; }
    // Moves the ends of the slots from `slot` on by `delta` characters.
    void ShiftEnds(std::size_t slot, std::ptrdiff_t delta);

    TGrowingArray<char> text_;
    TGrowingArray<TEnd> ends_;
};
