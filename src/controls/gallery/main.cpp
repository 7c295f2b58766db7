/*
 * Shows every registered gallery page as a tab of one window, ordered by title; GalleryPages holds
 * the registry as a function-local static.
 */
#include "Gallery.h"

#include <QApplication>
#include <QTabWidget>
#include <algorithm>

std::vector<GalleryPage>& GalleryPages() {
    static std::vector<GalleryPage> pages;
    return pages;
}

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QTabWidget tabs;
    tabs.setWindowTitle(QStringLiteral("ZephCalc controls"));
    // Sorts a copy, so the registry keeps its own order.
    std::vector<GalleryPage> pages = GalleryPages();
    std::sort(pages.begin(), pages.end(),
              [](const GalleryPage& a, const GalleryPage& b) { return a.title < b.title; });
    for (const GalleryPage& page : pages) {
        tabs.addTab(page.create(), page.title);
    }
    tabs.resize(900, 600);
    tabs.show();
    return app.exec();
}
