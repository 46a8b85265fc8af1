#pragma once
// The shared test book and the answer to modal dialogs.

#include "TestBook.h"
#include "TestModal.h"
