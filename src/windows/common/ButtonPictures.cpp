#include "windows/common/ButtonPictures.h"

#include "controls/PngPicture.h"

#include <QByteArray>
#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRectF>
#include <QTransform>
#include <cmath>
#include <cstring>
#include <functional>

namespace {

constexpr QRgb kInk = qRgb(0x00, 0x00, 0x60);
constexpr QRgb kWhite = qRgb(0xFF, 0xFF, 0xFF);

// Draws in the units of the design bitmap, whose pixel (x, y) covers x..x+1 × y..y+1, onto an
// image of `scale` device pixels per design pixel. Edges that run straight across or down
// (bars, frames, the flat sides of triangles, the top and bottom of letters) are moved to the
// nearest device pixel boundary, so they stay sharp; slopes and curves are smoothed.
class TSketch {
public:
    TSketch(QSize design, qreal scale)
        : scale_(scale), image_(Device(design.width()), Device(design.height()),
                                QImage::Format_ARGB32_Premultiplied) {
        image_.fill(Qt::transparent);
        painter_.begin(&image_);
        painter_.setRenderHint(QPainter::Antialiasing);
        painter_.setPen(Qt::NoPen);
    }

    QImage Finished() {
        painter_.end();
        return image_;
    }

    // The design pixels x0..x1 × y0..y1, both ends included, as the bitmaps are laid out.
    void Rect(int x0, int y0, int x1, int y1, QRgb colour) {
        painter_.fillRect(QRectF(QPointF(Snap(x0), Snap(y0)), QPointF(Snap(x1 + 1), Snap(y1 + 1))),
                          QColor(colour));
    }

    // The one design pixel wide outline of x0..x1 × y0..y1.
    void Frame(int x0, int y0, int x1, int y1, QRgb colour) {
        Rect(x0, y0, x1, y0, colour);
        Rect(x0, y1, x1, y1, colour);
        Rect(x0, y0, x0, y1, colour);
        Rect(x1, y0, x1, y1, colour);
    }

    // A filled shape through the corners, each on a device pixel corner.
    void Shape(const QPolygonF& corners, QRgb colour) {
        QPolygonF device;
        for (const QPointF& corner : corners) {
            device << QPointF(Snap(corner.x()), Snap(corner.y()));
        }
        painter_.setBrush(QColor(colour));
        painter_.drawPolygon(device);
    }

    void Disc(const QRectF& bounds, QRgb colour) {
        painter_.setBrush(QColor(colour));
        painter_.drawEllipse(QRectF(bounds.topLeft() * scale_, bounds.size() * scale_));
    }

