#include "base/qt/QtGermanTexts.h"

#include <QAccessible>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QtGui/private/qguiapplication_p.h>
#include <gtest/gtest.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

namespace {

QString CancelText() {
    QDialogButtonBox buttons(QDialogButtonBox::Cancel);
    return buttons.button(QDialogButtonBox::Cancel)->text();
}

const QString kGermanCancel = QStringLiteral("Abbrechen");

} // namespace

// Qt's own dialogs (file, print, colour, input) speak German like the rest of the program.
TEST(QtGermanTexts, DialogButtonsReadGerman) {
    ASSERT_TRUE(QtGermanTexts::Load());
    QDialogButtonBox buttons(QDialogButtonBox::Open | QDialogButtonBox::Cancel);
    EXPECT_EQ(buttons.button(QDialogButtonBox::Cancel)->text(), kGermanCancel);
    EXPECT_EQ(buttons.button(QDialogButtonBox::Open)->text(), QStringLiteral("Öffnen"));
    EXPECT_TRUE(QtGermanTexts::Load());
}

// Nothing is loaded at the start; the first context menu is already made in German.
TEST(QtGermanTexts, TheFirstContextMenuLoadsThem) {
    QtGermanTexts::LoadWhenNeeded();
    EXPECT_NE(CancelText(), kGermanCancel);
    QLineEdit line(QStringLiteral("12,5"));
    line.show();
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(2, 2), line.mapToGlobal(QPoint(2, 2)));
    QCoreApplication::sendEvent(&line, &event);
    auto* menu = line.findChild<QMenu*>();
    ASSERT_NE(menu, nullptr);
    ASSERT_FALSE(menu->actions().isEmpty());
    EXPECT_EQ(menu->actions().first()->text().section(QLatin1Char('\t'), 0, 0),
              QStringLiteral("&Rückgängig"));
    menu->close();
    EXPECT_EQ(CancelText(), kGermanCancel);
}

// A screen reader reads the names of Qt's actions in German.
TEST(QtGermanTexts, AScreenReaderLoadsThem) {
    QtGermanTexts::LoadWhenNeeded();
    EXPECT_NE(CancelText(), kGermanCancel);
    QAccessible::setActive(true);
    EXPECT_EQ(CancelText(), kGermanCancel);
    EXPECT_EQ(QCoreApplication::translate("QAccessibleActionInterface", "Press"),
              QStringLiteral("Drücken"));
    QAccessible::setActive(false);
}

// A reader that listens from the start is asked about once the first frame is up; without
// one, Qt's texts stay unloaded.
TEST(QtGermanTexts, OnlyAReaderListeningFromTheStartLoadsThem) {
    QPlatformAccessibility* platform =
        QGuiApplicationPrivate::platformIntegration()->accessibility();
    ASSERT_NE(platform, nullptr);
    QtGermanTexts::LoadIfReaderListens();
    EXPECT_NE(CancelText(), kGermanCancel);
    platform->setActive(true);
    QtGermanTexts::LoadIfReaderListens();
    EXPECT_EQ(CancelText(), kGermanCancel);
    platform->setActive(false);
}
