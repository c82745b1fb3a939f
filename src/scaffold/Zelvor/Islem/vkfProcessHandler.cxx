#include "Zelvor/Islem/vkfProcessHandler.h"

#include "Eleman/CizimIsi.h"
#include "Proje/KesitKaydi.h"
#include "Eleman/vkiElemanSahibi.h"
#include "Eleman/vkiElemanTaban.h"
#include "Zelvor/Cephe/vkiZelvorCephe.h"
#include "analysis/vkiKesit.h"

#include "toolkit/Core/Vtk/vkfSpeedyPolyDataMapper.h"

#include <algorithm>
#include <vector>

namespace
{
// The deck (U sheet) section is drawn turned about Y; a change to or from it
// turns the element, as the section command does.
const int DeckSectionType = 8;

bool IsDeck(const vkiKesit* k)
{
  return k && k->GetKesitCinsi() == DeckSectionType;
}

void MarkOwner(vkiElemanTaban* e)
{
  if (e->GetModul())
  {
    e->GetModul()->Modified();
  }
}

// A column's lower end: the end with the smaller z, the start on a tie.
void LowerUpper(vkiElemanTaban* c, double lower[3], double upper[3])
{
  double s[3];
  double e[3];
  c->GetBaslangicNoktasi(s);
  c->GetBitisNoktasi(e);
  const bool startLow = s[2] <= e[2];
  std::copy(startLow ? s : e, (startLow ? s : e) + 3, lower);
  std::copy(startLow ? e : s, (startLow ? e : s) + 3, upper);
}

// The element whose length a separated column takes: the first connected
// element that is vertical, not a flange and not a deck; else the last one.
vkiElemanTaban* ColumnAbove(vkiElemanTaban* c)
{
  const std::vector<vkiElemanTaban*>& bagli = c->GetBagliElemanlar();
  for (vkiElemanTaban* d : bagli)
  {
    if (d->IsXSabit() && d->IsYSabit() && !d->IsZSabit() &&
      qstrcmp(d->GetClassName(), "vkiElemanZelvorFlans") != 0 && !IsDeck(d->GetKesit()))
    {
      return d;
    }
  }
  return bagli.empty() ? nullptr : bagli.back();
}

bool IsValid(const ProcessRecord& r)
{
  if (r.Elements.isEmpty() || std::count(r.Elements.begin(), r.Elements.end(), nullptr) > 0)
  {
    return false;
  }
  if (r.Kind == ProcessKind::ChangeGeometry)
  {
    // Only a column joined to a ledger can be toggled, with a joint type
    // or without one.
    return r.Elements.first()->GetBaslangicUcElemani() != nullptr;
  }
  return true;
}
}

vkfProcessHandler::vkfProcessHandler(QObject* parent)
  : QObject(parent)
{
}

vkfProcessHandler::~vkfProcessHandler()
{
  this->ClearAllHistory(true);
}

void vkfProcessHandler::CepheDegisiyor(const CepheDegisimi&)
{
  this->ClearAllHistory(true);
}

bool vkfProcessHandler::HoldsSection(const vkiKesit* kesit) const
{
  if (!kesit)
  {
    return false;
  }
  for (const ProcessRecord* r : this->History)
  {
    if ((r->Kind == ProcessKind::SwapSection && r->Section == kesit) ||
      std::any_of(r->Elements.begin(), r->Elements.end(),
        [kesit](const vkiElemanTaban* e) { return e->GetKesit() == kesit; }))
    {
      return true;
    }
  }
  return false;
}

double vkfProcessHandler::StepWork(bool undo) const
{
  const ProcessRecord* r = this->GetEntry(undo ? this->CurrentIndex : this->CurrentIndex + 1);
  if (!r)
  {
    return 0.0;
  }
  const std::vector<vkiElemanTaban*> elemanlar(r->Elements.begin(), r->Elements.end());
  const bool geriGelir = undo ? r->Kind == ProcessKind::RemoveItems : r->Kind == ProcessKind::AddItems;
  if (geriGelir)
  {
    return DrawingWork(elemanlar);
  }
  const bool gider = undo ? r->Kind == ProcessKind::AddItems : r->Kind == ProcessKind::RemoveItems;
  if (gider)
  {
    return RemovalWork(elemanlar);
  }
  if (r->Elements.isEmpty())
  {
    return 0.0;
  }
  switch (r->Kind)
  {
    case ProcessKind::SwapSection:
      return SectionChangeWork(*r->Elements.front());
    case ProcessKind::ChangeGeometry:
      // Joined or separated, either way, a column takes another length:
      // its solid becomes one of its own.
      return SolidChangeWork(*r->Elements.front());
    default:
      return 0.0;
  }
}

