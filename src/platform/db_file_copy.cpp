/*
 * Copies a database in chunks through the file object SQLite itself holds open. ReadLock is built
 * before the size is asked and lives until copyTo returns or throws, so size and content belong to
 * the same moment.
 */
#include "platform/db_file_copy.h"

#include "platform/db.h"
#include "platform/db_native.h"

#include <QByteArray>
#include <QIODevice>
#include <sqlite3.h>

#include <algorithm>

namespace {

DbError engineError(sqlite3 *handle, int rc)
{
    return DbError(QString::fromUtf8(sqlite3_errmsg(handle)), rc & 0xFF);
}

// The read transaction: begun, and its shared lock taken by a read of the
// schema; ended however the copy ends.
class ReadLock {
public:
    explicit ReadLock(sqlite3 *handle) : m_handle(handle)
    {
        // BEGIN alone takes no lock; the SELECT after it does.
        const int rc = sqlite3_exec(m_handle, "BEGIN; SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK) {
            // The error text is taken before ROLLBACK, which would replace it on the handle. The
            // rollback is needed here because the destructor does not run for a constructor that
            // throws.
            const DbError error = engineError(m_handle, rc);
            sqlite3_exec(m_handle, "ROLLBACK", nullptr, nullptr, nullptr);
            throw error;
        }
    }
    ~ReadLock() { sqlite3_exec(m_handle, "ROLLBACK", nullptr, nullptr, nullptr); }
    ReadLock(const ReadLock &) = delete;
    ReadLock &operator=(const ReadLock &) = delete;

private:
    sqlite3 *m_handle;
};

}  // namespace

bool DbFileCopy::copyTo(const Db &db, QIODevice &target)
{
    sqlite3 *handle = nativeHandle(db);
    const ReadLock lock(handle);

    sqlite3_file *file = nullptr;
    int rc = sqlite3_file_control(handle, "main", SQLITE_FCNTL_FILE_POINTER, &file);
    if (rc != SQLITE_OK || !file || !file->pMethods)
        throw DbError(QStringLiteral("อ่านแฟ้มฐานข้อมูลไม่ได้"), rc);
    sqlite3_int64 size = 0;
    if ((rc = file->pMethods->xFileSize(file, &size)) != SQLITE_OK)
        throw engineError(handle, rc);

    constexpr sqlite3_int64 kChunk = 1 << 20;
    // At most 1 MiB and at least one byte, even for an empty file. A file of 2.5 MiB is read as 1,
    // 1 and 0.5 MiB.
    QByteArray buffer(int(std::min(kChunk, std::max<sqlite3_int64>(size, 1))), Qt::Uninitialized);
    for (sqlite3_int64 at = 0; at < size;) {
        const int n = int(std::min<sqlite3_int64>(buffer.size(), size - at));
        if ((rc = file->pMethods->xRead(file, buffer.data(), n, at)) != SQLITE_OK)
            throw DbError(QStringLiteral("อ่านแฟ้มฐานข้อมูลไม่ได้ (รหัส %1)").arg(rc), rc & 0xFF);
        if (target.write(buffer.constData(), n) != n)
            return false;
        at += n;
    }
    return true;
}
