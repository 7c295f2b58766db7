// The print module: the print dialog and the printout of the help text.
#include "windows/infohelp/HelpPrint.h"
#include "windows/infohelp/HelpPrinter.h"

#include <QPrintDialog>
#include <QPrinter>

namespace {

// Implements THelpPrinter with one QPrinter held for the object's lifetime, so the settings chosen
// in one print dialog carry over to the next call.
class TModulePrinter final : public THelpPrinter {
public:
    QPrinter& Printer() override { return printer_; }

    // Returns Cancelled when the dialog is dismissed. Otherwise it prints the lines in the shape
    // PrintoutLines gives them, and reports PrinterFailed when PrintTextLines returns false.
    TResult AskAndPrint(QWidget* parent, const QStringList& lines) override {
        QPrintDialog dialog(&printer_, parent);
        if (dialog.exec() != QDialog::Accepted) {
            return TResult::Cancelled;
        }
        return PrintTextLines(printer_, PrintoutLines(lines)) ? TResult::Printed
                                                              : TResult::PrinterFailed;
    }

private:
    QPrinter printer_{QPrinter::HighResolution};
};

} // namespace

// The C linkage keeps the symbol name unmangled, so a loader can find it by that name. The printer
// is made with new and is deleted nowhere here.
extern "C" Q_DECL_EXPORT THelpPrinter* zc_new_help_printer() {
    return new TModulePrinter;
}
