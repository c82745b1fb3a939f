// Peak resident memory of the process, resettable (Linux): for the
// benchmarks, and for the tests of what a step holds in memory.
#ifndef TepeBellek_h
#define TepeBellek_h

#include <fstream>
#include <string>

/// Starts the peak resident size afresh from the current size.
inline void ResetPeak()
{
  std::ofstream("/proc/self/clear_refs") << "5";
}

/// Peak resident memory of the process since the last reset, in MB.
inline double PeakMB()
{
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
  {
    if (line.rfind("VmHWM:", 0) == 0)
    {
      return std::stod(line.substr(6)) / 1024;
    }
  }
  return 0;
}

#endif
