/**
 * @file    YerlesimKurallari.h
 * @brief   The placement rules of module members: which cells of a facade's
 *          module grid a member is placed in.
 *
 * A member carries one rule text; a cell of the grid holds the list of the
 * rule texts that apply to it. "Her Yerde" members go into every cell.
 */
#ifndef YerlesimKurallari_h
#define YerlesimKurallari_h

#include <QString>

enum class YerlesimKurali
{
  HerYerde,    // every cell
  SadeceBasta, // first column
  SadeceSonda, // last column
  SadeceUstte, // top row
  SadeceAltta, // bottom row
  Capraz1,     // where the bracing asks for the first diagonal
  Capraz2      // where the bracing asks for the second diagonal
};

/// The rule's text, as shown and stored ("Her Yerde", "Sadece Başta" ...).
QString YerlesimKuraliAdi(YerlesimKurali kural);

#endif
