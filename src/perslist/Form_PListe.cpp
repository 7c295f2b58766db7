#include "Form_PListe.h"

TForm_PListe::TForm_PListe(QWidget* parent) : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint) {
    setGeometry(730, 288, 416, 480);
}
