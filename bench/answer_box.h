#pragma once
// Answers every message box of the process as a pupil would: OK, once the box has been painted.

#include <QApplication>
#include <QDialog>
#include <QEvent>

namespace bench {

class AnswerBoxes : public QObject {
public:
    AnswerBoxes() { qApp->installEventFilter(this); }
    ~AnswerBoxes() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType()) {
            auto *dialog = qobject_cast<QDialog *>(watched);
            if (dialog && dialog->isModal())
                QMetaObject::invokeMethod(dialog, &QDialog::accept, Qt::QueuedConnection);
        }
        return false;
    }
};

} // namespace bench
