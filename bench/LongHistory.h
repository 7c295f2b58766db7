#pragma once
// The drop-down of a long run, filled the way the program fills it: newest on top, one
// calculation's pair at a time.

#include "controls/ZULSimpleComboBox.h"

#include <QString>

inline void FillHistory(TZULSimpleComboBox& history, int calculations) {
    for (int i = 0; i < calculations; ++i) {
        history.insertItem(
            0, QStringLiteral("= %1,00000000000000 [Genauigkeit: 14 Stellen]").arg(2 * i));
        history.insertItem(0, QStringLiteral("%1+%1").arg(i));
    }
    history.setCurrentIndex(-1);
}
