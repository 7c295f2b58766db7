#include "app/ZephCalcApplication.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QPushButton>
#include <gtest/gtest.h>

// Qt's own dialogs (file, print, colour, input) speak German like the rest of the program.
TEST(QtGermanTexts, DialogButtonsReadGerman) {
    QTranslator translator;
    ASSERT_TRUE(LoadQtGermanTexts(translator));
    QCoreApplication::installTranslator(&translator);
    QDialogButtonBox buttons(QDialogButtonBox::Open | QDialogButtonBox::Cancel);
    EXPECT_EQ(buttons.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Abbrechen"));
    EXPECT_EQ(buttons.button(QDialogButtonBox::Open)->text(), QStringLiteral("Öffnen"));
    QCoreApplication::removeTranslator(&translator);
}
