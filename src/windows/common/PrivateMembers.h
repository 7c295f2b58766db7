#pragma once
// How the window tests and benchmarks reach what a window keeps to itself: a window holds its
// controls and state fields in private bases and lets this class through with
// `template <typename> friend class TPrivateMembers;`.

template <typename Members> class TPrivateMembers {
public:
    template <typename Window> static Members& Of(Window& window) { return window; }
};
