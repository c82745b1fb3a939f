/**
 * @class   vkiKayitKimlikleri
 * @brief   Object ids of one file write.
 *
 * Every record of a project or module file carries a 64-bit id, and records
 * refer to each other by these ids. One table lives for one write: the first
 * object asked for gets 1, the next 2, and so on; an object asked for again
 * gets the id it already has, so references and the referenced record agree.
 * A null object is 0 ("none"). Ids never depend on addresses, so they are
 * unique within the file whatever the address width.
 */
#ifndef vkiKayitKimlikleri_h
#define vkiKayitKimlikleri_h

#include <QtGlobal>

#include <unordered_map>

class vkiKayitKimlikleri
{
public:
  /// The id of the object in this write: 0 for null, else 1, 2, ... in order of first use.
  qint64 Kimlik(const void* object);
  /// Number of objects that have an id.
  int GetSayi() const { return static_cast<int>(this->Kimlikler.size()); }

private:
  std::unordered_map<const void*, qint64> Kimlikler;
};

#endif
