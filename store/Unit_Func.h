#pragma once
// The general routines every part of the program calls.

#include "Unit_Func_CSV.h"
#include "Unit_Func_Folders.h"
#include "Unit_Func_Format.h"
#include "Unit_Func_Msg.h"
