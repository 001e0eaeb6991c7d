// Preloaded into the game, this kills it at write number KILL_AT_WRITE to the profile or its
// journal, with half of the bytes written. A kill by the clock would seldom hit such a moment.
#include <sys/syscall.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>

extern "C" ssize_t pwrite64(int file, const void* bytes, size_t count, off64_t offset) {
    static int writesLeft = std::atoi(std::getenv("KILL_AT_WRITE"));
    const bool isLast = --writesLeft == 0;
    const ssize_t written = syscall(SYS_pwrite64, file, bytes, isLast ? count / 2 : count, offset);
    if (isLast) std::raise(SIGKILL);
    return written;
}
