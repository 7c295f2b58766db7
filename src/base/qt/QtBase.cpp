/*
 * Connects the program's Windows-1252 texts and TColor values to Qt: texts pass unit by unit
 * through the AnsiString codec.
 */
#include "base/qt/QtBase.h"

QString ToQString(const AnsiString& text) {
    QString out(static_cast<qsizetype>(text.size()), Qt::Uninitialized);
    for (std::size_t i = 0; i < text.size(); ++i) {
        out[static_cast<qsizetype>(i)] =
            QChar(AnsiCharToUtf16(static_cast<unsigned char>(text[i])));
    }
    return out;
}

AnsiString ToAnsi(const QString& text) {
    return Utf16ToAnsi(std::u16string_view(reinterpret_cast<const char16_t*>(text.utf16()),
                                           static_cast<std::size_t>(text.size())));
}

QColor ToQColor(TColor color) {
    // Tested before ResolveColor, which would keep clNone's low 24 bits, 0xFFFFFF, and draw white.
    if (color == clNone) {
        return {};
    }
    const TColor rgb = ResolveColor(color);
    return QColor(RedOf(rgb), GreenOf(rgb), BlueOf(rgb));
}
