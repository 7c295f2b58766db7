#pragma once
// A parent widget filled with one colour, so that a test sees where a control draws and where
// the parent shows through.

#include <QImage>
#include <QPalette>
#include <QWidget>
#include <memory>

inline std::unique_ptr<QWidget> MakeColouredHost(QRgb colour) {
    auto host = std::make_unique<QWidget>();
    host->resize(400, 200);
    host->setAutoFillBackground(true);
    QPalette pal = host->palette();
    pal.setColor(QPalette::Window, QColor::fromRgb(colour));
    host->setPalette(pal);
    return host;
}

// The pixels of `child`'s area of its coloured host, the host's background included.
inline QImage GrabOnHost(QWidget& host, const QWidget& child) {
    return host.grab(child.geometry()).toImage().convertToFormat(QImage::Format_RGB32);
}
