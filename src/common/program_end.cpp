/*
 * Sends an exit request to the installed handler, or to QApplication::exit when none is set.
 */
#include "common/program_end.h"

#include <QApplication>

namespace {
std::function<void(int)> &handler()
{
    // Built on first use, whatever the static initialization order.
    static std::function<void(int)> h;
    return h;
}
}

void ProgramEnd::request(int code)
{
    if (handler()) {
        handler()(code);
        return;
    }
    QApplication::exit(code);
}

void ProgramEnd::setHandler(std::function<void(int)> h) { handler() = std::move(h); }
