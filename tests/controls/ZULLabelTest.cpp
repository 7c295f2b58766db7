/*
 * Checks how TZULLabel lays out, paints and responds, mostly by comparing a full render with a
 * reference image painted independently with QPainter in the label's own font. Expected() builds
 * that reference from plain layout numbers, such as text ending 3 pixels from the right, a top
 * margin of 2 or centring on half the width. Width() measures text the same way the label must, so
 * a font change keeps both sides consistent. Other tests count the OnChange, OnClick and mouse
 * callbacks. Hyperlink clicks are caught by pointing QDesktopServices URL handlers at a
 * UrlCatcher. The path shortener ZULLabelMinimizePath is tested on its own at the end.
 */
#include "controls/ZULLabel.h"

#include "ControlTestSupport.h"
#include "base/qt/QtBase.h"

#include <QDesktopServices>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <QTest>
#include <QUrl>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Receives the URLs the label hands to the desktop.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    // URLs in the order the desktop received them. Each hyperlink case clears the list first.
    QList<QUrl> urls;
public slots:
    // QDesktopServices::setUrlHandler invokes this slot by the name "open" with a QUrl argument,
    // so its name and signature must stay as they are.
    void open(const QUrl& url) { urls.push_back(url); }
};

class LabelTest : public ::testing::Test {
protected:
    void SetUp() override {
        host = std::make_unique<QWidget>();
        host->resize(400, 100);
        label = new TZULLabel(host.get());
        // A white label colour matches the white fill of Expected(), so full-image comparisons
        // hold.
        label->SetColor(clWhite);
    }

    QImage Grab() const { return testsupport::Grab(label); }

    // What the label should show: its background with `text` in the label's font, the cell
    // top at y and the left edge at x.
    QImage Expected(const QString& text, int x, int y, QColor color = Qt::black) const {
        QImage img(label->size(), QImage::Format_RGB32);
        img.fill(Qt::white);
        QPainter p(&img);
        p.setFont(label->Font());
        p.setPen(color);
        // QPainter::drawText takes a baseline, so adding the ascent makes y the top of the text
        // cell.
        p.drawText(x, y + QFontMetrics(label->Font()).ascent(), text);
        return img;
    }

    int Width(const QString& text) const {
        // Uses horizontalAdvance, the same measure the layout numbers in these tests are built on.
        return QFontMetrics(label->Font()).horizontalAdvance(text);
    }

    std::unique_ptr<QWidget> host;
    TZULLabel* label = nullptr;
};

TEST_F(LabelTest, ConstructionDefaults) {
    EXPECT_EQ(label->size(), QSize(200, 20));
    EXPECT_EQ(label->LabelTyp(), ltnormal);
    EXPECT_EQ(label->LabelLayout(), lycenterleft);
    // This default equals the halo colour that ltglow is expected to paint in
    // EffectPictureRecoloursNeighboursOfTextPixels.
    EXPECT_EQ(label->ColorGlow(), RGBColor(255, 255, 192));
    EXPECT_EQ(label->Font().family(), QStringLiteral("Tahoma"));
    EXPECT_EQ(label->Font().pointSize(), 8);
    EXPECT_EQ(label->LabelExecute(), "mailto:info@zephcalc.example");
    EXPECT_EQ(label->focusPolicy(), Qt::NoFocus);
}

TEST_F(LabelTest, RightTopCaptionEndsAtWidthMinusThree) {
    label->resize(142, 20);
    label->SetLabelLayout(lyrighttop);
    label->SetCaption("12,50");
    const int w = Width(QStringLiteral("12,50"));
    ASSERT_LT(w, 130);
    // Right-aligned text ends at 142 - 3 = 139, and the top layouts put the text cell at y 2.
    EXPECT_EQ(Grab(), Expected(QStringLiteral("12,50"), 139 - w, 2));
}

