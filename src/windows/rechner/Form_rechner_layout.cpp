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

TZULButton* TForm_rechner::NewButton(QWidget* parent, const char* glyph, int left, int top,
                                     int width, int height, int tag) {
    TZULButton* button = rechner_design::NewButton(parent, glyph, QRect(left, top, width, height));
    button->SetTag(tag);
    if (tag != 0) {
        tagged_.emplace_back(button, tag);
    }
    return button;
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

    btn_info = NewButton(Client, "info", 394, 1, 20, 20, 0);
    btn_fontbigger = NewButton(Client, "fontbigger", 414, 1, 20, 10, 0);
    btn_fontsmaller = NewButton(Client, "fontsmaller", 414, 11, 20, 10, 0);
    btn_MaxMin = NewButton(Client, "small", 434, 1, 20, 20, 0);
    btn_MaxMin->SetCaption(QStringLiteral("2"));
    btn_fontbigger->SetCaptionPosition(tp_left);
    btn_fontsmaller->SetCaptionPosition(tp_left);
    btn_close = NewButton(Client, "close", 454, 1, 20, 20, 0);
    btn_fontbigger->OnClick = [this](QObject*) { btn_fontbiggerClick(); };
    btn_fontsmaller->OnClick = [this](QObject*) { btn_fontsmallerClick(); };
    btn_MaxMin->OnClick = [this](QObject*) { btn_MaxMinClick(); };
    btn_close->OnClick = [this](QObject*) { close(); };
    btn_info->OnClick = [this](QObject*) { btn_infoClick(); };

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
    struct RowButton {
        TZULButton*& button;
        const char* glyph;
        int left;
    };
    const RowButton row[] = {
        {btn_square, "square", 11},    {btn_xy, "xy", 37},
        {btn_wurzel, "wurzel", 63},    {btn_1durchX, "1durchx", 89},
        {btn_pi, "pi", 115},           {btn_DoKlammer, "klammer", 141},
        {btn_sin, "sin", 172},         {btn_cos, "cos", 198},
        {btn_tangens, "tan", 224},     {btn_arctan, "arctan", 250},
        {btn_MPlus, "mplus", 281},     {btn_MR, "mr", 307},
        {btn_clear, "clear", 333},     {btn_Persitent, "liste", 365},
        {btn_Percent, "percent", 391}, {btn_Festwert, "festwert", 417},
        {btn_QIX, "qix", 448},
    };
    for (const RowButton& b : row) {
        b.button = NewButton(Client, b.glyph, b.left, 24, 26, 26, kRowTag);
    }
    for (TZULButton* f :
         {btn_square, btn_xy, btn_wurzel, btn_1durchX, btn_sin, btn_cos, btn_tangens, btn_arctan}) {
        f->OnClick = [this](QObject* sender) { RechenfunktionbyTag(sender); };
    }
    btn_pi->OnClick = [this](QObject*) { btn_piClick(); };
    btn_DoKlammer->OnClick = [this](QObject*) { btn_DoKlammerClick(); };
    btn_MPlus->OnClick = [this](QObject*) { btn_MPlusClick(); };
    btn_MR->OnClick = [this](QObject*) { btn_MRClick(); };
    btn_clear->OnClick = [this](QObject*) { btn_clearClick(); };
    btn_wurzel->SetCaptionPosition(tp_bottom);
    btn_MR->setEnabled(false);
    for (TZULButton* toggle : {btn_Persitent, btn_Percent, btn_Festwert}) {
        toggle->SetNormalFlat(false);
    }
    btn_Persitent->OnClick = [this](QObject*) { btn_PersitentClick(); };
    btn_Percent->OnClick = [this](QObject*) { btn_PercentClick(); };
    btn_Festwert->OnClick = [this](QObject*) { btn_FestwertClick(); };
    btn_QIX->OnClick = [this](QObject*) { btn_QIXClick(); };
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
    const std::pair<QWidget*, const char*> hints[] = {
        {btn_square, "Berechnet ggf. die Eingabe und\r\nquadriert das Ergebnis."},
        {btn_wurzel, "Berechnet ggf. die Eingabe und\r\nzieht die Wurzel des Ergebnisses.\r\n"
                     "TASTE: <w>"},
        {btn_1durchX, "Berechnet ggf. die Eingabe und\r\nteilt eins durch das Ergebnis (1/x)"},
        {btn_sin, "Berechnet ggf. die Eingabe und\r\nzeigt den Sinus des Ergebnisses an (in "
                  "Altgrad DEG)"},
        {btn_cos, "Berechnet ggf. die Eingabe und\r\nzeigt den Cosinus des Ergebnisses an (in "
                  "Altgrad DEG)"},
        {btn_tangens, "Berechnet ggf. die Eingabe und\r\nzeigt den Tangens des Ergebnisses an "
                      "(in Altgrad DEG)"},
        {btn_arctan, "Berechnet ggf. die Eingabe und\r\nzeigt den Arcustangens des Ergebnisses "
                     "an (in Altgrad DEG)"},
        {btn_xy, "Berechnet ggf. die Eingabe und\r\nund potenziert das Ergebnis ... oder "
                 "...\r\nSie geben dies direkt ein über \"^\" (z.B. 12^2)"},
        {btn_pi, "Fügt die Zahl PI in das Eingabefeld ein.\r\nTASTE: <p>"},
        {btn_fontbigger, "Vergrößert die Schrift"},
        {btn_fontsmaller, "Verkleinert die Schrift"},
        {spin_nachkomma, "Anzahl der Nachkommastellen\r\n(mit diesen gerundeten Ergebnissen wird "
                         "weitergerechnet)"},
        {btn_info, "Programminfos und\r\nEinstellungen"},
        {btn_MaxMin, "Umschalten zwischen\r\ngroßem und kleinem Fenster"},
        {btn_close, "Programm\r\nbeenden"},
        {btn_DoKlammer, "Fügt Klammern ein ( )\r\nMarkierter Text wird umschlossen\r\n<Taste F8>"},
        {btn_MPlus, "Merkt sich die Zahl\r\n<Taste M>"},
        {btn_MR, "Fügt die gemerkte\r\nZahl wieder ein <Taste R>"},
        {btn_clear, "Clear <Taste c>\r\nLöscht die Eingabezeile"},
        {btn_Persitent, "Gesamtliste der aktuellen Berechnungen\r\n...oder öffnen gespeicherter "
                        "Berechnungen"},
        {btn_Percent, "Prozentrechnung"},
        {btn_Festwert, "Festwertoperation"},
        {btn_QIX, "Startet das Programm QIX\r\n(quixwerk)"},
    };
    for (const auto& [control, text] : hints) {
        control->setToolTip(Hint(text));
        control->setToolTipDuration(kHintTime);
    }
}

