#pragma once

#include <QComboBox>

namespace borilkax {

// A drop-down list with an editable text part, in which an item counts as chosen only when the
// pupil picks it from the list (with the mouse or the keyboard in the open list, or by the arrow
// keys on the closed list); typing into the text part chooses none, whatever the text.
class CategoryList : public QComboBox {
    Q_OBJECT
public:
    explicit CategoryList(QWidget *parent = nullptr);

    // The index of the item picked, or -1 when none is chosen.
    int chosenIndex() const { return chosen_; }

    void hidePopup() override;

protected:
    void keyPressEvent(QKeyEvent *e) override;
    void wheelEvent(QWheelEvent *e) override;

private:
    int chosen_ = -1;
    bool picking_ = false; // set while Qt reports a pick from the list
};

} // namespace borilkax
