#pragma once
#include "documents/document_store.h"

#include <QString>
#include <functional>

// A header save through the window's store: saveNew for a new bill (the
// number it got then in number), saveStored for a stored one. A new bill
// the store refuses shows "ไม่สามารถบันทึกข้อมูลได้..." ("มีการใช้งานอยู่
// ไม่สามารถทำรายการได้..." for a device no longer free); a stored one it
// refuses, or a failed transaction, shows lockMessage. True when saved.
bool HeaderSaved(bool adding, const std::function<DocumentStore::SaveResult()> &saveNew,
                 const std::function<DocumentStore::Outcome()> &saveStored, const QString &lockMessage, QString &number);
