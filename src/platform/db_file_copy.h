#pragma once

class Db;
class QIODevice;

namespace DbFileCopy {

// Copies the database file of db byte for byte into target, holding a read
// transaction all the while: under the rollback journal its shared lock
// keeps every writer out of the file (they wait within their busy timeout),
// so the copy is the file as it stood at one instant. The file is read
// through the connection's own file handle, since closing a second handle
// on it would drop the connection's locks. Throws DbError when the file
// cannot be locked or read; false when target would not take the bytes
// (its own error tells why).
bool copyTo(const Db &db, QIODevice &target);

}  // namespace DbFileCopy
