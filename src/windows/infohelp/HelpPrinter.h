#pragma once
// The printout of the help text, in a module of its own that is loaded at the first print:
// Qt's print support and the print system behind it cost memory and start-up time in every
// run, and most runs never print.

#include <QString>
#include <QStringList>
#include <memory>

class QPrinter;
class QWidget;

class THelpPrinter {
public:
    virtual ~THelpPrinter() = default;

    enum class TResult { Printed, Cancelled, PrinterFailed };

    // The printer the print dialog sets up; it keeps the user's choices for the next print.
    virtual QPrinter& Printer() = 0;

    // Shows the system's print dialog over `parent` and, once the user confirms it, prints
    // the help text's lines under the printout's header as one job.
    virtual TResult AskAndPrint(QWidget* parent, const QStringList& lines) = 0;
};

// The file of the print module for a program in `programFolder`: in the library folder
// beside the program's folder, in the build tree as in an installation.
QString HelpPrinterModulePath(const QString& programFolder);

// Loads the print module and makes its printer; null with the reason in `failure` when the
// module cannot be loaded.
std::unique_ptr<THelpPrinter> LoadHelpPrinter(QString& failure);

// The module's one entry point.
extern "C" using TNewHelpPrinter = THelpPrinter * ();
inline constexpr char kNewHelpPrinter[] = "zc_new_help_printer";
