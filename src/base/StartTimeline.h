#pragma once

// Time stamps at fixed points of the program's start, for finding where the start's time
// goes: with ZC_START_TIMELINE set in the environment, each point prints its CLOCK_MONOTONIC
// time and the processor time the process has used so far on standard error ("zephcalc start
// timeline: POINT at N ns, M ns of processor time"), which bench/startup.py lays beside the
// exec and the map of the window. Without it nothing is printed.
void MarkStartPoint(const char* point);
