#include <dlfcn.h>

// A graphics driver keeps a few tables until the program ends. Unloading it would orphan them, and
// the sanitizer would report them as leaks of ours, so in tests no library is ever unloaded.
extern "C" int dlclose(void*) noexcept { return 0; }
