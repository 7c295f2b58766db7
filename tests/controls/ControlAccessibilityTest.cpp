// What screen readers see of the controls, read through the accessible interfaces the way an
// assistive technology asks for them.
#include "controls/ControlAccessibility.h"

#include "ControlTestSupport.h"
#include "controls/SpezialSpin.h"
#include "controls/ZULBevelPanel.h"
#include "controls/ZULButton.h"
#include "controls/ZULCheckBox.h"
#include "controls/ZULHSlider.h"
#include "controls/ZULLabel.h"
#include "controls/ZULLines.h"
#include "controls/ZULNoTXTEdit.h"
#include "controls/ZULSimpleComboBox.h"
#include "controls/ZULSimpleShape.h"

#include <QAccessible>
#include <QDialog>
#include <QLabel>
#include <QMenu>
#include <functional>
#include <limits>
#include <vector>

using namespace testsupport;

namespace {

using Make = std::function<QWidget*(QWidget* host)>;

// A button that draws no caption and carries its hint as tool tip; the name cases show readers
// then take the name from the hint.
TZULButton* PictureButton(QWidget* host, const char* hint) {
    auto* button = new TZULButton(host);
    button->SetCaptionPosition(tp_none);
    button->setToolTip(QString::fromUtf8(hint));
    return button;
}

// A non-flat button; built this way it reads as checkable, and with a non-zero group index as a
// radio button.
TZULButton* ToggleButton(QWidget* host, int group = 0) {
    auto* button = new TZULButton(host);
    button->SetNormalFlat(false);
    button->SetGroupIndex(group);
    return button;
}

// A check box with a caption; a non-zero group index puts it in an exclusive group whose members
// read as radio buttons.
TZULCheckBox* CheckBox(QWidget* host, const char* caption, int group = 0) {
    auto* box = new TZULCheckBox(host);
    box->SetCaption(caption);
    box->SetGroupIndex(group);
    return box;
}

// A label of the given type; lthyperlink makes it read as a link with press action and target.
TZULLabel* Label(QWidget* host, TLtype type, const char* caption) {
    auto* label = new TZULLabel(host);
    label->SetLabelTyp(type);
    label->SetCaption(caption);
    return label;
}

// Each test builds its controls as children of host_, so they are destroyed with the fixture.
class ControlAccessibilityTest : public ::testing::Test {
protected:
    // The accessibility hooks are installed before any interface is asked for, so every query
    // below goes through them.
    void SetUp() override {
        InstallControlAccessibility();
        host_.resize(300, 200);
    }

    // Returns the interface Qt hands an assistive technology for the widget.
    static QAccessibleInterface* Iface(QWidget* widget) {
        return QAccessible::queryAccessibleInterface(widget);
    }

    // Runs an action and lets the event loop carry out what it left for later.
    static void Act(QWidget* widget, const QString& action) {
        // The press action queues its work, so the event loop must run before a test can see its
        // outcome; the control must offer an action interface.
        Iface(widget)->actionInterface()->doAction(action);
        QCoreApplication::processEvents();
    }

    QWidget host_;
};

} // namespace

