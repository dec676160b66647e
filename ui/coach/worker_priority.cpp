#include "ui/coach/worker_priority.h"

#if defined(__linux__)
#include <algorithm>
#include <cerrno>

#include <sys/resource.h>
#include <unistd.h>
#endif

namespace marvolt {

void LowerThisThreadsPriority() {
#if defined(__linux__)
    // On Linux a nice value belongs to the thread, and new threads inherit it. Failing
    // leaves the search at the window's priority, which is still correct, only less kind.
    const id_t self = static_cast<id_t>(gettid());
    errno = 0;
    const int nice = getpriority(PRIO_PROCESS, self);
    if (errno == 0) (void)setpriority(PRIO_PROCESS, self, std::min(nice + 10, 19));
#endif
}

} // namespace marvolt
