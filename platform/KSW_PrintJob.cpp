#include "KSW_PrintJob.h"

#include "KSW_CupsConnection.h"

namespace {
// The newest job of this user on the queue: its id, or 0; state receives its state.
int NewestJob(const QByteArray &queue, ipp_jstate_t *state)
{
  TCupsConnection cups;
  if (!cups.Http())
    return 0;
  cups_job_t *jobs = nullptr;
  const int count = cupsGetJobs2(cups.Http(), &jobs, queue.constData(), 1, CUPS_WHICHJOBS_ALL);
  int newest = 0;
  for (int i = 0; i < count; ++i) {
    if (jobs[i].id > newest) {
      newest = jobs[i].id;
      if (state)
        *state = jobs[i].state;
    }
  }
  cupsFreeJobs(count, jobs);
  return newest;
}
}  // namespace

TPrintJobWatch::TPrintJobWatch(const QString &printerName)
  // Jobs go to the queue; an instance ("queue/instance") only names a set of options.
  : FQueue(printerName.section(QLatin1Char('/'), 0, 0))
{
  FLastJob = NewestJob(FQueue.toLocal8Bit(), nullptr);
}

QString TPrintJobWatch::Failure() const
{
  // The job was handed over last on this thread; the library keeps the scheduler's answer per thread.
  const ipp_status_t status = cupsLastError();
  if (status == IPP_STATUS_ERROR_NOT_ACCEPTING_JOBS)
    return QStringLiteral("Der Drucker \"%1\" nimmt keine Druckaufträge an.").arg(FQueue);
  if (status > IPP_STATUS_OK_EVENTS_COMPLETE)
    return QStringLiteral("Das Drucksystem hat den Druckauftrag für den Drucker \"%1\" nicht angenommen.\n(%2)")
      .arg(FQueue, QString::fromLocal8Bit(cupsLastErrorString()));
  ipp_jstate_t state = IPP_JSTATE_PENDING;
  const int job = NewestJob(FQueue.toLocal8Bit(), &state);
  if (job > FLastJob && (state == IPP_JSTATE_STOPPED || state == IPP_JSTATE_CANCELED || state == IPP_JSTATE_ABORTED))
    return QStringLiteral("Der Druckauftrag %1 auf dem Drucker \"%2\" wurde vom Drucksystem abgebrochen.").arg(job).arg(FQueue);
  return QString();
}
