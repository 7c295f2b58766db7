// The program's main block: one copy per user and display when "start.ini" asks for it, then
// the main window and the hidden calculation log window. However the run ends (the close button, a
// signal, the end of the session or of the display, a crash), the day's calculations are
// kept.
#include "CommandLineAnswer.h"
#include "FirstFrame.h"
#include "FrontWindows.h"
#include "LateReaders.h"
#include "SessionGuard.h"
#include "SingleInstance.h"
#include "WindowSystem.h"
#include "ZephCalcApplication.h"
#include "base/StartTimeline.h"
#include "base/qt/QtGermanTexts.h"
#include "controls/ControlAccessibility.h"
#include "storage/RecoveryJournal.h"
#include "windows/infohelp/ProgramIcon.h"
#include "windows/perslist/Form_PListe.h"
#include "windows/rechner/Form_rechner.h"

#include <QSessionManager>
#include <QTimer>

int main(int argc, char* argv[]) {
    MarkStartPoint("main");
    if (const std::optional<int> exitCode = AnswerOnTerminal(argc, argv)) {
        return *exitCode;
    }
    // A second start hands over before anything else is loaded: it never opens the display.
    TSingleInstance singleInstance;
    const TSingleInstance::TStart start = singleInstance.Start(argc, argv);
    if (start == TSingleInstance::TStart::HandedOver) {
        return 0;
    }
    MarkStartPoint("single instance checked");
    const bool platformRequested = RequestX11Platform();
    TZephCalcApplication app(argc, argv);
    if (platformRequested) {
        WithdrawPlatformRequest();
    }
    MarkStartPoint("application made");
    InstallControlAccessibility();
    TSignalWatcher terminationSignals;
    ReportWindowSystemLimits();
    const std::unique_ptr<TRecoveryJournal> journal = StartRecoveryJournal();

    MarkStartPoint("journal started");
    TForm_PListe Form_PListe;
    MarkStartPoint("log window made");
    TForm_rechner Form_rechner(Form_PListe);
    MarkStartPoint("main window made");
    Form_rechner.SetRecoveryJournal(journal.get());
    singleInstance.Serve([&Form_rechner] { BringApplicationToFront(Form_rechner); });
    terminationSignals.OnSignal = [&Form_rechner](int) { Form_rechner.EndSession(); };
    const TDisplayLossGuard displayLoss([&Form_rechner] { Form_rechner.SaveUnattended(); });
    QObject::connect(
        &app, &QGuiApplication::commitDataRequest, &Form_rechner,
        [&Form_rechner](QSessionManager&) { Form_rechner.CommitSessionData(); },
        Qt::DirectConnection);
    // A session manager may end the program by quitting its event loop, without a close.
    QObject::connect(&app, &QCoreApplication::aboutToQuit, &Form_rechner,
                     [&Form_rechner] { Form_rechner.SaveUnattended(); });
    WatchForLateReaders(Form_rechner);
    AfterFirstFrame(Form_rechner, [] {
        MarkStartPoint("first frame");
        // Decoding the icon's pictures and sending them to the X server took a millisecond
        // before the map; the window manager takes the icon as well a moment later, for the
        // window list and the task switcher, and every window gets it from here on.
        QApplication::setWindowIcon(ProgramIcon());
        QtGermanTexts::LoadIfReaderListens();
    });
    Form_rechner.show();
    MarkStartPoint("window shown");
    // The user types at once after starting. Some window managers give a window without a
    // taskbar entry the focus only when it asks for it.
    Form_rechner.activateWindow();
    if (start == TSingleInstance::TStart::Unanswered) {
        // Once the window is up, so that the user sees what the message is about.
        QTimer::singleShot(0, &Form_rechner, &TForm_rechner::ReportUnansweredCopy);
    }
    return app.exec();
}