// A group index turns toggle buttons and check boxes into radio buttons but leaves a push button a
// button, and a popup menu makes a menu button.
TEST_F(ControlAccessibilityTest, Roles) {
    struct Case {
        const char* what;
        Make make;
        QAccessible::Role role;
    };
    const Case cases[] = {
        {"push button", [](QWidget* h) { return new TZULButton(h); }, QAccessible::Button},
        {"toggle button", [](QWidget* h) { return ToggleButton(h); }, QAccessible::Button},
        {"grouped toggle button", [](QWidget* h) { return ToggleButton(h, 1); },
         QAccessible::RadioButton},
        {"grouped push button",
         [](QWidget* h) {
             auto* b = new TZULButton(h);
             // A group index on a push button alone does not make it a radio button.
             b->SetGroupIndex(1);
             return b;
         },
         QAccessible::Button},
        {"menu button",
         [](QWidget* h) {
             auto* b = new TZULButton(h);
             b->SetPopupMenu(new QMenu(b));
             return b;
         },
         QAccessible::ButtonMenu},
        {"spin", [](QWidget* h) { return new TSpezialSpin(h); }, QAccessible::SpinBox},
        {"combo", [](QWidget* h) { return new TZULSimpleComboBox(h); }, QAccessible::ComboBox},
        {"placeholder edit", [](QWidget* h) { return new TZULNoTXTEdit(h); },
         QAccessible::EditableText},
        {"label", [](QWidget* h) { return Label(h, ltnormal, "19,00"); }, QAccessible::StaticText},
        {"hyperlink", [](QWidget* h) { return Label(h, lthyperlink, "Web"); }, QAccessible::Link},
        {"check box", [](QWidget* h) { return CheckBox(h, "Immer"); }, QAccessible::CheckBox},
        {"grouped check box", [](QWidget* h) { return CheckBox(h, "Eins", 3); },
         QAccessible::RadioButton},
        {"slider", [](QWidget* h) { return new TZULHSlider(h); }, QAccessible::Slider},
        {"lines", [](QWidget* h) { return new TZULLines(h); }, QAccessible::Separator},
        {"shape", [](QWidget* h) { return new TZULSimpleShape(h); }, QAccessible::Graphic},
        {"bevel panel", [](QWidget* h) { return new TZULBevelPanel(h); }, QAccessible::Grouping},
    };
    for (const Case& c : cases) {
        QAccessibleInterface* iface = Iface(c.make(&host_));
        // Stops at a control without an interface, since the role check would otherwise use a null
        // pointer.
        ASSERT_NE(iface, nullptr) << c.what;
        EXPECT_EQ(iface->role(), c.role) << c.what;
    }
}

// A message label speaks when it appears; a label without the mark and Qt's own windows keep
// what Qt gives them.
TEST_F(ControlAccessibilityTest, NotificationsAndQtWindows) {
    auto* notice = new QLabel(&host_);
    // The role is marked on a plain QLabel, so it comes from this mark and not from a control
    // class; the label's text is its name.
    SetAccessibleRole(notice, QAccessible::Notification);
    notice->setText(QStringLiteral("Division durch 0"));
    EXPECT_EQ(Iface(notice)->role(), QAccessible::Notification);
    EXPECT_EQ(Iface(notice)->text(QAccessible::Name), QStringLiteral("Division durch 0"));
    // A QLabel without the mark keeps the static text role.
    EXPECT_EQ(Iface(new QLabel(QStringLiteral("Prozent"), &host_))->role(),
              QAccessible::StaticText);

    // Qt's own windows keep the roles Qt gives them under the installed hooks.
    QDialog dialog;
    EXPECT_EQ(Iface(&dialog)->role(), QAccessible::Dialog);
    QMenu menu;
    EXPECT_EQ(Iface(&menu)->role(), QAccessible::PopupMenu);
}

TEST_F(ControlAccessibilityTest, SubclassesReadLikeTheirControl) {
    // A local subclass: the interface must be found for classes derived from a control too, not
    // only for the exact class.
    class TWindowButton : public TZULButton {
    public:
        using TZULButton::TZULButton;
    };
    auto* button = new TWindowButton(&host_);
    button->SetCaption(QStringLiteral("OK"));
    EXPECT_EQ(Iface(button)->text(QAccessible::Name), QStringLiteral("OK"));
}

