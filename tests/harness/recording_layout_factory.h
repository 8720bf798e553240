#pragma once
#include "layouts/layout_factory.h"

#include <QString>
#include <vector>

// Records every layout that a print command asks the layout factory for:
// the class and the request (number, kind, sub-kind, room, action). By
// default it makes nothing; with makeReal the provided layout is made and
// goes to the print sink as usual. Installed for its lifetime.
class RecordingLayoutFactory {
public:
    struct Made {
        QString className;
        PrintRequest request;
    };

    explicit RecordingLayoutFactory(bool makeReal = false)
        : m_makeReal(makeReal), m_intercept([this](const QString &className, const PrintRequest &request) {
              made.push_back({className, request});
              return m_makeReal ? LayoutFactory::makeProvided(className, request) : nullptr;
          })
    {
    }

    std::vector<Made> made;
    const Made &last() const { return made.back(); }
    void clear() { made.clear(); }

private:
    bool m_makeReal;
    LayoutFactory::Intercept m_intercept;
};
