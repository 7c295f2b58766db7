#pragma once
// A log window whose storage folders lie below a fresh data home, with every modal dialog
// answered by the test or closed as a failure.

#include "ModalWatch.h"
#include "storage/StorageFolders.h"
#include "windows/perslist/Form_PListe.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// The log window's controls, made as for a first showing.
inline TForm_PListeControls& Ui(TForm_PListe& log) {
    log.ensurePolished();
    return TPrivateMembers<TForm_PListeControls>::Of(log);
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

    TTempDataHome dataHome;
    TModalWatch modals;
    TForm_PListe log;
};
