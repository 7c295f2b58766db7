#pragma once
// The windows' sizes when the user or the window manager moves a window to a screen of another
// scale.

#include <QObject>

// Qt keeps a window's size in device pixels when the window system moves it to a screen of
// another scale, so its size in its own pixels grows or shrinks by the ratio of the two
// scales: a strip that is 968 device pixels wide at scale 2 becomes 968 pixels wide at scale 1.
// This puts every window of the program back to the size it had in its own pixels, which is
// what a window started on the new screen has. Its pictures follow by themselves: Qt paints it
// again at the new screen's scale.
class TSizesAcrossScreens : public QObject {
public:
    explicit TSizesAcrossScreens(QObject* parent = nullptr);
    ~TSizesAcrossScreens() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
