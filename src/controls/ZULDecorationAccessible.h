#pragma once
// What a reader sees of the decoration controls. A panel is the grouping of the controls in
// it, named by its caption (or by the name a window gives it); a line or a colour box has no
// meaning of its own and is hidden from the reader.

#include "base/AnsiString.h"

#include <QAccessibleWidget>
#include <functional>

class TZULDecorationAccessible : public QAccessibleWidget {
public:
    using CaptionSource = std::function<AnsiString()>;

    // Without a caption source the decoration is hidden from the reader.
    TZULDecorationAccessible(QWidget* control, QAccessible::Role role, CaptionSource caption = {});

    QAccessible::State state() const override;
    QString text(QAccessible::Text t) const override;

private:
    CaptionSource caption_;
};
