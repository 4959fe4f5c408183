/*
 * Opens a link target with the desktop's handler and falls back on the command registered for web
 * pages. RegisteredWebPageCommand finds that command line, CommandForTarget turns it into a
 * program with arguments, and OpenWithSystem starts it. A look-up that finds nothing gives an
 * empty string, which CommandForTarget turns into no command, so the opening fails.
 */
#include "ui/controls/link_opener.h"

#include <QDesktopServices>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QUrl>

namespace lumenquote {

namespace {

// The placeholder letters that may follow '%' in a registered command.
#if defined(Q_OS_WIN)
const QString kPlaceholderLetters = QStringLiteral("1");
#else
// A desktop entry's Exec line names its file or address with %u, %U, %f or %F.
const QString kPlaceholderLetters = QStringLiteral("1uUfF");
#endif

#if !defined(Q_OS_WIN)
// Asks xdg-mime for the desktop file id and searches the applications directories for it. The
// caller is blocked for up to three seconds; a timeout, a crash or a non-zero exit code gives an
// empty path.
QString DefaultHtmlDesktopFile() {
  QProcess query;
  query.start(QStringLiteral("xdg-mime"),
              {QStringLiteral("query"), QStringLiteral("default"), QStringLiteral("text/html")});
  if (!query.waitForFinished(3000) || query.exitStatus() != QProcess::NormalExit ||
      query.exitCode() != 0) {
    return {};
  }
  const QString id = QString::fromUtf8(query.readAllStandardOutput()).trimmed();
  if (id.isEmpty()) return {};
  QString path = QStandardPaths::locate(QStandardPaths::ApplicationsLocation, id);
  // A desktop file id "vendor-app.desktop" may live at "vendor/app.desktop".
  if (path.isEmpty() && id.contains(QLatin1Char('-'))) {
    QString nested = id;
    // Only the first hyphen changes: "a-b-c.desktop" is tried as "a/b-c.desktop".
    nested[nested.indexOf(QLatin1Char('-'))] = QLatin1Char('/');
    path = QStandardPaths::locate(QStandardPaths::ApplicationsLocation, nested);
  }
  return path;
}

// The Exec key of the [Desktop Entry] group.
QString DesktopEntryExec(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return {};
  bool inEntry = false;
  while (!file.atEnd()) {
    const QString line = QString::fromUtf8(file.readLine()).trimmed();
    if (line.startsWith(QLatin1Char('['))) {
      // Other groups may carry an Exec key of their own, so leaving the main group switches the
      // search off.
      inEntry = line == QLatin1String("[Desktop Entry]");
    } else if (inEntry && line.startsWith(QLatin1String("Exec"))) {
      const QString rest = line.mid(4).trimmed();
      // The equals sign rules out longer keys: "Exec = app %u" gives "app %u", while "ExecMore=x"
      // leaves "More=x" and is passed over.
      if (rest.startsWith(QLatin1Char('='))) return rest.mid(1).trimmed();
    }
  }
  return {};
}
#endif

}  // namespace

QString CutBeforePlaceholder(const QString& command) {
  for (qsizetype i = 0; i + 1 < command.size(); ++i) {
    if (command[i] != QLatin1Char('%')) continue;
    const QChar next = command[i + 1];
    if (next == QLatin1Char('%')) {
      ++i;  // "%%": a plain percent sign
      continue;
    }
    if (!kPlaceholderLetters.contains(next)) continue;
    // For app "%1" the percent sign is at index 5 and the quote at 4, so the cut at 4 leaves "app
    // ", trimmed to "app". Whatever follows the placeholder is dropped too.
    const qsizetype cut = (i > 0 && command[i - 1] == QLatin1Char('"')) ? i - 1 : i;
    return command.left(cut).trimmed();
  }
  return command.trimmed();
}

std::optional<LaunchCommand> CommandForTarget(const QString& registeredCommand,
                                              const QString& target) {
  // The target is appended only after the split, so spaces or quotes in it cannot break it into
  // several arguments.
  QStringList words = QProcess::splitCommand(CutBeforePlaceholder(registeredCommand));
  if (words.isEmpty() || words.front().isEmpty()) return std::nullopt;
  LaunchCommand launch;
  launch.program = words.takeFirst();
  launch.arguments = words;
  launch.arguments.append(target);
  return launch;
}

QString RegisteredWebPageCommand() {
#if defined(Q_OS_WIN)
  const QSettings classes(QStringLiteral("HKEY_CLASSES_ROOT"), QSettings::NativeFormat);
  // A final "." reads a key's default value: first the type name of ".htm", then that type's open
  // command.
  const QString type = classes.value(QStringLiteral(".htm/.")).toString();
  if (type.isEmpty()) return {};
  return classes.value(type + QStringLiteral("/shell/open/command/.")).toString();
#else
  const QString desktopFile = DefaultHtmlDesktopFile();
  return desktopFile.isEmpty() ? QString() : DesktopEntryExec(desktopFile);
#endif
}

bool OpenWithSystem(const QString& target) {
  if (QDesktopServices::openUrl(QUrl(target))) return true;
  const std::optional<LaunchCommand> launch = CommandForTarget(RegisteredWebPageCommand(), target);
  return launch && QProcess::startDetached(launch->program, launch->arguments);
}

}  // namespace lumenquote
