#pragma once
#include <QString>

class SystemSettings;

// The three office lines at the head of the billing papers, from the
// settings row: the name followed by one blank; the first address line with
// the second, the fourth and the postcode each after one blank when not
// empty; " Tel. ", " Fax. " and " Email : " with the number or address
// when not empty. Every part is trimmed.
struct OfficeLines {
    QString name, address, contact;
    static OfficeLines of(const SystemSettings &settings);
};
