// scripts/build, run from a copy of the repository's script with a cmake
// that notes how it was called.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

namespace {

// Every test gets a temporary root with the real script in scripts and a recording cmake in bin,
// so a run of the script builds nothing and leaves its cmake calls in cmake.txt.
class BuildScriptTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        root = QDir(dir.path()).absolutePath();
        ASSERT_TRUE(QDir().mkpath(root + "/scripts"));
        ASSERT_TRUE(QDir().mkpath(root + "/bin"));
        ASSERT_TRUE(QFile::copy(QStringLiteral(ROOMVARN_SOURCE_DIR "/scripts/build"), root + "/scripts/build"));
        QFile cmake(root + "/bin/cmake");
        ASSERT_TRUE(cmake.open(QIODevice::WriteOnly));
        // Appends one line of arguments for each call, since the script calls cmake more than
        // once. The log is found from the command's own path, so the working directory does not
        // matter.
        cmake.write("#!/usr/bin/env bash\necho \"$*\" >> \"$(dirname \"$0\")/../cmake.txt\"\n");
        cmake.close();
        cmake.setPermissions(cmake.permissions() | QFileDevice::ExeOwner);
    }
    // Runs the script with ROOMVARN_BUILD_JOBS set to jobs (unset when
    // null); its exit code.
    int run(const char *jobs, const QStringList &args = {})
    {
        // The log only grows, so lines of an earlier run would otherwise be taken for this one's.
        QFile::remove(root + "/cmake.txt");
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // A job count set in the tester's own environment must not reach the run that expects
        // none.
        env.remove("ROOMVARN_BUILD_JOBS");
        if (jobs)
            env.insert("ROOMVARN_BUILD_JOBS", QString::fromLatin1(jobs));
        // The recording cmake must come before an installed one; the rest of the path stays for
        // bash and the tools the scripts use.
        env.insert("PATH", root + "/bin:" + env.value("PATH"));
        p.setProcessEnvironment(env);
        p.start("bash", QStringList{root + "/scripts/build"} + args);
        EXPECT_TRUE(p.waitForFinished(30000));
        error = QString::fromUtf8(p.readAllStandardError());
        return p.exitCode();
    }
    // The build call cmake got (its second line).
    QString buildCall() const
    {
        QFile f(root + "/cmake.txt");
        if (!f.open(QIODevice::ReadOnly))
            return {};
        const QStringList lines = QString::fromUtf8(f.readAll()).split('\n', Qt::SkipEmptyParts);
        // value() gives an empty string when there is no second line, which is how a run refused
        // before building shows.
        return lines.value(1);
    }

    QTemporaryDir dir;
    QString root, error;
};

TEST_F(BuildScriptTest, TheJobCountComesFromTheEnvironmentElseEveryProcessor)
{
    ASSERT_EQ(run("3", {"--target", "roomvarn"}), 0) << error.toStdString();
    EXPECT_EQ(buildCall(), "--build " + root + "/build --parallel 3 --target roomvarn");

    ASSERT_EQ(run(nullptr), 0) << error.toStdString();
    QProcess nproc;
    // The expected count is asked of the machine, as it differs from one to the next.
    nproc.start("nproc", {});
    ASSERT_TRUE(nproc.waitForFinished());
    EXPECT_EQ(buildCall(), "--build " + root + "/build --parallel " + QString::fromLatin1(nproc.readAllStandardOutput()).trimmed());
}

TEST_F(BuildScriptTest, AJobCountThatIsNoNumberIsRefusedBeforeBuilding)
{
    // A zero is a number but no usable job count, so it is refused with the others.
    for (const char *bad : {"0", "many", "-2", "4; rm -rf x"}) {
        EXPECT_EQ(run(bad), 2) << bad;
        EXPECT_TRUE(error.contains("ROOMVARN_BUILD_JOBS")) << bad;
        EXPECT_TRUE(buildCall().isEmpty()) << bad;
    }
}

}  // namespace
