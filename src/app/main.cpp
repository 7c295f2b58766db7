// The program's main block: one copy per user when "start.ini" asks for it, then the main
// window and the hidden calculation log window.
#include "FrontWindows.h"
#include "SingleInstance.h"
#include "ZephCalcApplication.h"
#include "infohelp/ProgramIcon.h"
#include "perslist/Form_PListe.h"
#include "rechner/Form_rechner.h"

int main(int argc, char* argv[]) {
    TZephCalcApplication app(argc, argv);

    TSingleInstance singleInstance;
    if (singleInstance.Start() == TSingleInstance::TStart::HandedOver) {
        return 0;
    }

    QApplication::setApplicationDisplayName(QStringLiteral("Taschenrechner by ZUL"));
    QApplication::setWindowIcon(ProgramIcon());
    TForm_PListe Form_PListe;
    TForm_rechner Form_rechner(Form_PListe);
    singleInstance.OnHandOver = [&Form_rechner] { BringApplicationToFront(Form_rechner); };
    Form_rechner.show();
    // The user types at once after starting. Some window managers give a window without a
    // taskbar entry the focus only when it asks for it.
    Form_rechner.activateWindow();
    return app.exec();
}
