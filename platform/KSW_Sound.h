#pragma once
// The four message sounds as freedesktop event sounds; silent when no sound server runs.

void PlayMessageSound(int soundKind);
