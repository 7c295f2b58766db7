/*
 * Exposes a TZULLabel to assistive technology through Qt's accessible widget interface. Every
 * answer is read live from the label, so changing the label type switches between static text and
 * link without rebuilding anything. The link check drives the role, the linked state flag, the
 * texts and the press action. That action is passed to ControlAccessibility::Defer, which then
 * runs OnClick as a click would.
 */
#include "controls/ZULLabelAccessible.h"

#include "base/qt/QtBase.h"
#include "controls/ControlAccessibility.h"
#include "controls/ZULLabel.h"

TZULLabelAccessible::TZULLabelAccessible(TZULLabel* label) : QAccessibleWidget(label) {}

TZULLabel* TZULLabelAccessible::Label() const {
    // The static cast holds because the constructor accepts only a TZULLabel.
    return static_cast<TZULLabel*>(widget());
}

bool TZULLabelAccessible::IsLink() const {
    return Label()->LabelTyp() == lthyperlink;
}

QAccessible::Role TZULLabelAccessible::role() const {
    return IsLink() ? QAccessible::Link : QAccessible::StaticText;
}

QAccessible::State TZULLabelAccessible::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    state.linked = IsLink();
    return state;
}

QString TZULLabelAccessible::text(QAccessible::Text t) const {
    if (t == QAccessible::Value) {
        return ToQString(IsLink() ? Label()->LabelExecute() : Label()->Caption());
    }
    QString str = QAccessibleWidget::text(t);
    if (t == QAccessible::Name) {
        const QString caption = ToQString(Label()->Caption());
        if (str.isEmpty()) {
            str = caption;
        } else if (!IsLink() && !caption.isEmpty()) {
            // The window's name says what the shown figure is; the reader gets both.
            str += QLatin1Char(' ') + caption;
        }
    } else if (str.isEmpty() && t == QAccessible::Description && IsLink()) {
        str = ToQString(Label()->LabelExecute());
    }
    return str;
}

QStringList TZULLabelAccessible::actionNames() const {
    return IsLink() && widget()->isEnabled() ? QStringList{pressAction()} : QStringList{};
}

void TZULLabelAccessible::doAction(const QString& actionName) {
    if (IsLink() && widget()->isEnabled() && actionName == pressAction()) {
        // OnClick is checked for null when the deferred call runs, not when the action is
        // requested.
        ControlAccessibility::Defer(Label(), [](TZULLabel* label) {
            if (label->OnClick) {
                label->OnClick(label);
            }
        });
    }
}
