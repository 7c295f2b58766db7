#include "windows/infohelp/HelpPrinter.h"

#include <QCoreApplication>
#include <QLibrary>

QString HelpPrinterModulePath(const QString& programFolder) {
    return programFolder + QStringLiteral("/../" ZC_MODULE_FOLDER "/zephcalc-print.so");
}

std::unique_ptr<THelpPrinter> LoadHelpPrinter(QString& failure) {
    // Only the module of this installation, by its full path: never one found through the
    // library search path or the environment.
    QLibrary module(HelpPrinterModulePath(QCoreApplication::applicationDirPath()));
    auto* newPrinter = reinterpret_cast<TNewHelpPrinter*>(module.resolve(kNewHelpPrinter));
    if (newPrinter == nullptr) {
        failure = module.errorString();
        return nullptr;
    }
    // The module stays loaded for the rest of the run: its printer may outlive this call.
    return std::unique_ptr<THelpPrinter>(newPrinter());
}
