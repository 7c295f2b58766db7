#pragma once
// The main window: the borderless, always-on-top calculator strip.

#include <QWidget>

class TForm_rechner : public QWidget {
    Q_OBJECT

public:
    explicit TForm_rechner(QWidget* parent = nullptr);
};
