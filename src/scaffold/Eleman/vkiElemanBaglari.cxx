/*
 * Keeps the graph of elements resting on one another consistent in three places at once: each
 * element's two end pointers, the connected lists of the elements it rests on, and the Referrers
 * list of whatever it points at. End pointers change only through Link, and connected-list entries
 * through AddBagli, RemoveBagli and ClearBagli; each of these adds or forgets exactly one referrer
 * entry per pointer. Attach, Detach, Transfer and Unlink are built from these primitives. The
 * model time is marked whenever an element passes between resting on something and resting on
 * nothing. Resolve turns ids read by Load into pointers once all of them are known.
 */
#include "Eleman/vkiElemanBaglari.h"

#include "Eleman/vkiElemanKimlikHaritasi.h"
#include "Eleman/vkiElemanSahibi.h"
#include "Eleman/vkiElemanTaban.h"

#include <algorithm>

namespace
{
// The event name Unlink sends to everyone that points at the dying element.
const QString DeletedEvent = QStringLiteral("Deleted");

// A connected list longer than this keeps a hash set of its members beside it.
constexpr std::size_t KumeEsigi = 16;
}

bool vkiElemanBaglari::InBagli(const vkiElemanTaban& e, const vkiElemanTaban* other)
{
  // BagliKumesi exists only once the list has grown past KumeEsigi, and it then holds the same
  // members as Bagli.
  if (e.BagliKumesi)
  {
    return e.BagliKumesi->count(other) > 0;
  }
  return std::find(e.Bagli.begin(), e.Bagli.end(), other) != e.Bagli.end();
}

void vkiElemanBaglari::Link(vkiElemanTaban& owner, vkiElemanTaban*& slot, vkiElemanTaban* value)
{
  // An unchanged value must neither add a second referrer entry nor forget the existing one.
  if (slot == value)
  {
    return;
  }
  if (slot)
  {
    ForgetReferrer(*slot, &owner);
  }
  slot = value;
  if (value)
  {
    value->Referrers.push_back(&owner);
  }
}

void vkiElemanBaglari::ForgetReferrer(vkiElemanTaban& e, const vkiElemanTaban* referrer)
{
  // Only the first match is erased: an owner whose two ends both point here has two entries, one
  // per pointer.
  auto it = std::find(e.Referrers.begin(), e.Referrers.end(), referrer);
  if (it != e.Referrers.end())
  {
    e.Referrers.erase(it);
  }
}

void vkiElemanBaglari::MarkModel(vkiElemanTaban& e)
{
  e.ModelZamani.Modified(); // its support cone comes or goes
}

bool vkiElemanBaglari::RestsOn(const vkiElemanTaban& e, const vkiElemanTaban* other)
{
  return other && (e.BaslangicUcu == other || e.BitisUcu == other);
}

bool vkiElemanBaglari::HasUcEleman(const vkiElemanTaban& e)
{
  return e.BaslangicUcu || e.BitisUcu;
}

void vkiElemanBaglari::SetUcElemanlari(vkiElemanTaban& e, vkiElemanTaban* bas, vkiElemanTaban* son)
{
  const bool had = HasUcEleman(e);
  Link(e, e.BaslangicUcu, bas);
  Link(e, e.BitisUcu, son);
  // Marked only when the element gains its first end or loses its last; replacing start A with
  // start B keeps had true and marks nothing.
  if (had != HasUcEleman(e))
  {
    MarkModel(e);
  }
}

void vkiElemanBaglari::RemoveUcEleman(vkiElemanTaban& e, vkiElemanTaban* other)
{
  if (!RestsOn(e, other))
  {
    return;
  }
  // Both ends may rest on the same element: clear each end that does.
  if (e.BaslangicUcu == other)
  {
    Link(e, e.BaslangicUcu, nullptr);
  }
  if (e.BitisUcu == other)
  {
    Link(e, e.BitisUcu, nullptr);
  }
  if (!HasUcEleman(e))
  {
    MarkModel(e);
  }
}

