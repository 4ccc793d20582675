/* Starts one program on the X display and measures, as its user would see them: the time from
 * exec to the first non-blank frame of its top-level window, its proportional and private dirty
 * memory 2 s after the window maps, and the time from an XTest key press to the next changed frame.
 * Usage: tallix_startup_probe KEY_PRESSES PROGRAM [ARGUMENTS...]
 * Prints one line: first_paint_ms cpu_ms pss_kb private_dirty_kb key_ms libraries, where cpu_ms is
 * the CPU time the program had used by its first frame, key_ms the median of the presses and
 * libraries the number of shared objects it had loaded 2 s after its window mapped. */
#define _GNU_SOURCE
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <fcntl.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

static double now_ms(void) {
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

static void pause_ms(double ms) {
    struct timespec t = {(time_t)(ms / 1e3), (long)((ms - (time_t)(ms / 1e3) * 1e3) * 1e6)};
    nanosleep(&t, NULL);
}

static pid_t child = 0;

static void fail(const char* what) {
    fprintf(stderr, "tallix_startup_probe: %s\n", what);
    if (child > 0) {
        kill(child, SIGKILL);
    }
    exit(1);
}

/* The window's pixels, or NULL while it cannot be read (not yet viewable). */
static XImage* grab(Display* display, Window window, int width, int height) {
    return XGetImage(display, window, 0, 0, (unsigned)width, (unsigned)height, AllPlanes, ZPixmap);
}

/* Whether the picture holds more than one colour: a frame that something has been drawn on. The
 * server's root must be plain (Xvfb -br), or a window not yet drawn would show its weave. */
static int drawn(XImage* image) {
    const unsigned long first = XGetPixel(image, 0, 0);
    for (int y = 0; y < image->height; ++y) {
        for (int x = 0; x < image->width; ++x) {
            if (XGetPixel(image, x, y) != first) {
                return 1;
            }
        }
    }
    return 0;
}

static int same(XImage* a, XImage* b) {
    return a->height == b->height && a->bytes_per_line == b->bytes_per_line &&
           memcmp(a->data, b->data, (size_t)a->bytes_per_line * a->height) == 0;
}

/* CPU time the process has had so far, all its threads together, those that have ended too: a
 * figure that a busy machine disturbs far less than the wall-clock time. */
static double cpu_ms(pid_t pid) {
    clockid_t clock;
    struct timespec used;
    if (clock_getcpuclockid(pid, &clock) != 0 || clock_gettime(clock, &used) != 0) {
        fail("cannot read the process's CPU time");
    }
    return used.tv_sec * 1e3 + used.tv_nsec / 1e6;
}

/* Shared libraries and plugins mapped into the process. A file's mappings lie side by side. */
static int count_libraries(pid_t pid) {
    char path[64];
    snprintf(path, sizeof path, "/proc/%d/maps", (int)pid);
    FILE* file = fopen(path, "r");
    if (file == NULL) {
        fail("cannot read the process's maps");
    }
    char line[4096];
    char previous[4096] = "";
    int count = 0;
    while (fgets(line, sizeof line, file) != NULL) {
        const char* name = strchr(line, '/');
        if (name == NULL || strstr(name, ".so") == NULL || strcmp(name, previous) == 0) {
            continue;
        }
        snprintf(previous, sizeof previous, "%s", name);
        ++count;
    }
    fclose(file);
    return count;
}

static int compare_doubles(const void* a, const void* b) {
    const double x = *(const double*)a;
    const double y = *(const double*)b;
    return (x > y) - (x < y);
}

/* "Pss:" and "Private_Dirty:" of /proc/PID/smaps_rollup, in kB. PSS shares a library's pages
 * among every process that maps it, so it drops while other Qt programs run; the private dirty
 * pages are the program's own, whatever else runs. */
static void read_memory(pid_t pid, long* pss, long* private_kb) {
    char path[64];
    snprintf(path, sizeof path, "/proc/%d/smaps_rollup", (int)pid);
    FILE* file = fopen(path, "r");
    if (file == NULL) {
        fail("cannot read smaps_rollup");
    }
    char line[256];
    long value;
    *pss = 0;
    *private_kb = 0;
    while (fgets(line, sizeof line, file) != NULL) {
        if (sscanf(line, "Pss: %ld", &value) == 1) {
            *pss = value;
        } else if (sscanf(line, "Private_Dirty: %ld", &value) == 1) {
            *private_kb = value;
        }
    }
    fclose(file);
}

int main(int argc, char** argv) {
    if (argc < 3) {
        fprintf(stderr, "usage: %s KEY_PRESSES PROGRAM [ARGUMENTS...]\n", argv[0]);
        return 2;
    }
    const int presses = atoi(argv[1]);
    Display* display = XOpenDisplay(NULL);
    if (display == NULL) {
        fail("cannot open the display");
    }
    int event_base, error_base, major, minor;
    if (!XTestQueryExtension(display, &event_base, &error_base, &major, &minor)) {
        fail("the X server has no XTest");
    }
    const Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, False);

    const double start = now_ms();
    child = fork();
    if (child == 0) {
        /* The program's own warnings would drown the probe's. */
        const int quiet = open("/dev/null", O_WRONLY);
        if (quiet >= 0) {
            dup2(quiet, STDERR_FILENO);
        }
        execvp(argv[2], argv + 2);
        _exit(127);
    }

    /* Without a window manager the top-level window is a child of the root. */
    Window window = 0;
    while (window == 0) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == MapNotify && !event.xmap.override_redirect) {
            window = event.xmap.window;
        }
        if (now_ms() - start > 30000) {
            fail("no window mapped within 30 s");
        }
    }
    const double mapped = now_ms();
    XWindowAttributes attributes;
    XGetWindowAttributes(display, window, &attributes);
    XImage* picture = NULL;
    for (;;) {
        picture = grab(display, window, attributes.width, attributes.height);
        if (picture != NULL && drawn(picture)) {
            break;
        }
        if (picture != NULL) {
            XDestroyImage(picture);
        }
        if (now_ms() - start > 30000) {
            fail("the window stayed blank for 30 s");
        }
        pause_ms(0.2);
    }
    const double first_paint = now_ms() - start;
    const double first_paint_cpu = cpu_ms(child);
    XDestroyImage(picture);

    pause_ms(2000 - (now_ms() - mapped));
    long pss, private_kb;
    read_memory(child, &pss, &private_kb);
    const int libraries = count_libraries(child);

    /* Alternately a digit and Backspace: each changes what a calculator or a line edit shows. */
    XSetInputFocus(display, window, RevertToParent, CurrentTime);
    XSync(display, False);
    pause_ms(200);
    double* latencies = calloc((size_t)(presses > 0 ? presses : 1), sizeof *latencies);
    const KeyCode digit = XKeysymToKeycode(display, XK_7);
    const KeyCode backspace = XKeysymToKeycode(display, XK_BackSpace);
    for (int i = 0; i < presses; ++i) {
        XImage* before = grab(display, window, attributes.width, attributes.height);
        if (before == NULL) {
            fail("the window went away");
        }
        const KeyCode key = i % 2 == 0 ? digit : backspace;
        const double pressed = now_ms();
        XTestFakeKeyEvent(display, key, True, CurrentTime);
        XTestFakeKeyEvent(display, key, False, CurrentTime);
        XFlush(display);
        for (;;) {
            XImage* after = grab(display, window, attributes.width, attributes.height);
            const int changed = after != NULL && !same(before, after);
            if (after != NULL) {
                XDestroyImage(after);
            }
            if (changed) {
                break;
            }
            if (now_ms() - pressed > 5000) {
                fail("a key press changed nothing within 5 s");
            }
            pause_ms(0.1);
        }
        latencies[i] = now_ms() - pressed;
        XDestroyImage(before);
        pause_ms(50);
    }
    qsort(latencies, (size_t)presses, sizeof *latencies, compare_doubles);
    const double key_ms =
        presses > 0 ? (latencies[(presses - 1) / 2] + latencies[presses / 2]) / 2 : 0;

    kill(child, SIGTERM);
    waitpid(child, NULL, 0);
    printf("%.1f %.1f %ld %ld %.2f %d\n", first_paint, first_paint_cpu, pss, private_kb, key_ms,
           libraries);
    free(latencies);
    XCloseDisplay(display);
    return 0;
}
