#include "app/tmain.h"
#include "common/data_folder.h"
#include "platform/fonts.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QTextStream>
#include <cstdio>
#include <termios.h>
#include <unistd.h>

namespace {

// The administrator's first password: ROOMVARN_ADMIN_PASSWORD, else asked on
// the terminal without echo.
QString adminPassword()
{
    const QByteArray fromEnv = qgetenv("ROOMVARN_ADMIN_PASSWORD");
    if (!fromEnv.isEmpty())
        return QString::fromUtf8(fromEnv);
    QTextStream out(stdout);
    QTextStream in(stdin);
    termios saved{};
    const bool tty = isatty(STDIN_FILENO) && tcgetattr(STDIN_FILENO, &saved) == 0;
    auto ask = [&](const QString &prompt) {
        out << prompt << Qt::flush;
        if (tty) {
            termios quiet = saved;
            quiet.c_lflag &= ~static_cast<tcflag_t>(ECHO);
            tcsetattr(STDIN_FILENO, TCSANOW, &quiet);
        }
        const QString line = in.readLine();
        if (tty) {
            tcsetattr(STDIN_FILENO, TCSANOW, &saved);
            out << Qt::endl;
        }
        return line;
    };
    const QString first = ask(QStringLiteral("Password for admin: "));
    if (first.isEmpty())
        return {};
    if (ask(QStringLiteral("Repeat the password: ")) != first) {
        QTextStream(stderr) << "The passwords differ.\n";
        return {};
    }
    return first;
}

int makeDataFolder(const QString &folder, const QString &programFolder)
{
    const QString password = adminPassword();
    if (password.isEmpty()) {
        QTextStream(stderr) << "An empty password is not accepted.\n";
        return 2;
    }
    QString error;
    if (!DataFolder::create(folder, password, &error)) {
        QTextStream(stderr) << error << '\n';
        return 1;
    }
    if (!programFolder.isEmpty() && !DataFolder::writeAppPath(programFolder, QDir(folder).absolutePath(), &error)) {
        QTextStream(stderr) << error << '\n';
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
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
    parser.addOption(newData);
    parser.addOption(writePath);
    parser.process(app);

    if (parser.isSet(newData))
        return makeDataFolder(parser.value(newData), parser.value(writePath));

    TMAIN main;
    if (!main.FormCreate())
        return 1;
    main.showMaximized();
    return app.exec();
}