    // A line along `path`, `width` design pixels wide, with flat ends.
    void Stroke(const QPainterPath& path, qreal width, QRgb colour) {
        QPen pen(QColor(colour), width * scale_, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
        painter_.setBrush(Qt::NoBrush);
        painter_.setPen(pen);
        painter_.drawPath(QTransform::fromScale(scale_, scale_).map(path));
        painter_.setPen(Qt::NoPen);
    }

    // `text` in the bold letters of the glyphs, its ink filling the design pixels x0..x1 ×
    // y0..y1 (ends included) as the bitmap's letters do.
    void Letters(const QString& text, int x0, int y0, int x1, int y1, QRgb colour) {
        QPainterPath path;
        path.addText(0, 0, LetterFont(), text);
        const QRectF ink = path.boundingRect();
        // The bitmap's letters are heavier than the font's bold: the outline is drawn with a
        // pen as well, inside the box.
        const qreal pen = kHeavier * scale_;
        const QRectF box = QRectF(QPointF(Snap(x0), Snap(y0)), QPointF(Snap(x1 + 1), Snap(y1 + 1)))
                               .adjusted(pen / 2, pen / 2, -pen / 2, -pen / 2);
        QTransform fit;
        fit.translate(box.left(), box.top());
        fit.scale(box.width() / ink.width(), box.height() / ink.height());
        fit.translate(-ink.left(), -ink.top());
        painter_.setBrush(QColor(colour));
        painter_.setPen(QPen(QColor(colour), pen, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
        painter_.drawPath(fit.map(path));
        painter_.setPen(Qt::NoPen);
    }

private:
    // How much heavier than the font's bold the letters are, in design pixels.
    static constexpr qreal kHeavier = 0.3;

    int Device(int length) const { return static_cast<int>(std::ceil(length * scale_ - 1e-9)); }
    qreal Snap(qreal design) const { return std::round(design * scale_); }

    static QFont LetterFont() {
        // Outlines at a large size: the letters are scaled onto the design's boxes.
        QFont font(QStringLiteral("Liberation Sans"));
        font.setPixelSize(100);
        font.setBold(true);
        font.setHintingPreference(QFont::PreferNoHinting);
        font.setStyleStrategy(QFont::PreferOutline);
        return font;
    }

    qreal scale_;
    QImage image_;
    QPainter painter_;
};

// The function buttons' letters.

void OneOverX(TSketch& s) {
    s.Letters(QStringLiteral("1"), 1, 5, 6, 11, kInk);
    QPainterPath slash(QPointF(10.9, 5));
    slash.lineTo(7.1, 13);
    s.Stroke(slash, 1.1, kInk);
    s.Letters(QStringLiteral("x"), 12, 7, 17, 11, kInk);
}

void Square(TSketch& s) {
    s.Letters(QStringLiteral("x"), 1, 7, 9, 14, kInk);
    s.Letters(QStringLiteral("2"), 11, 1, 15, 7, kInk);
}

void Power(TSketch& s) {
    s.Letters(QStringLiteral("x"), 1, 7, 9, 14, kInk);
    s.Letters(QStringLiteral("y"), 11, 3, 16, 9, kInk);
}

void Root(TSketch& s) {
    QPainterPath hook(QPointF(0.2, 10));
    hook.lineTo(3.3, 8.8);
    hook.lineTo(6.8, 15.9);
    hook.lineTo(10.4, 1.6);
    s.Stroke(hook, 1.9, kInk);
    s.Rect(10, 1, 17, 2, kInk);
    s.Letters(QStringLiteral("x"), 11, 9, 16, 13, kInk);
}

void Pi(TSketch& s) {
    s.Letters(QString(QChar(0x03C0)), 3, 6, 13, 14, kInk);
}

void Brackets(TSketch& s) {
    for (const bool left : {true, false}) {
        // The right bracket is the left one mirrored about the middle of the picture.
        const auto x = [left](qreal at) { return left ? at : 18 - at; };
        QPainterPath arc(QPointF(x(4.8), 4.5));
        arc.cubicTo(QPointF(x(1.4), 7), QPointF(x(1.4), 13), QPointF(x(4.8), 15.5));
        s.Stroke(arc, 1.9, kInk);
    }
}

void Sine(TSketch& s) {
    s.Letters(QStringLiteral("sin"), 2, 4, 14, 11, kInk);
}

void Cosine(TSketch& s) {
    s.Letters(QStringLiteral("cos"), 1, 7, 17, 11, kInk);
}

void Tangent(TSketch& s) {
    s.Letters(QStringLiteral("tan"), 1, 6, 15, 11, kInk);
}

void ArcTangent(TSketch& s) {
    s.Letters(QStringLiteral("tan"), 1, 9, 15, 14, kInk);
    s.Rect(8, 3, 9, 3, kInk);
    s.Letters(QStringLiteral("1"), 12, 1, 14, 5, kInk);
}

void Memory(TSketch& s) {
    s.Letters(QStringLiteral("M"), 3, 5, 13, 13, kInk);
}

void MemoryRecall(TSketch& s) {
    s.Letters(QStringLiteral("M"), 1, 5, 8, 11, kInk);
    s.Letters(QStringLiteral("R"), 11, 5, 17, 11, kInk);
}

void Clear(TSketch& s) {
    s.Letters(QStringLiteral("C"), 4, 4, 12, 13, qRgb(0xB0, 0x00, 0x00));
}

// The window's and panels' buttons.

void Percent(TSketch& s) {
    s.Letters(QStringLiteral("%"), 2, 4, 14, 13, kInk);
}

void FixedValue(TSketch& s) {
    // Plus-minus, then a square c for the constant.
    s.Rect(5, 6, 5, 10, kInk);
    s.Rect(2, 8, 8, 8, kInk);
    s.Rect(2, 12, 8, 12, kInk);
    s.Rect(12, 7, 15, 7, kInk);
    s.Rect(11, 8, 12, 11, kInk);
    s.Rect(12, 12, 15, 12, kInk);
}

void List(TSketch& s) {
    s.Rect(3, 2, 14, 15, kWhite);
    s.Frame(2, 1, 15, 16, kInk);
    for (const int y : {4, 7, 10, 13}) {
        s.Rect(5, y, 12, y, kInk);
    }
}

void Qix(TSketch& s) {
    const QRgb green = qRgb(0x00, 0x60, 0x00);
    s.Rect(2, 2, 15, 15, qRgb(0xE0, 0xFF, 0xE0));
    s.Frame(1, 1, 16, 16, green);
    s.Letters(QStringLiteral("Q"), 5, 5, 12, 14, green);
}

// A window pane with a triangle below it, pointing down (the big window) or up.
void Window(TSketch& s, bool down) {
    s.Rect(3, 3, 14, 6, kWhite);
    s.Frame(2, 2, 15, 7, kInk);
    if (down) {
        s.Shape({{4, 11}, {13, 11}, {8.5, 16}}, kInk);
    } else {
        s.Shape({{8.5, 11}, {13, 16}, {4, 16}}, kInk);
    }
}

void Close(TSketch& s) {
    const QRgb red = qRgb(0xA0, 0x00, 0x00);
    QPainterPath cross(QPointF(3.5, 3.5));
    cross.lineTo(11.5, 11.5);
    cross.moveTo(11.5, 3.5);
    cross.lineTo(3.5, 11.5);
    s.Stroke(cross, 2.0, red);
}

void Info(TSketch& s) {
    s.Disc(QRectF(1, 1, 14, 14), qRgb(0x00, 0x00, 0xA0));
    s.Rect(7, 3, 8, 4, kWhite);
    s.Rect(7, 6, 8, 11, kWhite);
}

void FontBigger(TSketch& s) {
    s.Shape({{7.5, 0}, {14, 7}, {1, 7}}, kInk);
}

void FontSmaller(TSketch& s) {
    s.Shape({{1, 0}, {14, 0}, {7.5, 7}}, kInk);
}

// The log window's tool bar.

constexpr QRgb kFolder = qRgb(0xF0, 0xC0, 0x40);
constexpr QRgb kFolderEdge = qRgb(0x90, 0x60, 0x00);
constexpr QRgb kFolderLight = qRgb(0xFF, 0xE8, 0x90);

// A closed folder from row `top` to row 17 with its tab on the left.
void Folder(TSketch& s, int top) {
    s.Rect(2, top, 8, top + 1, kFolderEdge);
    s.Rect(3, top + 1, 7, top + 1, kFolder);
    s.Rect(1, top + 2, 18, 17, kFolder);
    s.Frame(1, top + 2, 18, 17, kFolderEdge);
    s.Rect(2, top + 3, 17, top + 3, kFolderLight);
}

void RemoveNote(TSketch& s) {
    const QRgb black = qRgb(0, 0, 0);
    for (const bool left : {true, false}) {
        const int x = left ? 2 : 16;
        const int foot = left ? x + 2 : x - 2;
        s.Rect(x, 3, x + 1, 16, black);
        s.Rect(foot, 3, foot + 1, 4, black);
        s.Rect(foot, 15, foot + 1, 16, black);
    }
    QPainterPath cross(QPointF(6.5, 6));
    cross.lineTo(14.5, 14);
    cross.moveTo(14.5, 6);
    cross.lineTo(6.5, 14);
    s.Stroke(cross, 1.42, qRgb(0xD0, 0x00, 0x00));
}

void OpenFile(TSketch& s) {
    Folder(s, 7);
    s.Rect(5, 1, 14, 12, kWhite);
    s.Frame(5, 1, 14, 12, qRgb(0x60, 0x60, 0x60));
    for (const int y : {3, 5, 7, 9}) {
        s.Rect(7, y, 12, y, qRgb(0x80, 0x80, 0xA0));
    }
    // The folder's front flap lies over the sheet's lower part.
    s.Rect(1, 11, 18, 17, kFolder);
    s.Frame(1, 11, 18, 17, kFolderEdge);
    s.Rect(2, 12, 17, 12, kFolderLight);
}

void Explorer(TSketch& s) {
    const QRgb green = qRgb(0x10, 0x90, 0x10);
    Folder(s, 6);
    s.Rect(9, 0, 10, 8, green);
    s.Shape({{6, 6}, {14, 6}, {10, 10}}, green);
    s.Rect(5, 12, 14, 13, qRgb(0x40, 0x40, 0x40));
}

struct TDrawing {
    const char* Name;
    QSize Design;
    void (*Draw)(TSketch&);
};

const TDrawing kDrawings[] = {
    {"1durchx", {18, 18}, OneOverX},
    {"square", {18, 18}, Square},
    {"xy", {18, 18}, Power},
    {"wurzel", {18, 18}, Root},
    {"pi", {18, 18}, Pi},
    {"klammer", {18, 18}, Brackets},
    {"sin", {18, 18}, Sine},
    {"cos", {18, 18}, Cosine},
    {"tan", {18, 18}, Tangent},
    {"arctan", {18, 18}, ArcTangent},
    {"mplus", {18, 18}, Memory},
    {"mr", {18, 18}, MemoryRecall},
    {"clear", {18, 18}, Clear},
    {"percent", {18, 18}, Percent},
    {"festwert", {18, 18}, FixedValue},
    {"liste", {18, 18}, List},
    {"qix", {18, 18}, Qix},
    {"big", {18, 18}, [](TSketch& s) { Window(s, true); }},
    {"small", {18, 18}, [](TSketch& s) { Window(s, false); }},
    {"close", {16, 16}, Close},
    {"info", {16, 16}, Info},
    {"fontbigger", {15, 7}, FontBigger},
    {"fontsmaller", {15, 7}, FontSmaller},
    {"remove_note", {20, 20}, RemoveNote},
    {"open_file", {20, 20}, OpenFile},
    {"explorer", {20, 20}, Explorer},
};

} // namespace

QImage DrawnButtonPicture(const char* name, qreal scale) {
    for (const TDrawing& drawing : kDrawings) {
        if (std::strcmp(drawing.Name, name) == 0) {
            TSketch sketch(drawing.Design, scale);
            drawing.Draw(sketch);
            return sketch.Finished();
        }
    }
    return {};
}

TZULPicture ButtonPicture(const QString& folder, const char* name) {
    return {PngPicture(folder + QLatin1Char('/') + QLatin1String(name) + QStringLiteral(".png")),
            [key = QByteArray(name)](qreal scale) { return DrawnButtonPicture(key, scale); }};
}
