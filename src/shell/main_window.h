#pragma once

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
    // "Εύρεση": opens window 1 of the category picked, or asks for one.
    void openChosenCategory();

    CategoryList *list_ = nullptr;
    QPushButton *find_ = nullptr;
    QAction *exit_ = nullptr;
    QAction *programInfo_ = nullptr;
    QAction *author_ = nullptr;
};

// Ends the program at once: every window closes, nothing else runs.
void exitProgram();

} // namespace borilkax
