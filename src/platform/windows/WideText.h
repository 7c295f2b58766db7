#pragma once
// Paths and texts cross the Windows API as UTF-16; the layers above hold them as UTF-8.

#include <string>
#include <string_view>

namespace platform {

std::wstring Wide(std::string_view utf8);
std::string Utf8(std::wstring_view wide);

} // namespace platform
