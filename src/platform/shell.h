#pragma once
#include <QString>

// The desktop shell's "open" verb (help videos, the help book, the product
// page). Tests install a recording shell.
class Shell {
public:
    virtual ~Shell() = default;
    virtual bool open(const QString &pathOrUrl) = 0;

    static Shell &current();
    static void install(Shell *s);   // not owned; nullptr restores the live one
};

class LiveShell : public Shell {
public:
    bool open(const QString &pathOrUrl) override;
};