void vkiElemanBaglari::AddBagli(vkiElemanTaban& e, vkiElemanTaban* other)
{
  // A null element, the element itself, and a duplicate are all ignored, so each member appears
  // once.
  if (!other || other == &e || InBagli(e, other))
  {
    return;
  }
  e.Bagli.push_back(other);
  if (e.BagliKumesi)
  {
    e.BagliKumesi->insert(other);
  }
  else if (e.Bagli.size() > KumeEsigi)
  {
    // Built when the list reaches 17 members, from the whole list, and kept in step from then on.
    e.BagliKumesi = std::make_unique<std::unordered_set<const vkiElemanTaban*>>(e.Bagli.begin(), e.Bagli.end());
  }
  other->Referrers.push_back(&e);
}

int vkiElemanBaglari::RemoveBagli(vkiElemanTaban& e, vkiElemanTaban* other)
{
  if (!InBagli(e, other))
  {
    // Returns -1 when other was not connected and 1 when it was removed.
    return -1;
  }
  e.Bagli.erase(std::find(e.Bagli.begin(), e.Bagli.end(), other));
  if (e.BagliKumesi)
  {
    e.BagliKumesi->erase(other);
  }
  ForgetReferrer(*other, &e);
  return 1;
}

void vkiElemanBaglari::ClearBagli(vkiElemanTaban& e)
{
  for (vkiElemanTaban* other : e.Bagli)
  {
    ForgetReferrer(*other, &e);
  }
  e.Bagli.clear();
  // Dropping the set makes InBagli fall back to a linear search of the now empty list.
  e.BagliKumesi.reset();
}

void vkiElemanBaglari::LeaveEndLists(vkiElemanTaban& e)
{
  if (e.BaslangicUcu)
  {
    RemoveBagli(*e.BaslangicUcu, &e);
  }
  if (e.BitisUcu)
  {
    RemoveBagli(*e.BitisUcu, &e);
  }
}

int vkiElemanBaglari::Attach(vkiElemanTaban& e)
{
  if (e.Sahip)
  {
    e.Sahip->AddElement(&e);
  }
  if (e.BaslangicUcu)
  {
    AddBagli(*e.BaslangicUcu, &e);
  }
  if (e.BitisUcu)
  {
    AddBagli(*e.BitisUcu, &e);
  }
  // A copy, because RemoveBagli below erases from e.Bagli while the loop runs.
  const std::vector<vkiElemanTaban*> bagli = e.Bagli;
  for (vkiElemanTaban* c : bagli)
  {
    if (RestsOn(*c, &e))
    {
      continue; // already resting here: never make e both of its ends
    }
    // Marked before the link, while c still rests on nothing.
    if (!HasUcEleman(*c))
    {
      MarkModel(*c);
    }
    if (!c->BaslangicUcu)
    {
      Link(*c, c->BaslangicUcu, &e);
    }
    else if (!c->BitisUcu)
    {
      Link(*c, c->BitisUcu, &e);
    }
    else
    {
      // It found two other supports meanwhile: it no longer rests on e.
      RemoveBagli(e, c);
    }
  }
  // Counts the connected elements that remain after those with two other supports were dropped.
  return static_cast<int>(e.Bagli.size());
}

void vkiElemanBaglari::Detach(vkiElemanTaban& e)
{
  if (e.Sahip)
  {
    e.Sahip->RemoveElement(&e);
  }
  LeaveEndLists(e);
  // e keeps its own Bagli list, so a later Attach can rest these elements on it again.
  for (vkiElemanTaban* c : e.Bagli)
  {
    RemoveUcEleman(*c, &e);
  }
}

