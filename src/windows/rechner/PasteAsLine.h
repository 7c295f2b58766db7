#pragma once
// A one-line edit takes only the first line of what is pasted into it, without the tabs and
// line breaks around it, however the text comes: the paste keys, the middle button (the
// selection of X11) or the edit's context menu. Otherwise a copied spreadsheet cell
// ("1.234,56\r\n") would put invisible characters into the line.

#include <QClipboard>
#include <QObject>

class QLineEdit;

class TPasteAsLine : public QObject {
public:
    // Watches the edit for its pastes; the edit owns the watcher.
    static void Install(QLineEdit* edit);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit TPasteAsLine(QLineEdit* edit);
    void Paste(QClipboard::Mode mode);
    void ShowContextMenu(const QPoint& globalPos);

    QLineEdit* edit_;
};
