/*
 * Reads the facade's space-separated macro tokens for each column and turns a cell's grid position
 * and diagonal code into placement-rule names. Each lookup splits a token at its dashes and
 * matches the first part against the exact text of the column number. CellRules adds edge rules
 * from the cell's position, then the diagonal rules, which DiagonalRules takes from the column's
 * code or, for code 0, from the bracing system.
 */
#include "Zelvor/Cephe/IzgaraMakrolari.h"

#include "Zelvor/Modul/YerlesimKurallari.h"

#include <cmath>

namespace
{
QStringList DashParts(const QString& token)
{
  return token.split(QLatin1Char('-'), Qt::SkipEmptyParts);
}

// Whether a token speaks of the column: its first part is the column's
// number exactly (a plain containment test would let "12-XX" brace columns
// 1 and 2 too).
bool NamesColumn(const QStringList& parts, int column)
{
  return !parts.isEmpty() && parts.front() == QString::number(column);
}

// The bracing system whose pattern a diagonal code asks for.
int PatternOfCode(int code)
{
  switch (code)
  {
    case 1:
      return 1; // first diagonal
    case 2:
      return 2; // second diagonal
    case 3:
      return 4; // first on even rows, second on odd rows
    case 4:
      return 5; // second on even rows, first on odd rows
    case 5:
      return 3; // both
    default:
      return 0;
  }
}
}

QStringList MakroParcalari(const QString& makro)
{
  return makro.split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

int DiagonalCode(const QStringList& tokens, int column)
{
  for (const QString& token : tokens)
  {
    const QStringList parts = DashParts(token);
    if (!NamesColumn(parts, column))
    {
      continue;
    }
    // Reached only for a token that names the column. "3" has no dash, and "3-" splits into one
    // part because empty parts are dropped, so both return 0 and later tokens are not read.
    if (!token.contains(QLatin1Char('-')) || parts.size() != 2)
    {
      return 0;
    }
    const QString& kod = parts.at(1);
    if (kod == QLatin1String("//"))
    {
      return 1;
    }
    if (kod == QLatin1String("\\\\"))
    {
      return 2;
    }
    if (kod == QLatin1String("/\\"))
    {
      return 3;
    }
    if (kod == QLatin1String("\\/"))
    {
      return 4;
    }
    // A code matching none of these, such as a single slash, falls through, and the loop tries the
    // next token.
    if (kod.contains(QLatin1Char('x'), Qt::CaseInsensitive))
    {
      return 5;
    }
  }
  return -1;
}

int LengthException(const QStringList& tokens, int column)
{
  for (const QString& token : tokens)
  {
    const QStringList parts = DashParts(token);
    if (!token.contains(QLatin1Char('-')) || parts.size() != 2)
    {
      return -1;
    }
    if (!NamesColumn(parts, column))
    {
      continue;
    }
    bool ok = false;
    // Example: "3-250.7" gives 250. The upper bound keeps the cast within int, and a failed parse,
    // zero or a negative length moves on to the next token.
    const double boy = std::trunc(parts.at(1).toDouble(&ok));
    if (ok && boy >= 1.0 && boy <= 2147483647.0)
    {
      return static_cast<int>(boy);
    }
  }
  return -1;
}

int MacroColumn(const QString& token)
{
  const QStringList parts = DashParts(token);
  bool ok = false;
  const int column = parts.isEmpty() ? 0 : parts.front().toInt(&ok);
  // toInt reads "03" as 3, but NamesColumn compares against "3" and rejects it, so such a token
  // names no column.
  return ok && NamesColumn(parts, column) ? column : 0;
}

bool HasStairs(const QStringList& tokens, int column)
{
  return tokens.contains(QString::number(column));
}

QStringList DiagonalRules(int code, int bracingSystem, int row)
{
  // Code -1 (no token) maps through PatternOfCode's default to 0 and gives no diagonals; code 0
  // uses bracingSystem as it is.
  const int desen = code == 0 ? bracingSystem : PatternOfCode(code);
  const bool even = row % 2 == 0;
  const QString birinci = YerlesimKuraliAdi(YerlesimKurali::Capraz1);
  const QString ikinci = YerlesimKuraliAdi(YerlesimKurali::Capraz2);
  switch (desen)
  {
    case 1:
      return { birinci };
    case 2:
      return { ikinci };
    case 3:
      return { birinci, ikinci };
    case 4:
      return { even ? birinci : ikinci };
    case 5:
      return { even ? ikinci : birinci };
    default:
      return {};
  }
}

QStringList CellRules(int row, int column, int rows, int columns, int code, int bracingSystem)
{
  QStringList kurallar;
  if (column == 0)
  {
    kurallar << YerlesimKuraliAdi(YerlesimKurali::SadeceBasta);
  }
  if (column == columns - 1)
  {
    kurallar << YerlesimKuraliAdi(YerlesimKurali::SadeceSonda);
  }
  if (row == rows - 1)
  {
    kurallar << YerlesimKuraliAdi(YerlesimKurali::SadeceUstte);
  }
  if (row == 0)
  {
    kurallar << YerlesimKuraliAdi(YerlesimKurali::SadeceAltta);
  }
  return kurallar + DiagonalRules(code, bracingSystem, row);
}
