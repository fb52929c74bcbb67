/* Start-up time of an X11 program: from the launch to the mapping of its first
 * top-level window, as the X server reports it; and the program's peak resident
 * memory, HOLD milliseconds after the mapping (time enough to paint). Runs the
 * command N times and prints the median and the fastest run in milliseconds and
 * the median peak memory in kilobytes. */

#define _DEFAULT_SOURCE
#include <X11/Xlib.h>
#include <poll.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

static double now_ms(void) {
    struct timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

static int compare(const void* a, const void* b) {
    const double x = *(const double*)a, y = *(const double*)b;
    return (x > y) - (x < y);
}

int main(int argc, char** argv) {
    int hold_ms = 0;
    if (argc >= 3 && strcmp(argv[1], "-h") == 0) {
        hold_ms = atoi(argv[2]);
        argv += 2;
        argc -= 2;
    }
    if (argc < 3) {
        fprintf(stderr, "usage: %s [-h HOLD_MS] RUNS COMMAND [ARGS...]\n", argv[0]);
        return 2;
    }
    const int runs = atoi(argv[1]);
    Display* dpy = XOpenDisplay(NULL);
    if (!dpy || runs < 1) {
        fprintf(stderr, "startup_timer: no X display, or no runs\n");
        return 1;
    }
    XSelectInput(dpy, DefaultRootWindow(dpy), SubstructureNotifyMask);
    XSync(dpy, True);
    double* times = static_cast<double*>(calloc((size_t)runs, sizeof *times));
    double* peaks = static_cast<double*>(calloc((size_t)runs, sizeof *peaks));
    for (int r = 0; r < runs; ++r) {
        const double start = now_ms();
        const pid_t pid = fork();
        if (pid == 0) {
            execvp(argv[2], argv + 2);
            _exit(127);
        }
        /* Until the window is mapped; a program that ends without showing one
         * ends the measurement. */
        XEvent ev;
        for (;;) {
            if (XPending(dpy) > 0) {
                XNextEvent(dpy, &ev);
                if (ev.type == MapNotify && !ev.xmap.override_redirect) break;
                continue;
            }
            int status;
            if (waitpid(pid, &status, WNOHANG) == pid) {
                fprintf(stderr, "startup_timer: %s ended (status %d) without showing a window\n", argv[2], status);
                return 1;
            }
            struct pollfd x = {ConnectionNumber(dpy), POLLIN, 0};
            poll(&x, 1, 50);
        }
        times[r] = now_ms() - start;
        if (hold_ms > 0) usleep((useconds_t)hold_ms * 1000);
        kill(pid, SIGTERM);
        struct rusage usage;
        wait4(pid, NULL, 0, &usage);
        peaks[r] = (double)usage.ru_maxrss;
        XSync(dpy, True); /* drop the unmap and destroy events of this run */
    }
    qsort(times, (size_t)runs, sizeof *times, compare);
    qsort(peaks, (size_t)runs, sizeof *peaks, compare);
    printf("%s: median %.1f ms, fastest %.1f ms, peak memory %.0f kB over %d runs\n", argv[2], times[runs / 2],
           times[0], peaks[runs / 2], runs);
    free(times);
    free(peaks);
    XCloseDisplay(dpy);
    return 0;
}
