#pragma once
// A non-visual holder of one picture, so that a window can keep a glyph and hand it to its
// controls. After a failed copy it holds no picture; users then draw a fallback of their own.

#include "controls/ZULPicture.h"

#include <QImage>
#include <QObject>

class TZULBMPMerker : public QObject {
public:
    explicit TZULBMPMerker(QObject* parent = nullptr);

    // The held picture (its design version); a null image when none is held.
    QImage Bitmap() const { return bitmap_.Image(); }
    // The held picture with its doubled version, if it has one.
    const TZULPicture& Picture() const { return bitmap_; }
    void SetBitmap(const TZULPicture& value);
    bool HoldsPicture() const { return holds_; }

    // The picture's own transparency flag (its bottom-left pixel is the transparent colour).
    bool Transparent() const { return holds_ && transparent_; }
    void SetTransparent(bool value);

    // The picture's design size; a write re-reads it from the picture and ignores the given value.
    int BMPWidth() const { return bmpWidth_; }
    void SetBMPWidth(int value);
    int BMPHeight() const { return bmpHeight_; }
    void SetBMPHeight(int value);

private:
    void ReadSize();

    TZULPicture bitmap_;
    bool holds_ = true;
    bool transparent_ = false;
    int bmpWidth_ = 0;
    int bmpHeight_ = 0;
};
