#include "LineStack.h"

#include <algorithm>

std::string_view TLineStack::Line(std::size_t index) const {
    const std::size_t slot = Slot(index);
    const std::size_t start = Start(slot);
    return std::string_view(text_).substr(start, ends_[slot] - start);
}

void TLineStack::PushTop(std::string_view line) {
    text_.append(line);
    ends_.push_back(text_.size());
}

void TLineStack::InsertEmpty(std::size_t index, std::size_t count) {
    // The new lines go below the slot of the line now at `index`; their text is empty, so
    // they all end where the line below them ends.
    const std::size_t slot = ends_.size() - index;
    const std::size_t end = Start(slot);
    ends_.insert(ends_.begin() + static_cast<std::ptrdiff_t>(slot), count, end);
}

void TLineStack::Replace(std::size_t index, std::string_view line) {
    const std::size_t slot = Slot(index);
    const std::size_t start = Start(slot);
    const std::size_t length = ends_[slot] - start;
    text_.replace(start, length, line);
    ShiftEnds(slot, static_cast<std::ptrdiff_t>(line.size()) - static_cast<std::ptrdiff_t>(length));
}

void TLineStack::Remove(std::size_t index, std::size_t count) {
    if (count == 0) {
        return;
    }
    // The lines index .. index + count - 1 occupy the slots from `first` to `last`.
    const std::size_t last = Slot(index);
    const std::size_t first = last + 1 - count;
    const std::size_t start = Start(first);
    const std::size_t length = ends_[last] - start;
    text_.erase(start, length);
    ends_.erase(ends_.begin() + static_cast<std::ptrdiff_t>(first),
                ends_.begin() + static_cast<std::ptrdiff_t>(last) + 1);
    ShiftEnds(first, -static_cast<std::ptrdiff_t>(length));
}

void TLineStack::Clear() {
    // Gives the memory back: a cleared history or log may have been long.
    std::string().swap(text_);
    std::vector<std::size_t>().swap(ends_);
}

std::string TLineStack::Joined(std::string_view separator) const {
    std::string joined;
    joined.reserve(text_.size() + Count() * separator.size());
    for (std::size_t index = 0; index < Count(); ++index) {
        joined.append(Line(index));
        joined.append(separator);
    }
    return joined;
}

void TLineStack::ShiftEnds(std::size_t slot, std::ptrdiff_t delta) {
    std::for_each(ends_.begin() + static_cast<std::ptrdiff_t>(slot), ends_.end(),
                  [delta](std::size_t& end) {
                      end = static_cast<std::size_t>(static_cast<std::ptrdiff_t>(end) + delta);
                  });
}
