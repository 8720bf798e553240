#pragma once
#include "common/app_state.h"
#include "common/child_window.h"
#include "harness/recording_devices.h"
#include "harness/scripted_prompts.h"
#include "platform/db.h"

#include <QAbstractButton>
#include <QStringList>
#include <QTableView>
#include <QTemporaryDir>
#include <QVariantMap>
#include <gtest/gtest.h>
#include <memory>

// A test with its own data folder: a fresh data.abs (every table, the shipped
// rows, the administrator "admin" with the password kAdminPassword), the
// folders and port files of a new data folder, App reset and pointed at it,
// scripted prompts, a recording shell and sound, and a connection `db` for
// checking rows.
class DataFolderTest : public ::testing::Test {
public:
    static const QString kAdminPassword;

protected:
    void SetUp() override;
    void TearDown() override;

    QString dataFolder() const;              // ends with "/"
    QString dataFile(const QString &name) const;
    // A new connection of its own, e.g. a second workstation.
    std::unique_ptr<Db> openSecondConnection() const;

    int rowCount(const QString &table, const QString &where = {}, const QVariantMap &params = {}) const;
    QVariant value(const QString &sql, const QVariantMap &params = {}) const { return db.scalar(sql, params); }
    void exec(const QString &sql, const QVariantMap &params = {}) const { db.exec(sql, params); }
    // Sets columns of the settings row.
    void setSettings(const QVariantMap &columns) const;
    void writeDataFile(const QString &name, const QByteArray &data) const;
    QByteArray readDataFile(const QString &name) const;

    std::unique_ptr<QTemporaryDir> tempDir;
    ScriptedPrompts prompts;
    RecordingShell shell;
    RecordingSound sound;
    Db db;
};

// DataFolderTest plus window helpers.
class WindowTest : public DataFolderTest {
protected:
    void TearDown() override;

    // The road the menu takes: makes, connects, shows and activates T.
    template <class T, class... Args> T *openWindow(Args &&...args)
    {
        T *w = openChild<T>(std::forward<Args>(args)...);
        EXPECT_NE(w, nullptr) << "window could not be opened";
        return w;
    }
    // The button of w whose caption (without "&") is caption; fails when absent.
    static QAbstractButton *button(QWidget *w, const QString &caption);
    static void clickButton(QWidget *w, const QString &caption);
    // The texts a list grid shows: one cell, and one column top to bottom.
    static QString cell(const QTableView *grid, int row, int column);
    static QStringList column(const QTableView *grid, int column);
    // Closes every open child window and lets deferred deletes run.
    static void closeAllWindows();
};
