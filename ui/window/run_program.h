#pragma once

#include <QApplication>
#include <QString>

#include "ui/layout/window_layout.h"

namespace lumenquote {

// What start-up prepares before the start window: the floating-point state,
// the fonts, the program's identity, Qt's own texts in Chinese, and the end of
// the program left to the last window of its own.
void SetUpProgram(QApplication& app);

// The program from its start to its end, once the QApplication exists: the
// start-up above, the start window, the message loop. Returns the exit code:
// 0 after a normal end, -1 after the error box of a start window that could
// not be built.
int RunProgram(QApplication& app, const WindowLayout& startWindow);

// The error box of a start-up failure: no owner, titled "错误", the error
// icon, one OK button. Returns when the user dismisses it.
void ShowStartupError(const QString& message);

}  // namespace lumenquote