void TForm_rechner::AssignAccessibleNames() {
    const std::pair<QWidget*, const char*> names[] = {
        {Edit1, "Eingabe"},
        {Edit1->lineEdit(), "Eingabe"},
        {btn_info, "Programminfos und Einstellungen"},
        {btn_fontbigger, "Schrift vergrößern"},
        {btn_fontsmaller, "Schrift verkleinern"},
        {btn_MaxMin, "Umschalten zwischen großem und kleinem Fenster"},
        {btn_close, "Programm beenden"},
        {btn_square, "Quadrat"},
        {btn_xy, "Potenz"},
        {btn_wurzel, "Wurzel"},
        {btn_1durchX, "Kehrwert"},
        {btn_pi, "Pi"},
        {btn_DoKlammer, "Klammern"},
        {btn_sin, "Sinus"},
        {btn_cos, "Cosinus"},
        {btn_tangens, "Tangens"},
        {btn_arctan, "Arcustangens"},
        {btn_MPlus, "Zahl merken"},
        {btn_MR, "Gemerkte Zahl einfügen"},
        {btn_clear, "Eingabe löschen"},
        {btn_Persitent, "Rechenprotokoll"},
        {btn_Percent, "Prozentrechnung"},
        {btn_Festwert, "Festwertoperation"},
        {btn_QIX, "QIX starten"},
    };
    for (const auto& [control, name] : names) {
        control->setAccessibleName(QString::fromUtf8(name));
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
        NoSelectAfterCalc = false;
        UseTransparency = true;
        CopyResultToClipboard = false;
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
    if (!ShowInTaskbar && !restored) {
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
