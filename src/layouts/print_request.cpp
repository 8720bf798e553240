/*
 * Maps VIEW1 to a print action and builds requests from a command's values.
 */
#include "layouts/print_request.h"

#include "common/app_state.h"

PrintAction PrintActionFor(const QString &view1)
{
    if (view1 == QLatin1String("0"))
        return PrintAction::Preview;
    if (view1 == QLatin1String("1"))
        return PrintAction::Print;
    // Also the result for an empty VIEW1, so nothing is printed by default.
    return PrintAction::None;
}

PrintRequest PrintRequest::handOver(const QString &docNo, int kind, int subKind, const QString &roomNo,
                                    PrintAction action)
{
    App.PrintDocKind = kind;
    App.PrintSubKind = subKind;
    return PrintRequest{docNo, kind, subKind, roomNo, action};
}
