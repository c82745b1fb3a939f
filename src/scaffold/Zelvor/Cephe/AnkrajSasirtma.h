/**
 * @file    AnkrajSasirtma.h
 * @brief   Staggered anchors: which anchors of a facade are taken out so
 *          that each anchor level keeps every second anchor, alternating
 *          from level to level.
 *
 * Anchors form levels by the height of their start point taken to the
 * nearest whole centimetre (halves away from zero); levels are numbered
 * k = 0, 1, ... upwards. Within a level the anchors are ordered by the plan
 * distance of their start point from the origin, farthest first (equal
 * distances keep their given order), and the anchors at positions k mod 2,
 * k mod 2 + 2, ... go. O(n log n).
 */
#ifndef AnkrajSasirtma_h
#define AnkrajSasirtma_h

#include <vector>

/// The start point of one anchor, in cm.
struct AnkrajBaslangici
{
  double X;
  double Y;
  double Z;
};

/// One flag per anchor, in the given order: true for the anchors to remove.
std::vector<bool> SasirtmaliCikarilacaklar(const std::vector<AnkrajBaslangici>& ankrajlar);

#endif
