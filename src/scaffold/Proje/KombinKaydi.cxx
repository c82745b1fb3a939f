#include "Proje/KombinKaydi.h"

void KombinKaydi::DeleteAll(QVector<KombinKaydi*>& liste)
{
  // Unlisted first: nobody may find a freed record through the list.
  QVector<KombinKaydi*> kayitlar;
  kayitlar.swap(liste);
  for (KombinKaydi* kayit : kayitlar)
  {
    KombinKaydi::Delete(kayit);
  }
}

double KombinKaydi::GetCarpan(int id) const
{
  const auto it = this->Carpanlar.find(id);
  return it == this->Carpanlar.end() ? 0.0 : it->second;
}

QList<int> KombinKaydi::GetYukler() const
{
  QList<int> ids;
  for (const auto& carpan : this->Carpanlar)
  {
    ids.append(carpan.first);
  }
  return ids;
}
