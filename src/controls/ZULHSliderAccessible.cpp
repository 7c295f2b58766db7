/*
 * Exposes the slider to readers as a value control whose answers are read from Position and
 * MaxValue on each query.
 */
#include "controls/ZULHSliderAccessible.h"

#include "controls/ZULHSlider.h"

#include <algorithm>

TZULHSliderAccessible::TZULHSliderAccessible(TZULHSlider* slider)
    : QAccessibleWidget(slider, QAccessible::Slider) {}

TZULHSlider* TZULHSliderAccessible::Slider() const {
    return static_cast<TZULHSlider*>(widget());
}

void* TZULHSliderAccessible::interface_cast(QAccessible::InterfaceType t) {
    if (t == QAccessible::ValueInterface) {
        // Returning this object, cast to the value interface, is what lets readers reach
        // currentValue and its bounds.
        return static_cast<QAccessibleValueInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(t);
}

QString TZULHSliderAccessible::text(QAccessible::Text t) const {
    if (t == QAccessible::Value) {
        return QString::number(Slider()->Position());
    }
    return QAccessibleWidget::text(t);
}

QVariant TZULHSliderAccessible::currentValue() const {
    return Slider()->Position();
}

void TZULHSliderAccessible::setCurrentValue(const QVariant& value) {
    if (widget()->isEnabled()) {
        // A disabled slider ignores the write. Otherwise the value is clamped to 0…MaxValue and
        // goes through SetPosition, so OnChange is raised.
        Slider()->SetPosition(std::clamp(value.toInt(), 0, Slider()->MaxValue()));
    }
}

QVariant TZULHSliderAccessible::maximumValue() const {
    return Slider()->MaxValue();
}

QVariant TZULHSliderAccessible::minimumValue() const {
    return 0;
}

QVariant TZULHSliderAccessible::minimumStepSize() const {
    return 1;
}
