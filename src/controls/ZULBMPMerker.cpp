#include "controls/ZULBMPMerker.h"

TZULBMPMerker::TZULBMPMerker(QObject* parent) : QObject(parent) {}

void TZULBMPMerker::ReadSize() {
    bmpWidth_ = holds_ ? bitmap_.width() : 0;
    bmpHeight_ = holds_ ? bitmap_.height() : 0;
}

void TZULBMPMerker::SetBitmap(const QImage& value) {
    // A deep copy, so the holder keeps its picture whatever happens to the given one. The
    // copy fails (a null image for a non-null source) when its memory cannot be had.
    QImage copy = value.copy();
    holds_ = !(copy.isNull() && !value.isNull());
    bitmap_ = holds_ ? copy : QImage();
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
