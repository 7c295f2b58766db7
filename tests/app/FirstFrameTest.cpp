#include "app/FirstFrame.h"

#include <QApplication>
#include <QWidget>
#include <QtTest/QTest>
#include <gtest/gtest.h>

// The work waits for the window's first paint, runs once after it, and never again for later
// paints.
TEST(AfterFirstFrame, RunsOnceAfterTheFirstPaint) {
    QWidget window;
    int runs = 0;
    AfterFirstFrame(window, [&] { ++runs; });
    QApplication::processEvents();
    EXPECT_EQ(runs, 0) << "the window has not been painted yet";

    window.show();
    window.repaint();
    EXPECT_EQ(runs, 0) << "the paint is still being handled";
    ASSERT_TRUE(QTest::qWaitFor([&] { return runs > 0; }));

    window.repaint();
    QApplication::processEvents();
    EXPECT_EQ(runs, 1);
}