void vkfProcessHandler::UndoRecordedAfter(long long sira)
{
  bool geriAlindi = false;
  while (this->CanUndo() && !this->Locked && this->History[this->CurrentIndex]->Sira > sira)
  {
    this->PreviousSlot();
    geriAlindi = true;
  }
  // The first of them dropped the redo side there was: what lies there now
  // is the failed command's, which no redo may bring back.
  if (geriAlindi)
  {
    this->DropRedoSide();
  }
}

const ProcessRecord* vkfProcessHandler::GetEntry(int k) const
{
  return k >= 0 && k < this->History.size() ? this->History[k] : nullptr;
}

// --- Recording ----------------------------------------------------------------

void vkfProcessHandler::ProcessAdd(void** Process)
{
  emit this->Changed();
  auto* record = reinterpret_cast<ProcessRecord*>(Process);
  if (!record)
  {
    return;
  }
  // An entry names each element once: every name is put back, taken out
  // and, when the history owns it, destroyed once.
  QVector<vkiElemanTaban*> names;
  for (vkiElemanTaban* e : record->Elements)
  {
    if (!names.contains(e))
    {
      names.append(e);
    }
  }
  record->Elements = names;
  this->ForgetRedoOwned(*record);
  if (!IsValid(*record))
  {
    if (record->Kind == ProcessKind::SwapSection && record->Section)
    {
      record->Section->UnRegister();
    }
    delete record;
    return;
  }
  this->Append(record);
}

void vkfProcessHandler::ForgetRedoOwned(ProcessRecord& record) const
{
  // The new entry ends the redo side, which destroys the elements it owns
  // (added, then undone: out of the scene); an edit cannot have changed
  // them, and the entry must not keep their names.
  for (int k = this->CurrentIndex + 1; k < this->History.size(); ++k)
  {
    if (this->History[k]->Kind == ProcessKind::AddItems)
    {
      for (vkiElemanTaban* e : this->History[k]->Elements)
      {
        record.Elements.removeAll(e);
      }
    }
  }
}

void vkfProcessHandler::DropRedoSide()
{
  if (!this->CanRedo())
  {
    return;
  }
  while (this->CurrentIndex < this->History.size() - 1)
  {
    this->DeleteProcess(this->CurrentIndex + 1, true);
  }
  emit this->NextButtonSignal(false);
}

void vkfProcessHandler::Append(ProcessRecord* record)
{
  this->DropRedoSide();
  if (this->History.isEmpty())
  {
    emit this->PreviousButtonSignal(true);
  }
  if (this->History.size() >= this->HistoryLimit)
  {
    this->DeleteProcess(0, false);
  }
  if (record->Kind == ProcessKind::ChangeGeometry)
  {
    vkiElemanTaban* column = record->Elements.first();
    record->EndElement = column->GetBaslangicUcElemani();
    const int* joint = column->GetBirlesimSekli();
    record->HasJoint = joint != nullptr;
    record->Value = joint ? *joint : 0;
  }
  this->Watch(*record, true);
  record->Sira = ++this->SonSira;
  this->History.append(record);
  this->CurrentIndex = this->History.size() - 1;
}

void vkfProcessHandler::ProcessAddWithValue(ProcessKind kind, vkiElemanTaban* element, int value)
{
  auto* record = new ProcessRecord;
  record->Kind = kind;
  record->Elements = { element };
  record->Value = value;
  this->ProcessAdd(reinterpret_cast<void**>(record));
}

void vkfProcessHandler::ProcessAddWithObject(
  ProcessKind kind, vkiElemanTaban* element, vkiKesit* section)
{
  auto* record = new ProcessRecord;
  record->Kind = kind;
  record->Elements = { element };
  if (kind == ProcessKind::SwapSection && section)
  {
    section->Register();
    record->Section = section;
  }
  this->ProcessAdd(reinterpret_cast<void**>(record));
}

