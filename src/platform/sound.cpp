#include "platform/sound.h"

#include <QSoundEffect>
#include <QUrl>
#include <memory>

namespace {
Sound *installed = nullptr;
}

Sound &Sound::current()
{
    static LiveSound live;
    return installed ? *installed : live;
}

void Sound::install(Sound *s) { installed = s; }

void LiveSound::play(const QString &wavFile)
{
    // One effect is kept alive so that a sound is not cut off when the
    // caller returns; a new play replaces the one before.
    static std::unique_ptr<QSoundEffect> effect;
    effect = std::make_unique<QSoundEffect>();
    effect->setSource(QUrl::fromLocalFile(wavFile));
    effect->play();
}
