/*
 * Reads the user SID from a process token and compares it with the SID of the running process,
 * which is read once and kept for the life of the process. TokenUser fills a byte buffer holding a
 * TOKEN_USER, and SidOf points into that buffer, so a SID stays valid only while its buffer lives.
 */
#include "UserToken.h"

#include "WideText.h"

#include <sddl.h>
#include <vector>

namespace platform {

namespace {

// The TOKEN_USER of a process's token; empty when it cannot be read.
std::vector<unsigned char> TokenUser(HANDLE process) {
    HANDLE token = nullptr;
    if (!OpenProcessToken(process, TOKEN_QUERY, &token)) {
        return {};
    }
    DWORD size = 0;
    // This first call only asks for the size. It fails with no buffer given and leaves the needed
    // byte count in `size`.
    GetTokenInformation(token, ::TokenUser, nullptr, 0, &size);
    std::vector<unsigned char> user(size);
    if (size == 0 || !GetTokenInformation(token, ::TokenUser, user.data(), size, &size)) {
        user.clear();
    }
    CloseHandle(token);
    return user;
}

PSID SidOf(std::vector<unsigned char>& user) {
    return user.empty() ? nullptr : reinterpret_cast<TOKEN_USER*>(user.data())->User.Sid;
}

PSID ThisUser() {
    // The token is read on the first call only, and the static buffer keeps the cached SID pointer
    // valid. If that read fails, the buffer stays empty and every later call returns null.
    static std::vector<unsigned char> user = TokenUser(GetCurrentProcess());
    return SidOf(user);
}

} // namespace

std::string ThisUserSid() {
    wchar_t* text = nullptr;
    if (ThisUser() == nullptr || !ConvertSidToStringSidW(ThisUser(), &text)) {
        return {};
    }
    std::string sid = Utf8(text);
    LocalFree(text);
    return sid;
}

bool IsThisUser(PSID sid) {
    return sid != nullptr && ThisUser() != nullptr && EqualSid(sid, ThisUser());
}

bool ProcessIsThisUser(DWORD id) {
    const HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, id);
    if (process == nullptr) {
        return false;
    }
    std::vector<unsigned char> user = TokenUser(process);
    CloseHandle(process);
    return IsThisUser(SidOf(user));
}

} // namespace platform
