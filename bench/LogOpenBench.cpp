// Opening a saved log through the log window's open function: the time until the window shows
// the text (or has said why it refuses the file), and the memory resident afterwards and at
// the peak. One file per run, so that the peak belongs to that file; bench/big_files.py
// compares the runs.
//
//     bench_log_open FILE
#include "windows/perslist/Form_PListe.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>

namespace {

double StatusMiB(const char* field) {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) {
        return -1;
    }
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(field)) {
            return line.mid(static_cast<qsizetype>(qstrlen(field)))
                       .trimmed()
                       .split(' ')
                       .front()
                       .toDouble() /
                   1024.0;
        }
    }
    return -1;
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: bench_log_open FILE\n");
        return 2;
    }
    QTemporaryDir dataHome;
    qputenv("XDG_DATA_HOME", dataHome.path().toLocal8Bit());
    QApplication app(argc, argv);
    const QString path = QFile::decodeName(argv[1]);
    TForm_PListe log;
    log.show();
    QApplication::processEvents();

    // A refusal is said in a message box: it is closed as soon as it is up.
    QTimer dismiss;
    QObject::connect(&dismiss, &QTimer::timeout, [] {
        if (QWidget* box = QApplication::activeModalWidget()) {
            box->close();
        }
    });
    dismiss.start(0);
    QElapsedTimer timer;
    timer.start();
    const bool opened = log.OpenSavedLog(path);
    QApplication::processEvents();
    const double ms = static_cast<double>(timer.nsecsElapsed()) / 1e6;
    std::printf("%s: %.1f ms, %.1f MiB resident, %.1f MiB at the peak\n",
                opened ? "shown" : "refused", ms, StatusMiB("VmRSS:"), StatusMiB("VmHWM:"));
    return 0;
}
