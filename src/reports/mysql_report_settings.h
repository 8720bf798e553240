#pragma once
#include <QString>

// Where the product report finds its MySQL server: five settings of the
// user's own, in "roomvarn/mysql_report.ini" under the user's configuration
// folder ($XDG_CONFIG_HOME, else ~/.config), keys host, port, user,
// password and schema. The file must be readable by its owner only; it is
// never in the shared data folder, and nothing is built in.
struct MySqlReportSettings {
    QString host, user, password, schema;
    int port = 0;

    static QString filePath();

    // The settings, or false with a message saying what is missing or
    // wrong (the password itself never appears in it).
    static bool read(MySqlReportSettings *out, QString *message);
};