// Text that fits shows no dots. The room for text is 142 - 12 = 130 pixels.
TEST_F(LabelTest, TooWideCaptionIsShortenedWithDots) {
    label->resize(142, 20);
    label->SetLabelLayout(lyrighttop);
    const QString caption = QStringLiteral("1.234.567.890.123.456.789,0123456789");
    ASSERT_GT(Width(caption), 130);
    label->SetCaption(ToAnsi(caption));
    // The shortest prefix of two characters or more whose "..." form is at least 130 wide.
    QString shown;
    // The label's cut stops at the first prefix whose "..." form reaches 130, so the shown text
    // may be a little wider than 130. At least 2 characters are always kept.
    for (int n = 2;; ++n) {
        shown = caption.left(n) + QStringLiteral("...");
        if (Width(shown) >= 130) {
            break;
        }
    }
    // Confirms that shown really is that first prefix: one character fewer plus "..." stays below
    // 130.
    EXPECT_LT(Width(shown.chopped(4) + QStringLiteral("...")), 130);
    EXPECT_EQ(Grab(), Expected(shown, 139 - Width(shown), 2));
}

// For a centred layout that overflows, the dotted text is placed at x 2, not centred and not at
// the x 4 of the left layouts.
TEST_F(LabelTest, TooWideCentredCaptionTurnsLeftAligned) {
    label->resize(60, 20);
    label->SetLabelLayout(lycentertop);
    const QString caption = QStringLiteral("Ein viel zu langer Text");
    label->SetCaption(ToAnsi(caption));
    QString shown;
    for (int n = 2;; ++n) {
        shown = caption.left(n) + QStringLiteral("...");
        // The room for text here is 60 - 12 = 48.
        if (Width(shown) >= 48) {
            break;
        }
    }
    EXPECT_EQ(Grab(), Expected(shown, 2, 2));
}

// Where each layout puts a caption that fits: left edge and cell top, with a top margin of 1.
TEST_F(LabelTest, LayoutsPlaceTheCaption) {
    label->resize(142, 30);
    label->SetCaptionMarginTop(1);
    label->SetCaption("Wert");
    const int w = Width(QStringLiteral("Wert"));
    const int h = QFontMetrics(label->Font()).height();
    struct Case {
        TLayout layout;
        int left;
        int top;
    };
    const Case cases[] = {
        {lylefttop, 4, 2 + 1},
        {lycentertop, 71 - w / 2, 2 + 1},
        {lyrighttop, 139 - w, 2 + 1},
        {lycenter, 71 - w / 2, (30 - h) / 2 + 1},
        {lycenterbottom, 71 - w / 2, 30 - h - 2 + 1},
        {lycenterleft, 4, (30 - h) / 2 + 1},
        {lycenterright, 139 - w, (30 - h) / 2 + 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.layout);
        label->SetLabelLayout(c.layout);
        EXPECT_EQ(Grab(), Expected(QStringLiteral("Wert"), c.left, c.top));
    }
    // The ellipsis mark's room narrows the right-aligned layouts.
    label->SetShowEllipses(true);
    label->SetLabelLayout(lycenterright);
    // The space kept for the ellipsis mark is the width of the mark plus a space, then 2 more
    // pixels, all taken off the right end.
    const int e = Width(QString(QChar(0x2026)) + QLatin1Char(' '));
    EXPECT_EQ(Grab(), Expected(QStringLiteral("Wert"), 139 - e - 2 - w, (30 - h) / 2 + 1));
}

// A right-aligned caption with a glyph: the glyph sits right of the text, its bottom-left
// colour transparent.
TEST_F(LabelTest, GlyphBesideRightAlignedCaption) {
    label->resize(142, 20);
    label->SetLabelLayout(lyrighttop);
    QImage glyph(10, 8, QImage::Format_RGB32);
    glyph.fill(qRgb(0, 255, 0));
    for (int y = 0; y < 8; ++y) {
        // Only column 5 differs from the green key colour, so only that red column of the glyph
        // should appear.
        glyph.setPixel(5, y, qRgb(255, 0, 0));
    }
    label->SetGlyph(glyph);
    label->SetCaption("Wert");
    const int w = Width(QStringLiteral("Wert"));
    const int h = QFontMetrics(label->Font()).height();
    // Centres the 8-pixel glyph on the text cell at y 2. With h = 14, (8 - 14) / 2 truncates to
    // -3, so gy = 5.
    const int gy = 2 - (8 - h) / 2;
    // The text moves left by the glyph's width of 10, and the glyph fills the space up to 139.
    QImage expected = Expected(QStringLiteral("Wert"), 139 - 10 - w, 2);
    for (int y = 0; y < 8; ++y) {
        // Rows that fall outside the 20-pixel height are clipped, as in the render.
        if (gy + y >= 0 && gy + y < 20) {
            expected.setPixel(139 - 10 + 5, gy + y, qRgb(255, 0, 0));
        }
    }
    EXPECT_EQ(Grab(), expected);
}

