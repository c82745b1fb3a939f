/**
 * @file    ElemanYuklemleri.h
 * @brief   What an element is, decided from its end points, links and
 *          section: the predicates that the main view's menus and its
 *          element commands share. None of them changes anything.
 *
 * Points are in cm, plan coordinates with z up. Coordinate comparisons are
 * exact unless a predicate says otherwise.
 */
#ifndef ElemanYuklemleri_h
#define ElemanYuklemleri_h

class vkiElemanTaban;

/// 'z' when p.z == q.z, else 'y' when p.y == q.y, else 'x' when p.x == q.x,
/// else 'n'.
char SharedAxisLetter(const double p[3], const double q[3]);
/// The axis along which p-q runs: 'z' when x and y are equal and z differs,
/// 'y' when x and z are equal and y differs, 'x' when y and z are equal and
/// x differs; 'n' otherwise (also for two equal points).
char RunAxisLetter(const double p[3], const double q[3]);
/// A vertical element that is neither a flange nor on a sheet section.
bool IsColumn(vkiElemanTaban* e);
/// The first element of e's connected list that is a column; null if none.
vkiElemanTaban* FindConnectedColumn(vkiElemanTaban* e);
/// a within c percent of b, or a and b equal once rounded to whole numbers
/// (halves away from zero). The band is taken as |c/100 * b| either side of
/// b, so a negative b has a band too.
bool IsRoughlyEqual(double a, double b, double c);
/// A vertical element, not on a sheet section, standing on an element that
/// does not run vertically: it can be lifted off that ledger.
bool CanDetachColumn(vkiElemanTaban* e);
/// The roles of two elements: the ledger is the one with equal end heights
/// when the other runs vertically (a first). False, both null, without roles.
bool LedgerAndColumn(vkiElemanTaban* a, vkiElemanTaban* b, vkiElemanTaban*& kiris, vkiElemanTaban*& kolon);
/// A column standing on nothing (with a column above it) whose lower end
/// lies on the ledger: at the ledger's height within 50 % and on its line
/// in plan within 2 % of its slope. Either argument may be the ledger.
bool CanJoinColumnToLedger(vkiElemanTaban* a, vkiElemanTaban* b);

/// The element's section type, -1 without a section.
int SectionType(vkiElemanTaban* e);
/// The element's class name is that of a flange.
bool IsFlange(vkiElemanTaban* e);

#endif
