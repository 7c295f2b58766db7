#pragma once
// The gallery's pages register themselves; each page file shows one group of controls.

#include <QString>
#include <QWidget>
#include <functional>
#include <vector>

struct GalleryPage {
    QString title;
    std::function<QWidget*()> create;
};

std::vector<GalleryPage>& GalleryPages();

// A page file defines `static const GalleryRegistration reg{"Title", [] { ... }};`.
struct GalleryRegistration {
    GalleryRegistration(QString title, std::function<QWidget*()> create) {
        GalleryPages().push_back({std::move(title), std::move(create)});
    }
};
