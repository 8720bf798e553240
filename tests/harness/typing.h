#pragma once
#include <QString>
#include <QTest>
#include <QWidget>

// Types text into the focused part of w key by key, as a user does. QTest's
// keyClicks knows Latin keys only; a Thai letter arrives as a key press with
// its text, as the Thai keyboard layout sends it.
inline void typeText(QWidget *w, const QString &text)
{
    for (const QChar c : text) {
        if (c.unicode() < 0x80)
            QTest::keyClick(w, c.toLatin1());
        else
            QTest::sendKeyEvent(QTest::KeyAction::Click, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}
