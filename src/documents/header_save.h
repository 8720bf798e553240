#pragma once
#include "documents/document_store.h"

#include <QString>
#include <functional>

class DbError;

// A header save through the window's store: saveNew for a new bill (the
// number it got then in number), saveStored for a stored one. A new bill
// the store refuses shows "ไม่สามารถบันทึกข้อมูลได้..." ("มีการใช้งานอยู่
// ไม่สามารถทำรายการได้..." for a device no longer free); an amount beyond
// Money the number message; a stored bill deleted meanwhile says so; a
// failed transaction names its cause (SaveFailureText). True when saved.
bool HeaderSaved(bool adding, const std::function<DocumentStore::SaveResult()> &saveNew,
                 const std::function<DocumentStore::Outcome()> &saveStored, const QString &lockMessage, QString &number);

// What a document save the engine refused tells the user: lockMessage
// only while another workstation holds the file; a lasting cause (a
// read-only file, a full disk) or the engine's text otherwise.
QString SaveFailureText(const DbError &e, const QString &lockMessage);
// The message of a store outcome that is neither Done nor a stock or device
// refusal: the number message for an amount beyond Money, the deleted-
// meanwhile texts for a bill or a line gone.
void ShowSaveRefusal(DocumentStore::Outcome outcome, const QString &lockMessage);
