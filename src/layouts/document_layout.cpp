#include "layouts/document_layout.h"

#include "common/app_state.h"
#include "platform/db.h"

DocumentLayout::DocumentLayout(const PrintRequest &request, QObject *parent) : Layout(parent), m_request(request)
{
}

void DocumentLayout::beforeGeneration()
{
    m_accessoryName = App.AccessoryName;
    m_printCopy = App.PrintCopy;
    {
        Db db;
        QString error;
        if (!db.openReadOnly(App.DbFileName, &error))
            throw DbError(error);
        m_data = DocumentData::load(db, tables(), m_request.docNo);
    }
    setRows(m_data.lines);
    prepare();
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
