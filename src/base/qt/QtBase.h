#pragma once
// The widget boundary: QString <-> Windows-1252 bytes, TColor -> QColor.

#include "base/AnsiString.h"
#include "base/Colors.h"

#include <QColor>
#include <QString>

QString ToQString(const AnsiString& text);
AnsiString ToAnsi(const QString& text);

// The colour a TColor is drawn with; clNone gives an invalid QColor.
QColor ToQColor(TColor color);
