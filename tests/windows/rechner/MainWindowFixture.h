#pragma once
// The main window on a first start, for the window tests: no settings in a private data
// folder, so it opens with its first-start values (big window, font size 12, 14 decimals,
// clipboard with formula).
#include "controls/SpezialSpin.h"
#include "controls/ZULSimpleComboBox.h"
#include "windows/perslist/Form_PListe.h"
#include "windows/rechner/FixedValuePanel.h"
#include "windows/rechner/Form_rechner.h"
#include "windows/rechner/PercentPanel.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

class MainWindow : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dataHome.isValid());
        qputenv("XDG_DATA_HOME", dataHome.path().toLocal8Bit());
        Open();
        QGuiApplication::clipboard()->clear();
    }

    void Open() {
        log = std::make_unique<TForm_PListe>();
        form = std::make_unique<TForm_rechner>(*log);
        ui = &TPrivateMembers<TForm_rechnerControls>::Of(*form);
        state = &TPrivateMembers<TForm_rechnerState>::Of(*form);
        percentUi = &TPrivateMembers<TPercentPanelControls>::Of(*ui->panel_Prozente);
        fixedUi = &TPrivateMembers<TFixedValuePanelControls>::Of(*ui->Panel_Festwerte);
        form->show();
    }

    // Closes the window as the user does (saving the session log and the settings) and
    // starts it again on the same folders.
    void Reopen() {
        form->close();
        form.reset();
        log.reset();
        Open();
    }

    void TearDown() override {
        // The close writes files; the folder goes away with the fixture.
        form->hide();
        form.reset();
        log.reset();
        // A close asks the application to quit once the event loop runs again; in the program
        // that is the loop the close came from, here it would be a later test's dialog.
        QCoreApplication::removePostedEvents(qApp, QEvent::MetaCall);
    }

    void Type(const QString& keys) { QTest::keyClicks(ui->Edit1, keys); }
    void Press(Qt::Key key) { QTest::keyClick(ui->Edit1, key); }
    QString Text() const { return ui->Edit1->currentText(); }
    QString Selected() const { return ui->Edit1->lineEdit()->selectedText(); }
    int Caret() const { return ui->Edit1->lineEdit()->cursorPosition(); }
    void SetText(const QString& text) {
        ui->Edit1->setEditText(text);
        ui->Edit1->lineEdit()->setCursorPosition(text.size());
    }
    void Calculate(const QString& text) {
        SetText(text);
        Press(Qt::Key_Return);
    }

    QTemporaryDir dataHome;
    std::unique_ptr<TForm_PListe> log;
    std::unique_ptr<TForm_rechner> form;
    // The window's controls and state fields.
    TForm_rechnerControls* ui = nullptr;
    TForm_rechnerState* state = nullptr;
    // The controls of the percent and the fixed-value panel.
    TPercentPanelControls* percentUi = nullptr;
    TFixedValuePanelControls* fixedUi = nullptr;
};
