#pragma once
#include "common/child_window.h"

#include <QString>

class QFrame;
class QLabel;
class QPlainTextEdit;
class QToolButton;

// The product's identity and its licence terms ("RoomvarnLC.txt").
class TAboutMe : public ChildWindow {
    Q_OBJECT
public:
    // licenceFolder holds "RoomvarnLC.txt" (the current folder when empty).
    explicit TAboutMe(const QString &licenceFolder = {}, QWidget *parent = nullptr);

    static const QString kWebPage;      // the web label's address
    static const QString kRightsPage;   // the rights notice's address

    QFrame *Panel1 = nullptr;
    QLabel *productLabel = nullptr;       // "Roomvarn"
    QLabel *descriptionLabel = nullptr;   // "โปรแกรมบริหารหอพัก-อพาร์ทเม้นท์"
    QLabel *versionLabel = nullptr;       // "VER 3.06"
    QPlainTextEdit *Memo1 = nullptr;      // the licence terms, read-only
    QLabel *webLabel = nullptr;
    QLabel *rightsLabel = nullptr;
    QToolButton *closePicture = nullptr;  // hint "เลิก... ครับ"

public slots:
    void webLabelClick();
    void rightsLabelClick();
    void closePictureClick();

protected:
    void FormCreate() override;
    void FormActivate() override;
    bool eventFilter(QObject *watched, QEvent *e) override;

private:
    void setWebLabelColour(const QColor &colour);
    void loadLicence();

    QString m_licenceFolder;
};
