#pragma once
#include "layouts/document_core.h"
#include "layouts/print_request.h"
#include "platform/report/layout.h"

#include <memory>

class Db;

// Base of the document layouts: a layout made for one print request. When
// its generation starts it takes AccessoryName and PrintCopy, opens a
// read-only connection of its own to the database file (or reads over the
// run's, see DocumentReadConnection), reads the document and the settings
// row and closes the connection again; then the member lays out its texts
// (prepare). It writes nothing, and releases itself when its job ends.
class DocumentLayout : public report::Layout {
    Q_OBJECT
public:
    // className names the layout object; its print job is named after the
    // document it prints (printedTitle).
    DocumentLayout(const PrintRequest &request, const QString &className, QObject *parent = nullptr);

    const PrintRequest &request() const { return m_request; }

protected:
    void beforeGeneration() final;
    // Where the document is read.
    virtual DocumentTables tables() const { return DocumentTables::sales(); }
    // Page set-up, figures and texts, from data().
    virtual void prepare() = 0;
    // The title a page prints without one of its own (a document set).
    virtual QString untitledName() const;
    // The document's printed title and its number ("ใบแจ้งหนี้ SRVN1000001"),
    // which name the print job, the preview and a PDF made of it.
    QString printedTitle() const;

    const DocumentData &data() const { return m_data; }
    QString setting(const QString &column) const { return m_data.setting(column); }
    const QString &accessoryName() const { return m_accessoryName; }
    int printCopy() const { return m_printCopy; }

    // Shows or hides the named items (every band); unknown names are skipped.
    void show(const QList<const char *> &names, bool visible);
    void setText(const char *name, const QString &text);

    // A US Letter page with the run-time margins of the settings row: top
    // PRN_TOP, left PRN_LEFT, bottom 12.5 - PRN_TOP, right 5.08.
    void setLetterPage(int copies);

    // The payment block of the full pages ("ชำระเงินโดย" and its four ways),
    // from the band's top at left: payTitle, payNote, payCash, payCard,
    // payCardLine and payCheque.
    static void declarePaymentBlock(report::Band &band, double left, double top);

private:
    PrintRequest m_request;
    DocumentData m_data;
    QString m_accessoryName;
    int m_printCopy = 1;
};

// While one lives, the document layouts read over its one read-only
// connection to the database file instead of each opening its own, and take
// the settings row it read once: a run that prints many documents opens the
// file once and reads its settings once. The connection holds no lock
// between the layouts' reads.
class DocumentReadConnection {
public:
    DocumentReadConnection();
    ~DocumentReadConnection();
    DocumentReadConnection(const DocumentReadConnection &) = delete;
    DocumentReadConnection &operator=(const DocumentReadConnection &) = delete;

    // The living one open on fileName; nullptr when there is none.
    static const DocumentReadConnection *current(const QString &fileName);
    const Db &db() const { return *m_db; }
    const SystemSettings &settings() const { return m_settings; }

private:
    std::unique_ptr<Db> m_db;
    SystemSettings m_settings;
    DocumentReadConnection *m_outer = nullptr;
};
