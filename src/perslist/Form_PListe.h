#pragma once
// The calculation log window: lives for the whole run, hidden until the main window shows it.

#include <QWidget>

class TForm_PListe : public QWidget {
    Q_OBJECT

public:
    explicit TForm_PListe(QWidget* parent = nullptr);
};
