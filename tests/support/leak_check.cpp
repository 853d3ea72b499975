// Linked into every program of the sanitized build, so that the leak check reports our leaks only.

/// Keeps the graphics driver loaded. Once unloaded, all that its globals point to looks leaked, and by nobody whom a
/// suppression could name.
extern "C" [[gnu::visibility("default")]] int dlclose(void* /*library*/) {
    return 0;
}

extern "C" [[gnu::visibility("default")]] const char* __lsan_default_suppressions() {
    return "leak:_dri.so\nleak:libEGL_mesa.so\nleak:libdbus-1.so\n";
}

/// Those leaks are expected, so a clean run says nothing of them: a program's own lines are all that it writes.
extern "C" [[gnu::visibility("default")]] const char* __lsan_default_options() {
    return "print_suppressions=0";
}

/// The sanitizer guesses the bounds of a loaded library's thread-local data, and a wrong guess crashes the leak check.
extern "C" [[gnu::visibility("default")]] const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
