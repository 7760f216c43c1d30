# Read by ctest in a sanitized build before it runs a test, so every test, and
# every program a test starts, runs with these settings. Leaks suppressed are
# not listed, since some tests read what a program writes to its error
# stream. Options already in the environment come last and win, e.g.
# ASAN_OPTIONS=fast_unwind_on_malloc=0 for a leak's whole stack, or
# LSAN_OPTIONS=print_suppressions=1. A sanitized program started by hand
# needs only LSAN_OPTIONS=suppressions=<this folder>/leak_suppressions.txt,
# and that only if it opens a font or a window.
set(ENV{ASAN_OPTIONS} "detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1:$ENV{ASAN_OPTIONS}")
set(ENV{UBSAN_OPTIONS} "print_stacktrace=1:$ENV{UBSAN_OPTIONS}")
set(ENV{LSAN_OPTIONS} "suppressions=${CMAKE_CURRENT_LIST_DIR}/leak_suppressions.txt:print_suppressions=0:$ENV{LSAN_OPTIONS}")