TEST_F(ControlAccessibilityTest, Names) {
    struct Case {
        const char* what;
        Make make;
        const char* name;
    };
    const Case cases[] = {
        {"caption of a button",
         [](QWidget* h) {
             auto* b = new TZULButton(h);
             b->SetCaptionPosition(tp_center);
             b->SetCaption(QStringLiteral("Übernehmen"));
             return b;
         },
         "Übernehmen"},
        {"a caption not drawn gives way to the hint",
         [](QWidget* h) {
             // The caption "2" is set but, with tp_none, not drawn, so the hint supplies the name
             // and its line break becomes a space.
             auto* b = PictureButton(h, "Umschalten zwischen\ngroßem und kleinem Fenster");
             b->SetCaption(QStringLiteral("2"));
             return b;
         },
         "Umschalten zwischen großem und kleinem Fenster"},
        {"hint of one line", [](QWidget* h) { return PictureButton(h, "Prozentrechnung"); },
         "Prozentrechnung"},
        {"hint: the first sentence, not the key line after it",
         [](QWidget* h) {
             // Lines are joined with spaces and the name stops at the first sentence's full stop,
             // so the key line after it is left out.
             return PictureButton(h, "Berechnet ggf. die Eingabe und\nzieht die Wurzel des "
                                     "Ergebnisses.\nTASTE: <w>");
         },
         "Berechnet ggf. die Eingabe und zieht die Wurzel des Ergebnisses"},
        {"hint: a line ending in an ellipsis goes on",
         [](QWidget* h) { return PictureButton(h, "Gesamtliste ...\noder öffnen.\nmehr"); },
         "Gesamtliste ... oder öffnen"},
        {"explicit name wins over the hint",
         [](QWidget* h) {
             auto* b = PictureButton(h, "Berechnet ggf. die Eingabe und\nquadriert.");
             b->setAccessibleName(QStringLiteral("Quadrat"));
             return b;
         },
         "Quadrat"},
        {"explicit name wins over a caption",
         [](QWidget* h) {
             auto* b = new TZULButton(h);
             b->SetCaption(QStringLiteral("OK"));
             b->setAccessibleName(QStringLiteral("Schließen"));
             return b;
         },
         "Schließen"},
        {"check box caption", [](QWidget* h) { return CheckBox(h, "Immer oben"); }, "Immer oben"},
        {"explicit name wins over a check box caption",
         [](QWidget* h) {
             auto* box = CheckBox(h, "enthalten");
             box->setAccessibleName(QStringLiteral("Prozente enthalten"));
             return box;
         },
         "Prozente enthalten"},
        {"label caption", [](QWidget* h) { return Label(h, ltnormal, "19,00"); }, "19,00"},
        {"explicit name says what the label's figure is",
         [](QWidget* h) {
             // An explicit name on a label is put in front of its caption, so the figure keeps its
             // meaning: "Anteil" + " " + "19,00".
             auto* label = Label(h, ltnormal, "19,00");
             label->setAccessibleName(QStringLiteral("Anteil"));
             return label;
         },
         "Anteil 19,00"},
        {"explicit name of an empty label",
         [](QWidget* h) {
             // With an empty caption only the explicit name remains, with no trailing space.
             auto* label = Label(h, ltnormal, "");
             label->setAccessibleName(QStringLiteral("Ergebnis mit festem Wert"));
             return label;
         },
         "Ergebnis mit festem Wert"},
        {"spin caption texts",
         [](QWidget* h) {
             // The texts before and after the spin's number are joined with a space, giving "Satz
             // %".
             auto* spin = new TSpezialSpin(h);
             spin->SetTextBefore(QStringLiteral("Satz"));
             spin->SetTextAfter(QStringLiteral("%"));
             return spin;
         },
         "Satz %"},
        {"explicit name of a spin",
         [](QWidget* h) {
             auto* spin = new TSpezialSpin(h);
             spin->setAccessibleName(QStringLiteral("Nachkommastellen"));
             return spin;
         },
         "Nachkommastellen"},
        {"combo without a name reads its text",
         [](QWidget* h) {
             // Without an explicit name the combo's edit text serves as its name.
             auto* combo = new TZULSimpleComboBox(h);
             combo->setEditText(QStringLiteral("2+3"));
             return combo;
         },
         "2+3"},
        {"explicit name wins over a combo's text",
         [](QWidget* h) {
             auto* combo = new TZULSimpleComboBox(h);
             combo->setEditText(QStringLiteral("2+3"));
             combo->setAccessibleName(QStringLiteral("Eingabe"));
             return combo;
         },
         "Eingabe"},
        {"panel caption",
         [](QWidget* h) {
             auto* panel = new TZULBevelPanel(h);
             panel->SetCaption("Festwert");
             return panel;
         },
         "Festwert"},
        {"explicit name of a slider",
         [](QWidget* h) {
             auto* slider = new TZULHSlider(h);
             slider->setAccessibleName(QStringLiteral("Transparenz"));
             return slider;
         },
         "Transparenz"},
    };
    // Names are compared as UTF-8 so umlauts and ß in the expected strings match.
    for (const Case& c : cases) {
        EXPECT_EQ(Iface(c.make(&host_))->text(QAccessible::Name), QString::fromUtf8(c.name))
            << c.what;
    }
}

