// Start-up benchmark: time from process start until the main window is shown, with an empty asset
// book, as a ratio to a minimal Qt Widgets program showing an empty window. Both are started as child
// processes of this program, alternately, in the same run. "--same" times the bare window against
// itself: the ratio it prints shows how fair the machine is to the two turns (it should be near 1.0).

#include "BenchSupport.h"
#include "Unit_Func_Msg.h"
#include "Unit_ProgramRun.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>

namespace {
// Prints "shown" once the window is exposed on screen, then ends the child.
class ShownWatcher : public QObject {
public:
  bool eventFilter(QObject *watched, QEvent *event) override
  {
    if (event->type() == QEvent::Expose && static_cast<QWindow *>(watched)->isExposed()) {
      QTextStream(stdout) << "shown" << Qt::endl;
      QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    }
    return false;
  }
};

int RunBareWindow(int argc, char **argv)
{
  QApplication app(argc, argv);
  ShownWatcher watcher;
  QWidget w;
  w.resize(1000, 700);
  w.show();
  w.windowHandle()->installEventFilter(&watcher);
  return app.exec();
}

// The program's own start, as main() runs it, without the benchmark's arguments.
int RunProgram(char **argv)
{
  int argc = 1;
  char *args[] = {argv[0], nullptr};
  ShownWatcher watcher;
  TProgramHooks hooks;
  // No person is there to answer; the printer warning of a machine without printers is answered OK.
  hooks.Prepared = [] { SetMsgHandler([](const TMsgRequest &) { return mbOK; }); };
  hooks.Shown = [&watcher](QWidget &window) { window.windowHandle()->installEventFilter(&watcher); };
  return RunTallivo(argc, args, hooks);
}

double TimeChild(const QString &program, const QString &mode, const QProcessEnvironment &env)
{
  QProcess p;
  p.setProcessEnvironment(env);
  QElapsedTimer t;
  t.start();
  p.start(program, {mode});
  while (p.state() != QProcess::NotRunning || p.bytesAvailable()) {
    if (p.canReadLine() && p.readLine().startsWith("shown")) {
      const double ms = t.nsecsElapsed() / 1e6;
      p.waitForFinished(5000);
      return ms;
    }
    p.waitForReadyRead(100);
  }
  return -1;
}
}  // namespace

int main(int argc, char **argv)
{
  if (argc > 1 && qstrcmp(argv[1], "--tallivo") == 0)
    return RunProgram(argv);
  if (argc > 1 && qstrcmp(argv[1], "--minimal") == 0)
    return RunBareWindow(argc, argv);

  QCoreApplication app(argc, argv);
  int rounds = 40;  // even, so both sides get as many first turns as second ones
  bool same = false;
  for (int i = 1; i < argc; ++i) {
    if (qstrcmp(argv[i], "--same") == 0)
      same = true;
    else
      rounds = std::max(1, atoi(argv[i]));
  }
  const QString measured = same ? QStringLiteral("--minimal") : QStringLiteral("--tallivo");
  QTemporaryDir home;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("HOME"), home.path());
  env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path() + QStringLiteral("/.config"));
  env.insert(QStringLiteral("XDG_CACHE_HOME"), home.path() + QStringLiteral("/.cache"));
  // A Tallivo of the person running the benchmark must not be asked to take over, so the starts get a
  // runtime folder of their own. It lies where a desktop session's does, in memory (the user's runtime
  // folder, else /dev/shm): the start's lock file is written through to its disk.
  const QString runtimeBase = qEnvironmentVariable("XDG_RUNTIME_DIR", QStringLiteral("/dev/shm"));
  QTemporaryDir runtime(QDir(runtimeBase).exists() ? runtimeBase + QStringLiteral("/tallivo-bench-XXXXXX")
                                                   : home.path() + QStringLiteral("/runtime-XXXXXX"));
  if (!runtime.isValid()) {
    QTextStream(stderr) << "no runtime folder: " << runtime.errorString() << Qt::endl;
    return 1;
  }
  QFile::setPermissions(runtime.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
  if (!env.contains(QStringLiteral("DISPLAY")) && !env.contains(QStringLiteral("QT_QPA_PLATFORM")))
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  const QString self = QCoreApplication::applicationFilePath();

  // The first start creates the empty book; the measured ones open it.
  TimeChild(self, QStringLiteral("--tallivo"), env);
  TimeChild(self, QStringLiteral("--minimal"), env);
  // Which of the two goes first changes every round: consecutive starts may land on cores of different
  // speed (seen on virtual machines, where every second start was 10 to 15 ms slower), and a fixed
  // order would hand all the slow turns to one side.
  QList<double> tallivo, minimal;
  for (int i = 0; i < rounds; ++i) {
    if (i % 2 == 0) {
      minimal << TimeChild(self, QStringLiteral("--minimal"), env);
      tallivo << TimeChild(self, measured, env);
    } else {
      tallivo << TimeChild(self, measured, env);
      minimal << TimeChild(self, QStringLiteral("--minimal"), env);
    }
  }
  if (tallivo.contains(-1) || minimal.contains(-1)) {
    QTextStream(stderr) << "a child did not show its window" << Qt::endl;
    return 1;
  }
  // The ratio is taken per round, of two starts right after each other: a machine that is slower for a
  // few seconds (other work, a neighbour on the host) slows both alike.
  QList<double> ratios;
  for (int i = 0; i < rounds; ++i)
    ratios << tallivo[i] / minimal[i];
  QTextStream(stdout) << QStringLiteral("start-up, %1 rounds: %5 %2 ms, minimal Qt window %3 ms (medians), median ratio per round %4 (target <= 1.5)")
                           .arg(rounds)
                           .arg(Median(tallivo), 0, 'f', 1)
                           .arg(Median(minimal), 0, 'f', 1)
                           .arg(Median(ratios), 0, 'f', 2)
                           .arg(same ? QStringLiteral("bare window (control)") : QStringLiteral("Tallivo"))
                  << Qt::endl;
  return 0;
}
