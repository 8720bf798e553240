#pragma once
#include "common/child_window.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSqlQueryModel>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>

class ThaiDateEdit;

// The contract window: opened to open a room (BookingMode other than "0")
// it lists the active contracts and adds, edits, deletes and prints them;
// opened to close a room ("0") it ends a contract through the close panel.
class Troom_booking : public ChildWindow {
    Q_OBJECT
public:
    enum class Mode { Browse, Add, Edit };

    explicit Troom_booking(QWidget *parent = nullptr);

    // Pages (tabs hidden).
    QTabWidget *PageControl1 = nullptr;
    QWidget *TabSheet1 = nullptr;   // contract list
    QWidget *TabSheet2 = nullptr;   // entry
    QWidget *find = nullptr;        // room search
    QWidget *tab_blank = nullptr;   // free rooms
    QWidget *TabSheet3 = nullptr;   // list printout (never shown)

    // List page.
    QComboBox *displayChoice = nullptr;   // "ทั้งหมด" / "เฉพาะห้อง"
    QComboBox *sortChoice = nullptr;
    QGroupBox *roomFrame = nullptr;
    QLabel *roomLabel = nullptr;          // "ห้องที่ต้องการค้นหา"
    QLineEdit *roomBox = nullptr;
    QPushButton *roomSearchButton = nullptr;   // "ค้นหา"
    QPushButton *refreshButton = nullptr;      // "ประมวลผล"
    QPushButton *freeRoomsButton = nullptr;    // "ดูรายการห้องว่าง"
    QPushButton *noteButton = nullptr;         // the contract note
    QPushButton *printListButton = nullptr;    // "พิมพ์รายงาน"
    QPushButton *quitButton = nullptr;         // "เลิก"
    QPushButton *Button2 = nullptr;            // "เพิ่มการทำสัญญา"
    QPushButton *Button1 = nullptr;            // "แก้ไข"
    QPushButton *Button3 = nullptr;            // "ลบ"
    QPushButton *SpeedButton3 = nullptr;       // "ยกเลิกสัญญา - ปิดการใช้งานห้องพัก"
    QToolButton *Image1 = nullptr;             // help picture
    QTableView *listGrid = nullptr;
    QSqlQueryModel *listModel = nullptr;
    QPlainTextEdit *remarkView = nullptr;

    // Close panel.
    QGroupBox *Panel5 = nullptr;
    QComboBox *conditionChoice = nullptr;      // "สภาพปกติ" / "เกิดความเสียหาย หักเงินประกัน"
    QLabel *claimLabel = nullptr;
    QLineEdit *claimBox = nullptr;
    QLabel *claimUnit = nullptr;
    QPushButton *closeBackButton = nullptr;    // "กลับ ไม่ทำอะไร"
    QPushButton *Button15 = nullptr;           // "กลับ ดำเนินการยกเลิกสัญญา"

    // Entry page.
    ThaiDateEdit *startDate = nullptr;
    ThaiDateEdit *endDate = nullptr;
    QLineEdit *roomCodeBox = nullptr;
    QLineEdit *roomNameBox = nullptr;
    QComboBox *priceBox = nullptr;             // editable, the room's prices
    QLineEdit *refBox = nullptr;
    QLineEdit *tenantCodeBox = nullptr;
    QPushButton *pickButton = nullptr;         // "ค้น"
    QLineEdit *tenantNameBox = nullptr;
    QLineEdit *add1Box = nullptr;
    QLineEdit *add2Box = nullptr;
    QLineEdit *provinceBox = nullptr;
    QLineEdit *zipBox = nullptr;
    QLineEdit *telBox = nullptr;
    QLineEdit *faxBox = nullptr;
    QLineEdit *emailBox = nullptr;
    QLineEdit *unitBox = nullptr;
    QLineEdit *depositBox = nullptr;
    QComboBox *creditTermBox = nullptr;
    QPlainTextEdit *remarkBox = nullptr;
    QComboBox *stateChoice = nullptr;          // "0 = ไม่จอง" / "1 = จอง"
    QWidget *saveBar = nullptr;
    QPushButton *Button5 = nullptr;            // "บันทึก"
    QPushButton *cancelButton = nullptr;       // "ยกเลิก"

    // Tenant pick panel.
    QGroupBox *Panel2 = nullptr;
    QLineEdit *customerSearchBox = nullptr;
    QTableView *customerGrid = nullptr;
    QSqlQueryModel *customerModel = nullptr;
    QPushButton *pickOkButton = nullptr;       // "ตกลง"
    QPushButton *pickCancelButton = nullptr;   // "ยกเลิก"

    // Free-room page.
    QTableView *freeGrid = nullptr;
    QSqlQueryModel *freeModel = nullptr;
    QLabel *freeLabel = nullptr;
    QPushButton *freeBackButton = nullptr;     // "กลับ ใช้ข้อมูลนี้"

    // Room search page.
    QLineEdit *findNameBox = nullptr;
    QTableView *findGrid = nullptr;
    QSqlQueryModel *findModel = nullptr;
    QPushButton *findBackButton = nullptr;     // "กลับ ใช้ข้อมูลนี้"
    QPushButton *findCancelButton = nullptr;   // "ยกเลิก"

    Mode mode() const { return m_mode; }
    int bookingOpenMode() const { return m_openMode; }
    double roomTaxRate() const { return m_roomTax; }
    double tenantCommission() const { return m_tenantCom; }
    // The book_id of the current list row, 0 without one.
    qint64 currentBookId() const;
    // Makes the list row of a contract current; false when it is not listed.
    bool selectContract(qint64 bookId);

public slots:
    void Button2Click();        // add
    void Button1Click();        // edit
    void Button3Click();        // delete
    void Button5Click();        // save
    void SpeedButton3Click();   // open the close panel
    void Button15Click();       // close the contract
    void ShowContracts();
    void cancelEntry();
    void printNote();
    void printList();
    void showFreeRooms();
    void useFreeRoom();
    void showRoomSearch();
    void useFoundRoom();
    void cancelRoomSearch();
    void findRoomByName();
    void openTenantPick();
    void findTenantByName();
    void takeTenant();
    void cancelTenantPick();
    void closePanelBack();
    void conditionChanged(int index);
    void claimEntered();
    void displayChanged(int index);
    void helpClick();

protected:
    void FormActivate() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The room exists and is not occupied. Throws DbError.
    bool CanContractRoom(const QString &roomNo) const;
    // An active contract of the room, other than the one edited, meets the
    // period. Throws DbError.
    bool PeriodOverlaps(const QString &roomNo, const QDate &start, const QDate &end, qint64 exceptBookId) const;
    // Empty when no room has the code. Throws DbError.
    QString RoomNameOf(const QString &roomNo) const;

    void buildListPage();
    void buildEntryPage();
    void buildFreePage();
    void buildFindPage();
    void currentContractChanged();
    void setRoomPrices(const QStringList &prices);
    void setTaxOfRoom(const QString &roomNo);
    void handOverNote(const QVariantMap &contract);
    void showNote(bool cancellation);
    void backToList();
    QWidget *nextInEntry(QObject *from) const;

    Mode m_mode = Mode::Browse;
    int m_openMode = 1;
    double m_roomTax = 0;
    double m_tenantCom = 0;
    qint64 m_closeBookId = 0;       // the contract the close panel was opened for
    QString m_closeRoomNo;
};