TEST_F(ControlAccessibilityTest, DescriptionsCarryHintPlaceholderAndAddress) {
    // A one-line hint is both the name and the description.
    auto* button = PictureButton(&host_, "Prozentrechnung");
    EXPECT_EQ(Iface(button)->text(QAccessible::Description), QStringLiteral("Prozentrechnung"));

    auto* combo = new TZULSimpleComboBox(&host_);
    // The no-item text of a drop-down list combo becomes its description.
    combo->SetStyle(csDropDownList);
    combo->SetNoItemText(QStringLiteral("bitte wählen"));
    EXPECT_EQ(Iface(combo)->text(QAccessible::Description), QStringLiteral("bitte wählen"));

    // The edit's own placeholder caption is handed to readers as its description.
    auto* edit = new TZULNoTXTEdit(&host_);
    edit->SetNoTextCaption(QStringLiteral("Fester Wert"));
    EXPECT_EQ(Iface(edit)->text(QAccessible::Description), QStringLiteral("Fester Wert"));

    // A link's target is both its description and its value, and its state is marked linked.
    auto* link = Label(&host_, lthyperlink, "Webseite");
    link->SetLabelExecute("https://zephcalc.example");
    EXPECT_EQ(Iface(link)->text(QAccessible::Description),
              QStringLiteral("https://zephcalc.example"));
    EXPECT_EQ(Iface(link)->text(QAccessible::Value), QStringLiteral("https://zephcalc.example"));
    EXPECT_TRUE(Iface(link)->state().linked);
}

TEST_F(ControlAccessibilityTest, EditDrawsOnlyItsOwnPlaceholder) {
    // Qt's placeholder carries the text to readers but must not show beside the control's own.
    auto* edit = new TZULNoTXTEdit(&host_);
    edit->setGeometry(10, 10, 119, 16);
    edit->SetNotextYOffset(100); // the control's own placeholder lies outside
    // Render comes from the test support; the image taken before the caption is set is the
    // baseline, so any Qt placeholder drawn afterwards would change it.
    const QImage without = Render(edit);
    edit->SetNoTextCaption(QStringLiteral("Fester Wert"));
    EXPECT_EQ(Render(edit), without);
}

