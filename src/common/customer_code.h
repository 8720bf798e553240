#pragma once
#include <QString>

class Db;

// A new customer code: one more than the highest code made only of digits
// (none counts as 0), seven digits with zeros in front. Throws DbError.
QString NextCustomerCode(const Db &db);
