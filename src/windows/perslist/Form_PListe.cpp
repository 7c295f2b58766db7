#include "windows/perslist/Form_PListe.h"

#include "base/qt/QtBase.h"
#include "controls/ControlAccessibility.h"
#include "controls/ZULButton.h"
#include "controls/ZULCheckBox.h"
#include "controls/ZULLines.h"
#include "core/LogText.h"

#include <QEvent>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFrame>
#include <QHideEvent>
#include <QMoveEvent>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QShowEvent>
#include <QTextBlock>
#include <QTextCursor>

// The button pictures live in a resource file compiled into the static library; register it
// once.
static void LoadLogWindowResources() {
    static const bool loaded = [] {
        Q_INIT_RESOURCE(perslist);
        return true;
    }();
    (void)loaded;
}

namespace {

const char* const kNotSaved = "noch nicht gespeichert!";

constexpr int kToolBarHeight = 37;
constexpr int kSeparatorHeight = 2;
constexpr int kHolderWidth = 35;

TZULPicture Picture(const char* name) {
    return TZULPicture::Load(QStringLiteral(":/perslist/%1.png").arg(QLatin1String(name)));
}

TZULButton* ToolButton(QWidget* parent, int left, int top, const char* picture,
                       const QString& hint) {
    auto* button = new TZULButton(parent);
    button->setGeometry(left, top, 28, 28);
    button->SetGlyph(Picture(picture));
    // The pictures say it all; a caption would push them out of the small button. They show
    // in colour at rest; under the pointer a light grey face with a silver and white edge and
    // no inner frame.
    button->SetCaptionPosition(tp_none);
    button->SetShowAllwaysColor(true);
    button->SetSimpleAnimation(false);
    button->SetMargin(0);
    button->SetColorHighlight(RGBColor(232, 232, 232));
    button->SetColorEdgeLight(clSilver);
    button->SetColorEdgeShadow(clWhite);
    button->SetSpezialFrame(false);
    button->setToolTip(hint);
    return button;
}

// "Lucida Console" with 13-pixel characters, or the system's fixed-pitch font where it is
// missing: the log's columns only line up in a monospaced font.
QFont LogFont() {
    QFont font(QStringLiteral("Lucida Console"));
    font.setPixelSize(13);
    if (!QFontInfo(font).fixedPitch()) {
        font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
        font.setPixelSize(13);
    }
    return font;
}

} // namespace

TForm_PListe::TForm_PListe(QWidget* parent) : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint) {
    SetAccessibleRole(this, QAccessible::Window);
    ShowNotSavedCaption();
    // A visible log window never keeps the program running once the main window has closed.
    setAttribute(Qt::WA_QuitOnClose, false);
    setGeometry(730, 288, 416, 480);
    // The log starts with one empty line.
    waiting_.PushTop({});
}

bool TForm_PListe::event(QEvent* event) {
    // Many runs never open the log: its controls, pictures and font are made just before the
    // window is first shown. Qt asks every new window to polish itself as soon as the event
    // loop runs, which would make them at the start; the showing polishes it anyway.
    if (event->type() == QEvent::PolishRequest && Memo1 == nullptr) {
        return true;
    }
    if (event->type() == QEvent::Polish && Memo1 == nullptr) {
        CreateControls();
    }
    return QWidget::event(event);
}

void TForm_PListe::CreateControls() {
    LoadLogWindowResources();
    setAutoFillBackground(true);
    QPalette face = palette();
    face.setColor(QPalette::Window, ToQColor(clBtnFace));
    setPalette(face);
    CreateToolBar();
    CreateMemo();
    MakeKeyboardReachable();
    LayOutControls();
}

void TForm_PListe::CreateToolBar() {
    Panel1 = new QFrame(this);
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    QPalette bevel = Panel1->palette();
    bevel.setColor(QPalette::Light, ToQColor(clBtnHighlight));
    bevel.setColor(QPalette::Dark, ToQColor(clBtnShadow));
    Panel1->setPalette(bevel);

    ZULLines1 = new TZULLines(Panel1);
    ZULLines1->SetLinien({ltunten});
    ZULLines1->SetLinFarbe(clSilver);

    btn_RemoveX =
        ToolButton(Panel1, 4, 4, "remove_note", QStringLiteral("entfernt die Genauigkeitsangabe!"));
    // The picture shows the caption, its brackets with the x.
    btn_RemoveX->SetCaption(QStringLiteral("[x]"));
    btn_RemoveX->OnClick = [this](QObject* sender) { btn_RemoveXClick(sender); };

    btn_open = ToolButton(Panel1, 35, 4, "open_file", QStringLiteral("Datei öffnen"));
    btn_open->SetNormalFlat(false);
    btn_open->OnClick = [this](QObject* sender) { btn_openClick(sender); };

    cb_Readonly = new TZULCheckBox(Panel1);
    cb_Readonly->setGeometry(70, 7, 187, 20);
    cb_Readonly->SetCaption("Protokoll schreibgesch\xFCtzt");
    cb_Readonly->SetChecked(true);
    cb_Readonly->OnChange = [this](QObject* sender) { cb_ReadonlyChange(sender); };

    Panel2 = new QWidget(Panel1);
    btn_explorer = ToolButton(Panel2, 3, 3, "explorer",
                              QStringLiteral("startet den Windows-Explorer\nim Ablageverzeichnis"));
    btn_explorer->OnClick = [this](QObject* sender) { btn_explorerClick(sender); };
}