void vkiElemanBaglari::Transfer(vkiElemanTaban& e, vkiElemanTaban* yeni)
{
  if (yeni == &e)
  {
    return;
  }
  // A copy, since RemoveBagli erases from e.Bagli during the loop.
  const std::vector<vkiElemanTaban*> bagli = e.Bagli;
  LeaveEndLists(e);
  SetUcElemanlari(e, nullptr, nullptr);
  for (vkiElemanTaban* c : bagli)
  {
    if (!RestsOn(*c, &e))
    {
      continue;
    }
    RemoveBagli(e, c);
    // Each end that rested on e moves, also when both did.
    if (c->BaslangicUcu == &e)
    {
      Link(*c, c->BaslangicUcu, yeni);
    }
    if (c->BitisUcu == &e)
    {
      Link(*c, c->BitisUcu, yeni);
    }
    if (yeni)
    {
      AddBagli(*yeni, c);
    }
    else if (!HasUcEleman(*c))
    {
      MarkModel(*c);
    }
  }
}

void vkiElemanBaglari::SendToUc(vkiElemanTaban& e, const QString& ad)
{
  // Read first: the event sent to the start element may change BitisUcu, and the end element is
  // then skipped unless it is still the same.
  vkiElemanTaban* son = e.BitisUcu; // the first receiver may clear it
  e.SendEvent(e.BaslangicUcu, ad);
  if (son && son == e.BitisUcu)
  {
    e.SendEvent(son, ad);
  }
}

void vkiElemanBaglari::SendToBagli(vkiElemanTaban& e, const QString& ad)
{
  // A receiver may unlink itself: walk a copy, skipping who has left.
  const std::vector<vkiElemanTaban*> bagli = e.Bagli;
  for (vkiElemanTaban* c : bagli)
  {
    if (InBagli(e, c))
    {
      e.SendEvent(c, ad);
    }
  }
}

void vkiElemanBaglari::Unlink(vkiElemanTaban& e)
{
  e.SendEventToUcElemanlari(DeletedEvent);
  e.SendEventToBagliElemanlar(DeletedEvent);
  // Whoever else points here (an element detached for undo keeps its links
  // to the graph) forgets e as well; "Deleted" clears every pointer to it.
  while (!e.Referrers.empty())
  {
    vkiElemanTaban* r = e.Referrers.back();
    r->OnEvent(&e, DeletedEvent);
    // If r is still the last referrer, its handler did not clear its pointers, and the loop would
    // never end without the fallback below.
    if (!e.Referrers.empty() && e.Referrers.back() == r)
    {
      // OnEvent was overridden and did not let go: drop the pointers here.
      RemoveUcEleman(*r, &e);
      RemoveBagli(*r, &e);
    }
  }
  // By now no other element points here, so only e's own links remain.
  Link(e, e.BaslangicUcu, nullptr);
  Link(e, e.BitisUcu, nullptr);
  ClearBagli(e);
}

bool vkiElemanBaglari::CanResolve(const vkiElemanTaban& e, const vkiElemanKimlikHaritasi& harita)
{
  if (!e.BekleyenBaglar)
  {
    return true;
  }
  const auto& ids = *e.BekleyenBaglar;
  // An id of 0 stands for no link and always counts as known.
  auto known = [&harita](qint64 id) { return id == 0 || harita.Find(id) != nullptr; };
  return known(ids.Baslangic) && known(ids.Bitis) &&
    std::all_of(ids.Bagli.begin(), ids.Bagli.end(), known);
}

bool vkiElemanBaglari::Resolve(vkiElemanTaban& e, const vkiElemanKimlikHaritasi& harita)
{
  if (!CanResolve(e, harita))
  {
    return false;
  }
  if (!e.BekleyenBaglar)
  {
    return true;
  }
  const auto& ids = *e.BekleyenBaglar;
  SetUcElemanlari(e, harita.Find(ids.Baslangic), harita.Find(ids.Bitis));
  // The ids replace the whole connected list rather than adding to it.
  ClearBagli(e);
  for (qint64 id : ids.Bagli)
  {
    AddBagli(e, harita.Find(id));
  }
  e.BekleyenBaglar.reset();
  return true;
}
