#pragma once
// A private CUPS scheduler for printing tests: its own cupsd on a socket in a temporary folder
// (CUPS_SERVER points there, so no system scheduler is involved), queues that write each job into
// a file of that folder through the generic PDF printer driver, stopped when the object goes.

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>
#include <chrono>
#include <csignal>
#include <future>

class TTestCups {
public:
  TTestCups() : FDir(QStringLiteral("/tmp/tcups-XXXXXX")) {}
  ~TTestCups()
  {
    Thaw();
    Stop();
  }

  static QString Daemon() { return QStringLiteral("/usr/sbin/cupsd"); }
  static QString PdfDriver() { return QStringLiteral("/usr/share/ppd/cupsfilters/Generic-PDF_Printer-PDF.ppd"); }
  QString Root() const { return FDir.path(); }
  QString Socket() const { return FDir.filePath(QStringLiteral("cups.sock")); }
  QString Output(const QString &queue) const { return FDir.filePath(QStringLiteral("out/") + queue + QStringLiteral(".pdf")); }
  QString ErrorLog() const { return FDir.filePath(QStringLiteral("log/error_log")); }

  // Starts the scheduler; the reason in error when it cannot.
  bool Start(QString *error)
  {
    if (!QFileInfo::exists(Daemon()) || !QFileInfo::exists(PdfDriver())) {
      *error = QStringLiteral("cupsd or the generic PDF driver is missing; tools/setup.sh installs them");
      return false;
    }
    QDir dir(Root());
    // The filters run as the scheduler's user "lp": they must reach the spool below this folder.
    QFile::setPermissions(Root(), QFileDevice::Permissions(0x7755));
    for (const char *sub : {"root", "spool", "cache", "state", "log", "out"})
      dir.mkpath(QString::fromLatin1(sub));
    // Jobs' filters run as the scheduler's user, which must be able to write the temporary folder.
    dir.mkpath(QStringLiteral("tmp"));
    QProcess::execute(QStringLiteral("chgrp"), {QStringLiteral("lp"), dir.filePath(QStringLiteral("tmp"))});
    QProcess::execute(QStringLiteral("chmod"), {QStringLiteral("1770"), dir.filePath(QStringLiteral("tmp"))});
    Write(QStringLiteral("cupsd.conf"),
          QStringLiteral("Listen %1\nLogLevel info\nWebInterface No\nBrowsing Off\nDefaultAuthType None\n"
                         "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                         "<Policy default>\n  <Limit All>\n    Order deny,allow\n  </Limit>\n</Policy>\n")
            .arg(Socket()));
    Write(QStringLiteral("cups-files.conf"),
          QStringLiteral("ServerRoot %1/root\nRequestRoot %1/spool\nCacheDir %1/cache\nStateDir %1/state\n"
                         "TempDir %1/tmp\nErrorLog %1/log/error_log\nAccessLog %1/log/access_log\n"
                         "PageLog %1/log/page_log\nFileDevice Yes\n")
            .arg(Root()));
    QFile::copy(FDir.filePath(QStringLiteral("cupsd.conf")), FDir.filePath(QStringLiteral("root/cupsd.conf")));
    qputenv("CUPS_SERVER", Socket().toLocal8Bit());
    FDaemon.setProcessChannelMode(QProcess::MergedChannels);
    FDaemon.start(Daemon(), {QStringLiteral("-f"), QStringLiteral("-c"), FDir.filePath(QStringLiteral("cupsd.conf")),
                             QStringLiteral("-s"), FDir.filePath(QStringLiteral("cups-files.conf"))});
    if (!FDaemon.waitForStarted(10000)) {
      *error = FDaemon.errorString();
      return false;
    }
    for (int i = 0; i < 100; ++i) {
      if (Run(QStringLiteral("lpstat"), {QStringLiteral("-r")}).contains(QStringLiteral("is running")))
        return true;
      QThread::msleep(100);
    }
    *error = QStringLiteral("cupsd did not come up: ") + QString::fromLocal8Bit(FDaemon.readAll());
    return false;
  }

  void Stop()
  {
    Thaw();
    if (FDaemon.state() == QProcess::NotRunning)
      return;
    FDaemon.terminate();
    if (!FDaemon.waitForFinished(10000))
      FDaemon.kill();
    FDaemon.waitForFinished(5000);
  }

  bool AddQueue(const QString &queue)
  {
    Run(QStringLiteral("lpadmin"), {QStringLiteral("-p"), queue, QStringLiteral("-E"), QStringLiteral("-v"),
                                    QStringLiteral("file://") + Output(queue), QStringLiteral("-P"), PdfDriver()});
    return Run(QStringLiteral("lpstat"), {QStringLiteral("-p"), queue}).contains(queue);
  }

  void RemoveQueue(const QString &queue) { Run(QStringLiteral("lpadmin"), {QStringLiteral("-x"), queue}); }
  // The queue refuses every new job (the scheduler answers server-error-not-accepting-jobs).
  void RejectJobs(const QString &queue) { Run(QStringLiteral("cupsreject"), {queue}); }
  // Every job the queue has had, finished or not, one line each (also of a queue removed since).
  QString Jobs(const QString &queue) const
  {
    const QStringList all = Run(QStringLiteral("lpstat"), {QStringLiteral("-W"), QStringLiteral("all"), QStringLiteral("-o")})
                              .split(QLatin1Char('\n'));
    return all.filter(QRegularExpression(QStringLiteral("^") + QRegularExpression::escape(queue) + QStringLiteral("-\\d+ ")))
      .join(QLatin1Char('\n'));
  }

  // A frozen print system: the scheduler stops (SIGSTOP) and answers nothing until thawed. The thaw
  // also comes by itself after thawAfterMs, from another thread, so a program that waits without a
  // limit is released and its test fails instead of hanging.
  void Freeze(int thawAfterMs = 30000)
  {
    const qint64 pid = FDaemon.processId();
    ::kill(pid_t(pid), SIGSTOP);
    FThaw = std::async(std::launch::async, [pid, thawAfterMs, stop = FThawNow.get_future()]() mutable {
      stop.wait_for(std::chrono::milliseconds(thawAfterMs));
      ::kill(pid_t(pid), SIGCONT);
    });
  }
  void Thaw()
  {
    if (!FThaw.valid())
      return;
    FThawNow.set_value();
    FThaw.get();
    FThawNow = std::promise<void>();
  }

  // Waits until the queue holds no unfinished job and its output file is written; the PDF in it
  // (the generic driver wraps the document in printer job language).
  QByteArray WaitForOutput(const QString &queue, int timeoutMs = 60000)
  {
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < timeoutMs) {
      const bool pending = !Run(QStringLiteral("lpstat"), {QStringLiteral("-o"), queue}).trimmed().isEmpty();
      QFile f(Output(queue));
      if (!pending && f.size() > 0 && f.open(QIODevice::ReadOnly)) {
        const QByteArray data = f.readAll();
        const int start = data.indexOf("%PDF-");
        const int end = data.lastIndexOf("%%EOF");
        if (start >= 0 && end > start)
          return data.mid(start, end + 5 - start) + '\n';
      }
      QThread::msleep(200);
    }
    return QByteArray();
  }

  // Waits for the queue's job and writes its PDF to file; false (with the scheduler's log in error)
  // when no job came.
  bool SaveOutput(const QString &queue, const QString &file, QString *error)
  {
    const QByteArray data = WaitForOutput(queue);
    QFile out(file);
    if (data.isEmpty() || !out.open(QIODevice::WriteOnly) || out.write(data) != data.size()) {
      *error = Log().right(3000);
      return false;
    }
    return true;
  }

  QString Log() const
  {
    QFile f(ErrorLog());
    return f.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(f.readAll()) : QString();
  }

  static QString Run(const QString &program, const QStringList &args)
  {
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, args);
    p.waitForFinished(30000);
    return QString::fromLocal8Bit(p.readAll());
  }

private:
  void Write(const QString &name, const QString &text)
  {
    QFile f(FDir.filePath(name));
    if (f.open(QIODevice::WriteOnly))
      f.write(text.toUtf8());
  }

  QTemporaryDir FDir;
  QProcess FDaemon;
  std::promise<void> FThawNow;
  std::future<void> FThaw;
};
