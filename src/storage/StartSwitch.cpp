/*
 * Reads and writes the one-character single-instance switch. Only the file's first character is
 * read, and SingleInstanceWanted turns it into the decision.
 */
#include "StartSwitch.h"

#include "StorageFiles.h"

#include <cerrno>

bool SingleInstanceWanted(const std::optional<std::string>& content) {
    return !content || (!content->empty() && content->front() == 'y');
}

std::optional<std::string> ReadStartSwitch(const std::string& folder) {
    const std::string path = folder + kStartSwitchFileName;
    const std::unique_ptr<std::istream> in = OpenIfExists(path);
    if (!in) {
        return std::nullopt;
    }
    char first = 0;
    if (in->get(first)) {
        return std::string(1, first);
    }
    // An empty file makes get fail with eof set, and that is answered with an empty string instead
    // of an error.
    if (in->eof()) {
        return std::string();
    }
    throw EStorageError(path, SystemReason(EIO));
}

void WriteStartSwitch(const std::string& folder, bool singleInstance) {
    SaveFileAtomically(folder + kStartSwitchFileName, singleInstance ? "y" : "n");
}
