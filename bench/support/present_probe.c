/* A preload library for the window benchmarks: it records, in the file named by PROBE_LOG, the
 * monotonic time (ns) of every SDL_RenderPresent as "P <ns>", and of every fsync/fdatasync as
 * "S <ns> <main|other>" (main = the process's first thread). With PROBE_SYNC_MS set, each
 * fsync/fdatasync first sleeps that long, as a slow disk (an SD card, a phone's storage) would.
 * The program is unchanged: the calls reach the real functions afterwards. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/syscall.h>
#include <time.h>
#include <unistd.h>

static FILE* probe_log;
static long sync_ms = -1;

static long long now_ns(void) {
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return (long long)t.tv_sec * 1000000000LL + t.tv_nsec;
}

static void record(const char* line) {
    if (!probe_log) {
        const char* name = getenv("PROBE_LOG");
        if (!name) return;
        probe_log = fopen(name, "a");
        if (!probe_log) return;
        setvbuf(probe_log, NULL, _IOLBF, 0);
    }
    fputs(line, probe_log);
}

void SDL_RenderPresent(void* renderer) {
    static void (*real)(void*);
    if (!real) real = (void (*)(void*))dlsym(RTLD_NEXT, "SDL_RenderPresent");
    real(renderer);
    char line[64];
    snprintf(line, sizeof line, "P %lld\n", now_ns());
    record(line);
}

static void slow_sync(void) {
    if (sync_ms < 0) {
        const char* ms = getenv("PROBE_SYNC_MS");
        sync_ms = ms ? atol(ms) : 0;
    }
    const int main_thread = syscall(SYS_gettid) == getpid();
    char line[64];
    snprintf(line, sizeof line, "S %lld %s\n", now_ns(), main_thread ? "main" : "other");
    record(line);
    if (sync_ms > 0) {
        struct timespec t = {sync_ms / 1000, (sync_ms % 1000) * 1000000L};
        nanosleep(&t, NULL);
    }
}

int fdatasync(int fd) {
    static int (*real)(int);
    if (!real) real = (int (*)(int))dlsym(RTLD_NEXT, "fdatasync");
    slow_sync();
    return real(fd);
}

int fsync(int fd) {
    static int (*real)(int);
    if (!real) real = (int (*)(int))dlsym(RTLD_NEXT, "fsync");
    slow_sync();
    return real(fd);
}
