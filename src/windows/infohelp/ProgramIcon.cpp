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

QIcon ProgramIcon() {
    QIcon icon;
    for (int size : {16, 32, 48}) {
        icon.addPixmap(QPixmap::fromImage(ProgramIconImage(size)));
    }
    return icon;
}