TEST_F(ControlAccessibilityTest, States) {
    auto* push = new TZULButton(&host_);
    // A plain push button is not checkable.
    EXPECT_FALSE(Iface(push)->state().checkable);

    auto* toggle = ToggleButton(&host_);
    EXPECT_TRUE(Iface(toggle)->state().checkable);
    EXPECT_FALSE(Iface(toggle)->state().checked);
    // Pressing the toggle down from code shows as both checked and pressed.
    toggle->SetDown(true);
    EXPECT_TRUE(Iface(toggle)->state().checked);
    EXPECT_TRUE(Iface(toggle)->state().pressed);

    auto* box = CheckBox(&host_, "Immer");
    EXPECT_FALSE(Iface(box)->state().checked);
    box->SetChecked(true);
    EXPECT_TRUE(Iface(box)->state().checked);

    // Disabled: the state says so and nothing can be pressed, toggled or stepped.
    const QStringList doing{QAccessibleActionInterface::pressAction(),
                            QAccessibleActionInterface::toggleAction(),
                            QAccessibleActionInterface::increaseAction()};
    for (QWidget* w : std::initializer_list<QWidget*>{push, box, new TSpezialSpin(&host_)}) {
        w->setEnabled(false);
        EXPECT_TRUE(Iface(w)->state().disabled) << w->metaObject()->className();
        // Only these three names are ruled out; other actions a disabled control lists are
        // allowed.
        for (const QString& action : Iface(w)->actionInterface()->actionNames()) {
            EXPECT_FALSE(doing.contains(action)) << action.toStdString();
        }
    }
}

TEST_F(ControlAccessibilityTest, DecorationsHideButPanelsGroup) {
    auto* panel = new TZULBevelPanel(&host_);
    auto* inside = CheckBox(panel, "enthalten");
    host_.show(); // a hidden widget reads as invisible whatever it is
    // Lines and shapes are decoration and read as invisible even while shown.
    EXPECT_TRUE(Iface(new TZULLines(&host_))->state().invisible);
    EXPECT_TRUE(Iface(new TZULSimpleShape(&host_))->state().invisible);
    EXPECT_FALSE(Iface(panel)->state().invisible);
    // The panel exposes the check box inside it as its single child, so a reader groups them.
    ASSERT_EQ(Iface(panel)->childCount(), 1);
    EXPECT_EQ(Iface(panel)->child(0)->object(), inside);
    host_.hide();
}

TEST_F(ControlAccessibilityTest, SpinValueInterface) {
    auto* spin = new TSpezialSpin(&host_);
    // Two decimals make the minimum step 0.01 and the shown text use a decimal comma.
    spin->SetNachkommaStellen(2);
    spin->SetMinValue(0.01);
    spin->SetValueReal(19);
    QAccessibleValueInterface* value = Iface(spin)->valueInterface();
    ASSERT_NE(value, nullptr);
    EXPECT_DOUBLE_EQ(value->currentValue().toDouble(), 19.0);
    EXPECT_DOUBLE_EQ(value->minimumValue().toDouble(), 0.01);
    EXPECT_DOUBLE_EQ(value->minimumStepSize().toDouble(), 0.01);
    // MaxValue 0 sets no upper bound.
    EXPECT_EQ(value->maximumValue().toDouble(), std::numeric_limits<double>::max());
    // Lowering the maximum below the current 19 clamps the value, so the Value text is then
    // "14,00".
    spin->SetMaxValue(14);
    EXPECT_DOUBLE_EQ(value->maximumValue().toDouble(), 14.0);
    EXPECT_EQ(Iface(spin)->text(QAccessible::Value), QStringLiteral("14,00"));

    // A value set from outside counts as a confirmed entry: clamped, shown and reported.
    int changes = 0;
    spin->OnDelayedChange = [&](QObject*) { ++changes; };
    // 3.5 lies within [0.01, 14], is shown with two decimals and reported once through
    // OnDelayedChange.
    value->setCurrentValue(3.5);
    EXPECT_EQ(spin->ValueText(), QStringLiteral("3,50"));
    EXPECT_EQ(changes, 1);
    // -7 is clamped up to the minimum 0.01 and still counts as a second reported change.
    value->setCurrentValue(-7.0);
    EXPECT_DOUBLE_EQ(spin->ValueReal(), 0.01);
    EXPECT_EQ(changes, 2);

    // The text interface reads the editor's shown text, here the clamped "0,01".
    QAccessibleTextInterface* text = Iface(spin)->textInterface();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text(0, text->characterCount()), QStringLiteral("0,01"));
    // QLineEdit's setSelection takes a start and a length: start 1, length 3 gives the range 1 to
    // 4, end exclusive.
    spin->Editor()->setSelection(1, 3);
    int start = -1;
    int end = -1;
    ASSERT_EQ(text->selectionCount(), 1);
    text->selection(0, &start, &end);
    EXPECT_EQ(std::pair(start, end), std::pair(1, 4));
    // Removing the selection through the text interface clears it on the editor.
    text->removeSelection(0);
    EXPECT_EQ(text->selectionCount(), 0);
}

