// The input line's drop-down: the history of calculations, drawn by the window, reaching down
// to the screen's bottom, and a picked line going back into the input line.
#include "base/qt/QtBase.h"
#include "controls/ZULCanvas.h"
#include "controls/ZULLabel.h"
#include "controls/ZULSimpleComboBox.h"
#include "core/History.h"
#include "windows/rechner/FixedValuePanel.h"
#include "windows/rechner/Form_rechner.h"
#include "windows/rechner/HistoryModel.h"
#include "windows/rechner/PercentPanel.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListView>
#include <QPainter>
#include <QScreen>

namespace {

// Red 235, green 243, blue 253.
constexpr TColor kHistoryRowSelected = 16643051;

} // namespace

void TForm_rechner::SetUpHistoryList() {
    Edit1->OnDrawItem = [this](TZULSimpleComboBox*, int index, const QRect& rect, unsigned state,
                               QPainter& canvas) { Edit1DrawItem(index, rect, state, canvas); };
    Edit1->OnDropDown = [this](QObject*) { Edit1DropDown(); };
    Edit1->OnClick = [this](QObject*) { Edit1Click(); };
    // A run of weeks keeps hundreds of thousands of lines: they are kept as their text alone.
    // Every row has the same height, so a list of any length opens and scrolls without
    // measuring its rows.
    history_ = new THistoryModel(Edit1);
    Edit1->setModel(history_);
    if (auto* list = qobject_cast<QListView*>(Edit1->view())) {
        list->setUniformItemSizes(true);
    }
}

void TForm_rechner::Edit1DropDown() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const int screenHeight = screen != nullptr ? screen->geometry().height() : height();
    Edit1->SetDropDownCount(HistoryDropDownCount(screenHeight, y(), height(), Edit1->ItemHeight()));
}

void TForm_rechner::Edit1DrawItem(int index, const QRect& rect, unsigned state, QPainter& canvas) {
    const HistoryRowLayout row = LayoutHistoryRow(ToAnsi(Edit1->itemText(index)));
    if (row.Kind == HistoryRowKind::Empty || row.Kind == HistoryRowKind::Separator) {
        return;
    }
    QFont font = Edit1->font();
    font.setPixelSize(HistoryRowFontSize(Edit1->font().pixelSize()));
    const bool marked = (state & (odSelected | odFocused)) != 0;
    canvas.fillRect(rect, ToQColor(marked ? kHistoryRowSelected : clWhite));
    if (row.Kind == HistoryRowKind::Result) {
        canvas.setFont(font);
        ZULCanvas::TextOut(canvas, rect.left() + 2, rect.top() + 1, ToQString(row.Left), clBlack);
        QFont note = font;
        note.setPixelSize(HistoryNoteFontSize);
        canvas.setFont(note);
        ZULCanvas::TextOut(canvas, rect.right() + 1 - HistoryNoteOffsetFromRight, rect.top() + 1,
                           ToQString(row.Note), clBlack);
        return;
    }
    const int h = QFontMetrics(font).height();
    canvas.setFont(font);
    ZULCanvas::TextOut(canvas, rect.left() + 2, rect.bottom() + 1 - h, ToQString(row.Left),
                       clBlack);
    canvas.setPen(ZULCanvas::Pen(clGray));
    // Whole device pixels at any scale, as the other lines of the window.
    ZULCanvas::Line(canvas, rect.topLeft(), QPoint(rect.right() + 1, rect.top()));
}

void TForm_rechner::Edit1Click() {
    const int index = Edit1->currentIndex();
    if (index < 0) {
        return;
    }
    const PickedHistoryLine picked = PickHistoryLine(ToAnsi(Edit1->itemText(index)));
    Edit1->setCurrentIndex(-1);
    panel_Prozente->ShowPending();
    Panel_Festwerte->ShowPending();
    PostPickedText(picked.Text, picked.FromResult);
}

void TForm_rechner::PostPickedText(const AnsiString& text, bool refreshPanels) {
    // Runs after the combo box has finished its own handling of the pick, which would
    // otherwise put the picked line itself into the input line.
    QMetaObject::invokeMethod(
        this,
        [this, text, refreshPanels] {
            SetInputText(text);
            Edit1->setFocus();
            SetCaret(static_cast<int>(text.size()));
            if (refreshPanels) {
                RefreshPercentAndFixed();
            }
        },
        Qt::QueuedConnection);
}
