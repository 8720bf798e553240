#include "layouts/layout_factory.h"
#include "layouts/half_page_layout.h"
#include "layouts/tprndo2.h"
#include "layouts/tprndo8.h"

#include <QCoreApplication>

namespace {
template <class T> void provideClass(const char *className)
{
    LayoutFactory::provide(QLatin1String(className),
                           [](const PrintRequest &request) { return new T(request, QCoreApplication::instance()); });
}
} // namespace

void ProvideDocumentLayouts()
{
    provideClass<TPrnDO8>("TPrnDO8");
    provideClass<TPrnDO9>("TPrnDO9");
    provideClass<TPrnDO2>("TPrnDO2");
    provideClass<TPrnDO1>("TPrnDO1");
    provideClass<TPrnDO4s>("TPrnDO4s");
    provideClass<TPrnDO9s>("TPrnDO9s");
    provideClass<TPrnDO9sSUM>("TPrnDO9sSUM");
}
