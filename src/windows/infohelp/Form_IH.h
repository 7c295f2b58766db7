#pragma once
// TForm_IH: the info, help and preferences window. It shows the program's name and links,
// the help text with a print button, and the main window's preferences. It keeps no state of
// its own: the preferences are copied in before it opens and read back after it closes; only
// the single-instance switch ("start.ini") and the frame colour take effect at once.

#include "base/Colors.h"
#include "controls/ZULPicture.h"
#include "windows/common/InfoWindow.h"
#include "windows/common/PrivateMembers.h"

#include <QDialog>
#include <QPlainTextEdit>
#include <functional>
#include <memory>
#include <optional>

class EStorageError;
class QLabel;
class QPrinter;
class QWidget;
class THelpPrinter;
class TZULButton;
class TZULCheckBox;
class TZULHSlider;
class TZULLabel;
class TZULLines;

// The help text: it scrolls by wheel, scroll bar and keys, but can be neither marked nor
// edited, and shows no caret.
class THelpMemo : public QPlainTextEdit {
public:
    explicit THelpMemo(QWidget* parent);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

// The info window's controls, by their design names: the name and links, the help text with
// its print button, the frame colour and the preferences. The window keeps them to itself;
// tests reach them through TPrivateMembers.
struct TForm_IHControls {
    QLabel* Label2 = nullptr;
    TZULLabel* ZULLabel1 = nullptr;
    TZULLabel* ZULLabel2 = nullptr;
    QWidget* Shape1 = nullptr;
    QLabel* Label1 = nullptr;
    TZULButton* btn_Print = nullptr;
    THelpMemo* Memo1 = nullptr;
    TZULButton* btn_lnk = nullptr;
    TZULButton* btn_selCol = nullptr;
    TZULLines* ZULLines1 = nullptr;
    TZULCheckBox* ZULCheckBox1 = nullptr;
    QLabel* Label3 = nullptr;
    TZULHSlider* slider_TPV = nullptr;
    QLabel* Label4 = nullptr;
    TZULCheckBox* cb_showApp = nullptr;
    TZULCheckBox* cb_SingleInst = nullptr;
    TZULLines* ZULLines2 = nullptr;
    TZULCheckBox* cb_permaCopy = nullptr;
    TZULCheckBox* cb_CopyWithF = nullptr;
    TZULCheckBox* cb_NoSelectAfter = nullptr;
    TZULCheckBox* cb_NachkNullen = nullptr;
    TZULButton* btn_ok = nullptr;
};

class TForm_IH : public QDialog, private TForm_IHControls {
    template <typename> friend class TPrivateMembers;

public:
    static constexpr int kClientWidth = 388;
    static constexpr int kClientHeight = 536;

    explicit TForm_IH(QWidget* owner);
    ~TForm_IH() override;

    // Sets the controls without running any change handler.
    void SetPreferences(const TPreferences& preferences);
    TPreferences Preferences() const;

    // Places the window against the main window's outer rectangle `mainWindow` on the monitor that
    // holds it: below it, or above it and right-aligned where the monitor ends, and moved
    // onto the monitor where that still leaves part of it off. Once the window manager has
    // framed the window, the place is worked out again with the frame's size.
    void PlaceAgainst(const QRect& mainWindow);

    // The printer btn_Print offers in the print dialog; null, after telling the user, when the
    // print module cannot be loaded.
    QPrinter* Printer();

    TFrameColourChosen OnFrameColourChosen;

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    // The handlers of the window and its controls (Form_IH_actions.cpp).
    void FormShow();
    void cb_permaCopyChange();
    void cb_SingleInstChange();
    void btn_selColClick();
    void btn_okClick();
    void btn_lnkClick();
    void btn_PrintClick();

    void Place();
    void PlaceWithFrame();
    // On a screen too short for the whole window (a high scale factor on a small screen) the
    // help text, which scrolls, gives up rows so that the controls below it stay on the
    // screen; `available` is the screen's usable height.
    void FitHeight(int available);
    // Control creation and layout (Form_IH_build.cpp).
    void CreateControls();
    void CreateHelpArea();
    void CreatePreferenceArea();
    void CreateCheckBoxes();
    void ConnectHandlers();
    // Every control can be reached with Tab and used with Space or Enter, and is named for
    // a screen reader where its caption or hint does not name it.
    void MakeKeyboardReachable();

    // The print module's printer, loaded at the first use; null after telling the user why
    // it could not be loaded.
    THelpPrinter* HelpPrinter();
    void ShowMessage(const QString& text);
    void ShowFileError(const EStorageError& error);

    std::optional<QRect> placedAgainst_;
    bool placedWithFrame_ = false;
    TZULPicture icon_;
    TZULPicture band_;
    std::unique_ptr<THelpPrinter> printer_;
};
