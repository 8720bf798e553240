// scripts/run, run from a copy of the repository's scripts whose setup and
// build do nothing and whose program makes data folders with the real one
// and, started, notes the folder app_path.txt names.
#include "app/tmain.h"
#include "harness/window_test.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

namespace {

// Each test gets its own small repository in a temporary folder, so the script's files, the built
// program and app_path.txt all land there and not in the real source tree.
class RunScriptTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        ASSERT_TRUE(dir.isValid());
        root = QDir(dir.path()).absolutePath();
        ASSERT_TRUE(QDir().mkpath(root + "/scripts"));
        ASSERT_TRUE(QDir().mkpath(root + "/build/src"));
        ASSERT_TRUE(QFile::copy(QStringLiteral(ROOMVARN_SOURCE_DIR "/scripts/run"), root + "/scripts/run"));
        writeScript("scripts/setup", "exit 0\n");
        // Appends its arguments, one line a call, so a test can tell how often the build ran and
        // for which target.
        writeScript("scripts/build", "echo \"$*\" >> \"$(dirname \"$0\")/../built.txt\"\n");
        // Only a first argument of --new-data reaches the real program, and exec hands its exit
        // code straight back to the script. Any other start writes the working directory and the
        // content of app_path.txt to started.txt.
        writeScript("build/src/roomvarn",
                    "if [ \"$1\" = --new-data ]; then exec '" ROOMVARN_PROGRAM "' \"$@\"; fi\n"
                    "{ pwd; cat app_path.txt; echo; } > started.txt\n");
    }
    void TearDown() override
    {
        closeAllWindows();
        WindowTest::TearDown();
    }
    void writeScript(const QString &name, const QByteArray &body)
    {
        QFile f(root + "/" + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("#!/usr/bin/env bash\n" + body);
        f.close();
        // Files are created without the execute bit, and the script could not start them by path.
        f.setPermissions(f.permissions() | QFileDevice::ExeOwner);
    }
    QString read(const QString &name) const
    {
        QFile f(root + "/" + name);
        // A missing file reads as an empty string, so a comparison with expected text fails rather
        // than the read.
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }

    // Runs the script, with ROOMVARN_DATA set to data unless it is empty;
    // what it printed.
    QString run(const QString &data)
    {
        // Left from an earlier run, this file would hide that the program was not started this
        // time.
        QFile::remove(root + "/started.txt");
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // A value from the tester's own shell would turn a plain run into one on a named folder.
        env.remove("ROOMVARN_DATA");
        if (!data.isEmpty())
            env.insert("ROOMVARN_DATA", data);
        env.insert("ROOMVARN_ADMIN_PASSWORD", "first-pw");
        p.setProcessEnvironment(env);
        p.setWorkingDirectory(dir.path());
        p.start("bash", {root + "/scripts/run"});
        EXPECT_TRUE(p.waitForStarted());
        p.closeWriteChannel();
        EXPECT_TRUE(p.waitForFinished(60000));
        EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
        return QString::fromUtf8(p.readAllStandardOutput());
    }

    // The database the program started in the repository folder opens.
    QString openedFile()
    {
        TMAIN main(root);
        EXPECT_TRUE(main.FormCreate());
        return App.DbFileName;
    }

    // The first holds the repository copy, the second a data folder outside it.
    QTemporaryDir dir, elsewhere;
    QString root;
};

TEST_F(RunScriptTest, EachRunOpensTheFolderItNamesAndANewOneIsAnnounced)
{
    // Both paths end in a slash because app_path.txt is compared with them character by character.
    const QString other = QDir(elsewhere.path()).absolutePath() + "/shared/";
    const QString own = root + "/data/";

    QString said = run(other);
    EXPECT_TRUE(QFile::exists(other + "data.abs"));
    EXPECT_EQ(read("app_path.txt"), other);
    EXPECT_EQ(read("started.txt"), root + "\n" + other + "\n") << "started in the repository on that folder";
    EXPECT_EQ(openedFile(), other + "data.abs");
    // Making a new folder must tell the user where it is, which user name to log in with, and the
    // menu entries for logging in, in Thai and in English.
    for (const QString &text : {other, QStringLiteral("admin"), QStringLiteral("\"เริ่ม / เลิก\""),
                                QStringLiteral("\"Login / Logout\"")})
        EXPECT_TRUE(said.contains(text)) << text.toStdString() << " missing from: " << said.toStdString();

    said = run({});
    EXPECT_TRUE(QFile::exists(own + "data.abs"));
    EXPECT_EQ(read("app_path.txt"), own) << "a plain run opens data/ again";
    EXPECT_EQ(read("started.txt"), root + "\n" + own + "\n");
    EXPECT_EQ(openedFile(), own + "data.abs");
    EXPECT_TRUE(said.contains(own)) << said.toStdString();

    // The folder from the first run again: app_path.txt must switch back, though nothing new is
    // made.
    said = run(other);
    EXPECT_EQ(read("app_path.txt"), other);
    EXPECT_EQ(openedFile(), other + "data.abs");
    EXPECT_FALSE(said.contains("admin")) << "an existing folder is only opened: " << said.toStdString();

    // One line for each of the three runs, the last included, although its data folder already
    // existed.
    EXPECT_EQ(read("built.txt"), QStringLiteral("--target roomvarn\n").repeated(3)) << "only the program is built";
}

}  // namespace
