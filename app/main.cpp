/*
 * Starts the program by passing the command line to RunTallivo and returning its exit code.
 */
#include "Unit_ProgramRun.h"

int main(int argc, char *argv[])
{
  return RunTallivo(argc, argv);
}
