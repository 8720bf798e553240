#pragma once

class TMAIN;

// What each menu command opens, one file a subsystem. MainMenu::build makes
// the actions first, then calls these to connect them.
namespace MenuCommands {
void connectShell(TMAIN *main);      // login, overview, product page, help, exit
void connectSettings(TMAIN *main);   // database tools, LAN, about, office and system settings
void connectDevices(TMAIN *main);    // cash drawer
void connectPeople(TMAIN *main);     // customer, supplier and employee registers, employee printout
void connectProducts(TMAIN *main);   // products, utilities, price levels
void connectTenancy(TMAIN *main);    // numbering, rooms, contracts, status board, gate
void connectDocuments(TMAIN *main);  // bills of stays, services and sales
void connectBilling(TMAIN *main);    // debtor billing
void connectTenancyReports(TMAIN *main);   // contract, room usage and unpaid-room reports
void connectBatchPrint(TMAIN *main); // batch printing of unpaid invoices
void connectPurchasing(TMAIN *main); // purchases into stock and purchase orders
void connectReports(TMAIN *main);    // the period lists, income and sales reports
void connectPos(TMAIN *main);        // counter sales, barcode labels
}
