/*
 * Takes over the session's document and the stored settings when a window is activated. The order
 * matters: takeVatKind() needs the kind from takeSessionDocument() and HAVE_VAT from
 * readDocumentSettings().
 */
#include "documents/document_settings.h"

#include "common/app_state.h"
#include "platform/db.h"
#include "platform/prompts.h"

void DocumentSettings::takeSessionDocument()
{
    m_entryMode = App.DocEntryMode;
    m_kind = App.DocKind;
}

void DocumentSettings::readDocumentSettings(const Db &db)
{
    try {
        m_settings = SystemSettings::read(db);
        m_prefixes = DocumentNumbers::readPrefixes(db);
        m_thresholds = PriceThresholds::read(db);
    } catch (const DbError &e) {
        prompts().error(e.message());
    }
    m_typeVat = m_settings.text(QStringLiteral("TYPE_VAT"));
    App.AccessoryName = m_settings.text(QStringLiteral("ACCESSORY_NAME"));
}

void DocumentSettings::takeVatKind()
{
    // Kinds 1, 3, 5 and 7 become 2, 4, 6 and 8. An even kind is left alone, so a second call
    // changes nothing.
    if (m_kind % 2 == 1 && m_kind >= 1 && m_kind <= 7 && m_settings.text(QStringLiteral("HAVE_VAT")) == QLatin1String("1"))
        m_kind += 1;
    App.DocKind = m_kind;
}
