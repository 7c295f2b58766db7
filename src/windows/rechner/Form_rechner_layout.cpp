// The main window's composition: its controls at their client coordinates, the hints, the
// two size modes and the font size of the input line.
#include "base/StartTimeline.h"
#include "controls/ControlAccessibility.h"
#include "controls/SpezialSpin.h"
#include "controls/ZULBMPMerker.h"
#include "controls/ZULButton.h"
#include "controls/ZULLines.h"
#include "controls/ZULSimpleComboBox.h"
#include "core/NumberFormat.h"
#include "core/Panels.h"
#include "core/StripLayout.h"
#include "windows/common/LogWindow.h"
#include "windows/common/WindowPictures.h"
#include "windows/common/platform/WindowPlatform.h"
#include "windows/rechner/FixedValuePanel.h"
#include "windows/rechner/Form_rechner.h"
#include "windows/rechner/Form_rechner_design.h"
#include "windows/rechner/PasteAsLine.h"
#include "windows/rechner/StripClient.h"
#include "windows/rechner/StripKeys.h"

#include <QAbstractItemView>
#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QShowEvent>
#include <QTimer>
#include <algorithm>
#include <cmath>

namespace {

using rechner_design::Glyph;
using rechner_design::Hint;
using rechner_design::kBorder;
using rechner_design::kHintTime;
using rechner_design::kKeepOnTopInterval;
using rechner_design::kLineTag;
using rechner_design::kRowTag;

constexpr int kMinimumWidth = 484;
// The client width the coordinates of the controls were laid out for.
constexpr int kDesignClientWidth = 477;

} // namespace

// The glyphs live in a resource file of the static library; it has to be registered once,
// outside any namespace.
static void InitResources() {
    Q_INIT_RESOURCE(rechner);
}

TForm_rechner::TForm_rechner(TLogWindow& logWindow, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      Form_PListe(logWindow) {
    InitResources();
    SetAccessibleRole(this, QAccessible::Window);
    // Never shown on the strip, which has no title bar; window lists and the window manager
    // name the window by it.
    setWindowTitle(QStringLiteral("ZephCalc by ZUL"));
    // The hints show also while another window or program is active.
    setAttribute(Qt::WA_AlwaysShowToolTips);
    setMinimumWidth(kMinimumWidth);
    CreateControls();
    // The wheel does nothing anywhere in the window; Qt would still hand the keyboard to a
    // list or edit under the pointer before the wheel event is swallowed.
    for (QWidget* control : findChildren<QWidget*>()) {
        if ((control->focusPolicy() & Qt::WheelFocus) == Qt::WheelFocus) {
            control->setFocusPolicy(Qt::StrongFocus);
        }
    }
    AssignHints();
    AssignAccessibleNames();
    resize(kDesignClientWidth + 2 * kBorder, Edit1->height() + 2 * kBorder + 2);
    // The wheel is taken from the window's controls before any of them acts on it.
    qApp->installEventFilter(this);
    InstallKeyFilters();
    WatchScreens();
    connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState s) {
        if (s == Qt::ApplicationActive) {
            appeventsActivate();
        } else {
            appeventsDeactivate();
        }
    });
}

TForm_rechner::~TForm_rechner() {
    qApp->removeEventFilter(this);
}

void TForm_rechner::CreateControls() {
    Client = new TStripClient(this);
    Client->BandBottom = [this] { return btn_pi->y() + btn_pi->height(); };
    Client->setGeometry(kBorder, kBorder, kDesignClientWidth, 22);
    // The cursor tells the sizing zones from the spots that move the window.
    Client->setMouseTracking(true);
    setMouseTracking(true);
    SetCursorShape(Qt::OpenHandCursor);
    Client->installEventFilter(this);

    Edit1 = new TZULSimpleComboBox(Client);
    Edit1->setGeometry(11, 1, 327, 22);
    Edit1->SetFrameColor(clGray);
    Edit1->setMaxVisibleItems(20);

    spin_nachkomma = new TSpezialSpin(Client);
    spin_nachkomma->setGeometry(337, 1, 53, 22);
    spin_nachkomma->SetMinValue(0);
    spin_nachkomma->SetMaxValue(MaxDecimals);
    spin_nachkomma->SetValue(MaxDecimals);
    spin_nachkomma->SetChangeDelay(1000);
    spin_nachkomma->SetEditorEnabled(false);
    rechner_design::ApplySpinDesign(spin_nachkomma, clWhite);
    spin_nachkomma->OnDelayedChange = [this](QObject*) { spin_nachkommaDelayedChange(); };
    SetUpHistoryList();
    TPasteAsLine::Install(Edit1->lineEdit());

    CreateStripButtons(0);
    btn_MaxMin->SetCaption(QStringLiteral("2"));
    btn_fontbigger->SetCaptionPosition(tp_left);
    btn_fontsmaller->SetCaptionPosition(tp_left);

    Panel_Error = new QLabel(Client);
    // An error is spoken when it appears.
    SetAccessibleRole(Panel_Error, QAccessible::Notification);
    Panel_Error->setGeometry(220, 2, 134, 16);
    Panel_Error->setAlignment(Qt::AlignCenter);
    Panel_Error->setAutoFillBackground(true);
    QPalette errorColours = Panel_Error->palette();
    errorColours.setColor(QPalette::Window, Qt::yellow);
    errorColours.setColor(QPalette::WindowText, Qt::red);
    Panel_Error->setPalette(errorColours);
    QFont errorFont(QStringLiteral("MS Sans Serif"));
    errorFont.setPixelSize(11);
    errorFont.setBold(true);
    Panel_Error->setFont(errorFont);
    Panel_Error->hide();

    for (QWidget* w :
         {static_cast<QWidget*>(spin_nachkomma), static_cast<QWidget*>(btn_info),
          static_cast<QWidget*>(btn_fontbigger), static_cast<QWidget*>(btn_fontsmaller),
          static_cast<QWidget*>(btn_MaxMin), static_cast<QWidget*>(btn_close)}) {
        rightAnchored_.emplace_back(w, kDesignClientWidth - w->x());
    }

    CreateButtonRow();

    BMPSmall = new TZULBMPMerker(this);
    BMPSmall->SetBitmap(Glyph("small"));
    BMPBig = new TZULBMPMerker(this);
    BMPBig->SetBitmap(Glyph("big"));

    Timer1 = new QTimer(this);
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, &TForm_rechner::Timer1Timer);
    Timer2 = new QTimer(this);
    Timer2->setInterval(kKeepOnTopInterval);
    connect(Timer2, &QTimer::timeout, this, &TForm_rechner::Timer2Timer);
    StartKeepingOnTop();
}

