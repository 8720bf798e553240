#pragma once
#include "platform/shell.h"
#include "platform/sound.h"

#include <QStringList>

// The shell's "open" and the wave player, recorded instead of done.
class RecordingShell : public Shell {
public:
    bool open(const QString &pathOrUrl) override
    {
        opened << pathOrUrl;
        return true;
    }
    QStringList opened;
};

class RecordingSound : public Sound {
public:
    void play(const QString &wavFile) override { played << wavFile; }
    QStringList played;
};
