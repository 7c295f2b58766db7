/*
 * Names the runtime folder after the program, falling back to the app's temporary storage folder.
 */
#include "RuntimeFolder.h"

#include "platform/PlatformRuntime.h"
#include "storage/StorageFolders.h"

std::string RuntimeFolder() {
    return platform::RuntimeFolder("ZephCalc", [] { return GetStorageFolder(sfAppTemp); });
}
