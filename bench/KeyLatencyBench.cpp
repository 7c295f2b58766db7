// Key press to result on the clipboard with a long history: the Enter key's press and release
// go to the input line, then the windows paint what changed. Prints the median and the slowest of
// the runs in milliseconds for several history lengths, as the program runs (every log line also
// going to the recovery journal) with the log window closed and open, and, for comparison,
// without the journal; and the same for a bare Qt line edit whose Enter puts its text on the
// clipboard, measured in the same run as the yardstick.
#include "LongHistory.h"
#include "storage/RecoveryJournal.h"
#include "storage/SessionLogName.h"
#include "windows/perslist/Form_PListe.h"
#include "windows/rechner/Form_rechner.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

constexpr int kRuns = 200;

double Milliseconds(QElapsedTimer& timer) {
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

struct TTimes {
    double Median = 0;
    double Slowest = 0;
};

TTimes Median(std::vector<double> times) {
    std::sort(times.begin(), times.end());
    return {times[times.size() / 2], times.back()};
}

// What the screen needs after a key: each window paints the parts that changed, as the event
// loop would do next.
void PaintChanges() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
}

// A bare line edit whose Enter puts on the clipboard either its own text, or the least a
// calculator in a line edit does: a result written into the line, selected, and copied. The
// result is the text the calculator shows for the same Enter, so that both lay out as much.
class TBareLineEdit {
public:
    explicit TBareLineEdit(bool showsResult) {
        QObject::connect(&edit_, &QLineEdit::returnPressed, [this, showsResult] {
            if (showsResult) {
                edit_.setText(QStringLiteral("14,00000000000000"));
                edit_.selectAll();
            }
            QGuiApplication::clipboard()->setText(edit_.text());
        });
        edit_.show();
    }

    double Enter(int run) {
        edit_.setText(QStringLiteral("2+3*4 = %1").arg(run));
        PaintChanges();
        QElapsedTimer timer;
        timer.start();
        QTest::keyClick(&edit_, Qt::Key_Return);
        PaintChanges();
        return Milliseconds(timer);
    }

private:
    QLineEdit edit_;
};

// The calculator with `calculations` in its history and its log, the log window closed or
// open, every log line also going to `journal` unless it is null.
class TCalculator {
public:
    TCalculator(int calculations, TRecoveryJournal* journal, bool logOpen)
        : form_(log_), ui_(TPrivateMembers<TForm_rechnerControls>::Of(form_)),
          calculations_(calculations) {
        form_.SetRecoveryJournal(journal);
        form_.show();
        for (int i = 0; i < calculations; ++i) {
            log_.InsertLogLine("1+1 = 2 [Genauigkeit: 14 Stellen]");
        }
        if (logOpen) {
            log_.show();
        }
        FillHistory(*ui_.Edit1, calculations);
    }

    double Enter() {
        QGuiApplication::clipboard()->clear();
        ui_.Edit1->setEditText(QStringLiteral("2+3*4"));
        PaintChanges();
        QElapsedTimer timer;
        timer.start();
        QTest::keyClick(ui_.Edit1, Qt::Key_Return);
        PaintChanges();
        return Milliseconds(timer);
    }

    // A figure for an Enter that calculated nothing, or left the clipboard alone, would be
    // worthless.
    void CheckCalculated(int enters) {
        if (ui_.Edit1->count() != 2 * (calculations_ + enters) ||
            !QGuiApplication::clipboard()->text().contains(QStringLiteral("14"))) {
            std::fprintf(stderr, "Enter did not add its calculations to the history and the "
                                 "clipboard\n");
            std::exit(1);
        }
    }

private:
    TForm_PListe log_;
    TForm_rechner form_;
    TForm_rechnerControls& ui_;
    int calculations_;
};

struct TCaseTimes {
    TTimes Calculator;
    TTimes LineEdit;
};

// The calculator's Enter and the line edit's showing a result, in turn, so that a change of
// load on the shared cores during the measurement hits both alike.
TCaseTimes MeasureInTurn(int calculations, TRecoveryJournal* journal, bool logOpen) {
    TBareLineEdit lineEdit(true);
    TCalculator calculator(calculations, journal, logOpen);
    std::vector<double> calculatorTimes;
    std::vector<double> lineEditTimes;
    for (int run = 0; run < kRuns; ++run) {
        lineEditTimes.push_back(lineEdit.Enter(run));
        calculatorTimes.push_back(calculator.Enter());
    }
    calculator.CheckCalculated(kRuns);
    return {Median(calculatorTimes), Median(lineEditTimes)};
}

TTimes MeasureBareLineEdit(bool showsResult) {
    TBareLineEdit edit(showsResult);
    std::vector<double> times;
    for (int run = 0; run < kRuns; ++run) {
        times.push_back(edit.Enter(run));
    }
    return Median(times);
}

} // namespace

int main(int argc, char* argv[]) {
    QTemporaryDir dataHome;
    qputenv("XDG_DATA_HOME", dataHome.path().toLocal8Bit());
    QApplication app(argc, argv);
    const std::string folder = dataHome.path().toStdString() + "/";
    const TTimes copying = MeasureBareLineEdit(false);
    std::printf("bare line edit copying its text: median %.3f ms, slowest %.3f ms\n",
                copying.Median, copying.Slowest);
    const TTimes lineEdit = MeasureBareLineEdit(true);
    std::printf("bare line edit showing and copying a result: median %.3f ms, slowest %.3f ms\n",
                lineEdit.Median, lineEdit.Slowest);
    for (const int calculations : {0, 10, 10000, 100000}) {
        for (const bool logOpen : {false, true}) {
            const TCaseTimes bare = MeasureInTurn(calculations, nullptr, logOpen);
            TRecoveryJournal journal(folder, LocalNow());
            const TCaseTimes journalled = MeasureInTurn(calculations, &journal, logOpen);
            if (!journal.Flush()) {
                std::fprintf(stderr, "the journal could not be written\n");
                return 1;
            }
            std::printf("%7d calculations in the history, log window %s: median %.3f ms, "
                        "slowest %.3f ms, ratio %.2f to the bare line edit showing a result "
                        "in turn with it (median %.3f ms); without the journal: median %.3f "
                        "ms, slowest %.3f ms, ratio %.2f\n",
                        calculations, logOpen ? "open" : "closed", journalled.Calculator.Median,
                        journalled.Calculator.Slowest,
                        journalled.Calculator.Median / journalled.LineEdit.Median,
                        journalled.LineEdit.Median, bare.Calculator.Median, bare.Calculator.Slowest,
                        bare.Calculator.Median / bare.LineEdit.Median);
        }
    }
    return 0;
}
