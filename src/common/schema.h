#pragma once
#include <QString>
#include <QStringList>

class Db;

// The tables of the database file, each with the columns under the names the
// windows use (SQLite compares them without regard to case), plus the
// indexes their lookups need. Each subsystem keeps its own list.
QStringList schemaShell();        // veldasys, market, que, sale
QStringList schemaParties();      // customer, supply
QStringList schemaProducts();     // product, scale, public, declare_product
QStringList schemaTenancy();      // accessory, h_booking_detail, in_out
QStringList schemaDocuments();    // invoice, order0, tmpord, quotation and their lines, pbill

// Creates every table and index that is missing. Throws DbError.
void createSchema(const Db &db);
// Brings a data file made by an older version up to date: creates the
// tables and indexes it lacks, each on its own, so that one index the stored
// rows refuse (an older file may hold codes differing only in letter case)
// leaves the others. Writes nothing when nothing is missing. Returns the
// statements that failed; throws DbError when the file cannot be read.
QStringList addMissingSchema(const Db &db);

// The rows a new database file ships with: the settings row, the counters
// row, the price-level row and the administrator (whose password hash is
// given). Throws DbError.
void insertShippedRows(const Db &db, const QString &adminPasswordHash);
