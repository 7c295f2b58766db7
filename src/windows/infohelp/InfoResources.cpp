/*
 * Registers the infohelp resources at most once, even across threads.
 */
#include "InfoResources.h"

#include <QtGlobal>
#include <mutex>

void InitInfoResources() {
    static std::once_flag once;
    std::call_once(once, [] { Q_INIT_RESOURCE(infohelp); });
}
