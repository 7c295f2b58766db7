#pragma once
// A crash played by a test: the test program starts itself once more, running only the
// current test, and that child ends abruptly at the moment the test chooses. Each platform's
// implementation is in the folder of its name beside this file.

#include <optional>
#include <string>

namespace testsupport {

// Runs the current test in a new process of this test program, in which ChildWord() gives
// `word`; the child's exit code, or -1 when it did not end by itself (a signal).
int RunCurrentTestInChild(const std::string& word);

// In a child started by RunCurrentTestInChild: the word its parent gave it.
std::optional<std::string> ChildWord();

// Ends the process at once with `code`, as a kill would: no destructors, no exit handlers,
// nothing buffered written out.
[[noreturn]] void EndAbruptly(int code);

namespace detail {

// The environment variable that carries the word to the child.
inline constexpr char kWordVariable[] = "ZC_TEST_CHILD_WORD";

// The command-line options that run only the current test, quietly but for failures.
std::string CurrentTestFilter();
inline constexpr char kBrief[] = "--gtest_brief=1";

} // namespace detail

} // namespace testsupport
