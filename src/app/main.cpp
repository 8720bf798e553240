/*
 * Starts the program in one of two ways. With --new-data it makes a data folder and exits with a
 * code, never entering the event loop: 0 when done, 1 when the work failed, 2 when the input was
 * refused. Otherwise it opens the main window and runs until the program ends. The administrator's
 * password is taken from the environment first in both cases, but only the making of a folder uses
 * it.
 */
#include "app/first_password.h"
#include "app/tmain.h"
#include "common/data_folder.h"
#include "platform/files.h"
#include "platform/fonts.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QTextStream>
#include <cstdio>
#include <termios.h>
#include <unistd.h>

namespace {

// The administrator's first password: the one from the environment, else
// asked on the terminal without echo.
QString adminPassword(const QString &fromEnvironment)
{
    if (!fromEnvironment.isEmpty())
        return fromEnvironment;
    QTextStream out(stdout);
    // Both questions read through this one stream. It may read ahead, so with piped input a new
    // stream for the second question could miss a line already buffered by the first.
    QTextStream in(stdin);
    termios saved{};
    // With piped input the terminal settings are left alone, and the password is still expected
    // twice, on two lines.
    const bool tty = isatty(STDIN_FILENO) && tcgetattr(STDIN_FILENO, &saved) == 0;
    auto ask = [&](const QString &prompt) {
        out << prompt << Qt::flush;
        if (tty) {
            // Only a copy is changed; saved keeps the settings to go back to.
            termios quiet = saved;
            quiet.c_lflag &= ~static_cast<tcflag_t>(ECHO);
            tcsetattr(STDIN_FILENO, TCSANOW, &quiet);
        }
        const QString line = in.readLine();
        if (tty) {
            tcsetattr(STDIN_FILENO, TCSANOW, &saved);
            // The user's Enter was not echoed, so the line break is printed here.
            out << Qt::endl;
        }
        return line;
    };
    const QString first = ask(QStringLiteral("Password for admin: "));
    // End of input also arrives as an empty line. An empty result is how the caller learns that
    // there is no usable password.
    if (first.isEmpty())
        return {};
    if (ask(QStringLiteral("Repeat the password: ")) != first) {
        QTextStream(stderr) << "The passwords differ.\n";
        return {};
    }
    return first;
}

int makeDataFolder(const QString &folder, const QString &programFolder, const QList<DataFolder::RoomSeed> &rooms,
                   const QString &passwordFromEnvironment)
{
    // The password is settled before anything is written, so a refusal leaves no folder behind.
    const QString password = adminPassword(passwordFromEnvironment);
    if (password.isEmpty()) {
        QTextStream(stderr) << "An empty password is not accepted.\n";
        return 2;
    }
    QString error;
    if (!DataFolder::create(folder, password, rooms, &error)) {
        QTextStream(stderr) << error << '\n';
        return 1;
    }
    // Written only after the folder exists, so the path file never names one that could not be
    // made. The path is made absolute because a relative one would depend on the directory the
    // program is started from. If this step fails, the new data folder stays.
    if (!programFolder.isEmpty() && !DataFolder::writeAppPath(programFolder, QDir(folder).absolutePath(), &error)) {
        QTextStream(stderr) << error << '\n';
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    // Before anything else can start a program that would inherit it.
    const QString passwordFromEnvironment = FirstPassword::takeFromEnvironment();
    // Making a data folder shows no window, so it must also work where there
    // is no display (a first start over a remote shell).
    for (int i = 1; i < argc; ++i) {
        // The arguments are searched by hand because the platform must be set before the
        // QApplication is constructed, and the parser runs after it. Both "--new-data folder" and
        // "--new-data=folder" are matched. A platform chosen by the caller is kept.
        const QByteArray arg(argv[i]);
        if ((arg == "--new-data" || arg.startsWith("--new-data=")) && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Roomvarn %1").arg(QStringLiteral(ROOMVARN_VERSION)));
    QApplication::setApplicationVersion(QStringLiteral(ROOMVARN_VERSION));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Roomvarn: dormitory and apartment management"));
    parser.addHelpOption();
    QCommandLineOption newData(QStringLiteral("new-data"),
                               QStringLiteral("Make a new data folder <folder> (data.abs with its tables and shipped rows) and exit."),
                               QStringLiteral("folder"));
    QCommandLineOption writePath(QStringLiteral("write-app-path"),
                                 QStringLiteral("With --new-data: write app_path.txt naming the new folder into <program-folder>."),
                                 QStringLiteral("program-folder"));
    QCommandLineOption roomCount(QStringLiteral("rooms"),
                                 QStringLiteral("With --new-data: the new database comes with <count> rooms."),
                                 QStringLiteral("count"));
    QCommandLineOption firstRoom(QStringLiteral("first-room"),
                                 QStringLiteral("With --rooms: the first room's code (at most 5 characters, ending in digits; default 101)."),
                                 QStringLiteral("code"), QStringLiteral("101"));
    QCommandLineOption roomsCsv(QStringLiteral("rooms-csv"),
                                QStringLiteral("With --new-data: the rooms from a UTF-8 CSV file of code, name, price, tax rate."),
                                QStringLiteral("file"));
    parser.addOption(newData);
    parser.addOption(writePath);
    parser.addOption(roomCount);
    parser.addOption(firstRoom);
    parser.addOption(roomsCsv);
    // Prints the help or reports an unknown option and ends the program itself, so the code below
    // sees only options that were understood.
    parser.process(app);

    // The other options are read only in this branch and have no effect without --new-data.
    if (parser.isSet(newData)) {
        QList<DataFolder::RoomSeed> rooms;
        QString error;
        if (parser.isSet(roomCount) && parser.isSet(roomsCsv)) {
            QTextStream(stderr) << "Give either --rooms or --rooms-csv.\n";
            return 2;
        }
        if (parser.isSet(roomCount)) {
            bool ok = false;
            const int count = parser.value(roomCount).toInt(&ok);
            if (!ok || !DataFolder::roomsFromCount(count, parser.value(firstRoom), rooms, &error)) {
                // ok tells the two failures apart: "--rooms 12a" is not a number and leaves error
                // empty, while a number that roomsFromCount refuses comes with its own message.
                QTextStream(stderr) << (ok ? error : QStringLiteral("--rooms needs a whole number.")) << '\n';
                return 2;
            }
        } else if (parser.isSet(roomsCsv)) {
            QByteArray csv;
            if (!Files::readAll(parser.value(roomsCsv), csv, &error) || !DataFolder::roomsFromCsv(csv, rooms, &error)) {
                QTextStream(stderr) << parser.value(roomsCsv) << ": " << error << '\n';
                return 2;
            }
        }
        // With neither --rooms nor --rooms-csv the list of rooms is empty.
        return makeDataFolder(parser.value(newData), parser.value(writePath), rooms, passwordFromEnvironment);
    }

    TMAIN main;
    // When this returns false the program ends with 1 before any window is shown from here.
    if (!main.FormCreate())
        return 1;
    main.showMaximized();
    return app.exec();
}
