/*
 * Reads one axis text into line positions and their smallest and largest value.
 * ParseGridSpacingText cleans and splits the text and passes each item to AddItem, which appends
 * either one number or a run of evenly spaced ones; the range is then taken over all positions.
 * Every append first checks the shared cap, so later items are cut short once it is reached.
 */
#include "Core/Grid/vkfGridSpacingText.h"

#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace
{
double ReadNumber(const QString& text)
{
  const double value = text.toDouble();
  // Infinities and NaN become 0 as well.
  return std::isfinite(value) ? value : 0.0;
}

// The whole part of a repeat count, limited to what may still be added.
int ReadCount(const QString& text, int room)
{
  const double count = std::trunc(ReadNumber(text));
  // E.g. "2.9" gives 2, and "1e12" with room 10 gives 10.
  return count <= 0.0 ? 0 : static_cast<int>(std::min<double>(count, room));
}

void AddItem(const QString& item, std::vector<double>& positions)
{
  static const QRegularExpression marker("x|X|\\*");
  const int room = vkfGridSpacingTextMaximumPositions - static_cast<int>(positions.size());
  if (room <= 0)
  {
    return;
  }
  const int at = item.indexOf(marker);
  if (at < 0)
  {
    positions.push_back(ReadNumber(item));
    return;
  }
  const double length = ReadNumber(item.mid(at + 1));
  double start = 0.0;
  QString count = item.left(at);
  // "100:3x50" gives start 100, count "3" and positions 100, 150, 200; a colon after the marker
  // leaves the count empty, which adds nothing.
  const int colon = item.indexOf(':');
  if (colon >= 0)
  {
    start = ReadNumber(item.left(colon));
    count = colon < at ? item.mid(colon + 1, at - colon - 1) : QString();
  }
  const int n = ReadCount(count, room);
  for (int i = 0; i < n; ++i)
  {
    const double position = start + i * length;
    positions.push_back(std::isfinite(position) ? position : 0.0);
  }
}
}

void ParseGridSpacingText(const QString& text, std::vector<double>& positions, double* range)
{
  positions.clear();
  double lo = 0.0;
  double hi = 0.0;
  if (!text.isEmpty())
  {
    QString cleaned = text;
    cleaned.replace(',', '.');
    cleaned.remove('-');
    static const QRegularExpression separator(";| ");
    const QStringList items = cleaned.split(separator, Qt::KeepEmptyParts);
    if (items.size() == 1 && cleaned.contains('='))
    {
      lo = hi = ReadNumber(cleaned.mid(1));
    }
    else
    {
      for (const QString& item : items)
      {
        AddItem(item, positions);
      }
      lo = DBL_MAX;
      hi = -DBL_MAX;
      for (double p : positions)
      {
        lo = std::min(lo, p);
        hi = std::max(hi, p);
      }
    }
  }
  if (range)
  {
    range[0] = lo;
    range[1] = hi;
  }
}
