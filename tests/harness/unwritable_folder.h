#pragma once
#include <QFileDevice>
#include <QString>

// Makes a folder unwritable for this process while the guard lives: its
// mode loses the write bits and, when the tests run as root, the calling
// thread gives up the capabilities that let root write regardless.
class UnwritableFolder {
public:
    explicit UnwritableFolder(const QString &folder);
    ~UnwritableFolder();
    UnwritableFolder(const UnwritableFolder &) = delete;
    UnwritableFolder &operator=(const UnwritableFolder &) = delete;

    // False when the folder could still be written to.
    bool ok() const { return m_ok; }

private:
    QString m_folder;
    QFileDevice::Permissions m_mode;
    bool m_droppedCaps = false;
    bool m_ok = false;
};
