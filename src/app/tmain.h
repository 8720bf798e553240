#pragma once
#include <QMainWindow>
#include <QMdiArea>
#include <QString>

class QMenu;
class QAction;
class QWidget;
class QCloseEvent;

// The main window: an MDI parent holding every other window, with the menu
// bar. Its start-up finds the data folder, takes the start-up copies of the
// settings record and locks the menu until somebody logs in.
class TMAIN : public QMainWindow {
    Q_OBJECT
public:
    // programFolder holds app_path.txt (the current folder when empty).
    explicit TMAIN(const QString &programFolder = {}, QWidget *parent = nullptr);
    ~TMAIN() override;

    // The start-up sequence. False when the data cannot be reached: the
    // error has been shown and the program must end.
    bool FormCreate();

    QMdiArea *mdiArea = nullptr;
    QWidget *Panel1 = nullptr;   // tool panel, never shown

    // The main window of the program, if one exists (window tests have none).
    static TMAIN *current();

    // Menus and commands by their component names.
    QMenu *menu(const QString &name) const;
    QAction *action(const QString &name) const;

public slots:
    void EXIT1Click();

protected:
    void closeEvent(QCloseEvent *e) override;
    virtual void FormClose();

private:
    // Steps 4 to 6 of the start-up on the main window's own connection: the
    // settings copies, and the port files brought in step with the record.
    // False with the message in error and the engine's result code in
    // failure (0 when the engine gave none).
    void upgradeDataFile();
    bool takeSettings(QString &error, int &failure);
    // A file the engine cannot read: its reason and the offer of the
    // database tools' repair. True when the repair succeeded.
    bool offerRepair(const QString &reason);

    QString m_programFolder;
    bool m_closing = false;
};
