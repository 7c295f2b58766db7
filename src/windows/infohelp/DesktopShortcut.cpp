/*
 * Puts a launcher for the running program on the user's desktop. CreateDesktopShortcut takes the
 * executable's path, finds an icon through LauncherIconPath and writes the file through
 * WriteDesktopLauncher, turning any storage error into false. The icon is the installed one in the
 * share tree beside the executable when present. Otherwise it is a copy of the built-in picture
 * kept in the data folder, and failing that the bare icon name.
 */
#include "DesktopShortcut.h"

#include "DesktopEntry.h"
#include "ProgramIcon.h"
#include "base/ProgramVersion.h"
#include "storage/StorageFiles.h"
#include "storage/StorageFolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <filesystem>

namespace {

const QString kIconName = QStringLiteral("zephcalc");

// The built-in 48-pixel picture as a file in the program's data folder; empty when it cannot
// be written there.
QString IconCopyInDataFolder() {
    const std::string folder = GetStorageFolder(sfAppData);
    if (folder.empty()) {
        return {};
    }
    // The folder string is joined without a separator, so it must already end with one.
    const QString path = QString::fromStdString(folder) + kIconName + QStringLiteral(".png");
    QFile resource(ProgramIconResource(48));
    if (!resource.open(QIODevice::ReadOnly)) {
        return {};
    }
    const QByteArray bytes = resource.readAll();
    QFile existing(path);
    // An existing copy with the same bytes is left alone, so repeated runs do not rewrite it.
    if (existing.open(QIODevice::ReadOnly) && existing.readAll() == bytes) {
        return path;
    }
    try {
        // A failed write gives an empty path, which makes the caller fall back to the bare icon
        // name.
        SaveFileAtomically(path.toStdString(), std::string_view(bytes.constData(), bytes.size()));
    } catch (const EStorageError&) {
        return {};
    }
    return path;
}

} // namespace

QString LauncherDescription() {
    return QStringLiteral("Zephyrzahlwerk https://zephcalc.example");
}

QString LauncherIconPath(const QString& program) {
    // For an executable in /usr/bin this gives /usr/share/icons/hicolor/48x48/apps/zephcalc.png,
    // with the ".." resolved by cleanPath.
    const QString installed = QDir::cleanPath(
        QFileInfo(program).absolutePath() + QStringLiteral("/../share/icons/hicolor/48x48/apps/") +
        kIconName + QStringLiteral(".png"));
    if (QFileInfo::exists(installed)) {
        return installed;
    }
    const QString copy = IconCopyInDataFolder();
    return copy.isEmpty() ? kIconName : copy;
}

void WriteDesktopLauncher(const std::string& desktopFolder, const QString& program,
                          const QString& icon) {
    // The desktop folder is joined without a separator, so it must already end with one.
    const std::string path = desktopFolder + kLauncherFileName;
    const TDesktopEntry entry{"ZephCalc", program.toStdString(),
                              LauncherDescription().toStdString(), icon.toStdString(), kDesktopId};
    SaveFileAtomically(path, DesktopEntryText(entry));
    namespace fs = std::filesystem;
    std::error_code error;
    // Mode 755: the launcher is readable and executable by everyone and writable only by its
    // owner.
    fs::permissions(path,
                    fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                        fs::perms::others_read | fs::perms::others_exec,
                    error);
    if (error) {
        // A failed permission change is reported as the same storage error as a failed write, and
        // the written file stays in place.
        throw EStorageError(path, error.message());
    }
}

bool CreateDesktopShortcut() {
    const std::string desktop = GetStorageFolder(sfDesktop);
    if (desktop.empty()) {
        return false;
    }
    const QString program = QCoreApplication::applicationFilePath();
    try {
        WriteDesktopLauncher(desktop, program, LauncherIconPath(program));
    } catch (const EStorageError&) {
        return false;
    }
    return true;
}
