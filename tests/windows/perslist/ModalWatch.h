#pragma once
// Answers the modal dialogs a window test opens. Each dialog that shows up goes to the next
// queued answer; a dialog that no answer awaits, or that its answer left open, fails the test
// and is closed, so a test never hangs on a dialog.

#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <deque>
#include <functional>
#include <gtest/gtest.h>

class TModalWatch {
public:
    using Answer = std::function<void(QWidget* dialog)>;

    TModalWatch() {
        QObject::connect(&timer_, &QTimer::timeout, [this] { Poll(); });
        timer_.start(10);
    }

    void Expect(Answer answer) { answers_.push_back(std::move(answer)); }
    bool AllAnswered() const { return answers_.empty(); }

    // The text of a message box, for checks.
    static QString Text(QWidget* dialog) {
        const auto* box = qobject_cast<QMessageBox*>(dialog);
        return box != nullptr ? box->text() : QString();
    }

private:
    // The answer runs from its own event, never inside this timer: an answer that opens a
    // further dialog (the file dialog's own warnings) leaves the watch free to see that one.
    void Poll() {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr || !modal->isVisible()) {
            return;
        }
        if (modal == answered_) {
            if (sinceAnswer_.elapsed() > 30000) {
                ADD_FAILURE() << "dialog \"" << modal->windowTitle().toStdString()
                              << "\" still open after its answer";
                modal->close();
            }
            return;
        }
        answered_ = modal;
        sinceAnswer_.start();
        Answer answer;
        if (answers_.empty()) {
            ADD_FAILURE() << "unexpected dialog \"" << modal->windowTitle().toStdString()
                          << "\": " << Text(modal).toStdString();
            answer = [](QWidget* dialog) { dialog->close(); };
        } else {
            answer = std::move(answers_.front());
            answers_.pop_front();
        }
        QTimer::singleShot(0, modal, [modal, answer] { answer(modal); });
    }

    QTimer timer_;
    std::deque<Answer> answers_;
    QPointer<QWidget> answered_;
    QElapsedTimer sinceAnswer_;
};
