#pragma once
// Font families the windows ask for by their Windows names, where the system may have others.

#include <QFontDatabase>
#include <QString>

// `wanted` when the system has that font family, otherwise `fallback`.
inline QString AvailableFamily(const QString& wanted, const QString& fallback) {
    return QFontDatabase::hasFamily(wanted) ? wanted : fallback;
}
