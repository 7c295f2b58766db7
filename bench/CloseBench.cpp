// A run that lasted weeks, one case per process (so that the memory of one case is not reused
// by the next):
//
//     bench_close memory LOG     the resident memory above the empty state after 100 000
//                                calculations made through the window, per calculation, with
//                                the log window closed or open (LOG: closed, open)
//     bench_close open           showing the log window holding 100 000 lines, against
//                                showing it holding none
//     bench_close close LOG      the close with 100 000 calculations in the history and a
//                                100 000-line log (session log, settings and history written)
#include "LongHistory.h"
#include "base/qt/QtBase.h"
#include "windows/perslist/Form_PListe.h"
#include "windows/rechner/Form_rechner.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>
#include <cstring>

namespace {

constexpr int kCalculations = 100000;

double ResidentBytes() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) {
        return -1;
    }
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:")) {
            return line.mid(6).trimmed().split(' ').front().toDouble() * 1024.0;
        }
    }
    return -1;
}

double Milliseconds(const QElapsedTimer& timer) {
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

AnsiString LogLine(int i) {
    return ToAnsi(
        QStringLiteral("%1+%1 = %2,00000000000000 [Genauigkeit: 14 Stellen]").arg(i).arg(2 * i));
}

void FillLog(TForm_PListe& log) {
    for (int i = 0; i < kCalculations; ++i) {
        log.InsertLogLine(LogLine(i));
    }
}

int MeasureMemory(bool logOpen) {
    TForm_PListe log;
    TForm_rechner form(log);
    TForm_rechnerControls& ui = TPrivateMembers<TForm_rechnerControls>::Of(form);
    form.show();
    if (logOpen) {
        log.show();
    }
    QApplication::processEvents();
    const double empty = ResidentBytes();
    for (int i = 0; i < kCalculations; ++i) {
        ui.Edit1->setEditText(QStringLiteral("%1+%1*3").arg(i));
        QTest::keyClick(ui.Edit1, Qt::Key_Return);
    }
    QApplication::processEvents();
    // Read before the check below, whose copy of the log would leave its own traces.
    const double full = ResidentBytes();
    if (ui.Edit1->count() != 2 * kCalculations || log.LogLines().size() != kCalculations + 1) {
        std::fprintf(stderr, "the calculations did not reach the history and the log\n");
        return 1;
    }
    std::printf("memory per calculation with the log window %s: %.0f bytes\n",
                logOpen ? "open" : "closed", (full - empty) / kCalculations);
    return 0;
}

double ShowingTime(int lines) {
    TForm_PListe log;
    for (int i = 0; i < lines; ++i) {
        log.InsertLogLine(LogLine(i));
    }
    QElapsedTimer timer;
    timer.start();
    log.show();
    log.repaint();
    return Milliseconds(timer);
}

int MeasureOpening() {
    // The first showing of a window also loads what every window needs; it is not counted.
    ShowingTime(0);
    const double empty = ShowingTime(0);
    const double full = ShowingTime(kCalculations);
    std::printf("showing the log window with 100 000 lines: %.1f ms (%.1f ms with none)\n", full,
                empty);
    return 0;
}

int MeasureClose(bool logOpen) {
    TForm_PListe log;
    TForm_rechner form(log);
    TForm_rechnerControls& ui = TPrivateMembers<TForm_rechnerControls>::Of(form);
    form.show();
    FillHistory(*ui.Edit1, kCalculations);
    FillLog(log);
    if (logOpen) {
        log.show();
    }
    QApplication::processEvents();
    QElapsedTimer timer;
    timer.start();
    form.close();
    std::printf("close with 100 000 calculations and a 100 000-line log, the log window %s: "
                "%.1f ms\n",
                logOpen ? "open" : "closed", Milliseconds(timer));
    return 0;
}

} // namespace

int main(int argc, char* argv[]) {
    QTemporaryDir dataHome;
    qputenv("XDG_DATA_HOME", dataHome.path().toLocal8Bit());
    QApplication app(argc, argv);
    const bool logOpen = argc == 3 && std::strcmp(argv[2], "open") == 0;
    if (argc == 3 && std::strcmp(argv[1], "memory") == 0) {
        return MeasureMemory(logOpen);
    }
    if (argc == 2 && std::strcmp(argv[1], "open") == 0) {
        return MeasureOpening();
    }
    if (argc == 3 && std::strcmp(argv[1], "close") == 0) {
        return MeasureClose(logOpen);
    }
    std::fprintf(stderr, "usage: bench_close memory closed|open, bench_close open, "
                         "bench_close close closed|open\n");
    return 2;
}
