// A run that lasted weeks: the close with 100 000 calculations in the history and a 50 000-line
// log (session log, settings and history written), and the memory after 100 000 calculations
// made through the window. Prints milliseconds and MiB.
#include "base/qt/QtBase.h"
#include "controls/ZULSimpleComboBox.h"
#include "windows/perslist/Form_PListe.h"
#include "windows/rechner/Form_rechner.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>

namespace {

double ResidentMiB() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) {
        return -1;
    }
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:")) {
            return line.mid(6).trimmed().split(' ').front().toDouble() / 1024.0;
        }
    }
    return -1;
}

void MeasureClose() {
    TForm_PListe log;
    TForm_rechner form(log);
    TForm_rechnerControls& ui = TPrivateMembers<TForm_rechnerControls>::Of(form);
    form.show();
    QStringList items;
    for (int i = 0; i < 100000; ++i) {
        items << QStringLiteral("%1+%1").arg(i)
              << QStringLiteral("= %1,00000000000000 [Genauigkeit: 14 Stellen]").arg(2 * i);
    }
    ui.Edit1->addItems(items);
    ui.Edit1->setCurrentIndex(-1);
    for (int i = 0; i < 50000; ++i) {
        log.InsertLogLine(
            ToAnsi(QStringLiteral("%1+%1 = %2,00000000000000 [Genauigkeit: 14 Stellen]")
                       .arg(i)
                       .arg(2 * i)));
    }
    QElapsedTimer timer;
    timer.start();
    form.close();
    std::printf("close with 200 000 history lines and a 50 000-line log: %.1f ms\n",
                static_cast<double>(timer.nsecsElapsed()) / 1e6);
}

void MeasureMemory() {
    const double before = ResidentMiB();
    TForm_PListe log;
    TForm_rechner form(log);
    TForm_rechnerControls& ui = TPrivateMembers<TForm_rechnerControls>::Of(form);
    form.show();
    for (int i = 0; i < 100000; ++i) {
        ui.Edit1->setEditText(QStringLiteral("%1+%1*3").arg(i));
        QTest::keyClick(ui.Edit1, Qt::Key_Return);
    }
    std::printf("memory after 100 000 calculations: %.1f MiB resident (%.1f MiB before)\n",
                ResidentMiB(), before);
}

} // namespace

int main(int argc, char* argv[]) {
    QTemporaryDir dataHome;
    qputenv("XDG_DATA_HOME", dataHome.path().toLocal8Bit());
    QApplication app(argc, argv);
    // Memory first, so that nothing of the other measurement is counted.
    MeasureMemory();
    MeasureClose();
    return 0;
}
