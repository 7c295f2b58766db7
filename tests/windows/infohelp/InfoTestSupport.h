#pragma once
// Helpers of the info window tests: a private home for the storage folders, and acting on a
// modal window while it is open.

#include "windows/infohelp/Form_IH.h"

#include <QApplication>
#include <QByteArray>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

// The info window's controls.
inline TForm_IHControls& Ui(TForm_IH& window) {
    return TPrivateMembers<TForm_IHControls>::Of(window);
}

namespace infotest {

// Points HOME, XDG_DATA_HOME and XDG_CONFIG_HOME at a fresh folder for one test, so the
// settings, data and desktop folders are private; the old values come back afterwards.
class TPrivateHome {
public:
    TPrivateHome() {
        for (const char* name : kNames) {
            saved_.push_back({name, qgetenv(name), qEnvironmentVariableIsSet(name)});
        }
        qputenv("HOME", dir_.path().toLocal8Bit());
        qputenv("XDG_DATA_HOME", (dir_.path() + "/data").toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", (dir_.path() + "/config").toLocal8Bit());
    }
    ~TPrivateHome() {
        for (const auto& v : saved_) {
            if (v.set) {
                qputenv(v.name, v.value);
            } else {
                qunsetenv(v.name);
            }
        }
    }
    TPrivateHome(const TPrivateHome&) = delete;
    TPrivateHome& operator=(const TPrivateHome&) = delete;

    QString Path() const { return dir_.path(); }

private:
    struct Saved {
        const char* name;
        QByteArray value;
        bool set;
    };
    static constexpr const char* kNames[] = {"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME"};
    QTemporaryDir dir_;
    std::vector<Saved> saved_;
};

// Runs `act` on the next modal window once it is open (the code under test then blocks in
// its exec()). A window that never appears, or one `act` leaves open, fails the test and is
// closed so that the test does not hang.
inline void WhenModal(std::function<void(QWidget*)> act) {
    auto* timer = new QTimer;
    auto* clock = new QElapsedTimer;
    clock->start();
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, clock, act] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr || !modal->isVisible()) {
            if (clock->elapsed() > 30000) {
                ADD_FAILURE() << "no modal window opened";
                timer->deleteLater();
                delete clock;
            }
            return;
        }
        timer->stop();
        timer->deleteLater();
        delete clock;
        act(modal);
        if (modal == QApplication::activeModalWidget() && modal->isVisible()) {
            ADD_FAILURE() << "the modal window was left open";
            modal->close();
        }
    });
    timer->start();
}

// The text of the message box `action` opens, which carries the application's title; the box
// is closed. Empty when none opens.
inline QString MessageDuring(const std::function<void()>& action) {
    const auto text = std::make_shared<QString>();
    WhenModal([text](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->windowTitle(), QStringLiteral("Taschenrechner by ZUL"));
        *text = box->text();
        box->accept();
    });
    action();
    return *text;
}

} // namespace infotest
