/*
 * Loads a document when generation starts, hands its lines to the report engine and lets the
 * derived layout fill in its texts. The data comes over a shared DocumentReadConnection if one is
 * open on the same file, otherwise over a connection that lasts only for the read. Shared
 * connections form a chain through the file-level pointer living, newest first.
 */
#include "layouts/document_layout.h"

#include "common/app_state.h"
#include "platform/db.h"

DocumentLayout::DocumentLayout(const PrintRequest &request, const QString &className, QObject *parent)
    : Layout(parent), m_request(request)
{
    setObjectName(className);
}

void DocumentLayout::beforeGeneration()
{
    m_accessoryName = App.AccessoryName;
    m_printCopy = App.PrintCopy;
    if (const DocumentReadConnection *run = DocumentReadConnection::current(App.DbFileName)) {
        m_data = DocumentData::load(run->db(), tables(), m_request.docNo, run->settings());
    } else {
        Db db;
        QString error;
        if (!db.openReadOnly(App.DbFileName, &error))
            throw DbError(error);
        m_data = DocumentData::load(db, tables(), m_request.docNo);
    }
    // Order matters here: prepare needs m_data, and the job name is taken last because prepare may
    // change or hide the title.
    setRows(m_data.lines);
    prepare();
    setJobName(printedTitle());
}

QString DocumentLayout::untitledName() const
{
    return m_request.subKind == 0 ? QStringLiteral("เอกสารชุด") : QString();
}

QString DocumentLayout::printedTitle() const
{
    const report::Item *title = item(QStringLiteral("title"));
    // A hidden or blank title counts as none. If untitledName is empty too, simplified removes the
    // joining blank and the document number stands alone.
    QString text = title && title->visible ? title->text.simplified() : QString();
    if (text.isEmpty())
        text = untitledName();
    return (text + QLatin1Char(' ') + m_request.docNo).simplified();
}

void DocumentLayout::show(const QList<const char *> &names, bool visible)
{
    for (const char *name : names)
        if (report::Item *it = item(QLatin1String(name)))
            it->visible = visible;
}

void DocumentLayout::setText(const char *name, const QString &text)
{
    if (report::Item *it = item(QLatin1String(name)))
        it->text = text;
}

void DocumentLayout::declarePaymentBlock(report::Band &f, double x, double y)
{
    f.text(QStringLiteral("payTitle"), {x, y, 110, 6.0}, QStringLiteral("ชำระเงินโดย")).bold();
    f.text(QStringLiteral("payNote"), {x, y + 5.5, 130, 5.0},
           QStringLiteral("( ในกรณีชำระด้วยเช็ค โปรดสั่งจ่ายและขีดคร่อมในนาม บริษัทฯ เท่านั้น )")).pt(12);
    f.text(QStringLiteral("payCash"), {x, y + 11.0, 40, 6.0}, QStringLiteral("(  ) เงินสด"));
    f.text(QStringLiteral("payCard"), {x, y + 16.5, 30, 6.0}, QStringLiteral("(  ) บัตรเครดิต  "));
    f.dottedLine(QStringLiteral("payCardLine"), {x + 30, y + 19.0, 70, 3.0});
    f.text(QStringLiteral("payCheque"), {x, y + 22.0, 130, 6.0},
           QStringLiteral("(  ) เช็คธนาคาร ......................... สาขา .................. เลขที่ ................ "
                          "ลงวันที่ ................"));
}

void DocumentLayout::setLetterPage(int copies)
{
    report::PageSetup page = report::PageSetup::letter();
    const double top = m_data.settings.number(QStringLiteral("PRN_TOP"));
    // Top and bottom always add up to 12.5, so PRN_TOP shifts the print without changing its
    // height: 5 at the top leaves 7.5 below. Call this from prepare, once the settings are loaded.
    page.margins = QMarginsF(m_data.settings.number(QStringLiteral("PRN_LEFT")), top, 5.08, 12.5 - top);
    page.copies = copies;
    setPage(page);
}

namespace {
DocumentReadConnection *living = nullptr;
}

DocumentReadConnection::DocumentReadConnection() : m_outer(living)
{
    auto db = std::make_unique<Db>();
    // A file that will not open, or whose settings cannot be read, is left
    // to each layout, which shows why.
    try {
        if (db->openReadOnly(App.DbFileName)) {
            m_settings = SystemSettings::read(*db);
            // Moved in only after the settings were read, so a non-null m_db means that both are
            // usable.
            m_db = std::move(db);
        }
    } catch (const DbError &) {
    }
    // Joins the chain even without a connection; current passes over such an entry.
    living = this;
}

// Restores the previous head, so nested objects must be destroyed in reverse order of creation, as
// local variables are.
DocumentReadConnection::~DocumentReadConnection() { living = m_outer; }

const DocumentReadConnection *DocumentReadConnection::current(const QString &fileName)
{
    for (const DocumentReadConnection *c = living; c; c = c->m_outer)
        if (c->m_db && c->m_db->fileName() == fileName)
            return c;
    return nullptr;
}