void TForm_rechner::CreateButtonRow() {
    CreateStripButtons(kRowTag);
    btn_wurzel->SetCaptionPosition(tp_bottom);
    btn_MR->setEnabled(false);
    for (TZULButton* toggle : {btn_Persitent, btn_Percent, btn_Festwert}) {
        toggle->SetNormalFlat(false);
    }
    Form_PListe.OnFormHide = [this] { btn_Persitent->SetDown(false); };
    Form_PListe.OnFrameKnown = [this] { PlaceLogWindow(); };

    struct Line {
        TZULLines*& line;
        int left;
        int top;
    };
    const Line lines[] = {
        {ZULLines2, 167, 26}, {ZULLines3, 276, 26}, {ZULLines4, 360, 25}, {ZULLines5, 443, 26}};
    for (const Line& l : lines) {
        l.line = new TZULLines(Client);
        l.line->setGeometry(l.left, l.top, 5, 22);
        l.line->SetLinien(ZULLinTSet{ltMitteVertikal});
        l.line->SetLinFarbe(clGray);
        tagged_.emplace_back(l.line, kLineTag);
    }

    CreatePanels();
}

void TForm_rechner::AssignHints() {
    const auto assign = [](QWidget* control, const char* text) {
        control->setToolTip(Hint(text));
        control->setToolTipDuration(kHintTime);
    };
    for (const TStripButton& row : StripButtons()) {
        assign(this->*row.Member, row.Hint);
    }
    assign(spin_nachkomma, "Anzahl der Nachkommastellen\r\n(mit diesen gerundeten Ergebnissen "
                           "wird weitergerechnet)");
}

void TForm_rechner::AssignAccessibleNames() {
    Edit1->setAccessibleName(QStringLiteral("Eingabe"));
    Edit1->lineEdit()->setAccessibleName(QStringLiteral("Eingabe"));
    for (const TStripButton& row : StripButtons()) {
        (this->*row.Member)->setAccessibleName(QString::fromUtf8(row.ReaderName));
    }
    rechner_design::NameSpin(spin_nachkomma, QStringLiteral("Nachkommastellen"));
    Edit1->view()->setAccessibleName(QStringLiteral("Verlauf der Rechnungen"));
}

void TForm_rechner::showEvent(QShowEvent* event) {
    // The window system shows the window again when it is restored from minimised; that is
    // no new show of the program's own.
    FormShow(event->spontaneous());
    QWidget::showEvent(event);
}

void TForm_rechner::FormShow(bool restored) {
    // Before the settings are loaded, which overwrite them anyway. Later shows keep what the
    // user set: a preference is never lost by a show.
    if (!SettingsLoaded) {
        Preferences.NoSelectAfterCalc = false;
        Preferences.UseTransparency = true;
        Preferences.CopyResultToClipboard = false;
    }
    if (!restored) {
        Panel_Festwerte->SetOperation(foAdd);
    }
    if (!SettingsLoaded) {
        MarkStartPoint("first show");
        LoadSettings();
        MarkStartPoint("settings loaded");
    }
    // The window's own look of its buttons, over whatever each was created with.
    for (TZULButton* button : findChildren<TZULButton*>()) {
        if (button->metaObject() != &TZULButton::staticMetaObject) {
            continue;
        }
        button->SetColorEdgeLight(clGray);
        button->SetColorEdgeShadow(clGray);
        button->SetColorSpezialFrame(clWhite);
        button->SetColorHighlight(clWhite);
        button->SetSimpleAnimation(false);
        button->SetShowAllwaysSimpleBorder(false);
        button->SetSpezialFrame(false);
        button->SetColorHighlightText(clBlue);
    }
    // The window manager keeps the states of a window it restores.
    if (!Preferences.ShowInTaskbar && !restored) {
        HideTaskbarEntry();
    }
    SetCursorShape(Qt::OpenHandCursor);
}

void TForm_rechner::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Client->setGeometry(kBorder, kBorder, width() - 2 * kBorder, height() - 2 * kBorder);
    AnchorRightControls();
    PlaceErrorPanel();
    HandlePositionChanged();
}

void TForm_rechner::PlaceErrorPanel() {
    // Over the input line, whatever its size: anywhere else it would cover other controls
    // and take their clicks while it shows.
    Panel_Error->setGeometry(Edit1->x() + 2, Edit1->y() + 2, Edit1->width() - 4,
                             Edit1->height() - 4);
}

void TForm_rechner::AnchorRightControls() {
    const int clientWidth = Client->width();
    Edit1->resize(clientWidth - (kDesignClientWidth - 327), Edit1->height());
    for (const auto& [control, distance] : rightAnchored_) {
        control->move(clientWidth - distance, control->y());
    }
}
