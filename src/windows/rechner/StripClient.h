#pragma once
// The area inside the strip's coloured frame, on which every control sits: the background band
// behind the first rows, the button face below them, and the grip at the left edge.

#include "controls/ZULPicture.h"

#include <QWidget>
#include <functional>

class TStripClient : public QWidget {
public:
    explicit TStripClient(QWidget* parent);

    // Where the band ends, in client coordinates: the bottom of the button row.
    std::function<int()> BandBottom;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TZULPicture band_;
    TZULPicture grip_;
};
