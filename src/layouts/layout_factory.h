#pragma once
#include "layouts/print_request.h"

#include <QString>
#include <functional>

namespace report {
class Layout;
}

// Makes the document layouts by their class names ("TPrnDO8", "TPrnDO9s" ...),
// so that a print command names the layout its setting chooses. The layouts
// of this folder are provided in layout_registry.cpp; a subsystem that adds
// layouts provides them there too.
namespace LayoutFactory {

// A new layout for the request, owned by the application; it releases
// itself when its job ends.
using Maker = std::function<report::Layout *(const PrintRequest &)>;

void provide(const QString &className, Maker maker);
bool isProvided(const QString &className);

// nullptr when className is not provided.
report::Layout *make(const QString &className, const PrintRequest &request);

// Makes the layout and previews or prints it as the request's action says.
// False when nothing was made: the action is None or the class unknown.
bool run(const QString &className, const PrintRequest &request);

// While an Intercept lives, make() asks it instead of the makers (the tests
// record what the print commands ask for). It may return a layout, or
// nullptr to make nothing.
using Interceptor = std::function<report::Layout *(const QString &className, const PrintRequest &)>;
class Intercept {
public:
    explicit Intercept(Interceptor interceptor);
    ~Intercept();
    Intercept(const Intercept &) = delete;
    Intercept &operator=(const Intercept &) = delete;

private:
    Interceptor m_previous;
};

// The provided maker itself, past any Intercept.
report::Layout *makeProvided(const QString &className, const PrintRequest &request);

} // namespace LayoutFactory

// Provides the layouts of layouts/ (layout_registry.cpp); the factory calls
// it once, before its first use.
void ProvideDocumentLayouts();
