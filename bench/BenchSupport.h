#pragma once
// What the benchmarks share: median timings and the bare SQLite work a step is measured against.

#include "Unit_Database.h"

#include <QElapsedTimer>
#include <QFile>
#include <QList>
#include <QTextStream>
#include <algorithm>
#include <functional>
#include <sqlite3.h>

// The resident memory of this process in KB, or -1 where the system does not tell.
inline long RssKb()
{
  QFile f(QStringLiteral("/proc/self/status"));
  if (!f.open(QIODevice::ReadOnly))
    return -1;
  for (const QByteArray &line : f.readAll().split('\n'))
    if (line.startsWith("VmRSS:"))
      return line.mid(6).trimmed().split(' ').first().toLong();
  return -1;
}

inline double Median(QList<double> v)
{
  std::sort(v.begin(), v.end());
  return v.isEmpty() ? 0 : v.at(v.size() / 2);
}

inline double TimeMs(const std::function<void()> &f, int rounds)
{
  QList<double> times;
  for (int i = 0; i < rounds; ++i) {
    QElapsedTimer t;
    t.start();
    f();
    times << t.nsecsElapsed() / 1e6;
  }
  return Median(times);
}

// Prepare, bind and step through every row, reading nothing: the least the database must do.
// Returns the number of rows.
inline int Step(Database &db, const QString &sql, const QVariantList &params = {})
{
  sqlite3_stmt *st = nullptr;
  const QByteArray text = sql.toUtf8();
  if (sqlite3_prepare_v2(db.NativeHandle(), text.constData(), int(text.size()), &st, nullptr) != SQLITE_OK)
    qFatal("prepare failed: %s", sqlite3_errmsg(db.NativeHandle()));
  QList<QByteArray> keep;
  for (int i = 0; i < params.size(); ++i) {
    keep << params.at(i).toString().toUtf8();
    sqlite3_bind_text(st, i + 1, keep.last().constData(), int(keep.last().size()), SQLITE_STATIC);
  }
  int rows = 0;
  while (sqlite3_step(st) == SQLITE_ROW)
    ++rows;
  sqlite3_finalize(st);
  return rows;
}

// "what: 12.3 ms, bare SQLite 10.0 ms, ratio 1.23 (target <= 3.0)"
inline void PrintRatio(QTextStream &out, const QString &what, double ms, double bare, double target)
{
  out << QStringLiteral("%1: %2 ms, bare SQLite %3 ms, ratio %4 (target <= %5)")
           .arg(what)
           .arg(ms, 0, 'f', 1)
           .arg(bare, 0, 'f', 1)
           .arg(ms / bare, 0, 'f', 2)
           .arg(target, 0, 'f', 1)
      << Qt::endl;
}
