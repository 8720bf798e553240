/*
 * Builds the relative paths of the help videos and pages, and the button a window shows for its
 * help.
 */
#include "common/help_files.h"

#include <QStyle>
#include <QToolButton>

QString HelpFiles::video(const QString &fileName) { return QStringLiteral("help_video/") + fileName; }

QString HelpFiles::overviewVideo() { return video(QStringLiteral("overview.mp4")); }

QString HelpFiles::loginVideo() { return video(QStringLiteral("login.mp4")); }

QString HelpFiles::bookIndex() { return QStringLiteral("help_book/index.html"); }

QString HelpFiles::productPage() { return QStringLiteral("Product/product.html"); }

QToolButton *HelpFiles::makePicture(QWidget *parent, const QString &objectName)
{
    // The parent widget owns the button and deletes it; the caller still has to place it and
    // connect its click.
    auto *b = new QToolButton(parent);
    b->setObjectName(objectName);
    b->setIcon(b->style()->standardIcon(QStyle::SP_MessageBoxQuestion));
    b->setAutoRaise(true);
    return b;
}
