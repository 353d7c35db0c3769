#pragma once

#include "common/text.h"

#include <QString>

#include <functional>

namespace borilkax {

// Shows one modal message box (titled kApplicationTitle, the text as plain text, one OK button, no icon,
// modal to the whole application) and returns when it is closed. The one way anything is reported.
void ShowMessage(const QString &text);

// Tests replace the message box by a recorder; an empty sink restores the real box.
using MessageSink = std::function<void(const QString &)>;
MessageSink setMessageSink(MessageSink sink);

} // namespace borilkax
