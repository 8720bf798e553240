#pragma once
#include <functional>

// Ends the program at once, without the exit backup (saving the system
// settings does this so that the start-up copies are read anew). Tests
// install a handler that only records the request.
namespace ProgramEnd {
void request(int code = 0);
void setHandler(std::function<void(int)> handler);   // empty restores the default
}
