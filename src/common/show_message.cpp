#include "show_message.h"

#include <QMessageBox>

namespace borilkax {

namespace {
MessageSink &sink()
{
    static MessageSink s;
    return s;
}
} // namespace

MessageSink setMessageSink(MessageSink s)
{
    std::swap(sink(), s);
    return s;
}

void ShowMessage(const QString &text)
{
    if (sink()) {
        sink()(text);
        return;
    }
    QMessageBox box(QMessageBox::NoIcon, kApplicationTitle, text, QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText); // stored texts hold "<<" and doubled blanks: never guess rich text
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

} // namespace borilkax
