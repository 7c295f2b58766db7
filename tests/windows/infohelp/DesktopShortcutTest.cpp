/*
 * Tests writing the desktop launcher in three ways: directly over an existing file, through the
 * info window's button into the home's Desktop folder, and through the choice of icon path.
 * TPrivateHome gives each test a fresh home so desktop and data folders are private, and FileLines
 * reads the written file back for line-by-line checks.
 */
#include "windows/infohelp/DesktopShortcut.h"

#include "InfoTestSupport.h"
#include "controls/ZULButton.h"
#include "windows/infohelp/DesktopEntry.h"
#include "windows/infohelp/Form_IH.h"
#include "windows/infohelp/ProgramIcon.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

using infotest::MessageDuring;
using infotest::TPrivateHome;

namespace {

// A file that cannot be opened gives an empty list, which the callers' non-empty assertions then
// report.
QStringList FileLines(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    return QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
}

} // namespace

// A stale launcher with an old Exec line is written first, so the test shows the file is replaced
// rather than appended to.
TEST(DesktopLauncher, ReplacesTheOldFileWithAStartableEntry) {
    QTemporaryDir desktop;
    const QString path = desktop.filePath(kLauncherFileName);
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("[Desktop Entry]\nExec=/old/program\n");
    old.close();

    WriteDesktopLauncher(desktop.path().toStdString() + "/", "/opt/Zeph Calc/zephcalc",
                         "/opt/Zeph Calc/zephcalc.png");
    const QStringList lines = FileLines(path);
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_EQ(lines.front(), "[Desktop Entry]");
    for (const char* line :
         {"Type=Application", "Name=ZephCalc", "Exec=\"/opt/Zeph Calc/zephcalc\"",
          "Comment=Zephyrzahlwerk https://zephcalc.example", "Icon=/opt/Zeph Calc/zephcalc.png",
          "StartupWMClass=example.zephcalc.ZephCalc"}) {
        EXPECT_TRUE(lines.contains(line)) << line;
    }
    EXPECT_FALSE(lines.contains("Exec=/old/program"));
    // The written file must be executable by its owner.
    EXPECT_TRUE(QFileInfo(path).permissions().testFlag(QFileDevice::ExeOwner));
}

// The fresh home has no Desktop folder, so the first click must end in the failure message.
TEST(DesktopLauncher, ButtonPutsTheRunningProgramOnTheDesktop) {
    TPrivateHome home;
    TForm_IH form(nullptr);
    form.show();
    // No desktop folder in the fresh home: the user is told.
    EXPECT_EQ(MessageDuring([&form] {
                  QTest::mouseClick(Ui(form).btn_lnk, Qt::LeftButton, {}, QPoint(5, 5));
              }),
              QStringLiteral("Verknüpfung konnte nicht angelegt werden !"));

    ASSERT_TRUE(QDir(home.Path()).mkdir("Desktop"));
    const QString path = home.Path() + "/Desktop/" + kLauncherFileName;
    // A second press writes over the launcher the first one made, and must also succeed without
    // any dialog and leave exactly one Icon line.
    for (int press = 0; press < 2; ++press) {
        QTest::mouseClick(Ui(form).btn_lnk, Qt::LeftButton, {}, QPoint(5, 5));
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        const QStringList lines = FileLines(path);
        const QString program = QCoreApplication::applicationFilePath();
        EXPECT_TRUE(lines.contains(
            "Exec=" + QString::fromStdString(DesktopExecArgument(program.toStdString()))));
        const QStringList icons = lines.filter(QRegularExpression("^Icon="));
        ASSERT_EQ(icons.size(), 1);
        // The icon path starts after the five characters of "Icon=" and must name an existing
        // file.
        EXPECT_TRUE(QFileInfo::exists(icons.front().mid(5))) << icons.front().toStdString();
    }
}

// With nothing installed under the program's prefix, the launcher icon is a copy of the built-in
// 48-pixel icon inside the private home. Once zephcalc.png exists in
// share/icons/hicolor/48x48/apps beside the prefix's bin folder, that file is named instead.
TEST(DesktopLauncher, NamesTheIconInstalledAlongsideOrACopyOfTheBuiltInOne) {
    TPrivateHome home;
    QTemporaryDir prefix;
    ASSERT_TRUE(QDir(prefix.path()).mkpath("bin"));
    const QString program = prefix.path() + "/bin/zephcalc";

    const QString copy = LauncherIconPath(program);
    EXPECT_TRUE(copy.startsWith(home.Path())) << copy.toStdString();
    QFile copied(copy);
    QFile builtIn(ProgramIconResource(48));
    ASSERT_TRUE(copied.open(QIODevice::ReadOnly));
    ASSERT_TRUE(builtIn.open(QIODevice::ReadOnly));
    EXPECT_EQ(copied.readAll(), builtIn.readAll());

    const QString apps = prefix.path() + "/share/icons/hicolor/48x48/apps";
    ASSERT_TRUE(QDir().mkpath(apps));
    QFile installed(apps + "/zephcalc.png");
    ASSERT_TRUE(installed.open(QIODevice::WriteOnly));
    // An empty file is enough, since only its path is compared.
    installed.close();
    EXPECT_EQ(LauncherIconPath(program), apps + "/zephcalc.png");
}
