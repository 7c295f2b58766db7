#pragma once
// Font families the windows ask for by their Windows names, where the system may have others.

#include <QFontDatabase>
#include <QString>
#include <QStringList>

// `wanted` when the system has that font family, otherwise `fallback`. A family without any
// style is one the system lacks. Asked through hasFamily, the font configuration would first
// work out its aliases for the name, about a million instructions, at every start for the
// input line's font.
inline QString AvailableFamily(const QString& wanted, const QString& fallback) {
    return QFontDatabase::styles(wanted).isEmpty() ? fallback : wanted;
}
