#pragma once
// What a reader sees of the slider: a slider whose value is Position, from 0 to MaxValue in
// steps of 1; a value set by an assistive technology is written as Position, with OnChange.

#include <QAccessibleWidget>

class TZULHSlider;

class TZULHSliderAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit TZULHSliderAccessible(TZULHSlider* slider);

    void* interface_cast(QAccessible::InterfaceType t) override;
    QString text(QAccessible::Text t) const override;

    QVariant currentValue() const override;
    void setCurrentValue(const QVariant& value) override;
    QVariant maximumValue() const override;
    QVariant minimumValue() const override;
    QVariant minimumStepSize() const override;

private:
    TZULHSlider* Slider() const;
};