TEST_F(LabelTest, PlaceholderIsSilverAndEmptyPlaceholderDrawsNothing) {
    QFont font = label->Font();
    // Without antialiasing every text pixel is exactly silver, so a whole-image comparison can
    // work.
    font.setStyleStrategy(QFont::NoAntialias);
    label->SetFont(font);
    label->SetLabelLayout(lylefttop);
    label->SetNoChooseCaption("Fester Wert");
    EXPECT_EQ(Grab(), Expected(QStringLiteral("Fester Wert"), 4, 2, ToQColor(clSilver)));

    label->SetNoChooseCaption("");
    // An empty placeholder leaves the plain white background, which is what an empty Expected()
    // text gives.
    EXPECT_EQ(Grab(), Expected(QString(), 0, 0));
}

TEST_F(LabelTest, ColorGlowZeroIsStoredAsOne) {
    // A written 0 is stored as 1, while any other colour is kept as written.
    label->SetColorGlow(0);
    EXPECT_EQ(label->ColorGlow(), 1u);
    label->SetColorGlow(clRed);
    EXPECT_EQ(label->ColorGlow(), clRed);
}

TEST_F(LabelTest, AutoWidthFollowsCaptionAndGlyph) {
    label->SetCaption("Ergebnis");
    label->SetAutoWidth(true);
    const int w = Width(QStringLiteral("Ergebnis"));
    // Auto width is the caption's advance plus 18, recalculated on every later caption or glyph
    // write. A glyph adds its own width, 16 here.
    EXPECT_EQ(label->width(), w + 18);
    QImage glyph(16, 16, QImage::Format_RGB32);
    glyph.fill(Qt::red);
    label->SetGlyph(glyph);
    EXPECT_EQ(label->width(), w + 16 + 18);
    label->SetCaption("Ergebnis: 1.234,56");
    EXPECT_EQ(label->width(), Width(QStringLiteral("Ergebnis: 1.234,56")) + 16 + 18);
}

TEST_F(LabelTest, AutoWidthOfAFortyPixelCaptionIs58) {
    // A caption of exactly 40 pixels, made of two letters of different widths.
    QString caption;
    // Combines 'x' and 'i' counts until one string is exactly 40 wide. If the font allows no such
    // string, the ASSERT below stops the test.
    for (int i = 0; i <= 40 && caption.isEmpty(); ++i) {
        for (int j = 0; j <= 40; ++j) {
            const QString candidate = QString(i, QLatin1Char('x')) + QString(j, QLatin1Char('i'));
            if (Width(candidate) == 40) {
                caption = candidate;
                break;
            }
        }
    }
    ASSERT_FALSE(caption.isEmpty());
    label->SetCaption(ToAnsi(caption));
    label->SetAutoWidth(true);
    // 40 + 18 = 58.
    EXPECT_EQ(label->width(), 58);
}

TEST_F(LabelTest, OnChangeOnEveryCaptionWriteWhileVisibleOnly) {
    int changes = 0;
    label->OnChange = [&](QObject* sender) {
        EXPECT_EQ(sender, label);
        ++changes;
    };
    // Writing the same caption twice fires OnChange twice, and a font colour write fires it as
    // well.
    label->SetCaption("a");
    label->SetCaption("a");
    EXPECT_EQ(changes, 2);
    label->SetFontColor(clRed);
    EXPECT_EQ(changes, 3);
    // While hidden, neither the caption nor the glow writes fire OnChange, yet the caption is
    // still stored.
    label->hide();
    label->SetCaption("b");
    label->SetColorGlow(clRed);
    EXPECT_EQ(changes, 3);
    EXPECT_EQ(label->Caption(), "b");
}

