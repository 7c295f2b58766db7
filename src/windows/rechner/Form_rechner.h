#pragma once
// The main window: the borderless, always-on-top calculator strip. Its first row holds the
// input line with the history drop-down, the decimal places and the window buttons; the big
// window adds the function-button row and at most one of the percent and fixed-value panels.
// The handlers read the controls, let the core decide and apply the outcome; the class is
// split by concern over the Form_rechner_*.cpp files.

#include "base/AnsiString.h"
#include "base/Colors.h"
#include "base/Extended.h"
#include "base/Preferences.h"
#include "core/CalcText.h"
#include "core/StripLayout.h"
#include "engine/ZULEval.h"
#include "storage/SettingsFile.h"
#include "windows/common/PrivateMembers.h"

#include <QElapsedTimer>
#include <QImage>
#include <QPoint>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

class QKeyEvent;
class QLabel;
class QScreen;
class QTimer;
class TFixedValuePanel;
class THistoryModel;
class TLogWindow;
class TPercentPanel;
class TRecoveryJournal;
class TStripClient;
class TStripKeys;
class TSpezialSpin;
class TZULBMPMerker;
class TZULButton;
class QPainter;
class TZULLines;
class TZULSimpleComboBox;
struct HandleResultOutcome;
struct TSettingsValues;
class EStorageError;
namespace window_platform {
class THook;
}

// The main window's controls, by their design names. The window keeps them to itself (a
// private base); tests and benchmarks reach them through TPrivateMembers.
struct TForm_rechnerControls {
    // The area inside the 3-pixel frame; every control sits on it at its client coordinates.
    TStripClient* Client = nullptr;

    // The first row: the input line with the history, the decimals and the window buttons.
    TZULSimpleComboBox* Edit1 = nullptr;
    TSpezialSpin* spin_nachkomma = nullptr;
    TZULButton* btn_info = nullptr;
    TZULButton* btn_fontbigger = nullptr;
    TZULButton* btn_fontsmaller = nullptr;
    TZULButton* btn_MaxMin = nullptr;
    TZULButton* btn_close = nullptr;
    QLabel* Panel_Error = nullptr;
    // The button row of the big window and its separator lines.
    TZULButton* btn_square = nullptr;
    TZULButton* btn_xy = nullptr;
    TZULButton* btn_wurzel = nullptr;
    TZULButton* btn_1durchX = nullptr;
    TZULButton* btn_pi = nullptr;
    TZULButton* btn_DoKlammer = nullptr;
    TZULButton* btn_sin = nullptr;
    TZULButton* btn_cos = nullptr;
    TZULButton* btn_tangens = nullptr;
    TZULButton* btn_arctan = nullptr;
    TZULButton* btn_MPlus = nullptr;
    TZULButton* btn_MR = nullptr;
    TZULButton* btn_clear = nullptr;
    TZULButton* btn_Persitent = nullptr;
    TZULButton* btn_Percent = nullptr;
    TZULButton* btn_Festwert = nullptr;
    TZULButton* btn_QIX = nullptr;
    TZULLines* ZULLines2 = nullptr;
    TZULLines* ZULLines3 = nullptr;
    TZULLines* ZULLines4 = nullptr;
    TZULLines* ZULLines5 = nullptr;
    // The two panels below the button row.
    TPercentPanel* panel_Prozente = nullptr;
    TFixedValuePanel* Panel_Festwerte = nullptr;
    // The size button's two pictures, the timers and the engine.
    TZULBMPMerker* BMPSmall = nullptr;
    TZULBMPMerker* BMPBig = nullptr;
    QTimer* Timer1 = nullptr;
    QTimer* Timer2 = nullptr;
    TZULEval ZULEval1;
};

// The main window's state fields, by their design names; kept like the controls.
struct TForm_rechnerState {
    AnsiString StoredExpression;
    EvalResult LastResult;
    AnsiString MemoryText;
    bool BigWindow = true;
    // The size the window is created with; loading the settings gives the real one.
    int InputFontSize = 8;
    // Edited in the info window, stored with the settings, read by the calculation.
    TPreferences Preferences;
    bool SettingsLoaded = false;
};

class TForm_rechner : public QWidget, private TForm_rechnerControls, private TForm_rechnerState {
    Q_OBJECT
    template <typename> friend class TPrivateMembers;

public:
    // The log window lives as long as the program and is only shown and hidden from here.
    explicit TForm_rechner(TLogWindow& logWindow, QWidget* parent = nullptr);
    ~TForm_rechner() override;

    // The frame colour painted around the client area.
    TColor Color() const { return color_; }
    void SetColor(TColor value);

