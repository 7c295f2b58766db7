/*
 * Restores and raises each top-level window that is shown or minimised, leaving hidden ones alone,
 * then activates the main window.
 */
#include "FrontWindows.h"

#include <QApplication>
#include <QWidget>

void BringApplicationToFront(QWidget& main) {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (!window->isVisible() && !window->isMinimized()) {
            continue;
        }
        if (window->isMinimized()) {
            // Clearing only the minimised flag keeps a maximised or full-screen state.
            window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
            window->show();
        }
        window->raise();
    }
    main.activateWindow();
}