// For the first text pixel in reading order, the pixel above it gets the halo colour of the
// label type (no other text pixel writes there with another colour).
TEST_F(LabelTest, EffectPictureRecoloursNeighboursOfTextPixels) {
    struct Case {
        TLtype type;
        QRgb above;
    };
    const Case cases[] = {{ltglow, qRgb(255, 255, 192)},
                          {ltraised, qRgb(255, 255, 255)},
                          {ltlowered, qRgb(128, 128, 128)}};
    label->SetCaption("Wert");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        label->SetLabelTyp(c.type);
        // The picture has a 4-pixel margin on every side around the text cell, which makes it 8
        // larger than the text in each direction. It is filled with clBtnFace.
        const QImage& pic = label->EffectPicture();
        ASSERT_FALSE(pic.isNull());
        EXPECT_EQ(pic.width(), Width(QStringLiteral("Wert")) + 8);
        EXPECT_EQ(pic.height(), QFontMetrics(label->Font()).height() + 8);
        EXPECT_EQ(pic.pixel(0, 0), ToQColor(clBtnFace).rgb());
        QPoint first(-1, -1);
        for (int y = 0; y < pic.height() && first.x() < 0; ++y) {
            for (int x = 0; x < pic.width(); ++x) {
                // The alpha byte is masked off, so this finds the first fully black text pixel in
                // reading order.
                if ((pic.pixel(x, y) & 0xFFFFFF) == 0) {
                    first = {x, y};
                    break;
                }
            }
        }
        // The found pixel lies below the 4-pixel margin, so the pixel above it is inside the
        // picture.
        ASSERT_GE(first.y(), 4);
        EXPECT_EQ(pic.pixel(first.x(), first.y() - 1), c.above);
    }
    label->SetLabelTyp(ltnormal);
    label->SetCaption("Wert");
    // With ltnormal, the picture is null after the caption is written again.
    EXPECT_TRUE(label->EffectPicture().isNull());
}

TEST_F(LabelTest, EffectPictureShowsItsButtonFaceOnAnotherColour) {
    label->SetLabelLayout(lylefttop);
    label->SetLabelTyp(ltglow);
    label->SetCaption("Wert");
    const QImage img = Grab();
    EXPECT_EQ(img.pixel(0, 0), ToQColor(clBtnFace).rgb());
    // The picture is narrower than the 200-wide label, so its button face shows at the left while
    // the right end keeps the white label colour.
    EXPECT_EQ(img.pixel(label->width() - 1, 0), qRgb(255, 255, 255));
}

TEST_F(LabelTest, EffectPictureAppearsWhenCaptionTurnsVisible) {
    label->SetCaptionVisible(false);
    label->SetLabelTyp(ltraised);
    label->SetCaption("Wert");
    // No picture is built while the caption is hidden. Making the caption visible builds it.
    EXPECT_TRUE(label->EffectPicture().isNull());
    label->SetCaptionVisible(true);
    EXPECT_FALSE(label->EffectPicture().isNull());
}

TEST_F(LabelTest, DisabledTextIsEngraved) {
    QFont font = label->Font();
    // Antialiasing is off so that the engraved colours stay exact.
    font.setStyleStrategy(QFont::NoAntialias);
    label->SetFont(font);
    label->SetLabelLayout(lylefttop);
    label->SetCaption("Wert");
    label->setEnabled(false);
    const QImage img = Grab();
    const QRgb shadow = ToQColor(clBtnShadow).rgb();
    int shadowPixels = 0;
    for (int y = 0; y + 1 < img.height(); ++y) {
        for (int x = 0; x + 1 < img.width(); ++x) {
            if (img.pixel(x, y) == shadow) {
                ++shadowPixels;
                // Engraving puts a white copy of the text one pixel right and down under the
                // shadow text, so each shadow pixel has shadow or white at +1,+1.
                const QRgb below = img.pixel(x + 1, y + 1);
                EXPECT_TRUE(below == shadow || below == qRgb(255, 255, 255));
            }
        }
    }
    // Requires that some text was actually drawn, so the loop cannot pass on an empty image.
    EXPECT_GT(shadowPixels, 10);
}

