#include "ProgramIcon.h"

#include "InfoResources.h"
#include "controls/PngPicture.h"

QString ProgramIconResource(int size) {
    return QStringLiteral(":/infohelp/icons/zephcalc-%1.png").arg(size);
}

QImage ProgramIconImage(int size) {
    InitInfoResources();
    if (size != 16 && size != 32 && size != 48) {
        return {};
    }
    return PngPicture(ProgramIconResource(size));
}

TZULPicture ProgramIconPicture(int size) {
    const QImage image = ProgramIconImage(size);
    if (image.isNull()) {
        return {};
    }
    return {image, [size](qreal scale) {
                // The smallest drawing that covers the device pixels, scaled down smoothly
                // when it is larger.
                const qreal needed = size * scale;
                for (int drawn : {16, 22, 24, 32, 48, 64, 128}) {
                    if (drawn >= needed - 1e-9) {
                        return PngPicture(ProgramIconResource(drawn));
                    }
                }
                return PngPicture(ProgramIconResource(256));
            }};
}

QIcon ProgramIcon() {
    InitInfoResources();
    // The sizes a window manager shows a window's icon at, up to twice 32 for a screen of
    // scale 2. The larger ones, for launchers, come from the icon theme: read and sent to the
    // X server with every start they would cost more than a millisecond.
    QIcon icon;
    for (int size : {16, 22, 24, 32, 48, 64}) {
        icon.addPixmap(QPixmap::fromImage(PngPicture(ProgramIconResource(size))));
    }
    return icon;
}
