#pragma once
// File access shared by the settings, history and switch files: opening what may be missing,
// saving without ever leaving a half-written file behind, and the free-space rule.

#include "platform/PlatformFiles.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <istream>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

// The system's text for an error number, in German where the system has it; empty where it
// has not, so no English text reaches the user.
using platform::SystemReason;

// A file that could not be opened, read or written: the path and the reason, for the message
// the window shows. The reason may be empty when none is known.
class EStorageError : public std::runtime_error {
public:
    EStorageError(std::string path, std::string reason);

    const std::string& Path() const { return path_; }
    const std::string& Reason() const { return reason_; }
    // How a message ends with the reason: ": <reason>", or nothing when none is known.
    std::string ReasonSuffix() const { return reason_.empty() ? std::string() : ": " + reason_; }

private:
    std::string path_;
    std::string reason_;
};

// The file opened for binary reading, or nothing when it does not exist. A file that exists
// but cannot be opened (no permission, a folder or a pipe of that name, for own files a link
// or a file of another user) throws EStorageError. Never waits for a writer of a pipe.
std::unique_ptr<std::istream> OpenIfExists(const std::string& path,
                                           TOpenRule rule = TOpenRule::OwnFile);

// Creates a new file beside `target` under a hidden temporary name, ".<name>.<16 hex
// digits>.tmp", exclusively (never an existing file or link), for writing as `kind` says.
// Returns the file and sets `temporary` to the name; platform::kNoFile with errno set on
// failure.
platform::TFile CreateTemporaryFileNextTo(const std::string& target, platform::TNewFile kind,
                                          std::string& temporary);

// Replaces the file's content with `bytes`. The new content goes to a temporary file in the
// same folder, is flushed to the disk and then renamed over the old file, so a failure at
// any point leaves the previous file as it was. Throws EStorageError with the path and the
// system's reason on failure.
void SaveFileAtomically(const std::string& path, std::string_view bytes);

// Saves `bytes` as a new file "<folder><stem><extension>"; when a file of that name exists,
// as "<stem>_2<extension>", "<stem>_3<extension>" and so on: an existing file is never
// replaced, also when another process saves under the same name at the same moment. The
// file appears only once its content is completely on the disk. `beforeNaming`, when set,
// is told each name just before the file may get it. Returns the path written; throws
// EStorageError with the path and the system's reason on failure.
std::string
SaveNewFileAtomically(const std::string& folder, const std::string& stem,
                      const std::string& extension, std::string_view bytes,
                      const std::function<void(const std::string& path)>& beforeNaming = nullptr);

// What a file that could not be read is renamed to before a new one takes its place.
inline constexpr char kUnreadableSuffix[] = ".unlesbar";

// Moves a file that exists but cannot be read (no permission, a folder or a pipe of that
// name) aside to "<path>.unlesbar" (or "<path>.unlesbar_2", ... when that is taken), so that
// saving a new file never destroys what the user had. Does nothing when the file is missing
// or readable. Throws EStorageError with the path when the move fails.
void KeepAsideIfUnreadable(const std::string& path);

// Removes the temporary files a save leaves when the program is killed in the middle of it
// (".<name>.<16 hex digits>.tmp") that are at least `minimumAge` old; younger ones may
// belong to a save that is still running. Returns how many were removed.
int RemoveStaleTemporaryFiles(const std::string& folder, std::chrono::seconds minimumAge);

// Bytes free for this user on the drive of `folder`; -1 when that cannot be found out.
std::int64_t FreeSpace(const std::string& folder);

// Files are written only with more than 4096 bytes free; an unknown amount is too little.
bool EnoughFreeSpace(std::int64_t freeBytes);
