/*
 * Checks that BringApplicationToFront, given one window, restores every minimised top-level window
 * of the program, not only the one passed, while a hidden window stays hidden.
 */
#include "app/FrontWindows.h"

#include <QApplication>
#include <QWidget>
#include <gtest/gtest.h>

TEST(BringApplicationToFront, RestoresMinimisedWindowsAndKeepsHiddenOnesHidden) {
    QWidget main;
    QWidget log;
    QWidget hidden;
    main.showMinimized();
    log.showMinimized();
    hidden.hide();
    QApplication::processEvents();
    ASSERT_TRUE(main.isMinimized());

    BringApplicationToFront(main);
    QApplication::processEvents();
    EXPECT_FALSE(main.isMinimized());
    EXPECT_TRUE(main.isVisible());
    EXPECT_FALSE(log.isMinimized());
    EXPECT_TRUE(log.isVisible());
    EXPECT_FALSE(hidden.isVisible());
}
