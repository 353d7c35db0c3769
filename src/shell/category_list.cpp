#include "category_list.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>

namespace borilkax {

CategoryList::CategoryList(QWidget *parent) : QComboBox(parent)
{
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert); // typing never adds an item
    setCompleter(nullptr);                 // nor does it pick one by matching an item's text
    connect(lineEdit(), &QLineEdit::textEdited, this, [this] { chosen_ = -1; });
    connect(this, &QComboBox::activated, this, [this](int index) {
        if (picking_)
            chosen_ = index;
    });
}

void CategoryList::hidePopup()
{
    // Qt reports the item picked in the open list right after it closes the list, in the same event.
    picking_ = true;
    QComboBox::hidePopup();
    QTimer::singleShot(0, this, [this] { picking_ = false; });
}

void CategoryList::keyPressEvent(QKeyEvent *e)
{
    const bool stepsThroughItems = e->modifiers() == Qt::NoModifier &&
                                   (e->key() == Qt::Key_Up || e->key() == Qt::Key_Down ||
                                    e->key() == Qt::Key_PageUp || e->key() == Qt::Key_PageDown);
    picking_ = stepsThroughItems;
    QComboBox::keyPressEvent(e);
    picking_ = false;
}

void CategoryList::wheelEvent(QWheelEvent *e)
{
    picking_ = true;
    QComboBox::wheelEvent(e);
    picking_ = false;
}

} // namespace borilkax
