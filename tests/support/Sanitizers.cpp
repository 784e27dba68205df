// Linked into every program of a sanitizer build, so that the leaks reported are our own.

extern "C" {

/// The graphics driver keeps memory in its globals, which would look lost once it was unloaded.
int dlclose(void*) { return 0; }

/// SDL never shuts down its connection to the desktop's message bus.
const char* __lsan_default_suppressions() { return "leak:libdbus-1.so"; }

/// The leak check can misjudge the bounds of a loaded library's thread-local storage, and then crashes.
const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }

const char* __lsan_default_options() { return "print_suppressions=0"; }
}
