#pragma once
#include <QString>

// Plays a wave file (the gate's notice). Tests install a recording one.
class Sound {
public:
    virtual ~Sound() = default;
    virtual void play(const QString &wavFile) = 0;

    static Sound &current();
    static void install(Sound *s);   // not owned; nullptr restores the live one
};

class LiveSound : public Sound {
public:
    void play(const QString &wavFile) override;
};
