#include "LineStack.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

std::string_view TLineStack::Line(std::size_t index) const {
    const std::size_t slot = Slot(index);
    const std::size_t start = Start(slot);
    return std::string_view(text_.Data() + start, ends_[slot] - start);
}

void TLineStack::CheckGrowth(std::size_t size, std::size_t added) {
    if (added > std::numeric_limits<TEnd>::max() - size) {
        throw std::length_error("the lines together would pass 4 GiB");
    }
}

void TLineStack::PushTop(std::string_view line) {
    CheckGrowth(text_.Size(), line.size());
    text_.Splice(text_.Size(), 0, line.data(), line.size());
    ends_.PushBack(static_cast<TEnd>(text_.Size()));
}

void TLineStack::InsertEmpty(std::size_t index, std::size_t count) {
    // The new lines go below the slot of the line now at `index`; their text is empty, so
    // they all end where the line below them ends.
    const std::size_t slot = ends_.Size() - index;
    ends_.InsertCopies(slot, count, static_cast<TEnd>(Start(slot)));
}

void TLineStack::Replace(std::size_t index, std::string_view line) {
    const std::size_t slot = Slot(index);
    const std::size_t start = Start(slot);
    const std::size_t length = ends_[slot] - start;
    if (line.size() > length) {
        CheckGrowth(text_.Size(), line.size() - length);
    }
    text_.Splice(start, length, line.data(), line.size());
    ShiftEnds(slot, static_cast<std::ptrdiff_t>(line.size()) - static_cast<std::ptrdiff_t>(length));
}

void TLineStack::Remove(std::size_t index, std::size_t count) {
    if (count == 0) {
        return;
    }
    if (count == Count()) {
        Clear();
        return;
    }
    // The lines index .. index + count - 1 occupy the slots from `first` to `last`.
    const std::size_t last = Slot(index);
    const std::size_t first = last + 1 - count;
    const std::size_t start = Start(first);
    const std::size_t length = ends_[last] - start;
    text_.Splice(start, length, nullptr, 0);
    ends_.Splice(first, count, nullptr, 0);
    ShiftEnds(first, -static_cast<std::ptrdiff_t>(length));
}

void TLineStack::Clear() {
    // Gives the memory back, as removing every line does: a cleared history or log may have
    // been long.
    text_.Clear();
    ends_.Clear();
}

std::string TLineStack::Joined(std::string_view separator) const {
    std::string joined;
    joined.reserve(text_.Size() + Count() * separator.size());
    for (std::size_t index = 0; index < Count(); ++index) {
        joined.append(Line(index));
        joined.append(separator);
    }
    return joined;
}

void TLineStack::ShiftEnds(std::size_t slot, std::ptrdiff_t delta) {
    std::for_each(ends_.begin() + slot, ends_.end(), [delta](TEnd& end) {
        end = static_cast<TEnd>(static_cast<std::ptrdiff_t>(end) + delta);
    });
}
