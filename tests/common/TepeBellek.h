// Peak resident memory of the process, resettable (Linux): for the
// benchmarks, and for the tests of what a step holds in memory.
#ifndef TepeBellek_h
#define TepeBellek_h

#include <fstream>
#include <string>

/// A line of the process's status ("VmHWM:", "VmRSS:"), in MB.
inline double StatusMB(const std::string& key)
{
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
  {
    if (line.rfind(key, 0) == 0)
    {
      return std::stod(line.substr(key.size())) / 1024;
    }
  }
  return 0;
}

/// Peak resident memory of the process since the last reset, in MB.
inline double PeakMB()
{
  return StatusMB("VmHWM:");
}

/// Starts the peak resident size afresh from the current size. False when
/// the system kept the old peak (a peak measured then says nothing).
inline bool ResetPeak()
{
  std::ofstream("/proc/self/clear_refs") << "5";
  return PeakMB() <= StatusMB("VmRSS:") + 1;
}

#endif
