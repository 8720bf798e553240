/*
 * Fills the factory's table with one maker per class name, each creating its object only when it
 * is called. provideClass() makes a layout owned by the application; provideWindow() makes a
 * window and returns the layout inside it.
 */
#include "layouts/layout_factory.h"
#include "layouts/half_page_layout.h"
#include "layouts/purchase_layouts.h"
#include "layouts/service_use_note.h"
#include "layouts/tprndo4ss2.h"
#include "layouts/tprndo2.h"
#include "layouts/tprndo8.h"
#include "pos/pos_slip.h"

#include <QCoreApplication>

namespace {
template <class T> void provideClass(const char *className)
{
    // The application object is looked up when the maker runs, not when it is stored.
    LayoutFactory::provide(QLatin1String(className),
                           [](const PrintRequest &request) { return new T(request, QCoreApplication::instance()); });
}

// A layout held by a window of its own: the factory hands out the layout.
template <class W> void provideWindow(const char *className)
{
    LayoutFactory::provide(QLatin1String(className), [](const PrintRequest &request) { return (new W(request))->layout(); });
}
} // namespace

void ProvideDocumentLayouts()
{
    // Each string must be spelled as callers pass it, as in the table of LayoutByCode();
    // LayoutFactory::run() makes nothing and returns false for an unknown name.
    provideClass<TPrnDO8>("TPrnDO8");
    provideClass<TPrnDO9>("TPrnDO9");
    provideClass<TPrnDO2>("TPrnDO2");
    provideClass<TPrnDO1>("TPrnDO1");
    provideClass<TPrnDO4s>("TPrnDO4s");
    provideClass<TPrnDO9s>("TPrnDO9s");
    provideClass<TPrnDO9sSUM>("TPrnDO9sSUM");
    provideClass<TPrnINSTOCK8>("TPrnINSTOCK8");
    provideClass<TPrnORD3>("TPrnORD3");
    provideClass<TPrnQUO3>("TPrnQUO3");
    provideWindow<TPrnDO4ss2>("TPrnDO4ss2");
    provideWindow<TrWork_Detail>("TrWork_Detail");
    provideWindow<TrWork_Page>("TrWork_Page");
    provideWindow<TrWork_Detail_Sum>("TrWork_Detail_Sum");
    provideWindow<TrWork_Page_Sum>("TrWork_Page_Sum");
    provideClass<tPos_Slip_Detail25>("tPos_Slip_Detail25");
    provideClass<tPos_Slip_Sum25>("tPos_Slip_Sum25");
    provideClass<tPos_Slip_Detail>("tPos_Slip_Detail");
    provideClass<tPos_Slip_Sum>("tPos_Slip_Sum");
}
