#pragma once
#include <QString>
#include <functional>

class QWidget;

// The checks of a document header save, in their order and with their
// messages: the date, the credit term, the salesperson (each stops at once),
// then, after showMainPage, the term's text and the customer together (every
// failing one shown). termBox gets the focus for a term that is no credit
// term. True when the save may go on.
bool HeaderChecksPass(const QString &date, const QString &term, const QString &salesperson, const QString &customerCode,
                      const std::function<void()> &showMainPage, QWidget *termBox);
