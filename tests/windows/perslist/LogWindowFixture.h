#pragma once
// A log window whose storage folders lie below a fresh data home, with every modal dialog
// answered by the test or closed as a failure.

#include "ModalWatch.h"
#include "controls/ZULCheckBox.h"
#include "storage/StorageFolders.h"
#include "windows/perslist/Form_PListe.h"
#include "windows/perslist/LogView.h"

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

// The log window's controls, made as for a first showing.
inline TForm_PListeControls& Ui(TForm_PListe& log) {
    log.ensurePolished();
    return TPrivateMembers<TForm_PListeControls>::Of(log);
}

// The text of a log with these lines, as an editor holds it: every line followed by a break.
inline AnsiString Joined(const std::vector<AnsiString>& lines) {
    AnsiString text;
    for (const AnsiString& line : lines) {
        text += line + '\n';
    }
    return text;
}

// Points the data home at a temporary folder for as long as it lives.
class TTempDataHome {
public:
    TTempDataHome()
        : hadPrevious_(qEnvironmentVariableIsSet("XDG_DATA_HOME")),
          previous_(qgetenv("XDG_DATA_HOME")) {
        qputenv("XDG_DATA_HOME", QFile::encodeName(folder_.path()));
    }
    ~TTempDataHome() {
        if (hadPrevious_) {
            qputenv("XDG_DATA_HOME", previous_);
        } else {
            qunsetenv("XDG_DATA_HOME");
        }
    }
    TTempDataHome(const TTempDataHome&) = delete;
    TTempDataHome& operator=(const TTempDataHome&) = delete;

    QString Path() const { return folder_.path(); }

private:
    QTemporaryDir folder_;
    bool hadPrevious_;
    QByteArray previous_;
};

class LogWindowTest : public testing::Test {
protected:
    ~LogWindowTest() override {
        EXPECT_TRUE(modals.AllAnswered()) << "an expected dialog never came";
    }

    static QString ListsFolder() { return QFile::decodeName(GetStorageFolder(sfLists).c_str()); }

    // Writes a file into the lists folder and gives its path.
    static QString WriteSaved(const QString& name, const QByteArray& bytes) {
        const QString path = ListsFolder() + name;
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
        file.write(bytes);
        return path;
    }

    // Clicks the check box "Protokoll schreibgeschützt" off or on.
    void Unlock() { ClickReadOnly(false); }
    void Lock() { ClickReadOnly(true); }

    // The log through a saved file, replacing what it held.
    void SetLines(const std::vector<AnsiString>& lines) {
        QByteArray bytes;
        for (const AnsiString& line : lines) {
            bytes.append(line.data(), static_cast<qsizetype>(line.size())).append("\r\n");
        }
        ASSERT_TRUE(log.OpenSavedLog(WriteSaved("gespeichert.txt", bytes)));
    }

    // What Ctrl+A and Ctrl+C in the read-only log put on the clipboard.
    QString ViewText() {
        QGuiApplication::clipboard()->clear();
        QTest::keyClick(Ui(log).Memo1, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(Ui(log).Memo1, Qt::Key_C, Qt::ControlModifier);
        return QGuiApplication::clipboard()->text();
    }

    TTempDataHome dataHome;
    TModalWatch modals;
    TForm_PListe log;

private:
    void ClickReadOnly(bool checked) {
        TZULCheckBox* box = Ui(log).cb_Readonly;
        ASSERT_NE(box->Checked(), checked);
        QTest::mouseClick(box, Qt::LeftButton);
        ASSERT_EQ(box->Checked(), checked);
        ASSERT_EQ(Ui(log).Editor == nullptr, checked);
    }
};
