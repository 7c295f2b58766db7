#pragma once
// What the two panels below the button row are made of: captions and framed result fields
// that copy their value when clicked.

class QLabel;
class QRect;
class QWidget;
class TZULLabel;

#include <Qt>

namespace rechner_design {

// A caption at its place, centred vertically.
QLabel* NewText(QWidget* parent, const char* text, const QRect& place, Qt::Alignment align);

// A framed field on the button face with the value right-aligned in bold blue; a click copies
// the value.
TZULLabel* NewResultLabel(QWidget* parent, const QRect& place);

} // namespace rechner_design
