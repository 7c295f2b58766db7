/*
 * Gives screen readers a view of a TZULButton by reading its role, state, name and actions afresh
 * from the button on every query. A button that is not NormalFlat counts as sticky: its Down flag
 * shows as checked and pressed, and a nonzero GroupIndex turns it into a radio button. A popup
 * menu outranks both and makes it a menu button. The name falls back to the shown caption, then to
 * the hint's first sentence via ZULNameFromHint. Actions are handed to ControlAccessibility::Defer
 * with TZULButton::Press.
 */
#include "controls/ZULButtonAccessible.h"

#include "controls/ControlAccessibility.h"
#include "controls/ZULButton.h"

TZULButtonAccessible::TZULButtonAccessible(TZULButton* button) : QAccessibleWidget(button) {}

TZULButton* TZULButtonAccessible::Button() const {
    return static_cast<TZULButton*>(widget());
}

bool TZULButtonAccessible::Sticky() const {
    return !Button()->NormalFlat();
}

// The menu test comes first, so a sticky grouped button that has a menu still reports ButtonMenu.
QAccessible::Role TZULButtonAccessible::role() const {
    if (Button()->PopupMenu() != nullptr) {
        return QAccessible::ButtonMenu;
    }
    if (Sticky() && Button()->GroupIndex() != 0) {
        return QAccessible::RadioButton;
    }
    return QAccessible::Button;
}

QAccessible::State TZULButtonAccessible::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    if (Sticky()) {
        state.checkable = true;
        state.checked = Button()->Down();
        state.pressed = Button()->Down();
    }
    if (Button()->PopupMenu() != nullptr) {
        state.hasPopup = true;
    }
    return state;
}

QString TZULButtonAccessible::text(QAccessible::Text t) const {
    QString str = QAccessibleWidget::text(t);
    // Only the Name text falls back here; a non-empty name from the base class, and every other
    // text kind, pass through unchanged.
    if (str.isEmpty() && t == QAccessible::Name) {
        const TZULButton* button = Button();
        // A caption that is not drawn only records state (a glyph code, a mode).
        if (button->CaptionPosition() != tp_none && !button->Caption().isEmpty()) {
            str = button->Caption();
        } else {
            str = ZULNameFromHint(button->toolTip());
        }
    }
    return str;
}

QStringList TZULButtonAccessible::actionNames() const {
    QStringList names;
    if (widget()->isEnabled()) {
        // There is at most one action: show-menu for a menu button, press otherwise, and none
        // while disabled.
        names << (Button()->PopupMenu() != nullptr ? showMenuAction() : pressAction());
    }
    return names;
}

void TZULButtonAccessible::doAction(const QString& actionName) {
    if (widget()->isEnabled() && (actionName == pressAction() || actionName == showMenuAction())) {
        // Both action names lead to the same Press; a disabled button ignores the request.
        ControlAccessibility::Defer(Button(), &TZULButton::Press);
    }
}

QString ZULNameFromHint(const QString& hint) {
    QStringList sentence;
    for (const QString& raw : hint.split(QLatin1Char('\n'))) {
        QString line = raw.trimmed();
        if (line.isEmpty()) {
            continue;
        }
        // A line ending in "..." does not end the sentence. For example, the hint "Saves
        // the\ndocument.\nCtrl+S" yields the lines "Saves the" and "document" (its dot chopped),
        // stops there, and gives the name "Saves the document".
        const bool ends =
            (line.endsWith(QLatin1Char('.')) && !line.endsWith(QLatin1String("..."))) ||
            line.endsWith(QLatin1Char('!')) || line.endsWith(QLatin1Char('?'));
        if (ends) {
            line.chop(1);
        }
        sentence << line;
        if (ends) {
            break;
        }
    }
    // An empty or all-blank hint gives an empty name.
    return sentence.join(QLatin1Char(' ')).trimmed();
}