// The inner editor holds the focus; a reader must find the spin box there, not a read-only
// text of its own (which cut the shown number short).
TEST_F(ControlAccessibilityTest, TheSpinsEditorIsNoObjectOfItsOwn) {
    auto* spin = new TSpezialSpin(&host_);
    // The editor is no child of the spin's interface, its own interface is invalid, and a focus
    // event raised for it carries none.
    EXPECT_EQ(Iface(spin)->childCount(), 0);
    EXPECT_FALSE(QAccessible::queryAccessibleInterface(spin->Editor())->isValid());
    QAccessibleEvent aboutTheEditor(spin->Editor(), QAccessible::Focus);
    EXPECT_EQ(aboutTheEditor.accessibleInterface(), nullptr);
}

TEST_F(ControlAccessibilityTest, ReadingTheSpinKeepsATypedChangePending) {
    // A reader polls the value; that must not settle the typed text or cancel its report.
    auto* spin = new TSpezialSpin(&host_);
    // A 50 ms delay between typing and its report leaves time to read the value while the change
    // is pending.
    spin->SetChangeDelay(50);
    int changes = 0;
    spin->OnDelayedChange = [&](QObject*) { ++changes; };
    host_.show();
    spin->Editor()->setFocus();
    QTest::keyClicks(spin->Editor(), QStringLiteral("7"));
    QAccessibleInterface* iface = Iface(spin);
    // The typed 7 is already the value read, before the delayed report has run.
    EXPECT_DOUBLE_EQ(iface->valueInterface()->currentValue().toDouble(), 7.0);
    EXPECT_FALSE(iface->text(QAccessible::Value).isEmpty());
    // Waits up to 30 s for the one delayed report; had the reads settled or cancelled the typed
    // change, the count would stay at zero.
    EXPECT_TRUE(QTest::qWaitFor([&] { return changes == 1; }, 30000));
    host_.hide();
}

TEST_F(ControlAccessibilityTest, SliderValueInterface) {
    auto* slider = new TZULHSlider(&host_);
    slider->SetMaxValue(255);
    // The position is set before OnChange is attached, so only changes made through the value
    // interface are counted.
    slider->SetPositionSilent(150);
    QAccessibleValueInterface* value = Iface(slider)->valueInterface();
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->currentValue().toInt(), 150);
    EXPECT_EQ(value->minimumValue().toInt(), 0);
    EXPECT_EQ(value->maximumValue().toInt(), 255);
    EXPECT_EQ(value->minimumStepSize().toInt(), 1);

    int changes = 0;
    slider->OnChange = [&](QObject*) { ++changes; };
    // 300 is clamped to the maximum 255 and reported once; -4 below is clamped to 0.
    value->setCurrentValue(300);
    EXPECT_EQ(slider->Position(), 255);
    EXPECT_EQ(changes, 1);
    value->setCurrentValue(-4);
    EXPECT_EQ(slider->Position(), 0);
}

