/**
 * @file    KesitSilme.h
 * @brief   Whether the section library dialog may delete an entry.
 *
 * An entry may go only when nothing could bring its section into a file:
 * no module member or setting, no element of a facade, and no entry of an
 * undo history (an element deleted or added there, or a section exchange
 * that would give it back) holds it; and it is not the anchors' entry. A
 * file whose element names a section the library does not define is
 * refused when it is opened.
 */
#ifndef KesitSilme_h
#define KesitSilme_h

class KesitKaydi;

enum class KesitSilmeEngeli
{
  Yok,          ///< the entry may be deleted
  Kullaniliyor, ///< a user counted by the entry, or an undo history, holds it
  AnkrajKesiti  ///< new anchors take it
};

/// What keeps the entry of the current document's library from being deleted.
KesitSilmeEngeli KesitSilmeEngeliOf(const KesitKaydi& kayit);

#endif
