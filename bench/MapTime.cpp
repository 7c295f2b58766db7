// Times a program's start as its user waits for it: from just before its exec until the X
// server maps its first top-level window. The helper listens to the X server itself, so no
// polling sits between the map and the figure.
//
//     bench_map_time PROGRAM [ARGUMENTS...]
//
// Prints one line when the window is mapped: the program's process id, the milliseconds from
// exec to the map, the CLOCK_MONOTONIC nanoseconds of the exec (to lay a program's own time
// stamps beside it), and the milliseconds of processor time all the program's threads had
// used by the map (from the scheduler's account, which other work on the shared cores hardly
// moves). Then it waits for the program and ends with its exit code. A window
// is the program's when its _NET_WM_PID is the program's process id or, for programs that set
// none, when its WM_CLASS instance is the program file's name.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <libgen.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

constexpr long long kGiveUpAfterMs = 30000;

static long long NowNs() {
    struct timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

// A window may be gone before the helper asks about it.
static int IgnoreErrors(Display*, XErrorEvent*) {
    return 0;
}

// Nanoseconds the process's threads have run on a processor, from /proc/PID/task/*/schedstat.
static long long ProcessorNs(pid_t pid) {
    char folder[64];
    std::snprintf(folder, sizeof folder, "/proc/%d/task", static_cast<int>(pid));
    DIR* tasks = opendir(folder);
    if (tasks == nullptr) {
        return -1;
    }
    long long total = 0;
    while (const dirent* task = readdir(tasks)) {
        if (task->d_name[0] == '.') {
            continue;
        }
        char path[384];
        std::snprintf(path, sizeof path, "%s/%s/schedstat", folder, task->d_name);
        if (FILE* file = std::fopen(path, "r")) {
            long long ran = 0;
            if (std::fscanf(file, "%lld", &ran) == 1) {
                total += ran;
            }
            std::fclose(file);
        }
    }
    closedir(tasks);
    return total;
}

static bool IsProgramsWindow(Display* display, Window window, pid_t pid, const char* name) {
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    const Atom pidAtom = XInternAtom(display, "_NET_WM_PID", False);
    if (XGetWindowProperty(display, window, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format,
                           &count, &after, &data) == Success &&
        data != nullptr) {
        const bool owned = type == XA_CARDINAL && format == 32 && count == 1 &&
                           static_cast<pid_t>(*reinterpret_cast<unsigned long*>(data)) == pid;
        XFree(data);
        return owned;
    }
    XClassHint hint{};
    bool owned = false;
    if (XGetClassHint(display, window, &hint)) {
        owned = hint.res_name != nullptr && strcmp(hint.res_name, name) == 0;
        XFree(hint.res_name);
        XFree(hint.res_class);
    }
    return owned;
}

int main(int argc, char* argv[]) {
    if (argc < 2) {
        fprintf(stderr, "usage: %s PROGRAM [ARGUMENTS...]\n", argv[0]);
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        fprintf(stderr, "bench_map_time: no X display\n");
        return 2;
    }
    XSetErrorHandler(IgnoreErrors);
    const Window root = DefaultRootWindow(display);
    // Top-level windows are created on the root; each is then watched for its own map, which
    // a reparenting window manager reports to the frame rather than to the root. The helper
    // may be too late to watch a window on a busy machine: the map of the frame that a
    // program's window was moved into (the root sees both) counts as well.
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, False);
    const int connection = ConnectionNumber(display);
    fcntl(connection, F_SETFD, FD_CLOEXEC);
    const char* programName = basename(strdup(argv[1]));

    const long long execNs = NowNs();
    const pid_t pid = fork();
    if (pid < 0) {
        perror("bench_map_time: fork");
        return 2;
    }
    if (pid == 0) {
        execvp(argv[1], argv + 1);
        perror("bench_map_time: exec");
        _exit(127);
    }

    std::vector<Window> frames;
    const auto isProgramsMap = [&](Window window) {
        return std::find(frames.begin(), frames.end(), window) != frames.end() ||
               IsProgramsWindow(display, window, pid, programName);
    };
    bool mapped = false;
    while (!mapped) {
        while (!mapped && XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == CreateNotify && event.xcreatewindow.parent == root) {
                XSelectInput(display, event.xcreatewindow.window, StructureNotifyMask);
            } else if (event.type == ReparentNotify && event.xreparent.event == root &&
                       IsProgramsWindow(display, event.xreparent.window, pid, programName)) {
                frames.push_back(event.xreparent.parent);
            } else if (event.type == MapNotify && isProgramsMap(event.xmap.window)) {
                const long long mapNs = NowNs();
                std::printf("%d %.3f %lld %.3f\n", static_cast<int>(pid),
                            static_cast<double>(mapNs - execNs) / 1e6, execNs,
                            static_cast<double>(ProcessorNs(pid)) / 1e6);
                fflush(stdout);
                mapped = true;
            }
        }
        if (mapped) {
            break;
        }
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid) {
            fprintf(stderr, "bench_map_time: %s ended before mapping a window\n", argv[1]);
            return 1;
        }
        if ((NowNs() - execNs) / 1000000 > kGiveUpAfterMs) {
            fprintf(stderr, "bench_map_time: %s mapped no window in time\n", argv[1]);
            return 1;
        }
        pollfd ready{connection, POLLIN, 0};
        poll(&ready, 1, 50);
    }
    XCloseDisplay(display);
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}
