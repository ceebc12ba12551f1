/* Alt+F probe: starts a command on the X display, waits for its window's first picture, then
   presses Alt+F through XTEST and measures, in microseconds, how long until the X DAMAGE of the
   window covers the drop-down's rectangle (window coordinates); Escape twice closes it again.
   Same definition for every program measured:
     altf_probe [--rounds N] X,Y,W,H COMMAND [ARG...]
       ->  "altf_us=MEDIAN rounds=N all=V1,V2,..."  (exit status 1 when a round times out)
   Build: cc -O2 altf_probe.c -lXtst -lXdamage -lX11 -o altf_probe */
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <poll.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

enum { kMaxRounds = 200, kQuietMs = 150, kFirstPictureQuietMs = 400, kTimeoutMs = 10000 };

struct box {
    int left, top, right, bottom;
};

static long long now_us(void) {
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1000000LL + t.tv_nsec / 1000;
}

static int damage_base;

/* The next event within timeout_ms; 0 when none came. */
static int next_event(Display *d, XEvent *event, int timeout_ms) {
    long long end = now_us() + timeout_ms * 1000LL;
    while (!XPending(d)) {
        long long left = end - now_us();
        if (left <= 0) return 0;
        struct pollfd p = {ConnectionNumber(d), POLLIN, 0};
        poll(&p, 1, (int)(left / 1000) + 1);
    }
    XNextEvent(d, event);
    return 1;
}

/* Waits until the window has had no damage for quiet_ms; 0 when it never settles. */
static int settle(Display *d, int quiet_ms) {
    long long give_up = now_us() + kTimeoutMs * 1000LL;
    XEvent event;
    while (now_us() < give_up) {
        if (!next_event(d, &event, quiet_ms)) return 1;
    }
    return 0;
}

static Window wait_for_window(Display *d) {
    XEvent event;
    while (next_event(d, &event, kTimeoutMs)) {
        if (event.type == MapNotify && !event.xmap.override_redirect) return event.xmap.window;
    }
    return None;
}

static void key(Display *d, KeySym symbol, Bool down) {
    XTestFakeKeyEvent(d, XKeysymToKeycode(d, symbol), down, CurrentTime);
}

/* Microseconds from the F key to a damage that, with what came before it, covers target. */
static long long one_round(Display *d, struct box target) {
    struct box seen = {1 << 30, 1 << 30, -(1 << 30), -(1 << 30)};
    key(d, XK_Alt_L, True);
    long long start = now_us();
    key(d, XK_f, True);
    XFlush(d);
    long long took = -1;
    XEvent event;
    while (took < 0 && next_event(d, &event, kTimeoutMs)) {
        if (event.type != damage_base + XDamageNotify) continue;
        XRectangle area = ((XDamageNotifyEvent *)&event)->area;
        if (area.x < seen.left) seen.left = area.x;
        if (area.y < seen.top) seen.top = area.y;
        if (area.x + area.width > seen.right) seen.right = area.x + area.width;
        if (area.y + area.height > seen.bottom) seen.bottom = area.y + area.height;
        if (seen.left <= target.left && seen.top <= target.top && seen.right >= target.right &&
            seen.bottom >= target.bottom)
            took = now_us() - start;
    }
    key(d, XK_f, False);
    key(d, XK_Alt_L, False);
    XFlush(d);
    settle(d, kQuietMs);
    for (int i = 0; i < 2; ++i) {
        key(d, XK_Escape, True);
        key(d, XK_Escape, False);
        XFlush(d);
        settle(d, kQuietMs);
    }
    return took;
}

static int by_value(const void *a, const void *b) {
    long long x = *(const long long *)a, y = *(const long long *)b;
    return (x > y) - (x < y);
}

int main(int argc, char **argv) {
    int rounds = 20, at = 1;
    if (argc > 2 && strcmp(argv[1], "--rounds") == 0) {
        rounds = atoi(argv[2]);
        at = 3;
    }
    struct box target;
    int width, height;
    if (rounds < 1 || rounds > kMaxRounds || argc < at + 2 ||
        sscanf(argv[at], "%d,%d,%d,%d", &target.left, &target.top, &width, &height) != 4) {
        fprintf(stderr, "usage: altf_probe [--rounds N] X,Y,W,H COMMAND [ARG...]\n");
        return 2;
    }
    target.right = target.left + width;
    target.bottom = target.top + height;
    Display *d = XOpenDisplay(NULL);
    int event_base, error_base, major, minor;
    if (!d || !XTestQueryExtension(d, &event_base, &error_base, &major, &minor) ||
        !XDamageQueryExtension(d, &damage_base, &error_base)) {
        fprintf(stderr, "altf_probe: no X display with XTEST and DAMAGE\n");
        return 2;
    }
    XSelectInput(d, DefaultRootWindow(d), SubstructureNotifyMask);
    XSync(d, True);
    pid_t child = fork();
    if (child < 0) {
        perror("altf_probe: fork");
        return 2;
    }
    if (child == 0) {
        close(ConnectionNumber(d));
        execvp(argv[at + 1], argv + at + 1);
        _exit(127);
    }
    Window window = wait_for_window(d);
    int failed = window == None;
    if (!failed) {
        XDamageCreate(d, window, XDamageReportRawRectangles);
        failed = !settle(d, kFirstPictureQuietMs);
        XSetInputFocus(d, window, RevertToParent, CurrentTime);
    }
    long long took[kMaxRounds];
    for (int round = 0; !failed && round < rounds; ++round) {
        took[round] = one_round(d, target);
        failed = took[round] < 0;
    }
    kill(child, SIGTERM);
    waitpid(child, NULL, 0);
    if (failed) {
        fprintf(stderr, "altf_probe: %s\n", window == None ? "no window" : "no drop-down drawn");
        return 1;
    }
    printf("altf_us=");
    long long sorted[kMaxRounds];
    memcpy(sorted, took, sizeof(long long) * rounds);
    qsort(sorted, rounds, sizeof(long long), by_value);
    printf("%lld rounds=%d all=", sorted[rounds / 2], rounds);
    for (int round = 0; round < rounds; ++round) printf(round ? ",%lld" : "%lld", took[round]);
    printf("\n");
    XCloseDisplay(d);
    return 0;
}
