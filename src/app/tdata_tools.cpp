/*
 * Runs the repair and compact tools on the database file and afterwards shows the office name read
 * from it. Both buttons lead to run(), which looks up the data folder, closes the window's own
 * connection, does the work under a wait cursor and reports the result. The connection is opened
 * only briefly to read the name and is closed again, so between operations the window holds no
 * connection. The name box therefore stays blank until the first operation has run.
 */
#include "app/tdata_tools.h"

#include "common/app_state.h"
#include "common/data_folder.h"
#include "platform/db_maintenance.h"
#include "platform/files.h"
#include "platform/prompts.h"
#include "platform/wait_cursor.h"

#include <QApplication>
#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

// An empty folder means the current one at construction; run() looks up the data folder from here
// each time.
Tdata_tools::Tdata_tools(const QString &programFolder, QWidget *parent)
    : ChildWindow(parent), m_programFolder(programFolder.isEmpty() ? QDir::currentPath() : programFolder)
{
    setObjectName(QStringLiteral("data_tools"));
    setWindowTitle(QStringLiteral(" แก้ไขฐานข้อมูล"));

    auto *outer = new QVBoxLayout(this);
    auto *office = new QHBoxLayout;
    office->addWidget(new QLabel(QStringLiteral("สถานประกอบการ"), this));
    officeNameBox = new QLineEdit(this);
    officeNameBox->setObjectName(QStringLiteral("officeNameBox"));
    officeNameBox->setReadOnly(true);
    office->addWidget(officeNameBox, 1);
    outer->addLayout(office);

    auto *grid = new QGridLayout;
    repairButton = new QPushButton(QStringLiteral("Repair"), this);
    repairButton->setObjectName(QStringLiteral("repairButton"));
    repairLabel = new QLabel(QStringLiteral("สำหรับแก้ไขฐานข้อมูลที่มีปัญหา Index ไม่สามารถค้นหาข้อมูลได้"), this);
    repairLabel->setObjectName(QStringLiteral("repairLabel"));
    compactButton = new QPushButton(QStringLiteral("Compact"), this);
    compactButton->setObjectName(QStringLiteral("compactButton"));
    compactLabel = new QLabel(QStringLiteral("สำหรับแก้ไขฐานข้อมูลที่มีขนาดโตผิดปกติ"), this);
    compactLabel->setObjectName(QStringLiteral("compactLabel"));
    grid->addWidget(repairButton, 0, 0);
    grid->addWidget(repairLabel, 0, 1);
    grid->addWidget(compactButton, 1, 0);
    grid->addWidget(compactLabel, 1, 1);
    outer->addLayout(grid);

    auto *bottom = new QHBoxLayout;
    bottom->addStretch(1);
    closeButton = new QPushButton(QStringLiteral("เลิก"), this);
    closeButton->setObjectName(QStringLiteral("closeButton"));
    bottom->addWidget(closeButton);
    outer->addLayout(bottom);

    // With auto-default off, Enter does not press the focused button. This matters because
    // FormActivate() puts the focus on compactButton, where a stray Enter would otherwise start
    // the work.
    for (QPushButton *b : {repairButton, compactButton, closeButton})
        b->setAutoDefault(false);
    connect(repairButton, &QPushButton::clicked, this, &Tdata_tools::repairClick);
    connect(compactButton, &QPushButton::clicked, this, &Tdata_tools::compactClick);
    connect(closeButton, &QPushButton::clicked, this, &Tdata_tools::closeClick);
}

void Tdata_tools::FormCreate()
{
    // The tools connect only while they work: an idle tools window must not
    // count as a user of the file.
    Database1.close();
}

void Tdata_tools::FormActivate() { compactButton->setFocus(); }

void Tdata_tools::repairClick() { run(Operation::Repair); }

void Tdata_tools::compactClick() { run(Operation::Compact); }

void Tdata_tools::closeClick() { closeWindow(); }

// closeButton is left out, as it starts no work on the file.
void Tdata_tools::setButtonsEnabled(bool enabled)
{
    repairButton->setEnabled(enabled);
    compactButton->setEnabled(enabled);
}

void Tdata_tools::run(Operation op)
{
    // The data folder may have been moved to another workstation's share
    // since the start, so it is read anew.
    QString appPath;
    QString error;
    // A failure returns before the buttons are disabled and before App.DbFileName changes, so
    // there is nothing to restore.
    if (!DataFolder::readAppPath(m_programFolder, appPath, &error)) {
        prompts().error(error);
        return;
    }
    // App is shared by the whole program, so the new path stays in force after this window closes.
    App.DbFileName = Files::join(appPath, QStringLiteral("data.abs"));

    setButtonsEnabled(false);
    Database1.close();
    QString failure;
    QString notice;
    {
        WaitCursor wait;
        // The tools report differently: repair returns its error text, while compact returns false
        // and may leave the text empty. The fallback text fills that gap, because an empty failure
        // is the only sign of success below.
        if (op == Operation::Repair)
            failure = DbMaintenance::repair(App.DbFileName, &notice);
        else if (!DbMaintenance::compact(App.DbFileName, &failure) && failure.isEmpty())
            failure = QStringLiteral("บีบอัดฐานข้อมูลไม่สำเร็จ");
    }
    if (failure.isEmpty()) {
        prompts().info(QStringLiteral("เสร็จแล้ว ..."));
        // A rebuilt file may lack what could not be read: the user is told
        // where the damaged one was kept.
        if (!notice.isEmpty())
            prompts().warning(notice);
    } else
        prompts().error(failure);
    // Reached after success and failure alike, so the user can try again or go on to the other
    // tool.
    setButtonsEnabled(true);
    showOfficeName();
}

void Tdata_tools::showOfficeName()
{
    QString error;
    // A file that cannot be opened only empties the box without a message, since run() has already
    // reported the result of the work.
    if (!Database1.open(App.DbFileName, &error)) {
        officeNameBox->clear();
        return;
    }
    try {
        officeNameBox->setText(Database1.scalar(QStringLiteral("Select of_name from veldasys")).toString());
    } catch (const DbError &) {
        officeNameBox->clear();
    }
    // Also reached after a failed query, because the handler above swallows the error; the
    // connection must not stay open while the window is idle.
    Database1.close();
}