void TForm_PListe::CreateMemo() {
    Memo1 = new QPlainTextEdit(this);
    Memo1->setFrameShape(QFrame::NoFrame);
    Memo1->setFont(LogFont());
    Memo1->setReadOnly(true);
    Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Until now the lines waited outside the text.
    InsertWaitingLines();
}

void TForm_PListe::MakeKeyboardReachable() {
    for (TZULButton* button : {btn_RemoveX, btn_open, btn_explorer}) {
        button->SetTabStop(true);
    }
    cb_Readonly->SetTabStop(true);
    Memo1->setAccessibleName(QStringLiteral("Rechenprotokoll"));
    Memo1->setFocus();
}

void TForm_PListe::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (Memo1 != nullptr) {
        LayOutControls();
    }
}

void TForm_PListe::LayOutControls() {
    const int w = width();
    const int bevel = Panel1->frameWidth();
    Panel1->setGeometry(0, 0, w, kToolBarHeight);
    // Inside the bevel the separator takes the bottom first, the holder the right of the rest.
    ZULLines1->setGeometry(bevel, kToolBarHeight - bevel - kSeparatorHeight, w - 2 * bevel,
                           kSeparatorHeight);
    Panel2->setGeometry(w - bevel - kHolderWidth, bevel, kHolderWidth,
                        kToolBarHeight - 2 * bevel - kSeparatorHeight);
    Memo1->setGeometry(0, kToolBarHeight, w, height() - kToolBarHeight);
}

void TForm_PListe::InsertLogLine(const AnsiString& line) {
    // While the window is hidden the line waits outside the text: every line put on top of
    // the text control keeps about 4 KiB of layout data, 400 MiB after 100 000 calculations.
    if (isVisible()) {
        QTextCursor cursor(Memo1->document());
        cursor.insertText(ToQString(line) + QLatin1Char('\n'));
    } else {
        waiting_.PushTop(line);
    }
    ShowNotSavedCaption();
}

void TForm_PListe::InsertWaitingLines() {
    if (waiting_.Empty()) {
        return;
    }
    // Into an empty text the lines go as the whole text, which lays it out only once.
    const QString text = ToQString(waiting_.Joined("\n"));
    waiting_.Clear();
    if (Memo1->document()->isEmpty()) {
        Memo1->setPlainText(text);
    } else {
        QTextCursor(Memo1->document()).insertText(text);
    }
}

std::vector<AnsiString> TForm_PListe::LogLines() const {
    std::vector<AnsiString> lines;
    lines.reserve(
        waiting_.Count() +
        (Memo1 != nullptr ? static_cast<std::size_t>(Memo1->document()->blockCount()) : 0));
    for (std::size_t index = 0; index < waiting_.Count(); ++index) {
        lines.emplace_back(waiting_.Line(index));
    }
    if (Memo1 == nullptr) {
        return lines;
    }
    const QTextDocument* document = Memo1->document();
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        // The block after the text's last line break is no line of its own.
        if (block == document->lastBlock() && block.length() == 1) {
            break;
        }
        lines.push_back(ToAnsi(block.text()));
    }
    return lines;
}

void TForm_PListe::SetLogLines(const std::vector<AnsiString>& lines) {
    waiting_.Clear();
    for (auto line = lines.rbegin(); line != lines.rend(); ++line) {
        waiting_.PushTop(*line);
    }
    if (Memo1 != nullptr) {
        Memo1->clear();
        InsertWaitingLines();
    }
}

void TForm_PListe::ShowNotSavedCaption() {
    setWindowTitle(QString::fromLatin1(kNotSaved));
}

void TForm_PListe::btn_RemoveXClick(QObject*) {
    if (Memo1 == nullptr) {
        StripWaitingLines();
        return;
    }
    InsertWaitingLines();
    // Works on the stored lines, whatever the wrapping shows; a text the user left without a
    // final line break keeps that shape.
    QStringList blocks;
    const QTextDocument* document = Memo1->document();
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        blocks.push_back(block.text());
    }
    bool changed = false;
    for (QString& block : blocks) {
        const AnsiString line = ToAnsi(block);
        const AnsiString stripped = StripPrecisionNote(line);
        if (stripped.size() != line.size()) {
            block.truncate(static_cast<qsizetype>(stripped.size()));
            changed = true;
        }
    }
    if (changed) {
        const int scrolled = Memo1->verticalScrollBar()->value();
        Memo1->setPlainText(blocks.join(QLatin1Char('\n')));
        Memo1->verticalScrollBar()->setValue(scrolled);
    }
}

void TForm_PListe::StripWaitingLines() {
    for (std::size_t index = 0; index < waiting_.Count(); ++index) {
        const AnsiString line(waiting_.Line(index));
        const AnsiString stripped = StripPrecisionNote(line);
        if (stripped.size() != line.size()) {
            waiting_.Replace(index, stripped);
        }
    }
}

void TForm_PListe::cb_ReadonlyChange(QObject*) {
    Memo1->setReadOnly(cb_Readonly->Checked());
}

void TForm_PListe::showEvent(QShowEvent* event) {
    InsertWaitingLines();
    QWidget::showEvent(event);
    ReportFrameOnce();
}

void TForm_PListe::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    ReportFrameOnce();
}

void TForm_PListe::ReportFrameOnce() {
    if (frameReported_ || !isVisible() || frameGeometry().size() == size()) {
        return;
    }
    frameReported_ = true;
    if (OnFrameKnown) {
        OnFrameKnown();
    }
}

void TForm_PListe::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    // A spontaneous hide (the window manager unmapping the window) leaves it visible to Qt and
    // to the main window's button; only a real hide releases the button.
    if (!event->spontaneous() && OnFormHide) {
        OnFormHide();
    }
}
