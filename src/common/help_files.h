#pragma once
#include <QString>

class QToolButton;
class QWidget;

// The help shipped beside the program, opened through the shell. Paths are
// relative to the current folder (the program folder).
namespace HelpFiles {
// A video of the help-video folder, by file name.
QString video(const QString &fileName);
QString overviewVideo();   // the program overview
QString loginVideo();      // the login window
QString bookIndex();       // the help book's index page
QString productPage();     // the product page of the menu bar's picture

// The help picture of a window: a flat question-mark button the window
// connects to its own help handler.
QToolButton *makePicture(QWidget *parent, const QString &objectName);
}
