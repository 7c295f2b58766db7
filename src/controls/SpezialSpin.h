#pragma once
// TSpezialSpin: an input for one number. Optional caption texts before and after a framed
// box holding a borderless editor and two stacked arrow buttons. The editor shows the value
// with a fixed count of decimals and German separators; typed text is accepted after a delay,
// on Enter or when the program reads the value, and a settled change raises OnDelayedChange.

#include "base/Colors.h"
#include "controls/SpezialSpinKeys.h"

#include <QLineEdit>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <optional>

// The shown text of a value: fixed-point with `decimals` decimals, ',' as decimal and (with
// `thousands`) '.' as thousands separator; with `plusSign` "±" for 0 and "+" above 0.
QString SpezialSpinFormat(double value, int decimals, bool thousands, bool plusSign);

// The value of a typed text; nothing when the text is not a number. Blanks around it, the
// thousands separator and the signs "+" and "±" are ignored; "", " " and "-" read as 0.
std::optional<double> SpezialSpinParse(const QString& text);

class TSpezialSpin : public QWidget {
    Q_OBJECT
public:
    using NotifyEvent = std::function<void(QObject* Sender)>;
    // Key events of the editor, passed on; a handler may set the key to 0 to swallow it.
    using KeyEvent = SpezialSpinKeys::KeyEvent;
    using KeyPressEvent = SpezialSpinKeys::KeyPressEvent;
    using ArrowKeyChanged =
        std::function<void(QObject* Sender, int AKey, Qt::KeyboardModifiers Shift)>;

    explicit TSpezialSpin(QWidget* parent = nullptr);
    ~TSpezialSpin() override;

    int NachkommaStellen() const { return nachkommaStellen_; }
    void SetNachkommaStellen(int value);
    int ChangeDelay() const { return changeDelay_; }
    void SetChangeDelay(int value);
    // Reading the value settles it: a pending delayed change is cancelled, the value is
    // clamped and the editor shows it in its canonical form.
    double ValueReal();
    void SetValueReal(double value);
    int Value();
    void SetValue(int value);
    double ValuePrec();
    QString ValueText();
    // The value as it stands, without settling it: reading it cancels nothing.
    double CurrentValue() const { return value_; }
    // What one arrow key adds or takes away: 10 to the power -NachkommaStellen.
    double StepSize() const { return step_; }
    // As a value the user types and confirms with Enter: taken, applied and, when the shown
    // text changed, reported through OnDelayedChange.
    void EnterValue(double value);
    // One step up (direction 1) or down (-1), as an arrow key gives it, applied at once.
    void KeyStep(int direction);
    double MaxValue() const { return maxValue_; }
    void SetMaxValue(double value);
    double MinValue() const { return minValue_; }
    void SetMinValue(double value);
    int MarginTop() const { return marginTop_; }
    void SetMarginTop(int value);
    bool EditorEnabled() const { return editorEnabled_; }
    void SetEditorEnabled(bool value);
    bool TextCenter() const { return textCenter_; }
    void SetTextCenter(bool value);
    TColor Color() const { return color_; }
    void SetColor(TColor value);
    bool ParentColor() const { return parentColor_; }
    void SetParentColor(bool value);
    int BorderWidth() const { return borderWidth_; }
    void SetBorderWidth(int value);
    TColor BorderColWidth1() const { return borderColWidth1_; }
    void SetBorderColWidth1(TColor value);
    int ArrowSize() const { return arrowSize_; }
    void SetArrowSize(int value);
    TColor ArrowColor() const { return arrowColor_; }
    void SetArrowColor(TColor value);
    QString TextBefore() const { return textBefore_; }
    void SetTextBefore(const QString& value);
    QString TextAfter() const { return textAfter_; }
    void SetTextAfter(const QString& value);
    int TextSpacing() const { return textSpacing_; }
    void SetTextSpacing(int value);
    TColor EditorColor() const { return editorColor_; }
    void SetEditorColor(TColor value);
    bool TausenderZeichen() const { return tausenderZeichen_; }
    void SetTausenderZeichen(bool value);
    bool AllowArrowKeyChange() const { return allowArrowKeyChange_; }
    void SetAllowArrowKeyChange(bool value) { allowArrowKeyChange_ = value; }
    bool PlusZeichenPositiveWerte() const { return plusZeichen_; }
    void SetPlusZeichenPositiveWerte(bool value) { plusZeichen_ = value; }
    int TextBeforeSubScriptcCount() const { return subScriptCount_; }
    void SetTextBeforeSubScriptcCount(int value);
    int Tag() const { return tag_; }
    void SetTag(int value) { tag_ = value; }
    // Colour of the caption texts; the font itself is the widget's font.
    TColor FontColor() const { return fontColor_; }
    void SetFontColor(TColor value);

    QLineEdit* Editor() const { return editor_; }
    // The arrow buttons and the white interior from the last layout.
    QRect UpButtonRect() const { return upRect_; }
    QRect DownButtonRect() const { return downRect_; }
    QRect InteriorRect() const { return interiorRect_; }

    NotifyEvent OnDelayedChange;
    NotifyEvent OnKeySTRGENTER;
    NotifyEvent OnEnter;
    NotifyEvent OnExit;
    ArrowKeyChanged OnArrowKeyChanged;
    KeyEvent OnKeyDown;
    KeyPressEvent OnKeyPress;
    KeyEvent OnKeyUp;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormatStep();
    void ApplyStep();
    void Step(int direction);
    void HoldStep();
    void RepeatStep();
    void EndHold();
    void MeasureTexts();
    void DoLayout();
    bool EditorKeyDown(QKeyEvent* event);
    void EditorKeyUp(QKeyEvent* event);
    void PaintArrowButton(QPainter& painter, const QRect& r, bool pressed, bool up) const;
    void PaintTexts(QPainter& painter) const;

    int nachkommaStellen_ = 0;
    int changeDelay_ = 1500;
    double value_ = 0.0;
    int intPart_ = 0;
    double fracPart_ = 0.0;
    double maxValue_ = 0.0;
    double minValue_ = 0.0;
    double step_ = 1.0;
    double repeatIncrement_ = 0.0;
    int marginTop_ = 0;
    bool editorEnabled_ = true;
    bool textCenter_ = false;
    TColor color_ = clBlack;
    bool parentColor_ = false;
    int borderWidth_ = 2;
    TColor borderColWidth1_ = clBlue;
    int arrowSize_ = 8;
    TColor arrowColor_ = clBtnText;
    QString textBefore_;
    QString textAfter_;
    int textSpacing_ = 4;
    TColor editorColor_ = clBlack;
    bool tausenderZeichen_ = true;
    bool allowArrowKeyChange_ = true;
    bool plusZeichen_ = false;
    int subScriptCount_ = 0;
    TColor fontColor_ = clBtnText;
    int tag_ = 0;

    // The last formatted text and what it was made of: every reading of the value formats
    // it, and a calculation reads it more than once.
    struct TFormatted {
        double value;
        int decimals;
        bool thousands;
        bool plus;
        QString text;
    };
    std::optional<TFormatted> formatted_;
    QString lastApplied_;
    double reportedValue_ = 0.0; // the value a reader was last told of
    bool mouseHeld_ = false;
    bool upPressed_ = false;
    bool downPressed_ = false;
    int widthBefore_ = 0;
    int widthAfter_ = 0;
    int x0_ = 0;
    int x1_ = 0;
    QRect upRect_;
    QRect downRect_;
    QRect interiorRect_;

    QLineEdit* editor_ = nullptr;
    QTimer* delayTimer_ = nullptr;
    QTimer* repeatTimer_ = nullptr;
};
