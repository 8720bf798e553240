/*
 * Takes away a folder's write permission for the guard's lifetime and checks the effect by trying
 * to create a file. For root the mode bits alone are not enough, so the overriding capabilities
 * are lowered too.
 */
#include "harness/unwritable_folder.h"

#include <QFile>

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

// These are bits 1, 2 and 3, so the mask is 2 + 4 + 8 = 14 and lies wholly in data[0], which holds
// capabilities 0 to 31.
constexpr unsigned kOverrides = (1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH) | (1u << CAP_FOWNER);

// Raises or lowers the overriding capabilities in the thread's effective
// set; they stay permitted, so they can be raised again.
bool setOverrides(bool on)
{
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[2]{};
    if (syscall(SYS_capget, &header, data) != 0)
        return false;
    if (on)
        data[0].effective |= kOverrides & data[0].permitted;
    else
        data[0].effective &= ~kOverrides;
    return syscall(SYS_capset, &header, data) == 0;
}

bool canCreateIn(const QString &folder)
{
    QFile probe(folder + QStringLiteral("/.probe"));
    if (!probe.open(QIODevice::WriteOnly))
        return false;
    probe.close();
    probe.remove();
    return true;
}

}  // namespace

UnwritableFolder::UnwritableFolder(const QString &folder) : m_folder(folder), m_mode(QFile::permissions(folder))
{
    // The mode changes first, while CAP_FOWNER still allows it on a folder of another account.
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup);
    if (geteuid() == 0)
        m_droppedCaps = setOverrides(false);
    m_ok = !canCreateIn(folder);
}

UnwritableFolder::~UnwritableFolder()
{
    // The reverse order: the capabilities return before the mode is restored, which may need
    // CAP_FOWNER.
    if (m_droppedCaps)
        setOverrides(true);
    QFile::setPermissions(m_folder, m_mode);
}
