// Starts a program and waits until it maps a window of its own on the X
// display: the time from the start to the mapped window is the start-up
// that a user waits for. Prints that time in microseconds, then ends the
// program.
//
//   velmora_wait_for_window TIMEOUT_SECONDS PROGRAM [ARGUMENTS...]
//
// Exit status 0 when the window came, 1 when the program ended first or the
// time ran out (its exit status or the reason on standard error), 2 on bad
// arguments or without a display.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace {

using Clock = std::chrono::steady_clock;

// The process that made `window`, as the toolkit records it; 0 when it does
// not say.
long WindowPid(Display* display, Window window)
{
    static const Atom pidAtom = XInternAtom(display, "_NET_WM_PID", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    long pid = 0;
    if (XGetWindowProperty(display, window, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &count, &after, &data) ==
            Success &&
        data && format == 32 && count == 1)
        pid = *reinterpret_cast<long*>(data);
    if (data) XFree(data);
    return pid;
}

int IgnoreErrors(Display*, XErrorEvent*)
{
    return 0;  // a window that went away before we looked at it
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: velmora_wait_for_window TIMEOUT_SECONDS PROGRAM [ARGUMENTS...]\n");
        return 2;
    }
    const auto timeout = std::chrono::seconds(std::atoi(argv[1]));
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "velmora_wait_for_window: cannot open the display\n");
        return 2;
    }
    XSetErrorHandler(IgnoreErrors);
    // New top-level windows are announced on the root window; each is then
    // watched itself, since under a window manager its map is announced to
    // the manager's frame, not to the root.
    const Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, False);

    const Clock::time_point start = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
        close(ConnectionNumber(display));
        execvp(argv[2], argv + 2);
        std::perror(argv[2]);
        _exit(127);
    }
    if (child < 0) {
        std::perror("fork");
        return 1;
    }

    int result = 1;
    for (;;) {
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            Window mapped = None;
            if (event.type == CreateNotify && event.xcreatewindow.parent == root) {
                // The window manager may have mapped it before we ask to
                // hear of it: look once more after asking.
                const Window created = event.xcreatewindow.window;
                XSelectInput(display, created, StructureNotifyMask);
                XWindowAttributes attributes;
                if (XGetWindowAttributes(display, created, &attributes) && attributes.map_state != IsUnmapped)
                    mapped = created;
            } else if (event.type == MapNotify) {
                mapped = event.xmap.window;
            }
            if (mapped != None && WindowPid(display, mapped) == child) {
                const auto elapsed = std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start);
                std::printf("%lld\n", static_cast<long long>(elapsed.count()));
                result = 0;
                break;
            }
        }
        if (result == 0) break;
        int status = 0;
        if (waitpid(child, &status, WNOHANG) == child) {
            std::fprintf(stderr, "velmora_wait_for_window: %s ended (status %d) before it showed a window\n", argv[2],
                         WIFEXITED(status) ? WEXITSTATUS(status) : -1);
            XCloseDisplay(display);
            return 1;
        }
        if (Clock::now() - start > timeout) {
            std::fprintf(stderr, "velmora_wait_for_window: no window of %s after %s s\n", argv[2], argv[1]);
            break;
        }
        pollfd connection{ConnectionNumber(display), POLLIN, 0};
        poll(&connection, 1, 10);
    }
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
    XCloseDisplay(display);
    return result;
}
