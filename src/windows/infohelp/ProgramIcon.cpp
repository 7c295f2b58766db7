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
    return {image, PngPicture(ProgramIconResource(2 * size))};
}

QIcon ProgramIcon() {
    InitInfoResources();
    QIcon icon;
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        icon.addPixmap(QPixmap::fromImage(PngPicture(ProgramIconResource(size))));
    }
    return icon;
}
