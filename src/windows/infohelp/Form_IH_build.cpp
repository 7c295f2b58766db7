// The info window's controls: their places, texts, hints and looks.
#include "Form_IH.h"
#include "HelpText.h"
#include "base/qt/FontFamily.h"
#include "base/qt/QtBase.h"
#include "controls/ZULButton.h"
#include "controls/ZULCheckBox.h"
#include "controls/ZULHSlider.h"
#include "controls/ZULLabel.h"
#include "controls/ZULLines.h"

#include <QLabel>
#include <QScrollBar>
#include <algorithm>

namespace {

// Red 255, green 179, blue 0.
constexpr TColor kAmber = 46079;

// The size is set in pixels, not points, so the text keeps the height the design's pixel places
// were laid out for.
QFont TahomaPixels(int pixels) {
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(pixels);
    return font;
}

// Top-left alignment keeps a two-line text such as Label2 starting at the corner of its place.
QLabel* MakeLabel(QWidget* parent, const QString& text, const QRect& place) {
    auto* label = new QLabel(text, parent);
    label->setGeometry(place);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

// Every button gets the same look here; callers change only what differs, as CreateControls does
// for btn_ok.
TZULButton* MakeButton(QWidget* parent, const QString& caption, const QRect& place) {
    auto* button = new TZULButton(parent);
    button->setGeometry(place);
    button->setFont(TahomaPixels(11));
    button->SetCaption(caption);
    button->SetCaptionPosition(tp_right);
    button->SetColorHighlight(clWhite);
    button->SetColorEdgeLight(clGray);
    button->SetColorEdgeShadow(clBlack);
    button->SetColorHighlightText(clBlue);
    button->SetColorSpezialFrame(kAmber);
    button->SetSpezialFrame(true);
    button->SetColorBackground(clBtnFace);
    button->SetShowAllwaysSimpleBorder(true);
    button->SetShowAllwaysColor(false);
    button->SetSimpleAnimation(false);
    button->SetMargin(4);
    return button;
}

// Unlike the pixel-sized fonts elsewhere, the link font is given as 8 points; caption and target
// go through ToAnsi, the hint stays a QString.
TZULLabel* MakeLink(QWidget* parent, const QString& caption, const QString& target,
                    const QRect& place, const QString& hint) {
    auto* link = new TZULLabel(parent);
    link->setGeometry(place);
    link->SetLabelTyp(lthyperlink);
    link->SetLabelLayout(lycenterright);
    link->SetLabelBevel(bfnone);
    link->SetColor(clNone);
    QFont font(QStringLiteral("Tahoma"), 8);
    font.setUnderline(true);
    link->SetFont(font);
    link->SetFontColor(clBlue);
    link->SetCaption(ToAnsi(caption));
    link->SetLabelExecute(ToAnsi(target));
    link->setToolTip(hint);
    return link;
}

} // namespace

// Read-only with no text interaction removes caret, selection and copying, while StrongFocus still
// lets Tab and clicks give it the focus, so the scroll keys reach keyPressEvent.
THelpMemo::THelpMemo(QWidget* parent) : QPlainTextEdit(parent) {
    setReadOnly(true);
    setTextInteractionFlags(Qt::NoTextInteraction);
    setFocusPolicy(Qt::StrongFocus);
    setFrameShape(QFrame::NoFrame);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setContextMenuPolicy(Qt::NoContextMenu);
}

// Only the six scroll keys are used; every other key is ignored and so goes on to the dialog,
// where TForm_IH::keyPressEvent swallows Escape.
void THelpMemo::keyPressEvent(QKeyEvent* event) {
    // Keys only scroll; nothing can be marked, copied or edited.
    static constexpr struct {
        int key;
        QAbstractSlider::SliderAction action;
    } kScrollKeys[] = {
        {Qt::Key_Up, QAbstractSlider::SliderSingleStepSub},
        {Qt::Key_Down, QAbstractSlider::SliderSingleStepAdd},
        {Qt::Key_PageUp, QAbstractSlider::SliderPageStepSub},
        {Qt::Key_PageDown, QAbstractSlider::SliderPageStepAdd},
        {Qt::Key_Home, QAbstractSlider::SliderToMinimum},
        {Qt::Key_End, QAbstractSlider::SliderToMaximum},
    };
    for (const auto& scroll : kScrollKeys) {
        if (event->key() == scroll.key) {
            // triggerAction moves the scroll bar by its single or page step, and the text follows
            // the scroll bar.
            verticalScrollBar()->triggerAction(scroll.action);
            event->accept();
            return;
        }
    }
    event->ignore();
}

void TForm_IH::CreateControls() {
    // The silver window colour set on the dialog's palette is what child controls without a
    // palette of their own take on.
    setWindowTitle(QStringLiteral("Info's, Hilfe und Einstellungen...."));
    setFont(TahomaPixels(11));
    QPalette silver = palette();
    silver.setColor(QPalette::Window, ToQColor(clSilver));
    setPalette(silver);

    // Places are design pixels in the fixed 388 by 536 client area; FitHeight may later move every
    // control below the help text up.
    Label2 = MakeLabel(this, QStringLiteral("ZephyrZahlwerk\nVersion 1.9.9.11 (03/2024)"),
                       QRect(64, 17, 134, 26));
    ZULLabel1 = MakeLink(this, QStringLiteral("zephcalc.example"),
                         QStringLiteral("https://zephcalc.example"), QRect(211, 11, 140, 20),
                         QStringLiteral("Ruft meine Homepage mit Ihrem Browser auf"));
    ZULLabel2 = MakeLink(this, QStringLiteral("info@zephcalc.example"),
                         QStringLiteral("mailto:info@zephcalc.example"), QRect(211, 26, 140, 20),
                         QStringLiteral("Ruft Ihr Mailprogramm mit einer Mail an mich auf"));
    // Qt's default Tab order follows the order widgets are created in, so the order of these steps
    // is also the keyboard order.
    CreateHelpArea();
    CreatePreferenceArea();
    btn_ok = MakeButton(this, QStringLiteral("F E R T I G"), QRect(11, 498, 365, 27));
    QFont bold = btn_ok->font();
    bold.setBold(true);
    btn_ok->setFont(bold);
    btn_ok->SetFontColor(clBlue);
    btn_ok->SetCaptionPosition(tp_center);
    btn_ok->SetShowAllwaysColor(true);
    btn_ok->SetSimpleAnimation(true);
    // Runs last because the handlers are attached to controls that must all exist by then.
    ConnectHandlers();
    MakeKeyboardReachable();
}

void TForm_IH::CreateHelpArea() {
    Shape1 = new QWidget(this);
    // Reaching from -2 to 391 pushes the white band past both window edges. Made before Label1,
    // btn_Print and Memo1, it lies below them, as later siblings are drawn on top. FitHeight
    // shrinks it together with Memo1.
    Shape1->setGeometry(-2, 59, 393, 227);
    QPalette white = Shape1->palette();
    white.setColor(QPalette::Window, Qt::white);
    Shape1->setPalette(white);
    Shape1->setAutoFillBackground(true);

    Label1 = MakeLabel(this, QStringLiteral("Bitte Lesen!"), QRect(121, 69, 57, 13));
    QPalette blue = Label1->palette();
    blue.setColor(QPalette::WindowText, ToQColor(clBlue));
    Label1->setPalette(blue);
    btn_Print = MakeButton(this, QStringLiteral("Text drucken"), QRect(15, 62, 100, 27));

    Memo1 = new THelpMemo(this);
    // Memo1's bottom row is 89 + 196 - 1 = 284; FitHeight moves up each control whose top lies
    // below that, such as btn_lnk at 294, and leaves Shape1 (top 59) in place.
    Memo1->setGeometry(16, 89, 372, 196);
    QFont console(
        AvailableFamily(QStringLiteral("Lucida Console"), QStringLiteral("Liberation Mono")));
    console.setPixelSize(12);
    console.setStyleHint(QFont::TypeWriter);
    Memo1->setFont(console);
    QPalette memo = Memo1->palette();
    memo.setColor(QPalette::Base, Qt::white);
    memo.setColor(QPalette::Text, ToQColor(RGBColor(0, 0, 128)));
    Memo1->setPalette(memo);
    QStringList lines;
    // Joined with '\n', the character btn_PrintClick splits on again for the printout.
    for (const AnsiString& line : InfoTextLines()) {
        lines << ToQString(line);
    }
    Memo1->setPlainText(lines.join(QLatin1Char('\n')));
}

void TForm_IH::CreatePreferenceArea() {
    btn_lnk =
        MakeButton(this, QStringLiteral("Desktopverknüpfung  anlegen"), QRect(11, 294, 178, 28));
    btn_selCol =
        MakeButton(this, QStringLiteral("Fensterrahmenfarbe einstellen"), QRect(197, 294, 178, 28));

    ZULLines1 = new TZULLines(this);
    // The frame runs from x 11 to 376 and y 326 to 489, around the slider and all check boxes.
    ZULLines1->setGeometry(11, 326, 365, 163);
    ZULLines1->SetLinien({ltlinks, ltrechts, ltoben, ltunten});
    ZULLines1->SetLinFarbe(TColor{0x6F6F6F});

    Label3 = MakeLabel(this, QStringLiteral("unsichtbar"), QRect(164, 332, 50, 13));
    slider_TPV = new TZULHSlider(this);
    slider_TPV->setGeometry(219, 332, 101, 14);
    // The slider's 0 to 255 is the TransparencyAlpha the preferences carry, with "unsichtbar" at
    // the left end and "deckend" at the right.
    slider_TPV->SetMaxValue(255);
    slider_TPV->SetOrientation(trHorizontal);
    slider_TPV->SetFlatStyle(true);
    slider_TPV->SetShowValueLine(true);
    slider_TPV->SetValueLineAt(150);
    slider_TPV->SetShowValueHint(false);
    slider_TPV->SetChangebyMouseMoving(true);
    slider_TPV->SetHighlightColor(TColor{16744448});
    slider_TPV->SetButtonColor(TColor{16744448});
    slider_TPV->SetBorderColor(clBtnShadow);
    slider_TPV->SetBackgroundColor(clWindow);
    slider_TPV->setCursor(Qt::SizeHorCursor);
    Label4 = MakeLabel(this, QStringLiteral("deckend"), QRect(324, 332, 40, 13));

    CreateCheckBoxes();

    ZULLines2 = new TZULLines(this);
    // A one-pixel dotted line at y 396 lies between the single-instance box (y 371 to 391) and the
    // clipboard box at y 402.
    ZULLines2->setGeometry(12, 396, 364, 1);
    ZULLines2->SetLinien({ltunten});
    ZULLines2->SetLinStyle(psDot);
}

void TForm_IH::CreateCheckBoxes() {
    // Each entry creates one box and stores it through a pointer to a TForm_IH member; `bold`
    // defaults to false and only cb_SingleInst sets it. Its empty hint gives it an empty tooltip.
    static const struct {
        TZULCheckBox* TForm_IH::*box;
        const char* caption;
        QRect place;
        const char* hint;
        bool bold = false;
    } kBoxes[] = {
        {&TForm_IH::ZULCheckBox1, "Transparenz benutzen", QRect(15, 329, 140, 20),
         "Bei Inaktivität von Zephcalc: Fenster halbtransparent anzeigen"},
        {&TForm_IH::cb_showApp, "Applikation in der Taskleiste zeigen", QRect(15, 350, 191, 20),
         "Fenstereintrag in der Taskleiste"},
        {&TForm_IH::cb_SingleInst, "Programm nur 1× starten (nur ein Prozess)",
         QRect(32, 371, 274, 20), "", true},
        {&TForm_IH::cb_permaCopy,
         "Rechenergebnis immer in die Zwischenablage kopieren (nach \"Enter\")",
         QRect(15, 402, 354, 20),
         "nach Drücken der Entertaste wird das Ergebnis automatisch in die Zwischenablage "
         "übertragen\n>> ACHTUNG: >> Evtl. vorhandener Inhalt der Zwischenablage (Clipboard) "
         "wird überschrieben!"},
        {&TForm_IH::cb_CopyWithF, "Mit Rechenformel, in der Form: 1+2×3+15,25 = 21,25 ",
         QRect(32, 421, 309, 20),
         "Es wird auch der Rechenansatz in die Zwischenablage übertragen\n(nicht nur das "
         "Ergebnis)"},
        {&TForm_IH::cb_NoSelectAfter,
         "Das Ergebnis nach der Berechnung NICHT vollständig markieren", QRect(15, 443, 354, 20),
         "Nach der Berechnung wird das Ergebnis vollständig markiert\nbzw. ausgewählt und daher "
         "bei einem weiteren Tastendruck\nsofort überschrieben! Ein hier gesetzter Haken "
         "verhindert dies."},
        {&TForm_IH::cb_NachkNullen,
         "Nachkommastellen auffüllen mit Nullen (Anzahl wie eingestellt)", QRect(15, 464, 354, 20),
         "Das Ergebnis wird bei Bedarf mit Nullen nach dem\nKomma aufgefüllt. \nAnzahl wie im "
         "Hauptfenster eingestellt."},
    };
    for (const auto& entry : kBoxes) {
        auto* box = new TZULCheckBox(this);
        box->setGeometry(entry.place);
        // Captions and hints are UTF-8 literals (with ä, ü, ×), so they go through fromUtf8 before
        // ToAnsi.
        box->SetCaption(ToAnsi(QString::fromUtf8(entry.caption)));
        box->setToolTip(QString::fromUtf8(entry.hint));
        if (entry.bold) {
            QFont bold = box->font();
            bold.setBold(true);
            box->setFont(bold);
        }
        // A caption never wraps or shortens: where the font the system draws it in runs
        // wider than the design's, the box grows to the right.
        box->resize(std::max(entry.place.width(), box->CaptionFitWidth()), entry.place.height());
        // The boxes are created in this table's order, which differs from kPreferenceBoxes; that
        // table pairs them by member, so its order does not matter.
        this->*entry.box = box;
    }
}

void TForm_IH::ConnectHandlers() {
    // The controls are children of the window and die with it, so the captured `this` outlives
    // every handler. Only two check boxes get change handlers; the others are read by
    // Preferences() after the window closes.
    btn_Print->OnClick = [this](QObject*) { btn_PrintClick(); };
    btn_lnk->OnClick = [this](QObject*) { btn_lnkClick(); };
    btn_selCol->OnClick = [this](QObject*) { btn_selColClick(); };
    btn_ok->OnClick = [this](QObject*) { btn_okClick(); };
    cb_permaCopy->OnChange = [this](QObject*) { cb_permaCopyChange(); };
    cb_SingleInst->OnChange = [this](QObject*) { cb_SingleInstChange(); };
}

void TForm_IH::MakeKeyboardReachable() {
    // The custom controls are made Tab stops one by one; Memo1 already takes focus through its
    // StrongFocus policy.
    for (TZULButton* button : {btn_Print, btn_lnk, btn_selCol, btn_ok}) {
        button->SetTabStop(true);
    }
    for (TZULLabel* link : {ZULLabel1, ZULLabel2}) {
        link->SetTabStop(true);
    }
    slider_TPV->SetTabStop(true);
    for (TZULCheckBox* box : {ZULCheckBox1, cb_showApp, cb_SingleInst, cb_permaCopy, cb_CopyWithF,
                              cb_NoSelectAfter, cb_NachkNullen}) {
        box->SetTabStop(true);
    }
    // These two controls have no caption of their own to name them.
    Memo1->setAccessibleName(QStringLiteral("Hilfetext"));
    slider_TPV->setAccessibleName(QStringLiteral("Transparenz des inaktiven Fensters"));
}
