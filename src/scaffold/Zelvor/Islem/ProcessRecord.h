/**
 * @class   ProcessRecord
 * @brief   One entry of the undo history: which edit was made, on which
 *          elements, and what an exchange needs to swap back.
 *
 * Kinds:
 * - AddItems: elements added to the scene;
 * - RemoveItems: elements deleted from the scene;
 * - SwapSection: an element's section changed; Section holds the section
 *   that is not in use (one reference, owned by the entry);
 * - SwapRecord: an element's joint type changed; Value holds the other one;
 * - ChangeGeometry: a column joined to a ledger or separated from it;
 *   EndElement keeps the ledger it rests on while joined, and Value its
 *   joint type then when HasJoint says it has one (filled in by the
 *   history when the entry is added).
 */
#ifndef ProcessRecord_h
#define ProcessRecord_h

#include <QVector>

class vkiElemanTaban;
class vkiKesit;

enum class ProcessKind
{
  AddItems = 0,
  RemoveItems = 1,
  SwapSection = 2,
  SwapRecord = 3,
  ChangeGeometry = 4
};

struct ProcessRecord
{
  ProcessKind Kind = ProcessKind::AddItems;
  QVector<vkiElemanTaban*> Elements;
  vkiKesit* Section = nullptr;
  int Value = 0;
  vkiElemanTaban* EndElement = nullptr;
  bool HasJoint = false;
  long long Sira = 0; ///< the order in which the history recorded it, from 1
};

#endif
