#include "ProgramIcon.h"

#include "InfoResources.h"

QString ProgramIconResource(int size) {
    return QStringLiteral(":/infohelp/icons/zephcalc-%1.png").arg(size);
}

QImage ProgramIconImage(int size) {
    InitInfoResources();
    if (size != 16 && size != 32 && size != 48) {
        return {};
    }
    return QImage(ProgramIconResource(size));
}

QIcon ProgramIcon() {
    InitInfoResources();
    QIcon icon;
    for (int size : {16, 32, 48}) {
        icon.addFile(ProgramIconResource(size), QSize(size, size));
    }
    return icon;
}