TEST_F(ControlAccessibilityTest, PressClicksWithoutTheLastClicksModifiers) {
    auto* button = new TZULButton(&host_);
    int clicks = 0;
    int ctrlClicks = 0;
    button->OnClick = [&](QObject*) { ++clicks; };
    button->OnSTRGClick = [&](QObject*) { ++ctrlClicks; };
    // The last mouse click was a Ctrl click; the modifier stays with that click.
    Mouse(button, QEvent::MouseButtonPress, {5, 5}, Qt::LeftButton, Qt::ControlModifier);
    Mouse(button, QEvent::MouseButtonRelease, {5, 5}, Qt::LeftButton, Qt::ControlModifier);
    ASSERT_EQ(ctrlClicks, 1);

    QAccessibleActionInterface* actions = Iface(button)->actionInterface();
    ASSERT_EQ(actions->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
    // The action answers before the click runs: a click that opens a modal window must not
    // hold the assistive technology's call.
    actions->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(clicks, 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(clicks, 1);
    // The deferred click is a plain one: the Ctrl of the earlier mouse click is not carried over.
    EXPECT_EQ(ctrlClicks, 1);

    // Disabled, the press does nothing even after the event loop has run.
    button->setEnabled(false);
    Act(button, QAccessibleActionInterface::pressAction());
    EXPECT_EQ(clicks, 1);
}

TEST_F(ControlAccessibilityTest, PressTogglesAndSelectsInGroups) {
    const QString press = QAccessibleActionInterface::pressAction();
    auto* toggle = ToggleButton(&host_);
    // A lone toggle flips on each press.
    Act(toggle, press);
    EXPECT_TRUE(toggle->Down());
    Act(toggle, press);
    EXPECT_FALSE(toggle->Down());

    auto* first = ToggleButton(&host_, 2);
    auto* second = ToggleButton(&host_, 2);
    // In group 2 pressing the second releases the first, and the first's checked state follows.
    Act(first, press);
    Act(second, press);
    EXPECT_FALSE(first->Down());
    EXPECT_TRUE(second->Down());
    EXPECT_FALSE(Iface(first)->state().checked);
}

TEST_F(ControlAccessibilityTest, ToggleActionOfCheckBoxes) {
    const QString toggle = QAccessibleActionInterface::toggleAction();
    auto* box = CheckBox(&host_, "Immer");
    int changes = 0;
    box->OnChange = [&](QObject*) { ++changes; };
    // Each toggle flips the box and fires OnChange, two in all.
    Act(box, toggle);
    EXPECT_TRUE(box->Checked());
    Act(box, toggle);
    EXPECT_FALSE(box->Checked());
    EXPECT_EQ(changes, 2);

    auto* one = CheckBox(&host_, "Eins", 3);
    auto* two = CheckBox(&host_, "Zwei", 3);
    Act(one, toggle);
    Act(two, toggle);
    Act(two, toggle); // the selected member stays selected
    EXPECT_FALSE(one->Checked());
    EXPECT_TRUE(two->Checked());
}

TEST_F(ControlAccessibilityTest, OtherActions) {
    auto* link = Label(&host_, lthyperlink, "Webseite");
    int linkClicks = 0;
    link->OnClick = [&](QObject*) { ++linkClicks; };
    // On a link the press action runs OnClick, seen once Act has run the event loop.
    Act(link, QAccessibleActionInterface::pressAction());
    EXPECT_EQ(linkClicks, 1);
    // A plain label offers no actions at all.
    EXPECT_TRUE(
        Iface(Label(&host_, ltnormal, "19,00"))->actionInterface()->actionNames().isEmpty());

    auto* spin = new TSpezialSpin(&host_);
    spin->SetMaxValue(14);
    // From 13 with maximum 14 the first increase reaches 14 and the second is held there; a
    // decrease then returns to 13.
    spin->SetValue(13);
    Act(spin, QAccessibleActionInterface::increaseAction());
    Act(spin, QAccessibleActionInterface::increaseAction());
    EXPECT_EQ(spin->Value(), 14);
    Act(spin, QAccessibleActionInterface::decreaseAction());
    EXPECT_EQ(spin->Value(), 13);
}
