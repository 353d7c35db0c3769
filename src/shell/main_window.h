#pragma once

#include <QEventLoopLocker>
#include <QMainWindow>

class QAction;
class QPushButton;

namespace borilkax {

class CategoryList;

// Form01: the category list, "Εύρεση" and the menus.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    MainWindow();

    // The load step: the warning, then the prompt and the five categories. Runs before the
    // window is first shown.
    void load();

    CategoryList *categoryList() const { return list_; }
    QPushButton *findButton() const { return find_; }
    QAction *exitAction() const { return exit_; }
    QAction *programInfoAction() const { return programInfo_; }
    QAction *authorAction() const { return author_; }

private:
    void find();

    CategoryList *list_ = nullptr;
    QPushButton *find_ = nullptr;
    QAction *exit_ = nullptr;
    QAction *programInfo_ = nullptr;
    QAction *author_ = nullptr;
    QEventLoopLocker keepAlive_;
};

// Ends the program at once: every window closes, nothing else runs.
void exitProgram();

} // namespace borilkax
