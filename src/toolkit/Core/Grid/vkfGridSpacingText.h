/**
 * Grid spacing texts: where the lines of one axis of a structural grid lie.
 *
 * Grammar of one axis text (positions in cm):
 *  - "" gives no positions and the range (0, 0);
 *  - "," counts as a decimal point and "-" is ignored (no value is negative);
 *  - items are separated by ";" or by a blank, each separator on its own
 *    (so "100; 200" holds an empty item, which adds 0);
 *  - a text of one item holding "=" fixes the axis: "=250" gives no positions
 *    and the range (250, 250);
 *  - an item "n x L" (also "X" or "*") adds n positions 0, L, ..., (n-1) L,
 *    and "S:n x L" starts them at S; n is truncated to a whole number;
 *  - any other item adds itself; unreadable and non-finite numbers count as 0.
 * The range is the smallest and largest position; without positions it is
 * the empty range (minimum the largest double, maximum its negative).
 */
#ifndef vkfGridSpacingText_h
#define vkfGridSpacingText_h

#include <QString>

#include <vector>

/// No text yields more positions than this: a typing slip such as "1e12x1"
/// must not fill the memory. Far more lines than a building's grid has.
constexpr int vkfGridSpacingTextMaximumPositions = 1000;

/// Reads one axis text into positions (replaced) and, when range is not
/// null, its two values minimum and maximum.
void ParseGridSpacingText(const QString& text, std::vector<double>& positions, double* range);

#endif
