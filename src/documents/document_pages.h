#pragma once
#include <QLabel>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QWidget>
#include <functional>

// The frame of the document windows: the tool bar over the pages, whose
// tabs are hidden (the commands turn them), and the notice shown while the
// window first loads. The main page and the search page come first; each
// window adds its own pages after them, its cash page last.
struct DocumentPages {
    QWidget *ToolBar1 = nullptr;
    QTabWidget *PageControl1 = nullptr;
    QWidget *TabSheet1 = nullptr;   // main page
    QVBoxLayout *mainPage = nullptr; // its rows, in a scrolled page
    QWidget *TabSheet2 = nullptr;   // document search
    QWidget *cash = nullptr;        // cash page
    QLabel *loadingPanel = nullptr; // "กำลัง Load ข้อมูล ..."

    // The tool bar (filled by buildToolBar), the notice and the page control
    // with the main and the search page, top to bottom in window.
    void buildPageFrame(QWidget *window, const std::function<void()> &buildToolBar);
    // A page of the page control, in the order added.
    void addPage(QWidget *&page, const char *name);

    // At creation the window stands at its place with nothing but the
    // notice; activation places it again and turns to the main page, and
    // shows the pages once they are loaded.
    void hidePages(QWidget *window);
    void startOnMainPage(QWidget *window);
    void showLoadedPages();

    void showMainPage();
    // Another page, the tool bar hidden while it is shown.
    void showPage(QWidget *page);
};

// The picture page beside the header, "brandPage" of tabs, and its picture
// "brand.jpg" of the program's folder.
QLabel *addBrandPage(QTabWidget *tabs, QWidget *&page);
void showBrandPicture(QLabel *picture);
// A small picture of the office logo "logo.bmp" of the data folder, as the
// layouts print it; empty when the file is missing.
QLabel *makeLogoPicture(const QString &name, QWidget *parent);
void showLogoPicture(QLabel *picture);
