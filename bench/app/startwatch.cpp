// Starts a program on the X display and measures the time until its first top-level window is mapped,
// and its resident memory then and once it has settled. Prints "<ms to map> <RSS KiB at map>
// <RSS KiB settled>" and ends the program.
//
//   startwatch 500 build/app/dezozodevo
#include <X11/Xlib.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

long residentKiB(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0)
            return std::strtol(line.c_str() + 6, nullptr, 10);
    }
    return -1;
}

// Waits for a top-level window of a client to be mapped; false after the timeout.
bool waitForMap(Display *display, int timeoutMs)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    pollfd connection{ConnectionNumber(display), POLLIN, 0};
    while (std::chrono::steady_clock::now() < deadline) {
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == MapNotify && !event.xmap.override_redirect)
                return true;
        }
        poll(&connection, 1, 5);
    }
    return false;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 3) {
        std::fputs("usage: startwatch <settle ms> <program> [arguments]\n", stderr);
        return 2;
    }
    const int settleMs = std::atoi(argv[1]);
    Display *display = XOpenDisplay(nullptr);
    if (!display) {
        std::fputs("startwatch: no X display\n", stderr);
        return 2;
    }
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);

    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        execvp(argv[2], argv + 2);
        std::perror("startwatch: exec");
        _exit(127);
    }
    const bool mapped = waitForMap(display, 20000);
    const auto end = std::chrono::steady_clock::now();
    const long atMap = residentKiB(child);
    std::this_thread::sleep_for(std::chrono::milliseconds(settleMs));
    const long settled = residentKiB(child);
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
    XCloseDisplay(display);
    if (!mapped) {
        std::fputs("startwatch: no window was mapped\n", stderr);
        return 1;
    }
    std::printf("%.1f %ld %ld\n", std::chrono::duration<double, std::milli>(end - start).count(), atMap, settled);
    return 0;
}
