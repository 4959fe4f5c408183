#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace lumenquote {

// Opens a link target; true when it was opened.
using LinkOpener = std::function<bool(const QString& target)>;

// The system's way of opening a web address: the desktop's own handler first;
// when that fails, the command registered for opening web pages (".htm"
// files), started with the address as its last argument.
bool OpenWithSystem(const QString& target);

// A program and its arguments, started directly: no shell sees the address,
// so no address can change what runs.
struct LaunchCommand {
  QString program;
  QStringList arguments;
};

// `command` cut before its placeholder: the first "%1" (on Linux also %u, %U,
// %f or %F; "%%" is a plain percent sign), or before the quote that opens a
// quoted placeholder. A command without placeholder is taken whole.
QString CutBeforePlaceholder(const QString& command);

// What to start for `target` from a registered command line: the command cut
// before its placeholder, split into words, with the address appended. None
// when nothing is left to start.
std::optional<LaunchCommand> CommandForTarget(const QString& registeredCommand,
                                              const QString& target);

// The command line the system registers for opening ".htm" files, or empty:
// on Linux the Exec line of the default application for text/html.
QString RegisteredWebPageCommand();

}  // namespace lumenquote
