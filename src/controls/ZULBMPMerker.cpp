#include "controls/ZULBMPMerker.h"

TZULBMPMerker::TZULBMPMerker(QObject* parent) : QObject(parent) {}

void TZULBMPMerker::ReadSize() {
    bmpWidth_ = holds_ ? bitmap_.width() : 0;
    bmpHeight_ = holds_ ? bitmap_.height() : 0;
}

void TZULBMPMerker::SetBitmap(const TZULPicture& value) {
    // A deep copy, so the holder keeps its picture whatever happens to the given one. The
    // copy fails (a null image for a non-null source) when its memory cannot be had.
    const auto failed = [](const QImage& source, const QImage& copy) {
        return copy.isNull() && !source.isNull();
    };
    TZULPicture copy = value.Converted([](const QImage& image) { return image.copy(); });
    holds_ = !failed(value.Image(), copy.Image()) && !failed(value.Doubled(), copy.Doubled());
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
