#include "controls/ZULBMPMerker.h"

TZULBMPMerker::TZULBMPMerker(QObject* parent) : QObject(parent) {}

void TZULBMPMerker::ReadSize() {
    bmpWidth_ = holds_ ? bitmap_.width() : 0;
    bmpHeight_ = holds_ ? bitmap_.height() : 0;
}

void TZULBMPMerker::SetBitmap(const TZULPicture& value) {
    // A deep copy, so the holder keeps its picture whatever happens to the given one. The
    // copy fails (a null image for a non-null source) when its memory cannot be had. Drawings
    // for other scales are made from the holder's own drawing function when a screen needs them.
    TZULPicture copy = value.Converted([](const QImage& image) { return image.copy(); });
    holds_ = copy.isNull() == value.isNull();
    bitmap_ = holds_ ? std::move(copy) : TZULPicture();
    ReadSize();
}

void TZULBMPMerker::SetTransparent(bool value) {
    if (holds_) {
        transparent_ = value;
    }
}

void TZULBMPMerker::SetBMPWidth(int) {
    ReadSize();
}

void TZULBMPMerker::SetBMPHeight(int) {
    ReadSize();
}
