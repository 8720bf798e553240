#pragma once
#include "documents/document_store.h"

#include <QString>
#include <functional>

// The delete of a bill in the document windows, around the store's own
// delete: the warning question first, the refusal while the bill has lines
// ("มีข้อมูลรายละเอียดอยู่ ต้องลบข้อมูลออกก่อน..."; a failed count is shown),
// then "ยืนยันการลบใบสำคัญ .. ". True when the user confirmed both.
bool DeleteConfirmed(const QString &warning, const std::function<int()> &lineCount);
// The store's delete under the wait cursor: a failed transaction shows the
// other workstation's lock, a bill that has got lines meanwhile is refused
// as above. True when the bill is gone.
bool DeleteDone(const std::function<DocumentStore::Outcome()> &remove);
