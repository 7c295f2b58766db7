#pragma once
// How the window tests and benchmarks reach what a window keeps to itself: a window holds its
// controls and state fields in private bases and lets this class through with
// `template <typename> friend class TPrivateParts;`.

template <typename Parts> class TPrivateParts {
public:
    template <typename Window> static Parts& Of(Window& window) { return window; }
};
