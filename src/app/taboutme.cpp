/*
 * Shows the product name, version and licence terms in a child window, with two labels that act as
 * links and a picture button that closes it. The constructor builds the widgets and installs the
 * window as event filter on the panel and both labels. The filter then turns mouse releases into
 * opened pages and mouse movement into the web label's colour. The terms are loaded later, in
 * FormCreate, from the folder the constructor stored.
 */
#include "app/taboutme.h"

#include "platform/files.h"
#include "platform/shell.h"

#include <QDir>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QStringDecoder>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

const QString TAboutMe::kWebPage = QStringLiteral("https://roomvarn.example/");
const QString TAboutMe::kRightsPage = QStringLiteral("https://roomvarn.example/licence");

// An empty folder is replaced by the current one at construction, so a later change of the current
// folder does not move the search.
TAboutMe::TAboutMe(const QString &licenceFolder, QWidget *parent)
    : ChildWindow(parent), m_licenceFolder(licenceFolder.isEmpty() ? QDir::currentPath() : licenceFolder)
{
    setObjectName(QStringLiteral("AboutMe"));
    setWindowTitle(QStringLiteral(" เกี่ยวกับเรา - ทีมงาน Roomvarn"));

    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    // A plain frame does not paint its Window colour by itself. Without this the white text that
    // the labels inherit from the panel's palette would stand on the default background.
    Panel1->setAutoFillBackground(true);
    QPalette dark = Panel1->palette();
    dark.setColor(QPalette::Window, QColor(0x1f, 0x3a, 0x5f));
    dark.setColor(QPalette::WindowText, Qt::white);
    Panel1->setPalette(dark);
    // Without tracking, Qt reports moves only while a button is held, and the web label would not
    // turn white again when the pointer merely passes over the panel.
    Panel1->setMouseTracking(true);
    Panel1->installEventFilter(this);
    outer->addWidget(Panel1);

    auto *v = new QVBoxLayout(Panel1);
    auto *head = new QHBoxLayout;
    auto *titles = new QVBoxLayout;
    productLabel = new QLabel(QStringLiteral("Roomvarn"), Panel1);
    productLabel->setObjectName(QStringLiteral("productLabel"));
    QFont big = productLabel->font();
    big.setPointSize(big.pointSize() + 10);
    big.setBold(true);
    productLabel->setFont(big);
    descriptionLabel = new QLabel(QStringLiteral("โปรแกรมบริหารหอพัก-อพาร์ทเม้นท์"), Panel1);
    descriptionLabel->setObjectName(QStringLiteral("descriptionLabel"));
    versionLabel = new QLabel(QStringLiteral("VER 3.06"), Panel1);
    versionLabel->setObjectName(QStringLiteral("versionLabel"));
    titles->addWidget(productLabel);
    titles->addWidget(descriptionLabel);
    titles->addWidget(versionLabel);
    head->addLayout(titles, 1);
    closePicture = new QToolButton(Panel1);
    closePicture->setObjectName(QStringLiteral("closePicture"));
    closePicture->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
    closePicture->setIconSize(QSize(32, 32));
    closePicture->setAutoRaise(true);
    closePicture->setToolTip(QStringLiteral("เลิก... ครับ"));
    head->addWidget(closePicture, 0, Qt::AlignTop);
    v->addLayout(head);

    Memo1 = new QPlainTextEdit(Panel1);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    v->addWidget(Memo1, 1);

    webLabel = new QLabel(kWebPage, Panel1);
    webLabel->setObjectName(QStringLiteral("webLabel"));
    webLabel->setCursor(Qt::PointingHandCursor);
    // QLabel has no clicked signal, so clicks on both labels are caught in eventFilter().
    webLabel->installEventFilter(this);
    rightsLabel = new QLabel(QStringLiteral("© ทีมงาน Roomvarn  สงวนลิขสิทธิ์ตามเงื่อนไขการใช้งานข้างต้น"), Panel1);
    rightsLabel->setObjectName(QStringLiteral("rightsLabel"));
    rightsLabel->setCursor(Qt::PointingHandCursor);
    rightsLabel->installEventFilter(this);
    v->addWidget(webLabel);
    v->addWidget(rightsLabel);
    setWebLabelColour(Qt::white);

    connect(closePicture, &QToolButton::clicked, this, &TAboutMe::closePictureClick);
    resize(560, 420);
}

void TAboutMe::FormCreate()
{
    // Text only: the window has no use for the database file.
    Database1.close();
    loadLicence();
}

// Outside an MDI frame the cast gives null and nothing happens. CustomizeWindowHint drops the
// default title bar buttons, and WindowTitleHint brings back the title alone.
void TAboutMe::FormActivate()
{
    // No system buttons: the closing picture is the way out.
    if (auto *frame = qobject_cast<QMdiSubWindow *>(parentWidget()))
        frame->setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
}

void TAboutMe::loadLicence()
{
    // Without the file the memo stays empty; the rest of the window is set.
    QByteArray data;
    if (!Files::readAll(Files::findCaseBlind(m_licenceFolder, QStringLiteral("RoomvarnLC.txt")), data))
        return;
    // UTF-8 is tried first because its errors can be detected. In the Thai code page a letter can
    // be the single byte 0xA1, which cannot start a UTF-8 sequence, so such a file sets
    // hasError(). Plain ASCII passes as UTF-8 and reads the same either way.
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8.decode(data);
    if (utf8.hasError()) {
        // an older terms file in the Thai code page
        QStringDecoder thai("windows-874");
        // Not every Qt build can decode this code page. If it is missing, the UTF-8 result is
        // shown, with replacement characters for the bad bytes.
        if (thai.isValid())
            text = thai.decode(data);
    }
    Memo1->setPlainText(text);
}

void TAboutMe::setWebLabelColour(const QColor &colour)
{
    // The palette is copied, changed and set back, so the label's other colours stay as they were.
    QPalette p = webLabel->palette();
    p.setColor(QPalette::WindowText, colour);
    webLabel->setPalette(p);
}

bool TAboutMe::eventFilter(QObject *watched, QEvent *e)
{
    if (watched == webLabel) {
        // There is no handling of Leave: yellow lasts until Panel1 itself receives a mouse move.
        if (e->type() == QEvent::Enter)
            setWebLabelColour(Qt::yellow);
        else if (e->type() == QEvent::MouseButtonRelease)
            webLabelClick();
    } else if (watched == rightsLabel) {
        if (e->type() == QEvent::MouseButtonRelease)
            rightsLabelClick();
    } else if (watched == Panel1 && e->type() == QEvent::MouseMove) {
        setWebLabelColour(Qt::white);
    }
    // The event is passed on even after it was acted upon, so the widgets keep their normal
    // behaviour.
    return ChildWindow::eventFilter(watched, e);
}

void TAboutMe::webLabelClick() { Shell::current().open(kWebPage); }

void TAboutMe::rightsLabelClick() { Shell::current().open(kRightsPage); }

void TAboutMe::closePictureClick() { closeWindow(); }
