/*
 * Keeps one table of makers by class name and one current interceptor, both function-local statics
 * built on first use. run() goes through make(), which asks the interceptor if one is set and
 * otherwise the table.
 */
#include "layouts/layout_factory.h"

#include "platform/report/layout.h"

#include <QHash>

namespace {

QHash<QString, LayoutFactory::Maker> &makers()
{
    static QHash<QString, LayoutFactory::Maker> table;
    static bool provided = false;
    if (!provided) {
        // Set before the call, because ProvideDocumentLayouts() calls provide(), which comes back
        // into makers() and would otherwise start the providing again without end.
        provided = true;
        ProvideDocumentLayouts();
    }
    return table;
}

LayoutFactory::Interceptor &interceptor()
{
    static LayoutFactory::Interceptor current;
    return current;
}

} // namespace

void LayoutFactory::provide(const QString &className, Maker maker) { makers().insert(className, std::move(maker)); }

bool LayoutFactory::isProvided(const QString &className) { return makers().contains(className); }

report::Layout *LayoutFactory::makeProvided(const QString &className, const PrintRequest &request)
{
    const auto it = makers().constFind(className);
    return it == makers().constEnd() ? nullptr : (*it)(request);
}

report::Layout *LayoutFactory::make(const QString &className, const PrintRequest &request)
{
    if (interceptor())
        return interceptor()(className, request);
    return makeProvided(className, request);
}

bool LayoutFactory::run(const QString &className, const PrintRequest &request)
{
    if (request.action == PrintAction::None)
        return false;
    report::Layout *layout = make(className, request);
    if (!layout)
        return false;
    if (request.action == PrintAction::Preview)
        layout->preview();
    else
        layout->print();
    return true;
}

// The former interceptor is kept and put back by the destructor, so nested Intercepts must end in
// reverse order. The leading :: reaches the function, whose name the parameter hides.
LayoutFactory::Intercept::Intercept(Interceptor interceptor) : m_previous(std::move(::interceptor()))
{
    ::interceptor() = std::move(interceptor);
}

LayoutFactory::Intercept::~Intercept() { ::interceptor() = std::move(m_previous); }
