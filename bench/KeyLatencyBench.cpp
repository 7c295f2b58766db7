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

constexpr int kRuns = 50;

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
TTimes MeasureBareLineEdit(bool showsResult) {
    QLineEdit edit;
    QObject::connect(&edit, &QLineEdit::returnPressed, [&edit, showsResult] {
        if (showsResult) {
            edit.setText(QStringLiteral("14,00000000000000"));
            edit.selectAll();
        }
        QGuiApplication::clipboard()->setText(edit.text());
    });
    edit.show();
    std::vector<double> times;
    for (int run = 0; run < kRuns; ++run) {
        edit.setText(QStringLiteral("2+3*4 = %1").arg(run));
        PaintChanges();
        QElapsedTimer timer;
        timer.start();
        QTest::keyClick(&edit, Qt::Key_Return);
        PaintChanges();
        times.push_back(Milliseconds(timer));
    }
    return Median(times);
}

TTimes Measure(int calculations, TRecoveryJournal* journal, bool logOpen) {
    TForm_PListe log;
    TForm_rechner form(log);
    TForm_rechnerControls& ui = TPrivateMembers<TForm_rechnerControls>::Of(form);
    form.SetRecoveryJournal(journal);
    form.show();
    for (int i = 0; i < calculations; ++i) {
        log.InsertLogLine("1+1 = 2 [Genauigkeit: 14 Stellen]");
    }
    if (logOpen) {
        log.show();
    }
    FillHistory(*ui.Edit1, calculations);
    std::vector<double> times;
    for (int run = 0; run < kRuns; ++run) {
        QGuiApplication::clipboard()->clear();
        ui.Edit1->setEditText(QStringLiteral("2+3*4"));
        PaintChanges();
        QElapsedTimer timer;
        timer.start();
        QTest::keyClick(ui.Edit1, Qt::Key_Return);
        PaintChanges();
        times.push_back(Milliseconds(timer));
    }
    // A figure for an Enter that calculated nothing, or left the clipboard alone, would be
    // worthless.
    if (ui.Edit1->count() != 2 * (calculations + kRuns) ||
        !QGuiApplication::clipboard()->text().contains(QStringLiteral("14"))) {
        std::fprintf(stderr, "Enter did not add its calculations to the history and the "
                             "clipboard\n");
        std::exit(1);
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
            const TTimes bare = Measure(calculations, nullptr, logOpen);
            TRecoveryJournal journal(folder, LocalNow());
            const TTimes journalled = Measure(calculations, &journal, logOpen);
            if (!journal.Flush()) {
                std::fprintf(stderr, "the journal could not be written\n");
                return 1;
            }
            std::printf("%7d calculations in the history, log window %s: median %.3f ms, "
                        "slowest %.3f ms, ratio %.2f to the bare line edit showing a result "
                        "(without the "
                        "journal: median %.3f ms, slowest %.3f ms)\n",
                        calculations, logOpen ? "open" : "closed", journalled.Median,
                        journalled.Slowest, journalled.Median / lineEdit.Median, bare.Median,
                        bare.Slowest);
        }
    }
    return 0;
}