    // The end of the program (Form_rechner_shell.cpp). The journal, when there is one, gets
    // every line of the log as it is added, and is removed once the close wrote the session
    // log; the window does not own it.
    void SetRecoveryJournal(TRecoveryJournal* journal);
    // Ends the program as the close button does, for a user who is no longer there (a
    // signal): open dialogs are closed first, and a file that cannot be saved is reported
    // on standard error instead of in a box that nobody would confirm.
    void EndSession();
    // Writes what the close writes, unattended, without closing anything: for an end that
    // leaves no time for a close (the display is gone). Nothing is written twice.
    void SaveUnattended();
    // The session manager's request to save before the session ends: the settings and the
    // history are written and the journal is flushed to the disk, unattended. The program
    // goes on; the session log is written when it ends.
    void CommitSessionData();
    // Tells the user that a calculator already running did not answer the start in time, so
    // this one runs beside it with a calculation log of its own.
    void ReportUnansweredCopy();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    // The handlers of the controls, by their design names, and what they share; each unit
    // of the window below is one concern.
    // Layout and size modes (Form_rechner_layout.cpp). btn_MaxMinClick is the size button:
    // it switches between the big and the small window.
    void btn_MaxMinClick();
    TStripMode Mode() const;
    // Puts the window into the mode and lays it out for the input line's height.
    void SetMode(TStripMode mode);
    // The window height of the layout; shows the panel it has and hides the other.
    int ComputeWindowHeight(const TStripLayout& layout);
    void btn_fontbiggerClick();
    void btn_fontsmallerClick();

    // Calculating (Form_rechner_calc.cpp).
    void EnterCalculation();
    void Recalculate();
    void HandleResult(const AnsiString& expression, const EvalResult& result, Extended exponent,
                      ResultKind kind);
    void spin_nachkommaDelayedChange();

    // Keys and the deferred actions that run after the current key or list event
    // (Form_rechner_keys.cpp).
    void Edit1KeyDown(QObject* Sender, int& Key, Qt::KeyboardModifiers Shift);
    void Edit1KeyPress(QObject* Sender, QChar& Key);
    void Edit1KeyUp(QObject* Sender, int& Key, Qt::KeyboardModifiers Shift);
    // The caret key: '^' at the end of the input line, the caret one place further right.
    void CaretKeyPressed();
    void PostPickedText(const AnsiString& text, bool refreshPanels);
    void AppendChar(char ch);
    void SetCaret(int position);
    void PostAppendChar(char ch);
    void PostCaret(int position);

    // The buttons of the strip (Form_rechner_buttons.cpp): one row each, from which every
    // button is made, placed, given its hint and its name for a screen reader, and wired. A
    // button runs either a function of the engine on the input line (Operation, through
    // RechenfunktionbyTag) or a handler of its own.
    struct TStripButton {
        TZULButton* TForm_rechnerControls::*Member;
        const char* Glyph;
        int Left;
        int Top;
        int Width;
        int Height;
        // The first row's buttons have none; those of the big window's row are moved by the
        // mode switch.
        int Tag;
        // The engine's function and the kind of its result; Kind means nothing for a handler.
        void (TZULEval::*Operation)(const AnsiString&, EvalResult&);
        ResultKind Kind;
        void (TForm_rechner::*Handler)();
        const char* Hint;
        const char* ReaderName;
    };
    static std::span<const TStripButton> StripButtons();
    // Makes the buttons of the rows with `tag` and wires their clicks.
    void CreateStripButtons(int tag);
    void RechenfunktionbyTag(QObject* Sender);
    void btn_piClick();
    void btn_DoKlammerClick();
    void btn_MPlusClick();
    void btn_MRClick();
    void btn_clearClick();
    void btn_closeClick();
    void btn_PercentClick();
    void btn_FestwertClick();

    // The history drop-down (Form_rechner_history.cpp).
    void Edit1DropDown();
    void Edit1DrawItem(int index, const QRect& rect, unsigned state, QPainter& canvas);
    void Edit1Click();

    // The percent and fixed-value panels (Form_rechner_panels.cpp).
    void RefreshPercentAndFixed();
    void spin_prztDelayedChange();
    void btn_AllClipBrdClick();

    // Placement, painting, translucency, the log window and closing (Form_rechner_shell.cpp).
    void SetWindowAlpha(QWidget& window, int alpha);
    void appeventsActivate();
    void appeventsDeactivate();
    void Timer1Timer();
    void Timer2Timer();
    // Where the X server tells of every change of the stacking order, Timer2 runs once after
    // a change while the program is inactive, and raises the strip only when it is covered;
    // elsewhere it raises the strip at every tick, as the window system cannot tell.
    void StartKeepingOnTop();
    void KeepOnTopSoon();
    void HandlePositionChanged();
    void btn_PersitentClick();
    void btn_QIXClick();
    void btn_infoClick();

    // Settings and history files (Form_rechner_settings.cpp).
    void LoadSettings();
    void SaveSettings();

