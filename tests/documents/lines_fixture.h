#pragma once
#include "documents/mobile_fixture.h"
#include "platform/password_hash.h"

// MobileTest plus what bill lines need: price-level thresholds 1, 5, 10, 20
// and 50; a stock-tracked product P10 (carried 10, received 5, sold 12, so 3
// on hand, with unposted, purchase-order and quotation lines and another
// product's sales beside it), a service S20 that is not tracked, a utility
// E01; and bill SRVN1000001 of room 101 under
// its contract, without lines, shown in a window opened for existing bills.
class LinesTest : public MobileTest {
public:
    static constexpr const char *kBill = "SRVN1000001";

protected:
    void SetUp() override
    {
        MobileTest::SetUp();
        exec("UPDATE scale SET SCALE1 = 1, SCALE2 = 5, SCALE3 = 10, SCALE4 = 20, SCALE5 = 50");
        exec("INSERT INTO product (PRO_NO, PRO_NAME, PRO_UNIT, PRO_SPRICE, PRO_SP2, PRO_SP3, PRO_SP4, PRO_SP5, PRO_TOTAL,"
             " CUT_STOCK, TAX_RATE, WARN_TERM) VALUES"
             " ('P10', 'น้ำดื่ม', 'ขวด', 10, 9, 8, 7, 6, 10, '1', 7, ''),"
             " ('P11', 'กาแฟ', 'กระป๋อง', 15, 14, 13, 12, 11, 100, '1', 7, ''),"
             " ('S20', 'ค่าซักรีด', 'ชิ้น', 40, 40, 40, 40, 40, 0, '0', 0, '30 ว.')");
        exec("INSERT INTO public (PRO_NO, PRO_NAME, PRO_UNIT, PRO_SPRICE, PRO_TOTAL, CUT_STOCK, TAX_RATE)"
             " VALUES ('E01', 'ค่าไฟฟ้า', 'หน่วย', 8, 0, '0', 7)");
        // Received 5 (posted 2); an order line of 40 (posted 3) does not count.
        exec("INSERT INTO order1 (inv_no, pro_no, pro_qty, stk_post) VALUES"
             " ('ORDN3000001', 'P10', 5, 2), ('TORD5000001', 'P10', 40, 3)");
        // Sold 12 (posted 1), beside an unposted line, a quotation line and
        // another product's sale.
        exec("INSERT INTO invoice1 (inv_no, pro_no, pro_type, pro_qty, unit_price, stk_post, cut_stock) VALUES"
             " ('SRVN1000090', 'P10', 2, 7, 10, 1, '1'), ('SRVN1000090', 'P10', 2, 5, 10, 1, '1'),"
             " ('SRVN1000091', 'P10', 2, 30, 10, 0, '1'), ('TQUO7000001', 'P10', 2, 20, 10, 4, '1'),"
             " ('SRVN1000090', 'P11', 2, 9, 15, 1, '1')");
        storeBill(QString::fromLatin1(kBill), "101", contract101,
                  {{"total", 0.0}, {"sum_total", 0.0}, {"cust_cre", "สด"}, {"fg_end", "1"}});
    }

    // Users of levels 2, 4 and 0 (hashing their passwords takes a while).
    void addSupervisorAndOthers()
    {
        addUser("boss", "b0ss", 2);
        addUser("clerk", "cl3rk", 4);
        addUser("nobody", "n0ne", 0);
    }
    void addUser(const char *name, const char *password, int level)
    {
        exec("INSERT INTO market (USRNAME, PASSWD, NAME, AC1) VALUES (:u, :p, :u, :l)",
             {{":u", QLatin1String(name)}, {":p", PasswordHash::hash(QLatin1String(password))}, {":l", level}});
    }

    // The window showing the bill of room 101.
    Tmobile *openBill()
    {
        Tmobile *w = openFromMenu("0");
        if (!w)
            return nullptr;
        chooseRoom(w, "101");
        EXPECT_EQ(w->currentDocumentNumber(), QString::fromLatin1(kBill));
        prompts.clear();
        return w;
    }

    // A goods line typed the way a user enters it: the code, Enter, the
    // quantity, Enter, then "ตกลง".
    static void typeGoodsLine(Tmobile *w, const QString &code, const QString &qty)
    {
        w->MaskEdit1->setFocus();
        w->MaskEdit1->setText(code);
        w->MaskEdit1KeyPress();
        w->Edit5->setText(qty);
        w->Edit5KeyPress();
    }
    static void startLine(Tmobile *w, int kind)
    {
        w->BitBtn1Click();
        if (QAbstractButton *b = w->lineKindChoice->button(kind))
            b->click();
    }

    QVariant lineValue(qint64 autoId, const char *column)
    {
        return value(QStringLiteral("SELECT %1 FROM invoice1 WHERE auto = :a").arg(QLatin1String(column)), {{":a", autoId}});
    }
    qint64 lastLine() { return value("SELECT max(auto) FROM invoice1 WHERE inv_no = :no", {{":no", QLatin1String(kBill)}}).toLongLong(); }
    double header(const char *column) { return billValue(QString::fromLatin1(kBill), column).toDouble(); }
};
