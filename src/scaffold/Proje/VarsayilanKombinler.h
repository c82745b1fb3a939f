/**
 * @file    VarsayilanKombinler.h
 * @brief   The default load combinations made after every successful
 *          analysis from the load cases of that analysis.
 *
 * With the cases C0 ("OzYuk"), C1 ("Hareket"), C2 ("RuzgarX"), C3
 * ("RuzgarY") and the storey cases C4 ... C(n-1), the records are, in this
 * order (every factor 1.0 unless stated; set "Hz" unless stated):
 *   C0+C1, C0+C2; C0+Ck for k >= 3 (set "H"); C0+C1+Ck, then C0+C2+Ck for
 *   k >= 3; C0-C1 (-1.0 on C1); C0-C1+Ck for k >= 3;
 * 4n - 9 records in all. Names join the case names with "+" or "-"; factors
 * are keyed by the cases' ids. A shorter list gives only the records whose
 * cases it holds (none for fewer than two cases).
 */
#ifndef VarsayilanKombinler_h
#define VarsayilanKombinler_h

#include <QVector>

class KombinKaydi;
class vkiYukCesiti;

/// Appends the default combinations of a load-case list to a combination
/// list (which owns the new records); the list is not emptied first.
void BuildDefaultLoadCombinations(const vkiYukCesiti& cesitler, QVector<KombinKaydi*>& kombinler);

/// The same for gYukCesitleri into gKombinler; nothing when there is no
/// load-case list. GUI thread.
void BuildDefaultLoadCombinations();

#endif