void vkfProcessHandler::ProcessAddItem(ProcessKind kind, vkiElemanTaban* element)
{
  this->ProcessAddList(kind, { element });
}

void vkfProcessHandler::ProcessAddList(ProcessKind kind, const QVector<vkiElemanTaban*>& elements)
{
  auto* record = new ProcessRecord;
  record->Kind = kind;
  record->Elements = elements;
  this->ProcessAdd(reinterpret_cast<void**>(record));
}

// --- Undo, redo, clearing -----------------------------------------------------

void vkfProcessHandler::PreviousSlot()
{
  emit this->Changed();
  if (this->Locked || !this->CanUndo())
  {
    return;
  }
  if (this->CurrentIndex == this->History.size() - 1)
  {
    emit this->NextButtonSignal(true);
  }
  if (this->CurrentIndex == 0)
  {
    emit this->PreviousButtonSignal(false);
  }
  this->Apply(this->CurrentIndex, true);
  --this->CurrentIndex;
}

void vkfProcessHandler::NextSlot()
{
  emit this->Changed();
  if (this->Locked || !this->CanRedo())
  {
    return;
  }
  if (this->CurrentIndex + 2 == this->History.size())
  {
    emit this->NextButtonSignal(false);
  }
  if (this->CurrentIndex == -1)
  {
    emit this->PreviousButtonSignal(true);
  }
  this->Apply(this->CurrentIndex + 1, false);
  ++this->CurrentIndex;
}

void vkfProcessHandler::Apply(int k, bool undo)
{
  switch (this->History[k]->Kind)
  {
    case ProcessKind::AddItems:
      undo ? this->RemoveItemsFromScene(k) : this->AddItemsToScene(k);
      break;
    case ProcessKind::RemoveItems:
      undo ? this->AddItemsToScene(k) : this->RemoveItemsFromScene(k);
      break;
    case ProcessKind::SwapSection:
      this->SwapSection(k);
      break;
    case ProcessKind::SwapRecord:
      this->SwapRecord(k);
      break;
    case ProcessKind::ChangeGeometry:
      this->RestoreGeometry(k);
      break;
  }
}

void vkfProcessHandler::ClearAllHistory(bool)
{
  // The redo side first: whether an entry owns its elements depends on the
  // side it lies on, so every entry is dropped while its side is known.
  this->DropRedoSide();
  while (!this->History.isEmpty())
  {
    this->DeleteProcess(0, false);
  }
  this->CurrentIndex = -1;
  emit this->NextButtonSignal(false);
  emit this->PreviousButtonSignal(false);
}

void vkfProcessHandler::DeleteProcess(int k, bool redoSide)
{
  ProcessRecord* record = this->History[k];
  // Taken out first: destroying elements must not find a half-dropped entry,
  // nor tell the history of their destruction.
  this->History.remove(k);
  this->Watch(*record, false);
  const bool ownsElements = (record->Kind == ProcessKind::RemoveItems && !redoSide) ||
    (record->Kind == ProcessKind::AddItems && redoSide);
  if (ownsElements)
  {
    for (vkiElemanTaban* e : record->Elements)
    {
      delete e;
    }
  }
  if (record->Section)
  {
    record->Section->UnRegister();
  }
  delete record;
}

void vkfProcessHandler::Watch(ProcessRecord& record, bool watch)
{
  for (vkiElemanTaban* e : record.Elements)
  {
    watch ? e->AddIzleyici(this) : e->RemoveIzleyici(this);
  }
  if (record.EndElement)
  {
    watch ? record.EndElement->AddIzleyici(this) : record.EndElement->RemoveIzleyici(this);
  }
}

void vkfProcessHandler::ElemanSiliniyor(vkiElemanTaban* eleman)
{
  const bool couldUndo = this->CanUndo();
  const bool couldRedo = this->CanRedo();
  for (int k = this->History.size() - 1; k >= 0; --k)
  {
    ProcessRecord* record = this->History[k];
    // A column cannot rejoin a ledger that is gone.
    const bool ledgerGone = record->EndElement == eleman;
    if (ledgerGone)
    {
      record->EndElement = nullptr;
    }
    record->Elements.removeAll(eleman);
    if (ledgerGone || record->Elements.isEmpty())
    {
      const bool redoSide = k > this->CurrentIndex;
      this->DeleteProcess(k, redoSide);
      if (!redoSide)
      {
        --this->CurrentIndex;
      }
    }
  }
  if (couldUndo != this->CanUndo())
  {
    emit this->PreviousButtonSignal(this->CanUndo());
  }
  if (couldRedo != this->CanRedo())
  {
    emit this->NextButtonSignal(this->CanRedo());
  }
}

