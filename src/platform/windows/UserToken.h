#pragma once
// Who runs this process, and whether another process or an object belongs to the same user.

#include <string>
#include <windows.h>

namespace platform {

// The user's SID as text ("S-1-5-21-…"); empty when the system does not tell.
std::string ThisUserSid();
bool IsThisUser(PSID sid);
// Whether the process `id` runs as this user; false when it cannot be looked at.
bool ProcessIsThisUser(DWORD id);

} // namespace platform
