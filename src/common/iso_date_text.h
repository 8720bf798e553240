#pragma once
#include <QString>
#include <QVariant>

// The date text ("dd/mm/yyyy", Buddhist era) of a stored ISO date or
// date-time ("2024-05-31", "2024-05-31 08:15:00", "2024-05-31T08:15:00.000").
// A stored value that is not one is shown as it is, and NULL as empty text.
QString IsoDateThaiText(const QVariant &stored);
