// The program ZelvorKantra.
#include "ZelvorKantra.h"

int main(int argc, char** argv)
{
  return ZelvorKantraMain(argc, argv);
}
