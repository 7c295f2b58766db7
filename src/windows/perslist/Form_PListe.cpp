#include "windows/perslist/Form_PListe.h"

#include "base/qt/QtBase.h"
#include "controls/ControlAccessibility.h"
#include "controls/ZULButton.h"
#include "controls/ZULCheckBox.h"
#include "controls/ZULLines.h"
#include "core/LogText.h"
#include "windows/common/ButtonPictures.h"
#include "windows/perslist/LogView.h"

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
    return ButtonPicture(QStringLiteral(":/perslist"), name);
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
    lines_.PushTop({});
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
    SetAccessibleRole(Panel1, QAccessible::ToolBar);
    Panel1->setAccessibleName(QStringLiteral("Werkzeugleiste"));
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
    Memo1 = new TLogView(lines_, this);
    Memo1->setFont(LogFont());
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
    if (Editor != nullptr) {
        Editor->setGeometry(Memo1->geometry());
    }
}

void TForm_PListe::InsertLogLine(const AnsiString& line) {
    // A line costs its characters in the stack, at any length of the log, and the view lays
    // out only what is in sight.
    if (Editor != nullptr) {
        QTextCursor(Editor->document()).insertText(ToQString(line) + QLatin1Char('\n'));
    } else {
        lines_.PushTop(line);
        if (Memo1 != nullptr) {
            Memo1->LineAddedOnTop();
        }
    }
    ShowNotSavedCaption();
}

std::vector<AnsiString> TForm_PListe::LogLines() const {
    if (Editor != nullptr) {
        return SplitLogText(ToAnsi(Editor->toPlainText()));
    }
    std::vector<AnsiString> lines;
    lines.reserve(lines_.Count());
    for (std::size_t index = 0; index < lines_.Count(); ++index) {
        lines.emplace_back(lines_.Line(index));
    }
    return lines;
}

void TForm_PListe::SetLogLines(const std::vector<AnsiString>& lines) {
    lines_.Clear();
    for (auto line = lines.rbegin(); line != lines.rend(); ++line) {
        lines_.PushTop(*line);
    }
    if (Editor != nullptr) {
        Editor->setPlainText(ToQString(lines_.Joined("\n")));
        lines_.Clear();
    } else if (Memo1 != nullptr) {
        // Other lines: they are read from the top, as a freshly opened text is.
        Memo1->LinesChanged();
        Memo1->SetTopLine(0);
    }
}

void TForm_PListe::ShowNotSavedCaption() {
    setWindowTitle(QString::fromLatin1(kNotSaved));
}

void TForm_PListe::btn_RemoveXClick(QObject*) {
    if (Editor != nullptr) {
        StripEditorText();
    } else {
        StripStoredLines();
    }
}

void TForm_PListe::StripStoredLines() {
    bool changed = false;
    for (std::size_t index = 0; index < lines_.Count(); ++index) {
        const AnsiString line(lines_.Line(index));
        const AnsiString stripped = StripPrecisionNote(line);
        if (stripped.size() != line.size()) {
            lines_.Replace(index, stripped);
            changed = true;
        }
    }
    if (changed && Memo1 != nullptr) {
        const std::size_t top = Memo1->TopLine();
        Memo1->LinesChanged();
        Memo1->SetTopLine(top);
    }
}

void TForm_PListe::StripEditorText() {
    // Works on the text's lines, whatever the wrapping shows; a text the user left without a
    // final line break keeps that shape.
    QStringList blocks;
    const QTextDocument* document = Editor->document();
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
        const int scrolled = Editor->verticalScrollBar()->value();
        Editor->setPlainText(blocks.join(QLatin1Char('\n')));
        Editor->verticalScrollBar()->setValue(scrolled);
    }
}

void TForm_PListe::cb_ReadonlyChange(QObject*) {
    if (cb_Readonly->Checked()) {
        MakeReadOnly();
    } else {
        MakeWritable();
    }
}

void TForm_PListe::MakeWritable() {
    if (Editor != nullptr) {
        return;
    }
    Editor = new QPlainTextEdit(this);
    Editor->setFrameShape(QFrame::NoFrame);
    Editor->setFont(LogFont());
    Editor->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Editor->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Editor->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Editor->setAccessibleName(Memo1->accessibleName());
    Editor->setGeometry(Memo1->geometry());
    // Into the empty editor the text goes as a whole, which lays it out only once.
    Editor->setPlainText(ToQString(lines_.Joined("\n")));
    lines_.Clear();
    // Both scroll bars count the text's lines from the top: the user keeps their place.
    Editor->verticalScrollBar()->setValue(static_cast<int>(Memo1->TopLine()));
    Memo1->LinesChanged();
    Memo1->hide();
    Editor->show();
    Editor->setFocus();
}

void TForm_PListe::MakeReadOnly() {
    if (Editor == nullptr) {
        return;
    }
    const int scrolled = Editor->verticalScrollBar()->value();
    const std::vector<AnsiString> lines = LogLines();
    const bool hadFocus = Editor->hasFocus();
    delete Editor;
    Editor = nullptr;
    SetLogLines(lines);
    Memo1->SetTopLine(static_cast<std::size_t>(scrolled));
    Memo1->show();
    if (hadFocus) {
        Memo1->setFocus();
    }
}

void TForm_PListe::showEvent(QShowEvent* event) {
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
