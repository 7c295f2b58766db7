#pragma once
// The resources of the info window (help text, banner, program icon) live in the static
// windows library and must be registered once before use.

void InitInfoResources();
