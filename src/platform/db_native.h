#pragma once

class Db;
struct sqlite3;

// The engine's own handle of db's connection, for what QtSql does not reach
// (whole lists without a statement left open, the file under a lock).
// Throws DbError when the connection is not open.
sqlite3 *nativeHandle(const Db &db);
