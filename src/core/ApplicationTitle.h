#pragma once
// The application's title. The message boxes of every window carry it; the windows
// themselves carry only their own captions.

inline constexpr char ApplicationTitle[] = "Taschenrechner by ZUL";
