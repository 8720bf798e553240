/*
 * Prints one envelope from a sender in the settings and an addressee from the caller or from a
 * register row. PreviewEnvelopeOfRow reads the row and hands over to PreviewEnvelope, which reads
 * the sender and opens the preview of QuickRep1. Each of the two reading steps shows its own
 * DbError and stops there, so no layout is created after a failed read.
 */
#include "registers/envelope_layout.h"

#include "common/system_settings.h"
#include "platform/db.h"
#include "platform/prompts.h"

#include <QSqlQuery>

EnvelopeSender EnvelopeSender::fromSettings(const Db &db)
{
    const SystemSettings s = SystemSettings::read(db);
    return {s.text(QStringLiteral("OF_NAME")), s.text(QStringLiteral("OF_ADD1")), s.text(QStringLiteral("OF_ADD2")),
            s.text(QStringLiteral("OF_ADD4")), s.text(QStringLiteral("OF_ZIP"))};
}

QString EnvelopeOfficeLine(const EnvelopeSender &sender)
{
    QString line;
    if (!sender.add1.trimmed().isEmpty())
        line = sender.add1;
    // Blank parts are skipped with their separator: "1 A Road", two blank parts and "10110" give
    // "1 A Road 10110". The parts themselves are not trimmed.
    for (const QString *part : {&sender.add2, &sender.add4, &sender.zip}) {
        if (!part->trimmed().isEmpty())
            line += QLatin1Char(' ') + *part;
    }
    return line;
}

// Sender and addressee are copied into members, so the layout does not depend on the caller's
// local variables when it is generated later.
QuickRep1::QuickRep1(const EnvelopeSender &sender, const EnvelopeAddressee &to, QObject *parent)
    : Layout(parent), m_sender(sender), m_to(to)
{
    report::PageSetup page = report::PageSetup::a4();
    page.margins = {10, 10, 10, 10};
    setPage(page);
    setJobName(QStringLiteral("ซองจดหมาย"));
    setDefaultFont({QStringLiteral("AngsanaUPC"), 12});

    auto &band = detail(84.1);
    band.text(QStringLiteral("office1"), {6.9, 4.2, 178.6, 5.0}, {}).pt(10);
    band.text(QStringLiteral("office2"), {6.9, 9.5, 184.9, 4.5}, {}).pt(8);
    // noClip lets the caption run past its 16.9 mm box instead of being cut.
    band.text(QStringLiteral("sendTo"), {33.9, 18.8, 16.9, 7.0}, QStringLiteral("กรุณาส่ง")).pt(14).bold().italic().noClip();
    band.text(QStringLiteral("toName"), {48.7, 32.3, 142.1, 6.5}, {});
    band.text(QStringLiteral("toAdd1"), {48.7, 42.1, 142.3, 6.5}, {});
    band.text(QStringLiteral("toAdd2"), {48.7, 52.1, 142.3, 6.5}, {});
    band.text(QStringLiteral("toAdd4"), {48.4, 62.2, 142.6, 6.5}, {});
}

void QuickRep1::beforeGeneration()
{
    auto &band = *detailBand();
    band[QStringLiteral("office1")].text = m_sender.name.trimmed();
    band[QStringLiteral("office2")].text = EnvelopeOfficeLine(m_sender);
    band[QStringLiteral("toName")].text = m_to.name;
    band[QStringLiteral("toAdd1")].text = m_to.add1;
    band[QStringLiteral("toAdd2")].text = m_to.add2;
    // The blank is added even when the postal code is empty, unlike in EnvelopeOfficeLine.
    band[QStringLiteral("toAdd4")].text = m_to.add4 + QLatin1Char(' ') + m_to.zip;
}

void PreviewEnvelope(const Db &db, const EnvelopeAddressee &to)
{
    EnvelopeSender sender;
    try {
        // The settings are read for each preview, so a changed office address appears on the next
        // envelope.
        sender = EnvelopeSender::fromSettings(db);
    } catch (const DbError &e) {
        prompts().error(e.message());
        return;
    }
    auto *layout = new QuickRep1(sender, to);
    layout->preview();
}

void PreviewEnvelopeOfRow(const Db &db, const QString &table, const QString &prefix, const QString &code)
{
    // table and prefix are the registers' own names, never typed text.
    const QString column = prefix + QLatin1Char('_');
    EnvelopeAddressee to;
    try {
        // Table and column names cannot be bound as SQL parameters, so they are put into the text;
        // code is a value and is bound. A prefix "XX" gives the condition XX_NO = :code.
        QSqlQuery row = db.exec(QStringLiteral("SELECT * FROM %1 WHERE %2NO = :code").arg(table, column),
                                {{QStringLiteral(":code"), code}});
        if (!row.next())
            return;
        // Adds the field ending to the shared prefix, so text("ZIP") reads XX_ZIP for prefix "XX".
        // A null field becomes an empty string.
        auto text = [&row, &column](const char *name) { return row.value(column + QLatin1String(name)).toString(); };
        to.name = text("NAME");
        to.add1 = text("ADD1");
        to.add2 = text("ADD2");
        to.add4 = text("ADD4");
        to.zip = text("ZIP");
    } catch (const DbError &e) {
        prompts().error(e.message());
        return;
    }
    // Outside the try block because PreviewEnvelope reports its own read failure.
    PreviewEnvelope(db, to);
}
