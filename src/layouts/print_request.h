#pragma once
#include <QString>

// What a print command does with the layout it makes: VIEW1 "0" previews,
// "1" prints at once, anything else makes nothing.
enum class PrintAction { Preview, Print, None };
PrintAction PrintActionFor(const QString &view1);

// One document to print, captured when the print command runs. The layout
// prints from it alone, so a window that shows another document afterwards,
// or another writer of the shared hand-over values, does not change a print
// already asked for.
struct PrintRequest {
    QString docNo;
    int kind = 0;
    int subKind = 0;    // 0 document set, 1 invoice or delivery note, 2 receipt, 3 refund or credit note
    QString roomNo;     // printed after AccessoryName; empty when the creator hands no room
    PrintAction action = PrintAction::None;

    // A print command's hand-over: sets the shared PrintDocKind and
    // PrintSubKind, as every command does just before it makes its layout,
    // and captures the request.
    static PrintRequest handOver(const QString &docNo, int kind, int subKind, const QString &roomNo,
                                 PrintAction action);
};