// --- Operations on the elements ---------------------------------------------

void vkfProcessHandler::AddItemsToScene(int k)
{
  this->MoveItems(k, true);
}

void vkfProcessHandler::RemoveItemsFromScene(int k)
{
  this->MoveItems(k, false);
}

void vkfProcessHandler::MoveItems(int k, bool intoScene)
{
  for (vkiElemanTaban* e : this->History[k]->Elements)
  {
    if (intoScene)
    {
      e->AttachToUcElemanlari();
    }
    else
    {
      e->DetachFromUcElemanlari();
    }
    if (this->SpeedyMapper)
    {
      intoScene ? this->SpeedyMapper->AddInput(e->GetSolid())
                : this->SpeedyMapper->RemoveInput(e->GetSolid());
    }
  }
  if (this->SpeedyMapper)
  {
    intoScene ? this->SpeedyMapper->FlushPendingAdds() : this->SpeedyMapper->FlushPendingRemoves();
  }
}

void vkfProcessHandler::SwapSection(int k)
{
  ProcessRecord* record = this->History[k];
  vkiElemanTaban* e = record->Elements.first();
  vkiKesit* other = record->Section;
  vkiKesit* current = e->GetKesit();
  if (current)
  {
    current->Register();
  }
  // The solid is rebuilt from its generated pose, so the pending turn alone
  // decides how a deck lies.
  if (IsDeck(other) && !IsDeck(current))
  {
    e->SetRotationY(-90.0);
  }
  else if (!IsDeck(other) && IsDeck(current))
  {
    e->SetRotationY(90.0);
  }
  e->SetKesit(other);
  if (auto* cephe = dynamic_cast<vkiZelvorCephe*>(e->GetModul()))
  {
    cephe->MoveSectionUse(e);
  }
  if (KesitKaydi* kayit = other ? FindSectionRecord(other) : nullptr)
  {
    e->SetMalzeme(kayit->GetMalzeme());
    e->SetColor(kayit->Renk.red() / 255.0, kayit->Renk.green() / 255.0, kayit->Renk.blue() / 255.0);
  }
  if (other)
  {
    other->UnRegister();
  }
  record->Section = current;
  MarkOwner(e);
}

void vkfProcessHandler::SwapRecord(int k)
{
  ProcessRecord* record = this->History[k];
  vkiElemanTaban* e = record->Elements.first();
  const int previous = record->Value;
  if (const int* current = e->GetBirlesimSekli())
  {
    record->Value = *current;
  }
  e->SetBirlesimSekli(previous);
  MarkOwner(e);
}

void vkfProcessHandler::RestoreGeometry(int k)
{
  ProcessRecord* record = this->History[k];
  vkiElemanTaban* c = record->Elements.first();
  double lower[3];
  double upper[3];
  LowerUpper(c, lower, upper);
  vkiElemanTaban* ledger = record->EndElement;
  if (c->GetBaslangicUcElemani() != ledger)
  {
    // Separated: join it again, down to the ledger it rested on.
    const double z = ledger->GetBaslangicKoordinati(2);
    c->SetBoy(upper[2] - z);
    lower[2] = z;
    c->SetUcNoktalariP(lower, upper);
    c->SetUcElemanlari(ledger, nullptr);
    ledger->AddBagliEleman(c);
    if (record->HasJoint)
    {
      c->SetBirlesimSekli(record->Value);
    }
  }
  else
  {
    // Joined: separate it; it keeps its top and the length of the column
    // above it (its own length when nothing rests on it).
    if (vkiElemanTaban* above = ColumnAbove(c))
    {
      c->SetBoy(above->GetBoy());
    }
    lower[2] = upper[2] - c->GetBoy();
    c->SetUcNoktalariP(lower, upper);
    ledger->RemoveBagliEleman(c);
    c->RemoveUcEleman(ledger);
    c->ClearBirlesimSekli();
  }
  MarkOwner(c);
}