TEST_F(LabelTest, BevelAndBorderLines) {
    label->resize(30, 10);
    const QRgb highlight = ToQColor(clBtnHighlight).rgb();
    const QRgb shadow = ToQColor(clBtnShadow).rgb();
    label->SetColor(clBlack);
    label->SetLabelBevel(bfraised);
    QImage img = Grab();
    // With bfraised, highlight runs on the bottom row and on the top of the right side, while the
    // shadow lines lie just inside them at x 29 from y 1 and on row 9 from x 2.
    EXPECT_EQ(img.pixel(0, 9), highlight);
    EXPECT_EQ(img.pixel(29, 0), highlight);
    EXPECT_EQ(img.pixel(29, 1), shadow);
    EXPECT_EQ(img.pixel(2, 9), shadow);
    EXPECT_EQ(img.pixel(1, 9), qRgb(0, 0, 0)); // the bottom line stops short of x 1
    EXPECT_EQ(img.pixel(1, 1), qRgb(0, 0, 0));

    label->SetLabelBevel(bfsingle);
    label->SetColorSingleBorder(clRed);
    img = Grab();
    // With bfsingle, all four corners and the bottom middle take the single-border colour.
    for (const QPoint pt :
         {QPoint(0, 0), QPoint(0, 9), QPoint(29, 9), QPoint(29, 0), QPoint(15, 9)}) {
        EXPECT_EQ(img.pixel(pt), qRgb(255, 0, 0)) << pt.x() << "," << pt.y();
    }

    label->SetLabelBevel(bfnone);
    label->SetBorders({blbl_bottom});
    label->SetColorBorder(clLime);
    img = Grab();
    for (int x = 0; x < 30; ++x) {
        // Only the bottom border is drawn, across the full width in the border colour. The row
        // above keeps the black label colour.
        EXPECT_EQ(img.pixel(x, 9), qRgb(0, 255, 0));
        EXPECT_EQ(img.pixel(x, 8), qRgb(0, 0, 0));
    }
}

// The override cursor is global to the application, so leaving must remove it or later tests would
// inherit the hand cursor.
TEST_F(LabelTest, HyperlinkHoverAndClick) {
    label->SetLabelTyp(lthyperlink);
    EXPECT_EQ(label->FontColor(), clBlue);
    EXPECT_TRUE(label->Font().underline());

    int entered = 0;
    label->OnMouseEnter = [&](QObject*) { ++entered; };
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QCoreApplication::sendEvent(label, &enter);
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::PointingHandCursor);
    EXPECT_EQ(entered, 1);
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(label, &leave);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);

    UrlCatcher catcher;
    for (const char* scheme : {"https", "http", "mailto", "file"}) {
        // A "file" handler is installed as well, so an opened file URL would be caught and fail
        // the case.
        QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), &catcher, "open");
    }
    struct Case {
        const char* target;
        const char* opened; // empty: nothing may be opened
    };
    const Case cases[] = {
        {"mailto:info@zephcalc.example", "mailto:info@zephcalc.example"},
        {"https://zephcalc.example/hilfe", "https://zephcalc.example/hilfe"},
        {"www.zephcalc.example", "http://www.zephcalc.example"},
        {"/usr/bin/xterm", ""},
        {"file:///etc/passwd", ""},
        {"javascript:alert(1)", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target);
        catcher.urls.clear();
        label->SetLabelExecute(c.target);
        QTest::mouseClick(label, Qt::LeftButton, {}, QPoint(5, 5));
        if (*c.opened == '\0') {
            EXPECT_TRUE(catcher.urls.isEmpty());
        } else {
            ASSERT_EQ(catcher.urls.size(), 1);
            EXPECT_EQ(catcher.urls.front(), QUrl(QString::fromLatin1(c.opened)));
        }
    }
    // The handlers point at the local catcher, so they are removed before it goes out of scope.
    for (const char* scheme : {"https", "http", "mailto", "file"}) {
        QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
    }
}

