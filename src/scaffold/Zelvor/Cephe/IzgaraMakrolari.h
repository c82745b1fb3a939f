/**
 * @file    IzgaraMakrolari.h
 * @brief   The facade's macro texts that steer its module grid, and the
 *          placement rules of one grid cell.
 *
 * A macro is split at spaces into tokens. Tokens name columns counted from
 * 1 by their whole number: "12-XX" speaks of column 12 only, never of
 * columns 1 or 2.
 * - Diagonal macro, tokens "<column>-<code>": "//" first diagonal, two
 *   backslashes second, "/\" first then second by row, "\/" second then
 *   first, anything with x or X both. A token that names the column with no
 *   code or a malformed one ("3", "3-", "3-1-//") leaves the column to the
 *   facade's bracing system; a code that is none of these (a single slash)
 *   decides nothing and the search goes on.
 * - Length exceptions, tokens "<column>-<length in cm>": the length is cut
 *   to whole centimetres; lengths that are not positive numbers are
 *   ignored; a token without "-" or with more than two parts ends the search.
 * - Stairs macro: the column numbers that get stairs.
 */
#ifndef IzgaraMakrolari_h
#define IzgaraMakrolari_h

#include <QStringList>

/// The tokens of a macro: split at spaces, empty parts dropped.
QStringList MakroParcalari(const QString& makro);

/// The column a token names, as the rules below read it (its first part
/// between dashes, the column's number exactly); 0 when it names none.
int MacroColumn(const QString& token);

/// The diagonal code of a column: -1 none, 0 the bracing system's, 1 to 5
/// as listed above.
int DiagonalCode(const QStringList& tokens, int column);

/// The module length of a column in whole cm, or -1 when it has none.
int LengthException(const QStringList& tokens, int column);

/// Whether the stairs macro names the column (its exact number).
bool HasStairs(const QStringList& tokens, int column);

/// The diagonal rules of a cell in the given row (0 at the bottom) for a
/// column's diagonal code and the facade's bracing system (0..5: none, 1,
/// 2, both, 1 then 2, 2 then 1).
QStringList DiagonalRules(int code, int bracingSystem, int row);

/// Every rule of cell (row, column) of a rows x columns grid, in order:
/// "Sadece Başta", "Sadece Sonda", "Sadece Üstte", "Sadece Altta" where they
/// hold, then the diagonal rules.
QStringList CellRules(int row, int column, int rows, int columns, int code, int bracingSystem);

#endif