    // Creation (Form_rechner_layout.cpp).
    void CreateControls();
    void CreateButtonRow();
    void CreatePanels();
    void SetUpHistoryList();
    void AssignHints();
    // German names for a screen reader where a control's caption or hint does not make one.
    void AssignAccessibleNames();
    // What a show of the window does; a window restored by the window system keeps the
    // chosen operation.
    void FormShow(bool restored = false);
    void AnchorRightControls();
    void PlaceErrorPanel();
    void ApplyInputFont();
    void ApplyFontSizeChange();

    // Routes the program's keys to the window's key handlers.
    void InstallKeyFilters();
    void SquareRootKey();
    // x^y asks for the exponent first.
    void PowerWithDialog();

    // Runs a calculation; a floating-point fault is shown in a message box and gives false.
    bool RunCalculation(const std::function<void()>& calculation);
    // Every calculation of the window: `evaluate` fills the engine's result; once it came
    // without a fault, it is kept in LastResult and HandleResult shows it for `expression`.
    // False after a fault, which left everything as it was.
    bool Calculate(const AnsiString& expression, Extended exponent, ResultKind kind,
                   const std::function<void(EvalResult&)>& evaluate);
    void ApplyOutcome(const HandleResultOutcome& outcome);
    void SelectInputText(int start, int length);
    AnsiString InputText() const;
    void SetInputText(const AnsiString& text);
    int InputCaret() const;
    void FormActivate();
    // Removes the program's taskbar entry (the window stays where it is).
    void HideTaskbarEntry();
    // The log window below the strip, or above it where the strip's screen ends too soon;
    // as wide as the strip unless `keepWidth`.
    void PlaceLogWindow(bool keepWidth = false);
    // A strip that lies on no screen wholly is put on the nearest one by the smallest move
    // (Form_rechner_screens.cpp); an open log window follows it.
    void KeepStripOnScreen();
    // Follows screens coming, going and changing size or scale while the program runs.
    void WatchScreens();
    void WatchScreen(QScreen* screen);
    // Writes the session log, the settings and the history, once per run.
    void SaveAtClose();
    void CloseModalDialogs();
    // Runs a save; a failure is shown with the file and the reason (in a box, or on standard
    // error when unattended), and the close goes on. True when the save succeeded.
    bool ReportingSaveFailure(const std::function<void()>& save);
    // A message box with the error icon and the program's title, above every window;
    // `selectable` lets the user select and copy its text.
    void ShowErrorBox(const QString& text, bool selectable);
    // Tells the user which stored file could not be read.
    void ReportReadFailure(const EStorageError& failure);
    // Tells the user that the journal could not be created, so a crash would cost the run's
    // calculations until it can be.
    void ReportUnguardedRun(const EStorageError& failure);

    // Mouse on the client's free spots: edge sizing, dragging, cursors.
    bool ClientMouse(QEvent* event);
    // The left sizing zone is the frame and the client's first column, the right one the
    // last three columns and the frame; `at` in client coordinates.
    bool InSizingZone(QPoint at) const;
    void SetCursorShape(Qt::CursorShape shape);

    TSettingsValues CurrentSettings();
    void ApplySettings(const TSettingsValues& values);

    TLogWindow& Form_PListe;
    TRecoveryJournal* journal_ = nullptr;
    // The drop-down's items; owned by the input line.
    THistoryModel* history_ = nullptr;
    // The window system's word of every change of the stacking order, from the first
    // deactivation on; none where it cannot tell.
    std::unique_ptr<window_platform::THook> stackingWatch_;
    // Since the last raise of the keep-on-top timer; invalid before the first.
    QElapsedTimer lastRaise_;
    bool savedAtClose_ = false;
    bool unattended_ = false;
    TColor color_ = kDefaultFrameColour;
    // The drag of the window: the button that holds it (none while no drag runs), where it
    // was pressed on the screen and where the window was then; pending until the pointer
    // has passed the drag threshold.
    Qt::MouseButton dragButton_ = Qt::NoButton;
    QPoint dragStart_;
    QPoint dragOrigin_;
    bool dragPending_ = false;
    // Whether the strip had the keyboard when a modal dialog blocked it; it takes it back
    // when the dialog closes. Unset while no dialog blocks the strip.
    std::optional<bool> activeBeforeDialog_;
    // Where each right-anchored control keeps its distance to the client's right edge.
    std::vector<std::pair<QWidget*, int>> rightAnchored_;
    // The controls the mode switch places by their tag: the button row, its separator lines
    // and the two panels.
    std::vector<std::pair<QWidget*, int>> tagged_;
    std::unique_ptr<TStripKeys> keys_;
    // Gathers the signals of one change of the monitors into one look at the strip.
    QTimer* screensChanged_ = nullptr;
};
