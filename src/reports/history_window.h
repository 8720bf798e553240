#pragma once
#include "common/money.h"
#include "reports/product_list_layout.h"
#include "reports/report_window.h"

#include <QFrame>
#include <QGroupBox>
#include <QLineEdit>

class ChoiceGroup;
class ReportTotals;

// The history frame on the report frame: the purchase or sale lines of a
// period that moved stock (purchases: order1 lines posted 2 under kinds
// "3"/"4"; sales: invoice1 lines posted 1 under kinds "1"/"2"), for every
// item or the chosen one, in one of four orders, with their quantity and
// amount totals in Money, a search panel over a list of items to choose
// from, and the printed list. A window of the family says what an item is
// (a product, a partner, an agent customer), its captions and its report.
class HistoryWindow : public ReportWindow {
    Q_OBJECT
public:
    enum Sort { ByDate, ByNumber, ByQuantity, ByPrice };
    enum Total { Quantity, Amount };

    ChoiceGroup *group1 = nullptr;       // "  สินค้าที่..... ": "ซื้อ", "ขาย" (none in the agent window)
    ChoiceGroup *RadioGroup2 = nullptr;  // scope: "ทั้งหมด", "เฉพาะราย"
    QGroupBox *GroupBox1 = nullptr;      // the name box's group
    QLineEdit *Edit1 = nullptr;          // the chosen item's name
    QPushButton *Button2 = nullptr;      // "ค้นหา"
    ChoiceGroup *RadioGroup3 = nullptr;  // " เรียงลำดับโดย "
    QPushButton *SpeedButton1 = nullptr; // "ประมวลผล"
    QPushButton *SpeedButton4 = nullptr; // "รายงาน"
    QPushButton *SpeedButton2 = nullptr; // "เลิก"
    ReportTotals *Panel_total = nullptr;
    QTableView *DBGrid4 = nullptr;       // the history rows (the frame's list)

    // The search panel: the items, "  โดย    " ("รหัส", "ชื่อ"), the search
    // box and "กลับ".
    QFrame *Panel1 = nullptr;
    ReportListModel *SearchList = nullptr;   // code, name
    QTableView *SearchGrid = nullptr;
    ChoiceGroup *RadioGroup1 = nullptr;
    QLineEdit *Edit2 = nullptr;
    QPushButton *Button1 = nullptr;

    // The direction chosen now, and that of the rows listed (the last run).
    bool sales() const;
    bool rowsAreSales() const { return m_rowsSales; }
    // The chosen item's key (a product code or a partner name).
    const QString &chosen() const { return m_chosen; }
    Money total(int i) const { return m_totals.value(i); }

    // The statement of a run with the window's current choices.
    ReportQuery QueryHistory() const;

public slots:
    void RunHistory();
    void SpeedButton4Click();
    void SpeedButton2Click() { closeWindow(); }

protected:
    struct Captions {
        QString scope, nameBox;
    };
    HistoryWindow(bool withDirection, const Captions &captions, QWidget *parent);

    // Puts the controls in the window around the grid over columns.
    void build(QList<ReportListColumn> columns);
    void firstActivation() override;

    // What a run selects, from where and on what condition; the period and
    // the item's condition come from the frame.
    struct Source {
        QString columns;      // with h the header, l the line
        QString joins;        // after "h JOIN lines l"
        QString conditions;   // " AND ..."
        QString itemColumn;   // compared with the chosen item
    };
    virtual Source source() const = 0;
    // The lines that moved stock in the chosen direction, with their
    // product's code and name, compared on itemColumn.
    Source stockLines(const QString &itemColumn) const;
    // The captions of a run, of its end, and of a direction change.
    virtual QString runningTitle() const = 0;
    virtual QString processedTitle() const = 0;
    virtual void directionChanged();
    // The search list's statement in the order of "  โดย    ".
    virtual QString searchListSql() const = 0;
    // The column of the search list whose value is the chosen item.
    virtual int chosenColumn() const = 0;
    virtual void searchByChanged();
    virtual void searchEnter();
    virtual void backClick() = 0;
    // The sums below the grid, after a run; a window may add its own.
    virtual void SumHistory();
    virtual ProductList::Design reportDesign() const = 0;

    void loadSearchList();
    // Takes the search list's row as the chosen item, its name into Edit1.
    void choose(int row);
    // The row of the search list whose name begins with text, or -1.
    int firstNamed(const QString &text) const;
    int currentSearchRow() const;
    void setTotal(int i, Money amount);
    QString period() const;   // " ระหว่างวันที่ " + start + " ถึงวันที่ " + end
    // The column of the report that shows the partner, by the rows' direction.
    QString partnerCaption(bool sales) const { return sales ? QStringLiteral("ชื่อลูกค้า") : QStringLiteral("ชื่อผู้ขาย"); }
    static QString summed(Money amount);
    // The printed title by the direction of the rows; a printed column (an
    // amount right-aligned through its mask); the quantity and amount totals
    // under their columns.
    QString rowsTitle() const;
    static ProductList::Column printed(const QString &field, const QString &caption, double width, bool amount = false);
    QList<ProductList::Total> summaryTotals(const QList<ProductList::Column> &columns) const;

    bool m_rowsSales = false;
    QList<Money> m_totals;

private:
    void nameEnter();
    void scopeChosen(int i);

    QString m_chosen;
};
