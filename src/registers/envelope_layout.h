#pragma once
#include "platform/report/layout.h"

#include <QString>

class Db;

// Who sends the envelope: the office of the settings record.
struct EnvelopeSender {
    QString name, add1, add2, add4, zip;
    static EnvelopeSender fromSettings(const Db &db);   // throws DbError
};

// Who receives it.
struct EnvelopeAddressee {
    QString name, add1, add2, add4, zip;
};

// The sender's address line: each part whose trimmed text is not blank, as
// it stands, after one blank, except that the first address line opens the
// line without one (so a blank first line with a filled second starts with a
// blank).
QString EnvelopeOfficeLine(const EnvelopeSender &sender);

// The envelope of the customer, supplier and employee registers: A4, one
// band printed once with the office at the top and the addressee below
// "กรุณาส่ง".
class QuickRep1 : public report::Layout {
    Q_OBJECT
public:
    QuickRep1(const EnvelopeSender &sender, const EnvelopeAddressee &to, QObject *parent = nullptr);

protected:
    void beforeGeneration() override;

private:
    EnvelopeSender m_sender;
    EnvelopeAddressee m_to;
};

// Reads the sender from the settings record and previews the envelope;
// the engine's message is shown when the settings cannot be read.
void PreviewEnvelope(const Db &db, const EnvelopeAddressee &to);

// The envelope of one supplier or employee: the row of table whose
// <prefix>_NO is code, addressed with its <prefix>_NAME, _ADD1, _ADD2, _ADD4
// and _ZIP. Nothing prints when the row is gone; the engine's message is
// shown when it cannot be read.
void PreviewEnvelopeOfRow(const Db &db, const QString &table, const QString &prefix, const QString &code);
