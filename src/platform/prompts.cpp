/*
 * Shows the program's message and input boxes with Thai buttons. Callers reach them through
 * Prompts::current, which gives the installed object or else one shared LivePrompts. The message
 * methods go through showBox, and showBox and input both open their dialog through the virtual
 * run, then read the answer from the dialog itself.
 */
#include "platform/prompts.h"

#include <QAbstractButton>
#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>

namespace {
// Not owned: whoever installs an object keeps it alive until another, or nullptr, is installed.
Prompts *installed = nullptr;

QWidget *owner() { return QApplication::activeWindow(); }
QString caption(const QString &title) { return title.isEmpty() ? QApplication::applicationName() : title; }

const QString kOk = QStringLiteral("ตกลง");
const QString kCancel = QStringLiteral("ยกเลิก");

// Qt ships no Thai texts for its standard buttons.
void speakThai(QMessageBox &box)
{
    const std::pair<QMessageBox::StandardButton, QString> texts[] = {
        {QMessageBox::Ok, kOk},
        {QMessageBox::Cancel, kCancel},
        {QMessageBox::Yes, QStringLiteral("ใช่")},
        {QMessageBox::No, QStringLiteral("ไม่ใช่")},
    };
    for (const auto &[which, text] : texts) {
        // button gives null for a button the box lacks, so one table serves every box.
        if (QAbstractButton *b = box.button(which))
            b->setText(text);
    }
}
}

Prompts &Prompts::current()
{
    static LivePrompts live;
    return installed ? *installed : live;
}

void Prompts::install(Prompts *p) { installed = p; }

void LivePrompts::run(QDialog &box) { box.exec(); }

int LivePrompts::showBox(int icon, const QString &title, const QString &text, int buttons, int defaultButton)
{
    QMessageBox box(QMessageBox::Icon(icon), caption(title), text, QMessageBox::StandardButtons(buttons), owner());
    box.setDefaultButton(QMessageBox::StandardButton(defaultButton));
    // Must follow the constructor, which creates the buttons to be renamed.
    speakThai(box);
    run(box);
    // run returns nothing, so the answer comes from the button the box recorded. When none was
    // clicked this is NoButton, which question and confirm both take as false.
    return box.standardButton(box.clickedButton());
}

void LivePrompts::info(const QString &text, const QString &title)
{
    showBox(QMessageBox::Information, title, text, QMessageBox::Ok, QMessageBox::Ok);
}

void LivePrompts::warning(const QString &text, const QString &title)
{
    showBox(QMessageBox::Warning, title, text, QMessageBox::Ok, QMessageBox::Ok);
}

void LivePrompts::error(const QString &text, const QString &title)
{
    showBox(QMessageBox::Critical, title, text, QMessageBox::Ok, QMessageBox::Ok);
}

bool LivePrompts::question(const QString &text, const QString &title)
{
    return showBox(QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes)
           == QMessageBox::Yes;
}

bool LivePrompts::confirm(const QString &text, const QString &title)
{
    return showBox(QMessageBox::Question, title, text, QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok)
           == QMessageBox::Ok;
}

std::optional<QString> LivePrompts::input(const QString &title, const QString &label, const QString &initial)
{
    QInputDialog box(owner());
    box.setInputMode(QInputDialog::TextInput);
    box.setWindowTitle(caption(title));
    box.setLabelText(label);
    box.setTextValue(initial);
    box.setOkButtonText(kOk);
    box.setCancelButtonText(kCancel);
    run(box);
    if (box.result() != QDialog::Accepted)
        return std::nullopt;
    // Accepting an empty box gives an empty string, which differs from the nullopt of a cancel.
    return box.textValue();
}
