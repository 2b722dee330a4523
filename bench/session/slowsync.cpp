// Preloaded into a benchmark (LD_PRELOAD), makes every fsync and fdatasync 20 ms slower, as a
// laptop's hard disk, a USB disk or a network home folder are.
#include <dlfcn.h>
#include <time.h>

namespace {

void waitTwentyMilliseconds()
{
    timespec delay{0, 20'000'000};
    while (nanosleep(&delay, &delay) != 0) {
    }
}

template <typename Function>
Function next(const char *name)
{
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

} // namespace

extern "C" int fsync(int handle)
{
    static const auto real = next<int (*)(int)>("fsync");
    waitTwentyMilliseconds();
    return real(handle);
}

extern "C" int fdatasync(int handle)
{
    static const auto real = next<int (*)(int)>("fdatasync");
    waitTwentyMilliseconds();
    return real(handle);
}
