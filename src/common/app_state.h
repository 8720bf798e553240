#pragma once
#include <QString>
#include <array>

// The process-wide values: paths and connection values, the start-up copies
// of the settings record, the login values, the opening values a menu command
// sets for the window it creates, the print hand-over values, and the groups
// shared by pairs of windows. Windows read and assign them directly; a window
// copies what it needs when it is created or first activated.
struct AppState {
    // Paths and connection
    QString AppPath;
    QString DbFileName;
    int DbMaxConnections = 0;
    bool DbMultiUser = false;
    QString CashDrawerPort;

    // Start-up copies of the settings record
    QString OfName, OfAdd1, OfAdd2, OfAdd4, OfZip, OfTel;
    QString HaveVat, TypeVat;
    QString AccessoryName;
    QString RelayPort, UseSound;
    int PrintCopy = 0;
    QString OfTaxId, OfFax, OfEmail;   // nobody assigns them

    // Login values
    int UserLevel = 0;
    QString LoginSaleNo, LoginSaleName;
    QString WorkSaleNo, WorkSaleName;

    // Opening values
    int DocKind = 0;
    QString DocEntryMode;
    QString BookingMode;
    QString RoomStatusFilter;
    int GateDirection = 0;
    QString BookingReportMode;
    QString ReportModeBuySale, ReportModeByName, ReportModeByTime, ReportModeIncome, ReportModeByAttrib;
    QString CustPickMode, SupplyPickMode;

    // Print hand-over values
    QString PrintDocNo;
    int PrintDocKind = 0;
    int PrintSubKind = 0;
    QString PrintRoomNo;
    QString BatchPrintDone;
    double PosCashIn = 0, PosChange = 0;
    QString PosStartCode;

    // Gate values
    QString GateInPort, GateOutPort;
    QString GateRelayOn;
    bool GateSlipSkip = false;
    QString GateSlipOn, GateSlipMode;
    double GateSlipTopMargin = 0, GateSlipLeftMargin = 0;
    QString GateSlipLogo;

    // Contract-note values
    int BookingOpenMode = 0;
    QString ContractTitle, ContractBookId, ContractBegin, ContractEnd, ContractRef, ContractRoomName;
    QString ContractUnitCount, ContractRoomPrice, ContractDeposit, ContractMemNo, ContractMemName;
    QString ContractCustCard, ContractCustAdd1, ContractCustAdd2, ContractCustAdd4, ContractCustZip;
    QString ContractCustTel, ContractCustFax, ContractCustEmail;
    double ContractClaim = 0;
    bool ContractDamaged = false;

    // Label-sheet values (positions 1 to 30 are LabelPosOn[0] to [29])
    QString LabelCode, LabelText;
    std::array<bool, 30> LabelPosOn{};
    double LabelTopMargin = 0, LabelLeftMargin = 0;
    int LabelPrintLines = 0, LabelPrintName = 0, LabelAlign = 0;

    // Report sums
    double RepSumTotal = 0, RepSumDiscount = 0, RepSumAfterDiscount = 0, RepSumVat = 0, RepSumSpare = 0, RepSumNet = 0;

    // Connection values of the MySQL product report; nobody assigns them
    QString MySqlUser, MySqlPassword, MySqlHost, MySqlPort;

    // Open flags of the single-instance windows
    bool MobileIsOpen = false, InstockIsOpen = false, PosIsOpen = false, MoveOrderIsOpen = false, WorkIsOpen = false;

    // Private to the main window
    bool MainStarting = false;
};

extern AppState App;
