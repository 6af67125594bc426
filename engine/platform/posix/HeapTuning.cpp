#include "engine/platform/posix/HeapTuning.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace engine {
void KeepLargeBlocksMapped() {
#if defined(__GLIBC__)
  mallopt(M_MMAP_THRESHOLD, 128 * 1024);  // glibc's initial value, no longer raised
#endif
}
}  // namespace engine
