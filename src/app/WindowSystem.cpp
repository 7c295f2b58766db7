#include "WindowSystem.h"

#include <QGuiApplication>
#include <cstdio>

namespace {

constexpr char kPlatformVariable[] = "QT_QPA_PLATFORM";

} // namespace

bool RequestX11Platform() {
    if (!qEnvironmentVariableIsEmpty(kPlatformVariable) || qEnvironmentVariableIsEmpty("DISPLAY")) {
        return false;
    }
    // A display that is named but gone (a session's leftover variable) must not keep the
    // program from starting on Wayland.
    return qputenv(kPlatformVariable, "xcb;wayland");
}

void WithdrawPlatformRequest() {
    qunsetenv(kPlatformVariable);
}

void ReportWindowSystemLimits() {
    if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
        return;
    }
    std::fputs("zephcalc: Unter Wayland bestimmt der Compositor über das Fenster: Es kann seine "
               "gespeicherte Position nicht einnehmen, nicht über allen anderen Fenstern bleiben "
               "und nicht aus der Taskleiste herausgehalten werden.\n",
               stderr);
}
