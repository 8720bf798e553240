#pragma once
#include "common/document_numbers.h"
#include "common/price_level.h"
#include "common/system_settings.h"

#include <QString>

class Db;

// What a document window takes at its first activation: its entry mode
// ("1" new documents, "0" existing ones), its document kind, the settings,
// the number prefixes and price breaks, and the head of its numbers.
class DocumentSettings {
public:
    int kind() const { return m_kind; }
    QString entryMode() const { return m_entryMode; }
    QString head() const { return m_head; }
    const SystemSettings &settings() const { return m_settings; }
    const PriceThresholds &thresholds() const { return m_thresholds; }

protected:
    // The entry mode and the kind the session asks the window for.
    void takeSessionDocument();
    // The settings, prefixes and price breaks, the VAT computation and the
    // name the session gives a room; a failed read is shown.
    void readDocumentSettings(const Db &db);
    // Under the VAT system a flat-rate kind becomes its VAT kind, which the
    // session takes too.
    void takeVatKind();

    int m_kind = 1;
    QString m_entryMode = QStringLiteral("1");
    SystemSettings m_settings;
    DocumentNumbers::Prefixes m_prefixes;
    QString m_head;
    QString m_typeVat;
    PriceThresholds m_thresholds;
};
