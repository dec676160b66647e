// The sanitizers' settings, built into every program of the sanitizer build, so the
// tests, the monkey and a program started by hand all run the same way: the first
// report of any kind ends the program with a failure, and LeakSanitizer hides only
// what the suppressions file names. The environment's *SAN_OPTIONS still come after
// these and can change them for a single run.

extern "C" {

const char* __asan_default_options() {
    return "halt_on_error=1:detect_leaks=1:detect_stack_use_after_return=1";
}

const char* __ubsan_default_options() { return "halt_on_error=1:print_stacktrace=1"; }

const char* __lsan_default_options() { return "suppressions=" MARVOLT_SANITIZER_SUPPRESSIONS; }

// The thread sanitizer build (the rules and the coach only) stops at its first report.
const char* __tsan_default_options() { return "halt_on_error=1:second_deadlock_stack=1"; }

}
