// Trimming the allocator's free memory.
#include "check/freed_memory.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace qz {

void returnFreedMemory() {
#ifdef __GLIBC__
  malloc_trim(0);
#endif
}

}  // namespace qz
