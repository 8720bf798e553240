#include "harness/window_test.h"

#include "common/data_folder.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/password_hash.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSqlQuery>

const QString DataFolderTest::kAdminPassword = QStringLiteral("admin-test-1");

namespace {
// Building the schema once and copying it keeps each test's set-up cheap.
QString templateFolder()
{
    // Both statics last until the program ends, so the first test pays for the build and later
    // ones only copy. The folder is removed at exit.
    static QTemporaryDir dir;
    static bool made = false;
    if (!made) {
        QString error;
        const bool ok = DataFolder::create(dir.path() + QStringLiteral("/data"), DataFolderTest::kAdminPassword, &error);
        // Without the template no test on this fixture could run, so the whole program stops here.
        if (!ok)
            qFatal("cannot make the template data folder: %s", qPrintable(error));
        made = true;
    }
    return dir.path() + QStringLiteral("/data");
}

void copyFolder(const QString &from, const QString &to)
{
    // Created before the entries are copied, because QFile::copy does not make missing folders.
    QDir().mkpath(to);
    const QDir src(from);
    for (const QFileInfo &entry : src.entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QString target = to + QLatin1Char('/') + entry.fileName();
        if (entry.isDir())
            copyFolder(entry.filePath(), target);
        else
            QFile::copy(entry.filePath(), target);
    }
}
}

void DataFolderTest::SetUp()
{
    // App is global and outlives a test, so it is reset here as well as in TearDown.
    App = AppState{};
    Clock::reset();
    tempDir = std::make_unique<QTemporaryDir>();
    // A fatal failure in SetUp makes GoogleTest skip the test body, but TearDown still runs.
    ASSERT_TRUE(tempDir->isValid());
    copyFolder(templateFolder(), tempDir->path() + QStringLiteral("/data"));
    App.AppPath = dataFolder();
    App.DbFileName = dataFile(QStringLiteral("data.abs"));
    App.DbMaxConnections = 5;
    App.DbMultiUser = true;
    App.PrintCopy = 1;
    Prompts::install(&prompts);
    Shell::install(&shell);
    Sound::install(&sound);
    QString error;
    ASSERT_TRUE(db.open(App.DbFileName, &error)) << error.toStdString();
}

void DataFolderTest::TearDown()
{
    db.close();
    Prompts::install(nullptr);
    Shell::install(nullptr);
    Sound::install(nullptr);
    Clock::reset();
    App = AppState{};
}

QString DataFolderTest::dataFolder() const { return tempDir->path() + QStringLiteral("/data/"); }

QString DataFolderTest::dataFile(const QString &name) const { return dataFolder() + name; }

std::unique_ptr<Db> DataFolderTest::openSecondConnection() const
{
    auto second = std::make_unique<Db>();
    QString error;
    // EXPECT rather than ASSERT, as the function returns a value. The pointer is never null, even
    // when opening failed.
    EXPECT_TRUE(second->open(App.DbFileName, &error)) << error.toStdString();
    return second;
}

int DataFolderTest::rowCount(const QString &table, const QString &where, const QVariantMap &params) const
{
    // table and where go into the SQL as written; values belong in params, under the placeholder
    // names used in where.
    QString sql = QStringLiteral("SELECT count(*) FROM ") + table;
    if (!where.isEmpty())
        sql += QStringLiteral(" WHERE ") + where;
    return db.scalar(sql, params).toInt();
}

void DataFolderTest::setSettings(const QVariantMap &columns) const
{
    QStringList sets;
    QVariantMap params;
    int i = 0;
    for (auto it = columns.constBegin(); it != columns.constEnd(); ++it, ++i) {
        // Column names cannot be bound, so they go into the text and only the values become
        // parameters. The map {A: 1, B: 2} gives "A = :p0, B = :p1" with :p0 = 1 and :p1 = 2. At
        // least one column is needed for a complete statement.
        sets << QStringLiteral("%1 = :p%2").arg(it.key()).arg(i);
        params.insert(QStringLiteral(":p%1").arg(i), it.value());
    }
    // There is no WHERE, so every row of the table is updated.
    db.exec(QStringLiteral("UPDATE veldasys SET ") + sets.join(QStringLiteral(", ")), params);
}

void DataFolderTest::writeDataFile(const QString &name, const QByteArray &data) const
{
    QFile f(dataFile(name));
    // ASSERT leaves only this method: the test is marked failed, yet its body goes on after the
    // call.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(data);
}

QByteArray DataFolderTest::readDataFile(const QString &name) const
{
    QFile f(dataFile(name));
    // A file that cannot be opened and an empty file both give an empty array.
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

void WindowTest::TearDown()
{
    // Windows close while db, App and the scripted prompts are still in place for any code their
    // closing runs.
    closeAllWindows();
    DataFolderTest::TearDown();
}

QAbstractButton *WindowTest::button(QWidget *w, const QString &caption)
{
    // The search covers nested children too, and the first match wins when two buttons share a
    // caption.
    for (QAbstractButton *b : w->findChildren<QAbstractButton *>()) {
        QString text = b->text();
        // The mnemonic mark is dropped on both sides, so "Save" and "&Save" find the same button.
        text.remove(QLatin1Char('&'));
        QString wanted = caption;
        wanted.remove(QLatin1Char('&'));
        if (text == wanted)
            return b;
    }
    ADD_FAILURE() << "no button " << caption.toStdString();
    return nullptr;
}

void WindowTest::clickButton(QWidget *w, const QString &caption)
{
    // A missing button has already been reported by button(), so the click is simply skipped.
    if (QAbstractButton *b = button(w, caption))
        b->click();
}

QString WindowTest::cell(const QTableView *grid, int row, int column)
{
    return grid->model()->index(row, column).data().toString();
}

QStringList WindowTest::column(const QTableView *grid, int column)
{
    QStringList out;
    for (int r = 0; r < grid->model()->rowCount(); ++r)
        out << cell(grid, r, column);
    return out;
}

void WindowTest::closeAllWindows()
{
    for (ChildWindow *w : WindowHost::openWindows())
        w->closeWindow();
    // processEvents does not handle deferred deletes when no event loop is running, so they are
    // delivered explicitly; the null receiver means every object. Otherwise closed windows could
    // outlive the database they use.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
}
