// Key press to result shown in the main window with a long history: the Enter key's press and
// release go to the input line, then the window is painted. Prints the median and the
// slowest of the runs in milliseconds for several history lengths, as the program runs (every
// log line also going to the recovery journal) and, for comparison, without the journal.
#include "controls/ZULSimpleComboBox.h"
#include "storage/RecoveryJournal.h"
#include "storage/SessionLogName.h"
#include "windows/perslist/Form_PListe.h"
#include "windows/rechner/Form_rechner.h"

#include <QApplication>
#include <QElapsedTimer>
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

TTimes Measure(int calculations, TRecoveryJournal* journal) {
    TForm_PListe log;
    TForm_rechner form(log);
    TForm_rechnerControls& ui = TPrivateMembers<TForm_rechnerControls>::Of(form);
    form.SetRecoveryJournal(journal);
    form.show();
    QStringList items;
    for (int i = 0; i < calculations; ++i) {
        items << QStringLiteral("%1+%1").arg(i)
              << QStringLiteral("= %1,00000000000000 [Genauigkeit: 14 Stellen]").arg(2 * i);
    }
    ui.Edit1->addItems(items);
    ui.Edit1->setCurrentIndex(-1);
    std::vector<double> times;
    for (int run = 0; run < kRuns; ++run) {
        ui.Edit1->setEditText(QStringLiteral("2+3*4"));
        QElapsedTimer timer;
        timer.start();
        QTest::keyClick(ui.Edit1, Qt::Key_Return);
        form.repaint();
        times.push_back(Milliseconds(timer));
    }
    if (ui.Edit1->count() != 2 * (calculations + kRuns)) {
        // A figure for an Enter that calculated nothing would be worthless.
        std::fprintf(stderr, "Enter did not add its calculations to the history\n");
        std::exit(1);
    }
    std::sort(times.begin(), times.end());
    return {times[times.size() / 2], times.back()};
}

} // namespace

int main(int argc, char* argv[]) {
    QTemporaryDir dataHome;
    qputenv("XDG_DATA_HOME", dataHome.path().toLocal8Bit());
    QApplication app(argc, argv);
    const std::string folder = dataHome.path().toStdString() + "/";
    for (const int calculations : {0, 10, 10000, 100000}) {
        const TTimes bare = Measure(calculations, nullptr);
        TRecoveryJournal journal(folder, LocalNow());
        const TTimes journalled = Measure(calculations, &journal);
        if (!journal.Flush()) {
            std::fprintf(stderr, "the journal could not be written\n");
            return 1;
        }
        std::printf("%7d calculations in the history: median %.3f ms, slowest %.3f ms "
                    "(without the journal: median %.3f ms, slowest %.3f ms)\n",
                    calculations, journalled.Median, journalled.Slowest, bare.Median, bare.Slowest);
    }
    return 0;
}
