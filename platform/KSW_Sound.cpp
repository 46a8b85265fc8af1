/*
 * Maps the four message kinds to freedesktop event sound IDs and plays them through one
 * libcanberra context, which is created on first use and shared by all later calls.
 */
#include "KSW_Sound.h"

#include "Unit_Func_Msg.h"

#include <canberra.h>

namespace {
ca_context *Context()
{
  // The static is set up once, on the first call. A failed create is kept as null, so later calls
  // play nothing and do not try again.
  static ca_context *context = [] {
    ca_context *c = nullptr;
    if (ca_context_create(&c) != CA_SUCCESS)
      return static_cast<ca_context *>(nullptr);
    ca_context_change_props(c, CA_PROP_APPLICATION_NAME, "Tallivo", nullptr);
    return c;
  }();
  return context;
}
}  // namespace

void PlayMessageSound(int soundKind)
{
  const char *id = nullptr;
  switch (soundKind) {
  case msInformation: id = "dialog-information"; break;
  case msQuestion: id = "dialog-question"; break;
  case msWarning: id = "dialog-warning"; break;
  case msError: id = "dialog-error"; break;
  // Any other kind plays no sound.
  default: return;
  }
  if (ca_context *c = Context())
    ca_context_play(c, 0, CA_PROP_EVENT_ID, id, nullptr);  // fails quietly without a sound server
}