TEST_F(LabelTest, ClickOnlyWithLeftButtonReleasedInside) {
    int clicks = 0;
    label->OnClick = [&](QObject*) { ++clicks; };
    QTest::mouseClick(label, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseClick(label, Qt::RightButton, {}, QPoint(5, 5));
    QTest::mousePress(label, Qt::LeftButton, {}, QPoint(5, 5));
    // The release at x 250 falls outside the 200-wide label, so it is not a click. Neither is the
    // right click above.
    QTest::mouseRelease(label, Qt::LeftButton, {}, QPoint(250, 5));
    EXPECT_EQ(clicks, 1);
}

TEST_F(LabelTest, DisabledLabelIgnoresHoverButReportsIt) {
    label->SetLabelTyp(lthoover);
    label->SetLabelLayout(lylefttop);
    label->SetColorHoover(clRed);
    int events = 0;
    label->OnMouseEnter = [&](QObject*) { ++events; };
    label->OnMouseLeave = [&](QObject*) { ++events; };

    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QCoreApplication::sendEvent(label, &enter);
    // Hovering paints the whole background in the hover colour. The pixel at (150, 10) is far from
    // any text.
    EXPECT_EQ(Grab().pixel(150, 10), qRgb(255, 0, 0));
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(label, &leave);
    EXPECT_EQ(Grab().pixel(150, 10), qRgb(255, 255, 255));

    label->setEnabled(false);
    QCoreApplication::sendEvent(label, &enter);
    EXPECT_EQ(Grab().pixel(150, 10), qRgb(255, 255, 255));
    QCoreApplication::sendEvent(label, &leave);
    // A disabled label keeps its colour on entry, but both events still reach OnMouseEnter and
    // OnMouseLeave, two from each round.
    EXPECT_EQ(events, 4);
}

TEST_F(LabelTest, FilePathIsShortenedAndMarked) {
    label->resize(150, 20);
    label->SetLabelTyp(ltfile);
    label->SetShowEllipses(true);
    const QString path = QStringLiteral("C:\\Daten\\Rechner\\Letzte Listen\\liste.txt");
    label->SetCaption(ToAnsi(path));
    const QFontMetrics fm(label->Font());
    // The mark's room is the width of the mark plus a space, then 4 more pixels. The path is
    // shortened to fit 150 - 12 - e.
    const int e = fm.horizontalAdvance(QString(QChar(0x2026)) + QLatin1Char(' ')) + 4;
    const QString shown = ZULLabelMinimizePath(path, label->Font(), 150 - 12 - e);
    ASSERT_NE(shown, path);

    QImage expected = Expected(shown, 8, (20 - fm.height()) / 2);
    QPainter p(&expected);
    QFont bold = label->Font();
    bold.setBold(true);
    p.setFont(bold);
    // The ellipsis mark is drawn bold at 150 - e + 2, in the same text cell as the path, which
    // starts at x 8.
    p.drawText(150 - e + 2, (20 - fm.height()) / 2 + QFontMetrics(bold).ascent(),
               QString(QChar(0x2026)));
    p.end();
    EXPECT_EQ(Grab(), expected);
}

// Each step of the shortener, reached by a limit that is exactly the width of that step.
TEST(LabelPathShortener, DropsFoldersThenDriveUntilTheNameIsLeft) {
    const QFont font(QStringLiteral("DejaVu Sans"), 9);
    const QFontMetrics fm(font);
    const QString path = QStringLiteral("C:\\Daten\\Rechner\\Listen\\datei.txt");
    const QString steps[] = {
        path,
        QStringLiteral("C:\\...\\Rechner\\Listen\\datei.txt"),
        QStringLiteral("C:\\...\\Listen\\datei.txt"),
        QStringLiteral("C:\\...\\datei.txt"),
        QStringLiteral("...\\datei.txt"),
        QStringLiteral("datei.txt"),
    };
    for (const QString& step : steps) {
        EXPECT_EQ(ZULLabelMinimizePath(path, font, fm.horizontalAdvance(step)), step);
    }
    EXPECT_EQ(ZULLabelMinimizePath(path, font, 1), QStringLiteral("datei.txt"));
    // With forward slashes, the same cut keeps "/" as the separator.
    EXPECT_EQ(ZULLabelMinimizePath(QStringLiteral("/home/anna/listen/a.txt"), font,
                                   fm.horizontalAdvance(QStringLiteral("/.../listen/a.txt"))),
              QStringLiteral("/.../listen/a.txt"));
}

} // namespace

#include "ZULLabelTest.moc"
