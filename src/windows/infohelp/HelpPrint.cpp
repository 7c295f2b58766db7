/*
 * Builds the help printout and puts it on paper. PrintoutLines adds the header and an empty line
 * and indents every line, PrintoutFont picks the typewriter font, and PrintTextLines draws the
 * lines one below the other from the top of each page's paint rectangle.
 */
#include "HelpPrint.h"

#include "base/qt/FontFamily.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QPainter>
#include <QPrinter>

namespace {

const QString kIndent = QStringLiteral("      ");

} // namespace

QStringList PrintoutLines(const QStringList& textLines) {
    QStringList lines{kIndent + QStringLiteral("Programm : ZephCalc"), QString()};
    for (const QString& line : textLines) {
        lines << kIndent + line;
    }
    return lines;
}

QFont PrintoutFont() {
    QFont font(AvailableFamily(QStringLiteral("Courier New"), QStringLiteral("Liberation Mono")),
               10);
    font.setStyleHint(QFont::TypeWriter);
    return font;
}

bool PrintTextLines(QPrinter& printer, const QStringList& lines) {
    QPainter painter;
    if (!painter.begin(&printer)) {
        return false;
    }
    // Building the font and metrics for the printer puts their sizes in printer pixels, the unit
    // pageHeight is measured in.
    const QFont font(PrintoutFont(), &printer);
    painter.setFont(font);
    const QFontMetrics metrics(font, &printer);
    const int pageHeight = printer.pageLayout().paintRectPixels(printer.resolution()).height();
    int y = 0;
    for (const QString& line : lines) {
        // The y > 0 test puts even a line taller than a page at the top of a page instead of
        // starting a new page before it again and again.
        if (y > 0 && y + metrics.height() > pageHeight) {
            printer.newPage();
            y = 0;
        }
        painter.drawText(0, y + metrics.ascent(), line);
        y += metrics.lineSpacing();
    }
    return painter.end();
}
