// Mesa's software GL driver, loaded and unloaded by SDL, leaves blocks that the leak
// checker can neither attribute nor suppress by name, and tracing them at exit sometimes
// crashes the checker itself. The window tests keep the address and undefined-behaviour
// checks; only the leak check is off, for this program alone. (The environment cannot
// say so reliably: the test runner passes only the first variable of a list.)
extern "C" int __lsan_is_turned_off()
{
    return 1;
}
